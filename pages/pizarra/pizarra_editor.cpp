/*
 * Builds the MPIZARRA editor from a table of controls and runs its four lists: pictures, text
 * presets, videos and sounds. The grids hold the data, with row 0 for headings and a filled column
 * 0 marking a row as taken. Fields beside the picture and text grids mirror the current row:
 * PanelFrases1SelectCell and ShowTextPresetRow copy a row into them, fitPicture and
 * storeTextPreset copy them back, and two ItemForm objects link those steps to changes of row.
 * Videos and sounds are edited in a dialog instead. The controls must exist before the handlers
 * are bound, and check boxes that govern other fields are applied by hand after building and again
 * on showing.
 */
#include "pizarra_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pizarra_colour.h"
#include "pizarra_media_dialog.h"
#include "shell/activity_types.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/item_form.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace pages {

using formkit::Kind;
using namespace pizarra;

namespace {

using enum shell::ControlFlag;

constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";
// The choices are separated by bars, and the combo boxes of this list start on the entry whose
// index is Normal. Inserting a weight moves the indexes after it.
constexpr const char *Weights = "bold|bolder|inherit|lighter|normal";
constexpr const char *Alignments = "center|inherit|justify|left|right";
// Index into Weights counted from 0: bold 0, bolder 1, inherit 2, lighter 3, normal 4.
constexpr int Normal = 4;
// Index into Alignments counted from 0: center 0, inherit 1, justify 2.
constexpr int Justify = 2;
constexpr int White = 0xFFFFFF;
constexpr int Black = 0x000000;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"Menu1", Kind::TabSheet, "PageControl1", "1.- Imaxes", Scrolled},
    {"GroupImaxes", Kind::GroupBox, "Menu1", "", Holder, 0, {}, {}, "imaxes"},
    {"PanelFrases1", Kind::StringGrid, "GroupImaxes", "", NoFlag, 0, {}, shell::cell(0, 0, 1, 3)},
    {"SpeedButton4", Kind::SpeedButton, "GroupImaxes", "▲", NoFlag, 0, {}, shell::cell(1, 0)},
    {"SpeedButton5", Kind::SpeedButton, "GroupImaxes", "▼", NoFlag, 0, {}, shell::cell(1, 1)},
    {"SpeedButton10", Kind::SpeedButton, "GroupImaxes", "✖", NoFlag, 0, {}, shell::cell(1, 2)},
    {"GrupoPaxina2", Kind::GroupBox, "Menu1", "Imaxe"},
    {"ImageMeteTexto", Kind::Image, "GrupoPaxina2", ""},
    {"anchoIma", Kind::SpinEdit, "GrupoPaxina2", "", NoFlag, 110, {5, 10000, 10}, {}, "ancho"},
    {"altoIma", Kind::SpinEdit, "GrupoPaxina2", "", NoFlag, 80, {5, 10000, 10}, {}, "alto"},
    {"PalabraAceptar", Kind::SpeedButton, "GrupoPaxina2", "✔"},
    {"Button1", Kind::SpeedButton, "GrupoPaxina2", "="},
    {"arquivoMini", Kind::Edit, "GrupoPaxina2", "", ReadOnly, 0, {}, {}, "Miniatura"},
    {"SpeedButton1", Kind::SpeedButton, "GrupoPaxina2", "…"},
    {"SpeedButton2", Kind::SpeedButton, "GrupoPaxina2", "="},
    {"ImaxeMiniatura", Kind::Image, "GrupoPaxina2", ""},
    {"Imaxen", Kind::Image, "GrupoPaxina2", "", Hidden | Free},
    {"GroupTiradores", Kind::GroupBox, "Menu1", "", Holder, 0, {}, {}, "boton"},
    {"PonoTiradores", Kind::CheckBox, "GroupTiradores", "↖ ↗ ↙ ↘", Checked},
    {"TitleEA", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "MuroCanto1"},
    {"TitleDA", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "MuroCanto2"},
    {"TitleDB", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "MuroCanto4"},
    {"TitleEB", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "MuroCanto3"},
    {"PonoMenu", Kind::CheckBox, "GroupTiradores", "Menu", Checked},
    {"ponCerrar", Kind::CheckBox, "GroupTiradores", "✖", Checked},
    {"MenuBorra", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponRestaurar", Kind::CheckBox, "GroupTiradores", "⟲", Checked},
    {"MenuRestaura", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponRotar", Kind::CheckBox, "GroupTiradores", "↻", Checked},
    {"MenuDuplica", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponMenos", Kind::CheckBox, "GroupTiradores", "−", Checked},
    {"MenuQuita", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponMais", Kind::CheckBox, "GroupTiradores", "+", Checked},
    {"MenuPon", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponFixar", Kind::CheckBox, "GroupTiradores", "⦿", Checked},
    {"MenuFixar", Kind::Edit, "GroupTiradores", "", NoFlag, 0, {}, {}, "Texto"},
    {"GroupBarIma", Kind::GroupBox, "Menu1", "", Holder, 0, {}, {}, "MenuGrafico"},
    {"AnchoAlto", Kind::SpinEdit, "GroupBarIma", "", NoFlag, 50, {20, 3000, 10}, {}, "Tamano"},
    {"SombraImaIB", Kind::CheckBox, "GroupBarIma", "Sombra", Checked},
    {"haiLineaIB", Kind::CheckBox, "GroupBarIma", "Bordo", Checked},
    {"corFondoBarIB", Kind::ColorButton, "GroupBarIma", "", NoFlag, White, {}, {}, "Fondo"},
    {"TransIB", Kind::SpinEdit, "GroupBarIma", "", NoFlag, 10, {0, 10}, {}, "Opacidade"},
    {"textoImaxe", Kind::Edit, "GroupBarIma", "", NoFlag, 0, {}, {}, "boton"},

    {"Menu2", Kind::TabSheet, "PageControl1", "2.- Texto", Scrolled},
    {"GroupTextos", Kind::GroupBox, "Menu2", "", Holder, 0, {}, {}, "Texto"},
    {"PanelTextos", Kind::StringGrid, "GroupTextos", "", NoFlag, 0, {}, shell::cell(0, 0, 1, 4)},
    {"SpeedButton7", Kind::SpeedButton, "GroupTextos", "✔", NoFlag, 0, {}, shell::cell(1, 0)},
    {"SpeedButton9", Kind::SpeedButton, "GroupTextos", "▲", NoFlag, 0, {}, shell::cell(1, 1)},
    {"SpeedButton8", Kind::SpeedButton, "GroupTextos", "▼", NoFlag, 0, {}, shell::cell(1, 2)},
    {"SpeedButton11", Kind::SpeedButton, "GroupTextos", "✖", NoFlag, 0, {}, shell::cell(1, 3)},
    {"GroupBox6", Kind::GroupBox, "Menu2", "Texto"},
    {"Texto1", Kind::Memo, "GroupBox6", "", NoFlag, 0, {}, {}, "Texto"},
    {"anchoTexto", Kind::SpinEdit, "GroupBox6", "", NoFlag, 200, {6, 2000}, {}, "ancho"},
    {"altoTexto", Kind::SpinEdit, "GroupBox6", "", NoFlag, 100, {6, 2000}, {}, "alto"},
    {"porMarco", Kind::CheckBox, "GroupBox6", "Bordo", Checked},
    {"FonteActividade", Kind::Edit, "GroupBox6", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupBox6", "A"},
    {"FonteMostra", Kind::ColorButton, "GroupBox6", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"fonteBold", Kind::ComboBox, "GroupBox6", Weights, NoFlag, Normal},
    {"tamaTexto", Kind::SpinEdit, "GroupBox6", "", NoFlag, 24, {4, 2000}, {}, "Tamano"},
    {"ComboXustifi", Kind::ComboBox, "GroupBox6", Alignments, NoFlag, Justify},
    {"Label13", Kind::CheckBox, "GroupBox6", "Fondo"},
    {"CorTexto2", Kind::ColorButton, "GroupBox6", "", NoFlag, White, {}, {}, "Fondo"},
    {"rad", Kind::SpinEdit, "GroupBox6", "", NoFlag, 8, {0, 2000, 2}, {}, "Radio"},
    {"CajaNTexto", Kind::GroupBox, "Menu2", "+ Texto"},
    {"ponTextoNuevo", Kind::CheckBox, "CajaNTexto", "+ Texto"},
    {"FontUp", Kind::Edit, "CajaNTexto", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton27", Kind::SpeedButton, "CajaNTexto", "A"},
    {"Panel2", Kind::ColorButton, "CajaNTexto", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"tamaFontUp", Kind::SpinEdit, "CajaNTexto", "", NoFlag, 24, {4, 2000}, {}, "Tamano"},
    {"ComboBox3", Kind::ComboBox, "CajaNTexto", Weights, NoFlag, Normal},
    {"ComboBox4", Kind::ComboBox, "CajaNTexto", Alignments, NoFlag, Justify},
    {"CheckAuto", Kind::CheckBox, "CajaNTexto", "auto", Checked},
    {"fUpAncho", Kind::SpinEdit, "CajaNTexto", "", NoFlag, 200, {5, 10000}, {}, "ancho"},
    {"fUpAlto", Kind::SpinEdit, "CajaNTexto", "", NoFlag, 100, {5, 10000}, {}, "alto"},
    {"CheckBox1", Kind::CheckBox, "CajaNTexto", "Fondo"},
    {"Panel3", Kind::ColorButton, "CajaNTexto", "", NoFlag, White, {}, {}, "Fondo"},
    {"CheckBox2", Kind::CheckBox, "CajaNTexto", "Bordo"},
    {"rad1", Kind::SpinEdit, "CajaNTexto", "", NoFlag, 8, {0, 2000, 2}, {}, "Radio"},
    {"PTeclado", Kind::CheckBox, "CajaNTexto", "⌨", Checked},
    {"GroupBox12", Kind::GroupBox, "Menu2", "Menu"},
    {"ponTamaLetra", Kind::CheckBox, "GroupBox12", "A+ A−", Checked},
    {"Edit19", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"Edit18", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponNegrilla", Kind::CheckBox, "GroupBox12", "B", Checked},
    {"Edit17", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponItalica", Kind::CheckBox, "GroupBox12", "I", Checked},
    {"Edit16", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponCor", Kind::CheckBox, "GroupBox12", "CorLetra", Checked},
    {"Edit15", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponCorFondo", Kind::CheckBox, "GroupBox12", "Fondo", Checked},
    {"Edit10", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"Edit9", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"ponMarco", Kind::CheckBox, "GroupBox12", "Bordo", Checked},
    {"Edit8", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"Edit6", Kind::Edit, "GroupBox12", "", NoFlag, 0, {}, {}, "Texto"},
    {"GroupBox10", Kind::GroupBox, "Menu2", "Barra"},
    {"AnchoAltoTexto", Kind::SpinEdit, "GroupBox10", "", NoFlag, 50, {20, 3000, 10}, {}, "ancho"},
    {"SombraTxt", Kind::CheckBox, "GroupBox10", "Sombra", Checked},
    {"haiLineaTxt", Kind::CheckBox, "GroupBox10", "Bordo", Checked},
    {"corFondoBarTxt", Kind::ColorButton, "GroupBox10", "", NoFlag, White, {}, {}, "Fondo"},
    {"TransTxt", Kind::SpinEdit, "GroupBox10", "", NoFlag, 10, {0, 10}, {}, "Opacidade"},
    {"FontTexto", Kind::Edit, "GroupBox10", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "GroupBox10", "A"},
    {"tamaTexto1", Kind::SpinEdit, "GroupBox10", "", NoFlag, 12, {4, 2000}, {}, "Tamano"},
    {"FonteMostra1", Kind::ColorButton, "GroupBox10", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"textoTexto", Kind::Edit, "GroupBox10", "", NoFlag, 0, {}, {}, "boton"},
    {"textoPlus", Kind::Edit, "GroupBox10", "", NoFlag, 0, {}, {}, "boton"},

    {"utilidades", Kind::TabSheet, "PageControl1", "3.- Fondo", Scrolled},
    {"GroupBox11", Kind::GroupBox, "utilidades", "Barra"},
    {"PosBarAbaixo", Kind::CheckBox, "GroupBox11", "▁", Checked},
    {"PosBarArriba", Kind::CheckBox, "GroupBox11", "▔"},
    {"PosBarEsquerda", Kind::CheckBox, "GroupBox11", "▏"},
    {"PosBarDereita", Kind::CheckBox, "GroupBox11", "▕"},
    {"Tamamenu", Kind::SpinEdit, "GroupBox11", "", NoFlag, 22, {10, 2000, 2}, {}, "Tamano"},
    {"FonteMostra2", Kind::ColorButton, "GroupBox11", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"cFondoCabe", Kind::ColorButton, "GroupBox11", "", NoFlag, White, {}, {}, "boton"},
    {"corFondoBar", Kind::ColorButton, "GroupBox11", "", NoFlag, White, {}, {}, "Fondo"},
    {"Transparencia", Kind::SpinEdit, "GroupBox11", "", NoFlag, 10, {0, 10}, {}, "Opacidade"},
    {"SombraIma", Kind::CheckBox, "GroupBox11", "Sombra", Checked},
    {"haiLinea", Kind::CheckBox, "GroupBox11", "Bordo", Checked},
    {"FullScreen", Kind::CheckBox, "GroupBox11", "⛶", Checked},
    {"textoFull", Kind::Edit, "GroupBox11", "Fullscreen", NoFlag, 0, {}, {}, "boton"},
    {"Foto", Kind::CheckBox, "GroupBox11", "📷"},
    {"textoFoto", Kind::Edit, "GroupBox11", "", NoFlag, 0, {}, {}, "boton"},
    {"HaiGravadora", Kind::CheckBox, "GroupBox11", "Gravadora"},
    {"txtGravadora", Kind::Edit, "GroupBox11", "", NoFlag, 0, {}, {}, "boton"},
    {"txtConect", Kind::Edit, "GroupBox11", "Connect", NoFlag, 0, {}, {}, "boton"},
    {"txtEscoller2", Kind::Edit, "GroupBox11", "Record Microphone", NoFlag, 0, {}, {}, "Texto"},
    {"haiFlow", Kind::CheckBox, "GroupBox11", "LabelEsquemas"},
    {"txtFlow", Kind::Edit, "GroupBox11", "", NoFlag, 0, {}, {}, "boton"},
    {"HaiGardar", Kind::CheckBox, "GroupBox11", "Gardar"},
    {"txtGarda", Kind::Edit, "GroupBox11", "", NoFlag, 0, {}, {}, "Gardar"},
    {"txtSube", Kind::Edit, "GroupBox11", "", NoFlag, 0, {}, {}, "Abrir1"},
    {"txtAbrirArquivo", Kind::Edit, "GroupBox11", "", NoFlag, 0, {}, {}, "Abrir1"},
    {"txtEscoller3", Kind::Edit, "GroupBox11", "File type not allowed", NoFlag, 0, {}, {}, "Texto"},
    {"GroupBox8", Kind::GroupBox, "utilidades", "Fondo"},
    {"arquivoFondo", Kind::Edit, "GroupBox8", "", ReadOnly, 0, {}, {}, "Imagen"},
    {"SpeedButton3", Kind::SpeedButton, "GroupBox8", "…"},
    {"SpeedButton6", Kind::SpeedButton, "GroupBox8", "✖"},
    {"ImageFondo", Kind::Image, "GroupBox8", ""},
    {"ImaxenF", Kind::Image, "GroupBox8", "", Hidden | Free},
    {"AnchoFondo", Kind::SpinEdit, "GroupBox8", "", NoFlag, 600, {10, 10000, 10}, {}, "ancho"},
    {"AltoFondo", Kind::SpinEdit, "GroupBox8", "", NoFlag, 600, {10, 10000, 10}, {}, "alto"},
    {"backSize", Kind::ComboBox, "GroupBox8", "auto|cover|contain", NoFlag, 0},
    {"backPosition", Kind::ComboBox, "GroupBox8", "bottom|center|inherit|left|right|top", NoFlag, 1},
    {"backRepeat", Kind::ComboBox, "GroupBox8", "inherit|no-repeat|repeat|repeat-x|repeat-y", NoFlag, 1},
    {"FondoColor", Kind::ColorButton, "GroupBox8", "", NoFlag, White, {}, {}, "Fondo"},
    {"HaiBack", Kind::CheckBox, "GroupBox8", "▤"},
    {"txtBack", Kind::Edit, "GroupBox8", "", NoFlag, 0, {}, {}, "boton"},
    {"txtBack1", Kind::Edit, "GroupBox8", "", NoFlag, 0, {}, {}, "boton"},
    {"txtBack2", Kind::Edit, "GroupBox8", "", NoFlag, 0, {}, {}, "boton"},
    {"txtBack3", Kind::Edit, "GroupBox8", "", NoFlag, 0, {}, {}, "boton"},
    {"txtBack4", Kind::Edit, "GroupBox8", "", NoFlag, 0, {}, {}, "boton"},
    {"txtBack5", Kind::Edit, "GroupBox8", "", NoFlag, 0, {}, {}, "boton"},
    {"txtBack6", Kind::Edit, "GroupBox8", "", NoFlag, 0, {}, {}, "boton"},
    {"colorLine", Kind::ColorButton, "GroupBox8", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"numLine", Kind::SpinEdit, "GroupBox8", "", NoFlag, 6, {0, 100}, {}, "ancho"},
    {"colorFondo", Kind::ColorButton, "GroupBox8", "", NoFlag, White, {}, {}, "Fondo"},
    {"numFondo", Kind::SpinEdit, "GroupBox8", "", NoFlag, 20, {0, 100}, {}, "Tamano"},
    {"txtBack7", Kind::Edit, "GroupBox8", "Line", NoFlag, 0, {}, {}, "boton"},
    {"txtBack8", Kind::Edit, "GroupBox8", "", NoFlag, 0, {}, {}, "boton"},
    {"GroupBox13", Kind::GroupBox, "utilidades", "✎"},
    {"HaiDebuxar", Kind::CheckBox, "GroupBox13", "✎"},
    {"txtDebuxar", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtPencil", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtBallpen", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtMarker", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtEraser", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtFill", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtRectangle", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtLine", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtCircle", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtPoly", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"txtPoint", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "boton"},
    {"e_cancelar", Kind::Edit, "GroupBox13", "", NoFlag, 100, {}, {}, "boton"},
    {"e_aceptar", Kind::Edit, "GroupBox13", "", NoFlag, 100, {}, {}, "boton"},
    {"corini", Kind::ColorButton, "GroupBox13", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"n_ancho", Kind::SpinEdit, "GroupBox13", "", NoFlag, 5, {1, 100}, {}, "ancho"},

    {"audioVideo", Kind::TabSheet, "PageControl1", "4.- Video / Sons", Scrolled},
    {"GroupVideo", Kind::GroupBox, "audioVideo", "", Holder, 0, {}, {}, "Video"},
    {"PanelVideo", Kind::StringGrid, "GroupVideo", "", NoFlag, 0, {}, shell::cell(0, 0, 1, 3)},
    {"SpeedButton14", Kind::SpeedButton, "GroupVideo", "▲", NoFlag, 0, {}, shell::cell(1, 0)},
    {"SpeedButton15", Kind::SpeedButton, "GroupVideo", "▼", NoFlag, 0, {}, shell::cell(1, 1)},
    {"SpeedButton13", Kind::SpeedButton, "GroupVideo", "✖", NoFlag, 0, {}, shell::cell(1, 2)},
    {"GroupSon", Kind::GroupBox, "audioVideo", "", Holder, 0, {}, {}, "Sons"},
    {"PanelSon", Kind::StringGrid, "GroupSon", "", NoFlag, 0, {}, shell::cell(0, 0, 1, 3)},
    {"SpeedButton19", Kind::SpeedButton, "GroupSon", "▲", NoFlag, 0, {}, shell::cell(1, 0)},
    {"SpeedButton20", Kind::SpeedButton, "GroupSon", "▼", NoFlag, 0, {}, shell::cell(1, 1)},
    {"SpeedButton16", Kind::SpeedButton, "GroupSon", "✖", NoFlag, 0, {}, shell::cell(1, 2)},
    {"txtVidAud", Kind::Edit, "audioVideo", "", NoFlag, 0, {}, {}, "boton"},

    {"Menu3", Kind::TabSheet, "PageControl1", "5.- Páxina", Scrolled},
    {"GroupEnunciado", Kind::GroupBox, "Menu3", "Enunciado"},
    {"chivataFontEnunciado", Kind::Edit, "Menu3", DefaultFont, ReadOnly | Free | Hidden},
    {"GroupPaxina", Kind::GroupBox, "Menu3", "Páxina"},
    {"EditTitulo", Kind::Edit, "GroupPaxina", "", NoFlag, 0, {}, {}, "PaqueteTitulo"},
    {"AlineaEnunciado", Kind::RadioGroup, "GroupPaxina", "Aliñamento|◧|◫|◨|▤", NoFlag, 3},
    {"enunciadoMP3", Kind::Edit, "GroupPaxina", "", ReadOnly, 0, {}, {}, "SonMP3"},
    {"ImaxenVEscolle7", Kind::SpeedButton, "GroupPaxina", "…"},
    {"SpeedButton17", Kind::SpeedButton, "GroupPaxina", "✖"},
    {"enunciadoOgg", Kind::Edit, "GroupPaxina", "", ReadOnly, 0, {}, {}, "SonOgg"},
    {"ImaxenVEscolle6", Kind::SpeedButton, "GroupPaxina", "…"},
    {"SpeedButton18", Kind::SpeedButton, "GroupPaxina", "✖"},
};
// clang-format on

// The text grid's preset fields by column (0 to 11).
struct PresetField
{
    // Name of the control as contentRows has it; it is looked up each time the field is read or
    // filled.
    const char *name;
    // Chooses the widget type and how its value becomes cell text. ShowTextPresetRow and
    // storeTextPreset each switch on it, so a new kind needs a case in both.
    enum { Text, Spin, Check, Font, Colour, Combo } kind;
};
// The position in this table is the grid column. Texto1 has to stay first, because column 0 is
// what tells a taken row from a free one, and changing the order would make stored rows land in
// the wrong fields. A new entry also needs room within TextColumns.
const PresetField presetFields[] = {
    {"Texto1", PresetField::Text},        {"anchoTexto", PresetField::Spin},
    {"altoTexto", PresetField::Spin},     {"porMarco", PresetField::Check},
    {"FonteActividade", PresetField::Font}, {"FonteMostra", PresetField::Colour},
    {"fonteBold", PresetField::Combo},    {"tamaTexto", PresetField::Spin},
    {"ComboXustifi", PresetField::Combo}, {"Label13", PresetField::Check},
    {"CorTexto2", PresetField::Colour},   {"rad", PresetField::Spin},
};

// Prepares a list whose cells are filled by code and not typed into. Whole rows are selected one
// at a time, which lets the handlers work from currentRow() alone.
void setUpGrid(formkit::StringGrid *grid, int columns, int rows)
{
    grid->setColCount(columns);
    grid->setRowCount(rows);
    // Row 0 is the heading, so items start at row 1 and the handlers treat a current row below 1
    // as no choice.
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setMinimumSize(520, 260);
}

// Exchanges the cell texts of two rows and leaves the selection where it was; the callers move the
// current cell afterwards. Columns from the given count on stay behind, so the count has to cover
// hidden columns as well.
void swapRows(formkit::StringGrid &grid, int a, int b, int columns)
{
    for (int column = 0; column < columns; ++column) {
        const QString kept = grid.cell(column, a);
        grid.setCell(column, a, grid.cell(column, b));
        grid.setCell(column, b, kept);
    }
}

// Turns down the heading, the -1 of a grid without a current row, and rows past the end, before it
// reads the cell. Callers can therefore pass row + 1 from the last row without a check of their
// own.
bool holdsItem(const formkit::StringGrid &grid, int row)
{
    return row >= 1 && row < grid.rowCount() && !grid.cell(0, row).isEmpty();
}

} // namespace

TMPizarraW::TMPizarraW(QWidget *parent)
    : formkit::Form(QStringLiteral("MPizarraW"), parent)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MPIZARRA"));
    // The descriptor supplies the shared controls and the editor defaults, so the form cannot be
    // built before the type has been registered.
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("No type MPIZARRA")));
    // These come first because the table's tab sheets name PageControl1 as their parent and
    // buildContent looks up Iniciais, and neither has a row in contentRows.
    shell::BuildSharedControls(*this, shell::SharedControlsFor(*type));
    buildContent();
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    // The values a new board starts with; an opened project writes its own
    // over them afterwards, and showing the form never resets them.
    const std::pair<const char *, QString> startTexts[] = {
        {"textoImaxe", shell::UiText(QStringLiteral("imaxes"))},
        {"textoTexto", shell::UiText(QStringLiteral("Texto"))},
        {"textoPlus", QStringLiteral("+ ") + shell::UiText(QStringLiteral("Texto"))},
        {"txtBack8", shell::UiText(QStringLiteral("Fondo"))},
        {"txtGravadora", shell::UiText(QStringLiteral("Gravadora"))},
        {"txtFlow", shell::UiText(QStringLiteral("LabelEsquemas"))},
        {"txtGarda", shell::UiText(QStringLiteral("Gardar"))},
        {"txtSube", shell::RemoveAmpersands(shell::UiText(QStringLiteral("Abrir1")))},
        {"txtAbrirArquivo", shell::RemoveAmpersands(shell::UiText(QStringLiteral("Abrir1")))},
    };
    // Abrir1 is stripped of its ampersands in the list above, since a text box would show the
    // mnemonic mark as an ordinary character.
    for (const auto &[field, text] : startTexts)
        shell::ControlNamed<QLineEdit>(*this, field)->setText(text);
    // The heading rows hold their headings from the start, so that compacting
    // a grid never moves an item into them.
    writeHeadings();
    // The handlers use the grid pointers that buildContent sets, so binding has to come after it.
    bindHandlers();
    // Setting a check box from code emits no click, so the fields each box governs are brought in
    // line by calling its handler. As the table has them, ponTextoNuevo starts off and the rest of
    // its group is hidden, while CheckAuto starts on and the two size boxes beside it are
    // disabled.
    ponTextoNuevoClick();
    HaiDebuxarClick();
    HaiBackClick();
    CheckAutoClick();
}

// Makes the controls of the table, keeps pointers to the four grids and gives them their shape,
// then applies the settings a table row does not carry here: preview sizes, a length limit, and
// text and hint keys.
void TMPizarraW::buildContent()
{
    shell::BuildControls(*this, contentRows);
    m_pictures = shell::ControlNamed<formkit::StringGrid>(*this, "PanelFrases1");
    m_texts = shell::ControlNamed<formkit::StringGrid>(*this, "PanelTextos");
    m_videos = shell::ControlNamed<formkit::StringGrid>(*this, "PanelVideo");
    m_sounds = shell::ControlNamed<formkit::StringGrid>(*this, "PanelSon");
    // The columns are file, width, height and thumbnail. DeleteRow and the row swaps go through
    // this grid with MediaColumns, so neither width should change without a look at the other.
    setUpGrid(m_pictures, 4, PictureRows);
    setUpGrid(m_texts, TextColumns, TextRows);
    // The list names a text by its words and box; the look it keeps in the
    // other columns is what the fields below show of the chosen text.
    for (int column = 3; column < TextColumns; ++column)
        m_texts->setColumnHidden(column, true);
    setUpGrid(m_videos, MediaColumns, MediaRows);
    setUpGrid(m_sounds, MediaColumns, MediaRows);
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImageMeteTexto");
    preview->setStretch(true);
    // PanelFrases1SelectCell works out the preview's width for this height, in w * 80 / h; the two
    // numbers have to change together.
    preview->setFixedHeight(80);
    auto *thumbnail = shell::ControlNamed<formkit::ImageView>(*this, "ImaxeMiniatura");
    thumbnail->setStretch(true);
    // The same tie holds here, with w * 45 / h for the thumbnail's width.
    thumbnail->setFixedHeight(45);
    shell::ControlNamed<formkit::ImageView>(*this, "Imaxen")->setAutoSize(true);
    shell::ControlNamed<QLineEdit>(*this, "Iniciais")->setMaxLength(30);
    const std::pair<const char *, const char *> titles[] = {
        {"GroupBox6", "Texto"},   {"GroupBox8", "Fondo"},  {"GroupBox11", "MenuGrafico"},
        {"HaiGravadora", "Gravadora"}, {"haiFlow", "LabelEsquemas"}, {"HaiGardar", "Gardar"},
        {"Label13", "Fondo"},     {"CheckBox1", "Fondo"},  {"GrupoPaxina2", "Imagen"},
        {"GroupPaxina", "GrupoPaxina"},
        {"PonoMenu", "boton"},    {"GroupBox12", "boton"}, {"GroupBox10", "MenuGrafico"},
        {"SombraImaIB", "haiSombra"}, {"SombraTxt", "haiSombra"}, {"haiLinea", "haiBorde"},
        {"haiLineaIB", "haiBorde"}, {"haiLineaTxt", "haiBorde"}, {"porMarco", "haiBorde"},
        {"ponMarco", "haiBorde"}, {"CheckBox2", "haiBorde"}, {"CajaNTexto", "Texto"},
        {"ponTextoNuevo", "Texto"}, {"ponCor", "CorDoTexto"}, {"ponCorFondo", "Fondo"},
    };
    // Looking the controls up as plain QWidget lets group boxes and check boxes share one list.
    for (const auto &[control, key] : titles)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, control), QString::fromLatin1(key));
    const std::pair<const char *, const char *> hints[] = {
        {"backPosition", "ServPosicionFondo"}, {"backRepeat", "ServRepeticionFondo"}, {"backSize", "Tamano"},
        {"fonteBold", "Fonte"}, {"ComboBox3", "Fonte"}, {"ComboXustifi", "Texto"}, {"ComboBox4", "Texto"},
    };
    for (const auto &[control, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, control), QString::fromLatin1(key));
}

// Connects each button, check box and grid to its handler. Names are resolved here once, and most
// of the click handlers then read the current row or the fields at the moment they run.
void TMPizarraW::bindHandlers()
{
    auto button = [this](const char *name) { return shell::ControlNamed<QAbstractButton>(*this, name); };
    // The connection is to clicked, not toggled, so it answers the user and not setChecked. An
    // opened project can then set the boxes without setting off handlers such as PonoMenuClick,
    // which would overwrite other boxes.
    auto toggled = [this](const char *name, void (TMPizarraW::*handler)()) {
        connect(shell::ControlNamed<QCheckBox>(*this, name), &QCheckBox::clicked, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
    };
    // The lambda keeps the name as a pointer; it refers to a string literal, so it stays valid
    // after the loop ends. PosBarMouseUp needs the name to know which of the four boxes was
    // clicked.
    for (const char *box : {"PosBarAbaixo", "PosBarArriba", "PosBarEsquerda", "PosBarDereita"})
        connect(shell::ControlNamed<QCheckBox>(*this, box), &QCheckBox::clicked, this,
                [this, box] { formkit::guarded([this, box] { PosBarMouseUp(box); }); });
    toggled("PonoMenu", &TMPizarraW::PonoMenuClick);
    toggled("ponTextoNuevo", &TMPizarraW::ponTextoNuevoClick);
    toggled("HaiDebuxar", &TMPizarraW::HaiDebuxarClick);
    toggled("HaiBack", &TMPizarraW::HaiBackClick);
    toggled("CheckAuto", &TMPizarraW::CheckAutoClick);

    const std::pair<const char *, const char *> fontButtons[] = {
        {"FonteActividade", "SpeedButton22"}, {"FontTexto", "SpeedButton26"}, {"FontUp", "SpeedButton27"}};
    for (const auto &[field, pick] : fontButtons) {
        auto *edit = shell::ControlNamed<QLineEdit>(*this, field);
        // The edit is captured as a pointer by value, since the loop variable is gone when the
        // button is clicked. The present font goes to the picker and its answer replaces the text.
        onClick(button(pick), [this, edit] {
            edit->setText(shell::PickFont(edit->text(), window()));
        });
    }
    onClick(button("ImaxenVEscolle7"), [this] {
        shell::PickSoundFile(QStringLiteral("mp3"), shell::ControlNamed<QLineEdit>(*this, "enunciadoMP3"));
    });
    onClick(button("ImaxenVEscolle6"), [this] {
        shell::PickSoundFile(QStringLiteral("ogg"), shell::ControlNamed<QLineEdit>(*this, "enunciadoOgg"));
    });
    onClick(button("SpeedButton17"), [this] { shell::ControlNamed<QLineEdit>(*this, "enunciadoMP3")->clear(); });
    onClick(button("SpeedButton18"), [this] { shell::ControlNamed<QLineEdit>(*this, "enunciadoOgg")->clear(); });
    onClick(button("SpeedButton3"), &TMPizarraW::SpeedButton3Click);
    onClick(button("SpeedButton6"), &TMPizarraW::SpeedButton6Click);

    onClick(button("PalabraAceptar"), &TMPizarraW::PalabraAceptarClick);
    onClick(button("Button1"), &TMPizarraW::Button1Click);
    onClick(button("SpeedButton1"), &TMPizarraW::SpeedButton1Click);
    onClick(button("SpeedButton2"), &TMPizarraW::SpeedButton2Click);
    // Pictures, videos and sounds share DeleteRow, which shifts MediaColumns cells. The text grid
    // has more to move per row and goes through SpeedButton11Click.
    onClick(button("SpeedButton10"), [this] { DeleteRow(*m_pictures); });
    onClick(button("SpeedButton4"), [this] { MoveRowUp(*m_pictures); });
    onClick(button("SpeedButton5"), [this] { MoveRowDown(*m_pictures); });
    onClick(button("SpeedButton13"), [this] { DeleteRow(*m_videos); });
    onClick(button("SpeedButton14"), [this] { MoveRowUp(*m_videos); });
    onClick(button("SpeedButton15"), [this] { MoveRowDown(*m_videos); });
    onClick(button("SpeedButton16"), [this] { DeleteRow(*m_sounds); });
    onClick(button("SpeedButton19"), [this] { MoveRowUp(*m_sounds); });
    onClick(button("SpeedButton20"), [this] { MoveRowDown(*m_sounds); });
    onClick(button("SpeedButton7"), &TMPizarraW::SpeedButton7Click);
    onClick(button("SpeedButton11"), &TMPizarraW::SpeedButton11Click);
    onClick(button("SpeedButton9"), &TMPizarraW::SpeedButton9Click);
    onClick(button("SpeedButton8"), &TMPizarraW::SpeedButton8Click);

    connect(m_pictures, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        formkit::guarded([this, row] {
            // PanelFrases1DblClick takes no row and reads currentRow(), so the double-clicked row
            // is made current first.
            m_pictures->setCurrentCell(row, 0);
            PanelFrases1DblClick();
        });
    });
    // A picture's box and thumbnail: what is typed for a picture goes into its
    // row when another row is chosen, as its ✔ does.
    m_pictureForm = new shell::ItemForm(
        *m_pictures,
        {shell::ControlNamed<QWidget>(*this, "anchoIma"),
         shell::ControlNamed<QWidget>(*this, "altoIma"),
         shell::ControlNamed<QWidget>(*this, "arquivoMini")},
        [this] {
            // A row without a picture has nothing to fit. The answer is true in either case, so
            // this step does not hold back a change of row.
            if (const int row = m_pictures->currentRow(); holdsItem(*m_pictures, row))
                fitPicture(row);
            return true;
        },
        [this](int, int) { PanelFrases1SelectCell(); });
    // A text preset's fields: what is typed for a preset goes into its row
    // when another row is chosen, as its store button does.
    QList<QWidget *> presetWidgets;
    // The watched widgets come from presetFields, so a field added to that table is watched,
    // stored and shown without another list to keep up.
    for (const PresetField &field : presetFields)
        presetWidgets << shell::ControlNamed<QWidget>(*this, field.name);
    m_textForm = new shell::ItemForm(
        *m_texts, presetWidgets,
        [this] {
            // The row number is of no use here, and the -1 for an empty preset is no failure:
            // there was simply nothing to store.
            storeTextPreset();
            return true;
        },
        [this](int, int) { ShowTextPresetRow(); });
    // These two grids have no fields on the page, so a double click opens the dialog for an
    // existing item as well as for a new one.
    for (formkit::StringGrid *grid : {m_videos, m_sounds})
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row) {
            formkit::guarded([this, grid, row] {
                grid->setCurrentCell(row, 0);
                OpenMediaDialog(*grid);
            });
        });
    if (auto *tabs = find<QTabWidget>(QStringLiteral("PageControl1")))
        connect(tabs, &QTabWidget::currentChanged, this, [this] {
            // What is typed in the preset fields stays while other tabs are looked at.
            formkit::guarded([this] {
                // Showing the row again would replace the fields with the stored values, so it
                // happens just when nothing typed is waiting.
                if (!m_textForm->changed())
                    ShowTextPresetRow();
            });
        });
}

// Runs FormShow each time the program shows the form, and keeps exceptions inside guarded so that
// they do not pass through Qt's event delivery.
void TMPizarraW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and needs no fresh set-up.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Can run more than once in the life of the form, so everything in it has to bear repetition. It
// renews captions, headings and dependent states and leaves the values of the fields alone.
void TMPizarraW::FormShow()
{
    // Composed, so that a dialog translating every form by its components' names keeps them.
    const auto ui = [](const char *key) { return shell::UiText(QString::fromLatin1(key)); };
    // The captions are functions rather than finished strings, so the text can be worked out anew
    // when the language changes. Each captures its own copy of ui and does not depend on this call
    // still being active.
    const std::pair<const char *, std::function<QString()>> captions[] = {
        {"Menu1", [ui] { return QStringLiteral("1.- ") + ui("imaxes"); }},
        {"Menu2", [ui] { return QStringLiteral("2.- ") + ui("Texto"); }},
        {"utilidades",
         [ui] { return QStringLiteral("3.- ") + ui("Fondo") + QStringLiteral(" / ") + ui("MenuGrafico"); }},
        {"audioVideo",
         [ui] { return QStringLiteral("4.- ") + ui("Video") + QStringLiteral(" / ") + ui("Sons"); }},
        {"Menu3", [ui] { return QStringLiteral("5.- ") + ui("GrupoPaxina"); }},
    };
    for (const auto &[tab, caption] : captions)
        shell::SetComposedText(find<formkit::TabSheet>(QString::fromLatin1(tab)), caption);
    writeHeadings();
    shell::ShowStatementFont(*this);
    // The boxes may have been set by an opened project, which emits no click, so the enabled state
    // of the fields they govern is worked out again from the boxes as they now stand.
    HaiDebuxarClick();
    HaiBackClick();
    CheckAutoClick();
}

// Gives each grid the language keys of its heading row. It is called from the constructor and
// again on showing, and writes the same keys both times.
void TMPizarraW::writeHeadings()
{
    const auto headings = [](formkit::StringGrid *grid, QStringList keys) {
        // The position of a key in the list is its column, so keys must follow the order in which
        // the row's cells are filled.
        for (int column = 0; column < keys.size(); ++column)
            shell::SetHeadingKey(*grid, column, keys[column]);
    };
    headings(m_pictures, {"SIma2", "ancho", "alto", "Miniatura"});
    // Three keys are enough, as the columns from 3 on are hidden.
    headings(m_texts, {"Texto", "ancho", "alto"});
    headings(m_videos, {"Video", "ancho", "alto", "SCORMDescri"});
    headings(m_sounds, {"SSonV", "ancho", "alto", "SCORMDescri"});
}

// The reverse of storeTextPreset: it walks the same table and turns each cell back into the value
// of its field.
void TMPizarraW::ShowTextPresetRow()
{
    // What the fields show from here on is the row's as it is.
    const shell::FilledOnExit filled(m_textForm);
    const int row = m_texts->currentRow();
    auto *text = shell::ControlNamed<QPlainTextEdit>(*this, "Texto1");
    // On a free row just the words are cleared. Width, font, colours and the rest keep what they
    // showed, so the next preset starts with the look of the last one. The row test comes first,
    // so that cell() is not asked for row -1.
    if (row < 1 || m_texts->cell(0, row).isEmpty()) {
        text->clear();
        return;
    }
    for (int column = 0; column < int(std::size(presetFields)); ++column) {
        const PresetField &field = presetFields[column];
        const QString value = m_texts->cell(column, row);
        switch (field.kind) {
        case PresetField::Text:
            // Texto1 is the one Text entry of presetFields, so the pointer fetched above serves
            // for it.
            text->setPlainText(value);
            break;
        case PresetField::Spin:
            // A cell that is no number reads as 0, and the spin box brings it into its range: with
            // a range of 6 to 2000, anchoTexto shows 6.
            shell::ControlNamed<QSpinBox>(*this, field.name)->setValue(value.toInt());
            break;
        case PresetField::Check:
            // Anything but "1" leaves the box unchecked, an empty cell included.
            shell::ControlNamed<QCheckBox>(*this, field.name)->setChecked(value == QLatin1String("1"));
            break;
        case PresetField::Font:
            shell::ControlNamed<QLineEdit>(*this, field.name)->setText(value);
            break;
        case PresetField::Colour:
            // Names, "$" numbers and decimal numbers are accepted here, although storeTextPreset
            // writes no decimals.
            shell::ControlNamed<formkit::ColorButton>(*this, field.name)->setButtonColor(pizarra::ColourOfText(value));
            break;
        case PresetField::Combo: {
            auto *combo = shell::ControlNamed<QComboBox>(*this, field.name);
            // ChooseValue works with the text of the choice, as ChosenValue does when the preset
            // is stored, so the cell does not depend on the order of the list.
            formkit::ChooseValue(*combo, value);
            break;
        }
        }
    }
}

// Runs after a click on one of the four boxes, when Qt has already flipped it. A newly checked box
// wins; unchecking PosBarArriba, for instance, selects PosBarAbaixo.
void TMPizarraW::PosBarMouseUp(const char *box)
{
    const char *const boxes[] = {"PosBarAbaixo", "PosBarArriba", "PosBarEsquerda", "PosBarDereita"};
    auto *released = shell::ControlNamed<QCheckBox>(*this, box);
    // Exactly one side stays chosen: an unchecked bottom hands over to the
    // top, any other unchecked side to the bottom.
    const char *chosen = box;
    if (!released->isChecked())
        chosen = std::string_view(box) == "PosBarAbaixo" ? "PosBarArriba" : "PosBarAbaixo";
    // Writing all four is harmless because setChecked emits no click and the handler is not
    // entered again. The names are compared by content, as equal literals from different places
    // need not share an address.
    for (const char *name : boxes)
        shell::ControlNamed<QCheckBox>(*this, name)->setChecked(std::string_view(name) == chosen);
}

// Copies the state of PonoMenu to the boxes listed, replacing whatever was chosen in them one by
// one. It works one way: changing one of those boxes leaves PonoMenu as it is.
void TMPizarraW::PonoMenuClick()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "PonoMenu")->isChecked();
    for (const char *box : {"ponCerrar", "ponRestaurar", "ponRotar", "ponMenos", "ponMais"})
        shell::ControlNamed<QCheckBox>(*this, box)->setChecked(on);
}

// Shows or hides everything else in the group, and goes by parentage rather than by a list of
// names, so a control added to CajaNTexto is covered without a change here.
void TMPizarraW::ponTextoNuevoClick()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "ponTextoNuevo")->isChecked();
    auto *group = shell::ControlNamed<QGroupBox>(*this, "CajaNTexto");
    // Direct children are enough, since whatever lies inside them is hidden along with them. The
    // check box is left out because, once hidden, it could not be used to bring the group back.
    for (QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != shell::ControlNamed<QWidget>(*this, "ponTextoNuevo"))
            child->setVisible(on);
}

