/*
 * Builds and runs the editor form of the EWMENU activity, a site with a tree menu and a graphic
 * menu. The constructor makes the shared controls, then those of the contentRows table, gives them
 * language keys, binds their handlers and finally calls some of those handlers once, so that what
 * is visible and enabled agrees with the start values. The first show and a restored state repeat
 * parts of that pass, because values set by code run no click handler. The menus live in string
 * grids: the entry fields are only buffers, which an ItemForm writes back through a store callback
 * and fills through a show callback. Controls are found by name throughout, so a name in the
 * table, in the lists of names and in the handlers has to be spelled alike.
 */
#include "ewmenu_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/author_changes.h"
#include "shell/blinking_outline.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/folders.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/item_form.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/web_addresses.h"

#include <QCheckBox>
#include <QComboBox>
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
#include <QTimer>
#include <QTreeWidget>

namespace webspace {

using formkit::Kind;
using namespace ewmenu;

namespace {

using enum shell::ControlFlag;
using shell::cell;
using shell::inRow;

// Start values of the colour buttons in the table. Both numbers read the same whichever end holds
// red, so they say nothing about the byte order that another colour written here would need.
constexpr int White = 0xFFFFFF;
constexpr int Black = 0x000000;
// Start text of the two read-only font fields, FonteCabeceira and FontePe, which are changed
// through the font picker. It is a CSS font list: a browser takes the first family it has and ends
// at the generic sans-serif.
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";
// Choices of the border width lists, parted by bars. The rows that use them give 0 as their start
// number, which is thin, so a new item put in front would change the width a new page starts with.
constexpr const char *Widths = "thin|medium|thick";
// The order counts: the rows using this list start at 10, and counting from 0 (inherit 0, dashed
// 1, dotted 2 and so on) the item at 10 is solid. Inserting a style in alphabetical order before
// it means raising that number in the four rows.
constexpr const char *Styles = "inherit|dashed|dotted|double|groove|hidden|inset|none|outset|ridge|solid";
// The background rows start at 1, which is center here. The words are CSS keywords and not
// captions to translate.
constexpr const char *Positions = "bottom|center|inherit|left|right|top";
// The background rows start at 2, which is repeat: inherit is 0 and no-repeat is 1.
constexpr const char *Repeats = "inherit|no-repeat|repeat|repeat-x|repeat-y";
// Nothing stands before the bar, so the first choice is an empty one, for a shadow without the
// inset keyword, and the second is inset.
constexpr const char *Shadows = "|inset";

// clang-format off
const shell::ControlRow contentRows[] = {
    // Panel1 lies over the pages while anything in it shows: the title stays hidden there.
    {"TituloEWMenu", Kind::Label, "Panel1", "", Hidden | Free},
    {"NomeArquivo", Kind::Edit, "Panel5", "", Hidden | Free},

    // Tab 1: publication, start content, login folder.
    {"BPublicar", Kind::GroupBox, "DestinoPestana", "", Shared, 0, {}, shell::inColumn()},
    {"ContidoInicialBox", Kind::GroupBox, "DestinoPestana", "", NoFlag, 0, {}, shell::inColumn()},
    {"AmosaContidoInicial", Kind::CheckBox, "ContidoInicialBox", "ContidoInicial", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"ContidoInicialBoxBody", Kind::Panel, "ContidoInicialBox", "", Holder, 0, {}, cell(1, 0, 1, 6)},
    {"TipoContidoIni", Kind::RadioGroup, "ContidoInicialBoxBody", "|URL|<embed>|Imagen|Archivo|Carpeta|Servidor", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"URLInicio", Kind::GroupBox, "ContidoInicialBoxBody", "URL", NoFlag, 0, {}, cell(2, 0, 1, 3)},
    {"EditURLInicio", Kind::Edit, "URLInicio", "", NoFlag, 0, {}, shell::inColumn()},
    {"EmbedInicio", Kind::GroupBox, "ContidoInicialBoxBody", "<embed>", Hidden, 0, {}, cell(3, 0, 1, 3)},
    {"MemoEmbed", Kind::Memo, "EmbedInicio", "", NoFlag, 0, {}, shell::inRow(1)},
    {"BorraEdi4", Kind::SpeedButton, "EmbedInicio", "✖", NoFlag, 0, {}, shell::inRow()},
    {"AbreImaInicio", Kind::GroupBox, "ContidoInicialBoxBody", "Imagen", Hidden, 0, {}, cell(4, 0, 1, 3)},
    {"EditImaInicio", Kind::Edit, "AbreImaInicio", "", ReadOnly, 0, {}, shell::inRow(1)},
    {"Alter1Escolle", Kind::SpeedButton, "AbreImaInicio", "…", NoFlag, 0, {}, shell::inRow()},
    {"BorraEdi3", Kind::SpeedButton, "AbreImaInicio", "✖", NoFlag, 0, {}, shell::inRow()},
    {"medidasInicio", Kind::GroupBox, "ContidoInicialBoxBody", "Tamano", Hidden, 0, {}, cell(5, 0, 1, 3)},
    {"anchoInicio", Kind::SpinEdit, "medidasInicio", "", CaptionAsHint, 600, {50, 2000}, shell::inRow(), "ancho"},
    {"altoInicio", Kind::SpinEdit, "medidasInicio", "", CaptionAsHint, 400, {50, 2000}, shell::inRow(), "alto"},
    {"Label32", Kind::Label, "ContidoInicialBoxBody", "Alt", Hidden, 0, {}, cell(6, 0)},
    {"AltInicio", Kind::Memo, "ContidoInicialBoxBody", "", Hidden, 0, {}, cell(6, 1, 1, 2)},
    {"AbreArInicio", Kind::GroupBox, "ContidoInicialBoxBody", "Archivo", Hidden, 0, {}, cell(7, 0, 1, 3)},
    {"EditArquivoInicio", Kind::Edit, "AbreArInicio", "", ReadOnly, 0, {}, shell::inRow(1)},
    {"PalabraBorrar3", Kind::SpeedButton, "AbreArInicio", "…", NoFlag, 0, {}, shell::inRow()},
    {"BorraEdi1", Kind::SpeedButton, "AbreArInicio", "✖", NoFlag, 0, {}, shell::inRow()},
    {"CarpetaNomeInicio", Kind::GroupBox, "ContidoInicialBoxBody", "Carpeta", Hidden, 0, {}, cell(8, 0, 1, 3)},
    {"EditCarpetaInicio", Kind::Edit, "CarpetaNomeInicio", "", ReadOnly, 0, {}, shell::inRow(1)},
    {"PalabraBorrar2", Kind::SpeedButton, "CarpetaNomeInicio", "…", NoFlag, 0, {}, shell::inRow()},
    // Where the start page's folder was picked: publishing takes it as it stands there now.
    {"OrixeCarpetaInicio", Kind::Edit, "CarpetaNomeInicio", "", Hidden | Free},
    {"BorraEdi2", Kind::SpeedButton, "CarpetaNomeInicio", "✖", NoFlag, 0, {}, shell::inRow()},
    {"AbreServidorIni", Kind::GroupBox, "ContidoInicialBoxBody", "Servidor", Hidden, 0, {}, cell(9, 0, 1, 3)},
    {"EditServidorIni", Kind::DirectoryEdit, "AbreServidorIni", "", NoFlag, 0, {}, shell::inRow(1)},
    {"PalabraBorrar11", Kind::SpeedButton, "AbreServidorIni", "✖", NoFlag, 0, {}, shell::inRow()},
    {"serIniChivato", Kind::Edit, "ContidoInicialBoxBody", "", Hidden | Free},
    {"Usuarios", Kind::GroupBox, "DestinoPestana", "Usuarios", NoFlag, 0, {}, shell::inColumn()},
    {"DirectorioUsuarios", Kind::DirectoryEdit, "Usuarios", "", CaptionAsHint, 0, {}, cell(0, 0, 1, 3), "ServCartafolUsuarios"},
    {"ChivataDirectorioUsuarios", Kind::Edit, "Usuarios", "", Hidden | Free},
    {"bordeUsuarios", Kind::Shape, "Usuarios", "", Hidden | Free},
    {"_01posicion", Kind::GroupBox, "Usuarios", "posicion", Disabled, 0, {}, cell(1, 0, 1, 3)},
    {"PLT", Kind::RadioButton, "_01posicion", "↖", NoFlag, 0, {}, inRow()},
    {"PRT", Kind::RadioButton, "_01posicion", "↗", NoFlag, 0, {}, inRow()},
    {"PLB", Kind::RadioButton, "_01posicion", "↙", NoFlag, 0, {}, inRow()},
    {"PRB", Kind::RadioButton, "_01posicion", "↘", Checked, 0, {}, inRow()},
    {"colorFondoInforme", Kind::ColorButton, "_01posicion", "", CaptionAsHint, White, {}, inRow(), "Fondo"},
    {"colorBInforme", Kind::ColorButton, "_01posicion", "", CaptionAsHint, Black, {}, inRow(), "Texto"},
    {"_01PaqueteTitulo", Kind::Label, "Usuarios", "Título", Disabled, 0, {}, cell(2, 0)},
    {"textoTitulo", Kind::Edit, "Usuarios", "Report", Disabled, 300, {}, cell(2, 1, 1, 2)},
    {"userGoTo", Kind::CheckBox, "Usuarios", "", Disabled, 0, {}, cell(3, 0)},
    {"MensaUserGoTo", Kind::Edit, "Usuarios", "Would you like to start on this activity:", Disabled, 0, {}, cell(3, 1, 1, 2)},
    {"Mensaxe", Kind::CheckBox, "Usuarios", "Mensaxes", Disabled, 0, {}, cell(4, 0, 1, 3)},

    // Tab 2: layout and style, templates, responsive switches.
    {"Estructura", Kind::TabSheet, "PageControl1", "Estructura", Scrolled},
    {"CopiaDatos", Kind::SpeedButton, "Estructura", "Plantilla"},
    {"GrupoPlantilla", Kind::GroupBox, "Estructura", "Plantilla"},
    {"Tema", Kind::Label, "GrupoPlantilla", "Tema", NoFlag, 0, {}, cell(0, 0)},
    {"ComboTema", Kind::ComboBox, "GrupoPlantilla", "", NoFlag, -1, {}, cell(0, 1, 1, 2)},
    {"Plantilla", Kind::Label, "GrupoPlantilla", "Plantilla", NoFlag, 0, {}, cell(1, 0)},
    {"mostraImaxe", Kind::Image, "GrupoPlantilla", "", NoFlag, 0, {}, cell(1, 1, 1, 2)},
    {"SpeedButton22", Kind::SpeedButton, "GrupoPlantilla", "✔", NoFlag, 0, {}, cell(2, 1)},
    {"PalabraCancelar", Kind::SpeedButton, "GrupoPlantilla", "✖", NoFlag, 0, {}, cell(2, 2)},
    {"GrupoPaxina2", Kind::GroupBox, "Estructura", "Páxina"},
    {"EditTitulo", Kind::Edit, "GrupoPaxina2", "", NoFlag, 0, {}, cell(0, 1, 1, 4), "PanelTitulo"},
    {"GroupBox5", Kind::GroupBox, "GrupoPaxina2", "Fondo", NoFlag, 0, {}, cell(1, 0, 1, 5)},
    {"FondoPaxina", Kind::Edit, "GroupBox5", "", ReadOnly | CaptionAsHint, 0, {}, inRow(1), "ServImaxeFondo"},
    {"SpeedButton5", Kind::SpeedButton, "GroupBox5", "…", NoFlag, 0, {}, inRow()},
    {"borraFondoPaxina", Kind::SpeedButton, "GroupBox5", "✖", NoFlag, 0, {}, inRow()},
    {"backPositionPaxina", Kind::ComboBox, "GroupBox5", Positions, CaptionAsHint, 1, {}, inRow(), "ServPosicionFondo"},
    {"backRepeatPaxina", Kind::ComboBox, "GroupBox5", Repeats, CaptionAsHint, 2, {}, inRow(), "ServRepeticionFondo"},
    {"cPaxina", Kind::ColorButton, "GroupBox5", "", CaptionAsHint, White, {}, inRow(), "Fondo"},
    {"AreaVisible2", Kind::GroupBox, "Estructura", "AreaVisible"},
    {"AnchoTotal", Kind::SpinEdit, "AreaVisible2", "", NoFlag, 950, {5, 5000, 5}, cell(0, 1), "ancho"},
    {"Cadrado", Kind::RadioButton, "AreaVisible2", "▢", NoFlag, 0, {}, cell(0, 2)},
    {"Redondeado", Kind::RadioButton, "AreaVisible2", "▢̃", Checked, 0, {}, cell(0, 3)},
    {"AmosaBordePrincipal", Kind::CheckBox, "AreaVisible2", "Borde", Checked, 0, {}, cell(1, 0)},
    {"borderWidthFora", Kind::ComboBox, "AreaVisible2", Widths, CaptionAsHint, 0, {}, cell(1, 1), "haiBorde"},
    {"borderStyleFora", Kind::ComboBox, "AreaVisible2", Styles, CaptionAsHint, 10, {}, cell(1, 2), "haiBorde"},
    {"colorBorde", Kind::ColorButton, "AreaVisible2", "", CaptionAsHint, Black, {}, cell(1, 3), "haiBorde"},
    {"SombraPrincipal", Kind::CheckBox, "AreaVisible2", "Sombra", Checked, 0, {}, cell(2, 0)},
    {"sombraPrincipalInset", Kind::ComboBox, "AreaVisible2", Shadows, CaptionAsHint, -1, {}, cell(2, 1), "haiSombra"},
    {"AmosaFondoPrincipal", Kind::CheckBox, "AreaVisible2", "Fondo", Checked, 0, {}, cell(3, 0)},
    {"Fondo", Kind::GroupBox, "AreaVisible2", "Fondo", NoFlag, 0, {}, cell(4, 0, 1, 4)},
    {"fondoPrincipal", Kind::Edit, "Fondo", "", ReadOnly | CaptionAsHint, 0, {}, inRow(1), "ServImaxeFondo"},
    {"SpeedButton3", Kind::SpeedButton, "Fondo", "…", NoFlag, 0, {}, inRow()},
    {"borraFondoPrincipal", Kind::SpeedButton, "Fondo", "✖", NoFlag, 0, {}, inRow()},
    {"backPositionFora", Kind::ComboBox, "Fondo", Positions, CaptionAsHint, 1, {}, inRow(), "ServPosicionFondo"},
    {"backRepeatFora", Kind::ComboBox, "Fondo", Repeats, CaptionAsHint, 2, {}, inRow(), "ServRepeticionFondo"},
    {"cPrincipal", Kind::ColorButton, "Fondo", "", CaptionAsHint, White, {}, inRow(), "Fondo"},
    {"Cabeceira2", Kind::GroupBox, "Estructura", ""},
    {"AmosaCabeceira", Kind::CheckBox, "Cabeceira2", "Cabeceira", NoFlag, 0, {}, cell(0, 0, 1, 6)},
    {"Cabeceira2Body", Kind::Panel, "Cabeceira2", "", Holder, 0, {}, cell(1, 0, 1, 6)},
    {"Tit", Kind::Edit, "Cabeceira2Body", "", NoFlag, 0, {}, cell(1, 1, 1, 5), "PaqueteTitulo"},
    {"Subtit", Kind::Edit, "Cabeceira2Body", "", NoFlag, 0, {}, cell(2, 1, 1, 5), "Subtitulo"},
    {"FonteCabeceira", Kind::Edit, "Cabeceira2Body", DefaultFont, ReadOnly, 0, {}, cell(3, 1, 1, 4), "Fonte"},
    {"SpeedButton24", Kind::SpeedButton, "Cabeceira2Body", "A", NoFlag, 0, {}, cell(3, 5)},
    {"tamaFontTitulo", Kind::SpinEdit, "Cabeceira2Body", "", NoFlag, 28, {4, 2000}, cell(4, 1), "Tamano"},
    {"cTitulo", Kind::ColorButton, "Cabeceira2Body", "", CaptionAsHint, Black, {}, cell(4, 2), "CorLetra"},
    {"negritaTitulo", Kind::CheckBox, "Cabeceira2Body", "B", NoFlag, 0, {}, cell(4, 3)},
    {"cursivaTitulo", Kind::CheckBox, "Cabeceira2Body", "I", NoFlag, 0, {}, cell(4, 4)},
    {"SombraTitulo", Kind::CheckBox, "Cabeceira2Body", "Sombra", Checked, 0, {}, cell(4, 5)},
    {"tamaFontSubTitulo", Kind::SpinEdit, "Cabeceira2Body", "", NoFlag, 12, {4, 2000}, cell(5, 1), "Subtitulo"},
    {"cSubTitulo", Kind::ColorButton, "Cabeceira2Body", "", CaptionAsHint, Black, {}, cell(5, 2), "CorLetra"},
    {"negritaSubtitulo", Kind::CheckBox, "Cabeceira2Body", "B", NoFlag, 0, {}, cell(5, 3)},
    {"cursivaSubtitulo", Kind::CheckBox, "Cabeceira2Body", "I", NoFlag, 0, {}, cell(5, 4)},
    {"SombraSubTitulo", Kind::CheckBox, "Cabeceira2Body", "Sombra", NoFlag, 0, {}, cell(5, 5)},
    {"altoTitulo", Kind::SpinEdit, "Cabeceira2Body", "", NoFlag, 50, {2, 500}, cell(6, 1), "alto"},
    {"autoaxustar", Kind::CheckBox, "Cabeceira2Body", "Axustar", NoFlag, 0, {}, cell(6, 2, 1, 2)},
    {"RadioButton1", Kind::RadioButton, "Cabeceira2Body", "▢", NoFlag, 0, {}, cell(6, 4)},
    {"RedondoCabeceira", Kind::RadioButton, "Cabeceira2Body", "▢̃", Checked, 0, {}, cell(6, 5)},
    {"AmosaFondoTitulo", Kind::CheckBox, "Cabeceira2Body", "Fondo", Checked, 0, {}, cell(7, 0)},
    {"GroupBox4", Kind::GroupBox, "Cabeceira2Body", "Fondo", NoFlag, 0, {}, cell(8, 0, 1, 6)},
    {"EditFondoCabe", Kind::Edit, "GroupBox4", "", ReadOnly | CaptionAsHint, 0, {}, inRow(1), "ServImaxeFondo"},
    {"SpeedButton7", Kind::SpeedButton, "GroupBox4", "…", NoFlag, 0, {}, inRow()},
    {"borraFondoCabe", Kind::SpeedButton, "GroupBox4", "✖", NoFlag, 0, {}, inRow()},
    {"backPositionCabe", Kind::ComboBox, "GroupBox4", Positions, CaptionAsHint, 1, {}, inRow(), "ServPosicionFondo"},
    {"backRepeatCabe", Kind::ComboBox, "GroupBox4", Repeats, CaptionAsHint, 2, {}, inRow(), "ServRepeticionFondo"},
    {"cFondoCabe", Kind::ColorButton, "GroupBox4", "", CaptionAsHint, White, {}, inRow(), "Fondo"},
    {"AmosaBordeTitulo", Kind::CheckBox, "Cabeceira2Body", "Borde", Checked, 0, {}, cell(9, 0)},
    {"BorderWidthTitulo", Kind::ComboBox, "Cabeceira2Body", Widths, CaptionAsHint, 0, {}, cell(9, 1), "haiBorde"},
    {"BorderStyleTitulo", Kind::ComboBox, "Cabeceira2Body", Styles, CaptionAsHint, 10, {}, cell(9, 2, 1, 2), "haiBorde"},
    {"cBordeTitulo", Kind::ColorButton, "Cabeceira2Body", "", CaptionAsHint, Black, {}, cell(9, 4), "haiBorde"},
    {"haiCabeAli", Kind::CheckBox, "Cabeceira2Body", "Aliñar", NoFlag, 0, {}, cell(10, 0)},
    {"aliActLeft_C", Kind::SpeedButton, "Cabeceira2Body", "⇤", Disabled, 0, {}, cell(10, 1)},
    {"aliActCenter_C", Kind::SpeedButton, "Cabeceira2Body", "↔", Disabled, 0, {}, cell(10, 2)},
    {"aliActRight_C", Kind::SpeedButton, "Cabeceira2Body", "⇥", Disabled | Flat, 0, {}, cell(10, 3)},
    {"EspazoCentral2", Kind::GroupBox, "Estructura", "EspazoCentral"},
    {"altoCentro", Kind::SpinEdit, "EspazoCentral2", "", NoFlag, 450, {100, 2000, 10}, cell(0, 1), "alto"},
    {"scrollFrame", Kind::CheckBox, "EspazoCentral2", "Scroll", NoFlag, 0, {}, cell(0, 2)},
    {"RadioButton2", Kind::RadioButton, "EspazoCentral2", "▢", NoFlag, 0, {}, cell(0, 3)},
    {"RedondoCentro", Kind::RadioButton, "EspazoCentral2", "▢̃", Checked, 0, {}, cell(0, 4)},
    {"AmosaBordeCentro", Kind::CheckBox, "EspazoCentral2", "Borde", Checked, 0, {}, cell(1, 0)},
    {"BorderWidthCentro", Kind::ComboBox, "EspazoCentral2", Widths, CaptionAsHint, 0, {}, cell(1, 1), "haiBorde"},
    {"BorderStyleCentro", Kind::ComboBox, "EspazoCentral2", Styles, CaptionAsHint, 10, {}, cell(1, 2, 1, 2), "haiBorde"},
    {"cBordeCentro", Kind::ColorButton, "EspazoCentral2", "", CaptionAsHint, Black, {}, cell(1, 4), "haiBorde"},
    {"AmosaFondoCentro", Kind::CheckBox, "EspazoCentral2", "Fondo", Checked, 0, {}, cell(2, 0)},
    {"GroupBox6", Kind::GroupBox, "EspazoCentral2", "Fondo", NoFlag, 0, {}, cell(3, 0, 1, 5)},
    {"EFondoCentro", Kind::Edit, "GroupBox6", "", ReadOnly | CaptionAsHint, 0, {}, inRow(1), "ServImaxeFondo"},
    {"SpeedButton9", Kind::SpeedButton, "GroupBox6", "…", NoFlag, 0, {}, inRow()},
    {"borraFondoCentro", Kind::SpeedButton, "GroupBox6", "✖", NoFlag, 0, {}, inRow()},
    {"backPositionCentro", Kind::ComboBox, "GroupBox6", Positions, CaptionAsHint, 1, {}, inRow(), "ServPosicionFondo"},
    {"BackRepeatCentro", Kind::ComboBox, "GroupBox6", Repeats, CaptionAsHint, 2, {}, inRow(), "ServRepeticionFondo"},
    {"cFondoCentro", Kind::ColorButton, "GroupBox6", "", CaptionAsHint, White, {}, inRow(), "Fondo"},
    {"PaquetePe2", Kind::GroupBox, "Estructura", ""},
    {"AmosaPe", Kind::CheckBox, "PaquetePe2", "PePaxina", NoFlag, 0, {}, cell(0, 0, 1, 6)},
    {"PaquetePe2Body", Kind::Panel, "PaquetePe2", "", Holder, 0, {}, cell(1, 0, 1, 6)},
    {"Edit7", Kind::Edit, "PaquetePe2Body", "", NoFlag, 100, {}, cell(1, 1, 1, 5), "Texto"},
    {"FontePe", Kind::Edit, "PaquetePe2Body", DefaultFont, ReadOnly, 0, {}, cell(2, 1, 1, 4), "Fonte"},
    {"SpeedButton25", Kind::SpeedButton, "PaquetePe2Body", "A", NoFlag, 0, {}, cell(2, 5)},
    {"tamaFontPe", Kind::SpinEdit, "PaquetePe2Body", "", NoFlag, 12, {4, 2000}, cell(3, 1), "Tamano"},
    {"cPe", Kind::ColorButton, "PaquetePe2Body", "", CaptionAsHint, Black, {}, cell(3, 2), "CorLetra"},
    {"negritaPe", Kind::CheckBox, "PaquetePe2Body", "B", NoFlag, 0, {}, cell(3, 3)},
    {"cursivaPe", Kind::CheckBox, "PaquetePe2Body", "I", NoFlag, 0, {}, cell(3, 4)},
    {"SombraText", Kind::CheckBox, "PaquetePe2Body", "Sombra", NoFlag, 0, {}, cell(3, 5)},
    {"aliActLeft", Kind::SpeedButton, "PaquetePe2Body", "⇤", NoFlag, 0, {}, cell(4, 1)},
    {"aliActCenter", Kind::SpeedButton, "PaquetePe2Body", "↔", NoFlag, 0, {}, cell(4, 2)},
    {"aliActRight", Kind::SpeedButton, "PaquetePe2Body", "⇥", Flat, 0, {}, cell(4, 3)},
    {"altoPe", Kind::SpinEdit, "PaquetePe2Body", "", NoFlag, 30, {5, 2000, 5}, cell(5, 1), "alto"},
    {"RadioButton4", Kind::RadioButton, "PaquetePe2Body", "▢", NoFlag, 0, {}, cell(5, 4)},
    {"redondoPe", Kind::RadioButton, "PaquetePe2Body", "▢̃", Checked, 0, {}, cell(5, 5)},
    {"AmosaFondoPe", Kind::CheckBox, "PaquetePe2Body", "Fondo", Checked, 0, {}, cell(6, 0)},
    {"GroupBox7", Kind::GroupBox, "PaquetePe2Body", "Fondo", NoFlag, 0, {}, cell(7, 0, 1, 6)},
    {"EFondoPe", Kind::Edit, "GroupBox7", "", ReadOnly | CaptionAsHint, 0, {}, inRow(1), "ServImaxeFondo"},
    {"SpeedButton11", Kind::SpeedButton, "GroupBox7", "…", NoFlag, 0, {}, inRow()},
    {"borraFondoPe", Kind::SpeedButton, "GroupBox7", "✖", NoFlag, 0, {}, inRow()},
    {"backPositionPe", Kind::ComboBox, "GroupBox7", Positions, CaptionAsHint, 1, {}, inRow(), "ServPosicionFondo"},
    {"backRepeatPe", Kind::ComboBox, "GroupBox7", Repeats, CaptionAsHint, 2, {}, inRow(), "ServRepeticionFondo"},
    {"cFondoPe", Kind::ColorButton, "GroupBox7", "", CaptionAsHint, White, {}, inRow(), "Fondo"},
    {"amosaBordePe", Kind::CheckBox, "PaquetePe2Body", "Borde", Checked, 0, {}, cell(8, 0)},
    {"BorderWidthPe", Kind::ComboBox, "PaquetePe2Body", Widths, CaptionAsHint, 0, {}, cell(8, 1), "haiBorde"},
    {"BorderStylePe", Kind::ComboBox, "PaquetePe2Body", Styles, CaptionAsHint, 10, {}, cell(8, 2, 1, 2), "haiBorde"},
    {"cBordePe", Kind::ColorButton, "PaquetePe2Body", "", CaptionAsHint, Black, {}, cell(8, 4), "haiBorde"},
    {"HaiFull", Kind::CheckBox, "PaquetePe2Body", "⛶", NoFlag, 0, {}, cell(9, 0)},
    {"Image9", Kind::Label, "PaquetePe2Body", "⛶", Disabled, 0, {}, cell(9, 1)},
    {"txtFull", Kind::Edit, "PaquetePe2Body", "", Disabled, 0, {}, cell(9, 2, 1, 4), "Texto"},
    {"HaiLupa", Kind::CheckBox, "PaquetePe2Body", "🔍", NoFlag, 0, {}, cell(10, 0)},
    {"Image11", Kind::Label, "PaquetePe2Body", "−", Disabled, 0, {}, cell(10, 1)},
    {"txtMinus", Kind::Edit, "PaquetePe2Body", "", Disabled, 0, {}, cell(10, 2, 1, 4), "Texto"},
    {"Image12", Kind::Label, "PaquetePe2Body", "=", Disabled, 0, {}, cell(11, 1)},
    {"txtEqual", Kind::Edit, "PaquetePe2Body", "", Disabled, 0, {}, cell(11, 2, 1, 4), "Texto"},
    {"Image13", Kind::Label, "PaquetePe2Body", "+", Disabled, 0, {}, cell(12, 1)},
    {"txtPlus", Kind::Edit, "PaquetePe2Body", "", Disabled, 0, {}, cell(12, 2, 1, 4), "Texto"},
    {"GrupoPaxina3", Kind::GroupBox, "Estructura", "Responsive"},
    {"LabelV", Kind::Label, "GrupoPaxina3", "▯", NoFlag, 0, {}, cell(0, 1)},
    {"LabelH", Kind::Label, "GrupoPaxina3", "▭", NoFlag, 0, {}, cell(0, 2)},
    {"LabelPC", Kind::Label, "GrupoPaxina3", "🖥", NoFlag, 0, {}, cell(1, 0)},
    {"ResPC_in", Kind::CheckBox, "GrupoPaxina3", "", CaptionAsHint, 0, {}, cell(1, 1), "Responsive"},
    {"ResPC_out", Kind::CheckBox, "GrupoPaxina3", "", CaptionAsHint, 0, {}, cell(1, 2), "Responsive"},
    {"LabelTablet", Kind::Label, "GrupoPaxina3", "▭▯", NoFlag, 0, {}, cell(2, 0)},
    {"ResTablet_in", Kind::CheckBox, "GrupoPaxina3", "", CaptionAsHint, 0, {}, cell(2, 1), "Responsive"},
    {"ResTablet_out", Kind::CheckBox, "GrupoPaxina3", "", CaptionAsHint, 0, {}, cell(2, 2), "Responsive"},
    {"LabelMobile", Kind::Label, "GrupoPaxina3", "📱", NoFlag, 0, {}, cell(3, 0)},
    {"ResMobile_in", Kind::CheckBox, "GrupoPaxina3", "", CaptionAsHint, 0, {}, cell(3, 1), "Responsive"},
    {"ResMobile_out", Kind::CheckBox, "GrupoPaxina3", "", CaptionAsHint, 0, {}, cell(3, 2), "Responsive"},
    {"engade14", Kind::SpeedButton, "GrupoPaxina3", "⇄", NoFlag, 0, {}, cell(4, 2)},
    {"Imaxen", Kind::Image, "Estructura", "", Hidden | Free},

    // Tab 3: the tree menu.
    {"MenuV", Kind::TabSheet, "PageControl1", "Menu", Scrolled},
    {"GroupBox1", Kind::GroupBox, "MenuV", ""},
    {"AmosaMenu", Kind::CheckBox, "GroupBox1", "Menu", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"GroupBox1Body", Kind::Panel, "GroupBox1", "", Holder, 0, {}, cell(1, 0, 1, 6)},
    {"MenuTexto", Kind::Edit, "GroupBox1Body", "", NoFlag, 40, {}, cell(1, 1, 1, 2), "Etiqueta"},
    {"SpeedButton2", Kind::SpeedButton, "GroupBox1Body", "+", NoFlag, 0, {}, cell(1, 3)},
    {"LabelEscollido", Kind::Label, "GroupBox1Body", "", Hidden, 0, {}, cell(2, 0)},
    {"Shape1", Kind::Shape, "GroupBox1Body", "", Hidden | Free},
    {"Shape2", Kind::Shape, "GroupBox1Body", "", Hidden | Free},
    {"SubMenuTexto", Kind::Edit, "GroupBox1Body", "", Hidden, 40, {}, cell(2, 1, 1, 2)},
    {"SpeedButton1", Kind::SpeedButton, "GroupBox1Body", "↳+", Hidden, 0, {}, cell(2, 3)},
    {"SpeedButton26", Kind::SpeedButton, "GroupBox1Body", "▲", NoFlag, 0, {}, cell(3, 3)},
    {"SpeedButton27", Kind::SpeedButton, "GroupBox1Body", "▼", NoFlag, 0, {}, cell(4, 3)},
    {"IndiceTree", Kind::StringGrid, "GroupBox1Body", "", Hidden | Free},
    {"datos", Kind::StringGrid, "GroupBox1Body", "", Hidden | Free},
    {"GrupoDatos", Kind::GroupBox, "GroupBox1Body", "EscribaDatos", Hidden, 0, {}, cell(5, 0, 1, 4)},
    {"Etiqueta", Kind::Label, "GrupoDatos", "Etiqueta", NoFlag, 0, {}, cell(0, 0)},
    {"DatosTexto", Kind::Edit, "GrupoDatos", "", NoFlag, 300, {}, cell(0, 1, 1, 2)},
    {"PalabraAceptar", Kind::SpeedButton, "GrupoDatos", "✔", Hidden, 0, {}, cell(0, 3)},
    {"PalabraBorrar", Kind::SpeedButton, "GrupoDatos", "✖", NoFlag, 0, {}, cell(1, 3)},
    {"GrupoDestino", Kind::GroupBox, "GrupoDatos", "", NoFlag, 0, {}, cell(2, 0, 1, 4)},
    {"FacerClicDesplegable", Kind::RadioGroup, "GrupoDestino", "|URL|<embed>|Imagen|Archivo|Carpeta|Servidor", NoFlag, 0, {}, cell(0, 0)},
    {"DestinoIframe", Kind::RadioGroup, "GrupoDestino", "Destino|_blank|window|iframe|dialog", NoFlag, 0, {}, cell(0, 1)},
    {"GroupBox3", Kind::GroupBox, "GrupoDestino", "Tamano", Hidden, 0, {}, cell(1, 0, 1, 2)},
    {"Label1", Kind::Label, "GroupBox3", "Tamano", NoFlag, 0, {}, inRow()},
    {"anchoDialog", Kind::SpinEdit, "GroupBox3", "", CaptionAsHint, 800, {50, 2000, 10}, inRow(), "ancho"},
    {"altoDialog", Kind::SpinEdit, "GroupBox3", "", CaptionAsHint, 600, {50, 2000, 10}, inRow(), "alto"},
    {"scroll", Kind::CheckBox, "GroupBox3", "Scroll", NoFlag, 0, {}, inRow()},
    {"urlGB", Kind::GroupBox, "GrupoDestino", "URL", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"EditURL", Kind::Edit, "urlGB", "", NoFlag, 0, {}, inRow(1)},
    {"BordeURL", Kind::Shape, "urlGB", "", Free},
    {"AbreEmbed", Kind::GroupBox, "GrupoDestino", "<embed>", Hidden, 0, {}, cell(3, 0, 1, 2)},
    {"EditEmbed", Kind::Memo, "AbreEmbed", "", NoFlag, 0, {}, inRow(1)},
    {"BordeEmbed", Kind::Shape, "AbreEmbed", "", Free},
    {"BorraEdi6", Kind::SpeedButton, "AbreEmbed", "✖", NoFlag, 0, {}, inRow()},
    {"AbreIma", Kind::GroupBox, "GrupoDestino", "Imagen", Hidden, 0, {}, cell(4, 0, 1, 2)},
    {"EditIma", Kind::Edit, "AbreIma", "", ReadOnly, 0, {}, inRow(1)},
    {"BordeIma", Kind::Shape, "AbreIma", "", Free},
    {"Alter1Escolle1", Kind::SpeedButton, "AbreIma", "…", NoFlag, 0, {}, inRow()},
    {"BorraEdi5", Kind::SpeedButton, "AbreIma", "✖", NoFlag, 0, {}, inRow()},
    {"Label10", Kind::Label, "GrupoDestino", "Alt", Hidden, 0, {}, cell(5, 0)},
    {"Alttxt1", Kind::Memo, "GrupoDestino", "", Hidden, 0, {}, cell(5, 1)},
    {"AbreAr", Kind::GroupBox, "GrupoDestino", "Archivo", Hidden, 0, {}, cell(6, 0, 1, 2)},
    {"editArquivos", Kind::Edit, "AbreAr", "", ReadOnly, 0, {}, inRow(1)},
    {"BordeAr", Kind::Shape, "AbreAr", "", Free},
    {"PalabraBorrar4", Kind::SpeedButton, "AbreAr", "…", NoFlag, 0, {}, inRow()},
    {"PalabraBorrar1", Kind::SpeedButton, "AbreAr", "✖", NoFlag, 0, {}, inRow()},
    {"AbreCarpeta", Kind::GroupBox, "GrupoDestino", "Carpeta", Hidden, 0, {}, cell(7, 0, 1, 2)},
    {"EditCarpeta", Kind::Edit, "AbreCarpeta", "", ReadOnly, 0, {}, inRow(1)},
    {"bordeSER", Kind::Shape, "AbreCarpeta", "", Free},
    {"PalabraBorrar5", Kind::SpeedButton, "AbreCarpeta", "…", NoFlag, 0, {}, inRow()},
    {"BorraEdi7", Kind::SpeedButton, "AbreCarpeta", "✖", NoFlag, 0, {}, inRow()},
    {"AbreServidor", Kind::GroupBox, "GrupoDestino", "Servidor", Hidden, 0, {}, cell(8, 0, 1, 2)},
    {"DirectorioServidor", Kind::DirectoryEdit, "AbreServidor", "", NoFlag, 0, {}, inRow(1)},
    {"bordeSERVIDOR", Kind::Shape, "AbreServidor", "", Free},
    {"PalabraBorrar9", Kind::SpeedButton, "AbreServidor", "✖", NoFlag, 0, {}, inRow()},
    {"PAceptar1", Kind::SpeedButton, "GrupoDestino", "✔", NoFlag, 0, {}, cell(9, 1)},
    {"GroupBox8", Kind::GroupBox, "MenuV", "Tema"},
    {"ListaTemas", Kind::ComboBox, "GroupBox8", "", NoFlag, -1, {}, cell(0, 1), "Tema"},
    {"Button1", Kind::SpeedButton, "GroupBox8", "jQuery ui", NoFlag, 0, {}, cell(0, 2)},
    {"tamaMenuAncho", Kind::SpinEdit, "GroupBox8", "", NoFlag, 180, {4, 5000, 10}, cell(1, 1), "ancho"},
    {"tamaFontSizePrincipal", Kind::SpinEdit, "GroupBox8", "", NoFlag, 11, {4, 2000}, cell(2, 1), "Tamano"},
    {"tamaFontSizeSecundario", Kind::SpinEdit, "GroupBox8", "", NoFlag, 12, {4, 2000}, cell(3, 1), "Tamano"},

    // Tab 4: the graphic menu.
    {"MenuGrafico", Kind::TabSheet, "PageControl1", "MenuGrafico", Scrolled},
    {"GroupBox9", Kind::GroupBox, "MenuGrafico", ""},
    {"AmosaMenuG", Kind::CheckBox, "GroupBox9", "MenuGrafico", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"GroupBox9Body", Kind::Panel, "GroupBox9", "", Holder, 0, {}, cell(1, 0, 1, 6)},
    {"DatosMenuG", Kind::StringGrid, "GroupBox9Body", "", NoFlag, 0, {}, cell(1, 0, 3, 3)},
    {"SpeedButton19", Kind::SpeedButton, "GroupBox9Body", "▲", NoFlag, 0, {}, cell(1, 3)},
    {"SpeedButton20", Kind::SpeedButton, "GroupBox9Body", "▼", NoFlag, 0, {}, cell(2, 3)},
    {"SpeedButton21", Kind::SpeedButton, "GroupBox9Body", "✖", NoFlag, 0, {}, cell(3, 3)},
    {"GroupBox10", Kind::GroupBox, "GroupBox9Body", "EscribaDatos", NoFlag, 0, {}, cell(4, 0, 1, 4)},
    {"GroupBox11", Kind::GroupBox, "GroupBox10", "", NoFlag, 0, {}, cell(0, 0)},
    {"Label17", Kind::Label, "GroupBox11", "Etiqueta", NoFlag, 0, {}, cell(0, 0)},
    {"DatosTextoMenuG", Kind::Edit, "GroupBox11", "", NoFlag, 300, {}, cell(0, 1, 1, 2)},
    {"editImagenMenuG", Kind::Edit, "GroupBox11", "", ReadOnly, 0, {}, cell(1, 1), "Imagen"},
    {"Alter1Escolle2", Kind::SpeedButton, "GroupBox11", "…", NoFlag, 0, {}, cell(1, 2)},
    {"FacerClicMenuG", Kind::RadioGroup, "GroupBox11", "|URL|<embed>|Imagen|Archivo|Carpeta|Servidor", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"DestinoMenuG", Kind::RadioGroup, "GroupBox11", "Destino|_blank|window|iframe|dialog", NoFlag, 0, {}, cell(2, 2)},
    {"GroupBox3MenuG", Kind::GroupBox, "GroupBox11", "Tamano", Hidden, 0, {}, cell(3, 0, 1, 3)},
    {"Label18", Kind::Label, "GroupBox3MenuG", "Tamano", NoFlag, 0, {}, inRow()},
    {"anchoImaMenuG", Kind::SpinEdit, "GroupBox3MenuG", "", CaptionAsHint, 600, {50, 2000, 10}, inRow(), "ancho"},
    {"altoImaMenuG", Kind::SpinEdit, "GroupBox3MenuG", "", CaptionAsHint, 400, {50, 2000, 10}, inRow(), "alto"},
    {"CheckBox1", Kind::CheckBox, "GroupBox3MenuG", "Scroll", NoFlag, 0, {}, inRow()},
    {"URLMenuG", Kind::GroupBox, "GroupBox11", "URL", NoFlag, 0, {}, cell(4, 0, 1, 3)},
    {"EditURLMenuG", Kind::Edit, "URLMenuG", "", NoFlag, 0, {}, inRow(1)},
    {"BordeURLMenuG", Kind::Shape, "URLMenuG", "", Free},
    {"AbreEmbedMenuG", Kind::GroupBox, "GroupBox11", "<embed>", Hidden, 0, {}, cell(5, 0, 1, 3)},
    {"EditEmbedMenuG", Kind::Memo, "AbreEmbedMenuG", "", NoFlag, 0, {}, inRow(1)},
    {"BordeEmbedMenuG", Kind::Shape, "AbreEmbedMenuG", "", Free},
    {"BorraEdi9", Kind::SpeedButton, "AbreEmbedMenuG", "✖", NoFlag, 0, {}, inRow()},
    {"AbreImaMenuG", Kind::GroupBox, "GroupBox11", "Imagen", Hidden, 0, {}, cell(6, 0, 1, 3)},
    {"EditImaMenuG", Kind::Edit, "AbreImaMenuG", "", ReadOnly, 0, {}, inRow(1)},
    {"BordeImaMenuG", Kind::Shape, "AbreImaMenuG", "", Free},
    {"Alter1Escolle3", Kind::SpeedButton, "AbreImaMenuG", "…", NoFlag, 0, {}, inRow()},
    {"BorraEdi10", Kind::SpeedButton, "AbreImaMenuG", "✖", NoFlag, 0, {}, inRow()},
    {"AbreArMenuG", Kind::GroupBox, "GroupBox11", "Archivo", Hidden, 0, {}, cell(7, 0, 1, 3)},
    {"editArquivosMenuG", Kind::Edit, "AbreArMenuG", "", ReadOnly, 0, {}, inRow(1)},
    {"BordeArMenuG", Kind::Shape, "AbreArMenuG", "", Free},
    {"PalabraBorrar8", Kind::SpeedButton, "AbreArMenuG", "…", NoFlag, 0, {}, inRow()},
    {"PalabraBorrar7", Kind::SpeedButton, "AbreArMenuG", "✖", NoFlag, 0, {}, inRow()},
    {"AbreCarpetaMenuG", Kind::GroupBox, "GroupBox11", "Carpeta", Hidden, 0, {}, cell(8, 0, 1, 3)},
    {"EditCarpetaMenuG", Kind::Edit, "AbreCarpetaMenuG", "", ReadOnly, 0, {}, inRow(1)},
    {"BordeSERMenuG", Kind::Shape, "AbreCarpetaMenuG", "", Free},
    {"PalabraBorrar6", Kind::SpeedButton, "AbreCarpetaMenuG", "…", NoFlag, 0, {}, inRow()},
    {"BorraEdi8", Kind::SpeedButton, "AbreCarpetaMenuG", "✖", NoFlag, 0, {}, inRow()},
    {"AbreServidorMenuG", Kind::GroupBox, "GroupBox11", "Servidor", Hidden, 0, {}, cell(9, 0, 1, 3)},
    {"DirectorioServidorMenuG", Kind::DirectoryEdit, "AbreServidorMenuG", "", NoFlag, 0, {}, inRow(1)},
    {"bordeSERVIDORMenuG", Kind::Shape, "AbreServidorMenuG", "", Free},
    {"PalabraBorrar10", Kind::SpeedButton, "AbreServidorMenuG", "✖", NoFlag, 0, {}, inRow()},
    {"SpeedButton15", Kind::SpeedButton, "GroupBox11", "✔", NoFlag, 0, {}, cell(10, 2)},
    {"GroupBox13", Kind::GroupBox, "MenuGrafico", "MenuGrafico"},
    {"anchoThumb", Kind::SpinEdit, "GroupBox13", "", NoFlag, 50, {10, 2000}, cell(0, 1), "ancho"},
    {"altoThumb", Kind::SpinEdit, "GroupBox13", "", NoFlag, 50, {10, 2000}, cell(1, 1), "alto"},
    {"TipoMenuGrafico", Kind::RadioGroup, "GroupBox13", "|Dock|Stack", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"posicion", Kind::GroupBox, "GroupBox13", "posicion", NoFlag, 0, {}, cell(3, 0, 1, 2)},
    {"PosicionAbaixo", Kind::RadioButton, "posicion", "↓", Checked, 0, {}, inRow()},
    {"PosicionArriba", Kind::RadioButton, "posicion", "↑", NoFlag, 0, {}, inRow()},
    {"PosicionDereita", Kind::RadioButton, "posicion", "→", NoFlag, 0, {}, inRow()},
    {"PosicionEsquerda", Kind::RadioButton, "posicion", "←", NoFlag, 0, {}, inRow()},
    {"posicion2", Kind::GroupBox, "GroupBox13", "posicion", Hidden, 0, {}, cell(4, 0, 1, 2)},
    {"PosicionAbaixoE", Kind::RadioButton, "posicion2", "↙", Checked, 0, {}, inRow()},
    {"PosicionAbaixoD", Kind::RadioButton, "posicion2", "↘", NoFlag, 0, {}, inRow()},
    {"PosicionArribaE", Kind::RadioButton, "posicion2", "↖", NoFlag, 0, {}, inRow()},
    {"PosicionArribaD", Kind::RadioButton, "posicion2", "↗", NoFlag, 0, {}, inRow()},
    {"IconoDesplegable", Kind::GroupBox, "GroupBox13", "Imagen", Hidden, 0, {}, cell(5, 0, 1, 2)},
    {"ArquivoIconoDesplegable", Kind::Edit, "IconoDesplegable", "", ReadOnly, 0, {}, inRow(1)},
    {"SpeedButton16", Kind::SpeedButton, "IconoDesplegable", "…", NoFlag, 0, {}, inRow()},
    {"BorraEdi11", Kind::SpeedButton, "IconoDesplegable", "✖", NoFlag, 0, {}, inRow()},
    {"AnchoTapa", Kind::SpinEdit, "IconoDesplegable", "", CaptionAsHint, 150, {50, 1000, 5}, inRow(), "Tamano"},

    {"Timer1", Kind::Timer, "", "", NoFlag, 500},
    {"Timer2", Kind::Timer, "", "", NoFlag, 500},
    {"Timer3", Kind::Timer, "", "", NoFlag, 500},
};
// clang-format on


// The text of a value edit of any kind (line edit, memo, folder edit).
QString editText(const formkit::Form &form, const char *name)
{
    // The name is looked up with findComponent first, so find runs only for a name the form has. A
    // missing control gives a null pointer, and qobject_cast passes null on as null, so all three
    // branches are skipped.
    QObject *object = form.findComponent(latin(name)) ? form.find<QObject>(latin(name)) : nullptr;
    if (auto *line = qobject_cast<QLineEdit *>(object))
        return line->text();
    // A memo keeps its text in a document, so it needs its own call. The lines come back joined by
    // newline characters.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(object))
        return memo->toPlainText();
    // The folder edit is a formkit control with a text method of its own and is asked last.
    if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(object))
        return folder->text();
    // Reached for a missing control and for one of another type. The callers test the result with
    // isEmpty, so both count as an empty field.
    return {};
}

// The counterpart of editText, used by the clear buttons with an empty string. One call serves
// line edits, memos and folder edits, so the table of clear buttons needs no types.
void setEditText(const formkit::Form &form, const char *name, const QString &text)
{
    // Unlike editText this does not ask first whether the control exists, so the name must be one
    // the form has. A control of another type is left as it is.
    QObject *object = form.find<QObject>(latin(name));
    // QLineEdit::setText emits textChanged when the text differs, so handlers bound to that signal
    // run here too. Those that stop a blinking outline return at once on empty text, so clearing a
    // field does not stop its outline.
    if (auto *line = qobject_cast<QLineEdit *>(object))
        line->setText(text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(object))
        memo->setPlainText(text);
    else if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(object))
        folder->setText(text);
}

