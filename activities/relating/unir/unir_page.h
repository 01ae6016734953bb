#pragma once
// Publishing the join activity: its part of the shared generation flow and
// its page writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::unir {

pagekit::PageType PageType();
// Publishes in the mode. An activity without joins is refused with the
// empty-input message and the warning frame on the join list.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
// "plexonUnir.css". With a picture, fits it into imaW x imaH and writes the
// fitted size back into them.
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonUnirCFG.js". Throws formkit::Error when the SCORM pass score is no
// whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// "plexonUnir.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::unir
