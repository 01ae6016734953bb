/*
 * Runs tables of paths, names and delimited lines through the shell's string helpers and compares
 * each result with the expected text. Each case streams its input into the failure message, so a
 * failing row can be told from its neighbours. The helpers work on the text alone: no file named
 * here has to exist.
 */
#include "shell/paths.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Paths, SplitAtTheLastSeparatorOfEitherKind)
{
    struct Case
    {
        QString path, fileName, folder;
    };
    // "/c.png" and "gato.png" both give an empty folder, so the result does not tell the root from
    // a missing folder.
    const Case cases[] = {
        {"C:\\fotos\\gato.png", "gato.png", "C:\\fotos"},
        {"/a/b\\c", "c", "/a/b"},
        {"/a/b/c.png", "c.png", "/a/b"},
        {"/c.png", "c.png", ""},
        {"/a/b/", "", "/a/b"},
        {"gato.png", "gato.png", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FileNamePart(c.path), c.fileName) << c.path.toStdString();
        EXPECT_EQ(FolderPart(c.path), c.folder) << c.path.toStdString();
    }
}

TEST(Paths, LastTwoPathPartsKeepsParentAndFileName)
{
    // With just one separator the whole text comes back, leading slash included. A trailing
    // separator counts an empty file name as the last part.
    EXPECT_EQ(LastTwoPathParts("/home/ana/fotos/gato.png"), "fotos/gato.png");
    EXPECT_EQ(LastTwoPathParts("/gato.png"), "/gato.png");
    EXPECT_EQ(LastTwoPathParts("fotos/gato.png"), "fotos/gato.png");
    EXPECT_EQ(LastTwoPathParts("/a/b/"), "b/");
    EXPECT_EQ(LastTwoPathParts("gato.png"), "gato.png");
}

TEST(Paths, ExtensionIsAfterTheLastDotOfTheWholeText)
{
    struct Case
    {
        QString text, stem, extension;
    };
    // Separators play no part, so a dot in a folder name splits the path there. Callers with a
    // full path need its file name first.
    const Case cases[] = {
        {"Foto.JPG", "Foto", "JPG"},
        {"a.tar.gz", "a.tar", "gz"},
        {"a.b.c", "a.b", "c"},
        {".htaccess", "", "htaccess"},
        {"nome.", "nome", ""},
        {"sen_punto", "sen_punto", ""},
        {"/home/a.b/foto", "/home/a", "b/foto"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NameWithoutExtension(c.text), c.stem) << c.text.toStdString();
        EXPECT_EQ(FileExtension(c.text), c.extension) << c.text.toStdString();
    }
}

TEST(Paths, SanitizeFileNameReplacesEveryUnsafeByte)
{
    // Outer white space goes first, then bytes are replaced, not characters: in UTF-8 "ñ" takes
    // two bytes and gives two underscores, "€" gives three.
    const std::pair<QString, QString> cases[] = {
        {"año 1.png", "a__o_1.png"},
        {"  Mi foto (1).JPG  ", "Mi_foto__1_.JPG"},
        {"\t\r\n", ""},
        {"", ""},
        {"a/b\\c", "a_b_c"},
        {"día", "d__a"},
        {"x€", "x___"},
        {"ok-name.v2", "ok-name.v2"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SanitizeFileName(text), expected) << text.toStdString();
}

TEST(Paths, SplitToListSplitsOnlyAtTheDelimiter)
{
    struct Case
    {
        QChar delimiter;
        QString text;
        QStringList parts;
    };
    // Empty text gives no parts, while "a," gives two. Quotes shield the delimiter, a doubled
    // quote stands for one, and an unclosed quote runs to the end.
    const Case cases[] = {
        {',', "a,,b", {"a", "", "b"}},    {',', "a, b", {"a", " b"}},
        {',', "a,", {"a", ""}},           {',', "", {}},
        {';', "\"x;y\";z", {"x;y", "z"}}, {',', "\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}},
        {',', "\"open", {"open"}},
    };
    // One list serves all cases and starts filled, so a split that appended instead of replacing
    // would fail.
    QStringList list{"left over"};
    for (const Case &c : cases) {
        SplitToList(c.delimiter, c.text, list);
        EXPECT_EQ(list, c.parts) << c.text.toStdString();
    }
}
