/*
 * Turns the fields of the editor form into a published file exchange site: PHP settings and
 * handlers, an index page, stylesheets and a page script. GeneratePages drives the work. It
 * obtains the site folder, settles the allowed extensions, creates and guards the folders, copies
 * the shipped pictures, fonts and libraries, and then writes the generated files. The functions
 * that return a QStringList build text without touching the disk, one list entry for each line of
 * the output. GeneratePages and WriteServerScripts write those lists out. The page script and the
 * server functions receive the same extension list and the same size limit, so browser and server
 * agree on what may be uploaded.
 */
#include "xarquivos_site.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_head.h"
#include "pagekit/arrow_font.h"
#include "pagekit/capture_mix.h"
#include "pagekit/font_face.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_fields.h"
#include "server/frame/server_frame.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace server::xarquivos {

namespace {

using namespace server::fields;

// The text comes back raw. Each caller escapes it for the place it goes to: toHtmlEscaped in the
// page, pagekit::Quoted in the script, PhpSingleQuoted in the PHP functions.
QString ui(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

// webFamily has to be one of the face names that PageStylesheetLines declares with FontFaceRule
// (fontTit, fontPes, fontModal). With another name the rule would refer to a font face the
// stylesheet never defines.
QString family(const formkit::Form &form, const char *field, const char *webFamily)
{
    return pagekit::FontFamily(text(form, field), QString::fromLatin1(webFamily));
}

// The templates have one COMMENT_LINES placeholder, so the lines are joined into a single string
// here. Code that builds a file line by line adds PhpCommentLines directly instead.
QString commentLines()
{
    return PhpCommentLines().join(QLatin1Char('\n'));
}

// The filled template is split into lines again because WriteLines takes a list. A value that
// itself holds line breaks, such as COMMENT_LINES, therefore ends up as several lines of the file.
void writeTemplate(const QString &asset, const QString &path, const QHash<QString, QString> &values)
{
    pagekit::WriteLines(path, pagekit::TextLines(pagekit::FillTemplate(asset, values)));
}

// The boxes of the allowed extensions, in their order.
const struct
{
    // The component's name on the form, with its exact spelling: some begin with "check" and
    // others with "Check".
    const char *box;
    // Written without the dot, and not always the box's own name: checkOGA adds "ogg".
    const char *extension;
} ExtensionBoxes[] = {
    {"checkJPG", "jpg"},  {"checkGIF", "gif"},  {"checkPNG", "png"},  {"checkBMP", "bmp"},
    {"checkSVG", "svg"},  {"checkMP4", "mp4"},  {"checkOGV", "ogv"},  {"checkWebm", "webm"},
    {"checkTXT", "txt"},  {"checkPDF", "pdf"},  {"checkMP3", "mp3"},  {"checkOGA", "ogg"},
    {"CheckODT", "odt"},  {"CheckODS", "ods"},  {"CheckODP", "odp"},  {"CheckSXW", "sxw"},
    {"CheckSXC", "sxc"},  {"CheckSXI", "sxi"},  {"checkZIP", "zip"},  {"checkRAR", "rar"},
    {"checkTAR", "tar"},  {"check7Z", "7z"},    {"checkGZIP", "gzip"}, {"checkBZ2", "bz2"},
};

// Decides whether the site gets a copy of ViewerJS. Just the six office boxes count, so "odt"
// typed by hand in Edit6 while the boxes are unticked does not bring the viewer along.
bool anyOfficeBox(const formkit::Form &form)
{
    for (const char *box : {"CheckODT", "CheckODS", "CheckODP", "CheckSXW", "CheckSXC", "CheckSXI"})
        if (checked(form, box))
            return true;
    return false;
}

// The header's height allowance and the viewer's offsets follow the header's size.
int headerSize(const formkit::Form &form)
{
    return pagekit::SpinValue(form, "titTama");
}

// The same credit texts as in the PHP files, wrapped as a CSS comment of three lines for the top
// of a stylesheet.
QStringList creatorBlockComment()
{
    // value() gives an empty string for an index the list does not have, so the closing mark is
    // written even with fewer than three texts. An unclosed comment would swallow the rules that
    // follow it.
    const QStringList texts = CommentTexts();
    return {QStringLiteral("/*") + texts.value(0), texts.value(1), texts.value(2) + QStringLiteral("*/")};
}

// Returns the background declarations for one picture field, or nothing when the field is empty,
// in which case the rule is left with the background colour its caller adds. The position and
// repeat arguments are names of form fields, not CSS values.
QString backgroundImage(const formkit::Form &form, const char *picture, const char *position,
                        const char *repeat)
{
    const QString file = text(form, picture);
    if (file.isEmpty())
        return {};
    // The address is relative to the css folder, and GeneratePages copies the picture to
    // css/images under the same last path part. A field holding "C:/fotos/fondo.png" gives
    // url("images/fondo.png"). Change the two places together.
    return QStringLiteral("background-image:url(\"images/") +
           pagekit::ScriptString(shell::FileNamePart(file)) + QStringLiteral("\");background-position:") +
           text(form, position) + QStringLiteral(";background-repeat:") + text(form, repeat) +
           QLatin1Char(';');
}

// One text shared by the guard pages of the data folders and the placeholder pages of the site's
// other folders.
QString placeholderPage()
{
    return QStringLiteral("XARQUIVOS");
}

} // namespace

// Collects the extensions of the ticked boxes, then "text", then whatever was typed in Edit6. It
// also rewrites Edit6 with the cleaned text, which is why the form is not const. Duplicates stay:
// "jpg" typed while checkJPG is ticked is listed twice. The letter case of typed entries is kept.
QStringList AllowedExtensions(formkit::Form &form)
{
    QStringList allowed;
    for (const auto &box : ExtensionBoxes)
        if (checked(form, box.box))
            allowed.append(QString::fromLatin1(box.extension));
    // This one has no box on the form, so it is in the list even when nothing is ticked.
    allowed.append(QStringLiteral("text"));
    auto *extra = form.find<QLineEdit>(QStringLiteral("Edit6"));
    // Without the field the list ends with the boxes and "text".
    if (!extra)
        return allowed;
    QString typed = extra->text().trimmed();
    // Spaces go from the inside as well as the ends, because the pieces are compared whole: in
    // "psd, php" the second piece would otherwise be " php" and the anchored pattern would not
    // match it.
    typed.remove(QLatin1Char(' '));
    extra->setText(typed);
    if (typed.isEmpty())
        return allowed;
    // Pages a browser would run and scripts a server would run are never allowed: they leave the
    // field and the list (the server refuses them as well).
    static const QRegularExpression refused(
        QStringLiteral("^\\.?(html?|xhtml|xht|shtml|mhtml?|svgz|m?js|php[0-9]?|phtml|phar|pht|phps|cgi|pl|asp|aspx|jsp|htaccess)$"),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern is anchored at both ends and takes an optional leading dot, so a piece is
    // refused only as a whole. "PSD,php5,.html,dwg" loses php5 and .html and leaves "PSD,dwg" both
    // in the field and in the list. Case does not matter, so "PHP5" goes too.
    QStringList pieces = typed.split(QLatin1Char(','));
    pieces.removeIf([](const QString &piece) { return refused.match(piece).hasMatch(); });
    extra->setText(pieces.join(QLatin1Char(',')));
    // A comma at the end of the text leaves an empty last piece, which is not added: "psd,dwg,"
    // gives psd and dwg. When the refusal has removed all the pieces, the loop does not run.
    for (int i = 0; i < pieces.size(); ++i)
        if (i < pieces.size() - 1 || !pieces[i].isEmpty())
            allowed.append(pieces[i]);
    return allowed;
}

// Builds php/cfg.php, the constants that the index page and the server scripts include. work is
// the name of the data folder. previous supplies the two random values of an earlier publication,
// so that publishing again does not lose them.
QStringList SettingsLines(const formkit::Form &form, const QString &work, const PreviousSettings &previous)
{
    // Turns a field in megabytes into bytes. The cast comes before the multiplication because 2048
    // * 1024 * 1024 is 2147483648, one more than a 32-bit int can hold. A value of 5 gives
    // "5242880".
    const auto bytes = [&](const char *name) {
        return QString::number(static_cast<qint64>(pagekit::SpinValue(form, name)) * 1024 * 1024);
    };
    // A path relative to the site, ending in a slash. With work "abc" it is
    // "plexonWorkFiles/abc/", and the shared folder below becomes
    // "plexonWorkFiles/abc/abc_Shared/".
    const QString base = QStringLiteral("plexonWorkFiles/") + work + QLatin1Char('/');
    QStringList lines{QStringLiteral("<?php")};
    lines += PhpCommentLines();
    // The value is escaped for a double-quoted PHP string, but the name is written as it is, so it
    // must be a plain literal. The sizes are written as quoted strings too.
    const auto define = [&](const char *name, const QString &value) {
        lines.append(QStringLiteral("define (\"") + QString::fromLatin1(name) + QStringLiteral("\", \"") +
                     PhpString(value) + QStringLiteral("\");"));
    };
    // These three limits exist only in the settings. The limit in UpDown5 takes another way:
    // PageScriptLines and WriteServerScripts put it into their templates.
    define("sizeMax", bytes("UpDown1"));
    define("sizeMaxUser", bytes("UpDown2"));
    define("sizeMaxProf", bytes("UpDown4"));
    // The three suffixes must be spelled as in the loop of GeneratePages that creates the folders.
    // Otherwise the settings would name folders that were neither created nor guarded.
    define("sharedFold", base + work + QStringLiteral("_Shared/"));
    define("profeFold", base + work + QStringLiteral("_Profesorado/"));
    define("aluFold", base + work + QStringLiteral("_Alumnado/"));
    // The index's name and the key of the personal folders' names are random: nobody who knows
    // the shared folder's address builds another user's (or the index's). A publication over the
    // site keeps both, or its users' folders and the index would no longer be read.
    const QString settings = QStringLiteral("php/cfg.php");
    // The pattern contains this site's own work folder, escaped because a folder name may hold
    // characters with a meaning in a regular expression. An index path under a different work name
    // does not fit it.
    const QRegularExpression index(QRegularExpression::escape(base + work) + QStringLiteral("_[0-9a-f]{32}\\.xml"));
    // The fresh name is passed as a function, so no random name is made at this point unless kept
    // calls it.
    define("xmlFile", previous.kept(settings, QStringLiteral("xmlFile"), index,
                                    [&] { return base + DataFolderName(work, QStringLiteral(".xml")); }));
    // The pattern expects 64 lowercase hex digits, which is what 32 bytes come to in hex. If the
    // length given to FreshKey changes, the pattern has to change with it, or a key already in use
    // would no longer be recognised.
    define("folderKey", previous.kept(settings, QStringLiteral("folderKey"),
                                      QRegularExpression(QStringLiteral("[0-9a-f]{64}")),
                                      [] { return FreshKey(32); }));
    lines.append(QStringLiteral("?>"));
    return lines;
}

// Builds index.php. Other programs read this page by line, so an entry must not be split, merged
// or moved lightly. Everything up to the three caption lines is added whatever is ticked. The
// optional header and recorder lines come later, so ticking them does not shift the captions. With
// three comment lines, the title is the ninth entry and the five scripts are the tenth to
// fourteenth.
QStringList IndexPageLines(const formkit::Form &form)
{
    const QStringList comments = PhpCommentLines();
    QStringList lines{QStringLiteral("<?php"), QStringLiteral("//XestorArquivos")};
    lines += comments;
    // The order counts. The guard script comes first because plx_start_session is called right
    // after it, and paraUsu.php defines profUname and uName, which the next include needs to build
    // its path. With an empty profUname and uName "escola" that path is escola/escola_lib.php
    // beside the page. The block stands before the doctype because PHP can send headers only
    // before page output.
    lines.append(QStringLiteral(
        "require_once __DIR__ . \"/php/plexonGuard.php\";plx_start_session();$slogin_noauthpage = 0;"
        "$slogin_pagetitle = \"\";include_once __DIR__ . \"/php/paraUsu.php\";"
        "include_once __DIR__ . \"/\" . profUname . uName . \"/\" . uName . \"_lib.php\";"
        "include __DIR__ . \"/php/cfg.php\";include_once __DIR__ . \"/php/plexonFileManagerFunctions.php\";"
        "error_reporting(E_ALL & ~E_NOTICE);"));
    lines.append(QStringLiteral("?>"));
    // The token is a PHP expression left in the page, so it is worked out at each request and not
    // fixed when the site is published. It is escaped because it sits inside an attribute.
    lines.append(QStringLiteral("<!DOCTYPE html>") + pagekit::HtmlOpenTag() + QStringLiteral(
        "<head><meta charset=\"utf-8\"><meta name=\"robots\" content=\"noindex\">"
        "<meta name=\"plexon-token\" content=\"<?php echo htmlspecialchars(fslogin_token(), ENT_QUOTES); ?>\">"
        "<link type=\"text/css\" href=\"css/jqueryFileTree.css\" rel=\"stylesheet\"/>"
        "<link type=\"text/css\" href=\"css/plexonFileManager.css\" rel=\"stylesheet\"/>"
        "<link type=\"text/css\" href=\"css/uploadfile.css\" rel=\"stylesheet\"/>"));
    lines.append(QStringLiteral("<title>") + pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).toHtmlEscaped() + QStringLiteral("</title>"));
    // The source goes into the attribute unescaped, which is enough for the fixed paths passed
    // here but not for text from the form.
    const auto scriptElement = [](const char *source) {
        return QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"") +
               QString::fromLatin1(source) + QStringLiteral("\"></script>");
    };
    // The upload plugin fetches the form plugin from the Internet when the page has none, so the
    // page loads the copy beside it first, on the plugin's own line (other programs count lines).
    for (const char *source : {"plexonFiles/js/jquery.js", "plexonFiles/js/jquery-ui.min.js",
                               "js/jqueryFileTree.js", "js/jquery.uploadfile.min.js",
                               "js/plexonFileManager.js"})
        lines.append((QLatin1String(source) == QLatin1String("js/jquery.uploadfile.min.js")
                          ? scriptElement("js/jquery.form.js")
                          : QString()) +
                     scriptElement(source));
    // The head is closed and the body opened on the arrow script's own entry, so they add no entry
    // before the captions.
    lines.append(pagekit::ArrowButtonsScriptElement() + QStringLiteral("</head><body>"));
    // One caption a line, whole after its digit: other programs read them there.
    const auto caption = [&](const char *name) {
        // A double hyphen inside an HTML comment can end it early, so the first hyphen of a pair
        // becomes an entity: "a--b" is written as "a&#45;-b", which a reader that decodes entities
        // turns back into the same caption.
        return pagekit::XmlText(text(form, name)).replace(QStringLiteral("--"), QStringLiteral("&#45;-"));
    };
    // The digit tells a reader which caption follows. The first two are also the visible labels of
    // the tabs below, while the third is passed to the page script under its field name.
    lines.append(QStringLiteral("<!--1") + caption("Edit9") + QStringLiteral("-->"));
    lines.append(QStringLiteral("<!--2") + caption("Edit10") + QStringLiteral("-->"));
    lines.append(QStringLiteral("<!--3") + caption("Edit11") + QStringLiteral("-->"));
    // title and glyph are inserted as they come, so callers pass titles already escaped by html().
    // In the butfont class the glyph is drawn with the Plexon_arrows font, which is why most
    // buttons contain a single letter. The butnf class uses an ordinary font.
    const auto button = [&](const char *id, const char *classes, const QString &title,
                            const QString &glyph) {
        return QStringLiteral("<p id=\"") + QString::fromLatin1(id) + QStringLiteral("\" class=\"") +
               QString::fromLatin1(classes) + QStringLiteral("\" title=\"") + title +
               QStringLiteral("\">") + glyph + QStringLiteral("</p>");
    };
    // The logout button lives inside the header, so a page without the header has no bCloseSesion
    // element either. The stylesheet and the page script read the same box to allow for the
    // missing bar.
    if (checked(form, "mostraCabeceira"))
        lines.append(QStringLiteral("<div id=\"header\"><p id=\"hTit\">") + html(form, "Tit") +
                     QStringLiteral("</p>") +
                     button("bCloseSesion", "butfont butRi but", html(form, "textLogout"),
                            QStringLiteral("z")) +
                     QStringLiteral("<p id=\"hUser\"></p></div>"));
    // Opens the sidebar and contentTabs blocks and leaves both open. The tabs go inside them, and
    // the line after the recorder button closes them.
    lines.append(QStringLiteral("<div id=\"sidebar\"><ul id=\"tabs\"><li><a href=\"#\" id=\"atab1\" "
                                "class=\"atab\">") +
                 html(form, "Edit9") +
                 QStringLiteral("</a></li><li><a href=\"#\" id=\"atab2\" class=\"atab\">") +
                 html(form, "Edit10") + QStringLiteral("</a></li></ul><div id=\"contentTabs\">"));
    // Every tab's folder icon (the pupils' one too, which the script adds) is described alike.
    const QString folderIcon =
        QStringLiteral(
            "<div class=\"folderIcon\"><img src=\"css/images/folder_open.png\" width=\"16\" "
            "height=\"16\" alt=\"%1\" longdesc=\"%2\"></div>")
            .arg(ui("XaCarpetaAberta").toHtmlEscaped(), ui("XaImaxeCarpetaAberta").toHtmlEscaped());
    // Adds three lines for one tab: the icon, the folder name with its tree and state line, and
    // the button bar. The buttons are given in a fixed order: new folder, delete folder, upload,
    // refresh. The first tab closes its bar and itself. The second leaves both open so that the
    // recorder button can still be placed in its bar.
    const auto tab = [&](const char *id, const char *label, const char *tree, const char *treeId,
                         const char *state, const std::array<const char *, 4> &buttons,
                         const QString &uploadTitle) {
        lines.append(QStringLiteral("<div id=\"") + QString::fromLatin1(id) +
                     QStringLiteral("\" class=\"ctab\">") + folderIcon);
        lines.append(QStringLiteral("<p id=\"") + QString::fromLatin1(label) +
                     QStringLiteral("\" class=\"cfolderName\">/</p><div id=\"") +
                     QString::fromLatin1(tree) + QStringLiteral("\"><div id=\"") +
                     QString::fromLatin1(treeId) + QStringLiteral("\" class=\"directorio\"></div><p id=\"") +
                     QString::fromLatin1(state) + QStringLiteral("\" class=\"barraEstado\"></p></div>"));
        lines.append(QStringLiteral("<div class=\"butBarFM\">") +
                     button(buttons[0], "butfont butLe but", html(form, "Edit20"), QStringLiteral("m")) +
                     button(buttons[1], "butfont butLe but", html(form, "Edit24"), QStringLiteral("n")) +
                     button(buttons[2], "butfont butRi but", uploadTitle, QStringLiteral("I")) +
                     button(buttons[3], "butfont butRi but", html(form, "recargarText"),
                            QStringLiteral("Z")) +
                     (QLatin1String(id) == QLatin1String("tab1") ? QStringLiteral("</div></div>")
                                                                 : QString()));
    };
    tab("tab1", "folderName", "arbol0", "carpeta_compartida", "estado_compartida",
        {"bNewFolderS", "bDelFolderS", "bUpLoadS", "bRefreshS"}, html(form, "Edit4"));
    // The upload button of this tab is written with an empty title, unlike the shared tab's, which
    // takes its title from Edit4.
    tab("tab2", "folderNameUser", "arbol1", "carpeta_personal", "estado_personal",
        {"bNewFolderPersonal", "bDelFolderPersonal", "bUpLoadPersonal", "bRefreshPersonal"},
        QString());
    // Falls inside the personal tab's button bar, which the call above left open. Code added
    // between the two must not close it.
    if (checked(form, "HaiGravadora"))
        lines.append(button("bRecorderPersonal", "butfont butRi but", html(form, "txtGravadora"),
                            QStringLiteral("K")));
    // Closes four blocks: the personal tab's button bar, the tab, contentTabs and the sidebar. The
    // count depends on tab leaving two of them open for "tab2".
    lines.append(QStringLiteral("</div></div></div></div>"));
    // The handle that folds the folders away is a picture only: named for a screen reader.
    lines.append(QStringLiteral("<div class=\"main-content\"><div class=\"swipe-area\"><a href=\"#\" "
                                "id=\"sidebar-toggle\" aria-label=\"%1\"></a></div><div class=\"content\"><div "
                                "id=\"visor\"></div><div id=\"infoFile\"></div>")
                     .arg(shell::UiText(QStringLiteral("XaMostrarCarpetas")).toHtmlEscaped()));
    // The viewer's buttons are gathered in one string and added as a single line, so the number of
    // lines in the page does not depend on which of them are ticked.
    QString bar = QStringLiteral("<div class=\"butBarVisor\">");
    if (checked(form, "CheckDescargar"))
        bar += button("bDownFile", "butfont butLe but", html(form, "labelDownload"), QStringLiteral("J"));
    if (checked(form, "CheckInfo"))
        bar += button("bInfoFile", "butfont butLe but", html(form, "editInfo"), QStringLiteral("k"));
    if (checked(form, "CheckInfo1"))
        bar += button("bSeeFile", "butfont butLe but", html(form, "editInfo1"), QStringLiteral("H"));
    // Both directions hang on one box and share one title. Their arrows are Unicode characters,
    // not letters of the arrow font, and the end of the stylesheet gives the two ids a size and
    // weight of their own.
    if (checked(form, "rotar")) {
        bar += button("bRotateRight", "butfont butLe but", html(form, "editInfo2"),
                      QStringLiteral("\u21bb"));
        bar += button("bRotateLeft", "butfont butLe but", html(form, "editInfo2"),
                      QStringLiteral("\u21ba"));
    }
    // This label has two letters and an arrow, so it takes butnf, whose width is automatic;
    // butfont is 25 pixels wide.
    if (checked(form, "ChecRename"))
        bar += button("bRenameFile", "butnf butLe but", html(form, "editRename"),
                      QStringLiteral("A\u279cB"));
    // The file name and the delete button have no box and are written in each case. The three
    // closing tags end the bar, the content block and main-content, the last two opened with the
    // sidebar handle above.
    bar += QStringLiteral("<p id=\"eFileName\"></p>") +
           button("bDeleteFile", "butfont butRi but", html(form, "borrarText"), QStringLiteral("b")) +
           QStringLiteral("</div></div></div>");
    lines.append(bar);
    // Empty containers. The stylesheet keeps the two modal ones hidden until they carry the class
    // "active".
    lines.append(QStringLiteral("<div id=\"modal-background\"></div><div id=\"modal-content\"></div>"
                                "<div id=\"divFull\"></div>"));
    // The symbols in the small elements are drawn with the arrow font, so the "b" of the delete
    // entry is the same picture as on the delete button, and both take their text from borrarText.
    // The stylesheet hides the sel and ty paragraphs.
    lines.append(QStringLiteral("<div class=\"context-menu\"><ul><li id=\"m_copy\"><small>\U0001f5c9</small><a>") +
                 html(form, "t_copy") +
                 QStringLiteral("</a></li><li id=\"m_cut\"><small>\u2704</small><a>") + html(form, "t_cut") +
                 QStringLiteral("</a></li><li id=\"m_paste\"><small>\U0001f5ca</small><a>") +
                 html(form, "t_paste") +
                 QStringLiteral("</a></li><p class=\"separator\"></p><li id=\"m_del\"><small>b</small><a>") +
                 html(form, "borrarText") +
                 QStringLiteral("</a></li></ul><p id=\"sel\"></p><p id=\"ty\"></p></div>"));
    lines.append(QStringLiteral("</body></html>"));
    return lines;
}

