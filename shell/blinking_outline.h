#pragma once

// A field that must not stay empty is outlined by a shape one pixel larger on
// every side; the outline blinks orange and black on a timer while the field
// is empty. Every editor with such a field (the users folder of the server
// pages, the menu entries of the web space, the linked tools of the class
// desktop, the warning frame of every editor) places, blinks and stops its
// outline with these routines. An outline is a mark only: every click goes
// through it to the field and the field's buttons.

class QTimer;
class QWidget;

namespace formkit {
class Shape;
}

namespace shell {

// Pen colour of the outline: red 255, green 128, blue 0.
inline constexpr int OutlineOrange = 33023;

// Puts outline around field, one pixel larger on every side, above it,
// unfilled and letting the mouse through; shows it.
void PlaceOutlineAround(formkit::Shape &outline, const QWidget &field);
// Places outline around field, draws it orange and unfilled, shows it and starts timer.
void StartBlinkingOutline(formkit::Shape &outline, const QWidget &field, QTimer *timer);
// Stops timer and draws outline black (hides it with hide).
void StopBlinkingOutline(formkit::Shape &outline, QTimer *timer, bool hide = false);
// One tick: while the field is empty the outline changes between orange and
// black; a filled field leaves it as it is.
void BlinkOutlineWhileEmpty(formkit::Shape &outline, bool fieldEmpty);

} // namespace shell
