// The tabs and accordion page: the document with one panel per listed entry,
// its stylesheet and its script on jQuery UI, and the generation that copies
// the theme, the libraries and every panel's media.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "macordeon_editor.h"
#include "pagekit/font_face.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pages/common/content_chooser.h"
#include "pages/common/multimedia_frame.h"
#include "project/reserved_chars.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTextEdit>

namespace pages::macordeon {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::XmlText;
using ContentKind = common::ContentKind;

// The same key as in the editor's constructor. Besides describing the frame, the traits give the
// marker line by which a generated page is recognised.
const common::FrameTraits &traits()
{
    return common::TraitsOf("MACORDEON");
}

// The order is that of the choices in "TiposTabs", so the radio index can be compared with these
// names directly.
enum Layout { Horizontal, Vertical, Accordion };

// The id prefix of the page being generated.
QString AcordeonPageName;

// One panel, in the list's order, with its content row.
struct Panel
{
    // Kept as text, because it is matched against the grid as text and goes as it is into element
    // ids and media file names.
    QString number;
    QString label;
    int kind = 0;
    QString main, second, width, height, alt;
    bool is(ContentKind k) const { return kind == int(k); }
};

// Joins the two grids by panel number and keeps the order of the list, which becomes the order on
// the page. A listed number without a content row gives no panel. The form has to be a
// TMAcordeonW, since the cast result is used at once.
QList<Panel> panelsOf(const formkit::Form &form)
{
    const auto &editor = *qobject_cast<const TMAcordeonW *>(&form);
    const auto &list = editor.panels();
    const auto &rows = editor.data();
    QList<Panel> found;
    for (int row = 1; row < list.rowCount(); ++row) {
        // Skipping blank numbers matters for more than speed: an empty text would match the unused
        // rows of "datos" and add a panel for each.
        const QString number = list.cell(0, row);
        if (number.isEmpty())
            continue;
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (rows.cell(NumberColumn, r) != number)
                continue;
            Panel p;
            p.number = number;
            p.label = list.cell(1, row);
            p.kind = rows.cell(KindColumn, r).toInt();
            p.main = rows.cell(MainColumn, r);
            p.second = rows.cell(SecondColumn, r);
            // Passing the sizes through toInt() leaves plain numbers: an empty cell or "320px"
            // becomes "0". The video tag can therefore take them without escaping, and the picture
            // scaling raises a 0 to 1.
            p.width = QString::number(rows.cell(WidthColumn, r).toInt());
            p.height = QString::number(rows.cell(HeightColumn, r).toInt());
            p.alt = rows.cell(AltColumn, r);
            found << p;
        }
    }
    return found;
}

int layoutOf(const formkit::Form &form)
{
    // The clamp turns -1, a group with nothing chosen, into horizontal tabs, so callers get one of
    // the three Layout values.
    return std::clamp(FieldIndex(form, QStringLiteral("TiposTabs")), 0, 2);
}

QString heightStyle(const formkit::Form &form)
{
    // These are the values of jQuery UI's heightStyle option, in the order of the choices in
    // "altAco": "100%" corresponds to "fill". The clamp keeps the index inside the array.
    static const char *const styles[] = {"auto", "fill", "content"};
    return QLatin1String(styles[std::clamp(FieldIndex(form, QStringLiteral("altAco")), 0, 2)]);
}

// The id prefix as a CSS identifier: a page named "1ESO" or "tema.2" still
// gets its rules (a leading digit and a dot are escaped).
QString cssId(const QString &id)
{
    // "1ESO" becomes "\31 ESO": 31 is the hexadecimal code of the digit 1, and the space ends the
    // escape. Without it the E, also a hexadecimal digit, would be read as part of the code.
    // "tema.2" becomes "tema\.2", as a bare dot would start a class selector.
    QString out;
    for (int i = 0; i < id.size(); ++i) {
        const QChar c = id[i];
        if (i == 0 && c.isDigit())
            out += QStringLiteral("\\3%1 ").arg(c);
        else if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c.unicode() > 127)
            out += c;
        else
            out += QLatin1Char('\\') + c;
    }
    return out;
}

