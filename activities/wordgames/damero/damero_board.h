#pragma once
// The damero's puzzle as the page plays it: the phrase's characters on a
// board of numbered rows and lettered columns, and the numbering that ties
// every answer letter to one cell of the phrase. Plain functions of the
// texts, shared by the editor, the page and its settings script.

#include <QList>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::damero {

inline constexpr int PairRows = 20;
inline constexpr int PhraseLimit = 299;
inline constexpr int DefinitionLimit = 150;
inline constexpr int AnswerLimit = 30;
inline constexpr int MinColumns = 4;
inline constexpr int MaxColumns = 60;
inline constexpr int ColDefinition = 0;
inline constexpr int ColAnswer = 1;

// The text's characters one by one (a character beyond the basic plane is one).
QStringList Characters(const QString &text);
int CharacterCount(const QString &text);

// The label of board column k (1 to 60): "A" to "Z", "a" to "z", then eight
// further printable signs, each one character and different from the rest.
QString ColumnLabel(int k);

// The phrase as the dialog stores it: line breaks become blanks, blanks
// around it go, letters become capitals.
QString TidyPhrase(const QString &text);

// For each answer (in order) and each of its characters, the phrase position
// (from 1) it fills: the leftmost still free position holding exactly that
// character, else 0 when none is left.
QList<QList<int>> NumberAnswers(const QStringList &phrase, const QStringList &answers);

// One definition of the page with its answer (empty when the row has none).
struct Pair
{
    QString definition;
    QString answer;
};
// The rows of "Grupo1" that hold a definition, in order.
QList<Pair> Pairs(const formkit::Form &form);
// The editor's phrase ("Frase").
QString Phrase(const formkit::Form &form);
// True when the phrase has a character and some definition an answer.
bool HasPuzzle(const formkit::Form &form);

} // namespace activities::damero
