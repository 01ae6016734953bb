/*
 * Builds the editor for a movement board and keeps the board's state as symbols in the text of a
 * string grid. The constructor creates the controls, sets up the grid and its arrow buttons, and
 * only then places the default start and end. After that the arrows flip whole rows or columns,
 * and a double click opens the cell dialog, which writes to the same grid. Showing the form passes
 * control to the setup shared with the other Blockly editor.
 */
#include "blockly_mover_editor.h"

#include "activities/blockly/common/blockly_editor.h"
#include "activities/common/activity_controls.h"
#include "activities/common/sound_project.h"
#include "blockly_mover_dialog.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace blockly_mover {

namespace {

// Indexed by board column, not by the number in the name: entry 2 is SpeedButton7, which
// contentRows puts in layout column 3, because layout column 0 holds the row arrows. The order
// here must follow those positions, or an arrow would turn a column other than the one below it.
const char *const columnButtons[BoardSize] = {
    "SpeedButton2",  "SpeedButton3",  "SpeedButton7",  "SpeedButton5",  "SpeedButton9",
    "SpeedButton8",  "SpeedButton27", "SpeedButton26", "SpeedButton29", "SpeedButton28"};
const char *const rowButtons[BoardSize] = {
    "SpeedButton30", "SpeedButton31", "SpeedButton41", "SpeedButton32", "SpeedButton36",
    "SpeedButton34", "SpeedButton35", "SpeedButton37", "SpeedButton38", "SpeedButton39"};

} // namespace

// The index goes straight into the array, so c must be from 0 to BoardSize - 1. The same holds for
// r in RowButton.
const char *ColumnButton(int c)
{
    return columnButtons[c];
}

const char *RowButton(int r)
{
    return rowButtons[r];
}

// The saving itself is left to the routine shared by activities with sounds; this activity adds
// only its own media key.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveProjectWithSounds(form, QStringLiteral("Blockly_MoverSon"), saveAs);
}

} // namespace blockly_mover

