// Keys typed as a teacher types them, for tests that drive a real editor.
#pragma once

#include "formkit/form.h"
#include "formkit/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// Each key of text (Latin-1) goes to the widget that has the focus when it is
// typed, as the keyboard sends it; a key that no widget would take fails.
inline void TypeIntoFocus(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused) << "no field takes the key " << QString(c).toStdString();
        QTest::keyClick(focused, c.toLatin1());
    }
}

// The line a teacher types into for form's line or folder field name; null when it has neither.
inline QLineEdit *TypingLine(const formkit::Form &form, const char *name)
{
    QObject *field = form.findComponent(QLatin1String(name));
    if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(field))
        return folder->lineEdit();
    return qobject_cast<QLineEdit *>(field);
}

// Types text key by key in place of what form's line or folder field name holds, the focus
// left in the field.
inline void TypeIntoField(const formkit::Form &form, const char *name, const QString &text)
{
    QLineEdit *edit = TypingLine(form, name);
    ASSERT_TRUE(edit) << name;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The same, then Tab leaves the field, as the teacher goes on to the next one.
inline void TypeIntoFieldAndLeave(const formkit::Form &form, const char *name, const QString &text)
{
    TypeIntoField(form, name, text);
    if (QLineEdit *edit = TypingLine(form, name))
        QTest::keyClick(edit, Qt::Key_Tab);
}

} // namespace testsupport
