// js/plexonDesktop.js: the desktop page's script, put together from the
// fragments under assets/script by the editor's switches. The author's texts
// and the tool folders' names go in as script string literals.

#include "desktop_files.h"
#include "desktop_notes.h"
#include "desktop_site.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace desktop {

namespace {

using field::latin;
using field::on;
using field::text;

// Loads one script piece and replaces its placeholders with the given values. Pieces without
// placeholders pass no values and use the empty default.
QString fragment(const char *name, const QHash<QString, QString> &values = {})
{
    // The pieces are Qt resources, as the leading ":/" shows, so they are read from the program
    // and not from the disk: "ready.js" becomes ":/desktop/script/ready.js". The name must match
    // the resource entry exactly, including case.
    return pagekit::FillTemplate(QStringLiteral(":/desktop/script/") + latin(name), values);
}

// The name under which the generator copies a tool folder into the site.
QString siteFolder(const QString &folder)
{
    // Trimming comes before the test, so a path of nothing but spaces counts as no folder.
    const QString trimmed = folder.trimmed();
    // The save names its archive folders with the same pair of calls, last path part and then
    // sanitizing. The script's setting has to name the folder as it is copied, or the page would
    // look for one that is not there.
    return trimmed.isEmpty() ? QString() : shell::SanitizeFileName(shell::FileNamePart(trimmed));
}

} // namespace

