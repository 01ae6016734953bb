/*
 * Builds the widgets of the server editors' pages: two columns of group boxes and, inside a box, a
 * form layout whose lines hold the fields. A page gets its columns from ScrolledColumns or
 * ColumnsInside; an EditorRows then appends its group box to one of them, and the caller asks it
 * for a line and hands that row to the field makers. Fields are created through the form under a
 * component name. TakePublishGroup finds the shared components by such names, and PutFirst moves
 * the group it returned into a column.
 */
#include "editor_rows.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "server_frame.h"
#include "shell/control_table.h"
#include "shell/font_picker.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace server {

namespace {

using formkit::Kind;

const QString DefaultFont = QStringLiteral("Verdana, Geneva, sans-serif");
const char *const pageTextKeyProperty = "plexonPageTextKey";

// An empty key sets no hint at all, which is what the makers' default hintKey relies on.
void hint(QWidget *widget, const QString &key)
{
    if (!key.isEmpty())
        shell::SetHintKey(widget, key);
}

} // namespace

void StartInInterfaceLanguage(QLineEdit *edit, const QString &key)
{
    // The key is stored even when no text exists for it yet, so PageTextKey answers for every
    // field started here. The default text is bound only when there is one; otherwise the fallback
    // already in the edit would be lost.
    edit->setProperty(pageTextKeyProperty, key);
    if (!shell::UiText(key).isEmpty())
        shell::SetDefaultTextKey(edit, key);
}

QString PageTextKey(const QLineEdit *edit)
{
    // A property that was not set gives an invalid QVariant, whose toString() is the empty string.
    return edit->property(pageTextKeyProperty).toString();
}

PageColumns ColumnsInside(QWidget *content)
{
    // A widget holds one layout at a time, so the old one must go before the new row is installed.
    // Deleting a layout does not delete the widgets it arranged: they remain children of content
    // and have to be placed again by the caller.
    delete content->layout();
    auto *columns = new shell::ColumnsRow(content);
    PageColumns page{content, new QVBoxLayout, new QVBoxLayout};
    // Equal stretch factors share the spare width evenly between the columns.
    columns->addLayout(page.left, 1);
    columns->addLayout(page.right, 1);
    return page;
}

PageColumns ScrolledColumns(QWidget *page)
{
    auto *scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the viewport; without it the content would keep its own
    // size and the columns would not use the page's width.
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return ColumnsInside(content);
}

// Returns null when the form has no BPublicar; PutFirst accepts that and does nothing. The group
// still belongs to the hidden sheet until PutFirst gives it a new parent.
QWidget *TakePublishGroup(formkit::Form &form)
{
    auto *tabs = form.find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *activity = form.find<formkit::TabSheet>(QStringLiteral("Actividade"));
    // removeTab takes the page out of the tab widget without deleting it, so the group inside it
    // can still be found below.
    if (tabs && activity && tabs->indexOf(activity) >= 0)
        tabs->removeTab(tabs->indexOf(activity));
    if (activity)
        activity->hide();
    return form.find<QWidget>(QStringLiteral("BPublicar"));
}

void PutFirst(QBoxLayout *column, QWidget *widget)
{
    if (!column || !widget)
        return;
    // The widget has to become a child of the widget the column lays out, or it would stay inside
    // its old, possibly hidden, page. A widget that is already there keeps its parent.
    if (QWidget *owner = column->parentWidget(); owner && widget->parentWidget() != owner)
        widget->setParent(owner);
    column->insertWidget(0, widget);
    // setParent hides a widget, so it must be shown again after the move.
    widget->show();
}

// The column must already be installed in a widget, since the group box takes
// column->parentWidget() as its parent.
EditorRows::EditorRows(formkit::Form &form, QBoxLayout *column, const QString &name,
                       const QString &design, const QString &titleKey)
    : m_form(form)
{
    m_group = form.add<QGroupBox>(name, Kind::GroupBox, column->parentWidget(), design);
    if (!titleKey.isEmpty())
        shell::SetTextKey(m_group, titleKey);
    column->addWidget(m_group);
    m_layout = new QFormLayout(m_group);
    m_layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
}

QHBoxLayout *EditorRows::line(const QString &key, const QString &design)
{
    auto *row = new QHBoxLayout;
    m_layout->addRow(shell::KeyedLabel(key, design, m_group), row);
    return row;
}

QHBoxLayout *EditorRows::line(QWidget *caption)
{
    auto *row = new QHBoxLayout;
    m_layout->addRow(caption, row);
    return row;
}

QHBoxLayout *EditorRows::line()
{
    auto *row = new QHBoxLayout;
    // The empty label keeps the row in the field column, lined up with the captioned lines;
    // addRow(row) alone would span both columns.
    m_layout->addRow(static_cast<QWidget *>(nullptr), row);
    return row;
}

