// How long publishing a 20 x 20 maze takes whose 400 cells show 40 different 4000 x 3000
// photographs, beside doing the same work with common tools: the reference shrinks the 40
// photographs into the cell with vipsthumbnail on every core and copies every other published
// file with "cp -r"; the note sets the publication beside a plain "cp -r" of its result. The
// maze is left published in web-pages/laberinto-bench/big for the page-ready row
// (tests/web/selection/laberinto.bench.mjs). scripts/bench runs it; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_laberinto_benchmark
#include "../selection_fixture.h"
#include "activities/selection/laberinto/laberinto_editor.h"
#include "activities/selection/laberinto/laberinto_page.h"
#include "support/bench.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace {

namespace lab = activities::laberinto;
constexpr int Photos = 40;
const QSize Box(100, 80);

class LaberintoBenchmark
    : public selectiontest::SelectionFixture<activities::TALaberintoW, QDialog>
{
protected:
    LaberintoBenchmark()
        : SelectionFixture("LABERINTO")
    {}
};

TEST_F(LaberintoBenchmark, PublishAMazeOfFourHundredPictureCells)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString inputs = benchsupport::inputFolder(QStringLiteral("laberinto"));
    QStringList photos;
    for (int k = 0; k < Photos; ++k)
        photos << inputs + QStringLiteral("/m%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(photos, QSize(4000, 3000)));
    // A path along every row in turn, the last cell of each row a wrong cell.
    auto *roles = part<formkit::StringGrid>("CorreIncorre");
    auto *texts = part<formkit::StringGrid>("Palabras");
    auto *pictures = part<formkit::StringGrid>("Imaxes");
    int number = 0;
    for (int r = 0; r < lab::Rows; ++r)
        for (int c = 0; c < lab::Columns; ++c) {
            const int k = r * lab::Columns + c;
            roles->setCell(c, r, c == lab::Columns - 1 ? QStringLiteral("-1")
                                                       : QString::number(++number));
            texts->setCell(c, r, QString::number(k));
            pictures->setCell(c, r, photos[k % Photos]);
        }
    part<QSpinBox>("anchoAct")->setValue(Box.width());
    part<QSpinBox>("altoAct")->setValue(Box.height());
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("big"));

    bool first = true;
    auto publish = [&] {
        if (!first)
            testsupport::scriptedDialogs().answerYes(); // replace the previous folder
        first = false;
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(lab::GeneratePages(*m_editor, shell::PublishMode::Folder));
        const double time = benchsupport::seconds(timer);
        EXPECT_TRUE(testsupport::scriptedDialogs().texts(testsupport::Ask::Error).isEmpty());
        return time;
    };

    publish();
    const QString published = out.path() + QStringLiteral("/big");
    const QString others = out.path() + QStringLiteral("/others");
    ASSERT_GE(benchsupport::timeCommand(
                  QStringLiteral("cp -r %1 %2")
                      .arg(benchsupport::quoted(published), benchsupport::quoted(others))),
              0);
    for (int k = 0; k < Photos; ++k)
        ASSERT_TRUE(QFile::remove(others + QStringLiteral("/big_resources/media/m%1.jpg").arg(k)));
    const QString copy = out.path() + QStringLiteral("/copy");
    const QString reference =
        QStringLiteral("rm -rf %1 && cp -r %2 %1 && cd %3 && %4")
            .arg(benchsupport::quoted(copy), benchsupport::quoted(others),
                 benchsupport::quoted(inputs),
                 benchsupport::vipsthumbnailCommand(QStringLiteral("m*.jpg"), Photos, Box,
                                                    copy + QStringLiteral("/big_resources/media/"
                                                                          "%s.jpg")));
    const QString plainCopy = QStringLiteral("rm -rf %1 && cp -r %2 %1")
                                  .arg(benchsupport::quoted(copy), benchsupport::quoted(published));

    QList<double> times, referenceTimes, copyTimes;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        times << publish();
        const double time = benchsupport::timeCommand(reference);
        ASSERT_GE(time, 0);
        referenceTimes << time;
        const double copied = benchsupport::timeCommand(plainCopy);
        ASSERT_GE(copied, 0);
        copyTimes << copied;
    }
    std::sort(copyTimes.begin(), copyTimes.end());
    benchsupport::printRow(
        QStringLiteral("publish maze 20 x 20, 400 cells of 40 photos 4000 x 3000"),
        QStringLiteral("vipsthumbnail -P%1 + cp -r").arg(QThread::idealThreadCount()), times,
        referenceTimes, 1.5,
        QStringLiteral("a plain cp -r of the published maze takes %1 s")
            .arg(copyTimes[copyTimes.size() / 2], 0, 'f', 3));

    // The page for the page-ready row.
    const QString build = qEnvironmentVariableIsSet("BENCH_BUILD_DIR")
                              ? qEnvironmentVariable("BENCH_BUILD_DIR")
                              : QStringLiteral(PLEXON_BUILD_DIR);
    const QString pages = build + QStringLiteral("/web-pages/laberinto-bench/");
    QDir(pages).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(pages));
    ASSERT_GE(benchsupport::timeCommand(QStringLiteral("cp -r %1 %2")
                                            .arg(benchsupport::quoted(published),
                                                 benchsupport::quoted(pages))),
              0);
}

} // namespace
