// The dashboard page: the table of cells with their contents, the stylesheet
// with every cell's rules, the script with one block of statements per cell
// record, and the generation that copies each record's files under its index.

#include "dashboard_editor.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/media_viewers.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pages/common/content_chooser.h"
#include "pages/common/multimedia_frame.h"
#include "project/reserved_chars.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "pagekit/publish_target.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace pages::dashboard {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::Quoted;
using pagekit::SpinValue;
using pagekit::XmlText;
using Kind = common::ContentKind;
using Target = common::ContentTarget;

// The traits are looked up by the page kind's name in this one place, so the marker line in
// writePage and the call to GenerateFramePage work from the same entry.
const common::FrameTraits &traits()
{
    return common::TraitsOf("MDASHBOARD");
}

// One record of the grid with its index.
struct Record
{
    // The grid is borrowed, not owned, and at() reads it anew on every call. A Record is therefore
    // valid only while the grid lives and its rows keep their places.
    const formkit::StringGrid *grid;
    // The row in the grid, from 0. It goes into the names of copied files and into dialog ids, so
    // writePage, writeStyleSheet, writeScript and copyMedia must all take it from the same
    // unchanged grid.
    int index;
    QString at(int column) const { return grid->cell(column, index); }
    bool is(int column, const char *value) const { return at(column) == QLatin1String(value); }
    bool set(int column) const { return !at(column).isEmpty(); }
    // The rectangle as text, first corner then last: columns 2 to 3 of row 1 give 2_1_3_1. Page,
    // stylesheet and script build their element ids from it (c, txt, iframe and audio_ in front),
    // so its form must stay the same in all three.
    QString key() const
    {
        return at(0) + QLatin1Char('_') + at(1) + QLatin1Char('_') + at(2) + QLatin1Char('_') +
               at(3);
    }
    QString id() const { return QString::number(index); }
    // An empty kind column counts as 7, which stands for no content. A plain toInt() would give 0,
    // and 0 lies in the range that GeneratePages accepts as a real kind.
    int kind() const { return set(6) ? at(6).toInt() : 7; }
    // Both ends belong to the rectangle: columns 2 to 4 span 4 - 2 + 1 = 3. The lower bound of 1
    // covers an end that is empty (read as 0) or lies before the start.
    int columnSpan() const { return std::max(1, at(2).toInt() - at(0).toInt() + 1); }
    int rowSpan() const { return std::max(1, at(3).toInt() - at(1).toInt() + 1); }
    // A text for the click alone also counts, because the script needs a text box in the page to
    // put it into. The box then starts with an empty paragraph.
    bool hasText() const { return set(5) || set(25); }
    bool clickable() const
    {
        // True when a click changes the cell itself: its text (25), picture (26), background
        // colour (30) or one of its sounds (32, 33). The action switched on by column 38 is left
        // out, so callers that want it test it as well.
        return set(25) || set(26) || set(30) || set(32) || set(33);
    }
    // A click that opens an address in the page's own dialog: one with no address opens none.
    bool opensAddressInPage() const { return is(38, "1") && is(56, "0") && is(59, "2") && set(57); }
};

// Precondition for nearly everything below: the form must be a TMDashboardW, since the result of
// the cast is used directly.
const formkit::StringGrid &cellsOf(const formkit::Form &form)
{
    return qobject_cast<const TMDashboardW *>(&form)->cells();
}

// Every row of the grid, including records outside the shown table and those lying inside a merged
// cell. Position in the list equals the record's index.
QList<Record> allRecords(const formkit::Form &form)
{
    QList<Record> all;
    const auto &grid = cellsOf(form);
    for (int i = 0; i < grid.rowCount(); ++i)
        all.append({&grid, i});
    return all;
}

// The records the table shows: row by row, each row's in index order.
QList<Record> writtenRecords(const formkit::Form &form)
{
    // The row is compared as text, so a record inside a merged cell, whose coordinates are
    // FreeMark, matches no row of a table of at most MaxSide rows. For columns only the
    // rectangle's start is tested.
    QList<Record> written;
    const QList<Record> all = allRecords(form);
    const int columns = SpinValue(form, "subeColumnas");
    for (int row = 1; row <= SpinValue(form, "subeFilas"); ++row)
        for (const Record &r : all)
            if (r.at(1) == QString::number(row) && r.at(0).toInt() <= columns)
                written.append(r);
    return written;
}

// An empty colour column means that no colour was chosen and takes the fallback; callers pass
// 0xFFFFFF for backgrounds and 0 for text.
QString colourOf(const QString &text, int fallback)
{
    return shell::ColorToHtml(text.isEmpty() ? fallback : shell::TextToColor(text));
}

// Gives just the colour components, without a function name around them, because the callers put
// them inside rgba( ) followed by their own alpha.
QString rgbOf(const QString &text, int fallback)
{
    return shell::ColorToRgbText(text.isEmpty() ? fallback : shell::TextToColor(text));
}

QString pageColour(const formkit::Form &form)
{
    return pagekit::ButtonColor(form, QStringLiteral("cFondoCabe"));
}

// A cell's background by its kind column from its colour column.
QString background(const formkit::Form &form, const QString &kind, const QString &colour)
{
    // Kind 1 is a linear and kind 2 a radial gradient, both running from the page colour to the
    // cell's colour; any other kind, an empty one too, gives the plain colour. A gradient is an
    // image in CSS, so a caller that may receive one has to write it to background and not to
    // background-color.
    const QString c = colourOf(colour, 0xFFFFFF);
    if (kind == QLatin1String("1"))
        return QStringLiteral("linear-gradient(") + pageColour(form) + QLatin1Char(',') + c +
               QLatin1Char(')');
    if (kind == QLatin1String("2"))
        return QStringLiteral("radial-gradient(ellipse at center,") + pageColour(form) +
               QLatin1Char(',') + c + QLatin1Char(')');
    return c;
}

QString opacity(const QString &column)
{
    // The column holds tenths: 7 becomes 0.7, and 10 or more becomes 1.
    return column.toInt() >= 10 ? QStringLiteral("1") : QStringLiteral("0.") + column;
}

bool shareMode(const formkit::Form &form)
{
    // One relative side is enough to make the script carry the height adjustment and to switch off
    // centring. Where width and height are written, each side still looks at its own check box.
    return FieldChecked(form, QStringLiteral("haiAncho100")) ||
           FieldChecked(form, QStringLiteral("haiAlto100"));
}

bool statementSound(const formkit::Form &form)
{
    return !FieldText(form, QStringLiteral("enunciadoMP3")).isEmpty() ||
           !FieldText(form, QStringLiteral("enunciadoOgg")).isEmpty();
}

QString mediaOf(const QString &pageName, const QString &folder, const QString &name)
{
    // An address relative to the page, for markup and script. The folder must bring its own
    // closing slash, as nothing is put between it and the name. Stylesheet addresses start from
    // ../media/ instead, because they resolve from the css folder.
    return pageName + QStringLiteral("_resources/media/") + folder + pagekit::MediaName(name);
}