// Gives the three data grids the same shape: entries are chosen by whole rows, one at a time, and
// cells are not typed into. The texts change through the entry fields, so their checks cannot be
// passed by in the grid.
void setUpGrid(formkit::StringGrid *grid, int columns, int rows)
{
    grid->setColCount(columns);
    grid->setRowCount(rows);
    // With no fixed rows, row 0 is an entry and not a heading. That is why DatosMenuGSelectCell(0)
    // can stand for the first entry of the graphic menu.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One selected row at most, because the entry fields show a single entry and are stored back
    // into a single row.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

// The caption of the sixth kind has no key of its own: it is the part after the last # in the text
// of FacerClic. From "Click#Server" it takes "Server"; a text without # is returned whole.
QString sixthKind()
{
    const QString text = shell::UiText(QStringLiteral("FacerClic"));
    // Section -1 counts from the end, so with several # marks it is still the last part: "a#b#c"
    // gives "c".
    return text.contains(QLatin1Char('#')) ? text.section(QLatin1Char('#'), -1) : text;
}

// The other half of the same text: the part before the first #, used as the title of the kind
// groups. "Click#Server" gives "Click". Without a # it returns the same whole text as sixthKind.
QString kindsCaption()
{
    const QString text = shell::UiText(QStringLiteral("FacerClic"));
    return text.contains(QLatin1Char('#')) ? text.section(QLatin1Char('#'), 0, 0) : text;
}

// The six kinds in the order of their numbers, from 0 for URL to 5 for the server folder. The
// position is the meaning: TipoContidoIniClick switches on it, and treeKinds and graphicKinds are
// indexed with it, so moving an item here would open the wrong box.
QStringList kindItems()
{
    // The first two are technical words and stay the same in each language; the others are read
    // from the language texts at the time of the call, so the list has to be fetched again after a
    // change of language.
    return {QStringLiteral("URL"), QStringLiteral("<embed>"), shell::UiText(QStringLiteral("Imagen")),
            shell::UiText(QStringLiteral("Archivo")), shell::UiText(QStringLiteral("Carpeta")),
            sixthKind()};
}

} // namespace


