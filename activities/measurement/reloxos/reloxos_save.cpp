/*
 * Gathers the media named in the clock form and writes them with the form into a project archive.
 * Rich texts are written to a work folder first, then the sounds and picture join the same two
 * parallel lists, which the archive writer receives last.
 */
#include "activities/common/activity_controls.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "reloxos_editor.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::reloxos {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    // Adds to both lists or to neither, so equal positions describe the same file. A bell.mp3
    // under relSon is archived as "#relSon#bell.mp3".
    auto add = [&](const QString &path, const char *key) {
        if (path.isEmpty())
            return;
        sourcePaths << path;
        archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
    };
    for (const QString &field : FeedbackSoundFields())
        add(pagekit::FieldText(form, field), "ReloxosSon");
    for (int item = 1; item <= ItemCount; ++item)
        add(pagekit::FieldText(form, Mp3Field(item)), "relSon");
    for (int item = 1; item <= ItemCount; ++item)
        add(pagekit::FieldText(form, OggField(item)), "relSon");
    add(pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), "butSon");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    // The folder has to exist before the rich texts are written into it.
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    AppendProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::reloxos
