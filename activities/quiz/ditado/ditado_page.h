#pragma once
// Publishing the dictation: its part of the shared generation flow and its
// page writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::ditado {

// The dictation's names, traits and writers for pagekit::GeneratePages.
pagekit::PageType PageType();
// Publishes in the mode; a dictation without sentences is refused with the
// empty-input message and the warning frame on the sentence grid.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

// The play button's picture in the media folder: the author's picture's name,
// or "sound.png" for the standard one.
QString ButtonPictureName(const formkit::Form &form);

// The writers; each writes into context.folder (ending in "/").
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonDitadoCFG.js". Throws formkit::Error when the SCORM pass score is no
// whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// "plexonDitado.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::ditado