// Returns the message to show when a menu or the start page would link to a users site, and an
// empty string when the folder is no such site. Callers test the result for emptiness and show it
// themselves.
QString ewmenu::UsersSiteLinkProblem(const QString &folder)
{
    // An ordinary folder leaves here with an empty string, which means that there is nothing to
    // report.
    if (!server::IsUsersSiteFolder(folder))
        return {};
    // Copied into the site under this name, beside the site's page.
    return shell::UiText(QStringLiteral("EWServidorUsuarios"))
        .replace(QStringLiteral("xxx"), shell::SanitizeFileName(shell::FileNamePart(folder)), Qt::CaseInsensitive);
}

// The order of the steps matters. Controls must exist before keys, defaults and handlers can be
// attached to them by name, and the captions must be in place before the handlers called at the
// end read them.
TEWmenuW::TEWmenuW(QWidget *parent)
    : formkit::Form(QStringLiteral("EWmenuW"), parent)
{
    // The type's record says which shared controls this editor has and whether the editor defaults
    // apply. It is dereferenced just below, so a missing record ends the construction with an
    // error here.
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("EWMENU"));
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("No type EWMENU")));
    // The shared controls come first because the table hangs its own controls on some that it does
    // not create itself: PageControl1, DestinoPestana, Panel1 and Panel5.
    shell::BuildSharedControls(*this, shell::SharedControlsFor(*type));
    buildContent();
    applyTextKeys();
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    // The theme lists: the installed jQuery UI themes and the site templates.
    auto fill = [this](const char *name, const QString &folder) {
        // Each subfolder is one theme, and its name is the text in the list. A folder without
        // subfolders leaves the list empty with no current item, so code that reads the choice
        // must expect that.
        auto *combo = shell::ControlNamed<QComboBox>(*this, name);
        QStringList names = shell::ListSubfolders(folder);
        // A plain QStringList sort goes by character codes, so capitals come before small letters:
        // "Zebra" stands before "apple".
        names.sort();
        combo->clear();
        combo->addItems(names);
        combo->setMaxVisibleItems(20);
        if (!names.isEmpty())
            combo->setCurrentIndex(0);
    };
    // The paths are joined without a separator, so ProgramFolder has to end with one. The same
    // holds for the Temp folder used by the file pickers.
    fill("ListaTemas", shell::ProgramFolder + QStringLiteral("Arquivos/ui-themes/"));
    fill("ComboTema", shell::ProgramFolder + QStringLiteral("Plantillas/"));
    shell::ControlNamed<QLineEdit>(*this, "EditTitulo")->clear();
    // The template box has no Hidden flag in the table and is put away here, so the page opens
    // without the template choice.
    shell::ControlNamed<QWidget>(*this, "GrupoPlantilla")->hide();
    if (auto *tabs = find<QTabWidget>(QStringLiteral("PageControl1")))
        tabs->setCurrentIndex(0);
    // Bound only now, after the lists were filled and the fields given their start values, so that
    // this set-up runs none of the handlers.
    bindHandlers();
    // Must come before TipoContidoIniClick, which copies the caption of the chosen kind into a box
    // title.
    applyCaptions();
    // Nobody has clicked yet, so the handlers are called by hand. Each one reads its switch and
    // sets what depends on it; without this pass the body of an unticked section would stand open
    // until its first click.
    for (const Section &section : Sections)
        SectionClick(section);
    TipoContidoIniClick();
    FacerClicDesplegableClick();
    TipoMenuGraficoClick();
    haiCabeAliClick();
    HaiFullClick();
    HaiLupaClick();
}

