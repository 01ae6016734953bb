// The line rewriting that adapts the pages copied into the desktop: prefix
// and contains matches, regions switched off and on, additions around a line,
// and the line count kept where the adapted page depends on it.
#include "desktop/desktop_rewrite.h"

#include <gtest/gtest.h>

namespace {

using desktop::Hidden;
using desktop::LineMatch;
using desktop::LineRule;

LineMatch prefix(const char *text)
{
    return desktop::Prefix(QString::fromUtf8(text));
}
LineMatch contains(const char *text)
{
    return desktop::Contains(QString::fromUtf8(text));
}
// Builds each row's input and expected output in the order written. An empty literal stays as an
// empty line, which the blanked rows rely on.
QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *text : texts)
        out << QString::fromUtf8(text);
    return out;
}

// One row of the table: RewriteLines gets input, rules, firstLine and hidden, and must return both
// expected and hits.
struct Case
{
    const char *name;
    QStringList input;
    QList<LineRule> rules;
    int firstLine;
    // What becomes of lines in a switched-off region: Drop leaves them out, Blank puts an empty
    // line in place of each.
    Hidden hidden;
    QStringList expected;
    // One count per rule, in the order of rules: {1, 0} means that the start marker matched once
    // and the end marker never did.
    QList<int> hits;
};

TEST(DesktopRewrite, RewritesTheTable)
{
    const auto rule = [](LineMatch match) { return LineRule(std::move(match)); };
    // The closing quote belongs to the prefix, so "uNameX" does not match. The prefix ends before
    // the comma, so the spacing after it does not matter.
    const LineRule name =
        rule(prefix("define (\"uName\"")).replace(QStringLiteral("define (\"uName\",\"aula\");"));
    const LineRule header = rule(contains("<div id=\"header\">")).blank();
    // The marker line is hidden along with the region it opens. The colon keeps this prefix from
    // matching //showAlumnado_end.
    const LineRule start = rule(prefix("//showAlumnado:")).stop();
    // Resuming alone would let the end marker through, as the reopen rule does; blanking hides it
    // too.
    const LineRule end = rule(prefix("//showAlumnado_end")).blank().resume();
    // The added line is written even though the marker it precedes is hidden, so "BIND open" takes
    // the place of the marker and "old open".
    const LineRule open = rule(contains("//INI BUTOPEN")).insertBefore(lines({"BIND open"})).stop();
    // It is not tied to the open rule: it ends whatever region is off, including one begun by cut.
    const LineRule reopen = rule(contains("//END BUTOPEN")).resume();
    // Of two matching lines only the first gets the binding, and the hit count stays at 1.
    const LineRule drag =
        rule(contains("$(\".drag\").draggable(")).insertBefore(lines({"BIND folder"})).onlyFirst();
    const LineRule cut = rule(contains("function savepiz(filename, text)")).stop();
    const LineRule around = rule(contains("jquery.js"))
                                .insertBefore(lines({"css 1", "css 2"}))
                                .insertAfter(lines({"after"}));

    const Case cases[] = {
        {"the first line is never examined, a prefix only at the start, with a blank after the "
         "comma",
         lines({"define (\"uName\",\"x\");", "define (\"uName\", \"old\");",
                " define (\"uName\",\"y\");", "define (\"uNameX\",\"z\");"}),
         {name},
         1,
         Hidden::Drop,
         lines({"define (\"uName\",\"x\");", "define (\"uName\",\"aula\");",
                " define (\"uName\",\"y\");", "define (\"uNameX\",\"z\");"}),
         {1}},
        {"a blanked line keeps the line count",
         lines({"<?php", "<body>", "  <div id=\"header\"><p>t</p>", "<div id=\"header2\">",
                "</body>"}),
         {header},
         1,
         Hidden::Blank,
         lines({"<?php", "<body>", "", "<div id=\"header2\">", "</body>"}),
         {1}},
        {"a region is blanked with both markers",
         lines({"//a", "//showAlumnado:Files", "function showAlumnado(){", "}",
                "//showAlumnado_end", "tail"}),
         {start, end},
         1,
         Hidden::Blank,
         lines({"//a", "", "", "", "", "tail"}),
         {1, 1}},
        {"without its end marker the region runs to the end",
         lines({"//a", "keep", "//showAlumnado:Files", "x", "y"}),
         {start, end},
         1,
         Hidden::Blank,
         lines({"//a", "keep", "", "", ""}),
         {1, 0}},
        {"a region replaced by one line, a binding before the first match only, the tail cut",
         lines({"a", "//INI BUTOPEN", "old open", "//END BUTOPEN", "$(\".drag\").draggable({});",
                "$(\".drag\").draggable({});", "function savepiz(filename, text) {", "}", "later"}),
         {open, reopen, drag, cut},
         0,
         Hidden::Drop,
         lines({"a", "BIND open", "//END BUTOPEN", "BIND folder", "$(\".drag\").draggable({});",
                "$(\".drag\").draggable({});"}),
         {1, 1, 1, 1}},
        {"a later end marker switches copying on again after the cut",
         lines({"function savepiz(filename, text) {", "x", "//END BUTOPEN", "y"}),
         {reopen, cut},
         0,
         Hidden::Drop,
         lines({"//END BUTOPEN", "y"}),
         {1, 1}},
        {"additions before and after the matching line",
         lines({"<head>", "<script src=\"plexonFiles/js/jquery.js\"></script>", "</head>"}),
         {around},
         0,
         Hidden::Drop,
         lines({"<head>", "css 1", "css 2", "<script src=\"plexonFiles/js/jquery.js\"></script>",
                "after", "</head>"}),
         {1}},
        {"no match changes nothing",
         lines({"one", "two"}),
         {header, name},
         0,
         Hidden::Blank,
         lines({"one", "two"}),
         {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = desktop::RewriteLines(c.input, c.rules, c.firstLine, c.hidden);
        EXPECT_EQ(out.lines, c.expected);
        EXPECT_EQ(out.hits, c.hits);
        // The rows using Blank have no inserting rules, so output and input must be equally long.
        if (c.hidden == Hidden::Blank) {
            EXPECT_EQ(out.lines.size(), c.input.size());
        }
    }
}

TEST(DesktopRewrite, FindsTheFirstMatchFromALine)
{
    const QStringList page =
        lines({"//showAlumnado:skip", "x", "//showAlumnado: Files 2 ", "//showAlumnado:b"});
    EXPECT_EQ(desktop::FindLine(page, prefix("//showAlumnado:"), 1), 2);
    // The starting line itself is examined.
    EXPECT_EQ(desktop::FindLine(page, prefix("//showAlumnado:"), 0), 0);
    EXPECT_EQ(desktop::FindLine(page, contains("nothing")), -1);
    // Empty text finds nothing, although QString::contains would find it in every line.
    EXPECT_EQ(desktop::FindLine(page, contains("")), -1);
}

} // namespace
