#pragma once
// A test installation with a gap-text editor, a stand-in for the main
// window's part in saving and opening, small media files, and the entry
// dialog run with a script.

#include "activities/completion/completar/completar_dialog.h"
#include "activities/completion/completar/completar_editor.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/editor_fixture.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace completartest {

namespace completar = activities::completar;

// What a text slot gets through the dialog.
struct Slot
{
    QString text;
    // Per gap row (from 1): further answers, then the help text.
    QList<QStringList> further = {};
    QStringList help = {};
    QString picture = {}, mp3 = {}, ogg = {};
    QString alt = {}, info = {};
    bool pictureRight = false;
};

class CompletarFixture : public testsupport::EditorFixture
{
protected:
    CompletarFixture() : EditorFixture(QStringLiteral("COMPLETAR")) {}

    activities::TACompletaW &editor() { return editorAs<activities::TACompletaW>(); }

    // Runs the dialog on slot n with script; returns whether it opened.
    bool openDialog(int n, const std::function<void(activities::TponCompletaW &)> &script)
    {
        return testsupport::RunDialog<activities::TponCompletaW>(
            [&] {
                // Return in the slot's text opens it, as a double click does.
                for (auto *text : m_editor->findChildren<QWidget *>())
                    if (text->property("completarSlot") == QVariant(n)) {
                        QTest::keyClick(text, Qt::Key_Return);
                        return;
                    }
                ADD_FAILURE() << "no text of slot " << n;
            },
            script);
    }
    // Writes slot n through the dialog as an author would.
    void writeSlot(int n, const Slot &slot)
    {
        using testsupport::scriptedDialogs;
        if (!slot.picture.isEmpty())
            scriptedDialogs().answerFile(slot.picture, "AbreJpgPng");
        if (!slot.mp3.isEmpty())
            scriptedDialogs().answerFile(slot.mp3, "AbreMp3");
        if (!slot.ogg.isEmpty())
            scriptedDialogs().answerFile(slot.ogg, "AbreOgg");
        const bool opened = openDialog(n, [&](activities::TponCompletaW &dialog) {
            dialog.find<QPlainTextEdit>("Memo1")->setPlainText(slot.text);
            dialog.Memo1Exit();
            auto *grid = dialog.find<formkit::StringGrid>("PalabrasCompleta");
            for (int row = 1; row <= slot.further.size(); ++row)
                for (int k = 0; k < slot.further[row - 1].size(); ++k)
                    grid->setCell(1 + k, row, slot.further[row - 1][k]);
            for (int row = 1; row <= slot.help.size(); ++row)
                grid->setCell(completar::ColHelp, row, slot.help[row - 1]);
            if (!slot.picture.isEmpty())
                dialog.Alter1EscolleClick();
            if (slot.pictureRight)
                dialog.aliLeftClick();
            if (!slot.mp3.isEmpty())
                dialog.ImaxenVEscolle7Click();
            if (!slot.ogg.isEmpty())
                dialog.ImaxenVEscolle6Click();
            dialog.find<QPlainTextEdit>("AltText")->setPlainText(slot.alt);
            dialog.find<QPlainTextEdit>("info")->setPlainText(slot.info);
            dialog.PalabraAceptarClick();
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

} // namespace completartest
