#pragma once

// The links of the text beside the drawing: link n is row n - 1 of
// tablaTexto, marked in the text by "[*A" + n + "]" ... "[*/A" + n + "]" and
// published as the anchor "acc_" + (n - 1).

#include <QString>

class QTextDocument;

namespace formkit {
class StringGrid;
}

namespace pages::msvg {

inline constexpr int TextLinkRows = 200;

QString OpeningMarker(int link);
QString ClosingMarker(int link);
// The anchor's start tag of a row: <a id="acc_row">.
QString AnchorTag(int row);

// Every marker of a stored link (column 0 not empty) as its anchor tag and "</a>".
QString MarkersToAnchors(const QString &html, const formkit::StringGrid &links);
// An anchor opened right at a run's start moves in front of the run's span,
// one opened right at its end behind the span's end. Ends on any input.
QString MoveAnchorsOutOfSpans(const QString &html, const formkit::StringGrid &links);

// In the text, removes the markers of link c and renumbers those of the links
// c + 1 to n + 1 down by one, keeping the look of the text around them.
void RemoveLinkMarkers(QTextDocument &text, int c, int n);

} // namespace pages::msvg
