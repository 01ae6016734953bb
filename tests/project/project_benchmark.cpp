// Benchmark, not a test: saves and reopens a project holding 200 MiB of media
// in 400 files and times it beside "zip -r" and "unzip" of the same files, on
// the same machine in the same run. Run it by hand:
//     build/tests/project/project_benchmark [work folder]
// Three quarters of the files are of kinds that are compressed already (JPEG,
// PNG, MP3, OGG, MP4: random bytes), the rest bitmaps and wave sounds that
// deflate well.

#include "every_kind_form.h"
#include "formkit/services.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "project/project_writer.h"
#include "shell/activity_types.h"
#include "shell/globals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int FileCount = 400;
constexpr qint64 FileSize = 512 * 1024; // 400 x 512 KiB = 200 MiB

class QuietDialogs : public formkit::Dialogs
{
public:
    bool confirm(const QString &) override { return true; }
    void information(const QString &) override {}
    void warning(const QString &text) override { report(text); }
    void error(const QString &text) override { report(text); }
    bool runFileDialog(formkit::FileDialog &) override { return false; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<int> chooseColor(int) override { return std::nullopt; }
    int runModal(QDialog &) override { return 0; }

private:
    static void report(const QString &text)
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
};

QByteArray content(int index)
{
    QByteArray bytes(FileSize, '\0');
    if (index % 4 == 3) {
        // A bitmap or wave: runs of similar bytes with some noise.
        for (qint64 i = 0; i < FileSize; ++i)
            bytes[i] = char((i / 64 + index) % 7 * 17 + (i % 13 == 0 ? i % 5 : 0));
    } else {
        QRandomGenerator(uint(index))
            .fillRange(reinterpret_cast<quint32 *>(bytes.data()), FileSize / 4);
    }
    return bytes;
}

const char *extensionOf(int index)
{
    static const char *const packed[] = {"jpg", "png", "mp3", "ogg", "mp4", "jpg"};
    if (index % 4 == 3)
        return index % 8 == 3 ? "bmp" : "wav";
    return packed[index % 6];
}

double seconds(QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double runTool(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s could not run\n", qPrintable(program));
        return -1;
    }
    return seconds(timer);
}

qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    formkit::setDialogs(std::make_unique<QuietDialogs>());

    QTemporaryDir scratch(argc > 1
                              ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench-XXXXXX")
                              : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    const QString root = scratch.path();
    const QString media = root + QStringLiteral("/media");
    shell::ProgramFolder = root + QStringLiteral("/program/");
    QDir().mkpath(media);
    QDir().mkpath(shell::ProgramFolder + QStringLiteral("Temp"));

    std::printf("Writing %d files of %lld KiB...\n", FileCount, FileSize / 1024);
    QStringList sources, names;
    for (int i = 0; i < FileCount; ++i) {
        const QString name = QStringLiteral("media%1.%2")
                                 .arg(i, 3, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(extensionOf(i)));
        QFile file(media + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content(i)) != FileSize)
            return 1;
        sources << file.fileName();
        names << QStringLiteral("#benchIma#") + name;
    }

    // The editor: a form with every component kind, as the word-search type.
    shell::TypeOperations operations;
    operations.createEditor = [] {
        return projecttest::everyKindForm(QStringLiteral("ASopaW")).release();
    };
    shell::SetTypeOperations(QStringLiteral("SOPA"), operations);
    QPointer<formkit::Form> current =
        projecttest::everyKindForm(QStringLiteral("ASopaW")).release();
    projecttest::fillEveryKind(*current);
    const QString target = root + QStringLiteral("/bench.plx");
    QString status = target;
    project::ProjectHost host;
    host.statusText = [&status] { return status; };
    host.setStatusText = [&status](const QString &text) { status = text; };
    host.replaceEditor = [&current](const shell::TypeDescriptor &type) {
        delete current.data();
        current = shell::OperationsOf(type).createEditor();
        shell::CurrentActivityType = type.codeText();
        return current.data();
    };
    project::SetHost(host);
    shell::CurrentActivityType = QStringLiteral("SOPA");

    QElapsedTimer timer;
    timer.start();
    if (!project::WriteProjectArchive(*current, sources, names, QString()))
        return 1;
    const double save = seconds(timer);

    shell::ProjectSaved = 1;
    timer.restart();
    project::OpenProject(target);
    const double open = seconds(timer);
    qint64 unpacked = 0;
    for (const QFileInfo &info : QDir(shell::ProgramFolder + QStringLiteral("Temp/bench/benchIma"))
                                     .entryInfoList(QDir::Files))
        unpacked += info.size();
    const bool opened = unpacked == FileCount * FileSize;

    const QString zipped = root + QStringLiteral("/zip.zip");
    const double zip =
        runTool(QStringLiteral("zip"),
                {QStringLiteral("-q"), QStringLiteral("-r"), zipped, QStringLiteral(".")}, media);
    const QString zippedStored = root + QStringLiteral("/zipn.zip");
    const double zipStoring =
        runTool(QStringLiteral("zip"),
                {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-n"),
                 QStringLiteral(".jpg:.png:.mp3:.ogg:.mp4"), zippedStored, QStringLiteral(".")},
                media);
    QDir().mkpath(root + QStringLiteral("/unzipped"));
    const double unzip = runTool(QStringLiteral("unzip"), {QStringLiteral("-q"), zipped},
                                 root + QStringLiteral("/unzipped"));
    QDir(root + QStringLiteral("/unzipped")).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/unzipped"));
    const double unzipStored =
        runTool(QStringLiteral("unzip"), {QStringLiteral("-q"), zippedStored},
                root + QStringLiteral("/unzipped"));

    std::printf("%-44s %8s %10s\n", "", "seconds", "MiB");
    std::printf("%-44s %8.2f %10.1f\n", "save (WriteProjectArchive)", save,
                sizeOf(target) / 1048576.0);
    std::printf("%-44s %8.2f %10.1f\n", opened ? "open (OpenProject)" : "open (OpenProject) FAILED",
                open, unpacked / 1048576.0);
    std::printf("%-44s %8.2f %10.1f\n", "zip -r (deflate everything)", zip,
                sizeOf(zipped) / 1048576.0);
    std::printf("%-44s %8.2f %10.1f\n", "zip -r -n .jpg:.png:.mp3:.ogg:.mp4", zipStoring,
                sizeOf(zippedStored) / 1048576.0);
    std::printf("%-44s %8.2f\n", "unzip (of zip -r)", unzip);
    std::printf("%-44s %8.2f\n", "unzip (of zip -r -n)", unzipStored);
    delete current.data();
    return opened ? 0 : 1;
}
