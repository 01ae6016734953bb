#pragma once

// The dialogs of an editor, opened as a teacher opens them: by the controls
// its type registers as dialog commands.

#include <QPoint>
#include <QPointF>
#include <QString>
#include <functional>

class QAbstractItemView;
class QDialog;
class QWidget;

namespace formkit {
class Form;
}

namespace shell {
struct TypeDescriptor;
}

namespace testsupport {

// Uses editor's control named command as a teacher does to open its dialog:
// clicks a button, triggers a menu item, double-clicks a list on its first
// row under the headings, or inside a text box or a picture ("name@x,y":
// at that point of it; "name!x,y": a click there); "box+command": the check
// box ticked first (a choice the dialog opens only with), then command used.
void UseDialogCommand(formkit::Form &editor, const QString &command);

// The author's double click on the cell at row and column of grid, and the
// events that follow it: whatever it opened has been answered and judged.
void DoubleClickCell(QAbstractItemView &grid, int row, int column);
// The same with one click.
void ClickCell(QAbstractItemView &grid, int row, int column);

// The author's click at `at` of widget (its middle when not given) as a person
// makes it: a press, then whatever the program does before the release comes
// a moment later (its queued events and timers, a new layout), then the
// release on the widget that took the press. The pointer stays where it was
// in the window: a later press lands on whatever is under it by then.
void ClickAsAPerson(QWidget &widget, QPoint at = QPoint(-1, -1));
// Two such clicks, the second a double click: a layout the first click
// changes moves what the second one lands on.
void DoubleClickAsAPerson(QWidget &widget, QPoint at = QPoint(-1, -1));
// The cell at row and column of grid double-clicked so.
void DoubleClickCellAsAPerson(QAbstractItemView &grid, int row, int column);

// The author points at `at` of widget and double-clicks there (a drawing
// whose cells open a dialog), or clicks there.
void PointAndDoubleClick(QWidget &widget, QPointF at);
void PointAndClick(QWidget &widget, QPointF at);

// Opens each dialog of type's dialog commands on editor and hands it to
// check, shown for the check (not modal: nobody waits on it), then closes it
// without accepting. A command "A>B" opens A's dialog and uses B in it (the
// dialog a dialog opens). A command that opens nothing on a new activity (a
// list without items) is used again once the editor holds the type's small
// activity (support/samples.h); one that opens nothing then fails.
void ForEachDialog(formkit::Form &editor, const shell::TypeDescriptor &type,
                   const std::function<void(const QString &command, QDialog &dialog)> &check);

} // namespace testsupport
