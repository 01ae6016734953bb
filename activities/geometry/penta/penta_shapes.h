#pragma once
// The twelve pentominoes and how a placed piece lives in the editor's piece
// table "pezas": one row per piece (placement number, type 1 to 12, its 5 x 5
// cell matrix row by row, the left and top of its picture in the designer's
// panel, where the board's corner is at (0, 32)). Rotating or mirroring a
// piece rewrites its matrix; no orientation is stored.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace formkit {
class StringGrid;
}

namespace activities::penta {

constexpr int TypeCount = 12;
constexpr int TableColumns = 30;
constexpr int TableRows = 400;
// The designer's board and the editor's picture: 20 x 20 cells of 20 pixels.
constexpr int CellSize = 20;
constexpr int BoardCells = 20;
constexpr int BoardSize = CellSize * BoardCells;
// The board's top edge in the designer's panel.
constexpr int BoardTop = 32;

// [row][column], 1 for a square of the piece.
using Matrix = std::array<std::array<int, 5>, 5>;

// The matrix a new piece of type (1 to 12) gets in the designer.
Matrix BaseMatrix(int type);
// The orientation every copy of type starts in on the page, as the settings
// script writes it ("=[[...],...];").
QString PageMatrixText(int type);

// A quarter turn clockwise on the screen.
Matrix Rotated(const Matrix &m);
Matrix MirroredLeftRight(const Matrix &m);
Matrix MirroredTopBottom(const Matrix &m);

// The smallest box of the squares, in cells (x column, y row); empty for none.
QRect SquaresBox(const Matrix &m);
// The piece's picture in pixels: 20 per column and per row that hold a square.
QSize PictureSize(const Matrix &m);

// Where type's sample sits in the designer's stock (pixels of the board and
// stock picture) and where its count label sits in the panel.
QPoint StockOrigin(int type);
QPoint CountLabelPlace(int type);
// The type whose stock sample's press region holds point, 0 for none.
int StockTypeAt(QPoint point);

// A dropped offset from the board's edge snapped to the nearest cell line
// (a half cell goes on); offsets left of or above the board stay.
int SnapOffset(int offset);
// A snapped piece at left, top (panel pixels) lies beyond the board and goes
// back to the stock.
bool LeavesBoard(int left, int top);
// The panel position that keeps all squares of a piece of size on the board.
QPoint KeptOnBoard(QPoint position, QSize size);

struct PieceRow
{
    int number = 0;
    int type = 0;
    Matrix matrix{};
    int left = 0;
    int top = BoardTop;
};

// The row when it is in use and readable (a type outside 1 to 12 or a
// damaged number reads as none).
std::optional<PieceRow> ReadPieceRow(const formkit::StringGrid &table, int row);
void WritePieceRow(formkit::StringGrid &table, int row, const PieceRow &piece);
// The rows in use, from the first.
std::vector<PieceRow> PlacedPieces(const formkit::StringGrid &table);
// One more than the largest placement number in use; 0 for an empty table.
int NextPlacementNumber(const formkit::StringGrid &table);
// How many placed pieces there are of each type (index 0 for type 1).
std::array<int, TypeCount> PlacedCounts(const formkit::StringGrid &table);

// The cells of the designer's board, [column][row]: "N" where no piece lies,
// else the placement number of the last piece drawn there. Squares off the
// board are left out.
using SolutionGrid = std::array<std::array<QString, BoardCells>, BoardCells>;
SolutionGrid SolutionFromPieces(const std::vector<PieceRow> &pieces);
// The board cell of each square of piece, as the editor's picture draws it.
std::vector<QPoint> SquareCells(const PieceRow &piece);
// The box of the covered cells (x columns, y rows); empty when none is.
QRect FigureBox(const SolutionGrid &grid);

} // namespace activities::penta
