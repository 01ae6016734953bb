#pragma once
// Publishing the hangman: the type's part of the shared generation flow and
// its four page writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::aforcado {

// The hangman's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType HangmanType();

// Publishes the editor's hangman in mode ("index", "publica", "scorm",
// "moodle"). A hangman without words is refused with the empty-input
// message and the warning frame on the word grid. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The page writers; each writes into context.folder (ending in "/").
// The page: folder + page name + ".htm". Trims the fill letters "Recheo".
QStringList PageHtmlLines(const pagekit::PageContext &context);
// "plexonAfor.css".
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonAforCFG.js". Completes the fill letters "Recheo" with every
// character of the words that they lack. Throws formkit::Error when the
// SCORM pass score is not a whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// "plexonAfor.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

// The file name of the play-sound button in the page's media folder: the
// author's picture, else "sound.png"; empty when no word has a sound.
QString SoundIconFile(const formkit::Form &form);

} // namespace activities::aforcado
