/*
 * Saves the project through the shared sound-project routine, under the name "pentaSon".
 */
#include "activities/common/sound_project.h"
#include "penta_editor.h"

namespace activities::penta {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveProjectWithSounds(form, QStringLiteral("pentaSon"), saveAs);
}

} // namespace activities::penta
