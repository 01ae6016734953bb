#pragma once
// The memory game's pair dialog: the two cards of one pair row, each with its
// text, picture, MP3 and Ogg sounds and the picture's alternative text. The
// arrows store the pair and step to the previous or next row; accept stores
// and closes, cancel closes (rows stored by the arrows stay stored). A pair
// entered on one side only is stored as two equal cards.

#include "shell/modal_form.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

namespace activities {

class TAXogoMemoriaW;

class TPonXogoMemoriaW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonXogoMemoriaW(TAXogoMemoriaW &editor);

    // The headings over card A and card B.
    void setCardHeadings(const QString &cardA, const QString &cardB);
    // Selects row in the editor's pair grid and shows it.
    void loadRow(int row);
    int row() const { return m_row; }

    // Writes the dialog into the editor's grids at the current row.
    void mandaGardar();
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // The first of the chosen files goes into the card's field: side "D" is
    // card A, any other card B. Every file is copied into the picked media
    // folder under a name no other file has.
    void PutImageFiles(const QStringList &files, const QString &side);
    void PutMp3Files(const QStringList &files, const QString &side);
    void PutOggFiles(const QStringList &files, const QString &side);

private:
    QLineEdit *edit(const QString &name) const;
    QPlainTextEdit *memo(const QString &name) const;
    void pick(const QString &dialogName, const QString &field);
    bool cardsEmpty() const;

    TAXogoMemoriaW &m_editor;
    int m_row = 1;
};

} // namespace activities
