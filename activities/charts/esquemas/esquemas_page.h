#pragma once
// Publishing the concept scheme: its part of the shared generation flow and
// its page writers.

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::esquemas {

pagekit::PageType PageType();
// Publishes in the mode. A scheme the page could not draw or check (no
// root, a concept without its parent, a concept text used twice), and
// outside a preview a root alone, is refused with a message and the warning
// frame on the grid.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::esquemas