// Builds the whole script as one string and only reads the form. The switches are worked out
// first; the same booleans then decide which settings are written, which openers go into the ready
// handler and which function fragments are appended. A feature's condition therefore belongs in
// its boolean here, not at the single places of use, or a button could be wired to functions that
// were left out.
QString DesktopScript(const formkit::Form &form)
{
    const bool bottom = on(form, "PosBarAbaixo");
    const bool top = on(form, "PosBarArriba");
    const bool left = on(form, "PosBarEsquerda");
    // A side bar is whatever is neither bottom nor top. Left is asked for by name further down and
    // right is the fallback, so a form with no position chosen yields a right-hand bar.
    const bool side = !bottom && !top;
    const bool clock = on(form, "HaiReloxo");
    const bool tools = on(form, "haiFerramentas");
    const QString files = FileManagerFolder(form);
    // The check box alone is not enough: without a folder name the file manager counts as off, and
    // the editor and the whiteboard go off with it.
    const bool fileManager = on(form, "haiCarpetas") && !files.isEmpty();
    // The text editor and the whiteboard keep their files in the file manager's folders.
    const bool editor = on(form, "HaiProcesador") && fileManager;
    const bool board = on(form, "HaiPizarra") && fileManager;
    const QString calculator = text(form, "calctxt");
    // Needs the tools switch, its own switch and a chosen page. The later code can therefore split
    // the path without testing for an empty one.
    const bool calc = tools && on(form, "HaiCalc") && !calculator.isEmpty();
    const QString messenger = field::linkedName(form, "DirectorioMessenger");
    const bool mese = on(form, "haiMensaxes") && !messenger.isEmpty();
    const bool notes = on(form, "haiAxenda");
    const bool library = on(form, "haiLibreria");

    // Two ways of writing a field as a script value: quoted gives a string literal for texts,
    // value gives a bare number for spin boxes.
    const auto quoted = [&form](const char *name) { return pagekit::Quoted(text(form, name)); };
    const auto value = [&form](const char *name) { return QString::number(pagekit::SpinValue(form, name)); };
    // Each entry is one "key: value" pair of the plxSet object. The entries are joined with commas
    // at the end, so an optional one can be left out without leaving a stray comma. The keys stand
    // unquoted and must be valid script identifiers, which may not begin with a digit;
    // "_01Contrasinal" qualifies through its underscore.
    QStringList settings = {
        QStringLiteral("sesionTitulo: ") + quoted("sesionTitulo"),
        QStringLiteral("sesionPregunta: ") + quoted("sesionPregunta"),
        QStringLiteral("sesionClose: ") + quoted("sesionClose"),
        QStringLiteral("sesionAceptar: ") + quoted("sesionAceptar"),
        QStringLiteral("okUsu2: ") + quoted("okUsu2"),
        QStringLiteral("axendaLabel: ") + quoted("axendaLabel"),
        QStringLiteral("mensaxesLabel: ") + quoted("mensaxesLabel"),
        QStringLiteral("carpetasLabel: ") + quoted("carpetasLabel"),
        QStringLiteral("files: ") + pagekit::Quoted(files),
        QStringLiteral("messenger: ") + pagekit::Quoted(messenger),
    };
    // The user administration's texts, and the minimum password length.
    for (const char *name : {"txtPersonalData", "txtBPD", "Alumnado", "tnewUsu", "NomeCompleto", "_01Contrasinal",
                             "tuser", "tfullname", "tcur", "tgru", "ph_nomecompleto", "ph_01contrasinal",
                             "datosClose", "datosAceptar", "deleusu", "alertUsuPregunta", "alertUsu", "alertUsu1",
                             "alertUsu2", "erAlldata", "pwd_inicio", "okUsu", "okUsu1", "txtCoordinador"})
        settings << latin(name) + QStringLiteral(": ") + quoted(name);
    // These come from the interface language and not from the form, with the language key doubling
    // as the setting's name. "profes" and "Profes" are two separate settings, as script keys are
    // case-sensitive.
    for (const char *key : {"profes", "Profes", "Engadir", "Cursos", "Grupos"})
        settings << latin(key) + QStringLiteral(": ") + pagekit::Quoted(shell::UiText(latin(key)));
    settings << QStringLiteral("minPassword: ") + value("SpinEdit1");
    // What the desktop's windows say of their own (titles, placeholders, the folder buttons'
    // hints), in the interface language.
    for (const auto &[setting, key] : {std::pair{"currentPassword", "DeskContrasinalActual"},
                                       std::pair{"wrongPassword", "DeskContrasinalActualMal"},
                                       std::pair{"libRefused", "DeskLibRefugados"},
                                       std::pair{"usersFull", "DeskContasCheas"},
                                       std::pair{"libFull", "DeskLibCheo"},
                                       std::pair{"libDisk", "ServidorDiscoCheo"},
                                       std::pair{"errorTitle", "MErro"},
                                       std::pair{"emptyField", "DeskCampoValor"},
                                       std::pair{"boardTitle", "Pizarra"},
                                       std::pair{"linksTitle", "CkLinks"},
                                       std::pair{"popUp", "DeskEmerxente"},
                                       std::pair{"openFolder", "DeskAbrirCartafol"},
                                       std::pair{"newFolder", "PaxNovoCartafol"},
                                       std::pair{"deleteFolder", "PaxBorrarCartafol"},
                                       std::pair{"treeLoading", "XaCargando"}})
        settings << latin(setting) + QStringLiteral(": ") + pagekit::Quoted(shell::UiText(latin(key)));
    // The one path in calctxt is split into the copied folder's name and the page's file name.
    // Only the folder goes through the sanitizing; the page name is written as it stands. Without
    // a calculator these keys are missing from plxSet, so only code added under the same condition
    // may read them.
    if (calc)
        settings << QStringLiteral("calcW: ") + value("calcW") << QStringLiteral("calcH: ") + value("calcH")
                 << QStringLiteral("calcLabel: ") + quoted("calcLabel")
                 << QStringLiteral("calcFolder: ") +
                        pagekit::Quoted(siteFolder(shell::FolderPart(calculator)))
                 << QStringLiteral("calcPage: ") + pagekit::Quoted(shell::FileNamePart(calculator));
    if (editor)
        settings << QStringLiteral("editorW: ") + value("anchoProcesador")
                 << QStringLiteral("editorLabel: ") + quoted("procesadorLabel")
                 << QStringLiteral("noFile: ") + quoted("txtUp4")
                 << QStringLiteral("closeText: ") +
                        pagekit::Quoted(shell::RemoveAmpersands(shell::UiText(QStringLiteral("BConfigPechar"))));
    // TextRefusalsScript goes in without quoting, so what it returns has to be a script expression
    // already. The ampersands are removed from the interface texts because they mark keyboard
    // shortcuts in desktop captions and would show as plain characters on a web page.
    if (editor) {
        settings << QStringLiteral("work: ") + pagekit::Quoted(FileManagerWork(form))
                 << QStringLiteral("textRefusals: ") + TextRefusalsScript();
        for (const char *name : {"txtUp5", "txtUp6", "txtUp7", "txtUp8", "txtUp9"})
            settings << latin(name) + QStringLiteral(": ") + quoted(name);
        for (const auto &[name, key] :
             {std::pair{"saveText", "Gardar"}, std::pair{"saveAsText", "Gardarcomo"}, std::pair{"openText", "Abrir1"},
              std::pair{"errorText", "MError"}, std::pair{"cancelText", "PalabraCancelar"},
              std::pair{"acceptText", "eAceptar"}, std::pair{"folderText", "Carpeta"},
              std::pair{"deleteText", "Borrar"}, std::pair{"deleteQuestion", "MBorraT"}})
            settings << latin(name) + QStringLiteral(": ") +
                            pagekit::Quoted(shell::RemoveAmpersands(shell::UiText(latin(key))));
    }
    if (board)
        settings << QStringLiteral("board: ") + pagekit::Quoted(field::linkedName(form, "DirectorioPizarra"));

    // The library's and the links' texts and the size of a new link.
    const bool links = on(form, "haiLink");
    // Library and links share these texts, so either switch brings in the whole set.
    if (library || links) {
        for (const char *name : {"txtCarpeta", "txtTexto", "txtComentario", "txturl", "txtMiniatura", "txtActivar", "txtAncho",
                                 "txtalto", "txtad", "txtmenu", "txtConfig", "libreriaLabel", "linkSetUp", "txtUpload", "libClose",
                                 "libOk", "delelib", "alertlibPregunta", "txtMiniatura1", "txtMiniatura2", "txtMiniatura3",
                                 "txtMiniatura4", "txtup1", "txtArquivo", "txtUp2", "txtUp3", "txtInvalidURL"})
            settings << latin(name) + QStringLiteral(": ") + quoted(name);
        for (const char *key : {"Subindo", "Configurando"})
            settings << latin(key) + QStringLiteral(": ") + pagekit::Quoted(shell::UiText(latin(key)));
        settings << QStringLiteral("valAncho: ") + value("valAncho") << QStringLiteral("valalto: ") + value("valalto");
    }

    // The variables are declared at the top level, ahead of the other fragments, so that the ready
    // handler and the functions share them. The object opened by "plxSet = {" is closed after the
    // join below; a new setting must be added to the list before that point.
    QString globals;
    if (clock)
        globals += QStringLiteral("var clock, digit_to_name, digits, positions, digit_holder, st; ");
    globals += QStringLiteral(
        "var userType, actualuser, userName, userCur, userGru; var users = [], names = [], curs = [], grus = []; "
        "var lib_url = [], lib_w = [], lib_h = [], lib_txt = [], lib_co = []; "
        "var link_url = [], link_w = [], link_h = [], link_txt = [], link_ht = [], link_pu = []; "
        "var teacher = [], teacherName = [], tea = [], teacur = [], teagru = []; var plxSet = { ");
    globals += settings.join(QStringLiteral(", ")) + QStringLiteral(" };");

    QString openers;
    if (notes)
        openers += fragment("ready_notes.js");
    if (mese)
        openers += fragment("ready_mese.js");
    if (fileManager)
        openers += fragment("ready_fold.js");
    // The fragment serves both features, but the links button is wired only when links are on. Its
    // handler listens to touch and click alike; preventDefault on the touch keeps the browser from
    // sending a click after it, which would call getLinks a second time.
    if (library || links)
        openers += fragment("ready_library.js",
                            {{QStringLiteral("LINKS_OPENER"),
                              links ? QStringLiteral("    $('#buttonLnk').on('touchstart click', function (e) { e.preventDefault(); "
                                                     "getLinks(); });\n")
                                    : QString()}});
    // Kept apart from the other openers because they fill a placeholder of their own in ready.js.
    // The clock's entry needs both the tools and the clock, while the clock itself runs without
    // the tools.
    QString toolOpeners;
    if (tools && clock)
        toolOpeners += fragment("ready_tools_clock.js");
    if (calc)
        toolOpeners += fragment("ready_calc.js");
    if (editor)
        toolOpeners += fragment("ready_editor.js");
    if (board)
        toolOpeners += fragment("ready_board.js");

    // The credit is a line comment, so it has to stay a single line and needs the newline after
    // it; otherwise the globals would be commented out.
    QString script = QStringLiteral("//") + shell::CreditLine + QLatin1Char('\n') + globals + QLatin1Char('\n');
    // Inner fragments are filled before they are handed to the outer one, as with DRAG inside the
    // clock. A feature that is off passes an empty string, so that its placeholder disappears.
    script += fragment(
        "ready.js",
        {{QStringLiteral("CLOCK"),
          clock ? fragment("ready_clock.js",
                           {{QStringLiteral("DRAG"), on(form, "haiDrag")
                                                         ? QStringLiteral("    clock.draggable();\n")
                                                         : QString()}})
                : QString()},
         {QStringLiteral("OPENERS"), openers},
         {QStringLiteral("TOOLS"), toolOpeners},
         {QStringLiteral("SIDE"),
          side ? fragment("ready_side.js") : QString()},
         {QStringLiteral("FULL"), on(form, "ckbFullScreen") ? fragment("ready_full.js") : QString()},
         {QStringLiteral("LINKS"), on(form, "haiLink") ? fragment("ready_links.js") : QString()}});

    script += fragment("teachers.js");

    // The bar's inner border, its shadow when open and the size the start button animates.
    const char *border = bottom ? "borderTopWidth"
                         : top  ? "borderBottomWidth"
                         : left ? "borderRightWidth"
                                : "borderLeftWidth";
    // The same edge as above in style sheet spelling: a bottom bar gives borderTopWidth and
    // border-top-width. Both chains must test the positions in the same order, or the two names
    // would mean different edges.
    const char *borderCss = bottom ? "border-top-width"
                            : top  ? "border-bottom-width"
                            : left ? "border-right-width"
                                   : "border-left-width";
    // The offsets throw the shadow away from the screen edge, so a bottom bar uses -4px
    // vertically, which is upwards. The colour is appended later: a left bar ends up with "4px 0px
    // 2px 0px rgba(50, 50, 50, 0.5)". With the shadow off, zeros keep the value valid.
    const char *shadow = !on(form, "SombraIma") ? "0px 0px 0px 0px"
                         : bottom               ? "0px -4px 2px 0px"
                         : top                  ? "0px 4px 2px 0px"
                         : left                 ? "4px 0px 2px 0px"
                                                : "-4px 0px 2px 0px";
    // The menus open beside their buttons; a button the page lacks places nothing.
    QString place;
    // The edge serves as both the style property and the member read from position(). For "nav",
    // "toolsBut" and "left" the line reads: if ($('#toolsBut').length) $('#nav li ul').css('left',
    // $('#toolsBut').position().left + 'px'); The length test matters because jQuery's position()
    // gives undefined for an empty selection, and reading left from it would stop the script.
    const auto along = [&place](const char *menu, const char *button, const char *edge) {
        place += QStringLiteral("    if ($('#%2').length) $('#%1 li ul').css('%3', $('#%2').position().%3 + 'px');\n")
                     .arg(latin(menu), latin(button), latin(edge));
    };
    // On a horizontal bar the buttons lie side by side, so menus are aligned by left; on a side
    // bar they are stacked and top is used.
    if (!side) {
        along("nav", "toolsBut", "left");
        if (library)
            along("libnav", "libBut", "left");
    } else if (library) {
        along("libnav", "libBut", "top");
        along("linknav", "linkBut", "top");
        along("nav", "toolsBut", "top");
    }
    // Most of these values are plain words set into the fragment's own code, but NO_OWN_DATA and
    // PLACE are whole script lines and carry their own line ends. When haiUsu is off, the inserted
    // line removes the button from the page at run time.
    script += fragment(
        "shell.js",
        {{QStringLiteral("BORDER"), latin(border)},
         {QStringLiteral("BORDER_CSS"), latin(borderCss)},
         {QStringLiteral("LINE"), on(form, "haiLinea") ? QStringLiteral("1px") : QStringLiteral("0px")},
         {QStringLiteral("SHADOW"), latin(shadow) + QStringLiteral(" rgba(50, 50, 50, 0.5)")},
         {QStringLiteral("SIZE"), side ? QStringLiteral("height") : QStringLiteral("width")},
         {QStringLiteral("NO_OWN_DATA"),
          on(form, "haiUsu") ? QString() : QStringLiteral("                $('#buttonUsu').remove();\n")},
         {QStringLiteral("PLACE"), place}});
    script += fragment("admin.js");
    // Links alone also bring in library.js, matching the shared texts and the shared opener above.
    if (library || links)
        script += fragment("library.js");
    if (links)
        script += fragment("links.js");
    if (notes)
        script += fragment("notes.js", {{QStringLiteral("FILTER"), NoteFilterScript()}});
    if (mese)
        script += fragment("mese.js");
    if (fileManager)
        script += fragment("fold.js");
    if (editor)
        script += fragment("text_files.js");
    if (clock)
        script += fragment("clock.js");
    // Only the two side positions reach this, so whatever is not left is right.
    if (side)
        script += fragment("place_name.js",
                           {{QStringLiteral("EDGE"), left ? QStringLiteral("left") : QStringLiteral("right")}});
    return script;
}

// The path is joined without a separator, so root must end with one: "/site/" gives
// "/site/js/plexonDesktop.js", whereas "/site" would give "/sitejs/plexonDesktop.js".
void WriteDesktopScript(const formkit::Form &form, const QString &root)
{
    pagekit::WriteLines(root + QStringLiteral("js/plexonDesktop.js"), pagekit::TextLines(DesktopScript(form)));
}

} // namespace desktop
