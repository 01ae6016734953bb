// The hangman's operations for the main window and project opening.
#include "aforcado_editor.h"
#include "aforcado_page.h"
#include "shell/activity_types.h"

namespace activities::aforcado {

namespace {

[[maybe_unused]] const bool registered = shell::RegisterBuiltInOperations(
    "AFORCADO",
    shell::TypeOperations{
        [] { return static_cast<formkit::Form *>(new TAAforcadoW); },
        [](formkit::Form &form, const QString &saveAs) { SaveProjectMedia(form, saveAs); },
        [](formkit::Form &form, const QString &mode, bool) { GeneratePages(form, mode); },
        [](formkit::Form &form) {
            // The word sounds restored by opening decide the play-sound group.
            if (auto *editor = qobject_cast<TAAforcadoW *>(&form))
                editor->UpdateSoundGroup();
        }});

} // namespace

} // namespace activities::aforcado
