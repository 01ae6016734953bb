/*
 * Collects the maze's media as two parallel lists, source paths and archive names, and writes them
 * with the form into one project archive.
 */
#include "activities/common/activity_controls.h"
#include "formkit/widgets.h"
#include "laberinto_editor.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::laberinto {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    // The folder has to exist before the rich texts are written into it; mkpath also succeeds when
    // it is already there.
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = pagekit::FieldText(form, field);
        if (path.isEmpty())
            continue;
        sources << path;
        // Entry i of names belongs to entry i of sources, so both lists must grow together. The
        // words between the # signs are the media keys declared in laberinto_type.cpp.
        names << QStringLiteral("#laberintoSon#") + shell::FileNamePart(path);
    }
    // Column by column, as the opening re-points them.
    if (auto *pictures = form.find<formkit::StringGrid>(QStringLiteral("Imaxes")))
        for (int c = 0; c < Columns; ++c)
            for (int r = 0; r < Rows; ++r)
                if (const QString path = pictures->cell(c, r); !path.isEmpty()) {
                    sources << path;
                    names << QStringLiteral("#laberintoIma#") + shell::FileNamePart(path);
                }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::laberinto
