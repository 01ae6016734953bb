// The one stylesheet of all the book's pages, from the editor's settings.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/product.h"
#include "texima_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace pages::texima {

namespace {

// Turns the settings held in the editor's controls and grids into the lines of one CSS sheet.
// Settings looks up a control by name and returns its value in the form CSS wants, and
// StylesheetLines strings those values together with fixed text, helped by alignOf for text
// alignment. The settings are read without being changed, and the result is a list of lines. One
// CSS rule may be spread over several entries, so their order matters both for the syntax and for
// which of two equal rules wins. Grids add rules per row, and rows with an empty key cell or an
// unknown placement code are skipped.
struct Settings
{
    // Held by reference, so a Settings must not outlive the form. Controls are looked up anew on
    // each call and nothing is cached.
    const formkit::Form &form;
    // The result is used at once, so the name has to belong to a line edit on the form. The
    // accessors below carry the same precondition for their own control type.
    QString text(const char *name) const { return shell::ControlNamed<QLineEdit>(form, name)->text(); }
    QString combo(const char *name) const { return formkit::ChosenValue(*shell::ControlNamed<QComboBox>(form, name)); }
    int value(const char *name) const { return shell::ControlNamed<QSpinBox>(form, name)->value(); }
    QString number(const char *name) const { return QString::number(value(name)); }
    // QAbstractButton is the common base of check boxes and radio buttons, so one accessor serves
    // both. Speed buttons are read through down instead.
    bool on(const char *name) const { return shell::ControlNamed<QAbstractButton>(form, name)->isChecked(); }
    bool down(const char *name) const { return pagekit::ButtonDown(form, name); }
    // This is the editor's integer colour, not CSS text. It has to pass through html or rgba
    // before it goes into a rule.
    int colour(const char *name) const { return shell::ControlNamed<formkit::ColorButton>(form, name)->buttonColor(); }
    QString html(const char *name) const { return shell::ColorToHtml(colour(name)); }
    // "1" from 10 tenths up, else "0." + tenths.
    QString opacity(const char *name) const
    {
        // The spin box counts tenths: 7 gives 0.7, 0 gives 0.0, and 10 or more gives 1. Larger
        // values therefore never produce text such as 0.12.
        const int t = value(name);
        return t >= 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(t);
    }
    QString rgba(const char *colourName, const QString &alpha) const
    {
        // Only the comma before the alpha is added here, so the colour text has to bring its own
        // commas between red, green and blue.
        return QStringLiteral("rgba(") + shell::ColorToRgbText(colour(colourName)) + QLatin1Char(',') + alpha +
               QLatin1Char(')');
    }
};

// The text-align of the selected one of four speed buttons: justify, left, center, right.
QString alignOf(const Settings &s, const char *justify, const char *left, const char *center, const char *right)
{
    // The first pressed button in the order right, center, left, justify wins.
    if (s.down(right))
        return QStringLiteral("text-align:right;");
    if (s.down(center))
        return QStringLiteral("text-align:center;");
    if (s.down(left))
        return QStringLiteral("text-align:left;");
    if (s.down(justify))
        return QStringLiteral("text-align:justify;");
    // With no button pressed the declaration is left out altogether, and the element inherits its
    // alignment.
    return {};
}

} // namespace

