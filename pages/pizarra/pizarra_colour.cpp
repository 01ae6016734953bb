/*
 * One table serves both directions between a colour number and its cell text; red sits in the low
 * byte, so clRed is 0x0000FF and clBlue 0xFF0000.
 */
#include "pizarra_colour.h"

#include <utility>

namespace pages::pizarra {

namespace {

const std::pair<const char *, int> names[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
};

} // namespace

QString ColourText(int colour)
{
    for (const auto &[name, value] : names)
        if (value == colour)
            return QString::fromLatin1(name);
    // The unsigned cast keeps a negative number to eight digits; 0x123456 gives "$00123456".
    return QLatin1Char('$') + QStringLiteral("%1").arg(quint32(colour), 8, 16, QLatin1Char('0')).toUpper();
}

int ColourOfText(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const auto &[name, value] : names)
        if (trimmed.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
    bool ok = false;
    const int value = trimmed.startsWith(QLatin1Char('$')) ? int(trimmed.mid(1).toUInt(&ok, 16))
                                                           : trimmed.toInt(&ok);
    // The mask drops the high byte, so "$FF0000FF" reads as 0x0000FF, red.
    return ok ? value & 0xFFFFFF : 0;
}

} // namespace pages::pizarra
