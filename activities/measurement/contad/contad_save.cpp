/*
 * Collects the files an activity refers to and packs them into its project archive.
 * SaveProjectMedia runs the save from the work folder to the archive, and AppendProjectMedia adds
 * the activity's own sounds and pictures to the two lists it carries. Those lists are parallel:
 * the source path at one index belongs to the archive name at the same index.
 */
#include "activities/common/activity_controls.h"
#include "contad_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::contad {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    // Both lists grow together, or neither does when the path is empty. Key ContaDIma with file
    // part coin.png gives #ContaDIma#coin.png.
    auto add = [&](const QString &path, const char *key) {
        if (path.isEmpty())
            return;
        sourcePaths << path;
        archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
    };
    for (const QString &field : FeedbackSoundFields())
        add(pagekit::FieldText(form, field), "ContaDSon");
    // Every row, item or not: what a row names travels with the project.
    if (const auto *items = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras")))
        for (int row = 1; row <= LastItemRow && row < items->rowCount(); ++row) {
            add(items->cell(ColPicture, row), "ContaDIma");
            add(items->cell(ColMp3, row), "ContaDSonAct");
            add(items->cell(ColOgg, row), "ContaDSonAct");
        }
    // The play-sound picture travels with the project too.
    add(pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), "ContaDIma");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    // The rich texts fill the lists first and the media are appended, so the archive must be
    // written last.
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    AppendProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::contad
