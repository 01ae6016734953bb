#pragma once

// The main window's pictures as the build rendered them from the
// installation's SVG files (the tool window_pictures writes the table), so
// that start-up neither parses nor renders SVG.

namespace shell {

struct RenderedPicture
{
    const char *path; // relative to the program folder
    bool naturalSize; // rendered at the SVG's own size, not at one asked for
    int width;
    int height;
    const unsigned int *pixels; // premultiplied ARGB, a line after another
};

extern const RenderedPicture RenderedPictures[];
extern const int RenderedPictureCount;

} // namespace shell
