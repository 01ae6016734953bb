#pragma once

// Tidying of the editors' string grids: one item per row, row 0 normally the
// title row. Deleting an item empties its row's cells; these close the gap,
// sort the items or hide the blank rows.

#include <functional>

namespace formkit {
class StringGrid;
}

namespace shell {

// Moves every non-empty row up over the empty rows above it (a row is empty
// when all its cells are). Row 0 takes part: an empty row 0 receives the first
// non-empty row.
void CompactGridRows(formkit::StringGrid &grid);

// The same judged on the cell of the given column and moving only the cells
// from that column to the last, in rows 1 and below.
void CompactGridFromColumn(formkit::StringGrid &grid, int column);

// Sorts rows 1 and below by the given column, ignoring letter case, in the
// collation of the user's locale; rows that tie are ordered by their whole text.
void SortGridByColumn(formkit::StringGrid &grid, int column);

// Shows rows 1 and below at a height of 18 when their first cell holds more
// than blanks, hides them otherwise.
void HideEmptyGridRows(formkit::StringGrid &grid);

// The row a double click on row opens in a list of items kept contiguous from
// row 1: a row holding an item opens itself; an empty row gives way to the
// empty rows above it, so a click anywhere below the last item opens the first
// free row after it. holdsItem tells whether a row holds an item.
int RowToOpen(int row, const std::function<bool(int row)> &holdsItem);

} // namespace shell
