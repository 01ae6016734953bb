#include "activities/common/sound_project.h"
#include "selpal_editor.h"

namespace activities::selpal {

// The sentence and the words travel as component values; only the sounds are media.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveProjectWithSounds(form, QStringLiteral("spSon"), saveAs);
}

} // namespace activities::selpal
