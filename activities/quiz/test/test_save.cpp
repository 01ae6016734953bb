/*
 * Gathers a test's media files and hands them to the project archive writer. Two parallel lists
 * run through the code: entry n of the archive names belongs to entry n of the source paths, so
 * both must grow together. SaveProjectMedia fills them and writes the archive last, once the lists
 * are complete.
 */
#include "activities/common/activity_controls.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"
#include "test_editor.h"

#include <QDir>

namespace activities::test {

namespace {

// Key "testIma" and a file named sun.png give "#testIma#sun.png". An empty path adds to neither
// list, which keeps them aligned.
void add(QStringList &sourcePaths, QStringList &archiveNames, const QString &path, const char *key)
{
    if (path.isEmpty())
        return;
    sourcePaths << path;
    archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
}

} // namespace

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    // Every row, with or without its question: media stay with their row.
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelFrases1"))) {
        for (int row = 1; row <= LastQuestionRow; ++row) {
            add(sourcePaths, archiveNames, grid->cell(ColPicture, row), "testIma");
            add(sourcePaths, archiveNames, grid->cell(ColOgg, row), "testOgg");
            add(sourcePaths, archiveNames, grid->cell(ColMp3, row), "testMp3");
            add(sourcePaths, archiveNames, grid->cell(ColMp4, row), "testMp4");
            add(sourcePaths, archiveNames, grid->cell(ColOgv, row), "testOgv");
        }
    }
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    AppendProjectMedia(form, sources, names);
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    // The work folder is created first, as the rich texts are written with it as their target.
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields())
        add(sources, names, pagekit::FieldText(form, field), "testSon");
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::test
