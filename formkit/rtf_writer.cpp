/*
 * Turns a rich-text document into one RTF byte string by walking its frame tree twice. The first
 * walk gathers the font families and colours in use; the second writes the body, whose runs refer
 * to those tables by position. The header goes out between the two, so the tables must be full
 * before a run is written. Frames, blocks and runs append to one shared buffer, and each method
 * closes the groups it opens, which keeps the braces balanced.
 */
#include "rtf_writer.h"

#include "rich_document.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <vector>

namespace formkit {

namespace {

// The code-page 1252 byte of a character, or -1 when it has none.
int cp1252Byte(char16_t c)
{
    // Entry i belongs to byte 0x80 + i, and 0 marks a byte with no character; the loop tests for 0
    // so that a NUL character cannot match such an entry. For example, 0x2019 is entry 18 and
    // gives 0x92.
    static constexpr char16_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (c >= 0xA0 && c <= 0xFF)
        return c;
    for (int i = 0; i < 32; ++i)
        if (high[i] != 0 && high[i] == c)
            return 0x80 + i;
    return -1;
}

// Serves a single write() call and holds the document by reference, so the document must outlive
// it. Positions in m_fonts and m_colors become numbers in the output, so entries may be appended
// but not reordered or removed.
class Writer
{
public:
    explicit Writer(const QTextDocument &document)
        : m_document(document)
        , m_defaultFont(document.defaultFont())
    {}

    QByteArray write();

private:
    void collectTables(const QTextFrame *frame);
    void writeFrame(const QTextFrame *frame);
    void writeBlock(const QTextBlock &block);
    void writeRun(const QString &text, const QTextCharFormat &format);
    void writeImage(const QTextImageFormat &format);
    void writeTextBox(const QTextFrame *frame);
    QByteArray charProperties(const QTextCharFormat &format) const;
    void writeText(const QString &text);

    int fontIndex(const QTextCharFormat &format) const;
    int colorIndex(const QTextCharFormat &format) const;

    const QTextDocument &m_document;
    const QFont m_defaultFont;
    QStringList m_fonts;
    // Colours without alpha. Entry i is written as "\cf" i + 1, because number 0 is the empty
    // first entry of the colour table.
    std::vector<QRgb> m_colors;
    QByteArray m_out;
};

// Used both to fill the font table and to search it, so the two agree on the name. The last
// resort, Arial, keeps the result from being empty.
QString familyOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    const QString family = fontFamilyOf(format);
    if (!family.isEmpty())
        return family;
    const QString fallback = cleanFontName(defaultFont.family());
    return fallback.isEmpty() ? QStringLiteral("Arial") : fallback;
}

bool hasColor(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::ForegroundBrush) &&
           format.foreground().style() != Qt::NoBrush;
}

void Writer::collectTables(const QTextFrame *frame)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame *child = it.currentFrame()) {
            collectTables(child);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        // The block's own format counts too: writeBlock gives it to a paragraph mark, and an empty
        // paragraph has no fragments to supply one.
        QList<QTextCharFormat> formats{block.charFormat()};
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            formats.append(fragment.fragment().charFormat());
        for (const QTextCharFormat &format : formats) {
            const QString family = familyOf(format, m_defaultFont);
            if (!m_fonts.contains(family))
                m_fonts.append(family);
            if (hasColor(format)) {
                // Without alpha, colours that differ only in opacity share an entry. colorIndex
                // must mask in the same way, or its search would miss.
                const QRgb rgb = format.foreground().color().rgb() & 0xFFFFFF;
                if (std::find(m_colors.begin(), m_colors.end(), rgb) == m_colors.end())
                    m_colors.push_back(rgb);
            }
        }
    }
}

int Writer::fontIndex(const QTextCharFormat &format) const
{
    // A family that is not in the table gives -1, raised here to 0: the default family, which
    // write() adds first and "\deff0" names.
    return std::max<int>(0, m_fonts.indexOf(familyOf(format, m_defaultFont)));
}

int Writer::colorIndex(const QTextCharFormat &format) const
{
    if (!hasColor(format))
        return 0;
    const QRgb rgb = format.foreground().color().rgb() & 0xFFFFFF;
    const auto found = std::find(m_colors.begin(), m_colors.end(), rgb);
    return found == m_colors.end() ? 0 : int(found - m_colors.begin()) + 1;
}

// Characters as RTF text: the three special ASCII characters escaped, tabs
// and line breaks as control words, everything outside printable ASCII as a
// "\uN" character (a signed 16-bit number) with a one-byte fallback.
void Writer::writeText(const QString &text)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == '\\' || c == '{' || c == '}') {
            m_out += '\\';
            m_out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            m_out += char(c);
        } else if (c == '\t') {
            // The space ends the control word and is not text; without it a following letter would
            // be read as part of the word.
            m_out += "\\tab ";
        } else if (c == 0x2028) {
            m_out += "\\line ";
        } else if (c == 0xA0) {
            m_out += "\\~";
        } else if (c < 0x20 || c == 0x7F || c == 0xFFFC || c == 0x2029 || c == 0xFDD0 ||
                   c == 0xFDD1) {
            // control characters and the document's own marks are not text
        } else {
            m_out += "\\u" + QByteArray::number(c > 0x7FFF ? int(c) - 0x10000 : int(c));
            const int fallback = cp1252Byte(c);
            if (fallback >= 0)
                m_out += "\\'" + QByteArray::number(fallback, 16).rightJustified(2, '0');
            else
                m_out += '?';
        }
    }
}

