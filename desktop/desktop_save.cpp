// The project save of the class desktop.

#include "desktop_editor.h"
#include "desktop_mw.h"
#include "desktop_site.h"

#include "formkit/widgets.h"
#include "project/project_writer.h"
#include "server/frame/server_frame.h"
#include "shell/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>

namespace desktop {

namespace {

QString fieldText(const formkit::Form &form, const char *name)
{
    const QString key = QString::fromLatin1(name);
    if (auto *folder = form.find<formkit::DirectoryEdit>(key))
        return folder->text();
    auto *edit = form.find<QLineEdit>(key);
    return edit ? edit->text() : QString();
}

// What a linked page holds once it is in use: the users' work (posts,
// files, boards, logs) below its work folder, and the copy of its users site
// with every user's password hash. Neither belongs in a project teachers pass
// around. What the page's publication wrote in its work folder stays (the
// guards, so that a desktop published from the project keeps every deny rule,
// and the messenger's default avatars and settings), so the page keeps its
// folders.
bool isRunTimeData(const QString &relative, const QString &folder, bool messenger)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.size() > 1 && parts.first() == QLatin1String("plexonWorkFiles"))
        return messenger ? !IsMessengerPublicationFile(relative) : !server::IsDataFolderGuard(parts.last());
    return parts.size() > 1 &&
           server::IsUsersSiteFolder(folder + QLatin1Char('/') + parts.first());
}

// Every file below folder, sub-folders included, sorted so that the archive
// is the same on every system.
void addFolder(const QString &folder, const QString &tag, ProjectMedia &media, bool messenger = false)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!isRunTimeData(base.relativeFilePath(file), folder, messenger))
            files << file;
    }
    files.sort();
    const QString top = tag + QLatin1Char('/') +
                        shell::SanitizeFileName(shell::FileNamePart(folder)) + QLatin1Char('/');
    for (const QString &file : files) {
        media.sources << file;
        media.names << top + base.relativeFilePath(file);
    }
}

} // namespace

ProjectMedia ListProjectMedia(const formkit::Form &form)
{
    ProjectMedia media;
    // Both pictures: the notes window's background is as much a part of the
    // published desktop as the desktop's own.
    for (const char *picture : {"EditFondo", "EditFondoNote"}) {
        const QString path = fieldText(form, picture);
        if (path.isEmpty())
            continue;
        media.sources << path;
        media.names << QStringLiteral("#oBackFiles#") + shell::FileNamePart(path);
    }
    const QString calculator = fieldText(form, "calctxt");
    if (!calculator.isEmpty())
        addFolder(shell::FolderPart(calculator), QStringLiteral("FolCal"), media);
    // Read as the generator reads them, so a folder typed with a closing "/" keeps its name.
    addFolder(field::linkedFolder(form, "DirectorioXestor"), QStringLiteral("FolXes"), media);
    addFolder(field::linkedFolder(form, "DirectorioMessenger"), QStringLiteral("FolMes"), media, true);
    addFolder(field::linkedFolder(form, "DirectorioPizarra"), QStringLiteral("FolPiz"), media);
    return media;
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    const ProjectMedia media = ListProjectMedia(form);
    project::WriteProjectArchive(form, media.sources, media.names, saveAs);
}

} // namespace desktop
