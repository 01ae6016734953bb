/*
 * Moves a book page between one row of the grids and a BookPage, and empties, swaps and tests such
 * rows. The data, alts, links and list grids run in parallel: the same row number in each belongs
 * to the same page, so moving a page means moving it in all four. Reading goes through cell and
 * writing through set, and both accept a missing grid. Emptying, swapping and testing start at
 * ListSummary in the list grid, so the columns before it stay with the row. The remaining
 * functions derive list summaries, text file names and colour texts.
 */
#include "libro_record.h"

#include "formkit/widgets.h"
#include "project/reserved_chars.h"
#include "shell/escaping.h"
#include "shell/paths.h"

#include <QSet>

namespace pages::libro {

namespace {

// A missing grid reads as empty cells, so a page can be read when some of its grids are not
// supplied.
QString cell(const formkit::StringGrid *grid, int column, int row)
{
    return grid ? grid->cell(column, row) : QString();
}

void set(formkit::StringGrid *grid, int column, int row, const QString &text)
{
    if (grid)
        grid->setCell(column, row, text);
}

void emptyRow(formkit::StringGrid *grid, int row, int firstColumn = 0)
{
    if (!grid)
        return;
    for (int column = firstColumn; column < grid->colCount(); ++column)
        grid->setCell(column, row, QString());
}

// An alternative text is kept as one line: each line break becomes a space.
QString oneLine(const QString &text)
{
    QString line = text;
    // The pair goes first: otherwise "\r\n" would turn into two spaces instead of one.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

// Code points, so that a character outside the basic plane is one.
QString firstChars(const QString &text, int n)
{
    // toUcs4 gives uint values while fromUcs4 takes char32_t, hence the cast between two 32-bit
    // types. The minimum returns a text shorter than n whole.
    const QList<uint> points = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()),
                             std::min<qsizetype>(n, points.size()));
}

QString lastChars(const QString &text, int n)
{
    const QList<uint> points = text.toUcs4();
    // For "abc" and n = 10 the start would be -7; it is held at 0 and the whole text comes back.
    const qsizetype from = std::max<qsizetype>(0, points.size() - n);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()) + from,
                             points.size() - from);
}

qsizetype charCount(const QString &text)
{
    return text.toUcs4().size();
}

// Red is in the lowest byte and blue in the highest, the reverse of HTML order: clRed is 0x0000FF
// and clBlue 0xFF0000.
const std::pair<const char *, int> namedColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},
    {"clOlive", 0x008080},  {"clNavy", 0x800000},   {"clPurple", 0x800080},
    {"clTeal", 0x808000},   {"clGray", 0x808080},   {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
};

} // namespace

// Only a text file, an embedded fragment or a picture path counts. A page with just sounds, video,
// links or a background has no content by this test.
bool BookPage::hasContent() const
{
    if (!textFile.isEmpty() || !embed.isEmpty())
        return true;
    for (const BookPicture &picture : pictures)
        if (!picture.path.isEmpty())
            return true;
    return false;
}

