#pragma once
// The pentomino editor: the author chooses how many of each of the twelve
// pieces the page offers and their colours, the page's board, where the
// pieces wait, and, to have a figure rebuilt, lays it out in the board
// designer (a double click on the board picture) with its guide and
// miniature; or lets the learner cover the board freely.

#include "activities/common/activity_controls.h"
#include "activities/geometry/common/geometry_editor.h"
#include "formkit/form.h"
#include "penta_shapes.h"

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace penta {

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();
using geometry::RebuildsFigure;
// The solution as the board painter last drew it.
SolutionGrid &PentaSolutionGrid();

} // namespace penta

class TAPentaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAPentaW(QWidget *parent = nullptr);

    formkit::StringGrid *pezas() const { return m_table; }

    void FormShow();
    // Draws the board picture from "pezas", fills the solution grid and, when
    // the figure is to be rebuilt, sets the counts to the placed pieces.
    void PaintPentaBoard();
    void BaseDblClick();
    void CheckBox1Change();
    void PorSolClick();
    void TangraGuiaClick();
    void TangraLineaClick();
    void TangraRadioClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    void applyDependents();
    // Handlers meant for the author's changes stay silent until the editor
    // has been shown, so restoring a project runs none of them.
    void whileShowing(void (TAPentaW::*handler)());

    formkit::StringGrid *m_table = nullptr;
    bool m_showing = false;
};

} // namespace activities
