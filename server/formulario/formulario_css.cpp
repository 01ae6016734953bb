// plexonForms.css: the fonts, the page and form box, one rule per designed
// control from its grid row, the header, then the bar, the menu and the
// buttons.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "formulario_site.h"
#include "pagekit/font_face.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_fields.h"
#include "shell/colors.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QSpinBox>

namespace server::formulario {

namespace {

using namespace server::fields;

// Alpha from tenths: "1" from 10 on, else "0." and the tenths.
QString alpha(int tenths)
{
    // The sliders' larger numbers mean more opaque: 7 gives "0.7", 10 and above give "1", and
    // anything below zero counts as zero and gives "0.0".
    return tenths >= 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(tenths < 0 ? 0 : tenths);
}

// A colour text of a grid cell; a cell that is no colour stops the writer.
QString cellHex(const QString &colour)
{
    return shell::ColorToHtml(shell::TextToColor(colour));
}

QString cellRgb(const QString &colour)
{
    // The result goes inside "rgba(", where the caller adds a comma and the alpha value.
    return shell::ColorToRgbText(shell::TextToColor(colour));
}

QString statementFont(const formkit::Form &form)
{
    // The frame's font is preferred; the plain field serves a form without the frame. The same
    // value feeds the face rule and the family names, so both name one font.
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        return frame->FonteEnunciado->text();
    return text(form, "chivataFontEnunciado");
}

QString statementSize(const formkit::Form &form)
{
    // The header rule adds "px" to this value, so the combo must hold bare numbers.
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        return frame->tamaEnunciado->currentText();
    return QStringLiteral("14");
}

// A grid row's family: the web font's own name, else the family list.
QString rowFamily(const QString &font)
{
    // The alias has to be the one FormStylesheetLines gives to the face rule of the same row. If
    // the two differed, the browser would find no face under this name.
    return pagekit::FontFamily(font, pagekit::WebFontName(font));
}

// The values are used as indexes into the table in barRules and the margins in
// FormStylesheetLines, so the order here and there must stay the same. A new position needs an
// entry in both.
enum class Bar { Bottom, Top, Left, Right };

// The first ticked box decides, and with none ticked the bar lies at the bottom, so a form always
// has a position.
Bar barOf(const formkit::Form &form)
{
    if (checked(form, "PosBarArriba"))
        return Bar::Top;
    if (checked(form, "PosBarEsquerda"))
        return Bar::Left;
    if (checked(form, "PosBarDereita"))
        return Bar::Right;
    return Bar::Bottom;
}

// Gives the border declarations of one control, ready to be put inside an open rule, for images
// and for the other boxed fields alike.
QString borderPiece(const QString &width, const QString &style, const QString &colour,
                    const QString &shadow)
{
    // A width of "0" drops the shadow along with the border, and the colour cell is then not read
    // at all, so its content does not matter.
    if (width == QStringLiteral("0"))
        return {};
    QString piece = QStringLiteral("border-style:") + style + QStringLiteral(";border-width:") + width +
                    QStringLiteral("px;border-color:") + cellHex(colour) + QLatin1Char(';');
    if (shadow == QStringLiteral("1"))
        piece += QStringLiteral("box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    return piece;
}

// Returns the rules for one control, read from its row of the grid. Lines and images have column
// sets of their own and return early; the remaining kinds share the columns in col and are built
// piece by piece, with one extra rule for a paragraph of kind "3".
QStringList fieldRules(const formkit::Form &form, const DesignedControl &c, const QString &radius)
{
    // The grid is used without a check, so the control has to come from DesignedControls of this
    // same form.
    formkit::StringGrid *grid = GridOf(form, c.kind);
    const auto at = [&](int column) { return grid->cell(column, c.row); };
    const QString n = c.name;
    // A line takes its width from the form's own width setting rather than from its row, and it
    // has a top but no left position. This must be handled before the shared columns are read,
    // because a line's row is laid out by linecol.
    if (c.kind == ControlKind::Line)
        return {QStringLiteral("#") + n + QStringLiteral("{position: absolute;top:") + at(linecol::y) +
                QStringLiteral("px;width:") + num(form, "anchoIma") + QStringLiteral("px;height:") +
                at(linecol::thickness) + QStringLiteral("px;border:0;border-bottom-width:") +
                at(linecol::thickness) + QStringLiteral("px;border-bottom-color:") +
                cellHex(at(linecol::lineColor)) + QStringLiteral(";border-bottom-style:") +
                at(linecol::lineStyle) + QLatin1Char(';') +
                (at(linecol::lineShadow) == QStringLiteral("1")
                     ? QStringLiteral("box-shadow: 0px 4px 4px rgba(50,50,50,0.5);")
                     : QString()) +
                QLatin1Char('}')};
    if (c.kind == ControlKind::Image) {
        const QString size = at(imagecol::imageSize);
        // The row number in front of the file name keeps two pictures of the same name apart:
        // photo.png in row 3 is addressed as "3photo.png". Whatever places the pictures in media/
        // has to use the same naming.
        return {QStringLiteral("#") + n + QStringLiteral("{position: absolute;top:") + at(imagecol::y) +
                QStringLiteral("px;left:") + at(imagecol::x) + QStringLiteral("px;width:") +
                at(imagecol::width) + QStringLiteral("px;height:") + at(imagecol::height) +
                QStringLiteral("px;") +
                borderPiece(at(imagecol::borderWidth), at(imagecol::borderStyle),
                            at(imagecol::borderColor), at(imagecol::borderShadow)) +
                QStringLiteral("background-image:") +
                pagekit::MediaUrl(QStringLiteral("../media/"),
                                  QString::number(c.row) + shell::FileNamePart(at(imagecol::imageFile))) +
                QStringLiteral(";background-position:center;background-repeat: no-repeat;") +
                (size != QStringLiteral("size") && !size.isEmpty()
                     ? QStringLiteral("background-size:") + size + QLatin1Char(';')
                     : QString()) +
                QLatin1Char('}')};
    }
    // For these kinds the rule goes to an element whose id has a "d" in front of the control's
    // name, so "x1" is styled through "#dx1". The other kinds are styled through their own id.
    const bool boxed = c.kind == ControlKind::Check || c.kind == ControlKind::Radio ||
                       c.kind == ControlKind::Combo;
    const QString selector = QStringLiteral("#") + (boxed ? QStringLiteral("d") : QString()) + n;
    // This piece begins with the unit that closes the border radius and ends with the opening of
    // the top position, so it fits only between those two values.
    const QString padding = c.kind == ControlKind::Radio || c.kind == ControlKind::Combo
                                ? QStringLiteral("px;padding:5px;top:")
                                : QStringLiteral("px;padding: 2px;top:");
    // Kinds left out here get no height and take as much as their content needs; that holds for
    // check boxes, combos and paragraphs of kind "2".
    const bool height = (c.kind == ControlKind::Paragraph && c.paragraphKind != QStringLiteral("2")) ||
                        c.kind == ControlKind::Input || c.kind == ControlKind::Radio;
    const bool aligned = c.kind == ControlKind::Paragraph || c.kind == ControlKind::Input ||
                         c.kind == ControlKind::Check;
    // The rule stays open from here on; the optional parts follow, and the background at the end
    // brings the closing brace.
    QString rule = selector + QStringLiteral("{position: absolute;border-radius: ") + radius + padding +
                   at(col::y) + QStringLiteral("px;left:") + at(col::x) + QStringLiteral("px;width:") +
                   at(col::width) + QStringLiteral("px;");
    if (height)
        rule += QStringLiteral("height:") + at(col::height) + QStringLiteral("px;");
    rule += QStringLiteral("font-size:") + at(col::fontSize) + QStringLiteral("px;font-family:") +
            rowFamily(at(col::fontName)) + QLatin1Char(';');
    if (at(col::bold) == QStringLiteral("1"))
        rule += QStringLiteral("font-weight:bold;");
    if (at(col::italic) == QStringLiteral("1"))
        rule += QStringLiteral("font-style:italic;");
    if (aligned) {
        // The cell holds a position in this list, so its order is part of the stored format: 0 is
        // left, 1 right, 2 center and 3 justify.
        static const QStringList aligns{QStringLiteral("left"), QStringLiteral("right"),
                                        QStringLiteral("center"), QStringLiteral("justify")};
        bool ok = false;
        const int align = at(col::align).toInt(&ok);
        // A cell that is empty, not a number or outside 0 to 3 adds no alignment, and the control
        // keeps what it inherits. Unlike the opacity below, a bad value here does not stop the
        // writer.
        if (ok && align >= 0 && align < 4)
            rule += QStringLiteral("text-align:") + aligns.at(align) + QLatin1Char(';');
    }
    rule += QStringLiteral("color:") + cellHex(at(col::textColor)) + QLatin1Char(';');
    if (at(col::textShadow) == QStringLiteral("1"))
        rule += QStringLiteral("text-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    rule += borderPiece(at(col::borderWidth), at(col::borderStyle), at(col::borderColor),
                        at(col::borderShadow));
    bool ok = false;
    const int opacity = at(col::opacity).toInt(&ok);
    // An empty or non-numeric cell stops the stylesheet here. Taking it as 0 would quietly give
    // the control a fully transparent background.
    if (!ok)
        throw formkit::ConversionError(QStringLiteral("'") + at(col::opacity) +
                                       QStringLiteral("' is not a valid integer value"));
    // The opacity applies to the background colour only, so text and border stay solid. An opacity
    // of 5 on white gives an alpha of "0.5".
    rule += QStringLiteral("background:rgba(") + cellRgb(at(col::backColor)) + QLatin1Char(',') +
            alpha(opacity) + QStringLiteral(");}");
    QStringList rules{rule};
    // A paragraph of kind "3" has a second element, with "id_" before its name, which gets the
    // same place and size as the first so that the two cover each other.
    if (c.kind == ControlKind::Paragraph && c.paragraphKind == QStringLiteral("3"))
        rules.append(QStringLiteral("#id_") + n + QStringLiteral("{position: absolute;border-radius: ") +
                     radius + QStringLiteral("px;top:") + at(col::y) + QStringLiteral("px;left:") +
                     at(col::x) + QStringLiteral("px;width:") + at(col::width) +
                     QStringLiteral("px;height:") + at(col::height) + QStringLiteral("px;}"));
    return rules;
}

// Builds the rules for the bar, its drop-down menu and the buttons. What depends on the bar's
// position comes from one row of a table; colours, widths and fonts come from the form. The rules
// are returned in the order in which they must stand in the sheet.
QStringList barRules(const formkit::Form &form)
{
    const Bar bar = barOf(form);
    const bool line = checked(form, "haiLinea");
    const bool shadow = checked(form, "SombraIma");
    const QString background = QStringLiteral("background-color:rgba(") + rgb(form, "corFondoBar") +
                               QLatin1Char(',') + alpha(number(form, "Transparencia")) +
                               QStringLiteral(");");
    // The pieces that change with the bar's position. The opening leaves the #bottomBar rule
    // unclosed, so the border, the background and the shadow can be added before the brace. The
    // place sets where a submenu stands, and hidden and shown are the margins that move it off the
    // screen and back.
    struct Side
    {
        const char *opening, *border, *shadow, *place, *hidden, *shown, *menuShadow, *menuBorder;
    };
    // One entry for each value of Bar, in the same order. Each draws its border and shadow on the
    // edge that faces the page, and its menu border leaves out the side that touches the bar. The
    // right bar hides its menus with a right margin, the others with a left one.
    static const Side sides[] = {
        {"#bottomBar{width: 100%; position: fixed; bottom: 50px; color: #cc0000; "
         "margin-bottom:-50px;padding-left: 15px 15px 0 15px;",
         "border-top-color:black;border-top-style:solid;border-top-width:1px;",
         "box-shadow: 0px -4px 2px 0px rgba(50, 50, 50, 0.5);", "left:0px;bottom:40px;",
         "margin-left:-999em;", "margin-left:0;", "box-shadow: 2px -2px 2px rgba(50, 50, 50, 0.5);",
         "border-bottom-style:none;border-top-color:black;border-top-style:solid;border-top-width:"
         "1px;border-right-color:black;border-right-style:solid;border-right-width:1px;border-left-"
         "color:black;border-left-style:solid;border-left-width:1px;"},
        {"#bottomBar{width: 100%;position: fixed;top: 50px;color: #cc0000;margin-top:-50px;"
         "padding-left: 15px 15px 0 15px;",
         "border-bottom-color: black;border-bottom-style: solid;border-bottom-width: 1px;",
         "box-shadow: 0px 4px 2px 0px rgba(50, 50, 50, 0.5);", "left:0px;top:40px;",
         "margin-left:-999em;", "margin-left:0;", "box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);",
         "border-top-style:none;border-bottom-color:black;border-bottom-style:solid;border-bottom-"
         "width:1px;border-right-color:black;border-right-style:solid;border-right-width:1px;border-"
         "left-color:black;border-left-style:solid;border-left-width:1px;"},
        {"#bottomBar{width: 38px;height:100%;position: fixed;left:50px;top:0px;color: #cc0000;"
         "margin-left:-50px;padding-top: 15px 15px 0 15px;",
         "border-right-color: black;border-right-style: solid;border-right-width: 1px;",
         "box-shadow: 4px 0px 2px 0px rgba(50, 50, 50, 0.5);", "left:37px;top:0px;",
         "margin-left:-999em;", "margin-left:0;", "box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);",
         "border-left-style:none;border-bottom-color:black;border-bottom-style:solid;border-bottom-"
         "width:1px;border-right-color:black;border-right-style:solid;border-right-width:1px;border-"
         "top-color:black;border-top-style:solid;border-top-width:1px;"},
        {"#bottomBar{width: 38px;height:100%;position: fixed;right:50px;top:0px;color: #cc0000;"
         "margin-right:-50px;padding-top: 15px 15px 0 15px;",
         "border-left-color: black;border-left-style: solid;border-left-width: 1px;",
         "box-shadow: -4px 0px 2px 0px rgba(50, 50, 50, 0.5);", "right:37px;top:0px;",
         "margin-right:-999em;", "margin-right:0;",
         "box-shadow: -2px 2px 2px rgba(50, 50, 50, 0.5);",
         "border-right-style:none;border-bottom-color:black;border-bottom-style:solid;border-bottom-"
         "width:1px;border-left-color:black;border-left-style:solid;border-left-width:1px;border-top-"
         "color:black;border-top-style:solid;border-top-width:1px;"},
    };
    const Side &side = sides[static_cast<int>(bar)];
    const QString menuShadow = shadow ? QLatin1String(side.menuShadow) : QString();
    // The aliases fontActi and fontEnun are the ones FormStylesheetLines declares in its face
    // rules; a change must be made in both places.
    const QString activity = pagekit::FontFamily(text(form, "FonteActividade"), QStringLiteral("fontActi"));
    const QString statement = pagekit::FontFamily(statementFont(form), QStringLiteral("fontEnun"));
    const int menuWidth = number(form, "anchoMenuDesplegable");
    // Several rules run over two or three entries: .butfont opens in one and closes in the next,
    // and the submenu box takes three. An entry put between such parts would land inside the open
    // rule. The order of whole rules counts too. The rule that hides deeper submenus and the one
    // that shows the submenu of the item under the pointer are equally specific, for instance
    // "li:hover ul ul" and "li li:hover ul", so the showing rule works only because it comes
    // later.
    QStringList lines{
        QLatin1String(side.opening) + (line ? QLatin1String(side.border) : QString()) + background +
            (shadow ? QLatin1String(side.shadow) : QString()) + QLatin1Char('}'),
        QStringLiteral("#bottomBar p{width: 25px; padding: 0 0 5px 0; margin: 5px;  text-align: center;}"),
        QStringLiteral(".butfont{height:20px; font-family:\"Plexon_arrows\",Sans-Serif; font-size: "
                       "20px; cursor: pointer; border:1px #666;border-style:solid;-webkit-padding-"
                       "before:2px;"),
        QStringLiteral("opacity:1;box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5); border-radius: "
                       "4px; margin-right: 5px;}"),
        QStringLiteral(".butfont:hover{box-shadow: 0px 0px 0px rgba(50, 50, 50, 0.5);}"),
        QStringLiteral(".butRi{float: right;}"),
        QStringLiteral(".butLe{float: left;}"),
        QStringLiteral(".submenu{width:") + QString::number(menuWidth - 10) + QStringLiteral("px;}"),
        QStringLiteral("ul.nav, ul.nav ul {margin:0;padding:0;list-style:none;}"),
        QStringLiteral("ul.nav {position:relative;}"),
        QStringLiteral("ul.nav li ul li a{width:100%;}"),
        QStringLiteral(".nav li ul{position: absolute;") + QLatin1String(side.place) +
            QLatin1String(side.hidden) + QStringLiteral("width:") + QString::number(menuWidth) +
            QStringLiteral("px;padding:5px;"),
        line ? QLatin1String(side.menuBorder) : QStringLiteral("border-style:none;"),
        menuShadow + QStringLiteral("border-radius: 4px;") + background + QLatin1Char('}'),
        QStringLiteral(".nav li ul ul {position: absolute;left:100%;") + QLatin1String(side.place) +
            QStringLiteral(": 0;}"),
        QStringLiteral("ul.nav li a {display:block;text-decoration:none;color:") + colour(form, "cor_Frecha") +
            QStringLiteral(";text-align:left;"),
        QStringLiteral("font-family:") + activity + QStringLiteral(";font-size:") +
            num(form, "tamaFonteDesplegable") + QStringLiteral("px;padding: 3px 3px 3px 5px;"),
        QStringLiteral("opacity:1;") + menuShadow + QStringLiteral(" border-radius: 4px;}"),
        QStringLiteral("ul.nav li li {clear:left}"),
        QStringLiteral(".nav li.current a, .nav li:hover a, .nav li.over a, .nav li:hover li:hover a, "
                       ".nav li.over li.over a, .nav li:hover li:hover li:hover a, .nav li.over "
                       "li.over li.over a, .nav li:hover li a:hover, .nav li.over li a:hover, .nav "
                       "li:hover li:hover li:hover a:hover, .nav li.over li li a:hover, .nav "
                       "li:hover li:hover li:hover li:hover a:hover, .nav li.over li.over li.over "
                       "li.over a:hover {") +
            menuShadow,
        QStringLiteral("color:") + colour(form, "fondoColorForm") + QStringLiteral("; background-color:") +
            colour(form, "cor_Frecha") + QStringLiteral(";}"),
        QStringLiteral(".nav li:hover li a, .nav li.over li a, .nav li:hover li:hover li a, .nav "
                       "li.over li.over li a, .nav li:hover li:hover li:hover li a, .nav li.over "
                       "li.over li.over li a {box-shadow: 0px 0px 0px rgba(50,50,50,0.5);"),
        QStringLiteral("background-color:") + colour(form, "fondoColorForm") + QStringLiteral(";color:") +
            colour(form, "cor_Frecha") + QStringLiteral(";}"),
        QStringLiteral("ul.nav li:hover ul ul, ul.nav li:hover ul ul ul, ul.nav li.over ul ul, ul.nav "
                       "li.over ul ul ul {") +
            QLatin1String(side.hidden) + QLatin1Char('}'),
        QStringLiteral("ul.nav li:hover ul, ul.nav li li:hover ul, ul.nav li li li:hover ul, ul.nav "
                       "li.over ul, ul.nav li li.over ul, ul.nav li li li.over ul {") +
            QLatin1String(side.shown) + QLatin1Char('}'),
        QStringLiteral("#buttonUp{height:40px !important;position:relative;float:left;color:") +
            colour(form, "cor_menu") + QStringLiteral(";}"),
        QStringLiteral("#men{bottom:-10px;position: absolute; left:45%; height:25px;font-family:") +
            statement +
            QStringLiteral("; font-weight: bold; font-size: 20px; border-style:none;color:") +
            colour(form, "cor_gardar") + QStringLiteral(";}"),
    };
    // Writes a button's two rules. Under the pointer the ink and the form's colour change places,
    // so one colour field per button is enough for both states.
    const auto buttonColours = [&](const char *id, const char *ink) {
        lines.append(QStringLiteral("#") + QLatin1String(id) + QStringLiteral("{color:") + colour(form, ink) +
                     QStringLiteral(";background-color:") + colour(form, "fondoColorForm") +
                     QStringLiteral(";}"));
        lines.append(QStringLiteral("#") + QLatin1String(id) + QStringLiteral(":hover{background-color:") +
                     colour(form, ink) + QStringLiteral(";color:") + colour(form, "fondoColorForm") +
                     QStringLiteral(";}"));
    };
    buttonColours("goLeftBut", "cor_Frecha");
    buttonColours("goRightBut", "cor_Frecha");
    buttonColours("b_edit", "cor_editar");
    buttonColours("b_fullscreen", "cor_pantalla");
    buttonColours("b_save", "cor_gardar");
    buttonColours("b_close", "cor_cancelar");
    // Left and right bars are narrow and upright, so the pieces below turn the user's name by a
    // quarter and stack elements downwards instead of side by side.
    const bool sideBar = bar == Bar::Left || bar == Bar::Right;
    // These rules only turn and place the name. The common #b_user rule comes after them with the
    // same weight, so a property set in both takes its value from the later one, as the width
    // does.
    if (bar == Bar::Left)
        lines.append(QStringLiteral("#b_user{transform:rotate(90deg);float:left; position: absolute; "
                                    "bottom:20px;left:0px;width: 38px;}"));
    else if (bar == Bar::Right)
        lines.append(QStringLiteral("#b_user{transform:rotate(90deg);float:right; position: absolute; "
                                    "bottom:20px;right:0px;width: 38px;}"));
    // The user's name on the bar: the paragraph itself, in the arrows' colour on the form's.
    lines.append(QStringLiteral("#b_user{color:") + colour(form, "cor_Frecha") +
                 QStringLiteral(";background-color:") + colour(form, "fondoColorForm") +
                 QStringLiteral(";width:auto;border-style:solid;border-width:1px;border-color:black;"
                                "box-shadow: inset 2px 2px 2px rgba(50, 50, 50, 0.5);border-radius: "
                                "4px;padding: 2px 8px 2px 8px;}"));
    buttonColours("b_dele", "cor_borrar");
    // The 40 pixels of distance follow the run of the bar: downwards on an upright bar, to the
    // right on a lying one.
    lines.append(QStringLiteral("#buttonUpDele{height:40px !important;position:relative;float:left;"
                                "color:#000000;") +
                 (sideBar ? QStringLiteral("margin-top:40px;") : QStringLiteral("margin-left:40px;")) +
                 QLatin1Char('}'));
    lines.append(QStringLiteral("#d_userName{position:relative;float:left;color:#000000;") +
                 (sideBar ? QStringLiteral("height:auto !important;transform:rotate(90deg);")
                          : QStringLiteral("width:auto !important;padding-top:4px;")) +
                 QLatin1Char('}'));
    return lines;
}

} // namespace

// Puts the sheet together as lines in memory: face rules first, then the page, the form box, the
// controls, the header and finally the bar. The controls are listed once and used twice, for their
// fonts and for their rules.
QStringList FormStylesheetLines(const formkit::Form &form)
{
    QStringList lines{QStringLiteral("/*") + shell::CreditLine,
                      QStringLiteral(" Stylesheet of a form site"), QStringLiteral(" */")};
    // These three aliases are the names that the header, bar and menu rules use for their
    // families.
    lines += pagekit::FontFaceRule(statementFont(form), QStringLiteral("fontEnun"));
    lines += pagekit::FontFaceRule(text(form, "FonteActividade"), QStringLiteral("fontActi"));
    lines += pagekit::FontFaceRule(text(form, "TitFont"), QStringLiteral("fontTit"));
    const QList<DesignedControl> controls = DesignedControls(form);
    // Lines and images have no font, and their rows follow other column sets, so reading the font
    // column there would pick up an unrelated cell.
    for (const DesignedControl &c : controls)
        if (c.kind != ControlKind::Image && c.kind != ControlKind::Line) {
            const QString font = GridOf(form, c.kind)->cell(col::fontName, c.row);
            // The alias is worked out from the font's name exactly as rowFamily does it, which is
            // what connects the control's rule to this face.
            lines += pagekit::FontFaceRule(font, pagekit::WebFontName(font), QStringLiteral("fontMens"));
        }
    lines.append(QStringLiteral("@font-face {font-family: \"Plexon_arrows\";src: "
                                "url(\"fonts/plexonArrows/Plexon_arrows.eot\");src: local(\"?\"), "
                                "url(\"fonts/plexonArrows/Plexon_arrows.woff\") format(\"woff\"),"));
    lines.append(QStringLiteral("url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), "
                                "url(\"fonts/plexonArrows/Plexon_arrows.svg\") format(\"svg\");"
                                "font-weight: normal;font-style: normal;}"));
    auto *curved = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva"));
    // Corners are rounded only when the button exists and is not flat. The value holds for the
    // whole sheet, as it is also handed to each control's rule and used for #buttonOk.
    const QString radius = curved && !curved->isFlat() ? QStringLiteral("4") : QStringLiteral("0");
    lines.append(QStringLiteral(".ui-corner-all{ -webkit-border-radius: ") + radius +
                 QStringLiteral("px; border-radius: ") + radius + QStringLiteral("px;}"));
    const QString outside = text(form, "EditFondoFormFora");
    // The page gets either a picture or a colour with its opacity, not both: once a picture is
    // named, the colour and opacity fields are ignored. The address starts from css/ and leads to
    // media/ beside it.
    lines.append(QStringLiteral("body{") +
                 (outside.isEmpty()
                      ? QStringLiteral("background:rgba(") + rgb(form, "fondoColorFormFora") +
                            QLatin1Char(',') + alpha(number(form, "TransIBFormFora")) +
                            QStringLiteral(");")
                      : QStringLiteral("background-image:") +
                            pagekit::MediaUrl(QStringLiteral("../media/"), shell::FileNamePart(outside)) +
                            QStringLiteral(";background-position:") + text(form, "backPositionFora") +
                            QStringLiteral(";background-repeat:") + text(form, "backRepeatCabeFora") +
                            QLatin1Char(';')) +
                 QLatin1Char('}'));
    lines += {QStringLiteral("#plexonMain{ padding: 5px;}"),
              QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                             "cursor: pointer;border-style: solid; border-width: 1px;"),
              QStringLiteral("-webkit-border-radius: ") + radius +
                  QStringLiteral("px;-khtml-border-radius: ") + radius +
                  QStringLiteral("px;border-radius: ") + radius + QStringLiteral("px;"),
              QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5); box-shadow: 4px "
                             "4px 4px rgba(50, 50, 50, 0.5);}"),
              QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; "
                             "visibility:hidden;top:0; left:5px;}"),
              QStringLiteral("#plexonAct{position: relative; margin-right: 10px; padding: 5px; "
                             "float: left;}"),
              QStringLiteral("#plexonTab{width: 70px; height:320px;position: relative; visibility: "
                             "visible;padding:5px;float:left;}")};
    const int width = number(form, "anchoIma");
    const int height = number(form, "altoIma");
    // The left edge goes to the middle of the page and back by half the width: 640 gives "calc(50%
    // - 320px)". The halves are whole numbers, so an odd width such as 641 also gives 320 and sits
    // half a pixel off.
    QString box = QStringLiteral("#pForm{position:absolute;width:") + QString::number(width) +
                  QStringLiteral("px;height:") + QString::number(height) +
                  QStringLiteral("px;left:calc(50% - ") + QString::number(width / 2) +
                  QStringLiteral("px);");
    // Centring from top to bottom is optional. Without the box no top is written at all, and the
    // form stays at the height where the page's flow puts it.
    if (checked(form, "centraTabla"))
        box += QStringLiteral("top:calc(50% - ") + QString::number(height / 2) + QStringLiteral("px);");
    // With a width of 0 the border's style and colour are left out as well, so those fields have
    // no effect.
    if (number(form, "anchoLineaForm") > 0)
        box += QStringLiteral("border-style:") + text(form, "borderSeleForm") +
               QStringLiteral(";border-width:") + num(form, "anchoLineaForm") +
               QStringLiteral("px;border-color:") + colour(form, "colorBordeForm") + QLatin1Char(';');
    // As with the page, a picture replaces the colour and its opacity. This is the inner
    // background, chosen separately from the one outside the form.
    const QString inside = text(form, "EditFondoForm");
    if (!inside.isEmpty())
        box += QStringLiteral("background-image:") +
               pagekit::MediaUrl(QStringLiteral("../media/"), shell::FileNamePart(inside)) +
               QStringLiteral(";background-position:") + text(form, "backPositionCabe") +
               QStringLiteral(";background-repeat:") + text(form, "backRepeatCabe") + QLatin1Char(';');
    else
        box += QStringLiteral("background:rgba(") + rgb(form, "fondoColorForm") + QLatin1Char(',') +
               alpha(number(form, "TransIBForm")) + QStringLiteral(");");
    if (checked(form, "TitSombraForm"))
        box += QStringLiteral("box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    lines.append(box + QLatin1Char('}'));
    lines.append(QStringLiteral("#fieldsArea{position:absolute;}"));
    // Each control may add one rule or two. A bad colour or opacity in any row throws from here
    // and ends the whole build.
    for (const DesignedControl &c : controls)
        lines += fieldRules(form, c, radius);

    const Bar bar = barOf(form);
    QString align;
    // The first ticked box wins. With none ticked the text stays empty, so the header has no
    // alignment of its own and inherits one.
    if (checked(form, "AlineaIz"))
        align = QStringLiteral("text-align: left;");
    else if (checked(form, "AlineaDe"))
        align = QStringLiteral("text-align: right;");
    else if (checked(form, "AlineaCe"))
        align = QStringLiteral("text-align: center;");
    else if (checked(form, "AlineaJu"))
        align = QStringLiteral("text-align: justify;");
    // The wide margin of 50 pixels keeps the header clear of a bar at the top, left or right, in
    // that order after the bottom bar, which needs none. CSS reads the four values as top, right,
    // bottom, left, so the left bar's 50 stands last.
    static const char *margins[] = {"margin:10px;", "margin:50px 10px 10px 10px;",
                                    "margin:10px 10px 10px 50px;", "margin:10px 50px 10px 10px;"};
    lines.append(QStringLiteral("#cabeceira{") + align + QLatin1String(margins[static_cast<int>(bar)]) +
                 QLatin1Char('}'));
    lines.append(QStringLiteral("#cabeceira h1{font-family:") +
                 pagekit::FontFamily(text(form, "TitFont"), QStringLiteral("fontTit")) +
                 QStringLiteral(";font-size:") + num(form, "titTama") +
                 QStringLiteral("px;margin:0px;color:") + colour(form, "TitColor") + QLatin1Char(';') +
                 (checked(form, "TitSombra")
                      ? QStringLiteral("text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);")
                      : QString()) +
                 (checked(form, "TitLinea") ? QStringLiteral("border-bottom-style: solid; "
                                                             "border-bottom-width: 1px; "
                                                             "border-bottom-color: black;")
                                            : QString()) +
                 QLatin1Char('}'));
    lines.append(QStringLiteral("#cabeceira p{font-family:") +
                 pagekit::FontFamily(statementFont(form), QStringLiteral("fontEnun")) +
                 QStringLiteral(";font-size:") + statementSize(form) +
                 QStringLiteral("px;margin:0px;padding-bottom:5px;}"));
    lines.append(QStringLiteral("input[type=checkbox]+label{margin-left:5px;}"));
    lines.append(QStringLiteral("input[type=radio] {margin: 5px 5px 0 0;}"));
    // Shows an element's caption, faded, for as long as the element is empty. The text comes from
    // the attribute and is not part of the content, so it disappears as soon as something is
    // inside.
    lines.append(QStringLiteral("[data-caption]:empty::before{content:attr(data-caption);opacity:0.7;}"));
    // The bar's rules close the sheet, so they win over earlier rules of equal weight.
    lines += barRules(form);
    return lines;
}

// The folder has to end in "/", because the file name is joined to it directly.
void WriteFormStylesheet(const formkit::Form &form, const QString &cssFolder)
{
    // All lines are built before the file is written. A colour or opacity that throws therefore
    // leaves an earlier stylesheet in the folder as it was, instead of a half-written one.
    pagekit::WriteLines(cssFolder + QStringLiteral("plexonForms.css"), FormStylesheetLines(form));
}

} // namespace server::formulario
