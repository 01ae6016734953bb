#pragma once
// A test installation with one activity editor of the given type, a stand-in
// for the main window's part in saving and opening (opening replaces the
// editor as the main window would), and pictures painted to order outside
// the installation. A type's tests derive from it and add their own helpers.

#include "formkit/form.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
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

    // A picture of one colour, in the format its name gives, outside the
    // installation (name may hold sub-folders).
    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }

    QString m_typeCode;
    ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace testsupport
