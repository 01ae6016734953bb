#pragma once
// The figure designer: the seven pieces on the 400 x 400 grid and in the
// tray beside it. A press picks the piece under the pointer, moving drags its
// first corner along the grid, the right button or the space bar turns it by
// 45 degrees while it is held, and the release drops it. Every move changes
// the editor's piece table at once; there is no cancel.

#include "shell/modal_form.h"

#include <QPoint>

class QKeyEvent;

namespace formkit {
class ImageView;
}

namespace activities {

class TATangramW;

class TponTangramW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TponTangramW(TATangramW &editor);

    // The drawing surface: the figure area and the tray.
    static constexpr int SurfaceWidth = 581;
    static constexpr int SurfaceHeight = 401;
    static constexpr int NoPiece = 99;

    int selectedPiece() const { return m_selected; }

    void FormActivate();
    void BaseMouseDown(Qt::MouseButton button, QPoint position);
    void BaseMouseMove(QPoint position);
    void BaseMouseUp();
    void FormKeyUp(int key);
    void PalabraAceptarClick();
    void PaintDesigner();

    // The piece whose identification colour lies under position; NoPiece
    // over the background, an outline or outside the surface.
    int PieceAt(QPoint position) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void turnSelected();
    void placeSelected(QPoint anchor);
    // Lets go of the selected piece where it may rest.
    void dropSelected();

    TATangramW &m_editor;
    formkit::ImageView *m_base = nullptr;
    int m_selected = NoPiece;
    QPoint m_mousePoint;
};

} // namespace activities