// The number in front keeps files of the same name apart: foto.png in panels 2 and 3 gives
// 2_foto.png and 3_foto.png. The page's addresses and the copying both rely on this name, so a
// change here reaches both.
QString panelFile(const QString &number, const QString &path)
{
    return number + QLatin1Char('_') + shell::FileNamePart(path);
}

// The installed themes; a name the list lacks (a hostile project) is none.
bool isTheme(const QString &theme)
{
    // The name is compared with whole folder names from the same place that fills the editor's
    // theme list.
    return !theme.isEmpty() &&
           shell::ListSubfolders(shell::ProgramFolder + QStringLiteral("Arquivos/ui-themes/")).contains(theme);
}

// ---- The document.

QStringList contentLines(const Panel &p, const QString &stem, bool first)
{
    // The first panel loads with the page; later frames get their address
    // when their panel opens, while pictures, sounds and videos load at once.
    const QString frameSource = first ? QStringLiteral("src") : QStringLiteral("data-src");
    const auto frame = [&](const QString &address) {
        // The three values go in through one arg() call, which replaces the markers in a single
        // pass. With chained calls, a label containing "%2" would have its own text replaced by
        // the next value.
        return QStringLiteral("<iframe title=\"%1\" %2=\"%3\" frameborder=\"0\" framespacing=\"0\" border=\"0\"></iframe>")
            .arg(XmlText(p.label), frameSource, XmlText(address));
    };
    const auto media = [&](const QString &path) {
        return pagekit::MediaAddress(stem, panelFile(p.number, path));
    };
    switch (ContentKind(p.kind)) {
    case ContentKind::Address:
        return {frame(p.main)};
    case ContentKind::Picture:
        // Each attribute fills its own literal before the pieces are joined, so a percent sign in
        // the alternative text cannot disturb the address. An empty alternative text falls back on
        // the panel's label.
        return {QStringLiteral("<p><img ") +
                QStringLiteral("alt=\"%1\" ").arg(XmlText(p.alt.isEmpty() ? p.label : p.alt)) +
                QStringLiteral("src=\"%1\"></p>").arg(XmlText(media(p.main)))};
    // A browser plays the first source it supports, so the MP3 from main is offered before the Ogg
    // from second. A missing file leaves out its source line, since an empty path would give an
    // address with no file behind it.
    case ContentKind::Sound: {
        QStringList lines{QStringLiteral("<p><audio controls>")};
        if (!p.main.isEmpty())
            lines << QStringLiteral("<source src=\"%1\" type=\"audio/mp3\">").arg(XmlText(media(p.main)));
        if (!p.second.isEmpty())
            lines << QStringLiteral("<source src=\"%1\" type=\"audio/ogg\">").arg(XmlText(media(p.second)));
        lines << QStringLiteral("</audio></p>");
        return lines;
    }
    // Follows the pattern of the sound, with the size added. Here main is the MP4 and second the
    // Ogg file.
    case ContentKind::Video: {
        QStringList lines{QStringLiteral("<p><video width=\"%1\" height=\"%2\" controls>").arg(p.width, p.height)};
        if (!p.main.isEmpty())
            lines << QStringLiteral("<source src=\"%1\" type=\"video/mp4\" />").arg(XmlText(media(p.main)));
        if (!p.second.isEmpty())
            lines << QStringLiteral("<source src=\"%1\" type=\"video/ogg\" />").arg(XmlText(media(p.second)));
        lines << QStringLiteral("</video></p>");
        return lines;
    }
    // The stored text is decoded and inserted as HTML, without XmlText: escaping would show the
    // tags as text instead of running the embed.
    case ContentKind::Embed:
        return {project::DecodeReservedChars(p.main)};
    case ContentKind::Folder: {
        // Takes the folder and start page from the end of the path: "C:\cursos\tema1\index.htm"
        // gives "tema1/index.htm", split at position 5 into "tema1" and "index.htm". Backslashes
        // are turned first so that a Windows path is split by the same rule. Without a slash,
        // indexOf gives -1 and max makes it 0, so the folder part is empty and the rest is the
        // whole text.
        const QString parts = shell::LastTwoPathParts(QString(p.main).replace(QLatin1Char('\\'), QLatin1Char('/')));
        const qsizetype slash = parts.indexOf(QLatin1Char('/'));
        return {frame(pagekit::MediaFolderAddress(stem) + pagekit::MediaName(parts.left(std::max<qsizetype>(0, slash))) +
                      QLatin1Char('/') + pagekit::MediaName(parts.mid(slash + 1)))};
    }
    case ContentKind::File:
        return {frame(media(p.main))};
    }
    // A kind number outside the enumeration comes here: the panel keeps its heading but has no
    // content.
    return {};
}

