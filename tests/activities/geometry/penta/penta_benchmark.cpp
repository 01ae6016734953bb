// How long publishing a pentomino activity takes as its board grows (20 x 20, 100 x 100 and
// 400 x 400 cells, a grid of lines and of dots), beside copying what it publishes with "cp -r";
// the note gives the size of the settings script, whose board grows with every cell. The pages
// are left in web-pages/penta-bench/ for the page-load and drag row
// (tests/web/geometry/penta.bench.mjs). scripts/bench runs it; by hand:
//   BENCH_RUNS=3 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_penta_benchmark
#include "activities/geometry/penta/penta_page.h"
#include "penta_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRadioButton>

namespace {

using namespace pentatest;

class PentaBenchmark : public PentaFixture
{};

TEST_F(PentaBenchmark, PublishBoardsOfGrowingSize)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString build = qEnvironmentVariableIsSet("BENCH_BUILD_DIR")
                              ? qEnvironmentVariable("BENCH_BUILD_DIR")
                              : testsupport::buildFolder();
    const QString pages = build + QStringLiteral("/web-pages/penta-bench/");
    QDir(pages).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(pages));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    // The figure: one cross; every type offered twice.
    penta::WritePieceRow(table(), 0, {0, 8, penta::BaseMatrix(8), 40, penta::BoardTop + 40});
    for (int k = 1; k <= penta::TypeCount; ++k)
        setValue(QStringLiteral("nump%1").arg(k), 2);
    part<QCheckBox>("PorSol")->setChecked(true);
    for (const int cells : {20, 100, 400}) {
        for (const bool dots : {false, true}) {
            setValue("NumCol", cells);
            setValue("NumFil", cells);
            setValue("tamCela", cells > 100 ? 5 : 20);
            part<QRadioButton>(dots ? "RadioButton2" : "RadioButton1")->setChecked(true);
            const QString name = QStringLiteral("b%1%2").arg(cells).arg(dots ? "dots" : "lines");
            setText("Iniciais", name);
            QList<double> times, referenceTimes;
            for (int run = 0; run < benchsupport::runs(); ++run) {
                if (run > 0)
                    testsupport::scriptedDialogs().answerYes(); // replace the previous folder
                QElapsedTimer timer;
                timer.start();
                EXPECT_TRUE(penta::GeneratePages(*m_editor, shell::PublishMode::Folder));
                times << benchsupport::seconds(timer);
                const double copy = benchsupport::timeCommand(
                    QStringLiteral("rm -rf %1 && cp -r %2 %1")
                        .arg(benchsupport::quoted(out.path() + "/copy"),
                             benchsupport::quoted(out.path() + "/" + name)));
                ASSERT_GE(copy, 0);
                referenceTimes << copy;
            }
            const qint64 size =
                QFileInfo(out.path() + "/" + name + "/" + name + "_resources/js/plexonPentaCFG.js")
                    .size();
            benchsupport::printRow(
                QStringLiteral("publish pentominoes, board %1 x %1, %2").arg(cells).arg(dots ? "dots" : "lines"),
                QStringLiteral("cp -r of what it publishes"), times, referenceTimes, 3.0,
                QStringLiteral("settings script %1 bytes").arg(size));
            ASSERT_GE(benchsupport::timeCommand(
                          QStringLiteral("cp -r %1 %2")
                              .arg(benchsupport::quoted(out.path() + "/" + name),
                                   benchsupport::quoted(pages))),
                      0);
        }
    }
}

} // namespace
