#pragma once

// The sticky-notes editor "SStickyW": the wall-page shell (server/wall) with
// the wall's view, limits and order (Contorno) and the texts and style of the
// new-note and delete dialogs (PWeb).

#include <QString>

namespace formkit {
class Form;
}

namespace server::wall {
struct WallShellOptions;
}

namespace server::sticky {

// The shell's parameters for this type.
const server::wall::WallShellOptions &StickyShell();

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateEditor();
// The show steps of the shell and the wall's own captions and views.
void FormShow(formkit::Form &form);
// The project save: the statement, EditFondoNote and FondoModal under "#imaSticky#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// The view of the wall: "Sticky" shows GSticky, "Tabs" GTabs.
void RGTiposClick(formkit::Form &form);

} // namespace server::sticky
