// Keys typed as a teacher types them, for tests that drive a real editor.
#pragma once

#include <QApplication>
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

} // namespace testsupport
