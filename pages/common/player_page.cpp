// The player's page, stylesheet and script: the statement, the empty player
// area the script fills, the text bar and the button bar with its menu of
// entries, each placed by the bar's position.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "multimedia_frame.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "player.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"

#include <QPlainTextEdit>

namespace pages::common {

namespace {

using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::SpinValue;

// What the bar's position decides, in the order of BarSide.
struct Side
{
    // Each string opens the #bottomBar rule and leaves it unclosed, because WritePlayerStyleSheet
    // appends the line, background and shadow and then the brace. The 50px offset and the -50px
    // margin cancel out, so the bar rests against its edge of the window.
    const char *barRule[2];   // the audio's and the video's placement
    const char *line;         // the inner edge's line
    const char *shadow;       // the bar's shadow
    // This and the next field are bare shadow values without a property name, since they fill
    // places in the script; the stylesheet takes its whole declaration from the field above.
    const char *closedShadow; // the script's shadow of the bar with the text bar closed
    const char *openShadow;   // ... and open
    // The offsets count from #buttonUp, which the stylesheet makes position:relative and 40px
    // high. So "bottom:40px;" stands the menu directly above the button of a bottom bar, and
    // "top:40px;" hangs it directly below that of a top bar.
    const char *menuPlace;
    // Used only when the bar's line is switched on; the side of the menu that faces the bar stays
    // open, so that the two read as one piece.
    const char *menuBorder;
    const char *menuShadow;
    // It has to be the margin on the side the menu is anchored to: the right bar places its menu
    // with "right:", so only margin-right can push that menu out of the window.
    const char *menuMargin;   // the property that hides and shows the menu
    const char *textBar;      // the text bar's placement, before its hidden margin
    const char *textLine;
    const char *textShadow;
    // The stylesheet derives its own property name from this one, so the value must be "margin"
    // followed by one capitalised side, as in "marginBottom".
    const char *scriptSide;   // the text bar's margin on the bar side, as the script names it
    const char *edge;         // the bar's border facing the text bar
    const char *size;         // the bar's size across
    bool across;              // a side bar: the text bar's width, not its height
    // Keeps the statement clear of the fixed bar. Empty for the bottom bar, which does not lie
    // over the start of the page.
    const char *statementMargin;
};

// clang-format off
const Side sides[] = {
    {{"#bottomBar{width: 100%; position: fixed; bottom: 50px;margin-bottom:-50px;padding-left: 15px 15px 0 15px;",
      "#bottomBar{width: 100%; position: fixed; bottom: 50px;margin-bottom:-50px;"},
     "border-top-color:black;border-top-style:solid;border-top-width:1px;",
     "box-shadow: 0px -4px 2px 0px rgba(50, 50, 50, 0.5);",
     "0px -4px 2px 0px rgba(50, 50, 50, 0.3)", "2px -1px 2px 0px rgba(50, 50, 50, 0.3)",
     "left:0px;bottom:40px;",
     "border-bottom-style:none;border-top:1px solid black;border-right:1px solid black;border-left:1px solid black;",
     "box-shadow: 2px -2px 2px rgba(50, 50, 50, 0.5);", "margin-left",
     "width: calc(100% - 15px);position: fixed;bottom: 0px;",
     "border-top:1px solid;border-left:1px solid;border-right:1px solid;margin-left:5px;margin-right:5px;"
     "border-top-left-radius:4px;border-top-right-radius:4px;",
     "box-shadow: 2px -2px 2px 0px rgba(50, 50, 50, 0.5);",
     "marginBottom", "borderTopStyle", "outerHeight", false, ""},
    {{"#bottomBar{width: 100%;position: fixed;top: 50px;margin-top:-50px;padding-left: 15px 15px 0 15px;",
      "#bottomBar{width: 100%;position: fixed;top: 50px;margin-top:-50px;"},
     "border-bottom-color: black;border-bottom-style: solid;border-bottom-width: 1px;",
     "box-shadow: 0px 4px 2px 0px rgba(50, 50, 50, 0.5);",
     "0px 0px 20px 0px rgba(50, 50, 50, 0.3)", "2px 1px 2px 0px rgba(50, 50, 50, 0.3)",
     "left:0px;top:40px;",
     "border-top-style:none;border-bottom:1px solid black;border-right:1px solid black;border-left:1px solid black;",
     "box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);", "margin-left",
     "padding-top:6px;width: calc(100% - 15px);position: fixed;top: 0px;border-width:1px;margin-left:5px;margin-right:5px;",
     "border-bottom-style:solid;border-left-style:solid;border-right-style:solid;"
     "border-bottom-left-radius:4px;border-bottom-right-radius:4px;",
     "box-shadow: 3px 3px 20px 0px rgba(50, 50, 50, 0.5);",
     "marginTop", "borderBottomStyle", "outerHeight", false, "margin-top:50px;"},
    {{"#bottomBar{width: 38px;height:100%;position: fixed;left:50px;top:0px;margin-left:-50px;padding-top: 15px 15px 0 15px;",
      "#bottomBar{width: 38px;height:100%;position: fixed;left:50px;top:0px;margin-left:-50px;"},
     "border-right-color: black;border-right-style: solid;border-right-width: 1px;",
     "box-shadow: 4px 0px 2px 0px rgba(50, 50, 50, 0.5);",
     "4px 0px 2px 0px rgba(50, 50, 50, 0.3)", "2px 0px 2px 2px rgba(50, 50, 50, 0.2)",
     "left:37px;top:0px;",
     "border-left-style:none;border-bottom:1px solid black;border-right:1px solid black;border-top:1px solid black;",
     "box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);", "margin-left",
     "padding-top:6px;height: calc(100% - 20px);position: fixed;left: 0px;top: 0px;margin-top:5px;",
     "border-right:1px solid;border-top:1px solid;border-top-right-radius:4px;",
     "box-shadow: 0px 0px 20px 0px rgba(50, 50, 50, 0.5);",
     "marginLeft", "borderRightStyle", "outerWidth", true, "margin-left:50px;"},
    {{"#bottomBar{width: 38px;height:100%;position: fixed;right:50px;top:0px;margin-right:-50px;padding-top: 15px 15px 0 15px;",
      "#bottomBar{width: 38px;height:100%;position: fixed;right:50px;top:0px;margin-right:-50px;"},
     "border-left-color: black;border-left-style: solid;border-left-width: 1px;",
     "box-shadow: -4px 0px 2px 0px rgba(50, 50, 50, 0.5);",
     "0px 0px 2px 4px rgba(50, 50, 50, 0.3)", "-2px 0px 2px 2px rgba(50, 50, 50, 0.2)",
     "right:37px;top:0px;",
     "border-right-style:none;border-bottom:1px solid black;border-left:1px solid black;border-top:1px solid black;",
     "box-shadow: -2px 2px 2px rgba(50, 50, 50, 0.5);", "margin-right",
     "padding:6px 6px 0px 0px;height: calc(100% - 20px);position: fixed;right: 0px;top: 0px;margin-top:5px;",
     "border-left:1px solid;border-top:1px solid;border-top-left-radius:4px;",
     "box-shadow: 0px 0px 2px 4px rgba(50, 50, 50, 0.3);",
     "marginRight", "borderLeftStyle", "outerWidth", true, "margin-right:50px;"},
};
// clang-format on

const Side &sideOf(const formkit::Form &form)
{
    // The enumerator is used directly as the index, so a change in the order of BarSide needs the
    // same change in the rows of the table.
    return sides[int(BarSideOf(form))];
}

// The type is told by its position check boxes, not by its code: a traits row that sets
// positionChecks takes every video branch in the page, the stylesheet and the media addresses.
bool isVideo(const PlayerTraits &traits)
{
    return traits.positionChecks;
}

// ",1)" for an opaque setting, ",0.v)" below.
QString alpha(const formkit::Form &form, const char *spin)
{
    // The setting counts tenths: 7 gives ",0.7)" and 10 gives ",1)". Values above 9 need their own
    // case, since "0.10" would be read as one tenth, and a negative value is raised to 0.
    const int value = SpinValue(form, spin);
    return value > 9 ? QStringLiteral(",1)") : QStringLiteral(",0.%1)").arg(std::max(0, value));
}

// The colour's channels come from RgbText and the closing parenthesis from alpha, so neither part
// is valid CSS without the other.
QString rgba(const formkit::Form &form, const char *colour, const char *spin)
{
    return QStringLiteral("rgba(") + pagekit::RgbText(ButtonColor(form, QString::fromLatin1(colour))) +
           alpha(form, spin);
}

// The family passed here has to be one of the names WritePlayerStyleSheet gives to FontFaceRules,
// such as "fontMenu" with the field FonteMenu; otherwise the rule would name a face that is not
// declared.
QString font(const formkit::Form &form, const char *field, const char *family)
{
    return pagekit::FontFamily(FieldText(form, QString::fromLatin1(field)), QString::fromLatin1(family));
}

// Serves only to decide whether there is a statement to write; the markup itself comes from
// StatementHtml. A form without a statement frame counts as one with an empty statement.
QString statementText(const formkit::Form &form)
{
    const shell::TKMemoFrame *frame = pagekit::StatementFrame(form);
    return frame ? frame->RichEnunciado->toPlainText() : QString();
}

// The first ticked box from Al0 to Al3 wins, and with none ticked the text is justified. The
// result carries no semicolon, so callers must put it last in a rule, right before the closing
// brace.
QString alignment(const formkit::Form &form)
{
    static const char *const values[] = {"text-align:left", "text-align:right", "text-align:center",
                                         "text-align:justify"};
    for (int i = 0; i < 4; ++i)
        if (FieldChecked(form, QStringLiteral("Al%1").arg(i)))
            return QString::fromLatin1(values[i]);
    return QString::fromLatin1(values[3]);
}

// An address inside single quotes of the player's markup.
QString quotedAddress(QString address)
{
    // A bare single quote would end the quoted attribute early. The address is taken by value, so
    // the replacement works on this function's own copy.
    return address.replace(QLatin1Char('\''), QLatin1String("%27"));
}

} // namespace

// The boxes are asked in a fixed order, so if several were ticked, top would win over left and
// left over right. Bottom is the answer when none of these three is ticked, which is why its own
// box is never read.
BarSide BarSideOf(const formkit::Form &form)
{
    if (FieldChecked(form, QStringLiteral("PosBarArriba")))
        return BarSide::Top;
    if (FieldChecked(form, QStringLiteral("PosBarEsquerda")))
        return BarSide::Left;
    if (FieldChecked(form, QStringLiteral("PosBarDereita")))
        return BarSide::Right;
    return BarSide::Bottom;
}

bool HasBar(const formkit::Form &form, const PlayerTraits &traits)
{
    const formkit::StringGrid &grid = EntryGrid(form);
    const int last = LastEntry(grid);
    // Entries are kept together from row 1, so a last row of 1 means that the single entry is in
    // row 1 and only its text cell needs a look. Two entries need the bar for the menu, whether
    // they have texts or not.
    return last >= 2 || (last == 1 && !grid.cell(traits.textColumn, 1).isEmpty());
}

QString EntryMedia(const formkit::Form &, const PlayerTraits &traits, const QString &pageName,
                   const formkit::StringGrid &grid, int row, int column)
{
    const QString file = grid.cell(column, row);
    // An entry may have only one of its two files. The missing one gives an empty address without
    // a time fragment, so that its place in the script's array stays an empty string.
    if (file.isEmpty())
        return {};
    // An empty start counts as "0" for audio, so an audio row without times gets no fragment at
    // all. A start of "5" with an end of "20" adds "#t=5,20". For video the start cell is passed
    // on as it stands.
    QString start = grid.cell(traits.startColumn, row);
    if (!isVideo(traits) && start.isEmpty())
        start = QStringLiteral("0");
    return quotedAddress(pagekit::MediaAddress(pageName, file)) +
           TimeFragment(start, grid.cell(traits.endColumn, row));
}

// Collects the whole page in a list of lines and writes it once at the end. The element ids and
// classes used here are the ones the stylesheet addresses, and the menu links call a function of
// the script, so a renamed id or a changed entry number has to be carried through all three
// writers.
void WritePlayerPage(const formkit::Form &form, const PlayerTraits &traits, const PlayerPage &page)
{
    const FrameTraits &frame = TraitsOf(traits.code);
    const QString lang = pagekit::HtmlLangLine();
    const QString js = QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"");
    const QString name = page.pageName;
    QStringList lines{QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine, QString::fromLatin1(frame.marker)};
    // The comment is opened in one line and closed in the next, so the two items must stay
    // together and in this order.
    if (isVideo(traits))
        lines << QStringLiteral("<!--") + shell::CreditLine << QStringLiteral("-->");
    lines << (lang.isEmpty() ? QStringLiteral("<html>") : lang)
          << QStringLiteral("<head><meta charset=\"utf-8\" /><title>") + pagekit::XmlText(pagekit::PageTitle(form)) +
                 QStringLiteral("</title>")
          << QStringLiteral("<link type=\"text/css\" rel=\"stylesheet\" href=\"plexonFiles/css/normalize.css\" />")
          << QStringLiteral("<link type=\"text/css\" rel=\"stylesheet\" href=\"") + name + QStringLiteral("_resources/css/") +
                 QString::fromLatin1(traits.styleSheet) + QStringLiteral("\" />");
    // The bar's buttons are drawn with the arrow font.
    if (HasBar(form, traits))
        lines << pagekit::ArrowFontPreload(name + QStringLiteral("_resources/css/"));
    // The order of loading matters: jQuery comes before jQuery UI, and the touch-punch script
    // comes after the mouse widget because it patches that widget. The player's own script follows
    // the libraries; it is loaded in the head, before any element of the body exists.
    lines << js + QStringLiteral("plexonFiles/js/jquery.js\"></script>")
          << js + QStringLiteral("plexonFiles/js/jquery-ui.min.js\"></script>")
          << QStringLiteral("<script src=\"plexonFiles/js/jquery.ui.core.min.js\"></script>")
          << QStringLiteral("<script src=\"plexonFiles/js/jquery.ui.mouse.min.js\"></script>")
          << QStringLiteral("<script src=\"plexonFiles/js/jquery.ui.touch-punch.min.js\"></script>")
          << js + name + QStringLiteral("_resources/js/") + QString::fromLatin1(traits.script) + QStringLiteral("\"></script>")
          << pagekit::ArrowButtonsScriptElement() << QStringLiteral("</head>") << QStringLiteral("<body>")
          << pagekit::StatementAndMessageSounds(form, name, {});
    const QString statement = statementText(form);
    // The two types differ for a statement of blanks only: video leaves the element out, while
    // audio writes it for any character at all.
    if (isVideo(traits) ? !statement.trimmed().isEmpty() : !statement.isEmpty())
        lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) + QStringLiteral("</div>");
    // Both elements are written even for a page without a bar; the text bar starts out hidden by
    // the negative margin in the stylesheet.
    lines << QStringLiteral("  <div id=\"plexonAct\">") << QStringLiteral("  </div>")
          << QStringLiteral("<div id=\"txtBar\"></div>");
    if (HasBar(form, traits)) {
        const formkit::StringGrid &grid = EntryGrid(form);
        const int last = LastEntry(grid);
        // Arrows need somewhere to go, so the setting alone is not enough: a single entry gets
        // none.
        const bool arrows = FieldChecked(form, QStringLiteral("segAnt")) && last >= 2;
        QString bar = QStringLiteral("<div id=\"bottomBar\">");
        if (arrows)
            bar += QStringLiteral("<p id=\"goLeftBut\" class=\"butfont butLe\">A</p>");
        // A single entry's bar holds only its text button.
        if (last >= 2) {
            // The inner list is the menu. The stylesheet keeps it off the window and brings it
            // back while the outer item is hovered, so the nesting of ul inside li must stay as it
            // is.
            bar += QStringLiteral("<ul id=\"nav\"><li id=\"buttonUp\"><p id=\"menuBut\" class=\"butfont butLe\">X</p><ul>");
            for (int row = 1; row <= last; ++row) {
                // A blank title would leave a link with nothing to click, so the row number stands
                // in for it. Row 3 without a title shows "3" and calls showVideo(2): grid rows
                // count from 1, the script's arrays from 0.
                const QString title = grid.cell(0, row).trimmed();
                bar += QStringLiteral("<li class=\"submenu\"><a href=\"javascript:showVideo(%1)\">").arg(row - 1) +
                       (title.isEmpty() ? QString::number(row) : pagekit::XmlText(title)) + QStringLiteral("</a></li>");
            }
            bar += QStringLiteral("</ul></li></ul>");
        }
        // Written for every bar, also when the current entries have no text, as it is the one
        // button that does not depend on the number of entries.
        bar += QStringLiteral("<p id=\"ButTxt\" class=\"butfont butLe\" title=\"\">t</p>");
        if (arrows)
            bar += QStringLiteral("<p id=\"goRightBut\" class=\"butfont butRi\">C</p>");
        lines << bar + QStringLiteral("</div>");
    }
    lines << QStringLiteral("</body></html>");
    // The folder already ends in "/", so the name is appended without a separator.
    pagekit::WriteLines(page.folder + name + QStringLiteral(".htm"), lines);
}