// ---- The page.

// The folder of a folder page under its safe name, and the page inside it.
QString folderPageAddress(const QString &base, const QString &startPage)
{
    // cleanPath drops a closing slash, without which fileName() would come back empty. For a start
    // page /work/quiz/index.htm the folder is quiz and the result is the base followed by
    // quiz/index.htm, as long as neither name needs changing.
    const QString folder = shell::SanitizeFileName(
        QFileInfo(QDir::cleanPath(shell::FolderPart(startPage))).fileName());
    return base + pagekit::MediaName(folder) + QLatin1Char('/') +
           pagekit::MediaName(shell::FileNamePart(startPage));
}


// Embed code fitted to its cell: its first width and height made "100%",
// protocol-relative sources made "http:".
QString fitEmbed(QString code)
{
    // Replaces what stands between the quotes after the first occurrence of the attribute and
    // tells whether it was there: width="560" becomes width="100%". The search is case sensitive
    // and needs double quotes.
    const auto fit = [&code](const QString &attribute) {
        const int at = code.indexOf(attribute);
        if (at < 0)
            return false;
        const int open = at + attribute.size();
        // With no closing quote the end of the code counts as one, so everything after the opening
        // quote gives way to the new value.
        int close = code.indexOf(QLatin1Char('"'), open);
        if (close < 0)
            close = code.size();
        code = code.left(open) + QStringLiteral("100%") + code.mid(close);
        return true;
    };
    // Code without a width attribute is returned untouched: its height and its sources are then
    // left alone too.
    if (!fit(QStringLiteral("width=\"")))
        return code;
    fit(QStringLiteral("height=\""));
    // A browser completes an address that starts with two slashes with the page's own scheme. For
    // a page opened from disk that is file:, and the embedded content would not be found.
    code.replace(QStringLiteral("src=\"//"), QStringLiteral("src=\"http://"));
    return code;
}

// The source comes in unescaped and is escaped here, once for the title and once for the address.
// The title is the part after the last slash, so media/initial/4_plan.pdf is announced as
// 4_plan.pdf. Scroll bars need the exact word scroll in column 51; anything else turns them off.
QString frame(const Record &r, const QString &source)
{
    // Named after what it shows (the file's name, or the address), as a screen reader reads frames.
    return QStringLiteral("<iframe id=\"iframe") + r.key() + QStringLiteral("\" class=\"ifra\" title=\"") +
           XmlText(source.section(QLatin1Char('/'), -1)) + QStringLiteral("\" src=\"") +
           XmlText(source) + QStringLiteral("\" frameborder=\"0\" scrolling=\"") +
           (r.is(51, "scroll") ? QStringLiteral("yes") : QStringLiteral("no")) +
           QStringLiteral("\"></iframe>");
}

QString sources(const Record &r, const QString &pageName, const char *oggType,
                const char *otherType)
{
    QString text;
    // Builds one source element, or nothing for an empty column. The file name is the record's
    // index, an underscore and the original name, exactly as copyMedia writes it; change one and
    // the other must follow.
    const auto source = [&](int column, const char *type) {
        if (r.set(column))
            text += QStringLiteral("<source src=\"") +
                    XmlText(mediaOf(pageName, QStringLiteral("initial/"),
                                    r.id() + QLatin1Char('_') + shell::FileNamePart(r.at(column)))) +
                    QStringLiteral("\" type=\"") + QLatin1String(type) + QStringLiteral("\">");
    };
    // Ogg stands first because a browser plays the first source it supports, so the order decides
    // when both files are given.
    source(63, oggType);
    source(62, otherType);
    return text;
}

QString cellContent(const Record &r, const QString &pageName)
{
    // Whatever the kind, a record whose content columns are empty yields an empty string, so the
    // cell is still written with its text alone.
    switch (r.kind()) {
    case int(Kind::Address):
        return r.set(62) ? frame(r, r.at(62)) : QString();
    case int(Kind::Sound):
        return r.set(62) || r.set(63) ? QStringLiteral("<audio class=\"auc\" controls>") +
                                            sources(r, pageName, "audio/ogg", "audio/mp3") +
                                            QStringLiteral("</audio>")
                                      : QString();
    case int(Kind::Video):
        return r.set(62) || r.set(63) ? QStringLiteral("<video class=\"vic\" controls>") +
                                            sources(r, pageName, "video/ogg", "video/mp4") +
                                            QStringLiteral("</video>")
                                      : QString();
    // The stored code is HTML and goes in as it stands, since escaping would show its tags as
    // text. Column 64 decides whether it is first stretched to the cell.
    case int(Kind::Embed):
        return r.is(64, "1") ? fitEmbed(r.at(62)) : r.at(62);
    case int(Kind::Folder):
        // The folder is copied under its safe name: the frame names the same.
        return r.set(62) ? frame(r, folderPageAddress(pageName + QStringLiteral("_resources/media/"), r.at(62)))
                         : QString();
    case int(Kind::File):
        return r.set(62) ? frame(r, mediaOf(pageName, QStringLiteral("initial/"),
                                            r.id() + QLatin1Char('_') + shell::FileNamePart(r.at(62))))
                         : QString();
    // Pictures end up here along with cells that have no content: a picture is no element of the
    // page but the background image that cellRules gives the cell.
    default:
        return {};
    }
}

