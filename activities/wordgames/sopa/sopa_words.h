#pragma once

// The rules a word-search word list must follow so that every word can be
// laid on the board and found again: the checks of the word dialog and of
// anything else that must refuse a list before it reaches a page.

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::sopa {

// Rows 1 to 15 of the word grid hold the words.
inline constexpr int WordListRows = 15;
// Characters a word field takes.
inline constexpr int MaxWordLength = 25;
// Sides of the board.
inline constexpr int MinBoardSide = 3;
inline constexpr int MaxBoardSide = 50;

// Which kinds of direction are switched on: horizontal (H_D, H_I), vertical
// (V_D, V_I), diagonal (X1_D, X1_I, X2_D, X2_I).
struct Directions
{
    bool horizontal = false;
    bool vertical = false;
    bool diagonal = false;
};

// The eight direction check boxes of an editor form, in their page order.
const QStringList &DirectionBoxNames();
Directions DirectionsOf(const formkit::Form &form);

// Length of the word in bytes of its UTF-8 text.
int WordByteLength(const QString &word);

// What the word occupies on the board: its letters and digits of any script
// (composed first, so an accented capital is one cell), blanks and
// punctuation left out. Two words with the same board letters cannot be
// told apart by the learner.
QString BoardLetters(const QString &word);

// True when a word of that many board letters fits the board in at least one
// of the directions switched on.
bool FitsBoard(int letters, int rows, int columns, const Directions &directions);

enum class WordProblem {
    None,
    TooShort,   // one or two bytes, or no letter at all
    HasSpace,   // a blank inside the word
    Repeated,   // the same board letters as an earlier word
    DoesNotFit, // longer than every direction switched on allows
};

struct WordCheck
{
    WordProblem problem = WordProblem::None;
    int line = 0; // 1-based line of the word list; 0 with no problem
    // The board after the list was accepted: enlarged to a square when the
    // longest word (in bytes) is longer than both sides, at most 50.
    int rows = 0;
    int columns = 0;
};

// Checks the trimmed words of the list (line n at index n - 1; empty words
// are free lines) against a board of rows x columns with the directions on.
// Each kind of problem names the last line that has it; the kinds are tested
// in the order of WordProblem, so a list with several kinds reports the first.
WordCheck CheckWords(const QStringList &words, int rows, int columns, const Directions &directions);

// The interface text of the message for a problem; empty for None.
QString ProblemText(WordProblem problem);

// The message of a problem: "(" + line + ") - " + the interface text.
QString ProblemMessage(const WordCheck &check);

} // namespace activities::sopa