// Writes the markup that the stylesheet and the script work on. The ids, the class names and the
// nesting of the elements are shared with writeStyleSheet() and writeScript(), so a change to one
// has to be made in the others.
void writePage(const formkit::Form &form, const common::PageBuild &page, const QList<Panel> &panels)
{
    const QString &stem = page.pageName;
    const QString &P = AcordeonPageName;
    const QString resources = XmlText(stem + QStringLiteral("_resources/"));
    const QString lang = pagekit::HtmlLangLine();
    // The marker has to stay the third line: adjustNestedPage() skips two lines and compares the
    // next to recognise a page of this kind. A line added above it would make published pages
    // unknown to that test.
    QStringList lines{
        QStringLiteral("<!DOCTYPE html>"),
        shell::CreatorCommentLine,
        QString::fromLatin1(traits().marker),
        lang.isEmpty() ? QStringLiteral("<html>") : lang,
        QStringLiteral("<head><meta charset=\"utf-8\" /><title>") + XmlText(pagekit::PageTitle(form)) +
            QStringLiteral("</title>"),
        QStringLiteral("<link type=\"text/css\" href=\"plexonFiles/css/normalize.css\" rel=\"stylesheet\" />"),
        QStringLiteral("<link type=\"text/css\" href=\"plexonFiles/css/%1/ui.all.css\" rel=\"stylesheet\" />")
            .arg(XmlText(FieldText(form, QStringLiteral("ListaTemas")))),
        QStringLiteral("<link type=\"text/css\" href=\"%1css/plexonAcordeon.css\" rel=\"stylesheet\" />").arg(resources),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"plexonFiles/js/jquery.js\"></script>"),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"plexonFiles/js/jquery-ui.min.js\"></script>"),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"%1js/plexonAcordeon.js\"></script>")
            .arg(resources),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
    };
    // The script plays this element by the same id, the prefix followed by "audioEnu".
    lines << pagekit::AudioElement(stem, P + QStringLiteral("audioEnu"),
                                   {{FieldText(form, QStringLiteral("enunciadoOgg")), QStringLiteral("audio/ogg")},
                                    {FieldText(form, QStringLiteral("enunciadoMP3")), QStringLiteral("audio/mp3")}});
    // The statement gets an element only if it has text other than white space.
    const shell::TKMemoFrame *statement = pagekit::StatementFrame(form);
    if (statement && !statement->RichEnunciado->toPlainText().trimmed().isEmpty())
        lines << QStringLiteral("<div id=\"%1plexonEnu\">").arg(P) + pagekit::StatementHtml(form) + QStringLiteral("</div>");

    const int layout = layoutOf(form);
    // The box may still be ticked from a time when the tabs were horizontal. Vertical tabs then
    // get the class too, but the spacer here, the rules in the stylesheet and the script's move of
    // the bar also require the horizontal layout.
    const bool below = FieldChecked(form, QStringLiteral("PosBarAbaixo"));
    if (layout != Accordion) {
        lines << QStringLiteral("<div tabindex=\"0\" id=\"%1plexonTabs\"%2>")
                     .arg(P, below ? QStringLiteral(" class=\"tabs-bottom\"") : QString());
        lines << QStringLiteral("    <ul>");
        // jQuery UI pairs a tab with its panel through this fragment, so it must equal the id
        // given to the panel's div below. With the prefix "ar1", panel 2 is "#ar1tabs-2" here and
        // "ar1tabs-2" there.
        for (const Panel &p : panels)
            lines << QStringLiteral("      <li><a href=\"#%1tabs-%2\">%3</a></li>")
                         .arg(P, p.number, XmlText(p.label));
        lines << QStringLiteral("    </ul>");
        if (layout == Horizontal && below)
            lines << QStringLiteral("    <div class=\"tabs-spacer\"></div>");
        // The first panel is open when the widget is created, and creation does not fire
        // beforeActivate. Its frame therefore needs its address in the markup, or it would stay
        // blank until the panel was opened again.
        for (int i = 0; i < panels.size(); ++i) {
            lines << QStringLiteral("    <div id=\"%1tabs-%2\" class=\"conTabs\">").arg(P, panels[i].number);
            lines << contentLines(panels[i], stem, i == 0);
            lines << QStringLiteral("    </div>");
        }
    } else {
        // When sections can be reordered, each heading and its panel share a wrapper, so that
        // dragging moves them together. The script's header option looks for headings inside these
        // wrappers and depends on the same setting.
        const bool groups = FieldChecked(form, QStringLiteral("Ordeno"));
        lines << QStringLiteral("<div id=\"%1plexonTabs\">").arg(P);
        for (int i = 0; i < panels.size(); ++i) {
            if (groups)
                lines << QStringLiteral("    <div class=\"group\">");
            lines << QStringLiteral("    <h3>%1</h3>").arg(XmlText(panels[i].label));
            lines << QStringLiteral("    <div>");
            lines << contentLines(panels[i], stem, i == 0);
            // Closes the panel and, where there is one, its group wrapper.
            lines << (groups ? QStringLiteral("    </div></div>") : QStringLiteral("    </div>"));
        }
    }
    // Closes the container opened in either branch.
    lines << QStringLiteral("  </div>");
    lines << QStringLiteral("</body></html>");
    pagekit::WriteLines(page.folder + stem + QStringLiteral(".htm"), lines);
}

