#pragma once
// The relate pair dialog: all eight pairs at once, each side with its text,
// picture, alternative text and MP3 and Ogg sounds. Accept writes every row
// of the editor's three grids, unless a row has one side filled (a text or a
// picture) and the other not.

#include "shell/modal_form.h"

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

namespace activities {

class TARFrasesW;

class TPonRFrasesW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonRFrasesW(TARFrasesW &editor);

    // The fields of every pair from the editor's grids.
    void loadPairs();

    void FormActivate();
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    // Puts the chosen pictures into the picture fields prefix + row, from
    // startRow down while such fields exist; each is copied into the picked
    // media folder first.
    void PlaceChosenImages(int startRow, const QStringList &files, const QString &prefix);
    // The pick and clear buttons, each named as its component; e.g.
    // click("ImaxenVEscolle11") picks the MP3 of the left item of pair 2.
    void click(const QString &buttonName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *edit(const QString &name) const;
    QPlainTextEdit *memo(const QString &name) const;
    void pickPictures(int row, const QString &prefix);

    TARFrasesW &m_editor;
};

} // namespace activities
