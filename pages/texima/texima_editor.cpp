/*
 * Builds the book activity's editor form from tables of named controls, wires their buttons and
 * keeps the dependent fields in step with one another. The page grid on show gives the page
 * number, and the delete, move and edit handlers act on that row through a texima::Book made over
 * this form or through the modal page dialog. Controls are found by name, so the tables, the side
 * and font lists and the handlers must agree on each string. The constructor builds, titles and
 * binds in that order, and each showing by the program then reapplies what depends on the
 * controls' state.
 */
#include "texima_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "shell/author_changes.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "texima_book.h"
#include "texima_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace pages {

using formkit::Kind;

namespace {

using shell::ControlNamed;
using enum shell::ControlFlag;
using shell::cell;
using shell::inColumn;
using shell::inRow;

// The order of the words matters, since the constants further down are places in these lists: in
// Positions "center" is entry 1, after "bottom" at 0.
constexpr const char *Positions = "bottom|center|inherit|left|right|top";
// "repeat" is entry 2 here, after "inherit" and "no-repeat". An entry added before it shifts the
// default that contentRows takes from the constant Repeat.
constexpr const char *Repeats = "inherit|no-repeat|repeat|repeat-x|repeat-y";
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";
// Red sits in the low byte and blue in the high one: yellow is 255 + 255 * 256 = 0x00FFFF, where
// the usual web notation would write FFFF00. Colours typed into contentRows follow the same
// packing.
constexpr int White = 0xFFFFFF, Black = 0, Yellow = 0x00FFFF;
// Places in the combo lists, counted from 0, and not values of their own. Solid and Dotted count
// in Borders, which page dialog and editor share: dashed 0, dotted 1, and so on to solid 6. A
// reordered list needs these changed with it.
constexpr int Center = 1, Repeat = 2, Solid = 6, Dotted = 1;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"GroupBox1", Kind::GroupBox, "Contido", "P\u00e1xinas"},
    {"LabelPax", Kind::Label, "GroupBox1", "P\u00e1xina", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"TablaPaxinas", Kind::StringGrid, "GroupBox1", "", NoFlag, 0, {}, cell(1, 0)},
    {"@pageButtons", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(1, 1, 1, 1, Qt::AlignTop)},
    {"SpeedButton2", Kind::SpeedButton, "@pageButtons", "\u25b2", NoFlag, 0, {}, inColumn()},
    {"SpeedButton8", Kind::SpeedButton, "@pageButtons", "\u25bc", NoFlag, 0, {}, inColumn()},
    {"SpeedButton6", Kind::SpeedButton, "@pageButtons", "\u2716", NoFlag, 0, {}, inColumn()},
    {"DBPaxinas", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBImaxes", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBSons", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBVideos", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBLigazons", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBEmbeds", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBCarpetas", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBColumnas", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBTooltips", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBMenu", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"DBAccesibilidade", Kind::StringGrid, "GroupBox1", "", Hidden | Free},
    {"RichTraspaso", Kind::RichMemo, "GroupBox1", "", Hidden | Free},

    {"Paxina", Kind::GroupBox, "Contido", "P\u00e1xina"},
    {"EditTitulo", Kind::Edit, "Paxina", "", NoFlag, 0, {}, {}, "PaqueteTitulo"},
    {"FonteActividade", Kind::Edit, "Paxina", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "Paxina", "A"},
    {"tamaTexto", Kind::SpinEdit, "Paxina", "", NoFlag, 12, {4, 2000}, {}, "Tamano"},
    {"FonteMostra", Kind::ColorButton, "Paxina", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"espacioLineas", Kind::SpinEdit, "Paxina", "", NoFlag, 16, {6, 2000, 2}},
    {"Fondo", Kind::GroupBox, "Paxina", "Fondo"},
    {"EditFondo", Kind::Edit, "Fondo", "", ReadOnly, 0, {}, {}, "Imagen"},
    {"SpeedButton7", Kind::SpeedButton, "Fondo", "\u2026"},
    {"borraFondoCabe", Kind::SpeedButton, "Fondo", "\u2716"},
    {"cFondoCabe", Kind::ColorButton, "Fondo", "", NoFlag, White, {}, {}, "Cor"},
    {"backPositionCabe", Kind::ComboBox, "Fondo", Positions, NoFlag, Center},
    {"backRepeatCabe", Kind::ComboBox, "Fondo", Repeats, NoFlag, Repeat},
    {"backAncho", Kind::SpinEdit, "Fondo", "", NoFlag, 0, {0, 1500}, {}, "Ancho"},
    {"backAnchoUni", Kind::ComboBox, "Fondo", "px|vw|%", NoFlag, 0},
    {"backAlto", Kind::SpinEdit, "Fondo", "", NoFlag, 0, {0, 1500}, {}, "alto"},
    {"backAltoUni", Kind::ComboBox, "Fondo", "px|vh|%", NoFlag, 0},

    {"GroupImaxes", Kind::GroupBox, "Contido", "Imaxes"},
    {"aumentarImaxe", Kind::CheckBox, "GroupImaxes", "Aumentar", Checked},
    {"ancho01", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 790, {10, 1500}, {}, "Ancho"},
    {"alto01", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 450, {10, 1500}, {}, "alto"},
    {"FonteInfo", Kind::Edit, "GroupImaxes", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton24", Kind::SpeedButton, "GroupImaxes", "A"},
    {"tamaFonteInfo", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 12, {4, 2000}, {}, "Tamano"},
    {"FonteInfoCor", Kind::ColorButton, "GroupImaxes", "", NoFlag, White, {}, {}, "CorLetra"},
    {"@infoAlign", Kind::Panel, "GroupImaxes", "", Nested},
    {"aliInfoXus", Kind::SpeedButton, "@infoAlign", "\u2630", Flat, 0, {}, inRow()},
    {"aliInfoLeft", Kind::SpeedButton, "@infoAlign", "\u25e7", Flat, 0, {}, inRow()},
    {"aliInfoCenter", Kind::SpeedButton, "@infoAlign", "\u25eb", NoFlag, 0, {}, inRow()},
    {"aliInfoRight", Kind::SpeedButton, "@infoAlign", "\u25e8", Flat, 0, {}, inRow()},
    {"FondoInfoCor", Kind::ColorButton, "GroupImaxes", "", NoFlag, Black, {}, {}, "Fondo"},
    {"TransparenciaInfo", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 7, {0, 10}, {}, "TexImaOpacidade"},

    {"GroupLigazons", Kind::GroupBox, "Contido", "Ligaz\u00f3ns"},
    // The links' colours read on the page's white (4.5:1 and more), in the olive of the design.
    {"CorLink1", Kind::ColorButton, "GroupLigazons", "", NoFlag, 0x267874, {}, {}, "Cor"},
    {"CorLink2", Kind::ColorButton, "GroupLigazons", "", NoFlag, 0x39726F},
    {"sulinado", Kind::CheckBox, "GroupLigazons", "U", Checked},
    {"grosa", Kind::CheckBox, "GroupLigazons", "B"},

    {"MenuGrafico", Kind::GroupBox, "Contido", "Barra"},
    {"segAnt", Kind::CheckBox, "MenuGrafico", "\u25c0 \u25b6", Checked},
    {"corFondoBar", Kind::ColorButton, "MenuGrafico", "", NoFlag, White, {}, {}, "Fondo"},
    {"Transparencia", Kind::SpinEdit, "MenuGrafico", "", NoFlag, 10, {0, 10}, {}, "TexImaOpacidade"},
    {"SombraIma", Kind::CheckBox, "MenuGrafico", "Sombra", Checked},
    {"haiLinea", Kind::CheckBox, "MenuGrafico", "\u2500", Checked},
    {"posicion", Kind::GroupBox, "MenuGrafico", "Posici\u00f3n"},
    {"PosBarAbaixo", Kind::RadioButton, "posicion", "\u2b07", Checked, 0, {}, inRow()},
    {"PosBarArriba", Kind::RadioButton, "posicion", "\u2b06", NoFlag, 0, {}, inRow()},
    {"PosBarEsquerda", Kind::RadioButton, "posicion", "\u2b05", NoFlag, 0, {}, inRow()},
    {"PosBarDereita", Kind::RadioButton, "posicion", "\u27a1", NoFlag, 0, {}, inRow()},

    {"GroupMenuDes", Kind::GroupBox, "Contido", "Men\u00fa"},
    {"anchoMenuDesplegable", Kind::SpinEdit, "GroupMenuDes", "", NoFlag, 200, {10, 2000, 5}, {}, "Ancho"},
    {"tamaFonteDesplegable", Kind::SpinEdit, "GroupMenuDes", "", NoFlag, 14, {4, 2000}, {}, "Tamano"},

    {"PageControl2", Kind::Other, "Contido", ""},
    {"Marxen", Kind::TabSheet, "PageControl2", "Marxes"},
    {"marSu", Kind::SpinEdit, "Marxen", "", NoFlag, 0, {0, 800}, {}, "TexImaMarxeSu"},
    {"marDe", Kind::SpinEdit, "Marxen", "", NoFlag, 0, {0, 800}, {}, "TexImaMarxeDe"},
    {"MarIn", Kind::SpinEdit, "Marxen", "", NoFlag, 0, {0, 800}, {}, "TexImaMarxeIn"},
    {"marLef", Kind::SpinEdit, "Marxen", "", NoFlag, 0, {0, 800}, {}, "TexImaMarxeEsq"},

    {"PaquetePe", Kind::TabSheet, "PageControl2", "P\u00e9"},
    {"FontePe", Kind::Edit, "PaquetePe", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton23", Kind::SpeedButton, "PaquetePe", "A"},
    {"tamaFontePe", Kind::SpinEdit, "PaquetePe", "", NoFlag, 12, {4, 2000}, {}, "Tamano"},
    {"FontePeCor", Kind::ColorButton, "PaquetePe", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"@captionAlign", Kind::Panel, "PaquetePe", "", Nested},
    {"aliActXus", Kind::SpeedButton, "@captionAlign", "\u2630", Flat, 0, {}, inRow()},
    {"aliActLeft", Kind::SpeedButton, "@captionAlign", "\u25e7", Flat, 0, {}, inRow()},
    {"aliActCenter", Kind::SpeedButton, "@captionAlign", "\u25eb", NoFlag, 0, {}, inRow()},
    {"aliActRight", Kind::SpeedButton, "@captionAlign", "\u25e8", Flat, 0, {}, inRow()},
    {"_01posicion", Kind::GroupBox, "PaquetePe", "Posici\u00f3n"},
    {"posPeArriba", Kind::RadioButton, "_01posicion", "\u2b06", NoFlag, 0, {}, inRow()},
    {"posPeAbaixo", Kind::RadioButton, "_01posicion", "\u2b07", Checked, 0, {}, inRow()},
    {"HaiBordo", Kind::CheckBox, "PaquetePe", "\u25a1", Checked},
    {"@sides", Kind::Panel, "PaquetePe", "", Nested},
    {"cLineaArri", Kind::CheckBox, "@sides", "\u2594", Checked | Hidden, 0, {}, cell(0, 0)},
    {"ArribaCor", Kind::ColorButton, "@sides", "", NoFlag, Black, {}, cell(0, 1)},
    {"ArribaAncho", Kind::SpinEdit, "@sides", "", NoFlag, 1, {0, 100}, cell(0, 2)},
    {"arribaEstilo", Kind::ComboBox, "@sides", Borders, NoFlag, Solid, {}, cell(0, 3)},
    {"LineaArriba", Kind::Shape, "@sides", "", Hidden, 0, {}, cell(0, 4)},
    {"cLineaDer", Kind::CheckBox, "@sides", "\u2595", Checked | Hidden, 0, {}, cell(1, 0)},
    {"DereCor", Kind::ColorButton, "@sides", "", Hidden, Black, {}, cell(1, 1)},
    {"dereAncho", Kind::SpinEdit, "@sides", "", Hidden, 1, {0, 100}, cell(1, 2)},
    {"dereEstilo", Kind::ComboBox, "@sides", Borders, Hidden, Solid, {}, cell(1, 3)},
    {"LineaDer", Kind::Shape, "@sides", "", Hidden, 0, {}, cell(1, 4)},
    {"cLineaAbai", Kind::CheckBox, "@sides", "\u2581", Checked | Hidden, 0, {}, cell(2, 0)},
    {"AbaixoCor", Kind::ColorButton, "@sides", "", Hidden, Black, {}, cell(2, 1)},
    {"abaixoAncho", Kind::SpinEdit, "@sides", "", Hidden, 1, {0, 100}, cell(2, 2)},
    {"abaixoEstilo", Kind::ComboBox, "@sides", Borders, Hidden, Solid, {}, cell(2, 3)},
    {"LineaAbai", Kind::Shape, "@sides", "", Hidden, 0, {}, cell(2, 4)},
    {"cLineaEsq", Kind::CheckBox, "@sides", "\u258f", Checked | Hidden, 0, {}, cell(3, 0)},
    {"EsqueCor", Kind::ColorButton, "@sides", "", Hidden, Black, {}, cell(3, 1)},
    {"esqueAncho", Kind::SpinEdit, "@sides", "", Hidden, 1, {0, 100}, cell(3, 2)},
    {"esqueEstilo", Kind::ComboBox, "@sides", Borders, Hidden, Solid, {}, cell(3, 3)},
    {"LineaEsq", Kind::Shape, "@sides", "", Hidden, 0, {}, cell(3, 4)},
    {"radius1", Kind::SpinEdit, "@sides", "", NoFlag, 0, {0, 1000}, cell(4, 0)},
    {"radius2", Kind::SpinEdit, "@sides", "", Hidden, 0, {0, 1000}, cell(4, 1)},
    {"radius3", Kind::SpinEdit, "@sides", "", Hidden, 0, {0, 1000}, cell(4, 2)},
    {"radius4", Kind::SpinEdit, "@sides", "", Hidden, 0, {0, 1000}, cell(4, 3)},
    {"esquinaCurva1", Kind::SpeedButton, "PaquetePe", "\u25a2"},
    {"_00Fondo", Kind::GroupBox, "PaquetePe", "Fondo"},
    {"haiFondo", Kind::CheckBox, "_00Fondo", "Fondo"},
    {"@captionBack", Kind::Panel, "_00Fondo", "", Nested},
    {"Ima_degradadoNon", Kind::SpeedButton, "@captionBack", "\u25a0", Flat, 0, {}, inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@captionBack", "\u25a4", Flat, 0, {}, inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@captionBack", "\u25c9", NoFlag, 0, {}, inRow()},
    {"cFondo", Kind::ColorButton, "_00Fondo", "", NoFlag, Black, {}, {}, "Cor"},
    {"cSele", Kind::ColorButton, "_00Fondo", "", NoFlag, Black},
    {"TransparenciaPie", Kind::SpinEdit, "_00Fondo", "", Hidden, 6, {0, 10}, {}, "TexImaOpacidade"},
    {"haiSombraPe", Kind::CheckBox, "_00Fondo", "Sombra", Checked},

    {"TabToolTip", Kind::TabSheet, "PageControl2", "Tooltips"},
    {"@tipBack", Kind::Panel, "TabToolTip", "", Nested},
    {"Ima_degradadoNon2", Kind::SpeedButton, "@tipBack", "\u25a0", NoFlag, 0, {}, inRow()},
    {"Ima_degradadoLineal2", Kind::SpeedButton, "@tipBack", "\u25a4", Flat, 0, {}, inRow()},
    {"Ima_degradadoRadial2", Kind::SpeedButton, "@tipBack", "\u25c9", Flat, 0, {}, inRow()},
    {"cFondo2", Kind::ColorButton, "TabToolTip", "", NoFlag, White, {}, {}, "Fondo"},
    {"cSele2", Kind::ColorButton, "TabToolTip", "", Hidden, Black},
    {"anchotooltip", Kind::SpinEdit, "TabToolTip", "", NoFlag, 300, {10, 2000, 5}, {}, "Ancho"},
    {"anchoLinea1", Kind::SpinEdit, "TabToolTip", "", NoFlag, 1, {0, 10}, {}, "AnchoBorde"},
    {"borderSele1", Kind::ComboBox, "TabToolTip", Borders, NoFlag, Solid},
    {"colorBorde1", Kind::ColorButton, "TabToolTip", "", NoFlag, Black},
    {"rad", Kind::SpinEdit, "TabToolTip", "", NoFlag, 20, {1, 200, 2}, {}, "Radio"},
    {"sombraToolTip", Kind::CheckBox, "TabToolTip", "Sombra", Checked},
    {"modalFont1", Kind::Edit, "TabToolTip", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton25", Kind::SpeedButton, "TabToolTip", "A"},
    {"tamaFonteAutor1", Kind::SpinEdit, "TabToolTip", "", NoFlag, 12, {4, 2000}, {}, "Tamano"},
    {"CheckBox1", Kind::CheckBox, "TabToolTip", "B"},
    {"modalFontColor1", Kind::ColorButton, "TabToolTip", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"modalFontColor2", Kind::ColorButton, "TabToolTip", "", NoFlag, Yellow},
    {"anchoLinea2", Kind::SpinEdit, "TabToolTip", "", NoFlag, 1, {0, 10}, {}, "AnchoBorde"},
    {"borderSele2", Kind::ComboBox, "TabToolTip", Borders, NoFlag, Dotted},
    {"colorBorde2", Kind::ColorButton, "TabToolTip", "", NoFlag, Black},
    {"@tipAlign", Kind::Panel, "TabToolTip", "", Nested},
    {"Al0", Kind::RadioButton, "@tipAlign", "\u25e7", NoFlag, 0, {}, inRow()},
    {"Al1", Kind::RadioButton, "@tipAlign", "\u25e8", NoFlag, 0, {}, inRow()},
    {"Al2", Kind::RadioButton, "@tipAlign", "\u25eb", Checked, 0, {}, inRow()},
    {"Al3", Kind::RadioButton, "@tipAlign", "\u2630", NoFlag, 0, {}, inRow()},
    {"esquinaCurva2", Kind::SpeedButton, "TabToolTip", "\u25a2"},

    {"Sons", Kind::TabSheet, "PageControl2", "\u266a"},
    {"botonSonsArquivo", Kind::Edit, "Sons", "", ReadOnly, 0, {}, {}, "boton"},
    {"Alter1Escolle", Kind::SpeedButton, "Sons", "\u2026"},
    {"PalabraBorrar4", Kind::SpeedButton, "Sons", "\u2716"},
    {"botonSonsAncho", Kind::SpinEdit, "Sons", "", NoFlag, 16, {5, 50}, {}, "Ancho"},
    {"botonSonsAlto", Kind::SpinEdit, "Sons", "", NoFlag, 16, {5, 50}, {}, "alto"},
    {"imageBotonSons", Kind::Image, "Sons", ""},

    {"esquinaRecta", Kind::SpeedButton, "Contido", "\u25a1", Hidden | Flat},
    {"esquinaCurva", Kind::SpeedButton, "Contido", "\u25a2", Hidden},
};
// clang-format on

// The frame's sides: check box, controls shown with it, preview line, its two corners.
struct Side
{
    // Checked when the side is drawn. The pointer also serves to tell one side from another, as
    // HaiBordoClick compares it with that of the first side.
    const char *box;
    // Colour, width and style of the side, shown and hidden together.
    const char *controls[3];
    const char *line;
    // The corner shared with the previous side, then the one shared with the next. Each radius is
    // therefore named by two neighbouring sides.
    const char *corners[2];
};
// The sides run clockwise from the top, which sideClick relies on to find a neighbour by adding to
// the index. The corners close the ring: radius1 is the first corner of the top side and the
// second of the left one.
constexpr Side sides[4] = {
    {"cLineaArri", {"ArribaCor", "ArribaAncho", "arribaEstilo"}, "LineaArriba", {"radius1", "radius2"}},
    {"cLineaDer", {"DereCor", "dereAncho", "dereEstilo"}, "LineaDer", {"radius2", "radius3"}},
    {"cLineaAbai", {"AbaixoCor", "abaixoAncho", "abaixoEstilo"}, "LineaAbai", {"radius3", "radius4"}},
    {"cLineaEsq", {"EsqueCor", "esqueAncho", "esqueEstilo"}, "LineaEsq", {"radius4", "radius1"}},
};

// Each read-only font field with the button that opens the picker for it. bindHandlers walks this
// list, so a new pair here needs no further wiring.
const char *const fontButtons[][2] = {
    {"FonteActividade", "SpeedButton22"},
    {"FontePe", "SpeedButton23"},
    {"FonteInfo", "SpeedButton24"},
    {"modalFont1", "SpeedButton25"},
};

// Treats a set of speed buttons as a choice of one: the chosen button is raised and the others are
// flat. The flat state is the only record of the choice, so there is no separate variable to keep
// in step.
void selectOne(const formkit::Form &form, const char *chosen, std::initializer_list<const char *> group)
{
    // The names are compared as text, not as pointers, because equal literals written in different
    // places need not share an address.
    for (const char *name : group)
        ControlNamed<formkit::SpeedButton>(form, name)->setFlat(std::string_view(name) != chosen);
}

// True means the button is not the chosen one of its group, the reverse of what a reader may
// expect at the calls in FormShow.
bool isFlat(const formkit::Form &form, const char *name)
{
    return ControlNamed<formkit::SpeedButton>(form, name)->isFlat();
}

} // namespace

// The order of the steps counts: the shared controls first, then the book's own, then grids and
// titles, then the editor defaults and handlers, and at the end the two calls that bring the
// dependent controls into their first state.
TMTexImaW::TMTexImaW(QWidget *parent)
    : formkit::Form(QStringLiteral("MTexImaW"), parent)
{
    // The descriptor decides which shared controls are built and whether the editor defaults
    // apply. Without it the constructor throws, before the pointer is dereferenced below.
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MTEXIMA"));
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("No type MTEXIMA")));
    // Must come before the book's own rows: "Contido" hangs on PageControl1, which contentRows
    // does not define.
    shell::BuildSharedControls(*this, shell::SharedControlsFor(*type));
    // The book's one tab is "Contido", laid out in one table with the
    // publishing group the shared tab would hold, heading it so that it stays in view.
    std::vector<shell::ControlRow> rows{{"Contido", Kind::TabSheet, "PageControl1", "Contido", Scrolled},
                                        {"BPublicar", Kind::GroupBox, "Contido", "", Shared}};
    // "Contido" is put ahead of contentRows because the groups there name it as their parent.
    rows.insert(rows.end(), std::begin(contentRows), std::end(contentRows));
    shell::BuildControls(*this, rows);

    // The hidden grids hold the book's data, not a view of it. They have no fixed rows or columns,
    // so a heading is an ordinary row of cells, and their sizes come from texima::HiddenGrids
    // alone.
    for (const texima::GridShape &shape : texima::HiddenGrids) {
        auto &table = grid(shape.name);
        table.setFixedRows(0);
        table.setFixedCols(0);
        table.setColCount(shape.columns);
        table.setRowCount(shape.rows);
        table.setEditable(false);
    }
    // The visible table has one fixed row, the heading at row 0, so that a page's number and its
    // row are the same figure. Selection is of one whole row, as the handlers work on a single
    // page.
    auto &pages = grid("TablaPaxinas");
    pages.setColCount(3);
    pages.setRowCount(texima::PageRows);
    pages.setFixedCols(0);
    pages.setFixedRows(1);
    pages.setEditable(false);
    pages.setSelectionBehavior(QAbstractItemView::SelectRows);
    pages.setSelectionMode(QAbstractItemView::SingleSelection);
    // The widths add up to 544, which leaves 36 pixels spare within the minimum width of 580 set
    // below.
    const int widths[] = {29, 109, 406};
    for (int column = 0; column < 3; ++column)
        pages.setColumnWidth(column, widths[column]);
    pages.setMinimumSize(580, 300);
    // Runs once the hidden grids and the page table have their sizes, so that the heading rows
    // exist when they are written.
    book().headGrids();
    // The page number of a place is its row.
    for (int row = 1; row < pages.rowCount(); ++row)
        pages.setCell(0, row, QString::number(row));
    shell::SetHeadingKey(pages, 0, QStringLiteral("Numero"));
    shell::SetHeadingKey(pages, 1, QStringLiteral("SCORMDescri"));
    shell::SetHeadingKey(pages, 2, QStringLiteral("Texto"));
    // Starts on page 1, as row 0 is the heading. The row comes first here, while setCell and cell
    // take the column first.
    pages.setCurrentCell(1, 0);
    // Places the hidden transfer memo above the form's visible area, so that it would stay out of
    // sight even if it were shown.
    ControlNamed<QWidget>(*this, "RichTraspaso")->move(0, -1000);

    const std::pair<const char *, const char *> titles[] = {
        {"GroupBox1", "Paxina"},       {"Paxina", "PaqueteTitulo"}, {"Fondo", "Fondo"},
        {"GroupImaxes", "imaxes"},     {"GroupLigazons", "Ligazon"}, {"MenuGrafico", "MenuGrafico"},
        {"GroupMenuDes", "Menu"},      {"_00Fondo", "Fondo"},        {"haiFondo", "Fondo"},
        {"LabelPax", "Paxina"},        {"PaquetePe", "TexImaPe"},
    };
    // The keys tie each caption to the language texts. The captions in contentRows are what the
    // control is built with, and a control missing from this list keeps its own unless something
    // else sets it.
    for (const auto &[name, key] : titles)
        shell::SetTextKey(ControlNamed<QWidget>(*this, name), QString::fromLatin1(key));
    for (const char *name : {"posicion", "_01posicion"})
        shell::SetTextKey(ControlNamed<QWidget>(*this, name), QStringLiteral("PosicionAcertos"), 0);
    auto *tabs = ControlNamed<QTabWidget>(*this, "PageControl1");
    // The shared tab is taken off the bar but its page lives on, since removeTab does not delete
    // the widget. Its controls can therefore still be found by name. When the form has no such
    // tab, nothing is done.
    if (auto *shared = find<QWidget>(QStringLiteral("Actividade"))) {
        tabs->removeTab(tabs->indexOf(shared));
        shared->hide();
    }
    // Chosen after the removal, which may itself change the current tab.
    tabs->setCurrentWidget(ControlNamed<QWidget>(*this, "Contido"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "Contido"), QStringLiteral("ContidoPaxina"));
    auto *inner = ControlNamed<QTabWidget>(*this, "PageControl2");
    const std::pair<const char *, const char *> tabKeys[] = {
        {"Marxen", "KMemoMargin"}, {"PaquetePe", "TexImaPe"}, {"TabToolTip", "TexImaTooltips"}, {"Sons", "boton"}};
    for (const auto &[tab, key] : tabKeys)
        shell::SetTextKey(ControlNamed<QWidget>(*this, tab), QString::fromLatin1(key));
    (void)inner;
    const std::pair<const char *, const char *> hints[] = {
        {"backPositionCabe", "ServPosicionFondo"}, {"backRepeatCabe", "ServRepeticionFondo"},
        {"ArribaAncho", "AnchoBorde"},             {"ArribaCor", "Cor"},
        {"arribaEstilo", "AnchoBorde"},            {"radius1", "Radio"},
        {"radius2", "Radio"},                      {"radius3", "Radio"},
        {"radius4", "Radio"},                      {"dereAncho", "AnchoBorde"},
        {"abaixoAncho", "AnchoBorde"},             {"esqueAncho", "AnchoBorde"},
        {"DereCor", "Cor"},                        {"AbaixoCor", "Cor"},
        {"EsqueCor", "Cor"},                       {"dereEstilo", "AnchoBorde"},
        {"abaixoEstilo", "AnchoBorde"},            {"esqueEstilo", "AnchoBorde"},
        {"colorBorde2", "Cor"},                    {"colorBorde1", "Cor"},
        {"borderSele1", "AnchoBorde"},             {"borderSele2", "AnchoBorde"},
        {"backAnchoUni", "Ancho"},                 {"backAltoUni", "alto"},
        {"cSele", "Cor"},                          {"cSele2", "Cor"},
        {"CorLink2", "Cor"},                       {"modalFontColor2", "Cor"},
    };
    // These controls carry no caption of their own, so the hint is what tells the author what they
    // set. Several share a key: the four radii all use "Radio".
    for (const auto &[name, key] : hints)
        shell::SetHintKey(ControlNamed<QWidget>(*this, name), QString::fromLatin1(key));
    for (const char *name : {"SombraIma", "sombraToolTip", "haiSombraPe"})
        shell::SetTextKey(ControlNamed<QWidget>(*this, name), QStringLiteral("haiSombra"));

    // Called when all the controls exist, and before the handlers are bound, so that values set
    // here do not run them.
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    bindHandlers();
    // The toggled signal fires only on a change, so the box's initial state has to be applied by
    // hand. HaiBordo starts checked, which leaves one set of border fields in view.
    HaiBordoClick();
    ShowSoundButtonIcon();
}