// ---- The stylesheet.

void writeStyleSheet(const formkit::Form &form, const common::PageBuild &page)
{
    // Only the selectors need the escaped prefix. The page and the script use it unescaped, and
    // both spellings mean the same id.
    const QString P = cssId(AcordeonPageName);
    // A flat "esquinaCurva" is the button not chosen, so the corners are square with a radius of
    // 0; raised, it gives 4 pixels.
    const QString R = qobject_cast<formkit::SpeedButton *>(form.find<QWidget>(QStringLiteral("esquinaCurva")))->isFlat()
                          ? QStringLiteral("0")
                          : QStringLiteral("4");
    const QString font = FieldText(form, QStringLiteral("FonteActividade"));
    const QString FA = pagekit::FontFamily(font, QStringLiteral("fontActi"));
    const QString ST = FieldText(form, QStringLiteral("tamaTexto"));
    const int layout = layoutOf(form);
    static const char *const alignments[] = {"left", "center", "right", "justify"};
    // An index outside 0 to 3 leaves text-align out of the rule, and the statement then keeps the
    // inherited alignment.
    const int alignment = FieldIndex(form, QStringLiteral("AlineaEnunciado"));

    QStringList lines{QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/")};
    lines << common::StatementFontFace(form);
    lines << pagekit::FontFaceRule(font, QStringLiteral("fontActi"));
    lines << QStringLiteral(".ui-corner-all{ -webkit-border-radius: %1px; border-radius: %1px;}").arg(R);
    // The hand pointer appears only with a statement sound, because the script then plays that
    // sound when the statement is clicked.
    lines << QStringLiteral("#%1plexonEnu{ font-size: %2px;font-family:%3; position: relative; padding: 5px; margin-bottom: 10px;")
                     .arg(P, pagekit::StatementSize(form), common::StatementFamily(form)) +
                 (alignment >= 0 && alignment < 4 ? QStringLiteral("text-align: %1;").arg(QLatin1String(alignments[alignment]))
                                                  : QString()) +
                 (pagekit::HasStatementSound(form) ? QStringLiteral("cursor:pointer;") : QString()) + QLatin1Char('}');
    // The body's padding of 5 pixels above and below adds 10 to its height. Taking those 10 off
    // the 100% makes it fill the frame exactly instead of running past its edge.
    lines << QStringLiteral("html, body {margin: 0;padding: 5px;overflow: hidden;height: calc(100% - 10px);}");
    lines << QStringLiteral("#%1plexonTabs {margin: 0;padding: 0;font-family:%2;}").arg(P, FA);
    lines << QStringLiteral("#%1plexonTabs li{font-family:%2;font-size:%3px;border-radius:%4px;}").arg(P, FA, ST, R);
    // The rule concerns the tab panels alone: the accordion's panels are written without the
    // conTabs class.
    lines << (FieldChecked(form, QStringLiteral("Scroll")) ? QStringLiteral(".conTabs{overflow: scroll;}")
                                                            : QStringLiteral(".conTabs{overflow:hidden !important;}"));
    lines << (layout == Vertical ? QStringLiteral("iframe{width:calc(100% - 10px);height:calc(100% - 10px);}")
                                 : QStringLiteral("iframe{width:100%;height:100%;}"));
    lines << QStringLiteral(".conTabs p{text-align: center;}");
    lines << QStringLiteral("#%1plexonTabs h3{font-family:%2;font-size:%3px;border-radius:%4px;}").arg(P, FA, ST, R);
    if (layout == Horizontal && FieldChecked(form, QStringLiteral("PosBarAbaixo")))
        lines << QStringLiteral("#%1plexonTabs .tabs-spacer { float: left; height: 200px; }").arg(P)
              << QStringLiteral(".tabs-bottom .ui-tabs-nav { clear: left; padding: 0 .2em .2em .2em; }")
              << QStringLiteral(".tabs-bottom .ui-tabs-nav li { top: auto; bottom: 0; margin: 0 .2em 1px 0; border-bottom: auto; border-top: 0; }")
              << QStringLiteral(".tabs-bottom .ui-tabs-nav li.ui-tabs-active { margin-top: -1px; padding-top: 1px; }");
    if (layout == Vertical) {
        // With "anchoTab" at 100, the bar is 100 pixels wide and the panel gets calc(100% -
        // 115px). The extra 15 leave room for the side paddings of the bar (4) and the panel (2)
        // with some to spare; if the two were too wide together, the floated panel would drop
        // below the bar.
        const int W = pagekit::SpinValue(form, "anchoTab");
        lines << QStringLiteral(".ui-tabs-vertical {width:100%px;}")
              << QStringLiteral(".ui-tabs-vertical .ui-tabs-nav {padding:2px; float: left; width:%1px;}").arg(W)
              << QStringLiteral(".ui-tabs-vertical .ui-tabs-nav li {clear:left;width:100%;border-bottom-width:1px !important; border-right-width: 0 !important; margin: 0 -1px 2px 0;}")
              << QStringLiteral(".ui-tabs-vertical .ui-tabs-nav li a {display:block;}")
              << QStringLiteral(".ui-tabs-vertical .ui-tabs-nav li.ui-tabs-active {padding-bottom:0;padding-right:.1em;border-right-width: 1px; border-right-width:1px;}")
              << QStringLiteral(".ui-tabs-vertical .ui-tabs-panel { padding:1px;float:right;width:calc(100% - %1px);}").arg(W + 15);
    }
    if (layout == Accordion)
        lines << QStringLiteral(".ui-accordion-header {padding-left: 30px;}");
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonAcordeon.css"), lines);
}

// ---- The script.

// Gives the iframe of the panel about to open its address.
const QString FrameLoader = QStringLiteral(
    "beforeActivate: function(event, ui){ ui.newPanel.find(\"iframe\").each(function(){ "
    "if (!this.getAttribute(\"src\") && this.getAttribute(\"data-src\")) { this.setAttribute(\"src\", "
    "this.getAttribute(\"data-src\")); } }); }");

// Builds the script as text from the form's settings. The set-up goes inside one ready handler,
// and the helper scripts from the resources follow after it. Lines for options that are off are
// left out.
void writeScript(const formkit::Form &form, const common::PageBuild &page)
{
    // Already a quoted script literal, so the lines below join it to "plexonTabs" or "audioEnu" in
    // the browser and not here.
    const QString P = pagekit::Quoted(AcordeonPageName);
    const QString H = heightStyle(form);
    const bool sound = pagekit::HasStatementSound(form);
    const bool order = FieldChecked(form, QStringLiteral("Ordeno"));
    const bool collapse = FieldChecked(form, QStringLiteral("subo"));
    const bool hover = FieldChecked(form, QStringLiteral("pasoRato"));
    const int layout = layoutOf(form);
    // The container, found by its id (a prefix may hold characters a selector would read).
    const QString E = QStringLiteral("$(document.getElementById(%1 + \"plexonTabs\"))").arg(P);

    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    if (sound)
        lines << QStringLiteral("var isPlayEnu=false;");
    // This line has to begin with "$(document).ready" and end on a complete statement. When the
    // page is later placed in a folder panel, adjustNestedPage() finds the line by that beginning
    // and appends code to its end, inside the handler.
    lines << QStringLiteral("$(document).ready(function(){ $(\"body\").css(\"background-color\", \"%1\");")
                 .arg(pagekit::ButtonColor(form, QStringLiteral("cFondoCabe")));
    if (layout != Accordion) {
        // The first tabs() call creates the widget; the second finds it in place and sets the
        // options on it. The variable "tabs" is what the resize, sorting and link lines use
        // afterwards.
        lines << QStringLiteral("var tabs = %1.tabs(); %1.tabs({heightStyle: \"%2\", %3});").arg(E, H, FrameLoader);
        // The heights are measured when the widget is set up, so a change of the window's size
        // needs a refresh, above all with the "fill" style.
        lines << QStringLiteral("$(window).on(\"resize\", function(){ tabs.tabs(\"refresh\"); });");
        // The bar is moved to the end of its container, below the panels, and its rounded corners
        // are turned to the lower side to match.
        if (layout == Horizontal && FieldChecked(form, QStringLiteral("PosBarAbaixo")))
            lines << QStringLiteral("$(\".tabs-bottom .ui-tabs-nav, .tabs-bottom .ui-tabs-nav > *\").removeClass(\"ui-corner-all "
                                    "ui-corner-top\").addClass(\"ui-corner-bottom\"); $(\".tabs-bottom .ui-tabs-nav\").each(function(){ "
                                    "$(this).appendTo($(this).closest(\".tabs-bottom\")); });");
        // The "ui-tabs-vertical" class is what makes the vertical rules of the stylesheet apply,
        // since the markup itself does not carry it.
        if (layout == Vertical)
            lines << QStringLiteral("%1.tabs().addClass(\"ui-tabs-vertical ui-helper-clearfix\"); %1.find(\"li\").removeClass(\"ui-corner-top\").addClass(\"ui-corner-left\");")
                         .arg(E);
        // After a drag the list items are in a new order, and the refresh lets the widget take it
        // over.
        if (order)
            lines << QStringLiteral("sortOnFirstPress(tabs.find(\".ui-tabs-nav\"), {axis: \"x\", stop: function(){ tabs.tabs(\"refresh\"); }});");
        if (collapse)
            lines << QStringLiteral("%1.tabs(\"option\", \"collapsible\", true);").arg(E);
        if (hover)
            lines << QStringLiteral("%1.tabs(\"option\", \"event\", \"mouseover\");").arg(E);
        lines << QStringLiteral("tabsWithoutLinks(tabs);");
    } else {
        QStringList options;
        if (collapse)
            options << QStringLiteral("collapsible: true");
        // The default header search would not suit the group wrappers, so the path to the headings
        // is given. It goes with the same "Ordeno" setting that writes the wrappers.
        if (order)
            options << QStringLiteral("header: \"> div > h3\"");
        if (hover)
            options << QStringLiteral("event: \"click hoverintent\"");
        options << QStringLiteral("heightStyle: \"%1\"").arg(H) << FrameLoader;
        // Joining the options keeps the commas right whichever are present. With only "subo"
        // ticked the text reads: collapsible: true, heightStyle, beforeActivate.
        QString setUp = E + QStringLiteral(".accordion({") + options.join(QStringLiteral(", ")) + QStringLiteral("})");
        // accordion() returns the jQuery object it was called on, so the set-up call can stand as
        // the first argument of the sorting helper. The focusout sent when a drag ends clears the
        // focus look left on the dragged heading.
        if (order)
            setUp = QStringLiteral("sortOnFirstPress(") + setUp +
                    QStringLiteral(", {axis: \"y\", handle: \"h3\", stop: function(event, ui){ "
                                   "ui.item.children(\"h3\").triggerHandler(\"focusout\"); }})");
        lines << setUp + QLatin1Char(';');
        // jQuery UI makes the accordion a tab list holding its panels, which a tab list may not
        // hold: each heading is announced as the button it acts as, each panel as a region
        // named by its heading (jQuery UI links them), which the keyboard reaches to scroll it.
        lines << QStringLiteral("var sectionRoles = function(){ %1.removeAttr(\"role\"); "
                                "%1.find(\".ui-accordion-header\").attr(\"role\", \"button\").removeAttr(\"aria-selected\"); "
                                "%1.find(\".ui-accordion-content\").attr({role: \"region\", tabindex: 0}); };")
                     .arg(E)
              << QStringLiteral("sectionRoles(); %1.on(\"accordionactivate\", sectionRoles);").arg(E);
    }
    // The statement element exists only if there is statement text. With a sound but no text the
    // lookup gives null, jQuery wraps it as an empty set, and the click binding does nothing.
    if (sound)
        lines << QStringLiteral("$(document.getElementById(%1 + \"plexonEnu\")).click(function(){ "
                                "document.getElementById(%1 + \"audioEnu\").play(); isPlayEnu=true; });")
                     .arg(P);
    lines << QStringLiteral("});");
    // "hoverintent" in the accordion's event option is not an event of the browser or of jQuery,
    // so opening by hover needs a script that supplies it. It is added for tabs as well, although
    // they react to mouseover.
    if (hover)
        lines << pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/macordeon/plexonAcordeon_hoverintent.js")));
    // Goes with the tabsWithoutLinks() call, which is written for the tab layouts alone.
    if (layout != Accordion)
        lines << pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/macordeon/plexonAcordeon_tablinks.js")));
    lines << pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/macordeon/plexonAcordeon_entries.js")));
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonAcordeon.js"), lines);
}

// ---- The media.

// A published tabs page in a folder panel was set up while its frame was
// hidden: its copy sets its tabs up again once they show.
void adjustNestedPage(const formkit::Form &form, const QString &folder, const QString &startPage)
{
    const QString stem = shell::NameWithoutExtension(startPage);
    QFile page(folder + startPage);
    if (!page.open(QIODevice::ReadOnly))
        return;
    // Skips the document type and the creator comment to reach the marker, in the order
    // writePage() writes them. A page of another kind, or one that cannot be read, is left as it
    // was copied.
    page.readLine();
    page.readLine();
    if (QString::fromUtf8(page.readLine()).trimmed() != QString::fromLatin1(traits().marker))
        return;
    page.close();
    const QString scriptPath = folder + stem + QStringLiteral("_resources/js/plexonAcordeon.js");
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        return;
    QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));
    script.close();
    // A text that ends in a line break splits into one empty last entry; dropping it avoids an
    // additional blank line when the script is written back.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString element = QStringLiteral("$(document.getElementById(%1))")
                                .arg(pagekit::Quoted(stem + QStringLiteral("plexonTabs")));
    // The height style and the choice of statement come from the outer page, whose panel hides the
    // frame. Inside an accordion the tabs are set up again on a click. Inside tabs a timer looks
    // every 200 milliseconds whether the container is visible, sets it up once and then stops.
    const QString H = heightStyle(form);
    // Only a tabs container is set up again as tabs.
    const QString statement =
        layoutOf(form) == Accordion
            ? QStringLiteral(" %1.click(function(){ if ($(this).hasClass(\"ui-tabs\")) { $(this).tabs({heightStyle: \"%2\"}); } });")
                  .arg(element, H)
            : QStringLiteral(" var interval = setInterval(function(){ var e = %1; if (e.is(\":visible\")) { "
                             "if (e.hasClass(\"ui-tabs\")) { e.tabs({heightStyle: \"%2\"}); } clearInterval(interval); } }, 200);")
                  .arg(element, H);
    // The addition runs within the ready handler of the nested page. A script with no such line is
    // written back without it.
    for (QString &line : lines)
        if (line.startsWith(QLatin1String("$(document).ready")))
            line += statement;
    pagekit::WriteLines(scriptPath, lines);
}

