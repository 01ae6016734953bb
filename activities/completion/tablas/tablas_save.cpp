/*
 * Collects the media files of a table project in two parallel lists, source paths and archive
 * names, and ends by handing both to the project writer. The same index in the two lists stands
 * for the same file.
 */
#include "activities/common/activity_controls.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"
#include "tablas_editor.h"

#include <QDir>

namespace activities::tablas {

namespace {

// Appends to both lists or to neither, so that they stay aligned; an empty path adds nothing. A
// file bell.mp3 with the key tablaSon is archived as "#tablaSon#bell.mp3".
void add(QStringList &sourcePaths, QStringList &archiveNames, const QString &path, const char *key)
{
    if (path.isEmpty())
        return;
    sourcePaths << path;
    archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
}

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    // Succeeds also when the folder is already there.
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields())
        add(sources, names, pagekit::FieldText(form, field), "tablaSon");
    // A form without this grid adds no row media.
    if (const auto *media = form.find<formkit::StringGrid>(QStringLiteral("Media")))
        for (int row = 0; row < media->rowCount(); ++row)
            for (const int column : {MediaPath, MediaOgg})
                add(sources, names, media->cell(column, row), "tablaMedia");
    // The play button's picture travels with the project, so that it is there when reopened.
    add(sources, names, pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), "tablaMedia");
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::tablas
