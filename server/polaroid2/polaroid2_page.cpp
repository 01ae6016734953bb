/*
 * Turns the state of the editor form into the photo wall's published site: a style sheet, two
 * browser scripts, PHP endpoints and the rich-text editor's configuration. Text builders read the
 * controls by name and return CSS or JavaScript lines, and small Write functions put those lines
 * under the site folder. GeneratePages hands the Write functions to the wall shell as callbacks,
 * so the shell decides when each runs. Some values go to more than one output, such as the
 * description limit and the viewer height, and must stay equal there. Folder arguments need their
 * trailing slash, because names are appended directly.
 */
#include "polaroid2_page.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "polaroid2_editor.h"
#include "server/frame/cfg_ckeditor.h"
#include "server/frame/editor_fields.h"
#include "server/frame/page_language.h"
#include "server/frame/server_frame.h"
#include "server/wall/wall_css.h"
#include "server/wall/wall_publish.h"
#include "shell/colors.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace server::polaroid2 {

namespace {

using namespace server::fields;

using server::wall::ColourOf;
using server::wall::FamilyOf;
using server::wall::NoRepeatWithout;
using server::wall::PictureCss;
using server::wall::When;

using server::fields::latin;


// Writes a declaration in both cases, so an unticked box actively resets bold that an element
// would otherwise inherit or get from the browser's defaults. The caption rule in photos() works
// differently and adds bold only when its box is ticked.
QString weight(const formkit::Form &form, const char *box)
{
    return checked(form, box) ? QStringLiteral("font-weight:bold;") : QStringLiteral("font-weight:normal;");
}

// Like weight(), it states the normal value too, so italics from a parent element do not leak in.
QString style(const formkit::Form &form, const char *box)
{
    return checked(form, box) ? QStringLiteral("font-style:italic;") : QStringLiteral("font-style:normal;");
}

// The result is placed inside rgba(...) in front of an opacity, so it has to be the bare colour
// components without a wrapper of their own. A missing button counts as colour 0.
QString rgbOf(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(latin(name));
    return shell::ColorToRgbText(button ? button->buttonColor() : 0);
}

// Shared by the header paragraphs and the content box of the opened photo, each behind its own
// tick box.
const QString Shadow = QStringLiteral("box-shadow: 4px 4px 4px 0px rgba(50, 50, 50, 0.75);");



// The html element carries the page background and is the one that scrolls; body keeps overflow
// hidden whatever the Scroll box says. With Scroll ticked, only the vertical bar can appear.
QStringList page(const formkit::Form &form)
{
    const QString group = server::wall::BackgroundGroup(
        form, {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"}, "cFondoPrincipal",
        "cFondoSecundario");
    return {
        QStringLiteral("html{padding:5px;") + group +
            (checked(form, "Scroll") ? QStringLiteral("overflow-y:auto;overflow-x:hidden;")
                                     : QStringLiteral("overflow:hidden;")) +
            NoRepeatWithout(form, "EditFondoNote") +
            QStringLiteral("margin:0;height:100%;width:100%;background-attachment:fixed;}"),
        QStringLiteral("body{overflow: hidden;height:100%;width:100%;}"),
    };
}

// Uses the same gradient and colour controls as the html rule in page(), so the wall area and the
// page behind it change together. The wall area adds the EditFondoNote picture with its position
// and repeat settings.
QString mainLine(const formkit::Form &form)
{
    return QStringLiteral("#plexonMain{padding:5px;") +
           PictureCss(form, "EditFondoNote", "backPositionCabeNote", "backRepeatCabeNote") +
           server::wall::BackgroundGroup(form, {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"},
                                         "cFondoPrincipal", "cFondoSecundario") +
           NoRepeatWithout(form, "EditFondoNote") + QLatin1Char('}');
}

// The boxes are tried in table order and the first ticked one wins: with both AliDereitaAV and
// AliCentroAV ticked the result is "text-align:right;". With none ticked nothing is written and
// the caption inherits its alignment.
QString captionAlignment(const formkit::Form &form)
{
    const struct
    {
        const char *box, *value;
    } sides[] = {{"AliEsquerdaAV", "left"}, {"AliDereitaAV", "right"}, {"AliCentroAV", "center"},
                 {"AliJusAv", "justify"}};
    for (const auto &side : sides)
        if (checked(form, side.box))
            return QStringLiteral("text-align:%1;").arg(latin(side.value));
    return {};
}

// Builds the rules for the photo frames on the wall and the caption over them. One box,
// TitSombra3, switches the shadows of both frame and caption.
QStringList photos(const formkit::Form &form)
{
    // Opacity is counted in tenths: 7 becomes "0.7", 0 becomes "0.0", and 10 or more becomes "1".
    // The cut at 10 matters because the digit is simply glued behind "0.", and 10 would otherwise
    // read as 0.10.
    const int opacity = pagekit::SpinValue(form, "Transparencia");
    const bool shadows = checked(form, "TitSombra3");
    // Each rule passes its texts to a single arg() call, which fills the markers in one pass, so a
    // percent sign inside an inserted text is not taken for a marker. In the caption rule %1 is
    // used three times: the font size also sets the padding above and below the text.
    return {
        QStringLiteral(".pic, .pic a{width:%1;height:%2;overflow:hidden;}").arg(px(form, "picW"), px(form, "picH")),
        QStringLiteral(".pic{border:%1 %2 %3;%4float:left;margin:5px;cursor:pointer;border-radius:%5;position:relative;}")
            .arg(px(form, "grosorItems"), text(form, "borderItems"), ColourOf(form, "colorItems"),
                 When(shadows, QStringLiteral("box-shadow: 2px 2px 3px #333333;")), px(form, "radiusItems")),
        QStringLiteral(".pic a{text-indent:-999px;display:block;}"),
        QStringLiteral("a img{border:none;}"),
        QStringLiteral("a, a:visited {color:#00BBFF;text-decoration:none;outline:none;}"),
        QStringLiteral("a:hover{text-decoration:underline;}"),
        QStringLiteral(".comment{line-height:90%;position:absolute;width:100%;top:400px;left:0px;font-size:%1;"
                       "font-family:%2;color:%3;background-color:rgba(%4,%5);%6%7%8%9padding:%1 0 %1 0;}")
            .arg(px(form, "tamaCorpo"), FamilyOf(form, "fonteItems", QStringLiteral("fontItems")),
                 ColourOf(form, "letraLetreiro"),
                 rgbOf(form, "fondoLetreiro"),
                 opacity >= 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(opacity),
                 captionAlignment(form), When(checked(form, "NegritaCorpo"), QStringLiteral("font-weight:bold;")),
                 When(checked(form, "ItalicaCorpo"), QStringLiteral("font-style:italic;")),
                 When(shadows, QStringLiteral("box-shadow: 2px 2px 10px 0px rgba(50, 50, 50, 0.75);"))),
    };
}

// Builds the rules for the opened photo: header line, title, content box, foot and the #job
// container. The controls ending in 1, such as cFondoPrincipal1, belong to this content box, while
// those without the digit style the wall.
QStringList viewer(const formkit::Form &form)
{
    // The content box and #job are centred by starting half their width left of the middle. With a
    // width of 600, half is 300, so in a parent 1000px wide they start at 200px. The division
    // drops the remainder: 601 also gives 300.
    const int width = pagekit::SpinValue(form, "UpDown6");
    const QString half = QString::number(width / 2);
    const QString radius = px(form, "radiusItems1");
    // In the header rule %4 serves twice, so the border takes the letter colour. The content box
    // is joined from separate pieces, and each arg() acts only on the literal directly before it,
    // which is why the numbering starts again at %1 in the second one. Its radius text leaves the
    // top left corner square.
    return {
        QStringLiteral("#headerDiv p{padding:10px;font-family:%1;font-size:%2;display:inline-block;"
                       "background-color:%3;color:%4;border:solid 1px %4;%5%6%7%8}")
            .arg(FamilyOf(form, "fontePe", QStringLiteral("fontPe")), px(form, "tamaPe"),
                 ColourOf(form, "corFondoPe"), ColourOf(form, "corLetraPe"),
                 When(checked(form, "sombraPe"), Shadow),
                 When(pagekit::ButtonDown(form, "esquinaCurva"), QStringLiteral("border-radius:10px;")),
                 weight(form, "nPe"), style(form, "iPe")),
        QStringLiteral("#titleContenDiv{margin-bottom:5px;font-family:%1;font-size:%2;color:%3;float:right;"
                       "width:100%;%4%5%6%7}")
            .arg(FamilyOf(form, "fonteJob", QStringLiteral("fontJob")), px(form, "tamaJob"), ColourOf(form, "corJob"),
                 server::wall::UnderlineCss(form, "lineaJob", "BorderStyleTitulo", "tamaLine", "cBordeLinea"),
                 weight(form, "nJob"), style(form, "iJob"),
                 When(checked(form, "sombraJob"),
                      QStringLiteral("text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);"))),
        QStringLiteral("#contenDiv{width:%1px;float:left;min-height:%2;margin-top:10px;padding:10px;") .arg(width).arg(px(form, "UpDown7")) +
            PictureCss(form, "FondoContent", "backPositionCabeNote1", "backRepeatCabeNote1") +
            server::wall::BackgroundGroup(form, {"Ima_degradadoNon1", "Ima_degradadoLineal1", "Ima_degradadoRadial1"},
                                          "cFondoPrincipal1", "cFondoSecundario1") +
            NoRepeatWithout(form, "FondoContent") +
            QStringLiteral("margin-left:calc(50% - %1px);border-style:%2;border-color:%3;border-width:%4;%5"
                           "border-radius:0 %6 %6 %6;}")
                .arg(half, text(form, "contentDivBorde"), ColourOf(form, "contentDivBColor"),
                     px(form, "contentDivAncho"), When(checked(form, "sombraJob1"), Shadow), radius),
        QStringLiteral("#foot{float:right;font-family:%1;font-size:%2;color:%3;%4%5}")
            .arg(FamilyOf(form, "fonteAutor", QStringLiteral("fontAutor")), px(form, "tamaForm1"),
                 ColourOf(form, "corForm1"), weight(form, "nAutor"), style(form, "iAutor")),
        QStringLiteral("#job{width:%1px;left:calc(50% - %2px);}").arg(width).arg(half),
    };
}

// Serves as the first line of both browser scripts. The credit has to stay on one line, since a //
// comment ends at the line break and the rest would be run as code.
QString commentLine()
{
    return QStringLiteral("// ") + shell::CreditLine;
}


} // namespace

// The order of the blocks matters, because between selectors of equal weight the later rule wins.
// The normalising rules therefore come before page(), whose html and body rules must be able to
// override them.
QStringList PageCss(const formkit::Form &form)
{
    QStringList lines{server::wall::CreditComment()};
    // Each row pairs a font field with the family name it is published under and the name used for
    // its SVG form. The families fontItems, fontAutor, fontPe and fontJob are named again in
    // photos() and viewer(), so a rename has to be made in both places.
    const struct
    {
        const char *field, *family, *svg;
    } faces[] = {{"TitFont", "fontTit", "fontTit+"},         {"FonteEnunciado", "fontEnun", "fontEnun+"},
                 {"modalFont", "fontModal1", "fontTit+"},    {"modalFontText", "fontModal2", "fontTit+"},
                 {"FonteItems1", "fontInputs", "fontTit+"},  {"fonteItems", "fontItems", "fontItems+"},
                 {"fonteAutor", "fontAutor", "fontAutor+"},  {"fontePe", "fontPe", "fontPe+"},
                 {"fonteJob", "fontJob", "fontJob+"}};
    for (const auto &face : faces)
        lines += server::wall::FaceOf(form, face.field, latin(face.family), latin(face.svg));
    lines += pagekit::NormalizeCss();
    lines += page(form);
    lines += server::wall::HeadingCss(form);
    lines << QStringLiteral("span.data{display:none; }") << mainLine(form);
    lines += server::wall::EntryPageCss(form);
    // The two width classes use !important so that they beat widths set by id rules or inline
    // styles. The fixed width comes from MaxPalabras2, which EntrySettings also hands to the
    // script as editWidth.
    lines << QStringLiteral("#plexonMain, #plexonAct{height: 100%; width: 100%;}")
          << QStringLiteral(".butNote{font-family: \"Plexon_arrows\", Sans-Serif;font-size:16px;"
                            "cursor:pointer;border:1px solid #666;color:#000000;background-color:"
                            "#FFFFFF;opacity:1;box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);"
                            "border-radius:4px;margin:0 5px 5px 0;padding:3px 3px 0 3px;}")
          << QStringLiteral(".butNote:hover{box-shadow: 0px 0px 0px rgba(50, 50, 50, 0.5);color:"
                            "#FFFFFF;background-color:#000000;}")
          << QStringLiteral(".widthAuto{width: auto !important;}")
          << QStringLiteral(".widthFix{width: %1 !important;}").arg(px(form, "MaxPalabras2"));
    // A photo one may change stands in its frame with its two buttons under it.
    lines << QStringLiteral(".marco{float:left;margin:0;padding:0;}")
          << QStringLiteral(".marco .divNoteBut{clear:both;padding-left:5px;}");
    lines += photos(form);
    // The opened photo's layer starts with visibility:hidden rather than display:none, so the
    // browser still lays it out and its size can be measured before it is shown.
    lines << QStringLiteral("#plexonShowJob{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px; "
                            "background-color: rgba(255,255,255,0.7);}")
          << QStringLiteral("#headerDiv{text-align:center;margin-top:10px;}")
          << QStringLiteral("#comentContenDiv{margin-top: 30px;}")
          << QStringLiteral("#comentContenDiv p{text-align: justify;}")
          << QStringLiteral("#comentContenDiv img{float:left;margin-right:5px;margin-bottom:5px;}");
    lines += viewer(form);
    return lines;
}

// Creates the css folder with any missing parents before writing; mkpath does no harm when the
// folder already exists.
void WritePageCss(const formkit::Form &form, const QString &siteFolder)
{
    QDir().mkpath(siteFolder + QStringLiteral("css"));
    pagekit::WriteLines(siteFolder + QStringLiteral("css/plexonPolaroid.css"), PageCss(form));
}

// Returns a complete script statement in both cases, so plxCk is defined even when the form has no
// toolbar grid. The customConfig path must match the file WriteEditorConfig writes inside the
// editor's own folder.
QString EditorSettings(const formkit::Form &form)
{
    const auto *grid = form.find<formkit::StringGrid>(QStringLiteral("CKEditorTabla"));
    if (!grid)
        return QStringLiteral("var plxCk = {};");
    return QStringLiteral("var plxCk = {customConfig: \"plexon/ckeditor_config.js\",\n") +
           server::CkToolbarConfig(*grid) + QStringLiteral(",\nheight: ") +
           QString::number(server::CkEditorHeight(*grid)) + QStringLiteral("};");
}

// The values are already JavaScript source: texts go through quoted() and numbers are passed bare.
// The descriMax constant is also filled into plexonPhoto.php, which keeps the browser and the
// server on the same description limit.
QString EntrySettings(const formkit::Form &form)
{
    return server::wall::JsSettings(QStringLiteral("plxEntry"),
                               {{"title", quoted(form, "TitEdit")},
                                {"editTitle", quoted(form, "TitUpdate")},
                                {"intro", quoted(form, "IntroEdit")},
                                {"word", quoted(form, "WordEdit")},
                                {"wordHolder", quoted(form, "WordPlaceHolder")},
                                {"descri", quoted(form, "DescriEdit")},
                                {"descriHolder", quoted(form, "DescriPlaceHolder")},
                                {"descriMax", QString::number(DescriptionChars)},
                                {"file", quoted(form, "TitArquivo")},
                                {"error", quoted(form, "erroText")},
                                {"wrongType", quoted(form, "erroText1")},
                                {"noFile", quoted(form, "erroText2")},
                                {"userFull", quoted(form, "MensaMaxUsuario")},
                                {"wallFull", quoted(form, "MensaMaxPalabras")},
                                {"scale", num(form, "MaxPalabras1")},
                                {"editWidth", num(form, "MaxPalabras2")}});
}

// The settings come before the two script assets so that plxEntry and plxCk already hold their
// values when the asset code starts to run.
QStringList NavBarScript(const formkit::Form &form)
{
    QStringList lines{commentLine()};
    lines << server::wall::BarSettings(form);
    lines << EntrySettings(form) << EditorSettings(form);
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/wall/plexonNavBar.js")));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/polaroid2/plexonPolaroidNew.js")));
    return lines;
}

