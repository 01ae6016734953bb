/*
 * Tidies string grids by copying their texts into rows in memory, rearranging them there and
 * writing back the differing cells; hiding blank rows works on the grid directly. The compacting
 * functions repeat bottom-up passes until no empty row stands directly above a filled one. Only
 * CompactGridRows lets row 0 move; the others leave the title row alone.
 */
#include "grids.h"

#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "globals.h"

#include <QCollator>
#include <algorithm>
#include <vector>

namespace shell {

namespace {

// The grid's texts, row by row, so the passes below need not go through the
// widget for every comparison.
using Rows = std::vector<QStringList>;

Rows readRows(const formkit::StringGrid &grid)
{
    Rows rows(std::size_t(std::max(0, grid.rowCount())));
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.colCount(); ++col)
            rows[std::size_t(row)].append(grid.cell(col, row));
    return rows;
}

// Writes back only the cells that changed, so untouched cells keep their items.
void writeRows(formkit::StringGrid &grid, const Rows &rows, int firstCol = 0)
{
    for (int row = 0; row < int(rows.size()); ++row)
        for (int col = firstCol; col < grid.colCount(); ++col) {
            const QString &text = rows[std::size_t(row)][col];
            if (grid.cell(col, row) != text)
                grid.setCell(col, row, text);
        }
}

bool isEmptyRow(const QStringList &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString &c) { return c.isEmpty(); });
}

} // namespace

void CompactGridRows(formkit::StringGrid &grid)
{
    Rows rows = readRows(grid);
    const int count = int(rows.size());
    bool gapLeft = true;
    while (gapLeft) {
        // Bottom up, so a row that has just moved is looked at again and can
        // climb over several empty rows in one pass.
        for (int s = count - 1; s >= 1; --s)
            if (!isEmptyRow(rows[s]) && isEmptyRow(rows[s - 1]))
                std::swap(rows[s], rows[s - 1]);
        // One pass is not always enough: from "", "", A, B the first gives A, "", "", B, because B
        // was compared while A still stood above it. The second pass brings B up.
        gapLeft = false;
        for (int r = 0; r + 1 < count && !gapLeft; ++r)
            gapLeft = isEmptyRow(rows[r]) && !isEmptyRow(rows[r + 1]);
    }
    writeRows(grid, rows);
}

void CompactGridFromColumn(formkit::StringGrid &grid, int column)
{
    if (column < 0 || column >= grid.colCount())
        return; // no key cell: every key reads empty, nothing moves
    Rows rows = readRows(grid);
    const int count = int(rows.size());
    // The row above is judged by its key cell alone, so any other text it holds from this column
    // on is overwritten. Cells to the left stay where they are.
    const auto moveUp = [&](int s) {
        for (int col = column; col < grid.colCount(); ++col) {
            rows[s - 1][col] = rows[s][col];
            rows[s][col].clear();
        }
    };
    bool gapLeft = true;
    while (gapLeft) {
        // Stops at 2, so nothing is ever moved into the title row.
        for (int s = count - 1; s >= 2; --s)
            if (!rows[s][column].isEmpty() && rows[s - 1][column].isEmpty())
                moveUp(s);
        gapLeft = false;
        for (int r = 1; r + 1 < count && !gapLeft; ++r)
            gapLeft = rows[r][column].isEmpty() && !rows[r + 1][column].isEmpty();
    }
    writeRows(grid, rows, column);
}

void SortGridByColumn(formkit::StringGrid &grid, int column)
{
    Rows rows = readRows(grid);
    // A title and at most one item: nothing to sort.
    if (rows.size() < 3)
        return;
    struct Keyed
    {
        QString key;
        QStringList cells;
    };
    std::vector<Keyed> items;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        QString text;
        for (const QString &cell : rows[row])
            text += cell + LineBreak;
        // The sorted column leads the key and the whole row's text follows, which settles ties in
        // that column.
        items.push_back({grid.cell(column, int(row)) + QLatin1Char('@') + text, rows[row]});
    }
    QCollator collator; // the user's locale
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable: rows whose keys the collator finds equal keep their present order.
    std::stable_sort(items.begin(), items.end(), [&](const Keyed &a, const Keyed &b) {
        return collator.compare(a.key, b.key) < 0;
    });
    for (std::size_t i = 0; i < items.size(); ++i)
        rows[i + 1] = items[i].cells;
    writeRows(grid, rows);
}

void HideEmptyGridRows(formkit::StringGrid &grid)
{
    // Both heights are set on each call, so a row hidden earlier comes back once its first cell is
    // filled.
    for (int row = 1; row < grid.rowCount(); ++row)
        grid.setRowHeightOf(row, formkit::trimControl(grid.cell(0, row)).isEmpty() ? 0 : 18);
}

int RowToOpen(int row, const std::function<bool(int row)> &holdsItem)
{
    if (holdsItem(row))
        return row;
    // With items in rows 1 to 3, a click on row 7 climbs to row 4; in an empty list it climbs to
    // row 1.
    while (row > 1 && !holdsItem(row - 1))
        --row;
    return row;
}

} // namespace shell
