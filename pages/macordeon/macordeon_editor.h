#pragma once

// The tabs and accordion page editor: up to 50 numbered panels, each with a
// label and one content (an address, a picture, a sound, a video, embed code,
// a folder page or a file), shown as horizontal or vertical tabs or as an
// accordion in a jQuery UI theme. The panel list holds the numbers and
// labels; the hidden grid "datos" holds one row of content per panel.

#include "formkit/form.h"
#include "shell/publish_mode.h"

namespace formkit {
class StringGrid;
}

namespace pages {

namespace macordeon {

inline constexpr int PanelRows = 50;

// The columns of "datos".
enum DataColumn { NumberColumn, KindColumn, MainColumn, SecondColumn, WidthColumn, HeightColumn, AltColumn };

} // namespace macordeon

class TMAcordeonW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMAcordeonW(QWidget *parent = nullptr);

    formkit::StringGrid &panels() const;
    formkit::StringGrid &data() const;

    // Opens the content dialog for the selected row: its panel, or a new
    // panel numbered after the highest one.
    void panelPuntosDblClick();
    void SpeedButton2Click(); // up
    void SpeedButton8Click(); // down
    void SpeedButton6Click(); // delete, after a question
    void TiposTabsClick();

    // The highest panel number of the list (0 for none).
    int highestNumber() const;

private:
    void swapWith(int row, int otherRow);
};

namespace macordeon {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A preview or a folder publication of the page. False when refused or failed.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace macordeon

} // namespace pages
