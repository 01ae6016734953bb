#pragma once
// How an editor's list of items answers the author: moving the selection and
// double-clicking a row, each handler guarded like every other event.

#include <functional>

namespace formkit {
class StringGrid;
}

namespace activities {

// Runs open when the author double-clicks a row of grid, once that row is selected.
void OnRowDoubleClick(formkit::StringGrid *grid, std::function<void()> open);
// Runs moved whenever the selected cell of grid changes.
void OnSelectionMove(formkit::StringGrid *grid, std::function<void()> moved);

} // namespace activities
