#pragma once

// The help pages in the browser: one page per interface language, looked for
// directly below the help site's address.

#include "product.h"

#include <QString>

namespace shell {

// The address of the help site, without a trailing "/".
inline const QString HelpSiteAddress =
    QStringLiteral("https://") + MakerHost + QStringLiteral("/axuda");

// The help page of a language letter: Galician "axuda_gal.htm"; Spanish,
// Basque, Catalan, Aragonese and Asturian "axuda_cas.htm"; Italian
// "axuda_it.htm"; every other letter, or none, "axuda_ing.htm".
QString HelpPage(const QString &languageLetter);
// HelpSiteAddress + "/" + the page of the current interface language.
QString HelpAddress();
// Opens HelpAddress() in the browser (help menu item and tool bar button).
void VeraxudaClick();

} // namespace shell
