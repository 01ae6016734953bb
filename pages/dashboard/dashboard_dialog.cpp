/*
 * Builds and runs the modal dialog that edits one dashboard cell: its merged rectangle, its look,
 * its first content and what a click does. Tables of names drive it: one lists the controls,
 * others pair a control or button group with a numbered column of the editor's record table.
 * load() copies a record into the controls, the click handlers show or hide panels to match the
 * choices, and accepting writes the controls back, frees the records swallowed by a merge and
 * repaints the preview. Splitting changes the table at once, without waiting for accept. load()
 * must run before a split, which works on the record number it keeps.
 */
#include "dashboard_dialog.h"

#include "activities/common/activity_controls.h"
#include "dashboard_editor.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pages/common/content_chooser.h"
#include "project/reserved_chars.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;
using shell::inRow;

constexpr int White = 0xFFFFFF;
// The CSS background-size keywords, shared by backSize and clicSize so that the cell's picture and
// the click picture offer the same choices (columns 7 and 27).
constexpr const char *Sizes = "auto|cover|contain";
// The index of the last choice of contidoInicialCelda, one past the seven entries of contentPanels
// (0 to 6). Code that indexes contentPanels tests against it first, so a new content kind has to
// move this number as well. It is also written to column 6 of the record.
constexpr int NoContent = 7;

// The chooser's rows are placed in the group "Accion", the last row of cellRows; the two names
// have to stay equal. The same object goes to the building, the set-up and the later refresh of
// the chooser.
const common::ContentChooserNames chooserNames{.parent = "Accion"};

