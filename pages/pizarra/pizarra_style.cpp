// The whiteboard's stylesheet "plexonPizarra.css": the board over the whole
// window, the tool bar on its edge, every panel parked just beyond that edge
// (the script slides it in by its margin), the handles and the dialogs.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pizarra_editor.h"
#include "pizarra_page.h"
#include "shell/product.h"

namespace pages::pizarra {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::SpinValue;

namespace {

// Opacity in tenths: above 9 opaque.
QString alpha(int tenths)
{
    // The clamp at zero keeps the decimal a single digit: 10 gives "1", 7 gives "0.7", and both 0
    // and -3 give "0.0".
    return tenths > 9 ? QStringLiteral("1") : QStringLiteral("0.%1").arg(std::max(0, tenths));
}

// Takes the names of two form fields, a colour button and a number in tenths, and joins them into
// one CSS colour.
QString rgba(const formkit::Form &form, const char *colour, const char *opacity)
{
    return QStringLiteral("rgba(%1,%2)")
        .arg(pagekit::RgbText(pagekit::ButtonColor(form, QString::fromLatin1(colour))),
             alpha(SpinValue(form, opacity)));
}

QString px(int n)
{
    return QString::number(n) + QStringLiteral("px");
}

// The look of a group of panels: colour, line on the edges away from the
// window border and shadow.
QString panelLook(const formkit::Form &form, BarSide side, const char *colour, const char *opacity,
                  const char *line, const char *shadow)
{
    // The result is a run of declarations, each closed with a semicolon and without braces, so
    // callers can drop it into the middle of a rule.
    QString look = QStringLiteral("background-color:%1;").arg(rgba(form, colour, opacity));
    // The full border comes first and then the side on the window's edge is taken off. The order
    // matters: a border shorthand written after border-bottom:none would bring that side back. The
    // rounded corners come with the line, so a panel without it has square ones.
    if (on(form, line)) {
        const char *away = side == BarSide::Bottom ? "bottom" : side == BarSide::Top ? "top"
                                                       : side == BarSide::Left      ? "left"
                                                                                    : "right";
        look += QStringLiteral("border:1px solid black;border-%1:none;border-radius:4px;").arg(QLatin1String(away));
    }
    // The shadow is chosen by side so that it falls towards the board.
    if (on(form, shadow)) {
        const char *s = side == BarSide::Bottom ? "2px -2px 2px 0px rgba(50, 50, 50, 0.5)"
                        : side == BarSide::Top  ? "3px 3px 20px 0px rgba(50, 50, 50, 0.5)"
                        : side == BarSide::Left ? "0px 0px 20px 0px rgba(50, 50, 50, 0.5)"
                                                : "0px 0px 2px 4px rgba(50, 50, 50, 0.3)";
        look += QStringLiteral("box-shadow:%1;").arg(QLatin1String(s));
    }
    return look;
}

// The window side the bar sits on, used both as a position ("bottom:0") and as a margin
// ("margin-bottom"). It is the opposite of the edge in the script's SideLook.
const char *sideName(BarSide side)
{
    return side == BarSide::Bottom ? "bottom" : side == BarSide::Top ? "top" : side == BarSide::Left ? "left" : "right";
}

} // namespace

// Builds the whole stylesheet in order. Where two rules weigh the same the later one wins, so
// moving a block can change the look. Parts for an option that is off are mostly left out, but the
// selectors must keep the ids and classes used by the page and the script.
QStringList PageCssLines(const formkit::Form &form, const BoardMedia &media)
{
    const BarSide side = BarSideOf(form);
    const bool flat = side == BarSide::Bottom || side == BarSide::Top;
    const QString edge = QLatin1String(sideName(side));
    // The four sizes that drive the layout: across is the depth of the picture panels, textSize
    // and textWidth shape the text panels, and bar is the button size on the tool bar.
    const int across = SpinValue(form, "AnchoAlto");
    const int textSize = SpinValue(form, "tamaTexto1");
    const int textWidth = SpinValue(form, "AnchoAltoTexto");
    const int bar = SpinValue(form, "Tamamenu");
    QStringList lines;
    lines << QStringLiteral("/* ") + shell::CreditLine + QStringLiteral(" */");

    // Fonts: the text presets', the statement's, the text bar's and the new texts'.
    QList<pagekit::FontFace> faces;
    // Named by row and not by count, to agree with t_fontFamily in the script: with row 2 blank,
    // row 3 is still font_2.
    if (const auto *texts = form.find<formkit::StringGrid>(QStringLiteral("PanelTextos")))
        for (int row = 1; row < TextRows; ++row)
            if (!texts->cell(0, row).isEmpty())
                faces.append({texts->cell(4, row), QStringLiteral("font_%1").arg(row - 1)});
    const QString statementFont = pagekit::StatementFont(form);
    // These three aliases are also given to FontFamily where the fonts are used, fontEnun and
    // fontTxt further down and fontTxtUp in the script, so a change of name must be made in both
    // places.
    faces.append({statementFont, QStringLiteral("fontEnun")});
    faces.append({FieldText(form, QStringLiteral("FontTexto")), QStringLiteral("fontTxt")});
    faces.append({FieldText(form, QStringLiteral("FontUp")), QStringLiteral("fontTxtUp")});
    lines << pagekit::FontFaceRules(faces);
    // The first src line is for old Internet Explorer, which cannot read a list of formats; other
    // browsers take the second, which overrides it. The paths are relative to css/, where
    // WriteBoard puts the font folder.
    lines << QStringLiteral("@font-face {font-family: \"Plexon_arrows\";")
          << QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");")
          << QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot?#iefix\") format(\"embedded-opentype\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.woff\") format(\"woff\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.svg\") format(\"svg\");")
          << QStringLiteral("font-weight: normal;font-style: normal;}");
    // The base rules go before the page's own, so that the page's win where both set the same
    // thing.
    lines << pagekit::NormalizeCss();
    lines << QStringLiteral("html, body {margin: 0;overflow: hidden;height:100%;width:100%}");