// Follows the pattern of NavBarScript, with the settings object ahead of the asset. An unticked
// haiRefresco is passed as 0 seconds, whatever number is left in the segundos field. The
// viewerHeight value is the same UpDown7 that viewer() uses as the content box's minimum height.
QStringList PageScript(const formkit::Form &form)
{
    QStringList lines{commentLine()};
    lines << server::wall::JsSettings(
        QStringLiteral("plxPolaroid"),
        {{"refreshSeconds",
          checked(form, "haiRefresco") ? num(form, "segundos") : QStringLiteral("0")},
         {"author", flag(form, "PanelAutor")},
         {"date", flag(form, "Fecha")},
         {"viewerHeight", num(form, "UpDown7")},
         {"deleteTitle", quoted(form, "BorraCabe")},
         {"deleteText", quoted(form, "BorraTxt")},
         {"link",
          server::PageText(QStringLiteral("Ligazon"), server::PageTextForm::ScriptLiteral)}});
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/polaroid2/plexonPolaroid.js")));
    return lines;
}

// The form is unnamed because nothing here depends on it; the parameter stays so that the function
// fits the writer slot in GeneratePages.
void WriteServerScripts(const formkit::Form &, const QString &siteFolder)
{
    const QString php = siteFolder + QStringLiteral("php/");
    // Taking the comment with value(0) yields an empty text if the list has no entries, where
    // indexing would be out of range.
    pagekit::WriteLines(php + QStringLiteral("plexonXML.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/polaroid2/plexonXML.php"),
                            {{QStringLiteral("COMMENT_LINES"), server::PhpCommentLines().value(0)},
                             {QStringLiteral("TIME_ZONE"), server::TimeZoneLiteral()}})));
    // The size limits are written into the script as plain numbers at publishing time, so a
    // changed constant takes effect on a site only after it is published again.
    pagekit::WriteLines(php + QStringLiteral("plexonPhoto.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/polaroid2/plexonPhoto.php"),
                            {{QStringLiteral("CREDIT"), shell::CreditLine},
                             {QStringLiteral("DESCRIPTION_CHARS"), QString::number(DescriptionChars)},
                             {QStringLiteral("PICTURE_BYTES"), QString::number(PictureBytes)},
                             {QStringLiteral("HTML_BYTES"), QString::number(HtmlBytes)}})));
    server::WriteLoginEndpoint(php);
}

