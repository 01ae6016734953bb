#pragma once

#include "formkit/widgets.h"

// Colour values and their texts.
//
// A colour value is the component library's integer: red in the lowest byte,
// green in the second, blue in the third (red + green*256 + blue*65536). The
// settings, the project file and the page writers compute with it; QColor
// appears only inside widgets.
//
// A value with the top bit set is not an RGB value but names a system colour
// by index (0x80000000 | index, the library numbering of the desktop's colour
// slots: 5 window background, 15 button face, ...). Such a value takes the
// current palette's colour when its channels are read (ColorToRgb), so a
// default of "button face" follows the theme instead of a fixed grey.
//
// Hexadecimal colour text: "#" and two upper-case digits each for red, green
// and blue. Decimal colour text: red, green and blue joined by ",".
//
// Library colour text: the component library's own text of a colour value,
// as editors keep colours in hidden grids: the colour's name where the
// library names it ("clRed", "clBtnFace"), otherwise "$" and eight upper-case
// hexadecimal digits of the value ("$00FFCCCC" is red 204, green 204, blue 255).

#include <QString>

namespace shell {

inline constexpr int SystemColorBase = formkit::SystemColorBase;

inline constexpr int clBlack = 0x000000;
inline constexpr int clWhite = 0xFFFFFF;
inline constexpr int clNone = 0x1FFFFFFF;
inline constexpr int clDefault = 0x20000000;
inline constexpr int clMenu = SystemColorBase | 4;
inline constexpr int clWindow = SystemColorBase | 5;
inline constexpr int clWindowText = SystemColorBase | 8;
inline constexpr int clHighlight = SystemColorBase | 13;
inline constexpr int clHighlightText = SystemColorBase | 14;
inline constexpr int clBtnFace = SystemColorBase | 15;
inline constexpr int clBtnShadow = SystemColorBase | 16;
inline constexpr int clGrayText = SystemColorBase | 17;
inline constexpr int clBtnText = SystemColorBase | 18;
inline constexpr int clBtnHighlight = SystemColorBase | 20;
inline constexpr int clInfoText = SystemColorBase | 23;
inline constexpr int clInfoBk = SystemColorBase | 24;

// A system colour resolved through the application palette (black for an
// index the palette has no role for); any other value unchanged.
int ColorToRgb(int color);

// blue << 16 + green << 8 + red; nothing is masked.
int RgbToColor(int red, int green, int blue);
// "#RRGGBB", upper-case: RgbToColor(255, 128, 0) gives "#FF8000".
QString ColorToHtml(int color);
// "R,G,B" in decimal: "255,128,0".
QString ColorToRgbText(int color);
// The library colour text of a value: "clRed" for 0x0000FF, "$00FFCCCC" for
// 0xFFCCCC.
QString ColorToText(int color);
// The value of a library colour text: a colour name (letter case ignored),
// "$" or "0x" and hexadecimal digits, or a decimal number. Throws
// formkit::ConversionError for any other text, the empty one included.
int TextToColor(const QString &text);
// Reads characters 2-3 (red), 4-5 (green) and 6-7 (blue) as hexadecimal,
// whatever the first character is; a shorter text gives fewer digits.
// Throws formkit::ConversionError when a character read is not a hexadecimal
// digit or the text has fewer than two characters.
int HtmlToColor(const QString &text);
// Digits from "0123456789ABCDEFGHIO" (a-z folded to upper case), any other
// byte counts as -1; result = result * base + digit in wrapping 32-bit
// arithmetic, base taken as a byte. Never fails: ParseInBase("1Z", 16) == 15.
int ParseInBase(const QString &text, int base);
// The n-th "#" colour (seven characters from that "#") of the
// ".ui-state-default,.ui-widget-content.ui-state-default" rule line of the
// installed jQuery UI theme named themeName; empty when there is none.
QString ThemeDefaultColor(const QString &themeName, int n);

} // namespace shell
