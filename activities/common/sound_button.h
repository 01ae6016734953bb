#pragma once
// The play-sound button that pages show beside an item's sounds: its picture
// is the author's (field botonSonsArquivo, shown at botonSonsAncho x
// botonSonsAlto pixels) or, when that field is empty, the standard icon at
// 16 x 16. The editors that offer it preview it in imageBotonSons.

#include <QString>

namespace formkit {
class Form;
} // namespace formkit

namespace activities {

// Shows the button's picture in the preview.
void ShowSoundButtonIcon(formkit::Form &form);

// The author picks the button's picture with the program's open dialog
// `dialogName`; the picture is copied into the working folder under a name of
// its own (one of the same name from elsewhere keeps its own copy) and shown.
void PickSoundButtonPicture(formkit::Form &form, const QString &dialogName);
// The author clears the button's picture: pages show the standard icon again.
void ClearSoundButtonPicture(formkit::Form &form);

// Writes the button's picture into mediaFolder under name: the author's,
// scaled to its size, or the standard icon (also when the author's can no
// longer be read).
void CopySoundButtonPicture(const formkit::Form &form, const QString &mediaFolder,
                            const QString &name);

} // namespace activities
