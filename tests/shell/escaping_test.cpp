#include "formkit/guard.h"
#include "shell/escaping.h"
#include "shell/one_line_text.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Escaping, LineBreakRoutines)
{
    EXPECT_EQ(RemoveLineBreaks("  \r\na\n\nb\r\t"), "ab");
    EXPECT_EQ(RemoveLineBreaks("one\ntwo"), "onetwo");
    EXPECT_EQ(JoinLines("a\r\nb\r\n"), "ab");
    EXPECT_EQ(JoinLines("a   \n   b"), "a b");
    EXPECT_EQ(JoinLines("x"), "x");
    EXPECT_EQ(JoinLines("  a\rb  "), " ab "); // collapsed, never trimmed
}

TEST(Escaping, OneLineFormOfAMultiLineText)
{
    // {lines, one line}: each pair converts both ways.
    const std::pair<QString, QString> cases[] = {
        {"The cat  sat,\non the mat.", "The cat  sat, ~ on the mat."},
        {"a\n\nb", "a ~  ~ b"},
        {"\nfirst", " ~ first"},
        {"no break", "no break"},
        {"", ""},
    };
    for (const auto &[lines, oneLine] : cases) {
        EXPECT_EQ(LinesToOneLine(lines), oneLine) << qPrintable(lines);
        EXPECT_EQ(OneLineToLines(oneLine), lines) << qPrintable(oneLine);
    }
    // A tilde without its blanks stays a tilde.
    EXPECT_EQ(OneLineToLines("a~b ~c"), "a~b ~c");
}

TEST(Escaping, ReplaceAllIsNonOverlappingAndNeverRescans)
{
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("Aa", "a", "x"), "Ax");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Escaping, SingleByteEscapesLeaveEverythingElseAlone)
{
    EXPECT_EQ(RemoveAmpersands("&Abrir && cerrar"), "Abrir  cerrar");
    EXPECT_EQ(HtmlEntities("l'été <b>&\"</b>"), "l&#39;été <b>&\"</b>");
    EXPECT_EQ(EscapeHtmlApostrophes("it's ¿ñ?"), "it&#39;s ¿ñ?");
    // Only the quote gets a backslash; the existing backslash is not doubled.
    EXPECT_EQ(EscapeJsText("a\\\"b'¡\n"), "a\\\\\"b'¡\n");
    EXPECT_EQ(EscapeJsApostrophes("l'été \"x\""), "l\\'été \"x\"");
}

TEST(Escaping, EscapeHtmlTextTurnsQuotesAndInvertedMarksIntoEntities)
{
    const std::pair<QString, QString> cases[] = {
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"¿Qué?", "&iquest;Qué?"},
        {"Ho¡la!", "Ho&iexcl;la!"},
        // Nothing else is touched, and a replacement is never scanned again.
        {"a & b <i>x</i> &quot;", "a & b <i>x</i> &quot;"},
        {"¿\"¡", "&iquest;&quot;&iexcl;"},
        {"", ""},
    };
    for (const auto &[text, escaped] : cases)
        EXPECT_EQ(EscapeHtmlText(text), escaped) << qPrintable(text);
}

TEST(Escaping, EntitiesToJsEscapes)
{
    const std::pair<QString, QString> cases[] = {
        {"it's", "it\\u0027s"},
        {"&#x41;", "\\u0041"},
        {"&#8364; ñ", "\\u20AC ñ"},
        {"&#128512;", "\\u1F600"},
        {"&#$41;&#0x41;&#65;", "\\u0041\\u0041\\u0041"},
        {"a &# b", "a &# b"},         // no ";" after it: not a reference
        {"&#; &#abc;", "&#; &#abc;"}, // not a number: kept as typed
        {"&#x' ok", "&#x\\u0027 ok"}, // a failed reference does not hide the next one
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(EntitiesToJsEscapes(text), expected) << text.toStdString();
}

TEST(Escaping, EncodeBase64TextPadsTheUtf8Bytes)
{
    EXPECT_EQ(EncodeBase64Text(""), "");
    EXPECT_EQ(EncodeBase64Text("a"), "YQ==");
    EXPECT_EQ(EncodeBase64Text("ab"), "YWI=");
    EXPECT_EQ(EncodeBase64Text("é"), "w6k=");                   // the two bytes C3 A9
    EXPECT_EQ(EncodeBase64Text(QString(100, 'x')).size(), 136); // no line breaks
}

TEST(Escaping, AsciiNameCountsListedCharactersAsOneByte)
{
    const std::pair<QString, int> cases[] = {
        {"  año  ", 3}, {"€1", 2}, {"ÑU", 2}, {"ĞŞçÇ¿", 5}, {"", 0}, {"ß", 2}, {" \t", 0},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(AsciiName(text), expected) << text.toStdString();
}

// Menu rows are stored with these characters as separators: labels lose
// them, addresses keep them encoded and get them back.
TEST(Escaping, ReservedCharactersOfMenuRows)
{
    EXPECT_EQ(StripReservedChars("  Maths #1 {x} a@b }  "), "Maths _1 _x_ a_b _");
    const std::pair<QString, QString> cases[] = {
        {"page.htm#part", "page.htm%23part"},
        {"mail@x}{", "mail%40x%7D{"},
        {"100% #", "100% %23"},
        {"ñ#", "ñ%23"},
    };
    for (const auto &[text, encoded] : cases) {
        EXPECT_EQ(EncodeReservedChars(text), encoded) << text.toStdString();
        EXPECT_EQ(DecodeReservedChars(encoded), text) << text.toStdString();
    }
}
