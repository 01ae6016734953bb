#pragma once
// A test installation with a syllable editor, a stand-in for the main
// window's part in saving and opening, small media files, and the word
// dialog run with a script.

#include "activities/completion/pconsil/pconsil_dialog.h"
#include "activities/completion/pconsil/pconsil_editor.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QColor>
#include <QDialog>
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

namespace pconsiltest {

namespace ps = activities::pconsil;

// One word as the author gives it: the word, the right syllable, the wrong
// ones, the media chosen in the dialog, the error message and the description.
struct Word
{
    QString word;
    QString right = {};
    QStringList wrong = {};
    QString picture = {}, mp3 = {}, ogg = {};
    QString message = {}, alt = {};
};

class PconsilFixture : public testsupport::EditorFixture
{
protected:
    PconsilFixture() : EditorFixture(QStringLiteral("PCONSIL")) {}

    activities::TACompletaSilabasW &editor() { return editorAs<activities::TACompletaSilabasW>(); }
    formkit::StringGrid &grid() { return *editor().PanelPalabras(); }

    // Writes a row straight into the grid (media paths as given).
    void setWord(int row, const Word &w)
    {
        const QStringList cells = {w.word,
                                   w.right,
                                   w.wrong.value(0),
                                   w.wrong.value(1),
                                   w.wrong.value(2),
                                   w.picture,
                                   w.mp3,
                                   w.ogg,
                                   w.message,
                                   w.alt};
        for (int column = 0; column < ps::GridColumns; ++column)
            grid().setCell(column, row, cells[column]);
    }
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < ps::GridColumns; ++column)
            cells << grid().cell(column, row);
        return cells;
    }

    // Fills the dialog's fields as an author types them; media are picked
    // through their buttons with the files answered.
    static void typeWord(activities::TPonsilabasW &dialog, const Word &w)
    {
        using testsupport::scriptedDialogs;
        dialog.find<QLineEdit>("DPal1")->setText(w.word);
        dialog.find<QLineEdit>("DPal2")->setText(w.right);
        for (int k = 0; k < 3; ++k)
            dialog.find<QLineEdit>(QStringLiteral("DPal%1").arg(k + 3))->setText(w.wrong.value(k));
        if (!w.picture.isEmpty()) {
            scriptedDialogs().answerFile(w.picture, "AbreJpgPng");
            dialog.bDIma1Click();
        }
        if (!w.mp3.isEmpty()) {
            scriptedDialogs().answerFile(w.mp3, "AbreMp3");
            dialog.bDMp1Click();
        }
        if (!w.ogg.isEmpty()) {
            scriptedDialogs().answerFile(w.ogg, "AbreOgg");
            dialog.bDOgg1Click();
        }
        dialog.find<QLineEdit>("MensaErro")->setText(w.message);
        dialog.find<QPlainTextEdit>("TxtAlt1")->setPlainText(w.alt);
    }

    // Double-clicks row of the grid and runs the dialog with script; returns
    // whether it opened and on which row.
    int openDialog(int row, const std::function<void(activities::TPonsilabasW &)> &script)
    {
        int opened = 0;
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TPonsilabasW *>();
            if (!dialog)
                return int(QDialog::Rejected);
            opened = dialog->EditedRow;
            if (script)
                script(*dialog);
            return int(dialog->closeResult().value_or(QDialog::Rejected));
        });
        testsupport::DoubleClickCell(grid(), row, 0);
        return opened;
    }
    // Enters a word through the dialog opened on row, as an author would.
    int enterWord(int row, const Word &w)
    {
        return openDialog(row, [&](activities::TPonsilabasW &dialog) {
            typeWord(dialog, w);
            dialog.PalabraAceptarClick();
        });
    }
};

} // namespace pconsiltest