// Made anew on each call and not kept in a member, so a caller needs no care about an old one.
// Work on the book goes through the temporary within a single statement.
texima::Book TMTexImaW::book() const
{
    return texima::Book(*this);
}

// A const method that hands out a grid that can be changed: the grid is looked up by name and is
// not a member, so constness does not reach it. The name must be that of a string grid, as the
// result is dereferenced at once.
formkit::StringGrid &TMTexImaW::grid(const char *name) const
{
    return *ControlNamed<formkit::StringGrid>(*this, name);
}

// Returns a number from 1 to texima::LastPage whatever the grid says, so callers need no range
// test. With no current cell Qt reports row -1, which gives page 1, and so does the heading row 0
// or a row past the last page.
int TMTexImaW::selectedPage() const
{
    const int row = grid("TablaPaxinas").currentRow();
    return row >= 1 && row <= texima::LastPage ? row : 1;
}

// Does no range check of its own. The double click tests for row 1 or more first, and the delete
// passes a row that came from selectedPage.
void TMTexImaW::selectPage(int row)
{
    grid("TablaPaxinas").setCurrentCell(row, 0);
}

// To be run once, after the controls are built: a second run would connect the signals again and
// each click would act twice.
void TMTexImaW::bindHandlers()
{
    // Takes any abstract button, so the same helper serves plain and speed buttons. Handlers
    // connected straight to a Qt signal below go through formkit::guarded instead, as an exception
    // must not leave a slot through Qt's signal dispatch.
    const auto click = [this](const char *button, std::function<void()> run) {
        onClick(ControlNamed<QAbstractButton>(*this, button), std::move(run));
    };
    click("SpeedButton6", [this] { SpeedButton6Click(); });
    click("SpeedButton2", [this] { SpeedButton2Click(); });
    click("SpeedButton8", [this] { SpeedButton8Click(); });
    auto &pages = grid("TablaPaxinas");
    // The row is made current before the handler runs, because TablaPaxinasDblClick takes its page
    // from selectedPage and not from the signal. A double click on row 0, the heading, is ignored.
    connect(&pages, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        formkit::guarded([this, row] {
            if (row >= 1) {
                selectPage(row);
                TablaPaxinasDblClick();
            }
        });
    });
    // The fields are read-only, so the picker is the author's way to change them. It is given the
    // present font, and whatever it returns becomes the field's text.
    for (const auto &[field, button] : fontButtons) {
        auto *edit = ControlNamed<QLineEdit>(*this, field);
        click(button, [this, edit] { edit->setText(shell::PickFont(edit->text(), window())); });
    }
    click("SpeedButton7", [this] {
        // A copy in the working folder, so that two books' backgrounds of one
        // name never share a file and the project carries it.
        shell::PickMediaFile(QStringLiteral("AbreVarios"), ControlNamed<QLineEdit>(*this, "EditFondo"));
    });
    click("borraFondoCabe", [this] { ControlNamed<QLineEdit>(*this, "EditFondo")->clear(); });
    click("Alter1Escolle", [this] { Alter1EscolleClick(); });
    click("PalabraBorrar4", [this] { PalabraBorrar4Click(); });
    connect(ControlNamed<QCheckBox>(*this, "HaiBordo"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { HaiBordoClick(); }); });
    // The index is captured by value, since the loop variable is gone by the time a box is
    // clicked. It is the place in sides that sideClick expects.
    for (int side = 0; side < 4; ++side)
        connect(ControlNamed<QCheckBox>(*this, sides[side].box), &QCheckBox::toggled, this,
                [this, side] { formkit::guarded([this, side] { sideClick(side); }); });
    connect(ControlNamed<QCheckBox>(*this, "haiFondo"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { haiFondoClick(); }); });
    // Binds a set of buttons as a choice of one. When second is given, that control shows for
    // every member but the first; when opacity is given, that control shows for the first member
    // only. Either may be null, as for the alignment sets, where nothing else depends on the
    // choice.
    const auto group = [this, click](std::initializer_list<const char *> members, const char *second,
                                     const char *opacity) {
        // Copied into a vector, which each handler then copies again: the array behind an
        // initializer list does not outlive the call, while the handlers do.
        const std::vector<const char *> all(members);
        for (const char *member : all)
            click(member, [this, all, member, second, opacity] {
                for (const char *name : all)
                    ControlNamed<formkit::SpeedButton>(*this, name)->setFlat(std::string_view(name) != member);
                // Comparing pointers is enough here, as member was itself taken from this list.
                // The button for a plain background must be listed first: a click on
                // Ima_degradadoLineal shows cSele and hides TransparenciaPie, and one on
                // Ima_degradadoNon does the opposite.
                const bool plain = member == all.front();
                if (second)
                    ControlNamed<QWidget>(*this, second)->setVisible(!plain);
                if (opacity)
                    ControlNamed<QWidget>(*this, opacity)->setVisible(plain);
            });
    };
    group({"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"}, "cSele", "TransparenciaPie");
    group({"Ima_degradadoNon2", "Ima_degradadoLineal2", "Ima_degradadoRadial2"}, "cSele2", nullptr);
    group({"aliActXus", "aliActLeft", "aliActCenter", "aliActRight"}, nullptr, nullptr);
    group({"aliInfoXus", "aliInfoLeft", "aliInfoCenter", "aliInfoRight"}, nullptr, nullptr);
    for (const char *curve : {"esquinaCurva", "esquinaCurva1", "esquinaCurva2"})
        click(curve, [this] { selectOne(*this, "esquinaCurva", {"esquinaCurva", "esquinaRecta"}); });
    click("esquinaRecta", [this] { selectOne(*this, "esquinaRecta", {"esquinaCurva", "esquinaRecta"}); });
    for (const char *spin : {"tamaTexto", "tamaFontePe", "tamaFonteInfo", "ArribaAncho", "dereAncho",
                             "abaixoAncho", "esqueAncho", "radius1", "radius2", "radius3", "radius4"})
        connect(ControlNamed<QSpinBox>(*this, spin), &QSpinBox::valueChanged, this, [this, box = ControlNamed<QSpinBox>(*this, spin)] {
            // A value restored by opening a project is no choice of the author's.
            if (shell::ChangedByAuthor(box))
                formkit::guarded([this] { tamaTextoChange(); });
        });
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. They are passed over, because FormShow goes back to the first inner tab and would lose
// the author's place.
void TMTexImaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Runs at every showing by the program, so each step must bear repeating. It derives everything
// from the controls as they stand and keeps no state of its own.
void TMTexImaW::FormShow()
{
    auto &pages = grid("TablaPaxinas");
    // Packed with the low byte first, like the colour constants above: 204, 204 and 153 give
    // 0x99CCCC.
    pages.setSelectedColor(204 + 204 * 256 + 153 * 65536);
    shell::SetHeadingKey(pages, 0, QStringLiteral("Numero"));
    shell::SetHeadingKey(pages, 1, QStringLiteral("SCORMDescri"));
    shell::SetHeadingKey(pages, 2, QStringLiteral("Texto"));
    // QTableWidget's item takes the row first, so this walks the heading row. It returns null for
    // a cell that was never filled, hence the test.
    for (int column = 0; column < 3; ++column)
        if (QTableWidgetItem *item = pages.item(0, column))
            item->setBackground(Qt::yellow);
    // Writes the numbers again, since column 0 must equal the row whatever the grid held before:
    // the delete question quotes the number from the cell, while the deletion uses the row.
    for (int row = 1; row < pages.rowCount(); ++row)
        pages.setCell(0, row, QString::number(row));
    // An older project may have left a heading row empty.
    book().headGrids();
    // The choices restored from a project decide what shows.
    const char *plain = "Ima_degradadoNon";
    // Flat means not chosen. With the radial button chosen the plain one is flat, so the second
    // colour shows and the opacity is hidden, the same outcome as a click in bindHandlers gives.
    ControlNamed<QWidget>(*this, "cSele")->setVisible(isFlat(*this, plain));
    ControlNamed<QWidget>(*this, "TransparenciaPie")->setVisible(!isFlat(*this, plain));
    ControlNamed<QWidget>(*this, "cSele2")->setVisible(isFlat(*this, "Ima_degradadoNon2"));
    ControlNamed<QTabWidget>(*this, "PageControl2")->setCurrentIndex(0);
    // Called directly because a restored box that equals its previous state sends no toggled
    // signal, and the fields would then keep an enabled state that does not match it.
    haiFondoClick();
    HaiBordoClick();
}