// The fields are disabled, not hidden or emptied, so their values survive while drawing is off.
// The names are listed by hand: a new field in GroupBox13 follows the check box once it is added
// here.
void TMPizarraW::HaiDebuxarClick()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "HaiDebuxar")->isChecked();
    for (const char *field : {"txtDebuxar", "e_cancelar", "corini", "n_ancho", "e_aceptar", "txtPencil",
                              "txtBallpen", "txtMarker", "txtEraser", "txtFill", "txtRectangle", "txtLine",
                              "txtCircle", "txtPoly", "txtPoint"})
        shell::ControlNamed<QWidget>(*this, field)->setEnabled(on);
}

// Enables the numbered texts with the check box; txtBack, which has no number, is not touched.
void TMPizarraW::HaiBackClick()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "HaiBack")->isChecked();
    // The loop makes the names txtBack1 to txtBack8. The pointer from constData() belongs to a
    // temporary that lasts to the end of the statement, which covers the lookup; it must not be
    // kept for later.
    for (int k = 1; k <= 8; ++k)
        shell::ControlNamed<QWidget>(*this, QStringLiteral("txtBack%1").arg(k).toLatin1().constData())
            ->setEnabled(on);
}

// The sense is reversed: with automatic size on, the two boxes are disabled but keep their numbers
// for when it is switched off.
void TMPizarraW::CheckAutoClick()
{
    const bool automatic = shell::ControlNamed<QCheckBox>(*this, "CheckAuto")->isChecked();
    shell::ControlNamed<QWidget>(*this, "fUpAncho")->setEnabled(!automatic);
    shell::ControlNamed<QWidget>(*this, "fUpAlto")->setEnabled(!automatic);
}

