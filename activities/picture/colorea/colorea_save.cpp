/*
 * Collects the files a colouring depends on when its project is saved and hands them to the
 * archive writer. Source paths and archive names travel in two parallel lists, matched by index:
 * the rich texts go in first, then the feedback sounds and the picture.
 */
#include "activities/common/activity_controls.h"
#include "colorea_editor.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::colorea {

namespace {

void add(QStringList &sourcePaths, QStringList &archiveNames, const QString &path, const char *key)
{
    // An empty field adds to neither list, so the indexes stay matched.
    if (path.isEmpty())
        return;
    sourcePaths << path;
    // Key coloreaIma and a file cat.png give the archive name #coloreaIma#cat.png.
    archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
}

} // namespace

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    for (const QString &field : FeedbackSoundFields())
        add(sourcePaths, archiveNames, pagekit::FieldText(form, field), "coloreaSon");
    // The chosen picture itself, never a shrunk copy.
    add(sourcePaths, archiveNames, pagekit::FieldText(form, QStringLiteral("LGrafico")),
        "coloreaIma");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    // WriteRichTexts is given this folder next, so it is created beforehand.
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    AppendProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::colorea
