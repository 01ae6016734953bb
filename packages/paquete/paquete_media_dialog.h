#pragma once
// The media segment dialog: the part of the package's video or sound that
// plays beside one activity (start, end, a text), stored straight into the
// selected row of the editor's TablaMedia. The previous and next buttons
// store the shown segment and step to the neighbouring activity.

#include "shell/modal_form.h"

namespace packages {

class TAPaqueteW;

class TPonPaqMediaW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonPaqMediaW(TAPaqueteW &editor);

    // Shows the selected row's activity and segment.
    void ShowRow();
    // direction: "Dere" next, "Esque" previous, empty to stay. True when the
    // segment was stored.
    bool StoreMediaItem(const QString &direction);
    void PalabraAceptarClick();
    void PalabraCancelarClick();

private:
    void build();
    TAPaqueteW &m_editor;
};

} // namespace packages
