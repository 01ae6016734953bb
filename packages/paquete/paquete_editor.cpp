/*
 * Builds the package editor from a table of control rows and keeps the package's contents in
 * string grids that buttons and modal dialogs change. The constructor makes the controls, then
 * their captions, grids and signal connections, since later steps look up by name what earlier
 * ones made. Double clicks on the activity and menu grids open a dialog, after which the rows are
 * packed and what depends on them is worked out again. Each menu lives in a full data grid and a
 * narrow view, and a row number must name the same item in both. ApplyRestoredState derives
 * visibility and enabling again from restored values.
 */
#include "paquete_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "paquete_copies.h"
#include "paquete_dialogs.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace packages {

// These two strings belong to the namespace and not to one editor. The constructor empties both,
// so a new editor does not start with text left by an earlier one.
QString PackageSideMenuHtml;
QString PackageActivityListHtml;

using formkit::Kind;
using namespace paquete;

namespace {

using enum shell::ControlFlag;
using shell::cell;

constexpr int White = 0xFFFFFF;
constexpr int Black = 0x000000;
constexpr int SelectedCellColour = 0x99CCCC;

// One loader serves all editors. It stays null until SetThemeLoader is called, and ComboTemaChange
// tests for that.
TAPaqueteW::ThemeLoader themeLoader = nullptr;

// clang-format off
const shell::ControlRow contentRows[] = {
    // Tab 1: the activities (the shared content tab under its own name).
    {"GroupArquivos", Kind::GroupBox, "TabXera", "", Holder, 0, {}, shell::inColumn(1), "PaquetePlexon"},
    {"dclic", Kind::Label, "GroupArquivos", ">>>", NoFlag, 0, {}, cell(0, 0, 1, 5)},
    {"TablaArquivos", Kind::StringGrid, "GroupArquivos", "", NoFlag, 0, {}, cell(1, 0, 1, 5)},
    {"Arriba", Kind::SpeedButton, "GroupArquivos", "▲", NoFlag, 0, {}, cell(2, 0)},
    {"Abaixo", Kind::SpeedButton, "GroupArquivos", "▼", NoFlag, 0, {}, cell(2, 1)},
    {"Borra", Kind::SpeedButton, "GroupArquivos", "✖", NoFlag, 0, {}, cell(2, 2)},
    {"Abaixo1", Kind::SpeedButton, "GroupArquivos", "🌐", NoFlag, 0, {}, cell(2, 3)},

    // Tab 2: titles, menus and buttons.
    {"TabPar", Kind::TabSheet, "PageControl1", "2.- Menús", Scrolled},
    {"GroupTitulos", Kind::GroupBox, "TabPar", "", Holder, 0, {}, {}, "PaqueteTitulo"},
    {"Label6", Kind::Label, "GroupTitulos", "Título", NoFlag, 0, {}, cell(0, 0)},
    {"Tit", Kind::Edit, "GroupTitulos", "", NoFlag, 100, {}, cell(0, 1)},
    {"Subtit", Kind::Edit, "GroupTitulos", "", NoFlag, 0, {}, cell(1, 1), "Subtitulo"},
    {"Tit_paxinas", Kind::Edit, "GroupTitulos", "", NoFlag, 100, {}, cell(2, 1), "PaqueteTitulo"},
    {"engade13", Kind::SpeedButton, "GroupTitulos", "⇩", Hidden, 0, {}, cell(2, 2)},
    {"Pe_pax", Kind::Edit, "GroupTitulos", "", NoFlag, 0, {}, cell(3, 1), "PePaxina"},
    {"Label7", Kind::Label, "GroupTitulos", "", NoFlag, 0, {}, cell(4, 0, 1, 3)},
    {"GroupMenuPri", Kind::GroupBox, "TabPar", "", Holder, 0, {}, {}, "MenuPrincipal"},
    {"CabeLiga", Kind::Edit, "GroupMenuPri", "", NoFlag, 15, {}, cell(0, 1), "Cabeceira"},
    {"TablaMenuPri", Kind::StringGrid, "GroupMenuPri", "", NoFlag, 0, {}, cell(1, 0, 3, 2)},
    {"arribaMenuPri", Kind::SpeedButton, "GroupMenuPri", "▲", NoFlag, 0, {}, cell(1, 2)},
    {"abaixoMenuPri", Kind::SpeedButton, "GroupMenuPri", "▼", NoFlag, 0, {}, cell(2, 2)},
    {"borraMenuPri", Kind::SpeedButton, "GroupMenuPri", "✖", NoFlag, 0, {}, cell(3, 2)},
    {"DatosMenuPrincipal", Kind::StringGrid, "GroupMenuPri", "", Hidden | Free},
    {"GroupMenuLat", Kind::GroupBox, "TabPar", "", Holder, 0, {}, {}, "MenuLateral"},
    {"CabeLatMenu", Kind::Edit, "GroupMenuLat", "", NoFlag, 15, {}, cell(0, 1), "Cabeceira"},
    {"TablaMenuLat", Kind::StringGrid, "GroupMenuLat", "", NoFlag, 0, {}, cell(1, 0, 3, 2)},
    {"arribaMenuLat", Kind::SpeedButton, "GroupMenuLat", "▲", NoFlag, 0, {}, cell(1, 2)},
    {"abaixoMenuLat", Kind::SpeedButton, "GroupMenuLat", "▼", NoFlag, 0, {}, cell(2, 2)},
    {"borraMenuLat", Kind::SpeedButton, "GroupMenuLat", "✖", NoFlag, 0, {}, cell(3, 2)},
    {"DatosMenuLateral", Kind::StringGrid, "GroupMenuLat", "", Hidden | Free},
    {"GroupBotons", Kind::GroupBox, "TabPar", "", Holder, 0, {}, {}, "boton"},
    {"CBoton", Kind::CheckBox, "GroupBotons", "Pechar", Checked},
    {"RadioPechar", Kind::RadioGroup, "GroupBotons", "|✖|URL", NoFlag, 0},
    {"PecharMandaA", Kind::Edit, "GroupBotons", "", NoFlag, 0, {}, {}, "Ligazon"},
    {"EtiquetaPechar", Kind::Edit, "GroupBotons", "", NoFlag, 0, {}, {}, "Pechar"},
    {"EtiquetaAxuda", Kind::Edit, "GroupBotons", "", NoFlag, 0, {}, {}, "PanelAxuda"},
    {"CheckIndice", Kind::CheckBox, "GroupBotons", "Indice", Hidden},
    {"GroupIndice", Kind::GroupBox, "TabPar", "", Holder, 0, {}, {}, "Indice"},
    {"TexPPax", Kind::Label, "GroupIndice", "Enunciado", Hidden, 0, {}, cell(0, 0)},
    {"EnunIndice", Kind::Edit, "GroupIndice", "", Hidden, 0, {}, cell(0, 1)},
    {"Cabe2", Kind::Label, "GroupIndice", "Cabeceira", Hidden, 0, {}, cell(1, 0)},
    {"CabePri", Kind::Edit, "GroupIndice", "", Hidden, 40, {}, cell(1, 1)},
    {"CheckCentra", Kind::CheckBox, "GroupIndice", "Centrar", Hidden | Checked, 0, {}, cell(2, 0, 1, 2)},
    {"GroupTaPanta", Kind::GroupBox, "GroupIndice", "Tamano", Hidden, 0, {}, cell(3, 0, 1, 2)},
    {"UpDown3", Kind::SpinEdit, "GroupTaPanta", "", NoFlag, 1010, {200, 3000, 10}, {}, "ancho"},
    {"UpDown4", Kind::SpinEdit, "GroupTaPanta", "", NoFlag, 700, {100, 2000, 10}, {}, "alto"},

    // Tab 3: publication, look, users, report.
    {"TabAsp", Kind::TabSheet, "PageControl1", "3.- Aspecto", Scrolled},
    {"BPublicar", Kind::GroupBox, "TabAsp", "", Shared},
    {"GroupTema", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "Tema"},
    {"ComboTema", Kind::ComboBox, "GroupTema", "", CaptionAsHint, -1, {}, cell(0, 0, 1, 2), "Tema"},
    {"mostraImaxe", Kind::Image, "GroupTema", "", NoFlag, 0, {}, cell(1, 0, 1, 2)},
    {"SombraIma", Kind::CheckBox, "GroupTema", "Sombra", Checked, 0, {}, cell(2, 0)},
    {"Fonte", Kind::CheckBox, "GroupTema", "Fonte", NoFlag, 0, {}, cell(3, 0)},
    {"FonteActividade", Kind::Edit, "GroupTema", DefaultFont, ReadOnly | Disabled, 0, {}, cell(3, 1)},
    {"SpeedButton21", Kind::SpeedButton, "GroupTema", "A", Disabled, 0, {}, cell(3, 2)},
    {"GroupFondo", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "Fondo"},
    {"HaiFondo", Kind::CheckBox, "GroupFondo", "Fondo", NoFlag, 0, {}, cell(0, 0)},
    {"FondoPaxina", Kind::Edit, "GroupFondo", "", ReadOnly | Disabled, 0, {}, cell(1, 0)},
    {"SpeedButton5", Kind::SpeedButton, "GroupFondo", "…", Disabled, 0, {}, cell(1, 1)},
    {"SpeedButton6", Kind::SpeedButton, "GroupFondo", "✖", Disabled, 0, {}, cell(1, 2)},
    {"backPositionPaxina", Kind::ComboBox, "GroupFondo", "bottom|center|inherit|left|right|top", Disabled | CaptionAsHint, 1, {}, cell(2, 0), "ServPosicionFondo"},
    {"backRepeatPaxina", Kind::ComboBox, "GroupFondo", "inherit|no-repeat|repeat|repeat-x|repeat-y", Disabled | CaptionAsHint, 2, {}, cell(3, 0), "ServRepeticionFondo"},
    {"ColorPaxina", Kind::ColorButton, "GroupFondo", "", Disabled | CaptionAsHint, White, {}, cell(4, 0), "Fondo"},
    {"GroupCores", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "Cores"},
    {"Cor", Kind::CheckBox, "GroupCores", "Cores", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"Fondo", Kind::Label, "GroupCores", "Fondo", Disabled, 0, {}, cell(1, 0)},
    {"FondoCor", Kind::ColorButton, "GroupCores", "", Disabled, White, {}, cell(1, 1)},
    {"Seleccion", Kind::Label, "GroupCores", "Selección", Disabled, 0, {}, cell(2, 0)},
    {"SeleccionCor", Kind::ColorButton, "GroupCores", "", Disabled, 0xCCCCCC, {}, cell(2, 1)},
    {"boton", Kind::Label, "GroupCores", "Botóns", Disabled, 0, {}, cell(3, 0)},
    {"botonCor", Kind::ColorButton, "GroupCores", "", Disabled, 0xC0C0C0, {}, cell(3, 1)},
    {"BFonte", Kind::Label, "GroupCores", "Texto", Disabled, 0, {}, cell(4, 0)},
    {"fonteCor", Kind::ColorButton, "GroupCores", "", Disabled, Black, {}, cell(4, 1)},
    {"GroupFontes", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "Fonte"},
    {"haiFonte", Kind::CheckBox, "GroupFontes", "Fonte", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"Label12", Kind::Label, "GroupFontes", "Actividade", Disabled, 0, {}, cell(1, 0)},
    {"nFonteActividade", Kind::Edit, "GroupFontes", DefaultFont, ReadOnly | Disabled, 0, {}, cell(1, 1)},
    {"SpeedButton22", Kind::SpeedButton, "GroupFontes", "A", Disabled, 0, {}, cell(1, 2)},
    {"Label13", Kind::Label, "GroupFontes", "Mensaxe", Disabled, 0, {}, cell(2, 0)},
    {"nFonteMensaxe", Kind::Edit, "GroupFontes", DefaultFont, ReadOnly | Disabled, 0, {}, cell(2, 1)},
    {"SpeedButton23", Kind::SpeedButton, "GroupFontes", "A", Disabled, 0, {}, cell(2, 2)},
    {"Label14", Kind::Label, "GroupFontes", "Enunciado", Disabled, 0, {}, cell(3, 0)},
    {"nFonteEnunciado", Kind::Edit, "GroupFontes", DefaultFont, ReadOnly | Disabled, 0, {}, cell(3, 1)},
    {"SpeedButton24", Kind::SpeedButton, "GroupFontes", "A", Disabled, 0, {}, cell(3, 2)},
    {"SpeedButton25", Kind::SpeedButton, "GroupFontes", "=", Disabled, 0, {}, cell(4, 2)},
    {"GroupUsuarios", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "Usuarios"},
    {"DirectorioUsuarios", Kind::DirectoryEdit, "GroupUsuarios", "", CaptionAsHint, 0, {}, cell(0, 0, 1, 2), "ServCartafolUsuarios"},
    {"bordeUsuarios", Kind::Shape, "GroupUsuarios", "", Hidden | Free},
    {"userGoTo", Kind::CheckBox, "GroupUsuarios", "", Disabled, 0, {}, cell(1, 0)},
    {"MensaUserGoTo", Kind::Edit, "GroupUsuarios", "Would you like to start on this activity:", Disabled, 0, {}, cell(1, 1)},
    {"Mensaxe", Kind::CheckBox, "GroupUsuarios", "Mensaxes", Disabled, 0, {}, cell(2, 0, 1, 2)},
    {"GroupAvalia", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "Autoavaliacion"},
    {"Autoavaliacion", Kind::CheckBox, "GroupAvalia", "Autoavaliacion", Checked, 0, {}, cell(0, 0, 1, 4)},
    {"AnchoAva", Kind::SpinEdit, "GroupAvalia", "", NoFlag, 800, {200, 2000}, cell(1, 1), "ancho"},
    {"AltoAva", Kind::SpinEdit, "GroupAvalia", "", NoFlag, 600, {200, 2000}, cell(1, 3), "alto"},
    {"AvaliaTextoTitulo", Kind::Edit, "GroupAvalia", "", NoFlag, 0, {}, cell(2, 1, 1, 3), "PaqueteTitulo"},
    {"RadioButton1", Kind::RadioButton, "GroupAvalia", "↖", NoFlag, 0, {}, cell(3, 0)},
    {"RadioButton2", Kind::RadioButton, "GroupAvalia", "↗", Checked, 0, {}, cell(3, 1)},
    {"RadioButton3", Kind::RadioButton, "GroupAvalia", "↙", NoFlag, 0, {}, cell(3, 2)},
    {"RadioButton4", Kind::RadioButton, "GroupAvalia", "↘", NoFlag, 0, {}, cell(3, 3)},
    {"GroupMoodle", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "NotaMoodle"},
    {"Punt001", Kind::RadioButton, "GroupMoodle", "puntos", Checked, 0, {}, shell::inRow()},
    {"ActiM", Kind::RadioButton, "GroupMoodle", "actividades", NoFlag, 0, {}, shell::inRow(1)},
    {"GroupResponsive", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "Responsive"},
    {"scroll", Kind::CheckBox, "GroupResponsive", "Scroll", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"LabelV", Kind::Label, "GroupResponsive", "▯", NoFlag, 0, {}, cell(1, 1)},
    {"LabelH", Kind::Label, "GroupResponsive", "▭", NoFlag, 0, {}, cell(1, 2)},
    {"LabelPC", Kind::Label, "GroupResponsive", "🖥", NoFlag, 0, {}, cell(2, 0)},
    {"ResPC_in", Kind::CheckBox, "GroupResponsive", "", CaptionAsHint, 0, {}, cell(2, 1), "Responsive"},
    {"ResPC_out", Kind::CheckBox, "GroupResponsive", "", CaptionAsHint, 0, {}, cell(2, 2), "Responsive"},
    {"LabelMobile", Kind::Label, "GroupResponsive", "📱", NoFlag, 0, {}, cell(3, 0)},
    {"ResMobile_in", Kind::CheckBox, "GroupResponsive", "", CaptionAsHint, 0, {}, cell(3, 1), "Responsive"},
    {"ResMobile_out", Kind::CheckBox, "GroupResponsive", "", CaptionAsHint, 0, {}, cell(3, 2), "Responsive"},
    {"LabelTablet", Kind::Label, "GroupResponsive", "▭▯", NoFlag, 0, {}, cell(4, 0)},
    {"ResTablet_in", Kind::CheckBox, "GroupResponsive", "", CaptionAsHint, 0, {}, cell(4, 1), "Responsive"},
    {"ResTablet_out", Kind::CheckBox, "GroupResponsive", "", CaptionAsHint, 0, {}, cell(4, 2), "Responsive"},
    {"engade14", Kind::SpeedButton, "GroupResponsive", "⇄", NoFlag, 0, {}, cell(5, 2)},
    {"GroupAcc", Kind::GroupBox, "TabAsp", "", Holder, 0, {}, {}, "Accesibilidade"},
    {"b_accaudio", Kind::CheckBox, "GroupAcc", "🔊", NoFlag, 0, {}, shell::inColumn()},
    {"b_accfont", Kind::CheckBox, "GroupAcc", "A+ A−", NoFlag, 0, {}, shell::inColumn()},
    {"b_acctype", Kind::CheckBox, "GroupAcc", "Aa", NoFlag, 0, {}, shell::inColumn()},
    {"b_acctrans", Kind::CheckBox, "GroupAcc", "🌍", NoFlag, 0, {}, shell::inColumn()},
    {"b_acc", Kind::CheckBox, "GroupAcc", "♿", NoFlag, 0, {}, shell::inColumn()},
    {"engade15", Kind::SpeedButton, "GroupAcc", "⇄", NoFlag, 0, {}, shell::inColumn()},

    // Tab 4: SCORM.
    {"TabSheet1", Kind::TabSheet, "PageControl1", "4.- SCORM", Scrolled},
    {"GroupCriterio", Kind::GroupBox, "TabSheet1", "", Holder, 0, {}, {}, "SCORMSelApa"},
    {"RBPuntos", Kind::RadioButton, "GroupCriterio", "puntos >", Checked, 0, {}, cell(0, 0)},
    {"maxPuntos", Kind::UpDown, "GroupCriterio", "", NoFlag, 10, {1, 100}, cell(0, 1)},
    {"Edit3", Kind::Edit, "GroupCriterio", "10", Hidden | Free},
    {"RBActividades", Kind::RadioButton, "GroupCriterio", "actividades >", NoFlag, 0, {}, cell(1, 0)},
    {"maxAct", Kind::UpDown, "GroupCriterio", "", NoFlag, 1, {1, 1}, cell(1, 1)},
    {"Edit4", Kind::Edit, "GroupCriterio", "1", Hidden | Free},
    {"GroupCurso", Kind::GroupBox, "TabSheet1", "", Holder, 0, {}, {}, "SCORMDescri"},
    {"ID_Curso", Kind::Edit, "GroupCurso", "", NoFlag, 6, {}, cell(0, 1), "SCORMIDCurso"},
    {"Version_Curso", Kind::Edit, "GroupCurso", "", NoFlag, 0, {}, cell(1, 1), "SCORMVersion"},
    {"Descri_Curso", Kind::Edit, "GroupCurso", "", NoFlag, 0, {}, cell(2, 1), "SCORMDescri"},
    {"Clave_Curso", Kind::Edit, "GroupCurso", "", NoFlag, 0, {}, cell(3, 1), "SCORMClave"},
    {"laContenedor", Kind::Label, "GroupCurso", "", NoFlag, 0, {}, cell(4, 0)},
    {"SCORMContenedor", Kind::Edit, "GroupCurso", "", NoFlag, 0, {}, cell(4, 1)},
    {"laActividade", Kind::Label, "GroupCurso", "", NoFlag, 0, {}, cell(5, 0)},
    {"SCORMActividade", Kind::Edit, "GroupCurso", "", NoFlag, 0, {}, cell(5, 1)},

    // Tab 5: video or audio.
    {"Media", Kind::TabSheet, "PageControl1", "5.- Media", Scrolled},
    {"haiMedia", Kind::CheckBox, "Media", "Video / Audio"},
    {"gmedia", Kind::GroupBox, "Media", "", Disabled},
    {"rtipo", Kind::RadioGroup, "gmedia", "|YouTube|Video|Audio", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"YouTube", Kind::GroupBox, "gmedia", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"idYT", Kind::Edit, "YouTube", "", NoFlag, 0, {}, cell(0, 1), "IdYouTube"},
    {"Video", Kind::GroupBox, "gmedia", "Video", Disabled, 0, {}, cell(2, 0, 1, 3)},
    {"mp4", Kind::Edit, "Video", "", ReadOnly, 0, {}, cell(0, 1), "ArquivoMP4"},
    {"ImaxenVEscolle14", Kind::SpeedButton, "Video", "…", NoFlag, 0, {}, cell(0, 2)},
    {"oggVideo", Kind::Edit, "Video", "", ReadOnly, 0, {}, cell(1, 1), "ArquivoOGV"},
    {"ImaxenVEscolle15", Kind::SpeedButton, "Video", "…", NoFlag, 0, {}, cell(1, 2)},
    {"SpeedButton26", Kind::SpeedButton, "Video", "✖", NoFlag, 0, {}, cell(0, 3)},
    {"SSonV", Kind::GroupBox, "gmedia", "Audio", Disabled, 0, {}, cell(3, 0, 1, 3)},
    {"mp3Text", Kind::Edit, "SSonV", "", ReadOnly, 0, {}, cell(0, 1), "SonMP3"},
    {"ImaxenVEscolle7", Kind::SpeedButton, "SSonV", "…", NoFlag, 0, {}, cell(0, 2)},
    {"oggText", Kind::Edit, "SSonV", "", ReadOnly, 0, {}, cell(1, 1), "SonOgg"},
    {"ImaxenVEscolle6", Kind::SpeedButton, "SSonV", "…", NoFlag, 0, {}, cell(1, 2)},
    {"SpeedButton20", Kind::SpeedButton, "SSonV", "✖", NoFlag, 0, {}, cell(0, 3)},
    {"AnchoVideo", Kind::SpinEdit, "gmedia", "", NoFlag, 500, {480, 2000}, cell(4, 1), "ancho"},
    {"AltoVideo", Kind::SpinEdit, "gmedia", "", NoFlag, 300, {270, 2000}, cell(5, 1), "alto"},
    {"GroupTexto1", Kind::GroupBox, "gmedia", "1", NoFlag, 0, {}, cell(6, 0, 1, 3)},
    {"FonteMedia1", Kind::Edit, "GroupTexto1", DefaultFont, ReadOnly | CaptionAsHint, 0, {}, shell::inRow(1), "Fonte"},
    {"SpeedButton27", Kind::SpeedButton, "GroupTexto1", "A", NoFlag, 0, {}, shell::inRow()},
    {"tamaMedia1", Kind::SpinEdit, "GroupTexto1", "", CaptionAsHint, 24, {4, 100}, shell::inRow(), "Tamano"},
    {"corMedia1", Kind::ColorButton, "GroupTexto1", "", CaptionAsHint, Black, {}, shell::inRow(), "CorLetra"},
    {"negMedia1", Kind::CheckBox, "GroupTexto1", "B", NoFlag, 0, {}, shell::inRow()},
    {"GroupTexto2", Kind::GroupBox, "gmedia", "2", NoFlag, 0, {}, cell(7, 0, 1, 3)},
    {"FonteMedia2", Kind::Edit, "GroupTexto2", DefaultFont, ReadOnly | CaptionAsHint, 0, {}, shell::inRow(1), "Fonte"},
    {"SpeedButton28", Kind::SpeedButton, "GroupTexto2", "A", NoFlag, 0, {}, shell::inRow()},
    {"tamaMedia2", Kind::SpinEdit, "GroupTexto2", "", CaptionAsHint, 16, {4, 100}, shell::inRow(), "Tamano"},
    {"corMedia2", Kind::ColorButton, "GroupTexto2", "", CaptionAsHint, Black, {}, shell::inRow(), "CorLetra"},
    {"negMedia2", Kind::CheckBox, "GroupTexto2", "B", NoFlag, 0, {}, shell::inRow()},
    {"GroupVolver", Kind::GroupBox, "gmedia", "", NoFlag, 0, {}, cell(8, 0, 1, 3)},
    {"VolverAver", Kind::CheckBox, "GroupVolver", "⟲", NoFlag, 0, {}, shell::inRow()},
    {"txtVolverVer", Kind::Edit, "GroupVolver", "Watch it again", NoFlag, 0, {}, shell::inRow(1)},
    {"tamaVV", Kind::SpinEdit, "GroupVolver", "", CaptionAsHint, 28, {4, 100}, shell::inRow(), "Tamano"},
    {"TablaMedia", Kind::StringGrid, "gmedia", "", NoFlag, 0, {}, cell(9, 0, 1, 2)},
    {"SpeedButton29", Kind::SpeedButton, "gmedia", "✖", NoFlag, 0, {}, cell(9, 2)},

    {"DescribePlexon", Kind::Label, "Panel1", "", Hidden | Free},
    {"PaquetePlexon", Kind::Label, "Panel1", "", Hidden | Free},
    {"Timer2", Kind::Timer, "", "", NoFlag, 500},
};
// clang-format on

void setUpGrid(formkit::StringGrid *grid, int columns, int rows)
{
    // The row count includes the heading row, so callers with a number of entries pass one more.
    // Cells cannot be edited in place: contents change through the dialogs and buttons, which work
    // on the current row, and that is why whole single rows are selected.
    grid->setColCount(columns);
    grid->setRowCount(rows);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectedColor(SelectedCellColour);
}

// Here columns is the end of the range, not a number of cells counted from firstColumn. Cells to
// the left of firstColumn stay where they are, which lets the activity table keep its row numbers
// in order while the activities move.
void swapRows(formkit::StringGrid &grid, int a, int b, int firstColumn, int columns)
{
    for (int column = firstColumn; column < columns; ++column) {
        const QString kept = grid.cell(column, a);
        grid.setCell(column, a, grid.cell(column, b));
        grid.setCell(column, b, kept);
    }
}

// Character n (from 1) to m of text, as the captions built from the
// language texts count them.
QString charactersOf(const QString &text, int from, int to)
{
    // Both ends are included: 5 to 34 becomes mid(4, 30), at most 30 characters. A shorter text
    // gives what it has, and a start beyond its end gives an empty string.
    return text.mid(from - 1, to - from + 1);
}

// Changes the plain letters A to Z and leaves accented capitals alone, so "ÚNICA" becomes "Única".
// QString::toLower would change those as well.
QString lowerAtoZ(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return text;
}

} // namespace

