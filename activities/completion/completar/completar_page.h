#pragma once
// Publishing the gap text: its part of the shared generation flow and its
// page writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::completar {

// The gap text's names, traits and writers for pagekit::GeneratePages.
pagekit::PageType PageType();
// Publishes in the mode. A gap text with no text or no gap, a text with an
// odd count of "$", a blank gap or more gaps than its grid has rows is
// refused with a message and the warning frame on the texts.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

// The slots (1 to 4) whose text is not blank, in order: the texts the page shows.
QList<int> ShownSlots(const formkit::Form &form);

// The writers; each writes into context.folder (ending in "/").
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonCompletaCFG.js". Throws formkit::Error when the SCORM pass score is
// no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// "plexonCompleta.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::completar
