/*
 * Turns the book editor's form into the published flip book: its HTML lines, the lines of its
 * script and the output names of its media. BookMedia walks the form first and gives each picture,
 * sound and video a name; PageLines then looks those names up while it writes, so both must see
 * the same form state. Within PageLines a page's text passes from RTF to HTML, then PageBodyHtml
 * fills the media markers and PageLinksHtml the link markers. ScriptLines binds its handlers to
 * element ids that PageLines writes, and both ask HasBottomBar whether there is a bar, so ids and
 * conditions have to change together.
 */
#include "libro_page.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "libro_record.h"
#include "pagekit/arrow_font.h"
#include "pagekit/accessibility.h"
#include "pagekit/multimedia_publish.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "shell/language.h"
#include "pagekit/page_text.h"
#include "project/reserved_chars.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pages::libro {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::SpinValue;
using pagekit::XmlText;

namespace {

// The pointer may be null when the form has no such grid, so callers test it before reading cells.
const formkit::StringGrid *grid(const formkit::Form &form, const char *name)
{
    return form.find<formkit::StringGrid>(QString::fromLatin1(name));
}

// A picture's alternative text in its attribute: markup characters escaped,
// then the inverted marks as the book's other pictures write them.
QString altAttribute(const QString &text)
{
    return shell::EscapeHtmlText(XmlText(text));
}

// Reads one cell of the page data. Without the grid it yields an empty string, which the callers
// treat like an unset cell, so none of them needs its own null test.
QString dataCell(const formkit::Form &form, int column, int row)
{
    const formkit::StringGrid *data = grid(form, "datos");
    return data ? data->cell(column, row) : QString();
}

// A file name as it stands in a src attribute: percent-encoded, so that no
// character of it can end the attribute or the address.
QString src(const QString &folder, const QString &name)
{
    return folder + pagekit::MediaName(name);
}

// Puts the number before the last extension: "foto.png" with 2 gives "foto-2.png" and "a.b.png"
// gives "a.b-2.png". The test is dot > 0, so a name without a dot, or with its only dot in front,
// gets the number at the end: "foto" gives "foto-2".
QString withNumber(const QString &name, int n)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QLatin1Char('-') + QString::number(n);
    return dot > 0 ? name.left(dot) + suffix + name.mid(dot) : name + suffix;
}

} // namespace

// Names are handed out in the order of this walk: book backgrounds, cover, then the pages row by
// row. The first file to claim a name keeps it and later ones are numbered, so reordering these
// steps changes the names in the published book.
BookMedia::BookMedia(const formkit::Form &form)
{
    const int width = SpinValue(form, "anchoPaxina");
    const int height = SpinValue(form, "AltoPaxina");
    // The book-wide backgrounds are stored under their field name with size 0 by 0. An unset field
    // is stored too, with an empty name, so bookPicture gives an empty string for it.
    for (const char *field : {"FondoPaxina", "WLFondo", "WRFondo", "FondoPortada"})
        m_byKey.insert(QString::fromLatin1(field), addPicture(FieldText(form, QString::fromLatin1(field)), 0, 0));
    // The cover picture is collected only when the book has a cover, the same condition under
    // which PageLines writes it.
    if (FieldChecked(form, QStringLiteral("Portada")))
        m_byKey.insert(QStringLiteral("ImaPortada"),
                       addPicture(FieldText(form, QStringLiteral("ImaPortada")),
                                  SpinValue(form, "anchoCara"), SpinValue(form, "altoCara")));
    const formkit::StringGrid *data = grid(form, "datos");
    for (int row = 0; data && row < data->rowCount(); ++row) {
        // A page's own background is sized 20 less than the page each way: a page of 400 by 500
        // asks for 380 by 480. The key carries the row, and pageBackground must build it the same
        // way.
        const QString background = data->cell(col::Background, row);
        if (!background.isEmpty())
            m_byKey.insert(QStringLiteral("back %1").arg(row),
                           addPicture(background, width - 20, height - 20));
        for (int k = 1; k <= PictureCount; ++k) {
            // The path's column is followed by the picture's width and height. Pictures are keyed
            // by row and slot rather than by path, because one file shown at two sizes has two
            // output names.
            const QString path = data->cell(col::Picture(k), row);
            if (!path.isEmpty())
                m_byKey.insert(QStringLiteral("pic %1 %2").arg(row).arg(k),
                               addPicture(path, data->cell(col::Picture(k) + 1, row).toInt(),
                                          data->cell(col::Picture(k) + 2, row).toInt()));
        }
        // The returned names can be dropped here: sounds and videos have no size, so the path
        // alone finds the name again through media().
        for (int k = 1; k <= SoundCount; ++k) {
            addMedia(data->cell(col::Mp3(k), row));
            addMedia(data->cell(col::Ogg(k), row));
        }
        addMedia(data->cell(col::Mp4, row));
        addMedia(data->cell(col::Ogv, row));
    }
}

