/*
 * Edits the maze one cell at a time through a single set of fields. Choosing a cell stores the
 * fields into the cell they were filled for, moves SelectedCol and SelectedRow, and refills the
 * fields from the hidden grids while the visible grid is redrawn from the roles. Those two indices
 * say which cell the fields belong to, so storing has to come before they change. The accept
 * button takes the same path and then steps on to the next cell. Showing the editor runs the same
 * refresh, so whatever the hidden grids hold is what appears.
 */
#include "laberinto_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/selection/common/selection_common.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/item_form.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace laberinto {

int RoleNumber(const QString &role)
{
    // The empty role is ordinary and is answered before the conversion, which throws on text that
    // is no number: "" gives 0, "-1" gives -1, "12" gives 12.
    return role.isEmpty() ? 0 : formkit::toInt(role);
}

} // namespace laberinto

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The two border combo boxes in the table start with the value 6, which counted from 0 is solid;
// adding or reordering styles means changing that number too.
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";
const char *const DefaultFont = "Verdana, Geneva, sans-serif";
// Red 255, green 128, blue 0 as a colour value (red + green*256 + blue*65536).
constexpr int Orange = 255 + 128 * 256;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelPalabras", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 3, 1, Qt::AlignTop)},
    {"Palabras", Kind::StringGrid, "", "", Hidden, 0, {}, cell(4, 0)},
    {"Imaxes", Kind::StringGrid, "", "", Hidden, 0, {}, cell(4, 0)},
    {"Alternativas", Kind::StringGrid, "", "", Hidden, 0, {}, cell(4, 0)},
    {"CorreIncorre", Kind::StringGrid, "", "", Hidden, 0, {}, cell(4, 0)},

    // The selected cell.
    {"GroupBox1", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(0, 1)},
    {"ChivataPos", Kind::Label, "GroupBox1", "[1,1]", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"definicion", Kind::Edit, "GroupBox1", "", NoFlag, 0, {}, cell(1, 1, 1, 3), "Texto"},
    {"imaxe", Kind::Edit, "GroupBox1", "", ReadOnly, 0, {}, cell(2, 1), "LabImaxe"},
    {"SpeedButton2", Kind::SpeedButton, "GroupBox1", "…", NoFlag, 0, {}, cell(2, 2)},
    {"PalabraBorrar", Kind::SpeedButton, "GroupBox1", "✖", NoFlag, 0, {}, cell(2, 3)},
    {"Alttxt1", Kind::Memo, "GroupBox1", "", NoFlag, 0, {}, cell(3, 1, 1, 3), "LabAltCela"},
    {"Ok", Kind::CheckBox, "GroupBox1", "", NoFlag, 0, {}, cell(4, 1)},
    {"norden", Kind::Label, "GroupBox1", "", Hidden, 0, {}, cell(5, 0)},
    {"NumOrde", Kind::SpinEdit, "GroupBox1", "", Hidden, 1, {1, 400}, cell(5, 1)},
    {"PalabraAceptar", Kind::SpeedButton, "GroupBox1", "✔", NoFlag, 0, {}, cell(6, 1, 1, 3)},

    // How the learner plays.
    {"MetodoTest", Kind::RadioGroup, "", "Método|Orde|Ale", NoFlag, 0, {}, cell(2, 1)},
    {"GrupoVer", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(3, 1)},
    {"Inicio", Kind::CheckBox, "GrupoVer", "", NoFlag, 0, {}, shell::inRow()},
    {"Fin", Kind::CheckBox, "GrupoVer", "", NoFlag, 0, {}, shell::inRow(1)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(3, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {-99999, 99999}, cell(1, 1)},

    // How the cells look.
    {"@look", Kind::GroupBox, "", "", Holder, 0, {}, cell(5, 0, 1, 2), "LabTamaCela"},
    {"anchoAct", Kind::SpinEdit, "@look", "", NoFlag, 100, {2, 2000, 10}, cell(0, 1), "Ancho"},
    {"altoAct", Kind::SpinEdit, "@look", "", NoFlag, 50, {2, 2000, 10}, cell(0, 3), "alto"},
    {"anchoLinea", Kind::SpinEdit, "@look", "", NoFlag, 2, {1, 30}, cell(1, 1), "LabAnchoLinea"},
    {"redondeado", Kind::SpinEdit, "@look", "", NoFlag, 4, {4, 1000}, cell(1, 3), "Redondeado"},
    {"colorBorde", Kind::ColorButton, "@look", "", NoFlag, 0, {}, cell(2, 1), "LabEstiloBorde"},
    {"borderSele", Kind::ComboBox, "@look", BorderStyles, CaptionAsHint, 6, {}, cell(2, 2), "LabEstiloBorde"},
    {"colorBordeSele", Kind::ColorButton, "@look", "", NoFlag, Orange, {}, cell(3, 1), "LabBordeMarcada"},
    {"borderSele1", Kind::ComboBox, "@look", BorderStyles, CaptionAsHint, 6, {}, cell(3, 2), "LabBordeMarcada"},
    {"FonteActividade", Kind::Edit, "@look", DefaultFont, ReadOnly, 0, {}, cell(4, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "@look", "", Shared, 0, {}, cell(4, 4)},
    {"tamaTexto", Kind::SpinEdit, "@look", "", NoFlag, 14, {4, 2000}, cell(5, 1), "TamaLetra"},
    {"Grosa", Kind::CheckBox, "@look", "", NoFlag, 0, {}, cell(5, 2)},
    {"SombraIma", Kind::CheckBox, "@look", "", Shared, 0, {}, cell(5, 3)},
    {"@style", Kind::Panel, "@look", "", Nested, 0, {}, cell(6, 0, 1, 5)},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},
};
// clang-format on

