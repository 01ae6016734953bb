// Publishes the colouring pages that the browser tests play into the web
// pages folder, and checks what only the files show: "lineart" (grey bands
// and a red patch at the threshold 200, shrunk into 600 x 400), "free" (a free
// colouring of three palette entries with a gap in the palette), "solution"
// (two boxes to colour red and blue and a point 2 px from a line, one error
// allowed), "time2" (the solution shown when 10 seconds run out), the SCORM
// and Moodle packages of the solution unpacked as a platform serves them,
// "newuser" (five colours and six solution points clicked in the editor,
// saved, reopened and published unchanged) and "large", a 1500 x 1000
// drawing for the benchmark.
#include "activities/picture/colorea/colorea_page.h"
#include "colorea_fixture.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/node_run.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>

using testsupport::scriptedDialogs;
using testsupport::unpack;
using namespace coloreatest;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("colorea/");

// Six cells of 120 x 120 in a grid drawn 3 pixels wide.
QImage sixCells()
{
    QImage image(363, 243, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x : {0, 120, 240, 360})
        painter.fillRect(x, 0, 3, 243, Qt::black);
    for (int y : {0, 120, 240})
        painter.fillRect(0, y, 363, 3, Qt::black);
    return image;
}

class ColoreaPagesTest : public ColoreaFixture
{
protected:
    void SetUp() override
    {
        ColoreaFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Not yet");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        check("EComenzar", false);
        for (const char *box : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
            check(box, true);
        setValue("MaxIntentos", 1);
        setValue("TempoMensaxe", 2);
        setValue("acertosPuntos", 10);
        setValue("quitaPun", 1);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Colour the boxes");
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(colorea::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(colorea::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
    void setRecord(int row, int entry, int x, int y, const QString &label = {})
    {
        editor().Chivata()->setCell(0, row, QString::number(entry));
        editor().Chivata()->setCell(1, row, QString::number(x));
        editor().Chivata()->setCell(2, row, QString::number(y));
        editor().Chivata()->setCell(3, row, label);
    }
    // The settings script's values, read by running it.
    QJsonObject settings(const QString &name)
    {
        const QByteArray script =
            testsupport::readAll(Pages + name + "/" + name + "_resources/js/plexonColoreaCFG.js") +
            "\nconsole.log(JSON.stringify({successesMax, scoreMax, timeBon, c, x, y, t, cM, "
            "indexColor, art: lineArt.slice(0, 23)}));";
        const testsupport::NodeRun run = testsupport::RunNode({"-"}, script);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        return QJsonDocument::fromJson(run.output.toUtf8()).object();
    }
    // The boxes drawing with red and blue in entries 0 and 1.
    void boxes()
    {
        choose(drawingFile());
        colour(1, Red);
        colour(2, Blue);
        setText("tlenda01", "Sea");
        setText("tlenda02", "Sky");
    }
};

TEST_F(ColoreaPagesTest, TheLineArtIsBlackWhiteAndTheAuthorsColoursShrunkIntoTheFields)
{
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(qRgb(200, 200, 200));
    QPainter painter(&picture);
    painter.fillRect(400, 0, 400, 600, qRgb(201, 201, 201));
    painter.fillRect(300, 200, 200, 200, qRgb(255, 0, 0));
    painter.end();
    choose(EditorFixture::picture("bands.jpg", picture, "JPG", 100));
    EXPECT_EQ(std::make_pair(value("anchoIma1"), value("altoIma1")), std::make_pair(534, 400));
    publish("lineart");
    const QImage art(Pages + "lineart/lineart_resources/media/bands.jpg");
    ASSERT_EQ(art.size(), QSize(534, 400));
    const auto near = [&](int x, int y, QRgb wanted) {
        const QRgb got = art.pixel(x, y);
        return std::abs(qRed(got) - qRed(wanted)) + std::abs(qGreen(got) - qGreen(wanted)) +
                   std::abs(qBlue(got) - qBlue(wanted)) <
               30;
    };
    EXPECT_TRUE(near(50, 50, qRgb(0, 0, 0)));
    EXPECT_TRUE(near(480, 50, qRgb(255, 255, 255)));
    EXPECT_TRUE(near(267, 200, qRgb(255, 0, 0)));
    // The canvas takes the picture's size, and the picture is also in the
    // settings script as a data address.
    const QString page = testsupport::readAll(Pages + "lineart/lineart.htm");
    EXPECT_TRUE(page.contains("<canvas id=\"plexonCanvasPaint\" aria-label=\"Image to paint\" "
                              "width=\"534px\" height=\"400px\">"));
    EXPECT_EQ(settings("lineart")["art"].toString(), "data:image/jpeg;base64,");
}

TEST_F(ColoreaPagesTest, AFreeColouringAndOneWithASolution)
{
    boxes();
    colour(4, Green);
    setText("tlenda04", "Grass & <trees>");
    setRecord(0, 0, 70, 70);
    setRecord(1, 1, 200, 70);
    part<formkit::RadioGroup>("groupColorea")->setItemIndex(0);
    publish("free");
    QJsonObject values = settings("free");
    EXPECT_EQ(values["successesMax"].toInt(), 0);
    EXPECT_EQ(values["c"].toArray().size(), 0);
    EXPECT_EQ(values["cM"].toArray(), (QJsonArray{"#ff0000", "#0000ff", "#008000"}));
    const QString page = testsupport::readAll(Pages + "free/free.htm");
    EXPECT_FALSE(page.contains("buttonOk"));
    EXPECT_TRUE(page.contains("<li><span class=\"bColor\" id=\"c2\"></span><p id=\"p2\">Grass "
                              "&amp; &lt;trees&gt;</p></li>"));
    const QString css = testsupport::readAll(Pages + "free/free_resources/css/plexonColorea.css");
    EXPECT_TRUE(css.contains("#c2{background: #008000;}"));

    // With a solution: two boxes and a point 2 px from the inside of a line.
    colour(4, colorea::FillColor);
    editor().Cores()->setCell(0, 3, QString());
    setRecord(2, 0, 24, 100);
    part<formkit::RadioGroup>("groupColorea")->setItemIndex(1);
    publish("solution");
    values = settings("solution");
    EXPECT_EQ(values["successesMax"].toInt(), 1);
    EXPECT_EQ(values["scoreMax"].toInt(), 10);
    EXPECT_EQ(values["c"].toArray(), (QJsonArray{"#ff0000", "#0000ff", "#ff0000"}));
    EXPECT_EQ(values["x"].toArray(), (QJsonArray{"70", "200", "24"}));
    EXPECT_EQ(values["t"].toArray(), (QJsonArray{"", "", ""}));
    EXPECT_TRUE(testsupport::readAll(Pages + "solution/solution.htm").contains("buttonOkCanvas"));

    part<QCheckBox>("PanelTempo")->setChecked(true);
    setValue("tempoInicial", 10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("time2");
    part<QCheckBox>("PanelTempo")->setChecked(false);

    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

TEST_F(ColoreaPagesTest, AnUnreadablePictureStopsPublishingBeforeAnythingIsReplaced)
{
    boxes();
    publish("kept");
    const QStringList before = testsupport::filesBelow(Pages + "kept/");
    QFile::remove(text("LGrafico"));
    testsupport::writeFile(text("LGrafico"), "no picture");
    setText("Iniciais", "kept");
    scriptedDialogs().answerYes();
    EXPECT_FALSE(colorea::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error).size(), 1);
    EXPECT_EQ(testsupport::filesBelow(Pages + "kept/"), before);
}

// A new user's colouring: five colours, six points clicked, saved, reopened
// and published; the page is the same before and after.
TEST_F(ColoreaPagesTest, ANewUsersColouringSavedReopenedAndPublishedUnchanged)
{
    choose(EditorFixture::picture("cells.jpg", sixCells(), "JPG", 100));
    const int colours[] = {Red, Blue, Green, 0x00FFFF, 0x800080};
    const char *legends[] = {"Red", "Blue", "Green", "Yellow", "Purple"};
    for (int k = 0; k < 5; ++k) {
        colour(k + 1, colours[k]);
        setText(QStringLiteral("tlenda%1").arg(k + 1, 2, 10, QLatin1Char('0')), legends[k]);
    }
    const QPoint points[] = {{60, 60}, {180, 60}, {300, 60}, {60, 180}, {180, 180}, {300, 180}};
    for (int k = 0; k < 6; ++k)
        fill(k % 5, points[k].x(), points[k].y());
    EXPECT_EQ(recordCount(), 6);
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    const QString before = m_outside.path() + "/before/";
    QDir().mkpath(before);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(before);
    setText("Iniciais", "newuser");
    ASSERT_TRUE(colorea::GeneratePages(*m_editor, shell::PublishMode::Folder));

    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    colorea::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(recordCount(), 6);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
    const QStringList files = testsupport::filesBelow(Pages + "newuser/");
    EXPECT_EQ(files, testsupport::filesBelow(before + "newuser/"));
    for (const QString &file : files)
        EXPECT_EQ(testsupport::readAll(Pages + "newuser/" + file),
                  testsupport::readAll(before + "newuser/" + file))
            << file.toStdString();
}

// The benchmark's drawing: one large area around a small box.
TEST_F(ColoreaPagesTest, ALargeDrawingForTheBenchmark)
{
    setValue("anchoIma1", 1500);
    setValue("altoIma1", 1500);
    choose(drawingFile("large.jpg", 1500, 1000));
    colour(1, Red);
    publish("large");
}

} // namespace
