#pragma once

// The caption a teacher reads beside a field, so that a refusal can name the
// field it is about.

#include <QString>

class QWidget;

namespace shell {

// What names field on screen: a label that is its buddy, the caption before
// it in its line or above it in its column, the title of the group box it
// lies in, else its tool tip; without "&" and the closing colon. Empty when
// nothing names it.
QString FieldCaption(const QWidget *field);

// "EscribaDatos" naming the field: "Enter the data: Name". Only the text of
// "EscribaDatos" when the field has no caption.
QString EmptyFieldMessage(const QWidget *field);

} // namespace shell