TEWmenuW::~TEWmenuW() = default;

// Creates the controls of the table and then does what a table row cannot say: grid sizes, the two
// trees, outline colours, columns and layout stretch. It also marks the controls whose changes are
// no edit of the activity.
void TEWmenuW::buildContent()
{
    // Everything below looks controls up by name, so this has to be first. In the table a
    // container stands above the rows that name it as their parent; the remaining parents were
    // made with the shared controls.
    shell::BuildControls(*this, contentRows);
    // The report's title and the start question the pupils read start in the teacher's language.
    server::StartInInterfaceLanguage(shell::ControlNamed<QLineEdit>(*this, "textoTitulo"),
                                     QStringLiteral("EWInforme"));
    server::StartInInterfaceLanguage(shell::ControlNamed<QLineEdit>(*this, "MensaUserGoTo"),
                                     QStringLiteral("PaqIrActividade"));
    // The three grids are used throughout the form, so their pointers are kept instead of looking
    // the names up each time. They are controls of the form, and nothing here deletes them.
    m_index = shell::ControlNamed<formkit::StringGrid>(*this, "IndiceTree");
    m_data = shell::ControlNamed<formkit::StringGrid>(*this, "datos");
    m_graphic = shell::ControlNamed<formkit::StringGrid>(*this, "DatosMenuG");
    // The index grid and the data grid get the same number of rows, MenuRows, and differ only in
    // their columns. Change the two sizes together.
    setUpGrid(m_index, IndexColumns, MenuRows);
    setUpGrid(m_data, MenuColumns, MenuRows);
    // The destination tab's boxes are as tall as the tab: their lines keep their own heights at the
    // top, so the report's corner choices are not spread over an empty frame.
    for (const char *box : {"Usuarios", "ContidoInicialBox"})
        if (auto *grid = qobject_cast<QGridLayout *>(shell::ControlNamed<QWidget>(*this, box)->layout()))
            grid->setRowStretch(grid->rowCount(), 1);
    setUpGrid(m_graphic, GraphicColumns, GraphicRows);
    // Hiding a column affects only the view: the cells can still be read and written, so GSource
    // can carry a value of the entry that the user does not see in the list.
    m_graphic->setColumnHidden(GSource, true);
    m_graphic->setMinimumSize(560, 200);
    // The trees are not stored: both are rebuilt from the two grids.
    QWidget *menuBox = shell::ControlNamed<QWidget>(*this, "MenuTexto")->parentWidget();
    // A tree widget has no kind of its own in the table, so it is added here as Kind::Other. The
    // parent is taken from MenuTexto, so the tree lands in the same panel and hides together with
    // it when the menu is switched off.
    m_tree = add<QTreeWidget>(QStringLiteral("Arbol"), Kind::Other, menuBox);
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumSize(260, 160);
    // Row 3, column 0, two rows high and three columns wide. The buttons ▲ and ▼ have the cells
    // (3, 3) and (4, 3), so they stand to the right of the tree, one beside each of its rows.
    // Moving them in the table means moving the tree here.
    if (auto *grid = qobject_cast<QGridLayout *>(menuBox->layout()))
        grid->addWidget(m_tree, 3, 0, 2, 3);
    m_keys = add<QTreeWidget>(QStringLiteral("ArbolCopia"), Kind::Other,
                              shell::ControlNamed<QWidget>(*this, "Panel5"));
    // This second tree is never meant for the eye; it hangs on Panel5 so that it has a parent, and
    // is hidden at once.
    m_keys->hide();
    // Listing the two arrays in braces turns them into plain pointers, so their length is lost and
    // the inner loop must carry the 6 itself. Both tables need six entries, one for each kind.
    for (const auto *kinds : {treeKinds, graphicKinds})
        for (int kind = 0; kind < 6; ++kind) {
            auto *shape = shell::ControlNamed<formkit::Shape>(*this, kinds[kind].outline);
            // A black frame without a filling, so that the field it surrounds stays readable. It
            // starts hidden and comes into view only when the timers ask for a blink.
            shape->setPenColor(shell::clBlack);
            shape->setBrushColor(shell::clNone);
            shape->hide();
        }
    // The entry editors are the menus' editing buffers: selecting an entry
    // fills them, and only accepting writes the menu grids the site is made of.
    for (const char *buffer :
         {"MenuTexto", "SubMenuTexto", "DatosTexto", "FacerClicDesplegable", "DestinoIframe",
          "anchoDialog", "altoDialog", "scroll", "EditURL", "EditEmbed", "EditIma", "Alttxt1",
          "editArquivos", "EditCarpeta", "DirectorioServidor", "DatosTextoMenuG",
          "editImagenMenuG", "FacerClicMenuG", "DestinoMenuG", "anchoImaMenuG", "altoImaMenuG",
          "CheckBox1", "EditURLMenuG", "EditEmbedMenuG", "EditImaMenuG", "editArquivosMenuG",
          "EditCarpetaMenuG", "DirectorioServidorMenuG"})
        shell::NotAnAuthorChange(shell::ControlNamed<QObject>(*this, buffer),
                                 "an entry editor of a menu: accepting writes the menu grids");
    // The frame around the login folder has its own colour and is not among the outlines of the
    // two kind tables, so it is set up separately.
    auto *users = shell::ControlNamed<formkit::Shape>(*this, "bordeUsuarios");
    users->setPenColor(shell::OutlineOrange);
    users->setBrushColor(shell::clNone);
    // Six kinds in two columns make three lines, which keeps the group low. The same is done for
    // the kind groups of both menus.
    shell::ControlNamed<formkit::RadioGroup>(*this, "TipoContidoIni")->setColumns(2);
    shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicDesplegable")->setColumns(2);
    shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicMenuG")->setColumns(2);
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "mostraImaxe");
    // The picture is scaled into a fixed 240 by 150 area, so template pictures of different sizes
    // do not change the height of the box when another one is chosen.
    preview->setStretch(true);
    preview->setFixedSize(240, 150);
    // Moved far outside the visible area, so it would stay out of sight even if something showed
    // it. It is marked Free in the table, so no layout moves it back.
    shell::ControlNamed<QWidget>(*this, "Imaxen")->move(-4000, -4000);
    shell::KeepCharacters(shell::ControlNamed<QWidget>(*this, "DirectorioUsuarios"), 30);
}

