#pragma once
// The entry dialog for one item of a class desktop: a title, a comment, a
// picture, a start and an end date (either may stay empty), a window size
// and what the item opens (a URL, embed code, a picture, a file, a copied
// page folder or a server folder). Accept checks the entry and keeps it in
// the dialog's fields only; no editor opens the dialog.

#include "shell/modal_form.h"

namespace formkit {
class Shape;
}

namespace desktop {

class TponDesktopW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TponDesktopW(QWidget *owner = nullptr);

    void FormShow();
    void FacerClicDesplegableClick();
    // One error box for the first missing part (title first); none when the
    // entry is complete.
    void ValidateItem();
    void SpeedButton18Click();
    void PalabraCancelarClick();
    void Timer2Timer();
    // The pickers: a picture into eImaxe or EditIma, a file, a page folder.
    void PickPicture(const QString &field);
    void PalabraBorrar4Click();
    void PalabraBorrar5Click();

protected:
    void closeRequested() override;

private:
    void build();
    QWidget *field(int kind) const;
    QString fieldText(int kind) const;
    formkit::Shape *outline(int kind) const;
};

} // namespace desktop
