#pragma once
// The guess-the-word word dialog: one word and its clue at a time, on the
// editor's selected row. Accept, previous and next check the word and write
// straight into the editor's grid; previous and next also move the selection,
// so several words can be entered in one visit.

#include "shell/modal_form.h"

class QLabel;
class QLineEdit;

namespace activities {

class TAMortosFeridosW;

class TPonMortosFeridosW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonMortosFeridosW(TAMortosFeridosW &editor);

    // The fields and captions from the editor's row.
    void loadRow(int row);

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click(); // previous
    void SpeedButton3Click(); // next

    QLineEdit *Edit1() const { return m_word; }
    QLineEdit *Frase1() const { return m_clue; }

private:
    // Trims the word and checks it; false (after the error message) when refused.
    bool checkWord();
    void storeRow(int row);

    TAMortosFeridosW &m_editor;
    QLineEdit *m_word = nullptr;
    QLineEdit *m_clue = nullptr;
};

} // namespace activities
