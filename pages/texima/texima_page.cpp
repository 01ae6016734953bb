// The page file of a book page: its head, the hidden sound players, the page
// text with its inline media, the overlay canvas, the in-page panels of its
// menu entries and the bar.

#include "texima_page.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/accessibility.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "project/reserved_chars.h"
#include "shell/control_table.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/language.h"
#include "shell/rich_text_html.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QSpinBox>

namespace pages::texima {

namespace {

using pagekit::XmlText;

// Grids keep their yes or no flags as text, and a flag is on when the cell equals exactly this
// string. An empty cell therefore reads as off.
const QString One = QStringLiteral("1");

// Controls are looked up by object name at run time, so the compiler does not notice when a
// control in the form is renamed and the strings here are not.
QString fieldText(const formkit::Form &editor, const char *name)
{
    return shell::ControlNamed<QLineEdit>(editor, name)->text();
}

bool ticked(const formkit::Form &editor, const char *name)
{
    return shell::ControlNamed<QCheckBox>(editor, name)->isChecked();
}

// Keeps two files of the same name from different folders apart. With photo.jpg already taken, a
// second photo.jpg becomes photo-1.jpg and a third photo-2.jpg. The loop ends because the set of
// used names is finite.
QString uniqueName(const QString &name, const QHash<QString, QString> &taken)
{
    QStringList used = taken.values();
    if (!used.contains(name))
        return name;
    const QString stem = shell::NameWithoutExtension(name);
    // Whatever follows the stem is kept as it is, dot included, so the number lands before the
    // extension.
    const QString extension = name.mid(stem.size());
    for (int k = 1;; ++k) {
        const QString candidate = stem + QLatin1Char('-') + QString::number(k) + extension;
        if (!used.contains(candidate))
            return candidate;
    }
}

// The address is relative to the page file: stem book with sub-folder sound/ starts with
// book_resources/media/sound/. It comes back unescaped, so callers pass it through XmlText before
// putting it in an attribute.
QString mediaAddress(const QString &stem, const QString &subFolder, const QString &name)
{
    return stem + QStringLiteral("_resources/media/") + subFolder + pagekit::MediaName(name);
}

// The numbered name of a sound or video: page + "_" + n + its file name.
QString numberedName(const QString &page, const QString &n, const QString &path)
{
    // No separator stands between the number and the file name: sound 2 of page 3 with the file
    // bell.mp3 becomes 3_2bell.mp3. The inline players and the hidden players both use this name,
    // so a change here moves both.
    return page + QLatin1Char('_') + n + shell::FileNamePart(path);
}

// The folder of a folder item's start page, by its safe name, and the page.
QString folderAddress(const QString &stem, const QString &sub, const QString &startPage)
{
    // Of the start page's path just the last folder and the file name survive. The folder name is
    // sanitized first and then passed through MediaName, while the file name goes through
    // MediaName alone.
    const QString folder = shell::FileNamePart(shell::FolderPart(startPage));
    return stem + QStringLiteral("_resources/media/") + sub + pagekit::MediaName(shell::SanitizeFileName(folder)) +
           QLatin1Char('/') + pagekit::MediaName(shell::FileNamePart(startPage));
}

// The stripped cells of the shared accessibility bar, as the book's bar items.
QStringList barItems(const QStringList &cells)
{
    QStringList items;
    // The loop variable is a copy, so the caller's cells stay unchanged. The table cell wrappers
    // must go because the book's bar is a div holding paragraphs, not a table row.
    for (QString cell : cells) {
        cell.remove(QStringLiteral("<td>"));
        cell.remove(QStringLiteral("</td>"));
        items << cell;
    }
    return items;
}

// Turns the font field into a label with the first family alone: "[woff]_Lato, Arial" becomes "
// Lato, Arial", is trimmed, and is cut at the comma to give "Lato". Escaping comes last, so the
// cut works on the plain name.
QString pageFontLabel(const formkit::Form &editor)
{
    QString font = fieldText(editor, "FonteActividade").replace(QStringLiteral("[woff]_"), QStringLiteral(" "));
    font = font.trimmed();
    const int comma = font.indexOf(QLatin1Char(','));
    return XmlText(comma >= 0 ? font.left(comma) : font);
}

} // namespace

// Gives each distinct picture path one file name for the whole book, so a picture used on several
// pages shares one address. Names depend on table order: the first path with a given file name
// keeps it, and later ones get a number. Row 0 is skipped, as in the other grid loops here.
BookMedia::BookMedia(const formkit::Form &editor)
{
    const auto &pictures = gridOf(editor, "DBImaxes");
    for (int row = 1; row < pictures.rowCount(); ++row) {
        const QString path = pictures.cell(2, row);
        if (path.isEmpty() || m_pictures.contains(path))
            continue;
        m_pictures.insert(path, uniqueName(shell::FileNamePart(path), m_pictures));
        // The hash has no dependable order, so this list remembers the paths in the order of their
        // first use.
        m_order << path;
    }
    m_background = shell::FileNamePart(fieldText(editor, "EditFondo"));
}

// Finds the menu entries of button j on a page, in table order. The result is a list because
// nothing here stops several rows from having the same page and number; callers loop over it, and
// an empty list means that the button is unused.
QList<int> MenuRows(const formkit::Form &editor, int page, int j)
{
    QList<int> rows;
    const auto &menu = gridOf(editor, "DBMenu");
    const QString p = QString::number(page), n = QString::number(j);
    for (int row = 1; row < menu.rowCount(); ++row)
        if (menu.cell(0, row) == p && menu.cell(1, row) == n)
            rows << row;
    return rows;
}

// Works on a copy of the page's HTML and swaps numbered tags for markup, one kind of media after
// another. The tables drive it, not the text: a tag without a matching row stays in the text, and
// a row whose tag is absent changes nothing. Each pass sees the output of the passes before it, so
// their order can matter when inserted markup itself contains a tag.
QString ExpandPageTags(const formkit::Form &editor, const BookMedia &media, const QString &html, int page,
                       const QString &stem)
{
    QString text = html;
    const QString p = QString::number(page);
    // Shared walk for the media tables, which all keep the page number in column 0. The first
    // callback decides whether a row is in use, the second puts its markup into the text.
    const auto rowsOf = [&](const char *name, const std::function<bool(const formkit::StringGrid &, int)> &holds,
                            const std::function<void(const formkit::StringGrid &, int)> &expand) {
        const auto &table = gridOf(editor, name);
        for (int row = 1; row < table.rowCount(); ++row)
            if (table.cell(0, row) == p && holds(table, row))
                expand(table, row);
    };
    // An empty number cell would become 0 through toInt and address tag 0, so such rows are passed
    // over. Pictures and folders test their path in column 2 instead.
    const auto numbered = [](const formkit::StringGrid &table, int row) { return !table.cell(1, row).isEmpty(); };

    // Pictures.
    const bool enlarge = ticked(editor, "aumentarImaxe");
    rowsOf("DBImaxes", [](const formkit::StringGrid &t, int r) { return !t.cell(2, r).isEmpty(); },
           [&](const formkit::StringGrid &t, int r) {
               const QString path = t.cell(2, r);
               const QString extension = shell::FileExtension(path).toLower();
               // The checks run for each picture row of the page, whether or not its tag still
               // occurs in the text. One unsupported file therefore ends the expansion of the
               // whole page with an exception.
               if (extension != QLatin1String("jpg") && extension != QLatin1String("jpeg") &&
                   extension != QLatin1String("png"))
                   throw formkit::Error(QStringLiteral("Formato de archivo no soportado."));
               QImageReader reader(path);
               reader.setAutoTransform(true);
               const QSize natural = reader.size();
               // A missing or unreadable file gives an invalid size. The message carries the path
               // so that the user can tell which picture it is.
               if (!natural.isValid())
                   throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char('\n') + path);
               // Pictures are shrunk but not enlarged: a 300 by 200 picture with limits of 400 and
               // 400 keeps its size, while an 800 by 600 one goes through FitToBox. An empty limit
               // cell reads as 0, which any valid picture exceeds.
               const QSize box = natural.width() > t.cell(3, r).toInt() || natural.height() > t.cell(4, r).toInt()
                                     ? shell::FitToBox(natural, t.cell(3, r).toInt(), t.cell(4, r).toInt())
                                     : natural;
               const QString place = t.cell(7, r);
               const QString caption = t.cell(9, r).trimmed();
               // A lone "~" counts as no caption, the same as an empty cell. Inside a caption " ~
               // " marks a line break, so "Lugo ~ 1950" is shown on two lines.
               const bool figure = !caption.isEmpty() && caption != QLatin1String("~");
               QString figureOpen, figureClose;
               if (figure) {
                   figureOpen = place == QLatin1String("0")   ? QStringLiteral("<figure style=\"float:left;\">")
                                : place == QLatin1String("1") ? QStringLiteral("<figure style=\"float:right;\">")
                                                              : QStringLiteral("<figure>");
                   // The text is escaped before the line breaks go in; the other way round, the
                   // break elements would be escaped and shown as text.
                   figureClose = QStringLiteral("<figcaption>") +
                                 XmlText(t.cell(9, r)).replace(QStringLiteral(" ~ "), QStringLiteral("<br>")) +
                                 QStringLiteral("</figcaption></figure>");
               }
               const QString altCell = t.cell(10, r).trimmed();
               // An attribute cannot hold line break elements, so the separator becomes a space
               // here. Without a text the alt attribute is still written, but empty, which screen
               // readers take as a decorative picture.
               const QString alt = altCell.isEmpty() || altCell == QLatin1String("~")
                                       ? QString()
                                       : QString(t.cell(10, r)).replace(QStringLiteral(" ~ "), QStringLiteral(" "));
               const QString address = mediaAddress(stem, QStringLiteral("imaNormal/"), media.pictureName(path));
               // The picture fills its container, and the pixel size is set on the surrounding
               // div. Changing the displayed size therefore means changing the div's style, not
               // the picture's.
               QString attributes = QStringLiteral(" style=\"width: 100%; height:auto;\" alt=\"") + XmlText(alt) +
                                    QLatin1Char('"');
               // The values sit in a script string inside an HTML attribute. The browser undoes
               // the attribute escaping first and then reads the script, so the script escaping
               // has to be applied first and the XML escaping last.
               if (enlarge)
                   attributes += QStringLiteral(" tabindex=\"0\" onclick=\"imaUp('") +
                                 XmlText(pagekit::ScriptString(address)) + QStringLiteral("','") +
                                 XmlText(pagekit::ScriptString(t.cell(11, r))) + QStringLiteral("')\"");
               const QString title = QStringLiteral(" title=\"") + XmlText(t.cell(8, r)) + QLatin1Char('"');
               const QString size = QStringLiteral("width:%1px;height:%2px;").arg(box.width()).arg(box.height());
               const QString id = QStringLiteral("i_") + t.cell(1, r);
               QString out;
               // Places 0 and 1 float left and right, with the figure outside the sized div, so
               // the caption comes after that div.
               if (place == QLatin1String("0") || place == QLatin1String("1")) {
                   const bool left = place == QLatin1String("0");
                   out = figureOpen + QStringLiteral("<div style=\"") + size +
                         (left ? QStringLiteral("float:left;padding-right:5px;\">")
                               : QStringLiteral("float:right;padding-left:5px;\">")) +
                         QStringLiteral("<img id=\"") + id + QLatin1Char('"') + attributes + title +
                         (left ? QStringLiteral(" class=\"padR\"") : QStringLiteral(" class=\"padL\"")) +
                         QStringLiteral(" src=\"") + XmlText(address) + QLatin1Char('"') +
                         (left ? QStringLiteral(" align=\"left\"") : QStringLiteral(" align=\"right\"")) +
                         QStringLiteral("></img></div>") + figureClose;
               } else if (place == QLatin1String("2")) {
                   // Centred pictures nest the other way round: the sized div is outermost and
                   // holds both the picture and its caption.
                   out = QStringLiteral("<div style=\"") + size + QStringLiteral("\" class=\"imaCenter\">") +
                         figureOpen + QStringLiteral("<img id=\"") + id + QLatin1Char('"') + attributes + title +
                         QStringLiteral(" src=\"") + XmlText(address) + QStringLiteral("\"></img>") + figureClose +
                         QStringLiteral("</div>");
               } else {
                   // Any other place value leaves the picture's tag in the text unexpanded.
                   return;
               }
               text.replace(OpeningTag(TagKind::Image, t.cell(1, r).toInt()), out);
           });

