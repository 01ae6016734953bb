#pragma once

// A control whose content is written in a dialog (a grid's cell, a text
// area) opens that dialog when the author types on it. The typed key is not
// lost: it is the first key the dialog's field receives. In a one-line field
// it replaces the text, as typing over a spreadsheet cell does; in a text of
// several lines it goes at the end, so that one stray key never replaces a
// sentence. Return, F2 and a double click open the dialog with the text as it
// is: a one-line field's text selected, a longer text with the cursor at its
// end and nothing selected.

#include <functional>

class QKeyEvent;
class QWidget;

namespace formkit {

// A key pressed with Control, Alt or Meta: a command, never text nor a
// dialog's opening.
bool IsCommandKey(const QKeyEvent &key);

// A printable character typed without Control, Alt or Meta: what opens the
// dialog and goes on into its field.
bool IsTypedCharacter(const QKeyEvent &key);

// Return, Enter or F2 without Control, Alt or Meta: what opens the dialog
// with the text as it is.
bool IsOpeningKey(const QKeyEvent &key);

// Whether key opens the dialog of the control it was typed on: a typed
// character or an opening key.
bool OpensDialog(const QKeyEvent &key);

// Opens the dialog for key (one OpensDialog takes): a typed character goes on
// into its field (OpenWithTypedKey); Return or F2 just opens.
void OpenByKey(const QKeyEvent &key, const std::function<void()> &open);

// Runs open, which opens a dialog for the control key was typed on. The
// first dialog window shown meanwhile gets key in its field (the field that
// has the focus, or else the first text field in its Tab order): over a
// one-line field's text, at the end of a text of several lines.
void OpenWithTypedKey(const QKeyEvent &key, const std::function<void()> &open);

// The field of dialog that a typed key goes to (null when it has none).
QWidget *TypedKeyField(QWidget *dialog);

// Whether widget is a field that takes typed text (not read-only).
bool TakesTypedText(const QWidget *widget);

// Selects the whole text of field, so that the next key typed replaces it;
// the widget that receives the keys (an editable list's line), or null for
// a widget that takes no typed text.
QWidget *SelectForTyping(QWidget *field);

// Readies field for a dialog opened by the mouse, Return or F2: a one-line
// field as SelectForTyping does, a multi-line text with the cursor at its end
// and nothing selected. The widget that receives the keys, or null.
QWidget *StartEditing(QWidget *field);

// A board its editor draws (a table's preview, a puzzle's squares) taken by
// the keyboard as a grid is: it takes the focus, the arrow keys move its
// chosen cell (move gets the step in columns and rows), and a typed
// character, Return or F2 open the chosen cell's dialog (open) as on a
// grid's cell.
void TakeBoardKeys(QWidget &board, std::function<void(int columns, int rows)> move,
                   std::function<void()> open);

} // namespace formkit
