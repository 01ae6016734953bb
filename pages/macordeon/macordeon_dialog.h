#pragma once

// The dialog in which the author edits one panel of a tabs and accordion
// page: its label and its content, one of the seven kinds. Accepting writes
// the panel into the editor's list and its content row.

#include "shell/modal_form.h"

namespace pages {

class TMAcordeonW;

class TPonMAcordeonW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonMAcordeonW(TMAcordeonW &editor);

    // The panel in row of the editor's list, its content from "datos".
    void fillFromPanel(int row);
    // A new panel of this number, a web address to begin with.
    void startPanel(int number);

    void PalabraAceptarClick();
    void PalabraCancelarClick() { closeForm(); }

private:
    void showKind(int kind);
    TMAcordeonW &m_editor;
};

} // namespace pages
