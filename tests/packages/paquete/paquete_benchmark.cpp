// How long publishing a package of 30 published activities takes beside
// copying the same activity folders with "cp -r": thirty word searches, each
// with a megabyte of media in its folder, and a menu of each kind that
// copies files. scripts/bench runs it and reads the JSON line it prints; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/packages/packages_paquete_benchmark
#include "paquete_publish_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>

namespace paquetetest {
namespace {

constexpr int Count = 30;

class PackageBenchmark : public PackageFixture
{
};

TEST_F(PackageBenchmark, PublishThirtyActivitiesWithMedia)
{
    const QString acts = outside(QStringLiteral("acts"));
    QStringList pages;
    for (int k = 1; k <= Count; ++k) {
        const QString name = QStringLiteral("s%1").arg(k, 2, 10, QLatin1Char('0'));
        pages << publishActivity("SOPA", name, acts);
        const QString media = acts + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral("_resources/media/");
        QDir().mkpath(media);
        ASSERT_TRUE(benchsupport::makeNoiseFile(media + QStringLiteral("son.mp3"), 1024 * 1024));
    }
    newPackage();
    for (int k = 1; k <= Count; ++k)
        activityRow(k, QStringLiteral("Actividade %1").arg(k), pages[k - 1], {"sequence", "index"});
    const QString picture = pickedFile(QStringLiteral("plano.png"), QByteArray(200 * 1024, 'p'));
    menuEntry("0", 1, QStringLiteral("Plano"), 2, 0, picture);
    menuEntry("1", 1, QStringLiteral("Ficha"), 3, 1, picture);

    bool first = true;
    auto publish = [&] {
        if (!first)
            scriptedDialogs().answerYes(); // replace the previous package
        first = false;
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(publishPackage(QStringLiteral("curso")));
        return benchsupport::seconds(timer);
    };
    const QString copy = outside(QStringLiteral("copy"));
    const QString reference = QStringLiteral("rm -rf %1 && mkdir %1 && cp -r %2/* %1/")
                                  .arg(benchsupport::quoted(copy), benchsupport::quoted(acts));
    QList<double> times, referenceTimes;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        times << publish();
        const double time = benchsupport::timeCommand(reference);
        ASSERT_GE(time, 0);
        referenceTimes << time;
    }
    benchsupport::printRow(QStringLiteral("publish a package of 30 activities with media"),
                           QStringLiteral("cp -r of the activity folders"), times, referenceTimes, 1.0);
}

} // namespace
} // namespace paquetetest
