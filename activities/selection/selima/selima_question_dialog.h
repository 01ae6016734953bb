#pragma once
// The question dialog: the text, picture, sounds, alternative text and
// information of one question, and for each of the 12 cards whether it is
// offered, what it shows (its text, picture, sound) and whether it is right.
// Accept writes the question's row of "Preguntas" and its rows of "datos"
// (after the rows of every other question).

#include "shell/modal_form.h"

#include <QImage>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace formkit {
class ImageView;
class SpeedButton;
} // namespace formkit

namespace activities {

class TASelImaW;

namespace selima {
// A card's picture as the dialog shows it, read at the size of its view.
// Throws formkit::Error when it cannot be read; the empty path gives none.
QImage CardThumbnail(const QString &path);
} // namespace selima

class TPonSelImaPreguntasW : public shell::ModalForm
{
    Q_OBJECT
public:
    TPonSelImaPreguntasW(TASelImaW &editor, QWidget *owner);

    QLabel *numero() const { return m_number; }
    QLabel *Label4() const { return m_heading; }
    QLineEdit *Frase1() const { return m_text; }
    QLineEdit *DIma1() const { return m_picture; }
    QLineEdit *Dmp1() const { return m_mp3; }
    QLineEdit *Dogg1() const { return m_ogg; }
    QPlainTextEdit *TxtAlt1() const { return m_alt; }
    QPlainTextEdit *Info() const { return m_info; }
    QLabel *Detalles() const { return m_dimensions; }
    QLabel *peso() const { return m_weight; }
    QCheckBox *cTxt(int k) const { return m_cards[k - 1].text; }
    QCheckBox *cIma(int k) const { return m_cards[k - 1].picture; }
    QCheckBox *cAudio(int k) const { return m_cards[k - 1].sound; }
    formkit::SpeedButton *correcto(int k) const { return m_cards[k - 1].toggle; }
    bool isRight(int k) const { return m_cards[k - 1].right; }

    // The question's own fields, as the editor fills them.
    void loadQuestion(const QString &text, const QString &mp3, const QString &ogg,
                      const QString &picture, const QString &alt, const QString &info);
    // One link of the question: the boxes of card k ticked as given, then
    // its toggle set to right when right.
    void setChoices(int k, bool picture, bool text, bool sound, bool right);

    void cTxtChange(int k);
    void correctoClick(int k);
    void engadeClick(int k);
    void engade13Click();
    void bDIma1Click();
    void DIma1Change();
    void Label10Click();
    void PalabraAceptarClick();
    void PalabraCancelarClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Card
    {
        formkit::ImageView *image = nullptr;
        QGroupBox *group = nullptr;
        QCheckBox *text = nullptr;
        QCheckBox *picture = nullptr;
        QCheckBox *sound = nullptr;
        formkit::SpeedButton *toggle = nullptr;
        bool right = false;
    };
    void setRight(int k, bool right);
    // A box counts when it is ticked and not hidden.
    static bool counts(const QCheckBox *box);

    TASelImaW &m_editor;
    QLabel *m_number = nullptr;
    QLabel *m_heading = nullptr;
    QLineEdit *m_text = nullptr;
    QLineEdit *m_picture = nullptr;
    QLineEdit *m_mp3 = nullptr;
    QLineEdit *m_ogg = nullptr;
    QPlainTextEdit *m_alt = nullptr;
    QPlainTextEdit *m_info = nullptr;
    QLabel *m_dimensions = nullptr;
    QLabel *m_weight = nullptr;
    formkit::SpeedButton *m_rightSign = nullptr;
    formkit::SpeedButton *m_wrongSign = nullptr;
    std::array<Card, 12> m_cards;
};

} // namespace activities