// The order matters. Shared controls come first because buildContent looks some of them up by
// name; keyCaptions and setUpGrids need the controls and the grid pointers buildContent leaves
// behind. Handlers are bound after the form has been set up, so the changes made until then do not
// run them.
TAPaqueteW::TAPaqueteW(QWidget *parent)
    : formkit::Form(QStringLiteral("APaqueteW"), parent)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("PAQUETE"));
    // The type is dereferenced in the next line and again further down, so a missing registration
    // has to stop the construction here.
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("No type PAQUETE")));
    shell::BuildSharedControls(*this, shell::SharedControlsFor(*type));
    buildContent();
    keyCaptions();
    setUpGrids();
    PackageSideMenuHtml.clear();
    PackageActivityListHtml.clear();
    if (auto *themes = find<QComboBox>(QStringLiteral("ComboTema"))) {
        QStringList names = shell::ListSubfolders(shell::ProgramFolder + QStringLiteral("Plantillas/"));
        // Sorted without regard to case, so that capital letters do not all come before small
        // ones.
        names.sort(Qt::CaseInsensitive);
        // The list is the theme folders alone, so a new package starts on the first theme.
        themes->clear();
        themes->addItems(names);
        themes->setMaxVisibleItems(20);
    }
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    if (auto *tabs = find<QTabWidget>(QStringLiteral("PageControl1")))
        tabs->setCurrentIndex(0);
    bindHandlers();
    // Handlers run on later changes only. Calling them once here makes the enabled state of the
    // dependent controls agree with the values the form starts with.
    FonteChange();
    HaiFondoChange();
    CorChange();
    haiFonteChange();
    haiMediaClick();
    rtipoClick();
}

