/*
 * Gathers the media files a web space links, each with the name it gets in the project archive,
 * and hands both lists to the project writer. The lists run in parallel: entry i of one belongs to
 * entry i of the other, so they have to grow together. Single files pass through MediaArchiveNames
 * collectors, which settle name clashes and may point the form at a copy, while linked folders are
 * walked and added file by file. Because of those changes to the form, listing has to come before
 * writing.
 */
#include "ewmenu_save.h"

#include "ewmenu_editor.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_pages.h"
#include "project/media_archive_names.h"
#include "project/project_writer.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>

namespace webspace::ewmenu {

namespace {

// Takes its argument by value and shortens that copy. Both kinds of slash are cut, in any mix, and
// a path of nothing but separators ends up empty.
QString withoutTrailingSeparators(QString folder)
{
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder;
}

// The files below folder with their paths below it; a server site's
// run-time data (its users' work, its logs) stays out.
QList<std::pair<QString, QString>> filesBelow(const QString &folder)
{
    // The empty check matters because QDir takes an empty path as the current directory, whose
    // files would otherwise be listed.
    QList<std::pair<QString, QString>> files;
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // The run-time test sees the path below the folder, so where the folder itself lies has no
        // influence on it.
        const QString below = root.relativeFilePath(path);
        if (packages::paquete::IsServerRunTimeData(below))
            continue;
        files.append({path, below});
    }
    // QDirIterator promises no order; sorting by full path stores the files in the same order at
    // each save.
    std::sort(files.begin(), files.end());
    return files;
}

// The field may be a line edit or a directory edit, so it is looked up as a plain QObject and then
// tried as each. A missing field gives an empty string, which addFolder ignores.
QString fieldText(const formkit::Form &form, const char *name)
{
    QObject *object = form.find<QObject>(QString::fromLatin1(name));
    if (auto *line = qobject_cast<QLineEdit *>(object))
        return line->text();
    if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(object))
        return folder->text();
    return {};
}

} // namespace

QString LinkedFolder(int kind, const QString &content)
{
    if (content.isEmpty())
        return {};
    // The two kinds hold different things: a folder link names a page, so "/work/unit/index.htm"
    // stands for the folder it lies in, while a server link names the folder directly.
    if (kind == KindFolder)
        return shell::FolderPart(content);
    if (kind == KindServer)
        return withoutTrailingSeparators(content);
    return {};
}

QString CopiedFolderName(int kind, const QString &content)
{
    const QString folder = LinkedFolder(kind, content);
    if (folder.isEmpty())
        return {};
    // The separators are cut before the last part is taken, or a path ending in a slash would give
    // an empty name: "/www/quiz/" yields "quiz".
    const QString name = shell::FileNamePart(withoutTrailingSeparators(folder));
    return kind == KindFolder ? shell::SanitizeFileName(name) : name;
}

