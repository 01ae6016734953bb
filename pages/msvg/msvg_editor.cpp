/*
 * Builds the editor of an interactive SVG page and keeps its data in grids. ParseSvgFile reads a
 * drawing into the element and title lists, and the event form fills rows of tablaEventos.
 * tablaAsigna ties an element to an event and to the element it acts on, while tablaInicio,
 * tablaTitle and tablaTexto hold elements hidden at start, replaced titles and text links.
 * ItemForm objects store a half-edited entry when another is chosen, so methods that load a form
 * end with filled(). Assignments and links refer to events by name, so TabTextoqChange refreshes
 * the offered names on a tab change.
 */
#include "msvg_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pages/common/content_chooser.h"
#include "pages/common/multimedia_frame.h"
#include "project/reserved_chars.h"
#include "shell/colors.h"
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
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "svg_reader.h"
#include "text_links.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <string_view>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;

constexpr int White = 0xFFFFFF;
// Read with red in the lowest byte, 0x00FFFF has red and green full and is yellow; read with red
// first it would be cyan.
constexpr int Yellow = 0x00FFFF;
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";
// ParseSvgFile picks the unit by its index in msvg::LengthUnits, so both lists need the same
// order.
constexpr const char *Units = "em|ex|px|pt|pc|cm|mm|m|in";
constexpr const char *Positions = "bottom|center|inherit|left|right|top";
constexpr const char *Repeats = "inherit|no-repeat|repeat|repeat-x|repeat-y";
constexpr const char *Borders = "dashed|dotted|double|groove|none|ridge|solid";
// The first entry stands for any kind; ComboBox1Change compares it by its text, so "---" must stay
// the same in both places.
constexpr const char *Kinds = "---|circle|ellipse|g|image|line|path|polygon|polyline|rect|text";
// Positions counted from 0 in the lists above: em, ex, px makes px 2, and dashed, dotted, double,
// groove, none, ridge, solid makes solid 6. An entry inserted ahead of them would shift the
// defaults.
constexpr int Px = 2, Solid = 6;
constexpr int SelectedCell = 0x99CCCC;

const pages::common::ContentChooserNames chooserNames{
    .parent = "TabSheet3", .sizeGroup = "_04Tamano", .altText = nullptr, .playInPage = "SoReproducir"};

// clang-format off
const shell::ControlRow drawingRows[] = {
    {"GroupSVG", Kind::GroupBox, "GraficoAccion", "", Holder, 0, {}, {}, "LaSvg"},
    {"Lsvg", Kind::Label, "GroupSVG", "SVG"},
    {"SpeedButton2", Kind::SpeedButton, "GroupSVG", "\u2026"},
    {"NomeArquivoSVG", Kind::Edit, "GroupSVG", "", ReadOnly, 0, {}, {}, "LaSvg"},
    {"x1", Kind::SpinEdit, "GroupSVG", "", NoFlag, 0, {0, 1000000}, {}, "viewBoxX"},
    {"y1", Kind::SpinEdit, "GroupSVG", "", NoFlag, 0, {0, 1000000}, {}, "viewBoxY"},
    {"x2", Kind::SpinEdit, "GroupSVG", "", NoFlag, 350, {0, 1000000}, {}, "viewBoxAncho"},
    {"y2", Kind::SpinEdit, "GroupSVG", "", NoFlag, 250, {0, 1000000}, {}, "viewBoxAlto"},
    {"anchoSVG", Kind::SpinEdit, "GroupSVG", "", NoFlag, 500, {0, 5000}, {}, "Ancho"},
    {"anchoUnit", Kind::ComboBox, "GroupSVG", Units, NoFlag, Px, {}, {}, "Ancho"},
    {"altoSVG", Kind::SpinEdit, "GroupSVG", "", NoFlag, 375, {0, 5000}, {}, "alto"},
    {"altoUnit", Kind::ComboBox, "GroupSVG", Units, NoFlag, Px, {}, {}, "alto"},
    {"Propo", Kind::CheckBox, "GroupSVG", "Proporcional", Checked},
    {"ValorAncho", Kind::SpinEdit, "GroupSVG", "", Hidden | Free, 0, {0, 1000000}},
    {"ValorAlto", Kind::SpinEdit, "GroupSVG", "", Hidden | Free, 0, {0, 1000000}},
    {"arquivoSVG", Kind::Memo, "GraficoAccion", "", Hidden | Free},
    {"GBEventos", Kind::GroupBox, "GraficoAccion", "Eventos", Hidden},
    {"IntroAccion", Kind::Label, "GBEventos", "Eventos"},
    {"var_tablaNomeEventos", Kind::StringGrid, "GBEventos", ""},
    {"EngadeEvento", Kind::SpeedButton, "GBEventos", "+"},
    {"nomeAccion", Kind::Label, "GBEventos", "Nome"},
    {"nomeEvento", Kind::Edit, "GBEventos", "", Disabled},
    {"PalabraAceptar", Kind::SpeedButton, "GBEventos", "Aceptar", Disabled},
    {"PalabraCancelar", Kind::SpeedButton, "GBEventos", "Cancelar", Disabled},
    {"BorraEdi8", Kind::SpeedButton, "GBEventos", "\u2716", Disabled},
    {"PageControl2", Kind::Other, "GBEventos", ""},
    {"TabSheet2", Kind::TabSheet, "PageControl2", "Over"},
    {"CheckBox1", Kind::CheckBox, "TabSheet2", "Over"},
    {"GBLinea", Kind::GroupBox, "TabSheet2", "Li\u00f1a"},
    {"chkLinea", Kind::CheckBox, "GBLinea", "Li\u00f1a"},
    {"corLinea", Kind::ColorButton, "GBLinea", "", NoFlag, 0},
    {"gordoLinea", Kind::SpinEdit, "GBLinea", "", NoFlag, 2, {1, 100}, {}, "AnchoBorde"},
    {"@dashes", Kind::GroupBox, "GBLinea", "", Nested},
    {"RB0", Kind::RadioButton, "@dashes", "\u2500\u2500\u2500", Checked},
    {"RB1", Kind::RadioButton, "@dashes", "\u2504\u2504\u2504"},
    {"RB2", Kind::RadioButton, "@dashes", "\u2505\u2505\u2505"},
    {"RB3", Kind::RadioButton, "@dashes", "\u2501\u2504\u2505"},
    {"GBFondo", Kind::GroupBox, "TabSheet2", "Fondo"},
    {"_01Fondo", Kind::CheckBox, "GBFondo", "Fondo"},
    {"iniCorFondo", Kind::ColorButton, "GBFondo", "", NoFlag, White},
    {"iniTransparencia", Kind::SpinEdit, "GBFondo", "", NoFlag, 10, {0, 10}, {}, "Opacidade"},
    {"GBEtiqueta", Kind::GroupBox, "TabSheet2", "Etiqueta"},
    {"tEtiqueta", Kind::Edit, "GBEtiqueta", "", NoFlag, 0, {}, {}, "Etiqueta"},
    {"GBOculta", Kind::GroupBox, "TabSheet2", "Visibilidade"},
    {"chkOculta", Kind::CheckBox, "GBOculta", "Visibilidade"},
    {"@overVisibility", Kind::GroupBox, "GBOculta", "", Nested},
    {"overOculta", Kind::RadioButton, "@overVisibility", "Ocultar"},
    {"overEnsena", Kind::RadioButton, "@overVisibility", "Amosar"},
    {"overToogle", Kind::RadioButton, "@overVisibility", "Alternar", Checked},
    {"TabSheet3", Kind::TabSheet, "PageControl2", "Clic"},
    {"CheckBox3", Kind::CheckBox, "TabSheet3", "Clic"},
};

