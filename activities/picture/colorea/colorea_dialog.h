#pragma once
// The colouring's legend dialog: the label a fill puts on the picture, either
// the selected entry's legend text or a short text of the author's own. The
// editor hands the legend text over in its hidden label "oculta" and reads the
// result back from it: cancelling empties it.

#include "shell/modal_form.h"

namespace activities {

class TAColoreaW;

class TLendaImaxeW : public shell::ModalForm
{
    Q_OBJECT
public:
    // colour: the selected entry's colour, shown on the swatch.
    TLendaImaxeW(TAColoreaW &editor, int colour);

    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    TAColoreaW &m_editor;
};

} // namespace activities
