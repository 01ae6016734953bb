#pragma once

// The about window: version, release date and the maker's credits.

#include "modal_form.h"

class QLabel;

namespace shell {

class TpresentaW : public ModalForm
{
    Q_OBJECT
public:
    explicit TpresentaW(QWidget *owner = nullptr);

    // Centres the window horizontally over mainWindow and shows it modally
    // until its close button is pressed (the help menu's "About" item).
    int showOver(const QWidget *mainWindow);

    void FormCreate();
    void PalabraCancelarClick();

    QString versionText() const;
    QString dateText() const;

private:
    QLabel *m_textVersion = nullptr;
    QLabel *m_dv = nullptr;
};

} // namespace shell
