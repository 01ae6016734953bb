#pragma once
// The point dialog of the graphic panel: one point's answer, up to four
// alternative answers and its x and y on the picture. Accept writes the point
// into the panel's points grid, into the first free row for a new point or
// into the row being edited; cancel writes nothing.

#include "shell/modal_form.h"

namespace formkit {
class StringGrid;
}

namespace activities {

class TponPalabraW : public shell::ModalForm
{
    Q_OBJECT
public:
    // points: the panel's grid the dialog writes into; owner: the window it
    // stays above and within.
    TponPalabraW(formkit::StringGrid &points, QWidget *owner);

    // 0 for a new point, else the grid row being edited.
    void setEditedRow(int row) { m_editedRow = row; }
    int editedRow() const { return m_editedRow; }
    // The largest x and y the point may take (the picture's size); a value
    // outside 1 to the limit is brought to the nearest limit.
    void setPointLimits(int width, int height);
    void setPoint(int x, int y);

    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    formkit::StringGrid &m_points;
    int m_editedRow = 0;
};

} // namespace activities
