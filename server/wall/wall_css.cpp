#include "wall_css.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/font_face.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "shell/colors.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"
#include "wall_shell.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

namespace server::wall {

namespace {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

QString text(const formkit::Form &form, const char *name)
{
    return pagekit::FieldText(form, latin(name));
}

bool checked(const formkit::Form &form, const char *name)
{
    return pagekit::FieldChecked(form, latin(name));
}

// The dialog picture's background declarations; quoted in the body rule.
QString imageGroup(const formkit::Form &form, const WallShellOptions &options, bool quoted)
{
    const QString name = shell::FileNamePart(text(form, "FondoModal"));
    const QString address = QStringLiteral("../img/") + name;
    return QStringLiteral("background-image:url(%1);background-position:%2;background-repeat:%3;")
        .arg(quoted ? QLatin1Char('"') + address + QLatin1Char('"') : address,
             text(form, options.modalPosition), text(form, options.modalRepeat));
}

// Where the user's name lies in the bar, by its orientation and corner.
QString namePlacement(const formkit::Form &form)
{
    const bool vertical = pagekit::FieldIndex(form, QStringLiteral("posOrienta")) == 1;
    const bool left = checked(form, "RB_TL") || checked(form, "RB_BL");
    if (vertical)
        return left ? QStringLiteral("transform: rotate(270deg);margin:25px 0 25px 0;padding:0;")
                    : QStringLiteral("transform: rotate(90deg);margin:0 0 35px 0;padding:0 0 20px;");
    return QStringLiteral("margin:0 0 35px 0;padding: 0 0 20px;") +
           (left ? QStringLiteral("float:right;") : QStringLiteral("float:left;padding-right:5px;"));
}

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

QString ColourOf(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(latin(name));
    return shell::ColorToHtml(button ? button->buttonColor() : 0);
}

QString FamilyOf(const formkit::Form &form, const char *field, const QString &webFamily)
{
    const QString font = latin(field) == QLatin1String("FonteEnunciado") ? StatementFont(form)
                                                                          : text(form, field);
    return pagekit::FontFamily(font, webFamily);
}

QString StatementFont(const formkit::Form &form)
{
    auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    return frame ? frame->FonteEnunciado->text() : QString();
}

QStringList FaceOf(const formkit::Form &form, const char *field, const QString &family,
                   const QString &svgId)
{
    const QString font = latin(field) == QLatin1String("FonteEnunciado") ? StatementFont(form)
                                                                          : text(form, field);
    return pagekit::FontFaceRule(font, family, svgId);
}

QString CreditComment()
{
    return QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/");
}

QStringList NavBarCss(const formkit::Form &form, const WallShellOptions &options)
{
    const auto colour = [&form](const char *name) { return ColourOf(form, name); };
    const bool picture = !text(form, "FondoModal").isEmpty();
    const QString radius = pagekit::ButtonDown(form, "esquinaCurva") ? text(form, "radiusBotons")
                                                                     : QStringLiteral("0");
    const int opacity = pagekit::SpinValue(form, "Transparencia1");
    const QString shade =
        opacity >= 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(opacity);
    const QString titleSize = text(form, "modalFontSize");
    const QString dialogFont = FamilyOf(form, "modalFont", QStringLiteral("fontModal1"));
    const QString bodyFont = FamilyOf(form, "modalFontText", QStringLiteral("fontModal2"));
    const QString inputFont = FamilyOf(form, "FonteItems1", QStringLiteral("fontInputs"));
    const QString buttonLook = QStringLiteral(
        "font-family: \"Plexon_arrows\", Sans-Serif;font-size:%1;cursor:pointer;border:1px solid "
        "#666;color:%2;background-color:%3;opacity:1;box-shadow: 2px 2px 2px rgba(50, 50, 50, "
        "0.5);border-radius:%4;margin:0 5px 5px 0;padding:%5;");
    const QString hover =
        QStringLiteral("{box-shadow: 0px 0px 0px rgba(50, 50, 50, 0.5);color:%1;background-color:%2;}")
            .arg(colour("letraBoton"), colour("fondoBoton"));

    QStringList lines{CreditComment()};
    lines += FaceOf(form, "modalFont", QStringLiteral("fontModal1"));
    lines += FaceOf(form, "modalFontText", QStringLiteral("fontModal2"));
    lines += FaceOf(form, "FonteItems1", QStringLiteral("fontInputs"));
    if (options.secondInputFace)
        lines += FaceOf(form, "fonteItems2", QStringLiteral("fontInputs2"));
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
    lines << QStringLiteral(".butfontClose{") +
                 buttonLook.arg(QStringLiteral("7px"), colour("fondoBoton"), colour("letraBoton"),
                                QStringLiteral("10px"), QStringLiteral("2px 2px 0 2px")) +
                 QLatin1Char('}');
    lines << QStringLiteral(".butfontClose:hover") + hover;
    lines << QStringLiteral("#modal-background{display: none;position: fixed;top: 0;left: 0;width: "
                            "100%;height: 100%;background-color: rgba(0,0,0,%1);z-index: 1000;}")
                 .arg(shade);
    const QString boxColour = options.dialogBoxColour
                                  ? QStringLiteral("background-color: %1;").arg(colour("colorPax1"))
                                  : QStringLiteral("background-color: white;width: 500px;");
    lines << QStringLiteral("#modal-content{") +
                 (picture ? imageGroup(form, options, false)
                          : QStringLiteral("background-repeat:no-repeat;")) +
                 QStringLiteral("font-family: %1;%2border-radius: 5px;box-shadow: 0 0 20px 0 "
                                "#222;display: none;height: auto;padding: 0px;position: "
                                "absolute;z-index: 1000;}")
                     .arg(dialogFont, boxColour);
    lines << QStringLiteral("#modal-background.active, #modal-content.active {display: block;}");
    lines << QStringLiteral("#modalTit{font-weight: bold;font-size: %1px;width: calc(100% - %1px);"
                            "color: %2;border-top-left-radius: 5px;border-top-right-radius: "
                            "5px;padding: 10px 5px 5px 5px;background: linear-gradient(to top, %3, "
                            "%4);border-bottom: solid 1px #5B5B5B;cursor: move;%5}")
                 .arg(titleSize, colour("modalFontColor"), colour("modalBack2"),
                      colour("modalBack1"),
                      checked(form, "modalSombra") ? QStringLiteral("text-shadow: 2px 2px #FFFFFF;")
                                                   : QString());
    lines << QStringLiteral("#modalBody{") +
                 (picture ? imageGroup(form, options, true)
                          : QStringLiteral("background-color: %1;").arg(colour("colorPax1"))) +
                 QStringLiteral("padding: 5px;font-family: %1;font-size: %2px;color: %3;}")
                     .arg(bodyFont, text(form, "PesTama2"), colour("PesFontCor2"));
    lines << QStringLiteral("#modalBar{height: 25px;}");
    const QString accept = colour("cor_gardar");
    const QString cancel = colour("cor_cancelar");
    const QString glyph = colour("cor_cancelar1");
    lines << QStringLiteral(".green{width: 23px;margin: 0 5px 5px 0;padding-left: 3px;"
                            "background-color: %1 !important;color: %2 !important;}")
                 .arg(accept, glyph);
    lines << QStringLiteral(".green:hover{background-color: %1 !important;color: %2 !important;}")
                 .arg(glyph, accept);
    lines << QStringLiteral(".red{width: 23px;margin: 0 0 5px 5px;padding-left: 3px;"
                            "background-color: %1 !important;color: %2 !important;}")
                 .arg(cancel, glyph);
    lines << QStringLiteral(".red:hover{background-color: %1 !important;color: %2 !important;}")
                 .arg(glyph, cancel);
    lines << QStringLiteral("#pusN{") + namePlacement(form) +
                 QStringLiteral("font-size: 16px;width: auto;}");
    lines << QStringLiteral(
        "#alertDiv{background-color: rgba(215, 44, 44, 0.2);color: red;width: calc( 100% - 30px "
        ");display: inline-block;margin: 0;margin-top: 5px;padding: 10px 5px 5px 5px;border: "
        "solid 1px;border-radius: 5px;}");
    lines << QStringLiteral("#alertIco{font-family: \"Plexon_arrows\", Sans-Serif;float: "
                            "left;font-size: 24px;margin: 0;}");
    lines << QStringLiteral("#errorMen{text-align: center;font-size: 16px;margin: 0 0 0 "
                            "10px;font-family: %1;}")
                 .arg(inputFont);
    QString animation = QStringLiteral("#alertDiv{");
    for (const char *prefix : {"", "-webkit-", "-moz-", "-o-", "-ms-"})
        animation += QStringLiteral("%1animation: animationFrames linear 1s;%1animation-iteration-"
                                    "count: 1;%1transform-origin: 50% 50%;")
                         .arg(latin(prefix));
    lines << animation + QLatin1Char('}');
    lines += shakeFrames();
    return lines;
}

void WriteNavBarCss(const formkit::Form &form, const WallShellOptions &options,
                    const QString &siteFolder)
{
    QDir().mkpath(siteFolder + QStringLiteral("css"));
    pagekit::WriteLines(siteFolder + QStringLiteral("css/plexonNavBar.css"), NavBarCss(form, options));
}

} // namespace server::wall
