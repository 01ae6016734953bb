#pragma once

// Text helpers with the component library's byte semantics. Several routines
// of the program are defined on the bytes of UTF-8 text (cuts at byte
// positions, trimming of bytes up to 32, whole-number conversion): these
// helpers give exactly that, whatever Qt's UTF-16 strings would do.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace formkit {

// Removes leading and trailing characters whose code is 32 or less.
QString trimControl(const QString &text);

// The UTF-8 bytes of text from 1-based byte position start, at most length
// bytes, as text. A cut inside a multi-byte character drops that character.
QString copyBytes(const QString &text, int start, int length);
// The same window, then trimmed with trimControl.
QString byteField(const QString &text, int start, int length);
// Number of UTF-8 bytes of text.
int byteLength(const QString &text);

// Whole-number conversion as the component library's StrToInt: optional
// leading blanks, optional sign, decimal digits, or hexadecimal after "$",
// "x", "X", "0x" or "0X". Nothing else may follow. No value on failure.
std::optional<int> parseInt(const QString &text);
// The same, throwing ConversionError with a readable message on failure.
int toInt(const QString &text);

// Upper-cases the ASCII letters a-z only.
QString upperAscii(const QString &text);

// A text file as a list of lines: any of LF, CR LF or CR ends a line, no
// empty line is added for a final line end. Missing file: nullopt.
std::optional<QStringList> readLines(const QString &path);
// Writes every line followed by LF, as UTF-8 without a byte-order mark,
// replacing the file atomically. False on failure (the old file stays).
bool writeLines(const QString &path, const QStringList &lines);
// Splits text into lines the way readLines does.
QStringList splitLines(const QString &text);

} // namespace formkit