// Builds css/plexonFileManager.css from the form. Rules that style optional parts of the page must
// follow the same boxes as IndexPageLines, above all mostraCabeceira and HaiGravadora.
QStringList PageStylesheetLines(const formkit::Form &form)
{
    QStringList lines = creatorBlockComment();
    lines += pagekit::ArrowFontFace();
    // Each pair ties a font field to the face name that family() uses in the rules below. The same
    // three fields are passed to CopyWebFonts in GeneratePages, so a new font field has to be
    // added in all three places.
    for (const auto &[field, face] : {std::pair{"TitFont", "fontTit"}, std::pair{"PesFont", "fontPes"},
                                      std::pair{"modalFont", "fontModal"}})
        lines += pagekit::FontFaceRule(text(form, field), QString::fromLatin1(face),
                                       QStringLiteral("fontTit+"));
    // The main block is as high as the window, so a header above it pushes its lower edge out of
    // view. The offsets of the viewer's bar and of the file information grow to make up for that.
    // With a size of 30 the header is 50 pixels high, the bar sits at 47 and the information at
    // 80. Without the header they are 2 and 50.
    const bool header = checked(form, "mostraCabeceira");
    const int size = headerSize(form);
    // Holds the darkness of the layer behind the dialog in tenths. A value from 0 to 9 is placed
    // after "0.", so 7 gives rgba(0,0,0,0.7). Anything above 9 is written as fully opaque, because
    // 10 treated the same way would read as 0.10 and be nearly transparent.
    const int layer = pagekit::SpinValue(form, "Transparencia");
    // This colour also fills the current tab and the panel under the tabs, so the open tab and its
    // content look like one piece. The page script receives both tab colours as well.
    const QString tabs1 = colour(form, "PesCor1");
    const QString tabs2 = colour(form, "PesCor2");
    // Carries only the image part of the background and its own semicolon. It has to follow the
    // plain background declaration, because the background shorthand resets the image and would
    // wipe out the gradient if it came second. The hover and current-tab rules use that same
    // effect to show a flat colour.
    const QString gradient = QStringLiteral("background-image:linear-gradient(to bottom, ") + tabs1 +
                             QStringLiteral(", ") + tabs2 + QStringLiteral(");");
    // The order of the rules matters where two have equal weight. The .green and .red rules stand
    // after .butfont so that their colours, width and margin win on an element that has both
    // classes. Their hover rules stand after .butfont:hover for the same reason.
    lines += {
        QStringLiteral("body, html{height:100%;margin:0;overflow:hidden;}"),
        QStringLiteral(".container{width:100%;height:100%;position:relative;left:0;transition:left 0.4s ease-in-out;}"),
        QStringLiteral(".swipe-area{width:6px;background:#E5E5E5;height:100%;float:left;margin-right:10px;"
                       "border-left-style:") + text(form, "borderSele") +
            QStringLiteral(";border-left-width:") + num(form, "anchoLinea") +
            QStringLiteral("px;border-left-color:") + colour(form, "colorBorde") + QStringLiteral(";}"),
        QStringLiteral("#sidebar{width:30%;height:100%;float:left;overflow:hidden;}"),
        QStringLiteral("#tabs{overflow:hidden;margin:0;padding:0;list-style:none;background:linear-gradient(to top, #fff,") +
            colour(form, "PesFondo") + QStringLiteral(");}"),
        QStringLiteral("#tabs li{float:left;margin:0 .5em 0 0;}"),
        QStringLiteral("#tabs a{position:relative;background:") + tabs2 + QLatin1Char(';') + gradient +
            QStringLiteral("padding:.7em 1em;float:left;text-decoration:none;color:") +
            colour(form, "PesFontCor") + QStringLiteral(";font-size:") + num(form, "PesTama") +
            QStringLiteral("px;font-family:") + family(form, "PesFont", "fontPes") +
            QStringLiteral(";text-shadow:0 1px 0 rgba(255,255,255,.8);border-radius:5px 0 0 0;"
                           "box-shadow:0 2px 2px rgba(0,0,0,.4);}"),
        QStringLiteral("#tabs a:hover,#tabs a:hover::after,#tabs a:focus,#tabs a:focus::after{background:") +
            tabs1 + QStringLiteral(";}"),
        QStringLiteral("#tabs a:focus{outline:0;}"),
        QStringLiteral("#tabs a::after{content:'';position:absolute;z-index:1;top:0;right:-.5em;bottom:0;"
                       "width:1em;background:") + tabs2 + QLatin1Char(';') + gradient +
            QStringLiteral("box-shadow:2px 2px 2px rgba(0,0,0,.4);transform:skew(10deg);border-radius:0 5px 0 0;}"),
        QStringLiteral("#tabs #current a,#tabs #current a::after{background:") + tabs1 +
            QStringLiteral(";z-index:3;}"),
        QStringLiteral("#contentTabs{background:") + tabs1 +
            QStringLiteral(";padding:2px 5px;height:100%;position:relative;z-index:2;border-radius:0 5px 5px 5px;}"),
        QStringLiteral(".main-content{width:70%;height:100%;float:left;position:relative;}"),
        QStringLiteral(".main-content .content{width:calc(100% - 70px);float:left;}"),
        QStringLiteral(".main-content #sidebar-toggle{background:url(\"images/handle-icon.gif\") no-repeat;"
                       "display:block;width:6px;height:37px;position:absolute;top:50%;}"),
        QStringLiteral(".directorio{border-color:") + colour(form, "colorBorde") +
            QStringLiteral(";border-top-style:") + text(form, "borderSele") +
            QStringLiteral(";border-bottom-style:") + text(form, "borderSele") +
            QStringLiteral(";border-top-width:") + num(form, "anchoLinea") +
            QStringLiteral("px;border-bottom-width:") + num(form, "anchoLinea") +
            QStringLiteral("px;border-left:none;border-right:none;margin:10px 0 10px 0;max-height:500px;overflow:auto;}"),
        QStringLiteral(".folderIcon{width:30px;float:left;}"),
        QStringLiteral(".cfolderName{font-family:Verdana, Geneva, sans-serif;font-size:14px;margin:0;}"),
        QStringLiteral(".barraEstado{font-family:Verdana, Geneva, sans-serif;font-size:12px;text-align:right;}"),
        QStringLiteral(".butBarFM{height:40px;background:transparent;}"),
        QStringLiteral(".butBarFM p{margin:0;}"),
        QStringLiteral(".butfont{font-family:\"Plexon_arrows\";font-size:20px;width:25px;text-align:center;"
                       "color:black;background:white;border:1px solid #666;border-radius:4px;"
                       "box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);margin:0 5px 0 0;cursor:pointer;}"),
        QStringLiteral(".butnf{font-family:Verdana, Geneva, sans-serif;font-size:16px;width:auto;padding:0 3px;"
                       "color:black;background:white;border:1px solid #666;border-radius:4px;"
                       "box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);margin:0 5px 0 0;cursor:pointer;}"),
        QStringLiteral(".butfont:hover, .butnf:hover{color:white;background:black;box-shadow:none;}"),
        QStringLiteral(".butRi{float:right;}"),
        QStringLiteral(".butLe{float:left;}"),
        QStringLiteral("#modal-background{display:none;position:fixed;top:0;left:0;width:100%;height:100%;z-index:1000;background:") +
            (layer > 9 ? QStringLiteral("rgba(0,0,0,1)")
                       : QStringLiteral("rgba(0,0,0,0.") + QString::number(layer) + QLatin1Char(')')) +
            QStringLiteral(";}"),
        QStringLiteral("#modal-content{font-family:") + family(form, "modalFont", "fontModal") +
            QStringLiteral(";border-radius: 5px;background-color:#fff;box-shadow:0 0 20px 0 #222;display:none;"
                           "left:50%;margin: -120px 0 0 -160px;position:absolute;top: 50%;width: 500px;z-index: 1000;}"),
        QStringLiteral("#modal-background.active, #modal-content.active {display: block;}"),
        QStringLiteral("#modalTit{font-size:") + num(form, "modalFontSize") + QStringLiteral("px;color:") +
            colour(form, "modalFontColor") + QStringLiteral(";width:calc(100% - ") +
            num(form, "modalFontSize") + QStringLiteral("px);background:linear-gradient(to top,") +
            colour(form, "modalBack2") + QLatin1Char(',') + colour(form, "modalBack1") +
            QStringLiteral(");") +
            (checked(form, "modalSombra") ? QStringLiteral("text-shadow: 2px 2px #FFFFFF;") : QString()) +
            QStringLiteral("font-weight:bold;border-radius:5px 5px 0 0;border-bottom:1px solid #5B5B5B;"
                           "padding:5px;margin:0;cursor: move;}"),
        QStringLiteral("#modalBody{") +
            backgroundImage(form, "FondoModal", "backPositionPaxina1", "backRepeatPaxina1") +
            QStringLiteral("background-color:") + colour(form, "colorPax1") +
            QStringLiteral(";padding: 5px; font-size:") + num(form, "PesTama2") +
            QStringLiteral("px;color:") + colour(form, "PesFontCor2") + QStringLiteral(";}"),
        QStringLiteral("#modalBar{height:24px;background:transparent;padding:5px;}"),
        QStringLiteral(".green{background:") + colour(form, "cor_gardar") + QStringLiteral(";color:") +
            colour(form, "cor_cancelar1") + QStringLiteral(";width:23px;margin:0 0 5px 0;}"),
        QStringLiteral(".green:hover{background:") + colour(form, "cor_cancelar1") +
            QStringLiteral(";color:") + colour(form, "cor_gardar") + QStringLiteral(";}"),
        QStringLiteral(".red{background:") + colour(form, "cor_cancelar") + QStringLiteral(";color:") +
            colour(form, "cor_cancelar1") + QStringLiteral(";width:23px;margin:0 0 5px 0;}"),
        QStringLiteral(".red:hover{background:") + colour(form, "cor_cancelar1") + QStringLiteral(";color:") +
            colour(form, "cor_cancelar") + QStringLiteral(";}"),
        QStringLiteral("input[type=\"text\"]{box-shadow:inset 1px 1px 2px rgba(0,0,0,0.3);border:1px solid black;"
                       "border-radius:5px;font-size:16px;}"),
        QStringLiteral("#fName{width:150px;}"),
        QStringLiteral(".butBarVisor{width:calc(100% - 10px);height:40px;position:absolute;right:5px;bottom:") +
            QString::number(header ? size + 17 : 2) + QStringLiteral("px;}"),
        QStringLiteral(".butBarVisor p{margin:0;}"),
        QStringLiteral("#eFileName{font-family:Verdana, Geneva, sans-serif;font-size:16px;color:black;"
                       "background:white;float:left;margin:0 5px;}"),
        QStringLiteral("#visor{position:absolute;top:50%;left:50%;transform:translate(-50%, -50%);overflow:auto;}"),
        QStringLiteral("#viewer{width:100%;height:calc(100% - 80px);border:0;}"),
        QStringLiteral("#swfO{height:calc(100% - 50px);}"),
        QStringLiteral("#visorNo{font-family:\"Plexon_arrows\";color:red;font-size:76px;}"),
        QStringLiteral("#divFull{position:fixed;top:0;left:0;width:100%;height:100%;background:white;z-index:10;}"),
        QStringLiteral("#divFull img{display:block;margin:auto;}"),
        QStringLiteral("#infoFile{position:absolute;bottom:") + QString::number(header ? size + 50 : 50) +
            QStringLiteral("px;background:rgba(0,0,0,0.7);color:white;font-family:Verdana;font-size:16px;"
                           "width:calc(100% - 45px);text-align:justify;padding:5px;}"),
        QStringLiteral("#dt{float:right;font-size:12px;}"),
        QStringLiteral("#header{") + backgroundImage(form, "FondoPaxina", "backPositionPaxina", "backRepeatPaxina") +
            QStringLiteral("background-color:") + colour(form, "colorPax") + QStringLiteral(";color:") +
            colour(form, "TitColor") + QLatin1Char(';') +
            (checked(form, "TitSombra") ? QStringLiteral("text-shadow: 4px 4px 2px rgba(150, 150, 150, 1);")
                                   : QString()) +
            (checked(form, "CheckBox1") ? QStringLiteral("font-weight: bold;") : QString()) +
            QStringLiteral("font-family:") + family(form, "TitFont", "fontTit") +
            QStringLiteral(";font-size:") + QString::number(size) +
            QStringLiteral("px;border-bottom:1px solid;width:100%;overflow:hidden;height:") + QString::number(size + 20) +
            QStringLiteral("px;}"),
        QStringLiteral("#hTit{float:left;margin:10px;}"),
        QStringLiteral("#hUser{float:right;font-size:12px;margin:10px;}"),
        QStringLiteral(".alert{color:red;border:1px solid red;width:90%;margin:auto;}"),
        QStringLiteral("#bCloseSesion{margin:5px;}"),
        QStringLiteral("#calert{text-align:center;}"),
        QStringLiteral(".context-menu{position:absolute;display:none;background:white;border:1px solid black;"
                       "border-radius:3px;font-family:Verdana, Geneva, sans-serif;transition:0.3s;z-index:300;"
                       "box-shadow:4px 4px 5px 0px rgba(143,137,143,1);}"),
        QStringLiteral(".context-menu p{margin:0;}"),
        QStringLiteral(".separator{height:1px;background:black;margin:2px 0;}"),
        QStringLiteral(".context-menu ul{list-style:none;margin:0;padding:0;}"),
        QStringLiteral(".context-menu li{cursor:pointer;padding:3px 8px;}"),
        QStringLiteral(".context-menu li:hover{background:#C0C0C0;color:white;}"),
        QStringLiteral(".context-menu li:hover a,.context-menu li:hover small{color:white;}"),
        QStringLiteral(".context-menu a{color:black;margin-left:5px;}"),
        QStringLiteral(".context-menu small{font-family:\"Plexon_arrows\";font-size:18px;}"),
        QStringLiteral(".context-menu:before{content:'';position:absolute;left:-8px;top:8px;border:4px solid transparent;border-right-color:black;}"),
        QStringLiteral(".context-menu:after{content:'';position:absolute;left:-6px;top:9px;border:3px solid transparent;border-right-color:white;}"),
        QStringLiteral("#sel, #ty{display:none;width:0;height:0;}"),
    };
    // Styles for the recorder, written under the same box that adds its button, its script and its
    // upload handler.
    if (checked(form, "HaiGravadora"))
        lines += {QStringLiteral("#ul{max-height:450px;overflow:auto;}"),
                  QStringLiteral("#videoShow{width:430px;display:none;}"),
                  QStringLiteral(".inputMedia{display:inline-block;margin:2px;}"),
                  QStringLiteral(".bmedia{margin:2px;}"),
                  QStringLiteral("#idbr{clear:both;}"),
                  QStringLiteral(".c_comen{width:85%;}"),
                  QStringLiteral("audio.butLe{width:430px;}"),
                  QStringLiteral(".blink_me{color:red;animation:blinker 1s linear infinite;}"),
                  QStringLiteral("@keyframes blinker {50% { opacity: 0; }}"),
                  QStringLiteral(".btn{margin:5px;}")};
    // Written whether or not rotation is ticked; without the buttons the second rule matches
    // nothing. The ids outweigh the .butfont class, so these sizes win over its 20 pixels.
    lines += {QStringLiteral("#ima{transform: rotate(0deg);}"),
              QStringLiteral("#bRotateLeft, #bRotateRight{font-size:18px;font-weight:bold;}")};
    return lines;
}

