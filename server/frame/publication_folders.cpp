#include "publication_folders.h"

#include "formkit/services.h"
#include "kept_names.h"
#include "pagekit/publish_target.h"
#include "server_frame.h"
#include "shell/language.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace server {

namespace {

// Whether a file can be made in folder, or in the nearest folder above it when it is not there
// yet. Tried, not read from the modes: the modes say nothing of a read-only disk or of a
// process that may write whatever they say.
bool canWrite(const QString &folder)
{
    QString at = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(at)) {
        const QString up = QFileInfo(at).path();
        if (up == at)
            return false;
        at = up;
    }
    if (!QFileInfo(at).isDir())
        return false;
    QFile probe(at + QStringLiteral("/.plexon-") + PassingToken());
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    return probe.remove();
}

// The first entry at or below folder that cannot be read (a file that will not open, a folder
// that will not list); empty when all can.
QString unreadable(const QString &folder)
{
    const QString top = QDir::cleanPath(folder);
    const auto readable = [](const QFileInfo &entry) {
        if (entry.isDir())
            return entry.isReadable() && entry.isExecutable();
        QFile file(entry.filePath());
        return file.open(QIODevice::ReadOnly);
    };
    if (!readable(QFileInfo(top)))
        return top;
    QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        // Links to folders are not followed by the copy either.
        if (entry.isSymLink() && entry.isDir())
            continue;
        if ((entry.isDir() || entry.isFile()) && !readable(entry))
            return QDir::cleanPath(entry.filePath());
    }
    return {};
}

QString said(const char *key, const QString &path)
{
    return shell::UiText(QString::fromLatin1(key)) + QLatin1Char('\n') +
           QDir::toNativeSeparators(path);
}

} // namespace

bool RefusePublicationFolders(formkit::Form &form, const QStringList &written,
                              const QString &usersFolder, bool recorded)
{
    const bool behindUsers = !usersFolder.trimmed().isEmpty() && IsUsersSiteFolder(usersFolder);
    QStringList folders = written;
    if (recorded && behindUsers)
        folders << usersFolder;
    QString problem;
    for (const QString &folder : folders)
        if (!folder.isEmpty() && !canWrite(folder)) {
            problem = said("ServCartafolNonGravable", QDir::cleanPath(folder));
            break;
        }
    if (const QString entry =
            problem.isEmpty() && behindUsers ? unreadable(usersFolder) : QString();
        !entry.isEmpty())
        problem = said("ServNonLexible", entry);
    if (problem.isEmpty())
        return false;
    pagekit::ShowProgressPanel(form, false);
    formkit::dialogs().error(problem);
    return true;
}

} // namespace server
