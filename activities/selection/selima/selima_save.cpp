/*
 * Gathers every media file the activity uses into two parallel lists, the files' paths and their
 * tagged names in the project, and hands both to the archive writer. The rich texts come first,
 * then the feedback sounds, the two grids and the sound button's picture.
 */
#include "activities/common/activity_controls.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "selima_editor.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::selima {

namespace {

// Adds to both lists or to neither, so that entry i of one always belongs to entry i of the other.
// A path ending in dog.png with the tag siIma is stored under "#siIma#dog.png".
void add(QStringList &sources, QStringList &names, const QString &path, const char *tag)
{
    if (path.isEmpty())
        return;
    sources << path;
    names << QStringLiteral("#%1#").arg(QLatin1String(tag)) + shell::FileNamePart(path);
}

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    // The folder has to exist before the rich texts are written into it.
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields())
        add(sources, names, pagekit::FieldText(form, field), "siSon");
    // Rows start at 1, as row 0 holds no files; a form without the grid is passed over.
    if (auto *answers = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras")))
        for (int row = 1; row < answers->rowCount(); ++row) {
            add(sources, names, answers->cell(AnsPicture, row), "siIma");
            add(sources, names, answers->cell(AnsMp3, row), "siAudio");
            add(sources, names, answers->cell(AnsOgg, row), "siAudio");
        }
    if (auto *questions = form.find<formkit::StringGrid>(QStringLiteral("Preguntas")))
        for (int row = 1; row < questions->rowCount(); ++row) {
            add(sources, names, questions->cell(QMp3, row), "siAudio");
            add(sources, names, questions->cell(QOgg, row), "siAudio");
            add(sources, names, questions->cell(QPicture, row), "siIma");
        }
    add(sources, names, pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), "siIma");
    // Comes last, since the archive needs the complete lists.
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::selima
