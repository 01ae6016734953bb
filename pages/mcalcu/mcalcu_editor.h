#pragma once

// The calculator page editor: a statement above an on-screen scientific
// calculator, its colours, key size, display modes and visible parts.

#include "formkit/form.h"
#include "shell/publish_mode.h"

namespace pages {

class TMCalcuW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMCalcuW(QWidget *parent = nullptr);

    // The three play options show while a statement sound is set.
    void enunciadoMP3Change();
};

namespace mcalcu {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A preview or a folder publication of the page. False when refused or failed.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace mcalcu

} // namespace pages