TAPaqueteW::~TAPaqueteW() = default;

// Creates the tabs' controls and fills the grid pointers that most other methods use without a
// null test; nothing that touches m_activities or the menu and media grids may run before it.
void TAPaqueteW::buildContent()
{
    shell::BuildControls(*this, contentRows);
    // What the pupils read of the package starts in the teacher's language.
    server::StartInInterfaceLanguage(shell::ControlNamed<QLineEdit>(*this, "MensaUserGoTo"),
                                     QStringLiteral("PaqIrActividade"));
    server::StartInInterfaceLanguage(shell::ControlNamed<QLineEdit>(*this, "txtVolverVer"),
                                     QStringLiteral("PaqVerDeNovo"));
    // Looked up once and kept, as these grids are used throughout the class. Most other controls
    // are looked up by name at the moment they are needed.
    m_activities = shell::ControlNamed<formkit::StringGrid>(*this, "TablaArquivos");
    m_mainView = shell::ControlNamed<formkit::StringGrid>(*this, "TablaMenuPri");
    m_sideView = shell::ControlNamed<formkit::StringGrid>(*this, "TablaMenuLat");
    m_mainData = shell::ControlNamed<formkit::StringGrid>(*this, "DatosMenuPrincipal");
    m_sideData = shell::ControlNamed<formkit::StringGrid>(*this, "DatosMenuLateral");
    m_media = shell::ControlNamed<formkit::StringGrid>(*this, "TablaMedia");
    for (const char *outline : {"bordeUsuarios"}) {
        auto *shape = shell::ControlNamed<formkit::Shape>(*this, outline);
        // An outline without a filling: the brush has no colour, so what lies behind the shape
        // stays visible.
        shape->setPenColor(BlinkColour);
        shape->setPenWidth(2);
        shape->setBrushColor(shell::clNone);
    }
    auto *combo = shell::ControlNamed<QComboBox>(*this, "ComboTema");
    combo->setMinimumWidth(220);
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "mostraImaxe");
    // The preview keeps one size and scales the image into it, so a change of theme does not shift
    // the controls around it.
    preview->setStretch(true);
    preview->setFixedSize(240, 150);
    shell::KeepCharacters(shell::ControlNamed<QWidget>(*this, "Directorio"), 30);
    shell::KeepCharacters(shell::ControlNamed<QWidget>(*this, "DirectorioUsuarios"), 30);
}

