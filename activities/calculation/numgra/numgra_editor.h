#pragma once
// The number crossword editor: a square board of n x n cells (n even, 4 to
// 12) whose even rows and even columns are small calculations, numbers
// alternating with operators, their results in the last row and column. The
// board lives in two hidden grids: Chivata holds every cell's text (the
// solution), Mostrar whether the learner supplies the cell ("S") or sees it
// ("N"). Cells are edited in the cell dialog (TPonNumGraW) opened by a press
// on the board's picture "base"; grid cells are addressed column first.

#include "formkit/form.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QShowEvent;

namespace formkit {
class ImageView;
class StringGrid;
} // namespace formkit

namespace activities {

namespace numgra {

// The hidden grids hold 16 x 16 cells, more than the largest board.
inline constexpr int GridSize = 16;
inline constexpr int MinSize = 4;
inline constexpr int MaxSize = 12;

enum class CellKind { Number, Operator, Void, Result, Outside };
// The kind of cell (column, row) on a board of n x n.
CellKind KindOf(int column, int row, int n);
bool IsOperator(const QString &text);

// A number as the board writes it: the general form with at most 15
// significant digits, "." as decimal separator ("3.5", "0.333333333333333").
QString NumberText(double value);

// The value of a line of the board, items number, operator, number, ...:
// powers first, then divisions, multiplications, subtractions and additions,
// each kind from left to right, every intermediate result passed through its
// text. None when the line cannot be computed: a division by zero, a value
// that is not finite, an item that is no number or an unknown operator.
std::optional<double> EvaluateOperations(const QStringList &items);

// The board's size, from "subeFilas".
int BoardSize(const formkit::Form &form);
// The items of row or column k (an even index) of the solution grid.
QStringList RowItems(const formkit::StringGrid &solution, int row, int n);
QStringList ColumnItems(const formkit::StringGrid &solution, int column, int n);
// Every row and every column of the board computes.
bool BoardComputes(const formkit::Form &form);
// Cells the learner supplies on the page (number or operator cells whose
// flag is not "N").
int AskedCellCount(const formkit::Form &form);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace numgra

class TANumGraW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TANumGraW(QWidget *parent = nullptr);

    formkit::StringGrid *Chivata() const { return m_solution; }
    formkit::StringGrid *Mostrar() const { return m_shown; }
    formkit::ImageView *base() const { return m_base; }
    // The selected cell, counted from 1; (99, 99) for none.
    QPoint selectedCell() const { return m_selected; }

    void FormShow();
    // Writes the flags of Mostrar for the chosen way of asking (PNumSol).
    void SetAskedCells();
    // Completes Chivata (defaults and results) and draws the board on base.
    void DrawBoard();
    // A press at (x, y) of base: selects the cell there and opens the cell
    // dialog on it (not on a void or result cell).
    void baseMouseDown(int x, int y);
    // The arrow keys on base: the selection moves by a step, within the board.
    void MoveSelection(int columns, int rows);
    // Opens the cell dialog on the selected cell (not on a void or result cell).
    void OpenSelectedCell();
    void subeFilasChange();
    void PNumSolClick();

    // Where the board starts on base and the pitch of its cells.
    static constexpr int Origin = 25;
    static constexpr int Pitch = 34;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    void setDefaultsByParity();

    formkit::StringGrid *m_solution = nullptr;
    formkit::StringGrid *m_shown = nullptr;
    formkit::ImageView *m_base = nullptr;
    QPoint m_selected{99, 99};
};

} // namespace activities
