#pragma once
// Publishing the select-words activity: its part of the shared generation
// flow and its page writers.

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::selpal {

pagekit::PageType PageType();
// Publishes in the mode. A sentence without a listed word or a named kind is
// refused (outside a preview), as is a kind whose background is the page's
// background (its marks would not show), each with a message and the
// warning frame.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::selpal
