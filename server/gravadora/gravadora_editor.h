#pragma once

// The recorder editor "SGravadoraW": the wall-page shell (server/wall) with
// the public or private list and the teacher's answers on the first tab, the
// limits, the recordings' tiles and the recorder dialog's texts (Contorno),
// and the job dialog's texts (PWeb).

#include <QString>

namespace formkit {
class Form;
}

namespace server::wall {
struct WallShellOptions;
}

namespace server::gravadora {

const server::wall::WallShellOptions &RecorderShell();

formkit::Form *CreateEditor();
// The show steps of the shell, the teachers' box caption, then LPublicClick.
void FormShow(formkit::Form &form);
// The project save: the statement, EditFondoNote, EditFondoNote1 and FondoModal under "#imaGravadora#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A public list offers the teachers' answer to visitors; a private one may
// show each pupil only their own recordings.
void LPublicClick(formkit::Form &form);

} // namespace server::gravadora
