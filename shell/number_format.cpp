#include "number_format.h"

#include <algorithm>

namespace shell {

QString FormatNumber(double value, int decimals, QChar mode)
{
    Q_UNUSED(mode)
    decimals = std::max(0, decimals);
    // QString::number never applies the locale: "." and no grouping.
    QString text = QString::number(value, 'f', decimals);
    if (decimals > 0 && text.endsWith(QString(decimals, QLatin1Char('0'))))
        text.chop(decimals + 1);
    // A small negative value rounds to zero, which has no sign.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace shell
