/*
 * Shows the kind of one board cell as radio buttons and writes the author's choice back to the
 * editor's grid. The editor calls showCell first, which stores the coordinates in two hidden
 * labels and ticks the matching button. Accepting reads both back and changes the board through
 * one of two helpers, which keep the start and end markers from being duplicated. Cancelling
 * closes without touching the board.
 */
#include "blockly_mover_dialog.h"

#include "activities/common/activity_controls.h"
#include "blockly_mover_editor.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace activities {

using formkit::Kind;
using namespace blockly_mover;

namespace {

// The first empty cell in column order (column 0 from the top, then column 1...).
std::optional<QPoint> firstEmptyCell(const formkit::StringGrid &board)
{
    for (int c = 0; c < board.colCount(); ++c)
        for (int r = 0; r < board.rowCount(); ++r)
            if (board.cell(c, r).isEmpty())
                return QPoint(c, r);
    return std::nullopt;
}

// The cell (c, r) becomes text. A start or end it held moves to the first
// empty cell; with none the cell keeps it.
void replaceKeepingMarkers(formkit::StringGrid &board, int c, int r, const QString &text)
{
    const QString held = board.cell(c, r);
    if (held != StartCell && held != EndCell) {
        board.setCell(c, r, text);
        return;
    }
    // The search runs while (c, r) still holds its marker, so it can't return that same cell. On a
    // new board, making the start at (1, 2) an obstacle moves the start to (0, 0); if that cell is
    // taken, (0, 1) is tried next.
    const std::optional<QPoint> free = firstEmptyCell(board);
    if (!free)
        return;
    board.setCell(free->x(), free->y(), held);
    board.setCell(c, r, text);
}

// The only marker of its kind is the cell (c, r).
void placeMarker(formkit::StringGrid &board, int c, int r, const QString &marker)
{
    for (int col = 0; col < board.colCount(); ++col)
        for (int row = 0; row < board.rowCount(); ++row)
            if (board.cell(col, row) == marker)
                board.setCell(col, row, QString());
    // Written after the sweep, which would otherwise clear the new marker too.
    board.setCell(c, r, marker);
}

} // namespace

// The dialog keeps a reference to the editor, so the editor must outlive it.
TPonBlockly_MoverW::TPonBlockly_MoverW(TBlockly_moverW &editor)
    : shell::ModalForm(QStringLiteral("PonBlockly_MoverW"), editor.window())
    , m_editor(editor)
{
    // The dialog's background, tiled with the program's background picture.
    const QImage tile = shell::ProgramPicture(QStringLiteral("Imaxes/fondo.bmp"));
    const auto [panel, grid] = MakeDialogPanel(
        *this,
        {.bannerName = QStringLiteral("Image1"),
         .background = tile.isNull() ? QBrush(Qt::white) : QBrush(tile),
         .minimumWidth = 173},
        editor.window());

    auto *kinds = add<QGroupBox>(QStringLiteral("GroupBox1"), Kind::GroupBox, panel);
    auto *column = new QVBoxLayout(kinds);
    for (const auto &[name, caption] : {std::pair{"b_inicio", StartCell}, {"b_fin", EndCell},
                                        {"b_x", ObstacleCell}, {"b_nada", QStringLiteral("\u2610")}}) {
        auto *option = add<QRadioButton>(QString::fromLatin1(name), Kind::RadioButton, kinds);
        option->setText(caption);
        column->addWidget(option);
    }
    grid->addWidget(kinds, 1, 0);
    // These labels are never seen: they carry the cell's coordinates as text from showCell to
    // PalabraAceptarClick.
    m_column = add<QLabel>(QStringLiteral("Col"), Kind::Label, panel);
    m_row = add<QLabel>(QStringLiteral("Fil"), Kind::Label, panel);
    m_column->hide();
    m_row->hide();

    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 2, 0);
    onClick(foot.accept, &TPonBlockly_MoverW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonBlockly_MoverW::PalabraCancelarClick);
    shell::TranslateForms();
    shell::SetTextKey(kinds, QStringLiteral("BlocklyCela"));
}

// Must run before the dialog is accepted, since it sets the coordinates and the ticked kind that
// accepting reads. A text that is none of the three symbols counts as empty.
void TPonBlockly_MoverW::showCell(int c, int r)
{
    m_column->setText(QString::number(c));
    m_row->setText(QString::number(r));
    const QString text = m_editor.tablaDatos()->cell(c, r);
    const char *kind = text == StartCell      ? "b_inicio"
                       : text == EndCell      ? "b_fin"
                       : text == ObstacleCell ? "b_x"
                                              : "b_nada";
    find<QRadioButton>(QString::fromLatin1(kind))->setChecked(true);
}

void TPonBlockly_MoverW::PalabraAceptarClick()
{
    formkit::StringGrid &board = *m_editor.tablaDatos();
    const int c = m_column->text().toInt();
    const int r = m_row->text().toInt();
    auto ticked = [this](const char *name) {
        return find<QRadioButton>(QString::fromLatin1(name))->isChecked();
    };
    // Emptying or blocking a cell may have to rescue a marker held there, while setting a marker
    // has to remove its earlier copy, hence the two helpers.
    if (ticked("b_nada"))
        replaceKeepingMarkers(board, c, r, QString());
    else if (ticked("b_x"))
        replaceKeepingMarkers(board, c, r, ObstacleCell);
    else if (ticked("b_inicio"))
        placeMarker(board, c, r, StartCell);
    else if (ticked("b_fin"))
        placeMarker(board, c, r, EndCell);
    closeForm(QDialog::Accepted);
}

void TPonBlockly_MoverW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
