#pragma once

// Controls declared as rows of a table and built on a form by one call: the
// controls every editor shares (editor_form.cpp) and each editor's own
// content. A row gives a control's component name and kind, its parent, its
// design values and its place in the parent; BuildControls creates parents
// before their children and registers the components in the rows' order,
// which is the order of the project file and of the language files.
//
//     using enum shell::ControlFlag;
//     using shell::cell;
//     const shell::ControlRow rows[] = {
//         {"Board", Kind::GroupBox, "", "Board", NoFlag, 0, {}, cell(0, 0)},
//         {"LabelRows", Kind::Label, "Board", "Rows", NoFlag, 0, {}, cell(0, 0)},
//         {"rows", Kind::SpinEdit, "Board", "", NoFlag, 10, {3, 50}, cell(0, 1)},
//     };
//     shell::BuildControls(form, rows, content);
//
// Grids with their own behaviour, drawing surfaces and the like are declared
// like any control (so that they keep their place in the order) and set up
// by hand once built.

#include "formkit/form.h"
#include "formkit/guard.h"

#include <QBoxLayout>
#include <QRect>
#include <span>

class QWidget;

namespace shell {

enum ControlFlag : unsigned {
    NoFlag = 0,
    Hidden = 1 << 0,   // not visible at design time
    Free = 1 << 1,     // placed by hand, outside its parent's layout
    ReadOnly = 1 << 2, // an edit the author cannot type into
    Disabled = 1 << 3,
    Checked = 1 << 4, // a check box ticked at design time
    Flat = 1 << 5,    // a speed button drawn flat
    // A tab page whose controls sit in a scrolled area, so that a page with
    // many groups never squeezes them.
    Scrolled = 1 << 6,
    // A label registered after the field it names: laid out in front of it.
    CaptionOfPrevious = 1 << 7,
    // Not a component: a plain widget (a group box for the kind GroupBox)
    // that only lays out the controls of other rows.
    Holder = 1 << 8,
    // A holder that is only a row or column of controls inside its parent's
    // layout: its layout has no margins, and it takes up room as a layout
    // nested in the parent's would.
    Nested = 1 << 9 | Holder,
    // A control already on the form (one of the shared controls): the row
    // only moves it to its place, and gives it its caption when it has one.
    Shared = 1 << 10,
    // The row's caption key becomes the control's tool tip, not a label in
    // front of it (a field that shares its line with other controls).
    CaptionAsHint = 1 << 11,
    // A control the editor shows and hides while the author works with it (a
    // hint shown while a zone is drawn): its room stays in the layout while it
    // is hidden, so that showing it moves nothing under the pointer.
    KeepsPlace = 1 << 12,
};

// Where a control goes in its parent. The parent's layout is made by its
// first placed child: a grid for cells, a column or a row of boxes. A parent
// that already has a layout keeps it.
struct Place
{
    enum class Way : unsigned char {
        // Laid out with the parent's other automatic controls once the table
        // is built: on a scrolled tab page in two columns of groups, in any
        // other parent as caption-and-field lines.
        Auto,
        Cell,   // a cell of a grid
        Column, // next in a box, in a column unless the parent's box says otherwise
        Row,    // next in a box, in a row unless the parent's box says otherwise
        At,     // at a fixed geometry, in no layout
    };
    Way way = Way::Auto;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    int stretch = 0;
    Qt::Alignment alignment = {};
    QRect geometry = {};
};

constexpr Place cell(int row, int column, int rowSpan = 1, int columnSpan = 1,
                     Qt::Alignment alignment = {})
{
    return {Place::Way::Cell, row, column, rowSpan, columnSpan, 0, alignment};
}
constexpr Place inColumn(int stretch = 0)
{
    return {Place::Way::Column, 0, 0, 1, 1, stretch};
}
constexpr Place inRow(int stretch = 0)
{
    return {Place::Way::Row, 0, 0, 1, 1, stretch};
}
constexpr Place at(int x, int y, int width, int height)
{
    return {Place::Way::At, 0, 0, 1, 1, 0, {}, QRect(x, y, width, height)};
}

// The values a spin edit or up-down may take, and its step.
struct Range
{
    int minimum = 0;
    int maximum = 99999;
    int step = 1;
};

// One control. parent: "" for the container BuildControls is given, else the
// name of a row of the table or of a component already on the form (a tab
// page stands for its controls' area). design: the caption or text; for a
// radio group its caption and options, for a combo box its items, separated
// by "|". number: a spin edit's or up-down's value, the chosen option of a
// radio group or combo box (-1 for none), a colour button's colour, an edit's
// maximum length (0 for no limit), a timer's interval.
// captionKey: for a field that is no caption of its own and has no caption
// component, the text key of its caption: a label in front of it, which
// follows the interface language (in a grid cell, the cell to its left, which
// the table leaves free), or its tool tip with CaptionAsHint or where it has
// no layout to share. For a holder group box, the key of its title.
struct ControlRow
{
    const char *name;
    formkit::Kind kind;
    const char *parent = "";
    const char *design = "";
    unsigned flags = NoFlag;
    int number = 0;
    Range range = {};
    Place place = {};
    const char *captionKey = nullptr;
};

// A page's row of columns of groups, with the editor's content first when it
// has one: side by side where the page is wide enough for them; on a
// narrower page (a small screen, a wordy language) the columns stand above
// the content, side by side if they fit and else one under the other, and
// the content takes the page's whole width, so that the page scrolls down
// but never sideways and the Publish box stays at its top.
class ColumnsRow : public QHBoxLayout
{
public:
    using QHBoxLayout::QHBoxLayout;

    // The widget of the row laid out below the columns when they do not fit beside it.
    void setContent(QWidget *content) { m_content = content; }

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    bool fitsInOneRow(int width) const;
    // Places the items (when place) in rect, the columns above the content; returns the
    // height they need.
    int arrange(const QRect &rect, bool place) const;

    QWidget *m_content = nullptr;
};

// Puts content first in page's row of controls (a scrolled page's columns
// or another row), taking the row's spare room; on a scrolled page too
// narrow for the columns beside it, it goes below them at the page's width.
void InsertPageContent(QWidget *page, QWidget *content);

// Builds rows on form: the controls of kind Other are tab widgets, and a tab
// page joins its tab widget, with its design caption, when it is registered.
// container (the form when null) holds the rows whose parent is "". Throws
// formkit::Error for a parent that is neither a row nor a component, a shared
// row whose control the form lacks, or a kind the table cannot create.
void BuildControls(formkit::Form &form, std::span<const ControlRow> rows,
                   QWidget *container = nullptr);

// Gives a text field (or a folder field with its button) the minimum width
// of about that many characters of its font, so that no layout squeezes it.
void KeepCharacters(QWidget *field, int characters);

// The control of that name and class a table made, for the hand-written part
// of an editor. A form without it is an impossible state: formkit::Error.
template<class T>
T *ControlNamed(const formkit::Form &form, const char *name)
{
    T *control = form.find<T>(QString::fromLatin1(name));
    FORMKIT_ASSERT(control,
                   throw formkit::Error(QStringLiteral("No control ") + QString::fromLatin1(name)));
    return control;
}

} // namespace shell
