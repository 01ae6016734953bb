#pragma once

// The dashboard's cell dialog: the cell's rectangle (merged with its
// neighbours or split back), its content, its looks and its click. Accepting
// writes the controls into the cell's record; splitting acts on the editor's
// grid at once.

#include "shell/modal_form.h"

namespace pages {

class TMDashboardW;

class TPonDashBoardW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonDashBoardW(TMDashboardW &editor);

    // Fills the controls from a record. Throws formkit::Error when a picture
    // of the record cannot be read.
    void load(int record);
    int record() const { return m_record; }

    void contidoInicialCeldaClick();
    void fClicClick();
    void HaiClicChange();
    void haiOverChange();
    void separaCelasClick();
    void PalabraAceptarClick();
    void PalabraCancelarClick() { closeForm(); }

private:
    // The rectangle shown, or the message that refuses it.
    struct Rectangle
    {
        int firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;
    };
    bool shownRectangle(Rectangle &rectangle) const;
    bool mergeAllowed(const Rectangle &rectangle) const;
    void measure(const QString &picture, const char *width, const char *height);

    TMDashboardW &m_editor;
    int m_record = -1;
};

// The background settings' choices, as the combo boxes list them.
inline constexpr const char *Positions = "bottom|center|inherit|left|right|top";
inline constexpr const char *Repeats = "inherit|no-repeat|repeat|repeat-x|repeat-y";

} // namespace pages
