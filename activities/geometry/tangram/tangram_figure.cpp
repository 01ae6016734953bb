/*
 * Holds the geometry of the figure: where the pieces start, how they turn and snap to the grid,
 * and how the figure is read, stored, drawn and checked. The stored figure goes between the string
 * grid, the shared piece table and the preview with its corners unchanged; the page's figure comes
 * from PageFigure, and FigureMatrix turns it into the 41 by 41 target. Extents are measured on
 * corners rounded to the grid while the corners keep their own pixels, so pieces move by whole
 * steps.
 */
#include "tangram_figure.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/language.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace activities::tangram {

TangramFigure &TangramPieces()
{
    static TangramFigure table = StartLayout();
    return table;
}

const TangramFigure &StartLayout()
{
    // Every piece lies at x 410 or beyond, right of the area, so PageFigure drops all seven until
    // some are moved in.
    static const TangramFigure layout = {{
        {{{410, 0}, {550, 0}, {410, 140}}, 0},
        {{{560, 0}, {560, 140}, {420, 140}}, 180},
        {{{410, 230}, {510, 230}, {410, 330}}, 0},
        {{{410, 150}, {480, 150}, {410, 220}}, 0},
        {{{490, 150}, {490, 220}, {420, 220}}, 180},
        {{{525, 230}, {525, 330}, {475, 380}, {475, 280}}, 0},
        {{{500, 150}, {570, 150}, {570, 220}, {500, 220}}, 0},
    }};
    return layout;
}

namespace {

int cellNumber(const formkit::StringGrid &grid, int column, int row)
{
    bool ok = false;
    const int value = grid.cell(column, row).trimmed().toInt(&ok);
    // Empty text, a fraction such as 12.5 and a number too large for int end here as well. The
    // cell's raw text is put in last, so a percent sign in it is not taken for a place marker.
    if (!ok)
        throw formkit::Error(shell::UiText(QStringLiteral("ProxDanado")) +
                             QStringLiteral(" puntosTabla [%1, %2]: \"%3\"")
                                 .arg(column)
                                 .arg(row)
                                 .arg(grid.cell(column, row)));
    return value;
}

// Whole pixels of an offset, the fraction dropped toward zero.
int whole(double v)
{
    return static_cast<int>(v);
}

} // namespace

TangramFigure FigureFromGrid(const formkit::StringGrid &grid)
{
    if (grid.cell(0, 0).trimmed().isEmpty())
        return StartLayout();
    TangramFigure figure;
    for (int row = 0; row < PieceCount; ++row) {
        TangramPiece &piece = figure[row];
        for (int corner = 0; corner < CornerCount(row); ++corner)
            piece.points << QPoint(cellNumber(grid, 2 * corner, row),
                                   cellNumber(grid, 2 * corner + 1, row));
        piece.angle = cellNumber(grid, AngleColumn, row);
    }
    return figure;
}

void WriteFigureToGrid(const TangramFigure &figure, formkit::StringGrid &grid)
{
    if (grid.colCount() < GridColumns)
        grid.setColCount(GridColumns);
    if (grid.rowCount() < PieceCount)
        grid.setRowCount(PieceCount);
    for (int row = 0; row < PieceCount; ++row) {
        const TangramPiece &piece = figure[row];
        for (int corner = 0; corner < piece.points.size(); ++corner) {
            grid.setCell(2 * corner, row, QString::number(piece.points[corner].x()));
            grid.setCell(2 * corner + 1, row, QString::number(piece.points[corner].y()));
        }
        grid.setCell(AngleColumn, row, QString::number(piece.angle));
    }
}

int NearestGridLine(int v)
{
    return SnapDown(v + GridStep / 2);
}

// The remainder keeps the sign of v, hence the added step: for -3 it is -3, then 7, and -3 - 7 =
// -10. The second remainder brings the 10 that a multiple of ten would get back to 0.
int SnapDown(int v)
{
    return v - ((v % GridStep) + GridStep) % GridStep;
}

// Turns each corner from (u, v) to (u*c - v*s, u*s + v*c), which is clockwise since y grows
// downward. At angle 0 the parallelogram anchored at (525, 230) gets (525, 330), (475, 380) and
// (475, 280), as in the start layout.
QList<QPoint> PlacePiece(int piece, int angle, QPoint anchor)
{
    const int x = SnapDown(anchor.x());
    const int y = SnapDown(anchor.y());
    const double radians = angle * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const bool odd = (angle / 45) % 2 != 0;
    if (piece == 5) {
        const double h = 50;
        return {{x, y},
                {x + whole(-2 * h * s), y + whole(2 * h * c)},
                {x + whole(-h * c - (h + 100) * s), y + whole(-h * s + (h + 100) * c)},
                {x + whole(-h * c - h * s), y + whole(-h * s + h * c)}};
    }
    if (piece == 6) {
        // On a diagonal the side is a little longer so that the dropped fraction still leaves a
        // grid point: 72 * 0.7071 = 50.9 gives 50, where 70 would give 49. The far corner comes
        // out at 101, which FigureMatrix rounds to 100.
        const double l = odd ? 72 : 70;
        return {{x, y},
                {x + whole(l * c), y + whole(l * s)},
                {x + whole(l * c - l * s), y + whole(l * s + l * c)},
                {x + whole(-l * s), y + whole(l * c)}};
    }
    double l = 100;
    if (piece <= 1)
        l = odd ? 142 : 140;
    else if (piece >= 3)
        l = odd ? 71 : 70;
    return {{x, y}, {x + whole(l * c), y + whole(l * s)}, {x + whole(-l * s), y + whole(l * c)}};
}

