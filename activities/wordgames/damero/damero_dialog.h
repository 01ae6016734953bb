#pragma once
// The damero's entry dialog: the phrase and the twenty definitions with their
// answers, all at once. Accepting writes every row of the editor's pairs and
// its phrase; a row with only one of its two texts is refused, since the page
// pairs each definition with its own answer.

#include "shell/modal_form.h"

class QLineEdit;
class QPlainTextEdit;

namespace activities {

class TADameroW;

class TPonDameroW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonDameroW(TADameroW &editor);

    // The fields from the editor's phrase and pairs.
    void MostraDatos();
    void PalabraAceptarClick();
    void PalabraCancelarClick();

    QPlainTextEdit *Frase() const { return m_phrase; }
    QLineEdit *definition(int n) const;
    QLineEdit *answer(int n) const;

private:
    TADameroW &m_editor;
    QPlainTextEdit *m_phrase = nullptr;
};

} // namespace activities