void writePage(const formkit::Form &form, const common::PageBuild &page)
{
    const QString &name = page.pageName;
    // An empty language line means that none applies, and a bare html tag takes its place so that
    // the document still opens properly.
    const QString lang = pagekit::HtmlLangLine();
    QStringList lines{
        QStringLiteral("<!DOCTYPE html>"),
        shell::CreatorCommentLine,
        QString::fromLatin1(traits().marker),
        lang.isEmpty() ? QStringLiteral("<html>") : lang,
        QStringLiteral("<head><meta charset=\"utf-8\" /><title>") +
            XmlText(pagekit::PageTitle(form)) + QStringLiteral("</title>"),
        QStringLiteral("<link type=\"text/css\" href=\"plexonFiles/css/normalize.css\" rel=\"stylesheet\" />"),
        QStringLiteral("<link type=\"text/css\" href=\"") + XmlText(name) +
            QStringLiteral("_resources/css/plexonDashboard.css\" rel=\"stylesheet\" />"),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"plexonFiles/js/jquery.js\"></script>"),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"plexonFiles/js/jquery-ui.min.js\"></script>"),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"") + XmlText(name) +
            QStringLiteral("_resources/js/plexonDashboard.js\"></script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div id=\"plexonMain\">"),
    };
    lines << pagekit::AudioElement(name, QStringLiteral("audioEnu"),
                                   {{FieldText(form, QStringLiteral("enunciadoOgg")), QStringLiteral("audio/ogg")},
                                    {FieldText(form, QStringLiteral("enunciadoMP3")), QStringLiteral("audio/mp3")}});
    // Taken once and used for both the sounds and the table below, so the two cover the same
    // cells.
    const QList<Record> written = writtenRecords(form);
    // Click sounds stand before the table as audio elements without controls. Their id carries the
    // record's key, the one value that writeScript passes to the clickSound statement.
    for (const Record &r : written) {
        if (!r.set(32) && !r.set(33))
            continue;
        lines << QStringLiteral("<audio id=\"audio_") + r.key() + QStringLiteral("\">");
        if (r.set(32))
            lines << QStringLiteral("<source src=\"") +
                         XmlText(mediaOf(name, QStringLiteral("audioc/"),
                                         r.id() + QStringLiteral("C_") + shell::FileNamePart(r.at(32)))) +
                         QStringLiteral("\" type=\"audio/mp3\">");
        if (r.set(33))
            lines << QStringLiteral("<source src=\"") +
                         XmlText(mediaOf(name, QStringLiteral("audioc/"),
                                         r.id() + QStringLiteral("C_") + shell::FileNamePart(r.at(33)))) +
                         QStringLiteral("\" type=\"audio/ogg\">");
        lines << QStringLiteral("</audio>");
    }
    lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) + QStringLiteral("</div>");
    lines << QStringLiteral("  <div id=\"plexonAct\">");
    // The two sides are independent: either, both or neither may be set, and with neither the
    // table tag stays without a size and the cells' pixel sizes decide.
    QString size;
    if (FieldChecked(form, QStringLiteral("haiAncho100")))
        size = QStringLiteral("width=\"100%\"");
    if (FieldChecked(form, QStringLiteral("haiAlto100")))
        size += QStringLiteral(" height=\"100%\"");
    lines << QStringLiteral("<table ") + size + QLatin1Char('>');
    // A row element is written even when no record starts in that row. Rows wholly covered by a
    // merged cell from above still have to exist, or its rowspan would reach into the rows that
    // follow.
    for (int row = 1; row <= SpinValue(form, "subeFilas"); ++row) {
        lines << QStringLiteral("<tr>");
        for (const Record &r : written) {
            if (r.at(1) != QString::number(row))
                continue;
            // Spans appear only where the rectangle's ends differ. A record 2, 1, 4, 2 gets a
            // colspan of 3 and a rowspan of 2; the positions it covers have no cell of their own,
            // because their records are not in the written list.
            QString spans;
            if (r.at(2) != r.at(0))
                spans = QStringLiteral("colspan=\"%1\"").arg(r.columnSpan());
            if (r.at(3) != r.at(1))
                spans += QStringLiteral(" rowspan=\"%1\"").arg(r.rowSpan());
            const QString text = r.hasText() ? QStringLiteral("<div id=\"txt") + r.key() +
                                                   QStringLiteral("\"><p>") + r.at(5) +
                                                   QStringLiteral("</p></div>")
                                             : QString();
            // The text box follows the content inside the cell. The id is what the rules in
            // cellRules address, and the class cell is what the script uses to make the cells
            // reachable by keyboard.
            lines << QStringLiteral("<td id=\"c") + r.key() + QStringLiteral("\" class=\"cell\" ") + spans +
                         QLatin1Char('>') + cellContent(r, name) + text + QStringLiteral("</td>");
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>") << QStringLiteral("</div>")
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("</div>");
    // This walks all records and not just the shown ones, because writeScript sets up a dialog for
    // the same set; the two loops must keep the same condition. The id uses the index, since
    // records inside merged cells share their coordinates and so their key.
    for (const Record &r : allRecords(form))
        if (r.opensAddressInPage())
            lines << QStringLiteral("<div id=\"urlif") + r.id() +
                         QStringLiteral("\" title=\"\"><iframe title=\"") +
                         XmlText(project::DecodeReservedChars(r.at(57))) + QStringLiteral("\" src=\"") +
                         XmlText(project::DecodeReservedChars(r.at(57))) +
                         QStringLiteral("\" width=\"100%\" height=\"100%\" frameborder=\"0\" ></iframe></div>");
    lines << QStringLiteral("</body></html>");
    pagekit::WriteLines(page.folder + name + QStringLiteral(".htm"), lines);
}

// ---- The stylesheet.

QStringList cellRules(const formkit::Form &form, const Record &r)
{
    // Gives the cell's own rule first, then the text box and its paragraph if there is a text,
    // then the hover rule if it is switched on.
    const int columns = SpinValue(form, "subeColumnas"), rows = SpinValue(form, "subeFilas");
    QString rule = QStringLiteral("#c") + r.key() +
                   QStringLiteral("{overflow: hidden;border-spacing:0;position:relative;");
    // One side's length. As a share it is a whole percentage, rounded down: one column of three
    // gives 33%, a merged pair 66%, so the cells never add up to more than 100. In pixels it is
    // the span times the cell size, so two columns of 80 give 160px.
    const auto side = [](bool share, int span, int count, int pixels, const QString &plain) {
        if (share)
            return QString::number(span * 100 / count) + QStringLiteral("%;");
        return (span == 1 ? plain : QString::number(pixels * span)) + QStringLiteral("px;");
    };
    rule += QStringLiteral("width:") +
            side(FieldChecked(form, QStringLiteral("haiAncho100")), r.columnSpan(), columns,
                 SpinValue(form, "anchoCelda"), QString::number(SpinValue(form, "anchoCelda")));
    rule += QStringLiteral("height:") +
            side(FieldChecked(form, QStringLiteral("haiAlto100")), r.rowSpan(), rows,
                 SpinValue(form, "altoCelda"), QString::number(SpinValue(form, "altoCelda")));
    // Without a size of its own the cell writes nothing here and inherits the surrounding font
    // size.
    if (r.set(12))
        rule += QStringLiteral("font-size:") + r.at(12) + QStringLiteral("px;");
    // The kind alone is not enough: with no file the image properties are left out altogether, as
    // the address would lead to no picture.
    const bool picture = r.kind() == int(Kind::Picture) && r.set(62);
    if (picture)
        rule += QStringLiteral("background-image:") +
                pagekit::MediaUrl(QStringLiteral("../media/initial/"),
                                  r.id() + QLatin1Char('_') + shell::FileNamePart(r.at(62))) +
                QStringLiteral(";background-size:") + r.at(7) + QStringLiteral(";background-repeat:") +
                r.at(9) + QStringLiteral(";background-position:") + r.at(8) + QLatin1Char(';');
    // The order after the picture matters. background-color leaves the image in place, but the
    // background shorthand resets it, so a gradient is not written for a picture cell. With an
    // empty kind column the rule sets no background at all.
    if (r.is(11, "0"))
        rule += QStringLiteral("background-color:") + colourOf(r.at(10), 0xFFFFFF) + QLatin1Char(';');
    else if ((r.is(11, "1") || r.is(11, "2")) && r.kind() != int(Kind::Picture))
        rule += QStringLiteral("background:") + background(form, r.at(11), r.at(10)) + QLatin1Char(';');
    if (r.set(39))
        rule += QStringLiteral("color:") + colourOf(r.at(39), 0) + QLatin1Char(';');
    if (r.is(52, "1"))
        rule += QStringLiteral("text-shadow: 4px 4px 2px rgba(150, 150, 150, 1);");
    if (r.is(38, "1") || r.set(25) || r.set(26) || r.set(32) || r.set(33))
        rule += QStringLiteral("cursor: pointer;");
    const char *sides[] = {"top", "right", "bottom", "left"};
    // Columns 13 to 16 hold the four sides in the order of the array, and a 0 takes that side's
    // line away. The !important is needed because the common td rule sets its border style with
    // !important too.
    for (int i = 0; i < 4; ++i)
        if (r.is(13 + i, "0"))
            rule += QStringLiteral("border-%1-style:none !important;").arg(QLatin1String(sides[i]));
    QStringList rules{rule + QLatin1Char('}')};
    if (r.hasText()) {
        // The box is laid over the cell's content, which works because the cell itself is
        // positioned relative. The 8px taken from the width make up for the 4px of padding on
        // either side.
        rules << QStringLiteral("#txt") + r.key() + QStringLiteral("{padding:4px;border-radius:") +
                     QString::number(SpinValue(form, "rad")) +
                     QStringLiteral("px;position:absolute;z-index:10;top:0;width:calc(100% - 8px);height:inherit;display:table;}");
        // Columns 48 and 49 are indexes into these two arrays. An empty column means centred (2)
        // and middle (1), and the clamp keeps other numbers inside the arrays: a 7 in column 48
        // becomes 3, right.
        const char *horizontal[] = {"justify", "left", "center", "right"};
        const char *vertical[] = {"top", "middle", "bottom"};
        // Without a box colour there is no background declaration, and the cell shows through
        // behind the text. With white and an alpha column of 5 the result is white at 0.5.
        const QString box = r.set(40) ? QStringLiteral("background-color:rgba(") + rgbOf(r.at(40), 0xFFFFFF) +
                                            QLatin1Char(',') + opacity(r.at(41)) + QStringLiteral(");")
                                      : QString();
        rules << QStringLiteral("#txt") + r.key() + QStringLiteral(" p{text-align:") +
                     QLatin1String(horizontal[std::clamp(r.set(48) ? r.at(48).toInt() : 2, 0, 3)]) +
                     QStringLiteral(";vertical-align:") +
                     QLatin1String(vertical[std::clamp(r.set(49) ? r.at(49).toInt() : 1, 0, 2)]) +
                     QLatin1Char(';') + box +
                     QStringLiteral(";padding:4px;width:100%;display: table-cell;transform:rotate(") +
                     (r.set(50) ? r.at(50) : QStringLiteral("0")) + QStringLiteral("deg);}");
    }
    // For a plain colour, background-color is used so that a cell's picture stays visible while
    // hovered. The gradient kinds need the shorthand, which covers the picture for as long as the
    // pointer is there.
    if (r.is(55, "1"))
        rules << QStringLiteral("#c") + r.key() + QStringLiteral(":hover{border-color:") +
                     pagekit::ButtonColor(form, QStringLiteral("SeleccionMostra")) + QLatin1Char(';') +
                     (r.is(19, "0") ? QStringLiteral("background-color:") : QStringLiteral("background:")) +
                     background(form, r.at(19), r.at(18)) + QStringLiteral(";}");
    return rules;
}

void writeStyleSheet(const formkit::Form &form, const common::PageBuild &page)
{
    // A corner radius counts only while its button is pressed; otherwise 0 is written, so the
    // rules below need no second form without a radius.
    const QString radius = pagekit::ButtonDown(form, "esquinaCurva")
                               ? QString::number(SpinValue(form, "rad"))
                               : QStringLiteral("0");
    const QString font = FieldText(form, QStringLiteral("FonteActividade"));
    QStringList lines{QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/")};
    lines << common::StatementFontFace(form);
    // Only web fonts need a font-face rule. The alias fontActi must match the one given to
    // FontFamily in the table rule, or the table would not find the font.
    if (pagekit::IsWebFont(font))
        lines << pagekit::FontFaceRule(font, QStringLiteral("fontActi"));
    lines << QStringLiteral("@font-face {font-family: \"Plexon_arrows\";src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");src: local(\"?\"), url(\"fonts/plexonArrows/Plexon_arrows.woff\") format(\"woff\"),")
          << QStringLiteral("url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), url(\"fonts/plexonArrows/Plexon_arrows.svg\") format(\"svg\");font-weight: normal;font-style: normal;}")
          << QStringLiteral(".ui-corner-all{ -webkit-border-radius: ") + radius +
                 QStringLiteral("px; border-radius: ") + radius + QStringLiteral("px;}");
    // The body rule is left open here and closed after the optional background picture, so
    // whatever is added between must be declarations and not whole rules.
    lines << QStringLiteral("body{background-color:") + pageColour(form) + QLatin1Char(';');
    if (const QString back = FieldText(form, QStringLiteral("EditFondo")); !back.isEmpty())
        lines << QStringLiteral("background-image:") +
                     pagekit::MediaUrl(QStringLiteral("../media/"), shell::FileNamePart(back)) + QLatin1Char(';')
              << QStringLiteral("background-position:") + FieldText(form, QStringLiteral("backPositionCabe")) + QLatin1Char(';')
              << QStringLiteral("background-repeat:") + FieldText(form, QStringLiteral("backRepeatCabe")) + QLatin1Char(';');
    lines << QStringLiteral("}");
    lines << QStringLiteral("#plexonMain{ font-family:") + common::StatementFamily(form) +
                 QStringLiteral("; padding: 5px; position: absolute;display:table; width:98%; height:98%;top:0;left:0;right:0;bottom:0;margin: auto;}");
    lines << common::StatementRule(form);
    lines << QStringLiteral("#plexonAct{width:100%; height:100%; position:relative; display:table-row;}");
    // Centring places the table absolutely at the middle of its area. That makes sense only for a
    // table with a size in pixels, so it is ignored as soon as either side is given as a share.
    const bool centred = !shareMode(form) && FieldChecked(form, QStringLiteral("centraTabla"));
    const QString border = shell::ColorToRgbText(
        qobject_cast<const TMDashboardW *>(&form)->find<formkit::ColorButton>(QStringLiteral("colorBorde"))->buttonColor());
    const QString lineWidth = QString::number(SpinValue(form, "anchoLinea"));
    const QString style = FieldText(form, QStringLiteral("borderSele"));
    lines << QStringLiteral("table {") +
                 (centred ? QStringLiteral("position:absolute;top:50%;left:50%;transform:translate(-50%,-50%);") : QString()) +
                 QStringLiteral("display:table;border-collapse:separate;border-spacing:") +
                 QString::number(SpinValue(form, "espacioCeldas")) + QStringLiteral("px;font-family:") +
                 pagekit::FontFamily(font, QStringLiteral("fontActi")) + QStringLiteral(";border-width:") + lineWidth +
                 QStringLiteral("px;border-style:") + style + QStringLiteral(";border-color:rgba(") + border +
                 QStringLiteral(",1);border:none;box-shadow:none;}");
    // The inner shadow is asked first and wins if both buttons are down; with neither, the td rule
    // gets no shadow.
    const QString shadow = pagekit::ButtonDown(form, "sombraIn1")
                               ? QStringLiteral("box-shadow: inset 4px 4px 4px rgba(50, 50, 50, 0.5);")
                           : pagekit::ButtonDown(form, "sombraOut1")
                               ? QStringLiteral("box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);")
                               : QString();
    lines << QStringLiteral("td {") + shadow + QStringLiteral("border-radius:") + radius +
                 QStringLiteral("px;padding:0px;margin:0px;border-width:") + lineWidth +
                 QStringLiteral("px;border-style:") + style + QStringLiteral(" !important;border-color:rgba(") +
                 border + QStringLiteral(",1);}");
    // Players have a 4px margin on each side, hence 100% less 8px; at the full width they would
    // stick out of the cell and be cut by its hidden overflow.
    lines << QStringLiteral(".ifra{width:100%; height:100%;}")
          << QStringLiteral(".auc{margin:4px;width:calc(100% - 8px);}")
          << QStringLiteral(".vic{margin:4px;width:calc(100% - 8px);height:calc(100% - 8px);}");
    // Only cells that are in the table get rules. They are addressed by id and so outrank the td
    // rule above wherever both set the same property.
    for (const Record &r : writtenRecords(form))
        lines << cellRules(form, r);
    lines << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px;}")
          << QStringLiteral(".ui-dialog{z-index:20;background-color:") + pageColour(form) +
                 QStringLiteral("; border:1px #666;border-style:solid; box-shadow: 4px 4px 4px 4px rgba(50, 50, 50, 0.5);}")
          << QStringLiteral(".ui-dialog-titlebar{padding:3px;height:35px;cursor:move;opacity:0.5;filter:alpha(opacity=50);}")
          << QStringLiteral(".ui-dialog-titlebar-close{float:right;font-family:\"Plexon_arrows\",Sans-Serif;font-size:20px;")
          << QStringLiteral("width:25px;height:25px;cursor:pointer;border:1px solid #666;color:#000000;box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);")
          << QStringLiteral("border-radius:4px;text-align:center;background-color:white;padding:0;}")
          << QStringLiteral(".ui-dialog-titlebar-close:hover{box-shadow:none;color:white;background-color:black;}")
          << QStringLiteral(".ui-dialog-content{margin:5px;}")
          << QStringLiteral(".ui-widget-overlay{opacity:0.5;filter:alpha(opacity=50);background-color:black;}")
          << pagekit::ResizableHandleRules();
    // The place of this file counts: the addresses starting with ../media/ and fonts/ in the rules
    // are relative to the css folder.
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonDashboard.css"), lines);
}

// ---- The script.

// The statement templates of the page script, by name.
const QHash<QString, QString> &statements()
{
    // The asset is read and split on first use and then kept for the life of the program. A line
    // such as //# clickStart opens a template, and the lines up to the next header are its text.
    static const QHash<QString, QString> all = [] {
        QHash<QString, QString> found;
        static const QRegularExpression header(QStringLiteral("^//# (\\w+)$"));
        // Points at the text being filled inside the hash. An insertion may move the entries, but
        // the pointer is set anew at each header, which is the one place where something is
        // inserted.
        QString *current = nullptr;
        for (const QString &line :
             pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/dashboard/dashboard_statements.js")))) {
            const auto match = header.match(line);
            if (match.hasMatch()) {
                current = &found[match.captured(1)];
                continue;
            }
            // Lines before the first header belong to no template and are dropped, so the asset
            // may open with remarks of its own.
            if (current)
                *current += line + QLatin1Char('\n');
        }
        return found;
    }();
    return all;
}

// A statement filled in: every "{{NAME}}" replaced; a name without a value throws.
QString statement(const char *name, const QHash<QString, QString> &values = {})
{
    // An unknown name and a template without lines both give an empty text here and count as the
    // same error, so a misspelt name stops the generation instead of leaving a gap in the script.
    QString text = statements().value(QString::fromLatin1(name));
    if (text.isEmpty())
        throw formkit::Error(QStringLiteral("No statement %1").arg(QLatin1String(name)));
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
    // The result is put together beside the template and not replaced within it. Inserted values
    // are thus not searched again, and a cell text that happens to contain double braces stays as
    // typed.
    QString filled;
    int from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const auto value = values.constFind(match.captured(1));
        // A missing value is an error, while a value the template does not use is simply ignored.
        if (value == values.constEnd())
            throw formkit::Error(QStringLiteral("No value for %1").arg(match.captured(1)));
        filled += text.mid(from, match.capturedStart() - from) + *value;
        from = match.capturedEnd();
    }
    return filled + text.mid(from);
}

