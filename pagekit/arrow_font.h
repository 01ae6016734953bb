#pragma once
// The arrow font of the installation ("Plexon_arrows", whose "A" and "C"
// draw the previous and next arrows), for pages that draw those buttons.

#include <QString>
#include <QStringList>

namespace pagekit {

// Copies the font's files into cssFolder + "fonts/plexonArrows/" (cssFolder ends in "/").
void CopyArrowFont(const QString &cssFolder);
// Its @font-face rule, relative to the stylesheet, one declaration a line.
QStringList ArrowFontFace();
// A link of the page's head that fetches the font's woff file, the one the rule picks, while the
// head's scripts run, for a stylesheet in cssAddress (the page's address of the stylesheet's
// folder, ending in "/"). Without it the font is asked for at the first layout, after the scripts,
// and the page's load event waits on that late request.
QString ArrowFontPreload(const QString &cssAddress);

// The script that makes every button drawn with the font (its letter read as a picture) a
// named button of the keyboard: named by its title or else by what its picture means, in
// the interface language, with Enter and the space bar as a click. Buttons added later are
// mended too. A page marks any other control it draws itself with the class plxPress, and
// names it itself, to have it made a button of the keyboard the same way.
QString ArrowButtonsScript();
// The same inside a script element on one line, for the page's head.
QString ArrowButtonsScriptElement();

} // namespace pagekit
