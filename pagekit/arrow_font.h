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

} // namespace pagekit
