#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "support/qt_printers.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace formkit;

TEST(ParseInt, AcceptsDecimalAndHexadecimalFormsAndRefusesTheRest)
{
    struct Case
    {
        const char *text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"12", 12},
        {" -7", -7},
        {"+5", 5},
        {"$FF", 255},
        {"0x1f", 31},
        {"0X1F", 31},
        {"x10", 16},
        {"X10", 16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1a", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // an Arabic-Indic digit is not a digit here
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInt(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(ParseInt, ToIntThrowsAConversionErrorNamingTheText)
{
    EXPECT_EQ(toInt(QStringLiteral("$10")), 16);
    try {
        toInt(QStringLiteral("abc"));
        FAIL() << "no exception";
    } catch (const ConversionError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("abc")));
    }
}

TEST(ByteWindows, CountUtf8BytesAndNeverLeaveHalfALetter)
{
    // "añb€c": a=1 byte, ñ=2, b=1, €=3, c=1 -> 8 bytes.
    const QString text = QStringLiteral("a\u00f1b\u20acc");
    EXPECT_EQ(byteLength(text), 8);
    struct Case
    {
        int start;
        int length;
        QString expected;
    };
    const Case cases[] = {
        {1, 8, text},
        {1, 1, QStringLiteral("a")},
        {1, 2, QStringLiteral("a")}, // ends inside ñ: dropped
        {1, 3, QStringLiteral("a\u00f1")},
        {2, 2, QStringLiteral("\u00f1")},
        {4, 3, QStringLiteral("b")}, // € needs all three of its bytes
        {4, 4, QStringLiteral("b\u20ac")},
        {8, 5, QStringLiteral("c")},
        {9, 1, QString()},
        {0, 1, QStringLiteral("a")}, // a start before the text counts from the first byte
        {1, 0, QString()},
        {1, -3, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "," << c.length);
        EXPECT_EQ(copyBytes(text, c.start, c.length), c.expected);
    }
}

// A window that begins on the middle of a letter keeps no replacement
// character for the broken lead. Disabled until copyBytes skips leading
// continuation bytes: it returns U+FFFD there today.
TEST(ByteWindows, StartingInsideALetterDropsItsTail)
{
    const QString text = QStringLiteral("a\u00f1b");
    EXPECT_EQ(copyBytes(text, 3, 2), QStringLiteral("b"));
}

TEST(ByteWindows, ByteFieldTrimsBlanksAndControlCharacters)
{
    EXPECT_EQ(byteField(QStringLiteral("XX  \u00f1a\t\r\nYY"), 3, 7), QStringLiteral("\u00f1a"));
    EXPECT_EQ(trimControl(QStringLiteral("\x01 a b \x1f")), QStringLiteral("a b"));
    // Only codes up to 32 are blanks: a no-break space stays.
    EXPECT_EQ(trimControl(QStringLiteral("\u00a0a ")), QStringLiteral("\u00a0a"));
}

TEST(UpperAscii, LeavesNonAsciiLettersAlone)
{
    EXPECT_EQ(upperAscii(QStringLiteral("abz\u00f1\u00e9Q1")), QStringLiteral("ABZ\u00f1\u00e9Q1"));
}

TEST(Lines, SplitOnEveryLineEndWithoutAPhantomLastLine)
{
    struct Case
    {
        const char *text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR is two line ends
        {"\r\r\n", {"", ""}},
        {"a\rb\nc\r", {"a", "b", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf8(c.text).toUtf8().toPercentEncoding().toStdString());
        EXPECT_EQ(splitLines(QString::fromUtf8(c.text)), c.lines);
    }
}

TEST(Lines, WriteUsesLfAndUtf8WithoutSignatureAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.cfg"));
    const QStringList lines{QStringLiteral("Ca\u00f1a"), QString(), QStringLiteral("end")};
    ASSERT_TRUE(writeLines(path, lines));
    EXPECT_EQ(testsupport::readFile(path), QByteArray("Ca\xc3\xb1"
                                                      "a\n\nend\n"));
    EXPECT_EQ(readLines(path), lines);

    // A signature and CR LF line ends in a file from elsewhere are read alike.
    testsupport::writeFile(path, "\xEF\xBB\xBFone\r\ntwo");
    EXPECT_EQ(readLines(path), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(readLines(dir.filePath(QStringLiteral("missing"))), std::nullopt);
}

TEST(Lines, WriteReplacesTheFileWholeInsteadOfRewritingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.cfg"));
    const QString keep = dir.filePath(QStringLiteral("old-link"));
    ASSERT_TRUE(testsupport::writeFile(path, "old\n"));
    // A second name for the old file: an in-place rewrite would change it too.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(keep).constData()), 0);

    ASSERT_TRUE(writeLines(path, {QStringLiteral("new")}));
    EXPECT_EQ(testsupport::readFile(path), QByteArray("new\n"));
    EXPECT_EQ(testsupport::readFile(keep), QByteArray("old\n"));

    // A write that cannot happen leaves no file behind and reports it.
    const QString intoFile = path + QStringLiteral("/child.cfg");
    EXPECT_FALSE(writeLines(intoFile, {QStringLiteral("x")}));
    EXPECT_EQ(testsupport::readFile(path), QByteArray("new\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}