// Gives a picture its output name, or the name it already has. Source and size together identify
// it: "a.png" used twice at 100x50 shares one name, while the same file at 200x100 becomes
// "a-2.png". An empty source gets no name and adds nothing to the lists.
QString BookMedia::addPicture(const QString &source, int width, int height)
{
    if (source.isEmpty())
        return {};
    const QString key = QStringLiteral("%1|%2x%3").arg(source).arg(width).arg(height);
    if (const auto found = m_byKey.constFind(key); found != m_byKey.constEnd())
        return *found;
    const QString own = shell::FileNamePart(source);
    QString name = own;
    // Names are compared in lower case, so "Foto.png" and "foto.png" from different folders do not
    // overwrite each other where the file system ignores case. Each try starts again from the
    // original name, giving "a-2.png" and "a-3.png", never "a-2-3.png".
    for (int n = 2; m_taken.contains(name.toLower()); ++n)
        name = withNumber(own, n);
    // The three records belong together: m_taken blocks the name for others, m_byKey lets the next
    // request for the same source and size find it, and m_pictures holds one entry for each
    // distinct picture.
    m_taken.insert(name.toLower(), key);
    m_byKey.insert(key, name);
    m_pictures.append({source, name, width, height});
    return name;
}

// Works as addPicture does, but by path alone. The "media|" prefix keeps these keys apart from the
// picture keys in the shared map.
QString BookMedia::addMedia(const QString &source)
{
    if (source.isEmpty())
        return {};
    const QString key = QStringLiteral("media|") + source;
    if (const auto found = m_byKey.constFind(key); found != m_byKey.constEnd())
        return *found;
    const QString own = shell::FileNamePart(source);
    QString name = own;
    // The "media/" prefix gives sounds and videos a name space of their own. They are addressed in
    // the media folder and pictures in ima, so the same file name may occur once in each without a
    // number.
    for (int n = 2; m_taken.contains(QStringLiteral("media/") + name.toLower()); ++n)
        name = withNumber(own, n);
    m_taken.insert(QStringLiteral("media/") + name.toLower(), key);
    m_byKey.insert(key, name);
    m_media.append({source, name});
    return name;
}

// The key must match the one the constructor built, slot k counting from 1. A slot without a
// picture gives an empty string.
QString BookMedia::picture(int row, int k) const
{
    return m_byKey.value(QStringLiteral("pic %1 %2").arg(row).arg(k));
}

QString BookMedia::pageBackground(int row) const
{
    return m_byKey.value(QStringLiteral("back %1").arg(row));
}

// Takes the path exactly as the grid holds it; a path that was not collected gives an empty name.
QString BookMedia::media(const QString &path) const
{
    return m_byKey.value(QStringLiteral("media|") + path);
}

QString BookMedia::bookPicture(const char *field) const
{
    return m_byKey.value(QString::fromLatin1(field));
}