// clang-format off
const shell::ControlRow cellRows[] = {
    {"gUneCeldas", Kind::GroupBox, "", "Unir", NoFlag, 0, {}, cell(1, 0)},
    {"coorIni", Kind::Label, "gUneCeldas", "A1", NoFlag, 0, {}, cell(0, 1), "Inicio"},
    {"@end", Kind::Panel, "gUneCeldas", "", Nested, 0, {}, cell(0, 3), "Fin"},
    {"xFin", Kind::ComboBox, "@end", "A", NoFlag, 0, {}, inRow()},
    {"yFin", Kind::SpinEdit, "@end", "", NoFlag, 1, {1, 20}, inRow()},
    {"separaCelas", Kind::SpeedButton, "gUneCeldas", "\u2702", NoFlag, 0, {}, cell(0, 5)},
    {"pestanas", Kind::Other, "", "", NoFlag, 0, {}, cell(2, 0)},
    {"ContidoInicial", Kind::TabSheet, "pestanas", "Inicio", Scrolled},
    {"Texto", Kind::GroupBox, "ContidoInicial", "Texto"},
    {"iniTexto", Kind::Edit, "Texto", "", NoFlag, 0, {}, {}, "Texto"},
    {"initamaTexto", Kind::SpinEdit, "Texto", "", NoFlag, 12, {4, 2000}, {}, "Tamano"},
    {"iniCorTexto", Kind::ColorButton, "Texto", "", NoFlag, 0, {}, {}, "CorDoTexto"},
    {"iniCorFondo", Kind::ColorButton, "Texto", "", NoFlag, White, {}, {}, "Fondo"},
    {"iniTransparencia", Kind::SpinEdit, "Texto", "", NoFlag, 5, {0, 10}, {}, "Opacidade"},
    {"iniSombraText", Kind::CheckBox, "Texto", "haiSombra"},
    {"@alignAcross", Kind::Panel, "Texto", "", Nested, 0, {}, {}, "AliHorizontal"},
    {"aliActXus", Kind::SpeedButton, "@alignAcross", "\u2261", Flat, 0, {}, inRow()},
    {"aliActLeft", Kind::SpeedButton, "@alignAcross", "\u21e4", Flat, 0, {}, inRow()},
    {"aliActCenter", Kind::SpeedButton, "@alignAcross", "\u2194", NoFlag, 0, {}, inRow()},
    {"aliActRight", Kind::SpeedButton, "@alignAcross", "\u21e5", Flat, 0, {}, inRow(1)},
    {"@alignDown", Kind::Panel, "Texto", "", Nested, 0, {}, {}, "AliVertical"},
    {"verticalAliUp", Kind::SpeedButton, "@alignDown", "\u2912", Flat, 0, {}, inRow()},
    {"verticalAliMid", Kind::SpeedButton, "@alignDown", "\u2195", NoFlag, 0, {}, inRow()},
    {"verticalAliBottom", Kind::SpeedButton, "@alignDown", "\u2913", Flat, 0, {}, inRow(1)},
    {"rotacion", Kind::SpinEdit, "Texto", "", NoFlag, 0, {0, 360}, {}, "rotar"},
    {"Fondo1", Kind::GroupBox, "ContidoInicial", "Fondo"},
    {"@look", Kind::Panel, "Fondo1", "", Nested, 0, {}, {}, "FondoCela"},
    {"cPrincipal", Kind::ColorButton, "@look", "", NoFlag, White, {}, inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@look", "\u25a0", Flat, 0, {}, inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@look", "\u25a4", Flat, 0, {}, inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@look", "\u25c9", NoFlag, 0, {}, inRow(1)},
    {"haiOver", Kind::CheckBox, "Fondo1", "Over"},
    {"Fondo5", Kind::Label, "Fondo1", "Fondo", Hidden},
    {"@lookOver", Kind::Panel, "Fondo1", "", Nested},
    {"cPrincipal2", Kind::ColorButton, "@lookOver", "", Hidden, White, {}, inRow()},
    {"Ima_degradadoNon2", Kind::SpeedButton, "@lookOver", "\u25a0", Hidden | Flat, 0, {}, inRow()},
    {"Ima_degradadoLineal2", Kind::SpeedButton, "@lookOver", "\u25a4", Hidden | Flat, 0, {}, inRow()},
    {"Ima_degradadoRadial2", Kind::SpeedButton, "@lookOver", "\u25c9", Hidden, 0, {}, inRow(1)},
    {"Overflow", Kind::ComboBox, "Fondo1", "hidden|scroll|visible", Hidden, 0},
    {"Bordes", Kind::GroupBox, "ContidoInicial", "", Holder, 0, {}, {}, "haiBorde"},
    {"cLineaArri", Kind::CheckBox, "Bordes", "\u2594", Checked},
    {"cLineaDer", Kind::CheckBox, "Bordes", "\u2595", Checked},
    {"cLineaAbai", Kind::CheckBox, "Bordes", "\u2581", Checked},
    {"cLineaEsq", Kind::CheckBox, "Bordes", "\u258f", Checked},
    {"Contido", Kind::GroupBox, "ContidoInicial", "", Holder, 0, {}, {}, "GalContido"},
    {"contidoInicialCelda", Kind::RadioGroup, "Contido", "Contido|URL|Imaxe|Son|V\u00eddeo|<Embed>|Cartafol|Arquivo|-", NoFlag, NoContent},
    {"inicioURLPanel", Kind::Panel, "Contido", ""},
    {"LabelInicioURL", Kind::Label, "inicioURLPanel", "URL", NoFlag, 0, {}, cell(0, 0)},
    {"editInicioUrl", Kind::Edit, "inicioURLPanel", "", NoFlag, 0, {}, cell(1, 0)},
    {"inicioImaPanel", Kind::Panel, "Contido", ""},
    {"LabelInicioIma", Kind::Label, "inicioImaPanel", "Imaxe", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"iniIma", Kind::Edit, "inicioImaPanel", "", ReadOnly, 0, {}, cell(1, 1), "Imagen"},
    {"Alter1Escolle2", Kind::SpeedButton, "inicioImaPanel", "\u2026", NoFlag, 0, {}, cell(1, 2)},
    {"BorraEdi8", Kind::SpeedButton, "inicioImaPanel", "\u2716", NoFlag, 0, {}, cell(1, 3)},
    {"backSize", Kind::ComboBox, "inicioImaPanel", Sizes, NoFlag, 0, {}, cell(2, 1), "Tamano"},
    {"backPositionFora", Kind::ComboBox, "inicioImaPanel", Positions, NoFlag, 1, {}, cell(3, 1), "ServPosicionFondo"},
    {"backRepeatFora", Kind::ComboBox, "inicioImaPanel", Repeats, NoFlag, 1, {}, cell(4, 1), "ServRepeticionFondo"},
    {"ImaIniAncho", Kind::SpinEdit, "inicioImaPanel", "", NoFlag, 100, {10, 10000, 10}, cell(5, 1), "Ancho"},
    {"ImaIniAlto", Kind::SpinEdit, "inicioImaPanel", "", NoFlag, 100, {10, 10000, 10}, cell(6, 1), "alto"},
    {"AltInicio", Kind::Memo, "inicioImaPanel", "", NoFlag, 0, {}, cell(7, 1, 1, 3), "EncruAltImaxe"},
    {"inicioSonPanel", Kind::Panel, "Contido", ""},
    {"LabelInicioSon", Kind::Label, "inicioSonPanel", "Son", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"editInicioMP3", Kind::Edit, "inicioSonPanel", "", ReadOnly, 0, {}, cell(1, 1), "SonMP3"},
    {"ImaxenVEscolle15", Kind::SpeedButton, "inicioSonPanel", "\u2026", NoFlag, 0, {}, cell(1, 2)},
    {"SpeedButton33", Kind::SpeedButton, "inicioSonPanel", "\u2716", NoFlag, 0, {}, cell(1, 3)},
    {"editInicioOgg", Kind::Edit, "inicioSonPanel", "", ReadOnly, 0, {}, cell(2, 1), "SonOgg"},
    {"ImaxenVEscolle14", Kind::SpeedButton, "inicioSonPanel", "\u2026", NoFlag, 0, {}, cell(2, 2)},
    {"SpeedButton32", Kind::SpeedButton, "inicioSonPanel", "\u2716", NoFlag, 0, {}, cell(2, 3)},
    {"inicioVideoPanel", Kind::Panel, "Contido", ""},
    {"LabelInicioVideo", Kind::Label, "inicioVideoPanel", "V\u00eddeo", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"editInicioMp4", Kind::Edit, "inicioVideoPanel", "", ReadOnly, 0, {}, cell(1, 1), "ArquivoMP4"},
    {"ImaxenVEscolle16", Kind::SpeedButton, "inicioVideoPanel", "\u2026", NoFlag, 0, {}, cell(1, 2)},
    {"SpeedButton34", Kind::SpeedButton, "inicioVideoPanel", "\u2716", NoFlag, 0, {}, cell(1, 3)},
    {"editInicioOgv", Kind::Edit, "inicioVideoPanel", "", ReadOnly, 0, {}, cell(2, 1), "ArquivoOGV"},
    {"ImaxenVEscolle17", Kind::SpeedButton, "inicioVideoPanel", "\u2026", NoFlag, 0, {}, cell(2, 2)},
    {"SpeedButton35", Kind::SpeedButton, "inicioVideoPanel", "\u2716", NoFlag, 0, {}, cell(2, 3)},
    {"inicioEmbedPanel", Kind::Panel, "Contido", ""},
    {"LabelInicioEmbed", Kind::Label, "inicioEmbedPanel", "<Embed>", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"EditInicioEmbed", Kind::Memo, "inicioEmbedPanel", "", NoFlag, 0, {}, cell(1, 0)},
    {"BorraEdi11", Kind::SpeedButton, "inicioEmbedPanel", "\u2716", NoFlag, 0, {}, cell(1, 1)},
    {"autoaxustar", Kind::CheckBox, "inicioEmbedPanel", "Axustar", Checked, 0, {}, cell(2, 0, 1, 2)},
    {"inicioCarpetaPanel", Kind::Panel, "Contido", ""},
    {"LabelInicioCarpeta", Kind::Label, "inicioCarpetaPanel", "Cartafol", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"EditInicioCarpeta", Kind::Edit, "inicioCarpetaPanel", "", ReadOnly, 0, {}, cell(1, 0)},
    {"PalabraBorrar6", Kind::SpeedButton, "inicioCarpetaPanel", "\u2026", NoFlag, 0, {}, cell(1, 1)},
    {"BorraEdi12", Kind::SpeedButton, "inicioCarpetaPanel", "\u2716", NoFlag, 0, {}, cell(1, 2)},
    {"inicioArquivoPanel", Kind::Panel, "Contido", ""},
    {"LabelInicioArquivo", Kind::Label, "inicioArquivoPanel", "Arquivo", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"editInicioArquivos", Kind::Edit, "inicioArquivoPanel", "", ReadOnly, 0, {}, cell(1, 0)},
    {"PalabraBorrar7", Kind::SpeedButton, "inicioArquivoPanel", "\u2026", NoFlag, 0, {}, cell(1, 1)},
    {"PalabraBorrar2", Kind::SpeedButton, "inicioArquivoPanel", "\u2716", NoFlag, 0, {}, cell(1, 2)},
    {"Clic45", Kind::TabSheet, "pestanas", "Clic", Scrolled},
    {"HaiClic", Kind::CheckBox, "Clic45", "Clic"},
    {"Fondo3", Kind::GroupBox, "Clic45", "Fondo"},
    {"clicTexto", Kind::Edit, "Fondo3", "", NoFlag, 0, {}, {}, "Texto"},
    {"clictamaTexto", Kind::SpinEdit, "Fondo3", "", NoFlag, 12, {4, 2000}, {}, "Tamano"},
    {"clicCorTexto", Kind::ColorButton, "Fondo3", "", NoFlag, 0, {}, {}, "CorDoTexto"},
    {"clicCorFondo", Kind::ColorButton, "Fondo3", "", NoFlag, White, {}, {}, "Fondo"},
    {"clicTransparencia", Kind::SpinEdit, "Fondo3", "", NoFlag, 5, {0, 10}, {}, "Opacidade"},
    {"clicSombraText", Kind::CheckBox, "Fondo3", "haiSombra"},
    {"clicAlternar", Kind::CheckBox, "Fondo3", "Alternar", Checked},
    {"@lookClicked", Kind::Panel, "Fondo3", "", Nested, 0, {}, {}, "FondoCela"},
    {"clicColor", Kind::ColorButton, "@lookClicked", "", NoFlag, White, {}, inRow()},
    {"Ima_degradadoNon1", Kind::SpeedButton, "@lookClicked", "\u25a0", Flat, 0, {}, inRow()},
    {"Ima_degradadoLineal1", Kind::SpeedButton, "@lookClicked", "\u25a4", Flat, 0, {}, inRow()},
    {"Ima_degradadoRadial1", Kind::SpeedButton, "@lookClicked", "\u25c9", NoFlag, 0, {}, inRow(1)},
    {"Fondo4", Kind::GroupBox, "Clic45", "Fondo"},
    {"clicIma", Kind::Edit, "Fondo4", "", ReadOnly, 0, {}, cell(0, 1), "Imagen"},
    {"Alter1Escolle3", Kind::SpeedButton, "Fondo4", "\u2026", NoFlag, 0, {}, cell(0, 2)},
    {"BorraEdi9", Kind::SpeedButton, "Fondo4", "\u2716", NoFlag, 0, {}, cell(0, 3)},
    {"clicSize", Kind::ComboBox, "Fondo4", Sizes, NoFlag, 0, {}, cell(1, 1), "Tamano"},
    {"clicPosition", Kind::ComboBox, "Fondo4", Positions, NoFlag, 1, {}, cell(2, 1), "ServPosicionFondo"},
    {"clicRepeat", Kind::ComboBox, "Fondo4", Repeats, NoFlag, 1, {}, cell(3, 1), "ServRepeticionFondo"},
    {"clicAncho", Kind::SpinEdit, "Fondo4", "", NoFlag, 100, {10, 10000, 10}, cell(4, 1), "Ancho"},
    {"clicAlto", Kind::SpinEdit, "Fondo4", "", NoFlag, 100, {10, 10000, 10}, cell(5, 1), "alto"},
    {"AltClic", Kind::Memo, "Fondo4", "", NoFlag, 0, {}, cell(6, 1, 1, 3), "EncruAltImaxe"},
    {"enunciadoMP3", Kind::Edit, "Fondo4", "", ReadOnly, 0, {}, cell(7, 1), "SonMP3"},
    {"ImaxenVEscolle7", Kind::SpeedButton, "Fondo4", "\u2026", NoFlag, 0, {}, cell(7, 2)},
    {"SpeedButton17", Kind::SpeedButton, "Fondo4", "\u2716", NoFlag, 0, {}, cell(7, 3)},
    {"enunciadoOgg", Kind::Edit, "Fondo4", "", ReadOnly, 0, {}, cell(8, 1), "SonOgg"},
    {"ImaxenVEscolle6", Kind::SpeedButton, "Fondo4", "\u2026", NoFlag, 0, {}, cell(8, 2)},
    {"SpeedButton18", Kind::SpeedButton, "Fondo4", "\u2716", NoFlag, 0, {}, cell(8, 3)},
    {"Accion", Kind::GroupBox, "Clic45", "", Holder},
};
// clang-format on

template<class T>
T *control(const formkit::Form &form, const char *name)
{
    // Finds a control by the name given in its row. Callers use the result without testing it, so
    // a name in the tables here must belong to a control that has been built, and T must fit its
    // class.
    return shell::ControlNamed<T>(form, name);
}

// What a record's column holds and which control edits it.
enum class Field { Text, Memo, OneLine, Colour, Number, NumberText, Flag, Choice };
// One entry serves both directions: load() turns the column's text into the control's state and
// the accept handler turns the state back into text. A new setting that follows no rule of its own
// needs just one more entry here.
struct Column
{
    // The index in the record table. It is part of the stored data, so renumbering it would make
    // existing records load into other controls.
    int column;
    // Has to name a control from cellRows or from the content chooser, such as TxtAlt.
    const char *control;
    // Picks the conversion and with it the widget class that is looked up: Colour needs a
    // ColorButton, Number and NumberText a QSpinBox, Flag a QCheckBox and Choice a QComboBox.
    Field field;
};
// The columns every accept writes; the content, the click action and the
// rectangle follow their own rules.
constexpr Column plainColumns[] = {
    {5, "iniTexto", Field::Text},           {7, "backSize", Field::Choice},
    {8, "backPositionFora", Field::Choice}, {9, "backRepeatFora", Field::Choice},
    {10, "cPrincipal", Field::Colour},      {12, "initamaTexto", Field::Number},
    {13, "cLineaArri", Field::Flag},        {14, "cLineaDer", Field::Flag},
    {15, "cLineaAbai", Field::Flag},        {16, "cLineaEsq", Field::Flag},
    {18, "cPrincipal2", Field::Colour},     {21, "ImaIniAncho", Field::Number},
    {22, "ImaIniAlto", Field::Number},      {25, "clicTexto", Field::Text},
    {26, "clicIma", Field::Text},           {27, "clicSize", Field::Choice},
    {28, "clicPosition", Field::Choice},    {29, "clicRepeat", Field::Choice},
    {30, "clicColor", Field::Colour},       {32, "enunciadoMP3", Field::Text},
    {33, "enunciadoOgg", Field::Text},      {34, "clicAncho", Field::NumberText},
    {35, "clicAlto", Field::NumberText},    {36, "clicAlternar", Field::Flag},
    {37, "clictamaTexto", Field::Number},   {39, "iniCorTexto", Field::Colour},
    {40, "iniCorFondo", Field::Colour},     {41, "iniTransparencia", Field::Number},
    {45, "clicCorTexto", Field::Colour},    {46, "clicCorFondo", Field::Colour},
    {47, "clicTransparencia", Field::Number}, {50, "rotacion", Field::NumberText},
    {51, "Overflow", Field::Choice},        {52, "iniSombraText", Field::Flag},
    {54, "clicSombraText", Field::Flag},    {55, "haiOver", Field::Flag},
    {64, "autoaxustar", Field::Flag},       {65, "TxtAlt", Field::OneLine},
    {66, "AltInicio", Field::OneLine},      {67, "AltClic", Field::OneLine},
};

// The button groups whose not-flat button is the column's index.
struct Group
{
    // Holds the position of the chosen button as a decimal number, for example "2" for
    // Ima_degradadoRadial in column 11.
    int column;
    // The order is the stored meaning: swapping two names would change what existing records
    // select.
    std::vector<const char *> buttons;
};
// Before a record is loaded, the choice comes from the row flags, where one button per group lacks
// Flat. That gives index 2 for the three gradient groups, 2 (centre) for column 48 and 1 (middle)
// for column 49.
const Group groups[] = {
    {11, {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"}},
    {19, {"Ima_degradadoNon2", "Ima_degradadoLineal2", "Ima_degradadoRadial2"}},
    {31, {"Ima_degradadoNon1", "Ima_degradadoLineal1", "Ima_degradadoRadial1"}},
    {48, {"aliActXus", "aliActLeft", "aliActCenter", "aliActRight"}},
    {49, {"verticalAliUp", "verticalAliMid", "verticalAliBottom"}},
};

// The content panels and their value controls, by kind.
struct ContentPanel
{
    // The panel shown while its kind is chosen; the others are hidden.
    const char *panel;
    // The label heading the panel. It takes the caption of the chosen kind and has the value
    // control as its buddy.
    const char *title;
    // The control whose text goes to column 62.
    const char *value;
    // The control for column 63, or null for a kind with one value. Sound and video have two
    // because they store one file per format.
    const char *second;
};
// The position in this array is the kind stored in column 6 and the index in the
// contidoInicialCelda radio group, so the order has to match that group's items. Kind 2, for
// example, is sound, with its mp3 field in column 62 and its ogg field in column 63.
constexpr ContentPanel contentPanels[] = {
    {"inicioURLPanel", "LabelInicioURL", "editInicioUrl", nullptr},
    {"inicioImaPanel", "LabelInicioIma", "iniIma", nullptr},
    {"inicioSonPanel", "LabelInicioSon", "editInicioMP3", "editInicioOgg"},
    {"inicioVideoPanel", "LabelInicioVideo", "editInicioMp4", "editInicioOgv"},
    {"inicioEmbedPanel", "LabelInicioEmbed", "EditInicioEmbed", nullptr},
    {"inicioCarpetaPanel", "LabelInicioCarpeta", "EditInicioCarpeta", nullptr},
    {"inicioArquivoPanel", "LabelInicioArquivo", "editInicioArquivos", nullptr},
};
// The click actions' value controls, by kind.
constexpr const char *actionValues[][2] = {
    {"EditURL", nullptr},     {"EditIma", nullptr},     {"editMP3", "editOgg"},
    {"editMP4", "editOGV"},   {"EditEmbed", nullptr},   {"EditCarpeta", nullptr},
    {"editArquivos", nullptr},
};


// load() tests a flag column for exactly "1", so a flag has to be written with these texts and not
// as "true" or "false".
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Makes the buttons act as a radio set: the chosen one is drawn raised and the rest flat. The flat
// property is the sole store of the choice, and selectedIn() reads it back. An index outside the
// list would leave the whole group flat, which is why load() clamps what it reads.
void selectIn(formkit::Form &form, const std::vector<const char *> &buttons, int index)
{
    for (int i = 0; i < int(buttons.size()); ++i)
        qobject_cast<formkit::SpeedButton *>(control<QAbstractButton>(form, buttons[i]))
            ->setFlat(i != index);
}

// The inverse of selectIn(): the first button that is not flat gives the index.
int selectedIn(const formkit::Form &form, const std::vector<const char *> &buttons)
{
    for (int i = 0; i < int(buttons.size()); ++i)
        if (!qobject_cast<formkit::SpeedButton *>(control<QAbstractButton>(form, buttons[i]))
                 ->isFlat())
            return i;
    // A group with no raised button counts as its first choice.
    return 0;
}

// Selects by the stored value, not by position. The accept handler reads the box with ChosenValue,
// the counterpart of this call.
void setChoice(formkit::Form &form, const char *name, const QString &value)
{
    formkit::ChooseValue(*control<QComboBox>(form, name), value);
}

// The part of a "#"-separated text after the first "#" (searched from the
// second character on), at most 300 characters.
QString afterFirstHash(const QString &text)
{
    // Starting at index 1 means that a "#" in the very first place does not count: "#a#b" gives
    // "b", and "Join#Cells must be free" gives "Cells must be free".
    const int at = text.indexOf(QLatin1Char('#'), 1);
    // With no further "#" the whole text is used, so a message without parts still shows
    // something.
    return (at < 0 ? text : text.mid(at + 1)).left(300);
}

// Turns a column number counted from 1 into its letter; a number outside 1 to 20 gives an empty
// text instead of reading past Letters. shownRectangle() undoes this by subtracting 64 from the
// character code, which holds as long as Letters runs through the capitals in order from A.
QString letterOf(int column)
{
    return column >= 1 && column <= 20 ? QString(QChar::fromLatin1(dashboard::Letters[column - 1]))
                                       : QString();
}

} // namespace

// The order of the steps matters: the controls are built first, then texts and hints are set on
// them, then the signals are connected, and last the handlers run once so that the panels match
// the starting choices. The dialog shows no record until load() is called.
TPonDashBoardW::TPonDashBoardW(TMDashboardW &editor)
    : shell::ModalForm(QStringLiteral("PonDashBoardW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = activities::MakeDialogPanel(*this,
                                                           {.bannerName = QStringLiteral("Cabe"),
                                                            .background = QBrush(QColor(243, 243, 243)),
                                                            .minimumWidth = 818},
                                                           editor.window());
    // The fixed rows are copied to a vector because the chooser's rows are joined to them, so one
    // BuildControls call creates both. The chooser's rows go last, after the group "Accion" that
    // holds them.
    std::vector<shell::ControlRow> rows(std::begin(cellRows), std::end(cellRows));
    for (const shell::ControlRow &row : common::ContentChooserRows(chooserNames))
        rows.push_back(row);
    shell::BuildControls(*this, rows, panel);
    // Needs the controls to exist, so it follows BuildControls.
    common::SetUpContentChooser(*this, chooserNames);
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 3, 0);
    // This pass over the texts comes before the captions set by hand below, which therefore have
    // the last word.
    shell::TranslateForms();
    control<QTabWidget>(*this, "pestanas")->setCurrentIndex(0);
    // Check boxes whose text key differs from the control name, or which share a key, as the two
    // shadow boxes do.
    const std::pair<const char *, const char *> captions[] = {
        {"iniSombraText", "haiSombra"}, {"clicSombraText", "haiSombra"}, {"haiOver", "MiraPunteiro"},
        {"clicAlternar", "AlternaClic"}, {"autoaxustar", "AxustaCela"},
    };
    for (const auto &[name, key] : captions)
        shell::SetTextKey(control<QWidget>(*this, name), QString::fromLatin1(key));
    shell::SetTextKey(control<QWidget>(*this, "Clic45"), QStringLiteral("FacerClic"), 0);
    // The rectangle's line reads from its start to its end, its room left at the end; the end
    // column takes typed letters, and is laid out as the box it is.
    qobject_cast<QGridLayout *>(control<QWidget>(*this, "gUneCeldas")->layout())
        ->setColumnStretch(6, 1);
    auto *lastColumn = control<QComboBox>(*this, "xFin");
    lastColumn->setEditable(true);
    lastColumn->setMinimumContentsLength(3);
    // "End" names the end's column box, the first of its line.
    QWidget *end = lastColumn->parentWidget();
    // The label found here belongs to the panel "@end", which is a mere container. Moving its
    // buddy to xFin ties the caption to a control that can take the focus. Searching direct
    // children only leaves out labels that stand deeper in the group.
    for (auto *caption : end->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (caption->buddy() == end)
            caption->setBuddy(lastColumn);
    // The click action's group, the group its kinds stand in, as the tab is.
    shell::SetTextKey(control<QWidget>(*this, "fClic")->parentWidget(), QStringLiteral("FacerClic"),
                      0);
    // Fields that share their line with others, and buttons that show their choice by a sign,
    // say what they are under the pointer.
    const std::pair<const char *, const char *> hints[] = {
        {"yFin", "Fin"},
        {"separaCelas", "SepararCelas"},
        {"cPrincipal", "ServCorFondo"},
        {"cPrincipal2", "ServCorFondo"},
        {"clicColor", "ServCorFondo"},
        {"aliActXus", "Xustificado"},
        {"aliActLeft", "Esquerda"},
        {"aliActCenter", "Centrado"},
        {"aliActRight", "Dereita"},
        {"verticalAliUp", "PosSuperior"},
        {"verticalAliMid", "PosMedio"},
        {"verticalAliBottom", "PosInferior"},
        {"Ima_degradadoNon1", "Ima_degradadoNon"},
        {"Ima_degradadoLineal1", "Ima_degradadoLineal"},
        {"Ima_degradadoRadial1", "Ima_degradadoRadial"},
        {"Ima_degradadoNon2", "Ima_degradadoNon"},
        {"Ima_degradadoLineal2", "Ima_degradadoLineal"},
        {"Ima_degradadoRadial2", "Ima_degradadoRadial"},
    };
    // The buttons ending in 1 and 2 repeat the first gradient group for the click look and the
    // pointer look, so they borrow the hint keys of that group.
    for (const auto &[name, key] : hints)
        shell::SetHintKey(control<QWidget>(*this, name), QString::fromLatin1(key));

    // Captions made of parts of interface texts.
    const QString clic = shell::UiText(QStringLiteral("FacerClic"));
    // The interface text holds several parts separated by "#", and the check box takes the first:
    // "a#b#c" gives "a".
    for (const char *name : {"HaiClic"})
        control<QAbstractButton>(*this, name)->setText(clic.section(QLatin1Char('#'), 0, 0));
    // The last part of this text is the group's title, while the accept handler shows what follows
    // the first "#" as its error. From "x#y#z" the title is "z" and the error "y#z".
    const QString join = shell::UiText(QStringLiteral("EscribirUnir"));
    control<QWidget>(*this, "gUneCeldas")
        ->setProperty("title", join.section(QLatin1Char('#'), -1));
    for (const char *name : {"Fondo1", "Fondo3", "Fondo4"})
        shell::SetTextKey(control<QWidget>(*this, name), QStringLiteral("Fondo"));
    // The look under the pointer is captioned as the cell's own look is.
    shell::SetTextKey(control<QWidget>(*this, "Fondo5"), QStringLiteral("FondoCela"));
    // The borders by the side they draw, not by a sign alone.
    const std::pair<const char *, const char *> sides[] = {{"cLineaArri", "PosSuperior"},
                                                           {"cLineaDer", "Dereita"},
                                                           {"cLineaAbai", "PosInferior"},
                                                           {"cLineaEsq", "Esquerda"}};
    for (const auto &[name, key] : sides)
        shell::SetTextKey(control<QWidget>(*this, name), QString::fromLatin1(key));
    // The title is the first part if the text has parts at all; a text without "#" gives no title.
    const QString contents = shell::UiText(QStringLiteral("ContidoCelda"));
    control<QWidget>(*this, "contidoInicialCelda")
        ->setProperty("title", contents.contains(QLatin1Char('#'))
                                   ? contents.section(QLatin1Char('#'), 0, 0)
                                   : QString());
    auto *kinds = control<formkit::RadioGroup>(*this, "contidoInicialCelda");
    kinds->setColumns(2);
    // The content kinds are the click action's kinds plus one more for no content, so both groups
    // share their captions and their numbering. That extra item must land on index NoContent,
    // which it does while fClic has seven items (0 to 6).
    kinds->setItems(control<formkit::RadioGroup>(*this, "fClic")->items()
                    << shell::UiText(QStringLiteral("PaxinaB")));
    // Set after the items are replaced, since index 7 needs the eighth item to be there.
    kinds->setItemIndex(NoContent);
    control<formkit::RadioGroup>(*this, "fClic")->setColumns(2);

    // Connects a button by name and runs its handler through formkit::guarded. The function is
    // moved into the connected lambda because the parameter itself is gone once onClick returns.
    const auto onClick = [this](const char *button, std::function<void()> run) {
        connect(control<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    // The lambdas keep a reference to the group, which holds because groups is a namespace-scope
    // array and outlives the dialog. The index is copied, as the loop variable changes.
    for (const Group &group : groups)
        for (int i = 0; i < int(group.buttons.size()); ++i)
            onClick(group.buttons[i], [this, &group, i] { selectIn(*this, group.buttons, i); });
    connect(kinds, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { contidoInicialCeldaClick(); }); });
    // A change of the target choice refreshes the chooser through the same handler as a change of
    // the action's kind.
    for (const char *choice : {"fClic", "DestinoIframe"})
        connect(control<formkit::RadioGroup>(*this, choice), &formkit::RadioGroup::clicked, this,
                [this] { formkit::guarded([this] { fClicClick(); }); });
    // Listens to toggled and not to clicked, so that setChecked() in load() also brings the
    // dependent controls up to date.
    connect(control<QCheckBox>(*this, "HaiClic"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { HaiClicChange(); }); });
    connect(control<QCheckBox>(*this, "haiOver"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { haiOverChange(); }); });

    // This helper and pickPicture are locals of the constructor, so the button handlers capture
    // them by value; a reference would dangle by the time a button is clicked.
    const auto edit = [this](const char *name) { return control<QLineEdit>(*this, name); };
    // Lets the user choose a picture, copies it to the media folder and puts the copy's path in
    // the field, so the record refers to the copy and not to the place the picture came from.
    // Cancelling the file dialog leaves the field and the sizes as they were.
    const auto pickPicture = [this, edit](const char *field, const QString &prefix,
                                          const char *width, const char *height) {
        if (!shell::RunMainFileDialog(QStringLiteral("AbreImaxes")))
            return;
        const QString chosen = shell::MainFileDialog(QStringLiteral("AbreImaxes")).fileName;
        const QString copy = shell::CopyToFolderUnder(chosen, shell::PickedMediaFolder(),
                                                      prefix + shell::FileNamePart(chosen));
        edit(field)->setText(copy);
        // Both size boxes take over the new picture's own size, replacing whatever was entered for
        // the former one.
        measure(copy, width, height);
    };
    onClick("Alter1Escolle2",
            [pickPicture] { pickPicture("iniIma", QString(), "ImaIniAncho", "ImaIniAlto"); });
    onClick("Alter1Escolle3", [pickPicture] {
        // The prefix keeps the two pictures of a cell apart in the folder they share: photo.png is
        // stored under its own name as cell picture and as clic_photo.png as click picture.
        pickPicture("clicIma", QStringLiteral("clic_"), "clicAncho", "clicAlto");
    });
    const std::pair<const char *, const char *> sounds[] = {
        {"ImaxenVEscolle7", "enunciadoMP3"},
        {"ImaxenVEscolle6", "enunciadoOgg"},
        {"ImaxenVEscolle15", "editInicioMP3"},
        {"ImaxenVEscolle14", "editInicioOgg"},
    };
    // The ending of the field's name decides the format: enunciadoOgg asks for ogg, while
    // editInicioMP3 falls to mp3. A further ogg field has to end in "Ogg", with that capital, to
    // be offered the right files.
    for (const auto &[button, field] : sounds)
        onClick(button, [edit, field] {
            shell::PickSoundFile(QLatin1String(field).endsWith(QLatin1String("Ogg"))
                                     ? QStringLiteral("ogg")
                                     : QStringLiteral("mp3"),
                                 edit(field));
        });
    onClick("ImaxenVEscolle16",
            [edit] { shell::PickVideoFile(QStringLiteral("mp4"), edit("editInicioMp4")); });
    onClick("ImaxenVEscolle17",
            [edit] { shell::PickVideoFile(QStringLiteral("ogv"), edit("editInicioOgv")); });
    onClick("PalabraBorrar6", [edit] { shell::PickFolderPage(edit("EditInicioCarpeta")); });
    onClick("PalabraBorrar7", [edit] {
        if (!shell::RunMainFileDialog(QStringLiteral("AbreDeTodo")))
            return;
        const QString chosen = shell::MainFileDialog(QStringLiteral("AbreDeTodo")).fileName;
        // A file of whatever type is copied under the program folder, and the field holds the path
        // of the copy.
        edit("editInicioArquivos")
            ->setText(shell::CopyToFolderUnder(chosen, shell::ProgramFolder +
                                                           QStringLiteral("Temp/tmpFiC")));
        // The tool tip keeps the name the user picked in view.
        edit("editInicioArquivos")->setToolTip(shell::FileNamePart(chosen));
    });
    const std::pair<const char *, const char *> clears[] = {
        {"BorraEdi8", "iniIma"},           {"BorraEdi9", "clicIma"},
        {"BorraEdi11", "EditInicioEmbed"}, {"BorraEdi12", "EditInicioCarpeta"},
        {"PalabraBorrar2", "editInicioArquivos"}, {"SpeedButton17", "enunciadoMP3"},
        {"SpeedButton18", "enunciadoOgg"}, {"SpeedButton32", "editInicioOgg"},
        {"SpeedButton33", "editInicioMP3"}, {"SpeedButton34", "editInicioMp4"},
        {"SpeedButton35", "editInicioOgv"},
    };
    // SetDialogFieldText is used here because the fields are of different classes: EditInicioEmbed
    // is a memo, the others are line edits. Clearing a picture leaves its size boxes alone.
    for (const auto &[button, field] : clears)
        onClick(button, [this, field] { common::SetDialogFieldText(*this, field, QString()); });
    onClick("separaCelas", [this] { separaCelasClick(); });
    connect(foot.accept, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });
    connect(foot.cancel, &QAbstractButton::clicked, this, [this] { PalabraCancelarClick(); });
    // Each content's title names its field.
    for (const ContentPanel &content : contentPanels)
        control<QLabel>(*this, content.title)->setBuddy(control<QWidget>(*this, content.value));
    // No content is chosen and the click box is off at this point, so these two calls hide the
    // content panels and the click controls. The pointer look needs no such call, since its rows
    // carry the Hidden flag.
    contidoInicialCeldaClick();
    HaiClicChange();
}

