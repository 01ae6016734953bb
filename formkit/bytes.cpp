/*
 * Cuts, trims, converts and splits text by byte and ASCII rules, and reads and writes line files
 * with the same splitter. The functions share no state: byteField runs copyBytes and then
 * trimControl, toInt turns an empty parseInt result into an exception, and readLines hands the
 * decoded file to splitLines. What writeLines stores with LF therefore comes back as the same
 * list, as long as no entry holds a line break itself.
 */
#include "bytes.h"

#include "guard.h"

#include <QFile>
#include <QSaveFile>

namespace formkit {

QString trimControl(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    // Stopping at first rather than 0 lets text made only of blanks end with both indexes equal,
    // which gives an empty result.
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

QString copyBytes(const QString &text, int start, int length)
{
    // A start below 1 moves to 1 while the length stays: "abc" from -1 for 2 bytes gives "ab".
    if (start < 1)
        start = 1;
    if (length <= 0)
        return {};
    const QByteArray bytes = text.toUtf8();
    if (start > bytes.size())
        return {};
    QByteArray window = bytes.mid(start - 1, length);
    // A window starting inside a multi-byte character drops that character's rest.
    qsizetype skip = 0;
    // Continuation bytes have the form 10xxxxxx. In "aéb" (61 C3 A9 62), start 3 and length 2 give
    // A9 62, and skipping A9 leaves "b".
    while (skip < window.size() && (uchar(window[skip]) & 0xC0) == 0x80)
        ++skip;
    window.remove(0, skip);
    // A cut through a multi-byte character leaves a broken tail: drop it.
    qsizetype end = window.size();
    qsizetype lead = end - 1;
    while (lead >= 0 && (uchar(window[lead]) & 0xC0) == 0x80)
        --lead;
    // The lead byte tells how many bytes its character needs. Start 1 and length 2 of "aéb" give
    // 61 C3: C3 needs two bytes, one is there, so only "a" stays. An empty window leaves lead at
    // -1.
    if (lead >= 0) {
        const uchar c = uchar(window[lead]);
        const int need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (end - lead < need)
            window.truncate(lead);
    }
    return QString::fromUtf8(window);
}

QString byteField(const QString &text, int start, int length)
{
    return trimControl(copyBytes(text, start, length));
}

int byteLength(const QString &text)
{
    return int(text.toUtf8().size());
}

std::optional<int> parseInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digit after it, such as "-" or "$", is no number.
    if (i >= n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        // Hexadecimal may fill all 32 bits (as the library allows); decimal may not overflow.
        const qint64 limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
        // Checking after every digit keeps value far below the 64-bit limit, however long the text
        // is.
        if (value > limit)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Only the low 32 bits are kept, so "$FFFFFFFF" gives -1.
    return int(quint32(quint64(value) & 0xFFFFFFFFu));
}

int toInt(const QString &text)
{
    if (auto value = parseInt(text))
        return *value;
    throw ConversionError(QStringLiteral("\"%1\" is an invalid integer").arg(text));
}

QString upperAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return result;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines.append(text.mid(start, i - start));
            // CR LF is consumed as one line end, otherwise the LF would add an empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // After a final line end start equals n, so "a\n" gives one line and "a\n\n" gives "a" and an
    // empty one.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QStringList> readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    return splitLines(QString::fromUtf8(data));
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data;
    for (const QString &line : lines) {
        data += line.toUtf8();
        data += '\n';
    }
    // Leaving before commit makes QSaveFile discard its temporary file.
    if (file.write(data) != data.size())
        return false;
    return file.commit();
}

} // namespace formkit
