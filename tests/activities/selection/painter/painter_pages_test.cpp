// Publishes the interactive-picture pages the browser tests play into the web
// pages folder, after building them as a new author would: a 1200 x 900 map
// (534 x 400 as used) with six zones in three groups drawn by mouse on the
// editor's surface, two groups with sounds, one point corrected in the point
// dialog, the project saved and reopened unchanged. The zones as authored are
// written beside the pages ("oracle.json") as the browser tests' oracle:
//   "map": zone order, 1 point a zone, 1 taken a wrong click, "Try again";
//   "random": the same in random order;
//   "limit": three wrong clicks allowed, the limit on;
//   "time2": 10 seconds, all zones drawn at the time-out;
//   "overlap": a small zone 0 inside a large zone 1, each its own turn;
//   "random2": the same two turns in random order;
//   "scorm.zip" / "moodle.zip": "map", unpacked.
#include "activities/selection/painter/painter_page.h"
#include "painter_fixture.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace paintertest;
using activities::TPonCoordenadasW;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace pi = activities::painter;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("painter/");

const int PageRed = shell::RgbToColor(255, 0, 0);
const int PageGreen = shell::RgbToColor(0, 160, 0);
const int PageBlue = shell::RgbToColor(0, 0, 255);

struct MapZone
{
    QList<QPoint> corners; // as finally stored
    ZoneInput input;
};

QList<MapZone> mapZones(const QString &mp3, const QString &ogg)
{
    return {
        {rect(20, 20, 120, 100), {"Lugo", "Find group A", PageRed, {}, "Not there", mp3}},
        {rect(150, 20, 250, 100), {"Ourense", "", PageRed, "0"}},
        {{{300, 20}, {400, 20}, {350, 110}},
         {"Vigo", "Find <b>B</b> & co", PageGreen, {}, {}, {}, ogg}},
        {rect(420, 20, 510, 100), {"Ferrol", "", PageGreen, "2"}},
        {rect(20, 200, 200, 350), {"Santiago", "Find group C", PageBlue, {}, "Look again"}},
        {rect(250, 200, 500, 350), {"Coruña", "", PageBlue, "4"}},
    };
}

class PainterPagesTest : public PainterFixture
{
protected:
    void SetUp() override
    {
        PainterFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Try again");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(5);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(1);
        part<QSpinBox>("quitaPun")->setValue(1);
        part<formkit::RadioGroup>("MetodoTest")->setItemIndex(0);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Find the places");
    }

    // The map as a new author builds it; zone 5 is first drawn with its first
    // corner at (250, 210) and corrected to (250, 200) in the point dialog.
    void buildMap()
    {
        choosePicture(makePicture(1200, 900));
        ASSERT_EQ(editor().Imaxen().size(), QSize(534, 400));
        const QList<MapZone> zones = mapZones(makeSound("a.mp3"), makeSound("b.ogg"));
        for (int k = 0; k < 5; ++k)
            ASSERT_TRUE(addZone(zones[k].corners, zones[k].input)) << k;
        QList<QPoint> drawn = zones[5].corners;
        drawn[0] = {250, 210};
        ASSERT_TRUE(drawZone(drawn, [&](TPonPaInterW &dialog) {
            fill(dialog, zones[5].input);
            testsupport::RunDialog<TPonCoordenadasW>(
                [&] {
                    dialog.PaPuntos()->setCurrentCell(1, 0);
                    dialog.PaPuntosDblClick();
                },
                [](TPonCoordenadasW &point) {
                    point.DatoY()->setText("200");
                    point.PalabraAceptarClick();
                });
            dialog.PalabraAceptarClick();
        }));
        ASSERT_EQ(pi::ZonePoints(points(), 5), zones[5].corners);
        writeOracle(zones);
    }

