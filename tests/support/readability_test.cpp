// The reach check names what no scrolling brings into view, and only that: a control past the
// window's edge, one in a page that does not scroll its way, and a page cut by the window in
// place of all it holds.

#include "support/readability.h"

#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct ReachCase
{
    const char *what;
    // Lays out a window of 400x300 and the controls under test on it.
    std::function<void(QWidget &window)> build;
    const char *faults;
};

// A page of the window's width (or of width) whose content holds a button at x.
QScrollArea *pageWithButtonAt(QWidget &window, int x, int width = 400)
{
    auto *page = new QScrollArea(&window);
    page->setObjectName(QStringLiteral("page"));
    page->setGeometry(0, 0, width, 300);
    auto *content = new QWidget;
    content->setMinimumSize(x + 100, 200);
    auto *button = new QPushButton(QStringLiteral("..."), content);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(x, 10, 80, 24);
    page->setWidget(content);
    page->setWidgetResizable(true);
    return page;
}

const ReachCase reachCases[] = {
    {"a button inside the window",
     [](QWidget &window) {
         auto *button = new QPushButton(QStringLiteral("..."), &window);
         button->setObjectName(QStringLiteral("button"));
         button->setGeometry(300, 10, 80, 24);
     },
     ""},
    {"a button past the window's edge",
     [](QWidget &window) {
         auto *button = new QPushButton(QStringLiteral("..."), &window);
         button->setObjectName(QStringLiteral("button"));
         button->setGeometry(360, 10, 80, 24);
     },
     "button: out of reach"},
    {"a button far along a page that scrolls to it",
     [](QWidget &window) { pageWithButtonAt(window, 900); }, ""},
    {"a button far along a page with no scroll bar that way",
     [](QWidget &window) {
         pageWithButtonAt(window, 900)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
     },
     "page/button: out of reach"},
    {"a page wider than the window", [](QWidget &window) { pageWithButtonAt(window, 100, 700); },
     "page: out of reach"},
};

TEST(ReachFaults, NameWhatNoScrollingBringsIntoView)
{
    for (const ReachCase &reach : reachCases) {
        QWidget window;
        window.resize(400, 300);
        reach.build(window);
        window.show();
        testsupport::SettleLayouts();
        EXPECT_EQ(testsupport::ReachFaults(&window).join(QLatin1Char('\n')).toStdString(),
                  reach.faults)
            << reach.what;
    }
}

} // namespace