// Ties controls to the keys of the language texts, for captions that cannot be found by the
// control's own name alone. Several controls can share one key: posicion, posicion2 and
// _01posicion all read EWPosicion.
void TEWmenuW::applyTextKeys()
{
    // Captions that are no component of their own follow the interface language.
    const std::pair<const char *, const char *> keyed[] = {
        {"DestinoPestana", "Destino"},           {"Estructura", "EWEstructura"},
        {"MenuV", "Menu"},                       {"MenuGrafico", "MenuGrafico"},
        {"AmosaContidoInicial", "ContidoInicial"}, {"_01posicion", "EWPosicion"},
        {"posicion", "EWPosicion"},              {"posicion2", "EWPosicion"},
        {"AreaVisible2", "AreaVisible"},         {"EspazoCentral2", "EWEspazoCentral"},
        {"CopiaDatos", "EWPlantilla"},           {"GrupoPlantilla", "EWPlantilla"},
        {"Plantilla", "EWPlantilla"},            {"scrollFrame", "scroll"},
        {"CheckBox1", "scroll"},                 {"GrupoPaxina3", "Responsive"},
        {"AmosaCabeceira", "Cabeceira"},         {"AmosaPe", "PePaxina"},
        {"AmosaMenu", "Menu"},                   {"AmosaMenuG", "MenuGrafico"},
        {"GroupBox13", "MenuGrafico"},           {"GroupBox8", "Tema"},
        {"IconoDesplegable", "Imagen"},          {"GrupoDatos", "EscribaDatos"},
        {"GroupBox10", "EscribaDatos"},          {"GroupBox3", "Tamano"},
        {"GroupBox3MenuG", "Tamano"},            {"medidasInicio", "Tamano"},
        {"Label1", "Tamano"},                    {"Label18", "Tamano"},
        {"Label17", "Etiqueta"},
        {"AbreImaInicio", "Imagen"},             {"AbreArInicio", "Archivo"},
        {"CarpetaNomeInicio", "Carpeta"},        {"Fondo", "Fondo"},
        {"GroupBox4", "Fondo"},                  {"GroupBox5", "Fondo"},
        {"GroupBox6", "Fondo"},                  {"GroupBox7", "Fondo"},
        {"GrupoPaxina2", "PanelTitulo"},
    };
    // A key set here has to exist in the language files under exactly this spelling, and the
    // control must already have been built, since it is looked up by name.
    for (const auto &[name, key] : keyed)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, name), QString::fromLatin1(key));
    // The four border switches share one text, and so do the four background switches and the
    // three shadow switches below. A new section with such a switch needs its name in these lists,
    // or its caption stays as written in the table.
    for (const char *name : {"AmosaBordePrincipal", "AmosaBordeTitulo", "AmosaBordeCentro", "amosaBordePe"})
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, name), QStringLiteral("haiBorde"));
    for (const char *name : {"AmosaFondoPrincipal", "AmosaFondoTitulo", "AmosaFondoCentro", "AmosaFondoPe"})
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, name), QStringLiteral("Fondo"));
    for (const char *name : {"SombraPrincipal", "SombraTitulo", "SombraSubTitulo"})
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, name), QStringLiteral("haiSombra"));
    // The language files name three targets; the dialog inside the site has a text of its own.
    shell::SetTextKey(shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoIframe")->button(3),
                      QStringLiteral("EWDialogo"));
    // One language text holds the title and the item captions of this group, told apart by a part
    // number. The title takes part 0.
    auto *kinds = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoMenuGrafico");
    shell::SetTextKey(kinds, QStringLiteral("EWTipoMenuGrafico"), 0);
    // The items take the parts after the title. With Dock and Stack as items 0 and 1, Dock reads
    // part 1 and Stack part 2, so the order in the table must be the order inside the language
    // text.
    for (int item = 0; item < kinds->count(); ++item)
        shell::SetTextKey(kinds->button(item), QStringLiteral("EWTipoMenuGrafico"), item + 1);
}

