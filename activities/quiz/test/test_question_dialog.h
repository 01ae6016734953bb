#pragma once
// The test's question dialog: one row of the editor's question grid, with the
// question, ten right and ten wrong answers, the error text, the picture with
// its description, the question's sounds and videos and its information text.
// Accept writes the whole row back into the grid; cancel leaves it as it was.

#include "shell/modal_form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace activities {

class TATestW;

class TCompletaTextW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TCompletaTextW(TATestW &editor);

    // The fields from the editor's grid row.
    void loadRow(int row);

    // Writes the row and closes; a "~" in the question or an answer (the
    // grid's own separator) is refused with a message and the dialog stays.
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void Alter1EscolleClick();
    void g1Change();
    void Label10Click();
    void ImaxenVEscolle7Click();
    void ImaxenVEscolle6Click();
    void ImaxenVEscolle14Click();
    void ImaxenVEscolle15Click();

private:
    QLineEdit *edit(const char *name) const;

    TATestW &m_editor;
    QPlainTextEdit *m_question;
    QPlainTextEdit *m_alt;
    QPlainTextEdit *m_info;
    QLabel *m_row;
    QLabel *m_dimensions;
    QLabel *m_weight;
};

} // namespace activities
