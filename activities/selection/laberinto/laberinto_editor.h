#pragma once
// The maze editor: a grid of 20 x 20 cells, each with a text, a picture or
// both, and either on the path with its order number or a wrong cell. The
// visible grid PanelPalabras only shows the roles; four hidden grids of the
// same size hold each cell's text (Palabras), picture (Imaxes), text read
// aloud (Alternativas) and role (CorreIncorre: empty, "-1" for a wrong cell,
// else the order number), and travel in the project file.

#include "formkit/form.h"

#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace shell {
class ItemForm;
}

namespace activities {

namespace laberinto {

inline constexpr int Columns = 20;
inline constexpr int Rows = 20;
// The page's path list has a slot for each cell; 400 has none.
inline constexpr int HighestPathNumber = Columns * Rows - 1;
inline constexpr const char *WrongRole = "-1";

// A cell's role read as a whole number: 0 for none, -1 (or any number below
// 1) for a wrong cell, else its order number. Throws formkit::ConversionError
// for a role that is no number (a damaged project).
int RoleNumber(const QString &role);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace laberinto

class TALaberintoW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TALaberintoW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelPalabras() const { return m_visible; }

    int SelectedCol = 0;
    int SelectedRow = 0;
    int HighestOrder = 0;

    void FormShow();
    // Rebuilds the visible grid and the cell fields from the hidden grids.
    void RefreshMazeGrid();
    void PanelPalabrasSelectCell(int column, int row);
    // Stores the cell fields into the selected cell and moves on to the next.
    void PalabraAceptarClick();
    // Stores the cell fields into the selected cell (what choosing another cell does too).
    void StoreCell();
    void PalabraBorrarClick();
    void SpeedButton2Click();
    void OkClick();
    void MetodoTestClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    formkit::StringGrid *hidden(const char *name) const;
    formkit::StringGrid *m_visible = nullptr;
    shell::ItemForm *m_cellForm = nullptr;
};

} // namespace activities
