/*
 * Picks the help page for the interface language, joins it to the help site's address and opens
 * the result in the browser. The address is built at each click, from the language letter of that
 * moment.
 */
#include "help.h"

#include "language.h"
#include "media.h"

namespace shell {

QString HelpPage(const QString &languageLetter)
{
    if (languageLetter == QLatin1String("G"))
        return QStringLiteral("axuda_gal.htm");
    for (const char *letter : {"C", "E", "A", "S", "T"})
        if (languageLetter == QLatin1String(letter))
            return QStringLiteral("axuda_cas.htm");
    if (languageLetter == QLatin1String("L"))
        return QStringLiteral("axuda_it.htm");
    return QStringLiteral("axuda_ing.htm");
}

QString HelpAddress()
{
    return HelpSiteAddress + QLatin1Char('/') + HelpPage(CurrentLanguageLetter());
}

void VeraxudaClick()
{
    OpenInBrowser(HelpAddress());
}

} // namespace shell