// These rows join drawingRows and the chooser's rows in one table, so TabSheet3 may be named as a
// parent here. tablaEventos, tablaTexto, tablaInicio and tablaTitle are hidden stores; the author
// works on them through the visible lists and fields, and not in the grids themselves.
const shell::ControlRow zoomRows[] = {
    {"Zoom", Kind::GroupBox, "TabSheet3", "Zoom"},
    {"haiZoom", Kind::CheckBox, "Zoom", "Zoom"},
    {"zoomX1", Kind::SpinEdit, "Zoom", "", Disabled, 0, {0, 1000000}, {}, "viewBoxX"},
    {"zoomY1", Kind::SpinEdit, "Zoom", "", Disabled, 0, {0, 1000000}, {}, "viewBoxY"},
    {"zoomX2", Kind::SpinEdit, "Zoom", "", Disabled, 50, {5, 1000000}, {}, "viewBoxAncho"},
    {"zoomY2", Kind::SpinEdit, "Zoom", "", Disabled, 50, {5, 1000000}, {}, "viewBoxAlto"},
    {"_05posicion", Kind::GroupBox, "Zoom", "\u2716", Disabled},
    {"posX1", Kind::RadioButton, "_05posicion", "\u25f0"},
    {"posX2", Kind::RadioButton, "_05posicion", "\u25f3", Checked},
    {"posX3", Kind::RadioButton, "_05posicion", "\u25f2"},
    {"posX4", Kind::RadioButton, "_05posicion", "\u25f1"},
    {"GBOculta1", Kind::GroupBox, "TabSheet3", "Visibilidade"},
    {"chkClicOculta", Kind::CheckBox, "GBOculta1", "Visibilidade"},
    {"@clickVisibility", Kind::GroupBox, "GBOculta1", "", Nested},
    {"Ocu0", Kind::RadioButton, "@clickVisibility", "Ocultar"},
    {"Ocu1", Kind::RadioButton, "@clickVisibility", "Amosar"},
    {"Ocu2", Kind::RadioButton, "@clickVisibility", "Alternar", Checked},
    {"tablaEventos", Kind::StringGrid, "GraficoAccion", "", Hidden | Free},
    {"tablaTexto", Kind::StringGrid, "GraficoAccion", "", Hidden | Free},
    {"tablaInicio", Kind::StringGrid, "GraficoAccion", "", Hidden | Free},
    {"Imaxen", Kind::Image, "GraficoAccion", "", Hidden | Free},
    {"trasvase", Kind::Memo, "GraficoAccion", "", Hidden | Free},
    {"Memo2", Kind::Memo, "GraficoAccion", "", Hidden | Free},

    {"TabTextos", Kind::TabSheet, "PageControl1", "Titles", Scrolled},
    {"TextoTitles", Kind::GroupBox, "TabTextos", "<title>", Disabled},
    {"var_tablaTitle", Kind::StringGrid, "TextoTitles", ""},
    {"LabelTitle", Kind::Label, "TextoTitles", ""},
    {"newTitle", Kind::Edit, "TextoTitles", "", NoFlag, 0, {}, {}, "Reemprazo"},
    {"PalabraAceptar1", Kind::SpeedButton, "TextoTitles", "Aceptar"},
    {"tablaTitle", Kind::StringGrid, "TabTextos", "", Hidden | Free},
    {"@titleChoice", Kind::GroupBox, "TabTextos", "", Holder, 0, {}, {}, "TexGra"},
    {"titleTodo", Kind::RadioButton, "@titleChoice", "Todos", Checked},
    {"titleModificado", Kind::RadioButton, "@titleChoice", "Modificados"},
    {"titleNada", Kind::RadioButton, "@titleChoice", "Ning\u00fan"},

    {"AccionElemento", Kind::TabSheet, "PageControl1", "Accion", Scrolled | Disabled},
    {"@filter", Kind::GroupBox, "AccionElemento", "", Holder, 0, {}, {}, "Elemento"},
    {"ComboBox1", Kind::ComboBox, "@filter", Kinds, NoFlag, 0, {}, {}, "TiposTabs"},
    {"idFilter", Kind::Edit, "@filter", "", NoFlag, 30, {}, {}, "idFiltro"},
    {"SpeedButton3", Kind::SpeedButton, "@filter", "\u2714"},
    {"SpeedButton26", Kind::SpeedButton, "@filter", "\u2716"},
    {"var_tablaElementos", Kind::StringGrid, "@filter", ""},
    {"@assignments", Kind::GroupBox, "AccionElemento", "", Holder, 0, {}, {}, "Accion"},
    {"LabelId", Kind::Label, "@assignments", ""},
    {"tablaAsigna", Kind::StringGrid, "@assignments", ""},
    {"EngadeEvEle", Kind::SpeedButton, "@assignments", "+"},
    {"Accion", Kind::Label, "@assignments", "Evento"},
    {"cbAccion", Kind::ComboBox, "@assignments", "", Disabled, -1},
    {"Elemento", Kind::Label, "@assignments", "Elemento"},
    {"cbSobreElemento", Kind::ComboBox, "@assignments", "", Disabled, -1},
    {"gardaAsignacion", Kind::SpeedButton, "@assignments", "Aceptar", Disabled},
    {"cancelaAsignacion", Kind::SpeedButton, "@assignments", "Cancelar", Disabled},
    {"BorraAsignacion", Kind::SpeedButton, "@assignments", "\u2716", Disabled},
    {"PosiIni", Kind::GroupBox, "AccionElemento", "Inicio"},
    {"LabelId1", Kind::Label, "PosiIni", ""},
    {"chkOcultaInicio", Kind::CheckBox, "PosiIni", "Oculto"},
    {"gardaAsignacion2", Kind::SpeedButton, "PosiIni", "Aceptar"},

    {"TabTexto", Kind::TabSheet, "PageControl1", "Texto", Scrolled},
    {"Texto", Kind::CheckBox, "TabTexto", "Texto"},
    {"GroupEnunciado1", Kind::GroupBox, "TabTexto", "Texto", Disabled},
    {"ChivataFonteTexto", Kind::Edit, "TabTexto", DefaultFont, ReadOnly | Free | Hidden},
    {"@textAlignment", Kind::GroupBox, "TabTexto", "", Holder, 0, {}, {}, "AlineacionTexto"},
    {"Al0", Kind::RadioButton, "@textAlignment", "\u2190", Disabled},
    {"Al1", Kind::RadioButton, "@textAlignment", "\u2192", Disabled},
    {"Al2", Kind::RadioButton, "@textAlignment", "\u2194", Disabled},
    {"Al3", Kind::RadioButton, "@textAlignment", "\u2261", Checked | Disabled},
    {"espacioLineas", Kind::SpinEdit, "TabTexto", "", Disabled, 16, {6, 2000, 2}, {}, "EspazoLinas"},
    {"@textPlace", Kind::GroupBox, "TabTexto", "", Holder, 0, {}, {}, "PosicionTexto"},
    {"textoArriba", Kind::RadioButton, "@textPlace", "\u2191", Checked},
    {"textoDereita", Kind::RadioButton, "@textPlace", "\u2192"},
    {"textoEsquerda", Kind::RadioButton, "@textPlace", "\u2190"},
    {"textoAbaixo", Kind::RadioButton, "@textPlace", "\u2193"},
    {"GroupEmbed1", Kind::GroupBox, "TabTexto", "Ligaz\u00f3n", Disabled},
    {"SpeedButton27", Kind::SpeedButton, "GroupEmbed1", "\u2716"},
    // The two markers as read-only fields, from which the author can copy them into the text.
    {"LabelLigazon", Kind::Edit, "GroupEmbed1", "[*A1]", ReadOnly, 0, {}, {}, "Ligazon"},
    {"LabelLigazonFin", Kind::Edit, "GroupEmbed1", "[*/A1]", ReadOnly, 0, {}, {}, "Ligazon"},
    {"SpeedButton32", Kind::SpeedButton, "GroupEmbed1", "\u25c0"},
    {"SpeedButton33", Kind::SpeedButton, "GroupEmbed1", "\u25b6"},
    {"_00Accion", Kind::Label, "GroupEmbed1", "Evento"},
    {"cbAccionTexto", Kind::ComboBox, "GroupEmbed1", "", NoFlag, -1},
    {"_00Elemento", Kind::Label, "GroupEmbed1", "Elemento"},
    {"cbSobreElementoTexto", Kind::ComboBox, "GroupEmbed1", "", NoFlag, -1},
    {"_01Texto", Kind::CheckBox, "GroupEmbed1", "Cor"},
    {"ColorTexto1", Kind::ColorButton, "GroupEmbed1", "", NoFlag, 0},
    {"_04Fondo", Kind::CheckBox, "GroupEmbed1", "Fondo"},
    {"ColorTexto2", Kind::ColorButton, "GroupEmbed1", "", NoFlag, Yellow},
    {"chkN", Kind::CheckBox, "GroupEmbed1", "Negra"},
    {"gardaAsignacion1", Kind::SpeedButton, "GroupEmbed1", "Aceptar"},

    {"TabPropiedades", Kind::TabSheet, "PageControl1", "Propiedades", Scrolled},
    {"GBEtiquetas", Kind::GroupBox, "TabPropiedades", "", Holder, 0, {}, {}, "Etiqueta"},
    {"FonteActividade", Kind::Edit, "GBEtiquetas", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GBEtiquetas", "\u2026"},
    {"tamaTexto", Kind::SpinEdit, "GBEtiquetas", "", NoFlag, 10, {4, 2000}, {}, "Tamano"},
    {"FonteMostra", Kind::ColorButton, "GBEtiquetas", "", NoFlag, 0, {}, {}, "CorDoTexto"},
    {"haiAncho", Kind::CheckBox, "GBEtiquetas", "M\u00e1ximo", Checked},
    {"anchoCelda", Kind::SpinEdit, "GBEtiquetas", "", NoFlag, 200, {20, 2000, 5}, {}, "Ancho"},
    {"haiAnchoFixo", Kind::CheckBox, "GBEtiquetas", "Fixo"},
    {"anchoCeldaFixo", Kind::SpinEdit, "GBEtiquetas", "", NoFlag, 200, {20, 2000, 5}, {}, "Ancho"},
    {"aliActXus", Kind::SpeedButton, "GBEtiquetas", "\u2261"},
    {"aliActLeft", Kind::SpeedButton, "GBEtiquetas", "\u2190", Flat},
    {"aliActCenter", Kind::SpeedButton, "GBEtiquetas", "\u2194", Flat},
    {"aliActRight", Kind::SpeedButton, "GBEtiquetas", "\u2192", Flat},
    {"anchoLinea", Kind::SpinEdit, "GBEtiquetas", "", NoFlag, 2, {1, 30}, {}, "AnchoBorde"},
    {"borderSele", Kind::ComboBox, "GBEtiquetas", Borders, NoFlag, Solid, {}, {}, "haiBorde"},
    {"colorBorde", Kind::ColorButton, "GBEtiquetas", "", NoFlag, 0, {}, {}, "MensaxeBorde"},
    {"sombra01", Kind::SpeedButton, "GBEtiquetas", "\u25a1", Flat},
    {"sombraIn1", Kind::SpeedButton, "GBEtiquetas", "\u25a3", Flat},
    {"sombraOut1", Kind::SpeedButton, "GBEtiquetas", "\u25a0"},
    {"esquinaRecta", Kind::SpeedButton, "GBEtiquetas", "\u25a1", Flat},
    {"esquinaCurva", Kind::SpeedButton, "GBEtiquetas", "\u25a2"},
    {"rad", Kind::SpinEdit, "GBEtiquetas", "", NoFlag, 8, {1, 2000, 2}, {}, "Radio"},
    {"colorFondo", Kind::ColorButton, "GBEtiquetas", "", NoFlag, White, {}, {}, "Fondo"},
    {"iniTransparencia1", Kind::SpinEdit, "GBEtiquetas", "", NoFlag, 5, {0, 10}, {}, "Opacidade"},
    {"GBSitio", Kind::GroupBox, "TabPropiedades", "", Holder, 0, {}, {}, "LaSvg"},
    {"centraTabla", Kind::CheckBox, "GBSitio", "Centrar", Checked},
    {"scroll", Kind::CheckBox, "GBSitio", "Scroll"},
    {"autoAdjust", Kind::CheckBox, "GBSitio", "%"},
    {"tantoAdjust", Kind::SpinEdit, "GBSitio", "", NoFlag, 75, {20, 100, 5}, {}, "Ancho"},
    {"ResPC_in", Kind::CheckBox, "GBSitio", "PC"},
    {"ResMobile_in", Kind::CheckBox, "GBSitio", "Mobile"},
    {"ResTablet_in", Kind::CheckBox, "GBSitio", "Tablet"},
    {"TxtAlt", Kind::Memo, "GBSitio", "", NoFlag, 0, {}, {}, "TextoAlt"},
    {"GBMenu", Kind::GroupBox, "TabPropiedades", "", Holder, 0, {}, {}, "Inicio"},
    {"ckbInicio", Kind::CheckBox, "GBMenu", "Menu", Checked},
    {"ckbFullScreen", Kind::CheckBox, "GBMenu", "Pantalla", Checked},
    {"txtFullScreen", Kind::Edit, "GBMenu", "", NoFlag, 0, {}, {}, "ComenTitPantalla"},
    {"txtInicio", Kind::Edit, "GBMenu", "", NoFlag, 0, {}, {}, "Inicio"},
    {"posicion", Kind::GroupBox, "GBMenu", "", Nested},
    {"RB_TL", Kind::RadioButton, "posicion", "\u25f0"},
    {"RB_TR", Kind::RadioButton, "posicion", "\u25f3"},
    {"RB_BL", Kind::RadioButton, "posicion", "\u25f1"},
    {"RB_BR", Kind::RadioButton, "posicion", "\u25f2", Checked},
    {"posOrienta", Kind::ComboBox, "GBMenu", "H|V", NoFlag, 1, {}, {}, "Orientacion"},
    {"GBInfo", Kind::GroupBox, "TabPropiedades", "Info"},
    {"ckbInfo", Kind::CheckBox, "GBInfo", "Info", Checked},
    {"txtInfo", Kind::Edit, "GBInfo", "", NoFlag, 0, {}, {}, "PaqueteTitulo"},
    {"Iniciais1", Kind::Edit, "GBInfo", "", NoFlag, 0, {}, {}, "Texto"},
    {"FonteMensaxes", Kind::Edit, "GBInfo", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton21", Kind::SpeedButton, "GBInfo", "\u2026"},
    {"tamaMensaxe", Kind::SpinEdit, "GBInfo", "", NoFlag, 10, {4, 50}, {}, "Tamano"},
    {"FonteMostra1", Kind::ColorButton, "GBInfo", "", NoFlag, 0, {}, {}, "CorDoTexto"},
    {"aliActXus1", Kind::SpeedButton, "GBInfo", "\u2261"},
    {"aliActLeft1", Kind::SpeedButton, "GBInfo", "\u2190", Flat},
    {"aliActCenter1", Kind::SpeedButton, "GBInfo", "\u2194", Flat},
    {"aliActRight1", Kind::SpeedButton, "GBInfo", "\u2192", Flat},
    {"anchoLinea1", Kind::SpinEdit, "GBInfo", "", NoFlag, 1, {1, 30}, {}, "AnchoBorde"},
    {"borderSele1", Kind::ComboBox, "GBInfo", Borders, NoFlag, Solid, {}, {}, "haiBorde"},
    {"colorBorde1", Kind::ColorButton, "GBInfo", "", NoFlag, 0, {}, {}, "MensaxeBorde"},
    {"esquinaRecta1", Kind::SpeedButton, "GBInfo", "\u25a1", Flat},
    {"esquinaCurva1", Kind::SpeedButton, "GBInfo", "\u25a2"},
    {"rad1", Kind::SpinEdit, "GBInfo", "", NoFlag, 8, {1, 2000, 2}, {}, "Radio"},
    {"sombra2", Kind::SpeedButton, "GBInfo", "\u25a1", Flat},
    {"sombraIn2", Kind::SpeedButton, "GBInfo", "\u25a3", Flat},
    {"sombraOut2", Kind::SpeedButton, "GBInfo", "\u25a0"},
    {"haiAncho1", Kind::CheckBox, "GBInfo", "M\u00e1ximo", Checked},
    {"anchoCelda1", Kind::SpinEdit, "GBInfo", "", NoFlag, 200, {20, 2000, 5}, {}, "Ancho"},
    {"haiAnchoFixo1", Kind::CheckBox, "GBInfo", "Fixo"},
    {"anchoCeldaFixo1", Kind::SpinEdit, "GBInfo", "", NoFlag, 200, {20, 2000, 5}, {}, "Ancho"},
    {"colorFondo1", Kind::ColorButton, "GBInfo", "", NoFlag, White, {}, {}, "Fondo"},
    {"iniTransparencia2", Kind::SpinEdit, "GBInfo", "", NoFlag, 5, {0, 10}, {}, "Opacidade"},
    {"@infoPlace", Kind::GroupBox, "GBInfo", "", Nested},
    {"infoArriba", Kind::RadioButton, "@infoPlace", "\u2191", Checked},
    {"infoAbaixo", Kind::RadioButton, "@infoPlace", "\u2193"},
    {"tempoVal", Kind::SpinEdit, "GBInfo", "", NoFlag, 5, {1, 1000}, {}, "TempoSegundos"},
    {"GBLupa", Kind::GroupBox, "TabPropiedades", "Zoom"},
    {"ckbLupa", Kind::CheckBox, "GBLupa", "Zoom", Checked},
    {"txtLupaP", Kind::Edit, "GBLupa", "", NoFlag, 0, {}, {}, "PaqueteTitulo"},
    {"txtLupa", Kind::Edit, "GBLupa", "", NoFlag, 0, {}, {}, "PaqueteTitulo"},
    {"txtLupaM", Kind::Edit, "GBLupa", "", NoFlag, 0, {}, {}, "PaqueteTitulo"},
    {"incrementoLupa", Kind::SpinEdit, "GBLupa", "", NoFlag, 150, {1, 2000, 10}, {}, "Ancho"},

    {"Fondo1", Kind::GroupBox, "GrupoPax", "", Holder, 0, {}, {}, "Fondo"},
    {"EditFondo", Kind::Edit, "Fondo1", "", ReadOnly, 0, {}, {}, "Fondo"},
    {"SpeedButton7", Kind::SpeedButton, "Fondo1", "\u2026"},
    {"borraFondoCabe", Kind::SpeedButton, "Fondo1", "\u2716"},
    {"backPositionCabe", Kind::ComboBox, "Fondo1", Positions, NoFlag, 1, {}, {}, "ServPosicionFondo"},
    {"backRepeatCabe", Kind::ComboBox, "Fondo1", Repeats, NoFlag, 2, {}, {}, "ServRepeticionFondo"},
    {"cFondoCabe", Kind::ColorButton, "Fondo1", "", NoFlag, White, {}, {}, "ServCorFondo"},
    {"Ima_degradadoNon", Kind::SpeedButton, "Fondo1", "\u25a0"},
    {"Ima_degradadoLineal", Kind::SpeedButton, "Fondo1", "\u25a4", Flat},
    {"Ima_degradadoRadial", Kind::SpeedButton, "Fondo1", "\u25c9", Flat},
    {"cFondoCabe1", Kind::ColorButton, "Fondo1", "", Hidden, White},
};
// clang-format on

template<class T>
T *control(const formkit::Form &form, const char *name)
{
    // The callers use the result without a null test, so name and T must fit a control that the
    // form has.
    return shell::ControlNamed<T>(form, name);
}

bool checked(const formkit::Form &form, const char *name)
{
    return control<QAbstractButton>(form, name)->isChecked();
}

// setChecked does not emit clicked, so handlers tied to a click do not run from here. Code that
// sets the boxes of the event form calls applyEventRules afterwards for that reason.
void setChecked(const formkit::Form &form, const char *name, bool on)
{
    control<QAbstractButton>(form, name)->setChecked(on);
}

// In Qt a control inside a disabled group stays unusable even when enabled itself, so a caller may
// enable RB0 while GBLinea is off without letting the author use it.
void enable(const formkit::Form &form, std::initializer_list<const char *> names, bool on)
{
    for (const char *name : names)
        control<QWidget>(form, name)->setEnabled(on);
}

// Tries the field kinds in turn, so callers need not know which control stands behind a name. A
// spin box gives its number as text, a list the value of its chosen entry, and a name that is
// unknown or of another kind gives an empty string.
QString text(const formkit::Form &form, const char *name)
{
    QObject *field = form.findComponent(QString::fromLatin1(name));
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->toPlainText();
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return formkit::ChosenValue(*combo);
    if (auto *spin = qobject_cast<QSpinBox *>(field))
        return QString::number(spin->value());
    if (auto *label = qobject_cast<QLabel *>(field))
        return label->text();
    return {};
}

// The counterpart of text(). A spin box gets 0 for a text that is no number and then keeps to its
// own range: an empty string sets zoomX2, whose least value is 5, to 5. An unknown name is passed
// over.
void setText(const formkit::Form &form, const char *name, const QString &value)
{
    QObject *field = form.findComponent(QString::fromLatin1(name));
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(value);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->setPlainText(value);
    else if (auto *combo = qobject_cast<QComboBox *>(field)) {
        // A value that is not in the list can still be shown by an editable list, where
        // setCurrentText fills in the text itself; a fixed list only accepts a text it has.
        if (!formkit::ChooseValue(*combo, value))
            combo->setCurrentText(value);
    }
    else if (auto *spin = qobject_cast<QSpinBox *>(field))
        spin->setValue(value.toInt());
    else if (auto *label = qobject_cast<QLabel *>(field))
        label->setText(value);
}

int spin(const formkit::Form &form, const char *name)
{
    return control<QSpinBox>(form, name)->value();
}

// The spin box keeps the value within its range, and setValue does not emit editingFinished. The
// size handlers rely on this: anchoSVGExit can set the height without altoSVGExit answering.
void setSpin(const formkit::Form &form, const char *name, int value)
{
    control<QSpinBox>(form, name)->setValue(value);
}

// The number of the chosen radio button of a group, -1 for none.
int chosen(const formkit::Form &form, std::initializer_list<const char *> group)
{
    int index = 0;
    for (const char *name : group) {
        if (checked(form, name))
            return index;
        ++index;
    }
    // Callers that store the choice plus one turn this into 0, which stands for no choice, while
    // the first button becomes 1.
    return -1;
}

// An index outside the group, such as the -1 that comes from a stored 0 less one, changes nothing.
void choose(const formkit::Form &form, std::initializer_list<const char *> group, int index)
{
    int i = 0;
    for (const char *name : group)
        if (i++ == index)
            setChecked(form, name, true);
}

int colourOf(const formkit::Form &form, const char *name)
{
    return control<formkit::ColorButton>(form, name)->buttonColor();
}

void setColour(const formkit::Form &form, const char *name, int colour)
{
    control<formkit::ColorButton>(form, name)->setButtonColor(colour);
}

// Halves to the even number, as the proportional sizes round.
int roundHalfEven(double value)
{
    // nearbyint rounds by the current mode, which by default takes halves to the even neighbour:
    // 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    return int(std::nearbyint(value));
}

// The order of these four lists is the stored numbering. The dash choice is kept as 0 to 3, the
// other three one higher, so overToogle, at position 2, is stored as 3. Reordering buttons would
// change what saved events mean.
const std::initializer_list<const char *> dashButtons = {"RB0", "RB1", "RB2", "RB3"};
const std::initializer_list<const char *> overButtons = {"overOculta", "overEnsena", "overToogle"};
const std::initializer_list<const char *> clickButtons = {"Ocu0", "Ocu1", "Ocu2"};
const std::initializer_list<const char *> cornerButtons = {"posX1", "posX2", "posX3", "posX4"};

// Fields whose content the project file encodes, since "#", "@" and "}" separate its values.
const char *const encodedKinds[] = {"EditURL", nullptr, nullptr, nullptr, "EditEmbed", nullptr,
                                    nullptr};
// A row's position is the content kind kept in event column 11, and its two fields go to columns
// 15 and 16. Kinds with one field have nullptr as the second, which the loops over the table must
// skip. This table and encodedKinds must cover the kinds below ContentKindCount.
const char *const kindFields[][2] = {
    {"EditURL", nullptr},       {"EditIma", nullptr},     {"editMP3", "editOgg"},
    {"editMP4", "editOGV"},     {"EditEmbed", nullptr},   {"EditCarpeta", nullptr},
    {"editArquivos", nullptr}};

// Clearing the list also clears an editable list's text, so the text is saved first and put back
// last, even if the new ids no longer contain it. Index -1 in between stops the first id from
// being chosen. The sort is by character code, so "Z" comes before "a".
void sortItems(QComboBox *combo, const QStringList &items)
{
    QStringList sorted = items;
    sorted.sort();
    const QString shown = combo->currentText();
    combo->clear();
    combo->addItems(sorted);
    combo->setCurrentIndex(-1);
    combo->setCurrentText(shown);
}

} // namespace

TMSvgW::TMSvgW(QWidget *parent)
    : formkit::Form(QStringLiteral("MSvgW"), parent)
{
    // The three tables become one, in the order in which the parents are needed: drawingRows ends
    // with TabSheet3, which holds the chooser's controls and the first groups of zoomRows.
    std::vector<shell::ControlRow> rows(std::begin(drawingRows), std::end(drawingRows));
    const auto chooser = common::ContentChooserRows(chooserNames);
    rows.insert(rows.end(), chooser.begin(), chooser.end());
    rows.insert(rows.end(), std::begin(zoomRows), std::end(zoomRows));
    common::BuildFrame(*this, common::TraitsOf("MSVG"), rows);

    const auto setUpGrid = [this](const char *name, int columns, int rowCount, int fixedRows) {
        auto &table = grid(name);
        table.setFixedCols(0);
        table.setFixedRows(0);
        table.setColCount(columns);
        table.setRowCount(rowCount);
        table.setFixedRows(fixedRows);
        table.setEditable(false);
        return &table;
    };
    // These three have no heading and use row 0 for data. The grids that follow keep row 0 for a
    // heading, even the two with no fixed row, so event 0 is shown in list row 1.
    setUpGrid("tablaEventos", msvg::EventColumns, msvg::EventRows, 0);
    setUpGrid("tablaTexto", 5, msvg::TextLinkRows, 0);
    setUpGrid("tablaInicio", 1, 200, 0);
    setUpGrid("tablaTitle", 2, msvg::TitleRows, 1);
    setUpGrid("var_tablaTitle", 2, msvg::TitleRows, 1)->setSelectedColor(SelectedCell);
    setUpGrid("tablaAsigna", 3, msvg::AssignmentRows, 1);
    setUpGrid("var_tablaElementos", 2, 1, 0)->setSelectedColor(SelectedCell);
    setUpGrid("var_tablaNomeEventos", 1, 1, 0)->setSelectedColor(SelectedCell);
    for (const char *name : {"var_tablaTitle", "var_tablaElementos", "var_tablaNomeEventos",
                             "tablaAsigna"})
        grid(name).setMinimumHeight(160);
    // The event names take the list's whole width: at the grid's usual column
    // width a name is cut.
    grid("var_tablaNomeEventos").horizontalHeader()->setStretchLastSection(true);
    // The headings are set at creation, so that a drawing read while a project
    // opens (before the form shows) finds them in place.
    for (const char *name : {"var_tablaTitle", "tablaTitle"}) {
        grid(name).setCell(0, 0, QStringLiteral("<title>"));
        shell::SetHeadingKey(grid(name), 1, QStringLiteral("Reemprazo"));
    }
    // Columns 0 and 2 share a heading but differ in role: the first is the element that carries
    // the event, the last the element the event acts on; the event's name is between them.
    shell::SetHeadingKey(grid("tablaAsigna"), 0, QStringLiteral("Elemento"));
    shell::SetHeadingKey(grid("tablaAsigna"), 1, QStringLiteral("Accion"));
    shell::SetHeadingKey(grid("tablaAsigna"), 2, QStringLiteral("Elemento"));
    shell::SetHeadingKey(grid("var_tablaElementos"), 0, QStringLiteral("Elemento"));
    shell::SetHeadingKey(grid("var_tablaElementos"), 1, QStringLiteral("TiposTabs"), 0);
    shell::SetHeadingKey(grid("var_tablaNomeEventos"), 0, QStringLiteral("nomeAccion"));

    // Must come before the returnPressed connection further down, since lineEdit() gives null on a
    // list that is not editable. An author can then type an id, which the store methods check
    // against the element list.
    for (const char *combo : {"cbSobreElemento", "cbSobreElementoTexto"})
        control<QComboBox>(*this, combo)->setEditable(true);
    control<QComboBox>(*this, "posOrienta")->setItemText(0, shell::UiText(QStringLiteral("H")));
    control<QComboBox>(*this, "posOrienta")->setItemText(1, shell::UiText(QStringLiteral("V")));

    // The text frame beside the drawing.
    auto *textGroup = control<QGroupBox>(*this, "GroupEnunciado1");
    auto *textLayout = new QVBoxLayout(textGroup);
    auto *textFrame = new shell::TKMemoFr2(textGroup);
    // Registered under a name because showEvent and SpeedButton27Click find the frame with
    // findComponent.
    registerComponent(textFrame, QStringLiteral("KMemoFrame2"), Kind::Frame);
    textLayout->addWidget(textFrame);
    textGroup->setMinimumHeight(260);
    textFrame->RichEnunciado->setPageColor(shell::StatementBackground);
    textFrame->FonteEnunciado->setText(QString::fromLatin1(DefaultFont));

    common::SetUpContentChooser(*this, chooserNames);
    for (const auto &[name, key] : std::initializer_list<std::pair<const char *, const char *>>{
             {"TabTextos", "TexGra"}, {"AccionElemento", "Relacionar"}, {"TabTexto", "Texto"},
             {"TabPropiedades", "PanelProp"}, {"GrupoPax", "GrupoPaxina"}})
        shell::SetTextKey(control<QWidget>(*this, name), QString::fromLatin1(key));
    for (const auto &[name, key] : std::initializer_list<std::pair<const char *, const char *>>{
             {"gardaAsignacion", "PalabraAceptar"}, {"gardaAsignacion1", "PalabraAceptar"},
             {"gardaAsignacion2", "PalabraAceptar"}, {"PalabraAceptar1", "PalabraAceptar"},
             {"cancelaAsignacion", "PalabraCancelar"}, {"haiAncho", "Maximo"}, {"haiAncho1", "Maximo"},
             {"haiAnchoFixo", "Fixo"}, {"haiAnchoFixo1", "Fixo"}, {"ckbFullScreen", "chkPantaComple"},
             {"chkN", "negritaEntrada"}, {"ckbInfo", "InfoBox"}, {"GBInfo", "InfoBox"},
             {"chkOcultaInicio", "Oculto"}, {"GroupEmbed1", "Ligazon"}, {"titleTodo", "TitleAll"},
             {"titleModificado", "TitleChanged"}, {"titleNada", "TitleNone"}, {"ResPC_in", "ResPC"},
             {"ResMobile_in", "ResMobile"}, {"ResTablet_in", "ResTablet"}, {"TextoTitles", "TexGra"},
             {"ckbInicio", "Inicio"}, {"GroupEnunciado1", "BFonte"}, {"GBLupa", "Zoom1"}, {"ckbLupa", "Zoom1"},
             // The event editor's captions: their component names are no keys, or keys of
             // another editor's texts ("PosiIni" is a timeline's start date).
             {"GBEventos", "TlEventos"}, {"IntroAccion", "TlEventos"}, {"PalabraAceptar", "PalabraAceptar"},
             {"PalabraCancelar", "PalabraCancelar"}, {"GBLinea", "PizLina"}, {"chkLinea", "PizLina"},
             {"GBFondo", "Fondo"}, {"GBEtiqueta", "Etiqueta"}, {"GBOculta", "SvgVisibilidade"},
             {"chkOculta", "SvgVisibilidade"}, {"GBOculta1", "SvgVisibilidade"},
             {"chkClicOculta", "SvgVisibilidade"}, {"overOculta", "PoAgochar"}, {"Ocu0", "PoAgochar"},
             {"overEnsena", "SvgAmosar"}, {"Ocu1", "SvgAmosar"}, {"overToogle", "SvgAlternar"},
             {"Ocu2", "SvgAlternar"}, {"TabSheet3", "SvgClic"}, {"CheckBox3", "SvgClic"},
             {"PosiIni", "Inicio"}})
        shell::SetTextKey(control<QWidget>(*this, name), QString::fromLatin1(key));
    for (const char *combo : {"cbAccion", "cbSobreElemento", "cbAccionTexto", "cbSobreElementoTexto"})
        shell::KeepCharacters(control<QWidget>(*this, combo), 20);

    // run is moved into the slot, which outlives this call, and is carried out under
    // formkit::guarded, because ParseSvgFile can throw formkit::Error and an exception must not
    // travel through Qt's event loop.
    const auto onClick = [this](const char *button, std::function<void()> run) {
        connect(control<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    // editingFinished comes on Enter or when the field loses the focus, so a half-typed number is
    // not used for a proportion.
    const auto onEdited = [this](const char *spinName, std::function<void()> run) {
        connect(control<QSpinBox>(*this, spinName), &QSpinBox::editingFinished, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    onClick("SpeedButton2", [this] { SpeedButton2Click(); });
    // textChanged also fires for changes made in code, so choosing a drawing shows the event
    // controls and clearing the path in ParseSvgFile hides them again.
    connect(control<QLineEdit>(*this, "NomeArquivoSVG"), &QLineEdit::textChanged, this,
            [this](const QString &path) {
                for (const char *name : {"GBEventos", "var_tablaNomeEventos", "IntroAccion"})
                    control<QWidget>(*this, name)->setVisible(!path.isEmpty());
            });
    onEdited("anchoSVG", [this] { anchoSVGExit(); });
    onEdited("altoSVG", [this] { altoSVGExit(); });
    onEdited("zoomX2", [this] { zoomX2Exit(); });
    onEdited("zoomY2", [this] { zoomY2Exit(); });

    onClick("EngadeEvento", [this] { EngadeEventoClick(); });
    // An event's fields: what is typed for an event (a new one included) is
    // stored when another event is chosen, as its accept button does; one it
    // refuses stays.
    QList<QWidget *> eventFields;
    for (const char *name :
         {"nomeEvento",   "CheckBox1",        "chkLinea",  "corLinea",     "gordoLinea", "_01Fondo",
          "iniCorFondo",  "iniTransparencia", "chkOculta", "tEtiqueta",    "CheckBox3",  "fClic",
          "SoReproducir", "DestinoIframe",    "ancho2",    "alto2",        "haiZoom",    "zoomX1",
          "zoomY1",       "zoomX2",           "zoomY2",    "chkClicOculta"})
        eventFields << control<QWidget>(*this, name);
    for (const auto *buttons : {&dashButtons, &overButtons, &clickButtons, &cornerButtons})
        for (const char *name : *buttons)
            eventFields << control<QWidget>(*this, name);
    for (const auto &fields : kindFields)
        for (const char *field : fields)
            if (field)
                eventFields << control<QWidget>(*this, field);
    // The first function stores and answers whether it could, the second loads the event just
    // chosen. Loading ends with filled(), so that values put in by code do not count as typed.
    m_eventForm = new shell::ItemForm(
        grid("var_tablaNomeEventos"), eventFields, [this] { return storeEvent(); },
        [this](int, int) { var_tablaNomeEventosClick(); });
    onClick("PalabraAceptar", [this] { PalabraAceptarClick(); });
    onClick("PalabraCancelar", [this] { PalabraCancelarClick(); });
    onClick("BorraEdi8", [this] { BorraEdi8Click(); });
    for (const char *box : {"CheckBox1", "CheckBox3", "chkLinea", "_01Fondo", "chkOculta",
                            "chkClicOculta", "haiZoom"})
        onClick(box, [this] { applyEventRules(); });

    connect(control<QComboBox>(*this, "ComboBox1"), &QComboBox::activated, this,
            [this] { formkit::guarded([this] { ComboBox1Change(); }); });
    onClick("SpeedButton3", [this] { ComboBox1Change(); });
    onClick("SpeedButton26", [this] {
        control<QLineEdit>(*this, "idFilter")->clear();
        ComboBox1Change();
    });
    // An element's own field, hidden at start, and the assignment typed for
    // it: stored when another element is chosen, as their accept buttons do.
    m_elementForm = new shell::ItemForm(
        grid("var_tablaElementos"), {control<QWidget>(*this, "chkOcultaInicio")},
        [this] { return m_assignmentForm->keep() && storeHiddenAtStart(); },
        [this](int, int) { var_tablaElementosClick(); });
    onClick("cancelaAsignacion", [this] { cancelaAsignacionClick(); });
    onClick("EngadeEvEle", [this] { EngadeEvEleClick(); });
    // An assignment's fields: stored when another assignment is chosen, as
    // its accept button does; one it refuses stays.
    m_assignmentForm = new shell::ItemForm(
        grid("tablaAsigna"),
        {control<QWidget>(*this, "cbAccion"), control<QWidget>(*this, "cbSobreElemento")},
        [this] { return storeAssignment(); }, [this](int, int) { tablaAsignaClick(); });
    onClick("gardaAsignacion", [this] { gardaAsignacionClick(); });
    connect(control<QComboBox>(*this, "cbSobreElemento")->lineEdit(), &QLineEdit::returnPressed,
            this, [this] { formkit::guarded([this] { gardaAsignacionClick(); }); });
    onClick("BorraAsignacion", [this] { BorraAsignacionClick(); });
    onClick("gardaAsignacion2", [this] { gardaAsignacion2Click(); });

    // A title's replacement: stored when another title is chosen, as its
    // accept button does.
    m_titleForm = new shell::ItemForm(
        grid("var_tablaTitle"), {control<QWidget>(*this, "newTitle")},
        [this] { return storeTitle(); }, [this](int, int) { var_tablaTitleClick(); });
    onClick("PalabraAceptar1", [this] { PalabraAceptar1Click(); });
    onClick("Texto", [this] { TextoChange(); });
    // Both this button and the accept button store the link and go on to the next.
    // m_currentTextLink is read at the click, not when the handler is connected.
    onClick("SpeedButton33", [this] { StoreTextLink(m_currentTextLink, QLatin1Char('+')); });
    onClick("gardaAsignacion1", [this] { StoreTextLink(m_currentTextLink, QLatin1Char('+')); });
    onClick("SpeedButton32", [this] { SpeedButton32Click(); });
    onClick("SpeedButton27", [this] { SpeedButton27Click(); });
    // Event names may have changed on another tab, so a change of tab refills the lists that offer
    // them.
    connect(control<QTabWidget>(*this, "PageControl1"), &QTabWidget::currentChanged, this,
            [this] { formkit::guarded([this] { TabTextoqChange(); }); });

    // The look: speed-button choices, the width pairs, the menu bar's switch, fonts, background.
    const auto group = [this, onClick](std::initializer_list<const char *> buttons) {
        // The buttons are copied into a vector because the array behind an initializer_list ends
        // with the call, while the handlers run later.
        const std::vector<const char *> names(buttons);
        for (const char *button : names)
            onClick(button, [this, button, names] {
                // The chosen button is the one that is not flat; the others of its group are made
                // flat, so one choice stands at a time.
                for (const char *name : names)
                    control<formkit::SpeedButton>(*this, name)->setFlat(qstrcmp(name, button) != 0);
                if (std::string_view(button).starts_with("Ima_degradado"))
                    control<QWidget>(*this, "cFondoCabe1")
                        ->setVisible(qstrcmp(button, "Ima_degradadoNon") != 0);
            });
    };
    group({"aliActXus", "aliActLeft", "aliActCenter", "aliActRight"});
    group({"aliActXus1", "aliActLeft1", "aliActCenter1", "aliActRight1"});
    group({"sombra01", "sombraIn1", "sombraOut1"});
    group({"sombra2", "sombraIn2", "sombraOut2"});
    group({"esquinaRecta", "esquinaCurva"});
    group({"esquinaRecta1", "esquinaCurva1"});
    group({"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"});
    // Keeps exactly one box of a pair ticked: after a click the other gets the opposite state, so
    // unticking haiAncho ticks haiAnchoFixo. The other box emits no clicked, so the two handlers
    // do not set each other off.
    for (const auto &[one, other] : std::initializer_list<std::pair<const char *, const char *>>{
             {"haiAncho", "haiAnchoFixo"}, {"haiAnchoFixo", "haiAncho"},
             {"haiAncho1", "haiAnchoFixo1"}, {"haiAnchoFixo1", "haiAncho1"}})
        onClick(one, [this, one, other] { setChecked(*this, other, !checked(*this, one)); });
    onClick("ckbInicio", [this] {
        enable(*this, {"GBInfo", "ckbFullScreen", "txtFullScreen", "GBLupa", "posicion"},
                   checked(*this, "ckbInicio"));
    });
    onClick("SpeedButton22", [this] {
        auto *edit = control<QLineEdit>(*this, "FonteActividade");
        edit->setText(shell::PickFont(edit->text(), window()));
    });
    onClick("SpeedButton21", [this] {
        auto *edit = control<QLineEdit>(*this, "FonteMensaxes");
        edit->setText(shell::PickFont(edit->text(), window()));
    });
    // The picture is copied into the working folder, so that the project carries it.
    onClick("SpeedButton7", [this] {
        shell::PickMediaFile(QStringLiteral("AbreVarios"), control<QLineEdit>(*this, "EditFondo"));
    });
    onClick("borraFondoCabe", [this] { control<QLineEdit>(*this, "EditFondo")->clear(); });

    // These last calls set up the starting state: first tab, no event or assignment open, text
    // fields as the Texto box says. They come after the ItemForm objects exist, so that filled()
    // also records this state.
    control<QTabWidget>(*this, "PageControl1")->setCurrentIndex(0);
    PalabraCancelarClick();
    cancelaAsignacionClick();
    TextoChange();
}

formkit::StringGrid &TMSvgW::grid(const char *name) const
{
    return *control<formkit::StringGrid>(*this, name);
}

// Runs each time the form is shown, so a font put into ChivataFonteTexto since the last showing
// reaches the text frame. An empty field leaves the frame's font alone. ShowTextLink then brings
// the link fields in line with the grid.
void TMSvgW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    formkit::guarded([this] {
        auto *textFrame = findComponent(QStringLiteral("KMemoFrame2"));
        if (auto *frame = qobject_cast<shell::TKMemoFrame *>(textFrame)) {
            const QString font = text(*this, "ChivataFonteTexto");
            if (!font.isEmpty())
                frame->FonteEnunciado->setText(font);
        }
        ShowTextLink();
    });
}

// ---- The drawing.

void TMSvgW::SpeedButton2Click()
{
    const QString dialogName = QStringLiteral("AbreSVG");
    if (!shell::RunMainFileDialog(dialogName))
        return;
    const QString chosen = shell::MainFileDialog(dialogName).fileName;
    control<QLineEdit>(*this, "NomeArquivoSVG")->setText(shell::CopyToPickedMedia(chosen));
    ParseSvgFile();
}

// Reads the drawing named in the field and refills size, elements and titles from it. It leaves
// early on an empty path, throws when the file cannot be opened, and reports a drawing with no ids
// but still goes on to the titles.
void TMSvgW::ParseSvgFile()
{
    auto *fileName = control<QLineEdit>(*this, "NomeArquivoSVG");
    const QString path = fileName->text();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(shell::UiText(QStringLiteral("KMemoImageError")) + QLatin1Char(' ') +
                             path);
    const QByteArray bytes = file.readAll();
    const msvg::SvgReading reading = msvg::ReadSvg(QString::fromUtf8(bytes));
    if (reading.hasIds && !reading.hasSvgStart) {
        // No drawing in it: the one the editor holds stays, and so does its file.
        formkit::dialogs().error(shell::UiText(QStringLiteral("nonSvg")));
        return;
    }
    control<QPlainTextEdit>(*this, "arquivoSVG")->setPlainText(reading.lines.join(QLatin1Char('\n')));
    if (!reading.hasIds) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("nonId")));
        fileName->clear();
    } else {
        auto *widthUnit = control<QComboBox>(*this, "anchoUnit");
        auto *heightUnit = control<QComboBox>(*this, "altoUnit");
        // indexOf gives -1 for a unit that is not in LengthUnits, which leaves the list with
        // nothing chosen.
        widthUnit->setCurrentIndex(msvg::LengthUnits.indexOf(reading.widthUnit));
        heightUnit->setCurrentIndex(msvg::LengthUnits.indexOf(reading.heightUnit));
        setSpin(*this, "anchoSVG", reading.width);
        setSpin(*this, "altoSVG", reading.height);
        setSpin(*this, "x1", reading.x1);
        setSpin(*this, "y1", reading.y1);
        setSpin(*this, "x2", reading.x2);
        setSpin(*this, "y2", reading.y2);
        auto &elements = grid("var_tablaElementos");
        // One row more than there are elements, because row 0 is the heading: three elements make
        // four rows, and element 0 is in row 1. setCell takes the column first and the row second.
        elements.setRowCount(1 + int(reading.elements.size()));
        QStringList ids;
        for (int i = 0; i < reading.elements.size(); ++i) {
            elements.setCell(0, i + 1, reading.elements.at(i).id);
            elements.setCell(1, i + 1, reading.elements.at(i).kind);
            ids << reading.elements.at(i).id;
        }
        sortItems(control<QComboBox>(*this, "cbSobreElemento"), ids);
        sortItems(control<QComboBox>(*this, "cbSobreElementoTexto"), ids);
        control<QComboBox>(*this, "ComboBox1")->setCurrentIndex(0);
    }
    // The size now shown is kept as the base for proportional resizing. It is taken from the spin
    // boxes, so the limits they impose are already in it.
    setSpin(*this, "ValorAncho", spin(*this, "anchoSVG"));
    setSpin(*this, "ValorAlto", spin(*this, "altoSVG"));

    auto &titles = grid("var_tablaTitle");
    for (int r = 1; r < titles.rowCount(); ++r) {
        titles.setCell(0, r, QString());
        titles.setCell(1, r, QString());
    }
    for (int i = 0; i < reading.titles.size() && i + 1 < titles.rowCount(); ++i)
        titles.setCell(0, i + 1, reading.titles.at(i));
    if (!reading.titles.isEmpty()) {
        // Sorting comes before the compacting and the hiding of empty rows, and all three before
        // row 1 is chosen, so that row 1 holds the first title.
        shell::SortGridByColumn(titles, 0);
        shell::CompactGridRows(titles);
        shell::HideEmptyGridRows(titles);
        control<QWidget>(*this, "TextoTitles")->setEnabled(true);
        titles.setCurrentCell(1, 0);
    } else {
        control<QWidget>(*this, "TextoTitles")->setEnabled(false);
    }
    // The stored replacements are put back by matching title text, after the rows have settled;
    // only then can the title form load its row complete.
    FillTitleReplacements();
    var_tablaTitleClick();
}

// Rebuilds column 1 of the shown titles from the store, by title text and not by row, since the
// two grids have different orders. Titles that occur twice both get the replacement, and stored
// titles that the drawing lacks stay in the store.
void TMSvgW::FillTitleReplacements()
{
    auto &shown = grid("var_tablaTitle");
    const auto &stored = grid("tablaTitle");
    for (int r = 1; r < shown.rowCount(); ++r)
        shown.setCell(1, r, QString());
    for (int s = 1; s < stored.rowCount(); ++s) {
        const QString key = stored.cell(0, s);
        // Without this test an empty stored row would match the empty rows of the shown grid.
        if (key.isEmpty())
            continue;
        for (int r = 1; r < shown.rowCount(); ++r)
            if (shown.cell(0, r) == key)
                shown.setCell(1, r, stored.cell(1, s));
    }
}

// Works out the height from the size the drawing was read with and not from the last shown height,
// so repeated edits do not pile up rounding. With 500 by 375 as the base, a width of 301 gives 375
// * 301 / 500 = 225.75, so 226.
void TMSvgW::anchoSVGExit()
{
    if (!checked(*this, "Propo") || text(*this, "NomeArquivoSVG").isEmpty() ||
        spin(*this, "ValorAncho") == 0)
        return;
    setSpin(*this, "altoSVG",
            roundHalfEven(double(spin(*this, "ValorAlto")) * spin(*this, "anchoSVG") /
                          spin(*this, "ValorAncho")));
}

// The mirror of anchoSVGExit: with the same base of 500 by 375, a height of 200 gives 500 * 200 /
// 375 = 266.67, so a width of 267.
void TMSvgW::altoSVGExit()
{
    if (!checked(*this, "Propo") || text(*this, "NomeArquivoSVG").isEmpty() ||
        spin(*this, "ValorAlto") == 0)
        return;
    setSpin(*this, "anchoSVG",
            roundHalfEven(double(spin(*this, "ValorAncho")) * spin(*this, "altoSVG") /
                          spin(*this, "ValorAlto")));
}

// ---- Events.

void TMSvgW::applyEventRules()
{
    // Sets what can be used from the state of the switches alone and changes no switch, so it can
    // be run again whenever they have been set.
    const bool click = checked(*this, "CheckBox3");
    enable(*this, {"URLGB", "fClic", "DestinoIframe"}, click);
    const bool over = checked(*this, "CheckBox1");
    enable(*this, {"GBLinea", "GBFondo", "GBEtiqueta", "GBOculta"}, over);
    // PalabraCancelarClick makes these two switches unusable; ticking CheckBox1 has to make them
    // usable again before the fields that depend on them can be.
    if (over)
        enable(*this, {"_01Fondo", "chkLinea"}, true);
    // In this line and the next two the fields depend on their own switch only. When CheckBox1 is
    // off, the disabled group around them still keeps them out of reach.
    enable(*this, {"gordoLinea", "corLinea", "RB0", "RB1", "RB2", "RB3"}, checked(*this, "chkLinea"));
    enable(*this, {"iniTransparencia", "iniCorFondo"}, checked(*this, "_01Fondo"));
    enable(*this, {"overOculta", "overEnsena", "overToogle"}, checked(*this, "chkOculta"));
    enable(*this, {"Ocu0", "Ocu1", "Ocu2"}, checked(*this, "chkClicOculta"));
    enable(*this, {"zoomX1", "zoomY1", "zoomX2", "zoomY2", "_05posicion"}, checked(*this, "haiZoom"));
}

void TMSvgW::EngadeEventoClick()
{
    // Turning BorraEdi8 off marks the event as new: storeEvent looks at this button to tell a new
    // event from the first stored one, since the current row of the store is 0 in both cases.
    enable(*this, {"EngadeEvento", "BorraEdi8"}, false);
    grid("tablaEventos").setCurrentCell(0, 0);
    enable(*this, {"nomeAccion", "nomeEvento"}, true);
    enable(*this, {"GBEtiqueta", "GBOculta", "GBLinea", "GBFondo"}, false);
    for (const char *box : {"haiZoom", "CheckBox3", "CheckBox1"}) {
        enable(*this, {box}, true);
        setChecked(*this, box, false);
    }
    enable(*this, {"PalabraAceptar", "PalabraCancelar"}, true);
    control<QLineEdit>(*this, "tEtiqueta")->clear();
    control<formkit::RadioGroup>(*this, "DestinoIframe")->setItemIndex(0);
    control<formkit::RadioGroup>(*this, "fClic")->setItemIndex(0);
    setChecked(*this, "chkClicOculta", false);
    enable(*this, {"chkClicOculta"}, true);
    applyEventRules();
    common::ShowContentPanel(*this, chooserNames);
    if (m_eventForm)
        m_eventForm->filled();
}

// Loads the event behind the chosen list row into the form. The form is reset first and then
// filled part by part, applyEventRules sets what can be used, and filled() closes the loading. The
// heading row only resets the form.
void TMSvgW::var_tablaNomeEventosClick()
{
    const int k = grid("var_tablaNomeEventos").currentRow();
    PalabraCancelarClick();
    if (k <= 0)
        return;
    // List row 0 is the heading, so list row 3 is event row 2. This holds as long as the store has
    // no gaps, which is why BorraEdi8Click compacts it after a deletion.
    const int r = k - 1;
    const auto &events = grid("tablaEventos");
    const auto cell = [&events, r](int column) { return events.cell(column, r); };
    control<QWidget>(*this, "GBEventos")->show();
    enable(*this, {"EngadeEvento"}, false);
    // With this row current and BorraEdi8 usable, storeEvent overwrites this event instead of
    // looking for an empty row.
    grid("tablaEventos").setCurrentCell(r, 0);
    enable(*this, {"BorraEdi8", "nomeAccion", "nomeEvento"}, true);
    setText(*this, "nomeEvento", cell(0));
    setChecked(*this, "CheckBox1", cell(9) == QLatin1String("1"));
    enable(*this, {"chkLinea"}, true);
    // storeEvent writes "0" into the colour column when the part is off, so anything else is read
    // back as a colour. Column 4 works the same way for the background.
    if (cell(1) != QLatin1String("0")) {
        setColour(*this, "corLinea", shell::TextToColor(cell(1)));
        setChecked(*this, "chkLinea", true);
        setSpin(*this, "gordoLinea", cell(2).toInt());
        choose(*this, dashButtons, cell(3).toInt());
    } else {
        setChecked(*this, "chkLinea", false);
    }
    enable(*this, {"_01Fondo"}, true);
    if (cell(4) != QLatin1String("0")) {
        setColour(*this, "iniCorFondo", shell::TextToColor(cell(4)));
        setChecked(*this, "_01Fondo", true);
        setSpin(*this, "iniTransparencia", cell(5).toInt());
    } else {
        setChecked(*this, "_01Fondo", false);
    }
    enable(*this, {"GBOculta", "GBEtiqueta"}, true);
    // Column 6 holds 0 for no choice and 1 to 3 for the three buttons, so a 3 selects position 2,
    // overToogle.
    const int over = cell(6).toInt();
    setChecked(*this, "chkOculta", over >= 1 && over <= 3);
    if (over >= 1 && over <= 3)
        choose(*this, overButtons, over - 1);
    setText(*this, "tEtiqueta", cell(7));
    enable(*this, {"CheckBox1", "CheckBox3", "haiZoom"}, true);
    for (const auto &fields : kindFields)
        for (const char *field : fields)
            if (field)
                setText(*this, field, QString());
    setChecked(*this, "SoReproducir", false);
    setChecked(*this, "CheckBox3", cell(10) == QLatin1String("1"));
    if (cell(10) == QLatin1String("1")) {
        // A stored kind outside the range would read past the end of kindFields, so it is held
        // between 0 and the last kind.
        const int kind = std::clamp(cell(11).toInt(), 0, common::ContentKindCount - 1);
        control<formkit::RadioGroup>(*this, "fClic")->setItemIndex(kind);
        // Undoes what storeEvent did: the two fields of the kind come from columns 15 and 16,
        // decoded where encodedKinds has an entry, which are kinds 0 and 4.
        for (int f = 0; f < 2; ++f)
            if (const char *field = kindFields[kind][f])
                setText(*this, field,
                        encodedKinds[kind] ? project::DecodeReservedChars(cell(15 + f)) : cell(15 + f));
        if (kind == int(common::ContentKind::Sound))
            setChecked(*this, "SoReproducir", cell(23) == QLatin1String("1"));
        control<formkit::RadioGroup>(*this, "DestinoIframe")->setItemIndex(std::clamp(cell(12).toInt(), 0, 2));
        setSpin(*this, "ancho2", cell(13).toInt());
        setSpin(*this, "alto2", cell(14).toInt());
        common::ShowContentPanel(*this, chooserNames);
    }
    // The corner is stored as 1 to 4, so a 2 in column 22 selects posX2.
    setChecked(*this, "haiZoom", cell(17) == QLatin1String("1"));
    if (cell(17) == QLatin1String("1")) {
        setSpin(*this, "zoomX1", cell(18).toInt());
        setSpin(*this, "zoomY1", cell(19).toInt());
        setSpin(*this, "zoomX2", cell(20).toInt());
        setSpin(*this, "zoomY2", cell(21).toInt());
        choose(*this, cornerButtons, cell(22).toInt() - 1);
    }
    const int click = cell(25).toInt();
    setChecked(*this, "chkClicOculta", cell(25) != QLatin1String("0"));
    if (click >= 1 && click <= 3)
        choose(*this, clickButtons, click - 1);
    enable(*this, {"chkClicOculta", "PalabraAceptar", "PalabraCancelar"}, true);
    // Runs after the last switch is set, since setChecked alone does not update the fields that
    // depend on it.
    applyEventRules();
    if (m_eventForm)
        m_eventForm->filled();
}

// Reports the missing field under the caption the author sees, and moves the focus to the control
// to fill in.
void TMSvgW::refuse(const char *labelName, const char *focusName)
{
    formkit::dialogs().error(shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(": ") +
                             control<QLabel>(*this, labelName)->text());
    control<QWidget>(*this, focusName)->setFocus();
}

// Takes the row first, while the grid's own setCell takes the column first; mixing up the two
// would write to another cell.
void TMSvgW::setEventCell(int row, int column, const QString &value)
{
    grid("tablaEventos").setCell(column, row, value);
}

void TMSvgW::PalabraAceptarClick()
{
    if (!storeEvent())
        return;
    // filled() comes before the selection moves to the heading: otherwise the move would count as
    // leaving an event with changes and store it again.
    if (m_eventForm)
        m_eventForm->filled();
    grid("var_tablaNomeEventos").setCurrentCell(0, 0);
    grid("tablaEventos").setCurrentCell(0, 0);
    PalabraCancelarClick();
}

// Stores the form as one event row, and answers false, with nothing written, when the name or the
// content is missing or no row is free. The checks come before the first setEventCell for this
// reason.
bool TMSvgW::storeEvent()
{
    const QString name = text(*this, "nomeEvento");
    // A blank name or "0" could not be told from an empty row once reopened.
    if (name.trimmed().isEmpty() || name.trimmed() == QLatin1String("0")) {
        refuse("nomeAccion", "nomeEvento");
        return false;
    }
    const bool click = checked(*this, "CheckBox3");
    const int kind = control<formkit::RadioGroup>(*this, "fClic")->itemIndex();
    if (click) {
        const QString missing = common::MissingContent(*this);
        if (!missing.isEmpty()) {
            formkit::dialogs().error(missing);
            if (kind >= 0 && kind < common::ContentKindCount)
                control<QWidget>(*this, kindFields[kind][0])->setFocus();
            return false;
        }
    }
    auto &events = grid("tablaEventos");
    int row = events.currentRow();
    // Row 0 can mean the first event or a new one, as EngadeEventoClick also goes there. The
    // delete button settles it: usable means an event is being edited, so its row is kept;
    // otherwise the first row without a name is taken.
    if (!(row > 0 || control<QWidget>(*this, "BorraEdi8")->isEnabled())) {
        row = -1;
        for (int r = 0; r < msvg::EventRows && row < 0; ++r)
            if (events.cell(0, r).isEmpty())
                row = r;
        if (row < 0) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("TaboaChea")));
            return false;
        }
    }
    // The whole row goes back to its off values before the ticked parts are written, so a part
    // switched off since the last time leaves nothing behind. Column 7, a text, is emptied
    // instead, as "0" would be shown as a label.
    for (int c = 0; c < msvg::EventColumns; ++c)
        setEventCell(row, c, c == 7 ? QString() : QStringLiteral("0"));
    setEventCell(row, 0, name);
    if (checked(*this, "CheckBox1")) {
        if (checked(*this, "chkLinea")) {
            setEventCell(row, 1, shell::ColorToText(colourOf(*this, "corLinea")));
            setEventCell(row, 2, text(*this, "gordoLinea"));
            // The dash column has no value for none, so max turns a -1 from chosen() into 0, the
            // first button.
            setEventCell(row, 3, QString::number(std::max(0, chosen(*this, dashButtons))));
        }
        if (checked(*this, "_01Fondo")) {
            setEventCell(row, 4, shell::ColorToText(colourOf(*this, "iniCorFondo")));
            setEventCell(row, 5, text(*this, "iniTransparencia"));
        }
        // Stored one higher than the button's position, so that 0 can mean that no choice was
        // made.
        if (checked(*this, "chkOculta"))
            setEventCell(row, 6, QString::number(chosen(*this, overButtons) + 1));
        setEventCell(row, 7, text(*this, "tEtiqueta"));
        setEventCell(row, 9, QStringLiteral("1"));
    }
    // Columns 10 to 16 hold the click content: the flag, the kind, the DestinoIframe choice, two
    // sizes and up to two fields. Column 23 is used for sound.
    if (click) {
        setEventCell(row, 10, QStringLiteral("1"));
        setEventCell(row, 11, QString::number(kind));
        setEventCell(row, 12,
                     QString::number(control<formkit::RadioGroup>(*this, "DestinoIframe")->itemIndex()));
        setEventCell(row, 13, text(*this, "ancho2"));
        setEventCell(row, 14, text(*this, "alto2"));
        for (int f = 0; f < 2; ++f)
            if (const char *field = kindFields[kind][f])
                setEventCell(row, 15 + f,
                             encodedKinds[kind] ? project::EncodeReservedChars(text(*this, field))
                                                : text(*this, field));
        if (kind == int(common::ContentKind::Sound))
            setEventCell(row, 23, checked(*this, "SoReproducir") ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (checked(*this, "haiZoom")) {
        setEventCell(row, 17, QStringLiteral("1"));
        setEventCell(row, 18, text(*this, "zoomX1"));
        setEventCell(row, 19, text(*this, "zoomY1"));
        setEventCell(row, 20, text(*this, "zoomX2"));
        setEventCell(row, 21, text(*this, "zoomY2"));
        setEventCell(row, 22, QString::number(chosen(*this, cornerButtons) + 1));
    }
    if (checked(*this, "chkClicOculta"))
        setEventCell(row, 25, QString::number(chosen(*this, clickButtons) + 1));
    RebuildEventNames();
    return true;
}

// Puts the form in its resting state: no event chosen, nothing typed, adding allowed. Other
// methods also call it as a reset before loading or after storing and deleting, so it must not
// touch the stored rows.
void TMSvgW::PalabraCancelarClick()
{
    grid("tablaEventos").setCurrentCell(-1, -1);
    enable(*this, {"nomeAccion", "nomeEvento"}, false);
    control<QLineEdit>(*this, "nomeEvento")->clear();
    enable(*this, {"chkLinea", "_01Fondo", "CheckBox3", "PalabraAceptar", "PalabraCancelar"}, false);
    for (const char *box : {"chkLinea", "_01Fondo", "CheckBox3", "chkClicOculta"})
        setChecked(*this, box, false);
    enable(*this, {"EngadeEvento"}, true);
    enable(*this, {"BorraEdi8"}, false);
    control<formkit::RadioGroup>(*this, "DestinoIframe")->setItemIndex(0);
    control<formkit::RadioGroup>(*this, "fClic")->setItemIndex(0);
    applyEventRules();
    // Has to follow applyEventRules, which turns these groups on again while CheckBox1 is still
    // ticked.
    enable(*this, {"GBEtiqueta", "GBOculta", "GBFondo", "haiZoom", "zoomX1", "zoomY1", "zoomX2",
                       "zoomY2", "_05posicion"},
               false);
    // The first row is the heading, so two rows mean at least one event. Without an event there is
    // nothing to assign, and both tabs are off until then.
    const bool events = grid("var_tablaNomeEventos").rowCount() >= 2;
    auto *tabs = control<QTabWidget>(*this, "PageControl1");
    for (const char *tab : {"AccionElemento", "GrupoPax"})
        tabs->setTabEnabled(tabs->indexOf(control<QWidget>(*this, tab)), events);
    common::ShowContentPanel(*this, chooserNames);
    if (m_eventForm)
        m_eventForm->filled();
}

void TMSvgW::RebuildEventNames()
{
    auto &names = grid("var_tablaNomeEventos");
    const auto &events = grid("tablaEventos");
    // The list follows the events: the selection it had is no new choice.
    const QSignalBlocker quiet(&names);
    // The row is noted before the list shrinks to its heading, which loses the selection, and is
    // chosen again if the new list is still long enough.
    const int row = names.currentRow();
    names.setRowCount(1);
    for (int r = 0; r < events.rowCount(); ++r) {
        if (events.cell(0, r).isEmpty())
            continue;
        names.setRowCount(names.rowCount() + 1);
        names.setCell(0, names.rowCount() - 1, events.cell(0, r));
    }
    if (row >= 0 && row < names.rowCount())
        names.setCurrentCell(row, 0);
}

void TMSvgW::BorraEdi8Click()
{
    auto &events = grid("tablaEventos");
    const int row = events.currentRow();
    if (row < 0)
        return;
    // The name is read while the row still holds it, since the assignments are found by name and
    // not by row.
    const QString name = events.cell(0, row);
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("MBorraT")) +
                                              QStringLiteral(" \"") + name + QStringLiteral("\"?")))
        return;
    // What was typed for the event goes with it.
    if (m_eventForm)
        m_eventForm->filled();
    if (m_assignmentForm)
        m_assignmentForm->filled();
    auto &assignments = grid("tablaAsigna");
    // Assignments that use the event go with it, or they would name an event that no longer
    // exists. Row 0 is the heading and is left out.
    for (int r = 1; r < assignments.rowCount(); ++r)
        if (assignments.cell(1, r) == name)
            for (int c = 0; c < 3; ++c)
                assignments.setCell(c, r, QString());
    shell::CompactGridRows(assignments);
    // Compacting moves assignments to other rows, so which rows to show for the current element is
    // worked out again.
    var_tablaElementosClick();
    for (int c = 0; c < msvg::EventColumns; ++c)
        events.setCell(c, row, QString());
    // Closes the gap, so that list row k again stands for event row k - 1.
    shell::CompactGridRows(events);
    RebuildEventNames();
    grid("var_tablaNomeEventos").setCurrentCell(0, 0);
    events.setCurrentCell(0, 0);
    PalabraCancelarClick();
}