// Builds the stylesheet line by line from the settings and the side's row. Many rules are spread
// over several list items, with the brace opened in one and closed in a later one, so nothing may
// be inserted or reordered between them without looking for the brace.
void WritePlayerStyleSheet(const formkit::Form &form, const PlayerTraits &traits, const PlayerPage &page,
                           const QStringList &idVideoRules)
{
    const Side &side = sideOf(form);
    const bool video = isVideo(traits);
    // This setting and the next govern the bar and its menu together, and WritePlayerScript reads
    // the same two fields, so the drawn bar and the script's changes to it start from the same
    // state.
    const bool line = FieldChecked(form, QStringLiteral("haiLinea"));
    const bool shadow = FieldChecked(form, QStringLiteral("SombraIma"));
    // These two colours are swapped for the hovered state of the buttons and the menu entries.
    const QString text = ButtonColor(form, QStringLiteral("FonteMostra2"));
    const QString button = ButtonColor(form, QStringLiteral("cFondoCabe"));
    const QString barBack = rgba(form, "corFondoBar", "Transparencia");
    const QString menuShadow = shadow ? QString::fromLatin1(side.menuShadow) : QString();
    const QString menuWidth = QString::number(SpinValue(form, "anchoMenuDesplegable"));
    // The menu is hidden by moving it far out of the window instead of taking it out of the
    // layout; the hover rules below only reset the same margin to 0.
    const QString hidden = QString::fromLatin1(side.menuMargin) + QStringLiteral(":-999em;");
    const QString shown = QString::fromLatin1(side.menuMargin) + QStringLiteral(":0;");
    const QString statementFamily = StatementFamily(form);

    QStringList lines{QStringLiteral("/* ") + shell::CreditLine + QStringLiteral(" */")};
    // The three family names are fixed and are used again by the rules below, whatever fonts the
    // author chose.
    lines << pagekit::FontFaceRules({{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                                     {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
                                     {FieldText(form, QStringLiteral("FonteMenu")), QStringLiteral("fontMenu")}});
    if (video) {
        lines << pagekit::ArrowFontFace();
    } else {
        // The first src is for old Internet Explorer, which fails on a list of sources; other
        // browsers take the second, which overrides it. The addresses are relative to the
        // stylesheet's folder, not to the page.
        lines << QStringLiteral("@font-face {font-family: \"Plexon_arrows\";src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");")
              << QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot?#iefix\") format(\"embedded-opentype\"), "
                                "url(\"fonts/plexonArrows/Plexon_arrows.woff\") format(\"woff\"), "
                                "url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), "
                                "url(\"fonts/plexonArrows/Plexon_arrows.svg#Plexon_arrows\") format(\"svg\");"
                                "font-weight: normal;font-style: normal;}")
              << QStringLiteral(".ui-corner-all{-webkit-border-radius: 4px;border-radius: 4px;}");
    }
    lines << QStringLiteral("body{background-color:") + ButtonColor(form, QStringLiteral("corFondo")) + QStringLiteral(";}");
    if (!video)
        lines << QStringLiteral("#plexonMain{font-family:") + statementFamily + QStringLiteral(";position:relative;}");
    // The order follows the index of AlineaEnunciado and is not that of alignment(): here 1 is
    // centre and 2 is right, there the other way round.
    static const char *const alignments[] = {"left", "center", "right", "justify"};
    const int aligned = pagekit::FieldIndex(form, QStringLiteral("AlineaEnunciado"));
    QString enu = QStringLiteral("#plexonEnu{font-size:") + pagekit::StatementSize(form) +
                  QStringLiteral("px;position:relative;padding:5px;font-family:") + statementFamily + QLatin1Char(';');
    // An index outside 0 to 3, such as -1 for no choice, writes no alignment and leaves the
    // browser's default.
    if (aligned >= 0 && aligned < 4)
        enu += QStringLiteral("text-align:%1;").arg(QLatin1String(alignments[aligned]));
    if (FieldChecked(form, QStringLiteral("PanelCheckSepara")))
        enu += QStringLiteral("border-bottom:thin;border-bottom-style:solid;");
    // The pointer shows that the statement can be clicked: under the same condition
    // WritePlayerScript adds the click handler that plays and pauses its sound.
    if (pagekit::HasStatementSound(form))
        enu += QStringLiteral("cursor:pointer;");
    if (IsEntry(EntryGrid(form), 1))
        enu += QString::fromLatin1(side.statementMargin);
    lines << enu + QLatin1Char('}');
    // Completes the rule that barRule opened. Further down, the menu entries are 10px narrower
    // than the menu's width setting: 200 gives entries of 190px.
    lines << QString::fromLatin1(side.barRule[video ? 1 : 0]) + (line ? QString::fromLatin1(side.line) : QString()) +
                 QStringLiteral("background-color:") + barBack + QLatin1Char(';') +
                 (shadow ? QString::fromLatin1(side.shadow) : QString()) + QLatin1Char('}')
          << QStringLiteral("#bottomBar p{width:25px;padding:0 0 5px 0;margin:5px;text-align:center;}")
          << QStringLiteral(".butfont{height:20px;font-family:\"Plexon_arrows\", Sans-Serif;font-size:20px;cursor:pointer;"
                            "border:1px solid #666;color:") + text + QStringLiteral(";background-color:") + button + QLatin1Char(';')
          << QStringLiteral("opacity:1;box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);border-radius:4px;margin-right:5px;}")
          << QStringLiteral(".butfont:hover{box-shadow:none;color:") + button + QStringLiteral(";background-color:") + text +
                 QStringLiteral(";}")
          << QStringLiteral(".butRi{float:right;}") << QStringLiteral(".butLe{float:left;}")
          << QStringLiteral(".submenu{width:%1px;}").arg(SpinValue(form, "anchoMenuDesplegable") - 10)
          << QStringLiteral("ul#nav, ul#nav ul{margin:0;padding:0;list-style:none;z-index:100;}")
          << QStringLiteral("ul#nav{position:relative;}") << QStringLiteral("ul#nav li ul li a{width:100%;}")
          << QStringLiteral("#nav li ul{position:absolute;") + QString::fromLatin1(side.menuPlace) + hidden +
                 QStringLiteral("width:") + menuWidth + QStringLiteral("px;padding:5px;")
          << (line ? QString::fromLatin1(side.menuBorder) : QStringLiteral("border-style:none;"))
          << menuShadow + QStringLiteral("border-radius:4px;background-color:") + barBack + QStringLiteral(";}")
          << QStringLiteral("#nav li ul ul {position: absolute;left:100%;") + QString::fromLatin1(side.menuPlace) +
                 QStringLiteral(": 0;}")
          << QStringLiteral("ul#nav li a{display:block;text-decoration:none;color:") + text +
                 QStringLiteral(";text-align:left;")
          << QStringLiteral("font-family:") + font(form, "FonteMenu", "fontMenu") + QStringLiteral(";font-size:") +
                 QString::number(SpinValue(form, "tamaFonteDesplegable")) + QStringLiteral("px;padding:3px 3px 3px 5px;")
          << QStringLiteral("opacity:1;") + menuShadow + QStringLiteral("border-radius:4px;}")
          << QStringLiteral("ul#nav li li{clear:left;}")
          << QStringLiteral("#nav li.current a, #nav li:hover > a, #nav li.over > a, #nav li a:hover, #nav li:hover li a:hover, "
                            "#nav li.over li.over a:hover, #nav li.over li.over li.over a:hover, "
                            "#nav li.over li.over li.over li.over a:hover{") + menuShadow
          << QStringLiteral("color:") + button + QStringLiteral(";background-color:") + text + QStringLiteral(";}")
          << QStringLiteral("#nav li:hover li a, #nav li.over li a, #nav li:hover li:hover li a, #nav li.over li.over li a{"
                            "box-shadow:0 0 0;")
          << QStringLiteral("background-color:") + button + QStringLiteral(";color:") + text + QStringLiteral(";}")
          << QStringLiteral("ul#nav li:hover ul ul, ul#nav li:hover ul ul ul, ul#nav li.over ul ul, ul#nav li.over ul ul ul{") +
                 hidden + QLatin1Char('}')
          << QStringLiteral("ul#nav li:hover ul, ul#nav li li:hover ul, ul#nav li li li:hover ul, ul#nav li.over ul, "
                            "ul#nav li li.over ul, ul#nav li li li.over ul{") + shown + QLatin1Char('}')
          << QStringLiteral("#buttonUp{height:40px !important;position:relative;float:left;}")
          << idVideoRules;

    // The one setting yields both the bar's size and its hidden position. With 100, the bar is
    // 110px deep and its margin is -130px, so it lies wholly outside the window with 20px to
    // spare.
    const int depth = SpinValue(form, "anchoTexto");
    // Turns the script's name into the CSS one: "marginBottom" becomes "margin-Bottom" and then,
    // in lower case, "margin-bottom".
    const QString hiddenText = QString::fromLatin1(side.scriptSide).replace(QLatin1String("margin"), QLatin1String("margin-")).toLower() +
                               QStringLiteral(":-%1px;").arg(depth + 30);
    QString bar = QStringLiteral("#txtBar{") + QString::fromLatin1(side.textBar);
    // The hidden margin is written once in either case: here for the bars at the top and bottom,
    // and after the width for the side bars.
    if (!side.across)
        bar += hiddenText;
    bar += QStringLiteral("color:#cc0000;border-color:black;");
    if (FieldChecked(form, QStringLiteral("haiLineaTxt")))
        bar += QString::fromLatin1(side.textLine);
    bar += QStringLiteral("background-color:") + rgba(form, "corFondoBarTxt", "TransTxt") + QLatin1Char(';');
    if (FieldChecked(form, QStringLiteral("SombraTxt")))
        bar += QString::fromLatin1(side.textShadow);
    // Scrolled along the text, and a word longer than the bar is broken inside it, so a long
    // text is never cut off.
    bar += side.across ? QStringLiteral("overflow:hidden;width:%1px;overflow-y:auto;").arg(depth + 10) + hiddenText
                       : QStringLiteral("overflow:hidden;height:%1px;overflow-y:auto;").arg(depth + 10);
    bar += QStringLiteral("overflow-wrap:anywhere;");
    lines << bar + QLatin1Char('}');
    // Shared by the paragraphs of the text bar and those of #idVideo, so that a text looks the
    // same in both places; only the text bar adds a margin.
    const QString paragraph = QStringLiteral("font-family:") + font(form, "FonteActividade", "fontActi") +
                              QStringLiteral(";color:") + text + QStringLiteral(";font-size:") +
                              QString::number(SpinValue(form, "tamaTexto1")) + QStringLiteral("px;");
    lines << QStringLiteral("#txtBar p{") + paragraph + QStringLiteral("margin:10px;") + alignment(form) + QLatin1Char('}')
          << QStringLiteral("#idVideo p{") + paragraph + alignment(form) + QLatin1Char('}');
    // The same file name is used by the stylesheet link in WritePlayerPage.
    pagekit::WriteLines(page.resources + QStringLiteral("css/") + QString::fromLatin1(traits.styleSheet), lines);
}

// Turns the list into parallel arrays and puts them, with the side's names and the settings, into
// the script template. One index stands for the same entry in every array, so each array must have
// exactly one item per row.
void WritePlayerScript(const formkit::Form &form, const PlayerTraits &traits, const PlayerPage &page,
                       const std::vector<EntryArray> &typeArrays)
{
    const Side &side = sideOf(form);
    const formkit::StringGrid &grid = EntryGrid(form);
    const int last = LastEntry(grid);
    const bool sound = pagekit::HasStatementSound(form);
    // Writes one line such as var fileLoop=["loop",""]; with an item for each row from 1 to the
    // last entry, or an empty array for an empty list. The items are joined as they are, so the
    // callback must return a complete script literal, quotes included.
    auto array = [&](const QString &name, const std::function<QString(int row)> &entry) {
        QStringList entries;
        for (int row = 1; row <= last; ++row)
            entries << entry(row);
        return QStringLiteral("var ") + name + QStringLiteral("=[") + entries.join(QLatin1Char(',')) + QStringLiteral("];");
    };
    // Only a cell holding exactly "1" gives the word; anything else gives an empty string. The
    // column and the word are captured by value because the returned function outlives this call.
    auto flag = [&](int column, const char *word) {
        return [&grid, column, word](int row) {
            return pagekit::Quoted(grid.cell(column, row) == QLatin1String("1") ? QString::fromLatin1(word) : QString());
        };
    };
    QStringList arrays;
    // The names stay fileMp4 and fileOgv for audio too: they simply carry columns 1 and 2,
    // whatever the file type.
    arrays << array(QStringLiteral("fileMp4"),
                    [&](int row) { return pagekit::Quoted(EntryMedia(form, traits, page.pageName, grid, row, 1)); })
           << array(QStringLiteral("fileOgv"),
                    [&](int row) { return pagekit::Quoted(EntryMedia(form, traits, page.pageName, grid, row, 2)); })
           << array(QStringLiteral("fileTxt"), [&](int row) {
                  // The stored form keeps the lines in one cell; here they are split and joined
                  // again for the page, so "one ~ two" becomes "one<br>two".
                  return pagekit::Quoted(StoredTextLines(grid.cell(traits.textColumn, row)).join(QStringLiteral("<br>")));
              });
    // Adapts a type's function, which takes the grid and a row, to the row-only form that array()
    // calls. With three type arrays, the first two go before fileAutoPlay and the third after
    // fileLoop.
    auto typeArray = [&](const EntryArray &entry) {
        return array(entry.first, [&](int row) { return entry.second(grid, row); });
    };
    // The type's arrays stand where they always stood: all but the last after
    // the text, the last before the label.
    for (std::size_t i = 0; i + 1 < typeArrays.size(); ++i)
        arrays << typeArray(typeArrays[i]);
    arrays << array(QStringLiteral("fileAutoPlay"), flag(traits.autoplayColumn, "autoplay"))
           << array(QStringLiteral("fileLoop"), flag(traits.loopColumn, "loop"));
    // A type may bring no arrays, and back() on an empty vector is undefined. The loop above
    // compares i + 1 with the size for the same reason, as the size minus one would wrap round at
    // zero.
    if (!typeArrays.empty())
        arrays << typeArray(typeArrays.back());
    // The title is escaped but not trimmed, and a blank one stays blank: the row number shown in
    // the menu is not used here.
    arrays << array(QStringLiteral("fileLabel"),
                    [&](int row) { return pagekit::Quoted(pagekit::XmlText(grid.cell(0, row))); });

    // Must stay the same sum as the hidden margin in WritePlayerStyleSheet, so that the script
    // closes the text bar to the place where the stylesheet first put it.
    const QString closed = QString::number(SpinValue(form, "anchoTexto") + 30);
    // STATEMENT_VAR and STATEMENT_CLICK depend on the same condition because the click handler
    // reads the variable. With the shadow switched off, a fully transparent one is passed, so the
    // script still receives a valid shadow value. PLAYER is the type's own fragment, inserted as
    // text.
    const QString text = pagekit::FillTemplate(
        QStringLiteral(":/pages_common/plexonPlayer.js"),
        {{QStringLiteral("CREDIT"), shell::CreditLine},
         {QStringLiteral("LINE_STYLE"), FieldChecked(form, QStringLiteral("haiLinea")) ? QStringLiteral("solid")
                                                                                       : QStringLiteral("none")},
         {QStringLiteral("SHADOW"), FieldChecked(form, QStringLiteral("SombraIma"))
                                        ? QString::fromLatin1(side.closedShadow)
                                        : QStringLiteral("0px 0px 0px 0px rgba(50, 50, 50, 0)")},
         {QStringLiteral("STATEMENT_VAR"), sound ? QStringLiteral("var isPlayEnu=false;\n") : QString()},
         {QStringLiteral("ARRAYS"), arrays.join(QLatin1Char('\n'))},
         {QStringLiteral("STATEMENT_CLICK"),
          sound ? QStringLiteral("$(\"#plexonEnu\").click(function(){var audioEnu=document.getElementById(\"audioEnu\");\n"
                                 "if(isPlayEnu==false){audioEnu.play();isPlayEnu=true;}else{audioEnu.pause();isPlayEnu=false;}});\n")
                : QString()},
         {QStringLiteral("SIDE"), QString::fromLatin1(side.scriptSide)},
         {QStringLiteral("EDGE"), QString::fromLatin1(side.edge)},
         {QStringLiteral("SIZE"), QString::fromLatin1(side.size)},
         {QStringLiteral("OPEN_SHADOW"), QString::fromLatin1(side.openShadow)},
         {QStringLiteral("CLOSED"), closed},
         {QStringLiteral("BLUR_COLOUR"), ButtonColor(form, QStringLiteral("FonteMostra2"))},
         {QStringLiteral("MENU_MARGIN"), QString::fromLatin1(side.menuMargin)},
         {QStringLiteral("SET_CURRENT"), traits.menuSetsCurrent ? QStringLiteral("indexMedia=num;") : QString()},
         {QStringLiteral("PLAYER"), pagekit::AssetText(QString::fromLatin1(traits.playerFragment))}});
    pagekit::WriteLines(page.resources + QStringLiteral("js/") + QString::fromLatin1(traits.script),
                        pagekit::TextLines(text));
}

} // namespace pages::common
