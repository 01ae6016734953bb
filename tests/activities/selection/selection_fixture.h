#pragma once
// A test installation with one editor of the selection family made through
// the type registry, a stand-in for the main window's part in saving and
// opening, and the editor's entry dialog run with a script.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace selectiontest {

template<class Editor, class Dialog>
class SelectionFixture : public ::testing::Test
{
protected:
    explicit SelectionFixture(const char *typeCode)
        : m_code(QString::fromLatin1(typeCode))
    {}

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
        const shell::TypeDescriptor *type = shell::FindActivityType(m_code);
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = m_code;
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    Editor &editor() { return *qobject_cast<Editor *>(m_editor.data()); }

    // Opens the entry dialog as a double click does and runs script in it;
    // false when no dialog opened.
    bool runDialog(const std::function<void(Dialog &)> &script,
                   const std::function<void()> &open)
    {
        bool opened = false;
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<Dialog *>();
            if (!dialog)
                return int(QDialog::Rejected);
            opened = true;
            if (script)
                script(*dialog);
            return int(dialog->closeResult().value_or(QDialog::Rejected));
        });
        open();
        // The event that opened it is over (and the saved flag judged).
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
        return opened;
    }

    // The author's click on the button named name, and the events that follow it.
    void click(const char *name)
    {
        QAbstractButton *button = m_editor->find<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        button->click();
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }

    // The author's double click on widget, and the events that follow it.
    static void doubleClick(QWidget *widget)
    {
        QTest::mouseDClick(widget, Qt::LeftButton);
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }

    // Saves the project and opens it again as the author would.
    void saveAndReopen(const QString &name)
    {
        const QString project = m_outside.path() + "/" + name + ".plx";
        testsupport::scriptedDialogs().answerFile(project, "Gravar");
        shell::OperationsOf(*shell::FindActivityType(m_code)).saveProjectMedia(*m_editor, QString());
        project::OpenProject(project);
        ASSERT_TRUE(m_editor);
    }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->template find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QString text(const char *name) { return part<QLineEdit>(name)->text(); }
    void setText(const char *name, const QString &value) { part<QLineEdit>(name)->setText(value); }
    QString memo(const char *name) { return part<QPlainTextEdit>(name)->toPlainText(); }

    QString m_code;
    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

// "w1 w2 ... wN", with a line feed before each word listed in breaksBefore.
inline QString NumberedWords(int count, const QList<int> &breaksBefore = {})
{
    QString text;
    for (int k = 1; k <= count; ++k) {
        if (k > 1)
            text += breaksBefore.contains(k) ? QStringLiteral("\n") : QStringLiteral(" ");
        text += QStringLiteral("w%1").arg(k);
    }
    return text;
}

} // namespace selectiontest
