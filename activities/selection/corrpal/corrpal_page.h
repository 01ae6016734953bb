#pragma once
// Publishing the correct-the-words activity: its part of the shared
// generation flow and its page writers.

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::corrpal {

pagekit::PageType PageType();
// Publishes in the mode. A sentence without words, or without a word to
// correct, is refused (outside a preview) with a message and the warning
// frame on the word list; a sentence its page could not show whole, as the
// dialog would refuse it, likewise with the frame on the sentence.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::corrpal
