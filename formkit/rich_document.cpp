/*
 * Translates between Qt's text and frame formats and the plain structs TextStyle and
 * TextBoxGeometry, and stores pictures as named document resources. Reading a format fills its
 * gaps from the default font, while writing one sets every attribute, so a style survives the way
 * there and back. Nothing is remembered between calls; the one object changed is the document
 * given to addImageResource.
 */
#include "rich_document.h"

#include <QCryptographicHash>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace formkit {

namespace {

// Red sits in the lowest byte: 0xFF0000 gives red 0, green 0, blue 255. Bits above the third byte
// are ignored.
QColor colorOfValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of colorOfValue; alpha is lost.
int valueOfColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Characters that a font name or an address cannot hold: control
// characters, the document's own marks and line breaks, lone surrogates.
bool isNameCharacter(const QString &text, qsizetype i)
{
    // A surrogate counts only beside its partner, so both halves of a valid pair pass and a lone
    // half fails, also at either end of the text.
    const char16_t c = text.at(i).unicode();
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return c >= 0x20 && c != 0x7F && c != 0x2028 && c != 0x2029 && c != 0xFDD0 && c != 0xFDD1 &&
           c != 0xFFFC;
}

} // namespace

// Trimming comes last, so spaces uncovered by a dropped character go too: " Arial ;" becomes "
// Arial " and then "Arial".
QString cleanFontName(const QString &name)
{
    QString clean;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (isNameCharacter(name, i) && name.at(i) != QLatin1Char(';'))
            clean.append(name.at(i));
    return clean.trimmed();
}

// Unlike a font name, an address keeps its semicolons and outer spaces.
QString cleanAddress(const QString &address)
{
    QString clean;
    for (qsizetype i = 0; i < address.size(); ++i)
        if (isNameCharacter(address, i))
            clean.append(address.at(i));
    return clean;
}

QString fontFamilyOf(const QTextCharFormat &format)
{
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty())
            return cleanFontName(families.first());
    }
    return {};
}

double pointSizeOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        return format.fontPointSize();
    // A font sized in pixels reports a point size of -1, which is why there is a fixed last resort
    // of 12.
    return defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF() : 12.0;
}

QColor textColorOf(const QTextCharFormat &format)
{
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        return format.foreground().color();
    return Qt::black;
}

TextStyle textStyleOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    TextStyle style;
    style.fontName = fontFamilyOf(format);
    if (style.fontName.isEmpty())
        style.fontName = defaultFont.family();
    style.fontSize = pointSizeOf(format, defaultFont);
    style.color = valueOfColor(textColorOf(format));
    // The threshold is Bold itself, so a demi-bold run reads as not bold.
    style.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::Bold
                                                             : defaultFont.bold();
    style.italic =
        format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic();
    // An underline can be recorded under either property, so both are checked before the default
    // font decides.
    style.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                              format.hasProperty(QTextFormat::FontUnderline)
                          ? format.fontUnderline()
                          : defaultFont.underline();
    style.strikeOut = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                     : defaultFont.strikeOut();
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript:
        style.script = ScriptPosition::Superscript;
        break;
    case QTextCharFormat::AlignSubScript:
        style.script = ScriptPosition::Subscript;
        break;
    default:
        style.script = ScriptPosition::Normal;
        break;
    }
    // Otherwise background keeps its initial -1, meaning no highlight.
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        style.background = valueOfColor(format.background().color());
    return style;
}

QTextCharFormat charFormatOf(const TextStyle &style)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{style.fontName});
    format.setFontPointSize(style.fontSize);
    format.setForeground(colorOfValue(style.color));
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setFontStrikeOut(style.strikeOut);
    switch (style.script) {
    case ScriptPosition::Superscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        break;
    case ScriptPosition::Subscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        break;
    case ScriptPosition::Normal:
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        break;
    }
    // Merging a format replaces only the properties it holds, so "no highlight" has to be written
    // as an explicit NoBrush; leaving it out would let an old highlight stay. textStyleOf reads
    // NoBrush back as -1.
    if (style.background >= 0)
        format.setBackground(colorOfValue(style.background));
    else
        format.setBackground(Qt::NoBrush);
    return format;
}

QString addImageResource(QTextDocument &document, const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // One common pixel format makes equal pictures hash alike even when their images are stored in
    // different formats.
    const QImage normal = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray size =
        QByteArray::number(normal.width()) + 'x' + QByteArray::number(normal.height());
    // The size is part of the hash because a 2x8 and a 4x4 picture of one colour have the same 64
    // bytes of pixels.
    hash.addData(size);
    for (int y = 0; y < normal.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(normal.constScanLine(y)),
                                    normal.width() * 4));
    const QString name = QStringLiteral("image:") + QString::fromLatin1(hash.result().toHex());
    // The image is stored as it was given; the converted copy serves only for the name.
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

// A resource may be held as an image, a pixmap or still encoded bytes; each is brought to a
// QImage, and a missing or different value gives a null one.
QImage imageResource(const QTextDocument &document, const QString &name)
{
    const QVariant data = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (data.userType() == QMetaType::QImage)
        return data.value<QImage>();
    if (data.userType() == QMetaType::QPixmap)
        return data.value<QPixmap>().toImage();
    if (data.userType() == QMetaType::QByteArray)
        return QImage::fromData(data.toByteArray());
    return {};
}

// A width or height of 0 or less is left unset, which textBoxGeometryOf reads back as 0; a width
// of 200 becomes a fixed length and returns as 200.
QTextFrameFormat textBoxFormat(const TextBoxGeometry &geometry)
{
    QTextFrameFormat format;
    if (geometry.width > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, geometry.width));
    if (geometry.height > 0)
        format.setHeight(QTextLength(QTextLength::FixedLength, geometry.height));
    format.setPadding(geometry.padding);
    format.setMargin(geometry.margin);
    format.setBorder(geometry.border);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    return format;
}

TextBoxGeometry textBoxGeometryOf(const QTextFrameFormat &format)
{
    TextBoxGeometry geometry;
    // Percentage and variable lengths have no pixel value of their own, so they stay 0.
    if (format.width().type() == QTextLength::FixedLength)
        geometry.width = qRound(format.width().rawValue());
    if (format.height().type() == QTextLength::FixedLength)
        geometry.height = qRound(format.height().rawValue());
    geometry.padding = qRound(format.padding());
    geometry.margin = qRound(format.margin());
    geometry.border = qRound(format.border());
    return geometry;
}

} // namespace formkit
