#pragma once

// The file exchange editor "XArquivosW": the site, users folder, page header,
// dialog box, allowed files, folders, quotas and tabs (tab ContidoInicial), and
// the titles of the page's buttons, its dialogs, the upload and the recorder
// (EtiquetaMensaxe).

#include <QString>

namespace formkit {
class Form;
}

namespace server::xarquivos {

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateEditor();
// The project save: the header's and the dialog's background pictures under "#imaXAr#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// What the form does each time it is shown (also after a project was opened): the first tab and
// the header group's rows. The texts a project restored stay as they are.
void ShowForm(formkit::Form &form);

// The header group shows all its rows with mostraCabeceira ticked, only its first row without.
void MostraCabeceiraClick(formkit::Form &form);
// The picture of an extension group: ticks every box of the group when its first box is not
// ticked, else unticks them all. group is the button's name (Image3, Image7, ...).
void ToggleExtensionGroup(formkit::Form &form, const QString &group);

} // namespace server::xarquivos
