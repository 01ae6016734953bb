#include "activities/wordgames/common/word_game_pages.h"
#include "construpal_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/paths.h"

namespace activities::construpal {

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
        add(pagekit::FieldText(form, field), "conspalSon");
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"))) {
        // Every row, with or without its word: media stay with their row.
        for (int row = 1; row < grid->rowCount(); ++row) {
            add(grid->cell(ColPicture, row), "conspalIma");
            add(grid->cell(ColMp3, row), "conspalMp3");
            add(grid->cell(ColOgg, row), "conspalOgg");
        }
    }
    add(pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), "conspalIma");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    wordgames::SaveWordGameProject(form, saveAs, AppendProjectMedia);
}

} // namespace activities::construpal
