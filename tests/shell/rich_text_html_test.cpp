/*
 * Builds small documents with a text cursor, turns each into HTML and compares the whole string,
 * so tag order, colour case and line breaks all count. The table pairs a building function with
 * its expected HTML, and a single parameterised test runs every row on a fresh document. One
 * further test fills its document through the RTF reader instead, covering the path from stored
 * statement to HTML.
 */
#include "formkit/rich_document.h"
#include "formkit/rtf_reader.h"
#include "shell/rich_text_html.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <functional>
#include <gtest/gtest.h>

using formkit::ScriptPosition;
using formkit::TextStyle;

namespace {

// The colour holds red in its lowest byte, then green, then blue; the default 0 is black.
TextStyle plain(double size = 12, int color = 0)
{
    TextStyle s;
    s.fontName = QStringLiteral("Tahoma");
    s.fontSize = size;
    s.color = color;
    return s;
}

// The opening tag that a run in the plain() style must produce. It has to stay above the table,
// which uses it while globals are being initialised in the order they are written.
const QString span12 = QStringLiteral("<SPAN style=\"font-size:12px;color:#000000\">");

struct HtmlCase
{
    const char *name;
    std::function<void(QTextDocument &, QTextCursor &)> build;
    QString html;
};

// GoogleTest finds this through the namespace of HtmlCase and prints the row's name in place of
// its raw bytes.
void PrintTo(const HtmlCase &value, std::ostream *out)
{
    *out << value.name;
}

class RichTextHtml : public ::testing::TestWithParam<HtmlCase>
{
};

TEST_P(RichTextHtml, WritesTheStatementAsOneLine)
{
    QTextDocument document;
    // Set before the build step, so that a row can override it.
    document.setDefaultFont(QFont(QStringLiteral("Tahoma"), 12));
    QTextCursor cursor(&document);
    GetParam().build(document, cursor);
    EXPECT_EQ(shell::RichTextToHtml(document), GetParam().html);
}

void text(QTextCursor &cursor, const QString &s, const TextStyle &style = plain())
{
    cursor.insertText(s, formkit::charFormatOf(style));
}

// Applies the change to a copy of the plain style, so a row states only what differs.
TextStyle styled(const std::function<void(TextStyle &)> &change)
{
    TextStyle s = plain();
    change(s);
    return s;
}

const HtmlCase htmlCases[] = {
    {"empty document", [](QTextDocument &, QTextCursor &) {}, QString()},
    {"one run", [](QTextDocument &, QTextCursor &c) { text(c, QStringLiteral("Hello")); },
     span12 + "Hello</SPAN>"},
    {"unformatted text takes the default size and black",
     [](QTextDocument &d, QTextCursor &c) {
         // The run carries no size of its own, so the 20 can only come from the document's default
         // font.
         d.setDefaultFont(QFont(QStringLiteral("Tahoma"), 20));
         c.insertText(QStringLiteral("x"));
     },
     QStringLiteral("<SPAN style=\"font-size:20px;color:#000000\">x</SPAN>")},
    {"size in px and upper-case colour",
     [](QTextDocument &, QTextCursor &c) {
         // 10, 11 and 255 are red, green and blue, written as 0A, 0B and FF.
         text(c, QStringLiteral("big"), plain(36, 10 + 11 * 256 + 255 * 65536));
     },
     QStringLiteral("<SPAN style=\"font-size:36px;color:#0A0BFF\">big</SPAN>")},
    {"trailing empty line writes one br",
     [](QTextDocument &, QTextCursor &c) {
         text(c, QStringLiteral("a"));
         c.insertBlock();
     },
     span12 + "a</SPAN><br>"},
    {"leading empty line is lost",
     [](QTextDocument &, QTextCursor &c) {
         // A break is written only once some text has gone out, so this one disappears, unlike the
         // trailing one above.
         c.insertBlock();
         text(c, QStringLiteral("a"));
     },
     span12 + "a</SPAN>"},
    {"an empty line between two lines",
     [](QTextDocument &, QTextCursor &c) {
         text(c, QStringLiteral("a"));
         // Two new blocks make three lines, the middle one empty, hence two breaks.
         c.insertBlock();
         c.insertBlock();
         text(c, QStringLiteral("b"));
     },
     span12 + "a</SPAN><br><br>" + span12 + "b</SPAN>"},
    {"superscript run after a run",
     [](QTextDocument &, QTextCursor &c) {
         text(c, QStringLiteral("x"));
         text(c, QStringLiteral("2"),
              styled([](TextStyle &s) { s.script = ScriptPosition::Superscript; }));
     },
     span12 + "x</SPAN>" + span12 + "<sup>2</sup></SPAN>"},
    {"tag order",
     [](QTextDocument &, QTextCursor &c) {
         // From the outside in: span, bold, italic, underline, then super- or subscript. Both runs
         // share size and colour, yet each gets its own span.
         text(c, QStringLiteral("all"), styled([](TextStyle &s) {
                  s.bold = s.italic = s.underline = true;
                  s.script = ScriptPosition::Superscript;
              }));
         text(c, QStringLiteral("sub"), styled([](TextStyle &s) {
                  s.italic = true;
                  s.script = ScriptPosition::Subscript;
              }));
     },
     span12 + "<b><i><u><sup>all</sup></u></i></b></SPAN>" + span12 +
         "<i><sub>sub</sub></i></SPAN>"},
    {"hyperlink is a styled span without a link",
     [](QTextDocument &, QTextCursor &c) {
         QTextCharFormat link = formkit::charFormatOf(styled([](TextStyle &s) {
             s.underline = true;
             // Blue, not red: the lowest byte is red, so 0xFF0000 comes out as #0000FF.
             s.color = 0xFF0000;
         }));
         // The link target sits in the character format beside colour and underline, and only
         // those two reach the HTML.
         link.setAnchor(true);
         link.setAnchorHref(QStringLiteral("https://example.org/"));
         c.insertText(QStringLiteral("site"), link);
     },
     QStringLiteral("<SPAN style=\"font-size:12px;color:#0000FF\"><u>site</u></SPAN>")},
    {"image between runs leaves no trace",
     [](QTextDocument &d, QTextCursor &c) {
         text(c, QStringLiteral("a"));
         QImage picture(4, 4, QImage::Format_RGB32);
         picture.fill(Qt::red);
         QTextImageFormat image;
         image.setName(formkit::addImageResource(d, picture));
         c.insertImage(image);
         text(c, QStringLiteral("b"), plain(14));
     },
     span12 + "a</SPAN><SPAN style=\"font-size:14px;color:#000000\">b</SPAN>"},
    {"text box and its text leave no trace",
     [](QTextDocument &, QTextCursor &c) {
         text(c, QStringLiteral("a"));
         // Inserting the frame moves the cursor into it, so the next text lands in the box and
         // must be missing from the result.
         QTextFrame *box = c.insertFrame(formkit::textBoxFormat({200, 150, 5, 5, 2}));
         text(c, QStringLiteral("inside"));
         // One past the frame's last position is the text after the box. Without this step "b"
         // would go into the box and vanish too. It stands in a new block, which gives the single
         // break.
         c.setPosition(box->lastPosition() + 1);
         text(c, QStringLiteral("b"));
     },
     span12 + "a</SPAN><br>" + span12 + "b</SPAN>"},
    {"characters pass unchanged",
     [](QTextDocument &, QTextCursor &c) { text(c, QStringLiteral("1 < 2 & \"ñ\" <i>tag</i> €")); },
     span12 + "1 < 2 & \"ñ\" <i>tag</i> €</SPAN>"},
};

INSTANTIATE_TEST_SUITE_P(EdgeCases, RichTextHtml, ::testing::ValuesIn(htmlCases),
                         [](const auto &info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "one run" becomes "one_run". Two rows must not end up
                             // with the same name after the replacement.
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(RichTextHtml, ReadsAStatementLoadedFromRtf)
{
    QTextDocument document;
    // RTF counts font size in half points, so \fs20 is 10 and gives 10px. The colour table opens
    // with an empty entry, which makes \cf1 the red one. The doubled \par gives two breaks, while
    // the closing one adds none.
    ASSERT_TRUE(
        formkit::readRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"
                         "\\fs20 Find {\\b\\cf1 five} words.\\par\\par {\\i Good luck!}\\par}",
                         document)
            .usable());
    EXPECT_EQ(
        shell::RichTextToHtml(document),
        QStringLiteral("<SPAN style=\"font-size:10px;color:#000000\">Find </SPAN>"
                       "<SPAN style=\"font-size:10px;color:#FF0000\"><b>five</b></SPAN>"
                       "<SPAN style=\"font-size:10px;color:#000000\"> words.</SPAN><br><br>"
                       "<SPAN style=\"font-size:10px;color:#000000\"><i>Good luck!</i></SPAN>"));
}

} // namespace
