#pragma once
// Publishing the test: its part of the shared generation flow and its page
// writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::test {

// The test's names, traits and writers for pagekit::GeneratePages.
pagekit::PageType PageType();
// Publishes in the mode; a test without questions is refused with the
// empty-input message and the warning frame on the question grid.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

// The writers; each writes into context.folder (ending in "/").
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonTestCFG.js". Lowers numCorrect to the number of questions when it is
// larger. Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// "plexonTest.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::test
