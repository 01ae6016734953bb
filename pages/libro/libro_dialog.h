#pragma once
// The page dialog of the flip book: one page's text (rich text with typed
// markers for its media), six pictures, an embedded fragment, twelve sounds,
// a video, seven links, its own background and header switch, or a blank
// page. It is filled from the page's row of the editor's grids and writes the
// row back on accept; cancel writes nothing.

#include "libro_record.h"
#include "shell/modal_form.h"

namespace shell {
class TKMemoFrame;
}

namespace pages {

class TMLibroW;

class TPonLibroW : public shell::ModalForm
{
    Q_OBJECT
public:
    // row: the page's row (page number - 1).
    TPonLibroW(TMLibroW &editor, int row);

    shell::TKMemoFrame *PageTextFrame() const { return m_frame; }
    // Hides the text and the media tabs of a blank page.
    void ShowPageKind();
    // Picture k from a chosen file: a copy in the working folder under a name
    // no other file has, with the size spins brought down to the picture.
    void PickPicture(int k, const QString &file);
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    void build();
    void fill(const libro::BookPage &page);
    libro::BookPage collect() const;
    void loadText(const QString &path);
    TMLibroW &m_editor;
    int m_row;
    shell::TKMemoFrame *m_frame = nullptr;
};

} // namespace pages
