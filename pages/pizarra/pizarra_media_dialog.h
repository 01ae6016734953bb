#pragma once
// The audio and video dialog of the whiteboard: one video or sound of the
// board (its file, the player's size, its title), written straight into the
// selected row of the editor's videos or sounds grid. The previous and next
// buttons store the row and step, so that several can be entered at once.

#include "shell/modal_form.h"

namespace formkit {
class StringGrid;
}

namespace pages {

class TMPizarraW;

class TPonAudioVideoW : public shell::ModalForm
{
    Q_OBJECT
public:
    // video: the dialog serves the videos grid (its sound part hidden), else
    // the sounds grid (its video part hidden).
    TPonAudioVideoW(TMPizarraW &editor, formkit::StringGrid &grid, bool video);

    enum class Step { None, Previous, Next };
    void StoreRow(Step step);
    void LoadRow();
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    void build();
    TMPizarraW &m_editor;
    formkit::StringGrid &m_grid;
    bool m_video;
};

} // namespace pages