    // The statement.
    const char *margins = side == BarSide::Bottom ? "margin:0 20px 10px 20px;"
                          : side == BarSide::Top  ? "margin:50px 20px 0 20px;"
                          : side == BarSide::Left ? "margin:0 20px 0 50px;"
                                                  : "margin:0 50px 0 20px;";
    const char *alignments[] = {"left", "center", "right", "justify"};
    // Keeps the index inside the four names above: -1, as from a list with nothing chosen, becomes
    // left and anything above 3 becomes justify. The order of the names must follow the order of
    // the list in the editor.
    const int align = std::clamp(pagekit::FieldIndex(form, QStringLiteral("AlineaEnunciado")), 0, 3);
    // The margin leaves more room on the side of the bar, 50px for a bar at the top, left or
    // right. The pointer shows that the statement can be clicked, and so appears just when it has
    // a sound.
    lines << QStringLiteral("#plexonEnu {%1width:auto;font-family:%2;font-size:%3px;position:relative;padding:5px;"
                            "float:left;text-align:%4;cursor:%5;z-index:20;}")
                 .arg(QLatin1String(margins), pagekit::FontFamily(statementFont, QStringLiteral("fontEnun")),
                      pagekit::StatementSize(form), QLatin1String(alignments[align]),
                      pagekit::HasStatementSound(form) ? QStringLiteral("pointer") : QStringLiteral("default"));