// Keeps the zoomed part in the proportions of the drawing: at 500 by 375, a zoomX2 of 100 gives
// 100 * 375 / 500 = 75 for zoomY2. The spin box does not go below 5.
void TMSvgW::zoomX2Exit()
{
    if (spin(*this, "anchoSVG") == 0)
        return;
    setSpin(*this, "zoomY2",
            roundHalfEven(double(spin(*this, "zoomX2")) * spin(*this, "altoSVG") / spin(*this, "anchoSVG")));
}

// The reverse of zoomX2Exit: at 500 by 375, a zoomY2 of 60 gives 60 * 500 / 375 = 80. A drawing
// height of 0 would divide by zero and changes nothing.
void TMSvgW::zoomY2Exit()
{
    if (spin(*this, "altoSVG") == 0)
        return;
    setSpin(*this, "zoomX2",
            roundHalfEven(double(spin(*this, "zoomY2")) * spin(*this, "anchoSVG") / spin(*this, "altoSVG")));
}

// ---- Assignments and the initial state.

void TMSvgW::ComboBox1Change()
{
    auto &elements = grid("var_tablaElementos");
    if (elements.rowCount() > 1)
        elements.setCurrentCell(1, 0);
    control<QWidget>(*this, "GBEventos")->hide();
    auto *filter = control<QLineEdit>(*this, "idFilter");
    filter->setText(filter->text().trimmed());
    const QString kind = control<QComboBox>(*this, "ComboBox1")->currentText();
    const bool anyKind = kind == QLatin1String("---");
    const QString prefix = filter->text();
    // Filters by hiding: a row that does not fit gets height 0 and keeps its number, so row
    // numbers still point at the same elements. The kind must match as a whole, the id from its
    // start, both without regard to case: "ca" finds "Casa1" but not "vaca".
    for (int r = 1; r < elements.rowCount(); ++r) {
        const bool kindFits =
            anyKind || elements.cell(1, r).compare(kind, Qt::CaseInsensitive) == 0;
        const bool idFits = prefix.isEmpty() ||
                            elements.cell(0, r).left(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
        elements.setRowHeightOf(r, kindFits && idFits ? 18 : 0);
    }
}

void TMSvgW::var_tablaElementosClick()
{
    const auto &elements = grid("var_tablaElementos");
    const QString id = elements.currentRow() > 0 ? elements.cell(0, elements.currentRow()) : QString();
    // The labels hold the id the fields belong to. The store methods take it from there and not
    // from the list, and cancelaAsignacionClick picks the rows to show by it, so both labels are
    // set first.
    setText(*this, "LabelId", id);
    setText(*this, "LabelId1", id);
    bool hidden = false;
    const auto &start = grid("tablaInicio");
    for (int r = 0; r < start.rowCount() && !id.isEmpty(); ++r)
        hidden = hidden || start.cell(0, r) == id;
    setChecked(*this, "chkOcultaInicio", hidden);
    cancelaAsignacionClick();
    if (m_elementForm)
        m_elementForm->filled();
}

// Closes the assignment form and shows the assignments of the current element. It empties both
// fields, allows adding and turns off BorraAsignacion, which storeAssignment reads as the sign
// that no existing row is being edited.
void TMSvgW::cancelaAsignacionClick()
{
    enable(*this, {"BorraAsignacion"}, false);
    enable(*this, {"EngadeEvEle"}, true);
    enable(*this, {"Accion", "cbAccion", "Elemento", "cbSobreElemento", "gardaAsignacion",
                       "cancelaAsignacion"},
               false);
    control<QComboBox>(*this, "cbAccion")->setCurrentIndex(-1);
    control<QComboBox>(*this, "cbSobreElemento")->setCurrentIndex(-1);
    control<QComboBox>(*this, "cbSobreElemento")->setEditText(QString());
    auto &assignments = grid("tablaAsigna");
    const QString id = text(*this, "LabelId");
    // The grid holds the assignments of all elements; those of the others get height 0. With no
    // element chosen no row is shown.
    for (int r = 1; r < assignments.rowCount(); ++r)
        assignments.setRowHeightOf(r, !id.isEmpty() && assignments.cell(0, r) == id ? 18 : 0);
    if (m_assignmentForm)
        m_assignmentForm->filled();
}

void TMSvgW::EngadeEvEleClick()
{
    enable(*this, {"Accion", "cbAccion", "Elemento", "cbSobreElemento", "gardaAsignacion",
                       "cancelaAsignacion"},
               true);
    enable(*this, {"EngadeEvEle"}, false);
    // A new assignment starts with the element itself as its target; the event must be picked.
    control<QComboBox>(*this, "cbSobreElemento")->setEditText(text(*this, "LabelId"));
    control<QComboBox>(*this, "cbAccion")->setCurrentIndex(-1);
    if (m_assignmentForm)
        m_assignmentForm->filled();
}

void TMSvgW::tablaAsignaClick()
{
    auto &assignments = grid("tablaAsigna");
    const int row = assignments.currentRow();
    // An assignment stored on the way here leaves the form as its accept does.
    if (!control<QWidget>(*this, "EngadeEvEle")->isEnabled())
        cancelaAsignacionClick();
    // A row of another element, hidden but still current, is not loaded: the form belongs to the
    // element in LabelId.
    if (row < 1 || assignments.cell(0, row) != text(*this, "LabelId"))
        return;
    enable(*this, {"BorraAsignacion"}, true);
    auto *events = control<QComboBox>(*this, "cbAccion");
    // findText gives -1 for an event name the list does not have, which leaves the choice empty,
    // and storeAssignment then asks for an event.
    events->setCurrentIndex(events->findText(assignments.cell(1, row)));
    control<QComboBox>(*this, "cbSobreElemento")->setEditText(assignments.cell(2, row));
    enable(*this, {"Accion", "cbAccion", "Elemento", "cbSobreElemento", "gardaAsignacion",
                       "cancelaAsignacion"},
               true);
    if (m_assignmentForm)
        m_assignmentForm->filled();
}

void TMSvgW::gardaAsignacionClick()
{
    if (!storeAssignment())
        return;
    cancelaAsignacionClick();
}

// Checks that there is an event and that the target is an element of the drawing, because the
// target can be typed freely. Answers false with nothing written if a check fails or the grid is
// full.
bool TMSvgW::storeAssignment()
{
    const QString event = text(*this, "cbAccion");
    const QString target = text(*this, "cbSobreElemento");
    if (event.isEmpty()) {
        refuse("Accion", "cbAccion");
        return false;
    }
    const auto &elements = grid("var_tablaElementos");
    bool known = false;
    for (int r = 1; r < elements.rowCount() && !known; ++r)
        known = elements.cell(0, r) == target;
    if (!known) {
        refuse("Elemento", "cbSobreElemento");
        return false;
    }
    auto &assignments = grid("tablaAsigna");
    int row = -1;
    // The delete button tells the two cases apart: usable, the current row is replaced; otherwise
    // the first row with an empty element from row 1 on is taken, and a row still at -1 means that
    // there is none.
    if (control<QWidget>(*this, "BorraAsignacion")->isEnabled()) {
        row = assignments.currentRow();
    } else {
        for (int r = 1; r < assignments.rowCount() && row < 0; ++r)
            if (assignments.cell(0, r).isEmpty())
                row = r;
    }
    if (row < 1) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("TaboaChea")));
        return false;
    }
    assignments.setCell(0, row, text(*this, "LabelId"));
    assignments.setCell(1, row, event);
    assignments.setCell(2, row, target);
    return true;
}

