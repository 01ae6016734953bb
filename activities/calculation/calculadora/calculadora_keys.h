#pragma once
// The keys of the calculator: the switch that turns each on or off in the
// editor, its name and kind on the page, its face on the page and on the
// editor's picture, and its place on the keyboard. Rows 0 to 2 are the
// scientific block; rows 3 to 6 the main keys.

#include <QString>
#include <span>

namespace formkit {
class Form;
}

namespace activities::calculadora {

struct Key
{
    const char *switchName; // empty for "=", which always works
    const char *name;       // the key's name on the page
    const char *kind;       // its classes when on ("b_fun sci")
    const char *face;       // its face on the page (HTML)
    const char *picture;    // its face on the editor's picture
    int row;
    int column;
    int span = 1;
};

inline constexpr int ScientificRows = 3;
inline constexpr int KeyRows = 7;

// Every key in page order.
std::span<const Key> Keys();

// Whether the key reaches the page (a scientific key only with the
// scientific block) and whether it works there.
bool KeyShown(const formkit::Form &form, const Key &key);
bool KeyWorks(const formkit::Form &form, const Key &key);
// Its classes on the page: the kind, or the kind with "off" after its first
// class ("b_fun sci" gives "b_funoff sci").
QString KeyClasses(const formkit::Form &form, const Key &key);

// The editor's picture of the calculator: where a key is drawn.
struct KeyBox
{
    int x;
    int y;
    int width;
    int height;
};
inline constexpr int PictureWidth = 316;
inline constexpr int PictureHeight = 316;
constexpr KeyBox BoxOf(int row, int column, int span = 1)
{
    constexpr int width = 46, gap = 4, margin = 10;
    constexpr int scientificHeight = 24, mainHeight = 34, display = 56;
    const int x = margin + column * (width + gap);
    const int w = width * span + gap * (span - 1);
    if (row < ScientificRows)
        return {x, margin + display + gap + row * (scientificHeight + gap), w, scientificHeight};
    const int top = margin + display + gap + ScientificRows * (scientificHeight + gap) + 8;
    return {x, top + (row - ScientificRows) * (mainHeight + gap), w, mainHeight};
}

} // namespace activities::calculadora