// Fits a pair of size boxes to a picture: the natural size becomes both the upper limit and the
// value. Callers that have a stored size must set it afterwards, or it is overwritten. A null
// image has width and height 0, which leaves both boxes at their minimum.
void TPonDashBoardW::measure(const QString &picture, const char *width, const char *height)
{
    const QImage image = shell::LoadPicture(picture);
    auto *w = control<QSpinBox>(*this, width);
    auto *h = control<QSpinBox>(*this, height);
    // A picture is never stored larger than it is.
    w->setMaximum(std::max(w->minimum(), image.width()));
    // The maximum may not fall below the minimum, so with a minimum of 10 a picture 6 pixels high
    // gets the range 10 to 10.
    h->setMaximum(std::max(h->minimum(), image.height()));
    // The values follow the limits because a QSpinBox cuts a value to its range. After a 200 pixel
    // picture, the 800 of the next one would otherwise be cut to 200.
    w->setValue(image.width());
    h->setValue(image.height());
}

// Fills the dialog from one record of the editor's table. The limits of the boxes are set before
// their values, and the visibility handlers run last, once the choices they depend on are in
// place.
void TPonDashBoardW::load(int record)
{
    // Kept for separaCelasClick(), which reads the stored rectangle of this record. The accept
    // handler finds its record by the start position instead.
    m_record = record;
    const auto &table = m_editor.cells();
    const auto at = [&](int column) { return table.cell(column, record); };
    // Columns 0 to 3 hold the rectangle as numbers counted from 1: start column, start row, end
    // column, end row. A merge of A1 to C2 is stored as 1, 1, 3, 2.
    const int firstColumn = at(0).toInt(), firstRow = at(1).toInt();

    auto *xFin = control<QComboBox>(*this, "xFin");
    xFin->setEditable(true);
    xFin->clear();
    // The list starts at the cell's own column, so an end left of the start is not offered; one
    // that is typed is turned down by shownRectangle().
    for (int c = firstColumn; c <= m_editor.shownColumns(); ++c)
        xFin->addItem(letterOf(c));
    auto *yFin = control<QSpinBox>(*this, "yFin");
    yFin->setMinimum(firstRow);
    // A cell below the last shown row still gets a valid range, made of its own row alone.
    yFin->setMaximum(std::max(firstRow, m_editor.shownRows()));
    // With a single possible row there is nothing to choose, so the box is disabled.
    yFin->setEnabled(yFin->minimum() != yFin->maximum());
    // The label shows the start as letter and row, for example "B3". shownRectangle() reads it
    // back, so this form is a contract between the two and not just display text.
    control<QLabel>(*this, "coorIni")->setText(letterOf(firstColumn) + at(1));
    // The box is editable, so this sets the text itself, even when the letter is not among the
    // listed items.
    xFin->setCurrentText(letterOf(at(2).toInt()));
    yFin->setValue(at(3).toInt());

    auto *kinds = control<formkit::RadioGroup>(*this, "contidoInicialCelda");
    kinds->setItemIndex(NoContent);
    // A record whose kind is still empty opens as having no content. A number outside 0 to 7 is
    // ignored, and the choice stays on the NoContent set just before.
    const int kind = at(6).isEmpty() ? NoContent : at(6).toInt();
    if (kind >= 0 && kind <= NoContent)
        kinds->setItemIndex(kind);
    // NoContent is a valid choice but has no entry in contentPanels, hence the strict upper bound.
    if (kind >= 0 && kind < NoContent) {
        const ContentPanel &content = contentPanels[kind];
        common::SetDialogFieldText(*this, content.value, at(62));
        if (content.second)
            common::SetDialogFieldText(*this, content.second, at(63));
        // Has to come before the loop over plainColumns: it sets the boxes to the natural size,
        // and columns 21 and 22 then put the stored size over it. For a picture 640 wide stored at
        // 300, the box gets the limit 640, the value 640 and finally 300.
        if (kind == int(common::ContentKind::Picture) && !at(62).isEmpty())
            measure(at(62), "ImaIniAncho", "ImaIniAlto");
    }
    // The click picture follows the same order, with columns 34 and 35 applied later in the loop.
    if (!at(26).isEmpty())
        measure(at(26), "clicAncho", "clicAlto");
    for (const Column &c : plainColumns) {
        // An empty column leaves its control as it stands, so on a fresh dialog the starting
        // values of cellRows remain, such as text size 12 or a white background.
        const QString value = at(c.column);
        if (value.isEmpty())
            continue;
        switch (c.field) {
        case Field::Text:
        case Field::Memo:
        case Field::OneLine:
            common::SetDialogFieldText(*this, c.control, value);
            break;
        case Field::Colour:
            control<formkit::ColorButton>(*this, c.control)
                ->setButtonColor(shell::TextToColor(value));
            break;
        // The two number kinds differ in how they are written, not in how they are read. The box
        // cuts a value outside its range.
        case Field::Number:
        case Field::NumberText:
            control<QSpinBox>(*this, c.control)->setValue(value.toInt());
            break;
        case Field::Flag:
            control<QCheckBox>(*this, c.control)->setChecked(value == QLatin1String("1"));
            break;
        case Field::Choice:
            setChoice(*this, c.control, value);
            break;
        }
    }
    // An empty column keeps the raised button as it is. Other values are clamped to the group, so
    // "9" in column 48 selects index 3, the last of its four buttons.
    for (const Group &group : groups)
        if (!at(group.column).isEmpty())
            selectIn(*this, group.buttons,
                     std::clamp(at(group.column).toInt(), 0, int(group.buttons.size()) - 1));

    auto *actions = control<formkit::RadioGroup>(*this, "fClic");
    actions->setItemIndex(0);
    // The action's columns 56 to 61 are read only while column 38 is "1". With the click off, the
    // action shows its first kind whatever those columns still hold.
    const bool click = at(38) == QLatin1String("1");
    control<QCheckBox>(*this, "HaiClic")->setChecked(click);
    if (click) {
        // The clamped number indexes actionValues, which therefore needs a row for each kind up to
        // ContentKindCount - 1.
        const int action = std::clamp(at(56).toInt(), 0, common::ContentKindCount - 1);
        actions->setItemIndex(action);
        // An address is stored with its reserved characters encoded and is decoded for display;
        // the accept handler encodes it again. The other kinds are shown as stored.
        common::SetDialogFieldText(*this, actionValues[action][0],
                  action == int(common::ContentKind::Address) ? project::DecodeReservedChars(at(57))
                                                              : at(57));
        if (actionValues[action][1])
            common::SetDialogFieldText(*this, actionValues[action][1], at(58));
        // The target is held to the indexes 0 to 2.
        control<formkit::RadioGroup>(*this, "DestinoIframe")
            ->setItemIndex(std::clamp(at(59).toInt(), 0, 2));
        if (!at(60).isEmpty())
            control<QSpinBox>(*this, "ancho2")->setValue(at(60).toInt());
        if (!at(61).isEmpty())
            control<QSpinBox>(*this, "alto2")->setValue(at(61).toInt());
    }
    // Called directly because a signal is not enough: a check box emits toggled only when its
    // state changes, so a record that matches the current state would leave the panels as they
    // were.
    contidoInicialCeldaClick();
    haiOverChange();
    HaiClicChange();
    // A plain cell has nothing to split.
    control<QWidget>(*this, "separaCelas")->setVisible(!(at(2) == at(0) && at(3) == at(1)));
}

