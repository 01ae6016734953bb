#include "test_support.h"

#include "shell/activity_types.h"
#include "shell/folders.h"
#include "shell/language.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

shell::PublishMode ModeNamed(const QString &name)
{
    if (name == QLatin1String("publica"))
        return shell::PublishMode::Folder;
    if (name == QLatin1String("scorm"))
        return shell::PublishMode::Scorm;
    if (name == QLatin1String("moodle"))
        return shell::PublishMode::Moodle;
    EXPECT_EQ(name, QStringLiteral("index")) << "not a publishing mode";
    return shell::PublishMode::Preview;
}

QString NameOfMode(shell::PublishMode mode)
{
    switch (mode) {
    case shell::PublishMode::Preview:
        return QStringLiteral("index");
    case shell::PublishMode::Folder:
        return QStringLiteral("publica");
    case shell::PublishMode::Scorm:
        return QStringLiteral("scorm");
    case shell::PublishMode::Moodle:
        return QStringLiteral("moodle");
    }
    return {};
}

QString installedProgramFolder()
{
    return QStringLiteral(PLEXON_INSTALL_DIR "/");
}

QString sourceFolder()
{
    return QStringLiteral(PLEXON_SOURCE_DIR "/");
}

QString buildFolder()
{
    return QStringLiteral(PLEXON_BUILD_DIR);
}

QString webPagesFolder()
{
    return QStringLiteral(PLEXON_BUILD_DIR "/web-pages/");
}

namespace {

// The installation's files a copy holds (relative paths): all but the executable and
// whatever a run of the installed program left in "Temp", its working folder (a
// benchmark's start-up, a try by hand), which is no part of a fresh installation.
QStringList InstalledFiles()
{
    const QString source = installedProgramFolder();
    QStringList files;
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = it.next().mid(source.size());
        if (relative != QLatin1String("plexon") && !relative.startsWith(QLatin1String("Temp/")))
            files << relative;
    }
    return files;
}

bool CopyInto(const QString &relative, const QString &folder)
{
    const QString to = folder + relative;
    QDir().mkpath(QFileInfo(to).path());
    return shell::CopyFile(installedProgramFolder() + relative, to);
}

// The pristine copy of the installation every copy of this test program links to.
struct Pristine
{
    Pristine()
        : files(InstalledFiles())
    {
        for (const QString &relative : std::as_const(files))
            CopyInto(relative, path());
    }
    QString path() const { return dir.path() + QLatin1Char('/'); }

    QTemporaryDir dir;
    QStringList files;
};

Pristine &ThePristineCopy()
{
    static Pristine pristine;
    return pristine;
}

// The time of the last change to the file's inode, in nanoseconds; -1 when it is gone.
std::int64_t ChangeTime(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return std::int64_t(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
}

// Returns once the file system's clock, which stamps changes in coarse ticks, is past
// latest, so that any later change to a linked file shows in its change time; false if
// it never got there.
bool ClockPast(std::int64_t latest, const QString &probe)
{
    const QByteArray name = QFile::encodeName(probe);
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        struct stat status;
        const bool stamped = ::write(fd, "x", 1) == 1 && ::fstat(fd, &status) == 0;
        ::close(fd);
        if (!stamped)
            return false;
        if (std::int64_t(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec > latest)
            return true;
    }
    return false;
}

// Copies alive: two at once keep files of their own, as each would expect.
int CopiesAlive = 0;

} // namespace

ProgramFolderCopy::ProgramFolderCopy(Contents contents)
{
    const auto wanted = [contents](const QString &relative) {
        return contents == Contents::Everything || !relative.startsWith(QLatin1String("Arquivos/"));
    };
    if (CopiesAlive++ > 0 || !m_dir.isValid()) {
        for (const QString &relative : InstalledFiles())
            if (wanted(relative))
                CopyInto(relative, path());
        return;
    }
    const Pristine &pristine = ThePristineCopy();
    std::int64_t latest = 0;
    QString folder;
    for (const QString &relative : pristine.files) {
        if (!wanted(relative))
            continue;
        const QString to = path() + relative;
        if (const QString parent = QFileInfo(to).path(); parent != folder) {
            QDir().mkpath(parent);
            folder = parent;
        }
        const QString from = pristine.path() + relative;
        if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
            CopyInto(relative, path());
            continue;
        }
        const std::int64_t changed = ChangeTime(from);
        m_linked.emplace_back(relative, changed);
        latest = std::max(latest, changed);
    }
    if (!ClockPast(latest, pristine.path() + QStringLiteral(".clock")))
        for (auto &linked : m_linked)
            linked.second = -1; // every linked file is copied afresh when this copy goes
}

ProgramFolderCopy::~ProgramFolderCopy()
{
    --CopiesAlive;
    if (m_linked.empty())
        return;
    const QString pristine = ThePristineCopy().path();
    for (const auto &[relative, changed] : m_linked) {
        const QString file = pristine + relative;
        if (changed >= 0 && ChangeTime(file) == changed)
            continue;
        // The test's copy keeps the changed file until its folder goes.
        QFile::remove(file);
        CopyInto(relative, pristine);
    }
}

QString ProgramFolderCopy::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size();
}

QString ExistingFolder(const QString &path)
{
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

QString ReplacingQuestion(const QString &folder, bool stored)
{
    return shell::UiText(stored ? QStringLiteral("ReemplazarGardados") : QStringLiteral("ReemplazarPaxinas"))
        .replace(QStringLiteral("xxx"), QDir::cleanPath(folder), Qt::CaseInsensitive);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString SourceFolderOf(const std::source_location &location)
{
    // The compiler cache hands the compiler paths relative to the build folder,
    // where the build runs it; without it they are absolute.
    const QString file = QString::fromUtf8(location.file_name());
    return QFileInfo(QDir(QStringLiteral(PLEXON_BUILD_DIR)).absoluteFilePath(file))
        .absolutePath();
}

const shell::TypeDescriptor *TypeNotBuiltYet()
{
    const auto types = shell::ActivityTypes();
    for (auto type = types.rbegin(); type != types.rend(); ++type) {
        const shell::TypeOperations &operations = shell::OperationsOf(*type);
        if (type->family == shell::TypeFamily::Activity && !operations.createEditor &&
            !operations.saveProjectMedia && !operations.generatePages && !operations.refresh)
            return &*type;
    }
    return nullptr;
}

} // namespace testsupport
