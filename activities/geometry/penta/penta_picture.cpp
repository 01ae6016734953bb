/*
 * Paints the editor's and designer's images from piece matrices and the form's colours.
 * PieceColoursOf and BoardLookOf turn form fields into plain values, and the painting functions
 * work from those values alone. The two board pictures share drawGrid and drawSquares, which paint
 * into a painter the caller has set up. BoardPicture also takes its outlines from the solution
 * grid, so they follow the cells that are published and not the raw pixel positions.
 */
#include "penta_picture.h"

#include "formkit/form.h"
#include "formkit/widgets.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

namespace activities::penta {

namespace {

// Leaves room to the right of the board for the samples, whose origins start at x = 420.
constexpr int StockWidth = 718;

// The loops include the far edge, so the last line falls on pixel BoardSize; that is why the
// pictures are one pixel larger than the board. With dots the painter is left with the grid's
// brush, so callers set their own before filling squares.
void drawGrid(QPainter &painter, const BoardLook &look)
{
    painter.setPen(QPen(look.grid, look.lineWidth));
    if (look.lines) {
        for (int at = 0; at <= BoardSize; at += CellSize)
            painter.drawLine(at, 0, at, BoardSize);
        for (int at = 0; at <= BoardSize; at += CellSize)
            painter.drawLine(0, at, BoardSize, at);
        return;
    }
    painter.setBrush(look.grid);
    for (int i = 0; i <= BoardCells; ++i)
        for (int j = 0; j <= BoardCells; ++j)
            painter.drawEllipse(QRect(CellSize * i, CellSize * j, 2, 2));
}

// The origin is where the occupied box starts, not the 5 x 5 matrix. Type 1 has its squares in
// matrix row 2, yet they are drawn at origin.y because box.top() is subtracted. A matrix without
// squares has an empty box, and the loops don't run.
void drawSquares(QPainter &painter, const Matrix &matrix, QPoint origin)
{
    const QRect box = SquaresBox(matrix);
    for (int r = box.top(); r <= box.bottom(); ++r)
        for (int c = box.left(); c <= box.right(); ++c)
            if (matrix[r][c] == 1)
                painter.drawRect(origin.x() + CellSize * (c - box.left()),
                                 origin.y() + CellSize * (r - box.top()), CellSize, CellSize);
}

} // namespace

// A missing button gives the colour for value 0 instead of failing.
QColor ButtonColour(const formkit::Form &form, const QString &name)
{
    auto *button = form.find<formkit::ColorButton>(name);
    return formkit::toQColor(button ? button->buttonColor() : 0);
}

// Without the check box each type keeps its own colour, as when it is unchecked.
PieceColours PieceColoursOf(const formkit::Form &form)
{
    auto *one = form.find<QCheckBox>(QStringLiteral("CheckBox1"));
    PieceColours colours;
    for (int k = 1; k <= TypeCount; ++k)
        colours[k - 1] = ButtonColour(form, one && one->isChecked()
                                                ? QStringLiteral("FondoMostra1")
                                                : QStringLiteral("corp%1").arg(k));
    return colours;
}

// Missing fields fall back to the defaults of BoardLook: width 1 and lines.
BoardLook BoardLookOf(const formkit::Form &form)
{
    auto *width = form.find<QSpinBox>(QStringLiteral("anchoLinea"));
    auto *lines = form.find<QRadioButton>(QStringLiteral("RadioButton1"));
    return {ButtonColour(form, QStringLiteral("corRejilla")), width ? width->value() : 1,
            !lines || lines->isChecked()};
}

QImage PieceSetPicture()
{
    // Three rows of four, each piece in its base shape with its number.
    QImage picture(4 * 110, 3 * 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int type = 1; type <= TypeCount; ++type) {
        // Cells are 110 x 80 with a margin of 6. Type 7 is the third in the second row: 6 % 4 = 2
        // and 6 / 4 = 1, so it starts at (226, 86).
        const QPoint cell(((type - 1) % 4) * 110 + 6, ((type - 1) / 4) * 80 + 6);
        const Matrix matrix = BaseMatrix(type);
        const QRect box = SquaresBox(matrix);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(0xFF, 0x80, 0x00));
        for (int r = box.top(); r <= box.bottom(); ++r)
            for (int c = box.left(); c <= box.right(); ++c)
                if (matrix[r][c] == 1)
                    painter.drawRect(cell.x() + 13 * (c - box.left()),
                                     cell.y() + 13 * (r - box.top()), 13, 13);
        // The longest piece is five squares of 13, or 65 pixels, so a number at 70 stays clear of
        // it.
        painter.setFont(QFont(QStringLiteral("Sans"), 10, QFont::Bold));
        painter.drawText(QRect(cell.x() + 70, cell.y(), 30, 20), Qt::AlignLeft,
                         QString::number(type));
    }
    return picture;
}