// Shows the panel of the chosen content and hides the other six. With NoContent (7) no index
// matches, so all of them are hidden.
void TPonDashBoardW::contidoInicialCeldaClick()
{
    const auto *kinds = control<formkit::RadioGroup>(*this, "contidoInicialCelda");
    const int kind = kinds->itemIndex();
    for (int k = 0; k < int(std::size(contentPanels)); ++k)
        control<QWidget>(*this, contentPanels[k].panel)->setVisible(k == kind);
    // The title repeats the radio button's caption, which carries the interface language, in place
    // of the fixed word from cellRows.
    if (kind >= 0 && kind < int(std::size(contentPanels)))
        control<QLabel>(*this, contentPanels[kind].title)->setText(kinds->itemCaption(kind));
}

// Leaves it to the content chooser to show the panel that fits the current kind and target.
void TPonDashBoardW::fClicClick()
{
    common::ShowContentPanel(*this, chooserNames);
}

// Turns the whole click action on or off in the view. The values in the fields stay, so ticking
// the box again brings them back.
void TPonDashBoardW::HaiClicChange()
{
    const bool on = control<QCheckBox>(*this, "HaiClic")->isChecked();
    for (const char *name : {"fClic", "DestinoIframe"})
        control<QWidget>(*this, name)->setVisible(on);
    // While the click is on, the chooser decides which of its panels is visible, so showing the
    // list below as a whole would be wrong here.
    if (on) {
        fClicClick();
        return;
    }
    // Hides the chooser's panels one by one, whichever was open. A panel added to the chooser has
    // to be added here too, or it would stay visible with the click off.
    for (const char *name : {"URLGB", "abreIma", "abreSon", "abreVideo", "abreEmbed", "abreCarpeta",
                             "AbreArquivo", "DameTamano", "LabelAlt", "TxtAlt"})
        control<QWidget>(*this, name)->hide();
}

