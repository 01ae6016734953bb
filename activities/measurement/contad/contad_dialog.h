#pragma once
// The money-counting item dialog: one item's amount (units and hundredths),
// text, picture with its alternative text and sounds, on a row of the
// editor's item list. It writes straight into the editor's list; previous and
// next store the item and move on, so several items are entered in one visit.
// An item whose amount is zero is never written.

#include "shell/modal_form.h"

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace activities {

class TAContaDW;

class TPonContaDW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonContaDW(TAContaDW &editor);

    // The row of the editor's list the dialog stores into and loads from (1 to 19).
    int TargetRow = 1;

    // The fields from TargetRow; empty fields for an empty row.
    void loadRow();
    // Stores the item when its amount is not zero and steps: "Dere" to the
    // next row, any other direction to the previous one (never above row 1);
    // then shows the row reached.
    void StoreItemAndStep(const QString &direction);

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click(); // previous item
    void SpeedButton3Click(); // next item
    void Alter1EscolleClick();
    void bDMp1Click();
    void bDOgg1Click();

private:
    QLineEdit *edit(const char *name) const;
    QSpinBox *stepper(const char *name) const;

    TAContaDW &m_editor;
    QPlainTextEdit *m_alt = nullptr;
};

} // namespace activities
