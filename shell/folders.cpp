#include "folders.h"

#include "globals.h"
#include "paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
void replaceFile(const QString &from, const QString &to)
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

#ifdef Q_OS_LINUX
// A tree copy at the cost of "cp -r": the source is listed once (the entry types come with
// the listing), each folder is made once and only when a file goes into it, and a file in a
// folder this copy made is created outright, with its bytes copied by the kernel. Only in a
// folder that was there already does a file of the same name cost a look and a removal.

// A folder of the source tree and the files directly in it; parent indexes the list, and
// relative is its path below the top, ending in "/" (empty for the top).
struct SourceFolder
{
    int parent;
    QByteArray relative;
    std::vector<QByteArray> files;
};

using NameSet = QSet<QByteArray>;

// Lists the folder open as fd (closed here) and the folders below it, in pre-order, without
// the files and folders whose paths below the top leaveOut holds.
void listTree(int fd, int parent, const QByteArray &name, const NameSet &leaveOut,
              std::vector<SourceFolder> &folders)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    const int index = int(folders.size());
    folders.push_back(
        {parent, parent < 0 ? QByteArray() : folders[parent].relative + name + '/', {}});
    std::vector<QByteArray> subfolders;
    while (const dirent *entry = ::readdir(dir)) {
        const char *entryName = entry->d_name;
        if (entryName[0] == '.' &&
            (entryName[1] == 0 || (entryName[1] == '.' && entryName[2] == 0)))
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat status;
            if (type == DT_UNKNOWN) {
                if (::fstatat(::dirfd(dir), entryName, &status, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISDIR(status.st_mode)   ? DT_DIR
                       : S_ISLNK(status.st_mode) ? DT_LNK
                       : S_ISREG(status.st_mode) ? DT_REG
                                                 : 0;
            }
            // A link counts as the file it names; a link to a folder is never followed, as
            // a link to an ancestor would loop for ever.
            if (type == DT_LNK)
                type = ::fstatat(::dirfd(dir), entryName, &status, 0) == 0 &&
                               S_ISREG(status.st_mode)
                           ? DT_REG
                           : 0;
        }
        if ((type == DT_REG || type == DT_DIR) && !leaveOut.isEmpty() &&
            leaveOut.contains(folders[index].relative + entryName))
            continue;
        if (type == DT_REG)
            folders[index].files.emplace_back(entryName);
        else if (type == DT_DIR)
            subfolders.emplace_back(entryName);
    }
    for (const QByteArray &subfolder : subfolders) {
        const int sub = ::openat(::dirfd(dir), subfolder.constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0)
            listTree(sub, index, subfolder, leaveOut, folders);
    }
    ::closedir(dir);
}

// Copies the bytes of in to out; false on a read or write error.
bool copyBytes(int in, int out, off_t size, std::vector<char> &buffer)
{
    off_t copied = 0;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t(1) << 30, 0);
        if (n > 0) {
            copied += n;
            if (copied >= size) // the size fstat gave: one call fewer than reading to the end
                return true;
            continue;
        }
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        // Some file systems refuse it: the bytes then pass through here.
        if (copied == 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                            errno == EOPNOTSUPP || errno == EPERM))
            break;
        return false;
    }
    buffer.resize(std::size_t(1) << 17);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t written = 0; written < n;) {
            const ssize_t w = ::write(out, buffer.data() + written, std::size_t(n - written));
            if (w > 0)
                written += w;
            else if (w == 0 || errno != EINTR)
                return false;
        }
    }
}

