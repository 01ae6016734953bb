// The damero's puzzle: the board of the phrase, its column labels, and the
// numbering that ties every answer letter to one phrase cell.
#include "activities/wordgames/damero/damero_board.h"
#include "activities/wordgames/damero/damero_page.h"

#include <QSet>
#include <gtest/gtest.h>

// In the namespace of what it tests, rather than using it: its test programs compile its
// folder's sources as one.
namespace activities::damero {
namespace {

TEST(DameroNumbering, EachLetterTakesTheLeftmostFreeCellOfItsCharacter)
{
    struct Case
    {
        const char *phrase;
        QStringList answers;
        QList<QList<int>> expected;
    };
    const Case cases[] = {
        // The L of LUA goes to 7 as 3 is taken; SAL finds nothing free.
        {"SOL E LUA", {"SOL", "LUA", "SAL"}, {{1, 2, 3}, {7, 8, 9}, {0, 0, 0}}},
        // An inner blank claims a free blank of the phrase, else nothing.
        {"AB CD", {"B C", "A D"}, {{2, 3, 4}, {1, 0, 5}}},
        // Exact characters: an accented or small letter is another character.
        {"ÁRBORE", {"ARBORE", "ÁRBORE"}, {{0, 2, 3, 4, 5, 6}, {1, 0, 0, 0, 0, 0}}},
        // A definition without answer keeps its place with no letters.
        {"MAR", {"", "MAR"}, {{}, {1, 2, 3}}},
        {"", {"SOL"}, {{0, 0, 0}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberAnswers(Characters(QString::fromUtf8(c.phrase)), c.answers), c.expected)
            << c.phrase;
}

TEST(DameroBoard, SixtyColumnsHaveSixtyDistinctPrintableLabels)
{
    QSet<QString> seen;
    for (int k = 1; k <= MaxColumns; ++k) {
        const QString label = ColumnLabel(k);
        ASSERT_EQ(label.size(), 1) << k;
        EXPECT_TRUE(label.at(0).isPrint() && !label.at(0).isSpace()) << k;
        EXPECT_FALSE(label.at(0).isDigit()) << k;
        seen.insert(label);
    }
    EXPECT_EQ(seen.size(), MaxColumns);
    EXPECT_EQ(ColumnLabel(1), "A");
    EXPECT_EQ(ColumnLabel(26), "Z");
    EXPECT_EQ(ColumnLabel(27), "a");
    EXPECT_EQ(ColumnLabel(52), "z");
}

TEST(DameroBoard, PhraseRowsFollowTheColumns)
{
    // 21 characters on 20 columns: two phrase rows, the second one cell and 19 empty ones.
    const QStringList lines = BoardLines(QStringLiteral("ABCDEFGHIJ,2 LMNOPQRSU"), 20);
    const QString board = lines.join('\n');
    EXPECT_EQ(lines.count("<tr>"), 3);
    EXPECT_EQ(board.count("class=\"damCell\""), 21);
    EXPECT_EQ(board.count("class=\"blackCell\""), 1) << "the blank";
    EXPECT_TRUE(board.contains("id=\"ic1_11\"")) << "a comma gets an input like a letter";
    EXPECT_TRUE(board.contains("id=\"ic1_12\"")) << "a digit too";
    EXPECT_FALSE(board.contains("id=\"ic1_13\""));
    EXPECT_TRUE(board.contains("id=\"ic2_2\""));
    EXPECT_FALSE(board.contains("id=\"ic2_3\""));
    EXPECT_EQ(board.count("<td class=\"topLet\"></td>"), 1 + 18);
    EXPECT_TRUE(board.contains("<td class=\"topLet\" id=\"numL2\">2</td>"));
    EXPECT_TRUE(board.contains("<td class=\"topLet\" id=\"letT20\">T</td>"));

    // Exactly C characters: one phrase row; characters, not bytes, count.
    EXPECT_EQ(BoardLines(QStringLiteral("ÑANDÚ"), 5).count("<tr>"), 2);
    EXPECT_EQ(BoardLines(QString(), 4).count("<tr>"), 1);
}

TEST(DameroBoard, ThePhraseIsStoredInCapitalsOnOneLine)
{
    EXPECT_EQ(TidyPhrase(QStringLiteral("  ñandú\nda\r\nlúa \n")), QStringLiteral("ÑANDÚ DA LÚA"));
    EXPECT_EQ(CharacterCount(QStringLiteral("ÁRBORE")), 6);
}

} // namespace
} // namespace activities::damero
