/*
 * Judges the words of a word search against the board they have to be laid on and turns the
 * verdict into message text. Two measures of a word are used side by side: its UTF-8 bytes decide
 * how far the board grows and whether the word is too short, its board letters decide whether it
 * fits a direction. CheckWords works on plain values, so a caller reads the directions from the
 * form with DirectionsOf first and passes the resulting WordCheck on to ProblemMessage. Nothing
 * here writes to the form.
 */
#include "sopa_words.h"

#include "formkit/form.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <algorithm>

namespace activities::sopa {

const QStringList &DirectionBoxNames()
{
    // DirectionsOf reads this list by position: 0 and 1 are horizontal, 2 and 3 vertical, 4 to 7
    // diagonal. A changed order would switch on the wrong kind.
    static const QStringList names = {QStringLiteral("H_D"),  QStringLiteral("H_I"),
                                      QStringLiteral("V_D"),  QStringLiteral("V_I"),
                                      QStringLiteral("X1_D"), QStringLiteral("X1_I"),
                                      QStringLiteral("X2_D"), QStringLiteral("X2_I")};
    return names;
}

Directions DirectionsOf(const formkit::Form &form)
{
    auto on = [&form](int index) {
        const auto *box = form.find<QAbstractButton>(DirectionBoxNames().at(index));
        // A form without the box counts as having that direction off.
        return box && box->isChecked();
    };
    Directions directions;
    directions.horizontal = on(0) || on(1);
    directions.vertical = on(2) || on(3);
    directions.diagonal = on(4) || on(5) || on(6) || on(7);
    return directions;
}

int WordByteLength(const QString &word)
{
    return int(word.toUtf8().size());
}

QString BoardLetters(const QString &word)
{
    // Composing first makes E followed by a combining acute the same single character as a typed
    // É, so both spellings compare as equal.
    const QString composed = word.normalized(QString::NormalizationForm_C);
    QString letters;
    for (const char32_t c : composed.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool keep = QChar::isLetterOrNumber(c) || category == QChar::Mark_NonSpacing ||
                          category == QChar::Mark_SpacingCombining;
        if (keep)
            letters += QString::fromUcs4(&c, 1);
    }
    return letters;
}

namespace {

// Letters as the board counts them: a mark left uncomposed shares its
// letter's cell.
int boardLength(const QString &word)
{
    int length = 0;
    // Counted in code points, as a letter outside the basic plane takes two QChars but one cell.
    for (const char32_t c : BoardLetters(word).toUcs4())
        if (QChar::isLetterOrNumber(c))
            ++length;
    return length;
}

} // namespace

bool FitsBoard(int letters, int rows, int columns, const Directions &directions)
{
    // With no direction on, the result is false for every length. A diagonal is bounded by the
    // shorter side: 10 rows by 15 columns take at most 10 letters.
    return (directions.horizontal && letters <= columns) ||
           (directions.vertical && letters <= rows) ||
           (directions.diagonal && letters <= std::min(rows, columns));
}

WordCheck CheckWords(const QStringList &words, int rows, int columns, const Directions &directions)
{
    WordCheck check;
    // Runs to the end of the list without stopping, so a later offender replaces an earlier one; 0
    // means that no line offends.
    auto lastLine = [&words](auto &&offends) {
        int found = 0;
        for (int i = 0; i < words.size(); ++i)
            if (!words[i].isEmpty() && offends(i))
                found = i + 1;
        return found;
    };

    // The size starts at the longer side, so the board grows only when a word has more bytes than
    // both sides: 10 x 12 with a word of 14 bytes becomes 14 x 14, while 10 x 15 stays as it is.
    int size = std::max(rows, columns);
    for (const QString &word : words)
        size = std::max(size, WordByteLength(word));
    check.rows = rows;
    check.columns = columns;
    if (rows < size && columns < size) {
        check.columns = std::min(size, MaxBoardSide);
        check.rows = std::min(size, MaxBoardSide);
    }

    // Bytes, not letters: "Ñ" alone has two bytes and is refused, "ÑU" has three and passes. "---"
    // passes the byte test but has no board letter.
    const int tooShort = lastLine([&words](int i) {
        const int bytes = WordByteLength(words[i]);
        return bytes <= 2 || boardLength(words[i]) == 0;
    });
    const int spaced = lastLine([&words](int i) { return words[i].contains(QLatin1Char(' ')); });
    // Only earlier lines are compared, so the later one of a pair is named. "AB-C" after "ABC"
    // counts as repeated.
    const int repeated = lastLine([&words](int i) {
        const QString letters = BoardLetters(words[i]);
        for (int j = 0; j < i; ++j)
            if (!words[j].isEmpty() && BoardLetters(words[j]) == letters)
                return true;
        return false;
    });
    // Measured on the board as enlarged above. With 5 rows, 20 columns and only vertical on, a
    // word of 8 letters does not enlarge the board, since 8 is below 20, and is reported because 8
    // exceeds 5.
    const int misfit = lastLine([&](int i) {
        return !FitsBoard(boardLength(words[i]), check.rows, check.columns, directions);
    });

    const std::pair<WordProblem, int> found[] = {{WordProblem::TooShort, tooShort},
                                                 {WordProblem::HasSpace, spaced},
                                                 {WordProblem::Repeated, repeated},
                                                 {WordProblem::DoesNotFit, misfit}};
    for (const auto &[problem, line] : found) {
        if (line > 0) {
            check.problem = problem;
            check.line = line;
            break;
        }
    }
    return check;
}

QString ProblemText(WordProblem problem)
{
    switch (problem) {
    case WordProblem::None:
        return {};
    case WordProblem::TooShort:
        return shell::UiText(QStringLiteral("MSo1"));
    case WordProblem::HasSpace:
        return shell::UiText(QStringLiteral("MSo2"));
    case WordProblem::Repeated:
        return shell::UiText(QStringLiteral("SopaRepetida"));
    case WordProblem::DoesNotFit:
        return shell::UiText(QStringLiteral("SopaNonCabe"));
    }
    return {};
}

QString ProblemMessage(const WordCheck &check)
{
    // The number is filled in before the interface text is joined on, so a percent sign in that
    // text is never taken for a placeholder. For None this gives "(0) - ", so test the problem
    // first.
    return QStringLiteral("(%1) - ").arg(check.line) + ProblemText(check.problem);
}

} // namespace activities::sopa
