#pragma once

// The form designer "SFormularioW": the design tab (tool bar, add buttons,
// the design area holding the page and the seven hidden grids, the page
// panel) and the settings tab (bottom bar and menu, page header and
// statement, order of the answers, publishing, users site, the rich-text
// toolbar's grid).

#include <QString>

namespace formkit {
class Form;
}

namespace server::formulario {

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateEditor();
// Shown by the main window, or after a project was opened: the order list
// and the design surface are rebuilt from the grids.
void ShowEditor(formkit::Form &form);
// The project save: the statement, both background pictures under
// "#imaForm#" and the pictures of the images under "#imaFormIma#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// The caption shortened after its colon: the text up to the character that
// follows its last colon but one place before the end; a text with no colon
// there stays whole.
QString CaptionUpToColon(const QString &text);

} // namespace server::formulario
