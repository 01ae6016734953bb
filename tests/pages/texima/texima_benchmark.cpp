// The book at its largest: 49 pages showing 199 photographs of 3000 x 2000 between them.
// Publishing into a folder beside "cp -r" of the published folder. scripts/bench runs it; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/pages/pages_texima_benchmark
#include "support/bench.h"
#include "texima_fixture.h"

#include <QElapsedTimer>

namespace {

using namespace teximatest;

// Adds nothing to the fixture but a suite name of its own, by which the benchmark can be filtered.
class TexImaBenchmark : public TexImaTest
{
};

TEST_F(TexImaBenchmark, FortyNinePagesOf199Photographs)
{
    constexpr int Pages = 49, Photos = 199;
    const QString inputs = benchsupport::inputFolder(QStringLiteral("texima"));
    QStringList photos;
    for (int k = 0; k < Photos; ++k)
        photos << inputs + QStringLiteral("/p%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(photos, QSize(3000, 2000)));
    // Photograph k on page k % 49 + 1 as its picture k / 49 + 1.
    for (int page = 1; page <= Pages; ++page) {
        QString text = QStringLiteral("Page %1").arg(page);
        // Keeps to the numbers that the rows below fill. 199 is 4 * 49 + 3, so pages 1 to 3 get
        // five markers, the last being photograph 198 on page 3, and pages 4 to 49 get four.
        for (int n = 1; (n - 1) * Pages + page - 1 < Photos; ++n)
            text += QStringLiteral(" [*%1]").arg(n);
        writePage(page, QStringLiteral("Page %1").arg(page), text);
    }
    // Row k + 1 leaves row 0 alone, which items() skips too. Photograph 50 goes to row 51 as
    // picture 2 of page 2.
    for (int k = 0; k < Photos; ++k)
        putItem("DBImaxes", k + 1,
                {QString::number(k % Pages + 1), QString::number(k / Pages + 1), photos[k], QString(), QString(),
                 QString(), QString(), QStringLiteral("2")});

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("big"));
    bool first = true;
    const auto publish = [&] {
        // From the second call on the folder already holds the book, and the yes has to be ready
        // before publishing starts.
        if (!first)
            scriptedDialogs().answerYes();
        first = false;
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(pages::texima::GeneratePages(*m_editor, shell::PublishMode::Folder));
        return benchsupport::seconds(timer);
    };
    // This run's time is dropped: it creates the folder that the measured runs publish over and
    // that cp copies.
    publish();
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    ASSERT_EQ(QDir(out.path() + QStringLiteral("/big/big_resources/media/imaNormal")).entryList(QDir::Files).size(),
              Photos);
    const QString copy = out.path() + QStringLiteral("/copy");
    // Without the removal, cp -r would put the source inside the copy left by the run before. The
    // removal counts in the measured time.
    const QString reference = QStringLiteral("rm -rf %1 && cp -r %2 %1")
                                  .arg(benchsupport::quoted(copy),
                                       benchsupport::quoted(out.path() + QStringLiteral("/big")));
    QList<double> times, referenceTimes;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        times << publish();
        const double time = benchsupport::timeCommand(reference);
        ASSERT_GE(time, 0);
        referenceTimes << time;
    }
    benchsupport::printRow(QStringLiteral("publish a book of 49 pages with 199 photos of 3000 x 2000"),
                           QStringLiteral("cp -r of the published folder"), times, referenceTimes, benchsupport::forTheRecord);
}

} // namespace
