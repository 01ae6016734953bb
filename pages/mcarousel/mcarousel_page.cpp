// The carousel page: the page with its slides, indicators and button bar, the
// stylesheet with every setting written in, the page script that holds the
// items of every slide, the players of the sound and video items, and the
// generation that copies and scales the pictures and copies the items' files.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "mcarousel_editor.h"
#include "pagekit/arrow_font.h"
#include "pagekit/media_viewers.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pages/common/multimedia_frame.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFileInfo>

namespace pages::carousel {

namespace {

using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::Quoted;
using pagekit::SpinValue;
using pagekit::XmlText;

const common::FrameTraits &traits()
{
    return common::TraitsOf("MCAROUSEL");
}

const TMCarouselW &editorOf(const formkit::Form &form)
{
    // The form must be a TMCarouselW: qobject_cast gives null for any other class, and the result
    // is dereferenced at once.
    return *qobject_cast<const TMCarouselW *>(&form);
}

QString name(const QString &path)
{
    // Backslashes become slashes first, so a path typed the Windows way is split the same on any
    // platform: "C:\fotos\mar.jpg" gives "mar.jpg".
    return shell::FileNamePart(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// The last folder of a path ("…/tmpFolderC/My_site/index.htm" gives "My_site").
QString holdingFolder(const QString &path)
{
    return QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).dir().dirName();
}

// One slide of the page: a slide row with a picture, at its place among them.
struct Slide
{
    // The table row, counted from 1. The slide's index in the list counts from 0 and differs from
    // it as soon as a row is skipped.
    int row = 0;
    // The order of these fields matters: slidesOf fills the struct by position from columns 0 to
    // 3. file is the path as the table holds it, and name() cuts it down for addresses and copies.
    QString file, title, text, alt;
};

// A row counts as a slide only if its picture cell holds more than blanks, so a row with just a
// title or a text is left out. Pictures in rows 1, 3 and 7 give three slides, in that order.
QList<Slide> slidesOf(const formkit::Form &form)
{
    const auto &list = editorOf(form).slides();
    QList<Slide> found;
    for (int row = 1; row <= LastSlide; ++row)
        if (!list.cell(0, row).trimmed().isEmpty())
            found.append({row, list.cell(0, row), list.cell(1, row), list.cell(2, row), list.cell(3, row)});
    return found;
}

// The page's position of each slide row; -1 for a row without a picture, so
// that gap rows shift no indicator and no item.
std::array<int, LastSlide + 1> positionsOf(const QList<Slide> &slides)
{
    // One slot more than there are slide rows, so a row number indexes the array directly and slot
    // 0 stays at -1. With slides in rows 1, 3 and 7, positions[1] is 0, positions[3] is 1,
    // positions[7] is 2 and the others are -1.
    std::array<int, LastSlide + 1> positions;
    positions.fill(-1);
    for (int k = 0; k < int(slides.size()); ++k)
        positions[slides[k].row] = k;
    return positions;
}

// The window edge the button bar is fixed to. It decides the bar's placement, line and shadow, the
// direction of the buttons' shadows, and whether the indicators are lifted.
enum class Bar { Bottom, Top, Left, Right };

Bar barOf(const formkit::Form &form)
{
    // The first checked field wins. Bottom has no test of its own: it is the answer when none of
    // the three is checked.
    if (FieldChecked(form, QStringLiteral("PosBarArriba")))
        return Bar::Top;
    if (FieldChecked(form, QStringLiteral("PosBarEsquerda")))
        return Bar::Left;
    if (FieldChecked(form, QStringLiteral("PosBarDereita")))
        return Bar::Right;
    return Bar::Bottom;
}

// "1" for 10 tenths, else "0." and the tenths.
QString opacity(const formkit::Form &form, const char *field)
{
    const int tenths = std::clamp(SpinValue(form, field), 0, 10);
    // Ten needs its own case because "0." followed by "10" would read as one tenth. So 7 gives
    // "0.7", 0 gives "0.0", and values outside the range are clamped to its ends beforehand.
    return tenths == 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(tenths);
}

QString activityFont(const formkit::Form &form)
{
    // Three places must agree on this font: the font-face rule in the stylesheet, the font-family
    // of the caption box in the script, and the web font files that copyMedia puts beside the
    // stylesheet.
    return FieldText(form, QStringLiteral("FonteActividade"));
}

// ---- The page.

void writePage(const formkit::Form &form, const common::PageBuild &page, const QList<Slide> &slides)
{
    // The address of the resource folder as seen from the page, escaped because it goes into
    // attributes. The stylesheet and script names added to it below must match the ones
    // writeStyleSheet and writeScript save under page.resources.
    const QString res = XmlText(page.pageName + QStringLiteral("_resources/"));
    const QString lang = pagekit::HtmlLangLine();
    const bool advance = FieldChecked(form, QStringLiteral("PorCarousel"));
    // jQuery is loaded before Bootstrap, whose carousel plugin depends on it, and the page's own
    // script comes after both. The interval is in milliseconds, so 5 seconds become 5000; "false"
    // turns automatic advance off. writeScript works out the same value for INTERVAL, and the two
    // have to stay equal.
    QStringList lines{
        QStringLiteral("<!DOCTYPE html>"),
        shell::CreatorCommentLine,
        QString::fromLatin1(traits().marker),
        lang.isEmpty() ? QStringLiteral("<html>") : lang,
        QStringLiteral("<head><meta charset=\"utf-8\" /><title>") + XmlText(pagekit::PageTitle(form)) +
            QStringLiteral("</title><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<link rel=\"stylesheet\" href=\"plexonFiles/css/bootstrap.min.css\">"),
        QStringLiteral("<link rel=\"stylesheet\" href=\"%1css/plexonCarousel.css\">").arg(res),
        QStringLiteral("<script src=\"plexonFiles/js/jquery.js\"></script>"),
        QStringLiteral("<script src=\"plexonFiles/js/bootstrap.min.js\"></script>"),
        QStringLiteral("<script src=\"%1js/plexonCarousel.js\"></script>").arg(res),
        pagekit::ArrowButtonsScriptElement(),
        QStringLiteral("</head>"),
        // The options written on the element too: Bootstrap may start the
        // carousel from them before the page script runs.
        QStringLiteral("<div id=\"carouselPlexon\" class=\"carousel slide\" data-ride=\"carousel\" data-interval=\"%1\" "
                       "data-pause=\"hover\" data-wrap=\"true\" data-keyboard=\"true\" data-touch=\"true\">")
            .arg(advance ? QString::number(SpinValue(form, "segCarousel") * 1000) : QStringLiteral("false")),
    };
    // Indicators and slides are built in one loop, so that data-slide-to="k" points at the k-th
    // carousel-item. Both count from 0, as the positions in the script do. The slide's four texts
    // are filled in by a single arg call, which replaces all places in one pass; chained calls
    // would also replace a "%1" typed in a title.
    QString indicators = QStringLiteral("<ol class=\"carousel-indicators\">");
    QString inner = QStringLiteral("<div class=\"carousel-inner\">");
    for (int k = 0; k < int(slides.size()); ++k) {
        const Slide &s = slides[k];
        indicators += QStringLiteral("<li data-target=\"#carouselPlexon\" data-slide-to=\"%1\"%2></li>")
                          .arg(k)
                          .arg(k == 0 ? QStringLiteral(" class=\"active\"") : QString());
        // Title and text are the author's HTML; the alternative text is text.
        inner += QStringLiteral("<div class=\"carousel-item\"><img class=\"d-block w-100\" src=\"%1\" alt=\"%2\">"
                                "<div class=\"carousel-caption d-md-block\"><h5>%3</h5><p>%4</p></div></div>")
                     .arg(XmlText(pagekit::MediaAddress(page.pageName, name(s.file))), XmlText(s.alt), s.title, s.text);
    }
    // The inner block is left open by the loop: the first closing div ends it and the second ends
    // the carousel element.
    lines << indicators + QStringLiteral("</ol>") << inner << QStringLiteral("</div></div>");
    // The letters A, B, C and H are not meant to be read: the butfont class shows them in the
    // arrow font, where they appear as button symbols. The element ids are what a script can
    // reach, so renaming one means changing it on both sides.
    QString bar = QStringLiteral("<div id=\"bottBar\"><p id=\"goLeftBut\" class=\"butfont butLe\">A</p>"
                                 "<p id=\"goRightBut\" class=\"butfont butRi\">C</p>"
                                 "<p id=\"upText\" class=\"butfont butRi\" aria-label=\"") +
                  XmlText(shell::UiText(QStringLiteral("IconaTextoVer"))) + QStringLiteral("\">B</p>");
    // The same field is handed to the page script as FULL, so the button and the script's setting
    // go together.
    if (FieldChecked(form, QStringLiteral("FullScreen")))
        bar += QStringLiteral("<p id=\"fullscreen\" class=\"butfont butRi\">H</p>");
    // Background and content box are hidden by the stylesheet until they get the class "active".
    // They are written for every page, whatever its items are.
    bar += QStringLiteral("<div id=\"modal-background\"></div><div id=\"modal-content\"></div></div>");
    lines << bar << QStringLiteral("</body></html>");
    pagekit::WriteLines(page.folder + page.pageName + QStringLiteral(".htm"), lines);
}

// ---- The players of the sound and video items.

void writePlayer(const QString &contents, int row, bool video, const QString &other, const QString &ogg, int width)
{
    // Builds a small page of its own around one player. The width applies to video only; a sound
    // player takes the full width of its window.
    QString line = QStringLiteral("<!DOCTYPE html><html><body>");
    line += video ? QStringLiteral("<video width=\"%1\" controls>").arg(width)
                  : QStringLiteral("<audio controls style=\"width:100%\">");
    QStringList lines{line};
    // The Ogg source goes first because a browser plays the first source it supports, which makes
    // the other file the fallback. An empty path gives no source line.
    if (!ogg.isEmpty())
        lines << QStringLiteral("<source src=\"%1\" type=\"%2\">")
                     .arg(XmlText(pagekit::MediaName(name(ogg))), video ? QStringLiteral("video/ogg") : QStringLiteral("audio/ogg"));
    if (!other.isEmpty())
        lines << QStringLiteral("<source src=\"%1\" type=\"%2\">")
                     .arg(XmlText(pagekit::MediaName(name(other))), video ? QStringLiteral("video/mp4") : QStringLiteral("audio/mp3"));
    lines << (video ? QStringLiteral("</video></body></html>") : QStringLiteral("</audio></body></html>"));
    // The row in the file name is the item's row in the table. itemTarget builds the same name for
    // the click, so both must change together.
    pagekit::WriteLines(contents + QStringLiteral("media_%1.htm").arg(row), lines);
}

// ---- The stylesheet.

void writeStyleSheet(formkit::Form &form, const common::PageBuild &page, int slideCount)
{
    // The bar's edge is settled once and used for all rules that depend on it, so placement,
    // shadows and indicators cannot disagree.
    const Bar bar = barOf(form);
    const int buttons = SpinValue(form, "Tamamenu");
    const bool line = FieldChecked(form, QStringLiteral("haiLinea"));
    const bool shadow = FieldChecked(form, QStringLiteral("SombraIma"));
    QString place;
    // Each case puts the optional line on the side of the bar that faces the slides: the top for a
    // bottom bar, the right for a left bar. Only the style is set here; colour and width come from
    // the shared #bottBar rule.
    switch (bar) {
    case Bar::Bottom:
        // The offset of 50px and the margin of -50px cancel out, which leaves the bar flush with
        // the window's edge. The other three cases do the same on their own edge.
        place = QStringLiteral("width: 100%; position: fixed; bottom: 50px; margin-bottom: -50px;") +
                (line ? QStringLiteral("border-top-style:solid;") : QString()) +
                (shadow ? QStringLiteral("box-shadow: 0px -4px 2px 0px rgba(50, 50, 50, 0.3);") : QString());
        break;
    case Bar::Top:
        place = QStringLiteral("width: 100%; position: fixed; top: 50px; margin-top: -50px;") +
                (line ? QStringLiteral("border-bottom-style:solid;") : QString()) +
                (shadow ? QStringLiteral("box-shadow: 0px 0px 20px 0px rgba(50, 50, 50, 0.3);") : QString());
        break;
    case Bar::Left:
        // An upright bar is as high as the window and gets its width from the button size: buttons
        // of 32 give 50px.
        place = QStringLiteral("display: inline-table; width: %1px; height: 100%; position: fixed; left: 50px; margin-left: -50px; top: 0px;")
                    .arg(buttons + 18) +
                (line ? QStringLiteral("border-right-style:solid;") : QString()) +
                (shadow ? QStringLiteral("box-shadow: 4px 0px 2px 0px rgba(50, 50, 50, 0.3);") : QString());
        break;
    case Bar::Right:
        place = QStringLiteral("display: inline-table; width: %1px; height: 100%; position: fixed; right: 50px; margin-right: -50px; top: 0px;")
                    .arg(buttons + 18) +
                (line ? QStringLiteral("border-left-style:solid;") : QString()) +
                (shadow ? QStringLiteral("box-shadow: 0px 0px 2px 4px rgba(50, 50, 50, 0.3);") : QString());
        break;
    }
    // Symbol colour and button colour are kept as a pair because the hover rule below swaps them.
    const QString glyphs = ButtonColor(form, QStringLiteral("FonteMostra2"));
    const QString face = ButtonColor(form, QStringLiteral("cFondoCabe"));
    // The offsets turn the shadow away from the window's edge: to the left for a right bar,
    // upwards for a bottom bar, and to the lower right for the other two.
    const char *buttonShadow = bar == Bar::Right ? "-2px 2px 2px" : bar == Bar::Bottom ? "2px -2px 2px" : "2px 2px 2px";
    QStringList lines{QStringLiteral("/* ") + shell::CreditLine + QStringLiteral(" */")};
    lines << pagekit::FontFaceRule(activityFont(form), QStringLiteral("fontActi"));
    shell::ShowProgress(form, 156);
    // The normalising rules must come before the page's own, since of two equally specific rules
    // the later one wins.
    lines << pagekit::ArrowFontFace() << pagekit::NormalizeCss();
    // In the butfont rule the first arg fills both places of %1 with the button size, and the
    // second call then fills %2 to %4. The indicators start 15px per slide left of the middle, so
    // 4 slides give calc(50% - 60px), which centres them roughly. With a bottom bar they are also
    // raised above it: buttons of 32 give "bottom: 52px".
    lines << QStringLiteral("html, body{margin: 0; overflow: hidden; height: 100%; width: 100%;}")
          << QStringLiteral(".buttonIma{display: none; position: absolute; cursor: pointer;}")
          << QStringLiteral("#bottBar{%1 background-color: rgba(%2, %3); color: #cc0000; border-color: black; border-width: 1px;}")
                 .arg(place, pagekit::RgbText(ButtonColor(form, QStringLiteral("corFondoBar"))), opacity(form, "Transparencia"))
          << QStringLiteral("#bottBar p{width: %1px; padding: 0 2px 11px 2px; margin: 5px; text-align: center;}").arg(buttons + 5)
          << QStringLiteral(".butfont{height: %1px; font-size: %1px; color: %2; background-color: %3; "
                            "box-shadow: %4 rgba(50, 50, 50, 0.5); font-family: \"Plexon_arrows\", Sans-Serif; cursor: pointer; "
                            "border: 1px solid #666; opacity: 1; border-radius: 4px; margin-right: 5px; box-sizing: content-box;}")
                 .arg(buttons)
                 .arg(glyphs, face, QLatin1String(buttonShadow))
          << QStringLiteral(".butfont:hover{color: %1; background-color: %2; box-shadow: none;}").arg(face, glyphs)
          << QStringLiteral(".butRi{float: right;}") << QStringLiteral(".butLe{float: left;}")
          << QStringLiteral("h5{color: %1 !important; display: inline-block; padding: 10px; background: white; opacity: 0.5; "
                            "border-top-left-radius: 10px; border-top-right-radius: 10px; width: 100%;}")
                 .arg(ButtonColor(form, QStringLiteral("FonteMostra")))
          << QStringLiteral(".carousel-caption p{color: %1 !important; display: inline-block; padding: 10px; background: white; "
                            "opacity: 0.5; border-top-left-radius: 10px; border-top-right-radius: 10px; width: 100%;}")
                 .arg(ButtonColor(form, QStringLiteral("FonteMostra1")))
          << QStringLiteral(".full-screen{background-size: %1; background-position: center; background-repeat: no-repeat;}")
                 .arg(FieldText(form, QStringLiteral("backSize")))
          << QStringLiteral(".carousel-indicators li{background-color: %1;}").arg(ButtonColor(form, QStringLiteral("corRaias")))
          << QStringLiteral(".carousel-indicators{left: calc(50% - %1px);%2 width: -moz-fit-content; width: -webkit-fit-content; "
                            "width: -ms-fit-content; width: -o-fit-content; width: fit-content; height: 5px; margin-left: 0; margin-right: 0;}")
                 .arg(15 * slideCount)
                 .arg(bar == Bar::Bottom ? QStringLiteral(" bottom: %1px;").arg(buttons + 20) : QString())
          << QStringLiteral("#modal-background{display: none; position: fixed; top: 0; left: 0; width: 100%; height: 100%; "
                            "background-color: white; opacity: .50; z-index: 1000;}")
          << QStringLiteral("#modal-content{background-color: white; border-radius: 10px; box-shadow: 0 0 20px 0 #222; display: none; "
                            "height: 240px; width: 320px; left: 50%; top: 50%; padding: 10px; position: fixed; z-index: 1000;}")
          << QStringLiteral("#modal-background.active, #modal-content.active{display: block;}");
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonCarousel.css"), lines);
}

// ---- The page script.

QString cssObject(const QList<std::pair<const char *, QString>> &declarations)
{
    // Writes a JavaScript object literal such as {"opacity": "1"}, in the order of the list.
    // Values pass through Quoted, but property names are written as they are, so they must be
    // plain CSS names.
    QStringList parts;
    for (const auto &[property, value] : declarations)
        parts << QStringLiteral("\"%1\": %2").arg(QLatin1String(property), Quoted(value));
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// What field 3 of an item holds: what the click opens.
QString itemTarget(const QString &pageName, const formkit::StringGrid &table, int row)
{
    const QString contents = pagekit::MediaFolderAddress(pageName) + QStringLiteral("contents/");
    const QString value = table.cell(ColTarget, row);
    // Each address must match what copyMedia writes for the same kind: the copied file for 1 and
    // 6, and the player page for 2 and 3. For 5 the page's own folder name is kept, so
    // ".../My_site/index.htm" ends in "contents/My_site/index.htm". Other kinds have nothing
    // copied and their text is passed on unchanged.
    switch (table.cell(ColKind, row).toInt()) {
    case 1:
    case 6:
        return contents + pagekit::MediaName(name(value));
    case 2:
    case 3:
        return contents + QStringLiteral("media_%1.htm").arg(row);
    case 5:
        return contents + pagekit::MediaName(holdingFolder(value)) + QLatin1Char('/') + pagekit::MediaName(name(value));
    default:
        return value;
    }
}

// Field 2: the MP3 or MP4 file of a sound or video item, by its address in
// the page folder; never a path of the author's disk.
QString mpAddress(const QString &pageName, const formkit::StringGrid &table, int row)
{
    const QString file = table.cell(ColMp, row);
    // An item without such a file gets an empty field; otherwise the address of the bare contents
    // folder would be written.
    if (file.isEmpty())
        return {};
    return pagekit::MediaFolderAddress(pageName) + QStringLiteral("contents/") + pagekit::MediaName(name(file));
}

void writeScript(formkit::Form &form, const common::PageBuild &page, const QList<Slide> &slides)
{
    // Items name their slide by table row while the page counts only the slides with a picture.
    // This table translates between the two.
    const auto positions = positionsOf(slides);
    QStringList titled;
    // One flag per slide, in page order: 0 when both title and text are empty, else 1. The added
    // statement hides the caption button at the start if the first slide has no caption; it relies
    // on there being a first slide, which the check in GeneratePages requires.
    for (const Slide &s : slides)
        titled << ((s.title.isEmpty() && s.text.isEmpty()) ? QStringLiteral("0") : QStringLiteral("1"));
    const QString istitle = QStringLiteral("var istitle=[") + titled.join(QLatin1Char(',')) +
                            QStringLiteral("]; if (istitle[0] == 0) $(\"#upText\").hide();");
    shell::ShowProgress(form, 170);
    const auto &table = editorOf(form).items();
    QStringList entries;
    for (int row = 0; row < ItemRows; ++row) {
        if (row % 5 == 0)
            shell::ShowProgress(form, 151 + row / 5);
        bool ok = false;
        const int slideRow = table.cell(ColSlide, row).toInt(&ok);
        // An empty slide cell marks an unused row. Such rows leave no entry, so an entry's index
        // in dataslide can differ from its table row; the player pages are therefore named by the
        // row.
        if (table.cell(ColSlide, row).isEmpty())
            continue;
        // Text that is no number, a row outside 1 to 50 and a row without a picture all give -1.
        // With slides in rows 1, 3 and 7, an item of row 3 gets position 1 and an item of row 2
        // gets -1. The range test has to come before the array is indexed.
        const int position = ok && slideRow >= 1 && slideRow <= LastSlide ? positions[slideRow] : -1;
        // Joined, not filled in: a "%1" in an author's text stays as typed.
        const QStringList fields{QString::number(position),
                                 QString::number(std::clamp(table.cell(ColKind, row).toInt(), 0, 6)),
                                 Quoted(mpAddress(page.pageName, table, row)),
                                 Quoted(itemTarget(page.pageName, table, row)),
                                 QString::number(std::clamp(table.cell(ColWhere, row).toInt(), 0, 2)),
                                 QString::number(table.cell(ColWidth, row).toInt()),
                                 QString::number(table.cell(ColHeight, row).toInt()),
                                 Quoted(table.cell(ColLabel, row)),
                                 Quoted(table.cell(ColAlt, row))};
        // The fields are read by position in the page script, so their order is a contract with
        // the template: a new field belongs at the end.
        entries << QLatin1Char('[') + fields.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // The call to dobar follows the array in the same text because it must not run before the
    // array has its value.
    const QString dataslide = QStringLiteral("var dataslide=[") + entries.join(QLatin1Char(',')) + QStringLiteral("]; dobar(0);");
    static const char *const alignments[] = {"left", "right", "center", "justify"};
    // Justified is the default when no alignment field is checked. The index k ties field Al0 to
    // "left", Al1 to "right", and so on, so the array must keep its order.
    int alignment = 3;
    for (int k = 0; k < 4; ++k)
        if (FieldChecked(form, QStringLiteral("Al%1").arg(k)))
            alignment = k;
    // The distance from the bottom is the button size plus 30, whichever edge the bar is on: a
    // size of 32 gives 62px, 10px more than the indicators get with a bottom bar.
    const QString box = cssObject({{"left", QStringLiteral("1%")},
                                   {"right", QStringLiteral("1%")},
                                   {"padding", QStringLiteral("0")},
                                   {"border-radius", QStringLiteral("%1px").arg(SpinValue(form, "rad"))},
                                   {"font-family", pagekit::FontFamily(activityFont(form), QStringLiteral("fontActi"))},
                                   {"background", ButtonColor(form, QStringLiteral("corFondoBar1"))},
                                   {"opacity", opacity(form, "Transparencia1")},
                                   {"text-align", QLatin1String(alignments[alignment])},
                                   {"bottom", QStringLiteral("%1px").arg(SpinValue(form, "Tamamenu") + 30)}});
    // Background and opacity have other values here than in the stylesheet's h5 rule, which says
    // white and 0.5. A change to the look of the captions has to be checked in both places.
    QList<std::pair<const char *, QString>> title{{"background", QStringLiteral("none")},
                                                  {"opacity", QStringLiteral("1")},
                                                  {"font-size", QStringLiteral("%1px").arg(SpinValue(form, "tamaTitulo"))}};
    if (FieldChecked(form, QStringLiteral("Sombra")))
        title.append({"text-shadow", QStringLiteral("2px 2px gray")});
    if (FieldChecked(form, QStringLiteral("negrilla")))
        title.append({"font-weight", QStringLiteral("bold")});
    title.append({"color", ButtonColor(form, QStringLiteral("FonteMostra"))});
    const QString text = cssObject({{"background", QStringLiteral("none")},
                                    {"opacity", QStringLiteral("1")},
                                    {"font-size", QStringLiteral("%1px").arg(SpinValue(form, "tamaTexto"))},
                                    {"color", ButtonColor(form, QStringLiteral("FonteMostra1"))}});
    const bool advance = FieldChecked(form, QStringLiteral("PorCarousel"));
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines << pagekit::TextLines(pagekit::MediaViewerScript(
        {QStringLiteral("viewerPopUpFeatures"), QStringLiteral("imaWindow"), QStringLiteral("imaPopUp"),
         QStringLiteral("embedWindow"), QStringLiteral("embedPopUp")}));
    // The keys are the names of the places in the template, so a renamed key must be renamed there
    // too. INTERVAL is a number of milliseconds or the bare word false, written without quotes in
    // either case.
    lines << pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/mcarousel/carousel_script.js"),
        {{QStringLiteral("INTERVAL"), advance ? QString::number(SpinValue(form, "segCarousel") * 1000) : QStringLiteral("false")},
         {QStringLiteral("ADVANCE"), pagekit::BoolText(advance)},
         {QStringLiteral("ISTITLE"), istitle},
         {QStringLiteral("DATASLIDE"), dataslide},
         {QStringLiteral("CAPTION_BOX"), box},
         {QStringLiteral("CAPTION_TITLE"), cssObject(title)},
         {QStringLiteral("CAPTION_TEXT"), text},
         {QStringLiteral("INDICATORS"), pagekit::BoolText(FieldChecked(form, QStringLiteral("HaiRaias")))},
         {QStringLiteral("TEXT_UP"), pagekit::BoolText(FieldChecked(form, QStringLiteral("TextUp")))},
         {QStringLiteral("FULL"), pagekit::BoolText(FieldChecked(form, QStringLiteral("FullScreen")))}}));
    shell::ShowProgress(form, 180);
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonCarousel.js"), lines);
}

// ---- Copies.

void copyAs(const QString &source, const QString &target)
{
    // An empty path, a missing file or a folder is passed over without a message, and the
    // generation goes on.
    if (!source.isEmpty() && QFileInfo(source).isFile())
        shell::CopyFileReplacing(source, target);
}

void copyMedia(formkit::Form &form, const common::PageBuild &page, const QList<Slide> &slides)
{
    const QString media = page.resources + QStringLiteral("media/");
    const QString contents = media + QStringLiteral("contents/");
    // The fonts go into the css folder, beside the stylesheet whose font-face rule names them.
    pagekit::CopyWebFonts(page.resources + QStringLiteral("css/"), {activityFont(form)});
    shell::ShowProgress(form, 20);
    // Every picture is read before anything is written in its place: one
    // that cannot be read ends the generation with a message, and the
    // staging folder goes with it.
    QList<shell::PictureFit> fits;
    // The slides' pictures are only listed here, each with the same width and height from the
    // form. The pictures of the items join the list below.
    for (const Slide &s : slides)
        fits.append({s.file, media + name(s.file), SpinValue(form, "anchoIma"), SpinValue(form, "altoIma")});
    const auto &table = editorOf(form).items();
    // The items of every row, those of a slide without a picture included.
    for (int row = 0; row < ItemRows; ++row) {
        if (table.cell(ColSlide, row).isEmpty())
            continue;
        const QString value = table.cell(ColTarget, row);
        switch (table.cell(ColKind, row).toInt()) {
        case 1:
            // Width and height come from the item's own cells. A blank or non-numeric cell reads
            // as 0 and is raised to 1, so the picture is never fitted into a box without a size.
            if (!value.isEmpty())
                fits.append({value, contents + name(value), std::max(1, table.cell(ColWidth, row).toInt()),
                             std::max(1, table.cell(ColHeight, row).toInt())});
            break;
        case 2:
        case 3:
            // A sound or video item may have two files, one in each column. Both are copied under
            // their own names into the folder of the player page, which is why the player can name
            // them without a path.
            copyAs(table.cell(ColMp, row), contents + name(table.cell(ColMp, row)));
            copyAs(value, contents + name(value));
            writePlayer(contents, row, table.cell(ColKind, row) == QLatin1String("3"), table.cell(ColMp, row), value,
                        table.cell(ColWidth, row).toInt());
            break;
        case 5: {
            // The whole folder around the chosen page is copied, since the page may need the files
            // next to it. An empty path or a folder that no longer exists is skipped.
            const QString folder = shell::FolderPart(value);
            if (!folder.isEmpty() && QFileInfo(folder).isDir())
                shell::CopyFolderContents(folder, media + QStringLiteral("contents"));
            break;
        }
        case 6:
            copyAs(value, contents + name(value));
            break;
        default:
            break;
        }
    }
    // A single call takes the pictures of slides and items together, after the loop has listed
    // them all; fitting them one by one would lose the rule that all are read first.
    shell::FitPicturesInto(fits);
    shell::ShowProgress(form, 150);
}

} // namespace

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    // A carousel without slides would show nothing.
    generation.check = [](formkit::Form &editor) {
        // The same test that builds the page decides here, so a table with titles but no picture
        // is refused too.
        if (!slidesOf(editor).isEmpty())
            return true;
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscollaImaxe")), QStringLiteral("PanelFrases"),
                             QStringLiteral("Contido"));
        return false;
    };
    // The form is captured by reference, so this function may run only while the form exists.
    generation.write = [&form](const common::PageBuild &page) {
        // The slides are read once and handed to each step. Indicators, caption flags and item
        // positions therefore count the same list, and the indicator offset uses its length.
        const QList<Slide> slides = slidesOf(form);
        copyMedia(form, page, slides);
        writeStyleSheet(form, page, int(slides.size()));
        writePage(form, page, slides);
        shell::ShowProgress(form, 190);
        writeScript(form, page, slides);
        shell::ShowProgress(form, 194);
    };
    return common::GenerateFramePage(form, mode, traits(), generation);
}

} // namespace pages::carousel
