#pragma once

// PNG reading and writing for the pictures the publisher shrinks, on libdeflate: the common kind
// of file (8-bit RGB or RGBA, not interlaced, with no colour or text chunks) read and written in
// one pass each, several times faster than Qt's libpng handler and with the same pixels. Any
// other file is left to Qt.

#include <QImage>
#include <QString>

namespace shell {

// Reads path into image when it is such a PNG: Format_RGB32 for RGB, Format_ARGB32 for RGBA,
// with the resolution of its pHYs chunk, as Qt reads it. False, with image untouched, for any
// other file, a damaged one included, which Qt's reader then takes.
bool ReadPlainPng(const QString &path, QImage &image);

// Writes image as such a PNG to path, as Qt would write it (its resolution in pHYs), filtered
// line by line and compressed fast. False, with nothing written, for a picture Qt writes
// differently (other formats, colour space, text, offset): the caller then uses Qt's writer.
// Throws nothing; a failed write removes the file and returns false too, so a caller that
// retries with Qt gets Qt's error.
bool WritePlainPng(const QImage &image, const QString &path);

} // namespace shell
