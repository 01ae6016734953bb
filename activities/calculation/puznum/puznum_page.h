#pragma once
// Publishing the number puzzle: its part of the shared generation flow and
// its page writers.

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::puznum {

pagekit::PageType PageType();
// Publishes in the mode. An operand that is no whole number stops it with
// the conversion error; a division whose quotient is not whole, which the
// learner could never rebuild, is refused with a message naming its slot and
// the warning frame on it; a puzzle without a complete slot (outside a
// preview) with the empty-content message.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::puznum