void shapeGrid(formkit::StringGrid *grid)
{
    // Every grid gets the same size and no fixed row or column, so cell(c, r) is the same maze
    // cell in all five, counted from 0 with no heading to skip.
    grid->setColCount(laberinto::Columns);
    grid->setRowCount(laberinto::Rows);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    // Nobody types into the grids directly; cell contents change through the fields and StoreCell.
    grid->setEditable(false);
}

} // namespace

TALaberintoW::TALaberintoW(QWidget *parent)
    : formkit::Form(QStringLiteral("ALaberintoW"), parent)
{
    BuildActivityControls(*this, selection::MazeControls());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // After the editor defaults, which give every grid the usual selection colour.
    m_visible->setSelectedColor(Orange);
    // The editor opens on the activity tab. Both lookups are tested, so a form lacking either one
    // simply keeps its current page.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

void TALaberintoW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("LaberintoContent"));
    auto *contentGrid = new QGridLayout(content);
    // Everything after this line finds its controls by the names in contentRows, so the table has
    // to be built first. Within the table a holder such as "@look" stands before the rows that
    // name it as their parent.
    shell::BuildControls(*this, contentRows, content);
    // Column 2 holds no control; it takes the spare width so that the maze and the cell fields
    // stay side by side at the left.
    contentGrid->setColumnStretch(2, 1);

    for (const char *name : {"PanelPalabras", "Palabras", "Imaxes", "Alternativas", "CorreIncorre"})
        shapeGrid(shell::ControlNamed<formkit::StringGrid>(*this, name));
    m_visible = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    m_visible->setSelectionMode(QAbstractItemView::SingleSelection);
    m_visible->horizontalHeader()->hide();
    // The header's minimum section size can still count while the header is hidden; at 0 it cannot
    // hold the 15-pixel columns wider.
    m_visible->horizontalHeader()->setMinimumSectionSize(0);
    m_visible->verticalHeader()->hide();
    m_visible->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_visible->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_visible->setShowGrid(true);
    for (int c = 0; c < laberinto::Columns; ++c)
        m_visible->setColumnWidth(c, 15);
    for (int r = 0; r < laberinto::Rows; ++r)
        m_visible->setRowHeightOf(r, 15);
    QFont small = m_visible->font();
    small.setPixelSize(9);
    m_visible->setFont(small);
    // The widget must hold the whole maze, because both scroll bars are off: 15 * 20 = 300 pixels
    // of cells, plus the frame on both sides and 1 more, so 303 with a frame of 1. The 15 has to
    // match the column widths and row heights above, and one side serves for both directions only
    // because Columns equals Rows.
    const int side = 15 * laberinto::Columns + 2 * m_visible->frameWidth() + 1;
    m_visible->setFixedSize(side, side);
    // This comes before the ItemForm exists, so its callbacks do not run for this first selection;
    // SelectedCol and SelectedRow already start at 0.
    m_visible->setCurrentCell(0, 0);

    // The legend: the selected cell's colour, a path cell's number and the
    // mark of a wrong cell, each with what it means.
    auto *legend = new QGroupBox(content);
    shell::SetTextKey(legend, QStringLiteral("LabLenda"));
    contentGrid->addWidget(legend, 1, 1);
    {
        auto *lines = new QGridLayout(legend);
        auto *square = new QLabel(legend);
        square->setFixedSize(15, 15);
        // This is the colour Orange (255, 128, 0) that the constructor gives the grid's selection;
        // change the two together.
        square->setStyleSheet(QStringLiteral("background: #FF8000; border: 1px solid gray;"));
        lines->addWidget(square, 0, 0);
        // The "1" and the "X" stand for what RefreshMazeGrid writes into path cells and wrong
        // cells.
        lines->addWidget(new QLabel(QStringLiteral("1"), legend), 1, 0);
        lines->addWidget(new QLabel(QStringLiteral("X"), legend), 2, 0);
        lines->addWidget(shell::KeyedLabel(QStringLiteral("LabLendaSel"), QString(), legend), 0, 1);
        lines->addWidget(shell::KeyedLabel(QStringLiteral("LabLendaCamino"), QString(), legend), 1,
                         1);
        lines->addWidget(shell::KeyedLabel(QStringLiteral("LabLendaErro"), QString(), legend), 2, 1);
        lines->setColumnStretch(1, 1);
    }

    auto *method = shell::ControlNamed<formkit::RadioGroup>(*this, "MetodoTest");
    for (int k = 0; k < method->count(); ++k) {
        QFont font = method->button(k)->font();
        font.setBold(false);
        method->button(k)->setFont(font);
    }

    // The cell's fields: what is typed in them goes into the cell it was typed
    // for when another cell is chosen, as its accept button does.
    m_cellForm = new shell::ItemForm(
        *m_visible,
        {shell::ControlNamed<QWidget>(*this, "definicion"),
         shell::ControlNamed<QWidget>(*this, "imaxe"),
         shell::ControlNamed<QWidget>(*this, "Alttxt1"), shell::ControlNamed<QWidget>(*this, "Ok"),
         shell::ControlNamed<QWidget>(*this, "NumOrde")},
        [this] {
            // SelectedCol and SelectedRow still name the cell being left here; they move only in
            // the selection callback below.
            StoreCell();
            return true;
        },
        [this](int row, int column) { PanelPalabrasSelectCell(column, row); });
    // The order number's line keeps its room while it is hidden: ticking a cell
    // as on the path moves nothing under the pointer (the accept button below it).
    for (const char *name : {"norden", "NumOrde"}) {
        QWidget *part = shell::ControlNamed<QWidget>(*this, name);
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        // sizePolicy() returned a copy, so the changed policy has to be set back on the widget.
        part->setSizePolicy(policy);
    }
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraAceptar"),
            &TALaberintoW::PalabraAceptarClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"),
            &TALaberintoW::PalabraBorrarClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton2"),
            &TALaberintoW::SpeedButton2Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "Ok"), &TALaberintoW::OkClick);
    connect(method, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { MetodoTestClick(); }); });
}

