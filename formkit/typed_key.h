#pragma once

// A control whose content is written in a dialog (a grid's cell, a text
// area) opens that dialog when the author types on it. The typed key is not
// lost: it is the first key the dialog's field receives, and it replaces the
// field's text, as typing over a spreadsheet cell does. Return, F2 and a
// double click open the dialog with the text as it is.

#include <functional>

class QKeyEvent;
class QWidget;

namespace formkit {

// A printable character typed without Control, Alt or Meta: what opens the
// dialog and goes on into its field.
bool IsTypedCharacter(const QKeyEvent &key);

// Runs open, which opens a dialog for the control key was typed on. The
// first dialog window shown meanwhile gets key in its field: the field that
// has the focus, or else the first text field in its Tab order.
void OpenWithTypedKey(const QKeyEvent &key, const std::function<void()> &open);

// The field of dialog that a typed key goes to (null when it has none).
QWidget *TypedKeyField(QWidget *dialog);

} // namespace formkit
