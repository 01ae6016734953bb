#pragma once

// The rows of one group box of a server page editor: a captioned group
// added to a tab, a form layout of captioned lines, and edits that mark the
// project unsaved when typed in. Each editor adds its own kinds of field.

#include <QString>

class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace formkit {
class Form;
}

namespace server {

class EditorRows
{
public:
    EditorRows(formkit::Form &form, QWidget *page, const QString &name, const QString &caption);

    QHBoxLayout *line(const QString &caption);
    // maxLength 0 leaves the edit's own limit.
    QLineEdit *edit(QHBoxLayout *row, const QString &name, const QString &value = {},
                    int maxLength = 0);

    QGroupBox *group() const { return m_group; }
    formkit::Form &form() const { return m_form; }

protected:
    formkit::Form &m_form;
    QGroupBox *m_group;
    QFormLayout *m_layout;
};

} // namespace server
