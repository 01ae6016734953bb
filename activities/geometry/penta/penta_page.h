#pragma once
// Publishing a pentomino activity: the type's part of the shared generation
// flow (refused when it offers no piece, has no figure to rebuild, or its
// figure is larger than the page's board) and its four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::penta {

pagekit::PageType PageType(const formkit::Form &form);

// Publishes the editor's activity in mode. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// packagePath: the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::penta
