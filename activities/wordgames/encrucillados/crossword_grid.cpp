/*
 * Gives the editor its crossword rules as functions without shared state: they build and resize
 * letter tables, read the words out of them, and translate keys into cell contents. Table
 * positions count from 0, while Word and WordAt count from 1, so callers must convert when they go
 * from one to the other. CellAt is the tolerant way in that resizing and word scanning build on.
 */
#include "crossword_grid.h"

#include <Qt>

namespace activities::encrucillados {

LetterTable EmptyTable(int columns, int rows)
{
    // A negative size is raised to 0 first; converted directly to an unsigned type it would ask
    // for an enormous table.
    return LetterTable(std::size_t(std::max(columns, 0)),
                       std::vector<QString>(std::size_t(std::max(rows, 0))));
}

// Growing needs no case of its own, since CellAt gives an empty text for each position the old
// table lacks.
LetterTable Resized(const LetterTable &table, int columns, int rows)
{
    LetterTable result = EmptyTable(columns, rows);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            result[c][r] = CellAt(table, c, r);
    }
    return result;
}

int Columns(const LetterTable &table)
{
    return int(table.size());
}

// The first column speaks for the whole table, so all columns must have the same length.
int Rows(const LetterTable &table)
{
    return table.empty() ? 0 : int(table.front().size());
}

QString CellAt(const LetterTable &table, int column, int row)
{
    if (column < 0 || row < 0 || column >= Columns(table) || row >= Rows(table))
        return {};
    return table[column][row];
}

bool IsLetterCell(const QString &cell)
{
    return !cell.isEmpty() && cell != BlackSquare;
}

QStringList Word::span() const
{
    return {QString::number(x1), QString::number(y1), QString::number(x2), QString::number(y2)};
}

std::vector<Word> ScanWords(const LetterTable &table, Direction direction)
{
    const int columns = Columns(table);
    const int rows = Rows(table);
    std::vector<std::vector<bool>> visited(static_cast<std::size_t>(columns),
                                           std::vector<bool>(static_cast<std::size_t>(rows)));
    std::vector<Word> words;
    const bool across = direction == Direction::Across;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            if (!IsLetterCell(table[i][j]) || visited[i][j])
                continue;
            // Steps outside the table read as empty, which ends both walks below at the border
            // without a bounds check.
            auto letterAt = [&](int step) {
                return across ? IsLetterCell(CellAt(table, step, j))
                              : IsLetterCell(CellAt(table, i, step));
            };
            // Widens from the found cell to both ends of its run. In a row "AB:C" the letter A
            // gives the cells 0 to 1 and so a word from 1 to 2, while C stands alone, starts and
            // ends at 3, and is skipped.
            int a = across ? i : j;
            while (letterAt(a - 1))
                --a;
            int b = across ? i : j;
            while (letterAt(b + 1))
                ++b;
            if (a >= b)
                continue;
            Word word;
            for (int k = a; k <= b; ++k) {
                const int c = across ? k : i;
                const int r = across ? j : k;
                // Marks the run's cells so that its second and later letters do not report the
                // same word again.
                visited[c][r] = true;
                word.letters += table[c][r];
            }
            if (across) {
                word.x1 = a + 1;
                word.x2 = b + 1;
                word.y1 = word.y2 = j + 1;
            } else {
                word.x1 = word.x2 = i + 1;
                word.y1 = a + 1;
                word.y2 = b + 1;
            }
            words.push_back(word);
        }
    }
    return words;
}

int WordAt(const std::vector<Word> &words, Direction direction, int column, int row)
{
    for (std::size_t n = 0; n < words.size(); ++n) {
        const Word &w = words[n];
        const bool holds = direction == Direction::Across
                               ? w.y1 == row && w.x1 <= column && column <= w.x2
                               : w.x1 == column && w.y1 <= row && row <= w.y2;
        if (holds)
            return int(n);
    }
    return -1;
}

QString SpanText(const QStringList &span)
{
    if (span.size() < 4)
        return {};
    return QStringLiteral("(%1,%2) - (%3,%4)").arg(span[0], span[1], span[2], span[3]);
}

KeyWrite TextForKey(int qtKey, const QString &typed)
{
    if (qtKey == Qt::Key_Space)
        return {true, BlackSquare};
    if (qtKey == Qt::Key_Delete)
        return {true, QString()};
    // Composes the text first: an e followed by a combining acute accent becomes the single
    // character é and passes the one-character test.
    const QString text = typed.normalized(QString::NormalizationForm_C);
    if (text.size() == 1 && text[0].isLetter()) {
        const QString upper = text.toUpper();
        // Some capitals are longer than their letter: ß turns into SS. Such a letter is kept as
        // typed, so that the cell still holds one.
        return {true, upper.size() == 1 ? upper : text};
    }
    // Two UTF-16 units may still be one letter outside the basic plane.
    if (text.size() == 2 && text[0].isHighSurrogate() &&
        QChar::isLetter(QChar::surrogateToUcs4(text[0], text[1])))
        return {true, text};
    // Qt's codes for these keys equal the character codes of A to Z, so the code converts straight
    // to the letter.
    if (text.isEmpty() && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return {true, QString(QChar(qtKey))};
    return {};
}

} // namespace activities::encrucillados
