#pragma once

// The panorama's hotspot dialog (label, colour, click action, marker and
// tooltip, the polygon's vertices) and the dialog that moves one vertex.

#include "shell/modal_form.h"

#include <memory>

namespace formkit {
class StringGrid;
}

namespace pages {

class TMPanoramaW;

class TPonCoordenadasPanoramaW : public shell::ModalForm
{
    Q_OBJECT
public:
    TPonCoordenadasPanoramaW(formkit::StringGrid &vertices, QSize picture, QWidget *owner);
    // Row of the vertex list edited.
    void edit(int row);
    void PalabraAceptarClick();
    void PalabraCancelarClick() { closeForm(); }

private:
    formkit::StringGrid &m_vertices;
};

class TPonMPanoramaW : public shell::ModalForm
{
    Q_OBJECT
public:
    // Filled for hotspot number: a new one (its vertices already drawn) or
    // the one in row listRow of the editor's list.
    TPonMPanoramaW(TMPanoramaW &editor, int number, bool isNew, int listRow);
    ~TPonMPanoramaW() override;

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void PaPuntosDblClick();
    void PonPuntoClick();
    void _01fClicClick();
    // Escape or the window manager: as the cancel button.
    void closeRequested() override { PalabraCancelarClick(); }

    TPonCoordenadasPanoramaW &vertexDialog() { return *m_vertexDialog; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFromTables(int listRow);
    TMPanoramaW &m_editor;
    int m_number;
    // A window of its own, made and freed with this one.
    std::unique_ptr<TPonCoordenadasPanoramaW> m_vertexDialog;
};

// The first row from fromRow on whose cell in column is empty; -1 when none is.
int FirstEmptyRow(const formkit::StringGrid &grid, int column, int fromRow);

} // namespace pages
