#pragma once
// The point dialog: the X and Y of one corner point of a zone, each a number
// box with up and down steppers bounded by the picture's size. OK writes both
// into the zone dialog's point grid at the row it was opened for; cancel
// writes nothing.

#include "shell/modal_form.h"

class QLabel;
class QLineEdit;

namespace formkit {
class StringGrid;
class UpDown;
} // namespace formkit

namespace activities {

class TPonCoordenadasW : public shell::ModalForm
{
    Q_OBJECT
public:
    // points: the zone dialog's grid OK writes into; owner: the window it
    // stays above and is dragged within.
    TPonCoordenadasW(formkit::StringGrid &points, QWidget *owner);

    formkit::UpDown *MoveX() const { return m_moveX; }
    formkit::UpDown *MoveY() const { return m_moveY; }
    QLineEdit *DatoX() const { return m_datoX; }
    QLineEdit *DatoY() const { return m_datoY; }
    QLabel *Fil() const { return m_row; }

    // The largest values, the picture's width and height; a stepper holds a
    // 16-bit position, so they are kept within 0 to 32767.
    void setMaxima(int width, int height);
    // Opens on the grid's row with the point (x, y): the boxes show the
    // values as they are, even beyond the maxima, the steppers within them.
    void showPoint(int row, int x, int y);
    // A stepper's position as its number box holds it: the text without
    // blanks and thousands separators, when it is a whole number, clamped to
    // the stepper's range; the last position for any other text.
    static int ReadPosition(formkit::UpDown *stepper, QLineEdit *box);

    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    formkit::StringGrid &m_points;
    formkit::UpDown *m_moveX = nullptr;
    formkit::UpDown *m_moveY = nullptr;
    QLineEdit *m_datoX = nullptr;
    QLineEdit *m_datoY = nullptr;
    QLabel *m_row = nullptr;
};

} // namespace activities
