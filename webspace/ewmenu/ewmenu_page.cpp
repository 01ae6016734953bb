// The web space's index page: header, tree menu, dialogs, central frame,
// footer and graphic menu.

#include "ewmenu_editor.h"
#include "ewmenu_generate.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/language.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace webspace::ewmenu {

namespace field {

bool checked(const TEWmenuW &editor, const char *name)
{
    return shell::ControlNamed<QAbstractButton>(editor, name)->isChecked();
}

QString text(const TEWmenuW &editor, const char *name)
{
    return shell::ControlNamed<QLineEdit>(editor, name)->text();
}

QString folderText(const TEWmenuW &editor, const char *name)
{
    return shell::ControlNamed<formkit::DirectoryEdit>(editor, name)->text();
}

} // namespace field

namespace {

using field::checked;
using field::folderText;
using field::text;

// Starts with a space because it is pasted straight after the closing quote of another attribute.
const QString FgButton =
    QStringLiteral(" class=\"fg-button fg-button-icon-right ui-widget ui-state-default ui-corner-all\"");
const QString Script = QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"%1\"></script>");

QString comboText(const TEWmenuW &editor, const char *name)
{
    return formkit::ChosenValue(*shell::ControlNamed<QComboBox>(editor, name));
}

// Carriage returns are dropped so that lines compare equal to marker texts. A final line break
// leaves an empty last entry (two lines and a break give three), and an empty file gives one
// entry, so check the size before reading the second line.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(QStringLiteral("Cannot read ") + path);
    QString all = QString::fromUtf8(file.readAll());
    all.remove(QLatin1Char('\r'));
    return all.split(QLatin1Char('\n'));
}