    // Sounds.
    const QString button = fieldText(editor, "botonSonsArquivo");
    rowsOf("DBSons", numbered, [&](const formkit::StringGrid &t, int r) {
        const QString n = t.cell(1, r);
        QString out;
        // Column 4 chooses the form: "0" puts a visible player into the text, anything else an
        // icon. Columns 2 and 3 are the MP3 and Ogg versions; either may be empty, and the browser
        // plays the first source it supports.
        if (t.cell(4, r) == QLatin1String("0")) {
            out = QStringLiteral("<audio controls>");
            if (!t.cell(2, r).isEmpty())
                out += QStringLiteral("<source src=\"") +
                       XmlText(mediaAddress(stem, QStringLiteral("sound/"), numberedName(p, n, t.cell(2, r)))) +
                       QStringLiteral("\" type=\"audio/mpeg\">");
            if (!t.cell(3, r).isEmpty())
                out += QStringLiteral("<source src=\"") +
                       XmlText(mediaAddress(stem, QStringLiteral("sound/"), numberedName(p, n, t.cell(3, r)))) +
                       QStringLiteral("\" type=\"audio/ogg\">");
            out += QStringLiteral("</audio>");
        } else {
            // Without a button picture of its own the book uses sound.png at 16 by 16; the two
            // size fields count only when a file has been chosen.
            const QString picture = button.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(button);
            const QString width = button.isEmpty()
                                      ? QStringLiteral("16")
                                      : QString::number(shell::ControlNamed<QSpinBox>(editor, "botonSonsAncho")->value());
            const QString height = button.isEmpty()
                                       ? QStringLiteral("16")
                                       : QString::number(shell::ControlNamed<QSpinBox>(editor, "botonSonsAlto")->value());
            // The icon plays the audio element whose id is "s" plus the sound number.
            // PageHtmlLines writes that element for rows with "1" in column 4, so the two id
            // patterns must change together.
            out = QStringLiteral("<img tabindex=\"0\" class=\"audioPlay\" alt=\"") +
                  XmlText(pagekit::PageText(QStringLiteral("AltReproducir"))) +
                  QStringLiteral("\" onClick=\"playIt('s") + XmlText(pagekit::ScriptString(n)) +
                  QStringLiteral("')\" src=\"") +
                  XmlText(mediaAddress(stem, QStringLiteral("sound/"), picture)) +
                  QStringLiteral("\" width=\"") + width + QStringLiteral("\" height=\"") + height +
                  QStringLiteral("\">");
        }
        text.replace(OpeningTag(TagKind::Sound, n.toInt()), out);
    });

