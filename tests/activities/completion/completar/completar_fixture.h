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

class CompletarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        shell::ProjectSaved = 1;
        project::ProjectHost host = testsupport::StatusHost(m_status);
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("COMPLETAR"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("COMPLETAR");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TACompletaW &editor() { return *qobject_cast<activities::TACompletaW *>(m_editor); }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    template<class T>
    T *part(const QString &name)
    {
        return part<T>(name.toLatin1().constData());
    }
    QString text(const QString &name) { return part<QLineEdit>(name)->text(); }
    void setText(const char *name, const QString &value) { part<QLineEdit>(name)->setText(value); }

    // Runs the dialog on slot n with script; returns whether it opened.
    bool openDialog(int n, const std::function<void(activities::TponCompletaW &)> &script)
    {
        bool opened = false;
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TponCompletaW *>();
            opened = dialog != nullptr;
            if (dialog && script)
                script(*dialog);
            return int(dialog && dialog->closeResult() ? *dialog->closeResult()
                                                       : QDialog::Rejected);
        });
        editor().TextoDblClick(n);
        return opened;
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

    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace completartest