void TMPizarraW::SpeedButton3Click()
{
    auto *field = shell::ControlNamed<QLineEdit>(*this, "arquivoFondo");
    // Without a picked file both the field and the images stay as they were.
    if (!shell::PickMediaFile(QStringLiteral("AbreVarios"), field))
        return;
    // The path is read back from the field that PickMediaFile was given, so image and field agree
    // on the file.
    shell::ControlNamed<formkit::ImageView>(*this, "ImageFondo")->loadFromFile(field->text());
    shell::ControlNamed<formkit::ImageView>(*this, "ImaxenF")->loadFromFile(field->text());
}

void TMPizarraW::SpeedButton6Click()
{
    shell::ControlNamed<QLineEdit>(*this, "arquivoFondo")->clear();
    shell::ControlNamed<formkit::ImageView>(*this, "ImageFondo")->clearImage();
}

// ---- Images grid.

void TMPizarraW::AddPictures(const QStringList &files)
{
    // Finds the first free row and fills on from there. This relies on the list having no gaps,
    // which DeleteRow preserves by moving the later rows up. With a full list the row ends at
    // PictureRows and nothing is added.
    int row = 1;
    while (row < PictureRows && !m_pictures->cell(0, row).isEmpty())
        ++row;
    for (const QString &file : files) {
        // Files that no longer fit are left out. Row 0 is the heading, so the grid takes
        // PictureRows - 1 pictures.
        if (row >= PictureRows)
            break;
        const QImage picture = shell::LoadPicture(file);
        // The cell gets the path that CopyToPickedMedia returns, while the size was read from the
        // file as picked. A picture of 640 by 480 starts with "640" and "480" as its box.
        m_pictures->setCell(0, row, shell::CopyToPickedMedia(file));
        m_pictures->setCell(1, row, QString::number(picture.width()));
        m_pictures->setCell(2, row, QString::number(picture.height()));
        // "=" means that the picture serves as its own thumbnail; PanelFrases1SelectCell reads it
        // that way.
        m_pictures->setCell(3, row, QStringLiteral("="));
        ++row;
    }
    // The current row has not changed, though it may just have been filled, so the fields are
    // refreshed by hand.
    PanelFrases1SelectCell();
}

