/*
 * Tests guarded(), which runs a body, turns whatever it throws into one error dialog and returns
 * whether the body reached its end. Scripted dialogs stand in for real ones and record what was
 * asked, which the tests then read.
 */
#include "formkit/guard.h"
#include "support/doubles.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace formkit;
using testsupport::Ask;

TEST(Guarded, ShowsTheErrorAndSkipsTheRestOfTheEvent)
{
    struct Case
    {
        const char *label;
        std::function<void()> fail;
        QString message;
    };
    // The last case throws a plain int, which carries no message, so a fixed text is expected.
    const Case cases[] = {
        {"program error", [] { throw Error(QStringLiteral("Cannot open \u00ab a.plx \u00bb")); },
         QStringLiteral("Cannot open \u00ab a.plx \u00bb")},
        {"conversion error", [] { throw ConversionError(QStringLiteral("\"x\" is invalid")); },
         QStringLiteral("\"x\" is invalid")},
        {"library error", [] { throw std::runtime_error("disk full"); },
         QStringLiteral("disk full")},
        {"anything else", [] { throw 42; }, QStringLiteral("Unknown error")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Made anew for each case, so asked() holds that case's message alone.
        testsupport::DialogScript script;
        bool laterStepRan = false;
        const bool finished = guarded([&] {
            c.fail();
            laterStepRan = true;
        });
        EXPECT_FALSE(finished);
        EXPECT_FALSE(laterStepRan);
        ASSERT_EQ(script->asked().size(), 1);
        EXPECT_EQ(script->asked()[0].kind, Ask::Error);
        EXPECT_EQ(script->asked()[0].text, c.message);
    }
}

TEST(Guarded, ABodyThatEndsNormallyShowsNothing)
{
    int steps = 0;
    EXPECT_TRUE(guarded([&] { ++steps; }));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(testsupport::scriptedDialogs().asked().isEmpty());
}
