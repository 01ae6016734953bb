#pragma once
// The short texts of the pie chart's percentages.

#include <QString>

namespace shell {

// The value rounded to that many decimals, written with "." whatever the
// locale and without grouping, its decimals dropped when they are all zero:
// 33.333 gives "33.33", 12.5 gives "12.50", 99.999 gives "100". The mode
// letter "S" (or "s") is the one every caller passes; other letters format
// the same way.
QString FormatNumber(double value, int decimals, QChar mode = QLatin1Char('S'));

} // namespace shell
