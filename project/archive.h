#pragma once

// The project archive on libzip. A project file comes from anywhere, so the
// reader trusts nothing in it: it checks the whole directory before a single
// byte is written, refuses entry names that could leave the folder they are
// unpacked into, links and other special entries, and archives that would
// unpack to far more than they hold. The writer never replaces a file until
// the new archive is complete.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct zip;

namespace project {

// What went wrong with an archive; each has its own interface text.
enum class ArchiveProblem {
    None,
    NotArchive,  // not a ZIP archive, or a damaged or truncated one
    UnsafeEntry, // a name that leaves the unpack folder, a link, a special file
    TooLarge,    // would unpack to more than the limits allow
    WriteFailed, // unpacking could not write a file
};

struct ArchiveLimits
{
    qint64 maxEntries = 100000;
    // The unpacked size may not pass this many bytes, nor ratio times the
    // archive's own size plus floorBytes (a bomb unpacks to thousands of
    // times its size; real projects hold mostly media that barely shrink).
    qint64 maxTotalBytes = qint64(16) * 1024 * 1024 * 1024;
    qint64 ratio = 200;
    qint64 floorBytes = qint64(64) * 1024 * 1024;
};

struct ArchiveEntry
{
    QString name;
    qint64 size = 0;
    qint64 compressedSize = 0;
    bool directory = false;
    quint64 index = 0;
};

// True for a relative name of plain parts joined by "/": not empty, no
// leading "/", no "\", no drive letter, no control character, no part that
// is empty, "." or "..". A final "/" (a folder entry) is allowed.
bool IsSafeEntryName(const QString &name);

// A top-level name "#key#file" or "#key#sub#file" split into its media key,
// sub-key (empty when none) and file name. Nothing when the name does not
// have that form or a part is empty, "." or "..", or holds "/" or "\".
struct MediaName
{
    QString key;
    QString subKey;
    QString fileName;
};
std::optional<MediaName> ParseMediaName(const QString &name);

class ArchiveReader
{
public:
    ArchiveReader() = default;
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;

    // Opens the archive and checks its whole directory against limits.
    ArchiveProblem open(const QString &path, const ArchiveLimits &limits = {});
    // What the last failure was about (an entry name, a libzip message).
    QString detail() const { return m_detail; }
    // Entries left out of an archive that opened: media names whose key,
    // sub-key or file name is empty, "." or "..". They are never unpacked.
    const QStringList &skipped() const { return m_skipped; }

    const QList<ArchiveEntry> &entries() const { return m_entries; }
    const ArchiveEntry *find(const QString &name) const;
    qint64 totalSize() const;

    // The content of one entry; nothing when it is missing, larger than
    // maxBytes or cannot be read whole.
    std::optional<QByteArray> read(const QString &name, qint64 maxBytes);

    // Writes every entry below folder (which must exist), entry paths with "/"
    // becoming sub-folders. entryDone runs after each entry with the count so
    // far. Writes no entry larger than it says it is.
    ArchiveProblem extractAll(const QString &folder,
                              const std::function<void(int done)> &entryDone = {});

private:
    ArchiveProblem openChecked(const QString &path, const ArchiveLimits &limits);
    bool readEntry(const ArchiveEntry &entry,
                   const std::function<bool(const char *, qint64)> &sink);
    zip *m_zip = nullptr;
    QList<ArchiveEntry> m_entries;
    QString m_detail;
    QStringList m_skipped;
};

struct ArchiveInput
{
    QString sourcePath;
    QString archiveName;
};

// Whether an entry is kept as it is: pictures, sounds and videos that are
// compressed already (deflating them again costs time and saves nothing).
bool StoredUncompressed(const QString &archiveName);

// Writes the archive with the entries in order, under a temporary name beside
// target, and puts it in target's place only when it is complete. On failure
// the previous target is untouched and error says why.
bool WriteArchive(const QString &target, const QList<ArchiveInput> &inputs, QString *error);

} // namespace project
