#pragma once
// The whiteboard editor: the pictures, text presets, videos and sounds the
// learner may put on the board (four grids), the tools the page offers, the
// bar's side and look, the board's background and the statement.

#include "formkit/form.h"

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace shell {
class ItemForm;
}

namespace pages {

namespace pizarra {
inline constexpr int PictureRows = 30; // heading row + 29 pictures
inline constexpr int TextRows = 30;
inline constexpr int TextColumns = 15;
inline constexpr int MediaRows = 20; // heading row + 19 videos or sounds
inline constexpr int MediaColumns = 4;
} // namespace pizarra

class TMPizarraW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMPizarraW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelFrases1() const { return m_pictures; }
    formkit::StringGrid *PanelTextos() const { return m_texts; }
    formkit::StringGrid *PanelVideo() const { return m_videos; }
    formkit::StringGrid *PanelSon() const { return m_sounds; }

    void FormShow();
    // The selected text preset into the preset fields.
    void ShowTextPresetRow();

    // The bar's side: the box the author released, already toggled.
    void PosBarMouseUp(const char *box);
    void PonoMenuClick();
    void ponTextoNuevoClick();
    void HaiDebuxarClick();
    void HaiBackClick();
    void CheckAutoClick();
    void SpeedButton3Click(); // background picture
    void SpeedButton6Click(); // no background picture

    // Images grid.
    void PanelFrases1DblClick();
    void PanelFrases1SelectCell();
    void PalabraAceptarClick(); // fit the selected picture into the box
    void Button1Click();        // every picture to the box size
    void SpeedButton1Click();   // thumbnail file
    void SpeedButton2Click();   // the picture is its own thumbnail
    // Adds files (in order) from the first empty row; the selected row shown.
    void AddPictures(const QStringList &files);

    // Texts grid.
    void SpeedButton7Click();  // store
    void SpeedButton11Click(); // delete
    void SpeedButton9Click();  // up
    void SpeedButton8Click();  // down

    // Delete, up and down of the images (grid PanelFrases1), videos and
    // sounds grids: the four columns of each row.
    void DeleteRow(formkit::StringGrid &grid);
    void MoveRowUp(formkit::StringGrid &grid);
    void MoveRowDown(formkit::StringGrid &grid);

    // The audio and video dialog on the selected row of the videos or sounds grid.
    void OpenMediaDialog(formkit::StringGrid &grid);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void writeHeadings();
    void bindHandlers();
    void fitPicture(int row);
    // Writes the text preset fields into the selected preset's row (a new
    // preset when none is chosen); the row written, -1 for none.
    int storeTextPreset();
    // Writes what is typed for grid's selected row into it; false when refused.
    bool keepTyped(formkit::StringGrid &grid);
    formkit::StringGrid *m_pictures = nullptr;
    shell::ItemForm *m_pictureForm = nullptr;
    formkit::StringGrid *m_texts = nullptr;
    shell::ItemForm *m_textForm = nullptr;
    formkit::StringGrid *m_videos = nullptr;
    formkit::StringGrid *m_sounds = nullptr;
};

} // namespace pages
