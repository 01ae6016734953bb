// The publisher's own PNG reading and writing: the same pictures as Qt's handler reads and
// writes, and every other file left to it.

#include "shell/plain_png.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Noise, flat areas, gradients and, with alpha, every kind of transparency: lines that each
// of the five filters suits best.
QImage mixedPicture(int width, int height, QImage::Format format)
{
    // The upper quarter is noise, the next one flat; the lower half holds a gradient on the left
    // and blocks on the right. The fixed seed gives the same pixels in each run, so a failure can
    // be repeated.
    QImage picture(width, height, format);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // RGB32 stays opaque. Otherwise alpha climbs by 7 per column and 1 per line, wrapping
            // at 256: 0 at the top left corner, 255 at x 36, y 3.
            const int alpha = format == QImage::Format_RGB32 ? 255 : (x * 7 + y) % 256;
            QRgb pixel;
            if (y < height / 4)
                pixel = qRgba(int(random.bounded(256)), int(random.bounded(256)), x % 256, alpha);
            else if (y < height / 2)
                pixel = qRgba(200, 30, 90, alpha);
            else if (x < width / 2)
                pixel = qRgba(x % 256, y % 256, (x + y) % 256, alpha);
            else
                pixel = qRgba((x / 5) % 2 * 255, (y / 3) % 2 * 255, 128, alpha);
            // setPixel stores the value as given, so a premultiplied picture must get colours
            // already multiplied by their alpha.
            picture.setPixel(
                x, y, format == QImage::Format_ARGB32_Premultiplied ? qPremultiply(pixel) : pixel);
        }
    return picture;
}

// One PNG chunk without its length and checksum; the type is the four letters as bytes.
struct Chunk
{
    QByteArray type;
    QByteArray body;
};

