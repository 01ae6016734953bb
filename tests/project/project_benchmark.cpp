// Benchmark, not a test: saves and reopens a project holding 200 MiB of media
// in 400 files and times it beside "zip -r -n" and "unzip" of the same files,
// on the same machine in the same run. scripts/bench runs it; by hand:
//     BENCH_RUNS=5 build/tests/project/project_benchmark [work folder]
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
#include "support/bench.h"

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

// File count and size also feed the check after each open: 400 x 524288 bytes must come back as
// 209715200. The size must stay a multiple of 4, because the random files are filled in whole
// 32-bit words.
constexpr int FileCount = 400;
constexpr qint64 FileSize = 512 * 1024; // 400 x 512 KiB = 200 MiB

// Answers every question at once, so no timed step waits for a person. Warnings and errors go to
// stderr and do not stop the run; main judges success by return values and by the bytes unpacked.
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

// The bytes depend on the index alone, so each run of the benchmark works on the same data.
QByteArray content(int index)
{
    QByteArray bytes(FileSize, '\0');
    // For index 3, byte 0 is 3 % 7 * 17 = 51 and byte 13 is 51 + 13 % 5 = 54. The largest value is
    // 6 * 17 + 4 = 106, which fits a signed char.
    if (index % 4 == 3) {
        // A bitmap or wave: runs of similar bytes with some noise.
        for (qint64 i = 0; i < FileSize; ++i)
            bytes[i] = char((i / 64 + index) % 7 * 17 + (i % 13 == 0 ? i % 5 : 0));
    } else {
        // Seeded with the index; the count is in 32-bit words, 131072 for a file of 512 KiB.
        QRandomGenerator(uint(index))
            .fillRange(reinterpret_cast<quint32 *>(bytes.data()), FileSize / 4);
    }
    return bytes;
}

// The index % 4 test must match the one in content(), since zip decides by the extension what to
// store without compressing. Index 3 gives bmp, 7 gives wav, and 9 gives packed[3], ogg.
const char *extensionOf(int index)
{
    static const char *const packed[] = {"jpg", "png", "mp3", "ogg", "mp4", "jpg"};
    if (index % 4 == 3)
        return index % 8 == 3 ? "bmp" : "wav";
    return packed[index % 6];
}

// Returns the seconds taken, or -1 when the program does not start or exits with an error; no
// measured time can be negative, so main can search its lists for -1. The time includes starting
// the process.
double runTool(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // -1 waits without a time limit; the default limit of 30 seconds could cut off a slow disk.
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s could not run\n", qPrintable(program));
        return -1;
    }
    return benchsupport::seconds(timer);
}

qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, which is when Qt picks its platform; no display is
    // then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    formkit::setDialogs(std::make_unique<QuietDialogs>());

    // The work folder comes from the argument, then BENCH_WORK, then the system's temporary
    // folder. Qt replaces XXXXXX with a unique ending and deletes the folder when main returns.
    QTemporaryDir scratch(argc > 1
                              ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench-XXXXXX")
                              : qEnvironmentVariable("BENCH_WORK", QDir::tempPath()) +
                                    QStringLiteral("/bench-XXXXXX"));
    const QString root = scratch.path();
    const QString media = root + QStringLiteral("/media");
    // The closing slash is needed, since "Temp" is appended to this path directly.
    shell::ProgramFolder = root + QStringLiteral("/program/");
    QDir().mkpath(media);
    QDir().mkpath(shell::ProgramFolder + QStringLiteral("Temp"));

    std::fprintf(stderr, "Writing %d files of %lld KiB...\n", FileCount, FileSize / 1024);
    QStringList sources, names;
    for (int i = 0; i < FileCount; ++i) {
        const QString name = QStringLiteral("media%1.%2")
                                 .arg(i, 3, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(extensionOf(i)));
        QFile file(media + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content(i)) != FileSize)
            return 1;
        // The two lists run in parallel: names[i] is the name under which sources[i] is archived.
        // The benchIma part is the folder where the files are counted after opening.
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
    // The target path reaches the host as the status text; the write call below does not name it.
    QString status = target;
    project::ProjectHost host;
    host.statusText = [&status] { return status; };
    host.setStatusText = [&status](const QString &text) { status = text; };
    // Deletes the old form before making the next, so a reference to the editor does not survive
    // an open. The loop therefore reads current afresh for each save.
    host.replaceEditor = [&current](const shell::TypeDescriptor &type) {
        delete current.data();
        current = shell::OperationsOf(type).createEditor();
        shell::CurrentActivityType = type.codeText();
        return current.data();
    };
    project::SetHost(host);
    // Set by hand for the first save, because the first form was not made through replaceEditor.
    shell::CurrentActivityType = QStringLiteral("SOPA");

    // Saved and reopened side by side with zip and unzip, so that a busy machine weighs on
    // both alike. zip stores what is compressed already, as the project writer does; unzip
    // unpacks that archive.
    const QString zipped = root + QStringLiteral("/zipn.zip");
    const QString unzipped = root + QStringLiteral("/unzipped");
    QList<double> saves, opens, zips, unzips;
    bool opened = true;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!project::WriteProjectArchive(*current, sources, names, QString()))
            return 1;
        saves << benchsupport::seconds(timer);

        // zip updates an archive that exists already, so a leftover one would change what later
        // runs measure.
        QFile::remove(zipped);
        zips << runTool(QStringLiteral("zip"),
                        {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-n"),
                         QStringLiteral(".jpg:.png:.mp3:.ogg:.mp4"), zipped, QStringLiteral(".")},
                        media);

        shell::ProjectSaved = 1;
        timer.restart();
        project::OpenProject(target);
        opens << benchsupport::seconds(timer);
        // Checked after the time is taken. Only sizes are added up, so this shows that no file is
        // missing or cut short, not that its bytes are equal. One bad run keeps opened false to
        // the end.
        qint64 unpacked = 0;
        for (const QFileInfo &info :
             QDir(shell::ProgramFolder + QStringLiteral("Temp/bench/benchIma"))
                 .entryInfoList(QDir::Files))
            unpacked += info.size();
        opened = opened && unpacked == FileCount * FileSize;

        // unzip asks before it overwrites a file, so it gets an empty folder each time, prepared
        // outside its timing.
        QDir(unzipped).removeRecursively();
        QDir().mkpath(unzipped);
        unzips << runTool(QStringLiteral("unzip"), {QStringLiteral("-q"), zipped}, unzipped);
    }
    // A failed step ends the program before any row is printed, so -1 never counts as a time.
    if (!opened || zips.contains(-1) || unzips.contains(-1)) {
        std::fprintf(stderr, "the project did not open whole, or zip or unzip failed\n");
        return 1;
    }
    std::fprintf(stderr, "project %.1f MiB, zip -n %.1f MiB\n", sizeOf(target) / 1048576.0,
                 sizeOf(zipped) / 1048576.0);
    benchsupport::printRow(QStringLiteral("save project, 200 MiB in 400 media files"),
                           QStringLiteral("zip -r -n .jpg:.png:.mp3:.ogg:.mp4"), saves, zips, 1.0);
    benchsupport::printRow(QStringLiteral("open project, 200 MiB in 400 media files"),
                           QStringLiteral("unzip of that zip"), opens, unzips, 1.0);
    // QPointer does not own the form, and a widget has to be destroyed while the QApplication
    // still exists.
    delete current.data();
    return 0;
}
