// How long the colouring editor takes to rebuild its paint layer of a 1500 x 1000 drawing (the
// threshold pass and thirty fills replayed, the largest area among them) beside one plain pass
// that reads and writes every pixel once. scripts/bench reads the JSON line it prints; by hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/activities/activities_colorea_benchmark
#include "colorea_fixture.h"
#include "support/bench.h"

#include <QElapsedTimer>

namespace {

class ColoreaBenchmark : public coloreatest::ColoreaFixture
{
};

TEST_F(ColoreaBenchmark, RebuildTheLayerOfALargeDrawingWithThirtyFills)
{
    setValue("anchoIma1", 1500);
    setValue("altoIma1", 1500);
    choose(drawingFile(QStringLiteral("large.jpg"), 1500, 1000));
    colour(1, coloreatest::Red);
    colour(2, coloreatest::Blue);
    // The large area outside the boxes, then alternately inside the boxes: every fill repaints
    // a whole area, each one the other colour of the one before.
    const QPoint points[] = {{700, 700}, {70, 70}, {200, 70}};
    for (int k = 0; k < colorea::RecordRows; ++k) {
        editor().Chivata()->setCell(0, k, QString::number(k % 2));
        editor().Chivata()->setCell(1, k, QString::number(points[k % 3].x()));
        editor().Chivata()->setCell(2, k, QString::number(points[k % 3].y()));
    }
    QImage plain = editor().WorkingPicture();
    QList<double> times, referenceTimes;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        QElapsedTimer timer;
        timer.start();
        editor().PaintColouringLayer();
        times << benchsupport::seconds(timer);
        timer.restart();
        for (int y = 0; y < plain.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(plain.scanLine(y));
            for (int x = 0; x < plain.width(); ++x)
                line[x] = line[x] ^ 0x00010101u;
        }
        referenceTimes << benchsupport::seconds(timer);
    }
    EXPECT_EQ(colorea::Records(editor()).size(), colorea::RecordRows);
    benchsupport::printRow(QStringLiteral("colouring editor: layer of a 1500 x 1000 drawing, "
                                          "threshold and 30 fills"),
                           QStringLiteral("one plain pass over its pixels"), times,
                           referenceTimes, benchsupport::forTheRecord);
}

} // namespace
