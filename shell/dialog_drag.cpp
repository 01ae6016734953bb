/*
 * Mouse events of one handle widget are caught by an event filter and turned into moves of a
 * frame. AddDragBanner makes a 20-pixel-high image and attaches a DialogDragHandle to it; the
 * image owns that object, so both go together. Press, move and release are consumed there, and
 * other events pass on.
 */
#include "dialog_drag.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "modal_form.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace shell {

DialogDragHandle::DialogDragHandle(QWidget *handle, QWidget *frame, const QWidget *bounds)
    : QObject(handle)
    , m_handle(handle)
    , m_frame(frame)
    , m_bounds(bounds)
{
    handle->setCursor(Qt::SizeAllCursor);
    handle->installEventFilter(this);
}

bool DialogDragHandle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragX = static_cast<QMouseEvent *>(event)->position().toPoint().x();
        m_dragging = true;
        return true;
    case QEvent::MouseMove:
        if (m_dragging && m_frame) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            const int height = m_bounds ? m_bounds->height() : 1 << 20;
            const int width = m_bounds ? m_bounds->width() : 1 << 20;
            QPoint position = m_frame->pos();
            if (position.y() + at.y() < height - 20)
                position.ry() += at.y();
            // Positions count from the handle, which travels with the frame, so m_dragX stays the
            // press point for the whole drag. With a width of 1000, a frame at 900 pressed at 50
            // follows the pointer to 120, since 970 < 980.
            if (position.x() + at.x() - m_dragX < width - 20)
                position.rx() += at.x() - m_dragX;
            m_frame->move(position);
        }
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

formkit::ImageView *AddDragBanner(formkit::Form &form, const QString &name, QWidget *parent,
                                  int width, const QWidget *bounds)
{
    auto *banner = form.add<formkit::ImageView>(name, formkit::Kind::Image, parent);
    banner->setImage(BannerPicture(width, 20));
    banner->setFixedHeight(20);
    new DialogDragHandle(banner, form.window(), bounds);
    return banner;
}

} // namespace shell
