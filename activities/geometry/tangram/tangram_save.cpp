/*
 * Saves a tangram project through the shared sound saver, under the key "tangramSon".
 */
#include "activities/common/sound_project.h"
#include "tangram_editor.h"

namespace activities::tangram {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveProjectWithSounds(form, QStringLiteral("tangramSon"), saveAs);
}

} // namespace activities::tangram
