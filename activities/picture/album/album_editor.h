#pragma once
// The photo album editor: up to twelve pictures, each with its name, up to
// five further accepted answers and a description, and the way the learner
// pairs them on the page (moving names, moving pictures, typing the names,
// or moving both). The items are the rows 1-12 of two grids that always
// move together: "PanelPalabras" (name, picture path), the one the author
// sees, and the hidden "Alternativas" (five answers, description). A row
// holds an item when its picture cell is set; items run from row 1 without
// a gap.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QList>
#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace album {

inline constexpr int GridRows = 13;
inline constexpr int LastRow = GridRows - 1;
// PanelPalabras
inline constexpr int ColName = 0;
inline constexpr int ColPicture = 1;
// Alternativas: answers in columns 0-4, then the description.
inline constexpr int AlternativeCount = 5;
inline constexpr int ColDescription = 5;

// The game modes of TipoAlbum.
enum Mode { MoveNames = 0, MovePictures = 1, TypeNames = 2, MoveBoth = 3 };

// The rows whose picture cell is set, in grid order.
QList<int> ItemRows(const formkit::Form &form);

// The 4:3 partner of a side: round(value * 3 / 4) for a width, round(value *
// 4 / 3) for a height, halves to the even neighbour.
int ProportionalHeight(int width);
int ProportionalWidth(int height);

// The media an album project archives, in archive order: each item's
// picture, then the message and statement sounds (the statement's rich
// text goes between them).
void AppendPictures(const formkit::Form &form, QStringList &sourcePaths, QStringList &archiveNames);
void AppendSounds(const formkit::Form &form, QStringList &sourcePaths, QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace album

class TAAlbumW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAAlbumW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelPalabras() const { return m_items; }
    formkit::StringGrid *Alternativas() const { return m_alternatives; }
    // The selected item row; 1 when no item row is selected.
    int selectedRow() const;
    void selectRow(int row);

    void FormShow();
    void PanelPalabrasClick();
    void PanelPalabrasDblClick();
    void arribaClick();
    void abaixoClick();
    void PalabraBorrarClick();
    void TipoAlbumClick();
    // The 4:3 rule after the width or the height changed; the pair settles
    // when a recomputed side equals the one in its field.
    void anchoImaChange();
    void altoImaChange();
    void PropoClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    bool holdsName(int row) const;
    void swapRows(int a, int b);
    void copyRow(int from, int to);
    void settleProportion(bool fromWidth);
    formkit::StringGrid *m_items = nullptr;
    formkit::StringGrid *m_alternatives = nullptr;
};

} // namespace activities
