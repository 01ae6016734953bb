#include "file_writes.h"

#include "folders.h"
#include "formkit/guard.h"
#include "language.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

[[noreturn]] void writeFailed(const QString &path, bool full)
{
    if (full)
        throw formkit::Error(UiText(QStringLiteral("MDiscoCheo")) + QLatin1Char('\n') +
                             QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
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
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0;
#else
    std::error_code error;
    std::filesystem::copy_file(std::filesystem::path(path.toStdU16String()),
                               std::filesystem::path(kept.toStdU16String()), error);
    return !error;
#endif
}

} // namespace

bool OpenPartBeside(const QString &to, QFile &part)
{
    const QFileInfo target(to);
    for (int attempt = 0; attempt < 100; ++attempt) {
        part.setFileName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                         QStringLiteral(".part") + QString::number(attempt));
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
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
    if (!FolderChanges::noteWrite(to) || !renameOver(part.fileName(), to)) {
        const int error = errno;
        part.remove();
        errno = error;
        return false;
    }
    return true;
}

void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    // Not synced to disk: a publication writes hundreds of files, and a sync per file would make
    // it wait for the disk each time. The rename is what keeps a reader from a part.
    QFile part;
    if (!OpenPartBeside(path, part))
        writeFailed(path, diskFull(errno));
    const bool failHere = fullDiskAt.load() != 0 && ++writesCounted == fullDiskAt.load();
    bool written;
    bool full;
    if (failHere) {
        fullDiskReached = true;
        part.write(bytes.left(bytes.size() / 2));
        written = false;
        full = true;
    } else {
        written = part.write(bytes) == bytes.size() && part.flush();
        full = part.error() == QFileDevice::ResourceError || diskFull(errno);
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

bool FolderChanges::note(const QString &path)
{
    if (m_kept.count(path) || m_made.count(path))
        return true;
    if (!exists(path)) {
        m_made.insert(path);
        return true;
    }
    if (!QFileInfo::exists(m_store) && !QDir().mkpath(m_store))
        return false;
    const QString kept = m_store + QLatin1Char('/') + QString::number(m_kept.size());
    if (!keepUnder(path, kept))
        return false;
    m_kept.emplace(path, kept);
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

bool FolderChanges::putBack()
{
    const std::lock_guard<std::mutex> lock(changesLock);
    m_active = false;
    bool whole = true;
    for (const auto &[path, kept] : m_kept)
        whole = renameOver(kept, path) && whole;
    for (const QString &path : m_made)
        if (exists(path))
            whole = QFile::remove(path) && whole;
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
    m_kept.clear();
    m_made.clear();
    return whole;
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
