/*
 * Resolves libzip with dlopen on first use, then reads ZIP archives for ArchiveReader and builds
 * new ones for WriteArchive. Reading runs through openChecked, which walks the directory and fills
 * the entry list that find, read and extractAll rely on later, so open has to succeed before they
 * have something to give. Writing deflates suitable files on worker threads, hands the results to
 * libzip as Deflated sources, and lets zip_close push the finished archive through
 * BufferedArchiveFile into a temporary file that is renamed over the target. Calls to libzip go
 * through the shared table behind zipLibrary(), whose pointers may be used once
 * zipLibraryFailure() has returned an empty string.
 */
#include "archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace project {

namespace {

// libzip is loaded when an archive is first opened or written: linked to the
// program, it and the cryptography library it needs would be loaded and
// relocated at every start, for a window that has no archive to handle yet.
#define PLEXON_ZIP_FUNCTIONS(F)                                                                    \
    F(zip_close)                                                                                   \
    F(zip_discard)                                                                                 \
    F(zip_error_fini)                                                                              \
    F(zip_error_init)                                                                              \
    F(zip_error_init_with_code)                                                                    \
    F(zip_error_set)                                                                               \
    F(zip_error_strerror)                                                                          \
    F(zip_error_to_data)                                                                           \
    F(zip_fclose)                                                                                  \
    F(zip_file_add)                                                                                \
    F(zip_file_get_error)                                                                          \
    F(zip_file_get_external_attributes)                                                            \
    F(zip_fopen_index)                                                                             \
    F(zip_fread)                                                                                   \
    F(zip_get_error)                                                                               \
    F(zip_get_num_entries)                                                                         \
    F(zip_open)                                                                                    \
    F(zip_open_from_source)                                                                        \
    F(zip_set_file_compression)                                                                    \
    F(zip_source_file)                                                                             \
    F(zip_source_free)                                                                             \
    F(zip_source_function_create)                                                                  \
    F(zip_source_make_command_bitmap)                                                              \
    F(zip_stat_index)                                                                              \
    F(zip_stat_init)

// One function pointer per name in the list above, typed from the declarations in zip.h, so calls
// are type-checked although nothing is linked.
struct ZipLibrary
{
// F(zip_close), for example, turns into a member zip_close of type decltype(&::zip_close). The
// leading :: is needed because the member has the same name as the function it is typed from.
#define PLEXON_ZIP_MEMBER(name) decltype(&::name) name = nullptr;
    PLEXON_ZIP_FUNCTIONS(PLEXON_ZIP_MEMBER)
#undef PLEXON_ZIP_MEMBER
    // Why it could not be loaded; empty once it is.
    QString failure;
};

// Stops at the first symbol that is missing and returns with failure set. The pointers after it
// are then still null, which is why callers look at failure before they call through the table.
ZipLibrary loadZipLibrary()
{
    ZipLibrary library;
    // RTLD_NOW makes an unresolved dependency show up here instead of in the middle of a later
    // call. The handle stays open, since the pointers are valid only as long as the library is
    // loaded.
    void *handle = dlopen(PLEXON_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        library.failure = QString::fromLocal8Bit(dlerror());
        return library;
    }
#define PLEXON_ZIP_RESOLVE(name)                                                                   \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                      \
    if (!library.name) {                                                                           \
        library.failure = QStringLiteral(PLEXON_LIBZIP_SONAME " lacks " #name);                    \
        return library;                                                                            \
    }
    PLEXON_ZIP_FUNCTIONS(PLEXON_ZIP_RESOLVE)
#undef PLEXON_ZIP_RESOLVE
    return library;
}

const ZipLibrary &zipLibrary()
{
    // Initialised once, even when several threads arrive together, which matters because
    // deflateFile runs on workers. A failed load is remembered too and is not tried again.
    static const ZipLibrary library = loadZipLibrary();
    return library;
}

// Empty when libzip is there to use, else why not.
QString zipLibraryFailure()
{
    return zipLibrary().failure;
}

// ZIP_SOURCE_GET_ARGS through the loaded library: the arguments of a source
// command, or null (and the error set) when they are too short.
template<typename Arguments>
Arguments *sourceArguments(void *data, zip_uint64_t length, zip_error_t *error)
{
    // The length has to be checked before the cast: reading a struct from a shorter block would
    // run past its end.
    if (length < sizeof(Arguments)) {
        zipLibrary().zip_error_set(error, ZIP_ER_INVAL, 0);
        return nullptr;
    }
    return static_cast<Arguments *>(data);
}

QString zipErrorText(int code)
{
    // The message may live inside the error object, so it is copied into a QString before
    // zip_error_fini releases it.
    zip_error_t error;
    zipLibrary().zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zipLibrary().zip_error_strerror(&error));
    zipLibrary().zip_error_fini(&error);
    return text;
}

QString archiveErrorText(zip_t *archive)
{
    // Needs an archive that is still alive; callers fetch the text before they discard it.
    return QString::fromUtf8(zipLibrary().zip_error_strerror(zipLibrary().zip_get_error(archive)));
}

// Separators are looked for because ParseMediaName splits only at "#". From "#a#b/c" it gets the
// file name "b/c", which is refused here.
bool isBadPart(const QString &part)
{
    return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") ||
           part.contains(QLatin1Char('/')) || part.contains(QLatin1Char('\\'));
}

// Unix file type bits of an entry written on a Unix system; 0 when unknown.
unsigned entryFileType(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zipLibrary().zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return 0;
    if (system != ZIP_OPSYS_UNIX)
        return 0;
    // On Unix the upper 16 bits of the attributes hold the file mode. For a symbolic link with
    // attributes 0xA1FF0000 the shift gives 0xA1FF and the mask 0xA000, which is S_IFLNK.
    return (attributes >> 16) & S_IFMT;
}

// The archive being written, as a libzip source that offers only what
// writing a new archive needs. libzip writes in pieces of a few KiB; gathered
// here into large writes, a project of hundreds of media files costs a few
// hundred system calls instead of tens of thousands.
class BufferedArchiveFile
{
public:
    // Only records the path; the file is opened when libzip sends ZIP_SOURCE_BEGIN_WRITE.
    explicit BufferedArchiveFile(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        zipLibrary().zip_error_init(&m_error);
    }
    // Closes the descriptor if neither a commit nor a rollback has done so.
    ~BufferedArchiveFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        zipLibrary().zip_error_fini(&m_error);
    }
    BufferedArchiveFile(const BufferedArchiveFile &) = delete;
    BufferedArchiveFile &operator=(const BufferedArchiveFile &) = delete;

