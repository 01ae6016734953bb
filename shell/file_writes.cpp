#include "file_writes.h"

#include "folders.h"
#include "formkit/guard.h"
#include "globals.h"
#include "language.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <algorithm>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

namespace shell {

namespace {

std::mutex changesLock;
std::vector<FolderChanges *> &activeChanges()
{
    static std::vector<FolderChanges *> changes;
    return changes;
}

// The test's full disk: the write of this number (counted from 1), 0 for none.
std::atomic<int> fullDiskAt{0};
std::atomic<int> writesCounted{0};
std::atomic<bool> fullDiskReached{false};

bool diskFull(int error)
{
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC;
}

formkit::Error diskFullError(const QString &folder)
{
    return formkit::Error(UiText(QStringLiteral("MDiscoCheo")) + QLatin1Char('\n') + folder);
}

[[noreturn]] void writeFailed(const QString &path, bool full)
{
    if (full)
        throw diskFullError(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    throw formkit::Error(UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        errno = error.value();
    return !error;
}

bool exists(const QString &path)
{
    std::error_code error;
    return std::filesystem::symlink_status(std::filesystem::path(path.toStdU16String()), error)
                   .type() != std::filesystem::file_type::not_found &&
           !error;
}

// A second name for the file at path in the store, for its bytes to outlive a rename over it.
bool keepUnder(const QString &path, const QString &kept)
{
    std::error_code error;
    std::filesystem::create_hard_link(std::filesystem::path(path.toStdU16String()),
                                      std::filesystem::path(kept.toStdU16String()), error);
    if (error)
        errno = error.value();
    return !error;
}

} // namespace

namespace {

std::function<void(const QString &, const QString &)> &heldAtRename()
{
    static std::function<void(const QString &, const QString &)> held;
    return held;
}

// Whether folder lies below under (or is it).
bool below(const QString &folder, const QString &under)
{
    return !under.isEmpty() && (folder == under || folder.startsWith(under + QLatin1Char('/')));
}

// Where the parts of the files of folder are written: the program's working folder, when a rename
// from there into folder stays on one mounted file system (so it is atomic) and the preview
// server does not serve it; else empty, for beside the file. A part there lies outside every
// folder a server serves, so no server can send it, whatever its rules: PHP's built-in server has
// none. Decided once a folder.
QString partsFolderFor(const QString &folder)
{
    static std::mutex lock;
    static QHash<QString, QString> decided;
    const QString work = WorkFolder();
    const std::lock_guard<std::mutex> held(lock);
    const QString key = work + QLatin1Char('\n') + folder;
    if (const auto found = decided.constFind(key); found != decided.cend())
        return *found;
    QString parts;
    const QString workPath = QFileInfo(work).canonicalFilePath();
    const QString folderPath = QFileInfo(folder).canonicalFilePath();
    const QString served = ServerFolder.trimmed().isEmpty() ? QString() : QFileInfo(ServerFolder).canonicalFilePath();
    if (!ProgramFolder.isEmpty() && !workPath.isEmpty() && !folderPath.isEmpty() && !below(workPath, folderPath) &&
        !below(workPath, served)) {
        const QStorageInfo workDisk(workPath);
        const QStorageInfo folderDisk(folderPath);
        // One mount point, and one file system below it: a btrfs subvolume shares its parent's
        // mount but not its device number, and a rename between the two fails.
        struct stat workStat {};
        struct stat folderStat {};
        if (workDisk.isValid() && folderDisk.isValid() && workDisk.rootPath() == folderDisk.rootPath() &&
            workDisk.device() == folderDisk.device() && ::stat(QFile::encodeName(workPath).constData(), &workStat) == 0 &&
            ::stat(QFile::encodeName(folderPath).constData(), &folderStat) == 0 && workStat.st_dev == folderStat.st_dev)
            parts = workPath + QStringLiteral("/.htparts");
    }
    if (!workPath.isEmpty() && !folderPath.isEmpty())
        decided.insert(key, parts);
    return parts;
}

} // namespace

bool OpenPartBeside(const QString &to, QFile &part)
{
    const QFileInfo target(to);
    const QString parts = partsFolderFor(target.absolutePath());
    if (!parts.isEmpty() && !QFileInfo(parts).isDir())
        QDir().mkpath(parts);
    bool away = !parts.isEmpty() && QFileInfo(parts).isDir();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Beside the file (another disk than the working folder's), a name the servers refuse to
        // send (Apache's stock rules deny ".ht*", nginx's as the README writes them every hidden
        // name), that no handler runs, and that nobody can guess while it is there: a script's
        // part holds its settings, and PHP's built-in server refuses nothing.
        const QString name = QStringLiteral(".htpart-") + target.fileName() + QLatin1Char('-');
        part.setFileName(
            away ? parts + QLatin1Char('/') + name + QString::number(attempt)
                 : target.absolutePath() + QLatin1Char('/') + name +
                       QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, QLatin1Char('0')));
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
#ifdef Q_OS_UNIX
            // Made away from its folder, the part takes the group a file made there would have
            // (a folder given to the web server's group passes it on to what is made in it).
            struct stat folder;
            if (away && ::stat(QFile::encodeName(target.absolutePath()).constData(), &folder) == 0 &&
                (folder.st_mode & S_ISGID) && ::fchown(part.handle(), uid_t(-1), folder.st_gid) != 0) {
                // Not one of that group: the part is made beside the file, which gives it.
                part.close();
                part.remove();
                away = false;
                continue;
            }
#endif
            if (target.exists() && !part.setPermissions(target.permissions())) {
                part.close();
                part.remove();
                return false;
            }
            return true;
        }
        if (!part.exists())
            return false;
    }
    return false;
}

bool PutPartInPlace(QFile &part, const QString &to)
{
    if (part.isOpen())
        part.close();
    if (heldAtRename())
        heldAtRename()(part.fileName(), to);
    if (!FolderChanges::noteWrite(to) || !renameOver(part.fileName(), to)) {
        const int error = errno;
        part.remove();
        errno = error;
        return false;
    }
    return true;
}

bool FailedForFullDisk(const QFile &part)
{
    return part.error() == QFileDevice::ResourceError || diskFull(errno);
}

bool FullDiskAtThisWrite()
{
    if (fullDiskAt.load() == 0 || ++writesCounted != fullDiskAt.load())
        return false;
    fullDiskReached = true;
    return true;
}

void NoteCopyFailed(const QString &to, bool fullDisk)
{
    if (!fullDisk)
        return;
    const QString folder = QDir::toNativeSeparators(QFileInfo(to).absolutePath());
    const std::lock_guard<std::mutex> lock(changesLock);
    for (FolderChanges *changes : activeChanges())
        if (changes->m_active && changes->m_diskFilled.isEmpty())
            changes->m_diskFilled = folder;
}

void FolderChanges::refuseIfDiskFilled() const
{
    QString folder;
    {
        const std::lock_guard<std::mutex> lock(changesLock);
        folder = m_diskFilled;
    }
    if (!folder.isEmpty())
        throw diskFullError(folder);
}

void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    // Not synced to disk: a publication writes hundreds of files, and a sync per file would make
    // it wait for the disk each time. The rename is what keeps a reader from a part.
    QFile part;
    if (!OpenPartBeside(path, part))
        writeFailed(path, diskFull(errno));
    bool written;
    bool full;
    if (FullDiskAtThisWrite()) {
        part.write(bytes.left(bytes.size() / 2));
        written = false;
        full = true;
    } else {
        written = part.write(bytes) == bytes.size() && part.flush();
        full = FailedForFullDisk(part);
    }
    if (!written) {
        part.close();
        part.remove();
        writeFailed(path, full);
    }
    if (!PutPartInPlace(part, path))
        writeFailed(path, diskFull(errno));
}

