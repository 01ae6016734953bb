#pragma once
// Publishing the number crossword: its part of the shared generation flow
// and its page writers.

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::numgra {

pagekit::PageType PageType();
// Publishes in the mode. A board with a row or column that cannot be
// computed is refused with a message and the warning frame on the board, as
// is (outside a preview) a board that asks the learner for no cell.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::numgra
