#pragma once
// A test installation with one activity editor of a given type, made as the
// main window makes it, and a stand-in for the main window's part in saving
// and opening projects (an opened project replaces the editor).

#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

class EditorFixture : public ::testing::Test
{
protected:
    explicit EditorFixture(const char *typeCode)
        : m_typeCode(QString::fromLatin1(typeCode))
    {}

    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        UseInstallation(m_program, QStringLiteral("I"));
        shell::ProjectSaved = 1;
        project::ProjectHost host = StatusHost(m_status);
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
        const shell::TypeDescriptor *type = shell::FindActivityType(m_typeCode);
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = m_typeCode;
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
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
    int value(const char *name) { return part<QSpinBox>(name)->value(); }
    void setValue(const char *name, int number) { part<QSpinBox>(name)->setValue(number); }
    bool checked(const char *name) { return part<QCheckBox>(name)->isChecked(); }

    QString m_typeCode;
    ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace testsupport
