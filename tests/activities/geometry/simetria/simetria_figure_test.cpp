// The drawing's transformations, checked against the geometry itself: each
// shape's corners moved by the transformation are the corners of the shape
// it becomes, in the cell it goes to; colours travel with their cells; the
// palette and the colour texts.
#include "activities/geometry/simetria/simetria_figure.h"
#include "formkit/guard.h"
#include "shell/colors.h"
#include "support/test_support.h"

#include <QPolygonF>
#include <gtest/gtest.h>

namespace {

namespace simetria = activities::simetria;
using simetria::Transformation;

// The point of the 10 x 10 grid (in cells) that the transformation moves p to.
QPointF moved(Transformation t, QPointF p)
{
    // These are point formulas, independent of the cell formulas they check. A quarter turn takes
    // the corners (2,3) and (3,4) to (7,2) and (6,3), so cell (2,3) lands in cell (6,2), not
    // (7,2): cells count to 9, points to 10.
    switch (t) {
    case Transformation::Reflection:
        return {10 - p.x(), p.y()};
    case Transformation::Translation:
        return p;
    case Transformation::Rotation90: // clockwise as seen, y downwards
        return {10 - p.y(), p.x()};
    case Transformation::Rotation180:
        return {10 - p.x(), 10 - p.y()};
    case Transformation::Rotation270:
        return {p.y(), 10 - p.x()};
    }
    return p;
}

// Compares corners as a set, so the starting corner and the direction round the shape do not
// matter, and a repeated point counts once. QPointF has no ordering, hence the pairs.
std::set<std::pair<double, double>> cornerSet(const QPolygonF &corners)
{
    std::set<std::pair<double, double>> set;
    for (const QPointF &p : corners)
        set.insert({p.x(), p.y()});
    return set;
}

const Transformation all[] = {Transformation::Reflection, Transformation::Translation,
                              Transformation::Rotation90, Transformation::Rotation180,
                              Transformation::Rotation270};
// The drawn shapes only. The empty code "0" is covered by the worked cases below.
const char *const shapes[] = {"C", "T1", "T2", "T3", "T4"};

TEST(SimetriaFigure, EveryShapeGoesWhereTheTransformationMovesItsCorners)
{
    for (const Transformation t : all)
        for (const char *shape : shapes)
            for (const auto &[c, r] : {std::pair{0, 0}, {2, 3}, {9, 4}, {5, 9}}) {
                const QString code = QString::fromLatin1(shape);
                const simetria::MappedCell to = simetria::MapCell(t, c, r, code);
                std::set<std::pair<double, double>> expected;
                // A cell size of 1 makes the corners come out in cells, the unit that moved()
                // works in.
                for (const QPointF &p : simetria::ShapeCorners(code, c, r, 1)) {
                    const QPointF q = moved(t, p);
                    expected.insert({q.x(), q.y()});
                }
                // Shape and cell are checked together: the right cell with the wrong triangle
                // fails as surely as the right triangle in the wrong cell.
                EXPECT_EQ(cornerSet(simetria::ShapeCorners(to.code, to.column, to.row, 1)),
                          expected)
                    << int(t) << " " << shape << " at " << c << "," << r;
            }
}

TEST(SimetriaFigure, TheWorkedCasesAndTheChoicesThatNameEachTransformation)
{
    struct Case
    {
        // degrees counts only for type 2, where 0, 1 and 2 mean 90, 180 and 270. The first row has
        // type 0 with degrees 2 and is still a reflection.
        int type, degrees;
        int c, r;
        const char *code;
        int toC, toR;
        const char *toCode;
    };
    // For cell (2,3), reflection gives (9-2, 3) = (7,3), a half turn (9-2, 9-3) = (7,6), and 270
    // degrees (3, 9-2) = (3,7). The triangle's code changes with the turn, while "C" and "0" stay
    // as they are.
    const Case cases[] = {
        {0, 2, 0, 0, "T1", 9, 0, "T4"}, {0, 0, 2, 3, "T1", 7, 3, "T4"},
        {1, 1, 2, 3, "T1", 2, 3, "T1"}, {2, 0, 0, 0, "C", 9, 0, "C"},
        {2, 0, 2, 3, "T2", 6, 2, "T1"}, {2, 0, 2, 3, "T1", 6, 2, "T4"},
        {2, 1, 2, 3, "T1", 7, 6, "T3"}, {2, 2, 0, 0, "C", 0, 9, "C"},
        {2, 2, 2, 3, "T1", 3, 7, "T2"}, {2, 1, 4, 4, "0", 5, 5, "0"},
    };
    for (const Case &k : cases) {
        const simetria::MappedCell to = simetria::MapCell(
            simetria::TransformationOf(k.type, k.degrees), k.c, k.r, QString::fromLatin1(k.code));
        EXPECT_EQ(std::tuple(to.column, to.row, to.code),
                  std::tuple(k.toC, k.toR, QString::fromLatin1(k.toCode)))
            << k.type << "/" << k.degrees << " " << k.code << " at " << k.c << "," << k.r;
    }
}

TEST(SimetriaFigure, ColoursTravelWithTheirCellsEmptyOnesIncluded)
{
    simetria::Figure model = simetria::Figure::blank();
    model.codes[2][3] = "T1";
    model.colours[2][3] = "10/20/30";
    model.colours[4][1] = "1/2/3"; // an empty cell that still carries a colour
    // A half turn sends (c, r) to (9-c, 9-r): the triangle at (2,3) goes to (7,6) and the coloured
    // empty cell at (4,1) to (5,8).
    const simetria::Figure solution =
        simetria::SolutionFigure(model, Transformation::Rotation180);
    EXPECT_EQ(solution.codes[7][6], "T3");
    EXPECT_EQ(solution.colours[7][6], "10/20/30");
    EXPECT_EQ(solution.codes[5][8], "0");
    EXPECT_EQ(solution.colours[5][8], "1/2/3");
    // Every other cell is rewritten too: empty and white.
    int blank = 0;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            blank += solution.codes[c][r] == "0" && solution.colours[c][r] == "255/255/255";
    // 100 cells less the two that moved. Cell (5,8) has the code "0" but is not white, so it is
    // not counted.
    EXPECT_EQ(blank, 98);
    EXPECT_EQ(simetria::SolutionFigure(model, Transformation::Translation), model);
    EXPECT_EQ(simetria::SolutionFigure(simetria::Figure::blank(), Transformation::Rotation90),
              simetria::Figure::blank());
}

TEST(SimetriaFigure, ThePaletteListsEachColourOnceInColumnOrderNeverWhite)
{
    simetria::Figure model = simetria::Figure::blank();
    model.codes[5][0] = "C";
    model.colours[5][0] = "0/0/255";
    model.codes[1][9] = "T2";
    model.colours[1][9] = "255/0/0";
    model.codes[1][2] = "T3";
    model.colours[1][2] = "0/0/255";
    model.codes[3][3] = "C";
    model.colours[3][3] = "255/255/255";
    // Going down column 1 meets blue at row 2 and red at row 9. White at (3,3) is left out, and
    // blue at (5,0) is already listed.
    EXPECT_EQ(simetria::Palette(model), (QStringList{"0/0/255", "255/0/0"}));
    EXPECT_TRUE(simetria::AnyWhiteShape(model));
    EXPECT_TRUE(simetria::AnyShapeDrawn(model));
    EXPECT_FALSE(simetria::AnyShapeDrawn(simetria::Figure::blank()));
}

TEST(SimetriaFigure, ColourTextsReadBackFromTheColourAndAreCheckedWhenRead)
{
    // Three different bytes, so that swapped channels would show.
    EXPECT_EQ(simetria::ColourTextOf(shell::RgbToColor(0xAB, 0xCD, 0xEF)), "171/205/239");
    EXPECT_EQ(simetria::ColourTextOf(shell::RgbToColor(255, 0, 0)), "255/0/0");
    EXPECT_EQ(simetria::ColourOfText("12/0/255"), QColor(12, 0, 255));
    // Too few or too many parts, parts that are not numbers, and 256, one above the highest
    // channel value, must all throw.
    for (const char *bad : {"", "1/2", "1/2/3/4", "a/0/0", "0/0/256", "\"/0/0"})
        EXPECT_THROW(simetria::ColourOfText(QString::fromLatin1(bad)), formkit::Error) << bad;
}

TEST(SimetriaFigure, ThePictureShowsShapesGridAndTheCrossOnlyForARotation)
{
    simetria::Figure model = simetria::Figure::blank();
    model.codes[0][0] = "C";
    model.colours[0][0] = "255/0/0";
    model.codes[2][0] = "T1"; // lower-right half
    model.colours[2][0] = "0/0/255";
    const QImage plain = simetria::FigurePicture(model, false);
    // Ten cells of 25 pixels, plus one pixel for the closing grid line.
    EXPECT_EQ(plain.size(), QSize(251, 251));
    EXPECT_EQ(plain.pixelColor(12, 12), QColor(255, 0, 0));
    // Column 2 starts at x = 50. The point 20 pixels in and down lies in the filled half of T1,
    // the one 4 pixels in and down in the half left white.
    EXPECT_EQ(plain.pixelColor(50 + 20, 20), QColor(0, 0, 255));
    EXPECT_EQ(plain.pixelColor(50 + 4, 4), QColor(Qt::white));
    // x = 75 is the line between columns 2 and 3, while y = 60 lies inside row 2, so only the
    // vertical line can colour this pixel.
    EXPECT_EQ(plain.pixelColor(75, 60), QColor(192, 192, 192));
    EXPECT_EQ(plain.pixelColor(125, 60), QColor(192, 192, 192));
    const QImage crossed = simetria::FigurePicture(model, true);
    // 125 is the middle of the grid, five cells of 25. The pixel that is grey in the plain picture
    // turns black with the cross.
    EXPECT_EQ(crossed.pixelColor(125, 60), QColor(Qt::black));
    EXPECT_EQ(crossed.pixelColor(60, 125), QColor(Qt::black));
}

} // namespace
