#pragma once

// Hand-made ZIP archives for tests, hostile ones included: any entry name, link
// entries, and entries of many zero bytes made on the fly (a bomb).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cstring>
#include <sys/stat.h>
#include <zip.h>

namespace projecttest {

struct RawEntry
{
    QByteArray name;
    QByteArray content;
    bool symlink = false;
    qint64 zeros = 0; // when set: that many zero bytes instead of content
};

namespace detail {

struct ZeroSource
{
    qint64 size;
    qint64 offset = 0;
};

inline zip_int64_t zeroSource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    auto *zeros = static_cast<ZeroSource *>(state);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        zeros->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const qint64 left = zeros->size - zeros->offset;
        const qint64 n = std::min<qint64>(left, qint64(length));
        std::memset(data, 0, size_t(n));
        zeros->offset += n;
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(data);
        zip_stat_init(st);
        st->size = zip_uint64_t(zeros->size);
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_FREE:
        delete zeros;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

} // namespace detail

inline bool writeRawZip(const QString &path, const QList<RawEntry> &entries)
{
    QFile::remove(path);
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const RawEntry &entry : entries) {
        zip_source_t *source = nullptr;
        if (entry.zeros > 0) {
            source = zip_source_function(archive, detail::zeroSource,
                                         new detail::ZeroSource{entry.zeros});
        } else {
            // libzip keeps the pointer until the archive is closed.
            auto *copy = new QByteArray(entry.content);
            source = zip_source_buffer(archive, copy->constData(), zip_uint64_t(copy->size()), 0);
        }
        if (!source)
            return false;
        const zip_int64_t index =
            entry.name.endsWith('/') && entry.content.isEmpty() && entry.zeros == 0
                ? zip_dir_add(archive, entry.name.constData(), ZIP_FL_ENC_RAW)
                : zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_RAW);
        if (index < 0)
            return false;
        if (entry.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
        if (entry.zeros > 0)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
    }
    return zip_close(archive) == 0;
}

inline RawEntry entry(const char *name, const QByteArray &content)
{
    return RawEntry{QByteArray(name), content};
}

} // namespace projecttest