void TAPaqueteW::setUpGrids()
{
    // One row more than there are activities, because row 0 carries the headings.
    setUpGrid(m_activities, ActivityColumns, ActivityRows + 1);
    m_activities->setMinimumSize(640, 420);
    for (int row = 0; row <= ActivityRows; ++row)
        m_activities->setRowHeightOf(row, 16);
    // Rows without an activity get a height as well. A filled height therefore says nothing about
    // whether a row is in use; the methods here go by the title.
    for (int row = 1; row <= ActivityRows; ++row)
        m_activities->setCell(HeightColumn, row, QString::fromLatin1(DefaultHeight));
    // A reopened package's pages lie in the working folder: the teacher sees
    // the page as chosen (its folder and file), not the working folder's path.
    m_activities->setShownText(PageColumn, [](const QString &stored) {
        // Both paths are cleaned before they are compared, so differences in separators do not
        // matter. The closing slash is added after cleaning, which would remove it, and keeps a
        // neighbouring folder such as "Temp2" from matching "Temp".
        const QString work = QDir::cleanPath(shell::ProgramFolder + QStringLiteral("Temp")) +
                             QLatin1Char('/');
        if (!QDir::cleanPath(stored).startsWith(work))
            return stored;
        // With a stored path ending in "Temp/uno/uno.htm" the cell shows "uno/uno.htm". This
        // changes the display alone: code that needs the file still reads the full stored path.
        const QFileInfo page(stored);
        return page.dir().dirName() + QLatin1Char('/') + page.fileName();
    });
    // The copy's date beside the date of the activity's own page now. Their
    // headings are there for a package saved before rows kept them too.
    shell::SetHeadingKey(*m_activities, CopyDateColumn, QStringLiteral("PaqDataCopia"));
    shell::SetHeadingKey(*m_activities, OriginColumn, QStringLiteral("PaqDataPaxinaPropia"));
    m_activities->setShownText(CopyDateColumn, ShownDate);
    // The cell stores the path of the page that was picked but shows that page's date. Code
    // reading the cell gets the path and must not expect the date seen on screen.
    m_activities->setShownText(OriginColumn, ShownOwnPageDate);
    for (formkit::StringGrid *view : {m_mainView, m_sideView}) {
        // MenuRows already counts the heading row, unlike ActivityRows, so nothing is added here
        // and the last item row is MenuRows - 1.
        setUpGrid(view, MenuViewColumns, MenuRows);
        view->setMinimumSize(420, 200);
    }
    // The data grids hold the whole menu item, while the views show three of its values. These
    // headings are fixed words and do not follow the interface language.
    for (formkit::StringGrid *data : {m_mainData, m_sideData}) {
        setUpGrid(data, MenuDataColumns, MenuRows);
        const char *headings[] = {"INDICE", "TEXTO", "TIPO", "DESTINO", "ANCHO", "ALTO", "DATOS", "SCROLL"};
        for (int column = 0; column < MenuDataColumns; ++column)
            data->setCell(column, 0, QString::fromLatin1(headings[column]));
    }
    // As many rows as the activity table, with the heading row added in the same way.
    setUpGrid(m_media, MediaColumns, ActivityRows + 1);
    m_media->setMinimumSize(520, 300);
}

void TAPaqueteW::SetThemeLoader(ThemeLoader loader)
{
    // Replaces the loader for all editors. Passing null turns loading off, and choosing a theme
    // then does nothing beyond changing the combo box.
    themeLoader = loader;
}

void TAPaqueteW::ComboTemaChange()
{
    if (themeLoader)
        themeLoader(*this);
}

// Closes gaps by moving filled rows up one place at a time until a pass finds nothing to move.
// With keys A, empty, B, C the first pass lifts B to row 2, the second lifts C to row 3, and the
// third ends the loop. The order of the filled rows is kept, and the heading row and the columns
// left of keyColumn are not touched.
void TAPaqueteW::PackGridRows(formkit::StringGrid &grid, int keyColumn)
{
    const int last = grid.rowCount() - 1;
    bool moved = true;
    while (moved) {
        moved = false;
        for (int row = last; row >= 2; --row) {
            // A row moves only when it has a key and the row above has none. The row above is
            // overwritten whole from keyColumn on, so any values it still held without a key are
            // lost.
            if (grid.cell(keyColumn, row).isEmpty() || !grid.cell(keyColumn, row - 1).isEmpty())
                continue;
            for (int column = keyColumn; column < grid.colCount(); ++column) {
                grid.setCell(column, row - 1, grid.cell(column, row));
                // Emptying the source keeps the entry from standing in two rows. It also empties
                // cells that normally hold a default, such as an activity's height.
                grid.setCell(column, row, QString());
            }
            moved = true;
        }
    }
}

