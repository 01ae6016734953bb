/*
 * Converts colours between integers, with red in the lowest byte and blue in the third, and their
 * names, hexadecimal texts and web notations; also reads numbers in a given base and colours from
 * a theme's style sheet. ColorToText and TextToColor share one table of names, and the second
 * reads back what the first writes. Values that stand for a desktop colour are resolved through
 * formkit before ColorToRgbText splits them into channels.
 */
#include "colors.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "globals.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace shell {

namespace {

// ".ui-state-default,.ui-widget-content.ui-state-default", the rule whose
// first colours are the default state's border, background and text.
const QString themeDefaultSelector =
    QStringLiteral(".ui-state-default,.ui-widget-content.ui-state-default");

// A file's lines with each byte as one character, so that cuts fall on bytes.
std::optional<QStringList> readByteLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return formkit::splitLines(QString::fromLatin1(file.readAll()));
}

// The library's colour names with their values: the sixteen standard colours,
// its four extra ones, the slots of the desktop's colours, and "no colour"
// and "the default colour".
struct NamedColor
{
    const char *name;
    int value;
};
// clang-format off
const NamedColor namedColors[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", clNone}, {"clDefault", clDefault},
    {"clScrollBar", SystemColorBase | 0}, {"clBackground", SystemColorBase | 1},
    {"clActiveCaption", SystemColorBase | 2}, {"clInactiveCaption", SystemColorBase | 3},
    {"clMenu", SystemColorBase | 4}, {"clWindow", SystemColorBase | 5},
    {"clWindowFrame", SystemColorBase | 6}, {"clMenuText", SystemColorBase | 7},
    {"clWindowText", SystemColorBase | 8}, {"clCaptionText", SystemColorBase | 9},
    {"clActiveBorder", SystemColorBase | 10}, {"clInactiveBorder", SystemColorBase | 11},
    {"clAppWorkspace", SystemColorBase | 12}, {"clHighlight", SystemColorBase | 13},
    {"clHighlightText", SystemColorBase | 14}, {"clBtnFace", SystemColorBase | 15},
    {"clBtnShadow", SystemColorBase | 16}, {"clGrayText", SystemColorBase | 17},
    {"clBtnText", SystemColorBase | 18}, {"clInactiveCaptionText", SystemColorBase | 19},
    {"clBtnHighlight", SystemColorBase | 20}, {"cl3DDkShadow", SystemColorBase | 21},
    {"cl3DLight", SystemColorBase | 22}, {"clInfoText", SystemColorBase | 23},
    {"clInfoBk", SystemColorBase | 24}, {"clHotLight", SystemColorBase | 26},
    {"clGradientActiveCaption", SystemColorBase | 27},
    {"clGradientInactiveCaption", SystemColorBase | 28}, {"clMenuHighlight", SystemColorBase | 29},
    {"clMenuBar", SystemColorBase | 30},
};
// clang-format on

} // namespace

QString ColorToText(int color)
{
    for (const NamedColor &named : namedColors)
        if (named.value == color)
            return QString::fromLatin1(named.name);
    // Reached only by values without a name: 33023 gives "$000080FF". The unsigned cast keeps a
    // value with the top bit set within eight digits.
    return QLatin1Char('$') +
           QStringLiteral("%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

// Tries the names first, in any case, then hexadecimal after $ or 0x, then decimal. Throws
// formkit::ConversionError for text that fits none of them, the empty text included.
int TextToColor(const QString &text)
{
    for (const NamedColor &named : namedColors)
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    bool ok = false;
    qint64 value = 0;
    const auto hexadecimal = [&](const QString &digits) {
        // Digits only: no sign, no blank, one 32-bit value at most.
        ok = !digits.isEmpty() && digits.size() <= 8 &&
             std::all_of(digits.begin(), digits.end(), [](QChar c) { return isxdigit(c.toLatin1()); });
        value = ok ? digits.toLongLong(nullptr, 16) : 0;
    };
    if (text.startsWith(QLatin1Char('$')))
        hexadecimal(text.mid(1));
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        hexadecimal(text.mid(2));
    else
        value = text.toLongLong(&ok, 10);
    // Signed and unsigned spellings of 32 bits both pass: "-1" and "4294967295" become the same
    // int.
    if (!ok || value < INT_MIN || value > qint64(0xFFFFFFFF))
        throw formkit::ConversionError(QStringLiteral("\"%1\" is no colour").arg(text));
    return int(quint32(value));
}

int ColorToRgb(int color)
{
    if ((color & SystemColorBase) == 0)
        return color;
    return formkit::colorToRgb(color);
}

// Expects channels from 0 to 255 and does not limit them: 255, 128, 0 gives 32768 + 255 = 33023,
// but a red of 256 would count as a green of 1.
int RgbToColor(int red, int green, int blue)
{
    return (blue << 16) + (green << 8) + red;
}

QString ColorToHtml(int color)
{
    return formkit::colorToHexText(color);
}

QString ColorToRgbText(int color)
{
    // A desktop colour has to be resolved first, since its low bits hold a slot number and not
    // channels. 33023 gives "255,128,0".
    const int rgb = ColorToRgb(color);
    return QStringLiteral("%1,%2,%3")
        .arg(rgb & 0xFF)
        .arg((rgb >> 8) & 0xFF)
        .arg((rgb >> 16) & 0xFF);
}

int HtmlToColor(const QString &text)
{
    return formkit::hexTextToColor(text);
}

// A character's place in digitSet is its value, so "1F" in base 16 gives 1 * 16 + 15 = 31. Empty
// text gives 0. The sum is unsigned and wraps at 32 bits, so "FFFFFFFF" returns -1.
int ParseInBase(const QString &text, int base)
{
    static const QByteArray digitSet = QByteArrayLiteral("0123456789ABCDEFGHIO");
    const quint32 radix = quint32(base) & 0xFF;
    quint32 result = 0;
    for (char c : text.toUtf8()) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
        result = result * radix + quint32(int(digitSet.indexOf(c)));
    }
    return int(result);
}

// Returns the n-th colour, counted from 1, of the theme's default-state rule: the # and the six
// characters after it. The result is empty when neither file opens or no such colour is found.
QString ThemeDefaultColor(const QString &themeName, int n)
{
    const QString folder = ProgramFolder + QStringLiteral("Arquivos") + PathSeparator +
                           QStringLiteral("ui-themes") + PathSeparator + themeName + PathSeparator;
    // The newer file name wins when both are installed.
    std::optional<QStringList> lines =
        readByteLines(folder + QStringLiteral("jquery-ui.theme.css"));
    // Tried only when the first file cannot be opened, not when it opens but lacks the rule.
    if (!lines)
        lines = readByteLines(folder + QStringLiteral("ui.theme.css"));
    if (!lines)
        return {};
    const QString selector = QString::fromLatin1(themeDefaultSelector.toUtf8());
    for (QString line : *lines) {
        // Without blanks the selector matches however the file spaces it. The colours are looked
        // for on the selector's own line only.
        line.remove(QLatin1Char(' '));
        if (!line.startsWith(selector))
            continue;
        // The count restarts on each matching line. With border #d3d3d3 and then background
        // #e6e6e6, n = 2 stops at the second # and returns "#e6e6e6".
        int count = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('#') && ++count == n)
                return QString::fromUtf8(line.mid(i, 7).toLatin1());
        }
    }
    return {};
}

} // namespace shell
