// Where Tab goes in a grid of fields: down each column of the block, the
// columns from left to right, the fields around the block where they were.

#include "formkit/tab_order.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QLineEdit *field(QWidget &window, const char *name)
{
    auto *edit = new QLineEdit(&window);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// The names Tab meets from the window's first field round to it again.
QStringList tabStops(QWidget &window, QWidget *first)
{
    QStringList names{first->objectName()};
    first->setFocus();
    for (int presses = 0; presses < 40; ++presses) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        if (window.focusWidget() == first)
            break;
        names << window.focusWidget()->objectName();
    }
    return names;
}

TEST(TabOrder, DownEachColumnOfTheBlock)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    // Made row by row, as a dialog of two answer columns is.
    QLineEdit *before = field(window, "before");
    grid->addWidget(before, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("1"), &window), 1, 0);
    grid->addWidget(field(window, "a1"), 1, 1);
    auto *pair = new QVBoxLayout; // a cell of two fields, in its own order
    pair->addWidget(field(window, "b1"));
    pair->addWidget(field(window, "c1"));
    grid->addLayout(pair, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("2"), &window), 2, 0);
    grid->addWidget(field(window, "a2"), 2, 1);
    auto *box = new QGroupBox(&window); // a box that takes no focus lends its place
    box->setObjectName(QStringLiteral("box"));
    auto *inBox = new QVBoxLayout(box);
    auto *boxed = new QLineEdit(box);
    boxed->setObjectName(QStringLiteral("boxed"));
    inBox->addWidget(boxed);
    grid->addWidget(box, 2, 2);
    grid->addWidget(field(window, "wide"), 3, 1, 1, 2); // spans both columns
    grid->addWidget(field(window, "after"), 4, 0, 1, 3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(tabStops(window, before),
              (QStringList{"before", "a1", "b1", "c1", "a2", "boxed", "wide", "after"}));
    formkit::OrderTabsDownColumns(*grid, 1, 3);
    EXPECT_EQ(tabStops(window, before),
              (QStringList{"before", "a1", "a2", "wide", "b1", "c1", "boxed", "after"}));
}

TEST(TabOrder, TabLeavesPlainTextBoxesAndRichOnesKeepTheirChoice)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *plain = new QPlainTextEdit(&window);
    auto *rich = new QTextEdit(&window);
    auto *next = new QLineEdit(&window);
    for (QWidget *widget : std::initializer_list<QWidget *>{plain, rich, next})
        layout->addWidget(widget);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    formkit::TabLeavesTextBoxes(window);

    plain->setFocus();
    QTest::keyClicks(plain, QStringLiteral("word"));
    QTest::keyClick(plain, Qt::Key_Tab);
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("word"));
    EXPECT_EQ(window.focusWidget(), rich);
    QTest::keyClick(rich, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.focusWidget(), plain);

    rich->setFocus();
    QTest::keyClick(rich, Qt::Key_Tab);
    EXPECT_EQ(rich->toPlainText(), QStringLiteral("\t"));
    EXPECT_EQ(window.focusWidget(), rich);
}

} // namespace
