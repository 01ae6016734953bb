/*
 * Saves the project's media by passing the simetriaSon key to the shared sound routine.
 */
#include "activities/common/sound_project.h"
#include "simetria_editor.h"

namespace activities::simetria {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveProjectWithSounds(form, QStringLiteral("simetriaSon"), saveAs);
}

} // namespace activities::simetria
