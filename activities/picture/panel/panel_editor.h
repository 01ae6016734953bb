#pragma once
// The graphic panel editor: one picture, up to fifty points placed on it with
// a double click, each with a text and up to four alternatives (the point
// dialog), a label per point that the author drags to where the point's text
// box stands on the page, the way of play and the look of the boxes.
//
// Points and label positions are in pixels of the working picture: the
// picture as it was shrunk into the box when it was loaded. The working size
// is kept with the project, so a box changed afterwards never moves the
// picture under the points, in the editor or on the page.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QImage>
#include <QPoint>
#include <QString>

class QLabel;
class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace panel {

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

// The working size text kept with the project ("534x400"); an empty or
// damaged text gives an invalid size.
QSize WorkingSizeOf(const formkit::Form &form);

// The number of points: rows from 1 whose x is filled (they hold no gap).
int PointCount(const formkit::Form &form);

// The media a panel project archives, in archive order after the statement:
// the message and statement sounds.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace panel

class TAPanelW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAPanelW(QWidget *parent = nullptr);

    void FormShow();
    // Chooses the picture through the main window's picture dialog; a
    // picture chosen before is replaced, with its points, only after "MPa1".
    void PanelPaso1Click();
    // Loads the picture into the editor, shrunk into the box (or into the
    // working size a project kept), which then holds its working size.
    // Throws formkit::Error when the picture cannot be read.
    void LoadPanelPicture(const QString &path);
    // Repaints the surface (picture, lines, points, guide grid) and lays the
    // labels out; gives a point without a label position its default one.
    void RedrawPanel();
    // After project opening: the picture of LGrafico loaded again, or the
    // empty surface.
    void Reload();

    // A double click on the surface at position (surface pixels): on a
    // point's mark, that point edited; elsewhere on the picture, a new point
    // there when a row is free.
    void BaseDblClick(QPoint position);
    // Edits the point of the selected row in the point dialog.
    void PanelPuntosDblClick();
    // Deletes the point of the selected row, after "MPa4".
    void PalabraBorrarClick();
    void PanelMetodoClick();
    void PropoClick();
    void PersonalizadoClick();
    void AbreRejillaClick();

    // Label drags, from the labels' mouse events in screen positions.
    void EtiquetasMouseDown(QLabel *label, QPoint screen);
    void EtiquetasMouseMove(QLabel *label, QPoint screen);
    void EtiquetasMouseUp(QLabel *label);

    QImage workingPicture() const { return m_picture; }
    QImage surface() const;
    QLabel *label(int row) const;
    formkit::StringGrid &points() const { return *m_points; }
    formkit::StringGrid &labelPositions() const { return *m_positions; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    QWidget *buildSurface();
    void openPointDialog(int row, QPoint point);
    int selectedRow() const;

    formkit::StringGrid *m_points = nullptr;
    formkit::StringGrid *m_positions = nullptr;
    QWidget *m_surfaceHolder = nullptr;
    QList<QLabel *> m_labels;
    QImage m_picture;
    bool m_labelDragging = false;
    QPoint m_lastCursorPos;
    QPoint m_pointer;
};

} // namespace activities
