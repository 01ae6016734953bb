#include "cpp_tokens.h"

#include "test_support.h"

#include <QDirIterator>

namespace testsupport {

namespace {

bool identifierStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool identifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

CppTokens TokenizeCpp(const QString &source)
{
    static const QStringList prefixes = {QStringLiteral("u8"), QStringLiteral("u"), QStringLiteral("U"),
                                         QStringLiteral("L"),  QStringLiteral("R"), QStringLiteral("u8R"),
                                         QStringLiteral("uR"), QStringLiteral("UR"), QStringLiteral("LR")};
    // Longest first, so that "->*" is not read as "->" and "*".
    static const char *const punctuators[] = {"->*", "...", "<=>", "::", "->", "++", "--", "==", "!=", "<=",
                                              ">=",  "&&",  "||",  "+=", "-=", "*=", "/=", "%=", "|=", "&=",
                                              "^=",  "<<",  ".*"};
    CppTokens tokens;
    const qsizetype size = source.size();
    int line = 1;
    bool lineStart = true; // only blanks since the line began
    const auto at = [&](qsizetype k) { return k < size ? source[k] : QChar(); };
    // Reads a quoted literal whose opening quote is at k; returns the index after it.
    const auto quoted = [&](qsizetype k, QChar quote, CppToken::Kind kind) {
        const int first = line;
        QString text;
        for (++k; k < size && source[k] != quote; ++k) {
            if (source[k] == QLatin1Char('\\') && k + 1 < size) {
                text += source[k];
                ++k;
            }
            if (source[k] == QLatin1Char('\n'))
                ++line;
            text += source[k];
        }
        tokens.push_back({kind, text, first});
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
                    ++line;
                    ++k;
                }
            continue;
        }
        lineStart = false;
        if (c == QLatin1Char('/') && at(k + 1) == QLatin1Char('/')) {
            while (k < size && source[k] != QLatin1Char('\n'))
                ++k;
            continue;
        }
        if (c == QLatin1Char('/') && at(k + 1) == QLatin1Char('*')) {
            for (k += 2; k < size && !(source[k] == QLatin1Char('*') && at(k + 1) == QLatin1Char('/')); ++k)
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
            if (prefixes.contains(word) && at(end) == QLatin1Char('"') && word.endsWith(QLatin1Char('R'))) {
                // A raw string: R"delimiter( ... )delimiter".
                const qsizetype open = source.indexOf(QLatin1Char('('), end);
                const QString closing = QLatin1Char(')') + source.mid(end + 1, open - end - 1) + QLatin1Char('"');
                const qsizetype close = open < 0 ? -1 : source.indexOf(closing, open);
                const qsizetype stop = close < 0 ? size : close;
                const QString text = open < 0 ? QString() : source.mid(open + 1, stop - open - 1);
                tokens.push_back({CppToken::String, text, line});
                line += int(text.count(QLatin1Char('\n')));
                k = close < 0 ? size : close + closing.size();
                continue;
            }
            if (prefixes.contains(word) && (at(end) == QLatin1Char('"') || at(end) == QLatin1Char('\''))) {
                k = quoted(end, source[end], at(end) == QLatin1Char('"') ? CppToken::String : CppToken::Character);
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
        ++next;
    }
    return next < qsizetype(tokens.size()) && tokens[next].is("(");
}

QString QualifierOf(const CppTokens &tokens, qsizetype index)
{
    if (index >= 2 && tokens[index - 1].is("::") && tokens[index - 2].isIdentifier())
        return tokens[index - 2].text;
    return {};
}

bool IsMemberAccess(const CppTokens &tokens, qsizetype index)
{
    return index >= 1 && (tokens[index - 1].is(".") || tokens[index - 1].is("->"));
}

QStringList ProgramFolders()
{
    return {QStringLiteral("formkit"),  QStringLiteral("shell"),    QStringLiteral("project"),
            QStringLiteral("pagekit"),  QStringLiteral("activities"), QStringLiteral("pages"),
            QStringLiteral("server"),   QStringLiteral("packages"), QStringLiteral("webspace"),
            QStringLiteral("desktop"),  QStringLiteral("app")};
}

std::vector<CppSource> ReadCppSources(const QStringList &folders)
{
    const QString root = sourceFolder();
    std::vector<CppSource> sources;
    for (const QString &folder : folders) {
        QDirIterator it(root + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        paths.sort();
        for (const QString &path : paths)
            sources.push_back({path.mid(root.size()), TokenizeCpp(QString::fromUtf8(readFile(path)))});
    }
    return sources;
}

} // namespace testsupport
