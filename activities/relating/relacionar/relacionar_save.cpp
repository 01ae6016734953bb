/*
 * Collects the media paths of a relate activity with a matching list of archive names, and hands
 * both to the project writer. An entry's key tells which kind of media it is.
 */
#include "activities/common/activity_controls.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "relacionar_editor.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::relacionar {

namespace {

// The two lists must stay in step, index by index, so an empty path adds to neither. The key
// stands between # signs before the file name, as in #relaIma#dog.png. The name is joined on after
// arg, so a %1 in it stays as it is.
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
    QStringList sources;
    QStringList names;
    // Every row's pictures, right before left; then the statement, the
    // message sounds and every item sound, those of emptied rows included.
    for (int row = 1; row <= Pairs; ++row) {
        add(sources, names, GridCell(form, "PanelFrases1", ColRightPicture, row), "relaIma");
        add(sources, names, GridCell(form, "PanelFrases1", ColLeftPicture, row), "relaIma");
    }
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    // The folder must exist before WriteRichTexts gets it as its work folder; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields())
        add(sources, names, pagekit::FieldText(form, field), "relaSon");
    for (int row = 1; row <= Pairs; ++row)
        for (int column = 0; column < SoundColumns; ++column)
            add(sources, names, GridCell(form, "PanelFrases2", column, row), "relaActSon");
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::relacionar
