#pragma once

// The zoom page editor: one picture, the width it is shown at, the zoom
// factor, the thumbnail's width and colours, and the frame's statement, page
// fields and publishing fields.

#include "formkit/form.h"
#include "shell/publish_mode.h"

namespace pages {

class TMzoomW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMzoomW(QWidget *parent = nullptr);

    // Chooses the picture (AbreJPG), stages a copy and shows it.
    void PanelPaso1Click();
    // The groups that need a picture follow LGrafico.
    void LGraficoChange();
    // Keeps the picture width a multiple of the factor and the window and
    // thumbnail widths in step with it.
    void anchoImaChange();
    // The staged picture into the full-size holder and the preview, and the
    // widths' maxima from its width.
    void ShowPicture(const QString &path);
};

namespace zoom {

// The sizes the stylesheet writes, in pixels.
struct Sizes
{
    int fullWidth, fullHeight;     // FW x FH, the picture in the page
    int areaWidth, areaHeight;     // AW x AH, the viewing window
    int thumbWidth, thumbHeight;   // TW x TH
    int regionWidth, regionHeight; // RW x RH
};
// From the editor's fields and its picture; the thumbnail width taken as
// the generation makes it (at least the factor, a multiple of it).
Sizes SizesOf(const formkit::Form &form);

// A value lowered to a multiple of k within [minimum, maximum]: the largest
// one not above value, else the smallest one in range, else value itself.
int MultipleWithin(int value, int k, int minimum, int maximum);

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace zoom

} // namespace pages
