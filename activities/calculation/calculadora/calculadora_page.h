#pragma once
// Publishing the calculator: its part of the shared generation flow and its
// page writers.

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::calculadora {

pagekit::PageType PageType();
// Publishes in the mode. A calculator without a target is refused (outside
// a preview) with the empty-content message and the warning frame on the
// target slots.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

// The keyboard of the page: the key rows the editor's switches give.
QStringList KeyboardLines(const formkit::Form &form);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::calculadora
