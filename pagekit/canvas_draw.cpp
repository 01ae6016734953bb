/*
 * Fills the bubble opacity into the bundled canvas script, then either returns its lines or writes
 * them below a credit comment, in that case with the default opacity.
 */
#include "canvas_draw.h"

#include "page_text.h"
#include "shell/product.h"

namespace pagekit {

QStringList CanvasDrawScript(const QString &bubbleAlpha)
{
    return TextLines(FillTemplate(QStringLiteral(":/pagekit/canvas_draw.js"),
                                  {{QStringLiteral("BUBBLE_ALPHA"), bubbleAlpha}}));
}

void WriteCanvasDrawFile(const QString &jsFolder)
{
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += CanvasDrawScript();
    WriteLines(jsFolder + QStringLiteral("plexonCanvasDraw.js"), lines);
}

} // namespace pagekit
