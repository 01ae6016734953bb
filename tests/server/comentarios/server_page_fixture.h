#pragma once

// A test installation with a stand-in for the main window, a users folder
// that passes the editors' check, and readers for the generated files.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "support/doubles.h"
#include "support/test_support.h"
#include "../server_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <optional>

namespace servertest {

inline QStringList readLines(const QString &path)
{
    return readText(path).split(QLatin1Char('\n'));
}

// The syntax errors php -l finds in a file; empty when it passes (or when PHP
// is not installed, which the browser tests report on their own).
inline QString phpLint(const QString &path)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/php")).isFile())
        return {};
    // Without the extensions' settings: compiling needs no extension, and loading them is most
    // of PHP's start-up (php.ini, whose settings change the parse, is still read).
    QProcess php;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PHP_INI_SCAN_DIR"), QString());
    php.setProcessEnvironment(environment);
    php.start(QStringLiteral("/usr/bin/php"), {QStringLiteral("-l"), path});
    php.waitForFinished(30000);
    return php.exitCode() == 0
               ? QString()
               : QString::fromUtf8(php.readAllStandardOutput() + php.readAllStandardError());
}

inline bool wellFormedXml(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Five files named as a users site's, enough for the users-folder check and
// the copy into the page.
inline void writeUsersFolder(const QString &folder)
{
    const QString name = QFileInfo(folder).fileName();
    for (const QString &file :
         {QStringLiteral("index.php"), name + QStringLiteral(".php"),
          name + QStringLiteral("_lib.php"), name + QStringLiteral("_para.php")})
        testsupport::writeFile(folder + QLatin1Char('/') + file, "<?php ?>\n");
    testsupport::writeFile(
        folder + QLatin1Char('/') + name + QStringLiteral("_slogin.php"),
        "<html lang=\"es\">\n<link type=\"text/css\" href=\"css/plexonLogin.css\" "
        "rel=\"stylesheet\"/>\n</html>\n");
}

class ServerPageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        shell::ProgramFolder = m_program.path();
        QDir().mkpath(m_program.file(QStringLiteral("Temp")));
        shell::LoadUiKeys();
        shell::SelectLanguage(QStringLiteral("G"));
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
        project::ProjectHost host;
        host.statusText = [this] { return m_status; };
        host.setStatusText = [this](const QString &text) { m_status = text; };
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            closeEditor();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            shell::MarkProjectUnsaved();
            return m_editor.data();
        };
        project::SetHost(host);
    }

    void TearDown() override
    {
        closeEditor();
        project::SetHost({});
        shell::SetCurrentLanguage(QString());
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
        shell::ProgramFolder.clear();
    }

    void closeEditor()
    {
        delete m_editor.data();
        m_editor = nullptr;
    }

    formkit::Form &newActivity(const char *code)
    {
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(code));
        EXPECT_TRUE(type);
        project::Host().replaceEditor(*type);
        return *m_editor;
    }

    QString outside(const QString &relative) const
    {
        return m_outside.path() + QLatin1Char('/') + relative;
    }

    template<class T = QLineEdit>
    T *field(const char *name) const
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    void setText(const char *name, const QString &text) const
    {
        if (auto *folder = m_editor->find<formkit::DirectoryEdit>(QString::fromLatin1(name)))
            folder->setText(text);
        else if (auto *edit = field<QLineEdit>(name))
            edit->setText(text);
    }

    // A users folder "aula" set in the editor; the check accepts it.
    QString useUsersFolder(const QString &name = QStringLiteral("aula"))
    {
        const QString folder = outside(QStringLiteral("sites/") + name);
        writeUsersFolder(folder);
        field<formkit::DirectoryEdit>("DirectorioUsuarios")->setText(folder);
        return folder;
    }

    // Publishes into outside("pub") under the page name and returns the page
    // folder; replace answers the question asked when the folder exists.
    QString publish(const char *code, const QString &pageName, std::optional<bool> replace = {})
    {
        setText("DirectorioGardar", testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
        setText("Iniciais", pageName);
        testsupport::DialogScript script;
        if (replace)
            script->answerConfirm(*replace);
        shell::OperationsOf(*shell::FindActivityType(QString::fromLatin1(code)))
            .generatePages(*m_editor, shell::PublishMode::Folder, false);
        m_asked = script->asked();
        return outside(QStringLiteral("pub/")) + pageName + QLatin1Char('/');
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QString m_status;
    QList<testsupport::Question> m_asked;
    QPointer<formkit::Form> m_editor;
};

} // namespace servertest
