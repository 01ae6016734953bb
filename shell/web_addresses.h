#pragma once

// Addresses of the outside world that the program opens in the browser for
// the author. They live here only, so that a school can point them elsewhere.

#include <QString>

namespace shell {

// The jQuery UI theme designer, for authors who make a theme of their own.
inline const QString ThemeDesignerAddress = QStringLiteral("https://jqueryui.com/themeroller/");

} // namespace shell
