#include "activities/common/sound_project.h"
#include "corrpal_editor.h"

namespace activities::corrpal {

// The sentence and the words travel as component values; only the sounds are media.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveProjectWithSounds(form, QStringLiteral("cpSon"), saveAs);
}

} // namespace activities::corrpal
