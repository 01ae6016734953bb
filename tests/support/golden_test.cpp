// The golden-file helper every byte-exact test relies on: a mismatch names
// where it starts, and the update switch rewrites the file instead of failing.
#include "support/golden.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using testsupport::ExpectGoldenFile;
using testsupport::GoldenDifference;

TEST(GoldenFiles, DifferenceNamesTheFirstLineAndColumnThatDiffer)
{
    // Each hint is a part of the expected message; an empty one stands for equal bytes. In the
    // fifth case "a\n" splits into "a" and "" but "a" into one piece, so the second line is empty
    // on one side and past the end on the other.
    const struct
    {
        const char *golden, *actual, *hint;
    } cases[] = {
        {"a\nb\n", "a\nb\n", ""},
        {"one\ntwo\nthree\n", "one\ntwo\nthreE\n",
         "first difference at line 3, column 5\n  golden: \"three\"\n  actual: \"threE\""},
        {"a\n", "a\nextra\n", "line 2, column 1\n  golden: \"\"\n  actual: \"extra\""},
        {"a\nb\n", "a\n", "line 2, column 1\n  golden: \"b\"\n  actual: \"\""},
        {"a\n", "a", "line 2, column 1\n  golden: \"\"\n  actual: <end of file>"},
        {"x\r\n", "x\n", "line 1, column 2\n  golden: \"x\\r\"\n  actual: \"x\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        const QString hint = GoldenDifference(c.golden, c.actual);
        if (*c.hint == 0)
            EXPECT_TRUE(hint.isEmpty()) << hint.toStdString();
        else
            EXPECT_TRUE(hint.contains(QString::fromLatin1(c.hint))) << hint.toStdString();
    }
    // A long line shows only the stretch around the difference.
    const QByteArray longLine = QByteArray(500, 'a');
    // Index 300 is column 301. Each line shows 100 bytes with "..." on both sides, so the message
    // stays below 400 characters, while two whole lines would take 1000.
    const QString hint = GoldenDifference(longLine, QByteArray(longLine).replace(300, 1, "b"));
    EXPECT_TRUE(hint.contains("column 301")) << hint.toStdString();
    EXPECT_LT(hint.size(), 400) << hint.toStdString();
}

TEST(GoldenFiles, MismatchFailsAndTheSwitchRewritesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("golden/page.htm");
    // The run itself may have the switch set; the calls below would then write the file instead of
    // failing.
    qunsetenv("PLEXON_UPDATE_GOLDEN");
    // Passes only if the statement gives exactly one non-fatal failure containing this text, and
    // keeps that failure from failing this test.
    EXPECT_NONFATAL_FAILURE(ExpectGoldenFile(path, "new\n"), "missing golden file");
    ASSERT_TRUE(testsupport::writeFile(path, "old\n"));
    EXPECT_NONFATAL_FAILURE(ExpectGoldenFile(path, "new\n"), "first difference at line 1");
    // A mismatch without the switch leaves the stored file as it was.
    EXPECT_EQ(testsupport::readFile(path), "old\n");
    ExpectGoldenFile(path, "old\n");

    // With the switch set, the first call replaces a differing file and the second creates one in
    // a folder that does not exist yet.
    qputenv("PLEXON_UPDATE_GOLDEN", "1");
    ExpectGoldenFile(path, "new\n");
    ExpectGoldenFile(dir.filePath("golden/more/added.css"), "b {}\n");
    // Cleared again so that the last call compares with the rewritten file rather than writing it
    // once more.
    qunsetenv("PLEXON_UPDATE_GOLDEN");
    EXPECT_EQ(testsupport::readFile(path), "new\n");
    EXPECT_EQ(testsupport::readFile(dir.filePath("golden/more/added.css")), "b {}\n");
    ExpectGoldenFile(path, "new\n");
}