// Builds css/uploadfile.css, the look of the upload plugin. The form supplies a single value, the
// colour upBut, used for borders, the progress bar and the button. The rest is fixed.
QStringList UploadStylesheetLines(const formkit::Form &form)
{
    const QString button = colour(form, "upBut");
    QStringList lines = creatorBlockComment();
    lines += {
        QStringLiteral(".ajax-file-upload-statusbar{border: 1px solid ") + button +
            QStringLiteral(";margin-top:5px;border-radius:4px;width:calc(100% - 12px);position:relative;padding:5px;}"),
        QStringLiteral(".coments{font-size:12px;width:300px;}"),
        QStringLiteral(".ajax-file-upload-filename{width:300px;font-family:Verdana, Geneva, sans-serif;font-size:12px;}"),
        QStringLiteral(".ajax-file-upload-filesize{width:50px;}"),
        QStringLiteral(".ajax-file-upload-progress{width:250px;border:1px solid #ddd;position:relative;display:inline-block;}"),
        QStringLiteral(".ajax-file-upload-bar{background: linear-gradient(to right, #ffffff 1%,") + button +
            QStringLiteral(" 100%);width:0;height:20px;border-radius:3px;}"),
        QStringLiteral(".ajax-file-upload-percent{position:absolute;display:inline-block;top:3px;left:48%;}"),
        QStringLiteral(".ajax-file-upload-red{background:#e4685d;}"),
        QStringLiteral(".ajax-file-upload-green{background:#77b55a;}"),
        QStringLiteral(".ajax-file-upload{border: 1px solid ") + button +
            QStringLiteral(";background: radial-gradient(ellipse at center, #ffffff 0%,") + button +
            QStringLiteral(" 100%);font-family:Verdana, Geneva, sans-serif;font-size:14px;color:black;"
                           "border-radius:4px;box-shadow:4px 4px 5px 0px rgba(66,65,66,1);display:inline-block;"
                           "padding:5px 10px;cursor:pointer;}"),
        QStringLiteral(".ajax-file-upload:hover{background:white;border:1px solid black;box-shadow:none;}"),
        QStringLiteral(".ajax-upload-dragdrop{border:1px dashed ") + button +
            QStringLiteral(";width:calc(100% - 25px);color:silver;font-family:Verdana, Geneva, sans-serif;"
                           "font-size:12px;border-radius:4px;padding:10px;}"),
        QStringLiteral(".state-hover{border:2px solid #A5A5C7;}"),
        QStringLiteral(".ajax-file-upload-container{margin:5px 0;}"),
        QStringLiteral(".extrahtml{margin:3px 0;}"),
        QStringLiteral(".ajax-file-upload-error{color:red;font-size:12px;}"),
        QStringLiteral(".ajax-file-upload-cancel, .ajax-file-upload-abort{position:absolute;top:2px;right:2px;"
                       "font-family:\"Plexon_arrows\";color:silver;width:20px;cursor:pointer;}"),
        QStringLiteral(".ajax-file-upload-cancel:hover, .ajax-file-upload-abort:hover{color:white;background:red;}"),
        QStringLiteral("#status{text-align:center;font-family:Verdana, Geneva, sans-serif;font-size:14px;"
                       "font-weight:bold;color:green;}"),
    };
    return lines;
}

