#pragma once
// Moving a borderless entry dialog by a picture at its top: pressing the mouse
// on the handle starts a drag; each move shifts the dialog's window by the
// pointer's way, but never so far that its top or left edge comes within 20
// pixels of the main window's height or width; releasing ends the drag.

#include <QObject>

class QString;
class QWidget;

namespace formkit {
class Form;
class ImageView;
} // namespace formkit

namespace shell {

class DialogDragHandle : public QObject
{
    Q_OBJECT
public:
    // handle: the picture the author drags by; frame: the window that moves;
    // bounds: the window whose size bounds the move (the main window), or null.
    DialogDragHandle(QWidget *handle, QWidget *frame, const QWidget *bounds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_handle;
    QWidget *m_frame;
    const QWidget *m_bounds;
    bool m_dragging = false;
    int m_dragX = 0;
};

// The banner along the top of an entry dialog: the product's name on its
// colour, width x 20 pixels, registered on form as name inside parent, by
// which the author drags the form's window within bounds.
formkit::ImageView *AddDragBanner(formkit::Form &form, const QString &name, QWidget *parent,
                                  int width, const QWidget *bounds);

} // namespace shell
