#pragma once
// The line and bar chart editor: up to twelve labelled points of up to three
// named series, the axis they are drawn on (start, step, divisions, value
// step), lines or bars, and what the learner does with the chart (TipoEsta).
// The values live in the read-only table TablaDatos (column 0 the labels,
// row 0 the series names, columns 1 to 3 of rows 1 to 12 the values); they
// are entered in the data dialog (TPonEstatisticaW) opened by a double click
// on the table.

#include "formkit/form.h"

#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace lineas {

inline constexpr int PointCount = 12;
inline constexpr int SeriesCount = 3;

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace lineas

class TALineasW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TALineasW(QWidget *parent = nullptr);

    formkit::StringGrid *TablaDatos() const { return m_table; }

    void FormShow();
    // Leaving a label or series name: the table's headings follow.
    void X1Exit();
    // Copies the labels X1 to X12 into column 0 and the names item1 to item3
    // into row 0 of the table, as typed, and marks the project unsaved.
    void CopyLabelsToGrid();
    // Fills the data dialog from the table and the axis, and shows it.
    void TablaDatosDblClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();

    formkit::StringGrid *m_table = nullptr;
};

} // namespace activities
