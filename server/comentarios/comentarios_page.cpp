/*
 * Turns the settings of an editor form into a comments site on disk: PHP scripts, page script,
 * stylesheet, XML data file, pictures and libraries. GeneratePages drives the work: it makes the
 * folders, copies what the page needs and calls the writers, which read the form's fields by name
 * and fill templates or build lines. One list of font aliases feeds the face rules, the family
 * names and the font copying, so the three agree. The editor's language file must be copied before
 * the index page is written, because that page links it only when it finds it on disk.
 */
#include "comentarios_page.h"

#include "formkit/form.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_fields.h"
#include "server/frame/page_language.h"
#include "server/frame/server_frame.h"
#include "shell/colors.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSpinBox>

namespace server::comentarios {

namespace {

using namespace server::fields;

// The statement frame's font and size.
QString statementFont(const formkit::Form &form)
{
    // The frame wins when the form has one; a form without it still gets a font name from the
    // plain field.
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        return frame->FonteEnunciado->text();
    return text(form, "chivataFontEnunciado");
}

QString statementSize(const formkit::Form &form)
{
    // WritePageCss puts "px" straight after this value, so the combo's entries have to be bare
    // numbers like the fallback.
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        return frame->tamaEnunciado->currentText();
    return QStringLiteral("14");
}

// The five font settings with their aliases, in the order of the face rules.
QList<QPair<QString, QString>> fonts(const formkit::Form &form)
{
    // Each pair is the CSS alias first and the form's font setting second. WritePageCss writes a
    // face rule per pair and GeneratePages copies the web fonts of the same settings, so a font
    // added here reaches both; a rule that uses it then asks family() for its alias.
    return {{QStringLiteral("fontTit"), text(form, "TitFont")},
            {QStringLiteral("fontEnun"), statementFont(form)},
            {QStringLiteral("fontItems1"), text(form, "FonteItems1")},
            {QStringLiteral("fontForm"), text(form, "fonteForm")},
            {QStringLiteral("fontIntroCom"), text(form, "chivataFontComentario")}};
}

// Looks the alias up in fonts() and gives the value for a font-family declaration. The alias must
// be spelled as in that list.
QString family(const formkit::Form &form, const QString &alias)
{
    for (const auto &[name, setting] : fonts(form))
        if (name == alias)
            return pagekit::FontFamily(setting, alias);
    // An alias that is not in the list ends here with an empty text, which would leave
    // "font-family: " without a value.
    return {};
}

// Builds the three background declarations for one picture. The address starts with "../img/"
// because the stylesheet lies in css/ and GeneratePages copies the pictures into img/ beside it.
// The result ends in a semicolon without a space, so callers add one before the next declaration.
QString pictureRule(const QString &picture, const QString &position, const QString &repeat)
{
    return QStringLiteral("background-image: ") +
           pagekit::MediaUrl(QStringLiteral("../img/"), picture) +
           QStringLiteral("; background-position: ") + position +
           QStringLiteral("; background-repeat: ") + repeat + QStringLiteral(";");
}

// The comments page writes names it chose itself into its folders, each only once.
void makeFolders(const QString &page, const QString &dataFolder)
{
    // The page path must end in "/", as the names are simply joined to it. mkpath also creates
    // missing parents and accepts a folder that already exists, so publishing again into the same
    // place works. The writers that run later put their files straight into these folders.
    for (const QString &sub :
         {QStringLiteral("plexonWorkFiles"), QStringLiteral("plexonWorkFiles/") + dataFolder,
          QStringLiteral("plexonWorkFiles/avatars"), QStringLiteral("js"), QStringLiteral("css"),
          QStringLiteral("css/fonts"), QStringLiteral("img"), QStringLiteral("php"),
          QStringLiteral("plexonFiles"), QStringLiteral("plexonFiles/js"),
          QStringLiteral("plexonFiles/summernote"), QStringLiteral("plexonFiles/summernote/lang")})
        QDir().mkpath(page + sub);
}

QString creatorLine()
{
    return QStringLiteral("// Created by Plexon https://") + shell::MakerHost;
}

} // namespace

// Maps one capital letter to the code used in summernote's file names. Several letters may share a
// code: C, S and T all give es-ES, while P and B keep pt-PT and pt-BR apart.
QString SummernoteLanguage(const QString &letter)
{
    static const QHash<QString, QString> codes = {
        {"G", "gl-ES"}, {"C", "es-ES"}, {"S", "es-ES"}, {"T", "es-ES"}, {"A", "ca-ES"},
        {"P", "pt-PT"}, {"B", "pt-BR"}, {"R", "ru-RU"}, {"U", "ro-RO"}, {"F", "fr-FR"},
        {"L", "it-IT"}, {"E", "es-EU"}, {"I", "en-US"}};
    // An unknown or empty letter falls back to English instead of giving a file name with a hole
    // in it.
    return codes.value(letter, QStringLiteral("en-US"));
}

// Works in two passes, and their order matters. Dropping the forbidden characters first can bring
// "]]" and ">" together, as in "]]", a control character and ">", and the replacement afterwards
// still catches that pair.
QString CdataText(const QString &value)
{
    QString clean;
    clean.reserve(value.size());
    for (const QChar c : value) {
        const ushort u = c.unicode();
        // Of the control characters below 0x20 only tab, line feed and carriage return pass. The
        // loop sees UTF-16 units, so a character outside the basic plane, such as an emoji, passes
        // as its two halves and stays whole.
        if (u >= 0x20 || u == 0x09 || u == 0x0A || u == 0x0D)
            if (u != 0xFFFE && u != 0xFFFF)
                clean += c;
    }
    // The first section ends after "]]" and a new one opens before ">", so neither holds the
    // closing mark. "a]]>b" becomes "a]]]]><![CDATA[>b", which an XML reader joins back into
    // "a]]>b".
    return clean.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
}

// An empty name in the list is skipped like a missing file, so callers can pass picture fields
// that the author left blank. The folder comes without a closing "/", which is added here for each
// copy.
void CopyFiles(const QStringList &files, const QString &folder)
{
    QDir().mkpath(folder);
    for (const QString &file : files)
        if (QFileInfo(file).isFile())
            shell::CopyFileReplacing(file, folder + QLatin1Char('/') + shell::FileNamePart(file));
}

// Always returns a usable picture, so WriteAvatarPicture has something to save even when the
// installation has no file of that name.
QImage DefaultAvatar(const QString &fallbackName)
{
    QImage image = shell::ProgramPicture(QStringLiteral("Imaxes/") + fallbackName);
    if (!image.isNull())
        return image;
    // A plain head and shoulders.
    image = QImage(40, 40, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the grey ground has to be filled in before anything
    // is drawn.
    image.fill(QColor(0xdd, 0xdd, 0xdd));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x88, 0x88, 0x88));
    painter.drawEllipse(QRectF(13, 6, 14, 14));
    // The shoulders reach below the picture on purpose of the shape: the ellipse runs from y 23 to
    // 49 in a height of 40, so only its upper part shows.
    painter.drawEllipse(QRectF(6, 23, 28, 26));
    painter.end();
    return image;
}

