/*
 * Checks the text that goes into generated pages: escaping for scripts and XML, template filling,
 * the html line for a language, and the built-in normalize rules. Most tests compare a function's
 * output with literal text. The last one instead reduces the installed stylesheet to the built-in
 * one-line form and compares the two rule by rule, in order.
 */
#include "formkit/guard.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "shell/language.h"
#include "support/test_support.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace pagekit;

TEST(PageText, ScriptStringEscapesEverythingThatCouldEndTheStringOrTheScript)
{
    // A raw line break, or in older JavaScript U+2028 or U+2029, ends a string literal. An HTML
    // parser ends the script at "</script" even inside a string, so the slash after "<" is
    // escaped, while the one in "a/b" stays.
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {"plain", "plain"},
        {"a\"b", "a\\\"b"},
        {"it's", "it\\'s"},
        {"back\\slash", "back\\\\slash"},
        {"one\r\ntwo\nthree", "one\\r\\ntwo\\nthree"},
        {QString("x") + QChar(0x2028) + QChar(0x2029), "x\\u2028\\u2029"},
        {"</script><b>", "<\\/script><b>"},
        {"a/b", "a/b"},
        {"ñandú", "ñandú"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScriptString(c.in), c.out) << c.in.toStdString();
}

TEST(PageText, XmlTextEscapesMarkupCharacters)
{
    // The ampersand must not be escaped after the other characters, or "<" would come out as
    // "&amp;lt;".
    EXPECT_EQ(XmlText("Tom & \"Jerry\" <b>'s'</b>"),
              "Tom &amp; &quot;Jerry&quot; &lt;b&gt;&apos;s&apos;&lt;/b&gt;");
}

TEST(PageText, TemplatePlaceholdersMustMatchExactly)
{
    // The colour rules text has exactly one placeholder.
    const QString filled = FillTemplate(":/pagekit/css_colors.js", {{"EXTRA", "/*x*/"}});
    EXPECT_TRUE(filled.contains("/*x*/"));
    EXPECT_FALSE(filled.contains("{{"));
    // Both directions are errors: a placeholder left without a value, and a value such as EXTRAS
    // that no placeholder takes.
    EXPECT_THROW(FillTemplate(":/pagekit/css_colors.js", {}), formkit::Error);
    EXPECT_THROW(FillTemplate(":/pagekit/css_colors.js", {{"EXTRA", ""}, {"EXTRAS", ""}}),
                 formkit::Error);
    EXPECT_THROW(AssetText(":/pagekit/no_such_file.js"), formkit::Error);
}

TEST(PageHead, HtmlLangLineFollowsTheInterfaceLanguage)
{
    const struct
    {
        const char *letter;
        const char *line;
    } cases[] = {
        {"G", "<html lang=\"gl\">"},
        {"B", "<html lang=\"BR\">"},
        {"T", "<html lang=\"ast\">"},
        {"I", "<html lang=\"en\">"},
        {"S", "<html lang=\"an\">"},
        {"L", "<html lang=\"it\">"},
        {"X", ""},
    };
    for (const auto &c : cases) {
        shell::SetCurrentLanguage(QString::fromLatin1(c.letter));
        EXPECT_EQ(HtmlLangLine(), QString::fromLatin1(c.line)) << c.letter;
    }
    // The language is shared state that outlives the test, so it is left empty, which also yields
    // no line.
    shell::SetCurrentLanguage(QString());
    EXPECT_EQ(HtmlLangLine(), QString());
}

TEST(PageHead, NormalizeCssIsTheFullRuleSetOneRuleALine)
{
    const QStringList lines = NormalizeCss();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "html{line-height:1.15;-ms-text-size-adjust:100%;"
                             "-webkit-text-size-adjust:100%}");
    EXPECT_EQ(lines.last(), "/*!END normalize.css v7.0.0*/");
    EXPECT_EQ(lines.filter("/*").size(), 1);
    EXPECT_EQ(lines.filter("[hidden]{display:none}").size(), 1);
    EXPECT_EQ(lines.size(), 44);
    for (const QString &line : lines.mid(0, lines.size() - 1))
        EXPECT_TRUE(line.endsWith('}')) << line.toStdString();
}

TEST(PageHead, NormalizeCssHoldsTheRulesOfTheRealStylesheet)
{
    const QString path = testsupport::installedProgramFolder() + "Arquivos/normalize/normalize.css";
    if (!QFile::exists(path))
        GTEST_SKIP() << "normalize.css is not installed";
    // The published file, its comments removed and each rule on one line
    // without spaces after ":" or ",", and ".67" written as in ours.
    QString css = QString::fromUtf8(testsupport::readFile(path));
    // The lazy match stops at the nearest comment end; a greedy one would swallow the rules
    // between the first comment and the last.
    css.remove(QRegularExpression("/\\*.*?\\*/", QRegularExpression::DotMatchesEverythingOption));
    QStringList rules;
    // Suits flat rules only: a nested block such as @media would be cut at its first closing
    // brace.
    auto matches = QRegularExpression("([^{}]+)\\{([^}]*)\\}").globalMatch(css);
    while (matches.hasNext()) {
        const auto match = matches.next();
        QStringList selectors;
        for (const QString &s : match.captured(1).split(','))
            selectors << s.trimmed();
        QStringList declarations;
        for (const QString &d : match.captured(2).split(';')) {
            // Skipping blank pieces drops the one after the final semicolon, so "a: b; c: d;"
            // becomes "a:b;c:d".
            if (!d.trimmed().isEmpty())
                declarations << d.trimmed().replace(": ", ":").replace(", ", ",");
        }
        rules << selectors.join(',') + '{' + declarations.join(';') + '}';
    }
    QStringList ours = NormalizeCss();
    // The end marker is no rule and has no counterpart in the parsed list.
    ours.removeLast();
    // Puts a zero before a bare decimal point, so ":.67em" becomes ":0.67em". The pattern has one
    // group, so "\10" means group 1 followed by a literal 0.
    for (QString &rule : ours)
        rule.replace(QRegularExpression("([ :-])\\."), "\\10.");
    EXPECT_EQ(ours, rules);
}
