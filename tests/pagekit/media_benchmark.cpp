// How long a page's media step takes for a large multimedia page beside common tools: 100
// photographs of 3000 x 2000 (JPEG and PNG) shrunk to an 800 x 600 box and 40 sounds copied into
// a media folder; the reference shrinks the same photographs with vipsthumbnail on every core
// and copies the sounds with "cp -r". scripts/bench runs it; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/pagekit/pagekit_media_benchmark
#include "pagekit/media_copy.h"
#include "support/bench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr int Pictures = 100;
constexpr int Sounds = 40;
constexpr int BoxWidth = 800;
constexpr int BoxHeight = 600;

TEST(MediaBenchmark, HundredLargePhotographsAndFortySounds)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString inputs = benchsupport::inputFolder(QStringLiteral("multimedia"));
    const QString soundFolder = inputs + QStringLiteral("/sounds");
    QDir().mkpath(soundFolder);

    // Three JPEGs to each PNG, as cameras and screenshots mix them.
    QStringList pictures;
    for (int k = 0; k < Pictures; ++k)
        pictures << inputs + (k % 4 == 3 ? QStringLiteral("/p%1.png") : QStringLiteral("/p%1.jpg"))
                                 .arg(k, 3, 10, QLatin1Char('0'));
    ASSERT_TRUE(benchsupport::makePhotos(pictures, QSize(3000, 2000)));
    QStringList sounds;
    for (int k = 0; k < Sounds; ++k) {
        sounds << soundFolder + QStringLiteral("/s%1.mp3").arg(k, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(benchsupport::makeNoiseFile(sounds.last(), 512 * 1024));
    }

    const QString media = out.path() + QStringLiteral("/media/");
    QList<pagekit::ItemMedia> files;
    for (const QString &sound : sounds)
        files.append({sound, media + QFileInfo(sound).fileName()});
    for (const QString &picture : pictures)
        files.append({picture, media + QFileInfo(picture).fileName(), true, BoxWidth, BoxHeight});

    const QString copy = out.path() + QStringLiteral("/copy");
    auto scale = [&](const QString &extension, int count) {
        return benchsupport::vipsthumbnailCommand(QStringLiteral("*.") + extension, count,
                                                  QSize(BoxWidth, BoxHeight),
                                                  copy + QStringLiteral("/%s.") + extension);
    };
    const QString reference = QStringLiteral("rm -rf %1 && cp -r %2 %1 && cd %3 && %4 && %5")
                                  .arg(benchsupport::quoted(copy), benchsupport::quoted(soundFolder),
                                       benchsupport::quoted(inputs),
                                       scale(QStringLiteral("jpg"), Pictures * 3 / 4),
                                       scale(QStringLiteral("png"), Pictures / 4));

    QList<double> times, referenceTimes;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        QDir(media).removeRecursively();
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(QDir().mkpath(media));
        pagekit::CopyItemMedia(files);
        times << benchsupport::seconds(timer);
        const double time = benchsupport::timeCommand(reference);
        ASSERT_GE(time, 0);
        referenceTimes << time;
    }
    ASSERT_EQ(QDir(media).entryList(QDir::Files).size(), Pictures + Sounds);
    benchsupport::printRow(QStringLiteral("media of a page, 100 photos 3000x2000 + 40 sounds"),
                           QStringLiteral("vipsthumbnail -P%1 + cp -r")
                               .arg(QThread::idealThreadCount()),
                           times, referenceTimes, 0.5);
}

} // namespace
