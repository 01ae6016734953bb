#pragma once

// The mouse wheel turns a spin box or a drop-down list only while it has the
// keyboard focus. Over one that has not, the wheel scrolls what holds it, so
// that scrolling through an editor never changes the numbers and choices it
// passes over unseen; a click (or Tab) gives the control the focus first.

class QCoreApplication;

namespace formkit {

// Installs the rule for every widget of the application, those made later
// included. Installing it again changes nothing.
void KeepWheelToFocusedValues(QCoreApplication &application);

} // namespace formkit
