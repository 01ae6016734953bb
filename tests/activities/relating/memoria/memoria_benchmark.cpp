// How long publishing a memory game of large photographs takes: eight pairs, each card a
// 4000 x 3000 photograph, published as a folder, beside "cp -r" of the published result and
// beside vipsthumbnail shrinking the same photographs on every core plus "cp -r" of the other
// files. scripts/bench reads the JSON lines it prints; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_memoria_benchmark
#include "activities/relating/memoria/memoria_page.h"
#include "memoria_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

using memotype::Pair;
namespace memo = activities::memoria;

// Two cards for each of the eight pairs. The loop over memo::Pairs reads photos up to index 2 *
// Pairs - 1, so this must not be less than twice that number.
constexpr int Cards = 16;

class MemoBenchmark : public memotype::MemoFixture
{
};

// Each run times a publication, a plain copy of its result and the vipsthumbnail route one after
// the other, so a change in the machine's load tends to reach all three.
TEST_F(MemoBenchmark, PublishEightPairsOfLargePhotographs)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString inputs = benchsupport::inputFolder(QStringLiteral("memoria"));
    QStringList photos;
    for (int k = 0; k < Cards; ++k)
        photos << inputs + QStringLiteral("/card%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(photos, QSize(4000, 3000)));
    // Row 1 takes photos 0 and 1, row 8 takes 14 and 15, so no photograph is used twice.
    for (int row = 1; row <= memo::Pairs; ++row)
        setPair(row, {QStringLiteral("A%1").arg(row), photos[2 * row - 2], "", "",
                      QStringLiteral("B%1").arg(row), photos[2 * row - 1]});
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("photos"));

    bool first = true;
    // Publishes once and returns the seconds taken. The answer to the replace question is queued
    // before the timer starts. The check is an EXPECT because an ASSERT returns without a value,
    // which a lambda returning a number cannot do.
    auto publish = [&] {
        if (!first)
            testsupport::scriptedDialogs().answerYes(); // replace the previous folder
        first = false;
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(memo::GeneratePages(*m_editor, shell::PublishMode::Folder));
        return benchsupport::seconds(timer);
    };
    // This first publication is not counted. It also creates the folder that the copy commands
    // below start from.
    publish();
    const QString published = out.path() + QStringLiteral("/photos");
    const QString copy = out.path() + QStringLiteral("/copy");
    const QString others = out.path() + QStringLiteral("/others");
    // A negative time is treated as a failed command.
    ASSERT_GE(benchsupport::timeCommand(QStringLiteral("cp -r %1 %2").arg(
                  benchsupport::quoted(published), benchsupport::quoted(others))),
              0);
    // Takes the published cards out of the copy, so that in the second comparison vipsthumbnail
    // has to make them. A card missing under its expected name stops the benchmark.
    for (int k = 0; k < Cards; ++k)
        ASSERT_TRUE(QFile::remove(others + QStringLiteral("/photos_resources/media/card%1.jpg").arg(k)));
    // The old copy is removed first because cp -r into an existing folder would put the new one
    // inside it.
    const QString copyResult = QStringLiteral("rm -rf %1 && cp -r %2 %1")
                                   .arg(benchsupport::quoted(copy), benchsupport::quoted(published));
    // The cd makes card*.jpg match the large photographs. The thumbnails are 4 : 3 like them: 130
    // * 3 / 4 is 97.5, taken as 98.
    const QString shrink =
        QStringLiteral("rm -rf %1 && cp -r %2 %1 && cd %3 && %4")
            .arg(benchsupport::quoted(copy), benchsupport::quoted(others),
                 benchsupport::quoted(inputs),
                 benchsupport::vipsthumbnailCommand(
                     QStringLiteral("card*.jpg"), Cards, QSize(130, 98),
                     copy + QStringLiteral("/photos_resources/media/%s.jpg")));

    QList<double> times, copyTimes, shrinkTimes;
    // Publishing comes first in each run, so the copy reads the folder that has just been written.
    for (int run = 0; run < benchsupport::runs(); ++run) {
        times << publish();
        copyTimes << benchsupport::timeCommand(copyResult);
        shrinkTimes << benchsupport::timeCommand(shrink);
    }
    benchsupport::printRow(QStringLiteral("publish memory, 16 photos of 4000 x 3000"),
                           QStringLiteral("cp -r of the result"), times, copyTimes, 100,
                           QStringLiteral("cp -r copies the published folder, its photographs "
                                          "already shrunk"));
    // Sets the same publishing times against the second yardstick; the label carries the thread
    // count because that result depends on the machine's cores.
    benchsupport::printRow(QStringLiteral("publish memory, 16 photos of 4000 x 3000"),
                           QStringLiteral("vipsthumbnail -P%1 + cp -r")
                               .arg(QThread::idealThreadCount()),
                           times, shrinkTimes, 1.5);
}

} // namespace
