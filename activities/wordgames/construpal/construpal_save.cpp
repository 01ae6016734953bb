/*
 * Ties the shared word-game saving to this type: AppendProjectMedia supplies the archive prefixes,
 * whose order (sounds, picture, MP3, Ogg) matters, and SaveProjectMedia passes it on as the
 * collector.
 */
#include "activities/wordgames/common/word_game_pages.h"
#include "construpal_editor.h"

namespace activities::construpal {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    wordgames::AppendWordRowMedia(form, {"conspalSon", "conspalIma", "conspalMp3", "conspalOgg"},
                                  sourcePaths, archiveNames);
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    wordgames::SaveWordGameProject(form, saveAs, AppendProjectMedia);
}

} // namespace activities::construpal
