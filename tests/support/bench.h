#pragma once
// What the benchmark programs share: photo-like pictures and sounds made once and kept for
// later runs, timing a reference command, and the JSON lines scripts/bench turns into its table.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace benchsupport {

// How many times each measure and its reference run: BENCH_RUNS, else 5.
inline int runs()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("BENCH_RUNS", &ok);
    return ok && count > 0 ? count : 5;
}

// Whether this is the bench's check in the test command (BENCH_SMALL set, scripts/bench --small):
// every step of a row once, on photographs and sounds small enough that it takes seconds.
inline bool small()
{
    return !qEnvironmentVariable("BENCH_SMALL").isEmpty();
}

// A folder for inputs that later runs reuse: below BENCH_BUILD_DIR when scripts/bench runs
// the program, else below the system's temporary folder; the small inputs apart.
inline QString inputFolder(const QString &name)
{
    const QString base = qEnvironmentVariableIsSet("BENCH_BUILD_DIR")
                             ? qEnvironmentVariable("BENCH_BUILD_DIR")
                             : QDir::tempPath();
    const QString folder =
        base +
        (small() ? QStringLiteral("/bench-inputs-small/") : QStringLiteral("/bench-inputs/")) +
        name;
    QDir().mkpath(folder);
    return folder;
}

// A picture with what makes photographs costly to compress and decode: smooth gradients,
// sharp-edged shapes and fine sensor noise. The same seed gives the same picture.
inline QImage photo(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    double phase[9];
    for (double &p : phase)
        p = random.generateDouble() * 6.283;
    struct Shape
    {
        QRect rect;
        QRgb colour;
    };
    QList<Shape> shapes;
    for (int k = 0; k < 12; ++k) {
        const int w = random.bounded(size.width() / 8, size.width() / 3);
        const int h = random.bounded(size.height() / 8, size.height() / 3);
        shapes.append({QRect(random.bounded(size.width() - w), random.bounded(size.height() - h),
                             w, h),
                       qRgb(random.bounded(256), random.bounded(256), random.bounded(256))});
    }
    quint32 noise = seed * 2654435761u + 1;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double fy = double(y) / size.height();
        for (int x = 0; x < size.width(); ++x) {
            const double fx = double(x) / size.width();
            int channel[3];
            for (int c = 0; c < 3; ++c)
                channel[c] = int(128 + 70 * std::sin(fx * (3 + c) + fy * (2 + 2 * c) + phase[c]) +
                                 40 * std::sin(fx * 11 * fy + phase[3 + c]));
            line[x] = qRgb(channel[0], channel[1], channel[2]);
        }
        for (const Shape &shape : shapes) {
            if (y < shape.rect.top() || y > shape.rect.bottom())
                continue;
            for (int x = shape.rect.left(); x <= shape.rect.right(); ++x)
                line[x] = shape.colour;
        }
        for (int x = 0; x < size.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 28) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                           qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

// Writes the photographs that are missing, on all cores; the format follows each name. Small
// runs make them a tenth as wide and high, unless the row's steps need the size (keepSize).
inline bool makePhotos(const QStringList &paths, QSize size, bool keepSize = false)
{
    if (small() && !keepSize)
        size = QSize(std::max(32, size.width() / 10), std::max(24, size.height() / 10));
    QStringList missing;
    for (const QString &path : paths)
        if (!QFileInfo::exists(path))
            missing << path;
    std::fprintf(stderr, "making %lld pictures of %dx%d\n", qlonglong(missing.size()),
                 size.width(), size.height());
    const QList<bool> written = QtConcurrent::blockingMapped(missing, [size](const QString &path) {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               photo(size, quint32(qHash(QFileInfo(path).fileName())))
                   .save(&file, nullptr, path.endsWith(QLatin1String(".png")) ? -1 : 90) &&
               file.commit();
    });
    return !written.contains(false);
}

// A file of random bytes (sounds and videos are compressed already), kept for later runs; of a
// sixty-fourth of the size in small runs.
inline bool makeNoiseFile(const QString &path, qint64 size)
{
    if (small())
        size = std::max<qint64>(4096, size / 64 / 4 * 4);
    if (QFileInfo(path).size() == size)
        return true;
    QByteArray bytes(size, '\0');
    QRandomGenerator(quint32(qHash(path)))
        .fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == size && file.commit();
}

inline double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Seconds that "sh -c command" takes; negative when it fails.
inline double timeCommand(const QString &command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(command));
        return -1;
    }
    return seconds(timer);
}

