#pragma once
// Publishing a crossword: the page with its board of one-letter inputs, its
// stylesheet, the settings script that carries the letters (Base64) and the
// clues, and the game script, all through the shared generation flow.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::encrucillados {

// The crossword's differences from the shared flow.
pagekit::PageType CrosswordPageType();

// The generate command for the mode ("index", "publica", "scorm",
// "moodle"). The word list is brought up to date with the grid first. A
// crossword without a single word (a run of two letters) is refused with
// the warning frame on the grid, since its page would report success at
// once. True when the mode ended normally.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The letter table the page is built from: Chivata within the grid size.
QStringList BoardRow(const formkit::Form &form, int row);

QStringList PageHtmlLines(const formkit::Form &form, const QString &pageName,
                          shell::PublishMode mode);
QStringList PageCssLines(const formkit::Form &form);
// Throws formkit::ConversionError when the fixed SCORM score is no integer.
QStringList SettingsScriptLines(const formkit::Form &form, const QString &pageName);
// packagePath: the package file without its extension (empty outside the
// package modes); moodleActivityId: the id of a Moodle generation.
QStringList GameScriptLines(const formkit::Form &form, const QString &packagePath,
                            shell::PublishMode mode, const QString &moodleActivityId);

// Writers in the shape the flow calls them.
void WritePageHtml(const pagekit::PageContext &context);
void WritePageCss(const pagekit::PageContext &context);
void WriteSettingsScript(const pagekit::PageContext &context);
void WriteGameScript(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::encrucillados
