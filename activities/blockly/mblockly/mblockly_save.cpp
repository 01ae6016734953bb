// The free page's project: the statement and its sounds.

#include "formkit/form.h"
#include "mblockly_editor.h"
#include "project/media_archive_names.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"

#include <QDir>
#include <QLineEdit>

namespace activities::mblockly {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    // The sounds go with the project, so that the page's audio finds them
    // after reopening elsewhere.
    project::MediaArchiveNames sounds(QStringLiteral("#blocklySon#"));
    for (const char *field : {"enunciadoMP3", "enunciadoOgg"}) {
        auto *edit = form.find<QLineEdit>(QString::fromLatin1(field));
        if (edit && !edit->text().isEmpty())
            sounds.add(edit->text(), QString(), [edit](const QString &copy) { edit->setText(copy); });
    }
    sources << sounds.sources;
    names << sounds.names;
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::mblockly