// Copies the file name of folder in into folder out. In a folder this copy made the name is
// free; elsewhere a file of that name is replaced (removed first, so that a link there is
// replaced rather than written through), unless it is the source itself. A copy that fails
// leaves no part of itself behind.
void copyOneFile(int in, int out, const char *name, bool fresh, std::vector<char> &buffer)
{
    const int from = ::openat(in, name, O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return;
    struct stat status;
    if (::fstat(from, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(from);
        return;
    }
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int to = ::openat(out, name, flags, S_IRUSR | S_IWUSR);
    if (to < 0 && errno == EEXIST && !fresh) {
        struct stat target;
        const bool itself = ::fstatat(out, name, &target, 0) == 0 &&
                            target.st_dev == status.st_dev && target.st_ino == status.st_ino;
        if (!itself && ::unlinkat(out, name, 0) == 0)
            to = ::openat(out, name, flags, S_IRUSR | S_IWUSR);
    }
    if (to < 0) {
        ::close(from);
        return;
    }
    // The source's permissions whatever the process's mask, as QFile::copy keeps them.
    const bool copied = ::fchmod(to, status.st_mode & 07777) == 0 &&
                        copyBytes(from, to, status.st_size, buffer);
    ::close(from);
    if (::close(to) != 0 || !copied)
        ::unlinkat(out, name, 0);
}

void copyTree(const QByteArray &source, const QByteArray &destination, const QByteArray &top,
              const NameSet &leaveOut)
{
    const int root = ::open(source.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return;
    // The whole listing comes first, so that a copy into the source's own tree never sees
    // what it writes.
    std::vector<SourceFolder> folders;
    listTree(root, -1, {}, leaveOut, folders);
    struct stat status;
    if (::stat(destination.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return;

    // Each folder's paths, and whether this copy made it (1), found it (2) or could not make
    // it (-1); 0 until a file needs it.
    std::vector<QByteArray> sources(folders.size()), targets(folders.size());
    std::vector<signed char> made(folders.size(), 0);
    for (std::size_t k = 0; k < folders.size(); ++k) {
        const SourceFolder &folder = folders[k];
        sources[k] = source + '/' + folder.relative;
        targets[k] = top + '/' + folder.relative;
    }
    const auto make = [&](auto &self, int k) -> bool {
        if (made[k] == 0) {
            const int parent = folders[k].parent;
            if (parent >= 0 && !self(self, parent))
                made[k] = -1;
            else if (::mkdir(targets[k].constData(), 0777) == 0)
                made[k] = 1;
            else
                made[k] = errno == EEXIST && ::stat(targets[k].constData(), &status) == 0 &&
                                  S_ISDIR(status.st_mode)
                              ? 2
                              : -1;
        }
        return made[k] > 0;
    };

    std::vector<char> buffer;
    for (std::size_t k = 0; k < folders.size(); ++k) {
        if (folders[k].files.empty() || !make(make, int(k)))
            continue;
        const int in = ::open(sources[k].constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int out = ::open(targets[k].constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (in >= 0 && out >= 0)
            for (const QByteArray &file : folders[k].files)
                copyOneFile(in, out, file.constData(), made[k] == 1, buffer);
        if (in >= 0)
            ::close(in);
        if (out >= 0)
            ::close(out);
    }
}

// Removes every entry of the folder open as fd (closed here), the folders below it first; a
// link goes as a link, its target untouched. The entry types come with the listing, so an
// entry costs one call. False at the first entry that cannot be removed.
bool emptyFolder(int fd)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    // The listing is read whole before anything goes, as removing entries while reading it
    // may skip some.
    std::vector<std::pair<QByteArray, unsigned char>> entries;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        entries.emplace_back(name, entry->d_type);
    }
    const int at = ::dirfd(dir);
    bool opened = false;
    // A folder without write permission would keep its entries: it is opened up once.
    const auto remove = [&](const QByteArray &name, int flags) {
        if (::unlinkat(at, name.constData(), flags) == 0)
            return true;
        struct stat status;
        if (errno != EACCES || opened || ::fstat(at, &status) != 0 ||
            ::fchmod(at, (status.st_mode & 07777) | S_IWUSR) != 0)
            return false;
        opened = true;
        return ::unlinkat(at, name.constData(), flags) == 0;
    };
    bool removed = true;
    for (const auto &[name, listedType] : entries) {
        unsigned char type = listedType;
        if (type == DT_UNKNOWN) {
            struct stat status;
            type = ::fstatat(at, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISDIR(status.st_mode)
                       ? DT_DIR
                       : DT_REG;
        }
        if (type == DT_DIR) {
            const int sub =
                ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            removed = sub >= 0 && emptyFolder(sub) && remove(name, AT_REMOVEDIR);
        } else {
            removed = remove(name, 0);
        }
        if (!removed)
            break;
    }
    ::closedir(dir);
    return removed;
}
#endif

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
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && !emptyFolder(fd))
        return false;
    return QDir().rmdir(folder);
#else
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
#endif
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
        replaceFile(source + PathSeparator + name, target + PathSeparator + name);
}

void CopyFolderContents(const QString &source, const QString &destination)
{
    CopyFolderContents(source, destination, {});
}

void CopyFolderContents(const QString &source, const QString &destination,
                        const QStringList &leaveOut)
{
    const QString top = destination + PathSeparator + SanitizeFileName(FileNamePart(source));
#ifdef Q_OS_LINUX
    // Resources live only in the program, where the file system cannot see them.
    if (!source.startsWith(QLatin1Char(':'))) {
        NameSet left;
        for (const QString &path : leaveOut)
            left.insert(QFile::encodeName(path));
        copyTree(QFile::encodeName(source), QFile::encodeName(destination),
                 QFile::encodeName(top), left);
        return;
    }
#endif
    QStringList files;
    gatherFiles(source, files);
    if (files.isEmpty() || !QFileInfo(destination).isDir())
        return;
    for (const QString &file : files) {
        const QString relative = file.mid(source.size() + 1);
        if (std::any_of(leaveOut.begin(), leaveOut.end(), [&relative](const QString &path) {
                return relative == path || relative.startsWith(path + QLatin1Char('/'));
            }))
            continue;
        const QString target = top + file.mid(source.size());
        // The destination exists, so this only creates the levels below it.
        QDir().mkpath(FolderPart(target));
        replaceFile(file, target);
    }
}

} // namespace shell
