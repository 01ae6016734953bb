/*
 * Holds the twelve shapes and the arithmetic around them: turning and mirroring matrices, placing
 * pieces on the board, and converting table rows to pieces and pieces to a solution grid. Data
 * runs from the table through ReadPieceRow and PlacedPieces to SolutionFromPieces, and FigureBox
 * then measures the result. Matrices are indexed row first and the solution grid column first. A
 * piece's position always refers to its occupied squares, not to its 5 x 5 matrix, so blank rows
 * and columns don't shift it.
 */
#include "penta_shapes.h"

#include "formkit/widgets.h"

#include <algorithm>

namespace activities::penta {

namespace {

// One row for each type, in type order. The page's text is kept apart from the base shape and may
// differ: type 9 has its corner at the top right in base and at the top left in pageText. A
// changed shape has to be edited in both.
struct TypeRow
{
    const char *base;      // the five rows, top first
    const char *pageText;  // the page's start orientation
    QPoint stock;
    QPoint label;
};

// clang-format off
const TypeRow types[TypeCount] = {
    {"00000" "00000" "11111" "00000" "00000", "=[[0,0,0,0,0],[0,0,0,0,0],[1,1,1,1,1],[0,0,0,0,0],[0,0,0,0,0]];", {420, 0}, {530, 40}},
    {"11110" "10000" "00000" "00000" "00000", "=[[1,1,1,1,0],[1,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {420, 30}, {530, 80}},
    {"11110" "01000" "00000" "00000" "00000", "=[[1,1,1,1,0],[0,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {420, 80}, {530, 120}},
    {"10000" "11000" "11000" "00000" "00000", "=[[1,0,0,0,0],[1,1,0,0,0],[1,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {420, 130}, {456, 168}},
    {"01000" "11000" "10000" "10000" "00000", "=[[0,1,0,0,0],[1,1,0,0,0],[1,0,0,0,0],[1,0,0,0,0],[0,0,0,0,0]];", {480, 110}, {528, 168}},
    {"10000" "11100" "10000" "00000" "00000", "=[[1,0,0,0,0],[1,1,1,0,0],[1,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {420, 200}, {456, 240}},
    {"11100" "10100" "00000" "00000" "00000", "=[[1,1,1,0,0],[1,0,1,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {420, 270}, {496, 312}},
    {"01000" "11100" "01000" "00000" "00000", "=[[0,1,0,0,0],[1,1,1,0,0],[0,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {420, 320}, {496, 368}},
    {"00111" "00001" "00001" "00000" "00000", "=[[1,1,1,0,0],[1,0,0,0,0],[1,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {560, 0}, {632, 40}},
    {"00100" "11100" "10000" "00000" "00000", "=[[0,0,1,0,0],[1,1,1,0,0],[1,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {560, 70}, {632, 120}},
    {"01100" "11000" "01000" "00000" "00000", "=[[0,1,1,0,0],[1,1,0,0,0],[0,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {560, 140}, {632, 192}},
    {"10000" "11000" "01100" "00000" "00000", "=[[1,0,0,0,0],[1,1,0,0,0],[0,1,1,0,0],[0,0,0,0,0],[0,0,0,0,0]];", {560, 210}, {632, 248}},
};
// clang-format on

const TypeRow &typeRow(int type)
{
    // A type out of range gets the nearest row, 0 the first and 13 the last, so the array is never
    // read outside its bounds.
    return types[std::clamp(type, 1, TypeCount) - 1];
}

// On failure the value becomes 0 and doesn't keep what it held, so callers set a default after a
// failed call, not before. Blank text and numbers too large for an int fail as well.
bool parseWhole(const QString &text, int *value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

Matrix BaseMatrix(int type)
{
    Matrix m{};
    const char *cells = typeRow(type).base;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            m[r][c] = cells[5 * r + c] == '1' ? 1 : 0;
    return m;
}

QString PageMatrixText(int type)
{
    return QString::fromLatin1(typeRow(type).pageText);
}

// A quarter turn clockwise: the top row becomes the right column. The squares aren't moved back to
// the matrix's corner, so a piece may end up anywhere in the 5 x 5; SquaresBox finds it again.
Matrix Rotated(const Matrix &m)
{
    Matrix out{};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            out[r][c] = m[4 - c][r];
    return out;
}

Matrix MirroredLeftRight(const Matrix &m)
{
    Matrix out{};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            out[r][c] = m[r][4 - c];
    return out;
}

Matrix MirroredTopBottom(const Matrix &m)
{
    Matrix out{};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            out[r][c] = m[4 - r][c];
    return out;
}

// Columns are x and rows are y. Without squares the box is null, with right and bottom at -1, so
// loops running from left to right inclusive do nothing.
QRect SquaresBox(const Matrix &m)
{
    QRect box;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (m[r][c] == 1)
                box = box.united(QRect(c, r, 1, 1));
    return box;
}

// Counts occupied columns and rows; k serves as the column in one test and the row in the other.
// Type 5 fills 2 columns and 4 rows. With no empty line between squares this equals the size of
// SquaresBox.
QSize PictureSize(const Matrix &m)
{
    int columns = 0;
    int rows = 0;
    for (int k = 0; k < 5; ++k) {
        bool column = false;
        bool row = false;
        for (int j = 0; j < 5; ++j) {
            column = column || m[j][k] == 1;
            row = row || m[k][j] == 1;
        }
        columns += column ? 1 : 0;
        rows += row ? 1 : 0;
    }
    return {CellSize * columns, CellSize * rows};
}

QPoint StockOrigin(int type)
{
    return typeRow(type).stock;
}

QPoint CountLabelPlace(int type)
{
    return typeRow(type).label;
}

// Tests the sample's whole box, including its empty corners, but not the box's border pixels.
// Stock counts aren't consulted, and 0 means no type was hit.
int StockTypeAt(QPoint point)
{
    for (int type = 1; type <= TypeCount; ++type) {
        const QPoint origin = StockOrigin(type);
        const QSize size = PictureSize(BaseMatrix(type));
        if (point.x() > origin.x() && point.x() < origin.x() + size.width() &&
            point.y() > origin.y() && point.y() < origin.y() + size.height())
            return type;
    }
    return 0;
}

// Rounds to the nearest cell edge: two and a half cells leave half a cell over and give three.
// Negative offsets pass unchanged. The cap on k makes everything beyond the last cell end at its
// far edge.
int SnapOffset(int offset)
{
    if (offset < 0)
        return offset;
    const int k = std::min(offset / CellSize, BoardCells - 1);
    return offset - CellSize * k < CellSize / 2 ? CellSize * k : CellSize * k + CellSize;
}

// Only the right and bottom edges count; a position left of or above the board doesn't leave it.
bool LeavesBoard(int left, int top)
{
    return left >= BoardSize || top - BoardTop >= BoardSize;
}

// The size must not exceed the board: std::clamp is undefined when its upper limit is below the
// lower one.
QPoint KeptOnBoard(QPoint position, QSize size)
{
    return {std::clamp(position.x(), 0, BoardSize - size.width()),
            std::clamp(position.y(), BoardTop, BoardTop + BoardSize - size.height())};
}

// Columns are: 0 the placement number, 1 the type, 2 to 26 the matrix row by row, 27 left, 28 top.
// Without a valid number and type the row is no piece, while a bad position falls back to the
// board's top left corner.
std::optional<PieceRow> ReadPieceRow(const formkit::StringGrid &table, int row)
{
    PieceRow piece;
    if (table.cell(0, row).trimmed().isEmpty() || !parseWhole(table.cell(0, row), &piece.number) ||
        !parseWhole(table.cell(1, row), &piece.type) || piece.type < 1 || piece.type > TypeCount)
        return std::nullopt;
    // For k = 7, column 9 goes to matrix[1][2]. Whatever isn't "1" counts as empty.
    for (int k = 0; k < 25; ++k)
        piece.matrix[k / 5][k % 5] = table.cell(2 + k, row).trimmed() == QLatin1String("1") ? 1 : 0;
    if (!parseWhole(table.cell(27, row), &piece.left))
        piece.left = 0;
    if (!parseWhole(table.cell(28, row), &piece.top))
        piece.top = BoardTop;
    return piece;
}

// Uses the same columns as ReadPieceRow; the two must change together.
void WritePieceRow(formkit::StringGrid &table, int row, const PieceRow &piece)
{
    table.setCell(0, row, QString::number(piece.number));
    table.setCell(1, row, QString::number(piece.type));
    for (int k = 0; k < 25; ++k)
        table.setCell(2 + k, row, piece.matrix[k / 5][k % 5] ? QStringLiteral("1") : QStringLiteral("0"));
    table.setCell(27, row, QString::number(piece.left));
    table.setCell(28, row, QString::number(piece.top));
}

// Keeps the table's order, which decides who wins where pieces overlap.
std::vector<PieceRow> PlacedPieces(const formkit::StringGrid &table)
{
    std::vector<PieceRow> pieces;
    for (int row = 0; row < table.rowCount(); ++row)
        if (std::optional<PieceRow> piece = ReadPieceRow(table, row))
            pieces.push_back(*piece);
    return pieces;
}

// One above the highest number in use, not the number of rows: 0, 1 and 4 give 5. A reused number
// would make two pieces look like one in the solution grid. An empty table gives 0.
int NextPlacementNumber(const formkit::StringGrid &table)
{
    int next = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        int number = 0;
        if (!table.cell(0, row).trimmed().isEmpty() && parseWhole(table.cell(0, row), &number))
            next = std::max(next, number + 1);
    }
    return next;
}

// Looks only at the type column, so a row counts here even if its number can't be read.
std::array<int, TypeCount> PlacedCounts(const formkit::StringGrid &table)
{
    std::array<int, TypeCount> counts{};
    for (int row = 0; row < table.rowCount(); ++row) {
        int type = 0;
        if (parseWhole(table.cell(1, row), &type) && type >= 1 && type <= TypeCount)
            ++counts[type - 1];
    }
    return counts;
}

std::vector<QPoint> SquareCells(const PieceRow &piece)
{
    std::vector<QPoint> cells;
    const QRect box = SquaresBox(piece.matrix);
    for (int c = box.left(); c <= box.right(); ++c)
        for (int r = box.top(); r <= box.bottom(); ++r)
            if (piece.matrix[r][c] == 1) {
                // The occupied box starts at the piece's position, as in drawSquares. Since
                // division truncates toward zero, a square less than one cell beyond the left or
                // top edge still lands in cell 0.
                const int x = piece.left + CellSize * (c - box.left());
                const int y = piece.top - BoardTop + CellSize * (r - box.top());
                // Truncated toward zero, as the editor's picture places them.
                cells.emplace_back(x / CellSize, y / CellSize);
            }
    return cells;
}

// Squares off the board are dropped, and on a shared cell the later piece replaces the earlier.
// "N" marks an empty cell and can't clash with a number's text.
SolutionGrid SolutionFromPieces(const std::vector<PieceRow> &pieces)
{
    SolutionGrid grid;
    for (auto &column : grid)
        column.fill(QStringLiteral("N"));
    for (const PieceRow &piece : pieces)
        for (const QPoint &cell : SquareCells(piece))
            if (cell.x() >= 0 && cell.x() < BoardCells && cell.y() >= 0 && cell.y() < BoardCells)
                grid[cell.x()][cell.y()] = QString::number(piece.number);
    return grid;
}

// Squares at (3, 2) and (5, 3) give a box 3 wide and 2 high. An untouched grid gives an empty box,
// which the page code takes as no figure.
QRect FigureBox(const SolutionGrid &grid)
{
    QRect box;
    for (int x = 0; x < BoardCells; ++x)
        for (int y = 0; y < BoardCells; ++y)
            if (grid[x][y] != QLatin1String("N"))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace activities::penta
