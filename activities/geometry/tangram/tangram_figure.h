#pragma once
// The figure of a tangram activity: the seven pieces laid on a 400 x 400
// area with a 10-pixel grid. The editor keeps it in its hidden grid
// "puntosTabla" (one piece a row: the corners' x and y, then the angle),
// from which the project file carries it; the designer moves and turns the
// pieces of the table TangramPieces, which the editor writes back into the
// grid. Everything the page needs (guide, miniature and target matrix) is
// computed from the grid.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <array>

namespace formkit {
class StringGrid;
}

namespace activities::tangram {

inline constexpr int PieceCount = 7;
// The figure area and its grid.
inline constexpr int AreaSize = 400;
inline constexpr int GridStep = 10;
// The tray right of the area, where the pieces wait, ends at this x.
inline constexpr int TrayRight = 580;
// The grid points of the area on each axis, 0 to 400.
inline constexpr int MatrixSize = AreaSize / GridStep + 1;
// The grid's columns: three or four corners, then the angle in column 8.
inline constexpr int GridColumns = 9;
inline constexpr int AngleColumn = 8;

// Pieces by index: 0 and 1 the large triangles, 2 the medium triangle, 3 and
// 4 the small triangles, 5 the parallelogram, 6 the square.
struct TangramPiece
{
    QList<QPoint> points;
    int angle = 0; // 0, 45, ..., 315, clockwise on the screen
};
using TangramFigure = std::array<TangramPiece, PieceCount>;

// The table the editor and its designer share.
TangramFigure &TangramPieces();

inline int CornerCount(int piece)
{
    return piece >= 5 ? 4 : 3;
}

// All pieces in the tray right of the area, as a new activity has them.
const TangramFigure &StartLayout();

// The figure the grid holds; the start layout when its first cell is empty.
// Throws formkit::Error when a used cell is no whole number.
TangramFigure FigureFromGrid(const formkit::StringGrid &grid);
// Writes the figure into the grid: the corners and the angle of each piece
// (columns 6 and 7 of a triangle's row are left as they are).
void WriteFigureToGrid(const TangramFigure &figure, formkit::StringGrid &grid);

// The grid line at or left of (above) v: 27 gives 20, -3 gives -10.
int SnapDown(int v);
// The grid line nearest to v, a half rounded up as the page rounds: 15 gives
// 20, 14 gives 10, -15 gives -10.
int NearestGridLine(int v);
// The corners of piece at angle whose anchor (the first corner) is the grid
// point at or up-left of anchor.
QList<QPoint> PlacePiece(int piece, int angle, QPoint anchor);

// Where a piece dropped with these corners comes to rest, moved by whole grid
// steps: in the tray when it lies wholly right of the area and fits there,
// else wholly inside the area, so that no piece is cut at an edge or lost
// beyond the surface.
QList<QPoint> RestingPlace(const QList<QPoint> &points);
// The figure as a page shows and checks it: a piece partly outside the area
// (laid so before the designer kept pieces inside) is moved inside by whole
// grid steps, one wholly outside belongs to no figure and has no corners.
TangramFigure PageFigure(const TangramFigure &figure);

// The area with its grid lines and the pieces filled with fill and outlined
// with outline, in index order: the editor's preview.
QImage FigurePicture(const TangramFigure &figure, QSize size, QColor gridColor, QColor outline,
                     QColor fill);

// One value per grid point of the area, row by row (y), 1 where a piece or
// the 3-pixel line around it covers the point. Drawn as the page draws the
// learner's pieces, with mitred corners and every corner on the grid as the
// page keeps them, so that a rebuilt figure matches.
using TargetMatrix = std::array<std::array<int, MatrixSize>, MatrixSize>;
TargetMatrix FigureMatrix(const TangramFigure &figure);
bool CoversAnyPoint(const TargetMatrix &matrix);

} // namespace activities::tangram