void TMPizarraW::PanelFrases1DblClick()
{
    const int row = m_pictures->currentRow();
    // A double click adds to a free row; a row that holds a picture is left alone.
    if (row < 1 || holdsItem(*m_pictures, row))
        return;
    QStringList files;
    if (shell::RunMainFileDialog(QStringLiteral("AbreVarios"))) {
        const formkit::FileDialog &dialog = shell::MainFileDialog(QStringLiteral("AbreVarios"));
        // Several chosen files come in files; when that list is empty, the single fileName is
        // used. If the dialog was cancelled the list stays empty, and AddPictures does no more
        // than refresh the fields.
        files = dialog.files.isEmpty() ? QStringList{dialog.fileName} : dialog.files;
    }
    AddPictures(files);
}

// Copies the current row into the fields and images beneath the grid. It is called on a change of
// row and also after the row's content was replaced under an unchanged selection.
void TMPizarraW::PanelFrases1SelectCell()
{
    // What the fields show from here on is the row's as it is.
    const shell::FilledOnExit filled(m_pictureForm);
    const int row = m_pictures->currentRow();
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImageMeteTexto");
    auto *thumbnail = shell::ControlNamed<formkit::ImageView>(*this, "ImaxeMiniatura");
    auto *width = shell::ControlNamed<QSpinBox>(*this, "anchoIma");
    auto *height = shell::ControlNamed<QSpinBox>(*this, "altoIma");
    if (!holdsItem(*m_pictures, row)) {
        preview->hide();
        thumbnail->hide();
        // Zero lies below the range of 5 to 10000 that the table gives these boxes, so they settle
        // on their minimum.
        width->setValue(0);
        height->setValue(0);
        return;
    }
    const int w = m_pictures->cell(1, row).toInt();
    // A height of at least 1 keeps the divisions below valid when the cell is empty or 0.
    const int h = std::max(1, m_pictures->cell(2, row).toInt());
    preview->loadFromFile(m_pictures->cell(0, row));
    // Scales to the fixed height of 80 and caps the width: 640 by 480 gives 640 * 80 / 480 = 106,
    // and 1000 by 500 would give 160 and is held to 106.
    preview->setFixedWidth(std::min(106, w * 80 / h));
    width->setValue(w);
    height->setValue(h);
    const QString mini = m_pictures->cell(3, row);
    shell::ControlNamed<QLineEdit>(*this, "arquivoMini")->setText(mini);
    if (mini == QLatin1String("=") || mini.isEmpty()) {
        thumbnail->loadFromFile(m_pictures->cell(0, row));
        // The same sum for a height of 45: 640 by 480 gives exactly the limit of 60.
        thumbnail->setFixedWidth(std::min(60, w * 45 / h));
    } else {
        // A thumbnail of its own can have other proportions than the picture, so its width follows
        // from its own size and not from the row's numbers.
        const QImage own = shell::LoadPicture(mini);
        thumbnail->loadFromFile(mini);
        thumbnail->setFixedWidth(std::min(60, own.width() * 45 / std::max(1, own.height())));
    }
    // A free row hid both images, so they are shown again here.
    preview->show();
    thumbnail->show();
}

