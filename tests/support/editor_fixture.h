#pragma once
// A test installation with one activity type's editor, made through the type
// registry as the main window makes it, and a stand-in for the main window's
// part in saving and opening: opening a project replaces the editor.

#include "formkit/form.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

template<class Editor>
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

    Editor &editor() { return *qobject_cast<Editor *>(m_editor.data()); }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // A picture file written outside the installation.
    QString picture(const QString &name, const QImage &image)
    {
        const QString path = m_outside.path() + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path, nullptr, 100)) << qPrintable(path);
        return path;
    }

    QString m_typeCode;
    ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace testsupport
