#pragma once
// Addresses of the services a generated page may load in the learner's
// browser: kept together, so a school that hosts its own copies changes
// them in one place.

#include <QString>

namespace pagekit {

inline const QString YouTubeApiAddress = QStringLiteral("https://www.youtube.com/iframe_api");
// The font stylesheets: the "css2" interface, followed by "?family=" and the
// families, and the dyslexia-friendly font's own stylesheet.
inline const QString WebFontsAddress = QStringLiteral("https://fonts.googleapis.com/css2");
inline const QString DyslexicFontAddress = QStringLiteral("https://fonts.cdnfonts.com/css/opendyslexic");
inline const QString TranslateWidgetAddress =
    QStringLiteral("https://translate.google.com/translate_a/element.js?cb=googleTranslateElementInit");

} // namespace pagekit
