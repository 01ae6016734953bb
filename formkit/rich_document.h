#pragma once

// The rich-text document model shared by the rich memo, the RTF reader and
// writer and the HTML conversion. A document is a QTextDocument:
//   - a text run is a fragment of a block; a hyperlink is a run whose format
//     is an anchor with an address;
//   - an image is an image fragment whose picture is a resource of the
//     document (addImageResource);
//   - a text box is a child frame with a fixed width and height;
//   - every block ends with a paragraph end.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTextCharFormat>
#include <QTextFrameFormat>

class QTextDocument;

namespace formkit {

enum class ScriptPosition { Normal, Superscript, Subscript };

// The look of a piece of text as the statement frame's buttons see it.
// Colours are colour values (red + green*256 + blue*65536).
struct TextStyle
{
    QString fontName;
    double fontSize = 12; // points
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    ScriptPosition script = ScriptPosition::Normal;
    // The highlight behind the text; -1 for none.
    int background = -1;

    bool operator==(const TextStyle &) const = default;
};

// The complete style of a character format; what the format leaves unset
// comes from the document's default font and black text.
TextStyle textStyleOf(const QTextCharFormat &format, const QFont &defaultFont);
// A format that sets every attribute of the style, so that merging it into
// text replaces the text's look while keeping what is not a look (a
// hyperlink's address, an image).
QTextCharFormat charFormatOf(const TextStyle &style);

// The family of a format (the first of its families) as a font name can be
// stored: without control characters and ";". Empty when unset.
QString fontFamilyOf(const QTextCharFormat &format);
QString cleanFontName(const QString &name);
// A hyperlink's address without control characters.
QString cleanAddress(const QString &address);
// The format's point size, or the default font's when unset.
double pointSizeOf(const QTextCharFormat &format, const QFont &defaultFont);
// The format's text colour, or black when unset.
QColor textColorOf(const QTextCharFormat &format);

// Adds a picture to the document's resources under a name made from its
// contents and returns that name (the same picture gives the same name).
QString addImageResource(QTextDocument &document, const QImage &image);
// The picture of an image fragment; a null image when it is missing.
QImage imageResource(const QTextDocument &document, const QString &name);

// A text box's measures in pixels. Width and height 0 mean "as the text needs".
struct TextBoxGeometry
{
    int width = 0;
    int height = 0;
    int padding = 0;
    int margin = 0;
    int border = 0;

    bool operator==(const TextBoxGeometry &) const = default;
};

QTextFrameFormat textBoxFormat(const TextBoxGeometry &geometry);
TextBoxGeometry textBoxGeometryOf(const QTextFrameFormat &format);

} // namespace formkit
