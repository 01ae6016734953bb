#pragma once
// The save of an activity whose only media are its feedback and statement sounds.

#include "formkit/form.h"

namespace activities {

// Saves the project ("S" for save as): its rich texts, its statement font and
// the sounds, archived under "#mediaKey#" and their file name.
void SaveProjectWithSounds(formkit::Form &form, const QString &mediaKey, const QString &saveAs);

} // namespace activities
