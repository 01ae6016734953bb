#pragma once
// The data dialog of the line and bar chart: one box per value, P<s>_<p>
// for series s and point p, in three columns under the series names and
// twelve rows beside the point labels. Only labelled points of named series
// are shown; accepting writes every box, shown or not, into the editor's
// table, so values come back when a label is typed again. The boxes take
// only the axis's values: from its start to its top in value steps.

#include "shell/modal_form.h"

#include <QList>

class QLabel;
class QSpinBox;

namespace activities {

class TALineasW;

class TPonEstatisticaW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonEstatisticaW(TALineasW &editor);

    QSpinBox *box(int series, int point) const;
    QLabel *pointLabel(int point) const { return m_points[point - 1]; }
    QLabel *seriesLabel(int series) const { return m_series[series - 1]; }

    // Takes the labels and names from the editor's table, and each box's
    // limits, step and value from the axis and the table. Throws
    // formkit::ConversionError for a value that is no whole number.
    void Fill();
    // Shows the boxes of labelled points of named series only.
    void FormShow();
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    TALineasW &m_editor;
    QList<QLabel *> m_points;
    QList<QLabel *> m_series;
    QList<QSpinBox *> m_boxes; // series 1's twelve, then series 2's, then series 3's
};

} // namespace activities
