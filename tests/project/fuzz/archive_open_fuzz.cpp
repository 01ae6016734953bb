// Feeds arbitrary bytes to the project archive reader as a file. Whatever it
// accepts is unpacked; every file it writes must be a plain file or folder
// inside the unpack folder, and nothing may appear beside it.

#include "project/archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir &workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication *app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app);
    if (!workFolder().isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString base = workFolder().path();
    const QString archive = base + QStringLiteral("/input.plx");
    const QString unpack = base + QStringLiteral("/a/unpack");
    QDir(base + QStringLiteral("/a")).removeRecursively();
    QDir().mkpath(unpack);
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    project::ArchiveLimits limits;
    limits.floorBytes = 8 * 1024 * 1024; // keep each run small
    limits.maxEntries = 2000;
    project::ArchiveReader reader;
    if (reader.open(archive, limits) == project::ArchiveProblem::None) {
        for (const project::ArchiveEntry &entry : reader.entries())
            if (!project::IsSafeEntryName(entry.name))
                std::abort();
        reader.extractAll(unpack);
    }

    // Only the unpack folder may have grown, and only with plain files and folders.
    const QStringList beside =
        QDir(base + QStringLiteral("/a"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (beside != QStringList{QStringLiteral("unpack")})
        std::abort();
    if (QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) !=
        QStringList({QStringLiteral("a"), QStringLiteral("input.plx")}))
        std::abort();
    QDirIterator it(unpack, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !(info.isFile() || info.isDir()) ||
            !info.absoluteFilePath().startsWith(unpack + QLatin1Char('/')))
            std::abort();
    }
    return 0;
}