// Writes the size and thumbnail fields into a row that holds a picture; callers check that first.
// The size typed is a box to fit into, not the final size, and the spin boxes themselves are not
// changed.
void TMPizarraW::fitPicture(int row)
{
    const int boxWidth = shell::ControlNamed<QSpinBox>(*this, "anchoIma")->value();
    const int boxHeight = shell::ControlNamed<QSpinBox>(*this, "altoIma")->value();
    // The picture is read again each time, so the fit starts from its real size. Starting from the
    // numbers in the cells would make a picture that was once shrunk impossible to enlarge again.
    const QImage picture = shell::LoadPicture(m_pictures->cell(0, row));
    // A picture that fits is not blown up: 400 by 300 in a box of 1000 by 1000 is stored as 400
    // and 300. One that exceeds the box in either direction goes through FitToBox.
    const QSize fitted = picture.width() <= boxWidth && picture.height() <= boxHeight
                             ? picture.size()
                             : shell::FitToBox(picture.size(), boxWidth, boxHeight);
    m_pictures->setCell(1, row, QString::number(fitted.width()));
    m_pictures->setCell(2, row, QString::number(fitted.height()));
    auto *mini = shell::ControlNamed<QLineEdit>(*this, "arquivoMini");
    // An empty thumbnail field is turned into "=", so the cell says plainly that the picture
    // stands for itself.
    if (mini->text().isEmpty())
        mini->setText(QStringLiteral("="));
    m_pictures->setCell(3, row, mini->text());
}

