/*
 * Works out the image of a 10 by 10 drawing under a reflection, a plain copy or a turn, and
 * converts drawings to and from grids, colour values and a picture. A Figure is a plain value that
 * the functions read through const references, so nothing is shared between calls. SolutionFigure
 * sends each cell through MapCell, which moves its position and swaps its triangle code by the
 * same Transformation. Colours stay text until FigurePicture paints them through ColourOfText,
 * which throws on bad text, while an unknown shape code is carried along and left unpainted.
 */
#include "simetria_figure.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/colors.h"
#include "shell/language.h"

#include <QPainter>
#include <QPolygonF>

namespace activities::simetria {

namespace {

// Last - i mirrors an index: with 10 cells, 2 becomes 7.
constexpr int Last = GridSize - 1;

// The four triangles in the order their right angle walks round the cell.
const QString Triangles[] = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                             QStringLiteral("T4")};

// What each triangle becomes: the index of its image in Triangles.
struct CellMapping
{
    int triangle[4];
};

// The codes run anticlockwise (T1 bottom-right, T2 top-right, T3 top-left, T4 bottom-left), so a
// clockwise quarter turn goes one index back and T1 (0) becomes T4 (3). The reflection swaps left
// with right: T1 with T4, T2 with T3.
CellMapping mappingOf(Transformation transformation)
{
    switch (transformation) {
    case Transformation::Reflection:
        return {{3, 2, 1, 0}};
    case Transformation::Translation:
        return {{0, 1, 2, 3}};
    case Transformation::Rotation90:
        return {{3, 0, 1, 2}};
    case Transformation::Rotation180:
        return {{2, 3, 0, 1}};
    case Transformation::Rotation270:
        return {{1, 2, 3, 0}};
    }
    // Reached only by a value outside the enumeration; the codes then stay as they are.
    return {{0, 1, 2, 3}};
}

const QColor Silver(192, 192, 192);

} // namespace

Figure Figure::blank()
{
    // A default-made Figure holds empty strings, which are not the code "0", so both tables have
    // to be filled.
    Figure figure;
    for (auto &column : figure.codes)
        column.fill(EmptyCode);
    for (auto &column : figure.colours)
        column.fill(WhiteText);
    return figure;
}

Transformation TransformationOf(int typeIndex, int degreesIndex)
{
    switch (typeIndex) {
    case 1:
        return Transformation::Translation;
    case 2:
        return degreesIndex == 1   ? Transformation::Rotation180
               : degreesIndex == 2 ? Transformation::Rotation270
                                   : Transformation::Rotation90;
    // Any other type index, -1 included, counts as a reflection.
    default:
        return Transformation::Reflection;
    }
}

MappedCell MapCell(Transformation transformation, int column, int row, const QString &code)
{
    MappedCell mapped{column, row, code};
    switch (transformation) {
    case Transformation::Reflection:
        mapped.column = Last - column;
        break;
    case Transformation::Translation:
        break;
    // Column 2, row 0 lands at column 9, row 2: the top edge becomes the right edge.
    case Transformation::Rotation90:
        mapped.column = Last - row;
        mapped.row = column;
        break;
    case Transformation::Rotation180:
        mapped.column = Last - column;
        mapped.row = Last - row;
        break;
    // Column 2, row 0 lands at column 0, row 7: the top edge becomes the left edge.
    case Transformation::Rotation270:
        mapped.column = row;
        mapped.row = Last - column;
        break;
    }
    const CellMapping mapping = mappingOf(transformation);
    // The test uses the incoming code, not mapped.code, so a replaced code cannot match again on a
    // later pass: T1 turned by 270 degrees becomes T2 and stays T2. A "C", a "0" or an unknown
    // code matches nothing and is kept.
    for (int k = 0; k < 4; ++k)
        if (code == Triangles[k])
            mapped.code = Triangles[mapping.triangle[k]];
    return mapped;
}

Figure SolutionFigure(const Figure &model, Transformation transformation)
{
    Figure solution = Figure::blank();
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r) {
            // MapCell sends different cells to different places, so every cell of the solution is
            // written exactly once.
            const MappedCell mapped = MapCell(transformation, c, r, model.codes[c][r]);
            solution.codes[mapped.column][mapped.row] = mapped.code;
            solution.colours[mapped.column][mapped.row] = model.colours[c][r];
        }
    return solution;
}

Figure FigureFromGrids(const formkit::StringGrid &codes, const formkit::StringGrid &colours)
{
    Figure figure;
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r) {
            figure.codes[c][r] = codes.cell(c, r);
            figure.colours[c][r] = colours.cell(c, r);
        }
    return figure;
}

