#pragma once
// The dictation's sentence dialog: one row of the editor's sentence grid, its
// MP3 and Ogg recordings, the sentence and four other accepted ways of
// writing it. A row is stored only when it has a recording and a sentence;
// previous and next store it before they move, and every store marks the
// project unsaved.

#include "shell/modal_form.h"

class QLineEdit;

namespace activities {

class TADitadosW;

class TPonDitadosW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonDitadosW(TADitadosW &editor);

    // The row the dialog shows and stores (1 to 49).
    int TargetRow = 1;

    // Opens on clickedRow of the grid when it is in use, else on the row
    // after the last one in use (row 1 when none).
    void open(int clickedRow);
    void ShowRow();

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click(); // previous sentence
    void SpeedButton3Click(); // next sentence
    void bDMp1Click();
    void bDOgg1Click();

private:
    QLineEdit *edit(const char *name) const;
    bool hasRecording() const;
    bool hasSentence() const;
    void store();
    // The messages for what is missing, in the order recording, sentence.
    void tellMissing();

    TADitadosW &m_editor;
};

} // namespace activities