// The statements that give a text box its text style of one state.
QString textStyle(const formkit::Form &form, const Record &r, bool click)
{
    // The initial and the click state keep the same settings in different columns; this table
    // picks one set, and the code below is the same for both. A new setting needs a column for
    // each state.
    const int box = click ? 46 : 40, alpha = click ? 47 : 41, colour = click ? 45 : 39,
              size = click ? 37 : 12, shadow = click ? 54 : 52, kind = click ? 31 : 11,
              cell = click ? 30 : 10, text = click ? 25 : 5;
    // The box colour acts as the switch for the whole style: without it, or without a text in this
    // state, text colour, size, shadow and cell background are left as they are too.
    if (!r.set(box) || !r.set(text))
        return {};
    QString s = statement("boxBackground", {{QStringLiteral("KEY"), r.key()},
                                            {QStringLiteral("RGB"), rgbOf(r.at(box), 0xFFFFFF)},
                                            {QStringLiteral("ALPHA"), opacity(r.at(alpha))}});
    if (r.set(colour))
        s += statement("boxColour", {{QStringLiteral("KEY"), r.key()},
                                     {QStringLiteral("COLOUR"), Quoted(colourOf(r.at(colour), 0))}});
    if (r.set(size))
        s += statement("boxSize", {{QStringLiteral("KEY"), r.key()},
                                   {QStringLiteral("SIZE"), QString::number(r.at(size).toInt())}});
    // Written in both cases, with none when the shadow is off. A cell that changes back and forth
    // would otherwise keep the shadow of the state it has just left.
    s += statement("boxShadow", {{QStringLiteral("KEY"), r.key()},
                                 {QStringLiteral("SHADOW"),
                                  Quoted(r.is(shadow, "1") ? QStringLiteral("4px 4px 2px rgba(150, 150, 150, 1)")
                                                           : QStringLiteral("none"))}});
    s += statement("cellBackground", {{QStringLiteral("KEY"), r.key()},
                                      {QStringLiteral("BACKGROUND"), Quoted(background(form, r.at(kind), r.at(cell)))}});
    return s;
}