void TMSvgW::BorraAsignacionClick()
{
    auto &assignments = grid("tablaAsigna");
    const int row = assignments.currentRow();
    if (row < 1)
        return;
    // The question shows the assignment as it stands in the grid, for example "casa: Abrir ==>
    // porta", and is asked before a cell is emptied.
    if (!formkit::dialogs().confirmDiscarding(
            shell::UiText(QStringLiteral("MBorraT")) + QStringLiteral(" \"") +
            assignments.cell(0, row) + QStringLiteral(": ") + assignments.cell(1, row) +
            QStringLiteral(" ==> ") + assignments.cell(2, row) + QStringLiteral("\"?")))
        return;
    for (int c = 0; c < 3; ++c)
        assignments.setCell(c, row, QString());
    shell::CompactGridRows(assignments);
    cancelaAsignacionClick();
}

void TMSvgW::gardaAsignacion2Click()
{
    if (storeHiddenAtStart())
        m_elementForm->filled();
}

// Brings tablaInicio in line with the box: ticked adds the id once, unticked removes it. No
// element is no refusal, so an empty id answers true and lets the author move on.
bool TMSvgW::storeHiddenAtStart()
{
    const QString id = text(*this, "LabelId1");
    if (id.isEmpty())
        return true;
    auto &start = grid("tablaInicio");
    if (checked(*this, "chkOcultaInicio")) {
        int free = -1;
        // The whole range is searched before anything is written, as the id may already stand
        // after a free row; the first free row is only remembered.
        for (int r = 0; r < msvg::HiddenRows; ++r) {
            if (start.cell(0, r) == id)
                return true;
            if (free < 0 && start.cell(0, r).isEmpty())
                free = r;
        }
        if (free < 0) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("TaboaChea")));
            return false;
        }
        start.setCell(0, free, id);
    } else {
        for (int r = 0; r < start.rowCount(); ++r)
            if (start.cell(0, r) == id)
                start.setCell(0, r, QString());
        shell::CompactGridRows(start);
    }
    return true;
}

