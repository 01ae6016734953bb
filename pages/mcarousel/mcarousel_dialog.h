#pragma once

// The carousel's slide dialog: the selected slide's picture, title, text and
// alternative text, and the list of its items (labels), each a button of one
// of seven kinds opened in a new window, a window of its size or a frame
// over the page. It writes straight into the editor's two grids.

#include "mcarousel_editor.h"
#include "shell/modal_form.h"

#include <array>
#include <optional>
#include <vector>

namespace shell {
class ItemForm;
}

namespace pages {

class TMCarouselW;

class TPonCarouselW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonCarouselW(TMCarouselW &editor);

    // Refills the dialog from the editor's selected slide row, label 1 chosen.
    void ShowSlide();
    // Stores the slide fields; "c" then closes, "d" goes to the next slide
    // row, "e" to the previous one (without a picture too).
    void garda(char mode);
    void EtiquetasClick();
    void AceptarMenuClick();
    void SpeedButton4Click(); // label up
    void SpeedButton8Click(); // label down
    void SpeedButton7Click(); // label deleted
    // Picks slide pictures into the free slide rows.
    void cargaJPG();
    void PalabraCancelarClick() { closeForm(); }

    // The item rows of the shown slide, in label order.
    std::vector<int> labelRows() const;
    int selectedLabel() const;
    void selectLabel(int label);

private:
    bool storeSlide();
    // The item panel's fields as the row of the items table they make (none
    // for an unknown kind).
    std::optional<std::array<QString, carousel::ColumnCount>> itemCells() const;
    // Whether the item panel holds what its row does not (yet).
    bool itemPending() const;
    // Stores the item panel into its row (a new one for a new label); false,
    // with the reason shown, when it cannot.
    bool storeItem();
    void cambia(int a, int b);
    // The label list of the shown slide: a row for every label and an empty one for a new label.
    void listLabels();
    TMCarouselW &m_editor;
    bool m_showing = false;
    shell::ItemForm *m_itemForm = nullptr;
};

} // namespace pages