// Pairs a table row with its position among the titled rows, counted from 0. Titles in rows 1 and
// 3 give {1, 0} and {3, 1}, so code that needs the table must use the row, and code that needs the
// order the second number.
std::vector<ActivityRow> TAPaqueteW::TitledActivities() const
{
    std::vector<ActivityRow> rows;
    for (int row = 1; row <= paquete::ActivityRows; ++row)
        if (!m_activities->cell(TitleColumn, row).isEmpty())
            rows.push_back({row, static_cast<int>(rows.size())});
    return rows;
}

void TAPaqueteW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Leaving them out keeps FormShow to the times the program itself shows the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAPaqueteW::keyCaptions()
{
    // Captures nothing, and is copied into the functions below, which are kept after this method
    // has returned.
    const auto ui = [](const char *key) { return shell::UiText(QString::fromLatin1(key)); };
    // Each caption is made of interface texts again on every change of language.
    const auto caption = [this](const char *name, std::function<QString()> compose) {
        shell::SetComposedText(shell::ControlNamed<QWidget>(*this, name), std::move(compose));
    };
    for (const char *name : {"Cabe2", "Label6"})
        caption(name, [ui] { return ui("PaqueteTitulo"); });
    caption("Label12", [ui] { return ui("ActividadeTex"); });
    caption("Label13", [ui] { return ui("Mensaxe"); });
    caption("Label14", [ui] { return ui("Enunciado"); });
    caption("haiFonte", [ui] { return ui("Fonte"); });
    caption("HaiFondo", [ui] { return ui("Fondo"); });
    caption("laContenedor", [ui] {
        // From after the first "(" up to the last two characters.
        const QString text = ui("SCORMSelApa");
        // The search leaves out the last two characters, and max keeps the length from going
        // negative for shorter texts. For "Pass (unit):" it looks through "Pass (unit" and finds
        // the bracket at 5; the caption then takes 12 - 2 - 6 = 4 characters from position 6,
        // "unit". Without a bracket the caption is empty.
        const int open = text.left(std::max(0, static_cast<int>(text.size()) - 2)).indexOf(QLatin1Char('('));
        return open < 0 ? QString() : text.mid(open + 1, text.size() - 2 - (open + 1));
    });
    // Drops the first four characters of the text and keeps at most 30 of the rest.
    caption("laActividade", [ui] { return charactersOf(ui("Actividade"), 5, 34); });
    // Takes what stands before the first "#", or the whole text when it has none.
    caption("Label7", [ui] { return ui("ParaDefi").section(QLatin1Char('#'), 0, 0); });
    caption("RBPuntos", [ui] {
        // The points text may end in a colon, which the caption drops.
        QString points = ui("Puntos").trimmed();
        // "Points:" becomes "points >" and "Points" gives the same. The blanks are trimmed first,
        // as a colon followed by a space would otherwise not be at the end.
        if (points.endsWith(QLatin1Char(':')))
            points.chop(1);
        return lowerAtoZ(points) + QStringLiteral(" >");
    });
    caption("RBActividades", [ui] {
        // Starts at the fourth character, one earlier than laActividade, and trims the blanks this
        // may leave before adding the sign.
        return lowerAtoZ(charactersOf(ui("Actividade"), 4, 33).trimmed() + QStringLiteral(" >"));
    });
    caption("rtipo", [ui] {
        const QString kinds = ui("TiposTabs");
        // Without a "#" section would return the whole text, so that case is tested and gives an
        // empty caption, unlike Label7.
        return kinds.contains(QLatin1Char('#')) ? kinds.section(QLatin1Char('#'), 0, 0) : QString();
    });
    caption("Punt001", [ui] { return lowerAtoZ(ui("Puntos")); });
    caption("ActiM", [ui] { return lowerAtoZ(ui("ActividadeTex")); });
}

// Runs whenever the program shows the form, not just the first time, so what it does must be
// harmless when repeated: it fills the course number and the folder only while they are empty.
void TAPaqueteW::FormShow()
{
    shell::TranslateForm(*this);
    RecomputeActivityBound();
    // One width per activity column in table order, the two date columns last. A column added to
    // ActivityColumns needs a width here too, or the loop reads past the end of the array.
    const int widths[] = {22, 140, 265, 90, 150, 70, 60, 33, 33, 65, 45, 110, 110};
    for (int column = 0; column < ActivityColumns; ++column)
        m_activities->setColumnWidth(column, widths[column]);
    auto *course = shell::ControlNamed<QLineEdit>(*this, "ID_Curso");
    // A course that already has a number keeps it together with its version. A new one gets "C",
    // the day of the month and the seconds, so day 07 at second 42 gives "C0742", and its version
    // starts at 1.
    if (course->text().isEmpty()) {
        const QDateTime now = server::PublicationTime();
        course->setText(QStringLiteral("C") + now.toString(QStringLiteral("dd")) +
                        now.toString(QStringLiteral("ss")));
        shell::ControlNamed<QLineEdit>(*this, "Version_Curso")->setText(QStringLiteral("1"));
    }
    if (isVisible()) {
        // Brings the media controls in line once more with the values they have when the form
        // appears.
        haiMediaClick();
        rtipoClick();
    }
    WriteMediaHeadings();
    // A project names its own output folder; only an empty one takes the
    // remembered publish folder.
    auto *folder = shell::ControlNamed<formkit::DirectoryEdit>(*this, "Directorio");
    // An empty field takes the starting folder of the publish dialog as it stands at that moment.
    if (folder->text().isEmpty())
        folder->setText(shell::MainFileDialog(QStringLiteral("GravarHtml")).initialDir);
}

// Call after stored values have been put into the controls. Signals such as clicked and textEdited
// are not sent for values set by code, so what their handlers would show, hide or enable is worked
// out here.
void TAPaqueteW::ApplyRestoredState()
{
    FonteChange();
    HaiFondoChange();
    CorChange();
    haiFonteChange();
    haiMediaClick();
    rtipoClick();
    const bool index = shell::ControlNamed<QCheckBox>(*this, "CheckIndice")->isChecked();
    for (const char *name : {"EnunIndice", "TexPPax", "Cabe2", "CabePri", "CheckCentra"})
        shell::ControlNamed<QWidget>(*this, name)->setVisible(index);
    // The size group needs both boxes ticked: it belongs to the centred window of the index and
    // has no use while the index itself is hidden.
    shell::ControlNamed<QWidget>(*this, "GroupTaPanta")
        ->setVisible(index && shell::ControlNamed<QCheckBox>(*this, "CheckCentra")->isChecked());
    usersFolderControls();
    // The same condition as in TitChange, which does not run for texts set by code.
    const bool titled = !shell::ControlNamed<QLineEdit>(*this, "Tit")->text().isEmpty() ||
                        !shell::ControlNamed<QLineEdit>(*this, "Subtit")->text().isEmpty();
    shell::ControlNamed<QWidget>(*this, "engade13")->setVisible(titled);
    // Must come before the counter gets its value back, because a spin box cuts a value to its
    // maximum. With titles up to row 8 the bound becomes 7 and a stored 5 fits; under the bound of
    // an empty table, 1, it would be cut to 1.
    RecomputeActivityBound();
    // The counter was restored while its bound still came from an empty
    // table; its edit kept the stored number.
    bool whole = false;
    const int kept = shell::ControlNamed<QLineEdit>(*this, "Edit4")->text().toInt(&whole);
    // When the edit holds no whole number the counter stays as it is.
    if (whole)
        shell::ControlNamed<formkit::UpDown>(*this, "maxAct")->setValue(kept);
}

// Goes by the last titled row, not by the number of titles, so gaps count. The criterion reads
// "more than", hence one less than that row: 8 gives a maximum of 7, and an empty table or a
// single activity gives 1. Lowering the maximum also lowers a counter standing above it, and Edit4
// follows through valueChanged.
void TAPaqueteW::RecomputeActivityBound()
{
    int last = 1;
    for (int row = 1; row <= paquete::ActivityRows; ++row)
        if (!m_activities->cell(TitleColumn, row).isEmpty())
            last = row;
    auto *bound = shell::ControlNamed<formkit::UpDown>(*this, "maxAct");
    bound->setMaximum(last >= 2 ? last - 1 : 1);
}

void TAPaqueteW::WriteNewPackageHeadings()
{
    // Listed in the order of the table's columns, from the row number to the height. The two
    // columns after the height get their headings in setUpGrids.
    const char *keys[] = {"Numero", "SCORMDescri", "Archivo", "Indice", "PanelAxuda", "Segui",
                          "Avance", "MP", "ML", "Recarga", "alto"};
    for (int column = 0; column <= HeightColumn; ++column)
        shell::SetHeadingKey(*m_activities, column, QString::fromLatin1(keys[column]));
    // The numbers belong to the rows and not to the activities, so moving or deleting an activity
    // starts at TitleColumn and leaves them in place.
    for (int row = 1; row <= paquete::ActivityRows; ++row)
        m_activities->setCell(NumberColumn, row, QString::number(row));
    for (formkit::StringGrid *view : {m_mainView, m_sideView}) {
        shell::SetHeadingKey(*view, 0, QStringLiteral("Ligazon"));
        // The same word in all languages, so it is written as plain text and gets no heading key.
        view->setCell(1, 0, QStringLiteral("URL"));
        shell::SetHeadingKey(*view, 2, QStringLiteral("Destino"));
    }
}

