/*
 * Tests the RTF writer and reader together and the reader alone. For a round trip, Builder fills a
 * QTextDocument, writeRtf() turns it into bytes, readRtf() fills a second document from them, and
 * expectSameFrame() compares the two piece by piece. The other tests give readRtf() text in the
 * style of word processors, sample files, and broken or oversized input, then look at the status
 * it returns and at the text, runs and pictures in the document. The caps on size, depth,
 * paragraphs and text boxes come from the reader's own constants, so the inputs grow or shrink
 * with them.
 */
#include "formkit/rich_document.h"
#include "formkit/rtf_reader.h"
#include "formkit/rtf_writer.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <functional>
#include <gtest/gtest.h>

using formkit::ScriptPosition;
using formkit::TextBoxGeometry;
using formkit::TextStyle;

namespace {

// Colours keep red in the low byte and blue in the high one: 0x0000FF is red and 0xFF0000 is blue,
// the reverse of the usual web order.
TextStyle style(const QString &font = QStringLiteral("Tahoma"), double size = 12, int color = 0)
{
    TextStyle s;
    s.fontName = font;
    s.fontSize = size;
    s.color = color;
    return s;
}

// Takes the style by value and gives back the changed copy, so a case can write a variation of a
// style inside a single expression.
TextStyle with(TextStyle s, const std::function<void(TextStyle &)> &change)
{
    change(s);
    return s;
}

// Builds documents the way the statement frame makes them.
class Builder
{
public:
    // Holds a reference to the document, which must outlive the builder. The cursor starts in the
    // one empty paragraph that a new document has.
    explicit Builder(QTextDocument &document)
        : m_document(document)
        , m_cursor(&document)
    {
        // The same font and size that style() gives by default.
        document.setDefaultFont(QFont(QStringLiteral("Tahoma"), 12));
    }
    Builder &run(const QString &text, const TextStyle &s = style())
    {
        m_cursor.insertText(text, formkit::charFormatOf(s));
        return *this;
    }
    // A link gets no look of its own here: it is underlined or coloured only if the style passed
    // in says so, which lets the tests tell the address from the appearance.
    Builder &link(const QString &text, const QString &href, const TextStyle &s = style())
    {
        QTextCharFormat format = formkit::charFormatOf(s);
        format.setAnchor(true);
        format.setAnchorHref(href);
        m_cursor.insertText(text, format);
        return *this;
    }
    // Ends the current paragraph and opens a new one; the alignment belongs to the new one. Called
    // first on an empty document, it leaves an empty paragraph at the top.
    Builder &paragraph(Qt::Alignment alignment = Qt::AlignLeft)
    {
        QTextBlockFormat block;
        block.setAlignment(alignment);
        m_cursor.insertBlock(block);
        return *this;
    }
    // The pixels are stored in the document as a resource, and the format refers to them by name.
    // Width and height are the size shown, which need not be the picture's size in pixels.
    Builder &image(const QImage &picture, int width, int height)
    {
        QTextImageFormat format;
        format.setName(formkit::addImageResource(m_document, picture));
        format.setWidth(width);
        format.setHeight(height);
        m_cursor.insertImage(format);
        return *this;
    }
    // A text box after the current paragraph; the builder writes into it
    // until endBox().
    Builder &box(const TextBoxGeometry &geometry)
    {
        // insertFrame() moves the cursor inside the new frame, so the calls that follow write into
        // the box. The frames are kept as a stack, which allows a box within a box.
        m_boxes.push_back(m_cursor.insertFrame(formkit::textBoxFormat(geometry)));
        return *this;
    }
    Builder &endBox()
    {
        // lastPosition() is still inside the frame; one further is the first place after it. There
        // must be an open box, since back() has no meaning on an empty vector.
        m_cursor.setPosition(m_boxes.back()->lastPosition() + 1);
        m_boxes.pop_back();
        return *this;
    }

private:
    QTextDocument &m_document;
    QTextCursor m_cursor;
    std::vector<QTextFrame *> m_boxes;
};

// The colour depends on the position, so swapped rows or columns show up. The pixel at x = 2, y =
// 1 has red 60, green 50 and blue 60; the remainder by 256 keeps larger pictures in range, and all
// pixels are opaque.
QImage testPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgba(x * 30 % 256, y * 50 % 256, (x + y) * 20 % 256, 255));
    return picture;
}