// Replaces the markers in a page's HTML by the row's media: [*E] the embedded fragment, [*1] and
// up the pictures, [*S1] and up the sounds, [*V1] the video. The fragment goes in first, so
// markers inside it are filled as well. A marker whose cells are empty stays in the text.
QString PageBodyHtml(const formkit::Form &form, const QString &text, int row,
                     const BookMedia &media)
{
    static const char *const aligns[] = {"left", "right", "center", "justify"};
    // An empty cell reads as 0, left; a number outside 0 to 3 falls back to justify. PageLines
    // chooses the page's opening paragraph by the same rule, and the two must agree because this
    // one reopens that paragraph after a centred picture.
    const int align = dataCell(form, col::Align, row).toInt();
    const QString paragraph = QStringLiteral("<p style=\"text-align:%1;\">")
                                  .arg(QLatin1String(aligns[align >= 0 && align <= 3 ? align : 3]));
    QString html = text;
    const QString embed = dataCell(form, col::Embed, row);
    // The embedded fragment is the author's own HTML.
    if (!embed.isEmpty())
        html.replace(QStringLiteral("[*E]"), embed);
    const formkit::StringGrid *alts = grid(form, "Alternativas");
    for (int k = 1; k <= PictureCount; ++k) {
        if (dataCell(form, col::Picture(k), row).isEmpty())
            continue;
        // The alternative texts have one column for each picture, counted from 0, so picture 1
        // reads column 0.
        const QString alt = altAttribute(alts ? alts->cell(k - 1, row) : QString());
        const QString file = src(QStringLiteral("ima/"), media.picture(row, k));
        // "I" floats the picture left and "D" right, both inside the running paragraph. Any other
        // value centres it in a div, which HTML does not allow within a p, so the paragraph is
        // closed first and an equal one opened after it. The closing tag PageLines writes then
        // still has its partner.
        const QString side = dataCell(form, col::Placement(k), row);
        QString tag;
        if (side == QLatin1String("I"))
            tag = QStringLiteral("<img alt=\"%1\" class=\"padR\" src=\"%2\" align=\"left\">").arg(alt, file);
        else if (side == QLatin1String("D"))
            tag = QStringLiteral("<img alt=\"%1\" class=\"padL\" src=\"%2\" align=\"right\">").arg(alt, file);
        else
            tag = QStringLiteral("</p><div class=\"imaCenter\"><img alt=\"%1\" src=\"%2\"></div>")
                      .arg(alt, file) +
                  paragraph;
        html.replace(QStringLiteral("[*%1]").arg(k), tag);
    }
    for (int k = 1; k <= SoundCount; ++k) {
        const QString mp3 = dataCell(form, col::Mp3(k), row);
        const QString ogg = dataCell(form, col::Ogg(k), row);
        if (mp3.isEmpty() && ogg.isEmpty())
            continue;
        QString sound;
        // Anything but "0", an empty cell included, shows a small icon. It carries no sound
        // itself: its click names the audio element PageLines writes ahead of the book, so sound 1
        // of row 3 plays "s_3_1". With "0" the page gets a player with controls in place of the
        // marker.
        if (dataCell(form, col::SoundShow(k), row) != QLatin1String("0")) {
            sound =
                QStringLiteral("<img class=\"audioPlay\" src=\"media/but_sound.png\" alt=\"%3\" "
                               "width=\"16\" height=\"16\" onClick=\"playIt('s_%1_%2')\">")
                    .arg(row)
                    .arg(k)
                    .arg(pagekit::XmlText(pagekit::PageText(QStringLiteral("AltReproducir"))));
        } else {
            // A browser plays the first source it supports, so mp3 is tried before ogg and either
            // file may be absent.
            sound = QStringLiteral("<audio controls>");
            if (!mp3.isEmpty())
                sound += QStringLiteral("<source src=\"%1\" type=\"audio/mpeg\"/>")
                             .arg(src(QStringLiteral("media/"), media.media(mp3)));
            if (!ogg.isEmpty())
                sound += QStringLiteral("<source src=\"%1\" type=\"audio/ogg\"/>")
                             .arg(src(QStringLiteral("media/"), media.media(ogg)));
            sound += QStringLiteral("</audio>");
        }
        html.replace(QStringLiteral("[*S%1]").arg(k), sound);
    }
    const QString mp4 = dataCell(form, col::Mp4, row);
    const QString ogv = dataCell(form, col::Ogv, row);
    if (mp4.isEmpty() && ogv.isEmpty())
        return html;
    // The size comes from the row's cells. They go through toInt, so only numbers can reach the
    // attributes.
    QString video = QStringLiteral("<video width=\"%1\" height=\"%2\" controls>")
                        .arg(dataCell(form, col::VideoWidth, row).toInt())
                        .arg(dataCell(form, col::VideoHeight, row).toInt());
    if (!mp4.isEmpty())
        video += QStringLiteral("<source src=\"%1\" type=\"video/mp4\"/>")
                     .arg(src(QStringLiteral("media/"), media.media(mp4)));
    if (!ogv.isEmpty())
        video += QStringLiteral("<source src=\"%1\" type=\"video/ogg\"/>")
                     .arg(src(QStringLiteral("media/"), media.media(ogv)));
    video += QStringLiteral("</video>");
    html.replace(QStringLiteral("[*V1]"), video);
    return html;
}

