#pragma once

// The carousel page editor: up to fifty slides (a picture with a caption and
// an alternative text) and up to a hundred items, buttons of a slide that open
// an address, a picture, a sound, a video, embed code, a folder page or a file;
// and the looks of the captions, the slides and the button bar. The items are
// rows of a hidden table that name their slide by its row number.

#include "formkit/form.h"
#include "shell/publish_mode.h"

namespace formkit {
class StringGrid;
}

namespace pages {

namespace carousel {

inline constexpr int LastSlide = 50; // rows 1 to 50 of PanelFrases hold the slides
inline constexpr int ItemRows = 100; // rows 0 to 99 of Datos hold the items

// Item table columns.
enum Column { ColSlide, ColKind, ColMp, ColTarget, ColWhere, ColWidth, ColHeight, ColLabel, ColAlt, ColumnCount };

} // namespace carousel

class TMCarouselW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMCarouselW(QWidget *parent = nullptr);

    formkit::StringGrid &slides() const; // PanelFrases
    formkit::StringGrid &items() const;  // Datos
    // The selected slide row, 1 to 50.
    int currentRow() const;
    void selectRow(int row);

    void arribaClick();
    void abaixoClick();
    void PalabraBorrarClick();
    // Opens the item dialog on the selected slide row.
    void PanelFrasesDblClick();
    void SpeedButton21Click();
    void ShowHeadings();

private:
    void exchangeSlides(int a, int b);
};

namespace carousel {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A preview or a folder publication. False when refused or failed.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace carousel

} // namespace pages
