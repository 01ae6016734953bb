#include "wheel_focus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace formkit {

namespace {

bool takesValueByWheel(const QObject *object)
{
    return qobject_cast<const QAbstractSpinBox *>(object) ||
           qobject_cast<const QComboBox *>(object);
}

constexpr char FilterName[] = "plexonWheelToFocusedValues";

class WheelToFocusedValues : public QObject
{
public:
    explicit WheelToFocusedValues(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QString::fromLatin1(FilterName));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!takesValueByWheel(watched))
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Polish) {
            // The wheel no longer gives the focus: a click or Tab does.
            if (widget->focusPolicy() == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel || widget->hasFocus())
            return false;
        // Not taken here: Qt hands an ignored wheel on to the parents, and the
        // scroll area that holds the control scrolls.
        event->ignore();
        return true;
    }
};

} // namespace

void KeepWheelToFocusedValues(QCoreApplication &application)
{
    if (application.findChild<QObject *>(QString::fromLatin1(FilterName),
                                         Qt::FindDirectChildrenOnly))
        return;
    application.installEventFilter(new WheelToFocusedValues(&application));
}

} // namespace formkit
