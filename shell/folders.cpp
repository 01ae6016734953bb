#include "folders.h"

#include "globals.h"
#include "paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace shell {

bool CopyFile(const QString &from, const QString &to)
{
    // Resources live only in the program, where the file system cannot see them.
    if (from.startsWith(QLatin1Char(':')))
        return QFile::copy(from, to);
    std::error_code error;
    return std::filesystem::copy_file(std::filesystem::path(from.toStdU16String()),
                                      std::filesystem::path(to.toStdU16String()), error) &&
           !error;
}

namespace {

bool isHiddenName(const QString &name)
{
    return name.size() >= 2 && name[0] == QLatin1Char('.') && name[1] != QLatin1Char('.');
}

// Every entry but "." and "..", hidden and special ones included, unsorted.
QFileInfoList allEntries(const QString &folder)
{
    return QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}

QStringList listSubfoldersOf(const QString &folder)
{
    QStringList names;
    for (const QFileInfo &entry : allEntries(folder)) {
        if (entry.isDir() && !isHiddenName(entry.fileName()))
            names.append(entry.fileName());
    }
    return names;
}

// Copies over an existing file. A target that is the source itself is left
// alone: removing it first would destroy the only copy.
void copyReplacing(const QString &from, const QString &to)
{
    const QFileInfo target(to);
    if (target.exists() && target.canonicalFilePath() == QFileInfo(from).canonicalFilePath())
        return;
    QFile::remove(to);
    CopyFile(from, to);
}

void gatherFiles(const QString &folder, QStringList &files)
{
    for (const QFileInfo &entry : allEntries(folder)) {
        const QString path = folder + PathSeparator + entry.fileName();
        if (entry.isSymLink() && entry.isDir())
            continue; // never followed: a link to an ancestor would loop for ever
        if (entry.isDir())
            gatherFiles(path, files);
        else if (entry.isFile())
            files.append(path);
    }
}

class BusyCursor
{
public:
    BusyCursor()
        : m_active(qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_active)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (m_active)
            QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_active;
};

} // namespace

bool DeleteFolderTree(const QString &folder)
{
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + PathSeparator;
    for (const QFileInfo &entry : allEntries(base)) {
        const QString path = base + entry.fileName();
        if (entry.isSymLink()) {
            // The link goes, its target stays untouched.
            if (!QFile::remove(path) && !QDir().rmdir(path))
                return false;
            continue;
        }
        // A read-only mark would block the delete (a folder needs write
        // permission for its entries to go).
        if (!entry.isWritable())
            QFile::setPermissions(path, entry.permissions() | QFileDevice::WriteOwner);
        if (entry.isDir()) {
            if (!DeleteFolderTree(path))
                return false;
        } else if (!QFile::remove(path)) {
            return false;
        }
    }
    return QDir().rmdir(folder);
}

QStringList ListSubfolders(const QString &path)
{
    const BusyCursor busy;
    qsizetype end = path.size();
    while (end > 0 && path[end - 1] != QLatin1Char('/') && path[end - 1] != QLatin1Char('\\'))
        --end;
    // No separator at all names the current folder, as a bare mask would.
    return listSubfoldersOf(end > 0 ? path.left(end) : QStringLiteral("."));
}

QStringList ListPlainSubfolders(const QString &folder)
{
    return listSubfoldersOf(folder);
}

QStringList ListFiles(const QString &folder)
{
    QString base = folder;
    if (!base.endsWith(PathSeparator))
        base += PathSeparator;
    QStringList names;
    for (const QFileInfo &entry : allEntries(base)) {
        // isFile() is true for regular files and links to them only.
        if (entry.isFile() && !isHiddenName(entry.fileName()))
            names.append(entry.fileName());
    }
    return names;
}

void CopyFolder(const QString &source, const QString &destination)
{
    const QString target = destination + PathSeparator + FileNamePart(source);
    QDir().mkdir(target);
    for (const QString &name : ListFiles(source + PathSeparator))
        copyReplacing(source + PathSeparator + name, target + PathSeparator + name);
}

void CopyFolderContents(const QString &source, const QString &destination)
{
    QStringList files;
    gatherFiles(source, files);
    if (files.isEmpty() || !QFileInfo(destination).isDir())
        return;
    const QString top = destination + PathSeparator + SanitizeFileName(FileNamePart(source));
    for (const QString &file : files) {
        const QString target = top + file.mid(source.size());
        // The destination exists, so this only creates the levels below it.
        QDir().mkpath(FolderPart(target));
        copyReplacing(file, target);
    }
}

} // namespace shell
