// The twelve pieces, their turns and mirrors, the stock's press regions, the
// snap of a dropped piece, the placement numbers and the figure read from the
// piece table, each alone.
#include "activities/geometry/penta/penta_shapes.h"
#include "formkit/widgets.h"

#include <gtest/gtest.h>
#include <set>

namespace {

namespace penta = activities::penta;
using penta::Matrix;

std::set<std::pair<int, int>> squaresOf(const Matrix &m)
{
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (m[r][c])
                cells.insert({r, c});
    return cells;
}

// Every orientation the turns and mirrors reach, moved to the corner.
std::set<std::set<std::pair<int, int>>> orientations(int type)
{
    std::set<std::set<std::pair<int, int>>> seen;
    Matrix m = penta::BaseMatrix(type);
    for (int mirror = 0; mirror < 2; ++mirror, m = penta::MirroredLeftRight(m))
        for (int turn = 0; turn < 4; ++turn, m = penta::Rotated(m)) {
            const QRect box = penta::SquaresBox(m);
            std::set<std::pair<int, int>> moved;
            for (const auto &[r, c] : squaresOf(m))
                moved.insert({r - box.top(), c - box.left()});
            seen.insert(moved);
        }
    return seen;
}

TEST(PentaShapes, EveryTypeIsAPentominoAndTheTwelveAreDifferent)
{
    const size_t expectedOrientations[penta::TypeCount] = {2, 8, 8, 8, 8, 4, 4, 1, 4, 4, 8, 4};
    std::set<std::set<std::set<std::pair<int, int>>>> kinds;
    for (int type = 1; type <= penta::TypeCount; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(squaresOf(penta::BaseMatrix(type)).size(), 5u);
        const auto all = orientations(type);
        EXPECT_EQ(all.size(), expectedOrientations[type - 1]);
        kinds.insert(all);
        // The page's start orientation is one of the same piece's.
        const QString text = penta::PageMatrixText(type);
        Matrix page{};
        int k = 0;
        for (const QChar ch : text)
            if (ch == QLatin1Char('0') || ch == QLatin1Char('1')) {
                page[k / 5][k % 5] = ch.digitValue();
                ++k;
            }
        EXPECT_EQ(k, 25);
        const QRect box = penta::SquaresBox(page);
        std::set<std::pair<int, int>> moved;
        for (const auto &[r, c] : squaresOf(page))
            moved.insert({r - box.top(), c - box.left()});
        EXPECT_TRUE(all.count(moved)) << qPrintable(text);
    }
    EXPECT_EQ(kinds.size(), 12u);
}

TEST(PentaShapes, TurnsAndMirrorsComeBackAndKeepTheirCorner)
{
    for (int type = 1; type <= penta::TypeCount; ++type) {
        const Matrix base = penta::BaseMatrix(type);
        Matrix m = base;
        for (int k = 0; k < 4; ++k)
            m = penta::Rotated(m);
        EXPECT_EQ(m, base) << type;
        EXPECT_EQ(penta::MirroredLeftRight(penta::MirroredLeftRight(base)), base) << type;
        EXPECT_EQ(penta::MirroredTopBottom(penta::MirroredTopBottom(base)), base) << type;
    }
    // The bar lying in row 2 stands in column 2 after one turn: 100 x 20 becomes 20 x 100.
    const Matrix bar = penta::Rotated(penta::BaseMatrix(1));
    EXPECT_EQ(squaresOf(bar), (std::set<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(penta::PictureSize(penta::BaseMatrix(1)), QSize(100, 20));
    EXPECT_EQ(penta::PictureSize(bar), QSize(20, 100));
    // The L turned: a bar at the right with one square left of its top.
    const Matrix l = penta::Rotated(penta::BaseMatrix(2));
    EXPECT_EQ(squaresOf(l), (std::set<std::pair<int, int>>{{0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(penta::PictureSize(l), QSize(40, 80));
    // The cross mirrored moves to the right of its frame and looks the same.
    const Matrix cross = penta::MirroredLeftRight(penta::BaseMatrix(8));
    EXPECT_EQ(penta::SquaresBox(cross), QRect(2, 0, 3, 3));
    EXPECT_EQ(penta::PictureSize(cross), QSize(60, 60));
    EXPECT_EQ(penta::PictureSize(penta::BaseMatrix(9)), QSize(60, 60));
}

TEST(PentaShapes, PressRegionsFindOneTypeAndTheGapsNone)
{
    const struct
    {
        QPoint at;
        int type;
    } presses[] = {{{421, 1}, 1},   {{519, 19}, 1}, {{420, 10}, 0},  {{520, 10}, 0},
                   {{490, 160}, 5}, {{501, 111}, 5}, {{519, 189}, 5}, {{480, 150}, 0},
                   {{570, 10}, 9},  {{570, 220}, 12}, {{430, 330}, 8}, {{700, 390}, 0},
                   {{200, 200}, 0}};
    for (const auto &press : presses)
        EXPECT_EQ(penta::StockTypeAt(press.at), press.type)
            << press.at.x() << "," << press.at.y();
    // No square of any sample lies in two regions.
    for (int type = 1; type <= penta::TypeCount; ++type) {
        const Matrix m = penta::BaseMatrix(type);
        const QRect box = penta::SquaresBox(m);
        for (const auto &[r, c] : squaresOf(m)) {
            const QPoint centre = penta::StockOrigin(type) +
                                  QPoint(20 * (c - box.left()) + 10, 20 * (r - box.top()) + 10);
            EXPECT_EQ(penta::StockTypeAt(centre), type) << type;
        }
    }
}

TEST(PentaShapes, DroppedOffsetsSnapToTheNearestLine)
{
    const std::pair<int, int> snaps[] = {{0, 0},     {9, 0},     {10, 20},   {29, 20}, {30, 40},
                                         {389, 380}, {390, 400}, {395, 400}, {-5, -5}, {1000, 400}};
    for (const auto &[dropped, snapped] : snaps)
        EXPECT_EQ(penta::SnapOffset(dropped), snapped) << dropped;
    EXPECT_FALSE(penta::LeavesBoard(380, 32 + 380));
    EXPECT_TRUE(penta::LeavesBoard(400, 32));
    EXPECT_TRUE(penta::LeavesBoard(0, 32 + 400));
    // Kept on the board: a bar of five at the last column moves back four cells;
    // one beside the left or top edge comes onto it.
    EXPECT_EQ(penta::KeptOnBoard({380, 32}, {100, 20}), QPoint(300, 32));
    EXPECT_EQ(penta::KeptOnBoard({-5, 10}, {20, 100}), QPoint(0, 32));
    EXPECT_EQ(penta::KeptOnBoard({380, 32 + 380}, {20, 20}), QPoint(380, 412));
}

class PentaTable : public ::testing::Test
{
protected:
    PentaTable()
    {
        m_table.setColCount(penta::TableColumns);
        m_table.setRowCount(penta::TableRows);
    }
    void place(int row, int number, int type, int left, int top)
    {
        penta::WritePieceRow(m_table, row, {number, type, penta::BaseMatrix(type), left, top});
    }
    formkit::StringGrid m_table;
};

TEST_F(PentaTable, PlacementNumbersFollowTheLargestInUse)
{
    EXPECT_EQ(penta::NextPlacementNumber(m_table), 0);
    place(0, 0, 1, 0, 32);
    place(1, 1, 2, 0, 32);
    place(2, 2, 3, 0, 32);
    EXPECT_EQ(penta::NextPlacementNumber(m_table), 3);
    // Piece 2 given back: its number is free again.
    for (int c = 0; c < penta::TableColumns; ++c)
        m_table.setCell(c, 2, QString());
    EXPECT_EQ(penta::NextPlacementNumber(m_table), 2);
    place(2, 2, 3, 0, 32);
    // Piece 0 given back: the next is one past the largest.
    for (int c = 0; c < penta::TableColumns; ++c)
        m_table.setCell(c, 0, QString());
    EXPECT_EQ(penta::NextPlacementNumber(m_table), 3);
    EXPECT_EQ(penta::PlacedCounts(m_table)[1], 1);
    EXPECT_EQ(penta::PlacedCounts(m_table)[0], 0);
}

TEST_F(PentaTable, TheFigureIsReadFromTheRowsAndItsBoxFound)
{
    // A cross at column 2, row 5 and an L beside it; a damaged row counts for nothing.
    place(0, 4, 8, 40, 32 + 100);
    place(1, 7, 2, 100, 32 + 100);
    m_table.setCell(0, 2, QStringLiteral("9"));
    m_table.setCell(1, 2, QStringLiteral("13"));
    const penta::SolutionGrid grid = penta::SolutionFromPieces(penta::PlacedPieces(m_table));
    EXPECT_EQ(grid[3][5], QStringLiteral("4"));
    EXPECT_EQ(grid[2][6], QStringLiteral("4"));
    EXPECT_EQ(grid[2][5], QStringLiteral("N"));
    EXPECT_EQ(grid[5][5], QStringLiteral("7"));
    EXPECT_EQ(grid[8][5], QStringLiteral("7"));
    EXPECT_EQ(grid[5][6], QStringLiteral("7"));
    EXPECT_EQ(penta::FigureBox(grid), QRect(2, 5, 7, 3));
    // Squares off the board are left out of the 20 x 20 cells.
    place(2, 8, 1, 380, 32);
    const penta::SolutionGrid edge = penta::SolutionFromPieces(penta::PlacedPieces(m_table));
    EXPECT_EQ(edge[19][0], QStringLiteral("8"));
    EXPECT_TRUE(penta::FigureBox(penta::SolutionFromPieces({})).isEmpty());
}

} // namespace
