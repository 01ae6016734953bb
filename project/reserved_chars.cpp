/*
 * Works on a trimmed copy, so the caller's text stays as it was. Encoding and decoding are a pair
 * that must keep the same list of codes; stripping has no way back.
 */
#include "reserved_chars.h"

#include "formkit/bytes.h"

namespace project {

QString StripReservedChars(const QString &text)
{
    QString result = formkit::trimControl(text);
    for (QChar &c : result)
        if (c == QLatin1Char('#') || c == QLatin1Char('@') || c == QLatin1Char('}') ||
            c == QLatin1Char('{'))
            c = QLatin1Char('_');
    return result;
}

QString EncodeReservedChars(const QString &text)
{
    const QString trimmed = formkit::trimControl(text);
    QString result;
    result.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        // The percent sign is coded too, so a text that already holds a code survives: "a%23"
        // becomes "a%2523". An opening brace passes unchanged.
        if (c == QLatin1Char('%'))
            result += QStringLiteral("%25");
        else if (c == QLatin1Char('#'))
            result += QStringLiteral("%23");
        else if (c == QLatin1Char('@'))
            result += QStringLiteral("%40");
        else if (c == QLatin1Char('}'))
            result += QStringLiteral("%7D");
        else
            result += c;
    }
    return result;
}

QString DecodeReservedChars(const QString &text)
{
    static const struct
    {
        const char *code;
        char character;
    } codes[] = {{"%23", '#'}, {"%40", '@'}, {"%7D", '}'}, {"%25", '%'}};
    const QString trimmed = formkit::trimControl(text);
    QString result;
    result.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        bool decoded = false;
        if (trimmed[i] == QLatin1Char('%')) {
            for (const auto &entry : codes) {
                // Near the end mid gives fewer than three characters, which match no code, so a
                // lone "%" is kept.
                if (QStringView(trimmed).mid(i, 3) == QLatin1String(entry.code)) {
                    result += QLatin1Char(entry.character);
                    // With the loop's own step this passes the whole code, and the character
                    // written is not read again: "%2523" gives "%", then plain "23".
                    i += 2;
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded)
            result += trimmed[i];
    }
    return result;
}

} // namespace project
