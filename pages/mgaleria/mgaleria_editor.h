#pragma once

// The gallery page editor: up to fifty pictures, each with a title, a text,
// a sound and one attached content (an address, embed code, a file or a
// folder page), shown as thumbnails that open picture windows, and the looks
// of the thumbnails, the windows and the page. The picture list and its
// hidden companion grid are one record per row.

#include "formkit/form.h"
#include "shell/publish_mode.h"

namespace formkit {
class StringGrid;
}

namespace pages {

namespace galeria {

inline constexpr int LastRow = 50; // rows 1 to 50 hold the pictures
// The content kinds of the companion grid's column 2.
enum class Content { Address, Embed, File, Folder };

} // namespace galeria

class TMGaleriaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMGaleriaW(QWidget *parent = nullptr);

    formkit::StringGrid &pictures() const; // PanelFrases1
    formkit::StringGrid &extras() const;   // arquivosContido
    int currentRow() const;

    // Adds the pictures chosen in AbreJPGpngMulti to the free rows.
    void PanelFrases1DblClick();
    // Shows row r in the entry fields.
    void PanelFrases1SelectCell(int row);
    // Stores the entry fields into the current row.
    void PalabraAceptarClick();
    void arribaClick();
    void abaixoClick();
    void PalabraBorrarClick();
    void selectRow(int row);
    // After creation and project opening: row 1 shown, the second colours of the gradients.
    void ShowRestoredState();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRow(int row);
    void showContentBox();
    void exchangeRows(int a, int b);
    bool m_showing = false;
};

namespace galeria {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A preview or a folder publication. False when refused or failed.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace galeria

} // namespace pages