// Compares two frames item by item: paragraphs with their alignment and
// character format, runs with their text and every style attribute,
// hyperlinks, images (size and pixels) and text boxes (measures and content).
void expectSameFrame(const QTextDocument &expectedDoc, const QTextFrame *expected,
                     const QTextDocument &actualDoc, const QTextFrame *actual, const QString &where)
{
    // The iterators walk the direct children of a frame, paragraphs and nested frames mixed, in
    // document order.
    auto e = expected->begin();
    auto a = actual->begin();
    int item = 0;
    // Stops at the end of the shorter side; the check after the loop reports what is left over on
    // the other.
    for (; !e.atEnd() && !a.atEnd(); ++e, ++a, ++item) {
        const QString at = where + QStringLiteral(" item ") + QString::number(item);
        // A paragraph against a box cannot be compared any further, so this check leaves the
        // function. It leaves just the current call: when a nested box fails here, the frame
        // around it goes on with its next item.
        ASSERT_EQ(e.currentFrame() != nullptr, a.currentFrame() != nullptr) << at.toStdString();
        if (e.currentFrame()) {
            EXPECT_EQ(formkit::textBoxGeometryOf(e.currentFrame()->frameFormat()),
                      formkit::textBoxGeometryOf(a.currentFrame()->frameFormat()))
                << at.toStdString();
            // The path of item numbers grows with each level, so a failure names the place, as in
            // "text boxes item 1 box item 0".
            expectSameFrame(expectedDoc, e.currentFrame(), actualDoc, a.currentFrame(),
                            at + QStringLiteral(" box"));
            continue;
        }
        const QTextBlock eb = e.currentBlock();
        const QTextBlock ab = a.currentBlock();
        EXPECT_EQ(eb.text(), ab.text()) << at.toStdString();
        // The mask drops the vertical bits of the alignment, which are of no interest here.
        EXPECT_EQ(eb.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  ab.blockFormat().alignment() & Qt::AlignHorizontal_Mask)
            << at.toStdString();
        // Qt keeps neighbouring characters with an equal format in one fragment, so walking the
        // fragments also checks where the formatting changes.
        auto ef = eb.begin();
        auto af = ab.begin();
        for (; !ef.atEnd() && !af.atEnd(); ++ef, ++af) {
            const QTextCharFormat ec = ef.fragment().charFormat();
            const QTextCharFormat ac = af.fragment().charFormat();
            const std::string run =
                (at + QStringLiteral(" run \"") + ef.fragment().text() + QLatin1Char('"'))
                    .toStdString();
            EXPECT_EQ(ef.fragment().text(), af.fragment().text()) << run;
            ASSERT_EQ(ec.isImageFormat(), ac.isImageFormat()) << run;
            if (ec.isImageFormat()) {
                // Shown sizes are compared as whole pixels, so a small fraction lost on the way
                // through the file's units does not count as a change.
                EXPECT_EQ(qRound(ec.toImageFormat().width()), qRound(ac.toImageFormat().width()));
                EXPECT_EQ(qRound(ec.toImageFormat().height()), qRound(ac.toImageFormat().height()));
                // Each name is looked up in its own document. The names themselves are not
                // compared, since they only have to lead to the same pixels.
                const QImage ei = formkit::imageResource(expectedDoc, ec.toImageFormat().name());
                const QImage ai = formkit::imageResource(actualDoc, ac.toImageFormat().name());
                // QImage's comparison takes images of different pixel formats as different, so
                // both are brought to one format first.
                EXPECT_EQ(ei.convertToFormat(QImage::Format_ARGB32),
                          ai.convertToFormat(QImage::Format_ARGB32))
                    << run;
                continue;
            }
            // Each format is resolved with its own document's default font, because the copy is
            // given another default on purpose.
            EXPECT_EQ(formkit::textStyleOf(ec, expectedDoc.defaultFont()),
                      formkit::textStyleOf(ac, actualDoc.defaultFont()))
                << run;
            EXPECT_EQ(ec.isAnchor(), ac.isAnchor()) << run;
            EXPECT_EQ(ec.anchorHref(), ac.anchorHref()) << run;
        }
        // Both sides must end together; a run too many on either side fails here.
        EXPECT_TRUE(ef.atEnd() && af.atEnd()) << "fragment count " << at.toStdString();
    }
    EXPECT_TRUE(e.atEnd() && a.atEnd()) << "item count in " << where.toStdString();
}

// One document to send through the writer and the reader; build receives a builder on a new, empty
// document.
struct RoundTripCase
{
    const char *name;
    std::function<void(Builder &)> build;
};

// GoogleTest finds this function by the type of the parameter and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const RoundTripCase &value, std::ostream *out)
{
    *out << value.name;
}

class RtfRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(RtfRoundTrip, ReadingWhatWasWrittenGivesTheSameDocument)
{
    QTextDocument original;
    Builder builder(original);
    GetParam().build(builder);

    const QByteArray rtf = formkit::writeRtf(original);
    // Anything beyond ASCII has to be written as an escape. The cast matters where char is signed:
    // the byte 0xC3 would be negative there and pass the comparison.
    for (char c : rtf)
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "RTF must be ASCII";

    QTextDocument copy;
    copy.setDefaultFont(QFont(QStringLiteral("Arial"), 9)); // the reader must not rely on it
    ASSERT_EQ(formkit::readRtf(rtf, copy).status, formkit::RtfStatus::Complete);
    expectSameFrame(original, original.rootFrame(), copy, copy.rootFrame(),
                    QString::fromLatin1(GetParam().name));

