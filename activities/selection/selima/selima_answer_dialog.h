#pragma once
// The answer-card dialog: the word, picture, mp3, ogg and alternative text of
// one card, written straight into the editor's card grid at its selected row.
// The arrows store the card and step to the previous or next one.

#include "shell/modal_form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace activities {

class TASelImaW;

class TPonSelImaW : public shell::ModalForm
{
    Q_OBJECT
public:
    TPonSelImaW(TASelImaW &editor, QWidget *owner);

    QLineEdit *DPal1() const { return m_word; }
    QLineEdit *DIma1() const { return m_picture; }
    QLineEdit *Dmp1() const { return m_mp3; }
    QLineEdit *Dogg1() const { return m_ogg; }
    QPlainTextEdit *TxtAlt1() const { return m_alt; }

    // Fills the fields from columns 1 to 5 of the card grid's row, and the
    // two labels from its headings.
    void loadRow(int row);

    void bDIma1Click();
    void bDMp1Click();
    void bDOgg1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    // Copies the first of the files chosen in the named dialog into the
    // working folder as "0_" + its name; the edit takes the copy's path.
    void fillPickedFile(const QString &dialogName, QLineEdit *edit);
    bool anyField() const;
    void storeRow(int row);
    void storeStepRow(int row);

    TASelImaW &m_editor;
    QLineEdit *m_word = nullptr;
    QLineEdit *m_picture = nullptr;
    QLineEdit *m_mp3 = nullptr;
    QLineEdit *m_ogg = nullptr;
    QPlainTextEdit *m_alt = nullptr;
};

} // namespace activities