// Looks the grid up by name on each call. The const_cast lets a const method return a grid that
// callers such as StoreCell write to.
formkit::StringGrid *TALaberintoW::hidden(const char *name) const
{
    return shell::ControlNamed<formkit::StringGrid>(const_cast<TALaberintoW &>(*this), name);
}

void TALaberintoW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Refreshing then would refill the fields from the hidden grids and lose text typed
    // but not yet stored.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TALaberintoW::FormShow()
{
    ShowActivityEditor(*this, selection::MazeControls());
    RefreshMazeGrid();
    // Brings the visibility of GrupoVer in line with the method now chosen, since no click has
    // done so.
    MetodoTestClick();
}

void TALaberintoW::RefreshMazeGrid()
{
    // Counted afresh from the roles on every refresh, because clearing or renumbering a cell can
    // lower the highest number.
    HighestOrder = 0;
    find<QLineEdit>(QStringLiteral("definicion"))->clear();
    find<QLineEdit>(QStringLiteral("imaxe"))->clear();
    find<QPlainTextEdit>(QStringLiteral("Alttxt1"))->clear();
    auto *ok = find<QCheckBox>(QStringLiteral("Ok"));
    ok->setChecked(false);
    auto *number = find<QSpinBox>(QStringLiteral("NumOrde"));
    find<QWidget>(QStringLiteral("norden"))->hide();
    number->hide();

    formkit::StringGrid *roles = hidden("CorreIncorre");
    for (int c = 0; c < laberinto::Columns; ++c) {
        for (int r = 0; r < laberinto::Rows; ++r) {
            const QString role = roles->cell(c, r);
            // A role that is no number stops here with the conversion's message.
            const int n = laberinto::RoleNumber(role);
            // Emptiness is tested before the number, because RoleNumber gives 0 for an empty role
            // too and the cell would be drawn as wrong. So "" stays blank, "7" shows 7, and "-1"
            // shows X.
            if (role.isEmpty())
                m_visible->setCell(c, r, QString());
            else if (n >= 1)
                m_visible->setCell(c, r, role);
            else
                m_visible->setCell(c, r, QStringLiteral("X"));
            if (n > HighestOrder)
                HighestOrder = n;
            // The same pass fills the fields for the selected cell. Its number is shown only for a
            // path cell; otherwise Ok stays unticked and the number hidden, as set above.
            if (c == SelectedCol && r == SelectedRow) {
                if (n >= 1) {
                    ok->setChecked(true);
                    find<QWidget>(QStringLiteral("norden"))->show();
                    number->show();
                    number->setValue(n);
                }
                find<QLineEdit>(QStringLiteral("definicion"))
                    ->setText(hidden("Palabras")->cell(c, r));
                find<QLineEdit>(QStringLiteral("imaxe"))->setText(hidden("Imaxes")->cell(c, r));
                find<QPlainTextEdit>(QStringLiteral("Alttxt1"))
                    ->setPlainText(hidden("Alternativas")->cell(c, r));
            }
        }
    }
    // The position is shown counted from 1 with the column first: column 0, row 4 reads [1,5].
    find<QLabel>(QStringLiteral("ChivataPos"))
        ->setText(QStringLiteral("[%1,%2]").arg(SelectedCol + 1).arg(SelectedRow + 1));
    m_cellForm->filled();
}

