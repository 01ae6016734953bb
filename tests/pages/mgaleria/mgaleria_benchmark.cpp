// How long publishing a gallery of 50 photographs of 4000 x 3000 takes (150 shrunk copies:
// thumbnails, window copies, full-screen copies) beside vipsthumbnail on every core making
// the same three sizes. scripts/bench runs it and reads the JSON lines it prints; by hand:
//   BENCH_RUNS=3 QT_QPA_PLATFORM=offscreen build/tests/pages/pages_mgaleria_benchmark
#include "mgaleria_fixture.h"
#include "support/bench.h"

namespace {

using namespace galtest;

// Times the editor's folder publish against a shell command and prints both lists of seconds as
// one row. The test makes the photographs, picks them into the list and sets the output folder and
// page name. One untimed publish then warms things up, and each run after it takes one publish and
// one reference command in turn. Both write below the same temporary folder, the gallery in its
// own subfolder and the reference in "copy", so neither overwrites the other.
constexpr int Photos = 50;

class GalleryBenchmark : public galtest::GalleryTest
{
};

TEST_F(GalleryBenchmark, PublishFiftyPhotographs)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString inputs = benchsupport::inputFolder(QStringLiteral("gallery"));
    QStringList photos;
    for (int k = 0; k < Photos; ++k)
        photos << inputs + QStringLiteral("/p%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(photos, QSize(4000, 3000)));
    add(photos);
    // Picks fill the free rows in order from row 1, so a filled row 50 shows that the whole batch
    // arrived.
    ASSERT_EQ(list().cell(0, Photos).isEmpty(), false);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("gallery"));

    bool first = true;
    const auto publish = [&] {
        // The answer is queued before the timer starts. The first publish finds no earlier folder,
        // so an unused answer must not be left waiting for a later dialog.
        if (!first)
            scriptedDialogs().answerYes(); // replace the previous folder
        first = false;
        QElapsedTimer timer;
        timer.start();
        pages::galeria::GeneratePages(*m_editor, shell::PublishMode::Folder);
        const double time = benchsupport::seconds(timer);
        EXPECT_TRUE(scriptedDialogs().texts(Ask::Error).isEmpty());
        return time;
    };
    // The time returned here is dropped. This call also creates the folder, so each measured run
    // replaces an existing gallery.
    publish();
    const QString copy = out.path() + QStringLiteral("/copy");
    // Every reference run starts from emptied output folders, and the cd lets the relative pattern
    // p*.jpg find the inputs. Joined with &&, a failing step stops the rest.
    QStringList steps{QStringLiteral("rm -rf %1 && mkdir -p %1/t %1/i %1/f && cd %2").arg(benchsupport::quoted(copy),
                                                                                           benchsupport::quoted(inputs))};
    const std::pair<const char *, QSize> sizes[] = {{"t", {75, 75}}, {"i", {800, 600}}, {"f", {950, 710}}};
    for (const auto &[folder, box] : sizes)
        steps << benchsupport::vipsthumbnailCommand(QStringLiteral("p*.jpg"), Photos, box,
                                                    copy + QLatin1Char('/') + QLatin1String(folder) + QStringLiteral("/%s.jpg"));
    const QString reference = steps.join(QStringLiteral(" && "));
    QList<double> times, referenceTimes;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        times << publish();
        const double time = benchsupport::timeCommand(reference);
        ASSERT_GE(time, 0);
        referenceTimes << time;
    }
    benchsupport::printRow(QStringLiteral("publish a gallery, 50 photos 4000 x 3000 in three sizes"),
                           QStringLiteral("vipsthumbnail -P%1, three sizes").arg(QThread::idealThreadCount()), times,
                           referenceTimes, 1.5);
}

} // namespace