// Writes the heading row and the numbers in column 0 only, so running it again on a later show
// leaves the segments themselves alone.
void TAPaqueteW::WriteMediaHeadings()
{
    m_media->setCell(0, 0, QStringLiteral("Nº"));
    shell::SetHeadingKey(*m_media, 1, QStringLiteral("Inicio"));
    shell::SetHeadingKey(*m_media, 2, QStringLiteral("Fin"));
    shell::SetHeadingKey(*m_media, 3, QStringLiteral("Texto"));
    for (int row = 1; row <= paquete::ActivityRows; ++row)
        m_media->setCell(0, row, QString::number(row));
}

// Activity table --------------------------------------------------------------

void TAPaqueteW::TablaArquivosDblClick()
{
    // Packing and deleting leave rows with an empty height. They get the default back here, before
    // the dialog reads the table.
    for (int row = 1; row <= paquete::ActivityRows; ++row)
        if (m_activities->cell(HeightColumn, row).trimmed().isEmpty())
            m_activities->setCell(HeightColumn, row, QString::fromLatin1(DefaultHeight));
    RunActivityDialog(*this);
    // The dialog lets the user leave empty rows between activities, and these are closed here,
    // after cancelling too. Rows are kept by their title; the dialog does not accept a page
    // without one, so an accepted table loses no page in packing.
    PackGridRows(*m_activities, TitleColumn);
    RecomputeActivityBound();
}

void TAPaqueteW::ArribaClick()
{
    const int row = m_activities->currentRow();
    // Row 1 has nothing but the headings above it, and without a current cell the row is -1. Both
    // end here.
    if (row <= 1 || row > paquete::ActivityRows)
        return;
    // Swaps everything from the title to the last column, so the path of origin and the copy date
    // travel with their activity.
    swapRows(*m_activities, row, row - 1, TitleColumn, ActivityColumns);
    // The selection follows the activity, so that pressing the button again moves the same one
    // further.
    m_activities->setCurrentCell(row - 1, m_activities->currentColumn());
}

void TAPaqueteW::AbaixoClick()
{
    const int row = m_activities->currentRow();
    // The last row has no row below it to change places with. An empty row below is allowed, so an
    // activity can be moved past a gap or make one.
    if (row < 1 || row >= paquete::ActivityRows)
        return;
    swapRows(*m_activities, row, row + 1, TitleColumn, ActivityColumns);
    m_activities->setCurrentCell(row + 1, m_activities->currentColumn());
}

void TAPaqueteW::BorraClick()
{
    const int current = m_activities->currentRow();
    if (current < 1 || current > paquete::ActivityRows)
        return;
    // The question names the activity the teacher is about to lose; an empty row goes unasked.
    QString name = m_activities->cell(TitleColumn, current).trimmed();
    // A row without a title is named by the file name of its page. When that is empty too, the row
    // is closed up without a question.
    if (name.isEmpty())
        name = shell::FileNamePart(m_activities->cell(PageColumn, current));
    if (!name.isEmpty() && !formkit::dialogs().confirmDiscarding(
                               shell::UiText(QStringLiteral("PaqueteBorrarActividade"))
                                   .replace(QStringLiteral("xxx"), name, Qt::CaseInsensitive)))
        return;
    // Each row takes the contents of the one below it. Going downwards matters: from the bottom
    // up, the last row would be copied into all of them.
    for (int row = current; row < paquete::ActivityRows; ++row)
        for (int column = TitleColumn; column < ActivityColumns; ++column)
            m_activities->setCell(column, row, m_activities->cell(column, row + 1));
    // The last row has nothing below to take over and would otherwise stand there twice. Its
    // height is emptied as well and returns to the default the next time the activity dialog is
    // opened.
    for (int column = TitleColumn; column < ActivityColumns; ++column)
        m_activities->setCell(column, paquete::ActivityRows, QString());
    RecomputeActivityBound();
}

void TAPaqueteW::Abaixo1Click()
{
    const int row = m_activities->currentRow();
    const QString page = m_activities->cell(PageColumn, row);
    // The row test keeps the heading of the page column from being opened as if it were a page.
    if (row >= 1 && !page.isEmpty())
        shell::OpenInBrowser(page);
}

// Titles and buttons ----------------------------------------------------------

void TAPaqueteW::TitChange()
{
    // The button that builds the page title is offered once there is a title or a subtitle to
    // build it from. Several other fields call this too; that does no harm, as the result depends
    // on these two texts alone.
    const bool any = !shell::ControlNamed<QLineEdit>(*this, "Tit")->text().isEmpty() ||
                     !shell::ControlNamed<QLineEdit>(*this, "Subtit")->text().isEmpty();
    shell::ControlNamed<QWidget>(*this, "engade13")->setVisible(any);
}

// With "Rivers" and "Spain" the page title becomes ".: Rivers :: Spain :."; with just one of them
// it is ".: Rivers :.". With neither it stays as it is, and in all cases its text is then copied
// to the title of the self-assessment.
void TAPaqueteW::engade13Click()
{
    const QString title = shell::ControlNamed<QLineEdit>(*this, "Tit")->text();
    const QString subtitle = shell::ControlNamed<QLineEdit>(*this, "Subtit")->text();
    auto *pageTitle = shell::ControlNamed<QLineEdit>(*this, "Tit_paxinas");
    if (!title.isEmpty() && !subtitle.isEmpty())
        pageTitle->setText(QStringLiteral(".: ") + title + QStringLiteral(" :: ") + subtitle + QStringLiteral(" :."));
    else if (!title.isEmpty() || !subtitle.isEmpty())
        pageTitle->setText(QStringLiteral(".: ") + (title.isEmpty() ? subtitle : title) + QStringLiteral(" :."));
    shell::ControlNamed<QLineEdit>(*this, "AvaliaTextoTitulo")->setText(pageTitle->text());
}

void TAPaqueteW::CheckIndiceClick()
{
    // Reads the box and not the click, so it may be called from anywhere and gives the same result
    // when repeated.
    const bool shown = shell::ControlNamed<QCheckBox>(*this, "CheckIndice")->isChecked();
    for (const char *name : {"EnunIndice", "TexPPax", "Cabe2", "CabePri", "GroupTaPanta", "CheckCentra"})
        shell::ControlNamed<QWidget>(*this, name)->setVisible(shown);
}

void TAPaqueteW::CheckCentraClick()
{
    shell::ControlNamed<QWidget>(*this, "GroupTaPanta")
        ->setVisible(shell::ControlNamed<QCheckBox>(*this, "CheckCentra")->isChecked());
}

// Menus -----------------------------------------------------------------------

formkit::StringGrid &TAPaqueteW::menuView(const char *menu) const
{
    // Compares the text and not the pointer. Anything other than MainMenu means the side menu, and
    // menuData must decide in the same way, or a view would be paired with the other menu's data.
    return qstrcmp(menu, MainMenu) == 0 ? *m_mainView : *m_sideView;
}

formkit::StringGrid &TAPaqueteW::menuData(const char *menu) const
{
    return qstrcmp(menu, MainMenu) == 0 ? *m_mainData : *m_sideData;
}

void TAPaqueteW::OpenMenuItemDialog(formkit::StringGrid &view, int row)
{
    // Tells the menus apart by the grid's address, so the argument has to be one of the editor's
    // own two views and not a copy.
    RunMenuItemDialog(*this, &view == m_mainView ? MainMenu : SideMenu, row);
}

void TAPaqueteW::MenuDblClick(const char *menu)
{
    formkit::StringGrid &view = menuView(menu);
    // A double click on the heading, or a view without a current row, opens the first item.
    OpenMenuItemDialog(view, std::max(1, view.currentRow()));
    // The data grid is packed with its view, so that one row number names
    // one item in both.
    PackGridRows(menuData(menu), MenuText);
    // The dialog changes the data grid, so the view is filled again from it. This comes after
    // packing, since the view copies the data's row numbers as they are.
    RefreshMenuTables();
}

// The data grids are the source and the views are made from them, so a value written into a view
// alone is lost here. Both menus are rebuilt, whichever one changed.
void TAPaqueteW::RefreshMenuTables()
{
    const std::pair<formkit::StringGrid *, formkit::StringGrid *> menus[] = {
        {m_mainView, m_mainData}, {m_sideView, m_sideData}};
    for (const auto &[view, data] : menus) {
        // Cleared first, so that items which have left the data grid do not remain in the view.
        // Row 0 is spared, as it holds the headings.
        for (int row = 1; row < MenuRows; ++row)
            for (int column = 0; column < MenuViewColumns; ++column)
                view->setCell(column, row, QString());
        for (int row = 1; row < MenuRows; ++row) {
            // A row without a text stays blank in the view and is not skipped over, which keeps
            // the row numbers of both grids equal.
            if (data->cell(MenuText, row).isEmpty())
                continue;
            view->setCell(0, row, data->cell(MenuText, row));
            view->setCell(1, row, data->cell(MenuData, row));
            view->setCell(2, row, data->cell(MenuTarget, row));
        }
    }
}

