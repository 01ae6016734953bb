// How long publishing a large word search takes beside doing the same work with common tools:
// 40 words, each with a 1600 x 1200 photograph and two sounds, published as a folder; the
// reference shrinks the same photographs to the same box with vipsthumbnail on every core and
// copies every other published file with "cp -r". scripts/bench runs it and reads the JSON line
// it prints; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_sopa_benchmark
#include "sopa_page_fixture.h"
#include "support/bench.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

namespace sopapagetest {
namespace {

constexpr int Words = 40;
constexpr int PictureWidth = 200;
constexpr int PictureHeight = 150;

class SopaBenchmark : public SopaPageFixture
{
};

TEST_F(SopaBenchmark, PublishFortyWordsWithPhotographsAndSounds)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString inputs = benchsupport::inputFolder(QStringLiteral("sopa"));
    QStringList pictures;
    for (int k = 0; k < Words; ++k)
        pictures << inputs + QStringLiteral("/w%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(pictures, QSize(1600, 1200)));

    auto *grid = field<formkit::StringGrid>("PanelPuntos");
    grid->setRowCount(Words + 1);
    QList<Word> words;
    for (int k = 0; k < Words; ++k) {
        const QString stem = inputs + QStringLiteral("/w%1").arg(k);
        ASSERT_TRUE(benchsupport::makeNoiseFile(stem + ".mp3", 256 * 1024));
        ASSERT_TRUE(benchsupport::makeNoiseFile(stem + ".ogg", 256 * 1024));
        words << Word{QStringLiteral("PALABRA%1").arg(k), QStringLiteral("Definition %1").arg(k),
                      stem + ".mp3", stem + ".ogg", pictures[k], QStringLiteral("Picture %1").arg(k)};
    }
    setWords(words);
    setNumber("filas", 50);
    setNumber("columnas", 50);
    setNumber("anchoIma", PictureWidth);
    setNumber("altoIma", PictureHeight);
    setDirections({"H_D", "H_I", "V_D", "V_I", "X1_D", "X1_I", "X2_D", "X2_I"});
    setChecked("Sons", true);
    setChecked("imaxes", true);
    setText("DirectorioGardar", out.path());
    setText("Iniciais", QStringLiteral("big"));

    bool first = true;
    auto publish = [&] {
        if (!first)
            testsupport::scriptedDialogs().answerYes(); // replace the previous folder
        first = false;
        QElapsedTimer timer;
        timer.start();
        activities::sopa::GeneratePages(form(), shell::PublishMode::Folder);
        const double time = benchsupport::seconds(timer);
        EXPECT_TRUE(testsupport::scriptedDialogs().texts(testsupport::Ask::Error).isEmpty());
        return time;
    };

    // The reference's "other files": the published folder without its pictures.
    publish();
    const QString published = out.path() + QStringLiteral("/big");
    const QString others = out.path() + QStringLiteral("/others");
    ASSERT_GE(benchsupport::timeCommand(QStringLiteral("cp -r %1 %2").arg(
                  benchsupport::quoted(published), benchsupport::quoted(others))),
              0);
    for (int k = 0; k < Words; ++k)
        ASSERT_TRUE(QFile::remove(others + QStringLiteral("/big_resources/media/w%1.jpg").arg(k)));
    const QString copy = out.path() + QStringLiteral("/copy");
    const QString reference =
        QStringLiteral("rm -rf %1 && cp -r %2 %1 && cd %3 && %4")
            .arg(benchsupport::quoted(copy), benchsupport::quoted(others),
                 benchsupport::quoted(inputs),
                 benchsupport::vipsthumbnailCommand(QStringLiteral("w*.jpg"), Words,
                                                    QSize(PictureWidth, PictureHeight),
                                                    copy + QStringLiteral("/big_resources/media/"
                                                                          "%s.jpg")));

    // Side by side, so that a busy machine weighs on both alike.
    QList<double> times, referenceTimes;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        times << publish();
        const double time = benchsupport::timeCommand(reference);
        ASSERT_GE(time, 0);
        referenceTimes << time;
    }
    benchsupport::printRow(QStringLiteral("publish word search, 40 photos + 80 sounds"),
                           QStringLiteral("vipsthumbnail -P%1 + cp -r")
                               .arg(QThread::idealThreadCount()),
                           times, referenceTimes, 1.5);
}

} // namespace
} // namespace sopapagetest
