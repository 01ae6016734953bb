/*
 * Reads an SVG drawing by searching its lines for text, without building an XML tree. ReadSvg has
 * SvgLines cut the text, checks for ids, finds the "<svg" line and drops what precedes it, then
 * takes the size, the view box and the elements, with the titles last. When ids or the "<svg" line
 * are missing it stops early, having collected the titles. The small helpers return an empty
 * optional for text they can't use, and the field concerned then keeps its earlier value. Nothing
 * is kept between calls except constant tables and a compiled pattern.
 */
#include "svg_reader.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace pages::msvg {

namespace {

bool isQuote(QChar c)
{
    // Both quote characters count alike, so a value opened by one is also ended by the other.
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// The first quote at or after from, or -1 before the end of the line.
qsizetype nextQuote(const QString &line, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < line.size(); ++i)
        if (isQuote(line.at(i)))
            return i;
    return -1;
}

// The text between the quote that follows the word and the next quote (or the line's end).
std::optional<QString> quotedAfter(const QString &line, const QString &word)
{
    const qsizetype at = line.indexOf(word);
    if (at < 0)
        return std::nullopt;
    // The search starts behind the word. In <svg width="40px"> the word is at 5, the opening quote
    // at 11 and the closing one at 16, so four characters from 12 are taken: 40px.
    const qsizetype open = nextQuote(line, at + word.size());
    if (open < 0)
        return std::nullopt;
    const qsizetype close = nextQuote(line, open + 1);
    // A length of -1 makes mid return the rest of the line, which covers a value whose closing
    // quote is missing.
    return line.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

// A whole number once the text is cut at its first "."; nothing for other text.
std::optional<int> wholeNumber(QString text)
{
    // Decimals are cut, not rounded: "12.7" gives 12, and ".5" leaves empty text and so no number.
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        text.truncate(dot);
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Clamped while still 64 bits wide, because narrowing first could turn a huge number into an
    // unrelated one. "99999999999" becomes 1000000000.
    return int(std::clamp<qlonglong>(value, -1000000000LL, 1000000000LL));
}

// Negative numbers become 0 and larger ones stop at the maximum.
int limited(int value, int maximum)
{
    return std::clamp(value, 0, maximum);
}

// Search text and the kind stored for it, used both to find the first element and to collect them
// all. The match is case-sensitive, and the space in "<line " keeps "<linearGradient" from
// counting as a line.
const char *const openings[][2] = {
    {"<g", "g"},           {"<path", "path"},     {"<rect", "rect"},     {"<polygon", "polygon"},
    {"<ellipse", "ellipse"}, {"<text", "text"},   {"<line ", "line"},    {"<circle", "circle"},
    {"<image", "image"},   {"<polyline", "polyline"}};

bool hasOpening(const QString &line)
{
    for (const auto &opening : openings)
        if (line.contains(QLatin1String(opening[0])))
            return true;
    return false;
}

// The id an element found on line takes: that of the first "id=" at or after it.
QString idFrom(const QStringList &lines, qsizetype line)
{
    // The search runs on into later lines because an element's attributes may stand on lines of
    // their own.
    for (qsizetype i = line; i < lines.size(); ++i) {
        const qsizetype at = lines.at(i).indexOf(QLatin1String("id="));
        if (at < 0)
            continue;
        const QString &text = lines.at(i);
        // Four characters skip "id=" and its opening quote: in id="Rio" the text starts at 4, the
        // next quote is at 7, and the result is Rio.
        const qsizetype start = at + 4;
        // True when the line ends right after "id=", so there is no value to take.
        if (start > text.size())
            return {};
        const qsizetype end = nextQuote(text, start);
        return text.mid(start, end < 0 ? -1 : end - start).trimmed();
    }
    return {};
}

} // namespace

QStringList SvgLines(const QString &text)
{
    // The two-character line end comes first in the pattern; otherwise CR LF would count as two
    // ends and add an empty line.
    static const QRegularExpression lineEnds(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (QString line : text.split(lineEnds)) {
        qsizetype first = 0, last = line.size();
        // Strips every character up to code 32, control characters included, while a non-breaking
        // space stays.
        while (first < last && line.at(first).unicode() <= 32)
            ++first;
        while (last > first && line.at(last - 1).unicode() <= 32)
            --last;
        line = line.mid(first, last - first);
        const qsizetype tag = line.indexOf(QLatin1Char('<'));
        // A line without "<", or one that begins with it, stays whole. Otherwise it is cut at the
        // first "<" only: a<b>c<d> becomes "a" and "<b>c<d>".
        if (tag <= 0) {
            lines << line;
        } else {
            lines << line.left(tag) << line.mid(tag);
        }
    }
    // A final line end leaves no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty() &&
        (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))))
        lines.removeLast();
    return lines;
}

QString StripLengthUnit(const QString &value, QString *unit)
{
    QString result = value;
    for (const QString &candidate : LengthUnits) {
        // "m" is also found inside "mm", "cm" and "em", so it is tried only when none of these
        // occur. "12mm" thus keeps the unit mm.
        if (candidate == QLatin1String("m") &&
            (value.contains(QLatin1String("mm")) || value.contains(QLatin1String("cm")) ||
             value.contains(QLatin1String("em"))))
            continue;
        const qsizetype at = value.indexOf(candidate);
        if (at < 0)
            continue;
        result = value.left(at);
        // Written only when a unit is found, and a null pointer is allowed. The "px" for a bare
        // number is the default already in SvgReading.
        if (unit)
            *unit = candidate;
    }
    return result.trimmed();
}