// Shows the second colour and gradient group only while the cell has a look of its own under the
// pointer. The accept handler stores columns 18 and 19 either way.
void TPonDashBoardW::haiOverChange()
{
    const bool on = control<QCheckBox>(*this, "haiOver")->isChecked();
    for (const char *name : {"cPrincipal2", "Ima_degradadoNon2", "Ima_degradadoLineal2",
                             "Ima_degradadoRadial2", "Fondo5"})
        control<QWidget>(*this, name)->setVisible(on);
}

// Reads the rectangle from the controls, not from the record, so it reflects what the user has
// entered. It returns false for an end before the start or an unusable column; in the latter case
// the end members are not assigned, so the caller must not use the rectangle.
bool TPonDashBoardW::shownRectangle(Rectangle &rectangle) const
{
    const QString first = control<QLabel>(*this, "coorIni")->text();
    const QString last = control<QComboBox>(*this, "xFin")->currentText();
    // The character code minus 64 turns "A" (65) into 1. The label "C12" gives column 3 and, from
    // the rest of the text, row 12.
    rectangle.firstColumn = first.isEmpty() ? 0 : first.at(0).unicode() - 64;
    rectangle.firstRow = first.mid(1).toInt();
    // Only a capital letter names a column; an empty box, a lower-case
    // letter or a digit would give a column outside the table.
    if (last.isEmpty() || last.at(0) < QLatin1Char('A') || last.at(0) > QLatin1Char('Z'))
        return false;
    // The first character alone counts, so "BC" is read as column 2. A capital beyond the
    // dashboard, such as "Z", passes here and is refused by mergeAllowed(), which finds no record
    // for that position.
    rectangle.lastColumn = last.at(0).unicode() - 64;
    rectangle.lastRow = control<QSpinBox>(*this, "yFin")->value();
    return rectangle.lastColumn >= rectangle.firstColumn &&
           rectangle.lastRow >= rectangle.firstRow;
}