// Tries the author's picture first and then DefaultAvatar, and saves whichever it got as PNG,
// whatever format the source had. The width and height bound only the author's picture; the
// default keeps its own size.
void WriteAvatarPicture(const QString &picture, int width, int height, const QString &fallbackName,
                        const QString &target)
{
    QImage image;
    if (!picture.isEmpty()) {
        try {
            image = shell::LoadPicture(picture);
            image = shell::ScalePicture(image, shell::FitToBox(image.size(), width, height));
        } catch (...) {
            // A failure while loading or scaling must not stop the publication. Emptying the image
            // matters because scaling can fail after loading has worked, and only a null image
            // leads to the default below.
            image = QImage();
        }
    }
    if (image.isNull())
        image = DefaultAvatar(fallbackName);
    shell::SavePicture(image, target, "png");
}

// The guard script goes into the same folder first, then the template is filled. COMMENT_BYTES
// comes from the constant that WritePageScript also uses, so the browser and the server work with
// the same limit for a comment.
void WriteAjaxScript(const QString &phpFolder)
{
    server::WriteGuardScript(phpFolder);
    pagekit::WriteLines(phpFolder + QStringLiteral("plexonAjax.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/comentarios/plexonAjax.php"),
                            {{QStringLiteral("CREDIT"), shell::CreditLine},
                             {QStringLiteral("COMMENT_BYTES"), QString::number(CommentBytes)},
                             {QStringLiteral("TIME_ZONE"), server::TimeZoneLiteral()}})));
}