// Fills the page script's template. The keys must be spelled exactly like the template's
// placeholders. Text values are turned into complete script literals here, so the template must
// not add quotes of its own around them.
QStringList PageScriptLines(const formkit::Form &form, const QString &pageName,
                            const QStringList &allowed)
{
    // Despite the name, the items stay unquoted. They are joined with commas and quoted once as a
    // whole, so jpg, png and text become one string "jpg,png,text". The server's functions take
    // the same list as separate literals.
    QStringList quotedAllowed;
    for (const QString &extension : allowed)
        quotedAllowed.append(extension);
    // MAX_BYTES and MAX_FILES come from the same fields as the limits in
    // plexonFileManagerFunctions.php, so keep the two calculations equal: 3 in UpDown5 gives
    // 3145728 in both. RECORDER_SCRIPT is filled with an empty string when the recorder is not
    // ticked, so its placeholder still has a value.
    QHash<QString, QString> values{
        {QStringLiteral("COMMENT_LINES"), PhpCommentLines().join(QLatin1Char('\n'))},
        {QStringLiteral("PAGE_NAME"), pageName},
        {QStringLiteral("PesCor1"), pagekit::QuotedAsIs(colour(form, "PesCor1"))},
        {QStringLiteral("PesCor2"), pagekit::QuotedAsIs(colour(form, "PesCor2"))},
        {QStringLiteral("HEADER"), pagekit::BoolText(checked(form, "mostraCabeceira"))},
        {QStringLiteral("RECORDER"), pagekit::BoolText(checked(form, "HaiGravadora"))},
        {QStringLiteral("ROTATE"), pagekit::BoolText(checked(form, "rotar"))},
        {QStringLiteral("MAX_BYTES"),
         QString::number(static_cast<qint64>(pagekit::SpinValue(form, "UpDown5")) * 1048576)},
        {QStringLiteral("MAX_FILES"), num(form, "nMaxFiles")},
        {QStringLiteral("ALLOWED"), pagekit::Quoted(quotedAllowed.join(QLatin1Char(',')))},
        {QStringLiteral("Fin"), pagekit::Quoted(ui("Fin"))},
        {QStringLiteral("MPa6"), pagekit::Quoted(ui("MPa6"))},
        {QStringLiteral("MDatosDanados"), pagekit::Quoted(ui("MDatosDanados"))},
        {QStringLiteral("XaSenDereito"), pagekit::Quoted(ui("XaSenDereito"))},
        {QStringLiteral("XaNonFeito"), pagekit::Quoted(ui("XaNonFeito"))},
        {QStringLiteral("XaSubidaNonPermitida"), pagekit::Quoted(ui("XaSubidaNonPermitida"))},
        {QStringLiteral("XaNonGardados"), pagekit::Quoted(ui("XaNonGardados"))},
        {QStringLiteral("XaNomeNonValido"), pagekit::Quoted(ui("XaNomeNonValido"))},
        {QStringLiteral("XaNomeOcupado"), pagekit::Quoted(ui("XaNomeOcupado"))},
        {QStringLiteral("XaCotaEntradas"), pagekit::Quoted(ui("XaCotaEntradas"))},
        {QStringLiteral("XaTrocaChea"), pagekit::Quoted(ui("XaTrocaChea"))},
        {QStringLiteral("ServidorDiscoCheo"), pagekit::Quoted(ui("ServidorDiscoCheo"))},
        {QStringLiteral("Gravando"), pagekit::Quoted(ui("Gravando"))},
        {QStringLiteral("GardarComo"), pagekit::Quoted(ui("GardarComo"))},
        {QStringLiteral("Comentario"), pagekit::Quoted(ui("Comentario"))},
        {QStringLiteral("Gravado"), pagekit::Quoted(ui("Gravado"))},
        {QStringLiteral("PalabraCancelar"), pagekit::Quoted(ui("PalabraCancelar"))},
        {QStringLiteral("XaCarpetaAberta"), pagekit::Quoted(ui("XaCarpetaAberta"))},
        {QStringLiteral("XaImaxeCarpetaAberta"), pagekit::Quoted(ui("XaImaxeCarpetaAberta"))},
        {QStringLiteral("XaCargando"), pagekit::Quoted(ui("XaCargando"))},
        {QStringLiteral("Comenzar"), pagekit::Quoted(ui("Comenzar"))},
        {QStringLiteral("GravarDeter"), pagekit::Quoted(ui("GravarDeter"))},
        {QStringLiteral("RECORDER_SCRIPT"),
         checked(form, "HaiGravadora")
             ? pagekit::CaptureMixScript() +
                   pagekit::AssetText(QStringLiteral(":/server/xarquivos/recorder.js"))
             : QString()},
    };
    // These texts come from form fields, and each placeholder has the same name as its field. A
    // new field text used in the template must be added to this list, or its placeholder gets no
    // value.
    for (const char *name :
         {"Edit11", "Edit20", "Edit24", "recargarText", "Edit22", "Edit25", "Edit26", "Edit23", "Edit27",
          "Edit19", "Edit29", "e_cancelar", "e_aceptar", "Edit12", "Edit32", "Edit31", "Edit17", "Edit13",
          "Archivo", "Edit34", "editRename", "newName", "newNameM", "mover_ti", "mover_na", "mover_to",
          "t_copy", "mover_na1", "borrarText1", "borrarPregunta", "txtGravadora", "txtEscoller",
          "txtVideo", "txtAudio", "txtScreen", "txtEscoller1", "txtEscoller2", "txtConect"})
        values.insert(QString::fromLatin1(name), quoted(form, name));
    return pagekit::TextLines(
        pagekit::FillTemplate(QStringLiteral(":/server/xarquivos/plexonFileManager.js"), values));
}

