#pragma once
// The picture puzzle editor: one picture, the largest size it may take on the
// page, the columns and rows it is cut into and the kind of puzzle (swap two
// pieces, or slide pieces into the empty cell, whose board is square and at
// least 3 x 3). The editor keeps two copies of the picture in the working
// folder under names of their own: the working copy at the activity size,
// from which the pages' pieces are cut, and a 240 x 240 preview with the grid
// drawn over it.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QImage>
#include <QString>

class QShowEvent;

namespace activities {

namespace puzle {

// The preview's box.
inline constexpr int PreviewSize = 240;

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

// The media a puzzle project archives, in archive order: the picture, the
// statement, the message and statement sounds.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace puzle

class TAPuzleW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAPuzleW(QWidget *parent = nullptr);

    void FormShow();
    // Chooses the picture through the main window's picture dialog.
    void PanelPaso1Click();
    // The largest size changed: the working copy follows.
    void anchoIma1Change();
    // "1": the swap box was clicked, "2": the sliding box; the box has already
    // changed. Exactly one box stays checked; the rows show in the swap kind.
    void SelectPuzzleKind(const QString &kind);
    // Redraws the preview with the grid; in the sliding kind the grid is
    // first made square, at least 3 x 3. Nothing without a picture.
    void DrawPuzzleGrid();
    // Makes both working copies of the chosen picture again (after choosing
    // it, after opening a project). Throws formkit::Error when the picture
    // cannot be read.
    void MakeWorkingCopies();

    QString PreviewPicturePath() const { return m_previewPath; }
    // The working copy as the pieces are cut from it.
    QImage WorkingPicture() const;
    // Takes the working copy again when the picture's file no longer holds
    // what it was made from, or the activity size changed; a publication
    // starts with it. Its file, a copy of the picture's own bytes when it fits.
    void RefreshWorkingPicture();
    QString WorkingPicturePath() const { return m_workingPath; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void showKind();
    void paintPlaceholder();
    QString m_previewPath;
    QString m_workingPath;
};

} // namespace activities
