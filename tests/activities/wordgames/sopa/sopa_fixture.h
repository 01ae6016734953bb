#pragma once

// A test installation with a main window, the word-search texts in Galician,
// and helpers to drive the word-search editor and its word dialog as an
// author does.

#include "activities/wordgames/sopa/sopa_editor.h"
#include "activities/wordgames/sopa/sopa_word_dialog.h"
#include "formkit/widgets.h"
#include "shell/language.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace sopatest {

using testsupport::Ask;
using testsupport::DialogScript;
using testsupport::storedValues;
using testsupport::UiTextTable;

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

class SopaFixture : public testsupport::MainWindowFixture
{
protected:
    UiTextTable uiTexts() const override { return texts; }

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
        testsupport::DoubleClickCell(*sopa.PanelPuntos, 1, 0);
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

    // A file outside the installation with these bytes.
    QString makeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = outside(name);
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
};

} // namespace sopatest
