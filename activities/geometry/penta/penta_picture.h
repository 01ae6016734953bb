#pragma once
// The pictures of the pentomino editor and designer: the piece set beside
// the counts, the board with the laid-out pieces, the designer's board and
// stock, and one placed piece.

#include "penta_shapes.h"

#include <QColor>
#include <QImage>

#include <array>
#include <vector>

namespace formkit {
class Form;
}

namespace activities::penta {

// The fill of each type (index 0 for type 1): one colour for all, or each its own.
using PieceColours = std::array<QColor, TypeCount>;
PieceColours PieceColoursOf(const formkit::Form &form);
QColor ButtonColour(const formkit::Form &form, const QString &name);

struct BoardLook
{
    QColor grid;
    int lineWidth = 1;
    bool lines = true; // lines, or dots at the crossings
};
BoardLook BoardLookOf(const formkit::Form &form);

// The twelve pieces, each with its number, as the editor shows them beside
// their counts.
QImage PieceSetPicture();
// The editor's 401 x 401 board: the grid, each piece's squares where its row
// places them, and an outline wherever a piece meets the empty board, the
// board's edge or another piece.
QImage BoardPicture(const std::vector<PieceRow> &pieces, const BoardLook &look,
                    const PieceColours &colours, const QColor &outline);
// The designer's 718 x 401 board and stock: a sample of every type whose
// stock is above zero.
QImage BoardAndStockPicture(const BoardLook &look, const PieceColours &colours,
                            const std::array<int, TypeCount> &stock);
// One piece's picture, as large as its squares.
QImage PieceImage(const Matrix &matrix, const QColor &fill);

} // namespace activities::penta
