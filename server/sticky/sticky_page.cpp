#include "sticky_page.h"

#include "formkit/form.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_fields.h"
#include "server/frame/server_frame.h"
#include "server/wall/wall_css.h"
#include "server/wall/wall_publish.h"
#include "shell/product.h"
#include "sticky_editor.h"
#include "shell/paths.h"

#include <QDir>
#include <algorithm>

namespace server::sticky {

namespace {

using namespace server::fields;

using server::wall::ColourOf;
using server::wall::FamilyOf;
using server::wall::When;

using server::fields::latin;

const QString TextShadow = QStringLiteral("text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);");
const QString NoteShadow = QStringLiteral("box-shadow: 4px 4px 5px 0px rgba(50, 50, 50, 0.5);");



// The alignment of a note's text by the checked one of prefix + Justify, Center, Left, Right.
QString noteAlignment(const formkit::Form &form, const char *prefix)
{
    for (const char *side : {"Justify", "Center", "Left", "Right"})
        if (pagekit::FieldChecked(form, latin(prefix) + latin(side)))
            return latin(side).toLower();
    return QStringLiteral("justify");
}


QStringList background(const formkit::Form &form)
{
    const bool scroll = checked(form, "Scroll");
    const QString overflow = scroll ? QStringLiteral("overflow:auto;") : QStringLiteral("overflow:hidden;");
    const QString picture = text(form, "EditFondoNote");
    QString html = QStringLiteral("html{padding:5px;");
    if (!picture.isEmpty())
        html += QStringLiteral("background-image:url(../img/%1);background-position:%2;"
                               "background-repeat:%3;")
                    .arg(shell::FileNamePart(picture), text(form, "backPositionCabeNote"),
                         text(form, "backRepeatCabeNote"));
    html += server::wall::BackgroundGroup(form, {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"},
                                          "cFondoPrincipal", "cFondoSecundario");
    if (picture.isEmpty())
        html += QStringLiteral("background-repeat:no-repeat;");
    html += overflow +
            QStringLiteral("margin:0;height:100%;width:100%;background-attachment:fixed;}");
    return {scroll ? QStringLiteral("body{overflow:auto;height:100%;width:100%;}")
                   : QStringLiteral("body{overflow:hidden;height:100%;width:100%;}"),
            html};
}


QString noteColours(const formkit::Form &form)
{
    return QStringLiteral("float:left;margin-left:5px;margin-top:5px;background-color:%1;"
                          "border-color:%2;}")
        .arg(ColourOf(form, "InputBackColor"), ColourOf(form, "InputBorderColor"));
}

QStringList freeNotes(const formkit::Form &form)
{
    const QString titleFont = FamilyOf(form, "fonteItems", QStringLiteral("fontItems"));
    return {
        QStringLiteral("\
.note{height:%1;padding:5px;width:%2;position:relative;overflow:hidden;cursor:move;%3%4")
                .arg(px(form, "PantaY"), px(form, "PantaX"),
                     When(pagekit::ButtonDown(form, "esquinaCurvaNote"),
                          QStringLiteral("border-radius:%1;").arg(px(form, "radiusNote"))),
                     When(checked(form, "HaiSombraNote"), NoteShadow)) +
            noteColours(form),
        QStringLiteral("span.data{display:none; }"),
        QStringLiteral(".palabra{width:100%;position:relative !important;font-family:%1;"
                       "font-size:%2;font-style:normal;float:left;clear:both;color:%3;padding:0px;"
                       "margin:0px;%4%5text-align:%6;overflow-wrap:anywhere;}")
            .arg(titleFont, px(form, "tamaItems"), ColourOf(form, "colorItems"),
                 When(checked(form, "haiSombraItems"), TextShadow),
                 When(checked(form, "NegritaItem"), QStringLiteral("font-weight:bold;")),
                 noteAlignment(form, "palAlign")),
        QStringLiteral(".descri{margin-top:2px;position:relative !important;font-family:%1;"
                       "font-size:%2;color:%3;font-weight:normal;font-style:normal;"
                       "text-align:justify;float:left;clear:left;width:100%;%4text-align:%5;"
                       "overflow-wrap:anywhere;}")
            .arg(FamilyOf(form, "fonteForm", QStringLiteral("fontForm")), px(form, "tamaForm"),
                 ColourOf(form, "colorForm"),
                 server::wall::UnderlineCss(form, "barraSepa", "BorderStyleTitulo", "tamaLine", "cBordeLinea", "top"),
                 noteAlignment(form, "desAlign")),
        QStringLiteral(".author{bottom:10px;color:%1;font-family:%2;font-size:%3;"
                       "font-weight:normal;position:absolute;width:calc( 100% - 10px);%4"
                       "text-align:%5;}")
            .arg(ColourOf(form, "colorAutor"),
                 FamilyOf(form, "fonteAutor", QStringLiteral("fontAutor")), px(form, "tamaAutor"),
                 When(checked(form, "ItalicaPe"), QStringLiteral("font-style:italic;")),
                 noteAlignment(form, "autAlign")),
    };
}

QStringList tabbedNotes(const formkit::Form &form)
{
    const QString font = FamilyOf(form, "fonteItems2", QStringLiteral("fontItems2"));
    const QString size = px(form, "tamaItems2");
    const QString colour = ColourOf(form, "colorItems2");
    return {
        QStringLiteral(".note{display:block;height:auto;padding:5px;width:calc( 100% - 20px);"
                       "overflow:hidden;font-family:%1;font-size:%2;color:%3;%4%5%6")
                .arg(font, size, colour, When(checked(form, "HaiSombraTab"), NoteShadow),
                     When(checked(form, "haiSombraItems2"), TextShadow),
                     When(checked(form, "NegritaItem2"), QStringLiteral("font-weight:bold;"))) +
            noteColours(form),
        QStringLiteral("span.data{display:none; }"),
        QStringLiteral(".palabra{text-align:justify;margin:0 0 2px 0;font-family:%1;font-size:%2;"
                       "font-style:normal;float:left;clear:both;color:%3;padding:5px;overflow-wrap:anywhere;}")
            .arg(font, size, colour),
        QStringLiteral(".descri{float:left;margin-top:2px;font-family:%1;font-size:%2;color:%3;"
                       "font-weight:normal;font-style:normal;text-align:justify;clear:left;"
                       "width:100%;overflow-wrap:anywhere;}")
            .arg(font, size, colour),
        QStringLiteral(".author{color:%1;font-family:%2;font-size:%3;font-weight:normal;"
                       "float:right;%4}")
            .arg(ColourOf(form, "colorAutor2"),
                 FamilyOf(form, "fonteAutor2", QStringLiteral("fontAutor2")), px(form, "tamaAutor2"),
                 When(checked(form, "ItalicaPe2"), QStringLiteral("font-style:italic;"))),
    };
}


QStringList tabs(const formkit::Form &form)
{
    const QString light = ColourOf(form, "PesCor1");
    const QString dark = ColourOf(form, "PesCor2");
    return {
        QStringLiteral("#tabs{overflow:hidden;width:100%;margin:0;padding:0;list-style:none;"
                       "border-bottom:1px solid;%1}")
            .arg(When(checked(form, "haiFondoTab"),
                      QStringLiteral("background:linear-gradient(to top, %1, #fff);")
                          .arg(ColourOf(form, "PesFondo")))),
        QStringLiteral("#tabs li{float:left;margin: 0 .1em 0 0;}"),
        QStringLiteral("#tabs a{color:%1;font-family:%2;font-size:%3;%4%5position:relative;"
                       "background:%6;background-image:linear-gradient(to bottom, %7, %6);"
                       "padding:.3em 1em;float:left;text-decoration:none;text-shadow:0 1px 0 "
                       "rgba(255,255,255,.8);border-radius:5px 0 0 0;}")
            .arg(ColourOf(form, "palBColor1"), FamilyOf(form, "fonteTabs", QStringLiteral("fontTab")),
                 px(form, "tamaItems3"),
                 When(checked(form, "NegritaItem3"), QStringLiteral("font-weight:bold;")),
                 When(checked(form, "haiSombraItems3"),
                      QStringLiteral("box-shadow:0 2px 2px rgba(0,0,0,.4);")),
                 dark, light),
        QStringLiteral("#tabs a:hover,#tabs a:hover::after,#tabs a:focus,#tabs a:focus::after{"
                       "background:%1;}")
            .arg(light),
        QStringLiteral("#tabs a:focus{outline: 0;}"),
        QStringLiteral("#tabs a::after{content:'';position:absolute;z-index:1;top:0;right:-.5em;"
                       "bottom:0;width:1em;background:%1;background-image:linear-gradient(to "
                       "bottom, %2, %1);box-shadow:2px 2px 2px rgba(0,0,0,.4);transform:"
                       "skew(10deg);border-radius:0 5px 0 0;}")
            .arg(dark, light),
        QStringLiteral("#tabs #current a,#tabs #current a::after{background:%1;z-index:3;}").arg(light),
        QStringLiteral(".note b{color:%1;}").arg(ColourOf(form, "palBColor")),
    };
}

} // namespace

QStringList PageCss(const formkit::Form &form)
{
    const bool tabbed = pagekit::FieldIndex(form, QStringLiteral("RGTipos")) == 1;
    QStringList lines{server::wall::CreditComment()};
    const struct
    {
        const char *field, *family;
    } faces[] = {{"TitFont", "fontTit"},         {"FonteEnunciado", "fontEnun"},
                 {"modalFont", "fontModal1"},    {"modalFontText", "fontModal2"},
                 {"FonteItems1", "fontInputs"},  {"fonteItems", "fontItems"},
                 {"fonteItems2", "fontItems2"},  {"fonteForm", "fontForm"},
                 {"fonteAutor", "fontAutor"},    {"fonteAutor2", "fontAutor2"},
                 {"fonteTabs", "fontTab"}};
    for (const auto &face : faces)
        lines += server::wall::FaceOf(form, face.field, latin(face.family),
                                      latin(face.family) == QLatin1String("fontEnun")
                                          ? QStringLiteral("fontEnun+")
                                          : QStringLiteral("fontTit+"));
    lines += pagekit::NormalizeCss();
    lines += background(form);
    lines += server::wall::HeadingCss(form);
    lines += tabbed ? tabbedNotes(form) : freeNotes(form);
    lines += server::wall::EntryPageCss(form);
    lines << QStringLiteral("#plexonMain, #plexonAct{height:100%; width: 100%;}")
          << QStringLiteral(".butNote{font-family: \"Plexon_arrows\", Sans-Serif;font-size:16px;"
                            "cursor:pointer;border:1px solid #666;color:#000000;background-color:"
                            "#FFFFFF;opacity:1;box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);"
                            "border-radius:4px;margin:0 5px 5px 0;padding:3px 3px 0 3px;}")
          << QStringLiteral(".butNote:hover{box-shadow: 0px 0px 0px rgba(50, 50, 50, 0.5);color:"
                            "#FFFFFF;background-color:#000000;}");
    if (tabbed)
        lines << QStringLiteral(".divNoteBut{display:inline-block;padding-left:5px;position:fixed;"
                                "z-index:10;margin-top:10px;right:20px;}")
              << QStringLiteral(".marco{float:left;margin:0 0 0 15px;padding:0;width:calc(100% - 20px);}")
              // The buttons stand at the line's right end, where the footer would be under them.
              << QStringLiteral(".marco .author{margin-right:70px;}");
    else
        lines << QStringLiteral(".divNoteBut{padding-left:5px;position:fixed;z-index:10;"
                                "margin-left:-155px;margin-top:%1px !important;}")
                     .arg(pagekit::SpinValue(form, "PantaY") - 20)
              << QStringLiteral(".marco{float:left;margin:0 0 0 15px;padding:0;width:%1;}")
                     .arg(px(form, "PantaX"));
    lines << QStringLiteral(".divNoteBut{margin: 0 0 0 5px;}");
    if (tabbed)
        lines += tabs(form);
    lines << QStringLiteral(".widthAuto{width: auto !important;}")
          << QStringLiteral(".widthFix{width: %1 !important;}").arg(px(form, "MaxPalabras2"));
    return lines;
}


namespace {


QString commentLine()
{
    return QStringLiteral("// ") + shell::CreditLine;
}

} // namespace

QString EntrySettings(const formkit::Form &form)
{
    return server::wall::JsSettings(QStringLiteral("plxEntry"),
                      {{"title", quoted(form, "TitEdit")},
                       {"intro", quoted(form, "IntroEdit")},
                       {"word", quoted(form, "WordEdit")},
                       {"wordHolder", quoted(form, "WordPlaceHolder")},
                       {"maxLen", num(form, "MaxLen")},
                       {"descri", quoted(form, "DescriEdit")},
                       {"descriHolder", quoted(form, "DescriPlaceHolder")},
                       {"descriMax", QString::number(DescriptionChars)},
                       {"back", quoted(form, "BackEdit")},
                       {"border", quoted(form, "BorderEdit")},
                       {"checkBack", flag(form, "CheckBack")},
                       {"checkBorder", flag(form, "CheckBorder")},
                       {"fixedBack", pagekit::QuotedAsIs(ColourOf(form, "InputBackColor"))},
                       {"fixedBorder", pagekit::QuotedAsIs(ColourOf(form, "InputBorderColor"))},
                       {"sticky", pagekit::BoolText(pagekit::FieldIndex(form, QStringLiteral("RGTipos")) == 0)},
                       {"error", quoted(form, "erroText")},
                       {"accept", quoted(form, "e_aceptar")},
                       {"cancel", quoted(form, "e_cancelar")},
                       {"userFull", quoted(form, "MensaMaxUsuario")},
                       {"wallFull", quoted(form, "MensaMaxPalabras")},
                       {"itemMax", num(form, "MaxPalabras")}});
}

QStringList NavBarScript(const formkit::Form &form)
{
    QStringList lines{commentLine()};
    lines << server::wall::BarSettings(form);
    lines << EntrySettings(form);
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/wall/plexonNavBar.js")));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/sticky/plexonStickyNew.js")));
    return lines;
}

