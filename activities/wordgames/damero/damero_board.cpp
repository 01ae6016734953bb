/*
 * Reads the phrase and the pairs of definition and answer from the form, and works out which
 * square of the phrase each letter of the answers fills. Characters is the common measure:
 * CharacterCount and NumberAnswers both split text with it, so lengths and positions agree.
 */
#include "damero_board.h"

#include "formkit/form.h"
#include "formkit/upper_case.h"
#include "formkit/widgets.h"

#include <QPlainTextEdit>
#include <algorithm>

namespace activities::damero {

QStringList Characters(const QString &text)
{
    QStringList characters;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate without its partner is kept as a character of its own.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                          text.at(i + 1).isLowSurrogate();
        characters << text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return characters;
}

int CharacterCount(const QString &text)
{
    return int(Characters(text).size());
}

// Labels count from 1: 1 is A, 27 is a, 53 is α. Outside the range the label is empty. The Greek
// list has eight letters, so MaxColumns may not exceed 60.
QString ColumnLabel(int k)
{
    // After the two alphabets: small Greek letters, which no Latin label
    // resembles and every page font shows.
    static const char16_t further[] = u"αβγδεζηθ";
    if (k >= 1 && k <= 26)
        return QString(QChar(u'A' + (k - 1)));
    if (k >= 27 && k <= 52)
        return QString(QChar(u'a' + (k - 27)));
    if (k >= 53 && k <= MaxColumns)
        return QString(QChar(further[k - 53]));
    return {};
}

QString TidyPhrase(const QString &text)
{
    QString phrase = text;
    // Replaced before the single characters, or one Windows line break would become two blanks.
    phrase.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar lineBreak : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator),
                                  QChar(QChar::ParagraphSeparator)})
        phrase.replace(lineBreak, QLatin1Char(' '));
    return formkit::UpperCase(phrase.trimmed());
}

// Each letter takes the first free equal square, and squares stay taken across answers. For the
// phrase A, N, A the answers AN and A give {1, 2} and {3}; a further A would get 0.
QList<QList<int>> NumberAnswers(const QStringList &phrase, const QStringList &answers)
{
    QList<bool> taken(phrase.size(), false);
    QList<QList<int>> numbering;
    for (const QString &answer : answers) {
        QList<int> positions;
        for (const QString &character : Characters(answer)) {
            int found = 0;
            for (int p = 0; p < phrase.size(); ++p)
                if (!taken[p] && phrase[p] == character) {
                    taken[p] = true;
                    found = p + 1;
                    break;
                }
            positions << found;
        }
        numbering << positions;
    }
    return numbering;
}

QList<Pair> Pairs(const formkit::Form &form)
{
    QList<Pair> pairs;
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("Grupo1"));
    if (!grid)
        return pairs;
    for (int row = 1; row <= PairRows && row < grid->rowCount(); ++row) {
        const QString definition = grid->cell(ColDefinition, row).trimmed();
        // An answer may be empty here; HasPuzzle asks for at least one that is not.
        if (!definition.isEmpty())
            pairs.append({definition, grid->cell(ColAnswer, row).trimmed()});
    }
    return pairs;
}

QString Phrase(const formkit::Form &form)
{
    auto *memo = form.find<QPlainTextEdit>(QStringLiteral("Frase"));
    return memo ? memo->toPlainText() : QString();
}

bool HasPuzzle(const formkit::Form &form)
{
    const QList<Pair> pairs = Pairs(form);
    return !Phrase(form).trimmed().isEmpty() &&
           std::any_of(pairs.begin(), pairs.end(),
                       [](const Pair &pair) { return !pair.answer.isEmpty(); });
}

} // namespace activities::damero
