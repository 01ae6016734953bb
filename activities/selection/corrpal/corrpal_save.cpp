#include "activities/common/activity_controls.h"
#include "corrpal_editor.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::corrpal {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    // The sentence and the words travel as component values; only the sounds are media.
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = pagekit::FieldText(form, field);
        if (path.isEmpty())
            continue;
        sources << path;
        names << QStringLiteral("#cpSon#") + shell::FileNamePart(path);
    }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::corrpal
