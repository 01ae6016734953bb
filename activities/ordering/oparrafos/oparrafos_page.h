#pragma once
// Publishing an order-the-paragraphs activity: the type's part of the shared
// generation flow and its four page writers (page, stylesheet, settings
// script, game script).

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::oparrafos {

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();

// Publishes the editor's activity in mode. An activity without a piece is
// refused outside the preview. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The width of the piece boxes the page uses: the author's, pulled into the
// band from half the activity width plus 50 to the activity width less 50,
// and within the field's own range. Publishing writes it back into anchoIma.
int PieceWidth(const formkit::Form &form);

// The writers' lines; each writer writes into context.folder.
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// packagePath: the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::oparrafos
