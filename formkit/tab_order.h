#pragma once
// Where Tab goes in a form of fields. Qt's own order is the order the widgets
// were made in, which in a grid made row by row crosses from column to
// column; and a plain-text box keeps Tab for itself, as an editor does.

class QGridLayout;
class QWidget;

namespace formkit {

// Tab (and Shift+Tab) moves on from every plain-text box below root, as from
// any other field of a dialog, instead of typing a tab character into it.
// Rich-text boxes keep their own choice.
void TabLeavesTextBoxes(QWidget &root);

// Tab goes down each column of the rows firstRow to lastRow of grid, the
// columns from left to right: a field that spans columns counts in its
// first, the fields of a layout nested in a cell count in that layout's
// order, and a cell's widget that takes no focus lends its place to its own
// fields that do. The block takes the place of its first field in the
// order; what came after the block still comes after it.
void OrderTabsDownColumns(const QGridLayout &grid, int firstRow, int lastRow);

} // namespace formkit
