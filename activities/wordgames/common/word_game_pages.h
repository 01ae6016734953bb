#pragma once

// Small readers and writers the three word games (word search, hangman,
// crossword) share when they write their pages and save their projects.

#include "pagekit/page_text.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace formkit {
class Form;
}

namespace activities::wordgames {

using pagekit::BoolText;

// The letters a new word game offers as fillers for an interface-language
// letter (G, C, A, E, P, I, F, S, B, R, U, T, L), in capitals.
QString FillerAlphabet(const QString &languageLetter);

// True when some row of the word grid "PanelPalabras" names an MP3 or an Ogg
// sound in the word row dialog's columns: the page then gets play-sound
// buttons and the editor shows the play-sound group.
bool AnyWordRowSound(const formkit::Form &form);

// "4" with rounded corners chosen ("esquinaCurva" raised), "0" with straight ones.
QString CornerRadius(const formkit::Form &form);

// Adds the media a project archives: source paths and their "#key#name" archive names.
using ProjectMediaLister =
    std::function<void(const formkit::Form &, QStringList &sourcePaths, QStringList &archiveNames)>;

// The archive keys of a game whose grid rows hold a picture and two sounds
// in the columns of the word row dialog.
struct WordRowMediaKeys
{
    const char *sound;   // the feedback sounds
    const char *picture; // the rows' pictures and the sound button's picture
    const char *mp3;
    const char *ogg;
};
// Lists the media of such a game's project: the feedback sounds, every row's
// picture and sounds (with or without its word: media stay with their row),
// then the sound button's picture.
void AppendWordRowMedia(const formkit::Form &form, const WordRowMediaKeys &keys,
                        QStringList &sourcePaths, QStringList &archiveNames);

// Saves a word game's project: the statement's rich texts first (a statement that cannot be
// written stops the save with its error, so no project is written without it), the statement
// font, then the media the lister names.
void SaveWordGameProject(formkit::Form &form, const QString &saveAs,
                         const ProjectMediaLister &listMedia);

} // namespace activities::wordgames