    // The panels, parked beyond the bar's edge.
    const QString pictureLook = panelLook(form, side, "corFondoBarIB", "TransIB", "haiLineaIB", "SombraImaIB");
    // Shared by the text, drawing, connection and new text panels, while pictureLook serves the
    // picture, video and recorder panels.
    const QString textLook = panelLook(form, side, "corFondoBarTxt", "TransTxt", "haiLineaTxt", "SombraTxt");
    // Each panel is fixed at 0 on the bar's side and pushed out of the window by a negative margin
    // on that same side. The script opens and closes it through this margin, so the property must
    // stay the one for the bar's side.
    const QString margin = QStringLiteral("margin-") + edge;
    if (flat) {
        // With across at 80 the picture panels are 90px high. At the bottom they are parked 90px
        // out; at the top they also have 6px of padding and so go 100px out. A text size of 14
        // gives text panels 42px high parked at the minimum of 70px, and a size of 20 gives 60px
        // parked at 80px. The new text panel is parked 20px beyond its own height, as in
        // closedMargins.
        const int pictureDepth = across + 10;
        lines << QStringLiteral("#imaBar, #vidBar {position:fixed;left:0;%1:0;width:calc(100% - 15px);height:%2;"
                                "overflow-y:auto;overflow-x:hidden;%3:-%4;%5%6z-index:2147483630;}")
                     .arg(edge, px(pictureDepth), margin, px(side == BarSide::Top ? across + 20 : pictureDepth),
                          side == BarSide::Top ? QStringLiteral("padding-top:6px;") : QString(), pictureLook)
              << QStringLiteral("#txtBar, #draBar, #draFlow {position:fixed;left:0;%1:0;width:calc(100% - 15px);"
                                "height:%2;overflow-y:auto;%3:-%4;%5z-index:2147483630;}")
                     .arg(edge, px(textSize * 3), margin, px(std::max(70, textSize * 3 + 20)), textLook)
              << QStringLiteral("#pluBar {position:fixed;left:0;%1:0;width:300px;height:%2;overflow:hidden;%3:-%4;"
                                "%5z-index:2147483630;}")
                     .arg(edge, px(NewTextPanelDepth(form)), margin, px(NewTextPanelDepth(form) + 20), textLook)
              // The add button and the field side by side, inside the panel's one row.
              << QStringLiteral("#ButAdd {float:left;margin:5px;padding:0 4px;} #textNew {margin-top:5px;}");
    } else {
        // The same idea measured by width: with across at 80 the panels are 90px wide, parked 90px
        // out on the left and 100px on the right. A text width of 200 gives 210px parked at 220px.
        // The connection and new text panels use a fixed 370px, more than their 100px and 300px,
        // and closedMargins repeats that number.
        const int pictureDepth = across + 10;
        lines << QStringLiteral("#imaBar, #vidBar {position:fixed;top:0;%1:0;height:calc(100% - 20px);width:%2;"
                                "overflow-x:auto;%3:-%4;%5z-index:2147483630;}")
                     .arg(edge, px(pictureDepth), margin,
                          px(side == BarSide::Right ? across + 20 : pictureDepth), pictureLook)
              << QStringLiteral("#txtBar, #draBar {position:fixed;top:0;%1:0;height:calc(100% - 20px);width:%2;"
                                "overflow-y:auto;%3:-%4;%5z-index:2147483630;}")
                     .arg(edge, px(textWidth + 10), margin, px(textWidth + 20), textLook)
              << QStringLiteral("#draFlow {position:fixed;top:0;%1:0;height:calc(100% - 20px);width:100px;%2:-370px;"
                                "%3z-index:2147483630;}")
                     .arg(edge, margin, textLook)
              << QStringLiteral("#pluBar {position:fixed;top:0;%1:0;width:300px;%2:-370px;%3z-index:2147483630;}")
                     .arg(edge, margin, textLook);
    }
    // Both are strips 60px deep along the whole edge, parked by just that depth.
    lines << QStringLiteral("#imaRec, #imaBack {position:fixed;%1:0;%2;background-color:white;"
                            "box-shadow:2px 2px 6px 0px rgba(50, 50, 50, 0.5);%3:-60px;z-index:2147483630;}")
                 .arg(edge,
                      flat ? QStringLiteral("left:0;width:100%;height:60px") : QStringLiteral("top:0;height:100%;width:60px"),
                      margin);
    // Must come after the rule above: its background colour, and its shadow if there is one,
    // replace the white look for the recorder strip, while imaBack keeps it.
    lines << QStringLiteral("#imaRec {%1}").arg(pictureLook);

