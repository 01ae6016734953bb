#pragma once
// The dialog in which the author gives a crossword word its clue: text,
// picture with its display size and alternative text, MP3 and Ogg sounds.
// It works on the editor's lists directly: the words of the direction come
// from pasoEncru, the clue entries are read from and written to Encru. The
// previous and next buttons store the word they leave.

#include "shell/modal_form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace formkit {
class ImageView;
class SpeedButton;
class StringGrid;
} // namespace formkit

namespace activities {

class TAEncrucilladosW;

class TDefinicionsW : public shell::ModalForm
{
    Q_OBJECT
public:
    TDefinicionsW(TAEncrucilladosW &editor, QWidget *owner = nullptr);

    // The row of the editor's pasoEncru whose word the dialog shows.
    int WordIndex = 0;

    // Fills the fields from the word's clue entry (or empties them).
    void LoadWord();
    // Writes the fields into the word's entry, appending one when it has
    // none. False (nothing written) when every row of the clue list is taken;
    // the author has then been told.
    bool StoreWord();

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click(); // previous word
    void SpeedButton3Click(); // next word
    void SpeedButton1Click(); // pick the picture
    void PalabraBorrarClick();
    void ImaxenVEscolle7Click(); // pick the MP3
    void ImaxenVEscolle6Click(); // pick the Ogg sound
    void SpeedButton17Click();
    void SpeedButton18Click();

    QLabel *gHori = nullptr;
    QLabel *PalHori = nullptr;
    QLabel *CooHori = nullptr;
    QLineEdit *definicion = nullptr;
    QLineEdit *imaxe = nullptr;
    QSpinBox *anchoImaxe = nullptr;
    QSpinBox *altoImaxe = nullptr;
    QPlainTextEdit *Alttxt1 = nullptr;
    QLineEdit *mp3 = nullptr;
    QLineEdit *ogg = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    formkit::StringGrid &encru() const;
    formkit::StringGrid &pasoEncru() const;
    QStringList wordSpan(int row) const;
    // A word follows the shown one in the direction's list.
    bool hasNextWord() const;

    TAEncrucilladosW &m_editor;
    QWidget *m_dragStrip = nullptr;
    formkit::SpeedButton *m_previous = nullptr;
    formkit::SpeedButton *m_next = nullptr;
    bool m_dragging = false;
    int m_dragX = 0;
};

} // namespace activities
