#pragma once
// The menu item dialog: one item of the package's main or side menu at a
// time (its label, what a click opens, the target and the window size),
// stored straight into the menu's data grid. The previous and next buttons
// store the shown item and step, so that several items are entered at once.

#include "shell/modal_form.h"

class QLineEdit;
class QTimer;

namespace formkit {
class StringGrid;
class Shape;
} // namespace formkit

namespace packages {

class TAPaqueteW;

class TPonMenusW : public shell::ModalForm
{
    Q_OBJECT
public:
    // menu: "0" for the main menu, "1" for the side menu; row: the row the
    // author double-clicked (1..49).
    TPonMenusW(TAPaqueteW &editor, const char *menu, int row);

    void FormShow();
    void ShowMenuItem();
    // direction: "+" forward, "-" back, anything else stays.
    bool CheckMenuItem(const QString &direction);
    void StoreMenuItem(const QString &direction);
    void FacerClicDesplegableClick();
    void DestinoIframeClick();
    void Timer2Timer();
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    // The pickers of the image, file and folder kinds.
    void PickImage();
    void PickFile();
    void PickFolderPage();

    int shownRow() const;

protected:
    void closeRequested() override;

private:
    void build();
    formkit::StringGrid &data() const;
    // The field of a kind (0..5) and its outline.
    QWidget *field(int kind) const;
    QString fieldText(int kind) const;
    void setFieldText(int kind, const QString &text);
    formkit::Shape *outline(int kind) const;
    void blackOutlines();

    TAPaqueteW &m_editor;
};

} // namespace packages
