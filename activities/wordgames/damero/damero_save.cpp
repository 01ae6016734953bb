#include "activities/wordgames/common/word_game_pages.h"
#include "damero_editor.h"
#include "pagekit/page_text.h"
#include "shell/paths.h"

namespace activities::damero {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    // The damero has no pictures: its sounds are all it archives beside the statement.
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = pagekit::FieldText(form, field);
        if (path.isEmpty())
            continue;
        sourcePaths << path;
        archiveNames << QStringLiteral("#dameroSon#") + shell::FileNamePart(path);
    }
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    wordgames::SaveWordGameProject(form, saveAs, AppendProjectMedia);
}

} // namespace activities::damero
