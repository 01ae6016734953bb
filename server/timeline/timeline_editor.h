#pragma once

// The timeline editor "STimeLineW": the server page frame (users folder, page
// title, heading, background, statement) and the site's settings (tab
// ContidoInicial), the widget's bands, limits and event bubbles (TabSheet1),
// and the texts and style of the pupils' entry page (EtiquetaMensaxe).

#include <QString>

namespace formkit {
class Form;
}

namespace server::timeline {

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateEditor();
// The project save: both statements and the background under "#imaTime#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// Which band, limit and link controls are shown and enabled, from the
// current choices; run when the form is made and after a project is opened.
void ShowControlStates(formkit::Form &form);

// The band heights: the visible bands' heights add up to 100; a value that
// a spin edit clamps runs that edit's own handler in turn.
void UpDown23Change(formkit::Form &form);
void UpDown24Change(formkit::Form &form);
void UpDown25Change(formkit::Form &form);
// The second and third band shown or hidden, heights adjusted.
void ComboBox8Change(formkit::Form &form);
void ComboBox9Change(formkit::Form &form);
// The date limits: an end limit needs a start limit; minimums only rise.
void IniciarClick(formkit::Form &form);
void PanelIntentosRematarClick(formkit::Form &form);
void PosiIniClick(formkit::Form &form);
void UpDown6Change(formkit::Form &form);
void PonDiscuteClick(formkit::Form &form);

} // namespace server::timeline
