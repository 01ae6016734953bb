#pragma once
// The Blockly geometry editor: how the surface is drawn (its size, the grid
// points, the line, the step), where and in which heading the turtle starts,
// and the mode: free drawing, or a closed figure judged against the author's
// conditions (sides, regular polygon, kind of figure, perimeter, area). The
// blocks the learner gets and the workspace are shared with the movement.

#include "formkit/form.h"

#include <QString>
#include <span>

class QShowEvent;

namespace activities {

namespace blockly_geometria {

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// The controls the conditions mode enables and the drawing mode disables
// (besides showing the conditions group): the time and attempts groups and
// the success, time-out and attempts-exhausted messages.
std::span<const char *const> ConditionsModeControls();

// Whether the editor is in conditions mode (TipoAcGeo item 1).
bool ConditionsMode(const formkit::Form &form);

} // namespace blockly_geometria

class TBlockly_geometriaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TBlockly_geometriaW(QWidget *parent = nullptr);

    void FormShow();
    // The mode switch: the conditions shown and their settings enabled in
    // conditions mode, hidden and disabled (keeping their values) in drawing mode.
    void TipoAcGeoClick();
    // The regular-polygon option is offered only above four sides.
    void NLadosChange();
    void CorLineaColorChanged();
    void CorPuntoColorChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
};

} // namespace activities
