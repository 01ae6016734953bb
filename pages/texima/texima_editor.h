#pragma once

// The text-and-image book editor: the book's looks (fonts, colours, margins,
// the bar, captions and frames of pictures, tooltips, the play-sound button)
// on its one content tab, and its pages: the page table, whose double click
// opens a page in the page dialog, and the hidden grids that hold every
// page's record (texima_book.h).

#include "formkit/form.h"
#include "shell/publish_mode.h"

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace pages {

namespace texima {
class Book;
}

class TMTexImaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMTexImaW(QWidget *parent = nullptr);

    texima::Book book() const;
    formkit::StringGrid &grid(const char *name) const;
    // The selected row of the page table (1 to 49).
    int selectedPage() const;
    void selectPage(int row);

    void FormShow();
    void SpeedButton6Click(); // delete the page
    void SpeedButton2Click(); // move it up
    void SpeedButton8Click(); // move it down
    void TablaPaxinasDblClick();
    void HaiBordoClick();
    void sideClick(int side);
    void haiFondoClick();
    void tamaTextoChange();
    // Refreshes the play-sound button's preview from botonSonsArquivo.
    void ShowSoundButtonIcon();
    void Alter1EscolleClick();
    void PalabraBorrar4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void bindHandlers();
};

namespace texima {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A preview or a folder publication of the book. False when refused or failed.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace texima

} // namespace pages
