#pragma once
// The hangman's word dialog: one word of the editor's grid at a time, on the
// grid's selected row, with its picture, sounds, question and picture
// description. Accept, back and forward write straight into the editor's
// grids; back and forward also move the selection, so several words can be
// entered in one visit. Picked media are copied into the working folder at once.

#include "shell/modal_form.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace formkit {
class ImageView;
}

namespace activities {

class TAAforcadoW;

class TPonAforcadoW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonAforcadoW(TAAforcadoW &editor);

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
    // Copies the first chosen file into the working folder and names the copy
    // in the field prefix + "1"; further files are ignored.
    void CopyPickedFiles(const QString &prefix, int firstNumber, const QStringList &files);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Lines { ToBlanks, Removed };
    void storeRow(int row, Lines lines);
    void pick(const QString &dialogName, const QString &prefix);

    TAAforcadoW &m_editor;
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
