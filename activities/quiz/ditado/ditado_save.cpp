/*
 * Gathers the files a dictation needs and writes them with the form into a project archive. Two
 * lists, source paths and archive names, pass through each step and have to stay the same length
 * and order.
 */
#include "activities/common/activity_controls.h"
#include "ditado_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::ditado {

namespace {

// Adds to both lists or to neither, so an empty path cannot put them out of step. The key goes in
// front of the file name: "ditASon" with "/sons/frase1.mp3" gives "#ditASon#frase1.mp3".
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
    add(sourcePaths, archiveNames, pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")),
        "ditadoIma");
    for (const QString &field : FeedbackSoundFields())
        add(sourcePaths, archiveNames, pagekit::FieldText(form, field), "ditSon");
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("tablaDatos"))) {
        for (int row = 1; row <= LastRow; ++row) {
            add(sourcePaths, archiveNames, grid->cell(ColMp3, row), "ditASon");
            add(sourcePaths, archiveNames, grid->cell(ColOgg, row), "ditASon");
        }
    }
}

// The rich texts go first, so their files precede the media in the archive. The statement font is
// stored before the form is written.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    AppendProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::ditado
