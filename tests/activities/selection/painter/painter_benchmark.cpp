// The interactive picture with a 4000 x 3000 photograph, 24 zones and 200 points: the editor's
// redraw of its surface (what every added point costs) beside one plain draw of the picture, and
// publishing into a folder beside vipsthumbnail shrinking the photograph plus "cp -r" of the
// other published files. scripts/bench reads the JSON
// lines it prints; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_painter_benchmark
#include "activities/selection/painter/painter_page.h"
#include "painter_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>
#include <QPainter>

namespace {

class PainterBenchmark : public paintertest::PainterFixture
{
};

TEST_F(PainterBenchmark, ALargePhotographWithTwentyFourZones)
{
    const QString inputs = benchsupport::inputFolder(QStringLiteral("painter"));
    const QString photo = inputs + "/photo0.jpg";
    // The zones below need a photograph larger than the editor's box, small run or not.
    ASSERT_TRUE(benchsupport::makePhotos({photo}, QSize(4000, 3000), true));
    part<QSpinBox>("anchoIma1")->setValue(1500);
    part<QSpinBox>("altoIma1")->setValue(1500);
    choosePicture(photo);
    ASSERT_EQ(editor().Imaxen().size(), QSize(1500, 1125));
    // 24 zones: 23 of 8 points and one of 16, 200 points in all.
    for (int zone = 0; zone < 24; ++zone) {
        const int corners = zone == 23 ? 16 : 8;
        QList<QPoint> points;
        const QPoint centre(150 + (zone % 6) * 240, 150 + (zone / 6) * 250);
        for (int k = 0; k < corners; ++k) {
            const double angle = 6.2832 * k / corners;
            points << centre + QPoint(int(100 * std::cos(angle)), int(100 * std::sin(angle)));
        }
        ASSERT_TRUE(addZone(points, {QStringLiteral("zone %1").arg(zone), "help"})) << zone;
    }
    ASSERT_EQ(pointZones().size(), 200);

    QList<double> times, referenceTimes;
    QImage plain(editor().Imaxen().size(), QImage::Format_RGB32);
    for (int run = 0; run < benchsupport::runs(); ++run) {
        QElapsedTimer timer;
        timer.start();
        editor().DrawZones();
        times << benchsupport::seconds(timer);
        timer.restart();
        QPainter painter(&plain);
        painter.drawImage(0, 0, editor().Imaxen());
        painter.end();
        referenceTimes << benchsupport::seconds(timer);
    }
    benchsupport::printRow(QStringLiteral("interactive picture editor: redraw of a 1500 x 1125 "
                                          "picture with 24 zones, 200 points"),
                           QStringLiteral("one plain draw of the picture"), times, referenceTimes,
                           benchsupport::forTheRecord);

    const QString out = m_outside.path() + QStringLiteral("/site");
    QDir().mkpath(out);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out);
    setText("Iniciais", "big");
    bool first = true;
    const auto publish = [&] {
        if (!first)
            testsupport::scriptedDialogs().answerYes();
        first = false;
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(activities::painter::GeneratePages(*m_editor, shell::PublishMode::Folder));
        return benchsupport::seconds(timer);
    };
    benchsupport::comparePhotoPublishing(publish, out, QStringLiteral("big"), inputs,
                                         QStringLiteral("photo"), 1, QSize(1500, 1500),
                                         QStringLiteral("publish interactive picture, 4000 x 3000 "
                                                        "photo, 24 zones"),
                                         QStringLiteral("interactive picture"), 1.0);
}

} // namespace