// Decides whether the rectangle may be stored. Its start is not examined, because that is the
// record being edited. Each other position must have a record of its own that is not part of a
// merge. For A1 to B2 these are A2, B1 and B2.
bool TPonDashBoardW::mergeAllowed(const Rectangle &r) const
{
    const auto &table = m_editor.cells();
    const QString key[] = {QString::number(r.firstColumn), QString::number(r.firstRow),
                           QString::number(r.lastColumn), QString::number(r.lastRow)};
    // A record with exactly this rectangle means that its extent is unchanged, so it passes at
    // once. Without this, accepting an already merged cell would fail: its inner positions have no
    // records, as the merge marked them free.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(0, row) == key[0] && table.cell(1, row) == key[1] &&
            table.cell(2, row) == key[2] && table.cell(3, row) == key[3])
            return true;
    for (int i = r.firstColumn; i <= r.lastColumn; ++i)
        for (int j = r.firstRow; j <= r.lastRow; ++j) {
            if (i == r.firstColumn && j == r.firstRow)
                continue;
            bool found = false;
            for (int row = 0; row < table.rowCount(); ++row) {
                if (table.cell(0, row) != QString::number(i) ||
                    table.cell(1, row) != QString::number(j))
                    continue;
                found = true;
                // An end that differs from the start means that this position heads another merge,
                // which must not be swallowed.
                if (table.cell(2, row) != table.cell(0, row) ||
                    table.cell(3, row) != table.cell(1, row))
                    return false;
            }
            // No record means that the position lies inside an existing merge or outside the
            // table. A merged A1 to C1 therefore can't be narrowed to A1 to B1 directly; it has to
            // be split first.
            if (!found)
                return false;
        }
    return true;
}

