#pragma once
// The classification's two entry dialogs, which write straight into the
// editor's grids: the group dialog edits the group grid's selected row, the
// item dialog one row of the item grid (its target row). Previous and next
// store the shown row before they move; a store that changes a row marks the
// project unsaved, so rows left that way are never lost without a question.

#include "shell/modal_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace activities {

class TAClasifiW;

class TPonClasifiW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonClasifiW(TAClasifiW &editor);

    // The fields from / into columns 1 to 5 of the group grid's selected row.
    void amosadatos();
    void gardadatos();

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click(); // previous group
    void SpeedButton3Click(); // next group
    void bDIma1Click();
    void bDMp1Click();
    void bDOgg1Click();
    void DIma1Change();
    void Label10Click();

private:
    QLineEdit *edit(const char *name) const;
    int selectedRow() const;
    void selectRow(int row);

    TAClasifiW &m_editor;
    QPlainTextEdit *m_alt;
    QLabel *m_dimensions;
    QLabel *m_weight;
};

class TPonClaImaW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonClaImaW(TAClasifiW &editor);

    // The row the dialog shows and stores (1 to 49).
    int TargetRow = 1;

    // Opens on clickedRow of the item grid: that row when it holds a group
    // number, else the row after the last one that does (row 1 when none).
    void open(int clickedRow);
    // The fields from the target row.
    void ShowRow();
    void store();

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click(); // previous item
    void SpeedButton3Click(); // next item
    void bDIma1Click();
    void bDMp1Click();
    void bDOgg1Click();
    void ImaxenVEscolle14Click();
    void ImaxenVEscolle15Click();
    void DIma1Change();
    void Label10Click();

private:
    QLineEdit *edit(const char *name) const;

    TAClasifiW &m_editor;
    QComboBox *m_group;
    QPlainTextEdit *m_alt;
    QPlainTextEdit *m_info;
    QLabel *m_dimensions;
    QLabel *m_weight;
};

} // namespace activities