void TMTexImaW::SpeedButton6Click()
{
    auto &pages = grid("TablaPaxinas");
    // Read once, before the question, so that the page named, the page deleted and the row
    // selected afterwards are the same.
    const int row = selectedPage();
    // The question ends with the page's number and its second column: row 3 holding "Intro" gives
    // "3.-Intro?" after the message.
    const QString question = shell::UiText(QStringLiteral("MBorraT")) + QLatin1Char(' ') +
                             pages.cell(0, row) + QStringLiteral(".-") + pages.cell(1, row) +
                             QLatin1Char('?');
    // A refusal leaves before anything is written, so grids and selection stay as they were.
    if (!formkit::dialogs().confirmDiscarding(question))
        return;
    book().deletePage(row);
    // Keeps the cursor at the same place in the table, on whatever the row now holds.
    selectPage(row);
}

void TMTexImaW::SpeedButton2Click()
{
    // No limit is tested here: the first page is passed on like any other, and the new selection,
    // too, is left to the book.
    book().movePageUp(selectedPage());
}

void TMTexImaW::SpeedButton8Click()
{
    book().movePageDown(selectedPage());
}

void TMTexImaW::TablaPaxinasDblClick()
{
    // The page is fixed when the dialog is made, so the selection must be right by then. The
    // dialog keeps a reference to this editor and, being local, is gone before the method returns.
    TPonTexImaW dialog(*this, selectedPage());
    dialog.runModal();
    // Whatever the way out, the book counts as changed (an accepted page, a
    // stored menu entry, a deletion), which the author's watch records.
}

