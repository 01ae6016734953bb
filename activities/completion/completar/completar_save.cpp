/*
 * Gathers the media of a gap text and writes the project archive. Two parallel lists carry
 * everything: a source path and, at the same index, its name inside the archive.
 * AppendProjectMedia fills in the form's pictures and sounds, then SaveProjectMedia adds the rich
 * texts and feedback sounds before handing both lists to the archive writer.
 */
#include "activities/common/activity_controls.h"
#include "completar_editor.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::completar {

namespace {

// Appends to both lists or to neither, so their indices stay paired. With key "completaIma" and a
// file name part "foto.jpg" the archive name is "#completaIma#foto.jpg".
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
    add(sourcePaths, archiveNames, pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")),
        "completaIma");
    for (int slot = 1; slot <= Slots; ++slot)
        add(sourcePaths, archiveNames, pagekit::FieldText(form, SlotName("jpg", slot)),
            "completaIma");
    for (int slot = 1; slot <= Slots; ++slot)
        for (const char *sound : {"mp3", "ogg"})
            add(sourcePaths, archiveNames, pagekit::FieldText(form, SlotName(sound, slot)),
                "completaSon");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    AppendProjectMedia(form, sources, names);
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    // Creates missing parent folders too, and succeeds when the folder already exists.
    QDir().mkpath(work);
    // The statement, then the four texts ("T1.rtf" to "T4.rtf", even when empty).
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    // Feedback sounds join the lists only here, so a caller of AppendProjectMedia alone does not
    // get them.
    for (const QString &field : FeedbackSoundFields())
        add(sources, names, pagekit::FieldText(form, field), "completaSon");
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::completar
