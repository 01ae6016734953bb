/*
 * Collects the panel's picture and feedback sounds as two parallel lists, source path and stored
 * name, and passes them to the project archive writer.
 */
#include "activities/common/activity_controls.h"
#include "pagekit/page_text.h"
#include "panel_editor.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>
#include <QPlainTextEdit>

namespace activities::panel {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // The cleaned text goes back into the control, so this has to come before the form reaches the
    // archive writer.
    if (auto *text = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt")))
        text->setPlainText(shell::RemoveLineBreaks(text->toPlainText()));
    // Entries at the same index belong together, so both lists must grow in step; a picture
    // cat.png is named "#panelIma#cat.png".
    QStringList sources;
    QStringList names;
    const QString picture = pagekit::FieldText(form, QStringLiteral("LGrafico"));
    if (!picture.isEmpty()) {
        sources << picture;
        names << QStringLiteral("#panelIma#") + shell::FileNamePart(picture);
    }
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = pagekit::FieldText(form, field);
        if (path.isEmpty())
            continue;
        sources << path;
        names << QStringLiteral("#panelSon#") + shell::FileNamePart(path);
    }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::panel
