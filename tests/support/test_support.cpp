#include "test_support.h"

#include "shell/activity_types.h"
#include "shell/folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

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

ProgramFolderCopy::ProgramFolderCopy(Contents contents)
{
    const QString source = installedProgramFolder();
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = from.mid(source.size());
        // Temp is the program's working folder: whatever a run of the installed program left
        // there (a benchmark's start-up, a try by hand) is no part of a fresh installation.
        if (relative == QLatin1String("plexon") || relative.startsWith(QLatin1String("Temp/")) ||
            (contents == Contents::Interface && relative.startsWith(QLatin1String("Arquivos/"))))
            continue;
        const QString to = path() + relative;
        QDir().mkpath(QFileInfo(to).path());
        shell::CopyFile(from, to);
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
