#pragma once
// The syllable activity's word dialog: one row of the editor's word grid, its
// word with the gap written "-", the right syllable, up to three wrong ones,
// a picture with its description, an MP3 and an Ogg sound and a message for a
// wrong answer. Accept and the step buttons check the row and write it
// straight into the grid; the steps then show the previous or next row, so
// rows stored by them stay stored when the dialog is then cancelled.

#include "shell/modal_form.h"

class QLineEdit;
class QPlainTextEdit;

namespace activities {

class TACompletaSilabasW;

class TPonsilabasW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonsilabasW(TACompletaSilabasW &editor);

    // The grid row the dialog shows and stores (1 to 10).
    int EditedRow = 1;

    // Fills the fields from row EditedRow and selects that row in the grid.
    void ShowRow();
    // Checks the fields and writes them into row EditedRow (as typed; the
    // description on one line), then steps to the next ("Dere") or previous
    // ("Esque") row, staying on the last or first one; an empty direction
    // only stores. A word without "-", a blank right syllable or no wrong
    // syllable is refused with a message and the focus in that field: false.
    bool StoreRow(const QString &direction);

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click(); // previous word
    void SpeedButton3Click(); // next word
    // The picture is copied into the working folder under a name no other
    // file has there, like the sounds.
    void bDIma1Click();
    // Clearing the picture clears its description too.
    void bDQuitaIma1Click();
    void bDMp1Click();
    void bDOgg1Click();

private:
    QLineEdit *edit(const char *name) const;
    void refuse(const char *key, QWidget *field);

    TACompletaSilabasW &m_editor;
    QPlainTextEdit *m_alt = nullptr;
};

} // namespace activities
