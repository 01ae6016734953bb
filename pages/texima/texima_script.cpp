// The script of a book page: the page's data, the shared behaviour of the
// book's asset, the handlers of its menu entries with the viewers they use,
// and its reading aids.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/accessibility.h"
#include "pagekit/media_viewers.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "project/reserved_chars.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "texima_page.h"

#include <QCheckBox>
#include <QSpinBox>

namespace pages::texima {

namespace {

using pagekit::Quoted;

int value(const formkit::Form &editor, const char *name)
{
    return shell::ControlNamed<QSpinBox>(editor, name)->value();
}

// The viewers in the order the script writes them.
const char *const viewerOrder[] = {"fileWindow", "filePopUp", "folderUp", "embedWindow", "embedPopUp",
                                   "embedUp", "videoWindow", "videoPopUp", "videoUp", "audioWindow",
                                   "audioPopUp", "audioUp", "imaWindow", "imaPopUp"};

// The result carries its own double quotes, ready to stand as an argument in the script. For 640
// and 480 it ends in height=480,width=640.
QString popUpFeatures(int width, int height)
{
    return QStringLiteral("\"toolbar=no,directories=no,status=no,menubar=no,scrollbars=no,resizable=no,height=") +
           QString::number(height) + QStringLiteral(",width=") + QString::number(width) + QLatin1Char('"');
}

// What the menu adds to the script in two places: the handlers go inside the ready function, the
// viewer names decide which viewer functions are written at the end.
struct MenuScript
{
    QString ready;      // inside the ready function
    QStringList viewers; // the viewer functions the entries call
};

// Goes through the buttons by number and through each button's rows in table order. The kind in
// column 3 decides what the entry opens, the mode in column 6 how: "0" in a window, "1" in a
// pop-up of a given size, "2" inside the page. Both together give one script call, which is then
// bound to the button.
MenuScript menuScript(const formkit::Form &editor, const QString &stem, int page)
{
    MenuScript out;
    const auto &menu = gridOf(editor, "DBMenu");
    const QString p = QString::number(page);
    const QString files = stem + QStringLiteral("_resources/media/menuFiles/");
    // Indexed by kind, so the order is fixed: kind 2 on button 7 gives "#audBut7". The range check
    // on kind below keeps the index inside the array.
    const char *ids[] = {"urlBut", "imaBut", "audBut", "vidBut", "embBut", "folBut", "filBut"};
    // Several entries may need the same viewer; its name is kept once, so its function is not
    // written twice.
    const auto use = [&out](const char *viewer) {
        if (!out.viewers.contains(QLatin1String(viewer)))
            out.viewers << QLatin1String(viewer);
    };
    for (int j = 1; j <= MenuButtons; ++j)
        for (int row : MenuRows(editor, page, j)) {
            // Column 4 is the main source. Without it the entry gets no handler, even when column
            // 5 is filled.
            if (menu.cell(4, row).isEmpty())
                continue;
            // toInt returns 0 for an empty or non-numeric cell, which would pass for kind 0, a web
            // address; isNumber tells the two apart.
            bool isNumber = false;
            const int kind = menu.cell(3, row).toInt(&isNumber);
            if (!isNumber || kind < 0 || kind > 6)
                continue;
            const QString n = QString::number(j);
            const QString button = QLatin1Char('#') + QLatin1String(ids[kind]) + n;
            const QString mode = menu.cell(6, row);
            const QString label = Quoted(menu.cell(2, row));
            const int width = menu.cell(7, row).toInt(), height = menu.cell(8, row).toInt();
            const QString W = QString::number(width), H = QString::number(height);
            // No file, no address: the players skip an empty source rather than ask for a dead one.
            const auto fileAddress = [&](int column) {
                if (menu.cell(column, row).isEmpty())
                    return Quoted(QString());
                // Must match the names WriteBook gives the copies: with stem "atlas", "cover.png"
                // on button 12 of page 3 is addressed as
                // atlas_resources/media/menuFiles/3_12cover.png.
                return Quoted(files + p + QLatin1Char('_') + n + pagekit::MediaName(shell::FileNamePart(menu.cell(column, row))));
            };
            // Takes the last folder's name, sanitized, and the start page from the path: for
            // "/home/maps/index.htm" that is "maps/index.htm" under menuFiles. It is worked out
            // for every entry but used just for kind 5.
            const QString folder = Quoted(files +
                                          pagekit::MediaName(shell::SanitizeFileName(
                                              shell::FileNamePart(shell::FolderPart(menu.cell(4, row))))) +
                                          QLatin1Char('/') + pagekit::MediaName(shell::FileNamePart(menu.cell(4, row))));
            // Decoding comes before quoting, so that Quoted sees the characters as they will stand
            // in the script.
            const QString decoded = Quoted(project::DecodeReservedChars(menu.cell(4, row)));
            QString call;
            // Chooses one of three viewer functions by mode, notes it as needed and writes the
            // call with that function's own arguments, as the three do not take the same ones.
            const auto pick = [&](const char *window, const char *popUp, const char *inPage, const QString &windowArgs,
                                  const QString &popUpArgs, const QString &inPageArgs) {
                if (mode == QLatin1String("0")) {
                    use(window);
                    call = QLatin1String(window) + QLatin1Char('(') + windowArgs + QStringLiteral(");");
                } else if (mode == QLatin1String("1")) {
                    use(popUp);
                    call = QLatin1String(popUp) + QLatin1Char('(') + popUpArgs + QStringLiteral(");");
                } else if (mode == QLatin1String("2")) {
                    // imaUp is called but not noted, as it is not among the names in viewerOrder.
                    // The comparison goes through string_view because == on two char pointers
                    // would compare addresses, not text.
                    if (std::string_view(inPage) != "imaUp")
                        use(inPage);
                    call = QLatin1String(inPage) + QLatin1Char('(') + inPageArgs + QStringLiteral(");");
                }
            };
            // Starts with a comma so that it can follow another argument directly: 640 and 480
            // give ",640,480".
            const QString sizes = QLatin1Char(',') + W + QLatin1Char(',') + H;
            switch (kind) {
            case 0: // a web address
            // Both kinds open an address and differ in mode "2": a folder site goes to folderUp, a
            // web address to a dialog around the page's own "urlif" element.
            case 5: { // a copied folder site
                const QString address = kind == 0 ? decoded : folder;
                if (mode == QLatin1String("0"))
                    call = QStringLiteral("window.open(") + address + QStringLiteral(",\"_blank\");");
                else if (mode == QLatin1String("1"))
                    call = QStringLiteral("window.open(") + address + QStringLiteral(",\"_blank\",") +
                           popUpFeatures(width, height) + QStringLiteral(");");
                else if (mode == QLatin1String("2") && kind == 5) {
                    use("folderUp");
                    call = QStringLiteral("folderUp(") + folder + sizes + QStringLiteral(");");
                } else if (mode == QLatin1String("2")) {
                    // Hidden as the dialog would hide it; the dialog itself is made at its first opening.
                    out.ready += QStringLiteral("$(\"#urlif") + n + QStringLiteral("\").hide();\n");
                    // For button 4 at 800 by 600 this begins with
                    // bookUrlDialog("urlif4",800,600).dialog("open"). The overlay is then
                    // stretched over the whole document, not just the visible part.
                    call = QStringLiteral("bookUrlDialog(\"urlif") + n + QStringLiteral("\",") + W + QLatin1Char(',') + H +
                           QStringLiteral(").dialog(\"open\");$(\".ui-widget-overlay\").css({width:$(document).width(),"
                                          "height:$(document).height(),top:0});$(\".ui-dialog-titlebar-close\").attr(\"title\",\"Pechar\");");
                } else {
                    // Inside the switch, continue still belongs to the row loop: an address or
                    // folder entry with another mode skips the binding below and gets no handler.
                    continue;
                }
                break;
            }
            case 1:
                // Of the three picture viewers the pop-up alone is given width and height; the
                // other two get address and label.
                pick("imaWindow", "imaPopUp", "imaUp", fileAddress(4) + QLatin1Char(',') + label,
                     fileAddress(4) + QLatin1Char(',') + label + sizes, fileAddress(4) + QLatin1Char(',') + label);
                break;
            case 2:
            case 3: {
                // Both sources are passed even when column 5 is empty. Its place is then held by
                // an empty string, so label and sizes keep their positions.
                const QString both = fileAddress(4) + QLatin1Char(',') + fileAddress(5) + QLatin1Char(',') + label;
                if (kind == 2)
                    pick("audioWindow", "audioPopUp", "audioUp", both, both + sizes, both + sizes);
                else
                    pick("videoWindow", "videoPopUp", "videoUp", both, both + sizes, both + sizes);
                break;
            }
            case 4:
                // The decoded text of column 4 is itself the content here, so no file address is
                // built.
                pick("embedWindow", "embedPopUp", "embedUp", decoded + QLatin1Char(',') + label,
                     decoded + QLatin1Char(',') + label + sizes, decoded + QLatin1Char(',') + label + sizes);
                break;
            case 6:
                // In the page a plain file uses folderUp, the viewer of kind 5, and so passes
                // address and sizes without the label.
                pick("fileWindow", "filePopUp", "folderUp", fileAddress(4) + QLatin1Char(',') + label,
                     fileAddress(4) + QLatin1Char(',') + label + sizes, fileAddress(4) + sizes);
                break;
            }
            // preventDefault stops the browser from following the element's own link or action, so
            // that the call alone decides what opens.
            out.ready += QStringLiteral("$(\"") + button + QStringLiteral("\").click(function(e){e.preventDefault();") + call +
                         QStringLiteral("});\n");
            // The same call is handed to bookKeyClick, so that both bindings of a button do the
            // same thing.
            out.ready += QStringLiteral("bookKeyClick(\"") + button + QStringLiteral("\",function(){") + call +
                         QStringLiteral("});\n");
        }
    // The names were gathered in button order; this puts them in the order of viewerOrder, so
    // videoUp followed by fileWindow becomes fileWindow, videoUp. A name missing from viewerOrder
    // is dropped here, so a new viewer must be entered there too.
    QStringList ordered;
    for (const char *viewer : viewerOrder)
        if (out.viewers.contains(QLatin1String(viewer)))
            ordered << QLatin1String(viewer);
    out.viewers = ordered;
    return out;
}

} // namespace

// The page's data comes first, then the ready function, then the functions it calls. That order
// works because jQuery 3 runs ready handlers asynchronously, after the rest of the script has been
// evaluated.
QStringList PageScriptLines(const formkit::Form &editor, const QString &stem, int page)
{
    const QString p = QString::number(page);
    const auto &records = gridOf(editor, "DBPaxinas");
    const auto &pictures = gridOf(editor, "DBImaxes");
    const auto &tips = gridOf(editor, "DBTooltips");
    const auto &aids = gridOf(editor, "DBAccesibilidade");
    const bool arrows = shell::ControlNamed<QCheckBox>(editor, "segAnt")->isChecked();
    const bool enlarge = shell::ControlNamed<QCheckBox>(editor, "aumentarImaxe")->isChecked();

    // The credit goes behind a line comment, so it has to stay on a single line.
    QStringList lines = {QStringLiteral("//") + shell::CreditLine,
                         QStringLiteral("let isListen=false;let speech=new SpeechSynthesisUtterance();")};
    QStringList images;
    // Built from the same editor as the map in WriteBook, so a path gets the name its copy has.
    const BookMedia media(editor);
    // Column 7 holds the index into this array. Picture 4 with code "1" gives var i_4_ali="right";
    // other codes write no variable, which also keeps the index in range.
    const char *aligns[] = {"left", "right", "none"};
    for (int row = 1; row < pictures.rowCount(); ++row) {
        if (pictures.cell(0, row) != p)
            continue;
        const QString code = pictures.cell(7, row);
        bool number = false;
        // The number goes unquoted into a variable name and an array, so a row where it is not
        // numeric is left out of both.
        const int k = pictures.cell(1, row).toInt(&number);
        if (number && (code == QLatin1String("0") || code == QLatin1String("1") || code == QLatin1String("2")))
            lines << QStringLiteral("var i_%1_ali=\"%2\";").arg(k).arg(QLatin1String(aligns[code.toInt()]));
        if (number && !pictures.cell(2, row).isEmpty())
            images << QStringLiteral("[%1,").arg(k) +
                          Quoted(stem + QStringLiteral("_resources/media/imaNormal/") +
                                 pagekit::MediaName(media.pictureName(pictures.cell(2, row)))) +
                          QLatin1Char(',') + Quoted(pictures.cell(11, row)) + QLatin1Char(']');
    }
    QStringList tooltips;
    // Each entry is a number and its text, such as [2,"River"]. A row whose number cannot be read
    // is skipped, since it would break the array.
    for (int row = 1; row < tips.rowCount(); ++row) {
        bool number = false;
        const int t = tips.cell(1, row).toInt(&number);
        if (tips.cell(0, row) == p && number)
            tooltips << QStringLiteral("[%1,").arg(t) + Quoted(tips.cell(2, row)) + QLatin1Char(']');
    }
    pagekit::AccessibilityOptions options;
    // The row is the page number and the columns 0 to 4 are the five aids. WriteBook reads column
    // 2 of the same table to decide on the reading fonts.
    options.read = aids.cell(0, page) == QLatin1String("1");
    options.size = aids.cell(1, page) == QLatin1String("1");
    options.family = aids.cell(2, page) == QLatin1String("1");
    options.translate = aids.cell(3, page) == QLatin1String("1");
    options.toggle = aids.cell(4, page) == QLatin1String("1");
    options.textRoot = QStringLiteral("#plexonBody");
    options.buttonColor = shell::ColorToHtml(shell::ControlNamed<formkit::ColorButton>(editor, "cFondoCabe")->buttonColor());
    options.selectionColor =
        shell::ColorToHtml(shell::ControlNamed<formkit::ColorButton>(editor, "FonteMostra")->buttonColor());
    // The book declares its reading flags itself, for every page.
    pagekit::AccessibilityOptions declared = options;
    // Only the copy loses the flag: the first lines of the script already declare the reading
    // variables with let, and declaring a name twice that way is a syntax error that stops the
    // whole script. options keeps read for the setup and functions below.
    declared.read = false;
    const QString declarations = pagekit::AccessibilityDeclarations(declared);
    if (!declarations.isEmpty())
        lines << pagekit::TextLines(declarations);
    // The page limit is tested first so that row page + 1 is not read past the last page. In a
    // book of three pages, row 4 is empty and page 3 gets next:false.
    const bool next = arrows && page < LastPage && !records.cell(0, page + 1).isEmpty();
    lines << QStringLiteral("var fr_ali=new Array();");
    // Gathers what differs between pages and books in one object. Texts go through Quoted, numbers
    // and booleans stand bare. The margin is both side margins plus 10, so 15 and 20 give 45.
    lines << QStringLiteral("var bookPage={page:") + p + QStringLiteral(",stem:") + Quoted(stem) +
                 QStringLiteral(",previous:") + pagekit::BoolText(arrows && page > 1) + QStringLiteral(",next:") +
                 pagekit::BoolText(next) + QStringLiteral(",bold:") +
                 pagekit::BoolText(records.cell(3, page) == QLatin1String("1")) + QStringLiteral(",enlarge:") +
                 pagekit::BoolText(enlarge) + QStringLiteral(",boxW:") + QString::number(value(editor, "ancho01")) +
                 QStringLiteral(",boxH:") + QString::number(value(editor, "alto01")) + QStringLiteral(",margin:") +
                 QString::number(value(editor, "marDe") + value(editor, "marLef") + 10) + QStringLiteral(",rad:") +
                 QString::number(value(editor, "rad")) + QStringLiteral(",highlight:") +
                 Quoted(shell::ColorToHtml(
                     shell::ControlNamed<formkit::ColorButton>(editor, "modalFontColor2")->buttonColor())) +
                 QStringLiteral(",tooltips:[") + tooltips.join(QLatin1Char(',')) + QStringLiteral("],images:[") +
                 images.join(QLatin1Char(',')) + QStringLiteral("]};");
    // Worked out before the ready function is written, because its handlers go inside and its
    // viewer list is needed once more at the end.
    const MenuScript menu = menuScript(editor, stem, page);
    lines << QStringLiteral("$(document).ready(function() {") << QStringLiteral("bookReadyStart();");
    // The menu handlers stand between bookReadyStart and bookReadyEnd; the reading aids are set up
    // after both.
    lines << pagekit::TextLines(menu.ready);
    lines << QStringLiteral("bookReadyEnd();");
    lines << pagekit::TextLines(pagekit::AccessibilitySetup(options));
    // cargaFuentes is called under the same page flag that makes WriteBook write the reading
    // fonts.
    if (options.family)
        lines << QStringLiteral("cargaFuentes();");
    if (options.translate)
        lines << QStringLiteral("cargaTraductor();");
    lines << QStringLiteral("});");
    lines << pagekit::TextLines(pagekit::AccessibilityFunctions(options));
    // The text is the same for every page; what differs reaches it through the data written above.
    lines << pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/texima/book_page.js")));
    // The book shows its sound, video, embed and folder in a white box drawn
    // on the dimmed page, the content standing on it; no title bar.
    const pagekit::ViewerLook look{.overlayLayer = 5, .inPage = pagekit::InPageViewer::Box};
    // A page whose menu entries need no viewer gets no viewer script at all.
    if (!menu.viewers.isEmpty())
        lines << pagekit::TextLines(pagekit::MediaViewerScript(menu.viewers, look));
    return lines;
}

} // namespace pages::texima