// Takes the column first, whereas the ItemForm callback receives the row first; its lambda swaps
// them.
void TALaberintoW::PanelPalabrasSelectCell(int column, int row)
{
    // The selection has to move before the refresh, which fills the fields from the cell these two
    // name.
    SelectedCol = column;
    SelectedRow = row;
    RefreshMazeGrid();
    // A cell without a role is offered the next free number at the end of the path: with 7 as the
    // highest, 8. HighestOrder is up to date only after the refresh. The number stays hidden until
    // Ok is ticked.
    if (hidden("CorreIncorre")->cell(column, row).isEmpty())
        find<QSpinBox>(QStringLiteral("NumOrde"))->setValue(HighestOrder + 1);
    // The refresh has already reported the fields as filled, but the offered number may have
    // changed one of them since.
    m_cellForm->filled();
}

void TALaberintoW::StoreCell()
{
    const int c = SelectedCol;
    const int r = SelectedRow;
    // Text and picture are trimmed before the test below, so a cell holding only blanks counts as
    // empty.
    const QString text = find<QLineEdit>(QStringLiteral("definicion"))->text().trimmed();
    const QString picture = find<QLineEdit>(QStringLiteral("imaxe"))->text().trimmed();
    hidden("Palabras")->setCell(c, r, text);
    hidden("Imaxes")->setCell(c, r, picture);
    hidden("Alternativas")
        ->setCell(c, r,
                  shell::RemoveLineBreaks(find<QPlainTextEdit>(QStringLiteral("Alttxt1"))
                                              ->toPlainText())
                      .trimmed());
    QString role = find<QCheckBox>(QStringLiteral("Ok"))->isChecked()
                       ? find<QSpinBox>(QStringLiteral("NumOrde"))->text()
                       : QString::fromLatin1(laberinto::WrongRole);
    // A cell with neither text nor picture gets no role, even when Ok is ticked with number 5 or a
    // text to read aloud is entered; it is then drawn blank, not as X.
    if (text.isEmpty() && picture.isEmpty())
        role.clear();
    // Only the hidden grids are written here; the visible grid shows the new role at the next
    // RefreshMazeGrid.
    hidden("CorreIncorre")->setCell(c, r, role);
}

