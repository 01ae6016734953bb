#pragma once
// The word search's web page: the publishing descriptor handed to the shared
// generation flow and the four writers it calls (page, stylesheet, settings
// script, game script).

#include "pagekit/publish.h"

#include <QString>

namespace formkit {
class Form;
}

namespace activities::sopa {

// Runs the whole generation of the editor's word search for the mode
// ("index", "publica", "scorm", "moodle").
void GeneratePages(formkit::Form &form, const QString &mode);

// The word search's differences from other activity types, as the shared
// generation flow takes them.
pagekit::ActivityType PageType();

// The page "<pageName>.htm" in context.folder.
void WritePageHtml(const pagekit::PageContext &context);
// "plexonSopa.css" in context.folder.
void WritePageCss(const pagekit::PageContext &context);
// "plexonSopaCFG.js" in context.folder.
void WriteSettingsScript(const pagekit::PageContext &context);
// "plexonSopa.js" in context.folder; packagePath is the package's path
// without its extension (SCORM and Moodle modes).
void WriteGameScript(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::sopa
