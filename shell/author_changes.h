#pragma once

// Whether the project is unsaved is derived in one place: every change the
// author makes to what the project file keeps of an editor marks it, values
// set by code never do. The watch needs no list of names: an editor created by
// the type registry is watched as a whole, and what counts is the data the
// project file keeps of its components (the statement included). A key, a
// click, the wheel or a drop on the editor opens a measure of that data; the
// signals of its controls, a button's click once its handlers have run, and
// the end of the event (after any dialog or cell editor it opened has closed) compare
// against it. A cancelled dialog, a click on the option already chosen or a
// refresh change nothing, and leave the flag as it was.

#include <QString>
#include <functional>

class QAbstractSpinBox;
class QObject;

namespace formkit {
class Form;
}

namespace shell {

// Watches form (again: what was added since is watched too).
void WatchAuthorChanges(formkit::Form &form);

// An editor's exception: a component whose changes are no change of the
// activity (a view setting the project file happens to keep); reason says why.
void NotAnAuthorChange(QObject *component, const char *reason);
// The reason given for component; empty when it is watched.
QString NotAnAuthorChangeReason(const QObject *component);

// The data the project file keeps of form's watched components, as one text.
QString KeptData(const formkit::Form &form);

// Runs set, which fills controls inside a watched form by code (the fields
// that show the item just chosen, say): what it changes is no change of the
// author's, even when the author's click or key ran it. A change the author
// made before it in that event still counts.
void SetByCode(const QObject &inside, const std::function<void()> &set);

// Whether the value of a spin edit of a watched form is changing under the
// author's hand right now (keys, wheel, mouse), not set by code: a handler
// meant for the author's own choice asks it first.
bool ChangedByAuthor(const QAbstractSpinBox *spin);

} // namespace shell