QString pictureStyles(const QString &pageName, const Record &r, int picture, const QString &prefix,
                      int size, int repeat, int position)
{
    // The styles as the text of a JavaScript object. The address is relative to the page, unlike
    // the stylesheet's, because a style set by script resolves from the document. The prefix
    // separates the first picture (4_) from the click picture (4Cl_) of the same record.
    return QStringLiteral("{ backgroundImage: ") +
           Quoted(QStringLiteral("url(\"") + mediaOf(pageName, QStringLiteral("initial/"),
                                                    r.id() + prefix + shell::FileNamePart(r.at(picture))) +
                  QStringLiteral("\")")) +
           QStringLiteral(", backgroundSize: ") + Quoted(r.at(size)) + QStringLiteral(", backgroundRepeat: ") +
           Quoted(r.at(repeat)) + QStringLiteral(", backgroundPosition: ") + Quoted(r.at(position)) +
           QStringLiteral(" }");
}

// The click action's statements and the viewer function it needs (empty for none).
QString action(const Record &r, const QString &pageName, QStringList &viewers)
{
    const QString m = pageName + QStringLiteral("_resources/media/menuFiles/");
    // Passing the columns through a number means that the script gets a valid numeral in any case:
    // an empty column becomes 0.
    const QString width = QString::number(r.at(60).toInt()), height = QString::number(r.at(61).toInt());
    const int target = r.at(59).toInt();
    // The quoted address of a click file: prefix, index, underscore and name, so ima with record
    // 12 and photo.png gives ima12_photo.png. copyMedia uses the same prefixes. An empty column
    // gives an empty quoted string, which keeps the argument's place in the call.
    const auto file = [&](const char *prefix, int column) {
        return r.set(column) ? Quoted(m + pagekit::MediaName(QLatin1String(prefix) + r.id() + QLatin1Char('_') +
                                                             shell::FileNamePart(r.at(column))))
                             : Quoted(QString());
    };
    // Builds the call and notes the function's name at the same time. writeScript writes out only
    // the viewers noted here, so a call put together by hand would lack its function on the page.
    const auto call = [&](const char *function, const QStringList &arguments) {
        viewers << QString::fromLatin1(function);
        return statement("callViewer", {{QStringLiteral("CALL"), QString::fromLatin1(function) + QLatin1Char('(') +
                                                                     arguments.join(QStringLiteral(", ")) + QLatin1Char(')')}});
    };
    // For addresses that open without a viewer. Any target other than the pop-up means a new
    // window here, so callers have to deal with the in-page target before they come to this.
    const auto open = [&](const QString &url) {
        if (target == int(Target::PopUp))
            return statement("openPopUp", {{QStringLiteral("URL"), Quoted(url)},
                                           {QStringLiteral("WIDTH"), width},
                                           {QStringLiteral("HEIGHT"), height}});
        return statement("openWindow", {{QStringLiteral("URL"), Quoted(url)}});
    };
    const QString empty = Quoted(QString());
    switch (r.at(56).toInt()) {
    case int(Kind::Address):
        // No address, no window: the click changes the cell alone, as an empty file's does.
        if (!r.set(57))
            return {};
        // This case must agree with Record::opensAddressInPage, which decides whether the dialog's
        // element and its set-up exist.
        if (target == int(Target::InPage))
            return statement("openDialog", {{QStringLiteral("INDEX"), r.id()}});
        return open(project::DecodeReservedChars(r.at(57)));
    case int(Kind::Picture): {
        if (!r.set(57))
            return {};
        // The alternative text in column 65 goes to all three picture viewers; the file's name is
        // an extra argument only for the new window.
        const QString address = file("ima", 57), alt = Quoted(r.at(65));
        if (target == int(Target::NewWindow))
            return call("imaWindow", {address, Quoted(shell::FileNamePart(r.at(57))), alt});
        if (target == int(Target::PopUp))
            return call("imaPopUp", {address, empty, width, height, alt});
        return call("imaUp", {address, alt});
    }
    case int(Kind::Sound):
        // One of the two files is enough. The missing one reaches the viewer as an empty string,
        // so the arguments keep their order.
        if (!r.set(57) && !r.set(58))
            return {};
        if (target == int(Target::NewWindow))
            return call("audioWindow", {file("au", 57), file("au", 58), empty});
        if (target == int(Target::PopUp))
            return call("audioPopUp", {file("au", 57), file("au", 58), empty, width, height});
        return call("audioUp", {file("au", 57), file("au", 58), empty, width, height});
    case int(Kind::Video):
        if (!r.set(57) && !r.set(58))
            return {};
        if (target == int(Target::NewWindow))
            return call("videoWindow", {file("vi", 57), file("vi", 58), empty});
        if (target == int(Target::PopUp))
            return call("videoPopUp", {file("vi", 57), file("vi", 58), empty, width, height});
        return call("videoUp", {file("vi", 57), file("vi", 58), empty, width, height});
    case int(Kind::Embed): {
        if (!r.set(57))
            return {};
        // The code is stored with its reserved characters encoded. They are decoded first and the
        // result is then quoted, since quoting has to work on the final characters.
        const QString code = Quoted(project::DecodeReservedChars(r.at(57)));
        if (target == int(Target::NewWindow))
            return call("embedWindow", {code, empty});
        if (target == int(Target::PopUp))
            return call("embedPopUp", {code, empty, width, height});
        return call("embedUp", {code, empty, width, height});
    }
    case int(Kind::Folder): {
        if (!r.set(57))
            return {};
        // A page inside a copied folder is an ordinary address, so window and pop-up go through
        // open() and only the in-page form needs a viewer.
        const QString address = folderPageAddress(m, r.at(57));
        if (target == int(Target::InPage))
            return call("folderUp", {Quoted(address), width, height});
        return open(address);
    }
    case int(Kind::File):
        if (!r.set(57))
            return {};
        if (target == int(Target::NewWindow))
            return call("fileWindow", {file("ar", 57), empty});
        if (target == int(Target::PopUp))
            return call("filePopUp", {file("ar", 57), empty, width, height});
        // A file shown in the page uses the same viewer as a folder page.
        return call("folderUp", {file("ar", 57), width, height});
    default:
        return {};
    }
}