    // Writing the copy again gives the same text: nothing drifts on each save.
    copy.setDefaultFont(original.defaultFont());
    // The copy has its original default font back by now, so a difference here comes from the
    // content and not from the default.
    EXPECT_EQ(QString::fromLatin1(formkit::writeRtf(copy)), QString::fromLatin1(rtf));
}

const RoundTripCase roundTripCases[] = {
    {"empty", [](Builder &) {}},
    {"plain", [](Builder &b) { b.run(QStringLiteral("Read the words and find them.")); }},
    {"attributes",
     [](Builder &b) {
         // The sample goes from a single attribute per run to several at once. "x" and the raised
         // "2" after it share font, size and colour, so the script position alone has to keep them
         // apart as two runs.
         b.run(QStringLiteral("Arial 8 red "), style(QStringLiteral("Arial"), 8, 0x0000FF))
             .run(QStringLiteral("bold "), with(style(), [](TextStyle &s) { s.bold = true; }))
             .run(QStringLiteral("italic "), with(style(), [](TextStyle &s) { s.italic = true; }))
             .run(QStringLiteral("under "), with(style(), [](TextStyle &s) { s.underline = true; }))
             .run(QStringLiteral("struck "),
                  with(style(), [](TextStyle &s) { s.strikeOut = true; }))
             .run(QStringLiteral("x"), style(QStringLiteral("Times New Roman"), 36, 0x00FF00))
             .run(QStringLiteral("2"),
                  with(style(QStringLiteral("Times New Roman"), 36, 0x00FF00),
                       [](TextStyle &s) { s.script = ScriptPosition::Superscript; }))
             .run(QStringLiteral("H"))
             .run(QStringLiteral("2"),
                  with(style(), [](TextStyle &s) { s.script = ScriptPosition::Subscript; }))
             .run(QStringLiteral("O all"),
                  with(style(QStringLiteral("Courier New"), 10.5, 0x804020), [](TextStyle &s) {
                      // Four attributes at once, at 10.5 points. RTF counts font sizes in half
                      // points, so this is written as 21 and tests that the half is not rounded
                      // away.
                      s.bold = s.italic = s.underline = true;
                      s.script = ScriptPosition::Superscript;
                  }));
     }},
    {"paragraphs",
     [](Builder &b) {
         // Gives seven paragraphs, four of them empty: the first, the right-aligned one and the
         // last two. Empty paragraphs have no run to carry their alignment, so it has to survive
         // on the paragraph itself.
         b.paragraph()
             .run(QStringLiteral("after an empty first line"))
             .paragraph(Qt::AlignHCenter)
             .run(QStringLiteral("centred"))
             .paragraph(Qt::AlignRight)
             .paragraph()
             .run(QStringLiteral("justified"), style(QStringLiteral("Arial"), 20))
             .paragraph(Qt::AlignJustify)
             .paragraph();
     }},
    {"non-ASCII",
     [](Builder &b) {
         // The emoji lies beyond 16 bits and takes two UTF-16 units, U+FEFF in the middle must not
         // be dropped as a byte order mark, and braces and backslashes would be read as RTF syntax
         // if they were not escaped. The font name of the second paragraph is not ASCII either.
         b.run(QStringLiteral("ñandú, € 5, «Привет мир», 日本語, 😀, \uFEFFtab\there, "
                              "{braces} and \\backslash\\"))
             .paragraph()
             .run(QStringLiteral("Ж"), style(QStringLiteral("Лист Шрифт"), 14));
     }},
    {"hyperlinks",
     [](Builder &b) {
         // The address holds ?, &, = and #, which must come back as they were. The two links stand
         // side by side with nothing between them, so their addresses alone tell where one ends.
         b.run(QStringLiteral("See "))
             .link(QStringLiteral("the page"), QStringLiteral("https://example.org/a?b=1&c=2#top"),
                   with(style(),
                        [](TextStyle &s) {
                            // Underline and blue, set by hand because link() adds no look of its
                            // own.
                            s.underline = true;
                            s.color = 0xFF0000;
                        }))
             .link(QStringLiteral(" and another"), QStringLiteral("http://example.net/"))
             .run(QStringLiteral(" end"))
             .paragraph()
             .link(QStringLiteral("señal"), QStringLiteral("https://example.org/ñ"),
                   with(style(), [](TextStyle &s) { s.bold = true; }));
     }},
    {"image between runs",
     [](Builder &b) {
         // The first picture is shown at twice its size in pixels, so the shown size and the
         // pixels must both be kept. The second paragraph is two like pictures with no text around
         // them.
         b.run(QStringLiteral("before"))
             .image(testPicture(7, 5), 14, 10)
             .run(QStringLiteral("after"))
             .paragraph()
             .image(testPicture(3, 3), 3, 3)
             .image(testPicture(3, 3), 3, 3);
     }},
    {"text boxes",
     [](Builder &b) {
         // The second box is opened while the first is still open. The two endBox() calls in a row
         // close the inner box and then the outer one, so "below" lands in the body. The box at
         // the end stays empty and has zeros for its last three measures.
         b.run(QStringLiteral("above"))
             .box({267, 200, 7, 7, 3})
             .run(QStringLiteral("Inside, "), with(style(), [](TextStyle &s) { s.bold = true; }))
             .paragraph()
             .run(QStringLiteral("second line"))
             .box({100, 50, 2, 2, 1})
             .run(QStringLiteral("nested"))
             .endBox()
             .endBox()
             .run(QStringLiteral("below"))
             .paragraph()
             .paragraph()
             .box({80, 40, 0, 0, 0})
             .endBox();
     }},
    {"text box first",
     [](Builder &b) {
         // Here the box comes before any text, and the text after it must not slip into the box.
         b.box({120, 60, 5, 5, 2})
             .run(QStringLiteral("boxed"))
             .endBox()
             .run(QStringLiteral("text"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Documents, RtfRoundTrip, ::testing::ValuesIn(roundTripCases),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "image between runs" becomes "image_between_runs". Two
                             // cases must not end up with the same name. The cast is needed
                             // because isalnum() is undefined for negative values.
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// --- RTF as word processors write it ---------------------------------------

QByteArray pngBytes(const QImage &picture)
{
    QByteArray png;
    // The buffer writes straight into the byte array, so no file is needed. PNG keeps the pixels
    // exactly.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// A run reduced to what the tests compare. The address is empty where the run is no link, and a
// picture has the text "[image]".
struct RunView
{
    QString text;
    TextStyle style;
    QString href;
};

// Goes through all blocks of the document in order, those inside text boxes too, without marking
// where a box begins. An empty paragraph gives an empty list of runs, so indexes still match
// paragraphs.
std::vector<std::vector<RunView>> paragraphsOf(const QTextDocument &document)
{
    std::vector<std::vector<RunView>> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        std::vector<RunView> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Qt stores a picture as one object replacement character, which would be hard to read
            // in a failure message; a visible mark takes its place.
            runs.push_back(
                {format.isImageFormat() ? QStringLiteral("[image]") : it.fragment().text(),
                 formkit::textStyleOf(format, document.defaultFont()), format.anchorHref()});
        }
        paragraphs.push_back(runs);
    }
    return paragraphs;
}

QString textOf(const std::vector<RunView> &runs)
{
    QString text;
    for (const RunView &run : runs)
        text += run.text;
    return text;
}

// Finds the first run whose text is exactly this, or null. A run that was split, or joined with
// its neighbour, is not found, so a lookup also checks where the formatting changes. The pointer
// leads into the vector passed in and is good only as long as that vector.
const RunView *findRun(const std::vector<RunView> &runs, const QString &text)
{
    for (const RunView &run : runs)
        if (run.text == text)
            return &run;
    return nullptr;
}

TEST(RtfReader, ReadsWhatAWordProcessorWrites)
{
    const QByteArray picture = pngBytes(testPicture(100, 100)).toHex();
    QByteArray rtf =
        R"RTF({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff31507\deff0\stshfdbch31505\deflang1033
{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}{\f1\fbidi \fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial;}
{\f2\fbidi \fswiss\fcharset204\fprq2 Arial Cyr;}}
{\colortbl;\red0\green0\blue0;\red255\green0\blue0;\red0\green0\blue255;}
{\*\defchp \fs22\loch\af31506\hich\af31506\dbch\af31505 }
{\stylesheet{\ql \li0\ri0\sa160\widctlpar\wrapdefault\rin0\lin0\itap0 \rtlch\fcs1 \af31507\afs22 \ltrch\fcs0 \fs22\lang1033 \snext0 \sqformat \spriority0 Normal;}{\*\cs10 \additive \ssemihidden Default Paragraph Font;}}
{\*\rsidtbl \rsid1\rsid2}{\*\generator Microsoft Word 16.0;}{\info{\title Statement}{\author Teacher}{\creatim\yr2024\mo5\dy15\hr10\min30}{\version1}}
{\*\xmlnstbl {\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}
\paperw11906\paperh16838\margl1701\margr1701\gutter0\ltrsect \widowctrl\ftnbj\aenddoc\trackmoves0\donotembedsysfont1
{\*\pgdsctbl{\pgdsc0\pgdscuse451\pgwsxn11906{\*\pgdscnxt0 Default Page Style;}}}
\sectd \ltrsect\linex0\headery708\footery708\sectdefaultcl {\*\pnseclvl1\pnucrm\pnstart1\pnindent720\pnhang {\pntxta .}}
{\header \pard\plain Running head\par}
\pard\plain \ltrpar\ql \li0\ri0\sa160\widctlpar\itap0\pararsid1 \rtlch\fcs1 \af31507\afs22 \ltrch\fcs0 \fs22\lang1033 {\rtlch\fcs1 \af31507 \ltrch\fcs0 \f1\fs28\insrsid1 Caf\'e9 }{\rtlch\fcs1 \ab\af31507 \ltrch\fcs0 \b\f1\fs28\cf2\insrsid1 ma\'f1ana}{\rtlch\fcs1 \af31507 \ltrch\fcs0 \f1\fs28\insrsid1 \u8364\'80 5 \emdash  }{\f2\fs24 \'c6\'e8}{\f1 \u1046\'3f}{\unknownword123 \*}
\par \pard \ltrpar\qc {\i italic} {\ul under}{\ulnone  plain} H{\sub 2}O x{\super 2}{\v hidden}
{\field{\*\fldinst {\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid1  HYPERLINK "https://example.org/page" }{\*\datafield 00d0c9ea79f9bace118c8200aa004ba90b02000000170000}}{\fldrslt {\rtlch\fcs1 \af31507 \ltrch\fcs0 \cs15\ul\cf3\insrsid1 the page}}}
\par \pard\ql {\*\shppict{\pict{\*\picprop\shplid1025{\sp{\sn shapeType}{\sv 75}}}\picscalex50\picscaley50\piccropl0\picw100\pich100\picwgoal300\pichgoal150\pngblip\bliptag-1{\*\blipuid 0123456789}
PICTURE}}{\nonshppict{\pict\picscalex50\picscaley50\picw100\pich100\picwgoal300\pichgoal150\wmetafile8 0100090000035e}}
\par {\*\bkmkstart x}{\*\bkmkend x}{\listtext\pard\plain \f3\fs20 \'b7\tab}Item {\upr{ansi text}{\*\ud{\u241\'f1}}}\line next
\par {\*\themedata 504b0304}{\*\colorschememapping 3c3f786d6c}{\*\latentstyles\lsdstimax376 {\lsdlockedexcept \lsdqformat1 Normal;}}{\*\datastore 0105000002000000}}
)RTF";
    // The raw string cannot hold the computed hexadecimal digits, so they are put in afterwards.
    // replace() changes every match, so this word must appear just once in the text above.
    rtf.replace("PICTURE", picture);

    QTextDocument document;
    ASSERT_EQ(formkit::readRtf(rtf, document).status, formkit::RtfStatus::Complete);
    const auto paragraphs = paragraphsOf(document);
    ASSERT_EQ(paragraphs.size(), 4u); // the final "\par" closes the last paragraph

    const auto &first = paragraphs[0];
    EXPECT_EQ(textOf(first), QStringLiteral("Café mañana€ 5 — ЖиЖ"));
    const RunView *manana = findRun(first, QStringLiteral("mañana"));
    ASSERT_TRUE(manana);
    EXPECT_EQ(manana->style.fontName, QStringLiteral("Arial"));
    // \fs28 counts half points, so the size is 14.
    EXPECT_EQ(manana->style.fontSize, 14);
    EXPECT_TRUE(manana->style.bold);
    // \cf2 is the third entry of the colour table, since the empty one before the first semicolon
    // is number 0: then come black as 1, red as 2 and blue as 3.
    EXPECT_EQ(manana->style.color, 0x0000FF); // red
    const RunView *cafe = findRun(first, QStringLiteral("Café "));
    ASSERT_TRUE(cafe);
    // \b was set inside the next group, so it must not reach back to this run.
    EXPECT_FALSE(cafe->style.bold);
    EXPECT_EQ(cafe->style.fontSize, 14);
    const RunView *cyrillic = findRun(first, QStringLiteral("Жи"));
    ASSERT_TRUE(cyrillic);
    EXPECT_EQ(cyrillic->style.fontName, QStringLiteral("Arial Cyr"));
    EXPECT_EQ(cyrillic->style.fontSize, 12);

    const auto &second = paragraphs[1];
    // Neither the hidden word nor the field's instruction shows up, just the field's result, "the
    // page".
    EXPECT_EQ(textOf(second), QStringLiteral("italic under plain H2O x2the page"));
    EXPECT_EQ(document.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_TRUE(findRun(second, QStringLiteral("italic"))->style.italic);
    EXPECT_TRUE(findRun(second, QStringLiteral("under"))->style.underline);
    // " plain" and " H" come from inside and outside a group but have equal formatting, so they
    // form one run.
    EXPECT_FALSE(findRun(second, QStringLiteral(" plain H"))->style.underline);
    // Taken by index because two runs have the text "2" and findRun() would give the first for
    // both. The runs are "italic", a blank, "under", " plain H", "2", "O x" and "2", counted from
    // 0.
    EXPECT_EQ(second[4].style.script, ScriptPosition::Subscript);
    EXPECT_EQ(second[6].style.script, ScriptPosition::Superscript);
    const RunView *link = findRun(second, QStringLiteral("the page"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->href, QStringLiteral("https://example.org/page"));
    EXPECT_TRUE(link->style.underline);
    EXPECT_EQ(link->style.color, 0xFF0000); // blue
    // The link's group sets no size, so the \fs22 of the first paragraph, which \pard leaves
    // alone, still holds: 22 half points are 11.
    EXPECT_EQ(link->style.fontSize, 11);

    const auto &third = paragraphs[2];
    // A single run means that the copy of the picture in \nonshppict was not added as a second
    // one.
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].text, QStringLiteral("[image]"));
    const QTextImageFormat image =
        document.begin().next().next().begin().fragment().charFormat().toImageFormat();
    // 300 twips at 50 % are 150 twips, and at 15 twips to a pixel that is 10. The height goes from
    // 150 to 75 twips and so to 5.
    EXPECT_EQ(qRound(image.width()), 10); // 300 twips at 50 %
    EXPECT_EQ(qRound(image.height()), 5);
    // The scaling changes the shown size alone; the stored picture keeps its 100 by 100 pixels.
    EXPECT_EQ(formkit::imageResource(document, image.name()).size(), QSize(100, 100));

    EXPECT_EQ(textOf(paragraphs[3]), QStringLiteral("·\tItem ñ\u2028next"));
}

// The same small document (rtf_fixtures/source.html: runs, a link, a picture)
// as two word processors wrote it. AbiWord stars the field result
// ("{\*\fldrslt ...}"), which must not cost the link its text.
class RtfFromWordProcessors : public ::testing::TestWithParam<const char *>
{
};

TEST_P(RtfFromWordProcessors, KeepTextRunsLinksAndPictures)
{
    const QByteArray rtf = testsupport::readFile(testsupport::SourceFolderOf() + QStringLiteral("/rtf_fixtures/") +
                                                 QString::fromLatin1(GetParam()));
    // Stops here if the sample could not be read, instead of failing further on with a misleading
    // status.
    ASSERT_FALSE(rtf.isEmpty());
    QTextDocument document;
    ASSERT_EQ(formkit::readRtf(rtf, document).status, formkit::RtfStatus::Complete);
    const auto paragraphs = paragraphsOf(document);
    // A lower bound, so that a file ending with extra empty paragraphs passes too.
    ASSERT_GE(paragraphs.size(), 3u);

    EXPECT_EQ(textOf(paragraphs[0]), QStringLiteral("Plain bold and italic café."));
    ASSERT_TRUE(findRun(paragraphs[0], QStringLiteral("bold")));
    EXPECT_TRUE(findRun(paragraphs[0], QStringLiteral("bold"))->style.bold);
    ASSERT_TRUE(findRun(paragraphs[0], QStringLiteral("italic")));
    EXPECT_TRUE(findRun(paragraphs[0], QStringLiteral("italic"))->style.italic);
    // Bold has to end with its own run and not carry on into the italic one.
    EXPECT_FALSE(findRun(paragraphs[0], QStringLiteral("italic"))->style.bold);

    EXPECT_EQ(textOf(paragraphs[1]), QStringLiteral("See example site now"));
    const RunView *link = findRun(paragraphs[1], QStringLiteral("example site"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->href, QStringLiteral("https://example.org/site"));
    // A run of its own, blank included, which shows that the link stopped at its last letter.
    EXPECT_TRUE(findRun(paragraphs[1], QStringLiteral(" now")));

    EXPECT_TRUE(textOf(paragraphs[2]).startsWith(QStringLiteral("Picture: ")));
    EXPECT_TRUE(findRun(paragraphs[2], QStringLiteral("[image]")));
}

INSTANTIATE_TEST_SUITE_P(Writers, RtfFromWordProcessors,
                         ::testing::Values("abiword.rtf", "libreoffice.rtf"),
                         [](const auto &info) {
                             // Cuts the name at its first dot, as GoogleTest allows none in a test
                             // name: "abiword.rtf" gives "abiword".
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

TEST(RtfReader, ReadsCodePagesAndUnicodeFallbacks)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 "
        "EE;}}\\'c6 {\\f1 \\'9a}\\uc2\\u26085\\'93\\'fa{\\uc0\\u26412}\\u-3913\\'3f"
        "\\~\\_\\endash\\ldblquote\\rdblquote}";
    QTextDocument document;
    ASSERT_EQ(formkit::readRtf(rtf, document).status, formkit::RtfStatus::Complete);
    EXPECT_EQ(document.begin().text(),
              QStringLiteral("Ж š日本\uF0B7\u00A0\u2011\u2013\u201C\u201D"));
}

// --- hostile and broken input -------------------------------------------------

// A PNG whose header claims a huge picture (the rest of the file is missing).
QByteArray pngBomb()
{
    // The checksum that PNG puts after each chunk. Without a right one, a decoder could refuse the
    // header before it looks at the size claimed in it, and the case would test nothing.
    auto crc32 = [](const QByteArray &data) {
        quint32 crc = 0xFFFFFFFF;
        for (char c : data) {
            crc ^= static_cast<unsigned char>(c);
            // One step per bit. 0 - (crc & 1) is all ones when the lowest bit is set and zero
            // otherwise, so the constant is mixed in just for set bits.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        return ~crc;
    };
    // Highest byte first, as PNG stores its numbers: 60000 is 0xEA60 and gives the bytes 00 00 EA
    // 60.
    auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (24 - 8 * i)) & 0xFF);
        return b;
    };
    // The length 5 is given because the bytes contain zeros, at the first of which a plain C
    // string would end.
    QByteArray chunk = "IHDR" + be32(60000) + be32(60000) + QByteArray("\x08\x06\x00\x00\x00", 5);
    // The length field is 13, for 4 + 4 + 5 bytes of data without the chunk's name, while the
    // checksum covers name and data. At four bytes a pixel, the claimed picture would take 14.4
    // thousand million bytes of memory.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + chunk + be32(crc32(chunk));
}

// The text of every paragraph, nested ones included, joined by line feeds;
// characters are kept as they are (no-break spaces stay).
QString rawText(const QTextDocument &document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text());
    // The line feeds stand between paragraphs, so "a\nin\n" means three of them, the last one
    // empty.
    return paragraphs.join(QLatin1Char('\n'));
}

// The input is a function and not a byte array, so the very large ones are built just when their
// own test runs.
struct HostileCase
{
    const char *name;
    std::function<QByteArray()> input;
    formkit::RtfStatus status;
    QString text; // the document's plain text afterwards
};

void PrintTo(const HostileCase &value, std::ostream *out)
{
    *out << value.name;
}

class RtfHostile : public ::testing::TestWithParam<HostileCase>
{
};

// Whatever the input, the reader's work stays bounded: never more
// paragraphs than its cap, never more text than the input holds.
TEST_P(RtfHostile, GivesABoundedResultWithoutCrashing)
{
    QTextDocument document;
    // Text that was there already tells a refused input, which leaves it alone, from one that was
    // read, which replaces it.
    document.setPlainText(QStringLiteral("before"));
    const QByteArray input = GetParam().input();
    const formkit::RtfReadResult result = formkit::readRtf(input, document);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(rawText(document), GetParam().text);
    EXPECT_LE(document.blockCount(), formkit::RtfMaxParagraphs + 1);
    // The 7 stands for "before" and its end mark, which a refused input leaves in the document
    // even when the input itself is shorter, as the empty one is.
    EXPECT_LE(document.characterCount(), std::max<qsizetype>(input.size(), 7) + 1);
}

const HostileCase hostileCases[] = {
    {"not RTF", [] { return QByteArray("Hello {\\b world}"); }, formkit::RtfStatus::NotRtf,
     QStringLiteral("before")},
    {"empty", [] { return QByteArray(); }, formkit::RtfStatus::NotRtf, QStringLiteral("before")},
    {"too large", [] { return "{\\rtf1 " + QByteArray(formkit::RtfMaxInputBytes, 'a') + "}"; },
     formkit::RtfStatus::TooLarge, QStringLiteral("before")},
    {"truncated", [] { return QByteArray("{\\rtf1\\ansi {\\b bold} and mo"); },
     formkit::RtfStatus::Truncated, QStringLiteral("bold and mo")},
    {"truncated inside a control word", [] { return QByteArray("{\\rtf1 text\\u12"); },
     formkit::RtfStatus::Truncated, QStringLiteral("text\uFFFD")},
    {"truncated after a backslash", [] { return QByteArray("{\\rtf1 a\\"); },
     formkit::RtfStatus::Truncated, QStringLiteral("a")},
    {"extra closing braces", [] { return QByteArray("{\\rtf1 a}}}} b"); },
     formkit::RtfStatus::Complete, QStringLiteral("a")},
    {"100000 opening braces", [] { return "{\\rtf1 a" + QByteArray(100000, '{'); },
     formkit::RtfStatus::Truncated, QStringLiteral("a")},
    {"deep nesting closed again",
     [] { return "{\\rtf1 a" + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "b}"; },
     formkit::RtfStatus::Complete, QStringLiteral("ab")},
    {"nesting just inside the cap",
     [] {
         // The outer group counts as a level too. With a cap of 100 this would be 98 inner groups
         // and the outer one, 99 in all, and the text in the innermost must still arrive.
         const int depth = formkit::RtfMaxGroupDepth - 1;
         return "{\\rtf1 " + QByteArray(depth - 1, '{') + "in" + QByteArray(depth - 1, '}') + "}";
     },
     formkit::RtfStatus::Complete, QStringLiteral("in")},
    {"huge numbers",
     [] {
         return QByteArray("{\\rtf1{\\fs99999999999 a}{\\fs-99999999999 b}\\u99999999999 "
                           "\\uc99999999999 \\cf99999999999 c\\f-5 d\\picw99999999999999999999}");
     },
     formkit::RtfStatus::Complete, QStringLiteral("abcd")},
    {"huge binary length",
     [] { return QByteArray("{\\rtf1 a{\\bin999999999999 {}}}} never read}"); },
     formkit::RtfStatus::Truncated, QStringLiteral("a")},
    {"negative binary length", [] { return QByteArray("{\\rtf1 a\\bin-5 b}"); },
     formkit::RtfStatus::Complete, QStringLiteral("ab")},
    {"binary data holding braces",
     [] { return QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin4 }}{{} b}"); },
     formkit::RtfStatus::Complete, QStringLiteral("a b")},
    {"broken escapes",
     [] {
         return QByteArray("{\\rtf1 \\'zz\\'4\\'41\\u\\ {\\*\\unknown x}"
                           "\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz y}");
     },
     formkit::RtfStatus::Complete, QStringLiteral("zz4Ay")},
    {"picture bomb", [] { return "{\\rtf1 a{\\pict\\pngblip " + pngBomb().toHex() + "}b}"; },
     formkit::RtfStatus::Complete, QStringLiteral("ab")},
    {"picture that is not a picture",
     [] { return QByteArray("{\\rtf1 a{\\pict\\jpegblip 0102030405zz}b{\\pict\\pngblip}}"); },
     formkit::RtfStatus::Complete, QStringLiteral("ab")},
    {"structure characters as text",
     [] { return QByteArray("{\\rtf1 a\\u-559 \\u-560 \\u8233 \\u10 \\u65532 \\u-10000 ?b}"); },
     formkit::RtfStatus::Complete, QStringLiteral("a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb")},
    {"field without result, nested fields",
     [] {
         // The first field has no result and shows nothing. In the second, the inner field is part
         // of the instruction, so its result "1" must not appear; "r", the result of the outer
         // field, is all that remains.
         return QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}}"
                           "{\\field{\\*\\fldinst{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}"
                           "{\\fldrslt r}}}");
     },
     formkit::RtfStatus::Complete, QStringLiteral("r")},
    {"unclosed text box",
     [] { return QByteArray("{\\rtf1 a\\par{\\*\\plexontextbox\\plexonwidth99999999 in"); },
     formkit::RtfStatus::Truncated, QStringLiteral("a\nin\n")},
    {"many paragraphs",
     [] {
         // Asks for ten paragraph ends more than the cap. The expected text has one line feed
         // fewer than the cap, so exactly the cap's number of paragraphs, with the x in the last;
         // the ends beyond it are dropped, and the status is still Complete.
         QByteArray rtf = "{\\rtf1 ";
         for (int i = 0; i < formkit::RtfMaxParagraphs + 10; ++i)
             rtf += "\\par ";
         return rtf + "x}";
     },
     formkit::RtfStatus::Complete, QString(formkit::RtfMaxParagraphs - 1, QLatin1Char('\n')) + 'x'},
};

