// The desktop's stylesheet, css/plexonDesktop.css: the rules built from the
// editor's look settings in their place among the fixed ones.

#include "desktop_site.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/colors.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace desktop {

namespace {

using field::checked;
using field::comboText;
using field::hex;
using field::latin;
using field::rgb;

// Turns a spin box's value into plain decimal digits that can be joined straight into a rule. The
// two callers are font sizes and add the "px" themselves, so a value of 14 ends up as "14px".
QString number(const formkit::Form &form, const char *name)
{
    return QString::number(pagekit::SpinValue(form, name));
}

// The order is part of the contract: WriteStylesheet casts the value to int and uses it to pick
// from parallel arrays of CSS fragments, all laid out as bottom, top, left, right. Reordering or
// inserting a value means changing each of those arrays as well, or a bar gets the border, shadow
// or menu place of another one.
enum class Bar { Bottom, Top, Left, Right };

// Reads the bar's side from the radio buttons. Three of the sides are asked for by name and the
// first checked one wins; the bottom is never tested, it is what remains when none of the three is
// checked or the form lacks them.
Bar barOf(const formkit::Form &form)
{
    const auto is = [&](const char *name) {
        auto *option = form.find<QRadioButton>(latin(name));
        // A form without this button gives a null pointer, which counts as unchecked rather than
        // being dereferenced.
        return option && option->isChecked();
    };
    if (is("PosBarArriba"))
        return Bar::Top;
    if (is("PosBarEsquerda"))
        return Bar::Left;
    if (is("PosBarDereita"))
        return Bar::Right;
    return Bar::Bottom;
}

// The fixed rules of the seven-segment clock.
const char *const clockSegments = R"(#clock .digits div{text-align:left;position:relative;width: 14px;height:25px;display:inline-block;margin:0 4px;}
#clock .digits div span{opacity:0;position:absolute;-webkit-transition:0.25s;-moz-transition:0.25s;transition:0.25s;}
#clock .digits div span:before, #clock .digits div span:after{content:'';position:absolute;width:0;height:0;border:5px solid transparent;}
#clock .digits .d1{height:2px;width:8px;top:0;left:3px;}
#clock .digits .d1:before{border-width:0 2px 2px 0;border-right-color:inherit;left:-2px;}
#clock .digits .d1:after{border-width:0 0 2px 2px;border-left-color:inherit;right:-2px;}
#clock .digits .d2{height:2px;width:8px;top:12px;left:3px;}
#clock .digits .d2:before{border-width:1px 2px 1px 0;border-right-color:inherit;left:-2px;}
#clock .digits .d2:after{border-width:1px 0 1px 2px;border-left-color:inherit;right:-2px;}
#clock .digits .d3{height:2px;width:8px;top:24px;left:3px;}
#clock .digits .d3:before{border-width:2px 2px 0 0;border-right-color:inherit;left:-2px;}
#clock .digits .d3:after{border-width:2px 0 0 2px;border-left-color:inherit;right:-2px;}
#clock .digits .d4{width:2px;height:7px;top:3px;left:0;}
#clock .digits .d4:before{border-width:0 2px 2px 0;border-bottom-color:inherit;top:-2px;}
#clock .digits .d4:after{border-width:0 0 2px 2px;border-left-color:inherit;left:0;bottom:-2px;}
#clock .digits .d5{width:2px;height:7px;top:3px;right:0;}
#clock .digits .d5:before{border-width:0 0 2px 2px;border-bottom-color:inherit;top:-2px;}
#clock .digits .d5:after{border-width:2px 0 0 2px;border-left-color:inherit;bottom:-2px;}
#clock .digits .d6{width:2px;height:7px;top:16px;left:0;}
#clock .digits .d6:before{border-width:0 2px 2px 0;border-bottom-color:inherit;top:-2px;}
#clock .digits .d6:after{border-width:0 0 2px 2px;border-left-color:inherit;left:0;bottom:-2px;}
#clock .digits .d7{width:2px;height:7px;top:16px;right:0;}
#clock .digits .d7:before{border-width:0 0 2px 2px;border-bottom-color:inherit;top:-2px;}
#clock .digits .d7:after{border-width:2px 0 0 2px;border-left-color:inherit;bottom:-2px;}
#clock .digits div.one .d5, #clock .digits div.one .d7{opacity:1;}
#clock .digits div.two .d1, #clock .digits div.two .d5, #clock .digits div.two .d2, #clock .digits div.two .d6, #clock .digits div.two .d3{opacity:1;}
#clock .digits div.three .d1, #clock .digits div.three .d5, #clock .digits div.three .d2, #clock .digits div.three .d7, #clock .digits div.three .d3{opacity:1;}
#clock .digits div.four .d5, #clock .digits div.four .d2, #clock .digits div.four .d4, #clock .digits div.four .d7{opacity:1;}
#clock .digits div.five .d1, #clock .digits div.five .d2, #clock .digits div.five .d4, #clock .digits div.five .d3, #clock .digits div.five .d7{opacity:1;}
#clock .digits div.six .d1, #clock .digits div.six .d2, #clock .digits div.six .d4, #clock .digits div.six .d3, #clock .digits div.six .d6, #clock .digits div.six .d7{opacity:1;}
#clock .digits div.seven .d1, #clock .digits div.seven .d5, #clock .digits div.seven .d7{opacity:1;}
#clock .digits div.eight span{opacity:1;}
#clock .digits div.nine .d1, #clock .digits div.nine .d2, #clock .digits div.nine .d3, #clock .digits div.nine .d4, #clock .digits div.nine .d5, #clock .digits div.nine .d7{opacity:1;}
#clock .digits div.zero .d1, #clock .digits div.zero .d3, #clock .digits div.zero .d4, #clock .digits div.zero .d5, #clock .digits div.zero .d6, #clock .digits div.zero .d7{opacity:1;}
#clock .digits div.dots{width:3px;}
#clock .digits div.dots:before, #clock .digits div.dots:after{width:3px;height:3px;content:'';position:absolute;left:0;top:7px;}
#clock .digits div.dots:after{top:17px;})";

// Selectors such as table, td, tbody and caption carry no id or class, so they style every table
// in a page that loads this sheet, not just those inside #informe. Rules meant to differ elsewhere
// need a more specific selector or a later place in the list, as thead th has in tailRules.
const char *const reportRules = R"(#informe{margin:5px;border:1px solid black;font-family:Verdana, Geneva, sans-serif;font-size:12px;}
#cabeceira{height:30px;border-bottom:1px dotted black;}
#titulo{font-size:24px;float:left;}
#data{font-size:12px;float:right;}
#tempoInicio, #tempoFin{text-align:right;}
table{border-collapse:collapse;border:1px solid #CCC;}
td, th{border:1px solid #CCC;}
tbody th{text-align:left;}
tbody tr td{padding:2px 5px;}
tbody tr:hover td{background-color:#EEE;}
tfoot{font-weight:bold;}
caption{font-weight:bold;padding:5px;}
table a{color:#666;}
table a:hover, table a:active{color:#003366;}
.hotspot{cursor:pointer;}
#tt{position:absolute;display:block;}
#info{font-size:12px;}
.total{font-weight:bold;}
#inf{margin:5px;}
#inf_head{font-weight:bold;}
.tr_user{font-size:14px;background-color:rgba(195,216,37,0.4);}
.tr_group{font-size:18px;color:white;background:linear-gradient(to bottom, rgba(230,240,163,1) 0%, rgba(210,230,56,1) 50%, rgba(195,216,37,1) 51%, rgba(145,150,47,1) 100%);})";

// Being a raw string, the text keeps the backslash of "\25B2", so the browser receives the CSS
// escape and draws the triangle itself, while the source stays in plain ASCII. In an ordinary
// literal the backslash would have to be doubled.
const char *const windowRules = R"(.basic_but{border-radius:4px;background-color:white;border:1px solid black;box-shadow:1px 1px 1px rgba(50,50,50,0.5);margin:4px;padding:4px;max-height:32px;cursor:pointer;}
.b_ok{margin-left:10px;}
.b_cancel:hover, .b_ok:hover{background-color:#DDD;box-shadow:1px 1px 1px rgba(50,50,50,0.5) inset;}
.hTool, .hTool2, .seepwd{font-family:"Plexon_arrows", Sans-Serif;font-size:20px;border:1px solid black;border-radius:4px;cursor:pointer;padding:0 2px;}
.hTool:hover, .hTool2:hover, .seepwd:hover{background-color:#68c1ee;}
.hTool.active{background-color:white;color:rgb(3, 152, 226);}
.formtitle{font-weight:bold;font-size:20px;border-bottom:1px solid black;text-align:end;}
.formfield{font-size:16px;display:flex;float:right;margin-right:100px;}
.aweform input{background-color:#eaeaea;border-radius:4px;border:none;padding:3px;}
.seepwd{width:20px;float:right;}
.plexonArr{font-family:"Plexon_arrows", Sans-Serif !important;}
#fpass_info{position:absolute;width:250px;display:none;z-index:100000;max-height:200px;padding:10px;background:#fefefe;font-size:0.875em;border-radius:4px;box-shadow:0 1px 3px #ccc;border:1px solid #ddd;}
#fpass_info::before{content:"\25B2";position:absolute;top:-12px;left:45%;font-size:14px;line-height:14px;color:#ddd;text-shadow:none;display:block;}
#fpass_info h4{margin:0 0 10px 0;padding:0;font-weight:normal;}
.invalid{color:#ec3f41;}
.valid{color:#3a7d34;}
.table_users th{color:white;background-color:rgb(3,152,226);}
.table_users tr:hover td{background-color:#68c1ee;}
#b_del{color:white;background-color:red;margin-right:100px;}
#b_del:hover{color:red;background-color:white;}
#ifr_c{width: 100%;height: 100%; padding:0;margin:0;})";

// These come last in the sheet, so at equal specificity they win over what precedes them. Several
// are bare element selectors: li:hover reaches each list item of the page, the menus' included,
// and the menus' own colours hold only because they are set on the links with an id in the
// selector.
const char *const tailRules = R"(.p_panel, #fthumb{margin:5px;padding:5px;}
.spnFull, .spn300{border-radius:30px;color:white;background-color:black;padding:2px 8px;cursor:pointer;}
.spnFull:hover, .spn300:hover{color:black;background-color:white;}
.pnote_300{max-width:300px;}
.pnote_full{width:100%;}
thead th{position:sticky;top:0;border:1px solid #CCC;font-family:Verdana, Geneva, sans-serif;padding:5px;background-color:white;}
@-moz-document url-prefix(){thead th{background-clip:padding-box;}}
td input[type=checkbox]{margin:auto;display:block;}
progress{visibility:hidden;height:22px;min-width:200px;border-radius:4px;background:linear-gradient(to right, white, rgba(255,165,0,1));}
#labelprogr{visibility: hidden;}
.loader, .loader:before, .loader:after{border-radius:50%;width:2.5em;height:2.5em;animation-fill-mode:both;animation:load7 1.8s infinite ease-in-out;}
.loader{color:rgb(196, 218, 230);font-size:10px;margin:80px auto;position:relative;text-indent:-9999em;transform:translateZ(0);animation-delay:-0.16s;}
.loader:before, .loader:after{content:'';position:absolute;top:0;}
.loader:before{left:-3.5em;animation-delay:-0.32s;}
.loader:after{left:3.5em;}
@keyframes load7{0%, 80%, 100%{box-shadow:0 2.5em 0 -1.3em;}40%{box-shadow:0 2.5em 0 0;}}
#fileup{max-width: calc(100% - 5px);}
.ssm, .ssml{position:absolute;background-color:white;margin-left:380px;border:1px solid black;border-radius:4px;}
li:hover{background-color:black;color:white; cursor:pointer;}
#ifr_p{height:100% !important;})";

} // namespace

// Reads the settings used in several places first, then appends text to one list in cascade order
// and writes it out in a single call at the end. A list entry need not be a whole rule: many open
// a brace that a later entry closes, which works because CSS ignores line breaks between
// declarations. When adding an entry, check whether the rule before it is still open.
void WriteStylesheet(const formkit::Form &form, const QString &root)
{
    // One corner radius in pixels, kept as text, serves the .ui-corner-all elements, the library's
    // photo frames and the clock's display. Menus and buttons keep their fixed 4px whatever this
    // setting says.
    const QString r = pagekit::ButtonDown(form, "esquinaCurva") ? QStringLiteral("4") : QStringLiteral("0");
    // Only the file name is kept from the path in the field, because the sheet refers to the
    // picture inside the site's media folder. An empty name means no picture, and both background
    // rules test for that before they write a url.
    const QString picture = shell::FileNamePart(pagekit::FieldText(form, QStringLiteral("EditFondo")));
    const QString position = comboText(form, "backPositionCabe");
    const QString repeat = comboText(form, "backRepeatCabe");
    // Besides being the page's colour or the first colour of a gradient, c1 is the text colour of
    // a highlighted menu entry and the background of the entries below it. Changing the page
    // colour therefore changes the menus too; c2 is used by the gradients alone.
    const QString c1 = hex(form, "cFondoCabe");
    const QString c2 = hex(form, "cFondoCabe1");
    const Bar bar = barOf(form);
    const bool line = checked(form, "haiLinea");
    const bool shadow = checked(form, "SombraIma");
    // The bar's opacity in tenths; 10 and above mean fully opaque.
    const int t = pagekit::SpinValue(form, "Transparencia");
    const QString lb = hex(form, "letraBoton");
    const QString fb = hex(form, "fondoBoton");
    // The width of a drop-down menu, from which the other menu measures follow: with 200, the menu
    // is 200px wide, .submenu 190px, and the menus of a bar on the right open at left:-202px.
    const int w = pagekit::SpinValue(form, "anchoMenuDesplegable");
    const int ml = pagekit::SpinValue(form, "marLef");
    const int mr = pagekit::SpinValue(form, "marDe");
    const int tr = pagekit::SpinValue(form, "TransparenciaReloxo");
    const QString cr = hex(form, "letraReloxo");
    const int index = int(bar);
    // The shadow falls away from the bar's edge of the screen: upwards for a bottom bar, to the
    // left for a right one. With shadows off SH2 is empty, and where it is followed by a semicolon
    // that leaves just an empty declaration, which CSS accepts.
    const char *sh2[] = {"box-shadow: 2px -2px 2px rgba(50, 50, 50, 0.5);",
                         "box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);",
                         "box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);",
                         "box-shadow: -2px 2px 2px rgba(50, 50, 50, 0.5);"};
    const QString SH2 = shadow ? latin(sh2[index]) : QString();
    // Where a menu opens, by bar side and then by whether the bar has its border line: column 0
    // with the line, column 1 without. A bottom bar with the line gives "left:0px;bottom:12px;",
    // without it "left:0px;bottom:2px;". Each text must end in a semicolon, since the width is
    // appended directly after it.
    const char *places[4][2] = {{"left:0px;bottom:12px;", "left:0px;bottom:2px;"},
                                {"left:0px;top:42px;", "left:0px;top:34px;"},
                                {"left:44px;top:38px;", "left:38px;top:38px;"},
                                {"right:42px;top:38px;", "right:38px;top:38px;"}};
    const QString P = latin(places[index][line ? 0 : 1]);
    // Goes into the rule for an open menu, whose selector is more specific than the one holding P,
    // so its left value decides. A menu of a right-hand bar has to open towards the middle of the
    // page, hence the negative offset; for the other bars margin-left:0 leaves the place given by
    // P alone.
    const QString X = bar == Bar::Right ? QStringLiteral("left:-%1px;").arg(w + 2)
                                        : QStringLiteral("margin-left:0;");
    // Places for the library and link menus, separate from those above because they don't depend
    // on the border line. The side bars set only the horizontal offset.
    const char *p2[] = {"left:0px;bottom:2px;", "left:0px;top:34px;", "left:38px;", "right:38px;"};
    // The path is relative to the sheet, which lies in css/, so "../media/" climbs to the site
    // root first. The text ends in a semicolon because both users append further declarations to
    // it.
    const QString image = QStringLiteral("background-image: url(\"../media/") + picture + QStringLiteral("\");");

    QStringList css;
    css << QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/");
    // The family name has to stay the same as in the button rules, here and in windowRules, which
    // draw their icons with this font. The first src is for old Internet Explorer, which can't
    // read the list of formats; other browsers let the second src replace it and take the first
    // format they support. The urls resolve below css/fonts/.
    css << QStringLiteral("@font-face {font-family: \"Plexon_arrows\";src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");")
        << QStringLiteral("src: local(\"?\"), url(\"fonts/plexonArrows/Plexon_arrows.woff\") format(\"woff\"), "
                          "url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), "
                          "url(\"fonts/plexonArrows/Plexon_arrows.svg\") format(\"svg\");font-weight: normal;font-style: normal;}");
    // With a picture this rule fixes it to the window and scales it to cover. The rule stays open
    // until the brace is added, so that without a picture only the height remains.
    QString page = QStringLiteral("html, body{height:100%;");
    if (!picture.isEmpty())
        page += image + QStringLiteral("background-position:") + position + QStringLiteral(";background-repeat:") +
                repeat + QStringLiteral(";background-attachment: fixed;background-size: cover;");
    css << page + QStringLiteral("}");
    css << QStringLiteral(".ui-corner-all{ -webkit-border-radius: %1px; border-radius: %1px;}").arg(r);
    // Each of the three branches opens the body rule, and the brace that closes it comes after the
    // picture's lines. The gradients use the background shorthand, which resets image, position,
    // repeat, attachment and size on body, including what the html, body rule has just set.
    if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        css << QStringLiteral("body{background:linear-gradient(to bottom,%1,%2);").arg(c1, c2);
    else if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        css << QStringLiteral("body{background:radial-gradient(ellipse at center,%1,%2);").arg(c1, c2);
    else
        css << QStringLiteral("body{background-color:") + c1 + QLatin1Char(';');
    // Has to follow the shorthand, which would otherwise wipe the picture out again. Since a
    // gradient is itself a background image, a picture set here replaces it; a plain colour
    // instead stays underneath and shows through transparent parts.
    if (!picture.isEmpty())
        css << image << QStringLiteral("background-position:") + position + QLatin1Char(';')
            << QStringLiteral("background-repeat:") + repeat + QLatin1Char(';');
    css << QStringLiteral("}");
    // The offsets and negative margins work together: a bottom bar has bottom:50px and
    // margin-bottom:-50px, so it rests on the screen's edge at 0, while a top bar has 50px and
    // -45px, leaving 5px. Changing one number of a pair moves the bar. The rules are left open for
    // the parts joined below.
    const char *bases[] = {
        "#bottomBar{width: 100% !important;height: 40px; position: fixed; bottom: 50px; color: #cc0000; margin-bottom:-50px;padding: 5px 0 0 0;",
        "#bottomBar{width: 100% !important; height: 40px;position: fixed;top: 50px;color: #cc0000;margin-top:-45px;padding-left: 15px 15px 0 15px;",
        "#bottomBar{width: 38px;height:100% !important;position: fixed;left:50px;top:4px;color: #cc0000;margin-left:-50px;padding-top: 15px 15px 0 15px;",
        "#bottomBar{width: 38px;height:100% !important;position: fixed;right:50px;top:4px;color: #cc0000;margin-right:-50px;padding-top: 15px 15px 0 15px;"};
    // The line is drawn on the side facing the desktop, so a bottom bar has it on top and a left
    // bar on its right.
    const char *edges[] = {
        "border-top-color:black;border-top-style:solid;border-top-width:1px;",
        "border-bottom-color: black;border-bottom-style: solid;border-bottom-width: 1px;",
        "border-right-color: black;border-right-style: solid;border-right-width: 1px;",
        "border-left-color: black;border-left-style: solid;border-left-width: 1px;"};
    const char *sh1[] = {"box-shadow: 0px -4px 2px 0px rgba(50, 50, 50, 0.5);",
                         "box-shadow: 0px 4px 2px 0px rgba(50, 50, 50, 0.5);",
                         "box-shadow: 4px 0px 2px 0px rgba(50, 50, 50, 0.5);",
                         "box-shadow: -4px 0px 2px 0px rgba(50, 50, 50, 0.5);"};
    // Completes the open bar rule with the optional line, the colour, the optional shadow and the
    // brace. The opacity is formed by putting the digit after "0.": 7 gives 0.7. Ten needs its own
    // branch, because the same pattern would turn it into 0.10, almost transparent.
    css << latin(bases[index]) + (line ? latin(edges[index]) : QString()) + QStringLiteral("background-color:rgba(") +
               rgb(form, "corFondoBar") + (t > 9 ? QStringLiteral(",1);") : QStringLiteral(",0.%1);").arg(t)) +
               (shadow ? latin(sh1[index]) : QString()) + QStringLiteral("}");
    css << QStringLiteral("#bottomBar p{padding: 0 0 5px 0; margin: 5px;  text-align: center;}");
    css << QStringLiteral(".butfont{height:25px;font-family:\"Plexon_arrows\", Sans-Serif;font-size:22px;cursor:pointer;"
                          "border:solid 1px #666 !important;-webkit-padding-before:2px;color:") + lb +
               QStringLiteral(";background-color:") + fb + QLatin1Char(';')
        << QStringLiteral("opacity:1;box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5); border-radius: 4px; margin: 0 5px 5px 5px !important;padding:3px 3px 0 !important;}");
    // Hovering swaps the two button colours and removes the shadow, so the button looks pressed.
    // No third colour is needed, but equal text and background colours would hide the icon in both
    // states.
    css << QStringLiteral(".butfont:hover{box-shadow: 0px 0px 0px rgba(50, 50, 50, 0.5); color:") + fb +
               QStringLiteral("; background-color:") + lb + QStringLiteral(";}");
    css << QStringLiteral(".butRi{float: right;}") << QStringLiteral(".butLe{float: left;}")
        << QStringLiteral(".submenu{width:%1px;}").arg(w - 10);
    // The menu panel takes the bar's colour in its "#rrggbb" form, so it stays opaque even when
    // the bar is translucent. Both P and SH2 are joined without separators and rely on their own
    // closing semicolons.
    css << QStringLiteral("ul#nav, ul#nav ul {margin:0;padding:0;list-style:none;}")
        << QStringLiteral("ul#nav {position:relative;}") << QStringLiteral("ul#nav li ul li a{width:100%;}")
        << QStringLiteral("#nav li ul{position: absolute;") + P + QStringLiteral("width:%1px;padding:2px;").arg(w)
        << QStringLiteral("border-style:solid;border-color:black;border-width:1px;")
        << SH2 + QStringLiteral("border-radius: 4px;background-color:") + hex(form, "corFondoBar") + QStringLiteral(";}")
        << QStringLiteral("#nav li ul ul {position: absolute;left:100%;") + P + QStringLiteral(": 0;}")
        << QStringLiteral("ul#nav li a {display:block;text-decoration:none;color:") + lb + QStringLiteral(";text-align:left;")
        << QStringLiteral("font-family:Verdana, Geneva, sans-serif;font-size:") + number(form, "tamaFonteDesplegable") +
               QStringLiteral("px;padding: 3px 3px 3px 5px;")
        << QStringLiteral("opacity:1;") + SH2 + QStringLiteral(" border-radius: 4px;}") << QStringLiteral("ul#nav li li {clear:left}");
    // Colours the path to the pointed entry. The first group highlights hovered entries with the
    // button's text colour as background; the second puts the entries below them back to c1. It
    // works by specificity: "#nav li:hover li a" beats "#nav li:hover a", so children of a hovered
    // entry stay plain, and "#nav li:hover li:hover a" beats that in turn once a child is hovered.
    // A new menu level needs a selector in both groups. The .over class gives the same look as
    // :hover.
    css << QStringLiteral("#nav li.current a, #nav li:hover a, #nav li.over a, #nav li:hover li:hover a, #nav li.over li.over a, "
                          "#nav li:hover li:hover li:hover a, #nav li.over li.over li.over a{") +
               SH2 + QStringLiteral(";color:") + c1 + QStringLiteral("; background-color:") + lb + QStringLiteral(";}")
        << QStringLiteral("#nav li:hover li a, #nav li.over li a, #nav li:hover li:hover li a, #nav li.over li.over li a, "
                          "#nav li:hover li:hover li:hover li a, #nav li.over li.over li.over li a {box-shadow: 0px 0px 0px "
                          "rgba(50,50,50,0.5);background-color:") +
               c1 + QStringLiteral(";color:") + lb + QStringLiteral(";}")
        << QStringLiteral("ul#nav li:hover ul ul, ul#nav li:hover ul ul ul, ul#nav li.over ul ul, ul#nav li.over ul ul ul {}")
        << QStringLiteral("ul#nav li:hover ul, ul#nav li li:hover ul, ul#nav li li li:hover ul, ul#nav li.over ul, ul#nav li li.over ul, "
                          "ul#nav li li li.over ul {") + X + QStringLiteral("}");
    // The chosen colour survives the later color:#000000 in the same rule only through its
    // !important. The rule stays open, because a side bar adds a rotation before the brace.
    css << QStringLiteral("#usuIdName{ -moz-height:25px;color:") + hex(form, "corUsuIdName") +
               QStringLiteral(" !important; width: auto !important; font-size: 14px; padding-left: 4px; cursor: none; border: none; "
                              "-webkit-padding-before:2px;color:#000000;background-color:rgba(0,0,0,0);opacity:1; margin-right: 5px; padding:3px;");
    // The user's name is too long for a 38px wide side bar, so it is turned to run along it:
    // upwards on the left, downwards on the right. The nowrap keeps it in one line, and absolute
    // positioning takes it out of the bar's flow. Horizontal bars add nothing.
    if (bar == Bar::Left)
        css << QStringLiteral("transform: rotate(270deg);position: absolute;white-space:nowrap;");
    if (bar == Bar::Right)
        css << QStringLiteral("transform: rotate(90deg);position: absolute;white-space:nowrap;")
            << QStringLiteral("bottom:200px;right:-38px;");
    if (bar == Bar::Left)
        css << QStringLiteral("bottom:200px;left:-38px;");
    css << QStringLiteral("}");
    css << QStringLiteral("#iniBut{border-width:0;}") << QStringLiteral(".tableBut{width:30px;}")
        << QStringLiteral(".tableBut p{width:25px;height:25px;font-family:\"Plexon_arrows\", Sans-Serif;font-size:20px;color:black;background-color:white;")
        << QStringLiteral("border:1px solid #666;box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);border-radius:4px;cursor:pointer;text-align:center;}")
        << QStringLiteral(".tableBut p:hover{color:white;background-color:black;}");
    // The width gives back what the side margins take: margins of 10 and 20 yield calc( 100% -
    // 30px ), so the area fills the window without running over. The space after "100%" matters,
    // as a percent sign followed by a digit would be read by arg() as a placeholder.
    css << QStringLiteral("#plexonMain{margin-left:%1px; margin-right:%2px; margin-top:%3px; margin-bottom:%4px;position: relative; "
                          "width: calc( 100% - %5px ); height: 100%; }")
               .arg(ml).arg(mr).arg(pagekit::SpinValue(form, "marSu")).arg(pagekit::SpinValue(form, "MarIn")).arg(ml + mr);
    css << pagekit::TextLines(latin(reportRules));
    // Written only for a desktop with the library. The iframe selector is bare, though, so turning
    // the library on also changes the size and positioning of every other frame in the page that
    // has no stronger rule.
    if (checked(form, "haiLibreria"))
        css << QStringLiteral(".photoContainer {float:left;margin: 5px;padding:5px;border: solid;border-radius:") + r +
                   QStringLiteral("px;cursor:pointer;border-width: 1px;border-style:solid;}")
            << QStringLiteral(".photoContainer img{padding-right: 2px;}")
            << QStringLiteral("iframe{display:block;border:none;position:absolute;height: 100vh;width: 100%;}");
    // The library and link menus share their rules and have fixed black and white colours,
    // independent of the look settings. Their lists are 200px wide and scroll beyond 400px of
    // height; the configured width w applies to #libMenu and #linkMenu.
    css << QStringLiteral("ul#libnav, ul#linknav, ul#libnav ul, ul#linknav ul{margin:0;padding:0;list-style:none;}")
        << QStringLiteral("ul#libnav, ul#linknav{position:relative;}")
        << QStringLiteral("ul#libnav li ul li, ul#linknav li ul li{width:100%;margin:5px 0;}")
        << QStringLiteral("#libnav li ul, #linknav li ul{max-height: 400px;overflow-y:scroll;position: absolute;width:200px;") +
               latin(p2[index]) +
               QStringLiteral("padding:2px;border-style:solid;border-color:black;border-width:1px;border-radius: 4px;background-color:#FFFFFF;}")
        << QStringLiteral("#libnav li ul ul,#linknav li ul ul {position: absolute;left:100%;left:0px;bottom:2px;: 0;}")
        << QStringLiteral("ul#libnav li a, ul#linknav li a{display:block;text-decoration:none;color:black;font-family:Verdana, Geneva, sans-serif;font-size:14px;}")
        << QStringLiteral("ul#libnav li li, ul#linknav li li{border-bottom:1px dotted black;width:calc(100% - 10px);margin-bottom:10px;}")
        << QStringLiteral("#libnav li:active a, #libnav li:hover a, #linknav li:active a, #linknav li:hover a{color:white;background-color:black;}")
        << QStringLiteral("#libnav li:hover li:hover a, #linknav li:hover li:hover a{color:black;background-color:white;}")
        << QStringLiteral("ul#libnav li:hover ul ul, ul#linknav li:hover ul ul {}")
        << QStringLiteral("ul#libnav li:hover ul, ul#linknav li:hover ul {margin-left:0;}")
        << QStringLiteral("#libMenu, #linkMenu{width: %1px!important;}").arg(w);
    // Only a horizontal bar shifts the link menu sideways; on a side bar it keeps the margin it
    // has.
    if (bar == Bar::Bottom || bar == Bar::Top)
        css << QStringLiteral("#linkMenu{margin-left: 125px!important;}");
    css << QStringLiteral(".libtext{font-size:0.8em; font-weight: bold;margin-left:5px;}")
        << QStringLiteral(".libcoment{font-size: 0.8em; text-align: justify !important;}")
        << QStringLiteral(".lib_li{min-width: 40px; display: flex;}");
    if (checked(form, "HaiReloxo")) {
        // The clock starts in a corner that doesn't touch the bar: top right for a bottom bar,
        // bottom right for a top or left one, bottom left for a right one.
        const char *corners[] = {"top: 0px;right:0px;", "bottom: 0px;right:0px;", "bottom: 0px;right:0px;",
                                 "bottom: 0px;left:0px;"};
        // The clock colour is set on each segment both as background and as border colour, because
        // the pointed segment ends in clockSegments inherit the border colour. The display's
        // opacity is built like the bar's, so 7 gives 0.7 and 10 gives 1, but as an opacity
        // property it fades the digits along with the panel.
        css << QStringLiteral("#clock{width:180px;padding:0px;margin:5px;position:fixed;height:50px;") + latin(corners[index]) +
                   (checked(form, "haiDrag") ? QStringLiteral("cursor: all-scroll;") : QString()) + QStringLiteral("}")
            << QStringLiteral("#clock:after{content:'';position:absolute;height:10px;border-radius:100%;left:50%;margin-left:-100px;bottom:1px;z-index:-1;}")
            << QStringLiteral("#clock .display{padding: 10px;border-radius:") + r + QStringLiteral("px;position:relative;height: 27px;}")
            << QStringLiteral("#clock.light{color:") + cr + QStringLiteral(";}")
            << QStringLiteral("#clock.light:after{box-shadow:0 4px 10px rgba(0,0,0,0.15);}")
            << QStringLiteral("#clock.light .digits div span{background-color:%1;border-color:%1;}").arg(cr)
            << QStringLiteral("#clock.light .digits div.dots:before, #clock.light .digits div.dots:after{background-color:") + cr + QStringLiteral(";}")
            << QStringLiteral("#clock.light .display{background-color:") + hex(form, "corFondoReloxo") + QLatin1Char(';') +
                   (tr == 10 ? QStringLiteral("opacity:1;") : QStringLiteral("opacity:0.%1;").arg(tr)) +
                   QStringLiteral("box-shadow:0 1px 1px rgba(0,0,0,0.08) inset, 0 1px 1px #fafafa;}");
        // Segments are invisible by default and a digit's class turns on the ones it needs: "one"
        // shows d5 and d7, "eight" shows them all. The class names have to match those that the
        // page's script puts on the digits.
        css << pagekit::TextLines(latin(clockSegments));
        css << QStringLiteral("#mReloxo{cursor:pointer;}") << QStringLiteral("#mCalculator{cursor:pointer;}")
            << QStringLiteral("#mEditor{cursor:pointer;}");
    }
    // Needed by either feature, so the test joins them and the rules are written once even when
    // both are on.
    if (checked(form, "haiLibreria") || checked(form, "HaiCalc"))
        css << QStringLiteral(".c_max_frameHeader{margin-right:60px !important;text-indent:-3px; font-weight: normal;}")
            << QStringLiteral(".c_min_frameHeader{margin-right:30px !important;text-indent:4px;}");
    css << pagekit::TextLines(latin(windowRules));
    // The container of minimised jsPanel windows would lie behind or over a bottom bar; 45px is
    // the bar's 40px height plus its 5px top padding. Keep it in step with the bottom bar's
    // measures.
    if (bar == Bar::Bottom)
        css << QStringLiteral("#jsPanel-replacement-container{bottom: 45px;}");
    if (checked(form, "haiAxenda"))
        css << QStringLiteral(".initialNote{margin:5px;padding:5px;text-align:justify;border-left:6px solid;border-bottom:1px dotted grey;}")
            << QStringLiteral(".initialStartNote{font-size:10px;text-align:right;}")
            << QStringLiteral(".initialTitleNote{font-size:0.8em;}");
    css << QStringLiteral(".delLibrary, .delLink, .delTeach, .delTeachJoin{color:white;background-color:red;cursor:pointer;}")
        << QStringLiteral(".alert{color:red;}") << QStringLiteral("#tablelibrary{font-size:14px;}")
        << QStringLiteral(".td_center{text-align:center;}")
        << QStringLiteral(".td_center .plexonArr{border:1px solid black;border-radius:4px;cursor:pointer;}")
        << QStringLiteral(".td_center .plexonArr:hover{background-color:#68c1ee;}")
        << QStringLiteral(".div_ad, .div_adlink{float:left;margin:5px;text-align:center;cursor:pointer;}")
        << QStringLiteral(".div_ad p, .div_adlink p{margin:0; font-size:") + number(form, "tamaM1") +
               QStringLiteral("px;color:") + hex(form, "letraBoton1") + QStringLiteral(";}");
    if (checked(form, "HaiProcesador"))
        css << QStringLiteral("#fileText{margin-right:100px;font-size:0.8em;}") << QStringLiteral("#file_sa{display:block ruby;}")
            << QStringLiteral("#folders{max-height:200px;overflow-y:scroll;border-top:1px dotted grey;border-bottom:1px dotted grey;}")
            << QStringLiteral(".ma_bo{font-weight:bold;}") << QStringLiteral("#folderNameUser{font-weight:bold;}");
    css << pagekit::TextLines(latin(tailRules));
    // The file's place matters to its content: the font and picture urls above are relative to
    // css/, so moving the sheet would break them.
    pagekit::WriteLines(root + QStringLiteral("css/plexonDesktop.css"), css);
}

} // namespace desktop
