#pragma once
// A test installation with an order-the-paragraphs editor and a stand-in for
// the main window's part in saving and opening.

#include "activities/ordering/oparrafos/oparrafos_dialog.h"
#include "activities/ordering/oparrafos/oparrafos_editor.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace oparrafostest {

class OparrafosFixture : public ::testing::Test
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
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("OPARRAFOS"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("OPARRAFOS");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TAOParrafosW &editor()
    {
        return *qobject_cast<activities::TAOParrafosW *>(m_editor);
    }
    QString textOf(int text) { return editor().texto(text)->toPlainText(); }
    void setTexts(const QString &one, const QString &two = {}, const QString &three = {})
    {
        editor().texto(1)->setPlainText(one);
        editor().texto(2)->setPlainText(two);
        editor().texto(3)->setPlainText(three);
    }

    // Opens the text dialog of text n; act works in it and accepts it unless
    // it returns false, when the dialog is cancelled.
    void runDialog(int text, const std::function<bool(activities::TTextosParraW &)> &act)
    {
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TTextosParraW *>();
            EXPECT_TRUE(dialog);
            if (!dialog || !act(*dialog)) {
                if (dialog)
                    dialog->PalabraCancelarClick();
                return int(QDialog::Rejected);
            }
            dialog->PalabraAceptarClick();
            return dialog->closeResult().value_or(int(QDialog::Rejected));
        });
        editor().OpenTextDialog(text);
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

} // namespace oparrafostest
