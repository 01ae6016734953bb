#pragma once
// Publishing the table: its part of the shared generation flow and its page
// writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::tablas {

// The table's names, traits and writers for pagekit::GeneratePages.
pagekit::PageType PageType();
// Publishes in the mode. A hidden text or list cell without an answer is
// refused with a message and the warning frame on the preview, and so (except
// in a preview) is a table with no cell for the learner to fill in.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

// The writers; each writes into context.folder (ending in "/").
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexontablaCFG.js". Throws formkit::Error when the SCORM pass score is no
// whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// "plexontabla.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::tablas
