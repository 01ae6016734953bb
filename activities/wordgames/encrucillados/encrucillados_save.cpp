#include "encrucillados_save.h"

#include "encrucillados_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::encrucillados {

void ListProjectMedia(const formkit::Form &editor, QStringList &sourcePaths,
                      QStringList &archiveNames)
{
    auto add = [&](const QString &path, const QString &key) {
        if (path.isEmpty())
            return;
        sourcePaths << path;
        archiveNames << QLatin1Char('#') + key + QLatin1Char('#') + shell::FileNamePart(path);
    };
    for (const char *field : {"felicitacionAudioMP3", "felicitacionAudioOgg", "tempoAudioMP3",
                              "tempoAudioOgg", "IntentosAudioMP3", "intentosAudioOgg",
                              "erroAudioMP3", "erroAudioOgg", "enunciadoMP3", "enunciadoOgg"})
        add(pagekit::FieldText(editor, QString::fromLatin1(field)), QStringLiteral("cwSon"));
    if (auto *entries = editor.find<formkit::StringGrid>(QStringLiteral("Encru"))) {
        for (int row = 0; row < entries->rowCount(); ++row) {
            add(entries->cell(8, row), QStringLiteral("cwSon"));
            add(entries->cell(9, row), QStringLiteral("cwSon"));
            add(entries->cell(5, row), QStringLiteral("cwIma"));
        }
    }
}

void SaveProjectMedia(formkit::Form &editor, const QString &saveAs)
{
    if (auto *crossword = qobject_cast<TAEncrucilladosW *>(&editor))
        crossword->RefreshWordLists();
    QStringList sources;
    QStringList names;
    // A statement that cannot be written stops the save with its error, so
    // that no project is ever written without it.
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(editor, work, sources, names);
    shell::StoreStatementFont(editor);
    ListProjectMedia(editor, sources, names);
    project::WriteProjectArchive(editor, sources, names, saveAs);
}

} // namespace activities::encrucillados