    // Videos: the container's number is the table row, which the stylesheet aligns.
    rowsOf("DBVideos", numbered, [&](const formkit::StringGrid &t, int r) {
        const QString n = t.cell(1, r);
        // The row number is unique across the book, while the file name uses page and video
        // number: page 3, video 1 in row 7 gives container vc_7 and a file starting with 3_1.
        // Moving the row changes the id, so the stylesheet has to be built from the same table
        // state.
        QString out = QStringLiteral("<div class=\"videocontainer\" id=\"vc_") + QString::number(r) +
                      QStringLiteral("\"><video width=\"") + XmlText(t.cell(4, r)) + QStringLiteral("\" height=\"") +
                      XmlText(t.cell(5, r)) + QStringLiteral("\" controls>");
        if (!t.cell(2, r).isEmpty())
            out += QStringLiteral("<source src=\"") +
                   XmlText(mediaAddress(stem, QStringLiteral("video/"), numberedName(p, n, t.cell(2, r)))) +
                   QStringLiteral("\" type=\"video/mp4\">");
        if (!t.cell(3, r).isEmpty())
            out += QStringLiteral("<source src=\"") +
                   XmlText(mediaAddress(stem, QStringLiteral("video/"), numberedName(p, n, t.cell(3, r)))) +
                   QStringLiteral("\" type=\"video/ogg\">");
        out += QStringLiteral("</video></div>");
        text.replace(OpeningTag(TagKind::Video, n.toInt()), out);
    });