// Appends to the caller's lists without clearing them. Folder files are added as they are met, the
// start files before them, and the frame and linked collectors at the very end.
void ListProjectMedia(formkit::Form &form, QStringList &sources, QStringList &names)
{
    const auto add = [&](const QString &source, const QString &name) {
        sources << source;
        names << name;
    };
    const auto addFolder = [&](int kind, const QString &content, const QString &key) {
        const QString name = CopiedFolderName(kind, content);
        if (name.isEmpty())
            return;
        // A file img/a.png in a linked folder named unit gets the name MenuFol/unit/img/a.png
        // under the key MenuFol.
        for (const auto &[path, below] : filesBelow(LinkedFolder(kind, content)))
            add(path, key + QLatin1Char('/') + name + QLatin1Char('/') + below);
    };
    // Each folder of the site takes the files of every key published into it under names
    // of their own: a file another one's name took (an opened project's beside one picked
    // since) is archived as a copy of its own name.
    project::MediaArchiveNames start(QStringLiteral("#oIniFiles#"));
    // The frame collector takes the backgrounds and the graphic menu's icons, and linked takes the
    // files of both menus, since each of these groups shares one folder.
    project::MediaArchiveNames frame(QStringLiteral("#oFondoFiles#"));
    project::MediaArchiveNames linked(QStringLiteral("#datMenuFiles#"));
    const auto addEdit = [&form](project::MediaArchiveNames &folder, const QString &key,
                                 const char *field) {
        auto *edit = form.find<QLineEdit>(QString::fromLatin1(field));
        if (edit && !edit->text().isEmpty())
            folder.add(key, edit->text(), QString(),
                       [edit](const QString &copy) { edit->setText(copy); });
    };
    const auto addCell = [](project::MediaArchiveNames &folder, const QString &key,
                            formkit::StringGrid &grid, int column, int row) {
        // The callback puts the copy's path back into the cell it came from. It keeps the grid by
        // reference with a fixed row and column, so rows must not move while the collectors are in
        // use.
        folder.add(key, grid.cell(column, row), QString(),
                   [&grid, column, row](const QString &copy) { grid.setCell(column, row, copy); });
    };
    for (const char *field : {"EditArquivoInicio", "EditImaInicio"})
        addEdit(start, QStringLiteral("#oIniFiles#"), field);
    sources << start.sources;
    names << start.names;
    addFolder(KindFolder, fieldText(form, "EditCarpetaInicio"), QStringLiteral("iniFol"));
    // Opening re-points the server folder to its own name in the archive,
    // so it is stored under that name whatever it holds.
    addFolder(KindServer, fieldText(form, "EditServidorIni"), QStringLiteral("iniFol"));
    for (const char *field : {"FondoPaxina", "fondoPrincipal", "EditFondoCabe", "EFondoPe",
                              "EFondoCentro", "ArquivoIconoDesplegable"})
        addEdit(frame, QStringLiteral("#oFondoFiles#"), field);
    const auto addRow = [&](formkit::StringGrid &grid, int row, int kindColumn,
                            int contentColumn, const QString &fileKey, const QString &folderKey) {
        if (grid.cell(contentColumn, row).isEmpty())
            return;
        // A kind that is not a number drops the row here, instead of passing as kind 0.
        bool ok = false;
        const int kind = grid.cell(kindColumn, row).toInt(&ok);
        if (!ok)
            return;
        // Other kinds go to addFolder, where LinkedFolder returns an empty path for all but folder
        // and server links. Embedded code therefore adds no file.
        if (kind == KindImage || kind == KindFile)
            addCell(linked, fileKey, grid, contentColumn, row);
        else
            addFolder(kind, grid.cell(contentColumn, row), folderKey);
    };
    if (auto *menu = form.find<formkit::StringGrid>(QStringLiteral("datos")))
        for (int row = 0; row < menu->rowCount(); ++row)
            if (!menu->cell(LabelColumn, row).isEmpty())
                addRow(*menu, row, KindColumn, ContentColumn, QStringLiteral("#datMenuFiles#"),
                       QStringLiteral("MenuFol"));
    if (auto *graphic = form.find<formkit::StringGrid>(QStringLiteral("DatosMenuG")))
        for (int row = 0; row < graphic->rowCount(); ++row) {
            if (graphic->cell(GLabel, row).isEmpty())
                continue;
            // The icons go to the frame pictures' folder.
            if (!graphic->cell(GIcon, row).isEmpty())
                addCell(frame, QStringLiteral("#datMGraPic#"), *graphic, GIcon, row);
            addRow(*graphic, row, GKind, GContent, QStringLiteral("#datMGraFiles#"),
                   QStringLiteral("MGraFol"));
        }
    // Frame comes before linked in both statements; a different order in one of them would pair
    // sources with the wrong names.
    sources << frame.sources << linked.sources;
    names << frame.names << linked.names;
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    // Listing may change paths in the form, so the archive is written only afterwards, from the
    // form as it then stands.
    ListProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace webspace::ewmenu
