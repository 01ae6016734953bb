#include "activities/wordgames/common/word_game_pages.h"
#include "aforcado_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/paths.h"

namespace activities::aforcado {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    auto add = [&](const QString &path, const char *key) {
        if (path.isEmpty())
            return;
        sourcePaths << path;
        archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
    };
    for (const QString &field : FeedbackSoundFields())
        add(pagekit::FieldText(form, field), "aforSon");
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"))) {
        // Every row, with or without its word: media stay with their row.
        for (int row = 1; row < grid->rowCount(); ++row) {
            add(grid->cell(ColPicture, row), "aforIma");
            add(grid->cell(ColMp3, row), "aforMp3");
            add(grid->cell(ColOgg, row), "aforOgg");
        }
    }
    add(pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), "aforIma");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    wordgames::SaveWordGameProject(form, saveAs, AppendProjectMedia);
}

} // namespace activities::aforcado