// ---- Titles, the text and its links.

void TMSvgW::var_tablaTitleClick()
{
    const auto &titles = grid("var_tablaTitle");
    const int row = titles.currentRow();
    setText(*this, "LabelTitle", row > 0 ? titles.cell(0, row) : QString());
    setText(*this, "newTitle", row > 0 ? titles.cell(1, row) : QString());
    if (m_titleForm)
        m_titleForm->filled();
}

void TMSvgW::PalabraAceptar1Click()
{
    if (storeTitle())
        m_titleForm->filled();
}

// Stores by the title's text: a replacement is written for it, and an empty one takes the title
// out of the store. Without a chosen title there is nothing to store and the answer is true.
bool TMSvgW::storeTitle()
{
    const auto &shown = grid("var_tablaTitle");
    const int selected = shown.currentRow();
    if (selected < 1)
        return true;
    const QString key = shown.cell(0, selected);
    // Trimming turns a replacement of spaces into an empty one, which means removal; the field is
    // updated so that the author sees the result.
    const QString replacement = text(*this, "newTitle").trimmed();
    setText(*this, "newTitle", replacement);
    auto &stored = grid("tablaTitle");
    if (!replacement.isEmpty()) {
        int row = 1;
        // Stops at the title's own row or at the first empty one, so a title has one row at most.
        // This relies on the store having no gaps, which the compacting below sees to.
        while (row < stored.rowCount() && !stored.cell(0, row).isEmpty() && stored.cell(0, row) != key)
            ++row;
        if (row >= stored.rowCount()) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("TaboaChea")));
            return false;
        }
        stored.setCell(0, row, key);
        stored.setCell(1, row, replacement);
    } else {
        for (int r = 1; r < stored.rowCount(); ++r)
            if (stored.cell(0, r) == key) {
                stored.setCell(0, r, QString());
                stored.setCell(1, r, QString());
                shell::CompactGridRows(stored);
                // Compacting moved the next row up into this one, so the same row is looked at
                // again.
                --r;
            }
    }
    FillTitleReplacements();
    return true;
}