// Sets the captions that are put together from several texts or copied from another control. It
// runs in the constructor and again in FormShow, so it must be repeatable: it keeps the choices
// made in the groups whose items it replaces.
void TEWmenuW::applyCaptions()
{
    // Fetched once and given to all three groups, so that the start content and both menus offer
    // the same kinds under the same numbers.
    const QStringList kinds = kindItems();
    for (const char *name : {"TipoContidoIni", "FacerClicDesplegable", "FacerClicMenuG"}) {
        auto *group = shell::ControlNamed<formkit::RadioGroup>(*this, name);
        // Read before setItems and put back afterwards, so that the choice does not depend on what
        // replacing the items does to it. With nothing chosen the index is negative and the first
        // kind, 0, is taken.
        const int chosen = group->itemIndex();
        group->setItems(kinds);
        group->setItemIndex(chosen < 0 ? 0 : chosen);
    }
    shell::ControlNamed<formkit::RadioGroup>(*this, "TipoContidoIni")
        ->setTitle(shell::UiText(QStringLiteral("ContidoInicial")));
    // The start content group above has its own title; the two menu groups instead take the first
    // half of the text whose last part names the sixth kind.
    shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicDesplegable")->setTitle(kindsCaption());
    shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicMenuG")->setTitle(kindsCaption());
    shell::ControlNamed<QGroupBox>(*this, "AbreServidorIni")->setTitle(sixthKind());
    // The graphic menu has no keys for its targets: it copies the items and the title of the tree
    // menu's group. That group must therefore have its texts already, which is why FormShow
    // translates the form before it comes here.
    auto *targets = shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoIframe");
    auto *graphicTargets = shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoMenuG");
    // Same rule as for the kinds: remember the choice, replace the items, restore it, and fall
    // back to the first target when none was chosen.
    const int chosen = graphicTargets->itemIndex();
    graphicTargets->setItems(targets->items());
    graphicTargets->setItemIndex(chosen < 0 ? 0 : chosen);
    graphicTargets->setTitle(targets->title());
    // The title is handed over as a function and not as a finished string, so that both halves are
    // read from the language texts whenever it is called. It captures nothing and so does not
    // depend on this form.
    shell::SetComposedText(shell::ControlNamed<QLabel>(*this, "TituloEWMenu"), [] {
        return shell::UiText(QStringLiteral("ConWeb")) + QStringLiteral(" - ") +
               shell::UiText(QStringLiteral("Menu"));
    });
}

// Runs FormShow at the first real show of the form. A form that is hidden and shown again keeps
// its state, because m_shown stays set.
void TEWmenuW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and are no first show by the program.
    if (!event->spontaneous() && !m_shown) {
        // Set before the call, so a show event that arrives while FormShow is running does not
        // start it a second time.
        m_shown = true;
        formkit::guarded([this] { FormShow(); });
    }
}

// Last preparation before the user sees the form: texts first, then the views that depend on
// values. Values may have been set since the constructor ran, so the constructor's pass is not
// enough.
void TEWmenuW::FormShow()
{
    // Has to precede applyCaptions, which copies the translated targets of the tree menu into the
    // graphic menu and puts the kind lists in their final wording.
    shell::TranslateForm(*this);
    applyCaptions();
    // The tab control is one of the shared controls. It is looked up with a null test here, and
    // the form always opens on the first tab.
    if (auto *tabs = find<QTabWidget>(QStringLiteral("PageControl1")))
        tabs->setCurrentIndex(0);
    // The switches are bound to clicked, which setChecked does not emit. A section switched by
    // code therefore opens or closes only when this loop reads it.
    for (const Section &section : Sections)
        SectionClick(section);
    // The tree has no stored content, so the entries appear only after it has been built from the
    // grids.
    RebuildMenuTree();
    // Puts the first row of the graphic menu into the entry fields, so that the fields agree with
    // a row from the start.
    DatosMenuGSelectCell(0);
    haiCabeAliClick();
    HaiFullClick();
    HaiLupaClick();
}

// Called after stored values were put into the controls. It repeats the handlers that turn a value
// into visible or enabled controls.
void TEWmenuW::ApplyRestoredState()
{
    // Restored values run no handler: what follows a switch follows it now.
    for (const Section &section : Sections)
        SectionClick(section);
    // Shows the box that belongs to the restored kind of start content; otherwise the box of the
    // earlier kind would stay open above the new value.
    TipoContidoIniClick();
    TipoMenuGraficoClick();
    haiCabeAliClick();
    HaiFullClick();
    HaiLupaClick();
    // The entry fields still hold what they had before the restore, so they are filled again from
    // row 0 of the graphic grid.
    DatosMenuGSelectCell(0);
}

