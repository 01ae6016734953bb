#pragma once
// The flip-book editor: the book's settings on three tabs and up to a hundred
// pages, each one row of the four page grids (libro_record.h), edited one at
// a time in the page dialog. The contents menu is the grid "TablaIndice".

#include "formkit/form.h"
#include "libro_record.h"

class QShowEvent;

namespace shell {
class ItemForm;
}

namespace formkit {
class StringGrid;
}

namespace pages {

class TMLibroW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMLibroW(QWidget *parent = nullptr);

    libro::BookGrids grids() const;
    formkit::StringGrid *TablaArquivos() const { return m_list; }
    formkit::StringGrid *TablaIndice() const { return m_contents; }
    // The selected row of the page list (0 when none).
    int selectedPage() const;
    void selectPage(int row);

    void FormShow();
    void ShowCoverSettings();
    void TablaArquivosDblClick();
    void SpeedButton6Click(); // delete the page
    void SpeedButton1Click(); // page up
    void SpeedButton8Click(); // page down
    void TablaIndiceSelection();
    void AceptarMenuClick();
    // Writes the contents entry's fields into the entry they show.
    void StoreContentsEntry();
    void SpeedButton9Click(); // delete the contents entry
    void contentsUpClick();
    void contentsDownClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void bindButtons();
    void movePage(int from, int to);
    void moveEntry(int from, int to);
    formkit::StringGrid *m_list = nullptr;
    formkit::StringGrid *m_data = nullptr;
    formkit::StringGrid *m_alts = nullptr;
    formkit::StringGrid *m_links = nullptr;
    formkit::StringGrid *m_contents = nullptr;
    shell::ItemForm *m_contentsForm = nullptr;
    // The contents entry the fields show.
    int m_contentsRow = 0;
};

} // namespace pages
