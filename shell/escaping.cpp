/*
 * Converts author texts for pages, scripts and stored rows. Each function leaves its argument
 * alone and returns a new value, so calls share no changing state and need no set order.
 * RemoveLineBreaks and JoinLines build on WithoutLineBreaks, while EntitiesToJsEscapes and
 * EscapeHtmlApostrophes build on HtmlEntities.
 */
#include "escaping.h"

#include "formkit/bytes.h"

#include <QByteArray>
#include <optional>

namespace shell {

namespace {

// Characters that AsciiName counts as one byte, in lower case.
const QString asciiNameFolded = QStringLiteral("ñç¿áéíóúäëïöüàèìòùâêîôû€¥£ãõğş");

} // namespace

QString RemoveLineBreaks(const QString &text)
{
    return formkit::trimControl(WithoutLineBreaks(text));
}

QString JoinLines(const QString &text)
{
    QString result = WithoutLineBreaks(text);
    const QString twoSpaces = QStringLiteral("  ");
    // One pass only merges pairs, so it repeats until no pair is left: five spaces become three,
    // then two, then one.
    while (result.contains(twoSpaces))
        result.replace(twoSpaces, QStringLiteral(" "));
    return result;
}

QString ReplaceAll(const QString &text, const QString &pattern, const QString &replacement)
{
    // Qt finds an empty pattern between the characters and would insert the replacement there.
    if (pattern.isEmpty())
        return text;
    QString result = text;
    return result.replace(pattern, replacement, Qt::CaseSensitive);
}

QString RemoveAmpersands(const QString &text)
{
    QString result = text;
    return result.remove(QLatin1Char('&'));
}

QString HtmlEntities(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString EntitiesToJsEscapes(const QString &text)
{
    const QString source = HtmlEntities(text);
    const QString lead = QStringLiteral("&#");
    QString result;
    qsizetype i = 0;
    while (true) {
        const qsizetype start = source.indexOf(lead, i);
        const qsizetype end = start < 0 ? -1 : source.indexOf(QLatin1Char(';'), start + 2);
        // With no further "&#", or one that no ";" follows, the rest is copied as it stands and
        // the loop ends.
        if (end < 0) {
            result += source.mid(i);
            return result;
        }
        result += source.mid(i, start - i);
        const std::optional<int> code = formkit::parseInt(source.mid(start + 2, end - start - 2));
        if (!code) {
            // Not a number: keep "&#" as typed and look for references after it.
            result += lead;
            i = start + 2;
            continue;
        }
        result += QStringLiteral("\\u") +
                  QString::number(quint32(*code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        i = end + 1;
    }
}

QString EscapeHtmlText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            escaped += QStringLiteral("&quot;");
        else if (c == QChar(0x00BF))
            escaped += QStringLiteral("&iquest;");
        else if (c == QChar(0x00A1))
            escaped += QStringLiteral("&iexcl;");
        else
            escaped += c;
    }
    return escaped;
}

QString EscapeJsText(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('"'), QStringLiteral("\\\""));
}

QString EscapeJsApostrophes(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('\''), QStringLiteral("\\'"));
}

QString EscapeHtmlApostrophes(const QString &text)
{
    return HtmlEntities(text);
}

QString EncodeBase64Text(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

int AsciiName(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        // The list is in lower case, so the character is lowered for the comparison only. "Año"
        // becomes "A_o" and counts 3 bytes, where its UTF-8 form has 4.
        if (asciiNameFolded.contains(c.toLower()))
            c = QLatin1Char('_');
    }
    return formkit::byteLength(formkit::trimControl(folded));
}

QString StripReservedChars(const QString &text)
{
    // Trimming comes first and the replacement is one for one. It cannot be undone: "a#b" and
    // "a@b" both give "a_b".
    QString stripped = text.trimmed();
    for (QChar &c : stripped)
        if (c == QLatin1Char('#') || c == QLatin1Char('@') || c == QLatin1Char('}') ||
            c == QLatin1Char('{'))
            c = QLatin1Char('_');
    return stripped;
}

QString EncodeReservedChars(const QString &text)
{
    QString encoded;
    encoded.reserve(text.size());
    // "%" is copied unchanged, so an address that already holds "%20" is not encoded a second
    // time.
    for (const QChar c : text) {
        if (c == QLatin1Char('#'))
            encoded += QStringLiteral("%23");
        else if (c == QLatin1Char('@'))
            encoded += QStringLiteral("%40");
        else if (c == QLatin1Char('}'))
            encoded += QStringLiteral("%7D");
        else
            encoded += c;
    }
    return encoded;
}

QString DecodeReservedChars(const QString &text)
{
    QString decoded = text;
    // The order of the three replacements does not matter, as no inserted character is part of a
    // code searched for later. The match is case-sensitive, so "%7d" stays.
    decoded.replace(QStringLiteral("%23"), QStringLiteral("#"));
    decoded.replace(QStringLiteral("%40"), QStringLiteral("@"));
    decoded.replace(QStringLiteral("%7D"), QStringLiteral("}"));
    return decoded;
}

QString WithoutLineBreaks(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('\r'));
    result.remove(QLatin1Char('\n'));
    return result;
}

} // namespace shell
