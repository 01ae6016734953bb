#include "item_form.h"

#include "author_changes.h"
#include "long_operation.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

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
    : QObject(&grid)
    , m_grid(grid)
    , m_fields(std::move(fields))
    , m_store(std::move(store))
    , m_show(std::move(show))
{
    m_filled = values();
    connect(&grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                formkit::guarded([&] { moved(row, column, previousRow, previousColumn); });
            });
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

void ItemForm::moved(int row, int column, int previousRow, int previousColumn)
{
    if (m_moving || row < 0 || column < 0)
        return;
    // While a project opens or a page is made, the selection moves by code and
    // the fields hold what was restored, not what the author typed.
    if (changed() && !LongOperation::running()) {
        // The fields go into the item they were typed for, which is the
        // selected one while they are stored; a refused entry stays in the
        // fields, on that item.
        m_moving = true;
        struct Done
        {
            bool &flag;
            ~Done() { flag = false; }
        } done{m_moving};
        {
            // Fields typed before any item was chosen are stored with none
            // chosen (a new item), never into the one just clicked.
            const QSignalBlocker quiet(&m_grid);
            m_grid.setCurrentCell(previousRow, previousColumn);
        }
        if (!keep())
            return;
        const QSignalBlocker quiet(&m_grid);
        m_grid.setCurrentCell(row, column);
    }
    // Showing the chosen item is no change of the author's.
    SetByCode(m_grid, [&] { m_show(row, column); });
    filled();
}

} // namespace shell
