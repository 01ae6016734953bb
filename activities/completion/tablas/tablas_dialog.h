#pragma once
// The table's cell dialog: the kind of one cell (a text, a check box, a list,
// a picture or a sound), its content and whether the learner fills it in.
// Accept writes the cell into the editor's cell grids and, for a picture or
// a sound, into its one row of the grid Media.

#include "shell/modal_form.h"

class QLineEdit;

namespace activities {

class TATablasW;

class TPonTablasW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonTablasW(TATablasW &editor);

    // Fills the dialog from the editor's cell [column, row] and shows the
    // group of its kind.
    void loadCell(int column, int row);

    // Shows the group of the chosen kind.
    void ContidoCeldaClick();
    void Alter1Escolle1Click();
    void BorraEdi5Click();
    void ImaxenVEscolle11Click();
    void ImaxenVEscolle10Click();
    void SpeedButton28Click();
    // Writes the cell into the editor and closes. A hidden text or list cell
    // without an answer, and a new picture or sound cell when every Media row
    // is taken, are refused with a message and the dialog stays open.
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    QLineEdit *edit(const char *name) const;

    TATablasW &m_editor;
};

} // namespace activities
