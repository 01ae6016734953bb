/*
 * Turns the recorder form into the files of a web page: a style sheet, a script and a set of PHP
 * endpoints. GeneratePages hands three writers to the shared wall generator, and each writer
 * derives its file contents from the form's fields, read by name. The style sheet is joined from
 * lists of rules, the script from a block of settings followed by script assets, and the PHP files
 * from templates with filled markers. The private list setting goes into both the script and the
 * PHP, so the two have to agree.
 */
#include "gravadora_page.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "gravadora_editor.h"
#include "pagekit/capture_mix.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "server/frame/page_language.h"
#include "server/frame/server_frame.h"
#include "server/wall/wall_css.h"
#include "server/wall/wall_publish.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "server/frame/editor_fields.h"

#include <QDir>
#include <QHash>

namespace server::gravadora {

namespace {

using server::wall::ColourOf;
using server::wall::FamilyOf;
using server::wall::NoRepeatWithout;
using server::wall::PictureCss;
using server::wall::When;

using server::fields::latin;

QString text(const formkit::Form &form, const char *name)
{
    return pagekit::FieldText(form, latin(name));
}

bool checked(const formkit::Form &form, const char *name)
{
    return pagekit::FieldChecked(form, latin(name));
}

// The unit is appended to the text as it stands, so a field holding 4 gives 4px. An empty text
// would give a bare px, which is not a CSS length, and browsers would drop that declaration.
QString px(const formkit::Form &form, const char *name)
{
    return text(form, name) + QStringLiteral("px");
}


// The result goes inside rgba(...) with the opacity after it, so it must be the bare colour
// components without a wrapper. A missing button counts as colour 0, black.
QString rgbOf(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(latin(name));
    return shell::ColorToRgbText(button ? button->buttonColor() : 0);
}



// Shared by the html and body rules, so the background is the same behind the page and in its
// padding.
QString pageBackground(const formkit::Form &form)
{
    return server::wall::BackgroundGroup(form, {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"},
                                         "cFondoPrincipal", "cFondoSecundario");
}

// The page keeps clear of the bar: one rule by the bar's corner and direction.
QString mainRule(const formkit::Form &form)
{
    // Index 1 of posOrienta means a vertical bar; every other index is treated as horizontal.
    const bool vertical = pagekit::FieldIndex(form, QStringLiteral("posOrienta")) == 1;
    // A corner names two sides, but only one of them is used: left or right for a vertical bar,
    // top or bottom for a horizontal one. With RB_TR set, a vertical bar gives margin-right and a
    // horizontal one margin-top. If no corner is checked, the result is right or bottom.
    const bool left = checked(form, "RB_TL") || checked(form, "RB_BL");
    const bool top = checked(form, "RB_TL") || checked(form, "RB_TR");
    if (vertical)
        return QStringLiteral("#plexonMain{margin-%1:35px;width: calc(100% - 55px);height: 100%;padding:5px;}")
            .arg(left ? QStringLiteral("left") : QStringLiteral("right"));
    // The margin of 35px leaves room for the bar along one edge, and the 55px taken from the
    // height cover that margin, the padding of 5px on two sides and a little more. The vertical
    // rule above takes the same 55px from the width instead.
    return QStringLiteral("#plexonMain{margin-%1:35px;width:calc(100% - 25px);height:calc(100% - 55px);padding:5px;}")
        .arg(top ? QStringLiteral("top") : QStringLiteral("bottom"));
}

QString captionAlignment(const formkit::Form &form)
{
    const struct
    {
        const char *box, *value;
    } sides[] = {{"AliEsquerdaAV", "left"}, {"AliDereitaAV", "right"}, {"AliCentroAV", "center"},
                 {"AliJusAv", "justify"}};
    // The first checked side wins, so the order of the table would decide if two were set. With
    // none set, the caption is justified.
    for (const auto &side : sides)
        if (checked(form, side.box))
            return QStringLiteral("text-align:%1;").arg(latin(side.value));
    return QStringLiteral("text-align:justify;");
}

QStringList pageRules(const formkit::Form &form)
{
    // Scrolling is decided on html alone: with Scroll set the page scrolls vertically, otherwise
    // not at all, and body stays hidden in both cases. Within a rule a later CSS declaration of
    // the same property wins, so the order in which these pieces are joined is part of the result.
    return {
        QStringLiteral("html{padding:5px;") + pageBackground(form) +
            (checked(form, "Scroll") ? QStringLiteral("overflow-y:auto;overflow-x:hidden;")
                                     : QStringLiteral("overflow:hidden;")) +
            NoRepeatWithout(form, "EditFondoNote") +
            QStringLiteral("margin:0;height:100%;width:100%;background-attachment:fixed;}"),
        QStringLiteral("body{overflow: hidden;height:100%;width:100%;") +
            PictureCss(form, "EditFondoNote", "backPositionCabeNote", "backRepeatCabeNote") + pageBackground(form) +
            NoRepeatWithout(form, "EditFondoNote") + QLatin1Char('}'),
    };
}

QStringList listRules(const formkit::Form &form)
{
    // The field counts tenths, and the text is made by putting the digit after "0.", so 2 becomes
    // 0.2. From 10 up it has to be written as 1, because "0." followed by 10 would read as one
    // tenth.
    const int opacity = pagekit::SpinValue(form, "Transparencia");
    // One box governs two shadows, that of the tile and that of its caption.
    const bool shadows = checked(form, "TitSombra3");
    // The caption's padding above and below follows its letter size. This is integer division, so
    // 16 gives 8px and 17 gives 8px as well.
    const int half = pagekit::SpinValue(form, "tamaCorpo") / 2;
    // The .comment rule uses all the markers from %1 to %9, which is why its padding is joined as
    // a separate string with a %1 of its own. Passing the strings to arg in one call replaces the
    // markers in a single pass, so a percent sign inside a font name is not mistaken for a marker.
    // Optional declarations come as whole pieces ending in a semicolon and can be left out without
    // harming their neighbours.
    return {
        QStringLiteral(".butNote{font-family: \"Plexon_arrows\", Sans-Serif;font-size:16px;cursor:pointer;"
                       "border:1px solid #666;color:#000000;background-color:#FFFFFF;opacity:1;"
                       "box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);border-radius:4px;margin:0 5px 5px 0;"
                       "padding:3px 3px 0 3px;}"),
        QStringLiteral(".butNote:hover{box-shadow: 0px 0px 0px rgba(50, 50, 50, 0.5);color:#FFFFFF;"
                       "background-color:#000000;}"),
        QStringLiteral(".widthAuto{width: auto !important;}"),
        QStringLiteral(".pic, .pic a{width:320px;height:240px;overflow:hidden;position:relative;}"),
        QStringLiteral(".pic{border:%1 %2 %3;%4float: left;margin:5px;cursor: pointer;border-radius:%5;")
                .arg(px(form, "grosorItems"), text(form, "borderItems"), ColourOf(form, "colorItems"),
                     When(shadows, QStringLiteral("box-shadow:2px 2px 3px #333333;")), px(form, "radiusItems")) +
            PictureCss(form, "EditFondoNote1", "backPositionCabeNote1", "backRepeatCabeNote1") +
            server::wall::BackgroundGroup(form, {"Ima_degradadoNon1", "Ima_degradadoLineal1", "Ima_degradadoRadial1"},
                                          "cFondoPrincipal1", "cFondoSecundario1") +
            NoRepeatWithout(form, "EditFondoNote1") + QLatin1Char('}'),
        QStringLiteral(".pic a{text-indent:-999px;display:block;}"),
        QStringLiteral("a img{border:none;}"),
        QStringLiteral("a, a:visited {color:#00BBFF;text-decoration:none;outline:none;}"),
        QStringLiteral("a:hover{text-decoration:underline;}"),
        QStringLiteral(".comment{line-height:90%;position:absolute;top:0px;left:0px;width:100%;font-size:%1;"
                       "font-family:%2;color:%3;background-color:rgba(%4,%5);%6%7%8%9")
                .arg(px(form, "tamaCorpo"), FamilyOf(form, "fonteItems", QStringLiteral("fontItems")),
                     ColourOf(form, "letraLetreiro"), rgbOf(form, "fondoLetreiro"),
                     opacity >= 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(opacity),
                     captionAlignment(form), When(checked(form, "NegritaCorpo"), QStringLiteral("font-weight:bold;")),
                     When(checked(form, "ItalicaCorpo"), QStringLiteral("font-style:italic;")),
                     When(shadows, QStringLiteral("box-shadow:2px 2px 10px 0px rgba(50, 50, 50, 0.75);"))) +
            QStringLiteral("padding:%1px 0 %1px 5px;}").arg(half),
        QStringLiteral(".onbottom{bottom:0;position:absolute;width:100%;z-index:100;}"),
        QStringLiteral(".divNoteBut{display: inline-grid;}"),
        QStringLiteral(".marco{float: left;}"),
        QStringLiteral(".ontop{position: inherit;}"),
        QStringLiteral(".itc{display:inline-grid;float:left;}"),
        QStringLiteral(".nameUsu{font-size:1.1em;font-family:%1;text-align:center;}")
            .arg(FamilyOf(form, "FonteItems1", QStringLiteral("fontInputs"))),
        QStringLiteral("#plexonShowJob{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px; "
                       "background-color: rgba(255,255,255,0.7);}"),
    };
}

QStringList tooltipRules(const formkit::Form &form)
{
    // The rules build on CSS specificity. The plain .tiptext face gives way to the more specific
    // .tooltip .tiptext, which sets the chosen font and hides the text, and .tooltip:hover
    // .tiptext is more specific still, so it makes the text visible under the pointer.
    return {
        QStringLiteral(".tooltip{position:relative;display:inline-block;border-bottom: 1px dotted black;border-radius:4px;}"),
        QStringLiteral(".tiptext{font-weight:normal;font-size:1.2em;font-family:Verdana, Geneva, sans-serif;}"),
        QStringLiteral(".tooltip .tiptext{visibility:hidden;width: 300px !important;background-color:%1;color:%2;"
                       "font-size:%3;font-family:%4;border-radius:3px;padding: 6px;position: absolute;z-index:2;"
                       "box-shadow: 0 5px 10px rgba(0, 0, 0, 0.2);line-height: 20px;text-align: justify;}")
            .arg(ColourOf(form, "tooltipfondo"), ColourOf(form, "tooltipletra"), px(form, "tamaCorpo1"),
                 FamilyOf(form, "fonteItems2", QStringLiteral("fontInputs2"))),
        QStringLiteral(".tooltip .tiptext::after{content:\"\";position:absolute;border-width:5px;border-style:solid;}"),
        QStringLiteral(".tooltip:hover .tiptext{visibility:visible;}"),
        QStringLiteral(".tooltip.bottom .tiptext{top:150%;left:0;}"),
        QStringLiteral(".tooltip.bottom .tiptext::after{margin-left:15px;bottom:100%;left:0;"
                       "border-color:transparent transparent #2E2E2E transparent;}"),
    };
}

// Takes no form because these rules do not depend on the editor's fields: they come out the same
// for every page.
QStringList recorderRules()
{
    return {
        QStringLiteral("#ul{list-style-type: decimal;font-size: 18px;display: grid;max-height: 450px;overflow-y: scroll;}"),
        QStringLiteral("#videoShow{width:430px;display:none;}"),
        QStringLiteral(".inputMedia{float: left;margin:5px 0 0 0;font-size: 14px;clear: left;}"),
        QStringLiteral(".bmedia{margin:16px 0 0 5px;}"),
        QStringLiteral(".idbr{clear:both;}"),
        QStringLiteral(".c_comen{width:85%;}"),
        QStringLiteral("audio.butLe{width:430px;}"),
        QStringLiteral(".blink_me{animation: blinker 1s linear infinite;color: red;}"),
        QStringLiteral("@keyframes blinker {50% { opacity: 0; }}"),
        QStringLiteral(".btn{padding: 5px;border-radius: 5px;margin-right: 5px;cursor: pointer;}"),
        QStringLiteral("#mediatype{display: inline-flex;}"),
        QStringLiteral("input[type=\"radio\"], input[type=\"checkbox\"]{margin:0 5px 0 5px;}"),
    };
}

QStringList tableRules(const formkit::Form &form)
{
    // The row under the pointer borrows the tooltip's background and text colours; the remaining
    // table rules are fixed.
    return {
        QStringLiteral("table{margin:5px;width:100%;}"),
        QStringLiteral("tr:hover{background-color:%1;color:%2;}")
            .arg(ColourOf(form, "tooltipfondo"), ColourOf(form, "tooltipletra")),
        QStringLiteral(".tdb{border-style: solid;border-width: 1px;border-color: black; padding: 0 3px 0 3px;}"),
        QStringLiteral(".gray{background-color: gainsboro;}"),
        QStringLiteral("#idtable{max-height: 500px;overflow:scroll;}"),
        QStringLiteral("#mediaplayer{position: absolute;z-index: 2000;background-color: white;border-radius: 4px; "
                       "border-width: 1px; border-style: solid;font-size: 1.1em;font-family:Verdana, Geneva, "
                       "sans-serif;padding: 4px;}"),
        QStringLiteral(".delTeacherBut{margin-top: 4px !important;}"),
    };
}

// Meant for text typed into the form that ends up in the script. Joined in without quoting, a
// quotation mark or a line break in it would break the script.
QString quoted(const formkit::Form &form, const char *name)
{
    return pagekit::Quoted(text(form, name));
}

// Fetches a page text by its key, already in the form of a script literal. It must not go through
// quoted as well, or the quotation marks would become part of the text.
QString key(const char *name)
{
    return server::PageText(latin(name), server::PageTextForm::ScriptLiteral);
}

} // namespace

QStringList PageCss(const formkit::Form &form)
{
    // Pairs each font field with the CSS family name under which its face is declared. The rules
    // name the same families when they call FamilyOf, as .comment does with fonteItems and
    // fontItems, so a family renamed here has to be renamed there too.
    QStringList lines{server::wall::CreditComment()};
    const struct
    {
        const char *field, *family;
    } faces[] = {{"TitFont", "fontTit"},         {"FonteEnunciado", "fontEnun"}, {"modalFont", "fontModal1"},
                 {"modalFontText", "fontModal2"}, {"FonteItems1", "fontInputs"},  {"fonteItems2", "fontInputs2"},
                 {"fonteItems", "fontItems"}};
    for (const auto &face : faces)
        lines += server::wall::FaceOf(form, face.field, latin(face.family), latin(face.family) + QLatin1Char('+'));
    // The normalising rules come before the page's own because, at equal specificity, the later
    // rule wins. Moved to the end, they could undo the page's settings.
    lines += pagekit::NormalizeCss();
    lines += pageRules(form);
    lines += server::wall::HeadingCss(form);
    lines << QStringLiteral("input, label{display:block;float:left;}") << mainRule(form)
          << QStringLiteral("#plexonAct{padding:5px;height:100%;width:100%;overflow:auto;overflow-x:scroll;}");
    lines += listRules(form);
    lines += tooltipRules(form);
    lines += recorderRules();
    lines += tableRules(form);
    return lines;
}

void WritePageCss(const formkit::Form &form, const QString &siteFolder)
{
    // Creates the folder along with missing parents, and does nothing if it exists. The folder
    // name is joined without a separator, so siteFolder has to end in a slash, here and in the
    // other writers.
    QDir().mkpath(siteFolder + QStringLiteral("css"));
    pagekit::WriteLines(siteFolder + QStringLiteral("css/plexonGravadora.css"), PageCss(form));
}

QStringList ScriptSettings(const formkit::Form &form)
{
    // Full screen adds one button to the bar, and a button counts for 40: the length is 40 * 4 =
    // 160 without it and 40 * 5 = 200 with it.
    const bool full = checked(form, "ckbFullScreen");
    // Splits the settings into two cases that exclude each other: ownList can be true only for a
    // private list, answers only for a public one. The boxes alone would not do, as the editor
    // leaves a hidden one checked.
    const bool open = checked(form, "LPublic");
    // The bar's settings come first because the lines after them assign to members of plxBar,
    // which must exist by then. Values assigned later also replace earlier ones.
    QStringList lines{server::wall::BarSettings(form)};
    // The recorder's bar: four buttons (five with full screen), the teachers' button, no
    // automatic refresh, and a logout that opens the page again.
    lines << QStringLiteral("plxBar.length = %1;").arg(40 * (4 + (full ? 1 : 0)))
          << QStringLiteral("plxBar.refresh = false;")
          << QStringLiteral("plxBar.teacher = %1;").arg(quoted(form, "txtProfesorado"))
          << QStringLiteral("plxBar.reopen = true;");
    // The values are pieces of script source: booleans and numbers stand bare, texts arrive quoted
    // through quoted or key, and reasons is an object literal built from such texts. A new text
    // entry needs one of those two helpers as well.
    lines << server::wall::JsSettings(
        QStringLiteral("plxRec"),
        {{"ownList", pagekit::BoolText(!open && checked(form, "Individual"))},
         {"answers", pagekit::BoolText(open && checked(form, "haiComentarioProfe"))},
         {"author", pagekit::BoolText(checked(form, "panelautor"))},
         {"date", pagekit::BoolText(checked(form, "fecha"))},
         {"download", pagekit::BoolText(checked(form, "haiBdown"))},
         {"itemMax", QString::number(pagekit::SpinValue(form, "MaxPalabras"))},
         {"userMax", QString::number(pagekit::SpinValue(form, "MaxUsuario"))},
         {"titleMax", QString::number(TitleChars)},
         {"commentMax", QString::number(CommentChars)},
         {"edit", quoted(form, "txtEdit")},
         {"word", quoted(form, "txtPalabra")},
         {"comment", quoted(form, "txtComentario")},
         {"user", quoted(form, "txtUsuario")},
         {"teacher", quoted(form, "txtProfesorado")},
         {"choose", quoted(form, "txtEscoller")},
         {"video", quoted(form, "txtVideo")},
         {"audio", quoted(form, "txtAudio")},
         {"screen", quoted(form, "txtScreen")},
         {"connect", quoted(form, "txtConect")},
         {"withSound", quoted(form, "txtEscoller1")},
         {"withMicrophone", quoted(form, "txtEscoller2")},
         {"recorder", key("Gravadora")},
         {"recording", key("Gravando")},
         {"recorded", key("Gravado")},
         {"refused", key("GravaNonGardado")},
         {"diskFull", key("ServidorDiscoCheo")},
         // Why, for the server's reasons a pupil can act on.
         {"reasons", QStringLiteral("{size: %1, type: %2, UpMaxUpload: %3, ItemMaxUpload: %4}")
                         .arg(key("GravaMoiGrande"), key("PosterTipoNonPermitido"),
                              key("XaCotaEntradas"), key("GravaChea"))},
         {"cancel", key("PalabraCancelar")},
         {"media", key("GravaMedia")},
         {"start", key("Comenzar")},
         {"stop", key("GravaParar")},
         {"downloadLink", key("CheckDescargar")},
         {"link", key("Ligazon")},
         {"accept", key("eAceptar")},
         {"remove", key("Borrar")},
         {"removeQuestion", key("MBorraT")},
         {"comments", key("Comentario")},
         {"dateHeading", key("Fecha")}});
    return lines;
}

// The order counts: the settings come before the scripts so that plxBar and plxRec have their
// values by the time the code after them runs. The navigation bar and the capture script precede
// the recorder's own script.
QStringList PageScript(const formkit::Form &form)
{
    QStringList lines{QStringLiteral("// ") + shell::CreditLine};
    lines += ScriptSettings(form);
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/wall/plexonNavBar.js")));
    lines += pagekit::TextLines(pagekit::CaptureMixScript());
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/gravadora/plexonGravadora.js")));
    return lines;
}

void WritePageScript(const formkit::Form &form, const QString &siteFolder)
{
    pagekit::WriteLines(siteFolder + QStringLiteral("js/plexonGravadora.js"), PageScript(form));
}

void WriteServerScripts(const formkit::Form &form, const QString &siteFolder)
{
    const QString php = siteFolder + QStringLiteral("php/");
    // The same condition as ownList in ScriptSettings. Change both together, or the page and the
    // server would disagree on whether pupils see only their own recordings.
    const bool ownList = !checked(form, "LPublic") && checked(form, "Individual");
    // Each key is the name inside a {{...}} marker of the templates. The title and comment limits
    // are the constants that ScriptSettings publishes as titleMax and commentMax, so page and
    // server work with the same numbers. For an empty list of comment lines, value(0) yields an
    // empty string instead of failing.
    const QHash<QString, QString> values = {
        {QStringLiteral("COMMENT_LINES"), server::PhpCommentLines().value(0)},
        {QStringLiteral("CREDIT"), shell::CreditLine},
        {QStringLiteral("TIME_ZONE"), server::TimeZoneLiteral()},
        {QStringLiteral("OWN_LIST"), ownList ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("RECORDING_BYTES"), QString::number(RecordingBytes)},
        {QStringLiteral("TITLE_CHARS"), QString::number(TitleChars)},
        {QStringLiteral("COMMENT_CHARS"), QString::number(CommentChars)}};
    // The name serves twice, for the template in the resources and for the file written to the php
    // folder.
    for (const char *file : {"plexonXML.php", "plexonWRCTupload.php", "plexonRecorder.php"}) {
        const QString asset = QStringLiteral(":/server/gravadora/") + latin(file);
        const QString source = pagekit::AssetText(asset);
        // Narrows the table to the markers that occur in this template, so one table serves all
        // three files. A template without {{OWN_LIST}}, for instance, is filled from a table that
        // has no such entry.
        QHash<QString, QString> used;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            if (source.contains(QStringLiteral("{{") + it.key() + QStringLiteral("}}")))
                used.insert(it.key(), it.value());
        // The filled text is split again because WriteLines takes a list of lines.
        pagekit::WriteLines(php + latin(file), pagekit::TextLines(pagekit::FillTemplate(asset, used)));
    }
    // The login endpoint is not one of the templates above; the shared server code writes it into
    // the same folder.
    server::WriteLoginEndpoint(php);
}

void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // The writers are plain function pointers, so they carry no state and get the form and the
    // folder as arguments. A further output file has to be written from one of these three to
    // become part of the published site.
    server::wall::WallWriters writers;
    writers.pageCss = &WritePageCss;
    writers.serverScripts = &WriteServerScripts;
    writers.pageScript = &WritePageScript;
    server::wall::GenerateWallPages(form, mode, RecorderShell(), writers);
}

} // namespace server::gravadora