// The paths written here must match the data file that GeneratePages creates. With the data folder
// "d1" and the page name "p" they are "plexonWorkFiles/d1/p.xml" and "plexonWorkFiles/d1/".
void WriteSettingsFile(const QString &path, const QString &pageName, const QString &dataFolder,
                       bool privatePage)
{
    const QString folder = QStringLiteral("plexonWorkFiles/") + dataFolder + QLatin1Char('/');
    pagekit::WriteLines(
        path,
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/server/comentarios/cfg.php"),
            {{QStringLiteral("CREDIT"), shell::CreditLine},
             {QStringLiteral("XML_FILE"), PhpString(folder + pageName + QStringLiteral(".xml"))},
             {QStringLiteral("XML_DIR"), PhpString(folder)},
             {QStringLiteral("PRIVATE"),
              privatePage ? QStringLiteral("define(\"privateComments\", true);\n") : QString()}})));
}

// Writes a complete XML document even without seed entries: a form without the grid gives an empty
// "comentarios" element, which leaves the file ready for use.
void WriteDataFile(const formkit::Form &form, const QString &path, const QDate &date)
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                      QStringLiteral("<comentarios>")};
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("TablaComentarios"));
    if (grid && !grid->cell(0, 1).isEmpty()) {
        // Day and month have no leading zeros: 5 March 2024 gives "5-3-2024 00:00:00". The seed
        // entries all share this one moment.
        const QString day =
            QStringLiteral("%1-%2-%3 00:00:00").arg(date.day()).arg(date.month()).arg(date.year());
        // Row 0 is not an entry, so counting starts at 1. The row number becomes the id, and a
        // skipped blank row leaves a gap: with rows 1 and 3 filled the ids are 1 and 3.
        for (int row = 1; row < grid->rowCount(); ++row) {
            const QString entry = grid->cell(0, row);
            if (entry.isEmpty())
                continue;
            // The row fills %1 by itself, then the text and the date go in together in one call.
            // Qt does not search text inserted by that call again, so an entry that contains "%3"
            // keeps it instead of receiving the date.
            lines.append(QStringLiteral("<entrada><id>%1</id><father>0</father><usr></usr>"
                                        "<comment><![CDATA[%2]]></comment><dt>%3</dt></entrada>")
                             .arg(row)
                             .arg(CdataText(entry), day));
        }
    }
    lines.append(QStringLiteral("</comentarios>"));
    pagekit::WriteLines(path, lines);
}