FolderChanges::FolderChanges(QStringList folders, QString store)
    : m_store(QDir::cleanPath(store))
{
    for (const QString &folder : folders) {
        const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        m_folders << clean;
        m_foldersBefore.insert(clean);
        QDirIterator it(clean, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            m_foldersBefore.insert(QDir::cleanPath(it.next()));
    }
    const std::lock_guard<std::mutex> lock(changesLock);
    activeChanges().push_back(this);
}

FolderChanges::~FolderChanges()
{
    {
        const std::lock_guard<std::mutex> lock(changesLock);
        auto &changes = activeChanges();
        changes.erase(std::remove(changes.begin(), changes.end(), this), changes.end());
    }
    if (QFileInfo::exists(m_store))
        DeleteFolderTree(m_store);
}

bool FolderChanges::holds(const QString &path) const
{
    return std::any_of(m_folders.cbegin(), m_folders.cend(), [&path](const QString &folder) {
        return path.startsWith(folder + QLatin1Char('/'));
    });
}

QString FolderChanges::nextInStore()
{
    if (!QFileInfo::exists(m_store)) {
        // The store lies beside the folders it serves, so Apache is told to refuse the users'
        // files it keeps (nginx and the preview server refuse its hidden name).
        QFile rules(m_store + QStringLiteral("/.htaccess"));
        if (!QDir().mkpath(m_store) || !rules.open(QIODevice::WriteOnly) ||
            rules.write("Require all denied\n") < 0 || !rules.flush()) {
            rules.close();
            DeleteFolderTree(m_store);
            return {};
        }
    }
    return m_store + QLatin1Char('/') + QString::number(m_steps.size());
}

bool FolderChanges::note(const QString &path)
{
    if (m_noted.count(path))
        return true;
    if (!exists(path)) {
        m_steps.push_back({Change::Made, path, {}});
    } else {
        const QString kept = nextInStore();
        if (kept.isEmpty() || !keepUnder(path, kept))
            return false;
        m_steps.push_back({Change::Replaced, path, kept});
    }
    m_noted.insert(path);
    return true;
}

bool FolderChanges::setAside(const QString &path)
{
    const QString kept = nextInStore();
    if (kept.isEmpty() || !renameOver(path, kept))
        return false;
    m_steps.push_back({Change::Removed, path, kept});
    // What is written there from now on is new, whatever stood there before.
    for (auto it = m_noted.begin(); it != m_noted.end();)
        it = *it == path || it->startsWith(path + QLatin1Char('/')) ? m_noted.erase(it)
                                                                    : std::next(it);
    return true;
}

bool FolderChanges::noteWrite(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const std::lock_guard<std::mutex> lock(changesLock);
    for (FolderChanges *changes : activeChanges())
        if (changes->m_active && changes->holds(clean) && !changes->note(clean))
            return false;
    return true;
}

bool RemovePublished(const QString &path)
{
    if (!exists(path))
        return true;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    {
        const std::lock_guard<std::mutex> lock(changesLock);
        for (FolderChanges *changes : activeChanges())
            if (changes->m_active && changes->holds(clean))
                return changes->setAside(clean);
    }
    const QFileInfo entry(path);
    return entry.isDir() && !entry.isSymLink() ? DeleteFolderTree(path) : QFile::remove(path);
}

bool FolderChanges::putBack()
{
    const std::lock_guard<std::mutex> lock(changesLock);
    m_active = false;
    bool whole = true;
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
        const QFileInfo now(step->path);
        const bool folder = now.isDir() && !now.isSymLink();
        switch (step->change) {
        case Change::Made:
            if (exists(step->path))
                whole = QFile::remove(step->path) && whole;
            break;
        case Change::Replaced:
            whole = renameOver(step->kept, step->path) && whole;
            break;
        case Change::Removed:
            // What stands there now was made since.
            if (exists(step->path) &&
                !(folder ? DeleteFolderTree(step->path) : QFile::remove(step->path)))
                whole = false;
            whole = renameOver(step->kept, step->path) && whole;
            break;
        }
    }
    // The folders made since, the deepest first; one that still holds something stays.
    QStringList made;
    for (const QString &folder : m_folders) {
        QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString found = QDir::cleanPath(it.next()); !m_foldersBefore.count(found))
                made << found;
    }
    std::sort(made.begin(), made.end(), [](const QString &a, const QString &b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (const QString &folder : made)
        QDir().rmdir(folder);
    m_steps.clear();
    m_noted.clear();
    return whole;
}

HeldAtRename::HeldAtRename(std::function<void(const QString &part, const QString &to)> hold)
{
    heldAtRename() = std::move(hold);
}

HeldAtRename::~HeldAtRename()
{
    heldAtRename() = nullptr;
}

void RemoveLeftParts()
{
    if (ProgramFolder.isEmpty())
        return;
    if (const QString parts = WorkFolder() + QStringLiteral("/.htparts"); QFileInfo(parts).isDir())
        DeleteFolderTree(parts);
}

bool IsLeftPart(const QString &name)
{
    static const QRegularExpression part(QStringLiteral("^\\.htpart-.+-([0-9]+|[0-9a-f]{16})$"));
    return part.match(name).hasMatch();
}

FullDiskAtWrite::FullDiskAtWrite(int nth)
{
    writesCounted = 0;
    fullDiskReached = false;
    fullDiskAt = nth;
}

FullDiskAtWrite::~FullDiskAtWrite()
{
    fullDiskAt = 0;
}

bool FullDiskAtWrite::reached() const
{
    return fullDiskReached;
}

} // namespace shell
