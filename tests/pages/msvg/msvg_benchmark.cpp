// How long reading and publishing a large drawing takes beside copying its file: a 3 MB
// drawing of 5,000 elements with ids, 200 events and 400 assignments, read into the editor
// and published into a folder. scripts/bench runs it and reads the JSON lines it prints; by
// hand:
//   BENCH_RUNS=5 QT_QPA_PLATFORM=offscreen build/tests/pages/pages_msvg_benchmark
#include "msvg_fixture.h"
#include "pages/msvg/msvg_editor.h"
#include "support/bench.h"

#include <QElapsedTimer>

namespace {

using namespace svgtest;

class SvgBenchmark : public SvgTest
{
};

QByteArray largeDrawing()
{
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"800\" "
                      "viewBox=\"0 0 1000 800\" id=\"map\">\n";
    const QByteArray detail(480, 'L');
    for (int k = 0; text.size() < 3 * 1024 * 1024; ++k)
        text += "<path id=\"p" + QByteArray::number(k) + "\" d=\"M " + QByteArray::number(k % 1000) + " 0 " +
                detail + "\" stroke=\"black\" />\n";
    return text + "</svg>\n";
}

TEST_F(SvgBenchmark, ReadAndPublishALargeDrawing)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString path = file(QStringLiteral("large.svg"), largeDrawing());
    auto &events = grid("tablaEventos");
    for (int r = 0; r < pages::msvg::EventRows; ++r) {
        for (int c = 0; c < pages::msvg::EventColumns; ++c)
            events.setCell(c, r, c == 7 ? QStringLiteral("tip %1").arg(r) : QStringLiteral("0"));
        events.setCell(0, r, QStringLiteral("event %1").arg(r));
        events.setCell(1, r, QStringLiteral("clRed"));
        events.setCell(2, r, QStringLiteral("3"));
        events.setCell(9, r, QStringLiteral("1"));
        events.setCell(25, r, QStringLiteral("3"));
    }
    for (int a = 1; a < pages::msvg::AssignmentRows; ++a) {
        grid("tablaAsigna").setCell(0, a, QStringLiteral("p%1").arg(a * 12));
        grid("tablaAsigna").setCell(1, a, QStringLiteral("event %1").arg(a % pages::msvg::EventRows));
        grid("tablaAsigna").setCell(2, a, QStringLiteral("p%1").arg(a * 12 + 1));
    }
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out.path());
    setText("Iniciais", QStringLiteral("large"));

    QList<double> times, copies;
    for (int run = 0; run < benchsupport::runs(); ++run) {
        if (run > 0)
            scriptedDialogs().answerYes(); // replace the previous folder
        QElapsedTimer timer;
        timer.start();
        setText("NomeArquivoSVG", path);
        editor().ParseSvgFile();
        ASSERT_TRUE(pages::msvg::GeneratePages(*m_editor, shell::PublishMode::Folder));
        times << benchsupport::seconds(timer);
        ASSERT_GT(grid("var_tablaElementos").rowCount(), 5000);
        copies << benchsupport::timeCommand(QStringLiteral("cp %1 %2/copy.svg")
                                                .arg(benchsupport::quoted(path), benchsupport::quoted(out.path())));
    }
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Error).isEmpty());
    // A figure to watch, with no goal: copying the file is the floor, not a rival.
    QJsonArray runs, referenceRuns;
    for (double t : times)
        runs.append(t);
    for (double t : copies)
        referenceRuns.append(t);
    const QJsonObject row{
        {QStringLiteral("measure"), QStringLiteral("read and publish an SVG page, 3 MB, 5,000 ids, 200 events, 400 assignments")},
        {QStringLiteral("reference"), QStringLiteral("cp of the drawing")},
        {QStringLiteral("runs"), runs},
        {QStringLiteral("referenceRuns"), referenceRuns}};
    std::printf("%s\n", QJsonDocument(row).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

} // namespace