// Fills the script template from the form's texts, the interface texts and a few switches. The
// texts are passed through ScriptString before they enter the script, while the switches become
// the bare words true and false.
void WritePageScript(const formkit::Form &form, const QString &pageFolder)
{
    QHash<QString, QString> values{
        {QStringLiteral("CREDIT"), shell::CreditLine},
        {QStringLiteral("LANG"), SummernoteLanguage(shell::CurrentLanguageLetter())},
        {QStringLiteral("PRIVATE"),
         checked(form, "Privado") ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("AVATARS"),
         checked(form, "HaiAvatar") ? QStringLiteral("true") : QStringLiteral("false")}};
    // Each name serves twice, as the form field to read and as the key in the template. A new
    // label therefore needs a field and a placeholder spelled alike, besides its entry here.
    for (const char *name : {"TxtUsuarios", "editarText", "recargarText", "logoutText",
                             "editPantaComple", "logoutText1", "borrarText", "borrarPregunta",
                             "aceptarText", "CancelarText", "PlaceHolder", "textoCambiarAvatar",
                             "ArquivoText", "debesdesubirarquivo", "debedeserjpg"})
        values.insert(QString::fromLatin1(name), pagekit::ScriptString(text(form, name)));
    values.insert(QStringLiteral("loginFrame"), pagekit::ScriptString(server::LoginFrameTitle(form)));
    values.insert(QStringLiteral("COMMENT_BYTES"), QString::number(CommentBytes));
    values.insert(QStringLiteral("tooLong"),
                  pagekit::ScriptString(shell::UiText(QStringLiteral("ServComentLongo"))));
    values.insert(QStringLiteral("pageFull"),
                  pagekit::ScriptString(shell::UiText(QStringLiteral("ServPaxinaChea"))));
    values.insert(QStringLiteral("removed"),
                  pagekit::ScriptString(shell::UiText(QStringLiteral("ServComentRetirado"))));
    server::AddPageTexts(values,
                         {{"shareFull", "ServComentPartillaChea"}, {"diskFull", "ServidorDiscoCheo"},
                          {"notSaved", "ServNonGardado"}},
                         server::PageTextForm::ScriptInside);
    pagekit::WriteLines(pageFolder + QStringLiteral("js/plexonComentarios.js"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/comentarios/plexonComentarios.js"), values)));
}

// Fills the index template. The plain texts go through XmlText, while the statement is already
// HTML made from the rich text and goes in as it is; escaping it would show its tags to the
// visitor.
void WriteIndexPage(const formkit::Form &form, const QString &pageFolder)
{
    const QString code = SummernoteLanguage(shell::CurrentLanguageLetter());
    QString statement;
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        statement = shell::RichTextToHtml(*frame->RichEnunciado);
    const auto attribute = [&form](const char *name) { return pagekit::XmlText(text(form, name)); };
    // An unticked box gives an empty text, so the button's paragraph is absent from the page
    // rather than hidden.
    const QString fullScreen =
        checked(form, "chkPantaComple")
            ? QStringLiteral("<p id=\"bfullscreen\" class=\"butfont\" title=\"") +
                  attribute("editPantaComple") + QStringLiteral("\">H</p>\n")
            : QString();
    // The page folder is asked, not the installation, so the file must have been copied before.
    // Without it no script element is written, and the page does not request a file that is not
    // there.
    const QString languageScript =
        QFileInfo::exists(pageFolder + QStringLiteral("plexonFiles/summernote/lang/summernote-") +
                          code + QStringLiteral(".min.js"))
            ? QStringLiteral("<script src=\"plexonFiles/summernote/lang/summernote-") + code +
                  QStringLiteral(".min.js\"></script>\n")
            : QString();
    pagekit::WriteLines(
        pageFolder + QStringLiteral("index.php"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/server/comentarios/index.php"),
            {{QStringLiteral("CREATOR"), creatorLine()},
             {QStringLiteral("HTML_LANG"), pagekit::HtmlLangLine()},
             {QStringLiteral("TITLE"), pagekit::XmlText(pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed())},
             {QStringLiteral("LANG_SCRIPT"), languageScript},
             {QStringLiteral("ICON_BUTTONS"), pagekit::ArrowButtonsScriptElement()},
             {QStringLiteral("HEADING"), pagekit::XmlText(text(form, "Tit").trimmed())},
             {QStringLiteral("STATEMENT"), statement},
             {QStringLiteral("editarText"), attribute("editarText")},
             {QStringLiteral("recargarText"), attribute("recargarText")},
             {QStringLiteral("logoutText"), attribute("logoutText")},
             {QStringLiteral("FULLSCREEN"), fullScreen}})));
}

// Builds the sheet from the form's values and appends the fixed rules at the end. Rules with
// optional parts are kept as open strings and get their closing brace only when the last part is
// in.
void WritePageCss(const formkit::Form &form, const QString &pageFolder)
{
    QStringList lines{QStringLiteral("/*")};
    for (const QString &line : CommentTexts())
        lines.append(line);
    lines.append(QStringLiteral("*/"));
    for (const auto &[alias, setting] : fonts(form))
        lines += pagekit::FontFaceRule(setting, alias);
    // Relative to css/, where the sheet lies. GeneratePages copies the plexonArrows folder below
    // css/fonts.
    const QString arrows = QStringLiteral("fonts/plexonArrows/Plexon_arrows");
    lines.append(QStringLiteral("@font-face { font-family: \"Plexon_arrows\"; src: url(\"") +
                 arrows + QStringLiteral(".eot\"); src: local(\"?\"), url(\"") + arrows +
                 QStringLiteral(".woff\") format(\"woff\"), url(\"") + arrows +
                 QStringLiteral(".ttf\") format(\"truetype\"), url(\"") + arrows +
                 QStringLiteral(".svg#Plexon_arrows\") format(\"svg\"); font-weight: normal; "
                                "font-style: normal; }"));

    QString body = QStringLiteral("body { padding: 5px; background-color: ") +
                   pagekit::ButtonColor(form, "ColorPaxina") + QStringLiteral("; ");
    if (!text(form, "FondoPaxina").isEmpty())
        body += pictureRule(text(form, "FondoPaxina"), text(form, "backPositionPaxina"),
                            text(form, "backRepeatPaxina")) +
                QLatin1Char(' ');
    lines.append(
        body +
        QStringLiteral("overflow: hidden; height: 100%; width: 100%; box-sizing: border-box; }"));

    // The heading rule stays open here so that the shadow and the line below can still be added.
    QString heading = QStringLiteral("#cabeceira h1 { font-family: ") + family(form, "fontTit") +
                      QStringLiteral("; font-size: ") + num(form, "titTama") +
                      QStringLiteral("px; margin: 0; color: ") +
                      pagekit::ButtonColor(form, "TitColor") + QLatin1Char(';');
    if (checked(form, "TitSombra"))
        heading += QStringLiteral(" text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);");
    if (checked(form, "TitLinea"))
        heading += QStringLiteral(" border-bottom: 1px solid #000000;");
    lines.append(heading + QStringLiteral(" }"));
    lines.append(QStringLiteral("#cabeceira p { font-family: ") + family(form, "fontEnun") +
                 QStringLiteral("; font-size: ") + statementSize(form) +
                 QStringLiteral("px; margin: 0; padding-bottom: 5px; text-align: justify; }"));
    lines.append(
        QStringLiteral(".commentText { font-weight: ") +
        (checked(form, "negritaComentario") ? QStringLiteral("bolder") : QStringLiteral("normal")) +
        QStringLiteral("; font-family: ") + family(form, "fontItems1") +
        QStringLiteral("; padding: 5px; color: ") + pagekit::ButtonColor(form, "DatosCor1") +
        QStringLiteral("; font-size: ") + num(form, "DatosFonteTama") +
        QStringLiteral("px; margin-left: 0; text-align: justify; }"));
    QString box = QStringLiteral(".comment { margin: 5px 10px; padding: 8px 10px; border: ") +
                  num(form, "bordeSize") + QStringLiteral("px ") + text(form, "bordeStile") +
                  QLatin1Char(' ') + pagekit::ButtonColor(form, "bordeC") +
                  QStringLiteral("; background-color: ") +
                  pagekit::ButtonColor(form, "fondoComentario") + QStringLiteral("; ");
    if (!text(form, "imaxeFondoComentario").isEmpty())
        box += pictureRule(text(form, "imaxeFondoComentario"), text(form, "backPositionPost"),
                           text(form, "backRepeatPost")) +
               QLatin1Char(' ');
    lines.append(box + QStringLiteral("border-radius: 6px; overflow: hidden; }"));
    lines.append(
        QStringLiteral("span.name { font-weight: ") +
        (checked(form, "negritaUser") ? QStringLiteral("bolder") : QStringLiteral("normal")) +
        QStringLiteral("; font-family: ") + family(form, "fontForm") +
        QStringLiteral(" !important; color: ") + pagekit::ButtonColor(form, "corForm") +
        QStringLiteral("; font-size: ") + num(form, "tamaForm") +
        QStringLiteral("px; float: right; margin: 2px; }"));
    lines.append(QStringLiteral("#texto_form p { font-family: ") + family(form, "fontIntroCom") +
                 QStringLiteral("; margin: 0; padding-bottom: 5px; text-align: justify; }"));
    // Only a flat button gives square corners. A raised button, or a form without it, gives 4
    // pixels.
    auto *curved = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva"));
    const QString radius = curved && curved->isFlat() ? QStringLiteral("0") : QStringLiteral("4");
    lines.append(QStringLiteral(".fg-button, .fg-toolbar { border-radius: ") + radius +
                 QStringLiteral("px; }"));
    lines.append(QStringLiteral(".ui-button { border-radius: ") + radius +
                 QStringLiteral("px !important; }"));
    QString wave = QStringLiteral("#wave { width: 100%; ");
    if (checked(form, "haiBottom"))
        wave += QStringLiteral("border-bottom: ") + num(form, "anchoLineaEnu") +
                QStringLiteral("px ") + text(form, "borderSeleEnu") + QLatin1Char(' ') +
                pagekit::ButtonColor(form, "colorBordeEnu") + QStringLiteral("; ");
    if (checked(form, "haiTop"))
        wave += QStringLiteral("border-top: ") + num(form, "anchoLineaTit") +
                QStringLiteral("px ") + text(form, "borderSeleTit") + QLatin1Char(' ') +
                pagekit::ButtonColor(form, "colorBordeTit") + QStringLiteral("; ");
    wave += QStringLiteral("flex-grow: 1; overflow: auto; min-height: 2em; ");
    // With a picture the colour is set fully transparent, so the page's own background shows
    // through where the picture does not cover; without one the chosen colour fills the area.
    if (!text(form, "fondoFondo").isEmpty())
        wave += QStringLiteral("background-color: rgba(0,0,0,0); ") +
                pictureRule(text(form, "fondoFondo"), text(form, "backPositionFondo"),
                            text(form, "backRepeatFondo")) +
                QLatin1Char(' ');
    else
        wave += QStringLiteral("background-color: ") + pagekit::ButtonColor(form, "ColorFondo") +
                QStringLiteral("; ");
    lines.append(wave + QLatin1Char('}'));
    // Answers step in by nesting level; there is no step for five levels.
    const QList<QPair<int, int>> steps = {{2, 30},  {3, 60},  {4, 90},   {6, 120},  {7, 150},
                                          {8, 180}, {9, 210}, {10, 240}, {11, 270}, {12, 300}};
    // Each rule is a chain of nested .waveComment classes, so level 2 gives ".waveComment
    // .waveComment". A deeper answer matches the shorter chains too, and the longest matching
    // chain wins because it has more classes. An answer at level 5 therefore keeps the 90 pixels
    // of level 4, and one beyond 12 keeps 300.
    for (const auto &[level, padding] : steps) {
        QStringList chain;
        for (int i = 0; i < level; ++i)
            chain.append(QStringLiteral(".waveComment"));
        lines.append(chain.join(QLatin1Char(' ')) + QStringLiteral(" { padding-left: ") +
                     QString::number(padding) + QStringLiteral("px; }"));
    }
    // The fixed rules come last, so where one is as specific as a rule built above, the fixed one
    // wins.
    lines += pagekit::TextLines(
        pagekit::AssetText(QStringLiteral(":/server/comentarios/plexonComentarios.css")));
    pagekit::WriteLines(pageFolder + QStringLiteral("css/plexonComentarios.css"), lines);
}

// Runs the publication from start to finish. The order is folders, copied files, scripts and data,
// then the pages that depend on the copies; FinishPageGeneration comes after everything is
// written.
void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    const std::optional<PageFolder> folder =
        BeginPageGeneration(form, mode, QStringLiteral("comentarios"));
    // Without a folder there is nowhere to publish, so it stops before a single file is written.
    if (!folder)
        return;
    const QString page = folder->path();
    const QString php = page + QStringLiteral("php/");
    const QString data = folder->dataFolderName();
    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    makeFolders(page, data);

    shell::ShowProgress(form, 40);
    WriteAvatarPicture(text(form, "avatarFile"), 40, 40, QStringLiteral("avatar.png"),
                       page + QStringLiteral("plexonWorkFiles/avatars/avatar.png"));
    // The names under img/ are those the stylesheet's picture rules point to. Fields left blank
    // are skipped by CopyFiles.
    CopyFiles(
        {text(form, "FondoPaxina"), text(form, "fondoFondo"), text(form, "imaxeFondoComentario")},
        page + QStringLiteral("img"));
    shell::ShowProgress(form, 60);
    shell::CopyFolder(arquivos + QStringLiteral("plexonFonts/plexonArrows"),
                      page + QStringLiteral("css/fonts"));
    shell::ShowProgress(form, 70);
    // CopyWebFonts takes just the settings, without the aliases, and puts the files below css/,
    // where the sheet with the face rules goes.
    QStringList settings;
    for (const auto &[alias, setting] : fonts(form))
        settings.append(setting);
    pagekit::CopyWebFonts(page + QStringLiteral("css/"), settings);
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery_3/jquery-3.6.1.min.js"),
                             page + QStringLiteral("plexonFiles/js/jquery.js"));
    shell::CopyFileReplacing(arquivos + QStringLiteral("jqueryUI/jquery-ui.min.js"),
                             page + QStringLiteral("plexonFiles/js/jquery-ui.min.js"));
    shell::ShowProgress(form, 80);
    LoginHandOff(form, page, LoginLink::PhpFolder);
    shell::ShowProgress(form, 100);

    shell::ShowProgress(form, 120);
    WriteAjaxScript(php);
    shell::ShowProgress(form, 122);
    WriteDataFolderGuard(page + QStringLiteral("plexonWorkFiles"), QStringLiteral("COMENTARIOS"));
    WriteDataFolderGuard(page + QStringLiteral("plexonWorkFiles/avatars"),
                         QStringLiteral("COMENTARIOS"));
    WriteDataFolderGuard(page + QStringLiteral("plexonWorkFiles/") + data,
                         QStringLiteral("COMENTARIOS"));
    // The comments of a page published before stay, the first entries with them.
    const QString comments = page + QStringLiteral("plexonWorkFiles/") + data + QLatin1Char('/') + folder->name +
                             QStringLiteral(".xml");
    // Seed entries reach the site only with its first publication. Changing them in the editor
    // later has no effect while the page's data file exists.
    if (!QFileInfo::exists(comments))
        WriteDataFile(form, comments, PublicationTime().date());
    shell::ShowProgress(form, 130);
    const QString summernote = arquivos + QStringLiteral("summernote/");
    CopyFiles({summernote + QStringLiteral("summernote-lite.min.css"),
               summernote + QStringLiteral("summernote-lite.min.js"),
               summernote + QStringLiteral("summernote-lite.min.js.LICENSE.txt"),
               summernote + QStringLiteral("summernote-lite.min.js.map")},
              page + QStringLiteral("plexonFiles/summernote"));
    shell::CopyFolderContents(summernote + QStringLiteral("font"),
                              page + QStringLiteral("plexonFiles/summernote"));
    // The same code is worked out again in WriteIndexPage and WritePageScript. All of them start
    // from the current interface language, so the file copied here is the one that the page links
    // and the script names.
    const QString code = SummernoteLanguage(shell::CurrentLanguageLetter());
    CopyFiles({summernote + QStringLiteral("lang/summernote-") + code + QStringLiteral(".min.js"),
               summernote + QStringLiteral("lang/summernote-") + code +
                   QStringLiteral(".min.js.LICENSE.txt")},
              page + QStringLiteral("plexonFiles/summernote/lang"));
    WritePageScript(form, page);
    shell::ShowProgress(form, 140);
    shell::ShowProgress(form, 160);
    WriteIndexPage(form, page);
    shell::ShowProgress(form, 168);
    WritePageCss(form, page);
    WriteLoginFrame(php);
    shell::ShowProgress(form, 170);
    WriteLoginEndpoint(php);
    shell::ShowProgress(form, 180);
    WriteConstantsFile(php + QStringLiteral("para.php"), UsersSiteName(form), true);
    // The private setting goes to the server here and to the browser in WritePageScript, from the
    // same box, so both sides agree.
    WriteSettingsFile(php + QStringLiteral("cfg.php"), folder->name, data,
                      checked(form, "Privado"));
    shell::ShowProgress(form, 200);
    FinishPageGeneration(form, mode, *folder);
}

} // namespace server::comentarios
