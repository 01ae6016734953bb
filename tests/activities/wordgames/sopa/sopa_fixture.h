#pragma once

// A test installation with a main window, the word-search texts in Galician,
// and helpers to drive the word-search editor and its word dialog as an
// author does.

#include "activities/wordgames/sopa/sopa_editor.h"
#include "activities/wordgames/sopa/sopa_word_dialog.h"
#include "formkit/bytes.h"
#include "formkit/component_values.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/php_server.h"
#include "shell/settings.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace sopatest {

using testsupport::Ask;
using testsupport::DialogScript;

inline const std::pair<const char *, const char *> texts[] = {
    {"palabras", "Palabras"},
    {"definicions", "Definici\u00f3ns"},
    {"imaxes", "Imaxes"},
    {"Sons", "Sons"},
    {"Ancho", "Largura"},
    {"MSo1", "Tres letras polo menos"},
    {"MSo2", "Sen espazos"},
    {"SopaRepetida", "Xa est\u00e1 na lista"},
    {"SopaNonCabe", "Non cabe"},
    {"EliminarC1", "Eliminar?"},
    {"SG", "Sen gardar"},
    {"MPa9", "Perder os cambios?"},
    {"MErroCopia", "Non se puido copiar"},
    {"MErroGravar", "Non se puido gravar"},
};

inline QString text(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

class SopaFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_outside.isValid());
        shell::ProgramFolder = m_folder.path();
        shell::ServerFolder.clear();
        shell::ServerType.clear();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
        QStringList keys, galician;
        for (const auto &[key, value] : texts) {
            keys << QString::fromLatin1(key);
            galician << QString::fromUtf8(value);
        }
        ASSERT_TRUE(
            formkit::writeLines(m_folder.file(QStringLiteral("BaseConfig/parametro.idi")), keys));
        ASSERT_TRUE(
            formkit::writeLines(m_folder.file(QStringLiteral("BaseConfig/galego.idi")), galician));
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
        for (const shell::ActivityType &type : shell::ActivityTypes())
            shell::ClearTypeOperations(type.codeText());
        shell::StopPhpServer();
        shell::SetCurrentLanguage(QString());
        shell::ProgramFolder.clear();
    }

    // A menu command, as a click on its item.
    void choose(const char *itemName)
    {
        auto *item = m_window->find<QAction>(QString::fromLatin1(itemName));
        ASSERT_TRUE(item) << itemName;
        ASSERT_TRUE(item->isEnabled()) << itemName;
        item->trigger();
    }

    activities::TASopaW *editor() const
    {
        return qobject_cast<activities::TASopaW *>(m_window->currentEditor());
    }

    // A new word search through its menu command; the activity before it is
    // dropped without a question.
    activities::TASopaW &newWordSearch()
    {
        shell::ProjectSaved = 1;
        choose("Sopa");
        activities::TASopaW *created = editor();
        EXPECT_TRUE(created);
        return *created;
    }

    // Opens the word dialog with a double click on the list; fill types into
    // it and then OK is pressed, unless accept is false (Cancel). Returns
    // the result the dialog closed with, or nothing while it stays open.
    std::optional<int> editWords(activities::TASopaW &sopa,
                                 const std::function<void(activities::TSopaPalW &)> &fill,
                                 bool accept = true)
    {
        std::optional<int> result;
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TSopaPalW *>();
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            fill(*dialog);
            if (accept)
                dialog->PalabraAceptar->click();
            else
                dialog->PalabraCancelar->click();
            result = dialog->closeResult();
            return result.value_or(QDialog::Rejected);
        });
        Q_EMIT sopa.PanelPuntos->cellDoubleClicked(1, 0);
        return result;
    }

    // Words typed into lines (1-based) of the dialog, the others left as they are.
    static std::function<void(activities::TSopaPalW &)> typing(std::map<int, QString> words)
    {
        return [words](activities::TSopaPalW &dialog) {
            for (const auto &[line, word] : words)
                dialog.Pal[line - 1]->setText(word);
        };
    }

    static QStringList column(const activities::TASopaW &sopa, int col)
    {
        QStringList cells;
        for (int row = 1; row < sopa.PanelPuntos->rowCount(); ++row)
            cells << sopa.PanelPuntos->cell(col, row);
        return cells;
    }

    // The working folder's picked media folder, with a trailing "/".
    static QString picked() { return shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/"); }
    // A file in the picked media folder, as the pickers leave it.
    static QString pickedFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = picked() + name;
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }

    QString outside(const QString &name) const
    {
        return m_outside.path() + QLatin1Char('/') + name;
    }
    // A file outside the installation with these bytes.
    QString makeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = outside(name);
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }

    testsupport::ProgramFolderCopy m_folder;
    QTemporaryDir m_outside;
    std::unique_ptr<shell::TPrincipalW> m_window;
};

// Every stored value of the form, by component name.
inline std::map<QString, QString> storedValues(const formkit::Form &form)
{
    std::map<QString, QString> values;
    for (const formkit::Component &component : form.components())
        if (component.object)
            values[component.name] = formkit::storedValue(component);
    return values;
}

} // namespace sopatest
