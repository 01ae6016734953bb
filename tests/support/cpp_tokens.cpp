/*
 * Turns C++ source text into a flat list of tokens and answers questions about that list by
 * walking it forwards or backwards from an index. ReadCppSources loads files and passes their text
 * to TokenizeCpp; the other functions take the resulting tokens and hand back indices, ranges or
 * names. There is no syntax tree, so calls, declarations and statements are recognised by the
 * neighbouring tokens and by counting brackets. Nothing is changed or kept between calls, and an
 * index stays meaningful just for the list it came from.
 */
#include "cpp_tokens.h"

#include "test_support.h"

#include <QDirIterator>

namespace testsupport {

namespace {

// Letters are Unicode letters, not ASCII alone. The null QChar is no letter, so looking past the
// end of the source never starts or extends a word.
bool identifierStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool identifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

// One pass in which each branch consumes its text and moves k on. The order of the branches
// matters: comments are tried before punctuation, or "/" would become a token, and a literal's
// prefix is tried before the word is stored as an identifier. A literal or comment that is not
// closed runs to the end of the source.
CppTokens TokenizeCpp(const QString &source)
{
    static const QStringList prefixes = {
        QStringLiteral("u8"), QStringLiteral("u"),  QStringLiteral("U"),
        QStringLiteral("L"),  QStringLiteral("R"),  QStringLiteral("u8R"),
        QStringLiteral("uR"), QStringLiteral("UR"), QStringLiteral("LR")};
    // Longest first, so that "->*" is not read as "->" and "*".
    static const char *const punctuators[] = {
        "->*", "...", "<=>", "::", "->", "++", "--", "==", "!=", "<=", ">=", "&&",
        "||",  "+=",  "-=",  "*=", "/=", "%=", "|=", "&=", "^=", "<<", ".*"};
    CppTokens tokens;
    const qsizetype size = source.size();
    int line = 1;
    bool lineStart = true; // only blanks since the line began
    // Look-ahead past the end gives a null character, which equals none of the characters compared
    // with it, so callers need no bounds check.
    const auto at = [&](qsizetype k) { return k < size ? source[k] : QChar(); };
    // Reads a quoted literal whose opening quote is at k; returns the index after it.
    const auto quoted = [&](qsizetype k, QChar quote, CppToken::Kind kind) {
        // Kept before the scan, as a continued literal moves line on while its token belongs to
        // the line of the opening quote.
        const int first = line;
        QString text;
        for (++k; k < size && source[k] != quote; ++k) {
            // A backslash and the character after it are copied as a pair, so an escaped quote
            // does not end the literal: '\'' gives the text \' and stops at the third quote.
            if (source[k] == QLatin1Char('\\') && k + 1 < size) {
                text += source[k];
                ++k;
            }
            if (source[k] == QLatin1Char('\n'))
                ++line;
            text += source[k];
        }
        tokens.push_back({kind, text, first});
        // For an unclosed literal this is size + 1, which still ends the main loop.
        return k + 1;
    };
    for (qsizetype k = 0; k < size;) {
        const QChar c = source[k];
        if (c == QLatin1Char('\n')) {
            ++line;
            lineStart = true;
            ++k;
            continue;
        }
        if (c.isSpace()) {
            ++k;
            continue;
        }
        if (c == QLatin1Char('#') && lineStart) {
            // A directive runs to the end of its line, continued lines included.
            for (; k < size && source[k] != QLatin1Char('\n'); ++k)
                if (source[k] == QLatin1Char('\\') && at(k + 1) == QLatin1Char('\n')) {
                    // The loop's own ++k then steps over the escaped newline, so it has to be
                    // counted here. The newline that ends the directive is left for the main loop
                    // to count.
                    ++line;
                    ++k;
                }
            continue;
        }
        lineStart = false;
        if (c == QLatin1Char('/') && at(k + 1) == QLatin1Char('/')) {
            // Stops on the newline without consuming it, so that the main loop counts the line and
            // sets lineStart again.
            while (k < size && source[k] != QLatin1Char('\n'))
                ++k;
            continue;
        }
        if (c == QLatin1Char('/') && at(k + 1) == QLatin1Char('*')) {
            for (k += 2;
                 k < size && !(source[k] == QLatin1Char('*') && at(k + 1) == QLatin1Char('/')); ++k)
                if (source[k] == QLatin1Char('\n'))
                    ++line;
            k += 2;
            continue;
        }
        if (identifierStart(c)) {
            qsizetype end = k;
            while (end < size && identifierPart(source[end]))
                ++end;
            const QString word = source.mid(k, end - k);
            // The whole word must be a prefix and the quote must touch it: Rx("y") stays a call of
            // Rx. Backslashes mean nothing in a raw string, so it cannot go through quoted().
            if (prefixes.contains(word) && at(end) == QLatin1Char('"') &&
                word.endsWith(QLatin1Char('R'))) {
                // A raw string: R"delimiter( ... )delimiter".
                const qsizetype open = source.indexOf(QLatin1Char('('), end);
                // For R"tag(a)" b)tag" this is )tag" and so the earlier )" stays part of the text.
                const QString closing =
                    QLatin1Char(')') + source.mid(end + 1, open - end - 1) + QLatin1Char('"');
                const qsizetype close = open < 0 ? -1 : source.indexOf(closing, open);
                const qsizetype stop = close < 0 ? size : close;
                const QString text = open < 0 ? QString() : source.mid(open + 1, stop - open - 1);
                // Stored before the newlines in it are counted, so the token has the line on which
                // the literal starts.
                tokens.push_back({CppToken::String, text, line});
                line += int(text.count(QLatin1Char('\n')));
                k = close < 0 ? size : close + closing.size();
                continue;
            }
            if (prefixes.contains(word) &&
                (at(end) == QLatin1Char('"') || at(end) == QLatin1Char('\''))) {
                k = quoted(end, source[end],
                           at(end) == QLatin1Char('"') ? CppToken::String : CppToken::Character);
                continue;
            }
            tokens.push_back({CppToken::Identifier, word, line});
            k = end;
            continue;
        }
        if (c == QLatin1Char('"')) {
            k = quoted(k, c, CppToken::String);
            continue;
        }
        if (c == QLatin1Char('\'')) {
            k = quoted(k, c, CppToken::Character);
            continue;
        }
        // Reads a number as the preprocessor does, without checking that it is valid: letters,
        // digits and dots run on, and a sign joins just after e, E, p or P. So 0x1p-3 and .5e+2
        // are one token each, while 1+2 is three.
        if (c.isDigit() || (c == QLatin1Char('.') && at(k + 1).isDigit())) {
            qsizetype end = k + 1;
            while (end < size) {
                const QChar d = source[end];
                if (identifierPart(d) || d == QLatin1Char('.'))
                    ++end;
                else if (d == QLatin1Char('\'') && identifierPart(at(end + 1)))
                    end += 2; // a digit separator
                else if ((d == QLatin1Char('+') || d == QLatin1Char('-')) &&
                         QStringLiteral("eEpP").contains(source[end - 1]))
                    ++end;
                else
                    break;
            }
            tokens.push_back({CppToken::Number, source.mid(k, end - k), line});
            k = end;
            continue;
        }
        // A character that starts no listed punctuator is a token by itself. ">>" is not in the
        // list, so the end of A<B<C>> gives two ">" tokens, which the template depth counts in
        // IsCalled and DeclaredTypeOf rely on.
        QString punctuation(c);
        for (const char *p : punctuators)
            if (source.mid(k, qsizetype(qstrlen(p))) == QLatin1String(p)) {
                punctuation = QLatin1String(p);
                break;
            }
        tokens.push_back({CppToken::Punctuation, punctuation, line});
        k += punctuation.size();
    }
    return tokens;
}

// open must be the index of an opening bracket, since the count starts from it. The three kinds
// share one depth and are not matched by kind, which is enough for code whose brackets balance.
qsizetype ClosingToken(const CppTokens &tokens, qsizetype open)
{
    int depth = 0;
    for (qsizetype k = open; k < qsizetype(tokens.size()); ++k) {
        const CppToken &token = tokens[k];
        if (token.is("(") || token.is("[") || token.is("{"))
            ++depth;
        else if ((token.is(")") || token.is("]") || token.is("}")) && --depth == 0)
            return k;
    }
    return qsizetype(tokens.size());
}

qsizetype EnclosingOpen(const CppTokens &tokens, qsizetype index)
{
    // Counts the pairs already closed on the way back. An opening bracket met at depth 0 has its
    // closing one beyond index, so it is the one that holds it.
    int depth = 0;
    for (qsizetype k = index - 1; k >= 0; --k) {
        const CppToken &token = tokens[k];
        if (token.is(")") || token.is("]") || token.is("}"))
            ++depth;
        else if ((token.is("(") || token.is("[") || token.is("{")) && depth-- == 0)
            return k;
    }
    return -1;
}

bool IsCalled(const CppTokens &tokens, qsizetype index)
{
    // Steps over template arguments to the token after them. A ";" or a brace before the matching
    // ">" means that "<" was a comparison, as in i < n; and not a template.
    qsizetype next = index + 1;
    if (next < qsizetype(tokens.size()) && tokens[next].is("<")) {
        // A template's arguments: up to the matching ">" within the statement.
        int depth = 0;
        for (; next < qsizetype(tokens.size()); ++next) {
            const CppToken &token = tokens[next];
            if (token.is("<"))
                ++depth;
            else if (token.is(">") && --depth == 0)
                break;
            else if (token.is(";") || token.is("{") || token.is("}"))
                return false;
        }
        // If the list ended inside the arguments, next is now past its size and the test below
        // gives false.
        ++next;
    }
    return next < qsizetype(tokens.size()) && tokens[next].is("(");
}

QString QualifierOf(const CppTokens &tokens, qsizetype index)
{
    // Gives the nearest qualifier alone: for a::b::c it is b.
    if (index >= 2 && tokens[index - 1].is("::") && tokens[index - 2].isIdentifier())
        return tokens[index - 2].text;
    return {};
}

bool IsMemberAccess(const CppTokens &tokens, qsizetype index)
{
    return index >= 1 && (tokens[index - 1].is(".") || tokens[index - 1].is("->"));
}

QStringList DeclaredTypeOf(const CppTokens &tokens, const QString &name)
{
    // Words that can stand right before a name without being its type. Without them, "return
    // outline;" would count as a declaration of type return.
    static const QStringList notTypes = {
        "return", "else",  "case",      "delete", "new",    "throw",    "co_return", "goto",
        "sizeof", "using", "namespace", "emit",   "Q_EMIT", "operator", "typename"};
    static const QStringList follows = {";", "=", "(", "{", ",", ")", "[", ":"};
    QStringList types;
    const qsizetype size = qsizetype(tokens.size());
    for (qsizetype k = 1; k + 1 < size; ++k) {
        // A declaration needs a token on both sides, hence the loop's bounds. The kind is tested
        // too, as a string literal whose text is ";" would otherwise pass for punctuation.
        if (!tokens[k].isIdentifier() || tokens[k].text != name ||
            !follows.contains(tokens[k + 1].text) || tokens[k + 1].kind != CppToken::Punctuation)
            continue;
        qsizetype t = k - 1;
        // Back over what may stand between type and name, so for "const QImage &picture" t lands
        // on QImage.
        while (t >= 0 && (tokens[t].is("*") || tokens[t].is("&") || tokens[t].is("&&") ||
                          tokens[t].is("const")))
            --t;
        if (t < 0)
            continue;
        // Collected from the name backwards, so formkit::Shape gives Shape and then formkit.
        QStringList type;
        if (tokens[t].is(">")) {
            // A template: its name and arguments.
            int depth = 0;
            for (; t >= 0; --t) {
                if (tokens[t].is(">"))
                    ++depth;
                else if (tokens[t].is("<") && --depth == 0)
                    break;
                else if (tokens[t].isIdentifier())
                    type << tokens[t].text;
                else if (tokens[t].is(";") || tokens[t].is("{") || tokens[t].is("}"))
                    break;
            }
            if (t > 0 && tokens[t - 1].isIdentifier())
                type << tokens[t - 1].text;
        } else if (tokens[t].isIdentifier() && !notTypes.contains(tokens[t].text)) {
            // The type has to come from an initializer, so an auto without "=", such as a
            // range-for variable, adds nothing.
            if (tokens[t].text == QLatin1String("auto")) {
                if (!tokens[k + 1].is("="))
                    continue;
                // The initializer, to the end of the statement, what its calls are given left out
                // (the kind a finder is asked for, find<formkit::Shape>, is written before them).
                for (qsizetype i = k + 2; i < size && !tokens[i].is(";"); ++i) {
                    if (tokens[i].is("(") || tokens[i].is("{") || tokens[i].is("["))
                        i = ClosingToken(tokens, i);
                    else if (tokens[i].isIdentifier())
                        type << tokens[i].text;
                }
            } else {
                type << tokens[t].text;
                for (qsizetype i = t - 1;
                     i >= 1 && tokens[i].is("::") && tokens[i - 1].isIdentifier(); i -= 2)
                    type << tokens[i - 1].text;
            }
        }
        // Scopes are not told apart: declarations of the same name anywhere in tokens add to one
        // list, and repeats stay in it.
        if (!type.isEmpty())
            types << type;
    }
    return types;
}

std::pair<qsizetype, qsizetype> StatementAround(const CppTokens &tokens, qsizetype index)
{
    const qsizetype size = qsizetype(tokens.size());
    // Back to the end of the statement before, over bracket pairs, out of the brackets that
    // hold index.
    qsizetype first = index;
    // How many brackets around index the walk back has left through their opening side. The walk
    // forward uses it to tell a lambda's body from a block that follows the statement.
    int outOf = 0;
    for (qsizetype k = index - 1; k >= 0; --k) {
        const CppToken &token = tokens[k];
        if (token.is(";") || token.is("{") || token.is("}"))
            break;
        if (token.is(")") || token.is("]")) {
            int depth = 0;
            for (; k >= 0; --k) {
                if (tokens[k].is(")") || tokens[k].is("]"))
                    ++depth;
                else if ((tokens[k].is("(") || tokens[k].is("[")) && --depth == 0)
                    break;
            }
            // With no opening bracket found k is -1, and first must remain a valid index.
            k = std::max<qsizetype>(k, 0);
        } else if (token.is("(") || token.is("[")) {
            ++outOf;
        }
        first = k;
    }
    // On to its end: a brace inside the brackets left is a lambda's body, part of it.
    qsizetype last = index;
    for (qsizetype k = index + 1; k < size; ++k) {
        const CppToken &token = tokens[k];
        if (token.is("(") || token.is("[") || (token.is("{") && outOf > 0)) {
            // ClosingToken gives size for a bracket that does not close; the limit keeps last on a
            // real token.
            k = std::min(ClosingToken(tokens, k), size - 1);
        } else if (token.is(")") || token.is("]")) {
            --outOf;
        } else if (token.is(";")) {
            last = k;
            break;
        } else if (token.is("{") || token.is("}")) {
            // This brace is not part of the statement, so last stays on the token before it.
            break;
        }
        last = k;
    }
    return {first, last};
}

std::vector<std::pair<qsizetype, qsizetype>> ArgumentsOf(const CppTokens &tokens, qsizetype open)
{
    std::vector<std::pair<qsizetype, qsizetype>> arguments;
    // An opening bracket that does not close gives size here, and the last argument then runs to
    // the end of the tokens.
    const qsizetype close = ClosingToken(tokens, open);
    qsizetype from = open + 1;
    for (qsizetype k = open + 1; k < close; ++k) {
        // Jumps over nested brackets, so the commas in them do not split an argument: f(a, g(b,
        // c)) has two.
        if (tokens[k].is("(") || tokens[k].is("[") || tokens[k].is("{"))
            k = ClosingToken(tokens, k);
        else if (tokens[k].is(",")) {
            arguments.push_back({from, k - 1});
            from = k + 1;
        }
    }
    // Empty brackets have close == open + 1 and give no argument, not one empty range.
    if (close > open + 1)
        arguments.push_back({from, close - 1});
    return arguments;
}

CppTokens WithItsHeader(const CppSource &source, const std::vector<CppSource> &sources)
{
    // The header's tokens go after the source's own, so indices into source.tokens hold in the
    // result too. Their line numbers are the header's, starting again from 1.
    CppTokens tokens = source.tokens;
    if (!source.path.endsWith(QLatin1String(".cpp")))
        return tokens;
    const QString header = source.path.chopped(4) + QStringLiteral(".h");
    for (const CppSource &other : sources)
        if (other.path == header)
            tokens.insert(tokens.end(), other.tokens.begin(), other.tokens.end());
    return tokens;
}

QStringList ProgramFolders()
{
    // Names relative to the source folder, in the form ReadCppSources takes.
    return {QStringLiteral("formkit"), QStringLiteral("shell"),      QStringLiteral("project"),
            QStringLiteral("pagekit"), QStringLiteral("activities"), QStringLiteral("pages"),
            QStringLiteral("server"),  QStringLiteral("packages"),   QStringLiteral("webspace"),
            QStringLiteral("desktop"), QStringLiteral("app")};
}

std::vector<CppSource> ReadCppSources(const QStringList &folders)
{
    const QString root = sourceFolder();
    std::vector<CppSource> sources;
    for (const QString &folder : folders) {
        // root and folder are joined as they are, and root.size() characters are cut off again
        // below, so root has to end with its slash for path to read "shell/media.cpp".
        QDirIterator it(root + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        // QDirIterator promises no order. Sorting makes the result the same on each run, within a
        // folder; the folders keep the order given.
        paths.sort();
        for (const QString &path : paths)
            sources.push_back(
                {path.mid(root.size()), TokenizeCpp(QString::fromUtf8(readFile(path)))});
    }
    return sources;
}

} // namespace testsupport
