// The dashboard at its largest: 15 x 15 cells, each showing its own 3000 x 2000 photograph at
// the size the cell dialog measures. Publishing into a folder beside "cp -r" of the published
// folder. The page is left published in web-pages/dashboard-bench/big for the page-ready row
// (tests/web/pages/dashboard.bench.mjs). scripts/bench runs it; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/pages/pages_dashboard_benchmark
#include "dashboard_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>

namespace {

using namespace dashtest;

// Adds nothing to the fixture but a suite name of its own, by which the benchmark can be filtered,
// while cells, records and dialogs are reached through the inherited helpers.
class DashboardBenchmark : public DashboardTest
{
};

TEST_F(DashboardBenchmark, FifteenByFifteenCellsOfPhotographs)
{
    constexpr int Side = 15;
    const QString inputs = benchsupport::inputFolder(QStringLiteral("dashboard"));
    QStringList photos;
    // 15 x 15 gives 225 files, p0.jpg to p224.jpg.
    for (int k = 0; k < Side * Side; ++k)
        photos << inputs + QStringLiteral("/p%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(photos, QSize(3000, 2000)));
    // The grid gets its full size first, since the loop below needs a record for every cell up to
    // (15, 15).
    setValue("subeColumnas", Side);
    setValue("subeFilas", Side);
    for (int column = 1; column <= Side; ++column) {
        for (int row = 1; row <= Side; ++row) {
            const int record = recordOf(column, row);
            ASSERT_GE(record, 0);
            // In setCell the value's index comes first and the record second, so one cell's
            // settings all share the same record.
            cells().setCell(5, record, QStringLiteral("%1,%2").arg(column).arg(row));
            cells().setCell(6, record, QStringLiteral("1"));
            cells().setCell(7, record, QStringLiteral("cover"));
            cells().setCell(8, record, QStringLiteral("center"));
            cells().setCell(9, record, QStringLiteral("no-repeat"));
            cells().setCell(21, record, QStringLiteral("3000"));
            cells().setCell(22, record, QStringLiteral("2000"));
            // Columns and rows count from 1, photos from 0: cell (3, 7) takes 2 * 15 + 7 - 1 = 36,
            // and cell (15, 15) takes 224, the last. No photo is used twice.
            cells().setCell(62, record, photos[(column - 1) * Side + row - 1]);
        }
    }

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("big"));
    bool first = true;
    const auto publish = [&] {
        // From the second run on the folder exists and replacing it has to be confirmed. The
        // answer is scripted before the timer starts, so it isn't measured.
        if (!first)
            scriptedDialogs().answerYes();
        first = false;
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
        return benchsupport::seconds(timer);
    };
    // This run isn't timed. It makes the folder that cp copies, and lets every timed run replace
    // an existing result.
    publish();
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const QString copy = out.path() + QStringLiteral("/copy");
    // Removing the old copy is part of the timed command, as replacing the old folder is part of
    // publishing. In the first run there is none, which rm -f accepts.
    const QString reference = QStringLiteral("rm -rf %1 && cp -r %2 %1")
                                  .arg(benchsupport::quoted(copy),
                                       benchsupport::quoted(out.path() + QStringLiteral("/big")));
    QList<double> times, referenceTimes;
    // The two are timed in turn, so a change in the machine's load affects both series alike.
    for (int run = 0; run < benchsupport::runs(); ++run) {
        times << publish();
        const double time = benchsupport::timeCommand(reference);
        // A negative time means the command failed, and it must not enter the figures.
        ASSERT_GE(time, 0);
        referenceTimes << time;
    }
    benchsupport::printRow(QStringLiteral("publish a dashboard of 15 x 15 cells, each with a 3000 x 2000 photo"),
                           QStringLiteral("cp -r of the published folder"), times, referenceTimes, benchsupport::forTheRecord);

    // The page for the page-ready row.
    const QString build = qEnvironmentVariableIsSet("BENCH_BUILD_DIR") ? qEnvironmentVariable("BENCH_BUILD_DIR")
                                                                       : testsupport::buildFolder();
    const QString pages = build + QStringLiteral("/web-pages/dashboard-bench/");
    // Clears what an earlier run left, so no stale files mix with the new page. The folder is made
    // again because cp -r into an existing folder places "big" inside it.
    QDir(pages).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(pages));
    // The copy has to be made here, because the temporary folder is deleted with its QTemporaryDir
    // when the test ends.
    ASSERT_GE(benchsupport::timeCommand(QStringLiteral("cp -r %1 %2")
                                            .arg(benchsupport::quoted(out.path() + QStringLiteral("/big")),
                                                 benchsupport::quoted(pages))),
              0);
}

} // namespace