// The text fields are usable only when the box is ticked, and centraTabla is shown only when it is
// not.
void TMSvgW::TextoChange()
{
    const bool on = checked(*this, "Texto");
    enable(*this, {"GroupEnunciado1", "Al0", "Al1", "Al2", "Al3", "GroupEmbed1", "espacioLineas"}, on);
    control<QWidget>(*this, "centraTabla")->setVisible(!on);
}

// Loads the current link's row into the link fields. The stored event is looked up among the names
// in cbAccionTexto, so that list has to be filled beforehand; a name not found leaves nothing
// chosen.
void TMSvgW::ShowTextLink()
{
    const auto &links = grid("tablaTexto");
    const int r = m_currentTextLink;
    const QString textColour = links.cell(0, r), background = links.cell(1, r);
    if (!textColour.isEmpty() && textColour != QLatin1String("0")) {
        setChecked(*this, "_01Texto", true);
        setColour(*this, "ColorTexto1", shell::TextToColor(textColour));
    }
    if (!background.isEmpty() && background != QLatin1String("0")) {
        setChecked(*this, "_04Fondo", true);
        setColour(*this, "ColorTexto2", shell::TextToColor(background));
    }
    setChecked(*this, "chkN", links.cell(2, r) == QLatin1String("1"));
    control<QComboBox>(*this, "cbAccionTexto")->setCurrentIndex(
        control<QComboBox>(*this, "cbAccionTexto")->findText(links.cell(3, r)));
    control<QComboBox>(*this, "cbSobreElementoTexto")->setEditText(links.cell(4, r));
    // Rows count from 0 and markers from 1, so row 0 belongs to the marker with number 1.
    setText(*this, "LabelLigazon", msvg::OpeningMarker(r + 1));
    setText(*this, "LabelLigazonFin", msvg::ClosingMarker(r + 1));
}

