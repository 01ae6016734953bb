#pragma once
// The picture dialog of the order-the-images editor: one row of the picture
// list at a time, its picture and its description. The row it edits is the
// editor's selected row; previous and next store the row and move the
// selection, and a choice of several pictures fills the rows from the
// current one down. Every result goes straight into the editor's grid.

#include "shell/modal_form.h"

#include <QStringList>

namespace activities {

class TAOImaxesW;

class TPonImaxesW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonImaxesW(TAOImaxesW &editor);

    // The fields from the current row.
    void loadEntry();

    void bDIma1Click();
    // The chosen files from the current row n down: file k goes to row n + k
    // while there is such a row, as a copy in the working folder under a name
    // no other file has, with the description being typed. The rows written
    // stay written whatever follows, cancel included.
    void FillPictureRows(const QStringList &files);
    void bDQuitaIma1Click();
    void SpeedButton2Click(); // previous picture
    void SpeedButton3Click(); // next picture
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    int currentRow() const;
    QString pictureField() const;
    QString altField() const;
    void store();
    TAOImaxesW &m_editor;
};

} // namespace activities
