#pragma once
// Addresses of the outside services a generated page may contact from the
// learner's browser, and only where the author asked for them: a YouTube
// video (its player interface) and the translation widget. Everything else a
// page needs, fonts included, travels in its own folder. Kept together, so a
// school that hosts its own copies changes them in one place.

#include <QString>

namespace pagekit {

inline const QString YouTubeApiAddress = QStringLiteral("https://www.youtube.com/iframe_api");
inline const QString TranslateWidgetAddress =
    QStringLiteral("https://translate.google.com/translate_a/element.js?cb=googleTranslateElementInit");

} // namespace pagekit
