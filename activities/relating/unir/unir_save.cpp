#include "activities/common/activity_controls.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"
#include "unir_editor.h"

#include <QDir>

namespace activities::unir {

namespace {

void add(QStringList &sourcePaths, QStringList &archiveNames, const QString &path, const char *key)
{
    if (path.isEmpty())
        return;
    sourcePaths << path;
    archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
}

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // The list of joins is saved as the boxes now read, not as it was last
    // drawn (a box may have been edited without leaving it).
    if (auto *editor = qobject_cast<TARVariosW *>(&form))
        editor->DrawJoinPreview();
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields())
        add(sources, names, pagekit::FieldText(form, field), "unirSon");
    add(sources, names, pagekit::FieldText(form, QStringLiteral("imaIz")), "variosIma");
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::unir
