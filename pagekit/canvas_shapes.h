#pragma once
// The shapes the drawing tools of the pages paint on a canvas: strokeStyle(ctx, colour, width,
// filled) sets a pen (the colour's alpha chooses pencil, marker, ballpen or eraser, see penOf),
// paintShape(ctx, "rectangle" | "circle" | "poly", values, colour, width, filled),
// polyVertices(cx, cy, ex, ey, sides) and paintArrow(ctx, x1, y1, x2, y2, colour, width), whose
// head grows with the width (width / 4 * 10 + 10).

#include <QString>

namespace pagekit {

QString CanvasShapesScript();

} // namespace pagekit
