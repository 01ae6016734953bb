#include "aforcado_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::aforcado {

void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames)
{
    auto add = [&](const QString &path, const char *key) {
        if (path.isEmpty())
            return;
        sourcePaths << path;
        archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
    };
    for (const char *field : {"felicitacionAudioMP3", "felicitacionAudioOgg", "tempoAudioMP3",
                              "tempoAudioOgg", "IntentosAudioMP3", "intentosAudioOgg",
                              "erroAudioMP3", "erroAudioOgg", "enunciadoMP3", "enunciadoOgg"})
        add(pagekit::FieldText(form, QString::fromLatin1(field)), "aforSon");
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"))) {
        // Every row, with or without its word: media stay with their row.
        for (int row = 1; row < grid->rowCount(); ++row) {
            add(grid->cell(ColPicture, row), "aforIma");
            add(grid->cell(ColMp3, row), "aforMp3");
            add(grid->cell(ColOgg, row), "aforOgg");
        }
    }
    add(pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), "aforIma");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString temp = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(temp);
    project::WriteRichTexts(form, temp, sources, names);
    shell::StoreStatementFont(form);
    AppendProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::aforcado