inline QString quoted(const QString &path)
{
    QString text = path;
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

// vipsthumbnail shrinking count files matching pattern (in the current folder) to fit box,
// output naming them as its -o option does: one process per core, each with one thread and
// its share of the files, the quickest way to keep every core busy with it.
inline QString vipsthumbnailCommand(const QString &pattern, int count, QSize box,
                                    const QString &output)
{
    const int cores = QThread::idealThreadCount();
    return QStringLiteral("ls %1 | VIPS_CONCURRENCY=1 xargs -P %2 -n %3 vipsthumbnail --size %4x%5 "
                          "-o %6")
        .arg(pattern, QString::number(cores), QString::number((count + cores - 1) / cores),
             QString::number(box.width()), QString::number(box.height()), quoted(output));
}

// A row's goal when it is a figure for the record, with no ratio to meet.
constexpr double forTheRecord = 0.0;

// One row of the table, as scripts/bench reads it; goal forTheRecord leaves the goal out.
inline void printRow(const QString &measure, const QString &reference, const QList<double> &times,
                     const QList<double> &referenceTimes, double goal, const QString &note = {})
{
    QJsonArray runs, referenceRuns;
    for (double t : times)
        runs.append(t);
    for (double t : referenceTimes)
        referenceRuns.append(t);
    QJsonObject row{{QStringLiteral("measure"), measure},
                    {QStringLiteral("reference"), reference},
                    {QStringLiteral("runs"), runs},
                    {QStringLiteral("referenceRuns"), referenceRuns}};
    if (goal > 0)
        row.insert(QStringLiteral("goal"), goal);
    if (!note.isEmpty())
        row.insert(QStringLiteral("note"), note);
    std::printf("%s\n", QJsonDocument(row).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// The row of a publication whose photographs are shrunk into box: publish() (which answers the
// program's questions itself and returns its seconds) beside the same folder made with common
// tools, "cp -r" of every other published file and vipsthumbnail on every core shrinking the
// photographs prefix + k + ".jpg" (k from 0 to count - 1) of inputs; the note gives a plain
// "cp -r" of the published folder out/page, which stays published.
inline void comparePhotoPublishing(const std::function<double()> &publish, const QString &out,
                                   const QString &page, const QString &inputs,
                                   const QString &prefix, int count, QSize box,
                                   const QString &measure, const QString &publishedAs,
                                   double goal = 1.5)
{
    publish();
    const QString published = out + QLatin1Char('/') + page;
    const QString others = out + QStringLiteral("/others");
    ASSERT_GE(timeCommand(QStringLiteral("cp -r %1 %2").arg(quoted(published), quoted(others))), 0);
    const QString media = QStringLiteral("/%1_resources/media/").arg(page);
    for (int k = 0; k < count; ++k)
        ASSERT_TRUE(QFile::remove(others + media + prefix + QString::number(k) + ".jpg"));
    const QString copy = out + QStringLiteral("/copy");
    const QString reference =
        QStringLiteral("rm -rf %1 && cp -r %2 %1 && cd %3 && %4")
            .arg(quoted(copy), quoted(others), quoted(inputs),
                 vipsthumbnailCommand(prefix + QStringLiteral("*.jpg"), count, box,
                                      copy + media + QStringLiteral("%s.jpg")));
    const QString plainCopy =
        QStringLiteral("rm -rf %1 && cp -r %2 %1").arg(quoted(copy), quoted(published));

    QList<double> times, referenceTimes, copyTimes;
    for (int run = 0; run < runs(); ++run) {
        times << publish();
        const double time = timeCommand(reference);
        ASSERT_GE(time, 0);
        referenceTimes << time;
        const double copied = timeCommand(plainCopy);
        ASSERT_GE(copied, 0);
        copyTimes << copied;
    }
    std::sort(copyTimes.begin(), copyTimes.end());
    printRow(measure,
             QStringLiteral("vipsthumbnail -P%1 + cp -r").arg(QThread::idealThreadCount()), times,
             referenceTimes, goal,
             QStringLiteral("a plain cp -r of the published %1 takes %2 s")
                 .arg(publishedAs)
                 .arg(copyTimes[copyTimes.size() / 2], 0, 'f', 3));
}

} // namespace benchsupport