// Moves an item by swapping it in the view and in the data grid alike. Swapping just one would
// leave the view showing one item while the dialog opens another.
void TAPaqueteW::MenuUpClick(const char *menu)
{
    formkit::StringGrid &view = menuView(menu);
    const int row = view.currentRow();
    // An empty row cannot be moved up, as that would open a gap among the items.
    if (row <= 1 || row >= MenuRows || view.cell(0, row).isEmpty())
        return;
    swapRows(view, row, row - 1, 0, MenuViewColumns);
    swapRows(menuData(menu), row, row - 1, 0, MenuDataColumns);
    view.setCurrentCell(row - 1, view.currentColumn());
}

void TAPaqueteW::MenuDownClick(const char *menu)
{
    formkit::StringGrid &view = menuView(menu);
    const int row = view.currentRow();
    // Looks at the row below: when it is empty the current item is the last one, and moving it
    // down would leave a gap. The limit is MenuRows - 1 because the heading row is part of the
    // count.
    if (row < 1 || row >= MenuRows - 1 || view.cell(0, row + 1).isEmpty())
        return;
    swapRows(view, row, row + 1, 0, MenuViewColumns);
    swapRows(menuData(menu), row, row + 1, 0, MenuDataColumns);
    view.setCurrentCell(row + 1, view.currentColumn());
}

void TAPaqueteW::MenuDeleteClick(const char *menu)
{
    formkit::StringGrid &view = menuView(menu);
    const int current = view.currentRow();
    // Empty rows are turned away before the question, so the user is not asked to confirm deleting
    // nothing.
    if (current < 1 || current >= MenuRows || view.cell(0, current).isEmpty())
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // View and data grid are closed up by the same steps, each over its own number of columns, and
    // so stay in step without a call to RefreshMenuTables.
    const std::pair<formkit::StringGrid *, int> grids[] = {{&view, MenuViewColumns},
                                                           {&menuData(menu), MenuDataColumns}};
    for (const auto &[grid, columns] : grids) {
        for (int row = current; row < MenuRows - 1; ++row)
            for (int column = 0; column < columns; ++column)
                grid->setCell(column, row, grid->cell(column, row + 1));
        // Nothing moves into the last row, so it is emptied; otherwise the last item of a full
        // menu would appear twice.
        for (int column = 0; column < columns; ++column)
            grid->setCell(column, MenuRows - 1, QString());
    }
}

// Publication and look ----------------------------------------------------------

void TAPaqueteW::IniciaisExit()
{
    // Runs when the user leaves the field, so a name is not altered while it is being typed.
    // Setting the text by code does not send editingFinished, so this does not call itself again.
    auto *name = shell::ControlNamed<QLineEdit>(*this, "Iniciais");
    name->setText(shell::SanitizeFileName(name->text().trimmed()));
}

