// The web space's stylesheet, from the editor's layout, font, colour, size,
// border and background settings.

#include "ewmenu_editor.h"
#include "ewmenu_generate.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/file_writes.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

namespace webspace::ewmenu {

namespace {

// Short names for reading the editor's controls as the pieces of text a stylesheet needs. Nothing
// is stored: each call looks the control up by name and reads its present state. The results of
// the lookups are used at once, so a name must belong to a control of the type the method asks
// for.
class Settings
{
public:
    explicit Settings(const TEWmenuW &editor)
        : m_editor(editor)
    {}
    // Asks for the common base class of Qt's buttons, so the same call reads check boxes and radio
    // buttons.
    bool on(const char *name) const { return shell::ControlNamed<QAbstractButton>(m_editor, name)->isChecked(); }
    QString num(const char *name) const { return QString::number(value(name)); }
    // The plain number, for places that calculate with it, such as half the container's width; num
    // gives the same value as text for the calls of arg() with several strings.
    int value(const char *name) const { return shell::ControlNamed<QSpinBox>(m_editor, name)->value(); }
    QString text(const char *name) const { return shell::ControlNamed<QLineEdit>(m_editor, name)->text(); }
    QString word(const char *name) const { return formkit::ChosenValue(*shell::ControlNamed<QComboBox>(m_editor, name)); }
    QString colour(const char *name) const
    {
        return shell::ColorToHtml(shell::ControlNamed<formkit::ColorButton>(m_editor, name)->buttonColor());
    }
    // Keeps the file name and drops the path. The rules point to ../menuFiles/ and not to the
    // place on the author's disk, so the picture has to lie in the site's menuFiles folder under
    // the same name.
    QString file(const char *name) const { return shell::FileNamePart(text(name)); }
    // For these speed buttons "not flat" is what counts as chosen; their checked state is not
    // looked at.
    bool raised(const char *name) const { return !shell::ControlNamed<formkit::SpeedButton>(m_editor, name)->isFlat(); }
    // A checked box gives corners of 6px, an unchecked one 0px. The single arg() fills both places
    // marked %1, so the prefixed and the plain property stay equal.
    QString radius(const char *name) const
    {
        const QString r = on(name) ? QStringLiteral("6") : QStringLiteral("0");
        return QStringLiteral("   -webkit-border-radius: %1px; border-radius: %1px;").arg(r);
    }
    // Turns a group of three alignment buttons into one justify-content declaration. The suffix
    // picks the group: "_C" is the header's, an empty one the footer's. If more than one is raised
    // the last in the order left, center, right wins; if none is, the result is empty and the
    // browser's default applies.
    QString justify(const char *suffix) const
    {
        QString j;
        const char *names[] = {"aliActLeft", "aliActCenter", "aliActRight"};
        const char *values[] = {"left", "center", "right"};
        // The name is put together as a temporary that lives until the end of the condition, long
        // enough for raised to read it. Moving constData() into a variable of its own would leave
        // a dangling pointer.
        for (int i = 0; i < 3; ++i)
            if (raised((QString::fromLatin1(names[i]) + QString::fromLatin1(suffix)).toLatin1().constData()))
                j = QStringLiteral("justify-content:%1;").arg(QLatin1String(values[i]));
        return j;
    }

private:
    // Held by reference, so a Settings object must not outlive its editor. SiteStylesheetLines
    // keeps one as a local for the length of the call.
    const TEWmenuW &m_editor;
};

// A font field holds either an ordinary CSS family or "[woff]_" followed by the name of a font
// shipped as files. Only the second kind needs an @font-face rule.
bool isWebFont(const QString &field)
{
    return field.startsWith(QLatin1String("[woff]_"));
}

// Skips the seven characters of "[woff]_", so "[woff]_Sample" gives "Sample". It must be called
// only after isWebFont has said yes, as it cuts any text the same way.
QString webFontName(const QString &field)
{
    return field.mid(7, 100).trimmed();
}

// Writes an @font-face rule under a fixed family name, so the header and footer rules can name the
// font without knowing which one was chosen. Folder and file share the font's name:
// Sample/Sample.woff.
void appendWebFont(const QString &field, const QString &family, QStringList &lines)
{
    const QString name = webFontName(field);
    // Two paths for the same files: this one is where they are looked for on disk now, the other
    // where the browser will find them, relative to the site's css folder.
    const QString base = shell::ProgramFolder + QStringLiteral("Arquivos/woff/") + name + QLatin1Char('/') + name;
    const QString url = QStringLiteral("fonts/") + name + QLatin1Char('/') + name;
    const auto has = [&](const char *ext) { return QFileInfo::exists(base + QLatin1String(ext)); };
    lines << QStringLiteral("@font-face { font-family: \"%1\";").arg(family);
    // Old versions of Internet Explorer read this single source and cannot handle the list that
    // follows, so it has to be a declaration of its own and come first.
    if (has(".eot"))
        lines << QStringLiteral("src: url(\"%1.eot\");").arg(url);
    // Only formats that exist on disk are listed, in a fixed order, because a browser takes the
    // first one it can use.
    QString sources;
    if (has(".eot"))
        sources += QStringLiteral("url(\"%1.eot?#iefix\") format(\"embedded-opentype\")").arg(url);
    if (has(".woff"))
        sources += QStringLiteral(", url(\"%1.woff\") format(\"woff\")").arg(url);
    if (has(".ttf"))
        sources += QStringLiteral(", url(\"%1.ttf\") format(\"truetype\")").arg(url);
    if (has(".svg"))
        sources += QStringLiteral(", url(\"%1.svg#%2+\") format(\"svg\")").arg(url, family);
    sources += QLatin1Char(';');
    // Each source after the .eot brings its own leading comma. Without an .eot the list would
    // begin with that comma, which would spoil the whole declaration, so it is cut off: ", url(a),
    // url(b);" becomes "url(a), url(b);".
    if (sources.startsWith(QLatin1Char(',')))
        sources = sources.mid(1).trimmed();
    lines << QStringLiteral("src: ") + sources << QStringLiteral("font-weight: normal;font-style: normal;}");
    lines += pagekit::FontSubsetRules(field, family, QStringLiteral("fonts/"));
}

// Gives the bold and italic declarations for a title, each ending in a semicolon and a space, so
// the result fits in the middle of a rule. With neither box checked it is empty and the rule is
// still well formed.
QString weight(const Settings &s, const char *bold, const char *italic)
{
    QString w;
    if (s.on(bold))
        w += QStringLiteral("font-weight:bolder; ");
    if (s.on(italic))
        w += QStringLiteral("font-style:italic; ");
    return w;
}

// One shadow for the title, the subtitle and the footer's text; a change here shows in all three.
const char *const Shadow = "text-shadow:2px 4px 2px rgba(0,0,0,0.6);";

// Writes the rules for the tree menu's buttons. They are fixed except for the font size of
// .fg-button. The class and #areaMenu are also used by the menu script, for the hover, the fly-out
// menus and the fits, so renaming them here means renaming them there.
void appendFgMenu(const Settings &s, QStringList &lines)
{
    const QString pad(15, QLatin1Char(' '));
    const QStringList rules{
        QStringLiteral("#menuLog { font-size:1.4em; margin:20px; }"),
        QStringLiteral("#areaMenu{float:left;height:20px;}"),
        QStringLiteral("#areaMenu a{clear:none;}"),
        QStringLiteral(".hidden { position:absolute; top:0; left:-9999px; width:1px; height:1px; overflow:hidden; }"),
        QStringLiteral(".fg-button { margin:0; padding: .4em 1em; text-decoration:none !important; cursor:pointer; position: relative; text-align:center;zoom:1;font-size:")
            + s.num("tamaFontSizePrincipal") + QStringLiteral("px;}"),
        QStringLiteral(".fg-button .ui-icon { position: absolute; top: 50%; margin-top: -8px; left: 50%; margin-left: -8px; }"),
        QStringLiteral("a.fg-button { float:left;  }"),
        QStringLiteral("button.fg-button { width:auto; overflow:visible; } /* removes extra button width in IE */"),
        QStringLiteral(".fg-button-icon-left { padding-left: 2.1em; }"),
        QStringLiteral(".fg-button-icon-right { padding-right: 2.1em; }"),
        QStringLiteral(".fg-button-icon-left .ui-icon { right: auto; left: .2em; margin-left: 0; }"),
        QStringLiteral(".fg-button-icon-right .ui-icon { left: auto; right: .2em; margin-left: 0; }"),
        QStringLiteral(".fg-button-icon-solo { display:block; width:8px; text-indent: -9999px; }\t /* solo icon buttons must have block properties for the text-indent to work */"),
        QStringLiteral(".fg-button.ui-state-loading .ui-icon { background: url(spinner_bar.gif) no-repeat 0 0; }"),
    };
    // The indentation only keeps the layout of the written file; CSS does not mind it.
    for (const QString &rule : rules)
        lines << pad + rule;
}

// Writes the box that holds the whole page. It is centred by left:50% and a margin of minus half
// its width: 900 gives -450px. The half is a whole number, so 901 gives -450px too. The responsive
// part of the script sets the same properties on the element itself and thereby overrides these.
void appendContainer(const Settings &s, QStringList &lines)
{
    lines << QStringLiteral("#contedorTotal{ ") << QStringLiteral("   position:absolute;")
          << QStringLiteral("   width:%1px;").arg(s.value("AnchoTotal")) << QStringLiteral("   left:50%;")
          << QStringLiteral("   margin-left:-%1px;").arg(s.value("AnchoTotal") / 2) << QStringLiteral("   height:auto;");
    // Rounded corners and the shadow belong to the border: with the border switched off neither is
    // written, whatever their own boxes say.
    if (s.on("AmosaBordePrincipal")) {
        lines << QStringLiteral("   border-style:%1;").arg(s.word("borderStyleFora"))
              << QStringLiteral("   border-width:%1;").arg(s.word("borderWidthFora"))
              << QStringLiteral("   border-color:%1;").arg(s.colour("colorBorde")) << s.radius("Redondeado");
        // The chosen word stands in front of the offsets, a place where CSS accepts "inset". It is
        // filled into both the prefixed and the plain property.
        if (s.on("SombraPrincipal"))
            lines << QStringLiteral("-webkit-box-shadow:%1 4px 4px 4px rgba(50, 50, 50, 0.5);box-shadow:%1 4px 4px 4px rgba(50, 50, 50, 0.5);")
                         .arg(s.word("sombraPrincipalInset"));
    }
    if (s.on("AmosaFondoPrincipal")) {
        lines << QStringLiteral("   background-color:%1;").arg(s.colour("cPrincipal"));
        // A picture is used only while the background is switched on, and the colour is written
        // either way, so it shows until the picture has loaded and wherever the picture leaves
        // gaps.
        if (!s.text("fondoPrincipal").isEmpty())
            lines << QStringLiteral("   background-image:url(../menuFiles/%1); ").arg(s.file("fondoPrincipal"))
                  << QStringLiteral("   background-position:%1;").arg(s.word("backPositionFora"))
                  << QStringLiteral("   background-repeat:%1;").arg(s.word("backRepeatFora"));
    }
    // Closes the rule opened at the top. With this origin the zoom buttons scale the page around
    // the middle of its top edge, until a fit of the script moves the origin to the top left
    // corner.
    lines << QStringLiteral("transform-origin: center top;}");
}

// Writes the header's box and, if titles are shown, the rules of title and subtitle. The font is
// either the field's own text or the alias "fontCabe" of the web font, settled by the caller.
void appendHeader(const Settings &s, const QString &font, QStringList &lines)
{
    lines << QStringLiteral("#cabeceira{ ") << QStringLiteral("   font-family:%1;").arg(font);
    const QString height = QStringLiteral("   height:%1px;").arg(s.value("altoTitulo"));
    // Three cases: picture with colour, colour alone, or neither. The height is written in each of
    // them. The autoaxustar box counts only with a picture, where it takes the padding away so
    // that the picture's area is not widened by it.
    if (s.on("AmosaFondoTitulo") && !s.text("EditFondoCabe").isEmpty()) {
        lines << QStringLiteral("   background-image:url(\"../menuFiles/%1\");").arg(s.file("EditFondoCabe"))
              << QStringLiteral("   background-position:%1;").arg(s.word("backPositionCabe"))
              << QStringLiteral("   background-repeat:%1;").arg(s.word("backRepeatCabe"))
              << QStringLiteral("   background-color:%1;").arg(s.colour("cFondoCabe")) << height
              << (s.on("autoaxustar") ? QStringLiteral("   padding:0;") : QStringLiteral("   padding:5px;"));
    } else if (s.on("AmosaFondoTitulo")) {
        lines << QStringLiteral("   background-color:%1;").arg(s.colour("cFondoCabe")) << height
              << QStringLiteral("   padding:5px;");
    } else {
        lines << height << QStringLiteral("   padding:5px;");
    }
    // As with the container, the corners are rounded only when there is a border.
    if (s.on("AmosaBordeTitulo"))
        lines << s.radius("RedondoCabeceira") << QStringLiteral("   border-style:%1;").arg(s.word("BorderStyleTitulo"))
              << QStringLiteral("   border-width:%1;").arg(s.word("BorderWidthTitulo"))
              << QStringLiteral("   border-color:%1;").arg(s.colour("cBordeTitulo"));
    // The header becomes a flex box only if asked to; the footer in appendFooter is one in every
    // case.
    if (s.on("haiCabeAli"))
        lines << QStringLiteral("display:flex;") + s.justify("_C");
    lines << QStringLiteral("}");
    if (s.on("AmosaCabeceira")) {
        lines << QStringLiteral("#titulo{");
        if (s.on("SombraTitulo"))
            lines << QLatin1String(Shadow);
        // All three values go in with one call, so a percent sign inside one of them is not taken
        // for a further marker. The middle one may be empty.
        lines << QStringLiteral("float:left; font-size:%1px; %2 color:%3;")
                     .arg(s.num("tamaFontTitulo"), weight(s, "negritaTitulo", "cursivaTitulo"), s.colour("cTitulo"))
              << QStringLiteral("}") << QStringLiteral("#subtitulo{");
        if (s.on("SombraSubTitulo"))
            lines << QLatin1String(Shadow);
        lines << QStringLiteral("float:right; font-size:%1px; %2 color:%3;")
                     .arg(s.num("tamaFontSubTitulo"), weight(s, "negritaSubtitulo", "cursivaSubtitulo"),
                          s.colour("cSubTitulo"))
              << QStringLiteral("}");
    }
}

// Writes the box of the central content, with the same three background cases as the header but no
// padding. Its height comes from altoCentro, which the script's do_responsivePC also sets; both
// have to read the same control.
void appendCentre(const Settings &s, QStringList &lines)
{
    lines << QStringLiteral("#PlexonIframe{");
    const QString height = QStringLiteral("   height:%1px;").arg(s.value("altoCentro"));
    if (s.on("AmosaFondoCentro") && !s.text("EFondoCentro").isEmpty())
        lines << QStringLiteral("   background-image:url(\"../menuFiles/%1\");").arg(s.file("EFondoCentro"))
              << QStringLiteral("   background-position:%1;").arg(s.word("backPositionCentro"))
              << QStringLiteral("   background-repeat:%1;").arg(s.word("BackRepeatCentro"))
              << QStringLiteral("   background-color:%1;").arg(s.colour("cFondoCentro")) << height;
    else if (s.on("AmosaFondoCentro"))
        lines << QStringLiteral("   background-color:%1;").arg(s.colour("cFondoCentro")) << height;
    else
        lines << height;
    if (s.on("AmosaBordeCentro"))
        lines << s.radius("RedondoCentro") << QStringLiteral("   border-style:%1;").arg(s.word("BorderStyleCentro"))
              << QStringLiteral("   border-width:%1;").arg(s.word("BorderWidthCentro"))
              << QStringLiteral("   border-color:%1;").arg(s.colour("cBordeCentro"));
    // The margin is needed only with the tree menu, whose #areaMenu is given a height of 20px by
    // appendFgMenu.
    if (s.on("AmosaMenu"))
        lines << QStringLiteral("      margin-top:25px;");
    lines << QStringLiteral("}");
}

// Writes the footer's box. The empty suffix makes justify read the footer's own alignment buttons.
// The first line leaves the rule open, and each of the three background cases adds font, height
// and padding to it.
void appendFooter(const Settings &s, const QString &font, QStringList &lines)
{
    lines << QStringLiteral("#pe_pax{display:flex;") + s.justify("");
    // Taken as text because the colour-only case hands it to arg() together with two other
    // strings.
    const QString height = s.num("altoPe");
    if (s.on("AmosaFondoPe") && !s.text("EFondoPe").isEmpty())
        lines << QStringLiteral("   font-family:%1;").arg(font)
              << QStringLiteral("   background-image:url(\"../menuFiles/%1\");").arg(s.file("EFondoPe"))
              << QStringLiteral("   background-position:%1;").arg(s.word("backPositionPe"))
              << QStringLiteral("   background-repeat:%1;").arg(s.word("backRepeatPe"))
              << QStringLiteral("   background-color:%1;").arg(s.colour("cFondoPe"))
              << QStringLiteral("   height:%1px;").arg(height) << QStringLiteral("   padding:5px;");
    else if (s.on("AmosaFondoPe"))
        lines << QStringLiteral("font-family:%1;background-color:%2;height:%3px;padding:5px;")
                     .arg(font, s.colour("cFondoPe"), height);
    else
        lines << QStringLiteral("   font-family:%1;").arg(font) << QStringLiteral("   height:%1px;").arg(height)
              << QStringLiteral("   padding:5px;");
    // The border comes after the background and carries the rounded corners with it, so without a
    // border the footer has square ones.
    if (s.on("amosaBordePe"))
        lines << QStringLiteral("   border-style:%1;").arg(s.word("BorderStylePe"))
              << QStringLiteral("   border-width:%1;").arg(s.word("BorderWidthPe"))
              << QStringLiteral("   border-color:%1;").arg(s.colour("cBordePe")) << s.radius("redondoPe");
    if (s.on("negritaPe"))
        lines << QStringLiteral("   font-weight:bolder;");
    if (s.on("cursivaPe"))
        lines << QStringLiteral("   font-style:italic;");
    lines << QStringLiteral("}");
}

// Writes the look of the graphic menu in one of three forms: the stack, the dock at a side, or the
// dock at the top or bottom. The tests mirror those of the script's appendStack and appendDock,
// and the two have to lead to the same form for the same settings.
void appendGraphic(const TEWmenuW &editor, const Settings &s, QStringList &lines)
{
    const int width = s.value("anchoThumb");
    if (shell::ControlNamed<formkit::RadioGroup>(editor, "TipoMenuGrafico")->itemIndex() != 0) {
        const bool left = s.on("PosicionArribaE") || s.on("PosicionAbaixoE");
        // Bottom right stands unless another corner is checked. Each text ends in the brace that
        // closes the .stack rule begun below, so a new corner must bring its own.
        QString corner = QStringLiteral("bottom: 0px;right: 0px;}");
        if (s.on("PosicionArribaE"))
            corner = QStringLiteral("top: 0px;left: 0px;}");
        else if (s.on("PosicionArribaD"))
            corner = QStringLiteral("top: 0px;right: 0px;}");
        else if (s.on("PosicionAbaixoE"))
            corner = QStringLiteral("bottom: 0px;left: 0px;}");
        // The opening image has z-index 2 and the list 1, so folded icons lie behind it. Labels
        // are hidden until the script gives the list the class openStack.
        lines << QStringLiteral("ul{ margin:0; padding:0 }") << QStringLiteral(".stack { position: fixed;") + corner
              << QStringLiteral(".stack > img { position: relative; cursor: pointer; padding-top: 0px; z-index: 2; }")
              << QStringLiteral(".stack ul { list-style: none; position: absolute; top: 5px; cursor: pointer; z-index: 1; }")
              << QStringLiteral(".stack ul li { position: absolute; }") << QStringLiteral(".stack ul li img { border: 0; }")
              << QStringLiteral(".stack ul li span { display: none; }") << QStringLiteral(".stack .openStack li span {")
              << QStringLiteral("font: 13px \"Lucida Grande\", Lucida, Verdana, sans-serif;");
        for (const char *rule : {"display:block;", "height: 14px;", "position:absolute;", "top: 17px;"})
            lines << QLatin1Char('\t') + QLatin1String(rule);
        // The label stands beside its icon, on the stack's own side, by the icon's width plus 10:
        // 50 gives 60px. This has to be the side on which the script's hover changes the margin.
        lines << QStringLiteral("%1:%2px;").arg(left ? QStringLiteral("left") : QStringLiteral("right")).arg(width + 10);
        for (const char *rule : {"line-height: 14px;", "border: 0;", "background-color:#000;", "padding: 3px 10px;",
                                 "border-radius: 10px;", "-webkit-border-radius: 10px;", "-moz-border-radius: 10px;",
                                 "color: #fcfcfc;", "text-align: center;", "text-shadow: #000 1px 1px 1px;",
                                 "opacity: .85;", "filter: alpha(opacity = 85);"})
            lines << QLatin1Char('\t') + QLatin1String(rule);
        // Properties with a leading underscore or star are read by old versions of Internet
        // Explorer and dropped as unknown by other browsers.
        lines << QStringLiteral("}") << QStringLiteral("/* IE Fixes */") << QStringLiteral("#stacksNav { _position: absolute; }")
              << QStringLiteral(".stack { _position: absolute; }") << QStringLiteral(".stack ul { _z-index:-1; _top:-15px; }")
              << QStringLiteral(".stack ul li { *right:5px; }");
        return;
    }
    // The dock at a side is pinned to the window, with the thumbnail height as its distance from
    // the top. Left is tested first and wins if both are checked.
    if (s.on("PosicionEsquerda") || s.on("PosicionDereita")) {
        lines << (s.on("PosicionEsquerda")
                      ? QStringLiteral("#dockContainer {position: fixed; top: %1px; left: 5px; }")
                      : QStringLiteral("#dockContainer {position: fixed; top: %1px; right:5px; }"))
                     .arg(s.value("altoThumb"))
              << QStringLiteral("#jqDock { position: relative; bottom: %1px; }").arg(width - 5)
              << QStringLiteral("#jqDock li { list-style: none; }")
              << QStringLiteral(".jqDockLabel { background:#000000; font:Geneva, Arial, Helvetica, sans-serif; font-size:14px; color: #fff; padding: 3px 10px; -webkit-border-radius: 10px; -moz-border-radius: 10px; }");
        return;
    }
    if (!s.on("PosicionArriba") && !s.on("PosicionAbaixo"))
        return;
    // Dock and items are held at the same edge. With bottom:0 an item that swells grows upwards
    // into the page, with top:0 downwards, and so does not leave the window.
    if (s.on("PosicionAbaixo"))
        lines << QStringLiteral("#dock {position:fixed; bottom:5px;  width:100%;}")
              << QStringLiteral("a.dock-item { display: block; width: %1px; position: absolute; bottom: 0; text-align: center; text-decoration: none; color: #333;}").arg(width);
    else
        lines << QStringLiteral("#dock {position:fixed; top: 5px; width:100%;}")
              << QStringLiteral("a.dock-item { display: block; width: %1px; position: absolute; top: 0; text-align: center; text-decoration: none; color: #333;}").arg(width);
    // These rules serve both edges. An image fills the width of its link, so it follows when the
    // dock effect changes that width.
    lines << QStringLiteral("#dock li{list-style:none;}")
          << QStringLiteral(".dock-item span { display: none; text-align:center; background:#000000; font:Geneva, Arial, Helvetica, sans-serif; font-size:14px; color: #fff; padding: 3px 10px; -webkit-border-radius: 10px; -moz-border-radius: 10px; }")
          << QStringLiteral(".dock-item img { border: 0; margin: 5px 10px 0px; width: 100%; }")
          << QStringLiteral(".dock-container { position: relative; top: -8px; height: 50px; padding-left: 20px; }");
}

// Writes the look of the report button for one of the four corners. The shared text b holds size
// and colours, and the two endings round the corners that face the page and close the rule.
void appendReportButton(const Settings &s, QStringList &lines)
{
    // The 35px of width is also the limit at which the script's appendReportButton hides and shows
    // the button, so the two numbers have to change together.
    const QString b = QStringLiteral("cursor: pointer;position: absolute;width: 35px;z-index: 2;height: 35px;font-family:\"Plexon_arrows\",Sans-Serif;font-size: 22px;font-weight: bold;border-style: solid;background-color:%1;color:%2;")
                          .arg(s.colour("colorFondoInforme"), s.colour("colorBInforme"));
    const QString leftEnd = QStringLiteral("border-top-left-radius: 0px;border-top-right-radius: 20px;border-bottom-left-radius: 0px;border-bottom-right-radius: 20px;box-shadow:3px 3px 3px 0px rgba(50, 50, 50, 0.75);}");
    const QString rightEnd = QStringLiteral("border-right-style: none;border-top-left-radius: 20px;border-top-right-radius: 0px;border-bottom-left-radius: 20px;border-bottom-right-radius: 0px;box-shadow:3px 3px 3px 0px rgba(50, 50, 50, 0.75);}");
    // The first checked corner wins, and with none checked the button goes to the bottom right.
    // The left corners drop their left border here, while the right ones find that in rightEnd.
    if (s.on("PLT"))
        lines << QStringLiteral("#infoMenu{left:0;top:0;") + b + QStringLiteral("border-left-style: none;cursor: pointer;") + leftEnd;
    else if (s.on("PLB"))
        lines << QStringLiteral("#infoMenu{left:0;bottom:0;") + b + QStringLiteral("border-left-style: none;") + leftEnd;
    else if (s.on("PRT"))
        lines << QStringLiteral("#infoMenu{right:0;top:0;") + b + rightEnd;
    else
        lines << QStringLiteral("#infoMenu{right:0;bottom:0;") + b + rightEnd;
    // Out of the way while a mouse is away from its edge, but never while it has the focus.
    const bool left = s.on("PLT") || s.on("PLB");
    // The shift is a share of the button's own width: 120% of 35px is 42px, enough to carry it
    // past the edge it touches. The sign has to follow the side, or it would slide into the page.
    lines << QStringLiteral("#infoMenu.plxAway:not(:focus){transform:translateX(%1);}")
                 .arg(left ? QStringLiteral("-120%") : QStringLiteral("120%"));
    lines << QStringLiteral("#infoMenu:hover{box-shadow:inset 3px 3px 3px 0px rgba(50, 50, 50, 0.75);}")
          << QStringLiteral("#infoMenu p{margin:0 !important;padding: 5px 0 0 5px;}");
}

} // namespace

// Puts the whole stylesheet together as lines without writing anything. Fonts come first, then the
// general rules, then the parts of the page from top to bottom, then the optional menus and
// buttons.
QStringList SiteStylesheetLines(const TEWmenuW &editor, const QString &mode)
{
    const Settings s(editor);
    // The same condition by which MenuScriptLines adds the button's script. It is also used
    // further down to decide about the button's rules.
    const bool report = !shell::ControlNamed<formkit::DirectoryEdit>(editor, "DirectorioUsuarios")->text().isEmpty()
                        || mode == QLatin1String("moodle");
    QStringList lines{QStringLiteral("/* Created by Plexon */"), QString()};
    // The arrow font is needed by the report button, the full screen button and the zoom buttons,
    // so any one of them is enough to declare it. Its addresses are relative to the css folder.
    if (report || s.on("HaiFull") || s.on("HaiLupa"))
        lines << QStringLiteral(
            R"css(@font-face {font-family: "Plexon_arrows";src: url("fonts/plexonArrows/Plexon_arrows.eot");src: local("?"), url("fonts/plexonArrows/Plexon_arrows.woff") format("woff"),url("fonts/plexonArrows/Plexon_arrows.ttf") format("truetype"), url("fonts/plexonArrows/Plexon_arrows.svg") format("svg");font-weight: normal;font-style: normal;})css");
    // The raw fields are kept, since the text is needed twice: here to declare a web font, and
    // below to choose between its alias and the field's own family.
    const QString headerField = s.text("FonteCabeceira"), footerField = s.text("FontePe");
    if (isWebFont(headerField))
        appendWebFont(headerField, QStringLiteral("fontCabe"), lines);
    if (isWebFont(footerField))
        appendWebFont(footerField, QStringLiteral("fontPe"), lines);
    appendFgMenu(s, lines);
    // A font size of 62.5% makes 1em equal to 10px at the usual default of 16px, so the 1.4em of
    // #menuLog come to 14px. The picture's last declaration has no semicolon, which CSS allows
    // right before the closing brace.
    QString body = QStringLiteral("body {font-size:62.5%; margin:0; padding:10px; background-color:") + s.colour("cPaxina")
                   + QLatin1Char(';');
    if (!s.text("FondoPaxina").isEmpty())
        body += QStringLiteral("background-image:url(../menuFiles/%1); background-position:%2; background-repeat:%3")
                    .arg(s.file("FondoPaxina"), s.word("backPositionPaxina"), s.word("backRepeatPaxina"));
    lines << body + QLatin1Char('}') << QStringLiteral("#showIframe{width:100%; height:100%; border:none;}");
    appendContainer(s, lines);
    // A web font is named by the alias its @font-face rule was given; the field's text with its
    // "[woff]_" mark would match no family.
    appendHeader(s, isWebFont(headerField) ? QStringLiteral("fontCabe") : headerField, lines);
    // Only the footer's text depends on this box. The footer's own box is written in any case by
    // appendFooter.
    if (s.on("AmosaPe")) {
        lines << QStringLiteral("#peText{");
        if (s.on("SombraText"))
            lines << QLatin1String(Shadow);
        lines << QStringLiteral("float:left; font-size:%1px; color:%2;").arg(s.num("tamaFontPe"), s.colour("cPe"))
              << QStringLiteral("}");
    }
    appendCentre(s, lines);
    appendFooter(s, isWebFont(footerField) ? QStringLiteral("fontPe") : footerField, lines);
    // Left out when the graphic menu is off, as its script is; the rules include one for every ul
    // of the page, which would otherwise take margins from other lists.
    if (s.on("AmosaMenuG"))
        appendGraphic(editor, s, lines);
    if (report)
        appendReportButton(s, lines);
    // The buttons use the footer's height as font size and take the header's background colour
    // under the mouse. The bar goes to the side away from the footer's text: to the right when
    // that is aligned left, to the left for any other alignment.
    lines << QStringLiteral(".plexonbutton{font-family:Plexon_arrows;float: left;font-size:%1px;background: rgba(255, 0, 0, 0);border: none;width: auto;color:%2;}")
                 .arg(s.num("altoPe"), s.colour("cPe"))
          << QStringLiteral(".plexonbutton:hover{color:%1;}").arg(s.colour("cFondoCabe"))
          << (s.raised("aliActLeft") ? QStringLiteral("#barbutton{width:auto;float:right;position:absolute;right:0;}")
                                     : QStringLiteral("#barbutton{width:auto;float:left;position:absolute;left: 0;}"));
    return lines;
}

// Writes css/plexonEW.css below the site's folder. The place matters: addresses such as
// ../menuFiles/ and fonts/ in the rules are resolved from the css folder, so moving the file would
// break the pictures and fonts.
void WriteSiteStylesheet(const TEWmenuW &editor, const QString &siteFolder, const QString &mode)
{
    const QString folder = siteFolder + QStringLiteral("/css");
    QDir().mkpath(folder);
    shell::WriteWholeFile(folder + QStringLiteral("/plexonEW.css"),
                          (SiteStylesheetLines(editor, mode).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace webspace::ewmenu
