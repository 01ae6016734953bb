/*
 * Declares the controls of the desktop's editor as constant tables and hands them out as read-only
 * views. Small constexpr builders turn a short line into a full ControlRow, so that the tables
 * show what differs between rows; other rows are written out in braces. The tables are tied
 * together by control names: a row gives its parent by name, and the tables of start texts and
 * captions refer to the same names. The compiler checks none of these links, so a changed name
 * must be followed in each table and wherever the form is read by name, as in NotesScript.
 */
#include "desktop_rows.h"

namespace desktop {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::ControlRow;

// Colours are integers with red in the lowest byte and blue in the highest, 0xBBGGRR, the reverse
// of a CSS hex colour. White, Black and Grey have three equal bytes and read the same either way.
constexpr int White = 0xFFFFFF;
constexpr int Black = 0x000000;
constexpr int Green = 0x008000;  // red 0, green 128, blue 0
// Byte by byte: FF at the low end is red 255, 80 in the middle is green 128, 00 at the top is blue
// 0. Read in CSS order, the same digits would be a blue.
constexpr int BorderOrange = 0x0080FF; // red 255, green 128, blue 0
constexpr int Grey = 0xCDCDCD;
// Blue is the high byte 80, green and red are both FF; in CSS order the colour is FFFF80.
constexpr int PaleYellow = 0x80FFFF; // red 255, green 255, blue 128
// A CSS font list rather than a single family. FonteData and FonteNota start with it, and
// NotesStylesheet uses their texts for the fonts of the date and of the notes, so it has to remain
// a valid list of families.
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";
// The entries of a combo box in one text, parted by |. The chosen word goes into the notes
// stylesheet after background-position, so each has to be a CSS keyword and none may be
// translated.
constexpr const char *Positions = "bottom|center|inherit|left|right|top";
// The words for background-repeat. Like Positions, the list is shared by the desktop's background
// and the notes' background, so a word added here is offered in both.
constexpr const char *Repeats = "inherit|no-repeat|repeat|repeat-x|repeat-y";

// A titled box whose name other rows give as their parent. An empty parent, as in propRows, names
// no control of the tables, while the boxes this makes in rows stand directly on one of the four
// tabs.
constexpr ControlRow group(const char *name, const char *parent, const char *key)
{
    // ControlRow is filled by position and the key is its ninth field, so flags, number, range and
    // the empty eighth field have to be written out to reach it.
    return {name, Kind::GroupBox, parent, "", Holder, 0, {}, {}, key};
}
// An edit field: design is the text its row starts with, and max goes into the number field, with
// 0 in the rows that state no length. The key is for the field's caption, not for its content; the
// content's language key stands in keyedStarts.
constexpr ControlRow text(const char *name, const char *parent, const char *design, int max,
                          const char *key)
{
    return {name, Kind::Edit, parent, design, NoFlag, max, {}, {}, key};
}
// A spin box. The start value must lie within the range, as it does in each row here: MarIn starts
// at 45 in 0 to 800. A range may carry a third number, as in {10, 2000, 5}; the rows that give two
// leave it at its default.
constexpr ControlRow number(const char *name, const char *parent, int value, shell::Range range,
                            const char *key)
{
    return {name, Kind::SpinEdit, parent, "", NoFlag, value, range, {}, key};
}
// A colour button, its value in the byte order of the constants above. The flags come last and
// default to none, since just the two end colours of the gradients pass any: cFondoCabe1 and
// cFondoCabe3 are Hidden, as a plain background uses one colour.
constexpr ControlRow colour(const char *name, const char *parent, int value, const char *key,
                            unsigned flags = NoFlag)
{
    return {name, Kind::ColorButton, parent, "", flags, value, {}, {}, key};
}
// A check box takes no key: a caption for it is listed in captionKeys under its name. Boxes
// without the Checked flag start off.
constexpr ControlRow check(const char *name, const char *parent, unsigned flags = NoFlag)
{
    // The row ends after the flags, so number, range and key take their defaults.
    return {name, Kind::CheckBox, parent, "", flags};
}
// The glyph is the sign on the button, kept in the field where an edit keeps its text. Among the
// buttons that form a choice, one row has no Flat and the others have it: Ima_degradadoNon1
// against Ima_degradadoLineal1 and Ima_degradadoRadial1, the two that notesBackground asks about
// by name.
constexpr ControlRow button(const char *name, const char *parent, const char *glyph,
                            unsigned flags = NoFlag)
{
    return {name, Kind::SpeedButton, parent, glyph, flags};
}
// A field for the folder of a linked page or users site. It starts empty, and each of the four
// such rows is followed by a hidden() and an outline() row in the same box.
constexpr ControlRow folder(const char *name, const char *parent, const char *key)
{
    return {name, Kind::DirectoryEdit, parent, "", NoFlag, 0, {}, {}, key};
}
// An edit without caption key or start text, kept out of sight. Free is set besides Hidden here
// and in outline(), and on no other row of the tables.
constexpr ControlRow hidden(const char *name, const char *parent)
{
    return {name, Kind::Edit, parent, "", Hidden | Free};
}
// A shape that goes with a link: the four folder fields and the calculator's calctxt have one
// each, five in all, as many as the timers at the end of rows.
constexpr ControlRow outline(const char *name, const char *parent)
{
    return {name, Kind::Shape, parent, "", Hidden | Free};
}
// A timer has no parent and no caption; its interval goes into the number field. Timer3 has 500,
// the other four 1000.
constexpr ControlRow timer(const char *name, int interval)
{
    return {name, Kind::Timer, "", "", NoFlag, interval};
}

// clang-format off
const ControlRow propRows[] = {
    // Publication, look of the desktop, task bar (the shared tab of the publishing fields).
    group("gxPaxina", "", "GrupoPaxina"),
    text("EditTitulo", "gxPaxina", "", 0, "PanelTitulo"),
    group("gxMarxes", "", "DeskMarxes"),
    number("marLef", "gxMarxes", 10, {0, 800}, "Esquerda"),
    number("marDe", "gxMarxes", 10, {0, 800}, "Dereita"),
    number("marSu", "gxMarxes", 10, {0, 800}, "DeskArriba"),
    number("MarIn", "gxMarxes", 45, {0, 800}, "DeskAbaixo"),
    check("auto", "gxMarxes", Checked),
    group("gxFondo", "", "Fondo"),
    {"EditFondo", Kind::Edit, "gxFondo", "", ReadOnly, 0, {}, {}, "ServImaxeFondo"},
    button("SpeedButton7", "gxFondo", "…"),
    button("borraFondoCabe", "gxFondo", "✖"),
    {"backPositionCabe", Kind::ComboBox, "gxFondo", Positions, NoFlag, 1, {}, {}, "ServPosicionFondo"},
    {"backRepeatCabe", Kind::ComboBox, "gxFondo", Repeats, NoFlag, 2, {}, {}, "ServRepeticionFondo"},
    colour("cFondoCabe", "gxFondo", White, "ServCorFondo"),
    {"gxDegradado", Kind::GroupBox, "gxFondo", "", Nested},
    button("Ima_degradadoNon", "gxDegradado", "N"),
    button("Ima_degradadoLineal", "gxDegradado", "L", Flat),
    button("Ima_degradadoRadial", "gxDegradado", "R", Flat),
    colour("cFondoCabe1", "gxFondo", White, "DeskCorFinal", Hidden),
    group("gxBarra", "", "DeskBarra"),
    colour("corFondoBar", "gxBarra", White, "Fondo"),
    number("Transparencia", "gxBarra", 10, {0, 10}, "Opacidade"),
    check("SombraIma", "gxBarra", Checked),
    check("haiLinea", "gxBarra", Checked),
    {"posicion", Kind::GroupBox, "gxBarra", ""},
    {"PosBarAbaixo", Kind::RadioButton, "posicion", "", Checked},
    {"PosBarEsquerda", Kind::RadioButton, "posicion", ""},
    {"PosBarDereita", Kind::RadioButton, "posicion", ""},
    {"PosBarArriba", Kind::RadioButton, "posicion", ""},
    colour("fondoBoton", "gxBarra", White, "DeskFondoBoton"),
    colour("letraBoton", "gxBarra", Black, "DeskLetraBoton"),
    text("inicioLabel", "gxBarra", "", 0, "DeskInicio"),
    number("anchoMenuDesplegable", "gxBarra", 300, {10, 2000, 5}, "DeskAnchoMenu"),
    number("tamaFonteDesplegable", "gxBarra", 14, {4, 2000}, "DeskTamaMenu"),
    check("ckbFullScreen", "gxBarra"),
    text("labelFullScreen", "gxBarra", "", 0, "DeskPantalla"),
    group("gxEsquinas", "", "Radio"),
    button("esquinaCurva", "gxEsquinas", "("),
    button("esquinaRecta", "gxEsquinas", "[", Flat),
    // The libraries the desktop is built on; their labels open the libraries' home pages.
    group("gxCreditos", "", "XaCreditos"),
    {"Label36", Kind::Label, "gxCreditos", "jQuery"},
    {"Label37", Kind::Label, "gxCreditos", "jsPanel"},
};

// Rows follow the order of the four tabs, and each parent that is itself a row stands above those
// that name it, so a walk from top to bottom meets a box before its contents. minTama carries
// CaptionOfPrevious and SpinEdit1 just above it gives a null key, so those two must stay next to
// each other. A box's rows need not be in one run: txtCoordinador belongs to gxUsuarios though it
// follows the password boxes, and pwd_inicio to pwd_le return to gxContrasinal at the end of the
// tab. PageControl1, the parent of the tabs, is no row here.
const ControlRow rows[] = {
    // Users site, logout, personal data, user management, password rules.
    {"_01Usuarios", Kind::TabSheet, "PageControl1", "Usuarios", Scrolled},
    group("gxUsuarios", "_01Usuarios", "Usuarios"),
    folder("DirectorioUsuarios", "gxUsuarios", "ServCartafolUsuarios"),
    hidden("ChivataDirectorioUsuarios", "gxUsuarios"),
    outline("bordeUsuarios", "gxUsuarios"),
    text("usuariosLabel", "gxUsuarios", "", 0, "DeskBotonUsuarios"),
    colour("corUsuIdName", "gxUsuarios", Black, "DeskCorUsuario"),
    check("haiUsu", "gxUsuarios", Checked),
    group("gxContrasinal", "_01Usuarios", "DeskContrasinal"),
    number("SpinEdit1", "gxContrasinal", 8, {4, 2000}, nullptr),
    {"minTama", Kind::Label, "gxContrasinal", ">= ", CaptionOfPrevious},
    check("pwdNum", "gxContrasinal", Checked),
    check("pwdCapital", "gxContrasinal", Checked),
    check("pwdLeter", "gxContrasinal", Checked),
    text("txtCoordinador", "gxUsuarios", "Teacher management", 30, "DeskCoordinador"),
    group("gxSesion", "_01Usuarios", "DeskSesion"),
    text("sesionTitulo", "gxSesion", "Close session:", 30, "PaqueteTitulo"),
    text("sesionPregunta", "gxSesion", "You really want to log out?", 30, "DeskPregunta"),
    text("sesionAceptar", "gxSesion", "", 30, "PalabraAceptar"),
    text("sesionClose", "gxSesion", "", 30, "PalabraCancelar"),
    group("gxDatos", "_01Usuarios", "DeskDatos"),
    text("txtPersonalData", "gxDatos", "Personal data", 60, "PaqueteTitulo"),
    text("txtBPD", "gxDatos", "My data", 60, "boton"),
    text("NomeCompleto", "gxDatos", "", 60, "NomeCompleto"),
    text("ph_nomecompleto", "gxDatos", "It must have a value", 30, "DeskAvisoNome"),
    text("_01Contrasinal", "gxDatos", "", 60, "Contrasinal"),
    text("ph_01contrasinal", "gxDatos", "It must have a value", 30, "DeskAvisoContrasinal"),
    text("datosAceptar", "gxDatos", "", 30, "PalabraAceptar"),
    text("datosClose", "gxDatos", "", 30, "PalabraCancelar"),
    group("gxXestion", "_01Usuarios", "DeskXestion"),
    text("Alumnado", "gxXestion", "", 60, "PaqueteTitulo"),
    text("tuser", "gxXestion", "", 30, "Usuario"),
    text("tfullname", "gxXestion", "", 30, "NomeUsu"),
    text("tcur", "gxXestion", "", 30, "Cursos"),
    text("tgru", "gxXestion", "", 30, "Grupos"),
    text("deleusu", "gxXestion", "", 60, "Borrar"),
    text("tnewUsu", "gxXestion", "", 60, "DeskEngadir"),
    text("alertUsu", "gxXestion", "", 500, "DeskAvisoBaleiro"),
    text("alertUsuPregunta", "gxXestion", "", 500, "DeskPreguntaBorrar"),
    text("okUsu", "gxXestion", "was added to the system.", 500, "DeskAvisoEngadido"),
    text("alertUsu1", "gxXestion", "The student must belong to a course.", 500, "DeskAvisoCurso"),
    text("alertUsu2", "gxXestion", "The student must belong to a group.", 500, "DeskAvisoGrupo"),
    text("okUsu1", "gxXestion", "The student was deleted from the system.", 500, "DeskAvisoBorrado"),
    text("okUsu2", "gxXestion", "Saved data.", 500, "DeskAvisoGardado"),
    text("erAlldata", "gxXestion", "You must fill all the data.", 500, "DeskAvisoDatos"),
    text("pwd_inicio", "gxContrasinal", "The password must have:", 30, "DeskReglasTitulo"),
    text("pwd_l", "gxContrasinal", "Minimum character length.", 30, "DeskReglaTamano"),
    text("pwd_n", "gxContrasinal", "At least one number.", 30, "DeskReglaNumero"),
    text("pwd_c", "gxContrasinal", "At least one capital letter.", 30, "DeskReglaMaiuscula"),
    text("pwd_le", "gxContrasinal", "At least one letter.", 30, "DeskReglaLetra"),

    // Tools: clock, calculator, messenger, files, text editor, whiteboard.
    {"_01Herra", Kind::TabSheet, "PageControl1", "Herramientas", Scrolled},
    group("gxFerramentas", "_01Herra", "_01Herra"),
    check("haiFerramentas", "gxFerramentas", Checked),
    text("ferramentasLabel", "gxFerramentas", "", 0, "boton"),
    group("gxReloxo", "_01Herra", "DeskReloxo"),
    check("HaiReloxo", "gxReloxo", Checked),
    colour("corFondoReloxo", "gxReloxo", White, "Fondo"),
    colour("letraReloxo", "gxReloxo", Green, "CorLetra"),
    number("TransparenciaReloxo", "gxReloxo", 5, {0, 10}, "Opacidade"),
    check("haiDrag", "gxReloxo", Checked),
    text("reloxosLabel", "gxReloxo", "", 0, "Texto"),
    group("gxCalc", "_01Herra", "Calculadora"),
    check("HaiCalc", "gxCalc"),
    text("calcLabel", "gxCalc", "", 0, "Texto"),
    {"calctxt", Kind::Edit, "gxCalc", "", ReadOnly, 0, {}, {}, "DeskPaxina"},
    button("PalabraBorrar4", "gxCalc", "…"),
    button("PalabraBorrar9", "gxCalc", "✖"),
    outline("bordeCalculadora", "gxCalc"),
    number("calcW", "gxCalc", 345, {10, 100000, 10}, "Ancho"),
    number("calcH", "gxCalc", 470, {10, 100000, 10}, "alto"),
    group("gxMensaxes", "_01Herra", "Messenger"),
    check("haiMensaxes", "gxMensaxes"),
    text("mensaxesLabel", "gxMensaxes", "", 0, "boton"),
    folder("DirectorioMessenger", "gxMensaxes", "DeskCartafolPaxina"),
    hidden("ChivataMessenger", "gxMensaxes"),
    outline("bordeMessenger", "gxMensaxes"),
    group("gxCarpetas", "_01Herra", "XArquivos"),
    check("haiCarpetas", "gxCarpetas"),
    text("carpetasLabel", "gxCarpetas", "", 0, "boton"),
    folder("DirectorioXestor", "gxCarpetas", "DeskCartafolPaxina"),
    hidden("ChivataXestor", "gxCarpetas"),
    outline("bordeXestor", "gxCarpetas"),
    {"_01Proctext", Kind::GroupBox, "_01Herra", ""},
    check("HaiProcesador", "_01Proctext"),
    text("procesadorLabel", "_01Proctext", "", 0, "Texto"),
    {"Label2", Kind::Label, "_01Proctext", "summernote"},
    number("anchoProcesador", "_01Proctext", 800, {200, 2000}, "Ancho"),
    text("txtUp4", "_01Proctext", "Unsaved file", 0, "DeskAvisoSenGardar"),
    text("txtUp5", "_01Proctext", "Select folder", 0, "DeskTituloCarpeta"),
    text("txtUp6", "_01Proctext", "Save as", 0, "DeskTituloGardarComo"),
    text("txtUp7", "_01Proctext", "The file already exists, do you want to replace it?", 0, "DeskPreguntaSubstituir"),
    text("txtUp8", "_01Proctext", "You must write a name", 0, "DeskAvisoSenNome"),
    text("txtUp9", "_01Proctext", "Folder name:", 0, "Carpeta"),
    {"_01Pizarra", Kind::GroupBox, "_01Herra", ""},
    check("HaiPizarra", "_01Pizarra"),
    text("pizarraLabel", "_01Pizarra", "", 0, "Texto"),
    folder("DirectorioPizarra", "_01Pizarra", "DeskCartafolPaxina"),
    hidden("ChivataPizarra", "_01Pizarra"),
    outline("bordePizarra", "_01Pizarra"),
    text("txtUp11", "_01Pizarra", "Select folder", 0, "DeskTituloCarpeta"),
    text("txtUp12", "_01Pizarra", "Save as", 0, "DeskTituloGardarComo"),
    text("txtUp10", "_01Pizarra", "The file already exists, do you want to replace it?", 0, "DeskPreguntaSubstituir"),
    text("txtUp13", "_01Pizarra", "You must write a name", 0, "DeskAvisoSenNome"),
    text("txtUp14", "_01Pizarra", "Folder name:", 0, "Carpeta"),
    text("sesionClose3", "_01Pizarra", "Close", 30, "PalabraCancelar"),
    text("sesionAceptar3", "_01Pizarra", "Ok", 30, "PalabraAceptar"),

    // Library and links.
    {"_03Library", Kind::TabSheet, "PageControl1", "Library", Scrolled},
    group("gxLibreria", "_03Library", "DeskLibreria"),
    check("haiLibreria", "gxLibreria", Checked),
    text("libreriaLabel", "gxLibreria", "", 0, "DeskBotonLibreria"),
    text("txtConfig", "gxLibreria", "Set up", 0, "DeskBotonAxustes"),
    number("valAncho", "gxLibreria", 1000, {50, 5000, 10}, "Ancho"),
    number("valalto", "gxLibreria", 700, {50, 5000, 10}, "alto"),
    number("tamaM1", "gxLibreria", 10, {0, 200}, "DeskTamaIconas"),
    colour("letraBoton1", "gxLibreria", Black, "DeskCorIconas"),
    group("gxLigazons", "_03Library", "Ligazon"),
    check("haiLink", "gxLigazons", Checked),
    text("linkText", "gxLigazons", "", 30, "DeskBotonLigazons"),
    text("linkSetUp", "gxLigazons", "Set up", 30, "DeskBotonAxustes"),
    group("gxXanelasLib", "_03Library", "DeskXanelasLib"),
    text("txtCarpeta", "gxXanelasLib", "", 0, "Carpeta"),
    text("txtTexto", "gxXanelasLib", "", 0, "Texto"),
    text("txtComentario", "gxXanelasLib", "", 0, "Comentario"),
    text("txturl", "gxXanelasLib", "URL", 0, "MensaxeEnderezo"),
    text("txtMiniatura", "gxXanelasLib", "", 0, "DeskMiniatura"),
    text("txtActivar", "gxXanelasLib", "", 0, "Activar"),
    text("txtAncho", "gxXanelasLib", "", 0, "Ancho"),
    text("txtalto", "gxXanelasLib", "", 0, "alto"),
    text("txtUpload", "gxXanelasLib", "Upload", 0, "DeskBotonSubir"),
    text("txtup1", "gxXanelasLib", "Select a file", 0, "DeskTituloArquivo"),
    text("txtUp2", "gxXanelasLib", "You must select a file.", 0, "DeskAvisoSenArquivo"),
    text("txtUp3", "gxXanelasLib", "File type not allowed", 0, "DeskAvisoTipo"),
    text("libOk", "gxXanelasLib", "", 0, "PalabraAceptar"),
    text("libClose", "gxXanelasLib", "", 0, "PalabraCancelar"),
    text("txtArquivo", "gxXanelasLib", "", 0, "Archivo"),
    text("delelib", "gxXanelasLib", "", 60, "Borrar"),
    text("alertlibPregunta", "gxXanelasLib", "", 500, "DeskPreguntaBorrar"),
    text("txtMiniatura1", "gxXanelasLib", "Select thumbnail for:", 0, "DeskTituloMiniatura"),
    text("txtMiniatura2", "gxXanelasLib", "", 0, "ServImaxe"),
    text("txtMiniatura3", "gxXanelasLib", "You must select an image.", 0, "DeskAvisoSenImaxe"),
    text("txtMiniatura4", "gxXanelasLib", "The image must be jpg or png", 0, "DeskAvisoImaxeTipo"),
    text("txtInvalidURL", "gxXanelasLib", "Invalid URL", 0, "DeskAvisoURL"),
    text("txtad", "gxXanelasLib", "Direct access", 0, "DeskAccesoDirecto"),
    text("txtmenu", "gxXanelasLib", "Menu", 0, "Menu"),

    // Notes and diary.
    {"_02Notes", Kind::TabSheet, "PageControl1", "Notes", Scrolled},
    group("gxNotas", "_02Notes", "Notes"),
    check("haiAxenda", "gxNotas"),
    text("axendaLabel", "gxNotas", "", 0, "boton"),
    number("anchoLinea", "gxNotas", 3, {0, 30}, "AnchoBorde"),
    {"borderSele", Kind::ComboBox, "gxNotas", "dashed|dotted|double|groove|none|ridge|solid", NoFlag, 0, {}, {}, "DeskEstiloBorde"},
    colour("colorBorde", "gxNotas", BorderOrange, "MensaxeBorde"),
    group("gxFondoNotas", "_02Notes", "Fondo"),
    check("HaiFondoNotes", "gxFondoNotas"),
    {"EditFondoNote", Kind::Edit, "gxFondoNotas", "", ReadOnly, 0, {}, {}, "ServImaxeFondo"},
    button("SpeedButton9", "gxFondoNotas", "…"),
    button("borraFondoCabe2", "gxFondoNotas", "✖"),
    {"backPositionCabeNote", Kind::ComboBox, "gxFondoNotas", Positions, NoFlag, 1, {}, {}, "ServPosicionFondo"},
    {"backRepeatCabeNote", Kind::ComboBox, "gxFondoNotas", Repeats, NoFlag, 2, {}, {}, "ServRepeticionFondo"},
    colour("cFondoCabe2", "gxFondoNotas", White, "ServCorFondo"),
    colour("cFondoCabe3", "gxFondoNotas", White, "DeskCorFinal", Hidden),
    {"gxDegradadoNota", Kind::GroupBox, "gxFondoNotas", "", Nested},
    button("Ima_degradadoNon1", "gxDegradadoNota", "N"),
    button("Ima_degradadoLineal1", "gxDegradadoNota", "L", Flat),
    button("Ima_degradadoRadial1", "gxDegradadoNota", "R", Flat),
    group("gxCalendario", "_02Notes", "DeskCalendario"),
    colour("colorCalendar", "gxCalendario", Grey, "Cor"),
    text("mostraCalendario", "gxCalendario", "", 100, "DeskBotonCalendario"),
    text("diaAntes", "gxCalendario", "", 100, "DeskBotonDiaAntes"),
    text("diaDespois", "gxCalendario", "", 100, "DeskBotonDiaDespois"),
    text("engadirNota", "gxCalendario", "", 100, "DeskBotonNota"),
    group("gxData", "_02Notes", "DeskData"),
    {"FonteData", Kind::Edit, "gxData", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    button("SpeedButton23", "gxData", "A"),
    number("tamaFonteData", "gxData", 24, {4, 2000}, "Tamano"),
    check("boldFonteData", "gxData"),
    colour("corFonteData", "gxData", Black, "CorLetra"),
    group("gxNota", "_02Notes", "DeskNota"),
    colour("colorNotes", "gxNota", PaleYellow, "Fondo"),
    {"FonteNota", Kind::Edit, "gxNota", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    button("SpeedButton24", "gxNota", "A"),
    text("itemNota1", "gxNota", "", 100, "PaqueteTitulo"),
    text("itemNota2", "gxNota", "", 100, "Comentario"),
    number("tamaI1", "gxNota", 16, {4, 2000}, "DeskTamaTitulo"),
    colour("corI1", "gxNota", Black, "DeskCorTitulo"),
    number("tamaI2", "gxNota", 12, {4, 2000}, "DeskTamaComentario"),
    colour("corI2", "gxNota", Black, "DeskCorComentario"),
    text("itemNota3", "gxNota", "Send everyone", 100, "Texto"),
    number("tamaI3", "gxNota", 12, {4, 2000}, "DeskTamaTodos"),
    colour("corI3", "gxNota", Black, "DeskCorTodos"),
    text("ItemAta", "gxNota", "", 100, "Fin"),
    number("tamaItem4", "gxNota", 12, {4, 2000}, "DeskTamaFin"),
    colour("corI4", "gxNota", Black, "DeskCorFin"),
    check("SombraNote", "gxNota"),
    group("gxDialogosNotas", "_02Notes", "DeskDialogos"),
    text("borrarText", "gxDialogosNotas", "", 100, "DeskBotonBorrarNota"),
    text("sesionClose1", "gxDialogosNotas", "Close", 30, "DeskCancelarBorrado"),
    text("sesionAceptar1", "gxDialogosNotas", "Delete", 30, "DeskAceptarBorrado"),
    text("Edit23", "gxDialogosNotas", "Delete note", 0, "DeskTituloBorrado"),
    text("Edit27", "gxDialogosNotas", "Delete note", 0, "DeskPregunta"),
    text("borrarText1", "gxDialogosNotas", "Send to", 100, "DeskTituloEnvio"),
    text("borrarText2", "gxDialogosNotas", "Choose the student", 100, "Texto"),
    text("sesionClose2", "gxDialogosNotas", "Close", 30, "DeskCancelarEnvio"),
    text("sesionAceptar2", "gxDialogosNotas", "Save", 30, "DeskAceptarEnvio"),

    // The blink of the link outlines.
    timer("Timer3", 500),
    timer("Timer4", 1000),
    timer("Timer5", 1000),
    timer("Timer6", 1000),
    timer("Timer7", 1000),
};

// Gives the language key of the text a field starts with, whereas the key in the field's row is
// for its caption: sesionTitulo is captioned by PaqueteTitulo and starts with the text of
// DeskPecharSesion. A key may serve several fields, as PalabraAceptar does for sesionAceptar,
// datosAceptar, libOk and sesionAceptar3, but a field name stands here once. inicioLabel belongs
// to propRows, the other names to rows. Such texts reach the published site: NotesScript, for one,
// writes engadirNota and borrarText into the script.
const KeyedStart keyedStarts[] = {
    {"sesionAceptar", "PalabraAceptar"}, {"sesionClose", "PalabraCancelar"},
    {"NomeCompleto", "NomeCompleto"},    {"_01Contrasinal", "Contrasinal"},
    {"datosAceptar", "PalabraAceptar"},  {"datosClose", "PalabraCancelar"},
    {"Alumnado", "PanelAlumnos"},        {"tuser", "Usuario"},
    {"tfullname", "NomeUsu"},            {"tcur", "Cursos"},
    {"tgru", "Grupos"},                  {"deleusu", "Borrar"},
    // "Engadir" reads "Add filler letters" in the language files: the button adds a pupil.
    {"tnewUsu", "DeskEngadir"},          {"alertUsu", "DeskCubrirCampos"},
    {"alertUsuPregunta", "MBorraT"},     {"reloxosLabel", "DeskReloxo"},
    {"txtCarpeta", "Carpeta"},           {"txtTexto", "Texto"},
    {"txtComentario", "Comentario"},     {"txtMiniatura", "DeskMiniatura"},
    {"txtActivar", "Activar"},           {"txtAncho", "Ancho"},
    {"txtalto", "Alto"},                 {"libOk", "PalabraAceptar"},
    {"libClose", "PalabraCancelar"},     {"txtArquivo", "Archivo"},
    {"delelib", "Borrar"},               {"alertlibPregunta", "MBorraT"},
    {"txtMiniatura2", "ServImaxe"},          {"linkText", "Ligazon"},
    {"itemNota1", "PaqueteTitulo"},      {"itemNota2", "Comentario"},
    {"ItemAta", "Fin"},
    // The titles of the task bar's and the calendar's buttons.
    {"inicioLabel", "Inicio"},           {"usuariosLabel", "Usuarios"},
    {"mensaxesLabel", "Messenger"},      {"carpetasLabel", "XArquivos"},
    {"libreriaLabel", "DeskLibreria"},   {"axendaLabel", "DeskNota"},
    {"mostraCalendario", "DeskCalendario"}, {"diaAntes", "GalAnteriorBoton"},
    {"diaDespois", "GalSeguinteBoton"},  {"engadirNota", "MuroEngadir"},
    // "PalabraBorrar" reads "Delete the selected word": the button deletes a note.
    {"borrarText", "Borrar"},
    {"txtCoordinador", "DeskXestionProfes"}, {"sesionTitulo", "DeskPecharSesion"},
    {"sesionPregunta", "DeskPreguntaSaida"}, {"txtPersonalData", "DeskDatosPersoais"},
    {"txtBPD", "DeskMeusDatos"},             {"ph_nomecompleto", "DeskDebeValor"},
    {"ph_01contrasinal", "DeskDebeValor"},   {"okUsu", "DeskEngadidoSistema"},
    {"alertUsu1", "DeskAlumnoCurso"},        {"alertUsu2", "DeskAlumnoGrupo"},
    {"okUsu1", "DeskAlumnoBorrado"},         {"okUsu2", "DeskDatosGardados"},
    {"erAlldata", "DeskCubrirDatos"},        {"pwd_inicio", "DeskContrasinalDebe"},
    {"pwd_l", "DeskLonxitudeMinima"},        {"pwd_n", "DeskPoloMenosNumero"},
    {"pwd_c", "DeskPoloMenosMaiuscula"},     {"pwd_le", "DeskPoloMenosLetra"},
    {"txtUp4", "DeskFicheiroSenGardar"},     {"txtUp5", "DeskEscollerCartafol"},
    {"txtUp6", "Gardarcomo"},                {"txtUp7", "DeskSubstituirFicheiro"},
    {"txtUp8", "DeskEscribirNome"},          {"txtUp9", "DeskNomeCartafol"},
    {"txtUp11", "DeskEscollerCartafol"},     {"txtUp12", "Gardarcomo"},
    {"txtUp10", "DeskSubstituirFicheiro"},   {"txtUp13", "DeskEscribirNome"},
    {"txtUp14", "DeskNomeCartafol"},         {"sesionClose3", "UsuPechar"},
    {"sesionAceptar3", "PalabraAceptar"},    {"txtConfig", "DeskConfigurar"},
    {"linkSetUp", "DeskConfigurar"},         {"txturl", "DeskURL"},
    {"txtUpload", "DeskSubir"},              {"txtup1", "DeskEscollerFicheiro"},
    {"txtUp2", "DeskDebeFicheiro"},          {"txtUp3", "ServTipoNonPermitido"},
    {"txtMiniatura1", "DeskMiniaturaPara"},  {"txtMiniatura3", "DeskDebeImaxe"},
    {"txtMiniatura4", "DeskImaxeJpgPng"},    {"txtInvalidURL", "DeskURLNonValido"},
    {"txtad", "DeskAccesoDirecto"},          {"txtmenu", "Menu"},
    {"itemNota3", "DeskEnviarTodos"},        {"sesionClose1", "UsuPechar"},
    {"sesionAceptar1", "Borrar"},            {"Edit23", "DeskBorrarNota"},
    {"Edit27", "DeskBorrarNota"},            {"borrarText1", "DeskEnviarA"},
    {"borrarText2", "DeskEscollerAlumno"},   {"sesionClose2", "UsuPechar"},
    {"sesionAceptar2", "Gardar"},
};

// Captions for controls whose row has no key of its own: check boxes, radio buttons, the speed
// buttons of a choice, and the boxes posicion, _01Proctext and _01Pizarra, which are written in
// braces. Controls can share a key: Ima_degradadoLineal and Ima_degradadoLineal1 read alike, and
// the whiteboard's box and its check box both use Pizarra. A control given a key in its row should
// not be listed here too, or its caption would have two sources.
const CaptionKey captionKeys[] = {
    {"auto", "DeskAuto"},
    {"haiLinea", "haiBorde"},
    {"posicion", "DeskPosBarra"},
    {"PosBarAbaixo", "DeskAbaixo"},
    {"PosBarEsquerda", "Esquerda"},
    {"PosBarDereita", "Dereita"},
    {"PosBarArriba", "DeskArriba"},
    {"ckbFullScreen", "chkPantaComple"},
    {"haiUsu", "DeskHaiUsu"},
    {"pwdNum", "DeskNumero"},
    {"pwdCapital", "DeskMaiuscula"},
    {"pwdLeter", "DeskLetra"},
    {"haiFerramentas", "_01Herra"},
    {"HaiReloxo", "DeskReloxo"},
    {"haiDrag", "DeskArrastrar"},
    {"HaiCalc", "Calculadora"},
    {"haiMensaxes", "Messenger"},
    {"haiCarpetas", "XArquivos"},
    {"_01Proctext", "DeskProcesador"},
    {"HaiProcesador", "DeskProcesador"},
    {"_01Pizarra", "Pizarra"},
    {"HaiPizarra", "Pizarra"},
    {"haiLibreria", "DeskLibreria"},
    {"haiLink", "Ligazon"},
    {"haiAxenda", "Notes"},
    {"HaiFondoNotes", "DeskFondoNotas"},
    {"boldFonteData", "negritaEntrada"},
    {"SombraNote", "haiSombra"},
    // The choices read as what they are ("Linear gradient"), not as a letter.
    {"Ima_degradadoNon", "Ima_degradadoNon"},
    {"Ima_degradadoLineal", "Ima_degradadoLineal"},
    {"Ima_degradadoRadial", "Ima_degradadoRadial"},
    {"Ima_degradadoNon1", "Ima_degradadoNon"},
    {"Ima_degradadoLineal1", "Ima_degradadoLineal"},
    {"Ima_degradadoRadial1", "Ima_degradadoRadial"},
    {"esquinaCurva", "esquinaCurva"},
    {"esquinaRecta", "esquinaRecta"},
};
// clang-format on

} // namespace

// The controls of the shared publishing tab, from the page title and margins to the task bar and
// credits. The span takes its length from the array, so a row added to propRows needs no count
// changed. NotesStylesheet reads marLef, marDe, marSu and MarIn from here together with fields of
// EditorRows, so a form for the notes tool needs both tables.
std::span<const ControlRow> LookRows()
{
    // The array has static storage, so the view stays valid for the whole run and the caller has
    // nothing to free.
    return propRows;
}

// The controls of the desktop's own four tabs, followed by the five timers. The view points at the
// constant table itself and copies nothing, so rows cannot be changed through it.
std::span<const ControlRow> EditorRows()
{
    return rows;
}

// Pairs of field name and language key, for fields of both row tables. The table holds keys, not
// texts, so the wording has to be fetched in the current language. Not each text row has an entry,
// calcLabel for example, so a caller must allow for a field that is missing.
std::span<const KeyedStart> KeyedStartTexts()
{
    return keyedStarts;
}

// Pairs of control name and language key, again covering both row tables: auto and esquinaRecta
// belong to propRows, HaiPizarra to rows. Buttons such as SpeedButton7 have no entry, as their row
// gives them just a glyph.
std::span<const CaptionKey> CaptionKeys()
{
    return captionKeys;
}

} // namespace desktop
