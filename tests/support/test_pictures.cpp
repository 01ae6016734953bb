/*
 * Builds two-colour pictures in several encodings and judges pictures by the distance between
 * colours. WriteTwoColourPicture chooses the encoder: pngBytes assembles the PNG kinds from the
 * lines of pngLine, cmykJpeg goes through libjpeg and progressiveJpeg through Qt. TwoColourProblem
 * and PicturesShowing work the other way, reading pixels back as points in RGB space. The PngShape
 * passed to pngBytes must agree with the samples that samplesAt gives for the same kind, as
 * nothing checks that they match.
 */
#include "test_pictures.h"

#include "test_support.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <array>
#include <cmath>
#include <cstdio>
#include <jpeglib.h>

namespace testsupport {

namespace {

struct Rgb
{
    int r, g, b;
};
// Left and Right lie about 230 apart in RGB space (160, 40 and 160 by channel), so the tolerance
// of 40 in TwoColourProblem cannot take one for the other.
constexpr Rgb Left{200, 40, 40};
constexpr Rgb Right{40, 80, 200};
constexpr int LeftGrey = 200;
constexpr int RightGrey = 60;

quint32 crc32(const QByteArray &bytes)
{
    // Entry n is byte n taken through eight single-bit steps, which lets the loop below consume a
    // whole byte at a time. It is built once, on the first call.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ uchar(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Appends the most significant byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void put32(QByteArray &out, quint32 value)
{
    out.append(char(value >> 24))
        .append(char(value >> 16))
        .append(char(value >> 8))
        .append(char(value));
}

void putChunk(QByteArray &out, const char *type, const QByteArray &body)
{
    // The length counts the body alone, while the checksum covers type and body. IEND thus has
    // length 0 and still a checksum over its four letters.
    put32(out, quint32(body.size()));
    const QByteArray typed = QByteArray(type, 4) + body;
    out.append(typed);
    put32(out, crc32(typed));
}

struct PngShape
{
    int colourType; // 0 grey, 2 RGB, 3 palette, 4 grey with alpha
    int depth;
    bool interlaced;
    // Three bytes an entry, in the order R, G, B; when empty, no PLTE chunk is written.
    QByteArray palette;
};

// The samples of the pixel at x (its half gives its colour), in the PNG's order.
std::vector<int> samplesAt(PictureKind kind, bool left)
{
    switch (kind) {
    case PictureKind::PaletteOneBit:
        // Palette kinds return an index, not a colour. Indices 0 and 1 here, and 3 and 9 below,
        // must match where WriteTwoColourPicture puts Left and Right in the palette.
        return {left ? 0 : 1};
    case PictureKind::PaletteEightBit:
        return {left ? 3 : 9};
    case PictureKind::Grey:
        return {left ? LeftGrey : RightGrey};
    case PictureKind::GreyAlpha:
        return {left ? LeftGrey : RightGrey, left ? 255 : 128};
    case PictureKind::SixteenBit: {
        const Rgb c = left ? Left : Right;
        // Multiplying by 257 repeats the byte in both halves, so the full range is kept: 200
        // becomes 51400 (0xC8C8) and 255 becomes 65535.
        return {c.r * 257, c.g * 257, c.b * 257};
    }
    default: {
        const Rgb c = left ? Left : Right;
        return {c.r, c.g, c.b};
    }
    }
}

// One filtered (filter None) line of the pixels xs.
QByteArray pngLine(PictureKind kind, const PngShape &shape, const std::vector<int> &xs, int width)
{
    QByteArray line(1, '\0');
    int bits = 0, filled = 0;
    for (const int x : xs) {
        // x is the column in the whole picture even within an Adam7 pass, so it is compared with
        // half the full width and not with half the pass.
        for (const int sample : samplesAt(kind, x < width / 2)) {
            if (shape.depth == 16) {
                line.append(char(sample >> 8)).append(char(sample));
            } else if (shape.depth == 8) {
                line.append(char(sample));
            } else {
                // Samples narrower than a byte are packed from the high bit down. At depth 1 and
                // width 10 the first eight samples are 0,0,0,0,0,1,1,1 and give 0x07. The test for
                // exactly 8 needs a depth that divides 8.
                bits = (bits << shape.depth) | sample;
                filled += shape.depth;
                if (filled == 8) {
                    line.append(char(bits));
                    bits = filled = 0;
                }
            }
        }
    }
    // The last byte is filled up with zero bits on the right: the two samples left over at width
    // 10 give 0xC0. Each line starts on a new byte.
    if (filled > 0)
        line.append(char(bits << (8 - filled)));
    return line;
}

QByteArray pngBytes(PictureKind kind, const PngShape &shape, QSize size)
{
    const int w = size.width(), h = size.height();
    QByteArray raw;
    // Adam7's seven passes (start x, start y, step x, step y), or one pass of every pixel.
    static const int adam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    static const int whole[1][4] = {{0, 0, 1, 1}};
    const auto passes = shape.interlaced
                            ? std::vector<const int *>(std::begin(adam7), std::end(adam7))
                            : std::vector<const int *>{whole[0]};
    for (const int *pass : passes) {
        std::vector<int> xs;
        for (int x = pass[0]; x < w; x += pass[2])
            xs.push_back(x);
        // A pass without columns must not leave even a filter byte in the data. At width 4 the
        // second pass, which starts at x = 4, is skipped.
        if (xs.empty())
            continue;
        for (int y = pass[1]; y < h; y += pass[3])
            raw += pngLine(kind, shape, xs, w);
    }
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(header, quint32(w));
    put32(header, quint32(h));
    // After depth and colour type come the compression and filter methods, both 0, and then the
    // interlace method.
    header.append(char(shape.depth)).append(char(shape.colourType)).append('\0').append('\0');
    header.append(char(shape.interlaced ? 1 : 0));
    putChunk(out, "IHDR", header);
    if (!shape.palette.isEmpty())
        putChunk(out, "PLTE", shape.palette);
    putChunk(out, "IDAT", qCompress(raw, 9).mid(4)); // qCompress puts the length in front
    putChunk(out, "IEND", {});
    return out;
}

QByteArray paletteOf(std::initializer_list<Rgb> colours)
{
    QByteArray palette;
    for (const Rgb &c : colours)
        palette.append(char(c.r)).append(char(c.g)).append(char(c.b));
    return palette;
}

// A CMYK JPEG as Adobe's tools write it: the marker that says so, and every channel stored
// inverted (255 is no ink), which browsers and Qt alike read as R = C * K / 255.
QByteArray cmykJpeg(QSize size)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard error manager ends the process on a fatal libjpeg error, which is why no call
    // below is checked. It must be set before jpeg_create_compress.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null and 0, libjpeg allocates the buffer itself and enlarges it as needed;
    // freeing it is left to the caller.
    unsigned char *buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on in_color_space, so this follows the fields above and precedes the
    // settings below, which it would overwrite. Choosing JCS_CMYK as the stored space also makes
    // libjpeg write the Adobe marker.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_CMYK);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // K 200 of 255 left over: each colour is its ink times 255 / 200.
    constexpr int k = 200;
    std::vector<JSAMPLE> row(size_t(size.width()) * 4);
    for (int x = 0; x < size.width(); ++x) {
        const Rgb c = x < size.width() / 2 ? Left : Right;
        // Read back as C * K / 255, these give the colours again: 200 is stored as 255, 40 as 51
        // and 80 as 102. A k below the largest channel, 200, would be clipped by the min and
        // darken the colour.
        row[size_t(x) * 4 + 0] = JSAMPLE(std::min(255, c.r * 255 / k));
        row[size_t(x) * 4 + 1] = JSAMPLE(std::min(255, c.g * 255 / k));
        row[size_t(x) * 4 + 2] = JSAMPLE(std::min(255, c.b * 255 / k));
        row[size_t(x) * 4 + 3] = JSAMPLE(k);
    }
    // jpeg_write_scanlines advances next_scanline, and the same row serves for every line.
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    // buffer and length are final only after jpeg_finish_compress. QByteArray takes a copy, so the
    // buffer can then be freed, which jpeg_destroy_compress does not do.
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(length));
    jpeg_destroy_compress(&info);
    free(buffer);
    return bytes;
}

QByteArray progressiveJpeg(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const Rgb c = x < size.width() / 2 ? Left : Right;
            picture.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    return out.data();
}

QImage overWhite(const QImage &picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    // Blends by alpha: grey 60 at alpha 128 comes out near 157, while opaque pixels keep their
    // colour.
    painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_ARGB32));
    return flat;
}

