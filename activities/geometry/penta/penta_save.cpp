#include "activities/common/activity_controls.h"
#include "pagekit/page_text.h"
#include "penta_editor.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::penta {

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
        names << QStringLiteral("#pentaSon#") + shell::FileNamePart(path);
    }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::penta