void WritePageScript(const formkit::Form &form, const QString &siteFolder)
{
    pagekit::WriteLines(siteFolder + QStringLiteral("js/plexonPolaroid.js"), PageScript(form));
}

void WriteNavBarScript(const formkit::Form &form, const QString &siteFolder)
{
    pagekit::WriteLines(siteFolder + QStringLiteral("js/plexonNavBar.js"), NavBarScript(form));
}

// Gives the code used both for the editor's language setting and for the name of its language
// file. Aragones and Asturianu fall back to Spanish; no current language, or a menu item outside
// the table, gives English. The comparison is exact, including upper and lower case.
QString EditorLanguage()
{
    const shell::Language *language = shell::CurrentLanguage();
    if (!language)
        return QStringLiteral("en");
    const struct
    {
        const char *item, *code;
    } codes[] = {{"Galego1", "gl"},  {"Castellano1", "es"}, {"Catal1", "ca"},    {"Euskera1", "eu"},
                 {"Portugus1", "pt"}, {"PortugusBR1", "pt-br"}, {"English1", "en"}, {"Frances1", "fr"},
                 {"Russian1", "ru"}, {"Rumano", "ro"},      {"Aragones", "es"},  {"Asturianu", "es"}};
    for (const auto &code : codes)
        if (qstrcmp(language->menuItem, code.item) == 0)
            return latin(code.code);
    return QStringLiteral("en");
}

