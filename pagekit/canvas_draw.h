#pragma once
// The canvas drawing helpers of the activity pages: printJustify,
// roundedRect, drawDashedLine and paintBubble.

#include <QString>
#include <QStringList>

namespace pagekit {

// The helpers' script lines, in that order; paintBubble draws with the
// opacity bubbleAlpha (a script number).
QStringList CanvasDrawScript(const QString &bubbleAlpha = QStringLiteral("0.7"));
// Writes jsFolder (ending in "/") + "plexonCanvasDraw.js": the credit line,
// then the helpers. Throws formkit::Error when the file cannot be written.
void WriteCanvasDrawFile(const QString &jsFolder);

} // namespace pagekit