namespace {

// The extent of a piece's corners on the grid lines the page puts them on.
struct Extent
{
    int left, top, right, bottom;
};

// Needs at least one corner; from none it returns the inverted start limits, which is why
// PageFigure skips empty pieces first.
Extent extentOf(const QList<QPoint> &points)
{
    Extent e{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const QPoint &p : points) {
        const int x = NearestGridLine(p.x());
        const int y = NearestGridLine(p.y());
        e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x), std::max(e.bottom, y)};
    }
    return e;
}

// The move that brings low .. high within min .. max; every value is on the
// grid, so the move is whole grid steps.
int moveInto(int low, int high, int min, int max)
{
    if (low < min)
        return min - low;
    if (high > max)
        return max - high;
    return 0;
}

QList<QPoint> moved(QList<QPoint> points, int dx, int dy)
{
    for (QPoint &p : points)
        p += QPoint(dx, dy);
    return points;
}

QList<QPoint> insideArea(const QList<QPoint> &points)
{
    const Extent e = extentOf(points);
    return moved(points, moveInto(e.left, e.right, 0, AreaSize),
                 moveInto(e.top, e.bottom, 0, AreaSize));
}

} // namespace

QList<QPoint> RestingPlace(const QList<QPoint> &points)
{
    const Extent e = extentOf(points);
    if (e.left > AreaSize) {
        // Pulls the piece left until it ends at TrayRight, and keeps it there if it still clears
        // the area: 450 to 590 moves by -10. A large triangle at 45 degrees from 410 to 610 would
        // move by -30 to 380, so it goes to insideArea and ends at 200 to 400.
        const int dx = std::min(0, TrayRight - e.right);
        if (e.left + dx > AreaSize)
            return moved(points, dx, moveInto(e.top, e.bottom, 0, AreaSize));
    }
    return insideArea(points);
}

TangramFigure PageFigure(const TangramFigure &figure)
{
    TangramFigure shown = figure;
    for (TangramPiece &piece : shown) {
        if (piece.points.isEmpty())
            continue;
        const Extent e = extentOf(piece.points);
        // Touching an edge from outside counts as outside: a piece from -70 to 0 loses its
        // corners, one from -60 to 10 is moved by 60.
        if (e.right <= 0 || e.left >= AreaSize || e.bottom <= 0 || e.top >= AreaSize)
            piece.points.clear();
        else
            piece.points = insideArea(piece.points);
    }
    return shown;
}

QImage FigurePicture(const TangramFigure &figure, QSize size, QColor gridColor, QColor outline,
                     QColor fill)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(gridColor, 1));
    for (int at = 0; at <= AreaSize; at += GridStep)
        painter.drawLine(at, 0, at, AreaSize);
    for (int at = 0; at <= AreaSize; at += GridStep)
        painter.drawLine(0, at, AreaSize, at);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    for (const TangramPiece &piece : figure)
        painter.drawPolygon(QPolygon(piece.points));
    return picture;
}

TargetMatrix FigureMatrix(const TangramFigure &figure)
{
    QImage picture(AreaSize + 1, AreaSize + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read. Without antialiasing a pixel is
        // pure white or pure yellow, so the test for white below is exact.
        QPainter painter(&picture);
        // The page's canvas joins lines with mitres up to ten line widths;
        // Qt's default bevel would leave the tip of a 45-degree corner open.
        QPen pen(Qt::yellow, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::yellow);
        // The corners as the page holds them, each on its nearest grid
        // point: a corner the designer left a pixel off the grid (the
        // square's 101 at 45 degrees) is where the learner's piece can be.
        for (const TangramPiece &piece : figure) {
            QPolygon corners;
            for (const QPoint &p : piece.points)
                corners << QPoint(NearestGridLine(p.x()), NearestGridLine(p.y()));
            painter.drawPolygon(corners);
        }
    }
    TargetMatrix matrix{};
    // Rows run down the page: matrix[3][5] is the pixel at x 50, y 30. The last index, 40, reads
    // pixel 400, which is why the picture is AreaSize + 1 wide.
    for (int i = 0; i < MatrixSize; ++i)
        for (int j = 0; j < MatrixSize; ++j)
            matrix[i][j] = picture.pixel(GridStep * j, GridStep * i) == qRgb(255, 255, 255) ? 0 : 1;
    return matrix;
}

bool CoversAnyPoint(const TargetMatrix &matrix)
{
    for (const auto &row : matrix)
        for (const int value : row)
            if (value)
                return true;
    return false;
}

} // namespace activities::tangram