    // Panel content.
    lines << QStringLiteral(".drag, .drag img {float:left;cursor:pointer;margin:2px;}")
          << QStringLiteral(".textDrag {float:left;padding:5px;width:%1;white-space:nowrap;overflow:hidden;"
                            "text-overflow:ellipsis;cursor:pointer;font-family:%2;font-size:%3;color:%4;}")
                 .arg(px(textWidth), pagekit::FontFamily(FieldText(form, QStringLiteral("FontTexto")), QStringLiteral("fontTxt")),
                      px(textSize), pagekit::ButtonColor(form, QStringLiteral("FonteMostra1")));
    if (!flat)
        lines << QStringLiteral(".viddr, .auddr {margin-bottom:5px;}");

    // The board.
    QString board = QStringLiteral("#pizarra {position:absolute;left:0;top:0;width:100%;height:100%;display:flex;"
                                   "align-content:center;justify-content:center;");
    // The rule is left open here and closed with the colour below, so the picture part can be
    // missing without breaking it. The address starts with "../media/" because it is read from
    // css/, and WriteBoard copies the picture to media/.
    if (!media.background().isEmpty())
        board += QStringLiteral("background-image:%1;background-position:%2;background-repeat:%3;"
                                "background-size:%4;")
                     .arg(pagekit::MediaUrl(QStringLiteral("../media/"), media.background()),
                          FieldText(form, QStringLiteral("backPosition")),
                          FieldText(form, QStringLiteral("backRepeat")), FieldText(form, QStringLiteral("backSize")));
    // Always opaque. It is the whole background when there is no picture, and shows wherever a
    // picture does not cover the board.
    lines << board + QStringLiteral("background-color:rgba(%1,1);}")
                         .arg(pagekit::RgbText(pagekit::ButtonColor(form, QStringLiteral("FondoColor"))));
    if (on(form, "ponTextoNuevo"))
        lines << QStringLiteral(".newTextDrag, #addTextNew {display:none;}");
    lines << QStringLiteral(".buttonIma {display:none;position:absolute;cursor:pointer;margin:0;}")
          << QStringLiteral(".imageHide {display:none;position:absolute;}");

