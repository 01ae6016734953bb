// How long publishing an album of twelve 4000 x 3000 photographs takes beside a plain "cp -r"
// of the published folder. scripts/bench runs it and reads the JSON lines it prints; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_album_benchmark
#include "activities/picture/album/album_page.h"
#include "album_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>

namespace {

constexpr int Photos = 12;

class AlbumBenchmark : public albumtest::AlbumFixture
{
};

// Each round times one publication and one shell copy of its result, and the two lists of times go
// to the report together.
TEST_F(AlbumBenchmark, PublishTwelvePhotographs)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString inputs = benchsupport::inputFolder(QStringLiteral("album"));
    QStringList photos;
    for (int k = 0; k < Photos; ++k)
        photos << inputs + QStringLiteral("/p%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(photos, QSize(4000, 3000)));
    // Row 0 of the grid is the heading, so photograph 0 goes to row 1 and photograph 11 to row 12,
    // the last one.
    for (int k = 0; k < Photos; ++k)
        setItem(k + 1, QStringLiteral("Photograph %1").arg(k + 1), photos[k]);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("album"));

    bool first = true;
    auto publish = [&] {
        if (!first)
            testsupport::scriptedDialogs().answerYes(); // replace the previous folder
        first = false;
        QElapsedTimer timer;
        timer.start();
        album::GeneratePages(*m_editor, shell::PublishMode::Folder);
        // The time is taken before the check for error dialogs, which therefore does not count.
        const double time = benchsupport::seconds(timer);
        EXPECT_TRUE(testsupport::scriptedDialogs().texts(testsupport::Ask::Error).isEmpty());
        return time;
    };
    // This first run is not recorded. It creates the folder that the copy reads and makes each
    // timed run a replacement of an earlier one.
    publish();
    const QString copy = out.path() + QStringLiteral("/copy");
    // The old copy has to go first, since cp -r into an existing folder would put the album inside
    // it. Its removal is part of the measured time.
    const QString plainCopy =
        QStringLiteral("rm -rf %1 && cp -r %2 %1")
            .arg(benchsupport::quoted(copy), benchsupport::quoted(out.path() + QStringLiteral("/album")));
    QList<double> times, copyTimes;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        times << publish();
        const double copied = benchsupport::timeCommand(plainCopy);
        // A negative time stands for a failed command and ends the benchmark before it enters the
        // list.
        ASSERT_GE(copied, 0);
        copyTimes << copied;
    }
    benchsupport::printRow(QStringLiteral("publish an album, 12 photos 4000 x 3000"),
                           QStringLiteral("cp -r of the published folder"), times, copyTimes, 1.5,
                           QString());
}

} // namespace
