#pragma once

// A test installation with a main window, the crossword's texts in Galician,
// and helpers to drive the crossword editor and its clue dialog as an author
// does: clicks on the grid, keys, double clicks and the dialog's buttons.

#include "activities/wordgames/encrucillados/clue_dialog.h"
#include "activities/wordgames/encrucillados/encrucillados_editor.h"
#include "formkit/widgets.h"
#include "shell/language.h"
#include "support/main_window_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace crosswordtest {

using activities::TAEncrucilladosW;
using activities::TDefinicionsW;
using testsupport::Ask;
using testsupport::DialogScript;
using testsupport::storedValues;
using testsupport::UiTextTable;

inline const std::pair<const char *, const char *> texts[] = {
    {"H", "Horizontais"},
    {"V", "Verticais"},
    {"SG", "Sen gardar"},
    {"MPa9", "Perder os cambios?"},
    {"EncruMaxPistas", "Non caben m\u00e1is pistas"},
    {"EncruSenPalabras", "O encrucillado non ten palabras"},
    {"EncruOutroSentido", "Cambia o sentido"},
    {"EncruLetraSoa", "Unha letra soa non \u00e9 palabra"},
    {"EncruSenPalabrasSentido", "Non hai palabras neste sentido"},
    {"MErroGravar", "Non se puido gravar"},
    {"Comenzar", "Comezar"},
    {"Acertos", "Acertos"},
    {"Intentos", "Intentos"},
    {"Puntos", "Puntos"},
    {"Tempo", "Tempo"},
    {"MCreado01", "Creado"},
    // The names the page gives its title, its check button and its cells.
    {"Encrucillados", "Encrucillado"},
    {"BotonComprobar", "Comprobar"},
    {"NomeCelda", "Fila %1, columna %2"},
    {"ArquivoMoodle", "Paquete xxx"},
};

inline QString text(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

class CrosswordFixture : public testsupport::MainWindowFixture
{
protected:
    UiTextTable uiTexts() const override { return texts; }

    TAEncrucilladosW *editor() const
    {
        return qobject_cast<TAEncrucilladosW *>(m_window->currentEditor());
    }

    // A new crossword through its menu command.
    TAEncrucilladosW &newCrossword()
    {
        shell::ProjectSaved = 1;
        choose("Encrucillados");
        TAEncrucilladosW *created = editor();
        EXPECT_TRUE(created);
        return *created;
    }

    // A press in the middle of cell (column, row), 1-based.
    static void clickCell(TAEncrucilladosW &cw, int column, int row)
    {
        cw.baseMouseDown(QPoint(TAEncrucilladosW::GridOriginX + 24 * (column - 1) + 12,
                                TAEncrucilladosW::GridOriginY + 24 * (row - 1) + 12));
    }

    // The keys an author presses to type text, pressed and released on the
    // grid's key catcher: letters A-Z with their key codes, a blank as the
    // space bar, anything else as a key that types it. Returns once the
    // events that follow them are over.
    static void typeKeys(TAEncrucilladosW &cw, const QString &text)
    {
        auto *catcher = cw.find<QPlainTextEdit>(QStringLiteral("Memo2"));
        for (const QChar ch : text) {
            const QChar upper = ch.toUpper();
            int key = 0;
            if (ch == QLatin1Char(' '))
                key = Qt::Key_Space;
            else if (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
                key = upper.unicode();
            else if (ch.isDigit())
                key = ch.unicode();
            QTest::sendKeyEvent(QTest::Click, catcher, Qt::Key(key), QString(ch), Qt::NoModifier);
        }
        settle();
    }
    // A key without text (an arrow, Delete) on the grid's key catcher.
    static void pressKey(TAEncrucilladosW &cw, Qt::Key key)
    {
        QTest::keyClick(cw.find<QPlainTextEdit>(QStringLiteral("Memo2")), key);
        settle();
    }
    static void settle()
    {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }

    // Types text from (column, row) in the direction "H" or "V".
    static void typeAt(TAEncrucilladosW &cw, int column, int row, const QString &text,
                       const QString &direction = QStringLiteral("H"))
    {
        cw.setWritingDirection(direction);
        clickCell(cw, column, row);
        typeKeys(cw, text);
    }

    // Runs the clue dialog that the next action opens: fill changes it, then
    // OK (or Cancel) is pressed; m_lastResult receives the close result.
    void onClueDialog(const std::function<void(TDefinicionsW &)> &fill, bool accept = true)
    {
        auto result = std::make_shared<std::optional<int>>();
        testsupport::scriptedDialogs().answerModal([fill, accept, result](QDialog &window) {
            auto *dialog = window.findChild<TDefinicionsW *>();
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            fill(*dialog);
            if (accept)
                dialog->PalabraAceptarClick();
            else
                dialog->PalabraCancelarClick();
            *result = dialog->closeResult();
            return result->value_or(int(QDialog::Rejected));
        });
        m_lastResult = result;
    }

    // Double-clicks cell (column, row) in the direction and gives the word
    // the clue through the dialog.
    void giveClue(TAEncrucilladosW &cw, int column, int row, const QString &direction,
                  const QString &clue)
    {
        cw.setWritingDirection(direction);
        clickCell(cw, column, row);
        onClueDialog([clue](TDefinicionsW &dialog) { dialog.definicion->setText(clue); });
        cw.baseDblClick();
    }

    static formkit::StringGrid &grid(TAEncrucilladosW &cw, const char *name)
    {
        return *cw.find<formkit::StringGrid>(QString::fromLatin1(name));
    }

    // The used rows of Encru, each as its twelve cells joined by "|".
    static QStringList clueRows(TAEncrucilladosW &cw)
    {
        QStringList rows;
        formkit::StringGrid &entries = grid(cw, "Encru");
        for (int row = 0; row < entries.rowCount(); ++row) {
            if (entries.cell(0, row).isEmpty())
                continue;
            QStringList cells;
            for (int c = 0; c < 12; ++c)
                cells << entries.cell(c, row);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The letters of a row of the grid, "." for an empty cell.
    static QString rowText(const TAEncrucilladosW &cw, int row)
    {
        QString text;
        for (int c = 0; c < cw.gridColumns(); ++c) {
            const QString cell = cw.letters()[c][row - 1];
            text += cell.isEmpty() ? QStringLiteral(".") : cell;
        }
        return text;
    }

    std::shared_ptr<std::optional<int>> m_lastResult;
};

} // namespace crosswordtest
