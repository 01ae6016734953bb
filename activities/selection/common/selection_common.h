#pragma once
// What the sentence activities of the selection family share: the rows of
// the shared editor controls of the family's editors, and the cutting of a
// sentence into the words its page shows.

#include "activities/common/activity_controls.h"

#include <QString>
#include <QStringList>

namespace activities::selection {

// The shared controls of each editor of the family: one row per type.
const ActivityEditorOptions &CorrectWordsControls();
const ActivityEditorOptions &SelectWordsControls();
const ActivityEditorOptions &MazeControls();
const ActivityEditorOptions &InteractivePictureControls();
const ActivityEditorOptions &ImagesAndSoundsControls();

// The words of a text cut at blanks, carriage returns and line feeds; runs of
// them give no empty word, punctuation stays in its word.
QStringList WordsAtBlanks(const QString &text);

// The page turns a word "~" of the one-line form into a line break, so an
// author's own "~" word would shift every later word onto the wrong place.
bool HasLineBreakWord(const QString &text);

// The border style chosen in the combo box "borderSele" (one of the CSS
// keywords its items are; "double" for anything else).
QString ChosenBorderStyle(const formkit::Form &form);
// The same where the Part writes the idle state: "groove" and "ridge" need a
// border colour pair the page does not set, so they are written "solid".
QString IdleBorderStyle(const formkit::Form &form);
// The shadow of the words under the pointer and while focused, from the
// trio sombra0, sombraIn, sombraOut; empty for none.
QString WordShadow(const formkit::Form &form);

} // namespace activities::selection
