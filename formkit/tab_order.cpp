/*
 * Sets the keyboard focus order of widgets already placed in a form. One function walks a grid
 * column by column, gathers focusable widgets through a recursive helper into one list and chains
 * neighbours in it; the other makes plain-text boxes let Tab move the focus. Nothing is kept
 * between calls, so widgets added later are not covered.
 */
#include "tab_order.h"

#include <QGridLayout>
#include <QPlainTextEdit>

namespace formkit {

namespace {

bool takesTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

void collectFields(QLayoutItem *item, QList<QWidget *> &fields)
{
    if (QWidget *widget = item->widget()) {
        if (takesTab(widget)) {
            fields << widget;
            return;
        }
        // A box of fields (a group box): its fields in the order they were made.
        for (QWidget *child : widget->findChildren<QWidget *>())
            if (takesTab(child) && !child->focusProxy())
                fields << child;
        return;
    }
    if (QLayout *layout = item->layout())
        for (int k = 0; k < layout->count(); ++k)
            collectFields(layout->itemAt(k), fields);
}

} // namespace

void TabLeavesTextBoxes(QWidget &root)
{
    for (QPlainTextEdit *box : root.findChildren<QPlainTextEdit *>())
        box->setTabChangesFocus(true);
}

void OrderTabsDownColumns(const QGridLayout &grid, int firstRow, int lastRow)
{
    QList<QWidget *> fields;
    for (int column = 0; column < grid.columnCount(); ++column)
        for (int row = firstRow; row <= lastRow; ++row) {
            QLayoutItem *item = grid.itemAtPosition(row, column);
            if (!item)
                continue;
            int itemRow = 0, itemColumn = 0, rowSpan = 0, columnSpan = 0;
            // The item's own position is its top-left cell, so an item whose span begins above
            // firstRow is never collected.
            grid.getItemPosition(grid.indexOf(item), &itemRow, &itemColumn, &rowSpan, &columnSpan);
            // A spanning field is met again in the cells it covers.
            if (itemRow == row && itemColumn == column)
                collectFields(item, fields);
        }
    // Linked front to back, as setTabOrder puts the second widget right after the first: A, B, C
    // gives A-B, then B-C. Fewer than two fields change nothing.
    for (qsizetype k = 1; k < fields.size(); ++k)
        QWidget::setTabOrder(fields[k - 1], fields[k]);
}

} // namespace formkit