// Walks the chunks from byte 8, after the PNG signature. Each takes 12 bytes besides its body:
// length, type and checksum. An IHDR body of 13 bytes thus puts the next chunk at 8 + 12 + 13 =
// 33. Checksums are not compared, and bytes too few for a whole chunk end the walk.
QList<Chunk> chunksOf(const QByteArray &png)
{
    QList<Chunk> chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = quint32(uchar(png[at])) << 24 | quint32(uchar(png[at + 1])) << 16 |
                               quint32(uchar(png[at + 2])) << 8 | quint32(uchar(png[at + 3]));
        chunks.append({png.mid(at + 4, 4), png.mid(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

// The filter types the lines of a PNG's image data use.
QSet<int> filtersOf(const QByteArray &png, int width, int channels)
{
    // The bodies of all IDAT chunks form a single zlib stream, so they must be joined in file
    // order before unpacking.
    QByteArray stream;
    int height = 0;
    for (const Chunk &chunk : chunksOf(png)) {
        if (chunk.type == "IHDR")
            height = uchar(chunk.body[6]) << 8 | uchar(chunk.body[7]);
        if (chunk.type == "IDAT")
            stream += chunk.body;
    }
    // Each line is one filter byte followed by its pixels at 8 bits per channel: 301 RGB pixels
    // take 1 + 301 * 3 = 904 bytes. Pictures of another depth or interlaced ones would not fit
    // this count.
    const qsizetype stride = 1 + qsizetype(width) * channels;
    const qsizetype rawSize = stride * height;
    // qUncompress expects the unpacked size as four big-endian bytes ahead of the zlib stream,
    // which a PNG does not carry, so it is worked out from the picture's size.
    QByteArray sized(4, '\0');
    sized[0] = char(rawSize >> 24);
    sized[1] = char(rawSize >> 16);
    sized[2] = char(rawSize >> 8);
    sized[3] = char(rawSize);
    const QByteArray raw = qUncompress(sized + stream);
    QSet<int> filters;
    for (qsizetype at = 0; at < raw.size(); at += stride)
        filters.insert(uchar(raw[at]));
    return filters;
}

// Qt's PNG of the image, the reference for both directions. For PNG the quality changes only the
// compression, not the pixels: 0 packs hardest, 100 not at all, and -1 leaves the choice to Qt.
// The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
QByteArray qtPng(const QImage &image, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

class PlainPngTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_folder.filePath(name); }
    // Each test gets its own folder, deleted with the fixture, so equal file names in different
    // tests do not meet.
    QTemporaryDir m_folder;
};

TEST_F(PlainPngTest, ReadsWhatQtWritesAsQtReadsIt)
{
    QImage dense = mixedPicture(300, 200, QImage::Format_RGB32);
    // Unequal resolutions make swapped axes show.
    dense.setDotsPerMeterX(2835);
    dense.setDotsPerMeterY(5670);
    // The extremes are a single pixel and a column of 700 lines, whose height needs more than one
    // byte. The RGBA cases have four bytes per pixel, which changes the distance the filters look
    // back.
    const struct
    {
        const char *name;
        QImage picture;
        int quality;
    } cases[] = {
        {"rgb.png", mixedPicture(301, 203, QImage::Format_RGB32), -1},
        {"rgba.png", mixedPicture(257, 190, QImage::Format_ARGB32), -1},
        {"stored.png", mixedPicture(64, 48, QImage::Format_ARGB32), 100}, // zlib level 0
        {"dense.png", dense, 0},
        {"dot.png", mixedPicture(1, 1, QImage::Format_RGB32), -1},
        {"column.png", mixedPicture(1, 700, QImage::Format_ARGB32), -1},
    };
    // Gathered over all cases, since a single picture need not use all five filters.
    QSet<int> filters;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = qtPng(c.picture, c.quality);
        ASSERT_TRUE(testsupport::writeFile(path(c.name), bytes));
        const QImage expected = QImageReader(path(c.name)).read();
        QImage image;
        ASSERT_TRUE(shell::ReadPlainPng(path(c.name), image));
        EXPECT_EQ(image.format(), expected.format());
        EXPECT_EQ(image, expected);
        // Comparing images does not cover their resolution, so it is checked apart.
        EXPECT_EQ(image.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(image.dotsPerMeterY(), expected.dotsPerMeterY());
        EXPECT_FALSE(image.colorSpace().isValid());
        filters += filtersOf(bytes, c.picture.width(), c.picture.hasAlphaChannel() ? 4 : 3);
    }
    // Every filter was undone, and Qt's files hold many image data chunks.
    EXPECT_EQ(filters, QSet<int>({0, 1, 2, 3, 4}));
    // IHDR, pHYs and IEND take three chunks, so more than five leaves at least three with image
    // data.
    EXPECT_GT(chunksOf(qtPng(cases[0].picture)).size(), 5);
}

TEST_F(PlainPngTest, LeavesEveryOtherFileToQt)
{
    QImage text = mixedPicture(40, 30, QImage::Format_RGB32);
    text.setText(QStringLiteral("Title"), QStringLiteral("kept by Qt"));
    QImage coloured = mixedPicture(40, 30, QImage::Format_RGB32);
    coloured.setColorSpace(QColorSpace::DisplayP3);
    QImage moved = mixedPicture(40, 30, QImage::Format_RGB32);
    moved.setOffset(QPoint(3, 4));
    const QByteArray plain = qtPng(mixedPicture(40, 30, QImage::Format_RGB32));
    QByteArray badCrc = plain;
    // The last 12 bytes are the IEND chunk and the 4 before them the checksum of the image data.
    // Byte 20 from the end thus lies in the data itself: one flipped bit there leaves the lengths
    // right and the checksum wrong.
    badCrc[badCrc.size() - 20] = char(badCrc[badCrc.size() - 20] ^ 1);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"grey.png", qtPng(mixedPicture(40, 30, QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Grayscale8))},
        {"palette.png",
         qtPng(
             mixedPicture(40, 30, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8))},
        {"deep.png",
         qtPng(mixedPicture(40, 30, QImage::Format_ARGB32).convertToFormat(QImage::Format_RGBA64))},
        {"text.png", qtPng(text)},
        {"colour.png", qtPng(coloured)},
        {"offset.png", qtPng(moved)},
        {"cut.png", plain.left(plain.size() / 2)},
        {"crc.png", badCrc},
        {"jpeg.png",
         [] {
             // A JPEG under a PNG name: the content has to decide, not the extension.
             QByteArray bytes;
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::WriteOnly);
             mixedPicture(40, 30, QImage::Format_RGB32).save(&buffer, "JPG");
             return bytes;
         }()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::writeFile(path(c.name), c.bytes));
        // The picture handed in is already filled, to show that a refusal does not replace it with
        // one of the file's size.
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::green);
        EXPECT_FALSE(shell::ReadPlainPng(path(c.name), image));
        EXPECT_EQ(image.size(), QSize(2, 2));
    }
    QImage none;
    EXPECT_FALSE(shell::ReadPlainPng(path(QStringLiteral("missing.png")), none));
}