QString PageLinksHtml(const formkit::Form &form, const QString &text, int row)
{
    const formkit::StringGrid *links = grid(form, "Ligazons");
    QString html = text;
    for (int k = 1; k <= LinkCount && links; ++k) {
        const int c = col::Link(k);
        const QString stored = links->cell(c, row);
        if (stored.isEmpty())
            continue;
        // The address is stored with reserved characters encoded, so it is decoded before being
        // escaped for the page.
        const QString url = project::DecodeReservedChars(stored);
        QString opening;
        if (links->cell(c + 1, row) == QLatin1String("1")) {
            // The address is a script string inside an attribute: escaped for both.
            const QString call =
                QStringLiteral("window.open('%1','L1','toolbar=0,scrollbars=0,location=0,"
                               "statusbar=0,menubar=0,resizable=1,width=%2,height=%3,left=100,"
                               "top=100')")
                    .arg(pagekit::ScriptString(url))
                    .arg(links->cell(c + 2, row).toInt())
                    .arg(links->cell(c + 3, row).toInt());
            // The href is only a placeholder; returning false keeps the browser from following "#"
            // and jumping to the top of the page.
            opening = QStringLiteral("<a href=\"#\" onclick=\"%1;return false;\">").arg(XmlText(call));
        } else {
            opening = QStringLiteral("<a href=\"%1\" target=\"_blank\">").arg(XmlText(url));
        }
        html.replace(QStringLiteral("[*L%1]").arg(k), opening);
        html.replace(QStringLiteral("[*/L%1]").arg(k), QStringLiteral("</a>"));
    }
    return html;
}

// Only the first contents row is tested, so a menu counts as present when its first entry has a
// page number. PageLines tests the same cell before writing the menu.
bool HasBottomBar(const formkit::Form &form)
{
    const formkit::StringGrid *contents = grid(form, "TablaIndice");
    return FieldChecked(form, QStringLiteral("HaiIrPax")) ||
           FieldChecked(form, QStringLiteral("HaiAudio")) ||
           (contents && !contents->cell(0, 0).isEmpty());
}