// Puts the files where the addresses from writePage() and contentLines() expect them. It takes the
// same list of panels, so that numbers, and with them file names, agree.
void copyMedia(const formkit::Form &form, const common::PageBuild &page, const QList<Panel> &panels)
{
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
    const QString theme = FieldText(form, QStringLiteral("ListaTemas"));
    // The copied folder has to arrive under its own name, because the page links to
    // plexonFiles/css, then the theme's name, then ui.all.css. A name that is not installed copies
    // nothing.
    if (isTheme(theme))
        shell::CopyFolderContents(installed + QStringLiteral("ui-themes/") + theme,
                                  page.folder + QStringLiteral("plexonFiles/css"));
    pagekit::CopyWebFonts(page.resources + QStringLiteral("css/"), {FieldText(form, QStringLiteral("FonteActividade"))});
    const QString media = page.resources + QStringLiteral("media/");
    // Sound and video panels may have just one of their two files, so an empty path is passed
    // over.
    const auto copy = [&](const Panel &p, const QString &path) {
        if (!path.isEmpty())
            shell::CopyFileReplacing(path, media + panelFile(p.number, path));
    };
    for (const Panel &p : panels) {
        switch (ContentKind(p.kind)) {
        case ContentKind::Picture:
            // A picture that is no longer on disk is passed over and the remaining panels are
            // still copied.
            if (!p.main.isEmpty() && QFileInfo(p.main).isFile()) {
                // A size of 0 would leave nothing to draw, so each side is at least 1 pixel. The
                // scaled file lies in the Temp folder under a name of its own and is copied under
                // the original's name, the one the img tag asks for.
                const QString scaled = shell::ScaleImageToTemp(p.main, std::max(1, p.width.toInt()),
                                                               std::max(1, p.height.toInt()));
                shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + scaled,
                                         media + panelFile(p.number, p.main));
            }
            break;
        case ContentKind::Sound:
        case ContentKind::Video:
            copy(p, p.main);
            copy(p, p.second);
            break;
        case ContentKind::Folder: {
            // The panel stores the path of the start page, and the whole folder around it is
            // published, so that the page finds its own files. A path without a folder, or a
            // folder that is gone, is skipped.
            const QString folder = shell::FolderPart(p.main);
            if (folder.isEmpty() || !QFileInfo(folder).isDir())
                break;
            shell::CopyFolderContents(folder, media);
            // cleanPath() removes a slash at the end; with it, QFileInfo::fileName() would be
            // empty and the path would point at the media folder itself. For "C:/cursos/tema1/"
            // the name is "tema1".
            const QString copied = media + shell::SanitizeFileName(QFileInfo(QDir::cleanPath(folder)).fileName()) +
                                   QLatin1Char('/');
            // Works on the published copy, so the author's own folder is not altered.
            adjustNestedPage(form, copied, shell::FileNamePart(p.main));
            break;
        }
        case ContentKind::File:
            copy(p, p.main);
            break;
        // Addresses and embed code have no local file to copy.
        default:
            break;
        }
    }
}

} // namespace