// Slots count from 1 in the col functions but from 0 in the arrays and the alts columns, hence k -
// 1. A picture's width and height sit in the two cells after its path.
BookPage ReadBookPage(const BookGrids &grids, int row)
{
    const formkit::StringGrid *data = grids.data;
    BookPage page;
    page.textFile = cell(data, col::Text, row);
    page.embed = cell(data, col::Embed, row);
    for (int k = 1; k <= PictureCount; ++k) {
        BookPicture &picture = page.pictures[k - 1];
        picture.path = cell(data, col::Picture(k), row);
        picture.width = cell(data, col::Picture(k) + 1, row);
        picture.height = cell(data, col::Picture(k) + 2, row);
        picture.placement = cell(data, col::Placement(k), row);
        picture.alt = cell(grids.alts, k - 1, row);
    }
    page.align = cell(data, col::Align, row);
    page.background = cell(data, col::Background, row);
    page.backPosition = cell(data, col::BackPosition, row);
    page.backRepeat = cell(data, col::BackRepeat, row);
    page.backColor = cell(data, col::BackColor, row);
    page.noHeader = cell(data, col::NoHeader, row);
    page.ownBackground = cell(data, col::OwnBackground, row) == QLatin1String("1");
    for (int k = 1; k <= SoundCount; ++k) {
        BookSound &sound = page.sounds[k - 1];
        sound.mp3 = cell(data, col::Mp3(k), row);
        sound.ogg = cell(data, col::Ogg(k), row);
        sound.show = cell(data, col::SoundShow(k), row);
    }
    page.mp4 = cell(data, col::Mp4, row);
    page.ogv = cell(data, col::Ogv, row);
    page.videoWidth = cell(data, col::VideoWidth, row);
    page.videoHeight = cell(data, col::VideoHeight, row);
    for (int k = 1; k <= LinkCount; ++k) {
        BookLink &link = page.links[k - 1];
        const int c = col::Link(k);
        link.url = project::DecodeReservedChars(cell(grids.links, c, row));
        // Anything but "0" means a popup, so an empty cell reads as true. ownBackground works the
        // other way: only "1" is true there.
        link.popup = cell(grids.links, c + 1, row) != QLatin1String("0");
        link.width = cell(grids.links, c + 2, row);
        link.height = cell(grids.links, c + 3, row);
    }
    page.summary = cell(grids.list, ListSummary, row);
    return page;
}

// Some fields are tidied on the way in, so reading back may differ: the fragment and link
// addresses are trimmed, alternative texts become one line and "#" is dropped from the summary.
// Link addresses are encoded here and decoded in ReadBookPage, so the two must change together.
// The "0" and "1" flags mean that even a page with all fields empty no longer passes IsEmptySlot.
void WriteBookPage(const BookGrids &grids, int row, const BookPage &page)
{
    formkit::StringGrid *data = grids.data;
    set(data, col::Text, row, page.textFile);
    set(data, col::Embed, row, page.embed.trimmed());
    QStringList names;
    for (int k = 1; k <= PictureCount; ++k) {
        const BookPicture &picture = page.pictures[k - 1];
        set(data, col::Picture(k), row, picture.path);
        set(data, col::Picture(k) + 1, row, picture.width);
        set(data, col::Picture(k) + 2, row, picture.height);
        set(data, col::Placement(k), row, picture.placement);
        set(grids.alts, k - 1, row, oneLine(picture.alt));
        // Each picture slot adds an entry, used or not, so the order in the joined list text
        // follows the slot numbers.
        names << shell::FileNamePart(picture.path);
    }
    set(data, col::Align, row, page.align);
    set(data, col::Background, row, page.background);
    set(data, col::BackPosition, row, page.backPosition);
    set(data, col::BackRepeat, row, page.backRepeat);
    set(data, col::BackColor, row, page.backColor);
    set(data, col::NoHeader, row, page.noHeader);
    set(data, col::Blank, row, QStringLiteral("0"));
    set(data, col::OwnBackground, row, page.ownBackground ? QStringLiteral("1") : QStringLiteral("0"));
    for (int k = 1; k <= SoundCount; ++k) {
        const BookSound &sound = page.sounds[k - 1];
        set(data, col::Mp3(k), row, sound.mp3);
        set(data, col::Ogg(k), row, sound.ogg);
        set(data, col::SoundShow(k), row, sound.show);
    }
    set(data, col::Mp4, row, page.mp4);
    set(data, col::Ogv, row, page.ogv);
    set(data, col::VideoWidth, row, page.videoWidth);
    set(data, col::VideoHeight, row, page.videoHeight);
    for (int k = 1; k <= LinkCount; ++k) {
        const BookLink &link = page.links[k - 1];
        const int c = col::Link(k);
        set(grids.links, c, row, project::EncodeReservedChars(link.url.trimmed()));
        set(grids.links, c + 1, row, link.popup ? QStringLiteral("1") : QStringLiteral("0"));
        set(grids.links, c + 2, row, link.width);
        set(grids.links, c + 3, row, link.height);
    }
    set(grids.list, ListSummary, row, QString(page.summary).remove(QLatin1Char('#')));
    set(grids.list, ListPictures, row, names.join(QStringLiteral(" - ")));
}