    // The source keeps a bare pointer to this object, so the object must stay at its address and
    // outlive the archive. That is also why copying is deleted.
    zip_source_t *source(zip_error_t *error)
    {
        return zipLibrary().zip_source_function_create(&BufferedArchiveFile::call, this, error);
    }

private:
    static constexpr size_t Capacity = size_t(1) << 20;

    static zip_int64_t call(void *self, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        return static_cast<BufferedArchiveFile *>(self)->run(data, length, command);
    }

    // Stores the error where ZIP_SOURCE_ERROR later picks it up, and returns the -1 that tells
    // libzip the command failed.
    zip_int64_t fail(int zipCode, int systemCode = 0)
    {
        zipLibrary().zip_error_set(&m_error, zipCode, systemCode);
        return -1;
    }

    // The rule kept across commands: the buffer's bytes follow directly on m_start, so the write
    // position libzip sees is m_start plus the buffer's size.
    zip_int64_t run(void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            // The argument list has no count; the -1 ends it.
            return zipLibrary().zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_WRITE,
                ZIP_SOURCE_COMMIT_WRITE, ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_SEEK_WRITE,
                ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
        case ZIP_SOURCE_STAT:
            // Nothing to read: the archive is made new.
            return fail(ZIP_ER_READ, ENOENT);
        case ZIP_SOURCE_ERROR:
            return zipLibrary().zip_error_to_data(&m_error, data, length);
        case ZIP_SOURCE_FREE:
            // Nothing to delete: the object belongs to the scope that created it, unlike a
            // Deflated entry.
            return 0;
        case ZIP_SOURCE_BEGIN_WRITE:
            // The temporary file exists already at this point, so O_TRUNC empties it; the mode
            // counts only if the file has to be created.
            m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            m_start = 0;
            m_buffer.clear();
            m_buffer.reserve(Capacity);
            return m_fd < 0 ? fail(ZIP_ER_OPEN, errno) : 0;
        case ZIP_SOURCE_WRITE: {
            const auto *bytes = static_cast<const char *>(data);
            // Makes room before adding. With 1,040,000 bytes gathered and 10,000 arriving, the sum
            // passes the capacity of 1,048,576, so the gathered bytes are written first and the
            // new ones start an empty buffer.
            if (m_buffer.size() + length > Capacity && !flush())
                return -1;
            // A piece this large goes straight to the file. The buffer is empty by now, because
            // with even one byte in it the sum above would have passed Capacity and flushed it, so
            // the order of bytes is kept.
            if (length >= Capacity) {
                if (!writeAt(bytes, length, m_start))
                    return -1;
                m_start += zip_int64_t(length);
            } else {
                m_buffer.insert(m_buffer.end(), bytes, bytes + length);
            }
            return zip_int64_t(length);
        }
        case ZIP_SOURCE_TELL_WRITE:
            return m_start + zip_int64_t(m_buffer.size());
        case ZIP_SOURCE_SEEK_WRITE: {
            auto *seek = sourceArguments<zip_source_args_seek_t>(data, length, &m_error);
            // Flushing comes first because the gathered bytes belong at the old position. It also
            // makes m_start the true position for SEEK_CUR and lets fstat see the full size for
            // SEEK_END. With m_start 4096 and 100 bytes gathered, the flush moves m_start to 4196,
            // and a SEEK_CUR of -96 then lands on 4100.
            if (!seek || !flush())
                return -1;
            zip_int64_t base = 0;
            if (seek->whence == SEEK_CUR) {
                base = m_start;
            } else if (seek->whence == SEEK_END) {
                struct stat status;
                if (::fstat(m_fd, &status) != 0)
                    return fail(ZIP_ER_SEEK, errno);
                base = status.st_size;
            } else if (seek->whence != SEEK_SET) {
                return fail(ZIP_ER_INVAL);
            }
            if (base + seek->offset < 0)
                return fail(ZIP_ER_INVAL);
            m_start = base + seek->offset;
            return 0;
        }
        case ZIP_SOURCE_COMMIT_WRITE: {
            const bool flushed = flush();
            // The descriptor is closed even when the flush failed, and set to -1 so that the
            // destructor cannot close a number that may have been given to another file since. The
            // result of close counts as well, since some file systems report a failed write only
            // there.
            const int closed = ::close(m_fd);
            m_fd = -1;
            if (!flushed)
                return -1;
            return closed != 0 ? fail(ZIP_ER_WRITE, errno) : 0;
        }
        case ZIP_SOURCE_ROLLBACK_WRITE:
            // The gathered bytes are dropped, not flushed, as the file is deleted next.
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = -1;
            m_buffer.clear();
            ::unlink(m_path.constData());
            return 0;
        case ZIP_SOURCE_REMOVE:
            // A file that is gone already is what the command wanted, so ENOENT counts as success.
            if (::unlink(m_path.constData()) != 0 && errno != ENOENT)
                return fail(ZIP_ER_REMOVE, errno);
            return 0;
        default:
            return fail(ZIP_ER_OPNOTSUPP);
        }
    }

    // Repeats until everything is written, since pwrite may take less than it is offered. If
    // 600,000 of 1,048,576 bytes are taken, the next round offers the remaining 448,576 at an
    // offset 600,000 further on.
    bool writeAt(const char *bytes, size_t length, zip_int64_t offset)
    {
        while (length > 0) {
            const ssize_t written = ::pwrite(m_fd, bytes, length, off_t(offset));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                // A result of 0 sets no errno and is reported as a full disk; trying again could
                // loop forever.
                fail(ZIP_ER_WRITE, written < 0 ? errno : ENOSPC);
                return false;
            }
            bytes += written;
            length -= size_t(written);
            offset += written;
        }
        return true;
    }

    // On failure both the buffer and m_start are left as they were, so the position reported to
    // libzip does not change.
    bool flush()
    {
        if (m_buffer.empty())
            return true;
        if (!writeAt(m_buffer.data(), m_buffer.size(), m_start))
            return false;
        m_start += zip_int64_t(m_buffer.size());
        m_buffer.clear();
        return true;
    }

    QByteArray m_path;
    // -1 while no file is open.
    int m_fd = -1;
    zip_int64_t m_start = 0; // where the buffer's first byte goes in the file
    std::vector<char> m_buffer;
    // Set by fail and by sourceArguments, and handed to libzip on ZIP_SOURCE_ERROR.
    zip_error_t m_error;
};