// Gives the shared page generation its two steps for this kind of page: a check that can refuse,
// and a writer that fills the target folder. Its result is passed on unchanged.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    // A page without a panel would show nothing but its statement.
    generation.check = [](formkit::Form &editor) {
        // Uses the same panelsOf() as the writer, so a listed number with no content row does not
        // count as a panel here either.
        if (!panelsOf(editor).isEmpty())
            return true;
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscribaDatos")), QStringLiteral("panelPuntos"),
                             QStringLiteral("Contido"));
        return false;
    };
    generation.write = [&form](const common::PageBuild &page) {
        const QString initials = shell::SanitizeFileName(FieldText(form, QStringLiteral("Iniciais")));
        // The prefix must be set before the writers run: the page, the stylesheet and the script
        // all read it, and their ids match only if it is the same for the three. Without initials
        // the time stamp makes one, and the "ar" before it keeps a digit from coming first.
        AcordeonPageName = initials.isEmpty()
                               ? QStringLiteral("ar") + pagekit::TimeStamp(formkit::clock().now())
                               : initials;
        // Read once and shared by the copying and the page, so both work from the same numbers,
        // paths and order.
        const QList<Panel> panels = panelsOf(form);
        copyMedia(form, page, panels);
        writePage(form, page, panels);
        writeStyleSheet(form, page);
        writeScript(form, page);
    };
    return common::GenerateFramePage(form, mode, traits(), generation);
}

} // namespace pages::macordeon