    // The tool bar.
    QString barRule;
    // The 50px offset and the -50px margin cancel out, so the bar rests exactly on the edge. The
    // rule stays open so that line, colour and shadow can be added before it is closed. With
    // buttons of 30px, a flat bar is at least 40px high and a side bar 48px wide.
    if (flat)
        barRule = QStringLiteral("#bottomBar {position:fixed;left:0;width:100%;%1:50px;margin-%1:-50px;min-height:%2;")
                      .arg(edge, px(bar + 10));
    else
        barRule = QStringLiteral("#bottomBar {position:fixed;top:0;height:100%;width:%1;%2:50px;margin-%2:-50px;")
                      .arg(px(bar + 18), edge);
    // The side of the bar that looks at the board, which is where its line is drawn; the other
    // three touch the window's border.
    const char *facing = side == BarSide::Bottom ? "top" : side == BarSide::Top ? "bottom"
                                                   : side == BarSide::Left      ? "right"
                                                                                : "left";
    if (on(form, "haiLinea"))
        barRule += QStringLiteral("border-%1:1px solid black;").arg(QLatin1String(facing));
    barRule += QStringLiteral("background-color:%1;").arg(rgba(form, "corFondoBar", "Transparencia"));
    // The same four shadows as the shadow field of SideLook, under the same option. The script
    // receives that one as a variable, so a change here must be made there too or the bar's look
    // will differ once the script sets it.
    if (on(form, "SombraIma")) {
        const char *s = side == BarSide::Bottom ? "0px -4px 2px 0px rgba(50, 50, 50, 0.3)"
                        : side == BarSide::Top  ? "0px 0px 20px 0px rgba(50, 50, 50, 0.3)"
                        : side == BarSide::Left ? "4px 0px 2px 0px rgba(50, 50, 50, 0.3)"
                                                : "0px 0px 2px 4px rgba(50, 50, 50, 0.3)";
        barRule += QStringLiteral("box-shadow:%1;").arg(QLatin1String(s));
    }
    // Higher than the 2147483630 of the panels, so they slide out from under the bar and not over
    // it. The layers from the bottom up are connection lines, drawing canvas, panels and bar, and
    // all must stay within the 32-bit limit of 2147483647.
    lines << barRule + QStringLiteral("z-index:2147483640;}")
          << QStringLiteral("#bottomBar p {width:%1;margin:5px;text-align:center;}").arg(px(bar + 5));
    const char *buttonShadow = side == BarSide::Right ? "-2px 2px 2px" : side == BarSide::Bottom ? "2px -2px 2px" : "2px 2px 2px";
    // Text and face colours trade places while the mouse is over a button, so both are read once
    // and used in both rules.
    const QString text = pagekit::ButtonColor(form, QStringLiteral("FonteMostra2"));
    const QString face = pagekit::ButtonColor(form, QStringLiteral("cFondoCabe"));
    // Height, letter size and line height are one number, so the arrow glyph fills the button and
    // sits in its middle. The canvas stops 80px short of the window's bottom and lies below the
    // panels, which stay within reach while drawing.
    lines << QStringLiteral(".butfont {height:%1;font-size:%1;line-height:%1;font-family:\"Plexon_arrows\";"
                            "border:1px solid grey;color:%2;background-color:%3;border-radius:4px;cursor:pointer;"
                            "box-shadow:%4 rgba(50, 50, 50, 0.5);}")
                 .arg(px(bar), text, face, QLatin1String(buttonShadow))
          << QStringLiteral(".butfont:hover {color:%1;background-color:%2;box-shadow:none;}").arg(face, text)
          << QStringLiteral(".butLe {float:left;}") << QStringLiteral(".butRi {float:right;}")
          << QStringLiteral("#div_canvas {position:absolute;left:0;top:0;width:100%;height:calc(100% - 80px);"
                            "z-index:2147483620;}");

    if (on(form, "HaiDebuxar"))
        lines << QStringLiteral(".penbutfont, .subbutfont {font-family:\"Plexon_arrows\";font-size:22px;height:26px;"
                                "min-width:26px;margin:4px;text-align:center;color:black;background-color:white;"
                                "border-radius:4px;box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);cursor:pointer;}")
              << QStringLiteral(".pensel {box-shadow:none;border:none;cursor:not-allowed;opacity:0.5;}")
              << QStringLiteral(".butpres {color:red;}");
    // Written whatever the options are, since the ids belong to several tools. On a side bar the
    // colour boxes are set at a fixed height of 180px; on a flat bar they flow with the other
    // controls.
    lines << QStringLiteral("#colorDraw, #colorBackline, #colorBack, #colorFlow, #textcolorFlow {width:32px;height:32px;%1}")
                 .arg(flat ? QString() : QStringLiteral("position:absolute;top:180px;"))
          << QStringLiteral("#numberDraw, #numberBackline, #numberBack, #numberFlow, #textnumberFlow, #numberPoly "
                            "{width:40px;border:1px solid black;border-radius:4px;}")
          << QStringLiteral("#divline, #backLine, #backBack {display:inline-block;margin:4px;}");

    // Handles.
    lines << QStringLiteral(".butfontIma {font-size:18px;height:24px;width:24px;line-height:24px;border-radius:6px;"
                            "text-align:center;box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);}")
          << QStringLiteral(".butfontImaSmall {font-family:sans-serif;font-size:16px;height:24px;width:24px;"
                            "line-height:24px;border-radius:30px;text-align:center;}")
          << QStringLiteral(".smallfont {font-size:11px;}")
          << QStringLiteral(".bcolor {width:26px;height:26px;padding:0;}")
          << QStringLiteral(".media {padding-bottom:30px;background-color:rgba(200,200,200,0.3);}")
          << QStringLiteral(".media:hover {outline:1px dashed grey;}");

