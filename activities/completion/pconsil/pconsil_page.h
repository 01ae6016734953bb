#pragma once
// Publishing the syllable activity: its part of the shared generation flow
// and its page writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::pconsil {

// The syllable activity's names, traits and writers for pagekit::GeneratePages.
pagekit::PageType PageType();
// Publishes in the mode. An activity without words is refused (outside a
// preview) with a message and the warning frame on the word grid.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

// The writers; each writes into context.folder (ending in "/").
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonSilCFG.js". Throws formkit::Error when the SCORM pass score is no
// whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// "plexonSil.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::pconsil