// An entry deflated ahead of time, offered to libzip as data compressed
// already, which it copies as it is. Deflating the entries side by side on
// every core takes a fraction of deflating them one after another while
// libzip writes. The source owns it and deletes it when libzip frees the source.
struct Deflated
{
    // The compressed stream; size and crc below describe the bytes before compression, as a ZIP
    // directory wants them.
    QByteArray data;
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    time_t modified = 0;
    // Offset in data of the next byte to hand out; ZIP_SOURCE_OPEN sets it back to 0 so that the
    // entry can be read again from the start.
    zip_uint64_t read = 0;
    zip_error_t error;

    static zip_int64_t call(void *self, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto *entry = static_cast<Deflated *>(self);
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return zipLibrary().zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        case ZIP_SOURCE_OPEN:
            entry->read = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            // Never hands out more than is left; a count of 0 marks the end. For 10,000 bytes
            // asked for in blocks of 8192, the calls return 8192, 1808 and then 0.
            const zip_uint64_t count =
                std::min<zip_uint64_t>(length, zip_uint64_t(entry->data.size()) - entry->read);
            std::memcpy(data, entry->data.constData() + entry->read, count);
            entry->read += count;
            return zip_int64_t(count);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto *stat = sourceArguments<zip_stat_t>(data, length, &entry->error);
            if (!stat)
                return -1;
            zipLibrary().zip_stat_init(stat);
            // Declaring the method, the checksum and both sizes is what lets libzip take the data
            // as compressed already. Only fields named in valid are looked at, so a field added
            // below needs its flag here.
            stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD |
                          ZIP_STAT_CRC | ZIP_STAT_MTIME | ZIP_STAT_ENCRYPTION_METHOD;
            stat->size = entry->size;
            stat->comp_size = zip_uint64_t(entry->data.size());
            stat->comp_method = ZIP_CM_DEFLATE;
            stat->encryption_method = ZIP_EM_NONE;
            stat->crc = entry->crc;
            stat->mtime = entry->modified;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zipLibrary().zip_error_to_data(&entry->error, data, length);
        case ZIP_SOURCE_FREE:
            // The error is released before the entry that contains it, and the entry must not be
            // touched afterwards.
            zipLibrary().zip_error_fini(&entry->error);
            delete entry;
            return 0;
        default:
            zipLibrary().zip_error_set(&entry->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

// The file deflated at level 6 (as zip and zlib choose by default: libzip's
// own 9 takes twice as long for a file a few bytes shorter) with the raw
// stream ZIP entries hold; nothing when it cannot be read.
std::unique_ptr<Deflated> deflateFile(const QString &path)
{
    // Runs on worker threads and so touches nothing shared but the libzip table. Null does not
    // fail the whole write: WriteArchive then gives libzip the path of the file instead.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return nullptr;
    auto entry = std::make_unique<Deflated>();
    zipLibrary().zip_error_init(&entry->error);
    z_stream stream{};
    // The minus sign on the window bits is how zlib is asked for a raw stream, without its own
    // header and trailer.
    if (deflateInit2(&stream, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return nullptr;
    // deflateBound gives the largest size the result can have, so a single deflate call with
    // Z_FINISH is enough and no loop is needed. The uInt casts below rely on callers passing files
    // chosen under AheadEntryLimit, far below what 32 bits hold.
    entry->data.resize(qsizetype(deflateBound(&stream, uLong(bytes.size()))));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(entry->data.data());
    stream.avail_out = uInt(entry->data.size());
    const int result = deflate(&stream, Z_FINISH);
    // Cuts the buffer from the worst case to what was produced. deflateEnd runs before the result
    // is checked, so zlib's state is freed on both paths.
    entry->data.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return nullptr;
    entry->size = zip_uint64_t(bytes.size());
    // ZIP stores the CRC of the uncompressed content, hence bytes and not entry->data.
    entry->crc = zip_uint32_t(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.constData()),
                                      size_t(bytes.size())));
    entry->modified = time_t(QFileInfo(path).lastModified().toSecsSinceEpoch());
    return entry;
}

// Entries are deflated ahead only up to this size each and in all, so that
// a project of large sound files never holds them all in memory at once.
constexpr qint64 AheadEntryLimit = qint64(64) << 20;
// Counted in source bytes, before compression. Of nine files of 60 MiB the first eight make 480
// MiB and are taken; the ninth would make 540 and is left to libzip, while a later one of 20 MiB
// still fits.
constexpr qint64 AheadTotalLimit = qint64(512) << 20;

} // namespace

bool IsSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    // Refuses "C:file" as well as "C:/file", as both name a drive on Windows.
    if (name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter())
        return false;
    for (const QChar c : name)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    QString path = name;
    // Removes one "/" only, so "a/" passes while "a//" leaves "a/" and fails below on its empty
    // last part.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // split keeps empty parts, which is how a doubled separator is noticed: "a//b" gives "a", ""
    // and "b".
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

// For "#cat#front#a.png" the second "#" is at 4, so the key is "cat" and the rest "front#a.png",
// which splits at 5 into the sub-key "front" and the file "a.png". A further "#" stays in the file
// name: "#a#b#c#d" gives the file "c#d".
std::optional<MediaName> ParseMediaName(const QString &name)
{
    if (!name.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const qsizetype second = name.indexOf(QLatin1Char('#'), 1);
    if (second < 0)
        return std::nullopt;
    MediaName media;
    media.key = name.mid(1, second - 1);
    const QString rest = name.mid(second + 1);
    const qsizetype third = rest.indexOf(QLatin1Char('#'));
    if (third >= 0) {
        media.subKey = rest.left(third);
        media.fileName = rest.mid(third + 1);
        // Checked only in the three-part form, because in the two-part form an empty sub-key means
        // that there is none.
        if (isBadPart(media.subKey))
            return std::nullopt;
    } else {
        media.fileName = rest;
    }
    if (isBadPart(media.key) || isBadPart(media.fileName))
        return std::nullopt;
    return media;
}

ArchiveReader::~ArchiveReader()
{
    // zip_discard closes the archive without writing anything back.
    if (m_zip)
        zipLibrary().zip_discard(m_zip);
}

// Lets openChecked return from wherever a check fails and cleans up in one place. m_detail is
// kept, as the caller still needs it to explain the refusal.
ArchiveProblem ArchiveReader::open(const QString &path, const ArchiveLimits &limits)
{
    const ArchiveProblem problem = openChecked(path, limits);
    if (problem != ArchiveProblem::None) {
        // A refused archive offers nothing to read or unpack.
        if (m_zip)
            zipLibrary().zip_discard(m_zip);
        // With null here and no entries, read returns nothing and extractAll refuses to run.
        m_zip = nullptr;
        m_entries.clear();
        m_skipped.clear();
    }
    return problem;
}

ArchiveProblem ArchiveReader::openChecked(const QString &path, const ArchiveLimits &limits)
{
    // A reader may be opened again; the earlier archive goes first. Pointers that find returned
    // before this are no longer valid.
    if (m_zip) {
        zipLibrary().zip_discard(m_zip);
        m_zip = nullptr;
    }
    m_entries.clear();
    const QString failure = zipLibraryFailure();
    if (!failure.isEmpty()) {
        m_detail = failure;
        return ArchiveProblem::NotArchive;
    }
    m_detail.clear();
    m_skipped.clear();

    const QFileInfo info(path);
    if (!info.isFile()) {
        m_detail = path;
        return ArchiveProblem::NotArchive;
    }
    int code = 0;
    // ZIP_CHECKCONS makes libzip compare the directory with the entries' own headers and refuse an
    // archive where they disagree.
    m_zip = zipLibrary().zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS,
                                  &code);
    if (!m_zip) {
        m_detail = zipErrorText(code);
        return ArchiveProblem::NotArchive;
    }
    const zip_int64_t count = zipLibrary().zip_get_num_entries(m_zip, 0);
    if (count < 0) {
        m_detail = archiveErrorText(m_zip);
        return ArchiveProblem::NotArchive;
    }
    if (count > limits.maxEntries) {
        m_detail = QString::number(count);
        return ArchiveProblem::TooLarge;
    }

    // With the default limits an archive of 1 MiB may unpack to 200 + 64 = 264 MiB. One of 100 MiB
    // would get 20,064 MiB by the ratio, so the total cap of 16,384 MiB applies instead.
    // floorBytes keeps a tiny archive of well-compressed text from being refused.
    const qint64 allowed =
        std::min(limits.maxTotalBytes, info.size() * limits.ratio + limits.floorBytes);
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zipLibrary().zip_stat_init(&stat);
        if (zipLibrary().zip_stat_index(m_zip, zip_uint64_t(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            m_detail = archiveErrorText(m_zip);
            return ArchiveProblem::NotArchive;
        }
        ArchiveEntry entry;
        entry.index = zip_uint64_t(i);
        // libzip gives UTF-8, converting names that are not valid UTF-8 from
        // code page 437 as ZIP readers do.
        entry.name = QString::fromUtf8(stat.name);
        // The stored size is an unsigned 64-bit number that could turn negative as qint64. Clamped
        // to one byte above the cap it is still too large for the check below, and as total is at
        // most allowed before each addition, the sum cannot overflow.
        entry.size =
            qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(limits.maxTotalBytes) + 1));
        entry.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(stat.comp_size) : 0;
        entry.directory = entry.name.endsWith(QLatin1Char('/'));
        // Comes before the media name check, so that an unsafe name refuses the archive and is not
        // merely skipped.
        if (!IsSafeEntryName(entry.name)) {
            m_detail = entry.name;
            return ArchiveProblem::UnsafeEntry;
        }
        const unsigned type = entryFileType(m_zip, entry.index);
        // 0 means that the type is unknown, which is normal for archives made on other systems,
        // and is accepted.
        if (type != 0 && type != S_IFREG && type != S_IFDIR) {
            m_detail = entry.name;
            return ArchiveProblem::UnsafeEntry;
        }
        // Catches only names that try to be media names: "##a.png" has an empty key and is
        // skipped, while "#readme" has no second "#" and is kept as an ordinary entry. Skipped
        // entries do not count towards the total, as they are not unpacked.
        if (entry.name.startsWith(QLatin1Char('#')) && !entry.name.contains(QLatin1Char('/')) &&
            entry.name.indexOf(QLatin1Char('#'), 1) >= 0 && !ParseMediaName(entry.name)) {
            // Safe to leave out: one bad media name never costs the rest of the project.
            m_skipped << entry.name;
            continue;
        }
        total += entry.size;
        if (total > allowed) {
            m_detail = entry.name;
            return ArchiveProblem::TooLarge;
        }
        m_entries.append(entry);
    }
    return ArchiveProblem::None;
}

// Compares exactly, including case, and returns the first match if a name occurs twice. The
// pointer leads into m_entries and holds until the next open.
const ArchiveEntry *ArchiveReader::find(const QString &name) const
{
    for (const ArchiveEntry &entry : m_entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

qint64 ArchiveReader::totalSize() const
{
    qint64 total = 0;
    for (const ArchiveEntry &entry : m_entries)
        total += entry.size;
    return total;
}

// Hands the content to sink piece by piece, so memory use does not grow with the entry. It
// succeeds only if sink accepted every piece and the bytes add up to entry.size; otherwise
// m_detail is set.
bool ArchiveReader::readEntry(const ArchiveEntry &entry,
                              const std::function<bool(const char *, qint64)> &sink)
{
    zip_file_t *file = zipLibrary().zip_fopen_index(m_zip, entry.index, 0);
    if (!file) {
        m_detail = entry.name + QStringLiteral(": ") + archiveErrorText(m_zip);
        return false;
    }
    std::vector<char> buffer(1 << 20);
    qint64 done = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zipLibrary().zip_fread(file, buffer.data(), buffer.size());
        if (got < 0) {
            m_detail = entry.name + QStringLiteral(": ") +
                       QString::fromUtf8(
                           zipLibrary().zip_error_strerror(zipLibrary().zip_file_get_error(file)));
            ok = false;
            break;
        }
        // Reading on until 0 also gives libzip the chance to compare the checksum at the end; a
        // mismatch arrives as a negative count above.
        if (got == 0)
            break;
        done += got;
        // Never more than the directory promised, whatever the data says.
        if (done > entry.size || !sink(buffer.data(), got)) {
            m_detail = entry.name;
            ok = false;
            break;
        }
    }
    zipLibrary().zip_fclose(file);
    // Too many bytes stop the loop above; this catches too few, as when 900 bytes arrive for an
    // entry listed with 1000.
    if (ok && done != entry.size) {
        m_detail = entry.name;
        ok = false;
    }
    return ok;
}

std::optional<QByteArray> ArchiveReader::read(const QString &name, qint64 maxBytes)
{
    const ArchiveEntry *entry = find(name);
    // The listed size is compared with maxBytes before memory is reserved, and readEntry holds the
    // data to that size. An empty file gives an empty array, which differs from nothing.
    if (!m_zip || !entry || entry->directory || entry->size > maxBytes)
        return std::nullopt;
    QByteArray content;
    content.reserve(entry->size);
    if (!readEntry(*entry, [&content](const char *data, qint64 size) {
            content.append(data, size);
            return true;
        }))
        return std::nullopt;
    return content;
}

// Stops at the first failure and leaves the entries written before it in place; clearing the
// folder is up to the caller.
ArchiveProblem ArchiveReader::extractAll(const QString &folder,
                                         const std::function<void(int)> &entryDone)
{
    if (!m_zip)
        return ArchiveProblem::NotArchive;
    // Joining the strings is enough to stay below folder, because openChecked let only relative
    // names without ".." into m_entries.
    const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
    int done = 0;
    for (const ArchiveEntry &entry : std::as_const(m_entries)) {
        const QString target = base + entry.name;
        if (entry.directory) {
            if (!QDir().mkpath(target)) {
                m_detail = target;
                return ArchiveProblem::WriteFailed;
            }
        } else {
            const QString parent = QFileInfo(target).path();
            // The parent is made here because an archive need not list its folders. A link at the
            // target is refused, since opening it would write to the place it points to.
            if (!QDir().mkpath(parent) || QFileInfo(target).isSymLink() ||
                QFileInfo(target).isDir()) {
                m_detail = target;
                return ArchiveProblem::WriteFailed;
            }
            QFile file(target);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                m_detail = target;
                return ArchiveProblem::WriteFailed;
            }
            // Tells the two sides apart: a short write makes the sink return false, which fails
            // readEntry too. With written still true after a failed read, the archive is to blame
            // and the detail set by readEntry is kept.
            bool written = true;
            const bool read = readEntry(entry, [&](const char *data, qint64 size) {
                written = file.write(data, size) == size;
                return written;
            });
            // Closing writes out what QFile still holds, so the error is looked at afterwards. A
            // file that is not whole is removed.
            file.close();
            if (!read || !written || file.error() != QFileDevice::NoError) {
                file.remove();
                if (written)
                    return ArchiveProblem::NotArchive;
                m_detail = target;
                return ArchiveProblem::WriteFailed;
            }
        }
        // Folders count too, so the last value equals the size of entries().
        ++done;
        if (entryDone)
            entryDone(done);
    }
    return ArchiveProblem::None;
}

bool StoredUncompressed(const QString &archiveName)
{
    static const QStringList packed = {
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("mp3"),
        QStringLiteral("ogg"), QStringLiteral("oga"),  QStringLiteral("ogv"),
        QStringLiteral("mp4"), QStringLiteral("m4a"),  QStringLiteral("webm"),
        QStringLiteral("zip"), QStringLiteral("woff"), QStringLiteral("woff2")};
    const qsizetype dot = archiveName.lastIndexOf(QLatin1Char('.'));
    // A "/" after the last dot means that the dot belongs to a folder: "a.png/readme" has no
    // extension and is not treated as a picture.
    if (dot < 0 || archiveName.indexOf(QLatin1Char('/'), dot) >= 0)
        return false;
    // Lower-cased first, so "Photo.JPG" matches "jpg".
    return packed.contains(archiveName.mid(dot + 1).toLower());
}

// Nothing touches target until the rename at the end; each return before it leaves the old file as
// it was.
bool WriteArchive(const QString &target, const QList<ArchiveInput> &inputs, QString *error)
{
    // Returns false so that callers can report and leave in one statement; error may be null.
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QString failure = zipLibraryFailure();
    if (!failure.isEmpty())
        return fail(failure);
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir())
        return fail(target);

