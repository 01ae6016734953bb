#include "activities/common/sound_project.h"
#include "oparrafos_editor.h"

namespace activities::oparrafos {

// The texts travel in the form's own record; the only media are the message
// and statement sounds, all under one key.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveProjectWithSounds(form, QStringLiteral("oparSon"), saveAs);
}

} // namespace activities::oparrafos
