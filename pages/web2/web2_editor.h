#pragma once

// The Web 2.0 page editor: embed code pasted from an outside service, a page
// colour, and the frame's statement, page fields and publishing fields.

#include "formkit/form.h"
#include "shell/publish_mode.h"

namespace pages {

class TMWeb2W : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMWeb2W(QWidget *parent = nullptr);

    // Empties the embed code once the author agrees.
    void PalabraBorrarClick();
};

namespace web2 {
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);
} // namespace web2

} // namespace pages
