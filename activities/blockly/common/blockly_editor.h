#pragma once
// What the editors of the two Blockly activities (movement on a board,
// geometry with a drawing turtle) share: the inner tabs of the Blockly
// workspace (its options, the blocks the learner gets and their texts), the
// points, the corner buttons, the acknowledgement of the Blockly library and
// the header. Each type is one row of BlocklyVariant; its own content (the
// board, the figure conditions) is the editor's.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <span>

class QGridLayout;

namespace shell {
struct ControlRow;
}

namespace activities::blockly {

// One Blockly activity type's row.
struct BlocklyVariant
{
    const char *typeCode;
    // The main window's menu entry whose caption titles the editor.
    const char *menuEntry;
    // The key the statement and message sounds are archived under.
    const char *mediaKey;
    // The controls of the block tabs (Movemento, TabSheet2 and, for the
    // movement, TabSheet3), in the project file's order.
    std::span<const shell::ControlRow> blockRows;
    // The largest grid spacing of the workspace.
    int spacingMaximum;
    // The editor's row of the shared editor controls.
    const ActivityEditorOptions *controls;
};

const BlocklyVariant &MoverVariant();
const BlocklyVariant &GeometryVariant();

// Builds the shared Blockly controls on form into content's grid: the
// points group and corner buttons at (row, column) and below them, the
// acknowledgement; the inner tabs PageControl2 across the grid's columns at
// tabsRow. Watches every control it makes for the author's changes.
void BuildBlocklyControls(formkit::Form &form, const BlocklyVariant &variant,
                          QGridLayout *content, int row, int column, int tabsRow);

// Builds the workspace options (the toolbox's colours, grid, zoom, sounds,
// block limit) into container on its tab "TabBlockly", which must exist, with
// their enabled states bound to "haiGrid" and "haiMax"; watches them for the
// author's changes.
void BuildWorkspaceOptions(formkit::Form &form, QWidget *container, int spacingMaximum);

// The showing steps the two editors share: the shared controls', the header
// titled by the type's menu entry, the workspace options' enabled states.
void ShowBlocklyEditor(formkit::Form &form, const BlocklyVariant &variant);

// The enabled states that follow from the workspace options (the grid group
// while "haiGrid" is ticked, the block limit while "haiMax" is).
void haiGridChange(formkit::Form &form);
void haiMaxChange(formkit::Form &form);

// The Blockly library's web site, which the acknowledgement links to.
inline const char *const BlocklySite = "https://developers.google.com/blockly";

} // namespace activities::blockly