// Each piece.type must lie in 1 to TypeCount, since it indexes the colours unchecked; rows from
// ReadPieceRow meet this.
QImage BoardPicture(const std::vector<PieceRow> &pieces, const BoardLook &look,
                    const PieceColours &colours, const QColor &outline)
{
    QImage picture(BoardSize + 1, BoardSize + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawGrid(painter, look);
    painter.setPen(QPen(look.grid, look.lineWidth));
    for (const PieceRow &piece : pieces) {
        painter.setBrush(colours[piece.type - 1]);
        // The stored top includes BoardTop while left counts from the board's edge, so only the
        // top is shifted.
        drawSquares(painter, piece.matrix, {piece.left, piece.top - BoardTop});
    }
    // Where pieces overlap, the later one wins both here and in the fills above, so outline and
    // colour agree. The outlines come last, or the squares would paint over them.
    const SolutionGrid grid = SolutionFromPieces(pieces);
    painter.setPen(QPen(outline, look.lineWidth + 1));
    // The bounds are tested before the grid is read, so neighbours beyond the edge count as
    // different and the board's rim gets its outline.
    const auto differs = [&](int i, int j, const QString &v) {
        return i < 0 || j < 0 || i >= BoardCells || j >= BoardCells ||
               grid[i][j] == QLatin1String("N") || grid[i][j] != v;
    };
    for (int i = 0; i < BoardCells; ++i)
        for (int j = 0; j < BoardCells; ++j) {
            const QString &v = grid[i][j];
            if (v == QLatin1String("N"))
                continue;
            const int x = CellSize * i;
            const int y = CellSize * j;
            // An edge between two pieces is drawn from both sides at the same place, which does no
            // harm; inside a piece the values are equal and nothing is drawn.
            if (differs(i - 1, j, v))
                painter.drawLine(x, y, x, y + CellSize);
            if (differs(i, j - 1, v))
                painter.drawLine(x, y, x + CellSize, y);
            if (differs(i + 1, j, v))
                painter.drawLine(x + CellSize, y, x + CellSize, y + CellSize);
            if (differs(i, j + 1, v))
                painter.drawLine(x, y + CellSize, x + CellSize, y + CellSize);
        }
    return picture;
}

QImage BoardAndStockPicture(const BoardLook &look, const PieceColours &colours,
                            const std::array<int, TypeCount> &stock)
{
    QImage picture(StockWidth, BoardSize + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawGrid(painter, look);
    painter.setPen(QPen(look.grid, look.lineWidth));
    for (int type = 1; type <= TypeCount; ++type) {
        // The stock decides only whether a sample appears; 1 and 5 look the same.
        if (stock[type - 1] < 1)
            continue;
        painter.setBrush(colours[type - 1]);
        drawSquares(painter, BaseMatrix(type), StockOrigin(type));
    }
    return picture;
}

QImage PieceImage(const Matrix &matrix, const QColor &fill)
{
    // A matrix without squares has size 0 x 0, and a painter can't work on a null image, so at
    // least one pixel is kept.
    const QSize size = PictureSize(matrix);
    QImage picture(size.expandedTo({1, 1}), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    const QRect box = SquaresBox(matrix);
    // A one-pixel pen draws a rectangle one pixel larger than its size; CellSize - 1 keeps the
    // right and bottom borders inside the image. The unfilled cells stay transparent, such as the
    // notch of type 7.
    for (int r = box.top(); r <= box.bottom(); ++r)
        for (int c = box.left(); c <= box.right(); ++c)
            if (matrix[r][c] == 1)
                painter.drawRect(CellSize * (c - box.left()), CellSize * (r - box.top()),
                                 CellSize - 1, CellSize - 1);
    return picture;
}

} // namespace activities::penta
