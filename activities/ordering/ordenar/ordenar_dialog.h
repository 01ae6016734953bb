#pragma once
// The phrase dialog of the order-the-words editor: all five rows of the
// phrase grid at once, each with its phrase, picture, MP3 and Ogg sounds,
// question, picture description and information text. A multiple choice of
// pictures or sounds fills the rows from the one it was started on. Accept
// writes the five rows back into the grid; cancel leaves it as it was.

#include "shell/modal_form.h"

#include <QStringList>

namespace activities {

class TAOrdenaW;

class TPonOrdenaFrasesW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonOrdenaFrasesW(TAOrdenaW &editor);

    // The rows and the column headings from the editor's grid.
    void loadRows();

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    // Picks pictures (prefix "g") or sounds (prefix "s" MP3, "o" Ogg) from
    // row n on: file k goes to row n + k while there is such a row. Every
    // file is copied into the working folder under a name no other file has.
    void pickPictures(int row);
    void pickSounds(int row, const QString &prefix);
    void FillImageEdits(int row, const QStringList &files, const QString &prefix);
    void FillSoundEdits(int row, const QStringList &files, const QString &prefix);

private:
    void fillEdits(int row, const QStringList &files, const QString &prefix);
    TAOrdenaW &m_editor;
};

} // namespace activities