// Switches between one border for the whole frame and four separate sides. It changes only what is
// visible: the sides' boxes keep their checks and their fields keep their values, so a switch
// there and back loses nothing.
void TMTexImaW::HaiBordoClick()
{
    const bool single = ControlNamed<QCheckBox>(*this, "HaiBordo")->isChecked();
    if (single) {
        // With a single border the top side's colour, width and style stand for all four, so the
        // other sides' fields, the side boxes and the preview lines are hidden.
        for (const Side &side : sides) {
            ControlNamed<QWidget>(*this, side.box)->hide();
            ControlNamed<QWidget>(*this, side.line)->hide();
            for (const char *name : side.controls)
                ControlNamed<QWidget>(*this, name)->setVisible(side.box == sides[0].box);
        }
        for (const char *radius : {"radius2", "radius3", "radius4"})
            ControlNamed<QWidget>(*this, radius)->hide();
        // The one radius left in view, to go with the single border.
        ControlNamed<QWidget>(*this, "radius1")->show();
        return;
    }
    for (const Side &side : sides) {
        const bool on = ControlNamed<QCheckBox>(*this, side.box)->isChecked();
        for (const char *name : side.controls)
            ControlNamed<QWidget>(*this, name)->setVisible(on);
        ControlNamed<QWidget>(*this, side.line)->setVisible(on);
        for (const char *corner : side.corners)
            ControlNamed<QWidget>(*this, corner)->setVisible(on);
        // Shown even when its side is off, or the author could not turn that side on again.
        ControlNamed<QWidget>(*this, side.box)->show();
    }
}

