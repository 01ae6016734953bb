// The timeline editor in the main window: without a server folder there is no preview, so the
// view command is taken away while the editor is open and comes back whatever replaces it.

#include "support/main_window_fixture.h"

#include <QAction>

using testsupport::DialogScript;

namespace {

class TimelineWindowTest : public testsupport::MainWindowFixture
{
};

TEST_F(TimelineWindowTest, TheViewCommandIsAwayWhileTheEditorIsOpenWithoutAServerFolder)
{
    auto *view = m_window->find<QWidget>(QStringLiteral("BVer"));
    auto *command = m_window->find<QAction>(QStringLiteral("VeAct"));
    ASSERT_TRUE(view && command);
    choose("TimeLine");
    ASSERT_TRUE(m_window->currentEditor());
    EXPECT_TRUE(view->isHidden());
    EXPECT_FALSE(command->isEnabled());
    {
        DialogScript script;
        script->answerYes(); // the timeline is unsaved
        choose("Messenger");
    }
    EXPECT_EQ(m_window->currentEditor()->objectName(), QStringLiteral("SmessengerW"));
    EXPECT_FALSE(view->isHidden());
    EXPECT_TRUE(command->isEnabled());
}

} // namespace
