#pragma once
// The symmetry editor: the author draws a figure of squares and half-square
// triangles in colours on a 10 x 10 grid (a double click on either picture
// opens the drawing dialog) and chooses a reflection, a translation or a
// rotation; the editor shows the figure and, beside it, what the
// transformation makes of it, which the learner draws on the page.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"
#include "simetria_figure.h"

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace simetria {

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

// The drawing as the editor's grids hold it.
Figure ModelFigure(const formkit::Form &form);
// The transformation its choices name.
Transformation TransformationOf(const formkit::Form &form);
// The drawing under the transformation, computed from the grids and choices.
Figure ComputeSolutionFigure(const formkit::Form &form);

} // namespace simetria

class TASimetriaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TASimetriaW(QWidget *parent = nullptr);

    formkit::StringGrid *parrilla() const { return m_codes; }
    formkit::StringGrid *cores() const { return m_colours; }

    void FormShow();
    // Repaints both pictures from the grids: the drawing, and the solution
    // beside it, with the centre cross for a rotation.
    void PaintSymmetryGrids();
    void BaseDblClick();
    void TipoSimetriaClick();
    void GradosChange();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();

    formkit::StringGrid *m_codes = nullptr;
    formkit::StringGrid *m_colours = nullptr;
    bool m_showing = false;
};

} // namespace activities
