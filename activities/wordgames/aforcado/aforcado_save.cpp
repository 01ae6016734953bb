/*
 * Saves the hangman's project through the word games' shared saving, passing it a lister that
 * files the feedback sounds and word-row media under the hangman's four archive keys.
 */
#include "activities/wordgames/common/word_game_pages.h"
#include "aforcado_editor.h"

namespace activities::aforcado {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    wordgames::AppendWordRowMedia(form, {"aforSon", "aforIma", "aforMp3", "aforOgg"},
                                  sourcePaths, archiveNames);
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    wordgames::SaveWordGameProject(form, saveAs, AppendProjectMedia);
}

} // namespace activities::aforcado
