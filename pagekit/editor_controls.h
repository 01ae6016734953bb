#pragma once
// The controls and handlers the three word-game editors (word search, hangman,
// crossword) share besides their content: the feedback messages, time limit,
// attempts and colours of "Contorno", the statement and page options of
// "PWeb", the SCORM course data, the output group, the corner and gradient
// buttons, the progress display and the blinking warning frame. The shared
// code finds them by name, so their names are part of every such editor.

class QWidget;

namespace formkit {
class Form;
}

namespace pagekit {

enum class WordGame { WordSearch, Hangman, Crossword };

// Ticks of the warning frame's flash; starting a flash sets it to 0.
extern int WarningFlashCount;

// Creates every shared control of a word-game editor on form (which must not
// have them yet), with the design values of that game, and connects the
// shared handlers. The editor creates its own content controls around them.
void BuildWordGameControls(formkit::Form &form, WordGame game);

// The shared steps of the editor's showing (captions of the SCORM tab,
// border colours from their hidden fields, the statement font, the main
// window's package commands).
void ShowWordGameEditor(formkit::Form &form, WordGame game);

// Frames field with the warning frame "Chivato" and lets it blink for five
// seconds (timer "Reloxo").
void StartWarningFlash(formkit::Form &form, QWidget *field);

} // namespace pagekit
