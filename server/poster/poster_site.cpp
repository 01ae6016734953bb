/*
 * Builds the text of a poster site's generated files as lists of lines: the folder list, a board's
 * object list, the PHP settings and the stylesheet. It also reads stored lists and board folders
 * back, so that regenerating a site keeps what users and the server put there. Reading is done
 * with regular expressions, not an XML parser, and so relies on bare tag names and escaped texts.
 * The date NewBoardDate links both directions: it is written into a fresh background and later
 * tells that background from one a user set. Nothing here writes to disk.
 */
#include "poster_site.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_fields.h"
#include "server/frame/server_frame.h"
#include "shell/colors.h"
#include "shell/product.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace server::poster {

namespace {

// A name that finds no button gives the HTML form of colour 0 instead of failing, so a misspelt
// name shows up as a wrong colour in the stylesheet.
QString colour(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(QString::fromLatin1(name));
    return shell::ColorToHtml(button ? button->buttonColor() : 0);
}

// The places of the object tools beside a selected object: top, left.
struct ToolCell
{
    const char *id;
    // Pixels; StylesheetLines puts them straight into the rule.
    int top, left;
    // A hidden tool still gets its place and size; its rule just gains visibility:hidden.
    bool hidden;
};
// The ids become CSS id selectors, so they must match the page's element ids. The row for text_c,
// 50, 55, true, comes out as
// #text_c{top:50px;left:55px;width:25px;height:25px;visibility:hidden;}.
const ToolCell ToolCells[] = {
    {"Agrande", 0, 0, false},   {"Apeque", 0, 25, false},    {"bold", 25, 0, false},
    {"italic", 25, 25, false},  {"text_l", 25, 55, true},    {"text_c", 50, 55, true},
    {"text_r", 25, 80, true},   {"text_j", 50, 80, true},    {"opaMais", 0, 110, true},
    {"opaMenos", 0, 135, true}, {"border0", 25, 110, true},  {"border1", 25, 135, true},
    {"backColor", 50, 110, true}, {"backTrans", 50, 135, true}, {"fontColor", 50, 0, false},
};

// The credit text stands inside an XML comment, so it must not contain two hyphens in a row, which
// XML forbids there.
QString commentLine()
{
    return QStringLiteral("<!-- POSTER - ") + shell::CreditLine + QStringLiteral(" -->");
}

// Every whole match of element in xml, in order.
QStringList wholeMatches(const QRegularExpression &element, const QString &xml)
{
    // Each search resumes after the end of the last match, so matches never overlap. Capture 0
    // keeps the enclosing tags, which ChildText, isBackground and JoinedObjectLines need.
    QStringList found;
    for (auto it = element.globalMatch(xml); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

} // namespace

QStringList StoredFolders(const QString &xml)
{
    // The lazy .*? ends each match at the nearest closing tag; a greedy one would run from the
    // first folder to the last. The dot must match line breaks too, because an element is written
    // over several lines.
    static const QRegularExpression folder(QStringLiteral("<folder>.*?</folder>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    return wholeMatches(folder, xml);
}

// Takes the first child of that name, with its text still escaped and untrimmed. A missing child
// and an empty one both give an empty string, so a caller that must tell them apart has to look
// for the tag itself. The name goes into the pattern as it is and must hold no regex characters;
// an opening tag with attributes is not found.
QString ChildText(const QString &element, const QString &name)
{
    const QRegularExpression child(QLatin1Char('<') + name + QStringLiteral(">(.*?)</") + name + QLatin1Char('>'),
                                   QRegularExpression::DotMatchesEverythingOption);
    return child.match(element).captured(1);
}

// Writes one folder element per entry, in the order given. The id and login come from the entry,
// while the title and picture of a board already listed come from the stored list, so a changed
// entry title does not reach it. Stored folders with no matching entry are left out.
QStringList FolderListLines(const QList<FolderEntry> &entries, const QString &posterName,
                            const QString &stored)
{
    // The stored elements are kept as the server wrote them (already escaped): a board's title,
    // its picture and, where the server recorded it, whose the picture is (a line of its own).
    struct Kept
    {
        QString title, thumb, owner;
    };
    // Keyed by folderName as stored, that is, in escaped form.
    QMap<QString, Kept> kept;
    for (const QString &element : StoredFolders(stored)) {
        const QString name = ChildText(element, QStringLiteral("folderName")).trimmed();
        // Looks for the tag itself, because ChildText cannot tell an empty owner from none. An
        // empty one is thus written back as an empty element, and a missing one stays missing.
        const bool owned = element.contains(QStringLiteral("<thumbUsu>"));
        // When a folder name is stored twice, the first element wins.
        if (!kept.contains(name))
            kept.insert(name, {ChildText(element, QStringLiteral("title")), ChildText(element, QStringLiteral("thumb")),
                               owned ? QStringLiteral("      <thumbUsu>") + ChildText(element, QStringLiteral("thumbUsu")) +
                                           QStringLiteral("</thumbUsu>")
                                     : QString()});
    }
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), commentLine(),
                      QStringLiteral("<foldersWork>")};
    for (const FolderEntry &entry : entries) {
        // Escaped before the lookup, since the keys are escaped. Poster p1 and folder b2 give
        // ../plexonWorkFiles/p1/b2. The path must keep this form, or boards already listed lose
        // their stored title and picture.
        const QString name =
            QStringLiteral("../plexonWorkFiles/") + pagekit::XmlText(posterName + QLatin1Char('/') + entry.folder);
        const auto was = kept.constFind(name);
        // Stored values skip XmlText, as escaping them again would turn &amp; into &amp;amp; on
        // each regeneration. A board new to the list starts with an empty thumb.
        lines << QStringLiteral("   <folder>")
              << QStringLiteral("      <id>%1</id>").arg(entry.id)
              << QStringLiteral("      <title>") + (was != kept.cend() ? was->title : pagekit::XmlText(entry.title)) +
                     QStringLiteral("</title>")
              << QStringLiteral("      <thumb>") + (was != kept.cend() ? was->thumb : QString()) +
                     QStringLiteral("</thumb>")
              << QStringLiteral("      <folderName>") + name + QStringLiteral("</folderName>")
              << QStringLiteral("      <folderUsu>") + pagekit::XmlText(entry.login) +
                     QStringLiteral("</folderUsu>");
        if (was != kept.cend() && !was->owner.isEmpty())
            lines << was->owner;
        lines << QStringLiteral("   </folder>");
    }
    lines << QStringLiteral("</foldersWork>");
    return lines;
}

// Gives the background as CSS declarations separated by bars, with a bar at the end too. The
// result is not XML-escaped; backgroundLines does that when it puts it in an object.
QString BackgroundCss(const formkit::Form &form, int posterType, const QString &posterName,
                      const QString &boardFolder, const QString &pictureName)
{
    // This local name hides the colour() helper. The fallback differs as well: without the button
    // the board is white, not colour 0.
    auto *colour = form.find<formkit::ColorButton>(QStringLiteral("cBack"));
    // The /back/ part of the address is what namedFiles searches for later, so the two must change
    // together. Without a picture, type 0 gives "background-image:none |" and other types
    // "background-image:none|".
    QString css = pictureName.isEmpty()
                      ? QStringLiteral("background-image:none") +
                            (posterType == 0 ? QStringLiteral(" |") : QStringLiteral("|"))
                      : QStringLiteral("background-image:url(../plexonWorkFiles/") + posterName +
                            QLatin1Char('/') + boardFolder + QStringLiteral("/back/") +
                            pictureName + QStringLiteral(")|");
    css += QStringLiteral("background-color:") +
           shell::ColorToHtml(colour ? colour->buttonColor() : 0xFFFFFF) +
           QStringLiteral("|background-position:") + fields::text(form, "backCoPos") +
           QStringLiteral("|background-repeat:") + fields::text(form, "backCoRe") + QLatin1Char('|');
    return css;
}

namespace {

// The date of a new board's background: the server dates every background a user sets.
const QLatin1String NewBoardDate("01-01-2001 01:00:00");

// Opens the objects element; the caller must add the closing line. JoinedObjectLines takes the
// opening tag as the sign that a stored text is an object list.
QStringList listHead()
{
    return {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), commentLine(),
            QStringLiteral("<objects>")};
}

// Id 0 together with type back is what isBackground tests, and the date marks the background as
// not yet set by a user. Changing any of the three here means changing the reader too.
QStringList backgroundLines(const QString &backgroundCss)
{
    return {QStringLiteral("  <obj>"),
            QStringLiteral("    <id>0</id>"),
            QStringLiteral("    <type>back</type>"),
            QStringLiteral("    <isOpen>N</isOpen>"),
            QStringLiteral("    <dtOpen> </dtOpen>"),
            QStringLiteral("    <usrOpen> </usrOpen>"),
            QStringLiteral("    <usr> </usr>"),
            QStringLiteral("    <coment>-</coment>"),
            QStringLiteral("    <alt>-</alt>"),
            QStringLiteral("    <innerHtml>-</innerHtml>"),
            QStringLiteral("    <link>-</link>"),
            QStringLiteral("<css>") + pagekit::XmlText(backgroundCss) + QStringLiteral("</css>"),
            QStringLiteral("    <dt>") + NewBoardDate + QStringLiteral("</dt>"),
            QStringLiteral("  </obj>")};
}

} // namespace

// The list of a board with no work on it: 3 head lines, 14 for the background and the closing tag,
// 18 in all.
QStringList ObjectListLines(const QString &backgroundCss)
{
    return listHead() + backgroundLines(backgroundCss) + QStringList{QStringLiteral("</objects>")};
}

namespace {

// The objects of an objects.xml, each whole ("<obj>" ... "</obj>"); the users' texts are
// stored escaped, so no object holds a closing tag of its own.
QStringList storedObjects(const QString &xml)
{
    // A match starts at the opening tag, so indentation before it is lost, while line breaks
    // inside the object stay. One string here can therefore span many lines of the file.
    static const QRegularExpression object(QStringLiteral("<obj>.*?</obj>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    return wholeMatches(object, xml);
}

// Both marks are required, with blanks around the values allowed. An id of 10 does not match, as
// nothing but white space may stand beside the 0.
bool isBackground(const QString &object)
{
    static const QRegularExpression id(QStringLiteral("<id>\\s*0\\s*</id>"));
    static const QRegularExpression type(QStringLiteral("<type>\\s*back\\s*</type>"));
    return id.match(object).hasMatch() && type.match(object).hasMatch();
}

// A file that is missing or cannot be opened reads as empty text, the same as an empty file, so
// callers simply find no objects or folders in it.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A stored text as it reads, its XML escapes undone.
QString xmlDecoded(QString text)
{
    // The ampersand must come last. The stored text &amp;lt; means the literal &lt; and comes out
    // so; undoing &amp; first would leave &lt; for the next step, which would wrongly make it an
    // angle bracket.
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The stored files an object names, as "sub/name" in its board folder: a picture's shown and
// original copies, a sound's or video's file, the background's picture (as the server finds them).
QStringList namedFiles(const QString &object)
{
    const QString type = ChildText(object, QStringLiteral("type")).trimmed();
    const QString inner = xmlDecoded(ChildText(object, QStringLiteral("innerHtml")));
    // The part after the last slash, or the whole text if there is none. It works on innerHtml
    // only where that is a bare address ending in the file name.
    const auto name = [](const QString &address) { return address.section(QLatin1Char('/'), -1); };
    // One address stands for two files of the same name: .../img/thumbs/a.png gives
    // img/thumbs/a.png and img/original/a.png.
    if (type == QLatin1String("Image") && inner.contains(QStringLiteral("/img/thumbs/")))
        return {QStringLiteral("img/thumbs/") + name(inner),
                QStringLiteral("img/original/") + name(inner)};
    if ((type == QLatin1String("Audio") || type == QLatin1String("Video")) &&
        inner.contains(QStringLiteral("/media/")))
        return {QStringLiteral("media/") + name(inner)};
    // Reached by every object not answered above, whatever its type. The pattern cannot cross a
    // closing bracket, so it stays within one url(...).
    static const QRegularExpression back(
        QStringLiteral("background-image:url\\(([^)]*/back/[^)]*)\\)"));
    const QRegularExpressionMatch picture =
        back.match(xmlDecoded(ChildText(object, QStringLiteral("css"))));
    // For url(../plexonWorkFiles/p1/b2/back/sky.jpg) this gives back/sky.jpg; a background without
    // a picture names no file.
    return picture.hasMatch() ? QStringList{QStringLiteral("back/") + name(picture.captured(1))}
                              : QStringList{};
}

} // namespace

// Merges the editor's background with a board's stored objects. The result holds exactly one
// background, placed first, followed by the other objects in their stored order and wording.
QStringList JoinedObjectLines(const QString &backgroundCss, const QString &storedXml)
{
    // Empty or foreign text counts as no list, and the board starts afresh.
    if (!storedXml.contains(QStringLiteral("<objects>")))
        return ObjectListLines(backgroundCss);
    const QStringList objects = storedObjects(storedXml);
    // A background its users set stays as they set it; one no user set is the editor's.
    const auto set = std::find_if(objects.cbegin(), objects.cend(), [](const QString &object) {
        // A background without a date also counts as set by a user, since an empty text differs
        // from NewBoardDate.
        return isBackground(object) &&
               ChildText(object, QStringLiteral("dt")).trimmed() != NewBoardDate;
    });
    QStringList lines = listHead();
    if (set != objects.cend())
        lines << *set;
    else
        lines += backgroundLines(backgroundCss);
    // Skips every background, including the one just written and any duplicates.
    for (const QString &object : objects)
        if (!isBackground(object))
            lines << object;
    lines << QStringLiteral("</objects>");
    return lines;
}

// Lists files, as sub/name, that no object in the board's objects.xml refers to. It looks at the
// direct content of four folders, without hidden files, and leaves out the guard files. With no
// readable objects.xml nothing is named, so all other files there are listed.
QStringList UnnamedBoardFiles(const QString &boardFolder)
{
    const QString folder =
        boardFolder.endsWith(QLatin1Char('/')) ? boardFolder : boardFolder + QLatin1Char('/');
    QSet<QString> named;
    for (const QString &object : storedObjects(readAll(folder + QStringLiteral("objects.xml"))))
        for (const QString &file : namedFiles(object))
            named.insert(file);
    QStringList unnamed;
    // These names must be spelt as in namedFiles, because the two are compared as plain strings.
    for (const char *sub : {"back", "img/thumbs", "img/original", "media"})
        for (const QString &name :
             QDir(folder + QString::fromLatin1(sub)).entryList(QDir::Files, QDir::Name))
            if (const QString file = QString::fromLatin1(sub) + QLatin1Char('/') + name;
                !IsDataFolderGuard(name) && !named.contains(file))
                unnamed << file;
    return unnamed;
}

// True if the list holds an object other than the background, or if a file other than a guard lies
// in img, media or thumb. Hidden files and subfolders count here, unlike in UnnamedBoardFiles, so
// a leftover file no object names is enough.
bool BoardHoldsWork(const QString &boardFolder)
{
    const QString folder = boardFolder.endsWith(QLatin1Char('/')) ? boardFolder : boardFolder + QLatin1Char('/');
    for (const QString &object : storedObjects(readAll(folder + QStringLiteral("objects.xml"))))
        if (!isBackground(object))
            return true;
    // The back folder holds the teacher's picture, and a user's only once an object names it.
    for (const char *sub : {"img", "media", "thumb"})
        for (QDirIterator it(folder + QString::fromLatin1(sub), QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            if (!IsDataFolderGuard(QFileInfo(it.next()).fileName()))
                return true;
    return false;
}

// Finds the board folders on disk that are absent from the given boards yet still hold work, and
// returns their titles, or folder names where no real title exists. The work path must end in a
// slash, as names are appended to it directly.
QStringList DroppedBoards(const QString &work, const QStringList &boards)
{
    // A real title has some character other than an underscore or a space. It replaces what is
    // held, while a blank one is taken only if the board has none yet: "_", "Sea", "" in turn
    // leave "Sea".
    QMap<QString, QString> titles;
    for (const QString &element :
         StoredFolders(readAll(work + QStringLiteral("foldersWork.xml")))) {
        // Keeps just the board's own folder: ../plexonWorkFiles/p1/b2 gives b2, to be matched with
        // directory names below.
        const QString board = ChildText(element, QStringLiteral("folderName"))
                                  .trimmed()
                                  .section(QLatin1Char('/'), -1);
        const QString title = xmlDecoded(ChildText(element, QStringLiteral("title")).trimmed());
        // A shared board is listed once per pupil under a blank title.
        if (!titles.contains(board) || title.contains(QRegularExpression(QStringLiteral("[^_ ]"))))
            titles.insert(board, title);
    }
    QStringList dropped;
    for (const QString &board : QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // BoardHoldsWork comes last because it reads files, which the two name checks can spare.
        if (boards.contains(board) || board == QLatin1String("dummy") || !BoardHoldsWork(work + board))
            continue;
        // A folder missing from the list gives an empty title here and so falls back to its own
        // name.
        const QString title = titles.value(board);
        dropped << (title.contains(QRegularExpression(QStringLiteral("[^_ ]"))) ? title : board);
    }
    return dropped;
}

QStringList SiteSettingsLines(const formkit::Form &form, const QString &posterName,
                              int posterType, const QString &sharedFolder)
{
    // The value is appended after arg() has run, so a %1 inside it stays untouched. It ends up in
    // a double-quoted PHP string, where a raw quote would end the string and a dollar sign could
    // start a variable; hence PhpString.
    const auto define = [](const char *name, const QString &value) {
        return QStringLiteral("define (\"%1\", \"").arg(QLatin1String(name)) + PhpString(value) +
               QStringLiteral("\");");
    };
    // The size limits are entered in megabytes and written in bytes: 5 becomes 5242880. The
    // widening to qint64 must precede the multiplication, since 2048 already gives 2147483648, one
    // more than a 32-bit int holds. The shared folder is written for type 0 only; other types get
    // an empty posterfolder.
    return {
        QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
        QStringLiteral("//plexonPoster - cfg2.php"),
        define("sizeMaxMedia",
               QString::number(qint64(fields::number(form, "UDSizeMaxMedia")) * 1048576)),
        define("sizeMaxBack",
               QString::number(qint64(fields::number(form, "UDSizeMaxBack")) * 1048576)),
        define("folderWork", QStringLiteral("plexonWorkFiles/") + posterName + QLatin1Char('/')),
        define("postertype", QString::number(posterType)),
        define("posterfolder", posterType == 0 ? sharedFolder : QString()),
        // The board's size, in which the server places new objects.
        define("boardWidth", QString::number(fields::number(form, "anchoPizarra"))),
        define("boardHeight", QString::number(fields::number(form, "UpDown3"))),
        // How long an edit lock holds, in seconds: the server lets it go after the time the
        // board page counts.
        define("editTime", QString::number(fields::number(form, "UpDown1"))),
        QStringLiteral("?>")};
}

// Rule order matters: between selectors of equal weight the later one wins, so the fixed
// stylesheet comes before the rules made from the form.
QStringList StylesheetLines(const formkit::Form &form, int posterType, const QString &themeColour)
{
    const QString titleFont = fields::text(form, "TitFont");
    const QString statementFont = pagekit::StatementFont(form);
    const QString title = pagekit::FontFamily(titleFont, QStringLiteral("fontTit"));
    const QString statement = pagekit::FontFamily(statementFont, QStringLiteral("fontEnun"));
    const int width = fields::number(form, "anchoPizarra");
    const QString widthText = QString::number(width);
    const QString heightText = QString::number(fields::number(form, "UpDown3"));
    QStringList lines{QStringLiteral("/*"), shell::CreditLine, QStringLiteral("*/")};
    // The aliases fontTit and fontEnun must be the same as those given to FontFamily above, or the
    // rules would name a font no face declares.
    lines += pagekit::FontFaceRules({{titleFont, QStringLiteral("fontTit")},
                                     {statementFont, QStringLiteral("fontEnun")}});
    lines += pagekit::ArrowFontFace();
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/poster/poster_fixed.css")));
    for (const ToolCell &cell : ToolCells)
        lines << QStringLiteral("#%1{top:%2px;left:%3px;width:25px;height:25px;%4}")
                     .arg(QLatin1String(cell.id))
                     .arg(cell.top)
                     .arg(cell.left)
                     .arg(cell.hidden ? QStringLiteral("visibility:hidden;") : QString());
    // Must follow the loop, whose rules give these two tools 25px; with equal weight, this later
    // 26px takes effect.
    lines << QStringLiteral("#fontColor, #backColor{width:26px;height:26px;}");
    lines << QStringLiteral("body{");
    lines << QStringLiteral("   text-align:justify;font-family:") + statement +
                 QStringLiteral(";background-color:") + colour(form, "ColorPaxina") +
                 QLatin1Char(';') +
                 (fields::checked(form, "Scroll") ? QString() : QStringLiteral("overflow: hidden;"));
    const QString picture = fields::text(form, "FondoPaxina");
    // The body rule is still open here, so these declarations must stay ahead of its closing
    // brace. Without a picture, position and repeat are left out as well.
    if (!picture.isEmpty()) {
        lines << QStringLiteral("   background-image:") +
                     pagekit::MediaUrl(QStringLiteral("../img/"), picture) + QLatin1Char(';');
        lines << QStringLiteral("   background-position:") + fields::text(form, "backPositionPaxina") +
                     QStringLiteral("; background-repeat:") + fields::text(form, "backRepeatPaxina") +
                     QLatin1Char(';');
    }
    lines << QStringLiteral("}");
    lines << QStringLiteral("#cabeceira h1{font-family:") + title + QStringLiteral(";font-size:") +
                 QString::number(fields::number(form, "titTama")) +
                 QStringLiteral("px;margin:0px;font-weight:normal;color:") + colour(form, "TitColor") +
                 QLatin1Char(';') +
                 (fields::checked(form, "TitSombra")
                      ? QStringLiteral("text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);")
                      : QString()) +
                 (fields::checked(form, "TitLinea")
                      ? QStringLiteral("border-bottom-style: solid; border-bottom-width: 1px; "
                                       "border-bottom-color: black;")
                      : QString()) +
                 QLatin1Char('}');
    lines << QStringLiteral("#cabeceira p{font-family:") + statement + QStringLiteral(";font-size:") +
                 pagekit::StatementSize(form) +
                 QStringLiteral("px;margin:0px;padding-bottom:5px;text-align:justify;}");
    lines << QStringLiteral("ul.sc_menu { display: block;width: 4500px; padding: 5px 0 0 15px; "
                            "margin: 0;list-style: none;}");
    lines << QStringLiteral(".sc_menu img { border:3px ") + themeColour +
                 QStringLiteral(" solid; border-radius:3px;}");
    if (!fields::checked(form, "haiMiniaturas"))
        lines << QStringLiteral("#scScroll{ visibility:hidden;height: 0px;}");
    // Width and height come from the same fields as boardWidth and boardHeight in
    // SiteSettingsLines, so the board drawn and the area the server places objects in agree.
    lines << QStringLiteral("#pizarra{width:") + widthText +
                 QStringLiteral("px; border:1px dotted black; background-position:center; "
                                "background-repeat:repeat;background-color:#FFFFFF; "
                                "background-image:none; height: ") +
                 heightText + QStringLiteral("px;margin-left: -8px;margin-top: -8px;}");
    // This rule stays open across the next lines and is closed after the colour; only declarations
    // may be added in between.
    lines << QStringLiteral(".sc_menu span {display: none; margin-top: 3px; text-align: center;");
    lines << QStringLiteral("font-size: ") + QString::number(fields::number(form, "tamaFontMiniatura")) +
                 QStringLiteral("px;");
    lines << (fields::checked(form, "Nminiatura") ? QStringLiteral("font-weight:bolder;")
                                          : QStringLiteral("font-weight:normal;"));
    lines << (fields::checked(form, "iMiniatura") ? QStringLiteral("font-style:italic;")
                                          : QStringLiteral("font-style:normal;"));
    lines << QStringLiteral("   font-family:") + statement + QStringLiteral("; color:") +
                 colour(form, "cMiniatura") + QStringLiteral(";}");
    auto *style = form.find<QComboBox>(QStringLiteral("borderSeleEnu"));
    // Centres the board by pulling it back half its width: 900 gives calc(50% - 450px). The
    // division drops a remainder, so 901 also gives 450.
    lines << QStringLiteral("#pizarraShow{ position:relative; width:") + widthText +
                 QStringLiteral("px;border:1px solid black; background-position:center;"
                                "margin-left: calc(50% - ") +
                 QString::number(width / 2) + QStringLiteral("px);");
    // The colour, style and width must come after the border shorthand, which would reset them. If
    // the style box is not found, the empty border-style is invalid CSS and ignored, leaving the
    // shorthand's solid line.
    lines << QStringLiteral("background-repeat:repeat; background-color:#FFFFFF; "
                            "background-image:none; height:") +
                 heightText + QStringLiteral("px;border-color:") + colour(form, "colorBordeEnu") +
                 QStringLiteral(";border-style:") + (style ? formkit::ChosenValue(*style) : QString()) +
                 QStringLiteral(";border-width:") +
                 QString::number(fields::number(form, "anchoLineaEnu")) + QStringLiteral("px;}");
    // Type 0 hides the thumbnail strip whatever haiMiniaturas says; standing last, this rule also
    // outweighs an equal one in the fixed stylesheet.
    if (posterType == 0)
        lines << QStringLiteral("#scScroll{visibility: hidden; height: 0px}");
    return lines;
}

} // namespace server::poster