// Builds the sheet from top to bottom: fonts and resets first, then page, bar, links, menus,
// captions, grid rows, tooltips and buttons. Values used in several places are worked out once
// near the top. When inserting a line, check that the rule before it is already closed, because
// some rules stay open across several entries.
QStringList StylesheetLines(const formkit::Form &editor, const BookMedia &media)
{
    const Settings s{editor};
    // One cell holding 1 in column 2 is enough to turn on the font menu rules near the end. This
    // scan starts at row 0, while the other grids in this function are read from row 1.
    const auto &aids = *shell::ControlNamed<formkit::StringGrid>(editor, "DBAccesibilidade");
    bool fontMenu = false;
    for (int row = 0; row < aids.rowCount(); ++row)
        fontMenu = fontMenu || aids.cell(2, row) == QLatin1String("1");
    // Kept as text because it is only pasted in front of px. It rounds the ui-corner-all class and
    // the font menu, while the main menu passes a fixed 4.
    const QString R = pagekit::CornerRadiusOf(editor);
    // The second argument is the alias under which the font is declared. Each field and alias pair
    // here must match the pair given to FontFaceRules below, or a rule would ask for a family that
    // no font-face declares.
    const QString textFont = pagekit::FontFamily(s.text("FonteActividade"), QStringLiteral("fontActi"));
    const QString captionFont = pagekit::FontFamily(s.text("FontePe"), QStringLiteral("fontPe"));
    const QString infoFont = pagekit::FontFamily(s.text("FonteInfo"), QStringLiteral("fontInfo"));
    const QString tipFont = pagekit::FontFamily(s.text("modalFont1"), QStringLiteral("fontToolTip"));
    // These two colours are used as a pair. Buttons and menu entries swap them on hover, so text
    // stays readable as long as the two differ.
    const QString fore = s.html("FonteMostra"), back = s.html("cFondoCabe");

    // The bar's place: menu offset P, hidden H, shown V, menu shadow S.
    QString P, H = QStringLiteral("margin-left:-999em;"), V = QStringLiteral("margin-left:0;"), S;
    // This version falls to the right and downwards, which suits a bar at the top or left. The
    // right and bottom branches write their own with one offset negated, so that the shadow falls
    // away from the bar.
    const QString shadow = s.on("SombraIma") ? QStringLiteral("box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);") : QString();
    QString barPlace, barLine, barShadow;
    // The choices are tested in turn and the last branch takes whatever is left, so the bar sits
    // at the bottom when none of the three options is on. Each branch must set P, S and the three
    // bar strings, while H and V have defaults that only the right-hand bar replaces.
    if (s.on("PosBarArriba")) {
        P = QStringLiteral("left:0px;top:40px;");
        S = shadow;
        barPlace = QStringLiteral("position:fixed;top:0px;left:0px;width:100%;height:40px;");
        barLine = QStringLiteral("border-bottom:1px solid black;");
        barShadow = QStringLiteral("box-shadow: 0px 4px 2px 0px rgba(50, 50, 50, 0.5);");
    } else if (s.on("PosBarEsquerda")) {
        P = QStringLiteral("left:37px;top:0px;");
        S = shadow;
        // The 50px offset and the negative margin of the same size cancel out, so the bar rests
        // against the window's edge. The right-hand bar does the same, mirrored.
        barPlace = QStringLiteral("position:fixed;left:50px;top:0px;margin-left:-50px;width:37px;height:100%;");
        barLine = QStringLiteral("border-right:1px solid black;");
        barShadow = QStringLiteral("box-shadow: 4px 0px 2px 0px rgba(50, 50, 50, 0.5);");
    } else if (s.on("PosBarDereita")) {
        P = QStringLiteral("right:37px;top:0px;");
        // The menu is anchored by its right side here, so it has to be hidden and shown through
        // margin-right. H and V must name the same property, or showing the menu would not undo
        // the hiding.
        H = QStringLiteral("margin-right:-999em;");
        V = QStringLiteral("margin-right:0;");
        S = s.on("SombraIma") ? QStringLiteral("box-shadow: -2px 2px 2px rgba(50, 50, 50, 0.5);") : QString();
        barPlace = QStringLiteral("position:fixed;right:50px;top:0px;margin-right:-50px;width:37px;height:100%;");
        barLine = QStringLiteral("border-left:1px solid black;");
        barShadow = QStringLiteral("box-shadow: -4px 0px 2px 0px rgba(50, 50, 50, 0.5);");
    } else {
        // The offset is measured from below, so the menu opens upwards and clears the 40px height
        // of the bar.
        P = QStringLiteral("left:0px;bottom:40px;");
        S = s.on("SombraIma") ? QStringLiteral("box-shadow: 2px -2px 2px rgba(50, 50, 50, 0.5);") : QString();
        barPlace = QStringLiteral("position:fixed;bottom:0px;left:0px;width:100%;height:40px;");
        barLine = QStringLiteral("border-top:1px solid black;");
        barShadow = QStringLiteral("box-shadow: 0px -4px 2px 0px rgba(50, 50, 50, 0.5);");
    }

    // The hosted reading fonts are not imported here: the stylesheet serves
    // every page, and a page without the font menu must ask nothing of the
    // font services. A page with it links them in its head.
    QStringList lines = {QStringLiteral("/* ") + shell::CreditLine + QStringLiteral(" */")};
    // These rules come before any rule that uses the four aliases. The pairs repeat those passed
    // to FontFamily above and have to change together with them.
    lines << pagekit::FontFaceRules({{s.text("FonteActividade"), QStringLiteral("fontActi")},
                                     {s.text("FontePe"), QStringLiteral("fontPe")},
                                     {s.text("FonteInfo"), QStringLiteral("fontInfo")},
                                     {s.text("modalFont1"), QStringLiteral("fontToolTip")}});
    // The icon font for the buttons comes in several formats. The lone eot source is for old
    // Internet Explorer, and the query mark in the second source stops its older versions from
    // misreading the list. Other browsers let the second src replace the first and take a format
    // they support.
    lines << QStringLiteral("@font-face { font-family: \"Plexon_arrows\"; src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");")
          << QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot?#iefix\") format(\"embedded-opentype\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.woff\") format(\"woff\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.svg#Plexon_arrows\") format(\"svg\");font-weight: normal;font-style: normal;}");
    // The reset has to precede the book's own rules, because between selectors of equal weight the
    // later one wins.
    lines << pagekit::NormalizeCss();
    lines << QStringLiteral("html, body{height: calc(100% - 30px);}");
    lines << QStringLiteral(".ui-corner-all{ -webkit-border-radius: ") + R + QStringLiteral("px; border-radius: ") + R +
                 QStringLiteral("px;}");
    // The body rule is opened here and closed by the lone brace below. The background lines
    // between them are declarations inside it, so no complete rule may be inserted before that
    // brace.
    lines << QStringLiteral("body{background-color:") + back + QLatin1Char(';');
    // An empty field leaves just the background colour, and position, repeat and size are left out
    // with the image. The field only decides whether there is an image, while the file name comes
    // from media.
    if (!s.text("EditFondo").isEmpty()) {
        // A URL in a stylesheet is resolved from the sheet's own folder, so media has to be a
        // sibling of that folder, while the fonts folder named above lies inside it.
        lines << QStringLiteral("background-image:url(\"../media/") + pagekit::MediaName(media.backgroundName()) +
                     QStringLiteral("\");");
        lines << QStringLiteral("background-position:") + s.combo("backPositionCabe") + QLatin1Char(';');
        lines << QStringLiteral("background-repeat:") + s.combo("backRepeatCabe") + QLatin1Char(';');
        // Both measures must be above zero. With 300 and 0 no size is written and the image keeps
        // its natural size. Each number takes its unit from its own combo box, so width and height
        // may use different units.
        if (s.value("backAncho") > 0 && s.value("backAlto") > 0)
            lines << QStringLiteral("background-size:") + s.number("backAncho") + s.combo("backAnchoUni") +
                         QLatin1Char(' ') + s.number("backAlto") + s.combo("backAltoUni") + QLatin1Char(';');
    }
    lines << QStringLiteral("}");
    lines << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px;}");
    // One rule in several entries, closed by the last of them. The line height is given in pixels,
    // so it does not grow by itself when the text size is raised.
    lines << QStringLiteral("#plexonBody{font-family:") + textFont + QStringLiteral(";font-size:") + s.number("tamaTexto") +
                 QStringLiteral("px;line-height:") + s.number("espacioLineas") + QStringLiteral("px;")
          << QStringLiteral("padding:10px; color:") + fore + QLatin1Char(';')
          << QStringLiteral("margin-left:") + s.number("marLef") + QStringLiteral("px;margin-right:") + s.number("marDe") +
                 QStringLiteral("px;margin-top:") + s.number("marSu") + QStringLiteral("px;margin-bottom:") +
                 s.number("MarIn") + QStringLiteral("px;")
          << QStringLiteral("overflow:auto;height:100%;") << QStringLiteral("}");
    // Two grids describe the same pages and are matched by row number: the first supplies the name
    // for the class, the second the alignment code in column 1.
    const auto &pages = *shell::ControlNamed<formkit::StringGrid>(editor, "TablaPaxinas");
    const auto &records = *shell::ControlNamed<formkit::StringGrid>(editor, "DBPaxinas");
    // The position in this array is the stored code: 0 left, 1 right, 2 center, 3 justify.
    // Reordering it would change the alignment of existing books.
    const char *aligns[] = {"left", "right", "center", "justify"};
    // Stops at the shorter of the two grids, so a row without a partner gets no rule.
    for (int row = 1; row < pages.rowCount() && row < records.rowCount(); ++row) {
        const QString code = records.cell(1, row);
        // The code must be exactly one character from 0 to 3, which keeps the array index below in
        // range. An empty code or one such as 12 skips the row. For a page cell of 2 and code 1
        // the result is .ta_ti_2{text-align:right;}.
        if (pages.cell(0, row).isEmpty() || code.size() != 1 || code[0] < QLatin1Char('0') || code[0] > QLatin1Char('3'))
            continue;
        lines << QStringLiteral(".ta_ti_") + pages.cell(0, row) + QStringLiteral("{text-align:") +
                     QLatin1String(aligns[code.toInt()]) + QStringLiteral(";}");
    }
    const QString pointer = s.on("aumentarImaxe") ? QStringLiteral("cursor:pointer;") : QString();
    lines << QStringLiteral(".padL{padding-left:5px; padding-top:5px;") + pointer + QLatin1Char('}')
          << QStringLiteral(".padR{padding-right:5px; padding-top:5px;") + pointer + QLatin1Char('}')
          << QStringLiteral(".imaCenter{text-align:center;margin:0 auto;}");
    // The place comes from the branch chosen above, and line and shadow are added only when their
    // boxes are ticked. SombraIma governs both this shadow and the one on the menus. The opacity
    // applies to the background colour alone, so the buttons on the bar stay solid.
    lines << QStringLiteral("#bottomBar{") + barPlace + QStringLiteral("z-index:100;color:#cc0000;") +
                 (s.on("haiLinea") ? barLine : QString()) + QStringLiteral("background-color:") +
                 s.rgba("corFondoBar", s.opacity("Transparencia")) + QLatin1Char(';') +
                 (s.on("SombraIma") ? barShadow : QString()) + QLatin1Char('}');
    lines << QStringLiteral("#bottomBar p{width: 25px;  padding: 0 0 5px 0; margin: 5px;  text-align: center;}");
    lines << QStringLiteral(".butfont{height:20px;font-family:Plexon_arrows,Sans-Serif;font-size:20px;cursor:pointer;"
                            "border:1px solid #666;-webkit-padding-before:2px;color:") +
                 fore + QStringLiteral(";background-color:") + back + QLatin1Char(';')
          << QStringLiteral("opacity:1;box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);border-radius:4px;margin-right:5px;}");
    // Hovering swaps text and background colour and flattens the shadow, so the button looks
    // pressed.
    lines << QStringLiteral(".butfont:hover{box-shadow:0px 0px 0px rgba(50, 50, 50, 0.5);color:") + back +
                 QStringLiteral(";background-color:") + fore + QStringLiteral(";}");
    lines << QStringLiteral(".butRi{float: right;}") << QStringLiteral(".butLe{float: left;}")
          << QStringLiteral(".ifraCenter{display:block;margin: 0 auto;}")
          << QStringLiteral(".showB{color:#D5D5D5;background-color:#D5D5D5;}");
    // These are the class names jQuery UI gives its dialogs. The rule for the close button is
    // spread over three entries, and its brace comes only after the box-shadow entry.
    lines << QStringLiteral(".ui-dialog{background:") + back + QStringLiteral(";color:") + fore +
                 QStringLiteral(";border:1px solid #666;box-shadow:4px 4px 4px 4px rgba(50, 50, 50, 0.5);}")
          << QStringLiteral(".ui-dialog-titlebar{padding: 3px; height: 35px; cursor: move; opacity: 0.5; filter: Alpha(Opacity=50);}")
          << QStringLiteral(".ui-dialog-titlebar-close{float:right;width:25px;height:25px;font-family:Plexon_arrows,Sans-Serif;font-size:20px;")
          << QStringLiteral("cursor:pointer;border:1px solid #666;color:black;background-color:white;")
          << QStringLiteral("box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);border-radius:4px;text-align:center;padding:0;}")
          << QStringLiteral(".ui-dialog-titlebar-close:hover{color:white;background-color:black;box-shadow:none;}")
          << QStringLiteral(".ui-dialog-content{margin: 5px;}")
          << QStringLiteral(".ui-widget-overlay {opacity: 0.5; filter: Alpha(Opacity=50); background-color: black;}");
    // The fixed rules come from a file built into the program as a Qt resource. They stand after
    // the dialog rules and before the link rules, so of two equal selectors the setting written
    // below prevails.
    lines << pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/texima/book_static.css")));
    const bool underline = s.on("sulinado");
    // Link, visited, hover and active have equal weight, so they must be written in this order. A
    // visited rule placed after hover would override it.
    lines << QStringLiteral("a:link {color:") + s.html("CorLink1") + QLatin1Char(';') +
                 (underline ? QString() : QStringLiteral(" text-decoration: none;")) + QLatin1Char('}');
    lines << QStringLiteral("a:visited {") + (underline ? QString() : QStringLiteral(" text-decoration: none;")) +
                 QStringLiteral("color:") + s.html("CorLink2") + QStringLiteral(";}");
    if (s.on("grosa"))
        lines << QStringLiteral("a {font-weight:bold;}");
    // Written only when underlining is off. With it on, no rule here touches the decoration and
    // the browser's own underline remains.
    if (!underline)
        lines << QStringLiteral("a:hover {text-decoration:none;}") << QStringLiteral("a:active{text-decoration:none;}");

    const QString menuWidth = s.number("anchoMenuDesplegable");
    // An entry is 10 pixels narrower than its list: a menu of 200 gives entries of 190. The font
    // menu's entries use the same width.
    const QString entryWidth = QString::number(s.value("anchoMenuDesplegable") - 10);
    // The alpha is fixed at 1, so an open menu stays opaque over the page even when the bar is
    // translucent.
    const QString barColour = QStringLiteral("rgba(") + shell::ColorToRgbText(s.colour("corFondoBar")) + QStringLiteral(",1)");
    // Writes the whole rule set for one drop-down list, given its element id and corner radius. It
    // is used for nav and again for fontacc, so a change here affects both menus. Place, colours
    // and shadow are captured by reference from the values settled above.
    const auto menuRules = [&](const QString &list, const QString &radius) {
        QStringList out;
        // Sublists are not removed with display but pushed far off the window by the margin in H.
        // The closing rules bring them back with V when the entry is hovered or carries the class
        // over. That pair must come last, and the longer selector in it keeps a third level hidden
        // while the second opens.
        out << QStringLiteral("ul#") + list + QStringLiteral(", ul#") + list +
                   QStringLiteral(" ul {margin:0;padding:0;list-style:none;}")
            << QStringLiteral("ul#") + list + QStringLiteral(" {position:relative;}")
            << QStringLiteral("ul#") + list + QStringLiteral(" li ul li a{width:100%;}")
            << QLatin1Char('#') + list + QStringLiteral(" li ul{position: absolute;") + P + H + QStringLiteral("width:") +
                   menuWidth + QStringLiteral("px;padding:5px;border-style:solid;border-width:1px; border-color:black;") + S +
                   QStringLiteral("border-radius: ") + radius + QStringLiteral("px;background-color:") + barColour +
                   QStringLiteral(";}")
            << QLatin1Char('#') + list + QStringLiteral(" li ul ul {position: absolute;left:100%;") + P + QLatin1Char('}')
            << QStringLiteral("ul#") + list + QStringLiteral(" li a {display:block;text-decoration:none;color:") + fore +
                   QStringLiteral(";text-align:left;font-family:") + textFont + QStringLiteral(";font-size:") +
                   s.number("tamaFonteDesplegable") + QStringLiteral("px;padding: 3px 3px 3px 5px;opacity:1;") + S +
                   QStringLiteral(" border-radius: ") + radius + QStringLiteral("px;}")
            << QStringLiteral("ul#") + list + QStringLiteral(" li li {clear:left}")
            << QLatin1Char('#') + list + QStringLiteral(" li.current a, #") + list + QStringLiteral(" li:hover a, #") + list +
                   QStringLiteral(" li.over a, #") + list + QStringLiteral(" li a:focus{color:") + back +
                   QStringLiteral(";background-color:") + fore + QStringLiteral(";}")
            << QLatin1Char('#') + list + QStringLiteral(" li:hover li a, #") + list +
                   QStringLiteral(" li.over li a{box-shadow:0px 0px 0px rgba(50,50,50,0.5);background-color:") + back +
                   QStringLiteral(";color:") + fore + QStringLiteral(";}")
            << QLatin1Char('#') + list + QStringLiteral(" li:hover li a:hover, #") + list +
                   QStringLiteral(" li li a:focus{color:") + back + QStringLiteral(";background-color:") + fore +
                   QStringLiteral(";}")
            << QStringLiteral("ul#") + list + QStringLiteral(" li:hover ul ul, ul#") + list +
                   QStringLiteral(" li.over ul ul{") + H + QLatin1Char('}')
            << QStringLiteral("ul#") + list + QStringLiteral(" li:hover ul, ul#") + list + QStringLiteral(" li.over ul{") +
                   V + QLatin1Char('}');
        return out;
    };
    lines << QStringLiteral(".submenu{width:") + entryWidth + QStringLiteral("px;}");
    lines << menuRules(QStringLiteral("nav"), QStringLiteral("4"));
    lines << QStringLiteral("#buttonUp{height:40px !important;position:relative;float:left;}");

    // The figure is displayed as a table so that figcaption can be its table-caption. Without this
    // pairing caption-side, written further down, would have no effect.
    lines << QStringLiteral("figure {margin:5px 10px 5px 10px;font-family:") + captionFont + QStringLiteral("; font-size:") +
                 s.number("tamaFontePe") + QStringLiteral("px;color:") + s.html("FontePeCor") +
                 QStringLiteral(";padding: 5px;display: table;") +
                 alignOf(s, "aliActXus", "aliActLeft", "aliActCenter", "aliActRight") + QLatin1Char('}');
    lines << QStringLiteral("figure img {display: block;width: 100%;}");
    // The caption rule grows as one string through the branches below and receives its closing
    // brace only after caption-side, so each piece has to end with a semicolon.
    QString caption = QStringLiteral("figcaption {display: table-caption;padding: 0 5px 5px;");
    if (s.on("haiFondo")) {
        // One opacity serves both ends of a gradient as well as the plain colour.
        const QString alpha = s.opacity("TransparenciaPie");
        // The two gradients take the colours in opposite order: the linear one starts with cSele,
        // the radial one has cFondo at its centre. With neither button pressed cFondo fills the
        // caption evenly.
        if (s.down("Ima_degradadoLineal"))
            caption += QStringLiteral("background:linear-gradient(") + s.rgba("cSele", alpha) + QLatin1Char(',') +
                       s.rgba("cFondo", alpha) + QStringLiteral(");");
        else if (s.down("Ima_degradadoRadial"))
            caption += QStringLiteral("background:radial-gradient(ellipse at center,") + s.rgba("cFondo", alpha) +
                       QLatin1Char(',') + s.rgba("cSele", alpha) + QStringLiteral(");");
        else
            caption += QStringLiteral("background-color:") + s.rgba("cFondo", alpha) + QLatin1Char(';');
        // This test is nested, so a caption without a background gets no shadow even if the shadow
        // box is ticked.
        if (s.on("haiSombraPe"))
            caption += QStringLiteral("box-shadow: 5px 5px 2px 0px rgba(50,50,50,0.5);");
    }
    // With a full border the fields of the top side stand for all four sides and radius1 for all
    // four corners. The fields of the other sides and radii are then ignored.
    if (s.on("HaiBordo")) {
        caption += QStringLiteral("border-style:") + s.combo("arribaEstilo") + QStringLiteral(";border-width:") +
                   s.number("ArribaAncho") + QStringLiteral("px;border-color:") + s.html("ArribaCor") +
                   QStringLiteral(";border-radius:") + s.number("radius1") + QStringLiteral("px;");
    } else {
        struct Side
        {
            const char *box, *css, *style, *width, *colour;
        };
        // Each row ties a CSS side to the five controls that describe it. The control names are
        // irregular, so they are listed rather than composed from the side's name.
        const Side sides[] = {{"cLineaArri", "top", "arribaEstilo", "ArribaAncho", "ArribaCor"},
                              {"cLineaDer", "right", "dereEstilo", "dereAncho", "DereCor"},
                              {"cLineaAbai", "bottom", "abaixoEstilo", "abaixoAncho", "AbaixoCor"},
                              {"cLineaEsq", "left", "esqueEstilo", "esqueAncho", "EsqueCor"}};
        for (const Side &side : sides)
            if (s.on(side.box)) {
                const QString name = QStringLiteral("border-") + QLatin1String(side.css);
                caption += name + QStringLiteral("-style:") + s.combo(side.style) + QLatin1Char(';') + name +
                           QStringLiteral("-width:") + s.number(side.width) + QStringLiteral("px;") + name +
                           QStringLiteral("-color:") + s.html(side.colour) + QLatin1Char(';');
            }
        // A corner is rounded only where both sides that meet there are drawn. With just top and
        // right ticked, only the top right corner is rounded, by radius2. The radii run clockwise
        // from the top left: radius1 to radius4.
        const bool top = s.on("cLineaArri"), right = s.on("cLineaDer"), bottom = s.on("cLineaAbai"),
                   left = s.on("cLineaEsq");
        if (top && left)
            caption += QStringLiteral("border-top-left-radius:") + s.number("radius1") + QStringLiteral("px;");
        if (top && right)
            caption += QStringLiteral("border-top-right-radius:") + s.number("radius2") + QStringLiteral("px;");
        if (bottom && right)
            caption += QStringLiteral("border-bottom-right-radius:") + s.number("radius3") + QStringLiteral("px;");
        if (bottom && left)
            caption += QStringLiteral("border-bottom-left-radius:") + s.number("radius4") + QStringLiteral("px;");
    }
    caption += s.on("posPeArriba") ? QStringLiteral("caption-side:top;") : QStringLiteral("caption-side:bottom;");
    lines << caption + QLatin1Char('}');

    const auto &columns = *shell::ControlNamed<formkit::StringGrid>(editor, "DBColumnas");
    for (int row = 1; row < columns.rowCount(); ++row) {
        if (columns.cell(0, row).isEmpty())
            continue;
        // Column 2 is the number of text columns and column 3 the gap in pixels. Both are inserted
        // as text and not checked to be numbers.
        const QString count = columns.cell(2, row).toHtmlEscaped(), gap = columns.cell(3, row).toHtmlEscaped();
        // Cells 0 and 1 together form the element id. A row holding 2, 1, 3 and 20 addresses
        // #plexonCol_2_1 with three columns and a gap of 20px, written with and without the
        // browser prefixes.
        QString rule = QStringLiteral("#plexonCol_") + columns.cell(0, row) + QLatin1Char('_') + columns.cell(1, row) +
                       QStringLiteral("{-moz-column-count:") + count + QStringLiteral(";-webkit-column-count:") + count +
                       QStringLiteral(";column-count:") + count + QStringLiteral(";-moz-column-gap:") + gap +
                       QStringLiteral("px;-webkit-column-gap:") + gap + QStringLiteral("px;column-gap:") + gap +
                       QStringLiteral("px;");
        // Column 4 is the width of the line between columns. Text that is not a number converts to
        // 0, so it gives no line, as does an empty cell.
        if (columns.cell(4, row).toInt() > 0) {
            // Black stands in when the colour cell cannot be read. The error is swallowed on
            // purpose, so one bad cell costs only its colour and not the whole sheet.
            QString colour = QStringLiteral("#000000");
            try {
                colour = shell::ColorToHtml(shell::TextToColor(columns.cell(6, row)));
            } catch (const formkit::Error &) {
            }
            // The value carries its own semicolon, so the three declarations below can be joined
            // directly. A width of 2 with style solid and an unreadable colour gives 2px solid
            // #000000;
            const QString value = QString::number(columns.cell(4, row).toInt()) + QStringLiteral("px ") +
                                  columns.cell(5, row).toHtmlEscaped() + QLatin1Char(' ') + colour + QLatin1Char(';');
            rule += QStringLiteral("-moz-column-rule:") + value + QStringLiteral("-webkit-column-rule:") + value +
                    QStringLiteral("column-rule:") + value;
        }
        lines << rule + QLatin1Char('}');
    }
    const auto &embeds = *shell::ControlNamed<formkit::StringGrid>(editor, "DBEmbeds");
    // Indexed by the placement code: 0 clears the floats, 1 floats left, 2 floats right. The
    // margin is on the side facing the text.
    const char *embedPlaces[] = {"{clear:both;}", "{float:left;margin:0 5px 0 0;}", "{float:right;margin:0 0 0 5px;}"};
    for (int row = 1; row < embeds.rowCount(); ++row) {
        const QString code = embeds.cell(3, row);
        // Comparing with the three exact texts keeps the index in range. An empty column 2 also
        // drops the row, whatever its code.
        if (embeds.cell(2, row).isEmpty() || (code != QLatin1String("0") && code != QLatin1String("1") &&
                                              code != QLatin1String("2")))
            continue;
        lines << QStringLiteral("#plexonEmbed") + embeds.cell(0, row) + QLatin1Char('_') + embeds.cell(1, row) +
                     QLatin1String(embedPlaces[code.toInt()]);
    }
    lines << QStringLiteral("hr{clear:both;margin-top:3px;margin-bottom:1px;}") << QStringLiteral("video{float:right; margin:10px;}")
          << QStringLiteral("iframe{margin:10px;}");

    // B is the fill and border shared by the tooltip box and its arrow, so that the arrow looks
    // like part of the box. Unlike the caption's, these colours are written without an opacity.
    QString B;
    if (s.down("Ima_degradadoLineal2"))
        B = QStringLiteral("background-image:linear-gradient(") + s.html("cFondo2") + QLatin1Char(',') + s.html("cSele2") +
            QStringLiteral(");");
    else if (s.down("Ima_degradadoRadial2"))
        B = QStringLiteral("background-image:radial-gradient(") + s.html("cFondo2") + QLatin1Char(',') + s.html("cSele2") +
            QStringLiteral(");");
    else
        B = QStringLiteral("background-color:") + s.html("cFondo2") + QLatin1Char(';');
    B += QStringLiteral("border:") + s.number("anchoLinea1") + QStringLiteral("px ") + s.combo("borderSele1") +
         QLatin1Char(' ') + s.html("colorBorde1") + QLatin1Char(';');
    const QString TS = s.on("sombraToolTip") ? QStringLiteral("box-shadow: 6px 5px 9px -9px black,5px 6px 9px -9px black;")
                                             : QString();
    // The arrow is a 15px square turned by 45 degrees. It is shifted 10px out of its holder, and
    // the holder's overflow:hidden, written below, cuts it so that only a triangular tip shows.
    const QString arrow = QStringLiteral("content:\"\";position:absolute;left:20px;width:15px;height:15px;transform:rotate(45deg);");
    lines << QStringLiteral(".tooltip{") + B + QLatin1Char('}')
          << QStringLiteral(".arrowup:after{") + B + arrow + QStringLiteral("top:-10px;") + TS + QLatin1Char('}')
          << QStringLiteral(".arrowdown:after{") + B + arrow + QStringLiteral("bottom:-10px;") + TS + QLatin1Char('}')
          << QStringLiteral(".c_tt{border-bottom-style:") + s.combo("borderSele2") + QStringLiteral(";border-bottom-color:") +
                 s.html("colorBorde2") + QStringLiteral("; border-bottom-width:") + s.number("anchoLinea2") +
                 QStringLiteral("px;}");
    // Center holds when none of the four is selected. The loop does not stop at a match, so if
    // several were on, the last in the table would win.
    QString tipAlign = QStringLiteral("center");
    const char *tipAligns[][2] = {{"Al0", "left"}, {"Al1", "right"}, {"Al2", "center"}, {"Al3", "justify"}};
    for (const auto &[name, value] : tipAligns)
        if (s.on(name))
            tipAlign = QLatin1String(value);
    // A second .tooltip rule that adds layout to the fill and border written above. The font
    // shorthand needs weight, size and family in this order, for example bold 14px and then the
    // family; without the size or the family browsers drop the declaration.
    lines << QStringLiteral(".tooltip {pointer-events: none;opacity: 0;display: inline-block;position: absolute;padding: 10px 20px;color:") +
                 s.html("modalFontColor1") + QStringLiteral(";border-radius:") + s.number("rad") +
                 QStringLiteral("px;margin-top: 10px;text-align:") + tipAlign + QStringLiteral(";max-width:") +
                 s.number("anchotooltip") + QStringLiteral("px;font-stretch: condensed;text-decoration: none;") +
                 (s.on("sombraToolTip") ? QStringLiteral("box-shadow: 0 0 7px black;") : QString()) +
                 QStringLiteral("font: ") + (s.on("CheckBox1") ? QStringLiteral("bold ") : QString()) +
                 s.number("tamaFonteAutor1") + QStringLiteral("px ") + tipFont + QStringLiteral(";}");
    // The tooltip is faded through opacity and slid through margin-top, from 10px at rest to 5px
    // when active. The transition stands only in the active rule, so leaving that state is not
    // animated by it.
    lines << QStringLiteral(".tooltip.active {opacity:1;margin-top:5px;transition: all 0.2s ease;}")
          << QStringLiteral(".tooltip.out{opacity:0;margin-top:-20px;}")
          << QStringLiteral(".arrowup {width:70px;height:16px;overflow:hidden;position:absolute;margin-left:-35px;bottom:-16px;}")
          << QStringLiteral(".arrowdown {width:70px;height:16px;overflow:hidden;position:absolute;margin-left:-35px;top:-16px;}");
    // The container has to be a flex box, because the placement of each video below works through
    // justify-content.
    lines << QStringLiteral(".videores{width: 100%;height: 100%;}") << QStringLiteral(".videocontainer{display:flex;}");
    // The icon is an SVG, so its path needs a white fill of its own to remain visible on the black
    // hover background.
    for (const char *id : {"listenBut", "aumentarFuente", "disminuirFuente", "restablecerFuente"})
        lines << QLatin1Char('#') + QLatin1String(id) + QStringLiteral(":hover {background-color: black;}")
              << QLatin1Char('#') + QLatin1String(id) + QStringLiteral(":hover svg path {fill: white;}");
    const auto &videos = *shell::ControlNamed<formkit::StringGrid>(editor, "DBVideos");
    // The order differs from the page alignments: here 0 is center, 1 left and 2 right.
    const char *videoPlaces[] = {"{justify-content:center;}", "{justify-content:flex-start;float:left;}",
                                 "{justify-content:flex-end;float:right;}"};
    for (int row = 1; row < videos.rowCount(); ++row) {
        const QString code = videos.cell(6, row);
        if (videos.cell(0, row).isEmpty() || (code != QLatin1String("0") && code != QLatin1String("1") &&
                                              code != QLatin1String("2")))
            continue;
        // The id uses the grid's row number and not a cell. Skipped rows still count: if row 1 is
        // dropped, row 2 still writes #vc_2.
        lines << QStringLiteral("#vc_") + QString::number(row) + QLatin1String(videoPlaces[code.toInt()]);
    }
    // These rules are written only if the scan at the top found the font menu switched on. They
    // reuse the menu rules with the id fontacc and the editor's corner radius, then add their own
    // hover colours after them.
    if (fontMenu) {
        lines << QStringLiteral(".cfonts li:nth-child(1) {border-bottom: 1px solid #000;}")
              << QStringLiteral(".cfonts li:nth-child(6) {border-bottom: 1px solid #000;}")
              << QStringLiteral("#fontacc {display: block;}");
        lines << menuRules(QStringLiteral("fontacc"), R);
        lines << QStringLiteral("#bufontUp{height: 40px !important;position: relative;float: left;}")
              << QStringLiteral("#fontBut:hover {background-color: black;}")
              << QStringLiteral("#fontBut:hover svg path {fill: white;}")
              << QStringLiteral(".submenufont{width:") + entryWidth + QStringLiteral("px;}")
              << QStringLiteral("ul#fontacc li{cursor:pointer;}")
              << QStringLiteral("ul#fontacc li a:hover{color:white;background:black;}");
    }
    // The translation box starts hidden with display:none, and its z-index of 1000 puts it above
    // the bar's 100 once it is shown.
    lines << QStringLiteral("#google_translate_element{position: fixed; top: 0px; right: 0px; z-index: 1000;display: none;}");
    for (const char *id : {"b_traduce", "b_access"})
        lines << QLatin1Char('#') + QLatin1String(id) + QStringLiteral(":hover {background-color: black;}")
              << QLatin1Char('#') + QLatin1String(id) + QStringLiteral(":hover svg path {fill: white;}");
    // The border-box sizing counts the 5px padding within the full width, so the panel does not
    // stick out of its container. If no alignment button is pressed, alignOf adds nothing and the
    // text inherits its alignment.
    lines << QStringLiteral(".infoText{display:none;position:absolute;bottom:0px;width:100%;padding: 5px;box-sizing: border-box;background-color:") +
                 s.rgba("FondoInfoCor", s.opacity("TransparenciaInfo")) + QStringLiteral(";color:") + s.html("FonteInfoCor") +
                 QLatin1Char(';') + alignOf(s, "aliInfoXus", "aliInfoLeft", "aliInfoCenter", "aliInfoRight") +
                 QStringLiteral("font-family:") + infoFont + QStringLiteral(";font-size:") + s.number("tamaFonteInfo") +
                 QStringLiteral("px;}");
    lines << QStringLiteral(".accesbut{height:27px;width:27px;padding:0 0 5px 0;margin:5px;text-align:center;}");
    return lines;
}

} // namespace pages::texima