void TMPizarraW::PalabraAceptarClick()
{
    const int row = m_pictures->currentRow();
    if (!holdsItem(*m_pictures, row))
        return;
    fitPicture(row);
    // Marked as stored before the row changes; otherwise the move below would find the fields
    // still changed and store them a second time.
    m_pictureForm->filled();
    // On the last row the selection stays where it is.
    if (row < PictureRows - 1) {
        m_pictures->setCurrentCell(row + 1, 0);
        m_pictures->setFocus();
    }
}

// Gives every picture in the list the size now in the boxes; the thumbnail field goes to the
// current row alone, by way of fitPicture.
void TMPizarraW::Button1Click()
{
    const int row = m_pictures->currentRow();
    if (holdsItem(*m_pictures, row))
        fitPicture(row);
    const QString width = QString::number(shell::ControlNamed<QSpinBox>(*this, "anchoIma")->value());
    const QString height = QString::number(shell::ControlNamed<QSpinBox>(*this, "altoIma")->value());
    // The numbers are written as typed, without regard to the proportions of each picture. The
    // heading and free rows are passed over, so no size appears in a row without a picture.
    for (int r = 1; r < PictureRows; ++r)
        if (holdsItem(*m_pictures, r)) {
            m_pictures->setCell(1, r, width);
            m_pictures->setCell(2, r, height);
        }
}

