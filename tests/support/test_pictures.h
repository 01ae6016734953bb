#pragma once

// Pictures of the kinds image tools write besides plain 8-bit RGB, for tests of every path that
// fits, scales or writes a picture: each is two colours, its left half one and its right half
// the other, so a picture dithered, re-quantised or turned grey on the way shows it.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

enum class PictureKind {
    PaletteOneBit,   // PNG, 1-bit palette of two colours
    PaletteEightBit, // PNG, 8-bit palette
    Grey,            // PNG, 8-bit grey
    GreyAlpha,       // PNG, 8-bit grey with alpha (its right half half see-through)
    SixteenBit,      // PNG, 16-bit RGB
    Interlaced,      // PNG, 8-bit RGB, Adam7 interlaced
    CmykJpeg,        // JPEG in CMYK with Adobe's marker, as print tools write it
    ProgressiveJpeg, // JPEG, progressive
};

struct PictureKindName
{
    PictureKind kind;
    const char *name;
};
const std::vector<PictureKindName> &PictureKinds();

// Writes a picture of the kind and size at path (its folders made); false on failure. The PNGs
// are encoded here byte for byte (Qt writes no grey with alpha nor interlacing), the CMYK JPEG
// with libjpeg (Qt writes no CMYK), the progressive one with Qt.
bool WriteTwoColourPicture(PictureKind kind, const QString &path, QSize size);

// What is wrong with published (a copy of source, maybe shrunk, cut or re-encoded) as its
// colours go: empty when most of its pixels are one of source's two colours and hardly any lies
// off the line between them (both seen over white, as a page shows them).
QString TwoColourProblem(const QImage &source, const QImage &published);

// The pictures below folder whose middle pixel is colour (within a JPEG's error), relative.
QStringList PicturesShowing(const QString &folder, QColor colour);

} // namespace testsupport
