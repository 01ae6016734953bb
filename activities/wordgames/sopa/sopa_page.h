#pragma once
// The word search's web page: the publishing descriptor handed to the shared
// generation flow and the four writers it calls (page, stylesheet, settings
// script, game script).

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>

namespace formkit {
class Form;
}

namespace activities::sopa {

// Runs the whole generation of the editor's word search for the mode
// ("index", "publica", "scorm", "moodle"). A word search without words is
// refused with a message and the warning frame around the word list.
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The word search's differences from other activity types, as the shared
// generation flow takes them.
pagekit::PageType PageType();

// Refuses (formkit::Error with the message to show) what would publish a
// game that cannot be played to its end or a page that cannot be built:
// repeated words, words that fit no enabled direction of the board, an
// unreadable word picture, a fixed SCORM score that is no whole number.
void CheckPageInputs(const formkit::Form &form);

// The words' sounds (with "Sons") and pictures scaled to anchoIma x altoIma
// (with "imaxes") into mediaFolder (ending in "/"), under the names the page
// uses. A copy that fails is skipped.
void CopyWordMedia(const formkit::Form &form, const QString &mediaFolder);

// The page "<pageName>.htm" in context.folder.
void WritePageHtml(const pagekit::PageContext &context);
// "plexonSopa.css" in context.folder.
void WritePageCss(const pagekit::PageContext &context);
// "plexonSopaCFG.js" in context.folder. Completes the editor's fill letters
// "Recheo" with every character of the words it lacks.
void WriteSettingsScript(const pagekit::PageContext &context);
// "plexonSopa.js" in context.folder; packagePath is the package's path
// without its extension (SCORM and Moodle modes).
void WriteGameScript(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::sopa