QStringList ScriptLines(const formkit::Form &form)
{
    const bool bar = HasBottomBar(form);
    const bool covers = FieldChecked(form, QStringLiteral("Portada"));
    QString barLines;
    if (bar) {
        // Keeps the indexes of the two pages in view: when the book turns to index 4 the list
        // becomes [4, 5]. It is set to [0, 1] by hand because the change event reports only later
        // turns.
        barLines += QStringLiteral(
            "    $(\"#mybook\").booklet({change: function (event, data) {\n"
            "        paginasActivas = [data.index, data.index + 1];\n"
            "    }});\n"
            "    paginasActivas = [0, 1];\n");
        // A key other than Tab acts as a click; the default action is kept
        // back, so that Enter on a button is not also a second click.
        if (FieldChecked(form, QStringLiteral("HaiAudio")))
            barLines += QStringLiteral(
                "    $(\"#listenBut\").on(\"click keydown\", function (e) {\n"
                "        if (e.type === \"keydown\") {\n"
                "            if (e.which === 9) {\n"
                "                return;\n"
                "            }\n"
                "            e.preventDefault();\n"
                "        }\n"
                "        if (!isListen) {\n"
                "            initRead();\n"
                "        } else {\n"
                "            stopRead();\n"
                "        }\n"
                "    });\n");
        // Takes the number from the input PageLines writes as numberPage. The base of 10 is given
        // so that the text is read as a decimal number.
        if (FieldChecked(form, QStringLiteral("HaiIrPax")))
            barLines += QStringLiteral(
                "    $(\"#gtpageBut\").on(\"click keydown\", function (e) {\n"
                "        if (e.type === \"keydown\") {\n"
                "            if (e.which === 9) {\n"
                "                return;\n"
                "            }\n"
                "            e.preventDefault();\n"
                "        }\n"
                "        bookgotopage(parseInt($(\"#numberPage\").val(), 10));\n"
                "    });\n");
        const formkit::StringGrid *contents = grid(form, "TablaIndice");
        // The handler's id is the row number, and PageLines numbers the menu links the same way.
        // Both skip empty rows without renumbering, so with row 1 empty the ids run s_0, s_2.
        for (int row = 0; contents && row < contents->rowCount(); ++row) {
            if (contents->cell(0, row).isEmpty())
                continue;
            // The first column holds the target page and the second the text shown. In the handler
            // Tab and the arrow keys (37 to 40) are let through, so the reader can still move
            // about; other keys act as a click.
            const int page = contents->cell(0, row).toInt();
            barLines += QStringLiteral(
                            "    $(\"#s_%1\").on(\"click\", function (e) {\n"
                            "        e.preventDefault();\n"
                            "        bookgotopage(%2);\n"
                            "    }).on(\"keydown\", function (e) {\n"
                            "        if (e.which === 9 || (e.which >= 37 && e.which <= 40)) {\n"
                            "            return;\n"
                            "        }\n"
                            "        e.preventDefault();\n"
                            "        bookgotopage(%2);\n"
                            "    });\n")
                            .arg(row)
                            .arg(page);
        }
    }
    // Fills the named places of the script template. Texts go through ScriptString because they
    // land inside script strings. WIDTH is doubled since two pages lie side by side: pages of 400
    // make a book of 800. INDEX is an expression, not a value: page 3 becomes 4 in a book with
    // covers and 2 without. Without a bottom bar the variables, the reading script and the bar's
    // handlers are all left empty.
    const QString script = pagekit::FillTemplate(
        QStringLiteral(":/libro/plexonBooklet.js"),
        {
            {QStringLiteral("VARIABLES"),
             bar ? QStringLiteral("var isListen = false, speech = new SpeechSynthesisUtterance(), "
                                  "paginasActivas = [];\n")
                 : QString()},
            {QStringLiteral("READ_ALOUD"), bar ? pagekit::ReadAloudScript() : QString()},
            {QStringLiteral("NAME"), pagekit::ScriptString(FieldText(form, QStringLiteral("Tit_paxinas")))},
            {QStringLiteral("WIDTH"), QString::number(SpinValue(form, "anchoPaxina") * 2)},
            {QStringLiteral("HEIGHT"), QString::number(SpinValue(form, "AltoPaxina"))},
            {QStringLiteral("START"), QString::number(SpinValue(form, "IniciaEn"))},
            {QStringLiteral("COVERS"), pagekit::BoolText(covers)},
            {QStringLiteral("NUMBERS"), pagekit::BoolText(FieldChecked(form, QStringLiteral("haiNumero")))},
            {QStringLiteral("MANUAL"), pagekit::BoolText(FieldChecked(form, QStringLiteral("haiManual")))},
            {QStringLiteral("NEXT"), pagekit::ScriptString(FieldText(form, QStringLiteral("textoNext")))},
            {QStringLiteral("PREVIOUS"), pagekit::ScriptString(FieldText(form, QStringLiteral("textoPrevious")))},
            {QStringLiteral("ARROWS"), pagekit::BoolText(FieldChecked(form, QStringLiteral("haiFlechas")))},
            {QStringLiteral("ARROWS_HIDE"), pagekit::BoolText(FieldChecked(form, QStringLiteral("autoHide")))},
            {QStringLiteral("KEYBOARD"), pagekit::BoolText(FieldChecked(form, QStringLiteral("PTeclado")))},
            {QStringLiteral("BAR"), barLines},
            {QStringLiteral("LAST"), QString::number(SpinValue(form, "RemataEn"))},
            {QStringLiteral("INDEX"), covers ? QStringLiteral("page + 1") : QStringLiteral("page - 1")},
        });
    return pagekit::TextLines(script);
}

