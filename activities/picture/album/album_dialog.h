#pragma once
// The album's item dialog: one item at a time, its name, picture, five
// further accepted answers and the picture's description. The item it edits
// is the editor's selected row; previous and next store the item and move
// the selection. Everything it stores goes straight into the editor's two
// grids, row by row.

#include "shell/modal_form.h"

#include <QStringList>

namespace activities {

class TAAlbumW;

class TponAAlbumW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TponAAlbumW(TAAlbumW &editor);

    // The fields from the selected row.
    void MostraDatos();
    // The fields into the selected row; the picture first becomes a copy in
    // the picked media folder unless it is one already.
    void Garda();

    void Alter1EscolleClick();
    // The first of the chosen files becomes the item's picture (the dialog
    // has one picture field, so the others are left out).
    void CopyChosenPictures(int firstSlot, const QStringList &files);
    void PalabraBorrarClick();
    void Label10Click();
    void g1Change();
    void SpeedButton2Click(); // previous item
    void SpeedButton3Click(); // next item
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    int currentRow() const;
    QString text(const char *name) const;
    // False, after the error message, when the name or the picture is missing.
    bool complete();
    TAAlbumW &m_editor;
};

} // namespace activities
