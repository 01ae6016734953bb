#pragma once
// The colour text of the text presets' grid cells: the colour's name when it
// has one ("clBlack", "clWhite"...), otherwise "$" and eight hexadecimal
// digits (00, blue, green, red), as older boards store them.

#include <QString>

namespace pages::pizarra {

QString ColourText(int colour);
// The colour of a cell's text; black for a text that names none.
int ColourOfText(const QString &text);

} // namespace pages::pizarra
