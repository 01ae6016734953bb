// A small crossword: two crossing words typed into the board, each with its
// clue given through the clue dialog.

#include "activities/wordgames/encrucillados/clue_dialog.h"
#include "activities/wordgames/encrucillados/encrucillados_editor.h"
#include "support/doubles.h"
#include "support/samples.h"

#include <QLineEdit>

namespace {

using activities::TAEncrucilladosW;
using activities::TDefinicionsW;

void pressCell(TAEncrucilladosW &editor, int column, int row)
{
    editor.baseMouseDown(QPoint(TAEncrucilladosW::GridOriginX + 24 * (column - 1) + 12,
                                TAEncrucilladosW::GridOriginY + 24 * (row - 1) + 12));
}

void typeWord(TAEncrucilladosW &editor, int column, int row, const char *direction,
              const QString &word)
{
    editor.setWritingDirection(QString::fromLatin1(direction));
    pressCell(editor, column, row);
    for (const QChar letter : word)
        editor.Memo2KeyDown(letter.unicode(), QString(letter));
}

void giveClue(TAEncrucilladosW &editor, int column, int row, const char *direction,
              const QString &clue)
{
    editor.setWritingDirection(QString::fromLatin1(direction));
    pressCell(editor, column, row);
    testsupport::scriptedDialogs().answerModal([clue](QDialog &window) {
        auto *dialog = window.findChild<TDefinicionsW *>();
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->definicion->setText(clue);
        dialog->PalabraAceptarClick();
        return dialog->closeResult().value_or(int(QDialog::Rejected));
    });
    editor.baseDblClick();
}

const bool encrucilladosRegistered =
    testsupport::RegisterSample("ENCRUCILLADOS", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<TAEncrucilladosW *>(&form);
        // Words the caption checks take for samples of letters: the clue
        // dialog shows its word, and what the author typed is no caption.
        typeWord(editor, 1, 1, "H", QStringLiteral("ABC"));
        typeWord(editor, 1, 1, "V", QStringLiteral("AA"));
        giveClue(editor, 1, 1, "H", text);
        giveClue(editor, 1, 1, "V", text);
    });

} // namespace
