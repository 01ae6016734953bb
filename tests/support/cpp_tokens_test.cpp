// The source checks see code only through the tokenizer: what it drops is never seen, and what it
// splits wrongly hides a call or invents one.
#include "support/cpp_tokens.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CppToken;

// The tokens' texts, literals marked by their quotes: "s" a string, 'c' a character.
QString shown(const testsupport::CppTokens &tokens)
{
    QStringList texts;
    // Only literals get a mark, so the kinds of the other tokens do not show in the result. The
    // blank between texts shows where one token ends: "->" differs from "- >".
    for (const CppToken &token : tokens)
        texts << (token.kind == CppToken::String ? QLatin1Char('"') + token.text + QLatin1Char('"')
                  : token.kind == CppToken::Character
                      ? QLatin1Char('\'') + token.text + QLatin1Char('\'')
                      : token.text);
    return texts.join(QLatin1Char(' '));
}

TEST(CppTokens, CodeIsReadAsTheCompilerReadsIt)
{
    // Each row is a source and the tokens expected from it. The rows pair what must vanish
    // (comments, directives) with what must survive beside it, and the last one holds near misses:
    // a word that merely begins like a prefix, and a prefix with no quote after it.
    const struct
    {
        const char *source, *tokens;
    } cases[] = {
        {"a->b(c); // QFile::copy(x)", "a -> b ( c ) ;"},
        {"/* QUuid::createUuid()\n */ x", "x"},
        {"#include <QUuid>\n#define F(x) \\\n  rand()\ny", "y"},
        {"  # pragma once\nz", "z"},
        {"f(\"a \\\" rand() \", 'x', '\\'')", "f ( \"a \\\" rand() \" , 'x' , '\\'' )"},
        {"R\"(QFile::copy(\"a\", \"b\"))\" u8\"x\" L'y' u8R\"tag(a)\" b)tag\"",
         "\"QFile::copy(\"a\", \"b\")\" \"x\" 'y' \"a)\" b\""},
        {"QFile\n   ::\n copy (a, b)", "QFile :: copy ( a , b )"},
        {"x = 1'000'000 + 0x1p-3 + .5e+2;", "x = 1'000'000 + 0x1p-3 + .5e+2 ;"},
        {"a <=> b; p->*m; i++; [[maybe_unused]]",
         "a <=> b ; p ->* m ; i ++ ; [ [ maybe_unused ] ]"},
        {"Rx(\"y\") u8 (1)", "Rx ( \"y\" ) u8 ( 1 )"},
    };
    // EXPECT and not ASSERT, so one failing row does not hide the rest; the source printed tells
    // which row it was.
    for (const auto &c : cases)
        EXPECT_EQ(shown(testsupport::TokenizeCpp(QString::fromUtf8(c.source))),
                  QString::fromUtf8(c.tokens))
            << c.source;
}

TEST(CppTokens, LinesAreCountedThroughCommentsLiteralsAndDirectives)
{
    const auto tokens = testsupport::TokenizeCpp(
        QStringLiteral("#define A \\\n  1\n/* one\ntwo */ a\nR\"(x\ny)\" b\n\"c\\\nd\" e // f\ng"));
    QStringList lines;
    // The first character is enough to tell the tokens apart and keeps the newlines inside
    // literals out of the expected values.
    for (const CppToken &token : tokens)
        lines << token.text.left(1) + QString::number(token.line);
    EXPECT_EQ(lines, (QStringList{"a4", "x5", "b6", "c7", "e8", "g9"}));
}

