#pragma once
// The colouring's picture work, shared by the editor's paint layer and the
// page's line art: the grey threshold that turns a picture into outlines and
// areas, and the four-neighbour flood fill the author's fill records replay.

#include <QImage>
#include <QList>
#include <QString>

namespace activities::colorea {

// The colour of an area that can be painted and is not painted yet (red 204,
// green 204, blue 255), as the library's colour value.
inline constexpr int FillColor = 0xFFCCCC;
inline constexpr int PaletteSize = 10;
inline constexpr int RecordRows = 30;
inline constexpr int DefaultThreshold = 200;

// Near grey: each pair of red, green and blue differs by less than 5 (exact
// greys included).
bool IsNearGrey(QRgb pixel);

// Every near-grey pixel whose red is above level becomes light, every other
// near-grey one black; any other pixel keeps its colour. Only red is compared
// with the level. The picture becomes 32-bit RGB.
void ApplyThreshold(QImage &picture, int level, QRgb light);

// Floods the area around (x, y) of pixels having exactly the colour found
// there (four neighbours: left, right, up, down) with colour. Nothing outside
// the picture or when the area already has that colour. The picture must be
// 32-bit RGB. Returns the number of pixels changed.
int FloodFill(QImage &picture, int x, int y, QRgb colour);

// One fill record: the palette entry, the point in pixels of the picture as
// used, and the label drawn there (empty for none).
struct FillRecord
{
    int entry = 0;
    int x = 0;
    int y = 0;
    QString label;
};

// The labels' look on the paint layer.
struct LabelStyle
{
    int size = 10;
    QRgb colour = qRgb(0, 0, 0);
};

// The paint layer: picture after the threshold with the light fill colour,
// then each record replayed in order (the colour of its palette entry flooded
// at its point, then its label with its top-left corner there).
QImage PaintLayer(const QImage &picture, int level, const QList<QRgb> &palette,
                  const QList<FillRecord> &records, const LabelStyle &labels);

// The page's line art: picture on white after the threshold, light white.
QImage LineArt(const QImage &picture, int level);

// A library colour value (red in the low byte) as a Qt colour and back.
QRgb ToRgb(int colorValue);
int ToColorValue(QRgb rgb);

} // namespace activities::colorea