    // Links: the address exactly as typed.
    rowsOf("DBLigazons", numbered, [&](const formkit::StringGrid &t, int r) {
        const int n = t.cell(1, r).toInt();
        // The stored address is decoded before it is escaped. Escaping first would let characters
        // restored by the decoding reach the attribute raw.
        text.replace(OpeningTag(TagKind::Link, n),
                     QStringLiteral("<a title=\"") + XmlText(t.cell(3, r)) + QStringLiteral("\" href=\"") +
                         XmlText(project::DecodeReservedChars(t.cell(2, r))) + QStringLiteral("\" target=\"_blank\">"));
        text.replace(ClosingTag(TagKind::Link, n), QStringLiteral("</a>"));
    });

    // Embedded code: the author's HTML.
    rowsOf("DBEmbeds", numbered, [&](const formkit::StringGrid &t, int r) {
        const QString n = t.cell(1, r);
        // The decoded code goes in without escaping because it has to act as markup. Only the
        // number in the id is escaped.
        text.replace(OpeningTag(TagKind::Embed, n.toInt()),
                     QStringLiteral("<div id=\"plexonEmbed") + p + QLatin1Char('_') + XmlText(n) + QStringLiteral("\">") +
                         project::DecodeReservedChars(t.cell(2, r)) + QStringLiteral("</div>"));
    });

