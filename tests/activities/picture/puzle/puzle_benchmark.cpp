// How long publishing a large puzzle takes beside copying its result: a 4000 x 3000 photograph
// cut 9 x 9 (the working copy at 1500 x 1125), published as a folder; the reference copies the
// published folder with "cp -r". scripts/bench reads the JSON line it prints; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_puzle_benchmark
#include "activities/picture/puzle/puzle_page.h"
#include "puzle_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>

namespace {

class PuzleBenchmark : public puzletest::PuzleFixture
{
};

TEST_F(PuzleBenchmark, PublishANineByNinePuzzleOfAPhotograph)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString photo = benchsupport::inputFolder(QStringLiteral("puzle")) + "/photo.jpg";
    ASSERT_TRUE(benchsupport::makePhotos({photo}, QSize(4000, 3000)));
    setValue("anchoIma1", 1500);
    setValue("altoIma1", 1500);
    choose(photo);
    setValue("columnas", 9);
    setValue("filas", 9);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("big"));

    bool first = true;
    auto publish = [&] {
        if (!first)
            testsupport::scriptedDialogs().answerYes(); // replace the previous folder
        first = false;
        QElapsedTimer timer;
        timer.start();
        activities::puzle::GeneratePages(*m_editor, shell::PublishMode::Folder);
        const double time = benchsupport::seconds(timer);
        EXPECT_TRUE(testsupport::scriptedDialogs().texts(testsupport::Ask::Error).isEmpty());
        return time;
    };
    publish();
    const QString copy = out.path() + QStringLiteral("/copy");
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
    benchsupport::printRow(QStringLiteral("publish puzzle 9 x 9 of a 4000 x 3000 photo"),
                           QStringLiteral("cp -r of the result"), times, referenceTimes, benchsupport::forTheRecord);
}

} // namespace