    void writeOracle(const QList<MapZone> &zones)
    {
        QJsonArray list;
        for (int k = 0; k < zones.size(); ++k) {
            QJsonArray corners;
            for (const QPoint p : zones[k].corners)
                corners.append(QJsonArray{p.x(), p.y()});
            list.append(QJsonObject{
                {"corners", corners},
                {"word", zones[k].input.word},
                {"group", zones[k].input.group.isEmpty() ? k : zones[k].input.group.toInt()},
                {"colour", shell::ColorToHtml(zones[k].input.colour)}});
        }
        QFile file(Pages + "oracle.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"map", list}}).toJson());
    }

    void publish(const QString &name)
    {
        scriptedDialogs().clearAsked();
        setText("Iniciais", name);
        EXPECT_TRUE(pi::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(pi::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
    QByteArray file(const QString &path) { return testsupport::readAll(Pages + path); }
};

TEST_F(PainterPagesTest, TheMapBuiltSavedReopenedAndPublished)
{
    buildMap();
    const auto grids = [this] {
        QStringList cells;
        for (formkit::StringGrid *grid : {&points(), &records(), &table()})
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->colCount(); ++col)
                    cells << shell::FileNamePart(grid->cell(col, row));
        return cells;
    };
    const QStringList before = grids();
    saveAndReopen("map");
    EXPECT_EQ(grids(), before);
    EXPECT_EQ(shell::ProjectSaved, 1);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("map");

    // The canvas and the cross take the picture's size as used; the picture
    // copied is that size too, and the zone sounds are beside it.
    const QString html = QString::fromUtf8(file("map/map.htm"));
    EXPECT_TRUE(html.contains("<canvas id=\"imaAct\" width=\"534px\" height=\"400px\""));
    EXPECT_TRUE(html.contains("<svg id=\"s_pointer\" width=\"534px\" height=\"400px\""));
    EXPECT_EQ(QImage(Pages + "map/map_resources/media/map.png").size(), QSize(534, 400));
    for (const char *media : {"a.mp3", "b.ogg", "sound.png"})
        EXPECT_TRUE(QFile::exists(Pages + "map/map_resources/media/" + media)) << media;
    for (const char *name :
         {"map/map.htm", "map/map_resources/js/plexonPaInterCFG.js",
          "map/map_resources/js/plexonPaInter.js", "map/map_resources/css/plexonPaInter.css"})
        testsupport::ExpectGolden(QFileInfo(name).fileName(), file(name));

    // Publishing again over the same folder gives the same files.
    const auto first = testsupport::fileBytesBelow(Pages + "map/");
    scriptedDialogs().answerYes();
    publish("map");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "map/"), first);

    part<formkit::RadioGroup>("MetodoTest")->setItemIndex(1);
    publish("random");
    part<formkit::RadioGroup>("MetodoTest")->setItemIndex(0);
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    part<QSpinBox>("MaxIntentos")->setValue(3);
    publish("limit");
    part<QCheckBox>("PanelIntentosRematar")->setChecked(false);
    part<QSpinBox>("MaxIntentos")->setValue(5);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("time2");
}

TEST_F(PainterPagesTest, PackagesUnpacked)
{
    buildMap();
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    part<QSpinBox>("MaxIntentos")->setValue(1);
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip",
                        Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
}

TEST_F(PainterPagesTest, AZoneInsideAnotherOfItsOwnTurn)
{
    choosePicture(makePicture(400, 300, "overlap.png"));
    ASSERT_TRUE(addZone(rect(100, 100, 140, 140), {"small", "Find the small one", PageRed}));
    ASSERT_TRUE(addZone(rect(20, 20, 380, 280), {"large", "Find the large one", PageBlue}));
    publish("overlap");
    part<formkit::RadioGroup>("MetodoTest")->setItemIndex(1);
    publish("random2");
}

TEST_F(PainterPagesTest, PickedMediaKeepTheirOwnNamesAndTextsAreEscaped)
{
    // Two pictures named "sound.png" from two folders: each pick gets a copy of its own,
    // and the page's play button never takes the picture's place in the media folder.
    QDir(m_outside.path()).mkpath("other");
    const QString first = makePicture(200, 100, "sound.png");
    const QString second = makePicture(300, 200, "other/sound.png");
    choosePicture(first);
    const QString firstCopy = text("LGrafico");
    EXPECT_EQ(shell::FileNamePart(firstCopy), "sound.png");
    scriptedDialogs().answerYes();
    choosePicture(second);
    EXPECT_NE(text("LGrafico"), firstCopy);
    EXPECT_EQ(editor().Imaxen().size(), QSize(300, 200));
    scriptedDialogs().answerYes();
    choosePicture(first);
    EXPECT_EQ(text("LGrafico"), firstCopy);
    ASSERT_TRUE(
        addZone(rect(10, 10, 60, 60), {"x", "y", shell::clBtnFace, {}, {}, makeSound("s.mp3")}));
    part<QPlainTextEdit>("TxtAlt1")->setPlainText("A \"map\" <of>\n & more");
    publish("named");
    const QString media = Pages + "named/named_resources/media/";
    EXPECT_EQ(QImage(media + "sound.png").size(), QSize(200, 100));
    EXPECT_TRUE(QFile::exists(media + "play-sound.png"));
    const QString settings =
        QString::fromUtf8(file("named/named_resources/js/plexonPaInterCFG.js"));
    EXPECT_TRUE(settings.contains("src=\"named_resources/media/play-sound.png\""));
    // A zone left in the button-face colour looks the same on every machine.
    EXPECT_TRUE(settings.contains("var areaColor=[\"#F0F0F0\"];"));
    EXPECT_TRUE(QString::fromUtf8(file("named/named.htm"))
                    .contains("aria-label=\"A &quot;map&quot; &lt;of&gt; &amp; more\""));
    EXPECT_EQ(part<QPlainTextEdit>("TxtAlt1")->toPlainText(), "A \"map\" <of> & more");
}

TEST_F(PainterPagesTest, PagesThatCouldNeverBeFinishedAreRefused)
{
    choosePicture(makePicture(400, 300, "never.png"));
    const auto refused = [&](const QString &why, const QString &error) {
        SCOPED_TRACE(why.toStdString());
        for (const shell::PublishMode mode :
             {shell::PublishMode::Preview, shell::PublishMode::Folder}) {
            scriptedDialogs().clearAsked();
            setText("Iniciais", "never");
            EXPECT_FALSE(pi::GeneratePages(*m_editor, mode));
            EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(error));
            EXPECT_FALSE(QFile::exists(Pages + "never"));
        }
    };
    refused("no zone", shell::UiText("Clic"));
    // A zone whose points were later moved onto one line.
    ASSERT_TRUE(addZone(rect(10, 10, 60, 60), {"flat"}));
    for (int row = 0; row < 4; ++row)
        points().setCell(1, row, "10");
    refused("a zone without area", shell::UiText("MZonaPuntos") + " (0)");
}

} // namespace
