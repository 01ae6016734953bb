/*
 * Turns PNG bytes into 32-bit pixels and back, leaving deflate and the CRC to libdeflate. Reading
 * walks the chunks, gathers the IDAT pieces, inflates them in one call and then undoes the line
 * filters from the top down, since a line may be predicted from the one above. Writing filters
 * each line, compresses the whole picture and builds the chunks in memory before the file is
 * opened. Both directions share paeth and the layout of a line, one filter byte followed by its
 * samples. The libdeflate handles are kept per thread and reused from picture to picture.
 */
#include "plain_png.h"

#include <QByteArray>
#include <QColorSpace>
#include <QFile>
#include <QPoint>
#include <cstdlib>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <new>
#include <vector>

namespace shell {

namespace {

constexpr uchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Qt's own budget for one decoded picture, raised for cameras (media.cpp): a larger file is
// left to Qt, which refuses it the same way.
constexpr qint64 largestPicture = qint64(2048) << 20;
// Level 1 of libdeflate packs a filtered photograph tighter than zlib's level 2, the level
// the publisher used before, in less than half the time.
constexpr int compressionLevel = 1;
constexpr qsizetype largestIdat = 1 << 20;

// The four letters as the number that bigEndian reads from a chunk's type field, so a type is
// tested with one comparison: tag("IDAT") is 0x49444154. The array of five counts the closing
// zero, so a name of another length does not compile.
constexpr quint32 tag(const char (&name)[5])
{
    return quint32(uchar(name[0])) << 24 | quint32(uchar(name[1])) << 16 |
           quint32(uchar(name[2])) << 8 | quint32(uchar(name[3]));
}

quint32 bigEndian(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

void putBigEndian(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

// Appends one whole chunk. The length counts the body alone, while the CRC covers type and body,
// so the empty IEND has length 0 and a CRC over four bytes.
void putChunk(QByteArray &out, const char (&type)[5], const uchar *body, qsizetype length)
{
    putBigEndian(out, quint32(length));
    // An offset and not a pointer, because the appends may move the array's memory.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char *>(body), length);
    putBigEndian(
        out, quint32(libdeflate_crc32(0, reinterpret_cast<const uchar *>(out.constData()) + start,
                                      size_t(length) + 4)));
}

// Owns one libdeflate handle, null when the allocation failed, which the user has to test. Not to
// be copied: both copies would free the same handle.
struct Decompressor
{
    libdeflate_decompressor *handle = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(handle); }
};

struct Compressor
{
    libdeflate_compressor *handle = libdeflate_alloc_compressor(compressionLevel);
    ~Compressor() { libdeflate_free_compressor(handle); }
};

// The neighbour nearest to a + b - c, with a to the left, b above and c above left. For a 10, b
// 20, c 12 the distances are 8, 2 and 6, so b is chosen. Ties go to a, then b; reading and writing
// need the same order or the pixels come out wrong.
int paeth(int a, int b, int c)
{
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes a line's filter in place; prev is the line above, already undone (null for the first).
template<int bpp>
bool unfilter(int type, uchar *row, const uchar *prev, qsizetype n)
{
    // Additions wrap at 256: 250 with 10 to its left gives 4. The loops go forward because row[i -
    // bpp] must already be restored.
    switch (type) {
    case 0:
        return true;
    case 1:
        for (qsizetype i = bpp; i < n; ++i)
            row[i] = uchar(row[i] + row[i - bpp]);
        return true;
    case 2:
        if (prev)
            for (qsizetype i = 0; i < n; ++i)
                row[i] = uchar(row[i] + prev[i]);
        return true;
    case 3:
        // The sum is taken as int, so 200 and 100 average to 150 with no lost carry. On the first
        // line the missing line above counts as zero.
        if (prev) {
            for (qsizetype i = 0; i < bpp; ++i)
                row[i] = uchar(row[i] + (prev[i] >> 1));
            for (qsizetype i = bpp; i < n; ++i)
                row[i] = uchar(row[i] + ((row[i - bpp] + prev[i]) >> 1));
        } else {
            for (qsizetype i = bpp; i < n; ++i)
                row[i] = uchar(row[i] + (row[i - bpp] >> 1));
        }
        return true;
    case 4:
        // With nothing to the left paeth gives the byte above, and with no line above it gives the
        // byte to the left, so those loops do without the call.
        if (prev) {
            for (qsizetype i = 0; i < bpp; ++i)
                row[i] = uchar(row[i] + prev[i]);
            for (qsizetype i = bpp; i < n; ++i)
                row[i] = uchar(row[i] + paeth(row[i - bpp], prev[i], prev[i - bpp]));
        } else {
            for (qsizetype i = bpp; i < n; ++i)
                row[i] = uchar(row[i] + row[i - bpp]);
        }
        return true;
    default:
        return false;
    }
}

// Undoes each line of raw and at once writes it out as pixels. raw keeps the restored samples,
// which the next line needs through prev, so raw and the image's pixels must not overlap here.
template<int bpp>
bool unfilterAndConvert(uchar *raw, qsizetype stride, QImage &image)
{
    const qsizetype n = stride - 1;
    const int width = image.width(), height = image.height();
    uchar *const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const uchar *prev = nullptr;
    for (int y = 0; y < height; ++y) {
        uchar *row = raw + y * stride + 1;
        if (!unfilter<bpp>(row[-1], row, prev, n))
            return false;
        auto *line = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
        for (int x = 0; x < width; ++x) {
            const uchar *p = row + qsizetype(x) * bpp;
            const uint alpha = bpp == 4 ? p[3] : 0xffu;
            line[x] = alpha << 24 | uint(p[0]) << 16 | uint(p[1]) << 8 | p[2];
        }
        prev = row;
    }
    return true;
}

// The same for an RGB picture whose filtered lines were inflated into its own pixels (they are
// a quarter smaller): every line is undone in place first, then spread out into pixels from the
// last one back, where each pixel only covers bytes already read.
bool unfilterAndSpreadRgb(qsizetype stride, QImage &image)
{
    const qsizetype n = stride - 1;
    const int width = image.width(), height = image.height();
    uchar *const bits = image.bits();
    const uchar *prev = nullptr;
    for (int y = 0; y < height; ++y) {
        uchar *row = bits + y * stride + 1;
        if (!unfilter<3>(row[-1], row, prev, n))
            return false;
        prev = row;
    }
    for (int y = height - 1; y >= 0; --y) {
        const uchar *row = bits + y * stride + 1;
        auto *line = reinterpret_cast<QRgb *>(bits + qsizetype(y) * width * 4);
        for (int x = width - 1; x >= 0; --x) {
            const uchar *p = row + qsizetype(x) * 3;
            const QRgb pixel = 0xff000000u | uint(p[0]) << 16 | uint(p[1]) << 8 | p[2];
            line[x] = pixel;
        }
    }
    return true;
}

// The bytes of a line, filtered the way that leaves the smallest sum of signed differences
// (the usual rule of thumb for what deflate packs best), with the filter's type in front.
template<int bpp>
void filterLine(const uchar *row, const uchar *prev, qsizetype n, uchar *out)
{
    // Differences are taken modulo 256 and read as signed, so 250 counts as 6.
    auto magnitude = [](int difference) { return std::abs(int(qint8(uchar(difference)))); };
    // The first pixel has nothing to its left: Sub is None there, Average halves the one
    // above and Paeth takes it.
    long sums[5] = {0, 0, 0, 0, 0};
    for (qsizetype i = 0; i < bpp; ++i) {
        sums[0] += magnitude(row[i]);
        sums[1] += magnitude(row[i]);
        sums[2] += magnitude(row[i] - prev[i]);
        sums[3] += magnitude(row[i] - (prev[i] >> 1));
        sums[4] += magnitude(row[i] - prev[i]);
    }
    for (qsizetype i = bpp; i < n; ++i) {
        const int a = row[i - bpp], b = prev[i], c = prev[i - bpp], x = row[i];
        sums[0] += magnitude(x);
        sums[1] += magnitude(x - a);
        sums[2] += magnitude(x - b);
        sums[3] += magnitude(x - ((a + b) >> 1));
        sums[4] += magnitude(x - paeth(a, b, c));
    }
    // The comparison is strict, so the lowest type wins a tie: with zeros above the first line,
    // None and Up score the same and None is kept.
    int type = 0;
    for (int k = 1; k < 5; ++k)
        if (sums[k] < sums[type])
            type = k;
    *out++ = uchar(type);
    switch (type) {
    case 0:
        std::memcpy(out, row, size_t(n));
        break;
    case 1:
        std::memcpy(out, row, bpp);
        for (qsizetype i = bpp; i < n; ++i)
            out[i] = uchar(row[i] - row[i - bpp]);
        break;
    case 2:
        for (qsizetype i = 0; i < n; ++i)
            out[i] = uchar(row[i] - prev[i]);
        break;
    case 3:
        for (qsizetype i = 0; i < bpp; ++i)
            out[i] = uchar(row[i] - (prev[i] >> 1));
        for (qsizetype i = bpp; i < n; ++i)
            out[i] = uchar(row[i] - ((row[i - bpp] + prev[i]) >> 1));
        break;
    default:
        for (qsizetype i = 0; i < bpp; ++i)
            out[i] = uchar(row[i] - prev[i]);
        for (qsizetype i = bpp; i < n; ++i)
            out[i] = uchar(row[i] - paeth(row[i - bpp], prev[i], prev[i - bpp]));
        break;
    }
}

// Fills raw with height lines of n + 1 bytes. The filters work on original samples, so two lines
// are enough: the one being unpacked and the one before it, swapped after each step. prev starts
// as zeros, which is what PNG prescribes above the first line.
template<int bpp>
void filterPicture(const QImage &image, uchar *raw)
{
    const qsizetype n = qsizetype(image.width()) * bpp;
    const int width = image.width(), height = image.height();
    std::vector<uchar> lines(2 * size_t(n), 0);
    uchar *row = lines.data(), *prev = lines.data() + n;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            uchar *p = row + qsizetype(x) * bpp;
            p[0] = uchar(qRed(line[x]));
            p[1] = uchar(qGreen(line[x]));
            p[2] = uchar(qBlue(line[x]));
            if (bpp == 4)
                p[3] = uchar(qAlpha(line[x]));
        }
        filterLine<bpp>(row, prev, n, raw + y * (n + 1));
        std::swap(row, prev);
    }
}

} // namespace

bool ReadPlainPng(const QString &path, QImage &image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // The least that can hold a picture's frame: signature, 25 bytes of IHDR (12 around a body of
    // 13) and 12 of IEND, 45 in all.
    if (size < qint64(sizeof signature) + 25 + 12)
        return false;
    QByteArray bytes = file.readAll();
    if (bytes.size() != size)
        return false;
    uchar *const data = reinterpret_cast<uchar *>(bytes.data());
    if (std::memcmp(data, signature, sizeof signature) != 0)
        return false;

    quint32 width = 0, height = 0;
    // Stays 0 until IHDR has been read, which forces IHDR to be the first chunk.
    int channels = 0;
    quint32 dotsX = 0, dotsY = 0;
    std::vector<std::pair<uchar *, quint32>> idat;
    bool idatOver = false;
    for (qint64 at = sizeof signature;;) {
        // A chunk takes 12 bytes besides its body: length, type and CRC. This check and the one on
        // length come before the CRC is computed, so nothing is read past the end of the file. A
        // file that stops before IEND fails here.
        if (size - at < 12)
            return false;
        const quint32 length = bigEndian(data + at);
        if (length > 0x7fffffffu || qint64(length) > size - at - 12)
            return false;
        uchar *const type = data + at + 4;
        uchar *const body = type + 4;
        if (libdeflate_crc32(0, type, size_t(length) + 4) != bigEndian(body + length))
            return false;
        at += 12 + qint64(length);
        const quint32 kind = bigEndian(type);
        if (channels == 0) {
            // 8 bits a sample, RGB or RGBA, the one compression and filter method, no interlace.
            if (kind != tag("IHDR") || length != 13 || body[8] != 8 ||
                (body[9] != 2 && body[9] != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return false;
            width = bigEndian(body);
            height = bigEndian(body + 4);
            if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
                return false;
            channels = body[9] == 2 ? 3 : 4;
            continue;
        }
        if (kind == tag("IDAT")) {
            if (idatOver)
                return false;
            // Kept as pointers into bytes, which must therefore not be resized or copied from here
            // on; the pieces are later joined inside it.
            idat.emplace_back(body, length);
            continue;
        }
        // The first other chunk after an IDAT closes the run. From then on another IDAT or a pHYs
        // gives the file up, and only tIME and IEND are accepted.
        idatOver = !idat.empty();
        if (kind == tag("IEND"))
            break;
        if (kind == tag("pHYs") && !idatOver && length == 9) {
            // Only a size in metres gives Qt a resolution.
            if (body[8] == 1) {
                dotsX = bigEndian(body);
                dotsY = bigEndian(body + 4);
            }
        } else if (kind != tag("tIME")) {
            // Colour, transparency, text, offset, orientation and the rest: Qt's handler.
            return false;
        }
    }
    if (idat.empty() || qint64(width) * height * 4 > largestPicture)
        return false;

    const qsizetype stride = 1 + qsizetype(width) * channels;
    const size_t rawSize = size_t(stride) * height;
    QImage picture(int(width), int(height),
                   channels == 3 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (picture.isNull())
        return false;
    // RGB lines go into the picture's own pixels: one large buffer less to fault in.
    const bool inPlace = channels == 3 && picture.bytesPerLine() == qsizetype(width) * 4;
    std::unique_ptr<uchar[]> buffer;
    if (!inPlace) {
        buffer.reset(new (std::nothrow) uchar[rawSize]);
        if (!buffer)
            return false;
    }
    uchar *const raw = inPlace ? picture.bits() : buffer.get();
    // The compressed stream, whole: the pieces moved together in place.
    uchar *const stream = idat.front().first;
    size_t streamSize = 0;
    // Needs memmove, since a piece may overlap its target: the first gap closed is 12 bytes while
    // a piece can be far longer. Going in file order, no piece is overwritten before its turn.
    for (const auto &piece : idat) {
        std::memmove(stream + streamSize, piece.first, piece.second);
        streamSize += piece.second;
    }
    thread_local Decompressor decompressor;
    size_t inflated = 0;
    // Because the length is asked for, libdeflate also reports success for a stream that inflates
    // to fewer bytes, so the length is compared as well.
    if (!decompressor.handle ||
        libdeflate_zlib_decompress(decompressor.handle, stream, streamSize, raw, rawSize,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != rawSize)
        return false;
    if (!(inPlace         ? unfilterAndSpreadRgb(stride, picture)
          : channels == 3 ? unfilterAndConvert<3>(raw, stride, picture)
                          : unfilterAndConvert<4>(raw, stride, picture)))
        return false;
    // Both are zero when no usable pHYs was found, and the picture then keeps Qt's default
    // resolution.
    if (dotsX > 0 && dotsY > 0 && dotsX <= 0x7fffffffu && dotsY <= 0x7fffffffu) {
        picture.setDotsPerMeterX(int(dotsX));
        picture.setDotsPerMeterY(int(dotsY));
    }
    image = picture;
    return true;
}

bool WritePlainPng(const QImage &image, const QString &path)
{
    const QImage::Format format = image.format();
    const bool alpha =
        format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
    if ((format != QImage::Format_RGB32 && !alpha) || image.isNull() ||
        image.colorSpace().isValid() || !image.textKeys().isEmpty() || !image.offset().isNull() ||
        image.dotsPerMeterX() <= 0 || image.dotsPerMeterY() <= 0)
        return false;
    // PNG keeps colours apart from their transparency, as Qt's writer does.
    const QImage picture = format == QImage::Format_ARGB32_Premultiplied
                               ? image.convertToFormat(QImage::Format_ARGB32)
                               : image;
    const int channels = alpha ? 4 : 3;
    const size_t rawSize = (1 + size_t(picture.width()) * channels) * size_t(picture.height());
    std::unique_ptr<uchar[]> raw(new (std::nothrow) uchar[rawSize]);
    thread_local Compressor compressor;
    if (!raw || !compressor.handle)
        return false;
    if (alpha)
        filterPicture<4>(picture, raw.get());
    else
        filterPicture<3>(picture, raw.get());
    // The bound is the worst case for rawSize; with a smaller buffer the compression could return
    // 0 for lack of room.
    std::unique_ptr<uchar[]> packed(
        new (std::nothrow) uchar[libdeflate_zlib_compress_bound(compressor.handle, rawSize)]);
    if (!packed)
        return false;
    const size_t packedSize =
        libdeflate_zlib_compress(compressor.handle, raw.get(), rawSize, packed.get(),
                                 libdeflate_zlib_compress_bound(compressor.handle, rawSize));
    if (packedSize == 0)
        return false;

    QByteArray out;
    // 128 covers the signature, IHDR, pHYs and IEND, 66 bytes together, and each IDAT adds 12. A
    // stream of 2.5 MiB gives 2 + 1 = 3 IDAT chunks.
    out.reserve(qsizetype(packedSize) + 128 + qsizetype(packedSize / largestIdat + 1) * 12);
    out.append(reinterpret_cast<const char *>(signature), sizeof signature);
    uchar header[13] = {};
    const auto put32 = [](uchar *to, quint32 value) {
        to[0] = uchar(value >> 24);
        to[1] = uchar(value >> 16);
        to[2] = uchar(value >> 8);
        to[3] = uchar(value);
    };
    put32(header, quint32(picture.width()));
    put32(header + 4, quint32(picture.height()));
    // 8 bits a sample, then colour type 6 for RGBA or 2 for RGB. The three bytes left at zero are
    // the compression, filter and interlace methods, the values ReadPlainPng insists on.
    header[8] = 8;
    header[9] = alpha ? 6 : 2;
    putChunk(out, "IHDR", header, sizeof header);
    uchar resolution[9] = {};
    put32(resolution, quint32(picture.dotsPerMeterX()));
    put32(resolution + 4, quint32(picture.dotsPerMeterY()));
    resolution[8] = 1; // metres
    putChunk(out, "pHYs", resolution, sizeof resolution);
    for (size_t at = 0; at < packedSize; at += largestIdat)
        putChunk(out, "IDAT", packed.get() + at,
                 qsizetype(std::min(packedSize - at, size_t(largestIdat))));
    putChunk(out, "IEND", nullptr, 0);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(out) == out.size();
    file.close();
    // The error is looked at after close, because buffered data may reach the disk only then.
    // Removing the file keeps half a picture from staying behind.
    if (!written || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}

} // namespace shell
