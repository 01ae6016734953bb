#pragma once
// The zone dialog: the points of one zone, its word and the word's place on
// the picture, its colour, its group, its help text, its two sounds and its
// wrong-answer message. The editor fills it; accept writes straight into the
// editor's grids and sets "Chivata" to "S". A zone that heads its group
// passes its colour, sounds, help and message on to the group's members.

#include "shell/modal_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace formkit {
class ColorButton;
class StringGrid;
} // namespace formkit

namespace activities {

class TAPaInterW;
class TPonCoordenadasW;

class TPonPaInterW : public shell::ModalForm
{
    Q_OBJECT
public:
    TPonPaInterW(TAPaInterW &editor, QWidget *owner);
    ~TPonPaInterW() override;

    QLabel *Zona() const { return m_zone; }
    QLabel *Procedencia() const { return m_origin; }
    QLabel *Chivata() const { return m_outcome; }
    QComboBox *ComboAgrupa() const { return m_group; }
    formkit::StringGrid *PaPuntos() const { return m_points; }
    QLineEdit *Edit1() const { return m_word; }
    QLineEdit *Edit2() const { return m_help; }
    QLineEdit *MensaErro() const { return m_wrong; }
    QSpinBox *MoveX() const { return m_wordX; }
    QSpinBox *MoveY() const { return m_wordY; }
    formkit::ColorButton *ZonaColor() const { return m_colour; }
    QLineEdit *enunciadoMP3() const { return m_mp3; }
    QLineEdit *enunciadoOgg() const { return m_ogg; }
    TPonCoordenadasW &PointDialog() const { return *m_pointDialog; }

    // The picture's size bounds the word's place and the points.
    void setPictureSize(int width, int height);
    // Enables or disables what a group imposes on its members.
    void setGroupFieldsEnabled(bool enabled);

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void ComboAgrupaChange();
    void PaPuntosDblClick();
    void ImaxenVEscolle7Click();
    void ImaxenVEscolle6Click();
    void SpeedButton17Click();
    void SpeedButton18Click();

private:
    QString zoneText() const;

    TAPaInterW &m_editor;
    QLabel *m_zone = nullptr;
    QLabel *m_origin = nullptr;
    QLabel *m_outcome = nullptr;
    QComboBox *m_group = nullptr;
    formkit::StringGrid *m_points = nullptr;
    QLineEdit *m_word = nullptr;
    QLineEdit *m_help = nullptr;
    QLineEdit *m_wrong = nullptr;
    QSpinBox *m_wordX = nullptr;
    QSpinBox *m_wordY = nullptr;
    formkit::ColorButton *m_colour = nullptr;
    QLineEdit *m_mp3 = nullptr;
    QLineEdit *m_ogg = nullptr;
    TPonCoordenadasW *m_pointDialog = nullptr;
};

} // namespace activities
