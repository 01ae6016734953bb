#pragma once
// A test installation with one activity type's editor open as the main
// window opens it, a stand-in for the main window's part in saving and
// opening (opening replaces the editor), a folder outside the installation
// for the author's files, and short readers and writers of the editor's
// components by name.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

class TypeEditorFixture : public ::testing::Test
{
protected:
    explicit TypeEditorFixture(const char *typeCode)
        : m_typeCode(QString::fromLatin1(typeCode))
    {
    }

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
    T *part(const QString &name) const
    {
        T *found = m_editor ? m_editor->find<T>(name) : nullptr;
        EXPECT_TRUE(found) << qPrintable(name);
        return found;
    }
    QString text(const QString &name) const { return part<QLineEdit>(name)->text(); }
    void setText(const QString &name, const QString &value) const
    {
        part<QLineEdit>(name)->setText(value);
    }
    int value(const QString &name) const { return part<QSpinBox>(name)->value(); }
    void setValue(const QString &name, int number) const { part<QSpinBox>(name)->setValue(number); }
    bool checked(const QString &name) const { return part<QCheckBox>(name)->isChecked(); }
    void check(const QString &name, bool on) const { part<QCheckBox>(name)->setChecked(on); }
    void choose(const QString &radioGroup, int item) const
    {
        part<formkit::RadioGroup>(radioGroup)->setItemIndex(item);
    }

    // A file of the given bytes written outside the installation.
    QString outsideFile(const QString &name, const QByteArray &bytes = "sound") const
    {
        const QString path = m_outside.path() + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    QString m_typeCode;
    ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace testsupport