// Updates one side after its box changed; side is an index from 0 to 3 into sides.
void TMTexImaW::sideClick(int side)
{
    // With a single border the separate fields must stay hidden, although the boxes can still be
    // changed by code. The new check is kept and takes effect when HaiBordoClick next lays out the
    // four sides.
    if (ControlNamed<QCheckBox>(*this, "HaiBordo")->isChecked())
        return;
    const Side &s = sides[side];
    const bool on = ControlNamed<QCheckBox>(*this, s.box)->isChecked();
    for (const char *name : s.controls)
        ControlNamed<QWidget>(*this, name)->setVisible(on);
    ControlNamed<QWidget>(*this, s.line)->setVisible(on);
    // A corner shows when both of its sides are drawn.
    const Side &before = sides[(side + 3) % 4];
    // Both neighbours wrap round the ring. The previous one is found with + 3, not - 1, since -1 %
    // 4 is -1 in C++. For the right side, index 1, they are the top at 0 and the bottom at 2, so
    // radius2 depends on the top box and radius3 on the bottom one.
    const Side &after = sides[(side + 1) % 4];
    ControlNamed<QWidget>(*this, s.corners[0])
        ->setVisible(on && ControlNamed<QCheckBox>(*this, before.box)->isChecked());
    ControlNamed<QWidget>(*this, s.corners[1])
        ->setVisible(on && ControlNamed<QCheckBox>(*this, after.box)->isChecked());
}