// The opening PHP lines shared by the handlers: session, login library, settings and functions, in
// the same order as on the index page and for the same reasons.
QStringList UsersSiteUserLines()
{
    // These scripts run in the php folder, one level below index.php, hence the "../" after
    // profUname. With an empty profUname and uName "escola" the path is
    // php/../escola/escola_lib.php, the same file the index page includes. With "../" in profUname
    // both paths move up one more level together.
    return {QStringLiteral("require_once __DIR__ . '/plexonGuard.php';"),
            QStringLiteral("plx_start_session();"),
            QStringLiteral("$slogin_noauthpage = 0;"),
            QStringLiteral("$slogin_pagetitle = \"\";"),
            QStringLiteral("include_once __DIR__ . '/paraUsu.php';"),
            QStringLiteral("include_once __DIR__ . '/' . profUname . '../' . uName . '/' . uName . '_lib.php';"),
            QStringLiteral("include_once __DIR__ . '/cfg.php';"),
            QStringLiteral("include_once __DIR__ . '/plexonFileManagerFunctions.php';")};
}

// file is the name of a template among the program's resources, and the callers use the same name
// for the published script. users is the block from UsersSiteUserLines, passed in so that it is
// built once for all the handlers.
QStringList HandlerLines(const QString &file, const QStringList &users)
{
    const QHash<QString, QString> values{{QStringLiteral("COMMENT_LINES"), commentLines()},
                                         {QStringLiteral("USERS"), users.join(QLatin1Char('\n'))}};
    return pagekit::TextLines(pagekit::FillTemplate(QStringLiteral(":/server/xarquivos/") + file, values));
}

