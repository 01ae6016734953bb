#pragma once
// Publishing a damero: the type's part of the shared generation flow (the
// arrow font beside the stylesheet), the board the phrase is laid out on and
// the four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::damero {

// The board's columns, within 4 and 60.
int ColumnCount(const formkit::Form &form);
// The rows of the board table for the phrase on columns: the heading row of
// column labels, then one row per started line of the phrase.
QStringList BoardLines(const QString &phrase, int columns);

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();
// Publishes the editor's damero in mode. A damero without a phrase or
// without a definition with its answer is refused outside the preview.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::damero
