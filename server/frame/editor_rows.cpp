#include "editor_rows.h"

#include "formkit/form.h"
#include "server_frame.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>

namespace server {

EditorRows::EditorRows(formkit::Form &form, QWidget *page, const QString &name,
                       const QString &caption)
    : m_form(form)
{
    m_group = form.add<QGroupBox>(name, formkit::Kind::GroupBox, page, caption);
    page->layout()->addWidget(m_group);
    m_layout = new QFormLayout(m_group);
}

QHBoxLayout *EditorRows::line(const QString &caption)
{
    auto *row = new QHBoxLayout;
    m_layout->addRow(caption, row);
    return row;
}

QLineEdit *EditorRows::edit(QHBoxLayout *row, const QString &name, const QString &value,
                            int maxLength)
{
    auto *edit = m_form.add<QLineEdit>(name, formkit::Kind::Edit, m_group, value);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    row->addWidget(edit);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [] { SetUnsaved(); });
    return edit;
}

} // namespace server