    // A fresh name beside the target, so that the final rename stays on one
    // file system and replaces the old project in one step.
    QTemporaryFile temporary(targetInfo.absolutePath() + QStringLiteral("/.") +
                             targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    // The object only reserves an unused name. With automatic removal it would try to delete that
    // path on leaving the function, so failures remove the file by hand through discard.
    temporary.setAutoRemove(false);
    if (!temporary.open())
        return fail(temporary.errorString());
    const QString temporaryPath = temporary.fileName();
    temporary.close();
    // Takes null when no archive was opened. The archive goes first, as libzip may still use the
    // file through its source.
    auto discard = [&temporaryPath](zip_t *archive) {
        if (archive)
            zipLibrary().zip_discard(archive);
        QFile::remove(temporaryPath);
    };

    // Has to outlive the archive, which calls back into it; each path below closes or discards the
    // archive before returning.
    BufferedArchiveFile file(temporaryPath);
    zip_error_t openError;
    zipLibrary().zip_error_init(&openError);
    zip_source_t *output = file.source(&openError);
    zip_t *archive =
        output ? zipLibrary().zip_open_from_source(output, ZIP_CREATE | ZIP_TRUNCATE, &openError)
               : nullptr;
    if (!archive) {
        // A source passes to the archive only when opening succeeds; after a failure it still has
        // to be freed here.
        if (output)
            zipLibrary().zip_source_free(output);
        const QString text = QString::fromUtf8(zipLibrary().zip_error_strerror(&openError));
        zipLibrary().zip_error_fini(&openError);
        discard(nullptr);
        return fail(text);
    }
    zipLibrary().zip_error_fini(&openError);
    // What is deflated is deflated ahead on every core; the rest libzip reads as it writes.
    std::vector<qsizetype> ahead;
    qint64 aheadBytes = 0;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // A missing file has size 0 and is picked too; deflateFile returns null for it and the
        // loop below refuses it by name.
        const qint64 size = QFileInfo(inputs[i].sourcePath).size();
        if (!StoredUncompressed(inputs[i].archiveName) && size <= AheadEntryLimit &&
            aheadBytes + size <= AheadTotalLimit) {
            ahead.push_back(i);
            aheadBytes += size;
        }
    }
    // One slot per input, allocated up front: each worker writes only its own element, so no lock
    // is needed. blockingMap returns when the workers are done, so the loop below can read the
    // slots freely.
    std::vector<std::unique_ptr<Deflated>> deflated(size_t(inputs.size()));
    QtConcurrent::blockingMap(ahead, [&inputs, &deflated](qsizetype i) {
        deflated[size_t(i)] = deflateFile(inputs[i].sourcePath);
    });

    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const ArchiveInput &input = inputs[i];
        if (!QFileInfo(input.sourcePath).isFile()) {
            discard(archive);
            return fail(input.sourcePath);
        }
        std::unique_ptr<Deflated> &early = deflated[size_t(i)];
        zip_source_t *source = nullptr;
        bool fromAhead = false;
        if (early) {
            zip_error_t error;
            zipLibrary().zip_error_init(&error);
            // Ownership moves only if the source was made. Otherwise early still deletes the entry
            // and the file is added by its path below.
            source = zipLibrary().zip_source_function_create(&Deflated::call, early.get(), &error);
            zipLibrary().zip_error_fini(&error);
            if (source) {
                early.release(); // the source deletes it
                fromAhead = true;
            }
        }
        // 0 and -1 mean from the start to the end of the file. libzip reads it during zip_close,
        // so it must stay in place until then.
        if (!source)
            source = zipLibrary().zip_source_file(
                archive, QFile::encodeName(input.sourcePath).constData(), 0, -1);
        if (!source) {
            const QString text =
                input.sourcePath + QStringLiteral(": ") + archiveErrorText(archive);
            discard(archive);
            return fail(text);
        }
        const QByteArray name = input.archiveName.toUtf8();
        // With ZIP_FL_OVERWRITE a later input of the same name replaces the earlier one instead of
        // failing. The archive owns the source once this succeeds; on failure it is freed below,
        // which also deletes a Deflated entry.
        const zip_int64_t index = zipLibrary().zip_file_add(archive, name.constData(), source,
                                                            ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zipLibrary().zip_source_free(source);
            const QString text =
                input.archiveName + QStringLiteral(": ") + archiveErrorText(archive);
            discard(archive);
            return fail(text);
        }
        // What was deflated ahead keeps its data; the rest is stored or deflated at
        // level 6, as above.
        if (!fromAhead) {
            const zip_int32_t method =
                StoredUncompressed(input.archiveName) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
            zipLibrary().zip_set_file_compression(archive, zip_uint64_t(index), method,
                                                  method == ZIP_CM_DEFLATE ? 6 : 0);
        }
    }
    // The actual writing happens here. On success the archive is freed and must not be used again;
    // on failure it is still alive, so its message can be read before it is discarded.
    if (zipLibrary().zip_close(archive) != 0) {
        const QString text = archiveErrorText(archive);
        discard(archive);
        return fail(text);
    }
    // The temporary file was made private; the project gets the old file's
    // permissions, or the usual ones for a new file.
    const QFileDevice::Permissions permissions =
        targetInfo.exists() ? QFile::permissions(target)
                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Done before the rename, so that the project does not appear under its own name with the
    // temporary file's permissions.
    QFile::setPermissions(temporaryPath, permissions);
    // rename replaces an existing target in one step: other programs see either the old project or
    // the complete new one.
    if (std::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(targetInfo.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temporaryPath);
        return fail(target);
    }
    return true;
}

} // namespace project