void WriteFigureToGrids(const Figure &figure, formkit::StringGrid &codes,
                        formkit::StringGrid &colours)
{
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r) {
            codes.setCell(c, r, figure.codes[c][r]);
            colours.setCell(c, r, figure.colours[c][r]);
        }
}

QColor ColourOfText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    int values[3] = {};
    // ok also guards the loop, so parts is indexed only when there are exactly three, and the
    // first bad number ends the reading: "255/256/0" stops at 256 and throws.
    bool ok = parts.size() == 3;
    for (int k = 0; ok && k < 3; ++k) {
        values[k] = parts[k].toInt(&ok);
        ok = ok && values[k] >= 0 && values[k] <= 255;
    }
    if (!ok)
        throw formkit::Error(shell::UiText(QStringLiteral("SimetriaCor")).arg(text));
    return QColor(values[0], values[1], values[2]);
}

QString ColourTextOf(int colorValue)
{
    // Positions 1, 3 and 5 skip the "#": "#FF0000" gives "255/0/0". White comes out spelt exactly
    // as WhiteText, which the text comparisons elsewhere need.
    const QString html = shell::ColorToHtml(colorValue);
    return QStringLiteral("%1/%2/%3")
        .arg(shell::ParseInBase(html.mid(1, 2), 16))
        .arg(shell::ParseInBase(html.mid(3, 2), 16))
        .arg(shell::ParseInBase(html.mid(5, 2), 16));
}

QStringList Palette(const Figure &figure)
{
    QStringList palette;
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r) {
            // Codes are not looked at, so the result relies on empty cells holding the white text.
            // Colours are compared as text and must be spelt alike to count once.
            const QString &colour = figure.colours[c][r];
            if (colour != WhiteText && !palette.contains(colour))
                palette << colour;
        }
    return palette;
}

bool AnyShapeDrawn(const Figure &figure)
{
    for (const auto &column : figure.codes)
        for (const QString &code : column)
            if (code != EmptyCode)
                return true;
    return false;
}

bool AnyWhiteShape(const Figure &figure)
{
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r)
            if (figure.codes[c][r] != EmptyCode && figure.colours[c][r] == WhiteText)
                return true;
    return false;
}

QPolygonF ShapeCorners(const QString &code, double x, double y, double side)
{
    // y grows downwards. At (0, 0) with side 25, T1 is (25, 0), (25, 25), (0, 25), its right angle
    // at the bottom right.
    const QPointF topLeft(x, y), topRight(x + side, y), bottomRight(x + side, y + side),
        bottomLeft(x, y + side);
    if (code == QLatin1String("C"))
        return {{topLeft, topRight, bottomRight, bottomLeft}};
    if (code == Triangles[0])
        return {{topRight, bottomRight, bottomLeft}};
    if (code == Triangles[1])
        return {{topLeft, topRight, bottomRight}};
    if (code == Triangles[2])
        return {{topLeft, topRight, bottomLeft}};
    if (code == Triangles[3])
        return {{topLeft, bottomRight, bottomLeft}};
    // An unknown code ends here too; checkDrawing relies on that to find codes it must refuse.
    return {};
}

QImage FigurePicture(const Figure &figure, bool centreCross)
{
    QImage picture(PictureSide, PictureSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Silver, 1));
    // end is 250, the last pixel of the 251-pixel side, so the closing grid lines still fall
    // inside the picture.
    const int end = GridSize * CellSide;
    for (int i = 0; i <= GridSize; ++i)
        painter.drawLine(i * CellSide, 0, i * CellSide, end);
    for (int i = 0; i <= GridSize; ++i)
        painter.drawLine(0, i * CellSide, end, i * CellSide);
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r) {
            const QString &code = figure.codes[c][r];
            if (code == EmptyCode)
                continue;
            // Colours are parsed for drawn cells only; a bad text in an empty cell does not throw
            // here.
            const QColor colour = ColourOfText(figure.colours[c][r]);
            const int x = c * CellSide, y = r * CellSide;
            if (code == QLatin1String("C")) {
                // The fill starts on the cell's left and top grid lines and covers them; the right
                // and bottom lines belong to the next cells.
                painter.fillRect(x, y, CellSide, CellSide, colour);
                continue;
            }
            const QPolygonF corners = ShapeCorners(code, x, y, CellSide);
            if (corners.isEmpty())
                continue;
            painter.setBrush(colour);
            // The silver pen set for the grid is still active and draws the outline.
            painter.drawPolygon(corners);
        }
    // Drawn last so that no shape hides it. The middle is 125, the grid line between cells 4 and
    // 5.
    if (centreCross) {
        painter.setPen(QPen(Qt::black, 1));
        const int middle = end / 2;
        painter.drawLine(middle, 0, middle, end);
        painter.drawLine(0, middle, end, middle);
    }
    return picture;
}

} // namespace activities::simetria