void TALaberintoW::PalabraAceptarClick()
{
    StoreCell();
    m_cellForm->filled();
    const int c = SelectedCol;
    const int r = SelectedRow;
    // On to the next cell, row by row, and from the last back to the first.
    int nextCol = c + 1;
    int nextRow = r;
    // From column 19 of row 4 the next cell is column 0 of row 5; from column 19 of row 19 it is
    // column 0 of row 0.
    if (c == laberinto::Columns - 1) {
        nextCol = 0;
        nextRow = r == laberinto::Rows - 1 ? 0 : r + 1;
    }
    // Qt reports no change when the target is already the current cell, so the selection step is
    // then called directly; otherwise the fields would not move on. setCurrentCell takes the row
    // first.
    if (m_visible->currentRow() == nextRow && m_visible->currentColumn() == nextCol)
        PanelPalabrasSelectCell(nextCol, nextRow);
    else
        m_visible->setCurrentCell(nextRow, nextCol);
}

void TALaberintoW::PalabraBorrarClick()
{
    // Empties only the field, which is read-only and cannot be cleared by typing. The cell keeps
    // its picture until StoreCell runs.
    find<QLineEdit>(QStringLiteral("imaxe"))->clear();
}

void TALaberintoW::SpeedButton2Click()
{
    // The picture is copied into the working folder at once, under a name no
    // other picture of the activity has, so that two pictures of one name
    // from different folders stay apart in the project and on the page.
    shell::PickMediaFile(QStringLiteral("AbreImaxes"), find<QLineEdit>(QStringLiteral("imaxe")));
}

void TALaberintoW::OkClick()
{
    // Ticking only shows or hides the number and its label; the role is written by StoreCell.
    const bool path = find<QCheckBox>(QStringLiteral("Ok"))->isChecked();
    find<QWidget>(QStringLiteral("norden"))->setVisible(path);
    find<QWidget>(QStringLiteral("NumOrde"))->setVisible(path);
}

void TALaberintoW::MetodoTestClick()
{
    // The start and end options are offered only with the first method, index 0. Hiding the group
    // leaves their ticks as they were.
    find<QWidget>(QStringLiteral("GrupoVer"))
        ->setVisible(find<formkit::RadioGroup>(QStringLiteral("MetodoTest"))->itemIndex() == 0);
}

} // namespace activities