// Stores the link fields in the given row, then moves one link on for '+' or one back for '-'.
// When the event or the target is missing, refuse reports it and the current link does not change.
void TMSvgW::StoreTextLink(int row, QChar direction)
{
    if (row < 0 || row >= msvg::TextLinkRows)
        return;
    if (text(*this, "cbAccionTexto").isEmpty())
        return refuse("_00Accion", "cbAccionTexto");
    const QString target = text(*this, "cbSobreElementoTexto");
    const auto &elements = grid("var_tablaElementos");
    bool known = false;
    for (int r = 1; r < elements.rowCount() && !known; ++r)
        known = elements.cell(0, r) == target;
    if (!known)
        return refuse("_00Elemento", "cbSobreElementoTexto");
    auto &links = grid("tablaTexto");
    // "0" stands for no colour but is still not empty, so a filled column 0 marks the row as used;
    // SpeedButton27Click counts the links by it.
    links.setCell(0, row, checked(*this, "_01Texto") ? shell::ColorToText(colourOf(*this, "ColorTexto1"))
                                                      : QStringLiteral("0"));
    links.setCell(1, row, checked(*this, "_04Fondo") ? shell::ColorToText(colourOf(*this, "ColorTexto2"))
                                                      : QStringLiteral("0"));
    links.setCell(2, row, checked(*this, "chkN") ? QStringLiteral("1") : QStringLiteral("0"));
    links.setCell(3, row, text(*this, "cbAccionTexto"));
    links.setCell(4, row, target);
    // The last link stays the current one: there is no row after it.
    if (direction == QLatin1Char('+'))
        m_currentTextLink = std::min(m_currentTextLink + 1, msvg::TextLinkRows - 1);
    else
        m_currentTextLink = std::max(m_currentTextLink - 1, 0);
    ShowTextLink();
}

