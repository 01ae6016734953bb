#pragma once
// The drawing dialog of the symmetry editor: the 10 x 10 grid, five shape
// tools (the square and the four half-square triangles), an eraser and the
// colour, with a preview of the current tool. Each release on the grid
// writes the cell into the editor's grids at once; accepting repaints the
// editor, cancelling puts back the drawing the dialog was opened with.

#include "shell/modal_form.h"
#include "simetria_figure.h"

class QAbstractButton;

namespace formkit {
class ImageView;
}

namespace activities {

class TASimetriaW;

class TPonSimetriasW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonSimetriasW(TASimetriaW &editor);

    // The code a release writes: "C", "T1" to "T4", or "0" for the eraser.
    QString currentTool() const { return m_tool; }
    // The current colour as the colour buttons hold it (red in the low byte).
    int currentColour() const { return m_colour; }

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    // A release on the grid at position (the grid picture's own pixels).
    void BaseMouseUp(QPoint position);
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void PaintDrawingGrid();

    void closeRequested() override { PalabraCancelarClick(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseTool(const QString &code);
    void paintPreview();

    TASimetriaW &m_editor;
    formkit::ImageView *m_base = nullptr;
    formkit::ImageView *m_preview = nullptr;
    QString m_tool = QStringLiteral("C");
    int m_colour = 0x0000FF;
    // The colour dialog opens on the colour it last gave.
    int m_dialogColour = 0;
    // The drawing as the dialog found it, which cancelling restores whatever
    // happened in between (the colour dialog included).
    simetria::Figure m_backup;
};

} // namespace activities
