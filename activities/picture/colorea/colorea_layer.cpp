/*
 * Turns a picture into outlines and paintable areas, then replays the author's fills over them.
 * PaintLayer and LineArt both start from a picture of their own, so the caller's image is left as
 * it was, and both run ApplyThreshold before anything else looks at the colours. FloodFill relies
 * on that step, since it compares exact colours and reads four-byte pixels.
 */
#include "colorea_layer.h"

#include <QPainter>
#include <cstdlib>
#include <vector>

namespace activities::colorea {

// The third comparison is not redundant: (100, 104, 108) passes the first two with differences of
// 4, but red and blue are 8 apart, so it is no grey.
bool IsNearGrey(QRgb pixel)
{
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    return std::abs(r - g) < 5 && std::abs(b - g) < 5 && std::abs(r - b) < 5;
}

// With level 200 a pixel of (201, 199, 198) turns light and one of (200, 200, 200) black, as the
// level itself still counts as dark.
void ApplyThreshold(QImage &picture, int level, QRgb light)
{
    // The loop below casts each row to QRgb, which is only right for four bytes per pixel.
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb lightPixel = light | 0xFF000000u;
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            if (IsNearGrey(pixel))
                line[x] = qRed(pixel) > level ? lightPixel : black;
        }
    }
}

int FloodFill(QImage &picture, int x, int y, QRgb colour)
{
    if (!picture.valid(x, y))
        return 0;
    const int width = picture.width();
    const int height = picture.height();
    const QRgb target = picture.pixel(x, y) | 0xFF000000u;
    const QRgb replacement = colour | 0xFF000000u;
    // Without this return the loop would not end: filled pixels would still match the target and
    // be seeded again and again.
    if (target == replacement)
        return 0;
    // One detach, then plain pointers: scanLine() of a writable picture
    // checks for sharing on every call.
    uchar *const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    const auto at = [bits, stride](int px, int py) -> QRgb & {
        return reinterpret_cast<QRgb *>(bits + py * stride)[px];
    };
    // Span filling: each popped seed fills its whole run along the row and
    // seeds the runs above and below it, which is the four-neighbour area.
    int changed = 0;
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // Another run may have filled this seed while it waited on the stack.
        if ((at(sx, sy) | 0xFF000000u) != target)
            continue;
        int left = sx;
        while (left > 0 && (at(left - 1, sy) | 0xFF000000u) == target)
            --left;
        int right = sx;
        while (right + 1 < width && (at(right + 1, sy) | 0xFF000000u) == target)
            ++right;
        for (int px = left; px <= right; ++px)
            at(px, sy) = replacement;
        changed += right - left + 1;
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            // One seed per stretch of matching pixels is enough: if columns 3, 4 and 6 match and 5
            // does not, only 3 and 6 are pushed.
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool matches = (at(px, ny) | 0xFF000000u) == target;
                if (matches && !inRun)
                    seeds.emplace_back(px, ny);
                inRun = matches;
            }
        }
    }
    return changed;
}

QImage PaintLayer(const QImage &picture, int level, const QList<QRgb> &palette,
                  const QList<FillRecord> &records, const LabelStyle &labels)
{
    QImage layer = picture.convertToFormat(QImage::Format_RGB32);
    ApplyThreshold(layer, level, ToRgb(FillColor));
    for (const FillRecord &record : records) {
        // An entry outside the palette floods with the fill colour, the look of an unpainted area.
        const QRgb colour = palette.value(record.entry, ToRgb(FillColor));
        FloodFill(layer, record.x, record.y, colour);
        if (record.label.isEmpty())
            continue;
        // Labels become part of the layer, so a later record's flood stops at their pixels. The
        // painter ends with each pass, before the next flood writes to the image directly.
        QPainter painter(&layer);
        QFont font = painter.font();
        font.setPixelSize(std::max(1, labels.size));
        painter.setFont(font);
        painter.setPen(QColor(labels.colour));
        painter.drawText(QRect(record.x, record.y, layer.width(), layer.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, record.label);
    }
    return layer;
}

QImage LineArt(const QImage &picture, int level)
{
    QImage art(picture.size(), QImage::Format_RGB32);
    art.fill(Qt::white);
    {
        // The inner block ends the painter before the threshold touches the pixels. Drawing over
        // white makes transparent parts white.
        QPainter painter(&art);
        painter.drawImage(0, 0, picture);
    }
    ApplyThreshold(art, level, qRgb(255, 255, 255));
    return art;
}

QRgb ToRgb(int colorValue)
{
    // FillColor 0xFFCCCC gives red 0xCC, green 0xCC and blue 0xFF, that is (204, 204, 255).
    return qRgb(colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
}

int ToColorValue(QRgb rgb)
{
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

} // namespace activities::colorea
