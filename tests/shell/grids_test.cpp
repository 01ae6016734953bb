/*
 * Checks the routines that close gaps between grid rows, sort the rows and hide the empty ones,
 * and the rule that decides which row a click opens. Test rows are written as text, fill puts them
 * in a grid, and contents turns the grid back into the same text, so whole rows are compared at
 * once. The tests of compacting and sorting set ProjectSaved to 1 and expect it unchanged.
 */
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "support/qt_printers.h"

#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

using formkit::StringGrid;

namespace {

// Rows given as their cells joined by "|"; "" for an empty row.
void fill(StringGrid &grid, const QStringList &rows, int cols)
{
    grid.setColCount(cols);
    grid.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = rows[row].split(QLatin1Char('|'));
        // value() gives an empty string for a cell the text leaves out, so a short row fills up
        // with empty cells.
        for (int col = 0; col < cols; ++col)
            grid.setCell(col, row, cells.value(col));
    }
}

// An empty row of two cells comes back as "|" and not as "", so expected rows must be written with
// all their separators.
QStringList contents(const StringGrid &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.colCount(); ++col)
            cells.append(grid.cell(col, row));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

struct CompactCase
{
    const char *label;
    QStringList before;
    QStringList after;
};

} // namespace

TEST(CompactGridRows, ClosesEveryGapKeepingTheOrderAndMarksTheActivityUnsaved)
{
    const QString e = QStringLiteral("|"); // an empty row of two cells
    // The number of rows stays the same and the empty ones gather at the end. Row 0 takes part
    // here as well. In the alternating case the filled rows 1, 3 and 5 move to 0, 1 and 2, and one
    // filled cell is enough to count.
    const CompactCase cases[] = {
        {"gaps between items",
         {"T|t", "A|a", e, "B|b", e, "C|c"},
         {"T|t", "A|a", "B|b", "C|c", e, e}},
        {"gap above the last row", {"T|t", e, "A|a", "B|b"}, {"T|t", "A|a", "B|b", e}},
        {"empty title row receives a row", {e, e, "A|a", e, "B|b"}, {"A|a", "B|b", e, e, e}},
        {"alternating gaps need more passes",
         {e, "A|", e, "|B", e, "C|c"},
         {"A|", "|B", "C|c", e, e, e}},
        {"no gaps", {"T|t", "A|a", "B|b", e}, {"T|t", "A|a", "B|b", e}},
        {"blanks make a row non-empty", {"T|t", e, " |", "A|a"}, {"T|t", " |", "A|a", e}},
        {"one row", {e}, {e}},
    };
    for (const CompactCase &c : cases) {
        SCOPED_TRACE(c.label);
        StringGrid grid;
        fill(grid, c.before, 2);
        shell::ProjectSaved = 1;
        shell::CompactGridRows(grid);
        EXPECT_EQ(contents(grid), c.after);
        // Whether the author changed the data is judged where the author acts.
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

TEST(CompactGridFromColumn, MovesOnlyTheCellsFromTheKeyColumnOnAndNeverRowZero)
{
    // In the first case the words in rows 1, 3 and 5 move to rows 1, 2 and 3 together with their
    // clues, while the numbers 1 to 5 in column 0 stay where they are.
    const CompactCase cases[] = {
        {"numbers in column 0 stay",
         {"N|Word|Clue", "1|a|x", "2||", "3|b|y", "4||", "5|c|"},
         {"N|Word|Clue", "1|a|x", "2|b|y", "3|c|", "4||", "5||"}},
        {"row 1 receives, row 0 never does",
         {"||", "1||", "2||", "3|z|q"},
         {"||", "1|z|q", "2||", "3||"}},
        {"judged on the key column alone: a clue without a word stays",
         {"N|Word|Clue", "1||orphan", "2|w|"},
         {"N|Word|Clue", "1|w|", "2||"}},
        {"fewer than three rows", {"N|W|C", "1||x"}, {"N|W|C", "1||x"}},
    };
    for (const CompactCase &c : cases) {
        SCOPED_TRACE(c.label);
        StringGrid grid;
        fill(grid, c.before, 3);
        shell::ProjectSaved = 1;
        shell::CompactGridFromColumn(grid, 1);
        EXPECT_EQ(contents(grid), c.after);
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

TEST(CompactGridFromColumn, AColumnOutsideTheGridMovesNothing)
{
    StringGrid grid;
    // The middle row is a gap that would be closed if column 5 existed in this grid of two
    // columns.
    fill(grid, {"T|t", "|", "A|a"}, 2);
    shell::CompactGridFromColumn(grid, 5);
    EXPECT_EQ(contents(grid), (QStringList{"T|t", "|", "A|a"}));
}

TEST(SortGridByColumn, SortsIgnoringCaseInTheUsersCollationAndKeepsRowsWhole)
{
    // Holds the default locale so that it can be put back right after the sort, before any check,
    // and later tests are not affected.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Galician, QLocale::Spain));
    StringGrid grid;
    fill(grid,
         {"N|Froita", "1|pera", "2|Maz\u00e1", "3|ameixa", "4|a@b", "5|MAZ\u00c1", "0|maz\u00e1"},
         2);
    shell::ProjectSaved = 1;
    // Row 0 is the heading and stays on top. The three equal keys end up in the order 0, 2, 5,
    // because the row text begins with the number.
    shell::SortGridByColumn(grid, 1);
    QLocale::setDefault(saved);

    // Equal keys ("Mazá", "MAZÁ", "mazá") fall back on the whole row text;
    // punctuation sorts before letters.
    EXPECT_EQ(contents(grid), (QStringList{"N|Froita", "4|a@b", "3|ameixa", "0|maz\u00e1",
                                           "2|Maz\u00e1", "5|MAZ\u00c1", "1|pera"}));
    EXPECT_EQ(shell::ProjectSaved, 1); // sorting alone is not an edit
}

TEST(SortGridByColumn, AnAccentedLetterSortsWithItsBaseLetterNotAfterZ)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    StringGrid grid;
    // Compared by character code alone, the accented letter would come after "zorro".
    fill(grid, {"title", "zorro", "\u00e1rbol", "casa"}, 1);
    shell::SortGridByColumn(grid, 0);
    QLocale::setDefault(saved);
    EXPECT_EQ(contents(grid), (QStringList{"title", "\u00e1rbol", "casa", "zorro"}));
}

TEST(HideEmptyGridRows, HidesRowsWhoseFirstCellIsBlankAndShowsTheOthersAt18)
{
    StringGrid grid;
    fill(grid, {"|title", "a|", "  |x", "|y", "\t b |"}, 2);
    // Both rows start at height 0, which shows that row 1 is brought back to 18 while row 0 is not
    // touched.
    grid.setRowHeightOf(0, 0);
    grid.setRowHeightOf(1, 0);
    shell::HideEmptyGridRows(grid);
    EXPECT_EQ(grid.rowHeightOf(0), 0); // row 0 is left as it was
    EXPECT_EQ(grid.rowHeightOf(1), 18);
    EXPECT_EQ(grid.rowHeightOf(2), 0); // only spaces
    // Only the first cell counts; the text in the second does not keep the row visible.
    EXPECT_EQ(grid.rowHeightOf(3), 0);
    EXPECT_EQ(grid.rowHeightOf(4), 18);
}

TEST(RowToOpen, AFilledRowOpensItselfAndAnEmptyOneTheFirstFreeRowAfterTheItemsAboveIt)
{
    // Items in rows 1-3 and 6 (a later row still in use), rows 4, 5, 7.. free.
    const QSet<int> items{1, 2, 3, 6};
    // RowToOpen gets only this test for a filled row, so the rule can be checked without a grid.
    const auto holds = [&](int row) { return items.contains(row); };
    // Row 5 is free and the nearest item above it is in row 3, so row 4 opens. For row 9 that item
    // is in row 6, so row 7 opens.
    const struct
    {
        int clicked, opened;
    } cases[] = {{2, 2}, {6, 6}, {5, 4}, {4, 4}, {9, 7}, {7, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(shell::RowToOpen(c.clicked, holds), c.opened) << "clicked " << c.clicked;
    // An empty list opens row 1 wherever it is clicked, never row 0.
    EXPECT_EQ(shell::RowToOpen(8, [](int) { return false; }), 1);
}
