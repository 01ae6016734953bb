#pragma once

// The comments page editor "ScomentariosW": the server page frame (users
// folder, page and heading settings), the comment area's look, the seed
// entries, the page's labels and the default avatar.

#include <QString>

namespace formkit {
class Form;
}

namespace server::comentarios {

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateEditor();
// The project save: the statement and the four pictures under "#imacoment#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// Shows the default avatar (avatarFile, else the installation's) in "avatar".
void ShowAvatar(formkit::Form &form);
// The seed list's buttons: empty the selected row, move it up, move it down.
void ClearSeedRow(formkit::Form &form);
void MoveSeedUp(formkit::Form &form);
void MoveSeedDown(formkit::Form &form);

} // namespace server::comentarios
