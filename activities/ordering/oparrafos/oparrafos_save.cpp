#include "activities/common/activity_controls.h"
#include "oparrafos_editor.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::oparrafos {

// The texts travel in the form's own record; the only media are the message
// and statement sounds, all under one key.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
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
        names << QStringLiteral("#oparSon#") + shell::FileNamePart(path);
    }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::oparrafos
