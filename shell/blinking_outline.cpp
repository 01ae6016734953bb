/*
 * Frames a field with an outline and switches its colour between orange and black. Starting places
 * the outline and runs the caller's timer, BlinkOutlineWhileEmpty makes one colour change at a
 * call, and stopping leaves it black or hidden.
 */
#include "blinking_outline.h"

#include "colors.h"
#include "formkit/widgets.h"

#include <QTimer>
#include <QWidget>

namespace shell {

void PlaceOutlineAround(formkit::Shape &outline, const QWidget &field)
{
    QWidget *parent = outline.parentWidget();
    // Goes through window coordinates because field and outline may have different parents. A
    // field at (10, 20), 100 by 30, gets an outline at (9, 19), 102 by 32.
    const QPoint topLeft = parent ? field.mapTo(parent->window(), QPoint(0, 0)) : QPoint();
    const QPoint local = parent ? parent->mapFrom(parent->window(), topLeft) : topLeft;
    outline.setGeometry(local.x() - 1, local.y() - 1, field.width() + 2, field.height() + 2);
    // Raised above the field, the outline must leave what the field holds in
    // sight and every click to the field and its buttons.
    outline.setBrushColor(formkit::NoColor);
    outline.setAttribute(Qt::WA_TransparentForMouseEvents);
    outline.show();
    outline.raise();
}

void StartBlinkingOutline(formkit::Shape &outline, const QWidget &field, QTimer *timer)
{
    PlaceOutlineAround(outline, field);
    outline.setPenColor(OutlineOrange);
    if (timer)
        timer->start();
}

void StopBlinkingOutline(formkit::Shape &outline, QTimer *timer, bool hide)
{
    if (timer)
        timer->stop();
    outline.setPenColor(clBlack);
    if (hide)
        outline.hide();
    outline.update();
}

void BlinkOutlineWhileEmpty(formkit::Shape &outline, bool fieldEmpty)
{
    if (!fieldEmpty)
        return;
    outline.setPenColor(outline.penColor() == OutlineOrange ? clBlack : OutlineOrange);
    outline.update();
}

} // namespace shell
