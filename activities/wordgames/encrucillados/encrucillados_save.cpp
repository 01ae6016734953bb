/*
 * Collects the feedback sounds and then each crossword row's two sounds and picture, and hands
 * that collector to the shared word-game save once the word lists match the grid.
 */
#include "encrucillados_save.h"

#include "activities/wordgames/common/word_game_pages.h"
#include "encrucillados_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/paths.h"

namespace activities::encrucillados {

void ListProjectMedia(const formkit::Form &editor, QStringList &sourcePaths,
                      QStringList &archiveNames)
{
    // The two lists grow together, so one index means one file in both; an empty path adds to
    // neither. A file sun.png under cwIma is archived as #cwIma#sun.png.
    auto add = [&](const QString &path, const QString &key) {
        if (path.isEmpty())
            return;
        sourcePaths << path;
        archiveNames << QLatin1Char('#') + key + QLatin1Char('#') + shell::FileNamePart(path);
    };
    for (const QString &field : FeedbackSoundFields())
        add(pagekit::FieldText(editor, field), QStringLiteral("cwSon"));
    if (auto *entries = editor.find<formkit::StringGrid>(QStringLiteral("Encru"))) {
        for (int row = 0; row < entries->rowCount(); ++row) {
            // Columns 8, 9 and 5 and their keys mirror the media steps in encrucillados_type.cpp;
            // change both together.
            add(entries->cell(8, row), QStringLiteral("cwSon"));
            add(entries->cell(9, row), QStringLiteral("cwSon"));
            add(entries->cell(5, row), QStringLiteral("cwIma"));
        }
    }
}

void SaveProjectMedia(formkit::Form &editor, const QString &saveAs)
{
    if (auto *crossword = qobject_cast<TAEncrucilladosW *>(&editor))
        crossword->RefreshWordLists();
    wordgames::SaveWordGameProject(editor, saveAs, ListProjectMedia);
}

} // namespace activities::encrucillados
