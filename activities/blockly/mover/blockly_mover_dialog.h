#pragma once
// The movement board's cell dialog: the double-clicked cell becomes the
// start, the end, an obstacle or empty. The board keeps at most one start and
// one end: a new start (end) empties the old one, and a start or end made
// empty or an obstacle moves to the first empty cell in column order.

#include "shell/modal_form.h"

class QLabel;
class QRadioButton;

namespace activities {

class TBlockly_moverW;

class TPonBlockly_MoverW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonBlockly_MoverW(TBlockly_moverW &editor);

    // Shows the cell at column c, row r: its kind ticked.
    void showCell(int c, int r);
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    TBlockly_moverW &m_editor;
    QLabel *m_column = nullptr;
    QLabel *m_row = nullptr;
};

} // namespace activities
