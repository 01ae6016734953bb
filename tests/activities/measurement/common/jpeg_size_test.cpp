// The JPEG size reader over byte fixtures: pictures Qt writes (baseline,
// progressive, PNG) and hand-made headers that stress the marker scan (fill
// bytes, markers without a length, lengths 0 and 1, files that end early).
// The caller's values stay wherever no frame header is found.
#include "activities/measurement/common/jpeg_size.h"
#include "formkit/guard.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks activities::JpegSize against whole pictures written by Qt and against short headers put
// together byte by byte. The table test writes a case to a temporary file, presets width and
// height to marker values, runs the reader and compares both with the expected size. The other
// tests take a path that cannot be opened, and ReadWordBigEndian run straight on a buffer.
QByteArray encoded(const char *format, bool progressive = false)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture)) << format;
    return bytes;
}

// A frame header of a baseline (C0) or extended (C1) frame of width x height.
QByteArray frame(quint8 code, int width, int height)
{
    // Height comes before width, both high byte first: 640 x 480 under C0 gives FF C0 00 11 08 01
    // E0 02 80, then four closing bytes.
    return QByteArray::fromHex("FF") + char(code) +
           QByteArray::fromHex("001108") + char(height >> 8) + char(height & 0xFF) +
           char(width >> 8) + char(width & 0xFF) + QByteArray::fromHex("03011100");
}

const QByteArray Start = QByteArray::fromHex("FFD8");
const QByteArray App0 = QByteArray::fromHex("FFE000104A46494600010100000100010000");

TEST(JpegSize, ReadsTheFrameHeaderOrLeavesTheCallersValues)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        int width; // -1: the caller's values stay
        int height;
    };
    // A segment's length counts its own two bytes, so 0 and 1 are impossible and must stop the
    // scan even though a good frame header follows. In the last two cases left(7) keeps the height
    // 01 E0 and no width, and left(8) adds just the first width byte.
    const Case cases[] = {
        {"baseline from Qt", encoded("jpeg"), 640, 480},
        {"progressive from Qt", encoded("jpeg", true), -1, -1},
        {"PNG", encoded("png"), -1, -1},
        {"empty file", QByteArray(), -1, -1},
        {"one byte", QByteArray::fromHex("FF"), -1, -1},
        {"only FF D8", Start, -1, -1},
        {"APP0, quantisation table, then C0", Start + App0 + QByteArray::fromHex("FFDB0004AABB") +
                                                  frame(0xC0, 320, 200),
         320, 200},
        {"extended sequential C1", Start + frame(0xC1, 17, 9000), 17, 9000},
        {"fill bytes before the code", Start + QByteArray::fromHex("FFFF") + frame(0xC0, 12, 34),
         12, 34},
        {"markers without a length", Start + QByteArray::fromHex("FF01FFD3") + frame(0xC0, 5, 6),
         5, 6},
        {"segment length 0", Start + QByteArray::fromHex("FFE10000") + frame(0xC0, 5, 6), -1, -1},
        {"segment length 1", Start + QByteArray::fromHex("FFE10001") + frame(0xC0, 5, 6), -1, -1},
        {"segment longer than the file", Start + QByteArray::fromHex("FFE17FFF00"), -1, -1},
        {"ends inside the length field", Start + QByteArray::fromHex("FFE100"), -1, -1},
        {"ends inside the frame header", Start + frame(0xC0, 640, 480).left(7), -1, -1},
        {"ends between height and width", Start + frame(0xC0, 640, 480).left(8), -1, -1},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the file name, so it must be unique and hold no slash.
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(testsupport::writeFile(path, c.bytes));
        // These values differ from each other and from the sizes in the table, so an untouched
        // result cannot pass for a size that was read.
        quint16 width = 4321;
        quint16 height = 1234;
        activities::JpegSize(path, width, height);
        // Comparing the pair also catches a reader that stores the height and then runs out of
        // bytes before the width.
        EXPECT_EQ(std::make_pair(int(width), int(height)),
                  c.width < 0 ? std::make_pair(4321, 1234) : std::make_pair(c.width, c.height));
    }
}

TEST(JpegSize, AFileThatCannotBeOpenedIsAnErrorAndTouchesNothing)
{
    quint16 width = 7;
    quint16 height = 8;
    EXPECT_THROW(activities::JpegSize(QStringLiteral("/no/such/picture.jpg"), width, height),
                 formkit::Error);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(quint16(7), quint16(8)));
}

TEST(JpegSize, AWordIsReadHighByteFirstAndNothingPastTheEnd)
{
    QByteArray bytes = QByteArray::fromHex("0280FF");
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    // 02 80 is 2 * 256 + 128 = 640; low byte first would give 32770. The single FF left over makes
    // no word, yet it is consumed.
    EXPECT_EQ(activities::ReadWordBigEndian(stream), std::optional<quint16>(640));
    EXPECT_EQ(activities::ReadWordBigEndian(stream), std::nullopt);
    EXPECT_TRUE(stream.atEnd());
}

} // namespace