// Collects the script in one string: first the ready handler with the statements of every record,
// then the height function if it is needed, then the viewers. Parts that depend on all records are
// gathered on the way and written after the loop.
void writeScript(formkit::Form &form, const common::PageBuild &page)
{
    const QString &name = page.pageName;
    QString script = QStringLiteral("//") + shell::CreditLine + QStringLiteral("\n$(document).ready(function(){\n");
    if (statementSound(form))
        script += statement("statementSound");
    QString heights;
    // The picture overlay is in the list from the start, so it is written even if no record calls
    // it.
    QStringList viewers{QStringLiteral("imaUp")};
    // The picture cells' names and the cells whose text hides are set up in one pass each, not
    // by a lookup and handlers of their own for every cell.
    QStringList labels, hiding;
    for (const Record &r : allRecords(form)) {
        // The record's index moves the progress on from 120, one step for ten records: the last of
        // 225 has index 224 and gives 142.
        shell::ShowProgress(form, 120 + r.index / 10);
        const QHash<QString, QString> key{{QStringLiteral("KEY"), r.key()}};
        if (r.kind() == int(Kind::Picture))
            labels << Quoted(QStringLiteral("c") + r.key()) + QLatin1Char(':') + Quoted(r.at(66));
        // A text steps aside from content the pupil works under it (a player, a frame); over a
        // picture, where there is nothing to reach, it stays.
        if (r.set(5) && r.set(6) && !r.is(6, "7") && r.kind() != int(Kind::Picture))
            hiding << Quoted(QStringLiteral("c") + r.key()) + QStringLiteral(":1");
        // Gathered now but written into readjustHeight further down, so each cell with a text has
        // its height fitted again whenever the window changes size.
        if (shareMode(form) && r.hasText())
            heights += statement("fitHeight", key);
        // A cell gets a handler if a click changes it or starts an action. The test must stay
        // ahead of clickStart, since a block that is opened has to reach clickEnd.
        if (!r.clickable() && !r.is(38, "1"))
            continue;
        script += statement("clickStart", key);
        // Whether there is a click picture, independent of what the cell shows at first; a text
        // cell may change to a picture as well.
        const bool picture = r.set(26);
        if (picture)
            script += statement(
                "clickPictures",
                {{QStringLiteral("PICTURE"), Quoted(QStringLiteral("url(\"") +
                                                    mediaOf(name, QStringLiteral("initial/"),
                                                            r.id() + QStringLiteral("Cl_") + shell::FileNamePart(r.at(26))) +
                                                    QStringLiteral("\")"))},
                 {QStringLiteral("SIZE"), Quoted(r.at(27))},
                 {QStringLiteral("REPEAT"), Quoted(r.at(29))},
                 {QStringLiteral("POSITION"), Quoted(r.at(28))},
                 {QStringLiteral("OLD"), r.kind() == int(Kind::Picture) && r.set(62)
                                             ? pictureStyles(name, r, 62, QStringLiteral("_"), 7, 9, 8)
                                             : QStringLiteral("{ backgroundImage: \"none\" }")}});
        // Text and style of the click state together, or nothing when the click has no text of its
        // own. It is prepared here because two of the branches below use it.
        const QString clickText = r.set(25) ? statement("showText", {{QStringLiteral("KEY"), r.key()},
                                                                     {QStringLiteral("TEXT"), Quoted(r.at(25))}}) +
                                                  textStyle(form, r, true)
                                            : QString();
        const QString showClickPicture =
            picture ? statement("showPicture", {{QStringLiteral("KEY"), r.key()}, {QStringLiteral("STYLES"), QStringLiteral("cssStyles")}})
                    : QString();
        // Column 36 makes the click switch back and forth. Without it each click just sets the
        // click state, and setting it again changes nothing.
        if (!r.is(36, "1")) {
            script += clickText + showClickPicture;
        } else if (r.set(25)) {
            // The switching form for cells with a click text: the start statement receives the
            // initial text and colour to tell the states apart. Start, stateElse and stateEnd must
            // come in this order, with the change to the click state first and the way back
            // second.
            script += statement("textStateStart",
                                {{QStringLiteral("KEY"), r.key()},
                                 {QStringLiteral("INITIAL"), Quoted(r.at(5))},
                                 {QStringLiteral("INITIAL_COLOUR"),
                                  Quoted(r.set(39) ? colourOf(r.at(39), 0).toLower() : QString())}});
            script += clickText + showClickPicture + statement("stateElse");
            script += statement("showText", {{QStringLiteral("KEY"), r.key()}, {QStringLiteral("TEXT"), Quoted(r.at(5))}}) +
                      textStyle(form, r, false);
            // The way back restores the picture as well, from the styles that clickPictures
            // received as OLD. These are the cell's first picture, or none if it had no picture.
            if (picture)
                script += statement("showPicture", {{QStringLiteral("KEY"), r.key()}, {QStringLiteral("STYLES"), QStringLiteral("cssStylesOld")}});
            script += statement("stateEnd");
        } else if (picture) {
            // Without a click text the picture's file name tells the state. The length goes along
            // with the name and must be that of the same string: 5Cl_sun.png has 11 characters.
            const QString clicked = r.id() + QStringLiteral("Cl_") + shell::FileNamePart(r.at(26));
            script += statement("pictureStateStart", {{QStringLiteral("KEY"), r.key()},
                                                      {QStringLiteral("LENGTH"), QString::number(clicked.size())},
                                                      {QStringLiteral("NAME"), Quoted(clicked)},
                                                      {QStringLiteral("ALT"), Quoted(r.at(66))},
                                                      {QStringLiteral("ALT_CLICK"), Quoted(r.at(67))}});
        }
        if (r.set(32) || r.set(33))
            script += statement("clickSound", key);
        // The action comes after the cell's own change and its sound. It also adds to viewers,
        // which is why the viewers can be written only after the loop.
        if (r.is(38, "1"))
            script += action(r, name, viewers);
        script += statement("clickEnd");
        // The dialog is set up behind clickEnd, outside the click's own statements, so that it
        // happens once on loading and not at each click.
        if (r.opensAddressInPage())
            script += statement("dialogSetUp", {{QStringLiteral("INDEX"), r.id()},
                                                {QStringLiteral("WIDTH"), QString::number(r.at(60).toInt())},
                                                {QStringLiteral("HEIGHT"), QString::number(r.at(61).toInt())}});
        script += statement("keyClick", key);
    }
    // One statement covers all picture cells, with key and name pairs joined by commas; with no
    // picture cell it is left out.
    if (!labels.isEmpty())
        script += statement("ariaLabels", {{QStringLiteral("LABELS"), labels.join(QLatin1Char(','))}});
    if (!hiding.isEmpty())
        script += statement("hideTexts", {{QStringLiteral("KEYS"), hiding.join(QLatin1Char(','))}});
    // Heights are fitted once on loading. The function itself is declared after the ready handler,
    // which works because the call runs only when the whole script has been read.
    if (shareMode(form))
        script += QStringLiteral("    readjustHeight();\n");
    script += QStringLiteral("    $(\".cell\").attr(\"tabindex\",\"0\");\n});\n");
    // Declared outside the ready handler so that both the handler and the resize event can call
    // it.
    if (shareMode(form))
        script += QStringLiteral("$(window).resize(function () { readjustHeight(); });\nfunction readjustHeight() {\n") +
                  heights + QStringLiteral("}\n");
    // The viewers in one fixed order, each only when some record calls it; the
    // picture overlay and its frame request always.
    const pagekit::ViewerLook look{.overlayLayer = 15, .inPage = pagekit::InPageViewer::Box};
    // Filters a fixed list by what was called, not the other way round. Repeated calls from many
    // cells therefore yield a name once, and the order does not depend on the cells.
    const auto used = [&viewers](std::initializer_list<const char *> names) {
        QStringList wanted;
        for (const char *function : names)
            if (viewers.contains(QLatin1String(function)))
                wanted << QString::fromLatin1(function);
        return wanted;
    };
    QSet<QString> written;
    script += pagekit::MediaViewerScript(used({"imaWindow", "imaPopUp", "imaUp"}), look, written);
    script += QStringLiteral("window.requestAnimationFrame = window.requestAnimationFrame || window.webkitRequestAnimationFrame ||\n"
                             "    window.mozRequestAnimationFrame || function (callback) { window.setTimeout(callback, 10000 / 60); };\n");
    script += pagekit::MediaViewerScript(used({"audioWindow", "audioPopUp", "audioUp", "videoWindow", "videoPopUp",
                                               "videoUp", "embedWindow", "embedPopUp", "embedUp", "folderUp",
                                               "fileWindow", "filePopUp"}),
                                         look, written);
    script += statement("getHexColor");
    // Statements may hold several lines each, so the finished text is split again into the list of
    // lines that WriteLines expects.
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonDashboard.js"), pagekit::TextLines(script));
}

