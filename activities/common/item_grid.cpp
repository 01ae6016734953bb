/*
 * Connects a grid's Qt signals to callbacks run through formkit::guarded. A double-clicked row is
 * made current, at column 0, before open runs, so open can take the row from the grid.
 */
#include "item_grid.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"

namespace activities {

void OnRowDoubleClick(formkit::StringGrid *grid, std::function<void()> open)
{
    QObject::connect(grid, &QTableWidget::cellDoubleClicked, grid, [grid, open](int row) {
        formkit::guarded([grid, row, &open] {
            grid->setCurrentCell(row, 0);
            open();
        });
    });
}

void OnSelectionMove(formkit::StringGrid *grid, std::function<void()> moved)
{
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid,
                     [moved] { formkit::guarded(moved); });
}

} // namespace activities
