#pragma once
// The hangman's word dialog: the word games' row dialog, with the picture
// description kept in the editor's own description grid.

#include "activities/wordgames/common/word_row_dialog.h"

namespace activities {

class TAAforcadoW;

class TPonAforcadoW : public wordgames::TWordRowDialog
{
    Q_OBJECT
public:
    explicit TPonAforcadoW(TAAforcadoW &editor);

    void loadRow(int row) override;
    void PalabraAceptarClick() override;

protected:
    int selectedRow() const override;
    void selectRow(int row) override;
    void storeAlt(int row, Step step) override;

private:
    TAAforcadoW &m_editor;
};

} // namespace activities