void TMSvgW::SpeedButton32Click()
{
    if (m_currentTextLink <= 0)
        return;
    // Going back first stores what was entered, with '-' so that StoreTextLink makes the move; if
    // it refuses, the author stays here. A link with both lists empty has nothing to store and is
    // left directly.
    if (!text(*this, "cbAccionTexto").isEmpty() || !text(*this, "cbSobreElementoTexto").isEmpty()) {
        StoreTextLink(m_currentTextLink, QLatin1Char('-'));
        return;
    }
    --m_currentTextLink;
    ShowTextLink();
}

void TMSvgW::SpeedButton27Click()
{
    // The marker number, one above the row: for row 1, c is 2. n, counted below, is the number of
    // stored links.
    const int c = m_currentTextLink + 1;
    auto &links = grid("tablaTexto");
    int n = 0;
    for (int r = 0; r < links.rowCount(); ++r)
        if (!links.cell(0, r).isEmpty())
            ++n;
    // The text is rewritten first: the rows follow only once their markers did.
    auto *frame = qobject_cast<shell::TKMemoFrame *>(findComponent(QStringLiteral("KMemoFrame2")));
    msvg::RemoveLinkMarkers(*frame->RichEnunciado->document(), c, n);
    // Emptying the row and closing the gap gives the later links the next lower number: with three
    // links, removing the second makes the third one the second.
    for (int col = 0; col < links.colCount(); ++col)
        links.setCell(col, c - 1, QString());
    shell::CompactGridRows(links);
    ShowTextLink();
}

// Refills both event lists from the store, since events can have been added or deleted since the
// last tab change. Clearing a list loses its choice, so the assignment form and the link fields
// are loaded again afterwards, when the names to look up are there.
void TMSvgW::TabTextoqChange()
{
    QStringList names;
    const auto &events = grid("tablaEventos");
    for (int r = 0; r < events.rowCount(); ++r)
        if (!events.cell(0, r).isEmpty())
            names << events.cell(0, r);
    for (const char *comboName : {"cbAccion", "cbAccionTexto"}) {
        auto *combo = control<QComboBox>(*this, comboName);
        combo->clear();
        combo->addItems(names);
        // Filling an empty list makes Qt choose its first entry, so the choice is taken back: no
        // event must look chosen by itself.
        combo->setCurrentIndex(-1);
    }
    var_tablaElementosClick();
    ShowTextLink();
}

} // namespace pages
