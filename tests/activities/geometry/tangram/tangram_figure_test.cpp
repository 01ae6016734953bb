// The figure's placement rules, its grid form and its target matrix.
#include "activities/geometry/tangram/tangram_figure.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"

#include <gtest/gtest.h>

namespace tangram = activities::tangram;

namespace {

using Corners = QList<QPoint>;

TEST(TangramPlacement, AnchorsSnapDownToTheGridEvenBelowZero)
{
    const std::pair<int, int> cases[] = {{27, 20}, {20, 20}, {0, 0}, {-3, -10}, {-10, -10},
                                         {-11, -20}, {409, 400}};
    for (const auto &[v, snapped] : cases)
        EXPECT_EQ(tangram::SnapDown(v), snapped) << v;
    EXPECT_EQ(tangram::PlacePiece(3, 0, {-3, 27}).first(), QPoint(-10, 20));
    // The page keeps corners on the nearest grid line, a half rounded up.
    const std::pair<int, int> nearest[] = {{101, 100}, {141, 140}, {-49, -50}, {239, 240},
                                           {15, 20}, {14, 10}, {-15, -10}, {-16, -20}};
    for (const auto &[v, line] : nearest)
        EXPECT_EQ(tangram::NearestGridLine(v), line) << v;
}

// Corners relative to the anchor (100, 100) for each piece kind at each angle.
TEST(TangramPlacement, EveryKindOfPieceAtEveryAngle)
{
    const struct
    {
        int piece;
        int angle;
        Corners offsets;
    } cases[] = {
        // Large triangle: legs 140, 142 at the odd angles so that they end on the grid.
        {0, 0, {{0, 0}, {140, 0}, {0, 140}}},
        {0, 45, {{0, 0}, {100, 100}, {-100, 100}}},
        {1, 90, {{0, 0}, {0, 140}, {-140, 0}}},
        {1, 135, {{0, 0}, {-100, 100}, {-100, -100}}},
        {0, 180, {{0, 0}, {-140, 0}, {0, -140}}},
        {0, 225, {{0, 0}, {-100, -100}, {100, -100}}},
        {0, 270, {{0, 0}, {0, -140}, {140, 0}}},
        {0, 315, {{0, 0}, {100, -100}, {100, 100}}},
        // Medium triangle: legs 100 at every angle, so 70 at 45 degrees.
        {2, 0, {{0, 0}, {100, 0}, {0, 100}}},
        {2, 45, {{0, 0}, {70, 70}, {-70, 70}}},
        // Small triangles.
        {3, 45, {{0, 0}, {50, 50}, {-50, 50}}},
        {4, 180, {{0, 0}, {-70, 0}, {0, -70}}},
        // The square: at 45 degrees its far corner lies 101 straight below.
        {6, 0, {{0, 0}, {70, 0}, {70, 70}, {0, 70}}},
        {6, 45, {{0, 0}, {50, 50}, {0, 101}, {-50, 50}}},
        {6, 90, {{0, 0}, {0, 70}, {-70, 70}, {-70, 0}}},
        // The parallelogram runs down from its anchor, slanting left.
        {5, 0, {{0, 0}, {0, 100}, {-50, 150}, {-50, 50}}},
        {5, 45, {{0, 0}, {-70, 70}, {-141, 70}, {-70, 0}}},
        // cos 90 is not quite 0 in floating point: -50 + a trace truncates to -49.
        {5, 90, {{0, 0}, {-100, 0}, {-150, -49}, {-50, -50}}},
        {5, 315, {{0, 0}, {70, 70}, {70, 141}, {0, 70}}},
    };
    for (const auto &c : cases) {
        Corners expected;
        for (const QPoint &offset : c.offsets)
            expected << QPoint(100, 100) + offset;
        EXPECT_EQ(tangram::PlacePiece(c.piece, c.angle, {104, 107}), expected)
            << "piece " << c.piece << " at " << c.angle;
    }
}

TEST(TangramGrid, RoundTripKeepsNegativesAndLeavesTriangleColumnsAlone)
{
    formkit::StringGrid grid;
    grid.setColCount(tangram::GridColumns);
    grid.setRowCount(tangram::PieceCount);
    grid.setCell(6, 0, QStringLiteral("kept"));
    tangram::TangramFigure figure = tangram::StartLayout();
    figure[2] = {tangram::PlacePiece(2, 135, {-3, -47}), 135};
    tangram::WriteFigureToGrid(figure, grid);
    EXPECT_EQ(grid.cell(0, 2), QStringLiteral("-10"));
    EXPECT_EQ(grid.cell(1, 2), QStringLiteral("-50"));
    EXPECT_EQ(grid.cell(8, 1), QStringLiteral("180"));
    EXPECT_EQ(grid.cell(6, 0), QStringLiteral("kept"));
    EXPECT_EQ(grid.cell(7, 3), QString());
    const tangram::TangramFigure back = tangram::FigureFromGrid(grid);
    for (int k = 0; k < tangram::PieceCount; ++k) {
        EXPECT_EQ(back[k].points, figure[k].points) << k;
        EXPECT_EQ(back[k].angle, figure[k].angle) << k;
    }
}

TEST(TangramGrid, AnEmptyFirstCellMeansTheStartLayoutAndADamagedCellIsReported)
{
    formkit::StringGrid grid;
    grid.setColCount(tangram::GridColumns);
    grid.setRowCount(tangram::PieceCount);
    tangram::WriteFigureToGrid(tangram::StartLayout(), grid);
    grid.setCell(0, 3, QStringLiteral("7"));
    grid.setCell(0, 0, QString());
    EXPECT_EQ(tangram::FigureFromGrid(grid)[3].points, tangram::StartLayout()[3].points);
    grid.setCell(0, 0, QStringLiteral("10"));
    grid.setCell(3, 5, QStringLiteral("1x"));
    EXPECT_THROW(tangram::FigureFromGrid(grid), formkit::Error);
}

TEST(TangramMatrix, CoversTheFiguresPointsAndTheEdgesOfTheArea)
{
    // The start layout lies in the tray: it covers nothing.
    EXPECT_FALSE(tangram::CoversAnyPoint(tangram::FigureMatrix(tangram::StartLayout())));

    tangram::TangramFigure figure = tangram::StartLayout();
    figure[6] = {tangram::PlacePiece(6, 0, {330, 330}), 0};
    const tangram::TargetMatrix matrix = tangram::FigureMatrix(figure);
    // The square from (330, 330) to (400, 400), its outline included.
    int covered = 0;
    for (int i = 0; i < tangram::MatrixSize; ++i)
        for (int j = 0; j < tangram::MatrixSize; ++j) {
            const bool inside = i >= 33 && j >= 33;
            EXPECT_EQ(matrix[i][j], inside ? 1 : 0) << i << "," << j;
            covered += matrix[i][j];
        }
    EXPECT_EQ(covered, 8 * 8);
    // The tip of a 45-degree corner covers its grid point (mitred, not bevelled).
    figure[6] = {tangram::PlacePiece(0, 0, {100, 100}), 0};
    figure[6].points = {{100, 100}, {200, 100}, {100, 200}};
    const tangram::TargetMatrix tip = tangram::FigureMatrix(figure);
    EXPECT_EQ(tip[10][20], 1);
    EXPECT_EQ(tip[20][10], 1);
    EXPECT_EQ(tip[10][21], 0);
}

} // namespace
