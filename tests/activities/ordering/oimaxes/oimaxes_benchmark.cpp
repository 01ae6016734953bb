// How long publishing a row of sixteen 4000 x 3000 photographs to order takes beside doing the
// same work with common tools: the reference shrinks the same photographs into the same box
// with vipsthumbnail on every core and copies every other published file with "cp -r"; a second
// row sets the publication beside a plain "cp -r" of its result. scripts/bench runs it and reads
// the JSON lines it prints; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_oimaxes_benchmark
#include "activities/ordering/oimaxes/oimaxes_page.h"
#include "oimaxes_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>

namespace {

constexpr int Pictures = 16;
const QSize Box(150, 100);

class OImaxesBenchmark : public oimaxestest::OImaxesFixture
{
};

TEST_F(OImaxesBenchmark, PublishSixteenPhotographsToOrder)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString inputs = benchsupport::inputFolder(QStringLiteral("oimaxes"));
    QStringList photos;
    for (int k = 0; k < Pictures; ++k)
        photos << inputs + QStringLiteral("/p%1.jpg").arg(k);
    ASSERT_TRUE(benchsupport::makePhotos(photos, QSize(4000, 3000)));
    for (int k = 0; k < Pictures; ++k)
        setRow(k + 1, photos[k], QStringLiteral("Photograph %1").arg(k + 1));
    part<QSpinBox>("anchoIma")->setValue(Box.width());
    part<QSpinBox>("altoIma")->setValue(Box.height());
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("row"));

    bool first = true;
    auto publish = [&] {
        if (!first)
            testsupport::scriptedDialogs().answerYes(); // replace the previous folder
        first = false;
        QElapsedTimer timer;
        timer.start();
        activities::oimaxes::GeneratePages(*m_editor, shell::PublishMode::Folder);
        const double time = benchsupport::seconds(timer);
        EXPECT_TRUE(testsupport::scriptedDialogs().texts(testsupport::Ask::Error).isEmpty());
        return time;
    };

    benchsupport::comparePhotoPublishing(publish, out.path(), QStringLiteral("row"), inputs,
                                         QStringLiteral("p"), Pictures, Box,
                                         QStringLiteral("publish order the images, 16 photos 4000 x 3000"),
                                         QStringLiteral("folder"));
}

} // namespace
