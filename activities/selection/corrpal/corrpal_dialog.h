#pragma once
// The word-correction dialog: the author types the sentence, sees it cut into
// its words in a two-column list and types beside each wrong word its right
// form. A right form belongs to its row number, not to its word. Accept
// writes the sentence and the list straight into the editor; cancel writes
// nothing.

#include "shell/modal_form.h"

class QPlainTextEdit;

namespace formkit {
class StringGrid;
}

namespace activities {

class TACorrPalW;

class TPonCorrPalW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonCorrPalW(TACorrPalW &editor);

    QPlainTextEdit *Frase() const { return m_sentence; }
    formkit::StringGrid *Lista() const { return m_list; }

    // Takes the editor's sentence, headings and word list.
    void Fill();
    // Cuts the sentence into the list's first column and checks it: false
    // (after an error message, the focus on the sentence) for no sentence or
    // one its page could not show (corrpal::SentenceProblem).
    bool ParseSentence();
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    // The list's first column: the words of the sentence as it stands.
    void listWords();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuse(const QString &text);

    TACorrPalW &m_editor;
    QPlainTextEdit *m_sentence = nullptr;
    formkit::StringGrid *m_list = nullptr;
};

} // namespace activities
