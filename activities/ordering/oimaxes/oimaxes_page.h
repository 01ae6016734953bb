#pragma once
// Publishing an order-the-images activity: the type's part of the shared
// generation flow (the pictures shrunk into the media folder, the picture
// count handed to every writer) and its four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::oimaxes {

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();

// Publishes the editor's activity in mode. An activity without a picture is
// refused outside the preview. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers' lines; each writer writes into context.folder.
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// packagePath: the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::oimaxes
