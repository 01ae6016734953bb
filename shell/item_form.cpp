#include "item_form.h"

#include "author_changes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "long_operation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace shell {

namespace {

// What a field holds, as the author sees it.
QString valueOf(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field))
        return plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(field))
        return rich->toHtml();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(field))
        return spin->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(field))
        return QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->currentText();
    if (const auto *group = qobject_cast<const formkit::RadioGroup *>(field))
        return QString::number(group->itemIndex());
    if (const auto *colour = qobject_cast<const formkit::ColorButton *>(field))
        return QString::number(colour->buttonColor());
    if (const auto *button = qobject_cast<const QAbstractButton *>(field))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

} // namespace

ItemForm::ItemForm(formkit::StringGrid &grid, QList<QWidget *> fields, std::function<bool()> store,
                   std::function<void(int row, int column)> show)
    : ItemForm(static_cast<QAbstractItemView &>(grid), std::move(fields), std::move(store),
               [show = std::move(show)](const QModelIndex &current) {
                   if (current.isValid())
                       show(current.row(), current.column());
               })
{}

ItemForm::ItemForm(QAbstractItemView &view, QList<QWidget *> fields, std::function<bool()> store,
                   std::function<void(const QModelIndex &current)> show)
    : QObject(&view)
    , m_view(view)
    , m_fields(std::move(fields))
    , m_store(std::move(store))
    , m_show(std::move(show))
{
    m_filled = values();
    // The view's own signal, which an editor that moves the selection
    // quietly blocks; the moves back and forth below are as quiet.
    const auto quietly = [&view](const std::function<void()> &move) {
        return [&view, move] {
            const QSignalBlocker quiet(&view);
            move();
        };
    };
    if (auto *grid = qobject_cast<QTableWidget *>(&view)) {
        connect(grid, &QTableWidget::currentCellChanged, this,
                [this, grid, quietly](int row, int column, int previousRow, int previousColumn) {
                    // A grid left without a chosen cell (rebuilt, say) keeps its fields.
                    if (row < 0 || column < 0)
                        return;
                    formkit::guarded([&] {
                        moved(quietly([=] { grid->setCurrentCell(previousRow, previousColumn); }),
                              quietly([=] { grid->setCurrentCell(row, column); }));
                    });
                });
    } else if (auto *tree = qobject_cast<QTreeWidget *>(&view)) {
        // A tree's item is chosen while it is selected: a control-click that
        // takes the selection away leaves none chosen.
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree, quietly] {
            const QPersistentModelIndex now(tree->currentIndex());
            const bool chosen = now.isValid() && tree->selectionModel()->isSelected(now);
            const QPersistentModelIndex left = m_shown;
            formkit::guarded([&] {
                moved(quietly([=] { tree->setCurrentIndex(left); }), quietly([=] {
                          tree->setCurrentIndex(now);
                          if (!chosen)
                              tree->selectionModel()->select(QModelIndex(now),
                                                             QItemSelectionModel::Deselect);
                      }));
            });
        });
    }
}

QStringList ItemForm::values() const
{
    QStringList shown;
    for (const QWidget *field : m_fields)
        shown << valueOf(field);
    return shown;
}

void ItemForm::AllFilled(const QObject &form)
{
    for (ItemForm *each : form.findChildren<ItemForm *>())
        each->filled();
}

void ItemForm::filled()
{
    m_filled = values();
}

bool ItemForm::changed() const
{
    return values() != m_filled;
}

bool ItemForm::keep()
{
    if (!changed())
        return true;
    if (!m_store())
        return false;
    filled();
    return true;
}

void ItemForm::moved(const std::function<void()> &back, const std::function<void()> &forward)
{
    if (m_moving)
        return;
    const QScopedValueRollback moving(m_moving, true);
    // While a project opens or a page is made, the selection moves by code and
    // the fields hold what was restored, not what the author typed.
    if (changed() && !LongOperation::running()) {
        // The fields go into the item they were typed for, which is the
        // current one while they are stored (none for fields typed before
        // any item was chosen: a new item, never the one just clicked); a
        // refused entry stays in the fields, on that item.
        back();
        if (!keep())
            return;
        forward();
    }
    // Showing the chosen item is no change of the author's.
    SetByCode(m_view, [&] { m_show(m_view.currentIndex()); });
    const QModelIndex shown = m_view.currentIndex();
    m_shown = shown.isValid() && m_view.selectionModel()->isSelected(shown) ? shown : QModelIndex();
    filled();
}

} // namespace shell
