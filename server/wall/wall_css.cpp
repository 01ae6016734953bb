/*
 * Turns the design fields of an editor form into the style rules of a wall site. Small helpers
 * read a field as a colour, a font family or a whole declaration, and several give an empty string
 * when their option is off, so the larger functions can splice the result straight into a rule.
 * NavBarCss builds the sheet of the bar, the dialog and the login box, and WriteNavBarCss saves
 * it; EntryPageCss, HeadingCss and FormCss hand their lines back to the caller. Family names such
 * as fontModal1 tie a face declared through FaceOf to the rules that use it through FamilyOf, so
 * both must get the same name. Nothing is remembered between calls: the form is read anew.
 */
#include "wall_css.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/font_face.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_fields.h"
#include "shell/colors.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"
#include "wall_shell.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

namespace server::wall {

namespace {

using namespace server::fields;

using server::fields::latin;

// The dialog picture's background declarations; quoted in the body rule.
QString imageGroup(const formkit::Form &form, const WallShellOptions &options, bool quoted)
{
    // Only the file name of the chosen picture is kept. The address is relative to the style sheet
    // in css, so the picture has to lie in the img folder beside it.
    const QString name = shell::FileNamePart(text(form, "FondoModal"));
    const QString address = QStringLiteral("../img/") + name;
    // The three values go into one arg call, which fills the places in a single pass: a file name
    // that itself holds %2 is left as it is. Chained calls would replace inside it.
    return QStringLiteral("background-image:url(%1);background-position:%2;background-repeat:%3;")
        .arg(quoted ? QLatin1Char('"') + address + QLatin1Char('"') : address,
             text(form, options.modalPosition), text(form, options.modalRepeat));
}

// Where the user's name lies in the bar, by its orientation and corner.
QString namePlacement(const formkit::Form &form)
{
    // Index 1 is the vertical bar; another index, also that of no choice, takes the horizontal
    // placement at the end.
    const bool vertical = pagekit::FieldIndex(form, QStringLiteral("posOrienta")) == 1;
    // Left means the top or the bottom left corner. With neither checked the bar counts as lying
    // on the right.
    const bool left = checked(form, "RB_TL") || checked(form, "RB_BL");
    if (vertical)
        return left ? QStringLiteral("transform: rotate(270deg);margin:25px 0 25px 0;padding:0;")
                    : QStringLiteral("transform: rotate(90deg);margin:0 0 35px 0;padding:0 0 20px;");
    // In a horizontal bar the name floats away from the corner: a left corner sends it right, a
    // right corner sends it left with 5px of space after it.
    return QStringLiteral("margin:0 0 35px 0;padding: 0 0 20px;") +
           (left ? QStringLiteral("float:right;") : QStringLiteral("float:left;padding-right:5px;"));
}

// Each entry of the table yields thirteen lines: the opening, eleven steps from 0% to 100%, and
// the closing brace.
QStringList shakeFrames()
{
    QStringList lines;
    const struct
    {
        const char *opening, *prefix;
    } kinds[] = {{"keyframes animationFrames{", ""},
                 {"-moz-keyframes animationFrames{", "-moz-"},
                 {"-webkit-keyframes animationFrames {", "-webkit-"},
                 {"-o-keyframes animationFrames{", "-o-"},
                 {"@-ms-keyframes animationFrames{", "-ms-"}};
    for (const auto &kind : kinds) {
        lines << latin(kind.opening);
        for (int step = 0; step <= 100; step += 10) {
            // Both ends rest at 0 so that the box starts and finishes in its own place. Between
            // them the side alternates: step 10 gives 1, odd, so -10px; step 20 gives 2, even, so
            // 10px; step 90 gives 9, so -10px again.
            const int x = step == 0 || step == 100 ? 0 : (step / 10) % 2 ? -10 : 10;
            lines << QStringLiteral("  %1% {%2transform:  translate(%3px,0px)  ;}")
                         .arg(step)
                         .arg(latin(kind.prefix))
                         .arg(x);
        }
        lines << QStringLiteral("}");
    }
    return lines;
}

} // namespace

// A name without a colour button on the form is taken as colour value 0, so the rule that asks
// still gets a colour.
QString ColourOf(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(latin(name));
    return shell::ColorToHtml(button ? button->buttonColor() : 0);
}

// FonteEnunciado is not read like the other fields: its text comes from the statement's memo frame
// through StatementFont. webFamily is the name under which the page declares the font, and must
// equal the family given to FaceOf.
QString FamilyOf(const formkit::Form &form, const char *field, const QString &webFamily)
{
    const QString font = latin(field) == QLatin1String("FonteEnunciado") ? StatementFont(form)
                                                                          : text(form, field);
    return pagekit::FontFamily(font, webFamily);
}

// A form without the memo frame gives an empty font name, which FamilyOf and FaceOf pass on as it
// is.
QString StatementFont(const formkit::Form &form)
{
    auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    return frame ? frame->FonteEnunciado->text() : QString();
}

// Chooses the source of the font name by the same test as FamilyOf. Keep the two alike, or the
// face declared and the family used would come from different fonts.
QStringList FaceOf(const formkit::Form &form, const char *field, const QString &family,
                   const QString &svgId)
{
    const QString font = latin(field) == QLatin1String("FonteEnunciado") ? StatementFont(form)
                                                                          : text(form, field);
    return pagekit::FontFaceRule(font, family, svgId);
}

// The credit line must not hold the closing mark of a CSS comment, or the rest of it would be read
// as rules.
QString CreditComment()
{
    return QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/");
}

// The options name the fields that hold the picture's position and repeat, and decide on the
// second input face and the dialog's box colour; the other values come from the form. The order of
// the lines matters where two rules of equal weight meet on one element, since the later one wins
// there.
QStringList NavBarCss(const formkit::Form &form, const WallShellOptions &options)
{
    const auto colour = [&form](const char *name) { return ColourOf(form, name); };
    const bool picture = !text(form, "FondoModal").isEmpty();
    // Held as a bare number, so the rules that use it add px themselves: square corners come out
    // as 0px.
    const QString radius = pagekit::ButtonDown(form, "esquinaCurva") ? text(form, "radiusBotons")
                                                                     : QStringLiteral("0");
    // The field counts tenths: 7 becomes 0.7, and 10 or more becomes 1. Putting the number after
    // the point works only for the single digits 0 to 9, which is why 10 has its own case.
    const int opacity = pagekit::SpinValue(form, "Transparencia1");
    const QString shade =
        opacity >= 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(opacity);
    const QString titleSize = text(form, "modalFontSize");
    const QString dialogFont = FamilyOf(form, "modalFont", QStringLiteral("fontModal1"));
    const QString bodyFont = FamilyOf(form, "modalFontText", QStringLiteral("fontModal2"));
    const QString inputFont = FamilyOf(form, "FonteItems1", QStringLiteral("fontInputs"));
    // A template with five places: font size, text colour, background, corner radius and padding.
    // arg returns a filled copy, so the same template serves both button classes below.
    const QString buttonLook = QStringLiteral(
        "font-family: \"Plexon_arrows\", Sans-Serif;font-size:%1;cursor:pointer;border:1px solid "
        "#666;color:%2;background-color:%3;opacity:1;box-shadow: 2px 2px 2px rgba(50, 50, 50, "
        "0.5);border-radius:%4;margin:0 5px 5px 0;padding:%5;");
    // Swaps the resting colours: the buttons show fondoBoton on letraBoton, and under the pointer
    // letraBoton on fondoBoton, with the shadow drawn in.
    const QString hover =
        QStringLiteral("{box-shadow: 0px 0px 0px rgba(50, 50, 50, 0.5);color:%1;background-color:%2;}")
            .arg(colour("letraBoton"), colour("fondoBoton"));

    QStringList lines{CreditComment()};
    lines += FaceOf(form, "modalFont", QStringLiteral("fontModal1"));
    lines += FaceOf(form, "modalFontText", QStringLiteral("fontModal2"));
    lines += FaceOf(form, "FonteItems1", QStringLiteral("fontInputs"));
    // The face is only declared here; none of the rules below uses fontInputs2.
    if (options.secondInputFace)
        lines += FaceOf(form, "fonteItems2", QStringLiteral("fontInputs2"));
    // The first src, a lone eot address, is for old Internet Explorer; a browser that understands
    // the second src lets it replace the first. These addresses are relative to the sheet, so the
    // fonts folder belongs inside css, unlike the pictures.
    lines << QStringLiteral(
        "@font-face {font-family: \"Plexon_arrows\";src: "
        "url(\"fonts/plexonArrows/Plexon_arrows.eot\");src: local(\"?\"), "
        "url(\"fonts/plexonArrows/Plexon_arrows.woff\") "
        "format(\"woff\"),url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), "
        "url(\"fonts/plexonArrows/Plexon_arrows.svg\") format(\"svg\");font-weight: "
        "normal;font-style: normal;}");
    lines << QStringLiteral(".butfont{") +
                 buttonLook.arg(QStringLiteral("22px"), colour("fondoBoton"), colour("letraBoton"),
                                radius + QStringLiteral("px"), QStringLiteral("3px")) +
                 QLatin1Char('}');
    lines << QStringLiteral(".butfont:hover") + hover;
    lines << QStringLiteral(".butRi{float:right;}");
    lines << QStringLiteral(".butLe{float:left;}");
    // The closing button has a fixed radius of 10px, so esquinaCurva and radiusBotons do not reach
    // it.
    lines << QStringLiteral(".butfontClose{") +
                 buttonLook.arg(QStringLiteral("7px"), colour("fondoBoton"), colour("letraBoton"),
                                QStringLiteral("10px"), QStringLiteral("2px 2px 0 2px")) +
                 QLatin1Char('}');
    lines << QStringLiteral(".butfontClose:hover") + hover;
    // The shade is the alpha of a black layer over the whole window: 0.7 gives rgba(0,0,0,0.7).
    // The layer stays hidden until it gets the class active.
    lines << QStringLiteral("#modal-background{display: none;position: fixed;top: 0;left: 0;width: "
                            "100%;height: 100%;background-color: rgba(0,0,0,%1);z-index: 1000;}")
                 .arg(shade);
    // The fixed width of 500px belongs to the white box only. With dialogBoxColour set the rule
    // gives no width, so another rule or the content decides it.
    const QString boxColour = options.dialogBoxColour
                                  ? QStringLiteral("background-color: %1;").arg(colour("colorPax1"))
                                  : QStringLiteral("background-color: white;width: 500px;");
    // A call binds tighter than the plus sign, so this arg fills only the last literal. The
    // picture's declarations are joined on afterwards and never searched for places to fill.
    lines << QStringLiteral("#modal-content{") +
                 (picture ? imageGroup(form, options, false)
                          : QStringLiteral("background-repeat:no-repeat;")) +
                 QStringLiteral("font-family: %1;%2border-radius: 5px;box-shadow: 0 0 20px 0 "
                                "#222;display: none;height: auto;padding: 0px;position: "
                                "absolute;z-index: 1000;}")
                     .arg(dialogFont, boxColour);
    // An id with a class outweighs the id alone, so active beats display: none wherever this rule
    // stands.
    lines << QStringLiteral("#modal-background.active, #modal-content.active {display: block;}");
    // The title size fills two places: 18 gives font-size: 18px and width: calc(100% - 18px). The
    // other percent sign survives because arg looks for a digit after it. Without modalSombra the
    // last place becomes empty.
    lines << QStringLiteral("#modalTit{font-weight: bold;font-size: %1px;width: calc(100% - %1px);"
                            "color: %2;border-top-left-radius: 5px;border-top-right-radius: "
                            "5px;padding: 10px 5px 5px 5px;background: linear-gradient(to top, %3, "
                            "%4);border-bottom: solid 1px #5B5B5B;cursor: move;%5}")
                 .arg(titleSize, colour("modalFontColor"), colour("modalBack2"),
                      colour("modalBack1"),
                      checked(form, "modalSombra") ? QStringLiteral("text-shadow: 2px 2px #FFFFFF;")
                                                   : QString());
    // A picture takes the place of the background colour: once FondoModal is filled, this rule no
    // longer names colorPax1.
    lines << QStringLiteral("#modalBody{") +
                 (picture ? imageGroup(form, options, true)
                          : QStringLiteral("background-color: %1;").arg(colour("colorPax1"))) +
                 QStringLiteral("padding: 5px;font-family: %1;font-size: %2px;color: %3;}")
                     .arg(bodyFont, text(form, "PesTama2"), colour("PesFontCor2"));
    lines << QStringLiteral("#modalBar{height: 25px;}");
    const QString accept = colour("cor_gardar");
    const QString cancel = colour("cor_cancelar");
    // One glyph colour serves both the accept and the cancel button, so changing cor_cancelar1
    // changes both.
    const QString glyph = colour("cor_cancelar1");
    // The !important keeps these colours ahead of .butfont and .butfont:hover on an element that
    // also has that class; by weight alone the hover rule would win over .green.
    lines << QStringLiteral(".green{width: 23px;margin: 0 5px 5px 0;padding-left: 3px;"
                            "background-color: %1 !important;color: %2 !important;}")
                 .arg(accept, glyph);
    // The same two colours in reverse order: the glyph colour fills the button and the accept
    // colour draws the glyph.
    lines << QStringLiteral(".green:hover{background-color: %1 !important;color: %2 !important;}")
                 .arg(glyph, accept);
    lines << QStringLiteral(".red{width: 23px;margin: 0 0 5px 5px;padding-left: 3px;"
                            "background-color: %1 !important;color: %2 !important;}")
                 .arg(cancel, glyph);
    lines << QStringLiteral(".red:hover{background-color: %1 !important;color: %2 !important;}")
                 .arg(glyph, cancel);
    // The placement ends with a semicolon in each of its cases, which the declarations joined
    // after it rely on.
    lines << QStringLiteral("#pusN{") + namePlacement(form) +
                 QStringLiteral("font-size: 16px;width: auto;}");
    // What a visitor of a page that is not public reads in place of the entries, and its login.
    lines << QStringLiteral(
                 "#plxLoginFirst{position: relative;z-index: 10;max-width: 480px;margin: 40px auto;"
                 "padding: 10px 15px;text-align: center;border-radius: 5px;box-shadow: 0 0 10px 0 "
                 "#222;background-color: %1;font-family: %2;font-size: %3px;color: %4;}")
                 .arg(colour("colorPax1"), bodyFont, text(form, "PesTama2"), colour("PesFontCor2"));
    // Shares the corner radius and the resting colours of .butfont, but takes the font of the
    // input fields instead of the arrows font.
    lines << QStringLiteral(
                 "#plxLoginFirstBut{font-family: %1;font-size: 16px;cursor: pointer;padding: 5px "
                 "15px;border: 1px solid #666;border-radius: %2px;color: %3;background-color: %4;}")
                 .arg(inputFont, radius, colour("fondoBoton"), colour("letraBoton"));
    lines << QStringLiteral(
        "#alertDiv{background-color: rgba(215, 44, 44, 0.2);color: red;width: calc( 100% - 30px "
        ");display: inline-block;margin: 0;margin-top: 5px;padding: 10px 5px 5px 5px;border: "
        "solid 1px;border-radius: 5px;}");
    lines << QStringLiteral("#alertIco{font-family: \"Plexon_arrows\", Sans-Serif;float: "
                            "left;font-size: 24px;margin: 0;}");
    lines << QStringLiteral("#errorMen{text-align: center;font-size: 16px;margin: 0 0 0 "
                            "10px;font-family: %1;}")
                 .arg(inputFont);
    // A second rule for #alertDiv, adding to the look given above. The name animationFrames must
    // stay the same as in the openings of shakeFrames.
    QString animation = QStringLiteral("#alertDiv{");
    // The empty prefix gives the plain properties, the others their vendor forms; %1 stands three
    // times, and one arg call fills all three. The percent signs in 50% 50% stay, having no digit
    // right after them.
    for (const char *prefix : {"", "-webkit-", "-moz-", "-o-", "-ms-"})
        animation += QStringLiteral("%1animation: animationFrames linear 1s;%1animation-iteration-"
                                    "count: 1;%1transform-origin: 50% 50%;")
                         .arg(latin(prefix));
    lines << animation + QLatin1Char('}');
    lines += shakeFrames();
    return lines;
}

// Lets an optional declaration stand inside an arg list: when it is off, its place in the rule
// becomes empty. The declaration has to bring its own semicolon.
QString When(bool on, const QString &declaration)
{
    return on ? declaration : QString();
}

// The counterpart of imageGroup for any picture field, without quotes. With no picture it gives
// nothing at all, not even a repeat.
QString PictureCss(const formkit::Form &form, const char *field, const char *position,
                   const char *repeat)
{
    const QString path = fields::text(form, field);
    if (path.isEmpty())
        return {};
    return QStringLiteral("background-image:url(../img/%1);background-position:%2;background-repeat:%3;")
        .arg(shell::FileNamePart(path), fields::text(form, position), fields::text(form, repeat));
}

// Complements PictureCss: for the same field exactly one of the two yields text, so a rule that
// joins both gets one background-repeat, the chosen one with a picture and no-repeat without.
QString NoRepeatWithout(const formkit::Form &form, const char *field)
{
    return When(fields::text(form, field).isEmpty(), QStringLiteral("background-repeat:no-repeat;"));
}

// Declares no font face itself: the families fontModal2 and fontInputs used here and in FormCss
// are declared by NavBarCss. In the chains of <<, an arg call fills only the literal it is
// attached to.
QStringList EntryPageCss(const formkit::Form &form)
{
    QStringList lines;
    lines << QStringLiteral("#main{margin:0 auto;position:relative;z-index:10;padding:5px; height: "
                            "calc(100% - 170px);overflow-y: visible;}")
          << QStringLiteral("#entraDatos{width:calc(100% - 30px)}")
          << QStringLiteral("#traballos{text-align: justify; padding: 0 0 0 10px;}")
          << QStringLiteral("#traballos p{font-size:%1;font-family:%2;color:%3;}")
                 .arg(px(form, "PesTama2"), FamilyOf(form, "modalFontText", QStringLiteral("fontModal2")),
                      ColourOf(form, "PesFontCor2"));
    lines << QStringLiteral("#cabe_form{float:right;width:25%;padding-left:5px;padding-right:5px;"
                            "padding-bottom:5px;text-align:right;}")
          << QStringLiteral("#cabe_form p{margin-top:5px;margin-bottom:5px;}")
          << QStringLiteral("#datos_form{padding-left: 30px;}") << QStringLiteral(".clear{clear:both;}")
          << QStringLiteral("fieldset{border:none;padding:0px;margin:0px;height:250px;}")
          << QStringLiteral("#procesador{width:calc(100% - 440px);}")
          << QStringLiteral("#datos_esquerda{float:left;}") << QStringLiteral("#divFull{height: 100%;}");
    lines += FormCss(form);
    // Comes after FormCss and carries one class more in its selectors, so the outline here beats
    // the outline:none that FormCss sets on focus.
    lines << QStringLiteral(".no-boxshadow .formLogin input[type=text]:focus,.no-boxshadow "
                            ".formLogin input[type=password]:focus {outline: 1px solid white;}")
          << QStringLiteral(".no-placeholder .formLogin label {display: block;}")
          << QStringLiteral("#border_color, #back_color{width:35px; height: 30px; padding: 2px;}")
          << QStringLiteral("input, label {display:block;}")
          << QStringLiteral(".ui-widget{font-size: 14px; border-radius: 4px;}");
    return lines;
}

// siteFolder must end with a separator, because css is appended directly: out/site/ gives
// out/site/css, while out/site would give out/sitecss.
void WriteNavBarCss(const formkit::Form &form, const WallShellOptions &options,
                    const QString &siteFolder)
{
    // Creates missing parent folders too, and succeeds when the folder is already there, so
    // publishing again does no harm.
    QDir().mkpath(siteFolder + QStringLiteral("css"));
    pagekit::WriteLines(siteFolder + QStringLiteral("css/plexonNavBar.css"), NavBarCss(form, options));
}


namespace {


const QString TextShadow = QStringLiteral("text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);");

// "left", "right" or "center" by the checked one of three radio buttons, else "justify".
QString headingAlignment(const formkit::Form &form, const char *left, const char *right,
                         const char *centre)
{
    // The buttons are asked in the order left, right, centre, and the first one checked decides.
    if (checked(form, left))
        return QStringLiteral("left");
    if (checked(form, right))
        return QStringLiteral("right");
    if (checked(form, centre))
        return QStringLiteral("center");
    return QStringLiteral("justify");
}

} // namespace

// Gives nothing while the box is unchecked, so the style, width and colour fields count only with
// it on. side completes the property name: bottom leads to border-bottom. The width brings its
// unit from px.
QString UnderlineCss(const formkit::Form &form, const char *box, const char *style, const char *width,
                     const char *colour, const char *side)
{
    if (!checked(form, box))
        return {};
    return QStringLiteral("border-%1: %2 %3 %4;")
        .arg(latin(side), text(form, style), px(form, width), ColourOf(form, colour));
}

// Makes one rule for the title and one for the statement below it. The shadow and the line vanish
// from a rule when their boxes are off. The families fontTit and fontEnun are only used here, so
// the page needs faces declared under exactly these names. The statement's font passes through the
// special case in FamilyOf.
QStringList HeadingCss(const formkit::Form &form)
{
    return {
        QStringLiteral("#header h1{text-align:%1;font-family:%2;font-size:%3;margin:0px;"
                       "font-weight:normal;color:%4;%5%6}")
            .arg(headingAlignment(form, "AliEsquerdaTit", "AliDereitaTit", "AliCentroTit"),
                 FamilyOf(form, "TitFont", QStringLiteral("fontTit")), px(form, "titTama"),
                 ColourOf(form, "TitColor"), When(checked(form, "TitSombra"), TextShadow),
                 UnderlineCss(form, "haiLineaTit", "borderSeleTit", "anchoLineaTit", "colorBordeTit")),
        QStringLiteral("#header p{text-align:%1;font-family:%2;margin:0px;padding-bottom:5px;%3"
                       "line-height:%4;}")
            .arg(headingAlignment(form, "AliEsquerdaEnu", "AliDereitaEnu", "AliCentroEnu"),
                 FamilyOf(form, "FonteEnunciado", QStringLiteral("fontEnun")),
                 UnderlineCss(form, "haiLineaEnu", "borderSeleEnu", "anchoLineaEnu", "colorBordeEnu"),
                 px(form, "espacioLineas")),
    };
}

// The fields have two colours: the quiet one for the border, text and placeholder at rest, the
// strong one for the border under the pointer and the text being typed. TitSombra2 governs both
// the shadow of the boxes and that of the placeholders.
QStringList FormCss(const formkit::Form &form)
{
    const QString inputFont = FamilyOf(form, "FonteItems1", QStringLiteral("fontInputs"));
    const QString textFont = FamilyOf(form, "modalFontText", QStringLiteral("fontModal2"));
    const QString size = px(form, "DatosFonteTama");
    const QString quiet = ColourOf(form, "DatosCor2");
    const QString strong = ColourOf(form, "DatosCor1");
    const bool shadows = checked(form, "TitSombra2");
    QStringList lines;
    lines << QStringLiteral("#datos_form{font-size:%1;font-family:%2;}").arg(size, inputFont);
    lines << QStringLiteral("#datos_form label{font-size:%1;font-family:%2;%3%4}")
                 .arg(px(form, "TamaLabel"), textFont,
                      When(checked(form, "LabelItalica"), QStringLiteral("font-style:italic;")),
                      When(checked(form, "LabelNegrilla"), QStringLiteral("font-weight:bold;")));
    lines << QStringLiteral(".formLogin{padding:10px;position:relative;font-family:%1;float:left;"
                            "font-size:%2;}")
                 .arg(inputFont, size);
    // This line, the next and the block after them form one rule. A line put between them would
    // break the selector list.
    lines << QStringLiteral(".formLogin input[type=text],");
    lines << QStringLiteral(".formLogin input[type=password]");
    // The quiet colour fills two places, the border and the text. The optional shadow stands
    // between complete declarations, so leaving it out does not disturb its neighbours.
    lines << QStringLiteral("{width:calc(100% - 30px);padding:8px 4px 8px 10px;margin-bottom:15px;"
                            "border:1px solid %1;border-radius:4px;%2color:%1;font-size:%3;"
                            "background-color:%4;float:left;}")
                 .arg(quiet,
                      When(shadows, QStringLiteral("box-shadow: 2px 2px 10px 0px rgba(50, 50, 50, "
                                                   "0.75);")),
                      size, ColourOf(form, "DatosFondoCor"));
    // Each placeholder selector gets a rule of its own, because a browser drops a whole rule when
    // its selector list holds one it does not know. Joined in one list, they could all be lost.
    for (const char *placeholder : {"::-webkit-input-placeholder", "::-moz-placeholder",
                                    ":-moz-placeholder", ":-ms-input-placeholder"})
        lines << QStringLiteral(".formLogin input%1{color:%2;%3}")
                     .arg(latin(placeholder), quiet,
                          When(shadows, QStringLiteral("text-shadow: 0 1px 0 rgba(255,255,255,0.15);")));
    lines << QStringLiteral(".formLogin input[type=text]:hover,.formLogin "
                            "input[type=password]:hover{border-color:%1;}")
                 .arg(strong);
    // Has the same weight as the hover rule and must follow it: a field both focused and under the
    // pointer then shows the quiet border of this rule, not the strong one.
    lines << QStringLiteral(".formLogin input[type=text]:focus,.formLogin "
                            "input[type=password]:focus,.formLogin input[type=submit]:focus{"
                            "outline:none;border-color:%1;box-shadow: inset 2px 2px 10px 0px "
                            "rgba(50, 50, 50, 0.75);color:%2;}")
                 .arg(quiet, strong);
    return lines;
}


// The first of the three buttons is never asked: a flat background is what remains when neither of
// the others is down. If both are down, the linear gradient wins. The second colour has no effect
// on a flat background.
QString BackgroundGroup(const formkit::Form &form, const std::array<const char *, 3> &buttons,
                        const char *first, const char *second)
{
    const QString c1 = ColourOf(form, first);
    const QString c2 = ColourOf(form, second);
    const auto gradients = [&](const QStringList &forms) {
        // The plain colour comes first as a fallback. A browser skips the background lines it
        // cannot read and keeps the last one it can, so the standard form has to be the last in
        // each list.
        QString lines = QStringLiteral("background:%1;").arg(c1);
        // For #112233 and #445566 the first linear form becomes
        // background:-webkit-linear-gradient(#112233,#445566); and the colours keep this order in
        // the others.
        for (const QString &gradient : forms)
            lines += QStringLiteral("background:") + gradient.arg(c1, c2) + QLatin1Char(';');
        return lines;
    };
    if (pagekit::ButtonDown(form, buttons[1]))
        return gradients({QStringLiteral("-webkit-linear-gradient(%1,%2)"),
                          QStringLiteral("-moz-linear-gradient(top, %1, %2)"),
                          QStringLiteral("-ms-linear-gradient(%1, %2)"),
                          QStringLiteral("-o-linear-gradient(%1, %2)"),
                          QStringLiteral("linear-gradient(to bottom, %1, %2)")});
    if (pagekit::ButtonDown(form, buttons[2]))
        return gradients({QStringLiteral("-webkit-radial-gradient(center, ellipse, %1,%2)"),
                          QStringLiteral("-moz-radial-gradient(center, ellipse, %1, %2)"),
                          QStringLiteral("-ms-radial-gradient(center, ellipse, %1, %2)"),
                          QStringLiteral("-o-radial-gradient(center, ellipse, %1, %2)"),
                          QStringLiteral("radial-gradient(ellipse at center center, %1, %2)")});
    // Sets only the colour, while the gradient branches use the background shorthand, which also
    // resets a picture declared earlier in the same rule.
    return QStringLiteral("background-color:%1;").arg(c1);
}

} // namespace server::wall