QLineEdit *EditorRows::edit(QHBoxLayout *row, const QString &name, const QString &value,
                            int maxLength)
{
    auto *edit = m_form.add<QLineEdit>(name, Kind::Edit, m_group, value);
    // Set after the value, so a starting text longer than the limit is cut to it. With maxLength 0
    // the call is left out, because a limit of 0 would allow no text.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    row->addWidget(edit);
    return edit;
}

QLineEdit *EditorRows::pageText(QHBoxLayout *row, const QString &name, const QString &key,
                                const QString &fallback, int maxLength)
{
    QLineEdit *field = edit(row, name, fallback, maxLength);
    StartInInterfaceLanguage(field, key);
    return field;
}

// A null row leaves the box unplaced, for a caller that puts it elsewhere, for instance as the
// caption of line(QWidget *).
QCheckBox *EditorRows::check(QHBoxLayout *row, const QString &name, const QString &design, bool on)
{
    auto *box = m_form.add<QCheckBox>(name, Kind::CheckBox, m_group, design);
    box->setChecked(on);
    if (row)
        row->addWidget(box);
    return box;
}

QSpinBox *EditorRows::number(QHBoxLayout *row, const QString &name, int low, int high, int value,
                             const QString &hintKey)
{
    auto *spin = m_form.add<QSpinBox>(name, Kind::SpinEdit, m_group);
    // The range must come before the value: a new QSpinBox runs from 0 to 99, so setting 500 first
    // would leave 99.
    spin->setRange(low, high);
    spin->setValue(value);
    hint(spin, hintKey);
    row->addWidget(spin);
    return spin;
}

QComboBox *EditorRows::list(QHBoxLayout *row, const QString &name, const QStringList &items,
                            const QString &chosen, const QString &hintKey)
{
    auto *combo = m_form.add<QComboBox>(name, Kind::ComboBox, m_group);
    formkit::SetValueItems(*combo, items);
    // Stylesheet values show in words; the page still gets the values.
    if (!items.isEmpty() && std::all_of(items.begin(), items.end(), shell::HasValueWord))
        shell::ShowValueWords(combo);
    // A chosen value that is not among the items gives index -1, which leaves the list without a
    // selection.
    combo->setCurrentIndex(items.indexOf(chosen));
    hint(combo, hintKey);
    row->addWidget(combo);
    return combo;
}

formkit::ColorButton *EditorRows::colour(QHBoxLayout *row, const QString &name, int value,
                                         const QString &hintKey)
{
    auto *button = m_form.add<formkit::ColorButton>(name, Kind::ColorButton, m_group);
    button->setButtonColor(value);
    hint(button, hintKey);
    row->addWidget(button);
    return button;
}

formkit::SpeedButton *EditorRows::button(QHBoxLayout *row, const QString &name, const QString &text,
                                         const QString &hintKey)
{
    auto *button = m_form.add<formkit::SpeedButton>(name, Kind::SpeedButton, m_group);
    button->setText(text);
    hint(button, hintKey);
    row->addWidget(button);
    return button;
}

QLineEdit *EditorRows::picture(QHBoxLayout *row, const QString &name, const QString &choose,
                               const QString &clear, const QString &hintKey)
{
    auto *path = m_form.add<QLineEdit>(name, Kind::Edit, m_group);
    // Read-only stops typing but not setText or clear, so the path changes through the two
    // buttons.
    path->setReadOnly(true);
    path->setMinimumWidth(120);
    hint(path, hintKey);
    row->addWidget(path);
    auto *pick = button(row, choose, ChooseCaption, QStringLiteral("ServEscolleImaxe"));
    auto *empty = button(row, clear, ClearCaption, QStringLiteral("ServQuitaImaxe"));
    // With path as the context object the connection ends when the field is destroyed, so the
    // handler cannot run on a deleted field.
    QObject::connect(pick, &QToolButton::clicked, path, [path] {
        formkit::guarded([path] { shell::PickMediaFile(QStringLiteral("AbreVarios"), path); });
    });
    QObject::connect(empty, &QToolButton::clicked, path, [path] { path->clear(); });
    return path;
}

QLineEdit *EditorRows::font(QHBoxLayout *row, const QString &name, const QString &buttonName)
{
    auto *field = m_form.add<QLineEdit>(name, Kind::Edit, m_group, DefaultFont);
    field->setReadOnly(true);
    field->setMinimumWidth(120);
    row->addWidget(field);
    auto *pick = button(row, buttonName, ChooseCaption, QStringLiteral("ServEscolleFonte"));
    // The handler keeps a pointer to the form instead of this, so a click still works after the
    // EditorRows that built the line is gone.
    formkit::Form *form = &m_form;
    QObject::connect(pick, &QToolButton::clicked, field, [field, form] {
        formkit::guarded([&] {
            field->setText(shell::PickFont(field->text(), form));
        });
    });
    return field;
}

} // namespace server