    // The recorder's text is smaller on a side bar, where there is less width. The blink_me class
    // depends on the blinker keyframes, so the two go together.
    if (on(form, "HaiGravadora"))
        lines << QStringLiteral("#gra {display:inline;font-size:%1;}").arg(flat ? QStringLiteral("22px") : QStringLiteral("10px"))
              << QStringLiteral(".blink_me {color:red;animation:blinker 1s linear infinite;}")
              << QStringLiteral("@keyframes blinker {50% {opacity:0;}}")
              << QStringLiteral("#start, #stop, #gUMbtn {color:white;background-color:red;border-radius:4px;margin:5px;}");
    // The connection points measure 5px across, 1px plus a 2px border on both sides, and the -3px
    // margin centres them on their coordinates. They start fully transparent but still take up
    // their place. The !important on editIndex keeps it hidden against the display:block given to
    // everything in editFlow, and against a plain inline style set by script.
    if (on(form, "haiFlow"))
        lines << QStringLiteral("svg.leader-line {pointer-events:auto;cursor:pointer;z-index:2147483600;}")
              << QStringLiteral(".pulldiv {position:absolute;width:1px;height:1px;border:2px solid black;border-radius:50%;"
                                "background-color:yellow;opacity:0;margin:-3px 0 0 -3px;}")
              << QStringLiteral("#draFlow > * {%1margin:3px;}").arg(flat ? QStringLiteral("display:inline-block;")
                                                                         : QStringLiteral("display:block;"))
              << QStringLiteral("#animateFlow, #animateLabel, #editanimateFlow, #editanimateLabel {display:none;}")
              << QStringLiteral("#editFlow {display:none;position:absolute;width:275px;height:310px;background-color:white;"
                                "border:1px solid black;border-radius:4px;padding:5px;}")
              << QStringLiteral("#editFlow > * {display:block;margin:3px;}") << QStringLiteral("#editIndex {display:none !important;}");
    // The dialogs start hidden and are written for every board. Taking 200px, half the width of
    // 400px, from the 50% puts them in the middle of the window.
    lines << QStringLiteral("#backeditFlow {display:none;position:fixed;left:0;top:0;width:100%;height:100%;"
                            "background-color:rgba(0,0,0,0.5);}")
          << QStringLiteral("#openPiz {display:none;position:absolute;left:calc(50% - 200px);top:100px;width:400px;"
                            "height:150px;background-color:white;border-radius:4px;padding:10px;}")
          << QStringLiteral("#pizBar, #editBar {position:absolute;bottom:5px;right:5px;}")
          << QStringLiteral("#pizOk {display:none;}")
          << QStringLiteral(".keyboardInputInitiator {cursor:pointer;margin-left:4px;vertical-align:middle;}");
    // The class desktop's open and save dialog.
    lines << QStringLiteral("#file_sa {position:absolute;left:calc(50% - 200px);top:80px;width:400px;background-color:white;"
                            "border-radius:4px;padding:10px;}")
          << QStringLiteral(".hTool, .hTool2 {cursor:pointer;margin:3px;}") << QStringLiteral(".seepwd {cursor:pointer;}")
          << QStringLiteral("#fname {width:250px;}") << QStringLiteral(".ma_bo {margin-bottom:5px;}")
          << QStringLiteral("#folders {max-height:200px;overflow:auto;}");
    return lines;
}

// Builds its own BoardMedia from the form, which supplies the background's file name. The css
// folder must be there already and its path must end in a slash.
void WritePageCss(const formkit::Form &form, const QString &cssFolder)
{
    pagekit::WriteLines(cssFolder + QStringLiteral("plexonPizarra.css"), PageCssLines(form, BoardMedia(form)));
}

} // namespace pages::pizarra
