/*
 * Collects the files a classification project archives and passes them to the project writer. Two
 * parallel lists carry them: a source path and, at the same index, its name in the archive.
 * SaveProjectMedia creates both lists, lets the statement go in first, appends the media and
 * writes the archive.
 */
#include "activities/common/activity_controls.h"
#include "clasifi_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::clasifi {

namespace {

// An empty path adds to neither list, which keeps the indexes paired. The key becomes a prefix:
// "clasiImg" with a path ending in cat.png gives "#clasiImg#cat.png".
void add(QStringList &sourcePaths, QStringList &archiveNames, const QString &path, const char *key)
{
    if (path.isEmpty())
        return;
    sourcePaths << path;
    archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
}

} // namespace

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    // The keys used in this function must also stand in mediaKeys and mediaSteps of
    // clasifi_type.cpp, which names the grid column for each.
    for (const QString &field : FeedbackSoundFields())
        add(sourcePaths, archiveNames, pagekit::FieldText(form, field), "clasiSon");
    if (auto *groups = form.find<formkit::StringGrid>(QStringLiteral("panelCriterios"))) {
        for (int row = 1; row <= LastGroupRow; ++row) {
            add(sourcePaths, archiveNames, groups->cell(GroupPicture, row), "clasiImgCr");
            // MP3 and Ogg share one key, so the key alone does not tell which column a sound came
            // from.
            add(sourcePaths, archiveNames, groups->cell(GroupMp3, row), "clasiAudCr");
            add(sourcePaths, archiveNames, groups->cell(GroupOgg, row), "clasiAudCr");
        }
    }
    // Every row, with or without its group: media stay with their row.
    if (auto *items = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"))) {
        for (int row = 1; row <= LastItemRow; ++row) {
            add(sourcePaths, archiveNames, items->cell(ItemPicture, row), "clasiImg");
            add(sourcePaths, archiveNames, items->cell(ItemMp3, row), "clasiAud");
            add(sourcePaths, archiveNames, items->cell(ItemOgg, row), "clasiAud");
            add(sourcePaths, archiveNames, items->cell(ItemMp4, row), "clasiVid");
            add(sourcePaths, archiveNames, items->cell(ItemOgv, row), "clasiVid");
        }
    }
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    // The statement comes first in this type's archive.
    project::WriteRichTexts(form, work, sources, names);
    // The font is stored before WriteProjectArchive receives the form.
    shell::StoreStatementFont(form);
    AppendProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::clasifi
