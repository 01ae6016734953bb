#pragma once
// The @font-face rule of page_frame.h with the SVG source's fragment given:
// most pages name it after the family ("fontEnun+" for "fontEnun"), the
// flip book names one fragment for all its faces.

#include <QString>
#include <QStringList>

namespace pagekit {

QStringList FontFaceRule(const QString &font, const QString &family, const QString &svgId);

} // namespace pagekit
