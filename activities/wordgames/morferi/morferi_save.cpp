#include "activities/wordgames/common/word_game_pages.h"
#include "morferi_editor.h"
#include "pagekit/page_text.h"
#include "shell/paths.h"

namespace activities::morferi {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    // The words live in the form itself: the sounds are all it archives beside the statement.
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = pagekit::FieldText(form, field);
        if (path.isEmpty())
            continue;
        sourcePaths << path;
        archiveNames << QStringLiteral("#MorFeriSon#") + shell::FileNamePart(path);
    }
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    wordgames::SaveWordGameProject(form, saveAs, AppendProjectMedia);
}

} // namespace activities::morferi
