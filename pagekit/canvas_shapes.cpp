/*
 * Loads the canvas shape script from the resources, filling no placeholders.
 */
#include "canvas_shapes.h"

#include "page_text.h"

namespace pagekit {

QString CanvasShapesScript()
{
    return AssetText(QStringLiteral(":/pagekit/canvas_shapes.js"));
}

} // namespace pagekit
