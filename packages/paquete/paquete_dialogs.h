#pragma once
// The package editor's modal dialogs. Each writes straight into the editor's
// grids and keeps no state between two openings.

namespace packages {

class TAPaqueteW;

// The activity entry dialog on all 30 rows of TablaArquivos.
void RunActivityDialog(TAPaqueteW &editor);
// The menu item dialog on row of the menu "0" (main) or "1" (side).
void RunMenuItemDialog(TAPaqueteW &editor, const char *menu, int row);
// The media segment dialog on TablaMedia's selected row.
void RunMediaDialog(TAPaqueteW &editor);

} // namespace packages
