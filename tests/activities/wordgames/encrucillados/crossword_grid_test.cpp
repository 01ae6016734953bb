// The rules that read words out of the letter table and turn keys into cells.

#include "activities/wordgames/encrucillados/crossword_grid.h"

#include <gtest/gtest.h>

namespace {

using namespace activities::encrucillados;

// A table from rows of text: "." empty, "#" black square, any other
// character a letter.
LetterTable table(const QStringList &rows)
{
    // The first row sets the column count, so the list must not be empty and no later row may be
    // longer than the first, or the writes below would run past the last column.
    LetterTable t = EmptyTable(int(rows.first().size()), int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QChar ch = rows[r][c];
            // The table is indexed column first, while the text is read row by row. Each QChar
            // fills one cell, so a letter has to fit in a single UTF-16 unit.
            t[c][r] = ch == QLatin1Char('.')   ? QString()
                      : ch == QLatin1Char('#') ? BlackSquare
                                               : QString(ch);
        }
    }
    return t;
}

// Joins each word's span and letters into one string, such as "(1,1) - (2,1) AB", so that a single
// list comparison checks position, letters and order together.
QStringList describe(const std::vector<Word> &words)
{
    QStringList out;
    for (const Word &w : words)
        out << QStringLiteral("%1 %2").arg(SpanText(w.span()), w.letters);
    return out;
}

TEST(CrosswordGridTest, WordsAreRunsOfTwoOrMoreLettersInReadingOrder)
{
    // Spans count from 1 and give the column before the row. In the case on down words, CF comes
    // last although it stands in the leftmost column, because its first letter is in row 2 and
    // those of AD and BE are in row 1.
    const struct
    {
        const char *name;
        QStringList rows;
        QStringList across;
        QStringList down;
    } cases[] = {
        {"empty", {".....", ".....", "....."}, {}, {}},
        {"single letters are no words", {"A.B..", ".....", "..C#D"}, {}, {}},
        {"a black square splits a run",
         {"AB#CD", ".....", "....."},
         {"(1,1) - (2,1) AB", "(4,1) - (5,1) CD"},
         {}},
        {"runs reach the edges",
         {"ABCDE", "F....", "G...H"},
         {"(1,1) - (5,1) ABCDE"},
         {"(1,1) - (1,3) AFG"}},
        {"down words by the row of their first letter, then by column",
         {"..A.B", "C.D.E", "F...."},
         {},
         {"(3,1) - (3,2) AD", "(5,1) - (5,2) BE", "(1,2) - (1,3) CF"}},
        {"a crossing cell belongs to both directions",
         {".X...", "XYZ..", ".W..."},
         {"(1,2) - (3,2) XYZ"},
         {"(2,1) - (2,3) XYW"}},
    };
    // Both directions are scanned for every table, so an empty list also checks that no word turns
    // up in the other direction.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LetterTable t = table(c.rows);
        EXPECT_EQ(describe(ScanWords(t, Direction::Across)), c.across);
        EXPECT_EQ(describe(ScanWords(t, Direction::Down)), c.down);
    }
}

TEST(CrosswordGridTest, LettersOutsideAsciiStayWholeInTheWord)
{
    // The four cells of ÑOÇO must give a span ending at column 4; counting UTF-8 bytes instead of
    // letters would make it longer.
    const LetterTable t =
        table({QStringLiteral("ÑOÇO."), QStringLiteral("....."), QStringLiteral("ЖУК..")});
    EXPECT_EQ(
        describe(ScanWords(t, Direction::Across)),
        (QStringList{QStringLiteral("(1,1) - (4,1) ÑOÇO"), QStringLiteral("(1,3) - (3,3) ЖУК")}));
}

TEST(CrosswordGridTest, TheWordHoldingACellIsFoundInItsDirectionOnly)
{
    const LetterTable t = table({".X...", "XYZ..", ".W..."});
    const auto across = ScanWords(t, Direction::Across);
    const auto down = ScanWords(t, Direction::Down);
    // The result is an index into the list passed in, or -1 when no word covers the cell. Cell
    // (2,1) holds the X that starts XYW, so it is found among the down words but not among the
    // across ones.
    EXPECT_EQ(WordAt(across, Direction::Across, 3, 2), 0);
    EXPECT_EQ(WordAt(across, Direction::Across, 2, 1), -1);
    EXPECT_EQ(WordAt(down, Direction::Down, 2, 1), 0);
    EXPECT_EQ(WordAt(down, Direction::Down, 1, 2), -1);
}

TEST(CrosswordGridTest, ResizingKeepsWhatFitsAndEmptiesTheRest)
{
    LetterTable t = table({"ABCDEFGHIJKL", "............", "...........Z"});
    t = Resized(t, 8, 3);
    EXPECT_EQ(Columns(t), 8);
    t = Resized(t, 12, 4);
    EXPECT_EQ(describe(ScanWords(t, Direction::Across)), QStringList{"(1,1) - (8,1) ABCDEFGH"});
    EXPECT_EQ(CellAt(t, 11, 2), QString());
    EXPECT_EQ(CellAt(t, 11, 3), QString());
    // A position far outside the 12 by 4 table reads as an empty cell.
    EXPECT_EQ(CellAt(t, 40, 40), QString());
}

TEST(CrosswordGridTest, KeysWriteOneWholeCapitalLetterOrNothing)
{
    const struct
    {
        int key;
        QString typed;
        // Tells a key that empties the cell from one that is ignored: Delete writes an empty text,
        // while a digit writes nothing and leaves the expected cell unused.
        bool writes;
        QString cell;
    } cases[] = {
        {Qt::Key_A, QStringLiteral("a"), true, QStringLiteral("A")},
        {Qt::Key_Z, QStringLiteral("Z"), true, QStringLiteral("Z")},
        {Qt::Key_A, QString(), true, QStringLiteral("A")}, // no text: the key code
        {Qt::Key_Ntilde, QStringLiteral("ñ"), true, QStringLiteral("Ñ")},
        {Qt::Key_Ccedilla, QStringLiteral("ç"), true, QStringLiteral("Ç")},
        {0, QStringLiteral("é"), true, QStringLiteral("É")},
        {0, QStringLiteral("e\u0301"), true, QStringLiteral("É")}, // composed first
        {0, QStringLiteral("ж"), true, QStringLiteral("Ж")},
        {0, QStringLiteral("ß"), true, QStringLiteral("ß")}, // capital would be two letters
        {Qt::Key_Space, QStringLiteral(" "), true, BlackSquare},
        {Qt::Key_Delete, QString(), true, QString()},
        {Qt::Key_5, QStringLiteral("5"), false, QString()},
        {Qt::Key_Backspace, QStringLiteral("\b"), false, QString()},
        {Qt::Key_Semicolon, QStringLiteral(";"), false, QString()},
        {Qt::Key_Apostrophe, QStringLiteral("'"), false, QString()},
        {Qt::Key_Shift, QString(), false, QString()},
        {Qt::Key_Return, QStringLiteral("\r"), false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("key %1 '%2'").arg(c.key).arg(c.typed)));
        const KeyWrite write = TextForKey(c.key, c.typed);
        EXPECT_EQ(write.writes, c.writes);
        // The text is compared only for keys that write.
        if (c.writes) {
            EXPECT_EQ(write.text, c.cell);
            // Every cell the editor writes is valid UTF-8 that reads back the same.
            EXPECT_EQ(QString::fromUtf8(write.text.toUtf8()), write.text);
        }
    }
}

} // namespace