INSTANTIATE_TEST_SUITE_P(Inputs, RtfHostile, ::testing::ValuesIn(hostileCases),
                         [](const auto &info) {
                             // The same renaming as for the round trips: "not RTF" becomes
                             // "not_RTF".
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(RtfReader, TextBoxesPastTheCapBecomeText)
{
    QByteArray rtf = "{\\rtf1 ";
    // Five boxes more than the cap, each holding a single letter, so that the ones turned into
    // text can be counted.
    for (int i = 0; i < formkit::RtfMaxTextBoxes + 5; ++i)
        rtf += "{\\*\\plexontextbox\\plexonwidth50 b}";
    rtf += "}";
    QTextDocument document;
    ASSERT_EQ(formkit::readRtf(rtf, document).status, formkit::RtfStatus::Complete);
    int boxes = 0;
    // Looks at the direct children of the root frame, where boxes and paragraphs alternate as they
    // come; paragraphs have no current frame and count as 0.
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it)
        boxes += it.currentFrame() ? 1 : 0;
    EXPECT_EQ(boxes, formkit::RtfMaxTextBoxes);
    // The letters of the five boxes over the cap are kept, one after the other at the end, so the
    // limit costs the boxes but not their text.
    EXPECT_TRUE(document.toPlainText().endsWith(QStringLiteral("bbbbb")));
}

TEST(RtfWriter, QuotesInAnAddressCannotEndTheField)
{
    QTextDocument document;
    // The address holds a quote, which would close the quoted address in the field's instruction,
    // and then braces and a control word that would start a result of their own.
    Builder(document).link(QStringLiteral("x"), QStringLiteral("http://a/\"}{\\fldrslt evil"));
    QTextDocument copy;
    ASSERT_EQ(formkit::readRtf(formkit::writeRtf(document), copy).status,
              formkit::RtfStatus::Complete);
    // Had the address broken out of the instruction, "evil" would be part of the visible text.
    EXPECT_EQ(copy.toPlainText(), QStringLiteral("x"));
    // The quote comes back as %22, while the braces and the backslash return unchanged.
    EXPECT_EQ(copy.begin().begin().fragment().charFormat().anchorHref(),
              QStringLiteral("http://a/%22}{\\fldrslt evil"));
}

} // namespace
