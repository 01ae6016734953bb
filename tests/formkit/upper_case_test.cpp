// Capitals-only fields: typed and pasted text in capitals, with the full
// Unicode mapping; text set by code in a line edit left alone.
#include "formkit/upper_case.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(UpperCase, LineEditTurnsTypedAndPastedTextIntoCapitals)
{
    QLineEdit edit;
    formkit::KeepUpperCase(&edit);
    edit.setText(QStringLiteral("code keeps"));
    EXPECT_EQ(edit.text(), QStringLiteral("code keeps"));

    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("sol"));
    EXPECT_EQ(edit.text(), QStringLiteral("SOL"));
    QApplication::clipboard()->setText(QStringLiteral(" ñandú straße"));
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("SOL ÑANDÚ STRASSE"));
    EXPECT_EQ(edit.cursorPosition(), edit.text().size());

    // Text pasted in the middle leaves the cursor after it, a letter that
    // becomes two included.
    edit.setCursorPosition(3);
    QApplication::clipboard()->setText(QStringLiteral("ß"));
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("SOLSS ÑANDÚ STRASSE"));
    EXPECT_EQ(edit.cursorPosition(), 5);
}

TEST(UpperCase, MemoTurnsTypedAndPastedTextIntoCapitals)
{
    QPlainTextEdit memo;
    formkit::KeepUpperCase(&memo);
    QTest::keyClicks(&memo, QStringLiteral("lua"));
    QApplication::clipboard()->setText(QStringLiteral(" ñandú\nárbore"));
    memo.paste();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("LUA ÑANDÚ\nÁRBORE"));
    // Undo takes back the pasted text in one step, not the letters' case alone.
    memo.undo();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("LUA"));
}

} // namespace
