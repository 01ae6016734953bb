#include "jpeg_size.h"

#include "formkit/guard.h"

#include <QCoreApplication>
#include <QFile>

namespace activities {

namespace {

// One byte of the stream; empty at its end.
std::optional<quint8> readByte(QIODevice &stream)
{
    char byte = 0;
    if (stream.read(&byte, 1) != 1)
        return std::nullopt;
    return quint8(byte);
}

} // namespace

std::optional<quint16> ReadWordBigEndian(QIODevice &stream)
{
    const std::optional<quint8> high = readByte(stream);
    const std::optional<quint8> low = high ? readByte(stream) : std::nullopt;
    if (!low)
        return std::nullopt;
    return quint16(*high * 256 + *low);
}

void JpegSize(const QString &fileName, quint16 &width, quint16 &height)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(QCoreApplication::translate("JpegSize", "Cannot open file \"%1\": %2")
                                 .arg(fileName, file.errorString()));
    const QByteArray signature = file.read(2);
    if (signature.size() != 2 || quint8(signature[0]) != 0xFF || quint8(signature[1]) != 0xD8)
        return;
    std::optional<quint8> current = readByte(file);
    while (current && *current == 0xFF) {
        current = readByte(file);
        if (!current || *current == 0xFF)
            continue;
        const quint8 code = *current;
        if (code == 0xC0 || code == 0xC1) {
            // Segment length and sample precision, then height before width.
            if (file.skip(3) != 3)
                return;
            const std::optional<quint16> frameHeight = ReadWordBigEndian(file);
            const std::optional<quint16> frameWidth = ReadWordBigEndian(file);
            // A file that ends inside the frame header gives no size.
            if (!frameHeight || !frameWidth)
                return;
            height = *frameHeight;
            width = *frameWidth;
            return;
        }
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
            // No length field: the next byte is a code itself.
            current = 0xFF;
            continue;
        }
        const std::optional<quint16> length = ReadWordBigEndian(file);
        if (!length)
            return;
        // A length below 2 moves back into the length field, whose byte then
        // read is no FF and ends the scan.
        const qint64 target = file.pos() + qint64(*length) - 2;
        if (target < 0 || target > file.size() || !file.seek(target))
            return;
        current = readByte(file);
    }
}

} // namespace activities