// The first pattern also looks behind the last dot: "foto.php.jpg" is denied because .php may be
// followed by further extensions, and a name starting with a dot is denied whatever follows. The
// second works by exclusion: "plan.dwg" is sent as a download because dwg is not among the listed
// kinds, while "foto.jpg" keeps its own type. A kind that pages should display directly has to be
// in that list.
QStringList WorkFolderRules()
{
    // Nothing stored in the work folders runs or is taken for a page: besides what every data
    // folder has (no PHP), pages are denied, a kind the server script does not show goes as
    // a download (ForceType is Apache's own, so with or without mod_headers), every answer says
    // its type is final and a drawing or text shown on its own runs in a sandbox; the index and
    // the logs are never served. The pages reach the files through the server script, which
    // does all of this on every server.
    return DataFolderRules({}) + QStringList{
        QStringLiteral("<FilesMatch \"(?i)(\\.(php[0-9]?|phtml|phar|pht|phps|pgif|shtml|cgi|pl|asp|aspx|jsp"
                       "|xml|log|lock|html?|xhtml)(\\..*)?$|^\\.)\">"),
        QStringLiteral("Require all denied"), QStringLiteral("</FilesMatch>"),
        QStringLiteral("Options -Indexes -ExecCGI"),
        QStringLiteral("<FilesMatch \"(?i)\\.(?!(jpe?g|png|gif|bmp|svg|mp3|ogg|oga|ogv|wav|m4a|mp4|webm|pdf|txt|text"
                       "|odt|ods|odp|sxw|sxc|sxi)$)[^.]*$\">"),
        QStringLiteral("ForceType application/octet-stream"), QStringLiteral("</FilesMatch>"),
        QStringLiteral("<IfModule mod_headers.c>"),
        QStringLiteral("Header set X-Content-Type-Options \"nosniff\""),
        QStringLiteral("<FilesMatch \"(?i)\\.(svg|xml|txt|text)$\">"),
        QStringLiteral("Header set Content-Security-Policy \"sandbox\""), QStringLiteral("</FilesMatch>"),
        QStringLiteral("</IfModule>")};
}