void TMPizarraW::SpeedButton1Click()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreVarios")))
        return;
    const QString copy =
        shell::CopyToPickedMedia(shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName);
    // The choice goes into the field, not into the grid; it reaches the row when fitPicture runs
    // for it.
    shell::ControlNamed<QLineEdit>(*this, "arquivoMini")->setText(copy);
    shell::ControlNamed<formkit::ImageView>(*this, "ImaxeMiniatura")->loadFromFile(copy);
}

void TMPizarraW::SpeedButton2Click()
{
    shell::ControlNamed<QLineEdit>(*this, "arquivoMini")->setText(QStringLiteral("="));
}

// Removes an item from the picture, video or sound list after asking. The grid keeps its number of
// rows: the later ones move up and a blank row is left at the end.
void TMPizarraW::DeleteRow(formkit::StringGrid &grid)
{
    const int row = grid.currentRow();
    if (!holdsItem(grid, row))
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    const int last = grid.rowCount() - 1;
    // Goes from top to bottom, so each row is read before it is overwritten. Deleting row 2 of 3
    // items copies row 3 into 2 and then the free row 4 into 3.
    for (int r = row; r < last; ++r)
        for (int column = 0; column < MediaColumns; ++column)
            grid.setCell(column, r, grid.cell(column, r + 1));
    // The last row has no successor to copy from and would otherwise remain as a duplicate of the
    // one above it.
    for (int column = 0; column < MediaColumns; ++column)
        grid.setCell(column, last, QString());
    // The fields show the picture that took the row, not the one deleted.
    if (&grid == m_pictures)
        PanelFrases1SelectCell();
}