TEST_F(PlainPngTest, WritesThePixelsAndChunksQtWritesNotMuchLarger)
{
    QImage resolution = mixedPicture(120, 80, QImage::Format_RGB32);
    resolution.setDotsPerMeterX(1000);
    resolution.setDotsPerMeterY(3000);
    const struct
    {
        const char *name;
        QImage picture;
    } cases[] = {
        {"rgb.png", mixedPicture(640, 427, QImage::Format_RGB32)},
        {"rgba.png", mixedPicture(333, 250, QImage::Format_ARGB32)},
        {"premultiplied.png", mixedPicture(200, 150, QImage::Format_ARGB32_Premultiplied)},
        {"resolution.png", resolution},
        {"dot.png", mixedPicture(1, 1, QImage::Format_ARGB32)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(shell::WritePlainPng(c.picture, path(c.name)));
        const QByteArray ours = testsupport::readFile(path(c.name));
        // The reference uses a fixed quality, as the size limit below is measured against it.
        const QByteArray qts = qtPng(c.picture, 70);
        QImageReader reader(path(c.name));
        EXPECT_EQ(reader.format(), QByteArray("png"));
        const QImage read = reader.read();
        QImage expected;
        // Qt's own file read back is the yardstick, not the picture given: a premultiplied picture
        // comes back from a PNG as plain ARGB32, with colours rounded on the way.
        ASSERT_TRUE(expected.loadFromData(qts, "PNG"));
        EXPECT_EQ(read.format(), expected.format());
        EXPECT_EQ(read, expected);
        EXPECT_EQ(read.dotsPerMeterX(), c.picture.dotsPerMeterX());
        EXPECT_EQ(read.dotsPerMeterY(), c.picture.dotsPerMeterY());
        // The same header and chunks as Qt's file, in the same order.
        const QList<Chunk> ourChunks = chunksOf(ours), qtChunks = chunksOf(qts);
        // Four is the least possible: IHDR, pHYs, one IDAT and IEND. The check has to stop the
        // test here, because the lines below index into the list.
        ASSERT_GE(ourChunks.size(), 4);
        EXPECT_EQ(ourChunks[0].type, "IHDR");
        EXPECT_EQ(ourChunks[0].body, qtChunks[0].body);
        EXPECT_EQ(ourChunks[1].type, "pHYs");
        EXPECT_EQ(ourChunks[1].body, qtChunks[1].body);
        EXPECT_EQ(ourChunks.last().type, "IEND");
        for (qsizetype k = 2; k + 1 < ourChunks.size(); ++k)
            EXPECT_EQ(ourChunks[k].type, "IDAT");
        // Up to a tenth larger is accepted: against 1000 bytes from Qt, 1099 pass and 1100 do not.
        // The single pixel is left out, since there a few bytes would already exceed the tenth.
        if (c.picture.width() > 1) {
            EXPECT_LT(ours.size(), qts.size() * 11 / 10);
        }
        // And what it writes, it reads back itself.
        QImage again;
        ASSERT_TRUE(shell::ReadPlainPng(path(c.name), again));
        EXPECT_EQ(again, read);
    }
}

TEST_F(PlainPngTest, LeavesToQtWhatQtWritesDifferently)
{
    QImage text = mixedPicture(40, 30, QImage::Format_RGB32);
    text.setText(QStringLiteral("Title"), QStringLiteral("x"));
    QImage coloured = mixedPicture(40, 30, QImage::Format_RGB32);
    coloured.setColorSpace(QColorSpace::SRgb);
    QImage moved = mixedPicture(40, 30, QImage::Format_RGB32);
    moved.setOffset(QPoint(1, 1));
    // Other pixel formats, pictures with text, a colour space or an offset, and the null picture
    // are all refused.
    const QImage cases[] = {
        mixedPicture(40, 30, QImage::Format_RGB32).convertToFormat(QImage::Format_RGB888),
        mixedPicture(40, 30, QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8),
        mixedPicture(40, 30, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8),
        text,
        coloured,
        moved,
        QImage(),
    };
    for (const QImage &picture : cases) {
        SCOPED_TRACE(picture.format());
        EXPECT_FALSE(shell::WritePlainPng(picture, path(QStringLiteral("out.png"))));
        // A refusal must come before the file is created. All cases share one name, so a file left
        // by one would fail the later ones too.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.png"))));
    }
}

} // namespace