    // Folders.
    rowsOf("DBCarpetas", [](const formkit::StringGrid &t, int r) { return !t.cell(2, r).isEmpty(); },
           [&](const formkit::StringGrid &t, int r) {
               const QString place = t.cell(6, r);
               const QString css = place == QLatin1String("0")   ? QStringLiteral("butLe")
                                   : place == QLatin1String("1") ? QStringLiteral("butRi")
                                                                 : QStringLiteral("ifraCenter");
               // An "X" in column 7 replaces the width in column 3 with the full width; the height
               // still comes from column 4.
               const QString width = t.cell(7, r) == QLatin1String("X") ? QStringLiteral("100%") : t.cell(3, r);
               text.replace(OpeningTag(TagKind::Folder, t.cell(1, r).toInt()),
                            QStringLiteral("<iframe tabindex=\"0\" title=\"") + XmlText(t.cell(8, r)) +
                                QStringLiteral("\" class=\"") + css + QStringLiteral("\" width=\"") + XmlText(width) +
                                QStringLiteral("\" height=\"") + XmlText(t.cell(4, r)) + QStringLiteral("\" src=\"") +
                                XmlText(folderAddress(stem, QStringLiteral("folders/"), t.cell(2, r))) +
                                QStringLiteral("\" frameborder=\"") + XmlText(t.cell(5, r)) +
                                QStringLiteral("\"></iframe>"));
           });

    // Column blocks.
    rowsOf("DBColumnas", numbered, [&](const formkit::StringGrid &t, int r) {
        const QString n = t.cell(1, r);
        // Page and block number form the id, so block 2 of page 4 becomes plexonCol_4_2. Opening
        // and closing tags are replaced separately, and both are needed for balanced divs.
        text.replace(OpeningTag(TagKind::Columns, n.toInt()),
                     QStringLiteral("<div id=\"plexonCol_") + p + QLatin1Char('_') + XmlText(n) + QStringLiteral("\">"));
        text.replace(ClosingTag(TagKind::Columns, n.toInt()), QStringLiteral("</div>"));
    });

    // Tooltip words: the page script builds the tooltip from the table.
    rowsOf("DBTooltips", numbered, [&](const formkit::StringGrid &t, int r) {
        const QString n = t.cell(1, r);
        // This id has no page number, unlike those of columns and embeds. It need only be unique
        // within one HTML page, which holds the tooltips of its own page alone.
        text.replace(OpeningTag(TagKind::Tooltip, n.toInt()),
                     QStringLiteral("<a id=\"ctt_") + XmlText(n) + QStringLiteral("\" class=\"c_tt\">"));
        text.replace(ClosingTag(TagKind::Tooltip, n.toInt()), QStringLiteral("</a>"));
    });
    return text;
}