// Clears the data cells and the list texts but leaves the row's alts and links as they are, unlike
// EmptyBookPage.
void WriteBlankPage(const BookGrids &grids, int row)
{
    emptyRow(grids.data, row);
    emptyRow(grids.list, row, ListSummary);
}

// Clears the same cells that IsEmptySlot looks at, so the row counts as empty afterwards. A column
// range changed in one must be changed in the other.
void EmptyBookPage(const BookGrids &grids, int row)
{
    emptyRow(grids.data, row);
    emptyRow(grids.alts, row);
    emptyRow(grids.links, row);
    emptyRow(grids.list, row, ListSummary);
}

// Exchanges the rows cell by cell. Leaving out one grid would give a page the alternative texts or
// links of the other.
void SwapBookPages(const BookGrids &grids, int a, int b)
{
    auto swap = [&](formkit::StringGrid *grid, int firstColumn) {
        if (!grid)
            return;
        for (int column = firstColumn; column < grid->colCount(); ++column) {
            const QString kept = grid->cell(column, a);
            grid->setCell(column, a, grid->cell(column, b));
            grid->setCell(column, b, kept);
        }
    };
    swap(grids.list, ListSummary);
    swap(grids.data, 0);
    swap(grids.alts, 0);
    swap(grids.links, 0);
}

// A missing grid counts as empty. Any text at all in a cell, even "0", makes the slot taken.
bool IsEmptySlot(const BookGrids &grids, int row)
{
    auto empty = [&](const formkit::StringGrid *grid, int firstColumn) {
        if (!grid)
            return true;
        for (int column = firstColumn; column < grid->colCount(); ++column)
            if (!grid->cell(column, row).isEmpty())
                return false;
        return true;
    };
    return empty(grids.list, ListSummary) && empty(grids.data, 0) && empty(grids.alts, 0) &&
           empty(grids.links, 0);
}

// Builds the short text from the first line's start and the last line's end. "Hello\nWorld" gives
// "Hello...World". A single line of 45 characters gives its first 40, "..." and its last 10, so
// five characters appear twice. An empty text still splits into one empty line, so first() and
// last() are valid and the result is empty.
QString PageSummary(const QString &plainText)
{
    QString text = plainText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    // Only one closing line break is dropped: "A\n" stays a single line and gives "A", while
    // "A\n\n" still has two lines and gives "A...".
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString first = lines.first().trimmed();
    QString summary = firstChars(first, 40).trimmed();
    const QString last = lines.last().trimmed();
    if (lines.size() > 1 || charCount(first) > 40)
        summary += QStringLiteral("...") + lastChars(last, 10);
    // "#" separates the cells of a grid row in the project file.
    return summary.remove(QLatin1Char('#'));
}

// Adds "b" until no row of the data grid uses the name: for page 3 it tries "3.rtf", "3b.rtf",
// then "3bb.rtf". It compares with names in the grid, not with files on disk.
QString FreeTextFileName(const BookGrids &grids, int pageNumber)
{
    QSet<QString> taken;
    if (grids.data)
        for (int row = 0; row < grids.data->rowCount(); ++row)
            taken.insert(shell::FileNamePart(grids.data->cell(col::Text, row)));
    QString name = QString::number(pageNumber);
    while (taken.contains(name + QStringLiteral(".rtf")))
        name += QLatin1Char('b');
    return name + QStringLiteral(".rtf");
}

// Keeps the low 24 bits and pads to six digits, so clRed's 0x0000FF becomes "$000000FF", which
// ColorFromCellText turns back into the same value.
QString ColorCellText(int colorValue)
{
    return QStringLiteral("$00") +
           QStringLiteral("%1").arg(colorValue & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Tries the colour names in any letter case, then "$" with hexadecimal digits. Everything else, an
// empty cell included, gives white.
int ColorFromCellText(const QString &text)
{
    for (const auto &[name, value] : namedColors)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
    if (text.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        // Parsed as unsigned so that eight digits with the top bit set still fit; the mask then
        // drops the top byte. "$" alone or a number beyond 32 bits fails and falls through to
        // white.
        const uint value = text.mid(1).toUInt(&ok, 16);
        if (ok)
            return int(value & 0xFFFFFF);
    }
    return 0xFFFFFF;
}

} // namespace pages::libro
