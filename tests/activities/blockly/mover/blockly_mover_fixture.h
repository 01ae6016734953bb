#pragma once
// A Blockly movement editor in a test installation, with its board set cell
// by cell through the cell dialog, as an author double-clicks and chooses.

#include "activities/blockly/mover/blockly_mover_dialog.h"
#include "activities/blockly/mover/blockly_mover_editor.h"
#include "activities/blockly/mover/blockly_mover_page.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"
#include "support/pages_fixture.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>

namespace moverTest {

namespace mover = activities::blockly_mover;
using activities::TBlockly_moverW;
using activities::TPonBlockly_MoverW;

// The cell dialog's choices.
enum class Cell { Start, End, Obstacle, Empty };

inline const char *optionOf(Cell kind)
{
    switch (kind) {
    case Cell::Start: return "b_inicio";
    case Cell::End: return "b_fin";
    case Cell::Obstacle: return "b_x";
    case Cell::Empty: break;
    }
    return "b_nada";
}

inline formkit::StringGrid &boardOf(formkit::Form &editor)
{
    return *qobject_cast<TBlockly_moverW *>(&editor)->tablaDatos();
}

// Double-clicks the cell (c, r) of the board and, in the dialog, ticks kind and
// accepts it (or cancels). Whether the dialog opened.
inline bool setCell(formkit::Form &editor, int c, int r, Cell kind, bool accept = true)
{
    formkit::StringGrid &board = boardOf(editor);
    return testsupport::RunDialog<TPonBlockly_MoverW>(
        [&] { testsupport::DoubleClickCell(board, r, c); },
        [&](TPonBlockly_MoverW &dialog) {
            dialog.find<QRadioButton>(QString::fromLatin1(optionOf(kind)))->setChecked(true);
            dialog.find<QAbstractButton>(QString::fromLatin1(accept ? "PalabraAceptar" : "PalabraCancelar"))
                ->click();
        });
}

// The board as rows of cells, "." for an empty one.
inline QStringList rowsOf(formkit::Form &editor)
{
    formkit::StringGrid &board = boardOf(editor);
    QStringList rows;
    for (int r = 0; r < board.rowCount(); ++r) {
        QString row;
        for (int c = 0; c < board.colCount(); ++c) {
            const QString text = board.cell(c, r);
            row += text == mover::StartCell ? QStringLiteral("S")
                   : text == mover::EndCell ? QStringLiteral("E")
                   : text.isEmpty()         ? QStringLiteral(".")
                                            : text;
        }
        rows << row;
    }
    return rows;
}

class MoverFixture : public testsupport::EditorFixture
{
protected:
    MoverFixture()
        : EditorFixture("BLOCKLY_MOVER")
    {}
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_editor->show();
    }
    formkit::StringGrid &board() { return boardOf(*m_editor); }
    TBlockly_moverW &editor() { return *qobject_cast<TBlockly_moverW *>(m_editor); }
};

} // namespace moverTest
