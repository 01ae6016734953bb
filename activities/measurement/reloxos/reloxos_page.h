#pragma once
// Publishing a clock activity: the type's part of the shared generation flow
// and its four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::reloxos {

// The rows (1 to 10) that are items: those whose text is not empty, blanks
// included, in row order.
QList<int> ItemRows(const formkit::Form &form);

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();

// Publishes the editor's activity in mode; an activity without any item text
// is refused for a folder or package. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers' lines; each writer writes into context.folder.
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::reloxos
