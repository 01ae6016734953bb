/*
 * Lets a test fill and read the editor's word grid as whole Word values, one cell per column, and
 * act inside the word dialog. openDialog queues the test's script as the answer to the next modal
 * window and only then double-clicks the grid, so the script runs while the dialog is open. Inside
 * it, field and altField find the inputs by component name.
 */
#pragma once
// A test installation with a build-the-word editor, its word dialog run by a
// script, and small media files.

#include "activities/wordgames/construpal/construpal_dialog.h"
#include "activities/wordgames/construpal/construpal_editor.h"
#include "formkit/widgets.h"
#include "support/dialog_commands.h"
#include "support/doubles.h"
#include "support/editor_fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>
#include <ostream>
#include <utility>

namespace construpaltest {

struct Word
{
    // Every part has a default, so {"UN"} is a word with the other five cells empty and {} is an
    // empty row.
    Word(QString w = {}, QString p = {}, QString m = {}, QString o = {}, QString d = {},
         QString a = {})
        : word(std::move(w))
        , picture(std::move(p))
        , mp3(std::move(m))
        , ogg(std::move(o))
        , definition(std::move(d))
        , alt(std::move(a))
    {}
    // Declared in the order of grid columns 0 to 5, which setWord and wordAt rely on.
    QString word, picture, mp3, ogg, definition, alt;
    bool operator==(const Word &) const = default;
    friend void PrintTo(const Word &w, std::ostream *out)
    {
        const QStringList cells{w.word, w.picture, w.mp3, w.ogg, w.definition, w.alt};
        *out << '{' << cells.join(QStringLiteral(" | ")).toStdString() << '}';
    }
};

class ConstruPalFixture : public testsupport::EditorFixture
{
protected:
    ConstruPalFixture() : EditorFixture(QStringLiteral("CONSTRUPAL")) {}

    activities::TAConstruPalW &editor() { return editorAs<activities::TAConstruPalW>(); }
    formkit::StringGrid &words() { return *editor().PanelPalabras(); }

    // Writes all six cells, so nothing of the row's former content stays; setWord(3, {}) empties
    // row 3.
    void setWord(int row, const Word &w)
    {
        const QString cells[] = {w.word, w.picture, w.mp3, w.ogg, w.definition, w.alt};
        for (int column = 0; column < 6; ++column)
            words().setCell(column, row, cells[column]);
    }
    Word wordAt(int row)
    {
        return {words().cell(0, row), words().cell(1, row), words().cell(2, row),
                words().cell(3, row), words().cell(4, row), words().cell(5, row)};
    }

    // Opens the word dialog with a double click on row and lets script act
    // on it; returns the row the dialog opened on.
    int openDialog(int row, const std::function<void(activities::TPonConstruPalW &)> &script = {})
    {
        // Stays -1 if no dialog opens, which no expected row matches.
        int openedOn = -1;
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TPonConstruPalW *>();
            EXPECT_TRUE(dialog);
            // Read before the script runs, since its previous and next buttons move the selection.
            openedOn = editor().selectedRow();
            if (dialog && script)
                script(*dialog);
            // A dialog that the script left without a result counts as cancelled.
            return int(dialog && dialog->closeResult() ? *dialog->closeResult()
                                                       : QDialog::Rejected);
        });
        testsupport::DoubleClickCell(words(), row, 0);
        return openedOn;
    }
    static QLineEdit *field(activities::TPonConstruPalW &dialog, const char *name)
    {
        return dialog.find<QLineEdit>(QString::fromLatin1(name));
    }
    static QPlainTextEdit *altField(activities::TPonConstruPalW &dialog)
    {
        return dialog.find<QPlainTextEdit>(QStringLiteral("TxtAlt1"));
    }
};

} // namespace construpaltest
