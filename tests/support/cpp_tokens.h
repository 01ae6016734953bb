#pragma once

// The program's C++ sources read as the compiler's first pass reads them: comments, preprocessor
// lines and the insides of literals are no code, so a name in a comment or a string is never
// taken for a call, and a call is seen whatever its spacing, line breaks or receiver (`a->b(`,
// `a.b(`, `A::b(`, `b (`). The source checks read code through these tokens, not by text match.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace testsupport {

struct CppToken
{
    enum Kind { Identifier, Number, String, Character, Punctuation };
    Kind kind;
    // An identifier, a number or punctuation as written; a literal's contents without its
    // quotes, prefix or raw delimiters (escapes left as written).
    QString text;
    int line; // from 1

    bool is(const char *word) const
    {
        return kind != String && kind != Character && text == QLatin1String(word);
    }
    bool isIdentifier() const { return kind == Identifier; }
};

using CppTokens = std::vector<CppToken>;

CppTokens TokenizeCpp(const QString &source);

// The index of the token that closes the bracket ("(", "[" or "{") at open; tokens.size() when
// it does not close.
qsizetype ClosingToken(const CppTokens &tokens, qsizetype open);
// The index of the bracket that opens the innermost "(", "[" or "{" holding index, or -1.
qsizetype EnclosingOpen(const CppTokens &tokens, qsizetype index);
// Whether the identifier at index is called or named as a function: followed by "(" (or by a
// template's "<...>" and then "(").
bool IsCalled(const CppTokens &tokens, qsizetype index);
// The qualifier written before the identifier at index ("QFile" in QFile::copy, "" for none).
QString QualifierOf(const CppTokens &tokens, qsizetype index);
// Whether the identifier at index is reached through an object: `x.name` or `x->name`.
bool IsMemberAccess(const CppTokens &tokens, qsizetype index);

// The identifiers of every declaration of the variable, parameter or member name in tokens: the
// type written before it ("formkit", "Shape" for `formkit::Shape *name`), or for `auto name = ...`
// the initializer's (a call's name, a template's argument). Empty when tokens declare no name.
QStringList DeclaredTypeOf(const CppTokens &tokens, const QString &name);
// The statement that holds index, out of the brackets around it: the index of its first token
// and of its last (its ";" when it has one). A lambda's body inside its brackets is part of it.
std::pair<qsizetype, qsizetype> StatementAround(const CppTokens &tokens, qsizetype index);
// The arguments of the call whose "(" is at open: each argument's first and last token index.
std::vector<std::pair<qsizetype, qsizetype>> ArgumentsOf(const CppTokens &tokens, qsizetype open);

// One source of the program, read.
struct CppSource
{
    QString path; // from the source folder, "shell/media.cpp"
    CppTokens tokens;
};

// The source with its companion header's tokens after its own (x.cpp and x.h), for a member's
// declaration; sources holds the tree read.
CppTokens WithItsHeader(const CppSource &source, const std::vector<CppSource> &sources);
// Every *.cpp and *.h under the given folders of the source tree.
std::vector<CppSource> ReadCppSources(const QStringList &folders);
// The program's own folders (every library and the application).
QStringList ProgramFolders();

} // namespace testsupport
