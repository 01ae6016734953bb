/*
 * Gathers the files a puzzle project archives and has the archive written. SaveProjectMedia lists
 * the picture, then the rich texts, then the sounds through AppendProjectMedia, in two parallel
 * lists: entry n of the names belongs to entry n of the sources.
 */
#include "activities/common/activity_controls.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "puzle_editor.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>
#include <QPlainTextEdit>

namespace activities::puzle {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    // An empty field adds to neither list, which keeps them in step. The puzleSon prefix is the
    // key by which the opening steps in puzle_type.cpp ask for the sounds, as puzleIma is for the
    // picture.
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = pagekit::FieldText(form, field);
        if (path.isEmpty())
            continue;
        sourcePaths << path;
        archiveNames << QStringLiteral("#puzleSon#") + shell::FileNamePart(path);
    }
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    if (auto *text = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt1")))
        text->setPlainText(shell::RemoveLineBreaks(text->toPlainText()));
    QStringList sources;
    QStringList names;
    const QString picture = pagekit::FieldText(form, QStringLiteral("LGrafico"));
    if (!picture.isEmpty()) {
        sources << picture;
        names << QStringLiteral("#puzleIma#") + shell::FileNamePart(picture);
    }
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    AppendProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::puzle
