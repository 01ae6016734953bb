#include "dialog_commands.h"

#include "formkit/form.h"
#include "shell/activity_types.h"
#include "support/doubles.h"
#include "support/readability.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

void doubleClickFirstRow(QAbstractItemView &list)
{
    const QAbstractItemModel *model = list.model();
    ASSERT_TRUE(model && model->rowCount() > 0) << list.objectName().toStdString();
    Q_EMIT list.doubleClicked(model->index(std::min(1, model->rowCount() - 1), 0));
}

void doubleClickInside(QWidget &widget, QPointF at = QPointF(5, 5))
{
    QMouseEvent click(QEvent::MouseButtonDblClick, at, widget.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &click);
}

} // namespace

void PointAndDoubleClick(QWidget &widget, QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
    doubleClickInside(widget, at);
}

void DoubleClickCell(QAbstractItemView &grid, int row, int column)
{
    const QAbstractItemModel *model = grid.model();
    ASSERT_TRUE(model && row < model->rowCount() && column < model->columnCount());
    grid.scrollTo(model->index(row, column));
    const QPointF at = QRectF(grid.visualRect(model->index(row, column))).center();
    ASSERT_TRUE(grid.viewport()->rect().contains(at.toPoint())) << row << ", " << column;
    const QPointF global = grid.viewport()->mapToGlobal(at);
    for (const auto &[type, buttons] :
         {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
          std::pair{QEvent::MouseButtonRelease, Qt::NoButton},
          std::pair{QEvent::MouseButtonDblClick, Qt::LeftButton},
          std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &event);
    }
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

void UseDialogCommand(formkit::Form &editor, const QString &command)
{
    // "name@x,y": a double click at that point of the control (a drawing
    // whose corner opens nothing).
    if (const int at = command.indexOf(QLatin1Char('@')); at > 0) {
        auto *widget = qobject_cast<QWidget *>(editor.findComponent(command.left(at)));
        ASSERT_TRUE(widget) << command.toStdString();
        const QStringList xy = command.mid(at + 1).split(QLatin1Char(','));
        ASSERT_EQ(xy.size(), 2) << command.toStdString();
        PointAndDoubleClick(*widget, QPointF(xy[0].toDouble(), xy[1].toDouble()));
        return;
    }
    QObject *control = editor.findComponent(command);
    ASSERT_TRUE(control) << command.toStdString();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
    else if (auto *action = qobject_cast<QAction *>(control))
        action->trigger();
    else if (auto *list = qobject_cast<QAbstractItemView *>(control))
        doubleClickFirstRow(*list);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(control))
        doubleClickInside(*text->viewport());
    else if (auto *widget = qobject_cast<QWidget *>(control))
        doubleClickInside(*widget);
    else
        ADD_FAILURE() << command.toStdString() << " is neither a control nor a menu item";
}

void ForEachDialog(formkit::Form &editor, const shell::TypeDescriptor &type,
                   const std::function<void(const QString &command, QDialog &dialog)> &check)
{
    for (const char *command : type.dialogCommands) {
        const QString name = QString::fromLatin1(command);
        DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            dialog.setWindowModality(Qt::NonModal);
            dialog.show();
            SettleLayouts();
            check(name, dialog);
            dialog.hide();
            return int(QDialog::Rejected);
        });
        UseDialogCommand(editor, name);
    }
}

} // namespace testsupport