// Writes the site's php folder. site must end in a slash, and allowed must be the list that the
// page script got, or the browser would offer kinds the server refuses.
void WriteServerScripts(const formkit::Form &form, const QString &site, const QString &work,
                        const QStringList &allowed, const PreviousSettings &previous)
{
    const QString php = site + QStringLiteral("php/");
    // The index page and the handlers load plexonGuard.php from this folder before anything else.
    WriteGuardScript(php);
    QStringList quoted;
    // Here each extension becomes a PHP literal of its own, for example 'jpg', 'png'. The escaping
    // is needed because Edit6 is free text, and an apostrophe typed there would end the literal.
    for (const QString &extension : allowed)
        quoted.append(QLatin1Char('\'') + PhpSingleQuoted(extension) + QLatin1Char('\''));
    const QStringList users = UsersSiteUserLines();
    pagekit::WriteLines(php + QStringLiteral("upload.php"), HandlerLines(QStringLiteral("upload.php"), users));
    // Nine lines: a web space that nests the site rewrites lines 7 and 8 in place.
    QStringList para{QStringLiteral("<?php")};
    para += PhpCommentLines();
    para += {QString(), QString(), QStringLiteral("define(\"profUname\",\"\");"),
             QStringLiteral("define (\"uName\",\"") + PhpString(UsersSiteName(form)) +
                 QStringLiteral("\");"),
             QStringLiteral("?>")};
    pagekit::WriteLines(php + QStringLiteral("paraUsu.php"), para);
    pagekit::WriteLines(php + QStringLiteral("jqueryFileTree.php"),
                        HandlerLines(QStringLiteral("jqueryFileTree.php"), users));
    // The settings lines, with the kept index name and key, are complete before WriteLines is
    // called to replace cfg.php.
    pagekit::WriteLines(php + QStringLiteral("cfg.php"), SettingsLines(form, work, previous));
    // The server's own copy of the limits. MAX_FILE_BYTES and MAX_FILES repeat the values given to
    // the page script, since checks made in a browser do not bind whoever sends a request.
    writeTemplate(
        QStringLiteral(":/server/xarquivos/plexonFileManagerFunctions.php"),
        php + QStringLiteral("plexonFileManagerFunctions.php"),
        {{QStringLiteral("COMMENT_LINES"), commentLines()},
         {QStringLiteral("ALLOWED"), quoted.join(QStringLiteral(", "))},
         {QStringLiteral("MAX_FILE_BYTES"),
          QString::number(static_cast<qint64>(pagekit::SpinValue(form, "UpDown5")) * 1048576)},
         {QStringLiteral("MAX_FILES"), num(form, "nMaxFiles")},
         {QStringLiteral("MISSING_TEXT"), PhpSingleQuoted(ui("XaNonExiste"))},
         {QStringLiteral("REFUSED_TEXT"), PhpSingleQuoted(ui("XaNonDescargable"))}});
    pagekit::WriteLines(php + QStringLiteral("plexonFileManager.php"),
                        HandlerLines(QStringLiteral("plexonFileManager.php"), users));
    // The recorder has an upload handler of its own, written only when the page offers the
    // recorder.
    if (checked(form, "HaiGravadora"))
        pagekit::WriteLines(php + QStringLiteral("plexonWRCTupload.php"),
                            HandlerLines(QStringLiteral("plexonWRCTupload.php"), users));
}

