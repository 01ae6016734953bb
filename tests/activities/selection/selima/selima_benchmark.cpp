// Images and sounds at their largest: 12 cards and 25 questions, every card and every question
// with its own 4000 x 3000 photograph. Publishing into a folder beside "cp -r" of the published
// folder (the photographs go into the page as they are). The page is left published in
// web-pages/selima-bench/big for the page-ready row (tests/web/selection/selima.bench.mjs).
// scripts/bench runs it; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_selima_benchmark
#include "activities/selection/selima/selima_page.h"
#include "selima_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>

using namespace selimatest;

namespace {

class SelImaBenchmark : public SelImaFixture
{
};

TEST_F(SelImaBenchmark, TwelveCardsAndTwentyFiveQuestionsOfPhotographs)
{
    const QString inputs = benchsupport::inputFolder(QStringLiteral("selima"));
    QStringList photos;
    for (int k = 0; k < si::AnswerSlots + si::QuestionSlots; ++k)
        photos << inputs + QStringLiteral("/p%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(photos, QSize(4000, 3000)));
    for (int k = 1; k <= si::AnswerSlots; ++k) {
        cards().setCell(si::AnsText, k, QStringLiteral("card %1").arg(k));
        cards().setCell(si::AnsPicture, k, photos[k - 1]);
        cards().setCell(si::AnsAlt, k, QStringLiteral("photo %1").arg(k));
    }
    // Each question offers four cards, the first of them right.
    int link = 0;
    for (int q = 1; q <= si::QuestionSlots; ++q) {
        QList<int> offered;
        for (int j = 0; j < 4; ++j) {
            const int card = (q + 3 * j - 1) % si::AnswerSlots + 1;
            offered << card;
            const QStringList cells = {
                QString::number(q), QString::number(card), j == 0 ? "1" : "0", "1", "1", "0"};
            for (int column = 0; column < si::LinkColumns; ++column)
                links().setCell(column, link, cells[column]);
            ++link;
        }
        questions().setCell(si::QText, q, QStringLiteral("Question %1").arg(q));
        questions().setCell(si::QOffered, q, si::NumberList(offered));
        questions().setCell(si::QPicture, q, photos[si::AnswerSlots + q - 1]);
        questions().setCell(si::QInfo, q, QStringLiteral("About question %1").arg(q));
    }

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", "big");
    bool first = true;
    const auto publish = [&] {
        if (!first)
            testsupport::scriptedDialogs().answerYes();
        first = false;
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(si::GeneratePages(*m_editor, shell::PublishMode::Folder));
        return benchsupport::seconds(timer);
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
    benchsupport::printRow(
        QStringLiteral(
            "publish images and sounds, 12 cards and 25 questions of 4000 x 3000 photos"),
        QStringLiteral("cp -r of the published folder"), times, referenceTimes, 1.0);

    // The page for the page-ready row.
    const QString build = qEnvironmentVariableIsSet("BENCH_BUILD_DIR")
                              ? qEnvironmentVariable("BENCH_BUILD_DIR")
                              : testsupport::buildFolder();
    const QString pages = build + QStringLiteral("/web-pages/selima-bench/");
    QDir(pages).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(pages));
    ASSERT_GE(benchsupport::timeCommand(
                  QStringLiteral("cp -r %1 %2")
                      .arg(benchsupport::quoted(out.path() + "/big"), benchsupport::quoted(pages))),
              0);
}

} // namespace