double distance(QRgb a, QRgb b)
{
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

// The distance of p from the segment between a and b in colour space.
double offLine(QRgb p, QRgb a, QRgb b)
{
    const double ab[3] = {double(qRed(b) - qRed(a)), double(qGreen(b) - qGreen(a)),
                          double(qBlue(b) - qBlue(a))};
    const double ap[3] = {double(qRed(p) - qRed(a)), double(qGreen(p) - qGreen(a)),
                          double(qBlue(p) - qBlue(a))};
    const double length = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
    // t is where p projects onto the segment, 0 at a and 1 at b; length is the squared length.
    // Clamping measures points beyond an end from that end, and equal colours give t = 0, the
    // plain distance from a. Between Left and Right, the even mix (120,60,120) is 0 off, while
    // grey (100,100,100) is about 48 off.
    const double t =
        length == 0
            ? 0
            : std::clamp((ap[0] * ab[0] + ap[1] * ab[1] + ap[2] * ab[2]) / length, 0.0, 1.0);
    return std::hypot(ap[0] - t * ab[0], ap[1] - t * ab[1], ap[2] - t * ab[2]);
}

QString colourText(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

const std::vector<PictureKindName> &PictureKinds()
{
    // Listed by hand: a new kind needs an entry here, a case in WriteTwoColourPicture and, if it
    // is a PNG, its samples in samplesAt.
    static const std::vector<PictureKindName> kinds = {
        {PictureKind::PaletteOneBit, "PaletteOneBit"},
        {PictureKind::PaletteEightBit, "PaletteEightBit"},
        {PictureKind::Grey, "Grey"},
        {PictureKind::GreyAlpha, "GreyAlpha"},
        {PictureKind::SixteenBit, "SixteenBit"},
        {PictureKind::Interlaced, "Interlaced"},
        {PictureKind::CmykJpeg, "CmykJpeg"},
        {PictureKind::ProgressiveJpeg, "ProgressiveJpeg"},
    };
    return kinds;
}

bool WriteTwoColourPicture(PictureKind kind, const QString &path, QSize size)
{
    QByteArray bytes;
    switch (kind) {
    case PictureKind::PaletteOneBit:
        bytes = pngBytes(kind, {3, 1, false, paletteOf({Left, Right})}, size);
        break;
    case PictureKind::PaletteEightBit: {
        // Sixteen entries, the two colours among greys and others.
        std::vector<Rgb> colours;
        // For n up to 15 each channel stays within a byte; entry 5, for one, is (80,175,40).
        for (int n = 0; n < 16; ++n)
            colours.push_back(n == 3 ? Left : n == 9 ? Right : Rgb{n * 16, 255 - n * 16, n * 8});
        QByteArray palette;
        for (const Rgb &c : colours)
            palette.append(char(c.r)).append(char(c.g)).append(char(c.b));
        bytes = pngBytes(kind, {3, 8, false, palette}, size);
        break;
    }
    case PictureKind::Grey:
        bytes = pngBytes(kind, {0, 8, false, {}}, size);
        break;
    case PictureKind::GreyAlpha:
        bytes = pngBytes(kind, {4, 8, false, {}}, size);
        break;
    case PictureKind::SixteenBit:
        bytes = pngBytes(kind, {2, 16, false, {}}, size);
        break;
    case PictureKind::Interlaced:
        bytes = pngBytes(kind, {2, 8, true, {}}, size);
        break;
    case PictureKind::CmykJpeg:
        bytes = cmykJpeg(size);
        break;
    case PictureKind::ProgressiveJpeg:
        bytes = progressiveJpeg(size);
        break;
    }
    // No bytes, as when Qt's writer produces nothing, counts as failure and leaves path untouched.
    return !bytes.isEmpty() && writeFile(path, bytes);
}

QString TwoColourProblem(const QImage &source, const QImage &published)
{
    if (source.isNull() || published.isNull())
        return QStringLiteral("no picture");
    const QImage from = overWhite(source);
    const QImage shown = overWhite(published);
    // The expected colours are read from the source, not taken from Left and Right, so greys and
    // JPEG rounding need no special case. The points lie mid-half, away from the edge: x = 16 and
    // 48 at width 64.
    const QRgb left = from.pixel(from.width() / 4, from.height() / 2);
    const QRgb right = from.pixel(from.width() * 3 / 4, from.height() / 2);
    qint64 near = 0, off = 0;
    QRgb worst = 0;
    double worstDistance = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            // A pixel blended where the halves meet can be far from both colours yet on the line
            // between them; it then counts as neither near nor off.
            if (distance(p, left) <= 40 || distance(p, right) <= 40)
                ++near;
            const double d = offLine(p, left, right);
            if (d > 40)
                ++off;
            if (d > worstDistance) {
                worstDistance = d;
                worst = p;
            }
        }
    const qint64 all = qint64(shown.width()) * shown.height();
    // At least 60 percent must be near and at most 5 percent off. Of the 3072 pixels of a 64 by 48
    // picture, that is 1844 or more near and 153 or fewer off.
    if (near * 10 >= all * 6 && off * 20 <= all)
        return {};
    // Each arg call fills the lowest markers left, so the calls must keep this order; the one with
    // two strings fills %3 and %4.
    return QStringLiteral(
               "%1 of %2 pixels are %3 or %4, %5 lie off the line between them, as %6 does")
        .arg(near)
        .arg(all)
        .arg(colourText(left), colourText(right))
        .arg(off)
        .arg(colourText(worst));
}

QStringList PicturesShowing(const QString &folder, QColor colour)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QImageReader reader(path);
        // The format is judged by the bytes, so a picture with a wrong or missing extension is
        // still examined.
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead())
            continue;
        const QImage picture = reader.read();
        if (picture.isNull())
            continue;
        // Alpha plays no part in the distance. The path is cut at the length of folder as given,
        // so a folder passed without its final slash yields names that begin with one.
        if (distance(picture.pixel(picture.width() / 2, picture.height() / 2), colour.rgb()) <= 24)
            found << path.mid(folder.size());
    }
    // Directory iteration has no fixed order; sorting lets callers compare the list with an
    // expected one.
    found.sort();
    return found;
}

} // namespace testsupport
