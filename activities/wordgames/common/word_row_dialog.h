#pragma once
// The word dialog of the word games that list one word per grid row: the
// word, its picture, sounds, question and picture description, on the grid's
// selected row. Accept, back and forward write straight into the editor's
// grid; back and forward also move the selection, so several words can be
// entered in one visit. Picked media are copied into the working folder at
// once. Each game says where the description lives and how a row is checked.

#include "shell/modal_form.h"

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

namespace formkit {
class ImageView;
class StringGrid;
} // namespace formkit

namespace activities::wordgames {

// Columns of the word grid the dialog fills.
inline constexpr int RowColWord = 0;
inline constexpr int RowColPicture = 1;
inline constexpr int RowColMp3 = 2;
inline constexpr int RowColOgg = 3;
inline constexpr int RowColQuestion = 4;

class TWordRowDialog : public shell::ModalForm
{
    Q_OBJECT
public:
    // `words` is the editor's word grid, whose rows 1..lastRow hold words;
    // `editorWindow` bounds where the dialog can be dragged by its banner.
    TWordRowDialog(const QString &formName, QWidget *editorWindow, formkit::StringGrid &words,
                   int lastRow);

    // The fields from the editor's row.
    virtual void loadRow(int row);
    // Headings of the word, picture and question columns.
    void setCaptions(const QString &word, const QString &picture, const QString &question);

    virtual void PalabraAceptarClick();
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
    // the fields prefix + number from firstNumber on (the dialog has field 1
    // of each kind, so further files are ignored).
    void CopyPickedFiles(const QString &prefix, int firstNumber, const QStringList &files);

protected:
    enum class Step { Accept, Back, Forward };

    virtual int selectedRow() const = 0;
    virtual void selectRow(int row) = 0;
    // True when the shown entry is worth storing on accept and forward.
    virtual bool filled() const;
    // Called before the row is written; may tidy the fields or refuse the row by throwing.
    virtual void beforeStore() {}
    // Writes the picture description of the row.
    virtual void storeAlt(int row, Step step) = 0;

    QLineEdit *m_word;
    QLineEdit *m_question;
    QLineEdit *m_picture;
    QLineEdit *m_mp3;
    QLineEdit *m_ogg;
    QPlainTextEdit *m_alt;

private:
    void storeRow(int row, Step step);
    // The cursor in the word field, its text selected.
    void startOnTheWord();
    void pick(const QString &dialogName, const QString &prefix);

    formkit::StringGrid &m_words;
    int m_lastRow;
    formkit::ImageView *m_handle;
};

} // namespace activities::wordgames