namespace {

using namespace blockly_mover;
using enum shell::ControlFlag;
using shell::cell;

// Colours as the colour buttons hold them (blue, green, red from the top byte down).
constexpr int Grey = 0x808080;
// Read from the top byte down: blue 0x00, green 0x80, red 0xFF. Written in the usual red-first
// order, the same digits would give a blue.
constexpr int Orange = 0x0080FF;
// Side of a cell in the editor, shared by the grid and its arrow buttons so that they match. The
// anchoCela field is a separate setting and doesn't change it.
constexpr int CellPixels = 30;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"@board", Kind::Panel, "", "", Nested, 0, {}, cell(0, 0, 3, 1, Qt::AlignTop)},
    {"SpeedButton2", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 1)},
    {"SpeedButton3", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 2)},
    {"SpeedButton7", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 3)},
    {"SpeedButton5", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 4)},
    {"SpeedButton9", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 5)},
    {"SpeedButton8", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 6)},
    {"SpeedButton27", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 7)},
    {"SpeedButton26", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 8)},
    {"SpeedButton29", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 9)},
    {"SpeedButton28", Kind::SpeedButton, "@board", "\u25BC", NoFlag, 0, {}, cell(0, 10)},
    {"SpeedButton30", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(1, 0)},
    {"SpeedButton31", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(2, 0)},
    {"SpeedButton41", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(3, 0)},
    {"SpeedButton32", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(4, 0)},
    {"SpeedButton36", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(5, 0)},
    {"SpeedButton34", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(6, 0)},
    {"SpeedButton35", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(7, 0)},
    {"SpeedButton37", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(8, 0)},
    {"SpeedButton38", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(9, 0)},
    {"SpeedButton39", Kind::SpeedButton, "@board", "\u25B6", NoFlag, 0, {}, cell(10, 0)},
    {"tablaDatos", Kind::StringGrid, "@board", "", NoFlag, 0, {}, cell(1, 1, 10, 10)},

    // How the board is drawn.
    {"GroupBox1", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 1), "BlocklyTaboleiro"},
    {"anchoCela", Kind::SpinEdit, "GroupBox1", "", NoFlag, 30, {10, 2000, 2}, cell(0, 1), "anchoCela"},
    {"corLinea", Kind::ColorButton, "GroupBox1", "", NoFlag, Grey, {}, cell(1, 1), "corLinea"},
    {"anchoLinea", Kind::SpinEdit, "GroupBox1", "", NoFlag, 2, {1, 99}, cell(2, 1), "BlocklyGrosor"},
    {"@lineStyle", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(3, 0, 1, 2, Qt::AlignLeft)},
    {"RB0", Kind::RadioButton, "@lineStyle", "\u2500\u2500", Checked, 0, {}, shell::inRow()},
    {"RB1", Kind::RadioButton, "@lineStyle", "\u00B7\u00B7\u00B7", NoFlag, 0, {}, shell::inRow()},
    {"RB2", Kind::RadioButton, "@lineStyle", "- -", NoFlag, 0, {}, shell::inRow()},
    {"RB3", Kind::RadioButton, "@lineStyle", "\u2500 \u00B7", NoFlag, 0, {}, shell::inRow(1)},
    {"fondoExcluir", Kind::ColorButton, "GroupBox1", "", NoFlag, Orange, {}, cell(4, 1), "fondoExcluir"},

    // Where the figure looks at first.
    {"GroupBox5", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 1), "DireccionInicial"},
    {"D0", Kind::RadioButton, "GroupBox5", "\u2191", NoFlag, 0, {}, cell(0, 0)},
    {"D1", Kind::RadioButton, "GroupBox5", "\u2192", Checked, 0, {}, cell(0, 1)},
    {"D2", Kind::RadioButton, "GroupBox5", "\u2193", NoFlag, 0, {}, cell(0, 2)},
    {"D3", Kind::RadioButton, "GroupBox5", "\u2190", NoFlag, 0, {}, cell(0, 3)},

    // What the cells' symbols mean.
    {"GroupBox3", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 1, 1, 1, Qt::AlignTop), "BlocklyLenda"},
    {"Label2", Kind::Label, "GroupBox3", "\u279C", NoFlag, 0, {}, cell(0, 0)},
    {"Inicio", Kind::Label, "GroupBox3", "", NoFlag, 0, {}, cell(0, 1)},
    {"Label3", Kind::Label, "GroupBox3", "\u274D", NoFlag, 0, {}, cell(1, 0)},
    {"_01Destino", Kind::Label, "GroupBox3", "", NoFlag, 0, {}, cell(1, 1)},
    {"Label6", Kind::Label, "GroupBox3", "X", NoFlag, 0, {}, cell(2, 0)},
    {"Excluir", Kind::Label, "GroupBox3", "", NoFlag, 0, {}, cell(2, 1)},
};
// clang-format on

// The board's cells show their symbols in the middle.
class CentredCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills the option from the model, alignment included, so the centring has
        // to come after it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

// The grid layout, at any depth below layout, that holds widget.
QGridLayout *layoutHolding(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    // indexOf sees only a layout's direct items, so a miss here means searching deeper.
    if (auto *grid = qobject_cast<QGridLayout *>(layout); grid && grid->indexOf(widget) >= 0)
        return grid;
    for (int k = 0; k < layout->count(); ++k) {
        QLayoutItem *item = layout->itemAt(k);
        // An item may be a nested layout or a widget with a layout of its own. Spacers and plain
        // widgets give null, which ends that branch at the next call.
        QLayout *inner = item->layout() ? item->layout()
                         : item->widget() ? item->widget()->layout()
                                          : nullptr;
        if (QGridLayout *found = layoutHolding(inner, widget))
            return found;
    }
    return nullptr;
}

} // namespace

