#pragma once
// The gap-text entry dialog: one text of the editor with its "$" gaps, the
// answer grid (each gap's answer, further answers, help), the text's sound,
// its picture with size, side, description and information text, and its
// column count. Accept writes the whole slot back into the editor.

#include "shell/modal_form.h"

class QLabel;
class QPlainTextEdit;

namespace formkit {
class ImageView;
class StringGrid;
} // namespace formkit

namespace activities {

class TACompletaW;

class TponCompletaW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TponCompletaW(TACompletaW &editor);

    // The editor's slot the dialog edits (1 to 4).
    int TextNumber = 1;
    // Fills the fields from slot TextNumber of the editor.
    void loadSlot();

    // The gaps' answers into column 0 of the grid; the other columns stay on
    // their rows.
    void ExtractGaps();
    // Trims the text and checks its gaps: an odd "$" count, a blank gap or more
    // gaps than the grid has rows are refused with a message (the focus back
    // in the text). False when refused.
    bool Memo1Exit();
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void Alter1EscolleClick();
    void PalabraBorrarClick();
    void g1Change();
    void aliLeftClick();
    void Label10Click();
    void ImaxenVEscolle7Click();
    void ImaxenVEscolle6Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPicture();

    TACompletaW &m_editor;
    QPlainTextEdit *m_text;
    QPlainTextEdit *m_alt;
    QPlainTextEdit *m_info;
    formkit::StringGrid *m_grid;
    formkit::ImageView *m_picture;
    QLabel *m_dimensions;
    QLabel *m_weight;
    bool m_checking = false;
};

} // namespace activities