// An address inside onclick="...('ADDRESS')": a JavaScript text inside an
// HTML attribute, so neither an apostrophe nor a double quote can end it.
QString OnclickText(const QString &address)
{
    QString js = address;
    // The browser undoes the HTML entities before it reads the JavaScript, so the JavaScript
    // escapes are applied first. The backslash precedes the apostrophe: the other way round,
    // O'Neil would become O\'Neil, then O\\'Neil, and its apostrophe would end the text.
    js.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return js.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('"'), QStringLiteral("&quot;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

// An author text or a path as the page shows it, in an element or an
// attribute: "<" and "&" shown as typed, no quote ends the attribute.
QString AttributeText(const QString &value)
{
    return pagekit::XmlText(value);
}

// A row of either menu grid in a common shape, so rowAddress and windowOpen serve both. The scroll
// cell is already turned into YES or NO: only the text 1 gives YES.
struct Row
{
    QString kind, target, width, height, content, scroll;
};

Row readRow(const formkit::StringGrid &grid, int row)
{
    return {grid.cell(KindColumn, row),   grid.cell(TargetColumn, row), grid.cell(WidthColumn, row),
            grid.cell(HeightColumn, row), grid.cell(ContentColumn, row),
            grid.cell(ScrollColumn, row) == QLatin1String("1") ? QStringLiteral("YES") : QStringLiteral("NO")};
}

// The link of a row, for the tree menu, the graphic menu or a dialog.
enum class LinkUse { Tree, Graphic, Dialog };

// The index must be the row's place in its own grid, because it becomes part of the embed file
// name. Only folder rows depend on login, which makes ActivityAddress read the page file.
QString rowAddress(const Row &row, int index, bool graphic, LinkUse use, bool login)
{
    const QString file = shell::FileNamePart(row.content);
    switch (row.kind.toInt()) {
    case KindUrl: return shell::DecodeReservedChars(row.content);
    case KindEmbed:
        // Row 3 gives embed3.htm for the tree and embedG3.htm for the graphic menu; without the G,
        // equal row numbers of the two grids would share one name.
        return QStringLiteral("resources/menuFiles/embed%1%2.htm")
            .arg(graphic ? QStringLiteral("G") : QString())
            .arg(index);
    case KindImage:
        // A dialog gets the picture file itself; elsewhere the link goes to a page named after it,
        // so foto.png becomes ima_foto.png.htm.
        return use == LinkUse::Dialog ? QStringLiteral("resources/menuFiles/") + file
                                      : QStringLiteral("resources/menuFiles/ima_") + file + QStringLiteral(".htm");
    case KindFile: return QStringLiteral("resources/menuFiles/") + file;
    case KindFolder: return ActivityAddress(row.content, login);
    default: return ServerPageAddress(row.content);
    }
}

QString windowOpen(const Row &row, const QString &address)
{
    // Callers deal with targets 2 and 3 before coming here. The four values go in with one arg
    // call, so the address is not scanned again: with chained calls, the %3 of an encoded colon,
    // %3A, would be taken for the height's place.
    if (row.target == QLatin1String("1"))
        return QStringLiteral("window.open('%1','_blank','width=%2,height=%3,scrollbars=%4')")
            .arg(OnclickText(address), row.width, row.height, row.scroll);
    return QStringLiteral("window.open('%1','_blank')").arg(OnclickText(address));
}

void appendHead(const TEWmenuW &editor, bool dialogs, QStringList &lines)
{
    const bool tree = checked(editor, "AmosaMenu");
    lines << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<!--Created by Plexon-->")
          << QStringLiteral("<!--PlexonEWMenu-->") << pagekit::HtmlLangLine()
          << QStringLiteral("<head><meta charset=\"utf-8\" /><title>") + AttributeText(pagekit::PageTitle(editor))
                 + QStringLiteral("</title><link rel=\"icon\" type=\"image/png\" href=\"css/plexonIcon.png\">")
          << QStringLiteral("<!--INICSS-->")
          << QStringLiteral("<link type=\"text/css\" href=\"css/normalize.css\" rel=\"stylesheet\" />")
          << QStringLiteral("<link type=\"text/css\" href=\"%1/ui.all.css\" rel=\"stylesheet\" />")
                 .arg(CopiedFolderName(comboText(editor, "ListaTemas")));
    if (tree)
        lines << QStringLiteral("<link type=\"text/css\" href=\"css/fg.menu.css\" rel=\"stylesheet\" />");
    // jquery.js stands before jQuery UI and the menu plugins, which attach themselves to it as
    // they load; below them it would come too late.
    lines << QStringLiteral("<link type=\"text/css\" href=\"css/plexonEW.css\" rel=\"stylesheet\" />")
          << QStringLiteral("<!--INIJS-->") << Script.arg(QStringLiteral("js/jquery.js"));
    if (dialogs)
        lines << Script.arg(QStringLiteral("js/jquery-ui.min.js"));
    if (tree)
        lines << Script.arg(QStringLiteral("js/fg.menu.js"));
    if (checked(editor, "AmosaMenuG")) {
        lines << Script.arg(QStringLiteral("js/fisheye-iutil.min.js"));
        // Index 0 is the dock, the only form given jqDock; appendGraphic makes the opposite test
        // to choose the stack.
        if (shell::ControlNamed<formkit::RadioGroup>(editor, "TipoMenuGrafico")->itemIndex() == 0)
            lines << Script.arg(QStringLiteral("js/jquery.jqDock.min.js"));
    }
    lines << Script.arg(QStringLiteral("js/plexonEWMenu.js")) << pagekit::ArrowButtonsScriptElement()
          << QString() << QStringLiteral("    </head>");
}

// Gives the body tag, with an onLoad call when there is first content to show. An image or file
// field left blank gives the plain tag, so the page does not ask for a file without a name.
QString bodyLine(const TEWmenuW &editor)
{
    if (!checked(editor, "AmosaContidoInicial"))
        return QStringLiteral("<body>");
    const auto load = [](const QString &address) {
        return QStringLiteral("<body onLoad=\"javascript:cargar('%1')\">").arg(OnclickText(address));
    };
    switch (shell::ControlNamed<formkit::RadioGroup>(editor, "TipoContidoIni")->itemIndex()) {
    case KindUrl: return load(shell::EncodeReservedChars(text(editor, "EditURLInicio")));
    case KindEmbed: return load(QStringLiteral("resources/iniFiles/embedIni.htm"));
    case KindImage:
        return text(editor, "EditImaInicio").trimmed().isEmpty() ? QStringLiteral("<body>")
                                                                 : load(QStringLiteral("resources/iniFiles/iniIma.htm"));
    case KindFile: {
        const QString file = text(editor, "EditArquivoInicio");
        return file.trimmed().isEmpty() ? QStringLiteral("<body>")
                                        : load(QStringLiteral("resources/iniFiles/") + shell::FileNamePart(file));
    }
    // With false the address comes from the path alone: the page file is not opened and a package
    // keeps its static page.
    case KindFolder: return load(ActivityAddress(text(editor, "EditCarpetaInicio"), false));
    default: return load(ServerPageAddress(folderText(editor, "EditServidorIni")));
    }
}

// Writes the nodes in index order, opening a list at each parent. Only top-level entries take a
// number from tab (three of them move it from 1 to 4); nodes below carry -1. The caller passes the
// same counter on to the graphic menu.
void appendTree(const TEWmenuW &editor, bool login, int &tab, QStringList &lines)
{
    const QTreeWidget &tree = *editor.Arbol();
    const formkit::StringGrid &data = *editor.datos();
    const formkit::StringGrid &index = *editor.IndiceTree();
    // Goes from a node's position to its grid row through the key in IndiceTree. The two numbers
    // are not interchangeable: the node names the flat and search-engines ids, the row names embed
    // files and dialogs. An empty or unknown key gives -1; of equal keys the last row wins.
    const auto rowOf = [&](int node) {
        const QString key = index.cell(1, node);
        int found = -1;
        for (int row = 0; row < data.rowCount(); ++row)
            if (!key.isEmpty() && data.cell(KeyColumn, row) == key)
                found = row;
        return found;
    };
    lines << QStringLiteral("<nav id=\"areaMenu\">");
    // While open is true, a top-level drop-down still needs its closing tags. depth counts the
    // lists inside it, its own included, and lastSub is the submenu opened last, or null once that
    // is closed.
    bool open = false;
    int depth = 0;
    const QTreeWidgetItem *lastSub = nullptr;
    const int count = TEWmenuW::ItemCount(tree);
    for (int node = 0; node < count; ++node) {
        const QTreeWidgetItem *item = TEWmenuW::ItemAt(tree, node);
        const int r = rowOf(node);
        const QString label = AttributeText(data.cell(LabelColumn, r));
        const Row row = readRow(data, r);
        const QString address = rowAddress(row, r, false, LinkUse::Tree, login);
        const bool parent = item->childCount() > 0;
        // A top-level node ends the drop-down before it. A parent then opens its own for the
        // following nodes to fill; a leaf is a single button and leaves open false, so nothing is
        // closed twice.
        if (!item->parent()) {
            if (open)
                lines << QStringLiteral("</ul>") << QStringLiteral("</div>");
            open = false;
            if (parent) {
                depth = 1;
                // The label goes in with the last call, so a text such as 50%2 in it is not read
                // as a place mark. The link and the block below must share the node number, which
                // ties the button to its list.
                lines << QStringLiteral("<a tabindex=\"%1\" href=\"#search-engines%2\"%3 id=\"flat%2\"><span class=\"ui-icon ui-icon-triangle-1-s\"></span>%4</a>")
                             .arg(tab++)
                             .arg(node)
                             .arg(FgButton, label)
                      << QStringLiteral("<div id=\"search-engines%1\" class=\"hidden\">").arg(node)
                      << QStringLiteral("<ul>");
                lastSub = nullptr;
                open = true;
            } else if (row.target == QLatin1String("2") || row.target == QLatin1String("3")) {
                // A dialog entry is a button of the bar like the others: as a
                // list item outside any list it fell under the bar and the frame.
                const QString action = row.target == QLatin1String("2")
                                           ? QStringLiteral("javascript:cargar('%1')").arg(OnclickText(address))
                                           : QStringLiteral("javascript:abreDialog('#dialog%1')").arg(r);
                lines << QStringLiteral("<a tabindex=\"%1\" href=\"#\" onclick=\"%2\"%3 id=\"flat%4\">%5</a>")
                             .arg(QString::number(tab++), action, FgButton, QString::number(node), label);
            } else {
                lines << QStringLiteral("<a tabindex=\"%1\" href=\"#\"onclick=\"%2\"%3 id=\"flat%4\">%5</a>")
                             .arg(QString::number(tab++), windowOpen(row, address), FgButton, QString::number(node), label);
            }
            continue;
        }
        // The ancestors tell whether this node is still inside the submenu opened last. If not,
        // that list is closed before the node is written, or the node would land in the wrong
        // submenu.
        if (lastSub) {
            bool below = false;
            for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
                below = below || up == lastSub;
            if (!below) {
                lines << QStringLiteral("</ul>") << QStringLiteral("</li>");
                --depth;
                lastSub = nullptr;
            }
        }
        // A direct child of the top-level entry belongs in the first list, so a submenu around the
        // one just closed ends too. With B inside A and a leaf in B, depth is 3; a next node
        // beside A closes B (2), then A (1).
        if (!item->parent()->parent() && depth > 1) {
            lines << QStringLiteral("</ul></li>");
            --depth;
        }
        // The li stays open because the submenu's list must lie inside it; a later node outside
        // the submenu closes both. The link itself carries no action, whatever the row's target.
        if (parent) {
            lines << QStringLiteral("<li><a tabindex=\"-1\" href=\"#\">%1</a>").arg(label) << QStringLiteral("<ul>");
            ++depth;
            lastSub = item;
            continue;
        }
        QString action;
        if (row.target == QLatin1String("3"))
            action = QStringLiteral("javascript:abreDialog('#dialog%1')").arg(r);
        else if (row.target == QLatin1String("2"))
            action = QStringLiteral("javascript:cargar('%1')").arg(OnclickText(address));
        else
            action = windowOpen(row, address);
        lines << QStringLiteral("<li><a tabindex=\"-1\" href=\"#\" onclick=\"%1\">%2</a></li>").arg(action, label);
    }
    if (open)
        lines << QStringLiteral("</ul>") << QStringLiteral("</div>");
    lines << QStringLiteral("</nav>");
}

// Each row of target 3 gets a container. Its id, dialog5 or dialogG5 for row 5, is the one the
// menu entry passes to abreDialog, so both sides must number by grid row.
void appendDialogs(const formkit::StringGrid &grid, bool graphic, bool login, QStringList &lines)
{
    for (int i = 0; i < grid.rowCount(); ++i) {
        const Row row = readRow(grid, i);
        if (row.target != QLatin1String("3"))
            continue;
        const QString title = grid.cell(graphic ? int(GLabel) : int(LabelColumn), i);
        lines << QStringLiteral("<div id=\"dialog%1%2\" title=\"%3\">")
                     .arg(graphic ? QStringLiteral("G") : QString())
                     .arg(i)
                     .arg(AttributeText(title));
        // An src is plain attribute text, not JavaScript: OnclickText would leave a backslash
        // before each apostrophe.
        const QString content = AttributeText(rowAddress(row, i, graphic, LinkUse::Dialog, login));
        if (row.kind == QLatin1String("2"))
            lines << QStringLiteral("<img src=\"%1\" style=\"width:100%; height:100%; border:none\"/>").arg(content);
        else
            lines << QStringLiteral("<iframe src=\"%1\" style=\"width:100%; height:100%; border:none\"></iframe>").arg(content);
        lines << QStringLiteral("</div>");
    }
}

void appendFooter(const TEWmenuW &editor, QStringList &lines)
{
    const bool full = checked(editor, "HaiFull"), zoom = checked(editor, "HaiLupa");
    lines << QStringLiteral("<footer id=\"pe_pax\">");
    // The bar is written only when it has a button; its closing tag below repeats the condition
    // and must change with it.
    if (full || zoom)
        lines << QStringLiteral("<div id=\"barbutton\">");
    // A glyph of the arrow font would be read as its letter: each button is named by its
    // tooltip, or by what it does when the tooltip was left empty.
    const auto button = [&editor](const char *id, const char *glyph, const char *tooltip, const char *key) {
        // A blank tooltip changes only the aria-label, which falls back to the interface text
        // under key; the title stays as typed.
        const QString title = text(editor, tooltip);
        const QString name = title.trimmed().isEmpty() ? shell::UiText(QString::fromLatin1(key)) : title;
        return QStringLiteral("<button id=\"%1\" class=\"plexonbutton\" title=\"%2\" aria-label=\"%3\">%4</button>")
            .arg(QString::fromLatin1(id), AttributeText(title), AttributeText(name), QString::fromLatin1(glyph));
    };
    if (full)
        lines << button("bfullscreen", "H", "txtFull", "chkPantaComple");
    if (zoom)
        lines << button("minus", "j", "txtMinus", "EWReducir") + button("equal", "Y", "txtEqual", "EWTamanoOrixinal") +
                     button("plus", "h", "txtPlus", "EWAmpliar");
    if (full || zoom)
        lines << QStringLiteral("</div>");
    lines << QStringLiteral("  <div id=\"peText\">") + AttributeText(text(editor, "Edit7")) + QStringLiteral("</div>")
          << QStringLiteral("</footer>");
}

void appendGraphic(const TEWmenuW &editor, bool login, int &tab, QStringList &lines)
{
    const formkit::StringGrid &grid = *editor.DatosMenuG();
    // The stack ignores the position; only a dock looks at it, with one markup for left and right
    // and another for top and bottom. The closing tags after the loop depend on the same flags, so
    // change both chains together.
    const bool stack = shell::ControlNamed<formkit::RadioGroup>(editor, "TipoMenuGrafico")->itemIndex() != 0;
    const bool side = checked(editor, "PosicionEsquerda") || checked(editor, "PosicionDereita");
    const bool edge = checked(editor, "PosicionArriba") || checked(editor, "PosicionAbaixo");
    lines << QStringLiteral("<!-- MENU GRAFICO ======================-->");
    if (stack)
        lines << QStringLiteral("<div class=\"stack\">")
              // The picture that opens the stack is its button, in the Tab order before its icons.
              << QStringLiteral("<img id=\"bStart\" class=\"plxPress\" tabindex=\"%1\" src=\"menuFiles/%2\" alt=\"%3\" aria-label=\"%3\"/>")
                     .arg(tab++)
                     .arg(AttributeText(shell::FileNamePart(text(editor, "ArquivoIconoDesplegable"))),
                          AttributeText(shell::UiText(QStringLiteral("Menu"))))
              << QStringLiteral("<ul id=\"stack\">");
    else if (side)
        lines << QStringLiteral("<div id=\"dockContainer\"><ul id=\"jqDock\">");
    else if (edge)
        lines << QStringLiteral("<div id=\"dock\"><div class=\"dock-container\" align=\"center\">");
    const QString itemClass = edge ? QStringLiteral("dock-item") : QStringLiteral("dockItem");
    for (int i = 0; i < grid.rowCount(); ++i) {
        // Rows without a label are skipped but keep their number: with row 1 empty the entries are
        // b0 and b2, and row 2 still points to dialogG2 and embedG2.htm.
        if (grid.cell(GLabel, i).isEmpty())
            continue;
        const Row row{grid.cell(GKind, i),    grid.cell(GTarget, i), grid.cell(GWidth, i),
                      grid.cell(GHeight, i), grid.cell(GContent, i),
                      grid.cell(GScroll, i) == QLatin1String("1") ? QStringLiteral("YES") : QStringLiteral("NO")};
        const QString title = AttributeText(grid.cell(GLabel, i));
        const QString icon = AttributeText(shell::FileNamePart(grid.cell(GIcon, i)));
        const QString address = rowAddress(row, i, true, LinkUse::Graphic, login);
        QString action;
        if (row.target == QLatin1String("2"))
            action = QStringLiteral("javascript:cargar('%1')").arg(OnclickText(address));
        else if (row.target == QLatin1String("3"))
            action = QStringLiteral("javascript:abreDialog('#dialogG%1')").arg(i);
        else
            action = windowOpen(row, address);
        // One tab index, continuing the bar's count: a second attribute is
        // dropped by the browser, and "-1" would keep the keyboard out.
        const QString opening = stack ? QStringLiteral("<li><a tabindex=\"%1\" id=\"b%2\" href=\"#\" onclick=\"%3\">").arg(tab).arg(i).arg(action)
                                      : QStringLiteral("<li><a tabindex=\"%1\" class=\"%2\" href=\"#\" onclick=\"%3\">").arg(tab).arg(itemClass, action);
        ++tab;
        if (stack)
            lines << opening + QStringLiteral("<span>%1</span> <img src=\"menuFiles/%2\" alt=\"%1\" /></a></li>").arg(title, icon);
        else
            lines << opening + QStringLiteral(" <img src=\"menuFiles/%2\" alt=\"%1\" title=\"%1\"/></a></li>").arg(title, icon);
    }
    if (stack)
        lines << QStringLiteral("</ul>") << QStringLiteral("</div>");
    else if (edge)
        lines << QStringLiteral("</div></div>");
    else if (side)
        lines << QStringLiteral("</ul></div>");
    lines << QStringLiteral("<!-- FIN MENU GRAFICO ================= -->");
}

} // namespace

// Trailing slashes of both kinds go first, or the last part of a path such as temas/azul/ would be
// empty. Theme, activity and server page addresses all take their folder name from here.
QString CopiedFolderName(const QString &folder)
{
    QString path = folder;
    while (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return shell::SanitizeFileName(shell::FileNamePart(path));
}

// The path web/tema1/pag.htm gives resources/tema1/pag.htm. With loginFolder the page is read, and
// the package marker on its second line turns the address into resources/tema1/pag.php; other
// pages keep their file. An unreadable page, or one of fewer than two lines, throws.
QString ActivityAddress(const QString &pageFile, bool loginFolder)
{
    const QString folder = CopiedFolderName(shell::FolderPart(pageFile));
    const QString file = shell::FileNamePart(pageFile);
    if (loginFolder) {
        const QStringList lines = readLines(pageFile);
        if (lines.size() < 2)
            throw formkit::Error(QStringLiteral("Not a published page: ") + pageFile);
        if (lines[1] == QLatin1String("<!--PlexonPaquete-->"))
            return QStringLiteral("resources/") + folder + QLatin1Char('/') + shell::NameWithoutExtension(file)
                   + QStringLiteral(".php");
    }
    return QStringLiteral("resources/") + folder + QLatin1Char('/') + file;
}

// The folder itself serves when it holds index.php and a js folder. Otherwise its subfolders are
// searched and the address names the subfolder alone; when none fits, the result is empty.
QString ServerPageAddress(const QString &folder)
{
    if (QFileInfo(folder + QStringLiteral("/index.php")).isFile() && QFileInfo(folder + QStringLiteral("/js")).isDir())
        return CopiedFolderName(folder) + QStringLiteral("/index.php");
    QString address;
    for (const QString &sub : shell::ListSubfolders(folder + QLatin1Char('/'))) {
        if (sub == QLatin1String("plexonFiles") || sub == QLatin1String("plexonWorkFiles"))
            continue;
        // The entry after a final line break counts: 20 lines ending in a break give 21 and pass,
        // 19 give 20 and do not. The loop runs on, so the last fitting subfolder wins, and a
        // subfolder without a readable index.php throws.
        if (readLines(folder + QLatin1Char('/') + sub + QStringLiteral("/index.php")).size() > 20)
            address = CopiedFolderName(sub) + QStringLiteral("/index.php");
    }
    return address;
}

// Builds the page from top to bottom and returns it without writing a file. The tree must come
// before the graphic menu, as both number their entries from the one tab counter.
QStringList IndexPageLines(const TEWmenuW &editor, const QString &mode)
{
    // In the Moodle mode the platform logs pupils in: the login folder is left
    // aside and the packages keep their static pages.
    const bool login = !folderText(editor, "DirectorioUsuarios").isEmpty() && mode != QLatin1String("moodle");
    // Decides both whether jQuery UI is loaded and whether the dialog containers are written, so
    // neither comes without the other.
    const bool dialogs = AnyDialogRow(editor);
    QStringList lines;
    appendHead(editor, dialogs, lines);
    lines << bodyLine(editor) << QString();
    // login is false in the Moodle mode, so the mode is tested again for this entry to appear
    // there too.
    if (login || mode == QLatin1String("moodle"))
        lines << QStringLiteral("<div id=\"infoMenu\" class=\"plxPress\" aria-label=\"%1\"><p>U</p></div>")
                     .arg(AttributeText(shell::UiText(QStringLiteral("Autoavaliacion"))));
    lines << QStringLiteral("<div id=\"contedorTotal\">") << QString();
    if (checked(editor, "AmosaCabeceira"))
        lines << QStringLiteral("<header id=\"cabeceira\">")
              << QStringLiteral("     <div id=\"titulo\">") + AttributeText(text(editor, "Tit")) + QStringLiteral("</div>")
              << QStringLiteral("     <div id=\"subtitulo\">") + AttributeText(text(editor, "Subtit")) + QStringLiteral("</div>")
              << QStringLiteral("</header>");
    lines << QString();
    int tab = 1;
    if (checked(editor, "AmosaMenu"))
        appendTree(editor, login, tab, lines);
    if (dialogs) {
        appendDialogs(*editor.datos(), false, login, lines);
        if (checked(editor, "AmosaMenuG"))
            appendDialogs(*editor.DatosMenuG(), true, login, lines);
    }
    // The frame is written without an address; the onLoad call from bodyLine asks for the first
    // content. The scrolling attribute is needed only to turn the bars off.
    lines << QString() << QStringLiteral("<main id=\"PlexonIframe\">")
          // The frame's title names it for a screen reader, in the interface language.
          << QStringLiteral("<iframe title=\"%1\" id=\"showIframe\"%2 tabindex=\"0\"></iframe>")
                 .arg(AttributeText(shell::UiText(QStringLiteral("ContidoPaxina"))),
                      checked(editor, "scrollFrame") ? QString() : QStringLiteral(" scrolling=\"no\" "))
          << QStringLiteral("</main>") << QString();
    if (checked(editor, "AmosaPe"))
        appendFooter(editor, lines);
    // Closes contedorTotal, so the graphic menu that follows is its sibling and not part of it.
    lines << QString() << QStringLiteral("</div>");
    if (checked(editor, "AmosaMenuG"))
        appendGraphic(editor, login, tab, lines);
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines;
}

} // namespace webspace::ewmenu