// The order matters: m_board is null until buildContent has run, and the markers need the grid at
// its full size. Columns and rows count from 0, so the start is in the second column and third
// row.
TBlockly_moverW::TBlockly_moverW(QWidget *parent)
    : formkit::Form(QStringLiteral("Blockly_moverW"), parent)
{
    BuildActivityControls(*this, *blockly::MoverVariant().controls);
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // A new activity: the start in column 1, row 2, the end in column 8, row 9.
    m_board->setCell(1, 2, StartCell);
    m_board->setCell(8, 9, EndCell);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

void TBlockly_moverW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("BlocklyMoverContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    blockly::BuildBlocklyControls(*this, blockly::MoverVariant(), contentGrid, 0, 2, 3);
    contentGrid->setColumnStretch(3, 1);
    // The row count is read once the controls are in place, so the stretch falls on the row after
    // the last one and takes up the spare height.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);
    // The legend's end and obstacle take keys of their own: other editors use these names.
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "_01Destino"),
                      QStringLiteral("BlocklyFin"));

    m_board = shell::ControlNamed<formkit::StringGrid>(*this, "tablaDatos");
    m_board->setColCount(BoardSize);
    m_board->setRowCount(BoardSize);
    // Without fixed rows or columns, index 0 is an ordinary board cell, in step with the indices
    // of the arrow buttons.
    m_board->setFixedRows(0);
    m_board->setFixedCols(0);
    // Cells can't be typed into; the author changes them through the arrows and the dialog, which
    // write only the known symbols or an empty text.
    m_board->setEditable(false);
    // A view doesn't take ownership of its delegate, so the board is made its parent and deletes
    // it.
    m_board->setItemDelegate(new CentredCells(m_board));
    m_board->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_board->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int k = 0; k < BoardSize; ++k) {
        m_board->setColumnWidth(k, CellPixels);
        m_board->setRowHeight(k, CellPixels);
    }
    // With the scroll bars off, the widget must fit all cells exactly: 10 x 30 = 300 pixels plus
    // the frame on both sides, so 302 for a frame 1 pixel wide.
    m_board->setFixedSize(BoardSize * CellPixels + 2 * m_board->frameWidth(),
                          BoardSize * CellPixels + 2 * m_board->frameWidth());
    // The row and column buttons line up with the cells they turn.
    if (QGridLayout *cells = layoutHolding(content->layout(), m_board)) {
        // Any gap would add up along the arrows: with 6 pixels between them, the tenth would stand
        // 54 pixels away from its cells.
        cells->setSpacing(0);
        cells->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The signal and setCurrentCell give the row first, while the grid's cell and setCell take the
    // column first. The clicked cell is made current beforehand because tablaDatosDblClick takes
    // its position from there.
    connect(m_board, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        m_board->setCurrentCell(row, column);
        formkit::guarded([this] { tablaDatosDblClick(); });
    });

    for (int k = 0; k < BoardSize; ++k) {
        auto *column = shell::ControlNamed<QAbstractButton>(*this, ColumnButton(k));
        auto *row = shell::ControlNamed<QAbstractButton>(*this, RowButton(k));
        column->setFixedSize(CellPixels, CellPixels);
        row->setFixedSize(CellPixels, CellPixels);
        // The author's change of the board marks the project unsaved.
        onClick(column, [this, k] {
            // k is captured by value, so each button keeps its own index after the loop ends.
            ToggleBoardColumn(k);
        });
        onClick(row, [this, k] {
            ToggleBoardRow(k);
        });
    }
}

void TBlockly_moverW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the setup runs only when the program itself shows the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TBlockly_moverW::FormShow()
{
    // The start caption is left as the author or the project set it.
    blockly::ShowBlocklyEditor(*this, blockly::MoverVariant());
}

namespace {

// Empty cells become obstacles and the rest empty, never the start or the end.
void toggleCell(formkit::StringGrid &board, int c, int r)
{
    const QString text = board.cell(c, r);
    if (text == StartCell || text == EndCell)
        return;
    // Two turns bring a cell back to where it was. Turning column 3 and then row 4 on an empty
    // board leaves both lines blocked except their crossing (3, 4), which is empty again.
    board.setCell(c, r, text.isEmpty() ? ObstacleCell : QString());
}

} // namespace

void TBlockly_moverW::ToggleBoardColumn(int column)
{
    for (int r = 0; r < m_board->rowCount(); ++r)
        toggleCell(*m_board, column, r);
}

void TBlockly_moverW::ToggleBoardRow(int row)
{
    for (int c = 0; c < m_board->colCount(); ++c)
        toggleCell(*m_board, c, row);
}

void TBlockly_moverW::tablaDatosDblClick()
{
    // The grid reports -1 when no cell is current, and then there is nothing to edit.
    if (m_board->currentCol() < 0 || m_board->currentRow() < 0)
        return;
    TPonBlockly_MoverW dialog(*this);
    // The cell is set before the dialog runs, as accepting writes to the coordinates stored here.
    // The dialog changes the board itself, so its result isn't needed afterwards.
    dialog.showCell(m_board->currentCol(), m_board->currentRow());
    dialog.runModal();
}

} // namespace activities