// Enables or disables the caption's background controls and leaves their visibility alone. Which
// of cSele and TransparenciaPie is visible belongs to the background buttons, so the two settings
// do not undo each other.
void TMTexImaW::haiFondoClick()
{
    const bool on = ControlNamed<QCheckBox>(*this, "haiFondo")->isChecked();
    for (const char *name : {"cFondo", "cSele", "Ima_degradadoNon", "Ima_degradadoLineal",
                             "Ima_degradadoRadial", "TransparenciaPie", "haiSombraPe"})
        ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

// Keeps the line spacing at least 2 above the text size. It only ever raises it: size 20 with
// spacing 16 gives 22, while size 12 with spacing 30 stays at 30, so a wider spacing set by the
// author survives.
void TMTexImaW::tamaTextoChange()
{
    auto *lines = ControlNamed<QSpinBox>(*this, "espacioLineas");
    const int size = ControlNamed<QSpinBox>(*this, "tamaTexto")->value();
    if (lines->value() < size + 2)
        lines->setValue(size + 2);
}

// Brings the preview in line with the path field, so callers change that field first. The field
// being empty or not decides between the author's picture and the built-in one.
void TMTexImaW::ShowSoundButtonIcon()
{
    auto *path = ControlNamed<QLineEdit>(*this, "botonSonsArquivo");
    auto *picture = ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    if (!path->text().isEmpty()) {
        // Scales a copy to the size in the two spin boxes and leaves the chosen file alone. The
        // result is a name relative to the Temp folder, which is why the folder is put before it
        // for loading.
        const QString copy = shell::ScaleImageToTemp(
            path->text(), ControlNamed<QSpinBox>(*this, "botonSonsAncho")->value(),
            ControlNamed<QSpinBox>(*this, "botonSonsAlto")->value());
        picture->setImage(shell::LoadPicture(shell::ProgramFolder + QStringLiteral("Temp/") + copy));
        return;
    }
    const QString builtIn = shell::ProgramFolder + QStringLiteral("Arquivos/statusIcons/sound.png");
    // When the built-in picture is not on disk an empty image is set, which clears any earlier
    // preview instead of leaving it there.
    picture->setImage(QFileInfo::exists(builtIn) ? shell::LoadPicture(builtIn) : QImage());
    // The size goes back to 16 by 16, the same as the defaults in contentRows, so a size chosen
    // for a removed picture does not carry over to the built-in one.
    ControlNamed<QSpinBox>(*this, "botonSonsAncho")->setValue(16);
    ControlNamed<QSpinBox>(*this, "botonSonsAlto")->setValue(16);
}

void TMTexImaW::Alter1EscolleClick()
{
    // Leaving the file dialog without a choice changes neither the field nor the preview.
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPG")))
        return;
    // The dialog is reached by its key, so this must be the same key as in the call that ran it.
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    // A copy under a name no other picked file has (the project's archive
    // keys and the published "sound" folder are flat).
    ControlNamed<QLineEdit>(*this, "botonSonsArquivo")->setText(shell::CopyToPickedMedia(chosen));
    // Only after the field holds the copy's path, because the preview is drawn from the field.
    ShowSoundButtonIcon();
}

// Clearing the path is all that marks a return to the built-in picture. The refresh then takes the
// branch for an empty field, which resets the size as well.
void TMTexImaW::PalabraBorrar4Click()
{
    ControlNamed<QLineEdit>(*this, "botonSonsArquivo")->clear();
    ShowSoundButtonIcon();
}

} // namespace pages
