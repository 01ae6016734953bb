#pragma once

// A test installation with the main window open, as an author starts the
// program: settings in Galician with no server, optional interface texts,
// and helpers for the menu commands and the save and open dialogs.

#include "formkit/bytes.h"
#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/php_server.h"
#include "shell/settings.h"
#include "support/doubles.h"
#include "support/samples.h"
#include "support/stored_values.h"
#include "support/test_support.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <span>
#include <utility>

namespace testsupport {

// Interface texts a fixture installs: key, then its Galician text (UTF-8).
using UiTextTable = std::span<const std::pair<const char *, const char *>>;

class MainWindowFixture : public ::testing::Test
{
protected:
    explicit MainWindowFixture(
        ProgramFolderCopy::Contents contents = ProgramFolderCopy::Contents::Everything)
        : m_folder(contents)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_outside.isValid());
        shell::ProgramFolder = m_folder.path();
        shell::ServerFolder.clear();
        shell::ServerType.clear();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
        if (const UiTextTable texts = uiTexts(); !texts.empty()) {
            QStringList keys, galician;
            for (const auto &[key, value] : texts) {
                keys << QString::fromLatin1(key);
                galician << QString::fromUtf8(value);
            }
            ASSERT_TRUE(formkit::writeLines(
                m_folder.file(QStringLiteral("BaseConfig/parametro.idi")), keys));
            ASSERT_TRUE(formkit::writeLines(m_folder.file(QStringLiteral("BaseConfig/galego.idi")),
                                            galician));
        }
        QStringList settings = shell::SettingsFileLines(shell::SettingsValues(), {});
        settings[2] = QStringLiteral("Idioma=G");
        settings[37] = QStringLiteral("serverType:0");
        ASSERT_TRUE(formkit::writeLines(m_folder.file(QStringLiteral("plexon.cfg")), settings));
        m_window = std::make_unique<shell::TPrincipalW>();
        m_window->show();
        project::InstallProjectFile();
    }

    void TearDown() override
    {
        m_window.reset();
        for (const shell::TypeDescriptor &type : shell::ActivityTypes())
            shell::ClearTypeOperations(type.codeText());
        shell::StopPhpServer();
        shell::SetCurrentLanguage(QString());
        shell::ProgramFolder.clear();
    }

    // The interface texts written over the installation's before the window
    // starts; none by default, which keeps the installed ones.
    virtual UiTextTable uiTexts() const { return {}; }

    // A menu command, as a click on its item.
    void choose(const char *itemName)
    {
        auto *item = m_window->find<QAction>(QString::fromLatin1(itemName));
        ASSERT_TRUE(item) << itemName;
        ASSERT_TRUE(item->isEnabled()) << itemName;
        item->trigger();
    }

    // The save command, its file dialog answered with path.
    void saveAs(const QString &path)
    {
        DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        choose("Gardar");
    }

    // A new activity through the menu command between, left unsaved, then the
    // project at path through the open command; the editor it opened (the warnings
    // the opening gave into warnings, when given).
    formkit::Form *reopenAfter(const char *between, const QString &path, QStringList *warnings = nullptr)
    {
        choose(between);
        {
            DialogScript script;
            script->answerYes(); // the activity in between is unsaved
            script->answerFile(path, QStringLiteral("Abrir"));
            choose("Abrir1");
            if (warnings)
                *warnings = script->texts(Ask::Warning);
        }
        return m_window->currentEditor();
    }

    // reopenAfter for an editor of type Editor.
    template<class Editor>
    Editor &reopenAs(const char *between, const QString &path)
    {
        auto *opened = qobject_cast<Editor *>(reopenAfter(between, path));
        EXPECT_TRUE(opened);
        return *opened;
    }

    // The working folder's picked media folder, with a trailing "/".
    static QString picked() { return shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/"); }
    // A file in the picked media folder, as the pickers leave it.
    static QString pickedFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = picked() + name;
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    // Where opening unpacks the project of that file name.
    static QString unpacked(const QString &projectName)
    {
        return shell::ProgramFolder + QStringLiteral("Temp/") + projectName + QLatin1Char('/');
    }

    QString outside(const QString &name) const
    {
        return m_outside.path() + QLatin1Char('/') + name;
    }

    // A word search of the sample's (support/samples.h) published through its editor into
    // outside("acts"), for a package to gather; its page.
    QString publishAnActivity()
    {
        const shell::TypeDescriptor *sopa = shell::FindActivityType(QStringLiteral("SOPA"));
        choose(sopa->menuItem);
        formkit::Form *editor = m_window->currentEditor();
        (*SampleFor(QStringLiteral("SOPA")))(*editor, QStringLiteral("Ola"));
        editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
            ->setText(ExistingFolder(outside(QStringLiteral("acts"))));
        editor->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("sopa"));
        shell::OperationsOf(*sopa).generatePages(*editor, shell::PublishMode::Folder, false);
        const QString page = outside(QStringLiteral("acts/sopa/sopa.htm"));
        EXPECT_TRUE(QFileInfo::exists(page));
        return page;
    }

    ProgramFolderCopy m_folder;
    QTemporaryDir m_outside;
    std::unique_ptr<shell::TPrincipalW> m_window;
};

} // namespace testsupport