QStringList EditorConfig(const formkit::Form &form)
{
    return {QStringLiteral("CKEDITOR.editorConfig = function( config ) {"),
            QStringLiteral("config.language = \"%1\";").arg(EditorLanguage()),
            QStringLiteral("config.uiColor = \"%1\";").arg(ColourOf(form, "modalBack2")),
            QStringLiteral("config.resize_enabled = false;"), QStringLiteral("};")};
}

// Writes the configuration and then cuts the published editor's lang folder down to the one file
// the configuration asks for.
void WriteEditorConfig(const formkit::Form &form, const QString &siteFolder)
{
    const QString tree = siteFolder + QStringLiteral("ckeditor_4_6/");
    QDir().mkpath(tree + QStringLiteral("plexon"));
    pagekit::WriteLines(tree + QStringLiteral("plexon/ckeditor_config.js"), EditorConfig(form));
    // Without a lang folder there is nothing to trim, and the function ends with the configuration
    // already written.
    const QString lang = tree + QStringLiteral("lang");
    if (!QFileInfo(lang).isDir())
        return;
    // Removing the folder deletes the folder itself too, so it is made again before the copy. The
    // file is taken from the program's own folder, not the site, so publishing again after a
    // change of language still finds it: Brazilian Portuguese, for instance, leaves only pt-br.js.
    QDir(lang).removeRecursively();
    QDir().mkpath(lang);
    const QString code = EditorLanguage() + QStringLiteral(".js");
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Arquivos/ckeditor_4_6/lang/") + code,
                             lang + QLatin1Char('/') + code);
}

// Fills the five writer slots and leaves the sequence, the folders and the publishing mode to the
// shell. The slots take the addresses of plain functions, so a writer's parameters must keep the
// form of a constant form and a site folder.
void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    server::wall::WallWriters writers;
    writers.pageCss = &WritePageCss;
    writers.serverScripts = &WriteServerScripts;
    writers.pageScript = &WritePageScript;
    writers.navBarScript = &WriteNavBarScript;
    writers.editorConfig = &WriteEditorConfig;
    server::wall::GenerateWallPages(form, mode, PolaroidShell(), writers);
}

} // namespace server::polaroid2