// Connects all controls of the form to their methods. Most of it goes through the two small
// helpers below or through tables of name pairs, so adding a control of a known sort means adding
// a pair and not another connect call.
void TEWmenuW::bindHandlers()
{
    // The handler is copied into the connection and runs long after this method has returned, so
    // whatever it captures must be a copy or outlive the form. With this as the context object, Qt
    // drops the connection when the form is destroyed.
    const auto button = [this](const char *name, auto handler) {
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [handler] { formkit::guarded(handler); });
    };
    // The same for radio groups, which have their own clicked signal for the group as a whole. The
    // handler gets no index and reads itemIndex itself.
    const auto group = [this](const char *name, auto handler) {
        connect(shell::ControlNamed<formkit::RadioGroup>(*this, name), &formkit::RadioGroup::clicked,
                this, [handler] { formkit::guarded(handler); });
    };
    // The handler keeps a reference to the element, not a copy. Sections must therefore be a
    // lasting table that is never rebuilt while a form exists; looping over a temporary list here
    // would leave the references dangling.
    for (const Section &section : Sections)
        button(section.check, [this, &section] { SectionClick(section); });

    // Start content and login folder.
    group("TipoContidoIni", [this] { TipoContidoIniClick(); });
    // The hidden edit serIniChivato repeats the folder at each change of the text, so the current
    // value can also be read there.
    connect(shell::ControlNamed<formkit::DirectoryEdit>(*this, "EditServidorIni"),
            &formkit::DirectoryEdit::textChanged, this, [this](const QString &text) {
                shell::ControlNamed<QLineEdit>(*this, "serIniChivato")->setText(text);
            });
    // The start content has no accept button: a users site is refused as it is chosen.
    connect(shell::ControlNamed<formkit::DirectoryEdit>(*this, "EditServidorIni"),
            &formkit::DirectoryEdit::editingFinished, this, [this] {
                // Checked when editing ends and not at each change, so no message interrupts
                // someone who is still typing a path. An empty string means that the folder may be
                // linked.
                const QString problem = UsersSiteLinkProblem(editText(*this, "EditServidorIni"));
                if (!problem.isEmpty())
                    formkit::dialogs().error(problem);
            });
    // The rules name Timer3 as the timer of this watch; Timer1 and Timer2 belong to the outlines
    // of the two menus.
    server::UsersFolderRules users;
    users.timer = QStringLiteral("Timer3");
    // The new path is ignored, because DirectorioUsuariosChange reads the field itself and so can
    // also be called without one.
    users.changed = [this](const QString &) { DirectorioUsuariosChange(); };
    server::WatchUsersFolder(*this, std::move(users));
    // Common path of the buttons that choose an image or a file: run the named dialog, copy the
    // chosen file below the program's Temp folder, and write the path that the copy returns into
    // the field. For "tmpFiC" the folder is Temp/tmpFiC.
    const auto pickInto = [this](const char *dialog, const char *edit, const char *folder,
                                 bool hint) {
        // A cancelled dialog ends here, before anything is copied, and the field keeps its earlier
        // path.
        if (!shell::RunMainFileDialog(latin(dialog)))
            return;
        const QString chosen = shell::MainFileDialog(latin(dialog)).fileName;
        // The field gets the result of the copy and not the chosen path, so the entry refers to
        // the program's own copy and not to the place the user picked it from.
        const QString copy = shell::CopyToFolderUnder(
            chosen, shell::ProgramFolder + QStringLiteral("Temp/") + latin(folder));
        auto *field = shell::ControlNamed<QLineEdit>(*this, edit);
        field->setText(copy);
        // The field shows the path of the copy, so the tooltip gives the name of the file the user
        // picked. It is wanted for files of any type and left out for images.
        if (hint)
            field->setToolTip(shell::FileNamePart(chosen));
    };
    // pickInto is a local of this method, so each handler takes its own copy. The copy holds only
    // the pointer to the form.
    button("Alter1Escolle", [pickInto] { pickInto("AbreJpgPng", "EditImaInicio", "tmpFiM", false); });
    button("PalabraBorrar3", [pickInto] { pickInto("AbreDeTodo", "EditArquivoInicio", "tmpFiC", true); });
    // The start page's folder has a partner, the hidden OrixeCarpetaInicio, which remembers as an
    // ordinary control value where the folder was picked.
    button("PalabraBorrar2", [this] {
        auto *start = shell::ControlNamed<QLineEdit>(*this, "EditCarpetaInicio");
        auto *source = shell::ControlNamed<QLineEdit>(*this, "OrixeCarpetaInicio");
        // Gives the remembered origin back to the field before the picker opens, since after a
        // restore only the hidden edit may know it.
        shell::SetPickedFrom(*start, source->text());
        // The origin is written only when a folder was really picked; after a cancel the old
        // folder and the old origin stay together.
        if (shell::PickFolderPage(start))
            source->setText(shell::PickedFrom(*start));
    });
    button("Alter1Escolle1", [pickInto] { pickInto("AbreJpgPng", "EditIma", "tmpFiM", false); });
    button("PalabraBorrar4", [pickInto] { pickInto("AbreDeTodo", "editArquivos", "tmpFiC", true); });
    // A menu item may also lead to a package published as a PHP page, which the site then tracks.
    const shell::ServerPageChoice package{QStringLiteral("index.php"), QStringLiteral("//PlexonPaquete")};
    // The choice is captured by value because package ends with this method. The start page's
    // folder button above passes no such choice, so only menu entries may lead to such a page.
    button("PalabraBorrar5", [this, package] {
        shell::PickFolderPage(shell::ControlNamed<QLineEdit>(*this, "EditCarpeta"), package);
    });
    button("Alter1Escolle3", [pickInto] { pickInto("AbreJpgPng", "EditImaMenuG", "tmpFiM", false); });
    button("PalabraBorrar8", [pickInto] { pickInto("AbreDeTodo", "editArquivosMenuG", "tmpFiC", true); });
    button("PalabraBorrar6", [this, package] {
        shell::PickFolderPage(shell::ControlNamed<QLineEdit>(*this, "EditCarpetaMenuG"), package);
    });
    const auto pictureInto = [this](const char *edit) {
        // Common to the picture fields, which differ only in the edit that receives the result.
        // PickMediaFile gets the field itself and not a folder name as pickInto does.
        shell::PickMediaFile(QStringLiteral("AbreVarios"), shell::ControlNamed<QLineEdit>(*this, edit));
    };
    // Picker button on the left, its field on the right. A picture field that can also be emptied
    // has a second pair in the table of clear buttons below.
    const std::pair<const char *, const char *> pictures[] = {
        {"SpeedButton5", "FondoPaxina"},   {"SpeedButton3", "fondoPrincipal"},
        {"SpeedButton7", "EditFondoCabe"}, {"SpeedButton9", "EFondoCentro"},
        {"SpeedButton11", "EFondoPe"},     {"Alter1Escolle2", "editImagenMenuG"},
        {"SpeedButton16", "ArquivoIconoDesplegable"},
    };
    // Writing edit = edit copies the pointer out of the structured binding, which ends with each
    // turn of the loop. The names are string literals, so the copied pointer stays valid for the
    // life of the handler.
    for (const auto &[picker, edit] : pictures)
        button(picker, [pictureInto, edit = edit] { pictureInto(edit); });
    // Clear button on the left, the field it empties on the right. The fields are of three sorts,
    // for example EditIma is a line edit, EditEmbed a memo and DirectorioServidor a folder edit,
    // so they are emptied through setEditText.
    const std::pair<const char *, const char *> clears[] = {
        {"BorraEdi3", "EditImaInicio"},       {"BorraEdi1", "EditArquivoInicio"},
        {"BorraEdi2", "EditCarpetaInicio"},   {"BorraEdi4", "MemoEmbed"},
        {"PalabraBorrar11", "EditServidorIni"}, {"borraFondoPaxina", "FondoPaxina"},
        {"borraFondoPrincipal", "fondoPrincipal"}, {"borraFondoCabe", "EditFondoCabe"},
        {"borraFondoCentro", "EFondoCentro"}, {"borraFondoPe", "EFondoPe"},
        {"BorraEdi5", "EditIma"},             {"BorraEdi6", "EditEmbed"},
        {"BorraEdi7", "EditCarpeta"},         {"PalabraBorrar1", "editArquivos"},
        {"PalabraBorrar9", "DirectorioServidor"}, {"BorraEdi9", "EditEmbedMenuG"},
        {"BorraEdi10", "EditImaMenuG"},       {"PalabraBorrar7", "editArquivosMenuG"},
        {"BorraEdi8", "EditCarpetaMenuG"},    {"PalabraBorrar10", "DirectorioServidorMenuG"},
        {"BorraEdi11", "ArquivoIconoDesplegable"},
    };
    for (const auto &[clear, edit] : clears)
        button(clear, [this, edit = edit] { setEditText(*this, edit, QString()); });

    // Layout and style.
    for (const auto &[picker, edit] : {std::pair{"SpeedButton24", "FonteCabeceira"},
                                       std::pair{"SpeedButton25", "FontePe"}})
        button(picker, [this, edit = edit] {
            // The present font list is handed to the picker as its starting point, and whatever it
            // returns is written back to the field. The field is read-only, so this button is the
            // way the user changes it.
            auto *field = shell::ControlNamed<QLineEdit>(*this, edit);
            field->setText(shell::PickFont(field->text(), this));
        });
    // Both lists run left, center, right, the order that AlignClick uses for its own names. The
    // loop index is passed on as the chosen alignment, so the three lists must keep the same
    // order.
    const char *headerAlign[] = {"aliActLeft_C", "aliActCenter_C", "aliActRight_C"};
    const char *footerAlign[] = {"aliActLeft", "aliActCenter", "aliActRight"};
    for (int i = 0; i < 3; ++i) {
        button(headerAlign[i], [this, i] { AlignClick("_C", i); });
        button(footerAlign[i], [this, i] { AlignClick("", i); });
    }
    button("haiCabeAli", [this] { haiCabeAliClick(); });
    button("HaiFull", [this] { HaiFullClick(); });
    button("HaiLupa", [this] { HaiLupaClick(); });
    button("engade14", [this] { engade14Click(); });
    // The two corner shapes exclude each other. The partner is unticked with setChecked, which
    // does not emit clicked, so the two handlers do not call each other in a circle.
    button("Redondeado", [this] {
        shell::ControlNamed<QAbstractButton>(*this, "Cadrado")->setChecked(false);
    });
    button("Cadrado", [this] {
        shell::ControlNamed<QAbstractButton>(*this, "Redondeado")->setChecked(false);
    });
    button("CopiaDatos", [this] { CopiaDatosClick(); });
    // The signal activated comes only from a choice by the user. Filling the list or setting its
    // index by code does not run ComboTemaChange.
    connect(shell::ControlNamed<QComboBox>(*this, "ComboTema"), &QComboBox::activated, this,
            [this] { formkit::guarded([this] { ComboTemaChange(); }); });
    button("SpeedButton22", [this] { SpeedButton22Click(); });
    button("PalabraCancelar", [this] { PalabraCancelarClick(); });
    button("Button1", [] {
        formkit::browser().open(shell::ThemeDesignerAddress);
    });

    // Tree menu.
    button("SpeedButton2", [this] { SpeedButton2Click(); });
    button("SpeedButton1", [this] { SpeedButton1Click(); });
    // Enter in the text field does the same as the + button beside it, and likewise for the
    // submenu field below.
    connect(shell::ControlNamed<QLineEdit>(*this, "MenuTexto"), &QLineEdit::returnPressed, this,
            [this] { formkit::guarded([this] { SpeedButton2Click(); }); });
    connect(shell::ControlNamed<QLineEdit>(*this, "SubMenuTexto"), &QLineEdit::returnPressed, this,
            [this] { formkit::guarded([this] { SpeedButton1Click(); }); });
    // Whatever selects an entry (a click, the arrow keys, code) shows it in the
    // panel; what is typed for an entry goes into its row first, as its ✔
    // does, and one it refuses stays as typed on its entry.
    QList<QWidget *> treeFields;
    // The fields that together make up one entry of the tree menu; the loop below adds the value
    // field of each kind. MenuTexto and SubMenuTexto are left out: they go with the + buttons and
    // are not part of the selected entry. A new field of an entry has to be added here.
    for (const char *name : {"DatosTexto", "FacerClicDesplegable", "DestinoIframe", "anchoDialog",
                             "altoDialog", "scroll", "Alttxt1"})
        treeFields << shell::ControlNamed<QWidget>(*this, name);
    for (const KindControls &controls : treeKinds)
        treeFields << shell::ControlNamed<QWidget>(*this, controls.edit);
    // Two callbacks in opposite directions: storeTreeEntry takes what is in the fields into the
    // row, ArbolClick brings the newly selected entry into the fields. Storing goes first, or the
    // new entry would overwrite what was typed. The index is not used, since ArbolClick takes
    // none.
    m_treeForm = new shell::ItemForm(
        *m_tree, treeFields, [this] { return storeTreeEntry(); },
        [this](const QModelIndex &) { ArbolClick(); });
    // There are two ✔ buttons in the panel, one beside the text and one below the destination, and
    // both accept the whole entry.
    button("PalabraAceptar", [this] { PalabraAceptarClick(); });
    button("PAceptar1", [this] { PalabraAceptarClick(); });
    button("PalabraBorrar", [this] { PalabraBorrarClick(); });
    button("SpeedButton26", [this] { SpeedButton26Click(); });
    button("SpeedButton27", [this] { SpeedButton27Click(); });
    group("FacerClicDesplegable", [this] { FacerClicDesplegableClick(); });
    group("DestinoIframe", [this] { DestinoIframeClick(); });
    // Only the URL and the file fields get this handler. As soon as one of them has text, its
    // outline has done its work and stops blinking.
    for (const char *edit : {"EditURL", "editArquivos"})
        connect(shell::ControlNamed<QLineEdit>(*this, edit), &QLineEdit::textChanged, this,
                [this, edit](const QString &text) {
                    // Empty text is the very state the outline points at, so the blinking goes on.
                    if (text.isEmpty())
                        return;
                    // The number of the kind, used as an index into treeKinds: EditURL belongs to
                    // kind 0, and the only other field in the list, editArquivos, to kind 3. A
                    // third field in the list would need a number of its own here.
                    const int kind = QString::fromLatin1(edit) == QLatin1String("EditURL") ? 0 : 3;
                    shell::StopBlinkingOutline(
                        *shell::ControlNamed<formkit::Shape>(*this, treeKinds[kind].outline),
                        shell::ControlNamed<QTimer>(*this, "Timer2"));
                });
    // Each tick reads the kind anew, so after a change of kind the blink goes to the outline of
    // the kind now chosen. The tick also tests whether its field is still empty.
    connect(shell::ControlNamed<QTimer>(*this, "Timer2"), &QTimer::timeout, this, [this] {
        const int kind = shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicDesplegable")->itemIndex();
        // Without a choice itemIndex is negative, and -1 would read in front of the table. The
        // upper bound is its six entries.
        if (kind >= 0 && kind < 6)
            shell::BlinkOutlineWhileEmpty(
                *shell::ControlNamed<formkit::Shape>(*this, treeKinds[kind].outline),
                editText(*this, treeKinds[kind].edit).isEmpty());
    });

    // Graphic menu.
    // A graphic menu entry's fields: what is typed for an entry goes into its
    // row when another row is chosen, as its ✔ does; one it refuses stays.
    QList<QWidget *> graphicFields;
    // The same arrangement as for the tree menu, with the names of the graphic menu. The value
    // fields of the six kinds are again added from the table of kinds.
    for (const char *name : {"DatosTextoMenuG", "editImagenMenuG", "FacerClicMenuG", "DestinoMenuG",
                             "anchoImaMenuG", "altoImaMenuG", "CheckBox1"})
        graphicFields << shell::ControlNamed<QWidget>(*this, name);
    for (const KindControls &controls : graphicKinds)
        graphicFields << shell::ControlNamed<QWidget>(*this, controls.edit);
    // Here the view is a grid, so the show callback receives the row and passes it on; the column
    // does not matter because whole rows are selected.
    m_graphicForm = new shell::ItemForm(
        *m_graphic, graphicFields, [this] { return storeGraphicEntry(); },
        [this](int row, int) { DatosMenuGSelectCell(row); });
    button("SpeedButton15", [this] { SpeedButton15Click(); });
    button("SpeedButton19", [this] { SpeedButton19Click(); });
    button("SpeedButton20", [this] { SpeedButton20Click(); });
    button("SpeedButton21", [this] { SpeedButton21Click(); });
    // Kind and target share one method, because which boxes the entry shows can depend on both.
    // The tree menu has a separate handler for each.
    group("FacerClicMenuG", [this] { ShowGraphicItemPanel(); });
    group("DestinoMenuG", [this] { ShowGraphicItemPanel(); });
    group("TipoMenuGrafico", [this] { TipoMenuGraficoClick(); });
    // The counterpart of the tree menu's handler, with graphicKinds and Timer1. The two menus have
    // a timer each, so stopping the blink in one leaves the other alone.
    for (const char *edit : {"EditURLMenuG", "editArquivosMenuG"})
        connect(shell::ControlNamed<QLineEdit>(*this, edit), &QLineEdit::textChanged, this,
                [this, edit](const QString &text) {
                    if (text.isEmpty())
                        return;
                    // Again 0 for the URL and 3 for the file, the positions of these kinds in
                    // graphicKinds.
                    const int kind = QString::fromLatin1(edit) == QLatin1String("EditURLMenuG") ? 0 : 3;
                    shell::StopBlinkingOutline(
                        *shell::ControlNamed<formkit::Shape>(*this, graphicKinds[kind].outline),
                        shell::ControlNamed<QTimer>(*this, "Timer1"));
                });
    connect(shell::ControlNamed<QTimer>(*this, "Timer1"), &QTimer::timeout, this, [this] {
        const int kind = shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicMenuG")->itemIndex();
        // Same bounds as in the tick of Timer2: no choice gives a negative index, and the table
        // ends at 5.
        if (kind >= 0 && kind < 6)
            shell::BlinkOutlineWhileEmpty(
                *shell::ControlNamed<formkit::Shape>(*this, graphicKinds[kind].outline),
                editText(*this, graphicKinds[kind].edit).isEmpty());
    });
}

