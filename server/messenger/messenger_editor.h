#pragma once

// The messenger editor "SmessengerW": the server page frame (users folder,
// page title and font, background), the avatars and colours of the page
// (tab Aspecto) and its texts and attachment types (tab Utilidades).

#include <QString>

namespace formkit {
class Form;
}

namespace server::messenger {

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateEditor();
// The project save: the two avatars under "#imaMessengerAvatar#" and the
// background under "#imaMessenger#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// The previews of the user and group avatars; without a picture the
// installation's and a box of 40 x 40.
void ShowAvatarImage(formkit::Form &form);
void ShowGroupAvatarImage(formkit::Form &form);
// The avatar pickers: a JPEG copied into the picked media folder under a name of its own.
void Alter1EscolleClick(formkit::Form &form);
void Alter1Escolle1Click(formkit::Form &form);
// The maximum attachment height applies while jpg or png is allowed.
void CheckBox1Click(formkit::Form &form);

} // namespace server::messenger