// Publishes or previews the site, depending on mode, which is handed on to the first and last
// steps. The folders come before the files placed in them, and the progress figures rise to 200,
// so a new step should report a value between its neighbours.
void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    const std::optional<PageFolder> folder = BeginPageGeneration(
        form, mode,
        PreviewName(QStringLiteral("xa_")));
    // Without a folder there is nothing to write to. The form has not been changed here yet, as
    // Edit6 is cleaned only further down, and FinishPageGeneration is not called.
    if (!folder)
        return;
    const QString site = folder->path();
    shell::ShowProgress(form, 30);
    // Called once, and the result is passed to both the page script and the server scripts. The
    // call also rewrites Edit6, so the form shows the list that is being published.
    const QStringList allowed = AllowedExtensions(form);
    shell::ShowProgress(form, 40);
    // The work folder's name carries a token: its files are served by address, so only the
    // server's answers to a logged-in user name it.
    const QString work = folder->dataFolderName();
    // The work name appears twice in the finished paths: as the folder, and again at the start of
    // each subfolder's name.
    const QString data = site + QStringLiteral("plexonWorkFiles/") + work + QLatin1Char('/');
    const QString marker = placeholderPage();
    // The strict rules are written at the top folder alone. Apache applies a folder's rules to the
    // folders below it as well, so the work folder and its three subfolders are guarded with no
    // extra rules of their own.
    WriteDataFolderGuardOf(site + QStringLiteral("plexonWorkFiles"), marker, WorkFolderRules());
    WriteDataFolderGuard(data, marker, {});
    // The suffixes match sharedFold, profeFold and aluFold in SettingsLines.
    for (const char *kind : {"_Alumnado", "_Shared", "_Profesorado"})
        WriteDataFolderGuard(data + work + QString::fromLatin1(kind), marker, {});
    // mkpath also succeeds when the folder already exists, so publishing over an earlier site
    // passes through here unchanged. The copies and writes below rely on these folders.
    for (const char *sub : {"plexonFiles", "plexonFiles/js", "css", "css/fonts", "css/images", "ima",
                            "js", "php"})
        QDir().mkpath(site + QString::fromLatin1(sub));
    for (const char *sub : {"plexonFiles", "css", "ima", "js", "php"})
        WritePlaceholderPage(site + QString::fromLatin1(sub), marker);
    shell::ShowProgress(form, 60);
    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    // An empty field means no picture: nothing is copied, and backgroundImage leaves the address
    // out of the stylesheet.
    for (const char *picture : {"FondoPaxina", "FondoModal"})
        if (!text(form, picture).isEmpty())
            shell::CopyFileReplacing(text(form, picture), site + QStringLiteral("css/images/") +
                                                              shell::FileNamePart(text(form, picture)));
    // The library loses its version number on the way, so the index page can load a fixed name and
    // a newer jQuery needs a change only here.
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery_3/jquery-3.6.1.min.js"),
                             site + QStringLiteral("plexonFiles/js/jquery.js"));
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"),
                             site + QStringLiteral("plexonFiles/js/jquery-ui.min.js"));
    shell::ShowProgress(form, 70);
    // The viewer is copied only for a site that allows office files, and the step is passed over
    // when the program has no such folder. Its contents go to the root of the site, whose path is
    // given without the final slash.
    if (anyOfficeBox(form) && QFileInfo(arquivos + QStringLiteral("ViewerJS")).isDir())
        shell::CopyFolderContents(arquivos + QStringLiteral("ViewerJS"), site.chopped(1));
    shell::ShowProgress(form, 90);
    LoginHandOff(form, site, LoginLink::PageFolder);
    shell::ShowProgress(form, 100);
    pagekit::CopyArrowFont(site + QStringLiteral("css/"));
    // These are the fields whose font faces PageStylesheetLines declares. The files go to the css
    // folder, beside the stylesheet that uses them.
    pagekit::CopyWebFonts(site + QStringLiteral("css/"),
                          {text(form, "TitFont"), text(form, "PesFont"), text(form, "modalFont")});
    const QString icons = arquivos + QStringLiteral("fileTreeIcons/");
    // If the icon folder is missing, entryList returns an empty list and the loop copies nothing.
    // Subfolders are not copied.
    for (const QString &icon : QDir(icons).entryList(QDir::Files))
        shell::CopyFileReplacing(icons + icon, site + QStringLiteral("css/images/") + icon);
    // The stylesheet names this picture as the background of the handle that folds the sidebar.
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Imaxes/handle-icon.gif"),
                             site + QStringLiteral("css/images/handle-icon.gif"));
    shell::ShowProgress(form, 102);
    pagekit::WriteLines(site + QStringLiteral("css/plexonFileManager.css"), PageStylesheetLines(form));
    shell::ShowProgress(form, 108);
    // This stylesheet and the tree's script below are copied from the program's resources without
    // values from the form.
    pagekit::WriteLines(site + QStringLiteral("css/jqueryFileTree.css"),
                        pagekit::TextLines(pagekit::AssetText(
                            QStringLiteral(":/server/xarquivos/jqueryFileTree.css"))));
    shell::ShowProgress(form, 110);
    pagekit::WriteLines(site + QStringLiteral("css/uploadfile.css"), UploadStylesheetLines(form));
    shell::ShowProgress(form, 112);
    shell::CopyFileReplacing(arquivos + QStringLiteral("jqueryForm/jquery.form.js"),
                             site + QStringLiteral("js/jquery.form.js"));
    shell::CopyFileReplacing(arquivos + QStringLiteral("jqueryFileUpload/jquery.uploadfile.min.js"),
                             site + QStringLiteral("js/jquery.uploadfile.min.js"));
    pagekit::WriteLines(site + QStringLiteral("js/jqueryFileTree.js"),
                        pagekit::TextLines(pagekit::AssetText(
                            QStringLiteral(":/server/xarquivos/jqueryFileTree.js"))));
    // The page script gets the publication's own name from the folder, and the list prepared
    // above. It must not call AllowedExtensions again, because it has the form only as const.
    pagekit::WriteLines(site + QStringLiteral("js/plexonFileManager.js"),
                        PageScriptLines(form, folder->name, allowed));
    shell::ShowProgress(form, 116);
    // folder->previous carries what an earlier publication left, so that SettingsLines can keep
    // the index name and the folder key.
    WriteServerScripts(form, site, work, allowed, folder->previous);
    shell::ShowProgress(form, 140);
    // The page is written after the scripts, styles and settings it loads, so in a new folder it
    // does not appear before the files it needs.
    pagekit::WriteLines(site + QStringLiteral("index.php"), IndexPageLines(form));
    shell::ShowProgress(form, 200);
    FinishPageGeneration(form, mode, *folder);
}

} // namespace server::xarquivos
