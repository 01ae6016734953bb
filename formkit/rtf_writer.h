#pragma once

// Writes a rich-text document (see rich_document.h) as Rich Text Format that
// the RTF reader reads back and word processors open:
//   - a font table and a colour table, every run in a group of its own with
//     its font, size ("\fs", half-points), colour, bold, italic, underline,
//     strike-out and script position;
//   - "\par" at the end of every paragraph, with its alignment after "\pard";
//   - characters outside ASCII as "\uN" with a code-page 1252 fallback;
//   - hyperlinks as HYPERLINK fields, images as PNG pictures;
//   - text boxes in the private destination "{\*\plexontextbox ...}" that
//     this program's reader restores and other readers skip.
// The output is plain ASCII.

#include <QByteArray>

class QTextDocument;

namespace formkit {

QByteArray writeRtf(const QTextDocument &document);

} // namespace formkit