// Checks the rectangle before anything is written, so a refusal leaves the table untouched and the
// dialog open. After that a single pass over the table both fills the edited record and frees
// those it has absorbed.
void TPonDashBoardW::PalabraAceptarClick()
{
    Rectangle r;
    if (!shownRectangle(r) || !mergeAllowed(r)) {
        formkit::dialogs().error(QStringLiteral("Error: ") +
                                 afterFirstHash(shell::UiText(QStringLiteral("EscribirUnir"))));
        return;
    }
    auto &table = m_editor.cells();
    // The loop goes on after the edited record is found, since records covered by the rectangle
    // may stand before or after it.
    for (int row = 0; row < table.rowCount(); ++row) {
        const int c = table.cell(0, row).toInt(), j = table.cell(1, row).toInt();
        if (c == r.firstColumn && j == r.firstRow) {
            const auto set = [&](int column, const QString &value) {
                table.setCell(column, row, value);
            };
            set(2, QString::number(r.lastColumn));
            set(3, QString::number(r.lastRow));
            const int kind = control<formkit::RadioGroup>(*this, "contidoInicialCelda")->itemIndex();
            set(6, QString::number(kind));
            // With no content chosen, columns 62 and 63 are left as they are; column 6 alone tells
            // that they don't apply.
            if (kind >= 0 && kind < NoContent) {
                set(62, common::DialogFieldText(*this, contentPanels[kind].value));
                if (contentPanels[kind].second)
                    set(63, common::DialogFieldText(*this, contentPanels[kind].second));
            }
            // A kind with nothing filled in is stored as no content. Choosing the address and
            // leaving it blank, where both columns are empty, turns the 0 just written into 7.
            if (table.cell(62, row).isEmpty() && table.cell(63, row).isEmpty())
                set(6, QString::number(NoContent));
            for (const Column &col : plainColumns) {
                switch (col.field) {
                case Field::Text:
                    set(col.column, common::DialogFieldText(*this, col.control));
                    break;
                case Field::Memo:
                    set(col.column, common::DialogFieldText(*this, col.control));
                    break;
                // The alternative texts may be typed on several lines but are stored as one: "a",
                // a line break, "b" and a final line break become "a b".
                case Field::OneLine:
                    set(col.column, common::DialogFieldText(*this, col.control)
                                        .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                        .trimmed());
                    break;
                case Field::Colour:
                    set(col.column, shell::ColorToText(
                                        control<formkit::ColorButton>(*this, col.control)
                                            ->buttonColor()));
                    break;
                case Field::Number:
                    set(col.column,
                        QString::number(control<QSpinBox>(*this, col.control)->value()));
                    break;
                // The box's displayed text is stored, which in Qt includes a prefix or suffix.
                // load() reads it with toInt, so these boxes must show a bare number.
                case Field::NumberText:
                    set(col.column, control<QSpinBox>(*this, col.control)->text());
                    break;
                case Field::Flag:
                    set(col.column, flag(control<QCheckBox>(*this, col.control)->isChecked()));
                    break;
                case Field::Choice:
                    set(col.column, formkit::ChosenValue(*control<QComboBox>(*this, col.control)));
                    break;
                }
            }
            // These columns are written even if the user touched no button, so the starting
            // choices end up in the record too.
            for (const Group &group : groups)
                set(group.column, QString::number(selectedIn(*this, group.buttons)));
            set(53, QStringLiteral("0"));
            const bool click = control<QCheckBox>(*this, "HaiClic")->isChecked();
            set(38, flag(click));
            // With the click off, columns 56 to 61 keep their former contents and just the flag in
            // column 38 changes.
            if (click) {
                const int action = control<formkit::RadioGroup>(*this, "fClic")->itemIndex();
                set(56, QString::number(action));
                const QString value = common::DialogFieldText(*this, actionValues[action][0]);
                set(57, action == int(common::ContentKind::Address)
                            ? project::EncodeReservedChars(value)
                            : value);
                // Column 58 is written only by the kinds with two files, sound and video.
                if (actionValues[action][1])
                    set(58, common::DialogFieldText(*this, actionValues[action][1]));
                set(59, QString::number(
                            control<formkit::RadioGroup>(*this, "DestinoIframe")->itemIndex()));
                set(60, QString::number(control<QSpinBox>(*this, "ancho2")->value()));
                set(61, QString::number(control<QSpinBox>(*this, "alto2")->value()));
            }
        } else if (c >= r.firstColumn && c <= r.lastColumn && j >= r.firstRow &&
                   j <= r.lastRow) {
            // Marks an absorbed record as free by overwriting its rectangle alone; its other
            // columns stay. Merging A1 to B2 frees three records, which are the ones a later split
            // can hand out again.
            for (int column = 0; column < 4; ++column)
                table.setCell(column, row, QString::fromLatin1(dashboard::FreeMark));
        }
    }
    // Painted after the loop, when the freed records and the new rectangle agree with each other.
    m_editor.PaintDashboardPreview();
    closeForm(QDialog::Accepted);
}

