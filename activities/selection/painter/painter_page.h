#pragma once
// Publishing the interactive picture: its part of the shared generation flow
// and its page writers.

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::painter {

pagekit::PageType PageType();
// Publishes in the mode. An activity without a zone is refused in every mode
// ("Clic"), as is one with a zone the learner could never hit (under three
// points or no area), each with a message and the warning frame.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::painter