// Layout ----------------------------------------------------------------------

void TEWmenuW::SectionClick(const Section &section)
{
    // The switch stays; what it opens shows only while it is ticked.
    const bool open = shell::ControlNamed<QCheckBox>(*this, section.check)->isChecked();
    // The section names a control inside the part to be hidden, and its parent is what is shown or
    // hidden. In the table AmosaCabeceira lies in Cabeceira2 but Tit lies in Cabeceira2Body, so
    // hiding Tit's parent leaves the switch in view. A member lying beside its switch would make
    // the switch vanish with no way back.
    shell::ControlNamed<QWidget>(*this, section.member)->parentWidget()->setVisible(open);
}

// The three buttons work as one choice, and the choice is held in their look: the chosen one is
// raised and the other two are flat. With chosen 1, left and right become flat and center is
// raised. The suffix picks the set, "_C" for the header and an empty one for the footer.
void TEWmenuW::AlignClick(const char *suffix, int chosen)
{
    const char *names[] = {"aliActLeft", "aliActCenter", "aliActRight"};
    // The full name is put together for each button, such as aliActLeft and _C to aliActLeft_C.
    // The character data belongs to a temporary that lasts until the end of the statement, so the
    // pointer must not be kept beyond it.
    for (int i = 0; i < 3; ++i)
        shell::ControlNamed<formkit::SpeedButton>(*this, (latin(names[i]) + latin(suffix)).toLatin1().constData())
            ->setFlat(i != chosen);
}

// Only enables or disables the three buttons. Which of them is raised does not change, so the
// earlier alignment is there again when the switch is ticked once more.
void TEWmenuW::haiCabeAliClick()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "haiCabeAli")->isChecked();
    for (const char *name : {"aliActLeft_C", "aliActCenter_C", "aliActRight_C"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

// The symbol and its text field follow the switch together. A disabled field keeps its text, so
// unticking the switch loses nothing.
void TEWmenuW::HaiFullClick()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "HaiFull")->isChecked();
    for (const char *name : {"Image9", "txtFull"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

// One switch governs the three symbols and their three texts. The table starts them disabled, and
// a ticked switch set by code takes effect only when this method is called.
void TEWmenuW::HaiLupaClick()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "HaiLupa")->isChecked();
    for (const char *name : {"Image11", "Image12", "Image13", "txtMinus", "txtEqual", "txtPlus"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

// Turns each of the six boxes round on its own; it does not set them all alike. With only ResPC_in
// ticked, a click leaves that one empty and ticks the other five, and a second click brings the
// first state back.
void TEWmenuW::engade14Click()
{
    for (const char *name : {"ResPC_in", "ResPC_out", "ResTablet_in", "ResTablet_out",
                             "ResMobile_in", "ResMobile_out"}) {
        auto *box = shell::ControlNamed<QCheckBox>(*this, name);
        box->setChecked(!box->isChecked());
    }
}

// Start content and login folder ----------------------------------------------

void TEWmenuW::TipoContidoIniClick()
{
    // First everything is hidden, then the switch below shows what the kind needs, so no branch
    // has to know which kind was shown before. Whatever a branch shows must be in this list, or it
    // would stay visible after the next change.
    for (const char *name : {"URLInicio", "AbreArInicio", "AbreImaInicio", "CarpetaNomeInicio",
                             "EmbedInicio", "medidasInicio", "AbreServidorIni", "Label32", "AltInicio"})
        shell::ControlNamed<QWidget>(*this, name)->hide();
    auto *kinds = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoContidoIni");
    // With nothing chosen the index is -1, which would fall into the default branch and open the
    // server box. Choosing the first kind makes the group and the visible box agree.
    if (kinds->itemIndex() < 0)
        kinds->setItemIndex(0);
    const int kind = kinds->itemIndex();
    // The title is set whatever the kind is, but the box is visible only for the last kind, and
    // then the title is the caption of that very kind.
    shell::ControlNamed<QGroupBox>(*this, "AbreServidorIni")->setTitle(kinds->itemCaption(kind));
    // The numbers are positions in the group, in the order given by kindItems.
    switch (kind) {
    case KindUrl: shell::ControlNamed<QWidget>(*this, "URLInicio")->show(); break;
    case KindEmbed: shell::ControlNamed<QWidget>(*this, "EmbedInicio")->show(); break;
    // A picture is the one kind that needs several parts: the file, its size, and the alternative
    // text with its label.
    case KindImage:
        for (const char *name : {"medidasInicio", "AbreImaInicio", "Label32", "AltInicio"})
            shell::ControlNamed<QWidget>(*this, name)->show();
        break;
    case KindFile: shell::ControlNamed<QWidget>(*this, "AbreArInicio")->show(); break;
    case KindFolder: shell::ControlNamed<QWidget>(*this, "CarpetaNomeInicio")->show(); break;
    // The first five kinds have their own cases, so after the test for a negative index only the
    // sixth one, the server folder, is left for this branch.
    default: shell::ControlNamed<QWidget>(*this, "AbreServidorIni")->show(); break;
    }
}

// Enables the options that make sense for the folder in the field, in two steps: some need just a
// folder, the others need a users site. It reads the field each time, so it can be called at any
// moment.
void TEWmenuW::DirectorioUsuariosChange()
{
    const QString path = editText(*this, "DirectorioUsuarios");
    // Takes the names as a list and one state for all of them, so that each group of options is
    // switched by a single condition.
    const auto enable = [this](std::initializer_list<const char *> names, bool on) {
        for (const char *name : names)
            shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
    };
    // Any folder is enough for the report's title and position. Disabling the box _01posicion also
    // disables the corner buttons and the colour buttons in it, since Qt disables children with
    // their parent, so they need no mention.
    enable({"_01posicion", "textoTitulo", "_01PaqueteTitulo"}, !path.isEmpty());
    // The start question and the messages need a users site. With an ordinary folder the three
    // controls above become usable while these three stay disabled; clearing the path takes the
    // first three back as well.
    enable({"userGoTo", "Mensaxe", "MensaUserGoTo"}, server::IsUsersSiteFolder(path));
}

} // namespace webspace
