#pragma once
// The build-the-word dialog: one word of the editor's grid at a time, on the
// grid's selected row, with its picture, sounds, definition and picture
// description. Accept, back and forward write straight into the editor's
// grid; back and forward also move the selection, so several words can be
// entered in one visit. Picked pictures and sounds are copied into the
// working folder at once under names no other file has.

#include "shell/modal_form.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace formkit {
class ImageView;
}

namespace activities {

class TAConstruPalW;

class TPonConstruPalW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonConstruPalW(TAConstruPalW &editor);

    // The fields from the editor's row.
    void loadRow(int row);
    // Headings of the word, picture and question columns.
    void setCaptions(const QString &word, const QString &picture, const QString &question);

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click(); // back
    void SpeedButton3Click(); // forward
    void Alter1EscolleClick();
    void ImaxenVEscolleClick();
    void PonOgg1Click();
    void bDQuitaIma1Click();
    void bDQuitaIma20Click();
    void QuitaOgg1Click();
    // Copies the chosen files into the working folder and names the copies in
    // the slot fields prefix + number from firstNumber on (this dialog has
    // slot 1 of each kind, so further files are ignored).
    void CopyFilesToSlots(int firstNumber, const QStringList &files, const QString &prefix);
    // True when the shown entry is a word: a word, picture or sound is given.
    bool filled() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void storeRow(int row);
    void pick(const QString &dialogName, const QString &prefix);

    TAConstruPalW &m_editor;
    QLineEdit *m_word;
    QLineEdit *m_question;
    QLineEdit *m_picture;
    QLineEdit *m_mp3;
    QLineEdit *m_ogg;
    QPlainTextEdit *m_alt;
    formkit::ImageView *m_handle;
    bool m_dragging = false;
    int m_dragX = 0;
};

} // namespace activities