// Only switches properties on, which is enough because callers put the result at the head of a new
// group. It ends without a delimiter, so the caller must add a space or another control word
// before any text.
QByteArray Writer::charProperties(const QTextCharFormat &format) const
{
    QByteArray props = "\\f" + QByteArray::number(fontIndex(format));
    // Sizes are in half-points: 10.5 points gives 21. The floor of 2 keeps the size at one point
    // or more.
    const int halfPoints = qRound(pointSizeOf(format, m_defaultFont) * 2);
    props += "\\fs" + QByteArray::number(std::max(halfPoints, 2));
    if (const int color = colorIndex(format))
        props += "\\cf" + QByteArray::number(color);
    const TextStyle style = textStyleOf(format, m_defaultFont);
    if (style.bold)
        props += "\\b";
    if (style.italic)
        props += "\\i";
    if (style.underline)
        props += "\\ul";
    if (style.strikeOut)
        props += "\\strike";
    if (style.script == ScriptPosition::Superscript)
        props += "\\super";
    else if (style.script == ScriptPosition::Subscript)
        props += "\\sub";
    return props;
}

void Writer::writeRun(const QString &text, const QTextCharFormat &format)
{
    m_out += '{' + charProperties(format) + ' ';
    writeText(text);
    m_out += '}';
}

void Writer::writeImage(const QTextImageFormat &format)
{
    const QImage image = imageResource(m_document, format.name());
    if (image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Nothing has been appended yet, so an image that is missing or cannot be encoded is left out
    // without leaving a group open.
    if (!image.save(&buffer, "PNG"))
        return;
    // The goal sizes are in twips, 15 to a pixel at 96 pixels per inch, so a width of 200 gives
    // 3000. The newline after the last number keeps the first hex digits from being read as part
    // of it.
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    m_out += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
             QByteArray::number(image.height()) + "\\picwgoal" +
             QByteArray::number(qRound(width * 15)) + "\\pichgoal" +
             QByteArray::number(qRound(height * 15)) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        m_out += hex.mid(i, 128) + '\n';
    m_out += '}';
}

void Writer::writeBlock(const QTextBlock &block)
{
    // Resets the paragraph properties, so the alignment of the paragraph before does not carry
    // over.
    m_out += "\\pard";
    const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        m_out += "\\qc";
    else if (alignment & Qt::AlignRight)
        m_out += "\\qr";
    else if (alignment & Qt::AlignJustify)
        m_out += "\\qj";
    else
        m_out += "\\ql";
    m_out += ' ';

    QString openLink; // the address of the HYPERLINK field being written
    auto closeLink = [&] {
        // Closes the "\fldrslt" group and the "\field" group around it. A null openLink means that
        // no field is open.
        if (!openLink.isNull())
            m_out += "}}";
        openLink = QString();
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const QString href = format.isAnchor() ? cleanAddress(format.anchorHref()) : QString();
        // Neighbouring fragments with the same address stay in one field, so a link that is partly
        // bold is still one link.
        if (!openLink.isNull() && href != openLink)
            closeLink();
        if (!href.isEmpty() && openLink.isNull()) {
            QString quoted = href;
            // The address stands between quotes in the field, so a quote inside it would end it
            // early. openLink keeps the unquoted form, which is what the next fragment is compared
            // with.
            quoted.replace(QLatin1Char('"'), QLatin1String("%22"));
            m_out += "{\\field{\\*\\fldinst{HYPERLINK \"";
            writeText(quoted);
            m_out += "\"}}{\\fldrslt";
            openLink = href;
        }
        if (format.isImageFormat()) {
            // one image character per image, though Qt may hold several in a fragment
            for (int i = 0; i < fragment.length(); ++i)
                writeImage(format.toImageFormat());
        } else {
            writeRun(fragment.text(), format);
        }
    }
    closeLink();

    // The paragraph mark carries the look of the next paragraph's first
    // character, which the reader gives to the paragraph it opens.
    const QTextBlock next = block.next();
    // The last paragraph has no successor and uses its own format.
    m_out +=
        '{' + charProperties(next.isValid() ? next.charFormat() : block.charFormat()) + "\\par}\n";
}

void Writer::writeTextBox(const QTextFrame *frame)
{
    const TextBoxGeometry box = textBoxGeometryOf(frame->frameFormat());
    m_out += "{\\*\\plexontextbox\\plexonwidth" + QByteArray::number(box.width) + "\\plexonheight" +
             QByteArray::number(box.height) + "\\plexonpadding" + QByteArray::number(box.padding) +
             "\\plexonmargin" + QByteArray::number(box.margin) + "\\plexonborder" +
             QByteArray::number(box.border) + '\n';
    // Recurses through writeFrame, so boxes inside this one are written as nested destinations.
    writeFrame(frame);
    m_out += "}\n";
}

void Writer::writeFrame(const QTextFrame *frame)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame *child = it.currentFrame())
            writeTextBox(child);
        else
            writeBlock(it.currentBlock());
    }
}

QByteArray Writer::write()
{
    // Must come before collectTables, so that the default family gets number 0.
    m_fonts.append(familyOf(QTextCharFormat(), m_defaultFont));
    collectTables(m_document.rootFrame());

    m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        const QString &name = m_fonts[i];
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        writeText(name);
        m_out += ";}";
    }
    m_out += "}\n{\\colortbl ;";
    for (const QRgb rgb : m_colors)
        m_out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                 QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
    m_out += "}\n{\\*\\generator Plexon;}\n";
    writeFrame(m_document.rootFrame());
    m_out += "}\n";
    return m_out;
}

} // namespace

QByteArray writeRtf(const QTextDocument &document)
{
    return Writer(document).write();
}

} // namespace formkit
