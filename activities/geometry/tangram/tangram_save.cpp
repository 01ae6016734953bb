#include "activities/common/activity_controls.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"
#include "tangram_editor.h"

#include <QDir>

namespace activities::tangram {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = pagekit::FieldText(form, field);
        if (path.isEmpty())
            continue;
        sourcePaths << path;
        archiveNames << QStringLiteral("#tangramSon#") + shell::FileNamePart(path);
    }
}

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

} // namespace activities::tangram