TEST(CppTokens, CallsAreFoundWhateverTheirReceiver)
{
    const auto tokens = testsupport::TokenizeCpp(QStringLiteral(
        "p->scaled(1); v.save(f); QFile::copy(a); std::min<int>(a, b); int copy = 2; T::x; (m)"));
    // Each identifier becomes name:call, member, qualifier. "copy:c-QFile" is called, not reached
    // through an object, and qualified by QFile, while the variable in "int copy = 2" gives
    // "copy:--".
    QStringList seen;
    for (qsizetype k = 0; k < qsizetype(tokens.size()); ++k)
        if (tokens[k].isIdentifier())
            seen << tokens[k].text + QLatin1Char(':') +
                        (testsupport::IsCalled(tokens, k) ? QLatin1Char('c') : QLatin1Char('-')) +
                        (testsupport::IsMemberAccess(tokens, k) ? QLatin1Char('m')
                                                                : QLatin1Char('-')) +
                        testsupport::QualifierOf(tokens, k);
    EXPECT_EQ(seen.join(QLatin1Char(' ')),
              (QStringList{"p:--", "scaled:cm", "v:--", "save:cm", "f:--", "QFile:--",
                           "copy:c-QFile", "a:--", "std:--", "min:c-std", "int:--", "a:--", "b:--",
                           "int:--", "copy:--", "T:--", "x:--T", "m:--"})
                  .join(QLatin1Char(' ')));
    // The bracket pairs.
    const auto nested = testsupport::TokenizeCpp(QStringLiteral("f(a[1], {b}) g"));
    // The indices are f 0, ( 1, a 2, [ 3, 1 4, ] 5, comma 6, { 7, b 8, } 9, ) 10, g 11. The depth
    // from 1 goes 1, 2, 1, 2, 1 and reaches 0 at 10.
    EXPECT_EQ(testsupport::ClosingToken(nested, 1), 10);
    EXPECT_EQ(testsupport::EnclosingOpen(nested, 8), 7);
    EXPECT_EQ(testsupport::EnclosingOpen(nested, 4), 3);
    // g comes after all the pairs, so each opening bracket on the way back is matched by a closing
    // one already passed.
    EXPECT_EQ(testsupport::EnclosingOpen(nested, 11), -1);
}

TEST(CppTokens, DeclarationsStatementsAndArguments)
{
    const auto tokens =
        testsupport::TokenizeCpp(QStringLiteral("formkit::Shape *outline = nullptr;\n"
                                                "void f(const QImage &picture, int n) { auto *mark "
                                                "= ControlNamed<formkit::Shape>(*this, \"M\"); }\n"
                                                "std::unique_ptr<QPixmap> held; auto copy = "
                                                "LoadPicture(path); return outline; x = outline;\n"
                                                "for (const QImage &each : pictures) {}"));
    // The types are in the order found, from the name backwards. outline is also returned and
    // assigned from, which must add nothing to its one declaration, and path is just an argument,
    // so it has no type.
    const struct
    {
        const char *name, *types;
    } declared[] = {{"outline", "Shape formkit"},
                    {"picture", "QImage"},
                    {"n", "int"},
                    {"mark", "ControlNamed formkit Shape"},
                    {"held", "QPixmap unique_ptr"},
                    {"copy", "LoadPicture"},
                    {"each", "QImage"},
                    {"path", ""}};
    for (const auto &d : declared)
        EXPECT_EQ(testsupport::DeclaredTypeOf(tokens, QLatin1String(d.name)).join(QLatin1Char(' ')),
                  QLatin1String(d.types))
            << d.name;

    const auto statement = testsupport::TokenizeCpp(
        QStringLiteral("a; outline->setGeometry(field->geometry().adjusted(-2, -2, 2, 2)); "
                       "connect(g, &X::y, this, [this] { f(); }); z"));
    // Both ends of a range belong to it, hence <= here.
    const auto text = [&](std::pair<qsizetype, qsizetype> range) {
        QStringList words;
        for (qsizetype k = range.first; k <= range.second; ++k)
            words << statement[k].text;
        return words.join(QLatin1Char(' '));
    };
    // The index of the first token equal to word as a whole, so "geometry" does not stop at
    // setGeometry. One more is the "(" of the call.
    const auto at = [&](const char *word) {
        return qsizetype(std::find_if(statement.begin(), statement.end(),
                                      [&](const CppToken &t) { return t.is(word); }) -
                         statement.begin());
    };
    // The walk back from adjusted jumps over the () of geometry, leaves the bracket of setGeometry
    // and stops at the ";" after a.
    EXPECT_EQ(
        text(testsupport::StatementAround(statement, at("adjusted"))),
        "outline -> setGeometry ( field -> geometry ( ) . adjusted ( - 2 , - 2 , 2 , 2 ) ) ;");
    // Seen from y, the lambda's braces lie inside the brackets of connect, so the ";" in its body
    // does not end the statement.
    EXPECT_EQ(text(testsupport::StatementAround(statement, at("y"))),
              "connect ( g , & X :: y , this , [ this ] { f ( ) ; } ) ;");
    // Seen from f, the lambda's "{" is where the statement begins, so the connect around it is
    // left out.
    EXPECT_EQ(text(testsupport::StatementAround(statement, at("f"))), "f ( ) ;");
    QStringList arguments;
    for (const auto &argument : testsupport::ArgumentsOf(statement, at("adjusted") + 1))
        arguments << text(argument);
    // The sign and the digit are two tokens, so the first two arguments are ranges of two.
    EXPECT_EQ(arguments, (QStringList{"- 2", "- 2", "2", "2"}));
    EXPECT_TRUE(testsupport::ArgumentsOf(statement, at("geometry") + 1).empty());
}

} // namespace
