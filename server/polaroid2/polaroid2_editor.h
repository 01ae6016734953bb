#pragma once

// The photo-wall editor "SPolaroid2W": the wall-page shell (server/wall) with
// the limits and the rich-text toolbar, the photos on the wall and the opened
// photo (Contorno), and the texts and style of the photo dialogs (PWeb).

#include <QString>

namespace formkit {
class Form;
}

namespace server::wall {
struct WallShellOptions;
}

namespace server::polaroid2 {

// The shell's parameters for this type.
const server::wall::WallShellOptions &PolaroidShell();

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateEditor();
// The show steps of the shell; the file field's label takes its key's text again.
void FormShow(formkit::Form &form);
// The project save: the statement, EditFondoNote, FondoContent and FondoModal under "#imaPolaroid#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// The toolbar dialog on CKEditorTabla; a height that is no number is refused first.
void SpeedButton14Click(formkit::Form &form);

} // namespace server::polaroid2