QStringList PageScript(const formkit::Form &form)
{
    const char *orders[] = {"tit", "dat", "usu"};
    const int order = std::clamp(pagekit::FieldIndex(form, QStringLiteral("OrdenSticky")), 0, 2);
    QStringList lines{commentLine()};
    lines << server::wall::JsSettings(
        QStringLiteral("plxSticky"),
        {{"tabs", pagekit::BoolText(pagekit::FieldIndex(form, QStringLiteral("RGTipos")) == 1)},
         {"order", pagekit::QuotedAsIs(latin(orders[order]))},
         {"refreshSeconds",
          checked(form, "haiRefresco") ? num(form, "segundos") : QStringLiteral("0")},
         {"date", flag(form, "Fecha")},
         {"author", flag(form, "_01PanelAutor")},
         {"tabDate", flag(form, "Fecha1")},
         {"tabAuthor", flag(form, "_02PanelAutor")},
         {"deleteTitle", quoted(form, "BorraCabe")},
         {"deleteText", quoted(form, "BorraTxt")}});
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/sticky/plexonSticky.js")));
    return lines;
}

void WriteServerScripts(const formkit::Form &form, const QString &siteFolder)
{
    const QString php = siteFolder + QStringLiteral("php/");
    pagekit::WriteLines(
        php + QStringLiteral("plexonXML.php"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/server/sticky/plexonXML.php"),
            {{QStringLiteral("COMMENT_LINES"), server::PhpCommentLines().value(0)},
             {QStringLiteral("TIME_ZONE"), server::TimeZoneLiteral()},
             {QStringLiteral("TITLE_CHARS"), num(form, "MaxLen")},
             {QStringLiteral("DESCRIPTION_CHARS"), QString::number(DescriptionChars)},
             {QStringLiteral("BACK_COLOUR"), QLatin1Char('\'') + ColourOf(form, "InputBackColor") + QLatin1Char('\'')},
             {QStringLiteral("BORDER_COLOUR"),
              QLatin1Char('\'') + ColourOf(form, "InputBorderColor") + QLatin1Char('\'')}})));
    server::WriteLoginEndpoint(php);
}

void WritePageScript(const formkit::Form &form, const QString &siteFolder)
{
    pagekit::WriteLines(siteFolder + QStringLiteral("js/plexonSticky.js"), PageScript(form));
}

void WriteNavBarScript(const formkit::Form &form, const QString &siteFolder)
{
    pagekit::WriteLines(siteFolder + QStringLiteral("js/plexonNavBar.js"), NavBarScript(form));
}

void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    server::wall::WallWriters writers;
    writers.pageCss = &WritePageCss;
    writers.serverScripts = &WriteServerScripts;
    writers.pageScript = &WritePageScript;
    writers.navBarScript = &WriteNavBarScript;
    server::wall::GenerateWallPages(form, mode, StickyShell(), writers);
}

void WritePageCss(const formkit::Form &form, const QString &siteFolder)
{
    QDir().mkpath(siteFolder + QStringLiteral("css"));
    pagekit::WriteLines(siteFolder + QStringLiteral("css/plexonSticky.css"), PageCss(form));
}

} // namespace server::sticky
