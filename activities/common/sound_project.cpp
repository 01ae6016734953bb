/*
 * Saves a project by filling two parallel lists, source files and their archive names, which
 * WriteProjectArchive receives together. Both lists must grow in step, since an entry's name is
 * found at the same position as its source.
 */
#include "sound_project.h"

#include "activity_controls.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities {

void SaveProjectWithSounds(formkit::Form &form, const QString &mediaKey, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = pagekit::FieldText(form, field);
        if (path.isEmpty())
            continue;
        sources << path;
        // With mediaKey "abc", a field holding "C:/sons/ding.mp3" is archived as "#abc#ding.mp3".
        names << QLatin1Char('#') + mediaKey + QLatin1Char('#') + shell::FileNamePart(path);
    }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities
