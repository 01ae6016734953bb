#pragma once

// The export of the Moodle activity module: copies the installation's module
// archive into a folder of the author's choice, to be installed on a Moodle
// server (activities published for Moodle talk to it).

#include "modal_form.h"

namespace formkit {
class DirectoryEdit;
class SpeedButton;
} // namespace formkit

namespace shell {

// ProgramFolder + "Arquivos/Moodle/plexon.zip".
QString MoodleModuleArchive();

class TMoodleExtW : public ModalForm
{
    Q_OBJECT
public:
    explicit TMoodleExtW(QWidget *owner = nullptr);

    int showModal() { return runModal(); }

    void FormCreate();
    void DirectorioGardarChange();
    // Copies the archive into the chosen folder; the dialog closes only after
    // a copy that succeeded, and every failure is reported.
    void PalabraAceptarClick();
    void PalabraCancelarClick();

    formkit::DirectoryEdit *folderEdit() const { return m_directorioGardar; }
    formkit::SpeedButton *acceptButton() const { return m_palabraAceptar; }

private:
    formkit::DirectoryEdit *m_directorioGardar = nullptr;
    formkit::SpeedButton *m_palabraAceptar = nullptr;
};

} // namespace shell
