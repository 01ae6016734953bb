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

class PconsilFixture : public ::testing::Test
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
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("PCONSIL"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("PCONSIL");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TACompletaSilabasW &editor()
    {
        return *qobject_cast<activities::TACompletaSilabasW *>(m_editor);
    }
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
        grid().setCurrentCell(row, 0);
        editor().PanelPalabrasDblClick();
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

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QString text(const char *name) { return part<QLineEdit>(name)->text(); }
    void setText(const char *name, const QString &value) { part<QLineEdit>(name)->setText(value); }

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

} // namespace pconsiltest