namespace {

// Loads the page's RTF file into a fresh memo and converts it. If the path is empty or the file is
// gone the memo stays empty, so the page is written without text and publishing goes on.
QString pageText(const QString &path)
{
    formkit::RichMemo memo;
    if (!path.isEmpty() && QFileInfo::exists(path))
        memo.loadRtfFile(path);
    return shell::HtmlEntities(shell::RichTextToHtml(memo));
}

// The memo may hold several lines, but the text ends up in an alt attribute, so line breaks are
// removed.
QString coverAlt(const formkit::Form &form)
{
    auto *memo = form.find<QPlainTextEdit>(QStringLiteral("Alttxt1"));
    return memo ? shell::RemoveLineBreaks(memo->toPlainText()) : QString();
}

// Outlines of the listening icon, drawn in the 128 by 128 view box that PageLines gives the svg.
const char *const listenPaths[] = {
    ("M64 14c-22 0-38 16-38 38 0 9 3 15 7 21 4 5 7 9 7 16 0 12 9 21 21 21 9 0 17-6 20-14l-11-4c-1 "
     "4-5 6-9 6-6 0-9-4-9-9 0-11-5-17-9-22-3-4-5-8-5-15 0-15 11-26 26-26s26 11 26 26h12c0-22-16-38-38-38z"),
    "M64 38c-8 0-14 6-14 14h10c0-2 2-4 4-4s4 2 4 4c0 3-2 5-5 7l6 8c5-4 9-9 9-15 0-8-6-14-14-14z",
    "M100 40l-8 6c3 5 4 10 4 15s-1 10-4 15l8 6c4-6 6-13 6-21s-2-15-6-21z",
};

} // namespace