// Called for changes of the users folder and after a restore. The three controls need a folder
// that is named and for which UsersFolderProblem has nothing to report; they are disabled
// otherwise but keep their values.
void TAPaqueteW::usersFolderControls()
{
    // Where a pupil goes after the login is asked only of a package that has a users site.
    const bool site = !shell::ControlNamed<formkit::DirectoryEdit>(*this, "DirectorioUsuarios")->text().isEmpty() &&
                      server::UsersFolderProblem(*this).isEmpty();
    for (const char *name : {"userGoTo", "Mensaxe", "MensaUserGoTo"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(site);
}

// Disabling leaves the chosen font in its field, so ticking the box again brings back the earlier
// choice. The three methods that follow treat their own groups in the same way.
void TAPaqueteW::FonteChange()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "Fonte")->isChecked();
    for (const char *name : {"FonteActividade", "SpeedButton21"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

void TAPaqueteW::HaiFondoChange()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "HaiFondo")->isChecked();
    for (const char *name : {"SpeedButton5", "SpeedButton6", "FondoPaxina", "backPositionPaxina",
                             "backRepeatPaxina", "ColorPaxina"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

void TAPaqueteW::CorChange()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "Cor")->isChecked();
    for (const char *name : {"Fondo", "Seleccion", "boton", "BFonte", "FondoCor", "SeleccionCor",
                             "botonCor", "fonteCor"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

// Tied to "haiFonte" and the fields whose names begin with "nFonte"; the box "Fonte" and its field
// "FonteActividade" are a separate setting, handled by FonteChange.
void TAPaqueteW::haiFonteChange()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "haiFonte")->isChecked();
    for (const char *name : {"Label12", "Label13", "Label14", "nFonteActividade", "nFonteMensaxe",
                             "nFonteEnunciado", "SpeedButton22", "SpeedButton23", "SpeedButton24",
                             "SpeedButton25"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

// Turns each box over by itself and does not set them all alike: one ticked and five unticked
// become one unticked and five ticked. Pressing the button twice restores the first state.
void TAPaqueteW::engade14Click()
{
    for (const char *name : {"ResPC_in", "ResPC_out", "ResMobile_in", "ResMobile_out",
                             "ResTablet_in", "ResTablet_out"}) {
        auto *box = shell::ControlNamed<QCheckBox>(*this, name);
        box->setChecked(!box->isChecked());
    }
}

void TAPaqueteW::engade15Click()
{
    for (const char *name : {"b_accaudio", "b_accfont", "b_acctype", "b_acctrans", "b_acc"}) {
        auto *box = shell::ControlNamed<QCheckBox>(*this, name);
        box->setChecked(!box->isChecked());
    }
}

void TAPaqueteW::SpeedButton5Click()
{
    shell::PickMediaFile(QStringLiteral("AbreVarios"),
                         shell::ControlNamed<QLineEdit>(*this, "FondoPaxina"));
}

void TAPaqueteW::SpeedButton6Click()
{
    shell::ControlNamed<QLineEdit>(*this, "FondoPaxina")->clear();
}

// The font chosen for the activity is copied to the message and the statement once. A later change
// of the first field does not reach the other two until the button is pressed again.
void TAPaqueteW::SpeedButton25Click()
{
    const QString font = shell::ControlNamed<QLineEdit>(*this, "nFonteActividade")->text();
    shell::ControlNamed<QLineEdit>(*this, "nFonteMensaxe")->setText(font);
    shell::ControlNamed<QLineEdit>(*this, "nFonteEnunciado")->setText(font);
}

void TAPaqueteW::PickFontInto(const char *field)
{
    auto *edit = shell::ControlNamed<QLineEdit>(*this, field);
    const QString chosen = shell::PickFont(edit->text(), window());
    // An empty result, or "[woff]_" with nothing after it, leaves the field with the font it had.
    if (!chosen.isEmpty() && chosen != QLatin1String("[woff]_"))
        edit->setText(chosen);
}

// Media -------------------------------------------------------------------------

void TAPaqueteW::haiMediaClick()
{
    // In Qt, disabling a group disables the controls inside it but remembers which of them were
    // disabled on their own. The choice made by rtipoClick is therefore still in force when the
    // group is enabled again.
    shell::ControlNamed<QWidget>(*this, "gmedia")
        ->setEnabled(shell::ControlNamed<QCheckBox>(*this, "haiMedia")->isChecked());
}

void TAPaqueteW::rtipoClick()
{
    // The numbers follow the order of the items in the radio group's row: YouTube, Video, Audio.
    // With nothing chosen the index matches none of them and all three groups are disabled.
    const int kind = shell::ControlNamed<formkit::RadioGroup>(*this, "rtipo")->itemIndex();
    shell::ControlNamed<QWidget>(*this, "YouTube")->setEnabled(kind == 0);
    shell::ControlNamed<QWidget>(*this, "Video")->setEnabled(kind == 1);
    shell::ControlNamed<QWidget>(*this, "SSonV")->setEnabled(kind == 2);
}

void TAPaqueteW::PickMediaInto(const char *dialog, const char *field)
{
    shell::PickMediaFile(QString::fromLatin1(dialog), shell::ControlNamed<QLineEdit>(*this, field));
}

void TAPaqueteW::TablaMediaDblClick()
{
    // Segments need an activity to go with, and row 1 is tested because the activity dialog's rows
    // are packed towards the top. Without one, the editor turns to the activity tab and puts the
    // focus on the table to be filled.
    if (m_activities->cell(TitleColumn, 1).trimmed().isEmpty()) {
        auto *tabs = shell::ControlNamed<QTabWidget>(*this, "PageControl1");
        tabs->setCurrentWidget(shell::ControlNamed<QWidget>(*this, "TabXera"));
        // The message is the tab's own text without its first three characters, so "1.-Abc" would
        // give "Abc".
        formkit::dialogs().error(shell::UiText(QStringLiteral("TabXera")).mid(3));
        m_activities->setFocus();
        return;
    }
    RunMediaDialog(*this);
}

void TAPaqueteW::SpeedButton29Click()
{
    const int row = m_media->currentRow();
    if (row < 1)
        return;
    // Empties the segment but keeps the number in column 0. The rows below do not move up, unlike
    // when an activity is deleted.
    for (int column = 1; column < MediaColumns; ++column)
        m_media->setCell(column, row, QString());
}

// Handlers ----------------------------------------------------------------------

void TAPaqueteW::bindHandlers()
{
    auto button = [this](const char *name) { return shell::ControlNamed<QAbstractButton>(*this, name); };
    // For handlers that need an argument or a few statements of their own. The handler is copied
    // into the connection, since the local variables of this method are gone by the time a button
    // is pressed.
    auto clicked = [this](const char *name, std::function<void()> handler) {
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [handler] { formkit::guarded(handler); });
    };
    onClick(button("Arriba"), &TAPaqueteW::ArribaClick);
    onClick(button("Abaixo"), &TAPaqueteW::AbaixoClick);
    onClick(button("Borra"), &TAPaqueteW::BorraClick);
    onClick(button("Abaixo1"), &TAPaqueteW::Abaixo1Click);
    connect(m_activities, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        formkit::guarded([this, row, column] {
            // The clicked cell is made current first. The handlers called from the grids take no
            // row number; those that need one read it from the grid.
            m_activities->setCurrentCell(row, column);
            TablaArquivosDblClick();
        });
    });

    // textEdited is sent when the user types and not when code sets the text, which is why
    // ApplyRestoredState works out the button's visibility itself.
    for (const char *name : {"Tit", "Subtit", "Tit_paxinas", "Pe_pax", "CabeLiga", "CabeLatMenu",
                             "CabePri", "PecharMandaA", "EtiquetaPechar", "EtiquetaAxuda", "EnunIndice"})
        connect(shell::ControlNamed<QLineEdit>(*this, name), &QLineEdit::textEdited, this,
                [this] { formkit::guarded([this] { TitChange(); }); });
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "RadioPechar"),
            &formkit::RadioGroup::clicked, this, [this] { formkit::guarded([this] { TitChange(); }); });
    for (const char *name : {"UpDown3", "UpDown4"})
        connect(shell::ControlNamed<QSpinBox>(*this, name), &QSpinBox::valueChanged, this,
                [this] { formkit::guarded([this] { TitChange(); }); });
    onClick(button("engade13"), &TAPaqueteW::engade13Click);
    clicked("CheckIndice", [this] { CheckIndiceClick(); });
    clicked("CBoton", [this] { CheckIndiceClick(); });
    clicked("CheckCentra", [this] { CheckCentraClick(); });

    const std::pair<formkit::StringGrid *, const char *> menus[] = {{m_mainView, MainMenu},
                                                                     {m_sideView, SideMenu}};
    // View and menu name are paired here, so the handler selects the clicked cell in the same grid
    // that MenuDblClick then reads its row from.
    for (const auto &[view, menu] : menus)
        connect(view, &QTableWidget::cellDoubleClicked, this, [this, view, menu](int row, int column) {
            formkit::guarded([this, view, menu, row, column] {
                view->setCurrentCell(row, column);
                MenuDblClick(menu);
            });
        });
    clicked("arribaMenuPri", [this] { MenuUpClick(MainMenu); });
    clicked("abaixoMenuPri", [this] { MenuDownClick(MainMenu); });
    clicked("borraMenuPri", [this] { MenuDeleteClick(MainMenu); });
    clicked("arribaMenuLat", [this] { MenuUpClick(SideMenu); });
    clicked("abaixoMenuLat", [this] { MenuDownClick(SideMenu); });
    clicked("borraMenuLat", [this] { MenuDeleteClick(SideMenu); });

    connect(shell::ControlNamed<QLineEdit>(*this, "Iniciais"), &QLineEdit::editingFinished, this,
            [this] { formkit::guarded([this] { IniciaisExit(); }); });
    server::UsersFolderRules users;
    // The new folder passed to this callback is ignored, because usersFolderControls reads the
    // field itself.
    users.changed = [this](const QString &) { usersFolderControls(); };
    server::WatchUsersFolder(*this, std::move(users));
    // activated is sent for a choice by the user, also when the same theme is chosen again.
    // Filling the list or setting the index by code does not load a theme.
    connect(shell::ControlNamed<QComboBox>(*this, "ComboTema"), &QComboBox::activated, this,
            [this] { formkit::guarded([this] { ComboTemaChange(); }); });
    // These boxes are followed through toggled, which is also sent when code changes the tick. The
    // controls that depend on them therefore keep up without a click.
    const std::pair<const char *, void (TAPaqueteW::*)()> toggles[] = {
        {"Fonte", &TAPaqueteW::FonteChange},     {"HaiFondo", &TAPaqueteW::HaiFondoChange},
        {"Cor", &TAPaqueteW::CorChange},         {"haiFonte", &TAPaqueteW::haiFonteChange},
        {"haiMedia", &TAPaqueteW::haiMediaClick},
    };
    for (const auto &[name, handler] : toggles)
        connect(shell::ControlNamed<QCheckBox>(*this, name), &QCheckBox::toggled, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "rtipo"), &formkit::RadioGroup::clicked,
            this, [this] { formkit::guarded([this] { rtipoClick(); }); });
    onClick(button("engade14"), &TAPaqueteW::engade14Click);
    onClick(button("engade15"), &TAPaqueteW::engade15Click);
    onClick(button("SpeedButton5"), &TAPaqueteW::SpeedButton5Click);
    onClick(button("SpeedButton6"), &TAPaqueteW::SpeedButton6Click);
    onClick(button("SpeedButton25"), &TAPaqueteW::SpeedButton25Click);
    // Each button with the field it fills. The lambdas copy the pointers out of this local table;
    // the names themselves are string literals and remain valid.
    const std::pair<const char *, const char *> fonts[] = {
        {"SpeedButton21", "FonteActividade"}, {"SpeedButton22", "nFonteActividade"},
        {"SpeedButton23", "nFonteMensaxe"},   {"SpeedButton24", "nFonteEnunciado"},
        {"SpeedButton27", "FonteMedia1"},     {"SpeedButton28", "FonteMedia2"},
    };
    for (const auto &[pick, field] : fonts)
        clicked(pick, [this, field] { PickFontInto(field); });

    // Button, file dialog and target field. The dialog's name decides which kind of file is
    // offered, so the last two entries of a row have to fit together.
    const std::tuple<const char *, const char *, const char *> pickers[] = {
        {"ImaxenVEscolle14", "AbreMp4", "mp4"},
        {"ImaxenVEscolle15", "AbreOggVideo", "oggVideo"},
        {"ImaxenVEscolle7", "AbreMp3", "mp3Text"},
        {"ImaxenVEscolle6", "AbreOgg", "oggText"},
    };
    for (const auto &[pick, dialog, field] : pickers)
        clicked(pick, [this, dialog, field] { PickMediaInto(dialog, field); });
    // The two formats of one sound are cleared together, as SpeedButton26 does for the two of a
    // video.
    clicked("SpeedButton20", [this] {
        shell::ControlNamed<QLineEdit>(*this, "mp3Text")->clear();
        shell::ControlNamed<QLineEdit>(*this, "oggText")->clear();
    });
    clicked("SpeedButton26", [this] {
        shell::ControlNamed<QLineEdit>(*this, "mp4")->clear();
        shell::ControlNamed<QLineEdit>(*this, "oggVideo")->clear();
    });
    connect(m_media, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        formkit::guarded([this, row, column] {
            m_media->setCurrentCell(row, column);
            TablaMediaDblClick();
        });
    });
    onClick(button("SpeedButton29"), &TAPaqueteW::SpeedButton29Click);

    // The edits beside the two counters hold their values as text.
    const std::pair<const char *, const char *> counters[] = {{"maxPuntos", "Edit3"}, {"maxAct", "Edit4"}};
    for (const auto &[counter, edit] : counters) {
        auto *line = shell::ControlNamed<QLineEdit>(*this, edit);
        // The edit is the receiver of the connection, so the connection ends with it and the
        // lambda never writes to a deleted field. The text goes one way only: changing the edit
        // does not move the counter.
        connect(shell::ControlNamed<QSpinBox>(*this, counter), &QSpinBox::valueChanged, line,
                [line](int value) { line->setText(QString::number(value)); });
    }
    // Moving an activity up or down can change the last titled row without recomputing the bound.
    // Doing it on each change of tab brings the bound up to date before the criterion's tab is
    // used.
    if (auto *tabs = find<QTabWidget>(QStringLiteral("PageControl1")))
        connect(tabs, &QTabWidget::currentChanged, this,
                [this] { formkit::guarded([this] { RecomputeActivityBound(); }); });
}

} // namespace packages