void TMPizarraW::MoveRowUp(formkit::StringGrid &grid)
{
    const int row = grid.currentRow();
    // Row 1 cannot rise, since the heading is above it.
    if (row < 2 || !holdsItem(grid, row))
        return;
    // What is typed for the row goes with it.
    if (!keepTyped(grid))
        return;
    // A text row also takes its hidden columns along; with fewer columns the words would move and
    // leave their look behind.
    swapRows(grid, row, row - 1, &grid == m_texts ? TextColumns : MediaColumns);
    // The selection follows the item, so pressing the button again carries it on.
    grid.setCurrentCell(row - 1, 0);
    if (&grid == m_texts)
        ShowTextPresetRow();
}

void TMPizarraW::MoveRowDown(formkit::StringGrid &grid)
{
    const int row = grid.currentRow();
    // The row below must be taken as well. That stops the last item from sinking into the free
    // rows, which would open a gap, and it covers the end of the grid too.
    if (!holdsItem(grid, row) || !holdsItem(grid, row + 1))
        return;
    // What is typed for the row goes with it.
    if (!keepTyped(grid))
        return;
    swapRows(grid, row, row + 1, &grid == m_texts ? TextColumns : MediaColumns);
    grid.setCurrentCell(row + 1, 0);
    if (&grid == m_texts)
        ShowTextPresetRow();
}

// ---- Texts grid.

void TMPizarraW::SpeedButton7Click()
{
    // Stores the fields, then moves on to the next row so that several presets can be entered one
    // after another.
    const int row = storeTextPreset();
    // Comes before the change of row, so that the move does not store the same fields again.
    m_textForm->filled();
    // A result of -1 means nothing was stored, and the selection then stays. It also stays on the
    // last row.
    if (row >= 1 && row < TextRows - 1)
        m_texts->setCurrentCell(row + 1, 0);
    shell::CompactGridRows(*m_texts);
    // When the row arrived at is free, this empties the words and keeps the look for the next
    // preset.
    ShowTextPresetRow();
}

// Stores what is typed for the grid's current row before the row is moved. A false answer tells
// the caller to leave the rows as they are; videos and sounds have no fields and pass straight
// through.
bool TMPizarraW::keepTyped(formkit::StringGrid &grid)
{
    if (&grid == m_texts)
        return m_textForm->keep();
    if (&grid == m_pictures)
        return m_pictureForm->keep();
    return true;
}

// Writes the fields into the current row of the text grid and returns the row written, or -1 if
// there was nothing to store. It serves both the store button and the ItemForm.
int TMPizarraW::storeTextPreset()
{
    int row = m_texts->currentRow();
    // A preset without a text is none: settings alone make no row.
    if ((row < 1 || m_texts->cell(0, row).isEmpty()) &&
        shell::ControlNamed<QPlainTextEdit>(*this, "Texto1")->toPlainText().isEmpty())
        return -1;
    if (row < 1) {
        // Typed before any preset was chosen: a new preset, in the first free
        // row (never over the first preset).
        row = 1;
        // The bound keeps the search inside the grid, so row ends at TextRows - 1 at the latest.
        while (row < TextRows - 1 && !m_texts->cell(0, row).isEmpty())
            ++row;
    }
    // A taken row whose words were deleted gets this far and is written with an empty column 0,
    // which makes it count as free for the checks elsewhere.
    for (int column = 0; column < int(std::size(presetFields)); ++column) {
        const PresetField &field = presetFields[column];
        QString value;
        switch (field.kind) {
        case PresetField::Text:
            // Line breaks in the words are kept in the cell and come back when the preset is
            // shown.
            value = shell::ControlNamed<QPlainTextEdit>(*this, field.name)->toPlainText();
            break;
        case PresetField::Spin:
            value = QString::number(shell::ControlNamed<QSpinBox>(*this, field.name)->value());
            break;
        case PresetField::Check:
            // ShowTextPresetRow compares with exactly "1", so the two texts must stay as they are.
            value = shell::ControlNamed<QCheckBox>(*this, field.name)->isChecked() ? QStringLiteral("1")
                                                                                  : QStringLiteral("0");
            break;
        case PresetField::Font:
            value = shell::ControlNamed<QLineEdit>(*this, field.name)->text();
            break;
        case PresetField::Colour:
            // A colour with a name is stored by it, 0xFFFFFF as "clWhite"; others become "$" and
            // digits.
            value = pizarra::ColourText(shell::ControlNamed<formkit::ColorButton>(*this, field.name)->buttonColor());
            break;
        case PresetField::Combo:
            value = formkit::ChosenValue(*shell::ControlNamed<QComboBox>(*this, field.name));
            break;
        }
        m_texts->setCell(column, row, value);
    }
    shell::CompactGridRows(*m_texts);
    // This is the row that was written; it is not worked out again after the compacting.
    return row;
}

// Deletes a preset with all its TextColumns, hidden ones included, which DeleteRow would not move
// for this grid.
void TMPizarraW::SpeedButton11Click()
{
    const int row = m_texts->currentRow();
    if (row < 1)
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // The bound stops one row short of the end because each step reads row r + 1; the last row is
    // blanked separately.
    for (int r = row; r < TextRows - 1; ++r)
        for (int column = 0; column < TextColumns; ++column)
            m_texts->setCell(column, r, m_texts->cell(column, r + 1));
    for (int column = 0; column < TextColumns; ++column)
        m_texts->setCell(column, TextRows - 1, QString());
    ShowTextPresetRow();
    shell::CompactGridRows(*m_texts);
}

void TMPizarraW::SpeedButton9Click()
{
    // MoveRowUp recognises the text grid by its address, and then moves all its columns and
    // refreshes the preset fields.
    MoveRowUp(*m_texts);
}

void TMPizarraW::SpeedButton8Click()
{
    MoveRowDown(*m_texts);
}

// Opens the dialog for a video or sound, on the row double-clicked if it is taken, or else on a
// free one close below the items.
void TMPizarraW::OpenMediaDialog(formkit::StringGrid &grid)
{
    int row = grid.currentRow();
    if (row < 1)
        return;
    // Climbs while both this row and the one above are free, so that a new item leaves no gap.
    // With items in rows 1 and 2, a double click on row 7 ends on row 3; in an empty grid it ends
    // on row 1.
    while (row > 1 && grid.cell(0, row).isEmpty() && grid.cell(0, row - 1).isEmpty())
        --row;
    // The dialog is given the grid but no row number, so the adjusted row is marked as the current
    // one.
    grid.setCurrentCell(row, 0);
    // The last argument is true for the video grid and false for the sounds, the one difference
    // between the two uses.
    TPonAudioVideoW dialog(*this, grid, &grid == m_videos);
    dialog.runModal();
}

} // namespace pages