QStringList PageLines(const formkit::Form &form, const BookMedia &media)
{
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE html>") << shell::CreatorCommentLine
          << QStringLiteral("<!--PlexonLibro-->")
          << QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                            "charset=UTF-8\"><meta charset=\"utf-8\">");
    const QString lang = pagekit::HtmlLangLine();
    if (!lang.isEmpty())
        lines << lang;
    // The order matters: jQuery has to be loaded before the plugins that extend it, and the book's
    // own script comes last because it calls the booklet plugin.
    for (const char *script : {"js/jquery.js", "js/jquery-ui-1.8.16.custom.js",
                               "booklet/jquery.easing.1.3.js", "booklet/jquery.booklet.js",
                               "js/plexonBooklet.js"})
        lines << QStringLiteral("<script type=\"text/javascript\" src=\"%1\"></script>")
                     .arg(QLatin1String(script));
    lines << QStringLiteral("<link href=\"css/plexonBooklet.css\" rel=\"stylesheet\" type=\"text/css\" media=\"screen\">")
          << pagekit::ArrowButtonsScriptElement()
          << QStringLiteral("<title>%1</title></head>").arg(XmlText(pagekit::PageTitle(form, QStringLiteral("Tit_paxinas"))))
          << QStringLiteral("<body>");

    const formkit::StringGrid *data = grid(form, "datos");
    for (int row = 0; data && row < data->rowCount(); ++row) {
        // Sounds are written only for rows that have a text file. This loop covers the whole grid,
        // not just the pages from IniciaEn to RemataEn.
        if (data->cell(col::Text, row).isEmpty())
            continue;
        for (int k = 1; k <= SoundCount; ++k) {
            const QString mp3 = data->cell(col::Mp3(k), row);
            const QString ogg = data->cell(col::Ogg(k), row);
            if (mp3.isEmpty() && ogg.isEmpty())
                continue;
            // These elements have no controls and stay invisible until a page's icon plays them by
            // id. The two numbers, row and sound, also keep the ids apart from the contents links,
            // which are s_ with one number.
            lines << QStringLiteral("<audio id=\"s_%1_%2\">").arg(row).arg(k);
            if (!mp3.isEmpty())
                lines << QStringLiteral("<source src=\"%1\" type=\"audio/mp3\">")
                             .arg(src(QStringLiteral("media/"), media.media(mp3)));
            if (!ogg.isEmpty())
                lines << QStringLiteral("<source src=\"%1\" type=\"audio/ogg\">")
                             .arg(src(QStringLiteral("media/"), media.media(ogg)));
            lines << QStringLiteral("</audio>");
        }
    }

    lines << QStringLiteral("<header>");
    const QString title = FieldText(form, QStringLiteral("Tit")).trimmed();
    if (!title.isEmpty())
        lines << QStringLiteral("<h1>%1</h1>").arg(XmlText(title));
    const shell::TKMemoFrame *frame = pagekit::StatementFrame(form);
    if (frame && !frame->RichEnunciado->toPlainText().trimmed().isEmpty())
        lines << QStringLiteral("<p>%1</p>").arg(pagekit::StatementHtml(form));
    lines << QStringLiteral("</header>") << QStringLiteral("<article>")
          << QStringLiteral("<div id=\"mybook\">");

    if (FieldChecked(form, QStringLiteral("Portada"))) {
        // A cover text left empty writes no heading, which a screen reader would read as one
        // without a name.
        const QString coverTitle = FieldText(form, QStringLiteral("ImaTexto"));
        const QString coverFoot = FieldText(form, QStringLiteral("PeTitulo"));
        lines << QStringLiteral("<div class=\"cover\">");
        if (!coverTitle.trimmed().isEmpty())
            lines << QStringLiteral("<h3>%1</h3>").arg(XmlText(coverTitle));
        if (!FieldText(form, QStringLiteral("ImaPortada")).isEmpty())
            lines << QStringLiteral("<div class=\"imaCenter\"><img alt=\"%1\" src=\"%2\"></div>")
                         .arg(altAttribute(coverAlt(form)),
                              src(QStringLiteral("ima/"), media.bookPicture("ImaPortada")));
        if (!coverFoot.trimmed().isEmpty())
            lines << QStringLiteral("<h4>%1</h4>").arg(XmlText(coverFoot));
        lines << QStringLiteral("</div>");
    }

    static const char *const aligns[] = {"left", "right", "center", "justify"};
    const bool headers = FieldChecked(form, QStringLiteral("Cabeceira"));
    // The form counts pages from 1 and the grid rows from 0: 3 to 10 writes rows 2 to 9. The row
    // count ends the loop earlier if the grid is shorter.
    for (int row = SpinValue(form, "IniciaEn") - 1; data && row <= SpinValue(form, "RemataEn") - 1 &&
                                                    row < data->rowCount();
         ++row) {
        // Even rows are left pages and odd rows right ones; the side chooses both the page class
        // and the header text.
        const bool left = row % 2 == 0;
        // A page with its own background gets an id made from its grid row, "pag4" for row 4; the
        // others carry none.
        const QString id = data->cell(col::OwnBackground, row) == QLatin1String("1")
                               ? QStringLiteral(" id=\"pag%1\"").arg(row)
                               : QString();
        lines << QStringLiteral("<div class=\"%1\"%2>").arg(left ? QStringLiteral("pLeft") : QStringLiteral("pRight"), id);
        // Only an explicit "0" gives the page content; any other value, an empty cell too, makes
        // it blank. The div is written either way, so a blank page keeps its place and later pages
        // do not shift.
        if (data->cell(col::Blank, row) == QLatin1String("0")) {
            if (headers && data->cell(col::NoHeader, row) == QLatin1String("0"))
                lines << QStringLiteral("<div class=\"%1\">%2</div>")
                             .arg(left ? QStringLiteral("headLeft") : QStringLiteral("headRight"),
                                  XmlText(FieldText(form, left ? QStringLiteral("CabeTextoL")
                                                               : QStringLiteral("CabeTextoR"))));
            const int align = data->cell(col::Align, row).toInt();
            lines << QStringLiteral("<p style=\"text-align:%1;\">")
                         .arg(QLatin1String(aligns[align >= 0 && align <= 3 ? align : 3]));
            // Links are resolved after the media, so a pair of link markers can enclose a picture,
            // and markers in the embedded fragment are resolved too.
            lines << PageLinksHtml(form, PageBodyHtml(form, pageText(data->cell(col::Text, row)), row, media), row);
            lines << QStringLiteral("</p>");
        }
        lines << QStringLiteral("</div>");
    }
    lines << QStringLiteral("</div>") << QStringLiteral("</article>");

    if (HasBottomBar(form)) {
        lines << QStringLiteral("<div id=\"bottomBar\">");
        const formkit::StringGrid *contents = grid(form, "TablaIndice");
        if (contents && !contents->cell(0, 0).isEmpty()) {
            lines << QStringLiteral("<ul id=\"nav\"><li id=\"buttonUp\"><p tabindex=\"0\" id=\"menuBut\" "
                                    "class=\"butfont butLe\">X</p><ul id=\"sub\" aria-label=\"%1\">")
                         .arg(XmlText(shell::UiText(QStringLiteral("LibroIndice"))));
            // The row number becomes the id that the click handler in ScriptLines looks for, so
            // the two loops must skip the same rows.
            for (int row = 0; row < contents->rowCount(); ++row)
                if (!contents->cell(0, row).isEmpty())
                    lines << QStringLiteral("<li class=\"submenu\"><a id=\"s_%1\" tabindex=\"0\">%2</a></li>")
                                 .arg(row)
                                 .arg(XmlText(contents->cell(1, row)));
            lines << QStringLiteral("</ul></li></ul>");
        }
        // The ids numberPage and gtpageBut are the ones the script reads and binds under the same
        // check box. The highest number accepted is the last page, RemataEn.
        if (FieldChecked(form, QStringLiteral("HaiIrPax")))
            // The icon font's letters mean nothing read aloud: the buttons and the field are named.
            // The field's paragraph takes no focus of its own, which would be announced as nothing.
            lines << QStringLiteral("<p id=\"gtnumBut\" class=\"butLe\"><input type=\"number\" "
                                    "id=\"numberPage\" min=\"1\" max=\"%1\" value=\"1\" aria-label=\"%2\"></p>")
                         .arg(SpinValue(form, "RemataEn"))
                         .arg(XmlText(shell::UiText(QStringLiteral("LibroNumeroPaxina"))))
                  << QStringLiteral("<p tabindex=\"0\" id=\"gtpageBut\" class=\"butfont butLe\" role=\"button\" "
                                    "aria-label=\"%1\">B</p>")
                         .arg(XmlText(shell::UiText(QStringLiteral("LibroIrPaxina"))));
        // The script binds listenBut under this same check box, so the button and its handler
        // appear together.
        if (FieldChecked(form, QStringLiteral("HaiAudio"))) {
            // The button carries the name; its picture says nothing more.
            const QString listen = XmlText(pagekit::PageText(QStringLiteral("TexImaLer")));
            QString icon =
                QStringLiteral(
                    "<button tabindex=\"0\" id=\"listenBut\" class=\"butfont butLe accesbut\" "
                    "aria-label=\"%1\"><svg width=\"24\" height=\"24\" viewBox=\"0 0 128 128\" "
                    "aria-hidden=\"true\" focusable=\"false\">"
                    "<rect width=\"128\" height=\"128\" fill=\"none\"/>")
                    .arg(listen);
            for (const char *path : listenPaths)
                icon += QStringLiteral("<path d=\"%1\"/>").arg(QLatin1String(path));
            lines << icon + QStringLiteral("</svg></button>");
        }
        lines << QStringLiteral("</div>");
    }
    lines << QStringLiteral("</body></html>");
    return lines;
}

} // namespace pages::libro
