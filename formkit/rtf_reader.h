#pragma once

// Reads Rich Text Format into a rich-text document (see rich_document.h).
//
// The reader takes what the RTF writer of this program writes and what common
// word processors write: fonts and colours from their tables, size, bold,
// italic, underline, strike-out, superscript and subscript, paragraphs and
// their alignment, line breaks and tabs, "\'hh" bytes in the document's code
// page, "\uN" characters with their "\ucN" fallbacks, HYPERLINK fields, PNG
// and JPEG pictures and this program's text boxes. Unknown control words are
// ignored and unknown "{\*\...}" destinations skipped, as RTF asks of readers.
//
// The input is not trusted: group nesting, numbers, pictures, paragraphs and
// text boxes have caps, every step consumes input, and text that ends early
// gives what was read so far.

#include <QByteArray>

class QTextDocument;

namespace formkit {

enum class RtfStatus {
    Complete,  // the outer group was closed
    Truncated, // the text ended inside a group: the document holds what was read
    NotRtf,    // no "{\rtf" at the start: the document was not touched
    TooLarge,  // over RtfMaxInputBytes: the document was not touched
};

struct RtfReadResult
{
    RtfStatus status = RtfStatus::NotRtf;
    bool usable() const { return status == RtfStatus::Complete || status == RtfStatus::Truncated; }
};

inline constexpr qsizetype RtfMaxInputBytes = 64 * 1024 * 1024;
// Deeper groups are skipped whole.
inline constexpr int RtfMaxGroupDepth = 256;
// Further paragraph ends continue the last paragraph.
inline constexpr int RtfMaxParagraphs = 100000;
// Further text boxes are read as ordinary text.
inline constexpr int RtfMaxTextBoxes = 1000;
// Larger pictures are left out.
inline constexpr qsizetype RtfMaxPictureBytes = 32 * 1024 * 1024;
inline constexpr qint64 RtfMaxPicturePixels = 40 * 1000 * 1000;

// Replaces the document's content (and its image resources) with the RTF
// text, unless the result is NotRtf or TooLarge.
RtfReadResult readRtf(const QByteArray &rtf, QTextDocument &document);

} // namespace formkit