// ---- Copies.

void copyAs(const QString &source, const QString &target)
{
    // A path that is empty or no longer leads to a file is passed over without a message, and the
    // rest of the generation goes on.
    if (!source.isEmpty() && QFileInfo(source).isFile())
        shell::CopyFileReplacing(source, target);
}

void copyFolder(const QString &startPage, const QString &into)
{
    // The start page may need the files beside it, so its whole folder is copied and not just the
    // page.
    const QString folder = shell::FolderPart(startPage);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        shell::CopyFolderContents(folder, into);
}

void copyMedia(formkit::Form &form, const common::PageBuild &page)
{
    const QString media = page.resources + QStringLiteral("media/");
    // All three folders are made first, even if they stay empty, so the copies below can write
    // straight into them.
    for (const char *folder : {"initial", "audioc", "menuFiles"})
        QDir().mkpath(media + QLatin1String(folder));
    pagekit::CopyWebFonts(page.resources + QStringLiteral("css/"), {FieldText(form, QStringLiteral("FonteActividade"))});
    const QString back = FieldText(form, QStringLiteral("EditFondo"));
    // The page background goes directly into media and without an index, which is where the body
    // rule looks for it.
    copyAs(back, media + shell::FileNamePart(back));
    // Each picture at its own record's bounds, written straight to its place.
    QList<shell::PictureFit> pictures;
    // Only notes the picture with its bounds; the scaling is done for all of them at the end.
    // Bounds that are empty or 0 become 1, so no picture is asked for with a side of nothing.
    const auto scaled = [&pictures](const QString &source, const QString &width, const QString &height,
                                    const QString &target) {
        if (!source.isEmpty() && QFileInfo(source).isFile())
            pictures.append({source, target, std::max(1, width.toInt()), std::max(1, height.toInt())});
    };
    // Files are copied for hidden records too, matching writeScript, which writes their click
    // statements as well.
    for (const Record &r : allRecords(form)) {
        const QString i = r.id();
        // The target path for the file in a column. It keeps the original file name after the
        // prefix, and the index in the prefix lets two cells use different files of the same name.
        const auto named = [&](const QString &folder, const QString &prefix, int column) {
            return media + folder + prefix + shell::FileNamePart(r.at(column));
        };
        switch (r.kind()) {
        case int(Kind::Picture):
            scaled(r.at(62), r.at(21), r.at(22), named(QStringLiteral("initial/"), i + QLatin1Char('_'), 62));
            break;
        case int(Kind::Sound):
        case int(Kind::Video):
            for (int column : {62, 63})
                copyAs(r.at(column), named(QStringLiteral("initial/"), i + QLatin1Char('_'), column));
            break;
        case int(Kind::Folder):
            copyFolder(r.at(62), media);
            break;
        case int(Kind::File):
            copyAs(r.at(62), named(QStringLiteral("initial/"), i + QLatin1Char('_'), 62));
            break;
        // Addresses and embed code bring no file of their own, so there is nothing to copy.
        default:
            break;
        }
        // Outside the switch because a cell of any kind may have a click picture. It has its own
        // bounds, columns 34 and 35.
        scaled(r.at(26), r.at(34), r.at(35), named(QStringLiteral("initial/"), i + QStringLiteral("Cl_"), 26));
        for (int column : {32, 33})
            copyAs(r.at(column), named(QStringLiteral("audioc/"), i + QStringLiteral("C_"), column));
        // Files of the action are copied only while the action is switched on; columns may still
        // hold a choice that is no longer in use.
        if (!r.is(38, "1"))
            continue;
        switch (r.at(56).toInt()) {
        case int(Kind::Picture):
            // Columns 60 and 61 serve twice: they bound the copied picture here and are the size
            // that action() passes to the pop-up viewer.
            scaled(r.at(57), r.at(60), r.at(61), named(QStringLiteral("menuFiles/"), QStringLiteral("ima") + i + QLatin1Char('_'), 57));
            break;
        case int(Kind::Sound):
            for (int column : {57, 58})
                copyAs(r.at(column), named(QStringLiteral("menuFiles/"), QStringLiteral("au") + i + QLatin1Char('_'), column));
            break;
        case int(Kind::Video):
            for (int column : {57, 58})
                copyAs(r.at(column), named(QStringLiteral("menuFiles/"), QStringLiteral("vi") + i + QLatin1Char('_'), column));
            break;
        case int(Kind::Folder):
            copyFolder(r.at(57), media + QStringLiteral("menuFiles"));
            break;
        case int(Kind::File):
            copyAs(r.at(57), named(QStringLiteral("menuFiles/"), QStringLiteral("ar") + i + QLatin1Char('_'), 57));
            break;
        default:
            break;
        }
    }
    // Nothing has been scaled up to this point, so this call must stay behind the loop, or
    // pictures of later records would be missing.
    shell::FitPicturesInto(pictures);
}

} // namespace

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    // A table of empty cells shows the pupil nothing: refused like any empty activity.
    generation.check = [](formkit::Form &editor) {
        // Only shown records count: a content left in a cell outside the table does not make the
        // page worth writing. Text, any click or a file for a kind from 0 to 6 is enough; kind 7
        // has no content, whatever its file columns still hold.
        for (const Record &r : writtenRecords(editor))
            if (r.hasText() || (r.kind() >= 0 && r.kind() < 7 && (r.set(62) || r.set(63))) ||
                r.clickable() || r.is(38, "1"))
                return true;
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscribaDatos")), QStringLiteral("base"),
                             QStringLiteral("Contido"));
        return false;
    };
    // The form is captured by reference, which holds because generation lives no longer than this
    // call. Media come first, then the three files that refer to them by the names copyMedia has
    // used.
    generation.write = [&form](const common::PageBuild &page) {
        copyMedia(form, page);
        writePage(form, page);
        writeStyleSheet(form, page);
        writeScript(form, page);
    };
    return common::GenerateFramePage(form, mode, traits(), generation);
}

} // namespace pages::dashboard
