#pragma once
// The pixel size of a JPEG picture read from its frame header, without
// decoding the picture: only the segment headers are read, the compressed
// data are skipped.

#include <QString>
#include <QtGlobal>
#include <optional>

class QIODevice;

namespace activities {

// Sets width and height from the file's baseline or extended-sequential
// frame header (codes C0, C1). Any other file - no JPEG, a progressive JPEG,
// a file that ends inside a header - leaves both as the caller passed them.
// Throws formkit::Error when the file cannot be opened.
void JpegSize(const QString &fileName, quint16 &width, quint16 &height);

// The next two bytes of the stream, the first one high. Empty when the
// stream ends before both were read: the stream then stands at its end.
std::optional<quint16> ReadWordBigEndian(QIODevice &stream);

} // namespace activities