// Undoes a merge in the editor's table straight away and leaves the dialog open on the start cell,
// now a single one. Free records are given to the other positions of the rectangle.
void TPonDashBoardW::separaCelasClick()
{
    // The question ends with the cell range, for example "A1-B3?".
    const QString question = shell::UiText(QStringLiteral("MBorraT")) + QLatin1Char(' ') +
                             control<QLabel>(*this, "coorIni")->text() + QLatin1Char('-') +
                             control<QComboBox>(*this, "xFin")->currentText() +
                             control<QSpinBox>(*this, "yFin")->text() + QLatin1Char('?');
    // Refusing returns before the table is touched.
    if (!formkit::dialogs().confirmDiscarding(question))
        return;
    auto &table = m_editor.cells();
    // The stored rectangle, whatever the end fields show now: another one
    // would give positions two records or none.
    const int firstColumn = table.cell(0, m_record).toInt(),
              firstRow = table.cell(1, m_record).toInt(),
              lastColumn = table.cell(2, m_record).toInt(),
              lastRow = table.cell(3, m_record).toInt();
    // The limits were copied to locals beforehand because the first round already overwrites the
    // stored end of this record.
    for (int i = firstColumn; i <= lastColumn; ++i)
        for (int j = firstRow; j <= lastRow; ++j) {
            if (i == firstColumn && j == firstRow) {
                // The start position keeps the edited record with its content and look; making the
                // end equal to the start is what marks it as a single cell.
                table.setCell(2, m_record, table.cell(0, m_record));
                table.setCell(3, m_record, table.cell(1, m_record));
                continue;
            }
            for (int row = 0; row < table.rowCount(); ++row)
                if (table.cell(0, row) == QLatin1String(dashboard::FreeMark)) {
                    // Writing the position as both start and end makes a single cell of the
                    // record. It also removes the free mark, so the search for the next position
                    // passes over it.
                    table.setCell(0, row, QString::number(i));
                    table.setCell(2, row, QString::number(i));
                    table.setCell(1, row, QString::number(j));
                    table.setCell(3, row, QString::number(j));
                    // One record per position: without this, the first position would take all the
                    // free records.
                    break;
                }
        }
    // The end fields follow the table, so that accepting afterwards stores the single cell and
    // does not ask for the old merge again.
    control<QComboBox>(*this, "xFin")->setCurrentText(letterOf(firstColumn));
    control<QSpinBox>(*this, "yFin")->setValue(firstRow);
    m_editor.PaintDashboardPreview();
}

} // namespace pages
