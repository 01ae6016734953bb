// The shared viewer functions: a page gets the functions it names, each once,
// after the helpers they use, with its overlay level and its look of the
// in-page viewers; a name no viewer has
// stops the publication; and every viewer together still parses.

#include "formkit/guard.h"
#include "pagekit/media_viewers.h"
#include "support/node_run.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList functionsIn(const QString &script)
{
    QStringList names;
    static const QRegularExpression declaration(QStringLiteral("^function (\\w+)\\("),
                                                QRegularExpression::MultilineOption);
    for (auto it = declaration.globalMatch(script); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

TEST(MediaViewers, EachFunctionOnceAfterItsHelpersInTheOrderAsked)
{
    const QString script = pagekit::MediaViewerScript(
        {QStringLiteral("audioPopUp"), QStringLiteral("imaWindow"), QStringLiteral("folderUp"), QStringLiteral("imaUp"),
         QStringLiteral("playIt")});
    EXPECT_EQ(functionsIn(script),
              (QStringList{"viewerText", "viewerDocument", "viewerSources", "viewerPopUpFeatures", "audioPopUp",
                           "imaWindow", "viewerOverlay", "viewerOverlayIdle", "viewerInPage", "folderUp", "imaUp",
                           "playIt"}));
    EXPECT_FALSE(script.contains(QStringLiteral("//#")));
}

TEST(MediaViewers, TheOverlayTakesThePagesLevel)
{
    const QString script = pagekit::MediaViewerScript({QStringLiteral("urlUp")}, {.overlayLayer = 15});
    EXPECT_TRUE(script.contains(QStringLiteral("\"z-index\": 15,"))) << qPrintable(script);
    EXPECT_FALSE(script.contains(QStringLiteral("{{")));
}

// The boxed look replaces only the in-page viewers: its folderUp takes no
// title, nothing of the window's look is left, and the picture overlay and the
// window viewers are the same as in the window's look.
TEST(MediaViewers, TheBoxedLookDrawsItsOwnInPageViewersAndSharesTheRest)
{
    const pagekit::ViewerLook boxed{.overlayLayer = 15, .inPage = pagekit::InPageViewer::Box};
    const QStringList inPage{"audioUp", "videoUp", "embedUp", "folderUp"};
    const QString script = pagekit::MediaViewerScript(inPage, boxed);
    EXPECT_EQ(functionsIn(script), (QStringList{"viewerOverlay", "viewerOverlayIdle", "viewerBox", "viewerBoxSources",
                                                "audioUp", "videoUp", "embedUp", "folderUp"}));
    EXPECT_TRUE(script.contains(QStringLiteral("function folderUp(folderURL, videoW, videoH) {")));
    EXPECT_FALSE(script.contains(QStringLiteral("divheader")));
    EXPECT_FALSE(script.contains(QStringLiteral("draggable")));
    EXPECT_TRUE(pagekit::MediaViewerScript({QStringLiteral("folderUp")})
                    .contains(QStringLiteral("function folderUp(folderURL, videoW, videoH, tit) {")));
    for (const char *shared : {"imaUp", "imaPopUp", "fileWindow"})
        EXPECT_EQ(pagekit::MediaViewerScript({QString::fromLatin1(shared)}, boxed),
                  pagekit::MediaViewerScript({QString::fromLatin1(shared)}, {.overlayLayer = 15}))
            << shared;

    // Written in two places, the helpers come once.
    QSet<QString> written;
    const QString both = pagekit::MediaViewerScript({QStringLiteral("imaUp")}, boxed, written) +
                         pagekit::MediaViewerScript(inPage, boxed, written);
    const QStringList names = functionsIn(both);
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << qPrintable(names.join(' '));
    if (testsupport::HasNode()) {
        const testsupport::NodeRun run = testsupport::RunNode({QStringLiteral("--check")}, both.toUtf8());
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    }
}

TEST(MediaViewers, AnUnknownNameStopsThePublication)
{
    EXPECT_THROW(pagekit::MediaViewerScript({QStringLiteral("imaWindow"), QStringLiteral("imaWindw")}),
                 formkit::Error);
}

TEST(MediaViewers, AllOfThemTogetherParse)
{
    if (!testsupport::HasNode())
        GTEST_SKIP() << "no node";
    const QStringList all{"urlUp",       "imaWindow", "imaPopUp",  "imaUp",      "audioWindow", "audioPopUp",
                          "audioUp",     "videoWindow", "videoPopUp", "videoUp", "embedWindow", "embedPopUp",
                          "embedUp",     "folderUp",  "fileWindow", "filePopUp", "playIt"};
    const QString script = pagekit::MediaViewerScript(all);
    const QStringList written = functionsIn(script);
    for (const QString &name : all)
        EXPECT_EQ(written.count(name), 1) << qPrintable(name);
    EXPECT_EQ(written.size(), QSet<QString>(written.begin(), written.end()).size());
    const testsupport::NodeRun run = testsupport::RunNode({QStringLiteral("--check")}, script.toUtf8());
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
}

} // namespace
