/*
 * Collects the album's media as two parallel lists, the source paths and the names they get in the
 * project archive, and has the archive written from them. The item pictures come from the word
 * grid and the sounds from the feedback fields, and SaveProjectMedia runs these steps in a fixed
 * order.
 */
#include "activities/common/activity_controls.h"
#include "album_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::album {

namespace {

void add(QStringList &sourcePaths, QStringList &archiveNames, const QString &path, const char *key)
{
    if (path.isEmpty())
        return;
    // Both lists must grow together, since a path and its name share an index: sea.jpg under
    // albumIma becomes #albumIma#sea.jpg.
    sourcePaths << path;
    archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
}

} // namespace

void AppendPictures(const formkit::Form &form, QStringList &sourcePaths, QStringList &archiveNames)
{
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras")))
        for (const int row : ItemRows(form))
            add(sourcePaths, archiveNames, grid->cell(ColPicture, row), "albumIma");
}

void AppendSounds(const formkit::Form &form, QStringList &sourcePaths, QStringList &archiveNames)
{
    for (const QString &field : FeedbackSoundFields())
        add(sourcePaths, archiveNames, pagekit::FieldText(form, field), "albumSon");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    AppendPictures(form, sources, names);
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    // Needs the Temp folder made above.
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    AppendSounds(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::album
