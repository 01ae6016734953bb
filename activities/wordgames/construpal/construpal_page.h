#pragma once
// Publishing build-the-word: the type's part of the shared generation flow
// (each word's picture as a thumbnail and an enlarged "b_" copy, its sounds,
// the play-sound button) and its four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::construpal {

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();

// Publishes the editor's activity in mode. One without words is refused
// with the empty-content message and the warning frame on the word grid.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Gives an empty filler alphabet "Recheo" the letters A to Z. Throws
// formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

// The file name of the play-sound button in the page's media folder: the
// author's picture, else "sound.png"; empty when no word has a sound.
QString SoundIconFile(const formkit::Form &form);

} // namespace activities::construpal
