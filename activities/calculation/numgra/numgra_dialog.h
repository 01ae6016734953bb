#pragma once
// The cell dialog of the number crossword: the number of a number cell or
// the operator of an operator cell and, when the author chooses the asked
// cells, whether the learner supplies this one. Accept writes straight into
// the editor's grids and operator boxes; cancel writes nothing. The hidden
// label "Fil" carries the cell's column and "Col" its row.

#include "shell/modal_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace formkit {
class RadioGroup;
}

namespace activities {

class TANumGraW;

class TPonNumGraW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonNumGraW(TANumGraW &editor);

    QLineEdit *Edit1() const { return m_number; }
    formkit::RadioGroup *RadioGroup1() const { return m_operator; }
    QCheckBox *CeldaOculta() const { return m_asked; }

    // Shows the cell (column, row) of the editor's board.
    void Fill(int column, int row);
    // The number written back in its plain form ("0012" gives "12"); throws
    // formkit::ConversionError for a text that is no whole number.
    void Edit1Exit();
    void PalabraAceptarClick();
    void PalabraCancelarClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TANumGraW &m_editor;
    QLineEdit *m_number = nullptr;
    formkit::RadioGroup *m_operator = nullptr;
    QCheckBox *m_asked = nullptr;
    QLabel *m_column = nullptr;
    QLabel *m_row = nullptr;
};

} // namespace activities
