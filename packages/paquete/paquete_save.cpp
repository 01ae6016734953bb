// The package's project: every file the package is built from, under the
// archive names project opening re-points the editor's paths from.

#include "paquete_save.h"

#include "formkit/widgets.h"
#include "paquete_copies.h"
#include "paquete_editor.h"
#include "project/project_writer.h"
#include "shell/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>

namespace packages::paquete {

namespace {

// The files below folder, sub-folders included, each with its path below
// the folder ("/"-separated). skip: a sub-path the caller leaves out.
QList<std::pair<QString, QString>> filesBelow(const QString &folder,
                                              const std::function<bool(const QString &)> &skip = {})
{
    QList<std::pair<QString, QString>> files;
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString below = root.relativeFilePath(path);
        if (skip && skip(below))
            continue;
        files.append({path, below.trimmed().left(5000)});
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A server site's run-time data (conversations, logins) stays out of the
// project: its data folder and its logs.
bool isRunTimeData(const QString &below)
{
    return below.startsWith(QLatin1String("plexonWorkFiles/")) ||
           below.endsWith(QLatin1String(".log"), Qt::CaseInsensitive);
}

} // namespace

void ListProjectMedia(formkit::Form &form, QStringList &sources, QStringList &names)
{
    const auto add = [&](const QString &source, const QString &name) {
        sources << source;
        names << name;
    };
    if (auto *activities = form.find<formkit::StringGrid>(QStringLiteral("TablaArquivos"))) {
        for (int row = 1; row < activities->rowCount(); ++row) {
            const QString page = activities->cell(PageColumn, row);
            if (page.isEmpty())
                continue;
            const QString folder = shell::FolderPart(page);
            const QString stored = shell::SanitizeFileName(shell::FileNamePart(folder));
            for (const auto &[path, below] : filesBelow(folder))
                add(path, QStringLiteral("paqueteFol/") + stored + QLatin1Char('/') + below);
        }
    }
    if (auto *background = form.find<QLineEdit>(QStringLiteral("FondoPaxina"));
        background && !background->text().isEmpty())
        add(background->text(), QStringLiteral("paqueteIma/") + shell::FileNamePart(background->text()));
    for (const char *gridName : {"DatosMenuPrincipal", "DatosMenuLateral"}) {
        auto *menu = form.find<formkit::StringGrid>(QString::fromLatin1(gridName));
        for (int row = 1; menu && row < menu->rowCount(); ++row) {
            const QString data = menu->cell(MenuData, row);
            if (menu->cell(MenuText, row).isEmpty() || data.isEmpty())
                continue;
            const QString kind = menu->cell(MenuKind, row);
            if (kind == QLatin1String("2") || kind == QLatin1String("3")) {
                add(data, QStringLiteral("#datMenuFiles#") + shell::FileNamePart(data));
            } else if (kind == QLatin1String("4")) {
                const QString folder = shell::FolderPart(data);
                const QString stored = shell::SanitizeFileName(shell::FileNamePart(folder));
                for (const auto &[path, below] : filesBelow(folder))
                    add(path, QStringLiteral("MenuFol/") + stored + QLatin1Char('/') + below);
            } else if (kind == QLatin1String("5")) {
                QString folder = data;
                while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
                    folder.chop(1);
                const QString stored = shell::FileNamePart(folder);
                for (const auto &[path, below] : filesBelow(folder, isRunTimeData))
                    add(path, QStringLiteral("MenuFol/") + stored + QLatin1Char('/') + below);
            }
        }
    }
    for (const char *field : {"mp4", "oggVideo", "mp3Text", "oggText"}) {
        auto *edit = form.find<QLineEdit>(QString::fromLatin1(field));
        if (edit && !edit->text().isEmpty())
            add(edit->text(), QStringLiteral("#filMultimedia#") + shell::FileNamePart(edit->text()));
    }
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    if (auto *activities = form.find<formkit::StringGrid>(QStringLiteral("TablaArquivos")))
        DateCopiesTakenNow(*activities);
    QStringList sources;
    QStringList names;
    ListProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace packages::paquete
