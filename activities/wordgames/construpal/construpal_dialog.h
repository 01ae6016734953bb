#pragma once
// The build-the-word dialog: the word games' row dialog, with the picture
// description in the word grid's own column. A row counts as a word when a
// word, picture or sound is given; the word is kept in capitals.

#include "activities/wordgames/common/word_row_dialog.h"

namespace activities {

class TAConstruPalW;

class TPonConstruPalW : public wordgames::TWordRowDialog
{
    Q_OBJECT
public:
    explicit TPonConstruPalW(TAConstruPalW &editor);

    void loadRow(int row) override;

protected:
    int selectedRow() const override;
    void selectRow(int row) override;
    bool filled() const override;
    void beforeStore() override;
    void storeAlt(int row, Step step) override;

private:
    TAConstruPalW &m_editor;
};

} // namespace activities
