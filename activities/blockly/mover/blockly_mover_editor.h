#pragma once
// The Blockly movement editor: the author lays out a board of 10 x 10 cells
// (a start, an end and obstacles; the buttons around it turn a whole row or
// column into obstacles and back, a double click on a cell opens the cell
// dialog), how it is drawn and where the figure looks at first, and, with the
// other Blockly activity, the blocks the learner gets and the workspace.

#include "formkit/form.h"

#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace blockly_mover {

// The board's cell texts.
inline const QString StartCell = QStringLiteral("\u279C");
inline const QString EndCell = QStringLiteral("\u274D");
inline const QString ObstacleCell = QStringLiteral("X");
inline constexpr int BoardSize = 10;

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// The board's buttons: column c (0 to 9) from left to right, row r from the top.
const char *ColumnButton(int c);
const char *RowButton(int r);

} // namespace blockly_mover

class TBlockly_moverW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TBlockly_moverW(QWidget *parent = nullptr);

    formkit::StringGrid *tablaDatos() const { return m_board; }

    void FormShow();
    // Every cell of the column (row) that is neither start nor end becomes
    // an obstacle when empty and empty otherwise.
    void ToggleBoardColumn(int column);
    void ToggleBoardRow(int row);
    // Opens the cell dialog on the board's current cell.
    void tablaDatosDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();

    formkit::StringGrid *m_board = nullptr;
};

} // namespace activities