// Builds one page from top to bottom and returns its lines without writing a file. The page number
// is also the row in the page and accessibility grids, so it must be an existing row from 1 up.
// Errors from the page text or its pictures leave as exceptions, so no partial page is returned.
QStringList PageHtmlLines(const formkit::Form &editor, const BookMedia &media, const QString &stem, int page)
{
    const auto &records = gridOf(editor, "DBPaxinas");
    const auto &aids = gridOf(editor, "DBAccesibilidade");
    const auto &sounds = gridOf(editor, "DBSons");
    const auto &menu = gridOf(editor, "DBMenu");
    const auto &titles = gridOf(editor, "TablaPaxinas");
    const QString p = QString::number(page);
    const auto aid = [&](int column) { return aids.cell(column, page) == One; };

    QStringList lines = {QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine,
                         QStringLiteral("<!--PlexonTexIma-->"), pagekit::HtmlLangLine(),
                         QStringLiteral("<head><meta charset=\"utf-8\"><title>") + XmlText(pagekit::PageTitle(editor)) +
                             QStringLiteral("</title>")};
    if (aid(2))
        lines << QStringLiteral("<link href=\"") + stem + QStringLiteral("_resources/css/") +
                     pagekit::AccessibilityFontSheet + QStringLiteral("\" rel=\"stylesheet\" type=\"text/css\">");
    lines << QStringLiteral("<link type=\"text/css\" rel=\"stylesheet\" href=\"") + stem +
                 QStringLiteral("_resources/css/plexonTexIma.css\">");
    // Order matters: jQuery UI extends jQuery and must load after it. The last script belongs to
    // this page alone, such as plexonTexIma3.js for page 3, while the stylesheet is shared by the
    // book.
    for (const QString &script : {QStringLiteral("plexonFiles/js/jquery.js"), QStringLiteral("plexonFiles/js/jquery-ui.min.js"),
                                  stem + QStringLiteral("_resources/js/plexonTexIma") + p + QStringLiteral(".js")})
        lines << QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"") + script +
                     QStringLiteral("\"></script>");
    lines << pagekit::ArrowButtonsScriptElement() << QStringLiteral("</head>") << QStringLiteral("<body>");
    if (aid(3))
        lines << QStringLiteral("<div id=\"google_translate_element\" tabindex=\"0\"></div>");
    // Players for the sounds shown as icons. An audio element without the controls attribute is
    // invisible, so these can stand before the text and be started by id.
    for (int row = 1; row < sounds.rowCount(); ++row) {
        if (sounds.cell(0, row) != p || sounds.cell(1, row).isEmpty() || sounds.cell(4, row) != One)
            continue;
        const QString n = sounds.cell(1, row);
        lines << QStringLiteral("<audio id=\"s") + XmlText(n) + QStringLiteral("\">");
        if (!sounds.cell(2, row).isEmpty())
            lines << QStringLiteral("<source src=\"") +
                         XmlText(mediaAddress(stem, QStringLiteral("sound/"), numberedName(p, n, sounds.cell(2, row)))) +
                         QStringLiteral("\" type=\"audio/mp3\">");
        if (!sounds.cell(3, row).isEmpty())
            lines << QStringLiteral("<source src=\"") +
                         XmlText(mediaAddress(stem, QStringLiteral("sound/"), numberedName(p, n, sounds.cell(3, row)))) +
                         QStringLiteral("\" type=\"audio/ogg\">");
        lines << QStringLiteral("</audio>");
    }
    lines << QStringLiteral("<div id=\"plexonMain\">");

    // The page text.
    QString body;
    const QString file = records.cell(0, page);
    // A page without a file, or whose file is gone, gets an empty body and no error. A file that
    // exists but cannot be loaded stops the page instead.
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        formkit::RichMemo memo;
        if (!memo.loadRtfFile(file))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + file);
        // The rich text becomes HTML before the tags are expanded, so the inserted media markup is
        // not converted as if it were page text.
        body = ExpandPageTags(editor, media, shell::RichTextToHtml(memo), page, stem);
    }
    lines << QStringLiteral("<div id=\"plexonBody\" class=\"ta_ti_") + p + QStringLiteral("\">") + body;
    lines << QStringLiteral(
                 "<canvas aria-label=\"%1\" tabindex=\"0\" id=\"plexonActCanvas\" width=\"2px\" "
                 "height=\"2px\"></canvas>")
                 .arg(XmlText(pagekit::PageText(QStringLiteral("Zoom1"))));
    lines << QStringLiteral("</div>");
    // Entries of kind 0 with "2" in column 6 open inside the page, so their address is placed in a
    // panel here. The panel's number is the button number j, which also ends the id of the bar
    // button.
    for (int j = 1; j <= MenuButtons; ++j)
        for (int row : MenuRows(editor, page, j))
            if (menu.cell(3, row) == QLatin1String("0") && menu.cell(6, row) == QLatin1String("2"))
                lines << QStringLiteral("<div id=\"urlif") + QString::number(j) + QStringLiteral("\" title=\"") +
                             XmlText(menu.cell(2, row)) + QStringLiteral("\"><iframe src=\"") +
                             XmlText(project::DecodeReservedChars(menu.cell(4, row))) +
                             QStringLiteral("\" width=\"100%\" height=\"100%\" frameborder=\"0\"></iframe></div>");

    if (records.cell(2, page) == One) {
        // Pages in use are those with a file in column 0. The page menu leaves out the current
        // page, so with a single page it would be empty and is not written.
        int pageCount = 0;
        for (int row = 1; row < records.rowCount(); ++row)
            pageCount += records.cell(0, row).isEmpty() ? 0 : 1;
        const bool arrows = ticked(editor, "segAnt");
        QString first = QStringLiteral("<div id=\"bottomBar\">");
        if (arrows && page > 1)
            first += QStringLiteral("<p tabindex=\"0\" id=\"goLeftBut\" class=\"butfont butLe\">A</p>");
        if (records.cell(4, page) == One && pageCount > 1) {
            first += QStringLiteral("<ul id=\"nav\"><li id=\"buttonUp\"><p tabindex=\"0\" id=\"menuBut\" class=\"butfont butLe\">X</p><ul id=\"sub\">");
            int k = 0;
            for (int row = 1; row < records.rowCount(); ++row) {
                if (records.cell(0, row).isEmpty() || row == page)
                    continue;
                // k numbers the entries shown, while the link uses the page's own row. On page 2
                // of 3 the entries are s_1 for page 1 and s_2 for page 3. A blank title is
                // replaced by the page number.
                ++k;
                const QString title = titles.cell(1, row).trimmed();
                first += QStringLiteral("<li class=\"submenu\"><a id=\"s_") + QString::number(k) +
                         QStringLiteral("\" tabindex=\"0\" href=\"") + stem + QString::number(row) +
                         QStringLiteral(".htm\">") + (title.isEmpty() ? QString::number(row) : XmlText(title)) +
                         QStringLiteral("</a></li>");
            }
            first += QStringLiteral("</ul></li></ul>");
        }
        // The bar's opening div is in this line and its closing one in the second, so both have to
        // stay within the same condition.
        lines << first;
        QString second;
        if (records.cell(3, page) == One)
            second += QStringLiteral("<p tabindex=\"0\" id=\"boldBut\" class=\"butfont butLe\" aria-label=\"") +
                      XmlText(shell::UiText(QStringLiteral("IconaNegritaVer"))) + QStringLiteral("\">L</p>");
        pagekit::AccessibilityOptions options;
        options.read = aid(0);
        options.size = aid(1);
        options.family = aid(2);
        options.translate = aid(3);
        options.toggle = aid(4);
        second += barItems(pagekit::AccessibilityButtons(options, pageFontLabel(editor))).join(QString());
        struct Button
        {
            const char *id, *letter;
        };
        // The kind from column 3 is the index into this table, so the order of the entries is
        // fixed by the stored data. A new kind goes at the end and needs the upper limit of 6
        // below raised.
        const Button buttons[] = {{"urlBut", "N"}, {"imaBut", "G"}, {"audBut", "V"}, {"vidBut", "M"},
                                  {"embBut", "W"}, {"folBut", "O"}, {"filBut", "F"}};
        for (int j = 1; j <= MenuButtons; ++j)
            for (int row : MenuRows(editor, page, j)) {
                bool number = false;
                const int kind = menu.cell(3, row).toInt(&number);
                // An empty or non-numeric cell also converts to 0, which is the valid kind of
                // urlBut; the flag tells the two apart. The range check keeps the index within the
                // seven buttons.
                if (!number || kind < 0 || kind > 6)
                    continue;
                // Kind and button number together make the id: kind 1 on button 3 gives imaBut3.
                second += QStringLiteral("<p tabindex=\"0\" class=\"butfont butLe\" title=\"") +
                          XmlText(menu.cell(2, row)) + QStringLiteral("\" id=\"") + QLatin1String(buttons[kind].id) +
                          QString::number(j) + QStringLiteral("\">") + QLatin1String(buttons[kind].letter) +
                          QStringLiteral("</p>");
            }
        // The limit is tested before the next row is read, so the last page does not look beyond
        // the table's page range. The arrow is left out when the next row has no file.
        if (arrows && page < LastPage && !records.cell(0, page + 1).isEmpty())
            second += QStringLiteral("<p tabindex=\"0\" id=\"goRightBut\" class=\"butfont butRi\">C</p>");
        second += QStringLiteral("</div>");
        lines << second;
    }
    lines << QStringLiteral("</body></html>");
    return lines;
}

// Returns the form's own grid, not a copy, so the reference must not outlive the form and later
// edits show through it.
const formkit::StringGrid &gridOf(const formkit::Form &editor, const char *name)
{
    return *shell::ControlNamed<formkit::StringGrid>(editor, name);
}

} // namespace pages::texima
