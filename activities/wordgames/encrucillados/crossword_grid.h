#pragma once
// The crossword's letter table and the rules that read words out of it. The
// table is addressed [column][row] from 0; a cell holds one letter, ":" for a
// black square or "" for an empty cell. Words are not entered as such: they
// are the runs of two or more letter cells across or down.

#include <QString>
#include <QStringList>
#include <vector>

namespace activities::encrucillados {

// The largest crossword is 15 x 15; the smallest 5 x 5.
inline constexpr int MaxSide = 15;
inline constexpr int MinSide = 5;
// Rows of the clue list (and of the scratch word list).
inline constexpr int MaxClues = 125;

inline const QString BlackSquare = QStringLiteral(":");

using LetterTable = std::vector<std::vector<QString>>;

// A table of columns x rows empty cells.
LetterTable EmptyTable(int columns, int rows);
// The table resized: cells that still fit keep their content, new cells are empty.
LetterTable Resized(const LetterTable &table, int columns, int rows);
int Columns(const LetterTable &table);
int Rows(const LetterTable &table);
// The cell's text; "" outside the table.
QString CellAt(const LetterTable &table, int column, int row);
// True for a cell that holds a letter (neither empty nor a black square).
bool IsLetterCell(const QString &cell);

enum class Direction { Across, Down };

// One word of the grid: 1-based first and last cell and its letters.
struct Word
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QString letters;

    // The four numbers as decimal texts, the key of a clue entry.
    QStringList span() const;
    bool operator==(const Word &) const = default;
};

// Every run of two or more letter cells in the direction: across words by
// row, then by first column; down words by the row of their first letter,
// then by column.
std::vector<Word> ScanWords(const LetterTable &table, Direction direction);

// The first word of the list that holds the cell (1-based), or -1.
int WordAt(const std::vector<Word> &words, Direction direction, int column, int row);

// "(x1,y1) - (x2,y2)".
QString SpanText(const QStringList &span);

// What a key writes into the selected cell, or nothing for a key that writes
// nothing. typed is the text the key produced on the author's keyboard
// layout: a single letter of any alphabet is written in capitals, so that
// every cell holds one whole character. Space writes a black square and
// Delete empties the cell. A key that types no letter falls back on the
// key code of A to Z.
struct KeyWrite
{
    bool writes = false;
    QString text;
};
KeyWrite TextForKey(int qtKey, const QString &typed);

} // namespace activities::encrucillados
