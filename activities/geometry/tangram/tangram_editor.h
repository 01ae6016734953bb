#pragma once
// The tangram editor: the author designs a figure of the seven pieces (a
// double click on the preview opens the designer), chooses whether the page
// shows it as a translucent guide and as a miniature, the pieces' colours
// and the play area's grid, or lets the learner compose freely.

#include "activities/common/activity_controls.h"
#include "activities/geometry/common/geometry_editor.h"
#include "formkit/form.h"

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace tangram {

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

using geometry::RebuildsFigure;

} // namespace tangram

class TATangramW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TATangramW(QWidget *parent = nullptr);

    formkit::StringGrid *puntosTabla() const { return m_grid; }

    void FormShow();
    // Draws the preview from the shared piece table and writes the table
    // into "puntosTabla".
    void PaintTangramFigure();
    // Reads "puntosTabla" into the shared piece table.
    void LoadTangramPieces();

    void TangraRadioClick();
    void BaseDblClick();
    void SpeedButton2Click();
    void TangraGuiaMouseUp();
    void PorSolClick();
    void TangraGuiaClick();
    void MiniaturaClick();
    void TangraLineaClick();
    void CheckColorClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    // The enabled and shown states that follow from the values, without
    // touching the saved flag (after a project has been restored).
    void applyDependents();

    formkit::StringGrid *m_grid = nullptr;
};

} // namespace activities
