#pragma once

// What makes a window hard to read for the teacher in front of it, found by
// walking its widgets: captions that are component names or identifiers, or
// that do not come from the current language's texts; captions wider or
// taller than their control; sibling controls drawn over each other or
// sticking out of their parent; squeezed inputs; inputs that nothing names.
//
// Each check returns one line per fault, "<where>: <what>", sorted and
// without repeats, so that a test can print them all at once. The checks
// look at what is visible: run them on a shown window, once for each page of
// its tab widgets (ForEachTabState).

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace formkit {
class Form;
}

namespace testsupport {

// Lets posted layout requests run until the geometry is settled.
void SettleLayouts();

// Calls check once as the window stands, then once for every page of every
// tab widget inside root, that page made current (with the pages holding its
// tab widget); puts every tab widget back on the page it was on.
void ForEachTabState(QWidget *root, const std::function<void()> &check);

// Captions against the current interface texts (shell::UiKeys and UiTexts):
//  - no caption or tool tip is a component name of form, a text key or an
//    identifier ("Edit5", "TitFont", "anchoChat") unless the current
//    language has that very text;
//  - every caption and tool tip is a text of the current language, or is
//    made of its words (captions composed of several texts), or has no word
//    at all ("...", "x", "▶");
//  - every component and keyed caption that the language files give a text
//    shows that text.
// form may be null (a dialog that is no form).
QStringList CaptionFaults(QWidget *root, const formkit::Form *form);

// Layout as drawn: captions (labels, buttons, check boxes, group titles,
// tabs) and grid headings that do not fit their control or column;
// captions, button texts and grid headings holding a character their font
// does not draw (an empty box on screen); visible sibling controls that
// overlap; controls partly outside their parent; line edits, spin boxes and
// combo boxes squeezed below a usable width; inputs without a caption or a
// tool tip (a caption that is only a sign or glyph counts as none), and
// inputs of a table of lines alike that only a tool tip tells apart (their
// column needs a heading); text areas, and lines of a form whose caption cell is empty,
// named by a tool tip alone; lists with empty headings and no caption.
QStringList LayoutFaults(QWidget *root);

// Calls check once as the window stands, then once after each choice inside
// root (a visible, enabled check box or radio button) is clicked, each in
// its turn; clicks each check box again afterwards and the radio button that
// was chosen, so that root is left as it was.
void ForEachChoice(QWidget *root, const std::function<void()> &check);

// Calls check for each entry of every visible, enabled list box inside root (a
// combo box), the entry chosen as a teacher chooses it, with the words ", after
// choosing <entry> in <place>"; puts each list back on the entry it showed.
void ForEachListChoice(QWidget *root, const std::function<void(const QString &)> &check);

// By how many pixels, for each place inside root that is: a scrolled view
// whose content is wider than the view (a page the teacher must scroll
// sideways), a Publish box ("BPublicar") not wholly in view.
QMap<QString, int> SidewaysOverflow(QWidget *root);

// The controls inside root a teacher cannot bring wholly into view (buttons, fields, lists, tab
// bars, a folder field with its "..."), each as "<where>: out of reach": a control is within reach
// when no parent up to the window cuts it, where a scrolled view's content counts as shown however
// far it lies from the view, provided the view scrolls that way and is itself within reach (a view
// out of reach is named in place of what it holds).
QStringList ReachFaults(QWidget *root);

// A window larger than screen, not wholly on it (screen: the area, in global
// coordinates, that the main window shows on), or whose foot buttons
// (✔ "PalabraAceptar", ✖ "PalabraCancelar") are not wholly in its view.
QStringList FitFaults(QWidget *window, const QRect &screen);

// Tab widgets inside root that are not on their first shown page.
QStringList FirstTabFaults(QWidget *root);

// Every caption and tool tip shown inside root, each with where it is: two of them taken
// at two moments tell what changed between.
QStringList ShownCaptions(QWidget *root);

} // namespace testsupport
