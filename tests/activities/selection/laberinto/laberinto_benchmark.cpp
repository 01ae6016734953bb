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

    benchsupport::comparePhotoPublishing(publish, out.path(), QStringLiteral("big"), inputs,
                                         QStringLiteral("m"), Photos, Box,
                                         QStringLiteral("publish maze 20 x 20, 400 cells of 40 "
                                                        "photos 4000 x 3000"),
                                         QStringLiteral("maze"));

    // The page for the page-ready row.
    const QString build = qEnvironmentVariableIsSet("BENCH_BUILD_DIR")
                              ? qEnvironmentVariable("BENCH_BUILD_DIR")
                              : testsupport::buildFolder();
    const QString pages = build + QStringLiteral("/web-pages/laberinto-bench/");
    QDir(pages).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(pages));
    ASSERT_GE(benchsupport::timeCommand(QStringLiteral("cp -r %1 %2")
                                            .arg(benchsupport::quoted(out.path() + "/big"),
                                                 benchsupport::quoted(pages))),
              0);
}

} // namespace
