#pragma once
// Publishing a tangram activity: the type's part of the shared generation
// flow (hammer.js for the touch gestures, the figure refused when it covers
// nothing) and its four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::tangram {

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();

// Publishes the editor's activity in mode. A figure to rebuild that covers
// no point of the area is refused outside the preview. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers' lines; each writer writes into context.folder.
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number or the
// figure's grid is damaged.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// packagePath: the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::tangram
