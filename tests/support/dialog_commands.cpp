#include "dialog_commands.h"

#include "formkit/form.h"
#include "shell/activity_types.h"
#include "support/doubles.h"
#include "support/readability.h"
#include "support/samples.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

namespace {

void doubleClickFirstRow(QAbstractItemView &list)
{
    const QAbstractItemModel *model = list.model();
    ASSERT_TRUE(model && model->rowCount() > 0) << list.objectName().toStdString();
    const QModelIndex first = model->index(std::min(1, model->rowCount() - 1), 0);
    list.scrollTo(first);
    // The author's double click where the row is shown; a list on a page not
    // shown yet gets the double click's signal alone.
    if (list.viewport()->rect().contains(list.visualRect(first).center()))
        DoubleClickCell(list, first.row(), first.column());
    else
        Q_EMIT list.doubleClicked(first);
}

// The form a dialog shows, when it is one.
formkit::Form *formOf(QDialog &dialog)
{
    if (auto *form = qobject_cast<formkit::Form *>(&dialog))
        return form;
    return dialog.findChild<formkit::Form *>();
}

using DialogCheck = std::function<void(const QString &command, QDialog &dialog)>;

// Uses the command's steps on form from step at on: each step but the last
// opens a dialog in which the next step is used. True when the last opened one.
bool openSteps(formkit::Form &form, const QStringList &steps, int at, const QString &command,
               const DialogCheck &check, bool &skip)
{
    bool opened = false;
    DialogScript script;
    script->answerModal([&](QDialog &dialog) {
        if (skip)
            return int(QDialog::Rejected);
        dialog.setWindowModality(Qt::NonModal);
        dialog.show();
        SettleLayouts();
        if (at + 1 < steps.size()) {
            formkit::Form *inner = formOf(dialog);
            EXPECT_TRUE(inner) << command.toStdString();
            bool innerSkip = false;
            opened = inner && openSteps(*inner, steps, at + 1, command, check, innerSkip);
        } else {
            opened = true;
            check(command, dialog);
        }
        dialog.hide();
        return int(QDialog::Rejected);
    });
    UseDialogCommand(form, steps[at]);
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    // The command opened nothing: the pending answer is used up unseen.
    if (script->pendingAnswers() > 0) {
        skip = true;
        QDialog unused;
        script->runModal(unused);
        skip = false;
        return false;
    }
    return opened;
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

void PointAndClick(QWidget &widget, QPointF at)
{
    const QPointF global = widget.mapToGlobal(at);
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

namespace {

void clickCell(QAbstractItemView &grid, int row, int column, bool twice)
{
    const QAbstractItemModel *model = grid.model();
    ASSERT_TRUE(model && row < model->rowCount() && column < model->columnCount());
    grid.scrollTo(model->index(row, column));
    const QPointF at = QRectF(grid.visualRect(model->index(row, column))).center();
    ASSERT_TRUE(grid.viewport()->rect().contains(at.toPoint())) << row << ", " << column;
    const QPointF global = grid.viewport()->mapToGlobal(at);
    std::vector<std::pair<QEvent::Type, Qt::MouseButtons>> events = {
        {QEvent::MouseButtonPress, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton}};
    if (twice)
        events.insert(events.end(), {{QEvent::MouseButtonDblClick, Qt::LeftButton},
                                     {QEvent::MouseButtonRelease, Qt::NoButton}});
    for (const auto &[type, buttons] : events) {
        QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &event);
    }
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

} // namespace

namespace {

// What a person's pause lets the program do: posted events (a layout asked
// for), zero timers, and the events they post in turn.
void letTheProgramRun()
{
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

void clickAsAPerson(QWidget &widget, QPoint at, bool twice)
{
    if (at == QPoint(-1, -1))
        at = widget.rect().center();
    QWidget *window = widget.window();
    const QPoint inWindow = widget.mapTo(window, at);
    const QEvent::Type presses[] = {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick};
    for (int k = 0; k < (twice ? 2 : 1); ++k) {
        // The first press lands where the person aimed; the second on what is there by then.
        QWidget *under = k == 0 ? &widget : window->childAt(inWindow);
        if (!under)
            under = window;
        const QPointF local = under->mapFrom(window, inWindow);
        const QPointF global = window->mapToGlobal(QPointF(inWindow));
        QMouseEvent press(presses[k], local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(under, &press);
        letTheProgramRun();
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(under, &release);
        letTheProgramRun();
    }
}

} // namespace

void ClickAsAPerson(QWidget &widget, QPoint at)
{
    clickAsAPerson(widget, at, false);
}

void DoubleClickAsAPerson(QWidget &widget, QPoint at)
{
    clickAsAPerson(widget, at, true);
}

void DoubleClickCellAsAPerson(QAbstractItemView &grid, int row, int column)
{
    const QModelIndex cell = grid.model()->index(row, column);
    grid.scrollTo(cell);
    DoubleClickAsAPerson(*grid.viewport(), grid.visualRect(cell).center());
}

void DoubleClickCell(QAbstractItemView &grid, int row, int column)
{
    clickCell(grid, row, column, true);
}

void ClickCell(QAbstractItemView &grid, int row, int column)
{
    clickCell(grid, row, column, false);
}

void UseDialogCommand(formkit::Form &editor, const QString &command)
{
    // "A+B": the check box A ticked (left ticked when it is), then B used.
    if (const int plus = command.indexOf(QLatin1Char('+')); plus > 0) {
        auto *box = qobject_cast<QAbstractButton *>(editor.findComponent(command.left(plus)));
        ASSERT_TRUE(box && box->isCheckable()) << command.toStdString();
        if (!box->isChecked())
            box->click();
        UseDialogCommand(editor, command.mid(plus + 1));
        return;
    }
    // "name@x,y": a double click at that point of the control (a drawing
    // whose corner opens nothing); "name!x,y": a click there (a text box or
    // a drawing that opens its dialog on a click).
    if (const int at = command.indexOf(QRegularExpression(QStringLiteral("[@!]"))); at > 0) {
        auto *widget = qobject_cast<QWidget *>(editor.findComponent(command.left(at)));
        ASSERT_TRUE(widget) << command.toStdString();
        // A text box is clicked on the text it shows.
        if (auto *text = qobject_cast<QAbstractScrollArea *>(widget); text && command.at(at) == '!')
            widget = text->viewport();
        const QStringList xy = command.mid(at + 1).split(QLatin1Char(','));
        ASSERT_EQ(xy.size(), 2) << command.toStdString();
        const QPointF point(xy[0].toDouble(), xy[1].toDouble());
        if (command.at(at) == QLatin1Char('@'))
            PointAndDoubleClick(*widget, point);
        else
            PointAndClick(*widget, point);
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
    bool filled = false;
    for (const char *command : type.dialogCommands) {
        const QString name = QString::fromLatin1(command);
        const QStringList steps = name.split(QLatin1Char('>'));
        bool skip = false;
        bool opened = openSteps(editor, steps, 0, name, check, skip);
        // A command that needs something to open (an item of a list, a
        // picture) is used again on the type's small activity.
        if (!opened && !filled) {
            filled = true;
            if (const SampleFill *fill = SampleFor(type.codeText())) {
                (*fill)(editor, QString());
                SettleLayouts();
                opened = openSteps(editor, steps, 0, name, check, skip);
            }
        }
        EXPECT_TRUE(opened) << type.code << ": " << command << " opens no dialog";
    }
}

} // namespace testsupport
