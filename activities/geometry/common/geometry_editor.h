#pragma once
// What the editors of the geometry family share: both lay out a figure the
// learner rebuilds (or leave the play free), with the same mode choice, guide
// and miniature controls.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

namespace activities::geometry {

// The figure is to be rebuilt (mode 1), not composed or covered freely (mode 0).
bool RebuildsFigure(const formkit::Form &form);

// The choices of a radio group (the mode's by default) read as plain options
// under the group's caption.
void PlainModeChoices(formkit::Form &form, const char *group = "TangraRadio");

// What showing a geometry editor does before its own pictures: the shared
// controls, the first message and time choices when none is set, and the
// guide's solution option, where there is one, captioned as the last choice
// of what the time-out does.
void ShowGeometryEditor(formkit::Form &form, const ActivityEditorOptions &options);

// The guide's settings are open only while the guide is shown, and its outline
// colour only while its pieces are outlined.
void EnableGuideControls(formkit::Form &form);

} // namespace activities::geometry