SvgReading ReadSvg(const QString &text)
{
    SvgReading reading;
    reading.lines = SvgLines(text);
    QStringList &lines = reading.lines;

    const auto titles = [&reading] {
        for (qsizetype i = 0; i < reading.lines.size(); ++i) {
            if (!reading.lines.at(i).contains(QLatin1String("</title>")))
                continue;
            // The first line has none before it, so an empty text is added, which keeps one entry
            // for each line with "</title>".
            if (i == 0) {
                reading.titles << QString();
                continue;
            }
            const QString &before = reading.lines.at(i - 1);
            const qsizetype close = before.lastIndexOf(QLatin1Char('>'));
            reading.titles << (close < 0 ? before : before.mid(close + 1));
        }
    };

    qsizetype firstOpening = -1;
    for (qsizetype i = 0; i < lines.size() && firstOpening < 0; ++i)
        if (hasOpening(lines.at(i)))
            firstOpening = i;
    // Starts at the first element, so an id that occurs only before it, such as one on the "<svg"
    // line, doesn't set hasIds.
    for (qsizetype i = std::max<qsizetype>(firstOpening, 0); firstOpening >= 0 && i < lines.size();
         ++i)
        if (lines.at(i).contains(QLatin1String("id="))) {
            reading.hasIds = true;
            break;
        }
    if (!reading.hasIds) {
        titles();
        return reading;
    }

    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size() && start < 0; ++i)
        if (lines.at(i).left(4).compare(QLatin1String("<svg"), Qt::CaseInsensitive) == 0)
            start = i;
    if (start < 0) {
        titles();
        return reading;
    }
    reading.hasSvgStart = true;
    // This shifts the line numbers, so firstOpening no longer fits and every index below is found
    // anew.
    lines.erase(lines.begin(), lines.begin() + start);

    const auto takeWidth = [&reading](const QString &line) {
        const auto value = quotedAfter(line, QStringLiteral("width"));
        if (!value)
            return;
        const QString number = StripLengthUnit(*value, &reading.widthUnit);
        if (const auto n = wholeNumber(number)) {
            // One number goes to two fields with different limits: width="8000px" gives x2 = 8000
            // but width = 5000. A view box found later may replace x2.
            reading.x2 = limited(*n, 1000000);
            reading.width = limited(*n, 5000);
        }
    };
    const auto takeHeight = [&reading](const QString &line) {
        const auto value = quotedAfter(line, QStringLiteral("height"));
        if (!value)
            return;
        const QString number = StripLengthUnit(*value, &reading.heightUnit);
        if (const auto n = wholeNumber(number)) {
            reading.y2 = limited(*n, 1000000);
            reading.height = limited(*n, 5000);
        }
    };
    qsizetype k = -1;
    for (qsizetype i = 0; i < lines.size() && k < 0; ++i)
        if (lines.at(i).contains(QLatin1Char('>')))
            k = i;
    // With no ">" at all the last line serves as the end. There is at least one line, since the
    // "<svg" line was kept.
    if (k < 0)
        k = lines.size() - 1;
    if (k == 0) {
        takeWidth(lines.at(0));
        takeHeight(lines.at(0));
    } else {
        for (qsizetype i = 0; i < k; ++i)
            if (lines.at(i).contains(QLatin1String("width")))
                takeWidth(lines.at(i));
        for (qsizetype i = 0; i < k; ++i)
            if (lines.at(i).contains(QLatin1String("height")))
                takeHeight(lines.at(i));
        if (reading.width == 0 && reading.height == 0) {
            takeWidth(lines.at(k));
            takeHeight(lines.at(k));
        }
    }

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (const auto box = quotedAfter(line, QStringLiteral("viewBox"))) {
            const QStringList parts = box->split(QLatin1Char(' '));
            std::optional<int> values[4];
            for (int v = 0; v < 4 && v < parts.size(); ++v)
                values[v] = wholeNumber(parts.at(v));
            // All four numbers are needed, so an incomplete box changes nothing.
            if (values[0] && values[1] && values[2] && values[3]) {
                reading.x1 = limited(*values[0], 1000000);
                reading.y1 = limited(*values[1], 1000000);
                reading.x2 = limited(*values[2], 1000000);
                // A size already read from the attributes wins over the view box. With width="100"
                // and viewBox="0 0 300 200", x2 becomes 300 and width stays 100; without a width
                // attribute it would be 300.
                if (reading.width == 0)
                    reading.width = limited(*values[2], 5000);
                reading.y2 = limited(*values[3], 1000000);
                if (reading.height == 0)
                    reading.height = limited(*values[3], 5000);
            }
        }
        for (const auto &opening : openings)
            if (line.contains(QLatin1String(opening[0]))) {
                const QString id = idFrom(lines, i);
                // An element with no usable id is left out of the list.
                if (!id.isEmpty())
                    reading.elements.push_back({id, QString::fromLatin1(opening[1])});
            }
    }
    titles();
    return reading;
}

} // namespace pages::msvg
