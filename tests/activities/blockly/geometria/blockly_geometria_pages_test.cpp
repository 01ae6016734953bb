// Publishes the Blockly geometry pages that the browser tests play into the
// web pages folder, and checks what the generator wrote from the editor. Every
// figure starts at (20, 20) heading right, steps of 10, 2 points a success and
// 1 taken a failure, three attempts:
//   "square"   conditions mode: a square of 4 sides (turn by degrees offered);
//   "area"     an area of 9.04 typed with a decimal comma; "area91" of 9.1;
//   "hexagon"  a regular polygon of 6 sides and a perimeter of 12;
//   "octagon"  a regular polygon of 8 sides;
//   "drawing"  drawing mode from (30, 50) heading left, the time limit and
//              panels ticked in the project, angles "15, 30" offered;
// and the SCORM and Moodle packages of "square", unpacked as a platform serves them.

#include "activities/blockly/geometria/blockly_geometria_editor.h"
#include "activities/blockly/geometria/blockly_geometria_page.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "support/pages_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <map>

namespace geometria = activities::blockly_geometria;
using testsupport::scriptedDialogs;
using testsupport::unpack;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("blockly_geometria/");

std::map<QString, QByteArray> filesBelow(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path.mid(folder.size())] = testsupport::readAll(path);
    }
    return files;
}

class GeometryPagesTest : public testsupport::PagesFixture
{
protected:
    GeometryPagesTest()
        : PagesFixture("BLOCKLY_GEOMETRIA", Pages, &geometria::GeneratePages, "Draw the figure")
    {}
    void SetUp() override
    {
        PagesFixture::SetUp();
        m_editor->show();
        setValue("MaxIntentos", 3);
        check("PanelIntentosRematar", true);
    }
    void mode(int item) { part<formkit::RadioGroup>("TipoAcGeo")->button(item)->click(); }
    void sides(int count, bool regular)
    {
        check("CondicionaLados", true);
        setValue("NLados", count);
        check("Reg", regular);
    }
    void figure(int item)
    {
        check("CondicionaFigura", true);
        part<QComboBox>("ComboFigura")->setCurrentIndex(item);
    }
    // The area typed as an author of a comma locale types it.
    void areaTyped(const QString &typed)
    {
        check("CondicionaArea", true);
        auto *spin = part<QDoubleSpinBox>("v_area");
        spin->setLocale(QLocale(QLocale::German));
        spin->findChild<QLineEdit *>()->setText(typed);
        spin->interpretText();
    }
    QString game(const QString &name) { return resource(name, "js/plexonBlockly_Geometria.js"); }
    QString settings(const QString &name) { return resource(name, "js/plexonBlockly_GeometriaCFG.js"); }
};

TEST_F(GeometryPagesTest, PlayedPages)
{
    mode(1);
    sides(4, false);
    figure(7);
    publish("square");
    const QString square = game("square");
    EXPECT_TRUE(square.contains("if (numSides() != 4) { correct = false; } if (!isSquare()) { correct = false; }"));
    // Only the measures the conditions use are written.
    EXPECT_TRUE(square.contains("function isSquare()"));
    for (const char *absent : {"function area()", "function perimetro()", "function isTriangle()",
                               "function isPoligon(", "function isRectangle()"})
        EXPECT_FALSE(square.contains(absent)) << absent;
    const QString squareSettings = settings("square");
    EXPECT_TRUE(squareSettings.contains("successesMax=1;"));
    EXPECT_TRUE(squareSettings.contains("var posX=20; posY=20; pos0X=20; pos0Y=20; datamove=[]; E=0; D=1; godraw=true;"));
    EXPECT_TRUE(squareSettings.contains("var step=10; angle=0; angle0=0; pointsX=[]; pointsY=[]; indexpoint=-1;"));
    const QString squarePage = page("square");
    EXPECT_EQ(squarePage.split('\n').value(2), "<!--PlexonBlocklyGeometria-->");
    EXPECT_TRUE(squarePage.contains("<canvas id=\"plexonTabCanvas\" width=\"70\" height=\"147\">"));
    EXPECT_FALSE(squarePage.contains("buttonRefresh"));
    EXPECT_TRUE(squarePage.contains("<svg id=\"svgt\" "));

    check("CondicionaFigura", false);
    check("CondicionaLados", false);
    areaTyped("9,04");
    publish("area");
    EXPECT_TRUE(game("area").contains("if (Math.abs(area() - 9.04) > 0.05"));
    EXPECT_FALSE(game("area").contains("function isSquare()"));
    areaTyped("9,1");
    publish("area91");

    check("CondicionaArea", false);
    sides(6, true);
    check("CondicionaPerimetro", true);
    setValue("V_perimetro", 12);
    publish("hexagon");
    EXPECT_TRUE(game("hexagon").contains("if (!isPoligon(6)) { correct = false; } if (perimetro() != 12)"));
    check("CondicionaPerimetro", false);
    sides(8, true);
    publish("octagon");
    // Four sides are never asked to be regular.
    sides(4, true);
    EXPECT_FALSE(geometria::FigureCheckOf(*m_editor).tests.join(' ').contains("isPoligon"));
}

TEST_F(GeometryPagesTest, DrawingModeNeverEndsNorTimesOut)
{
    // What the project keeps for the conditions mode does not reach the drawing page.
    check("PanelTempo", true);
    setValue("tempoInicial", 5);
    sides(4, false);
    setValue("pos0X", 3);
    setValue("pos0Y", 5);
    part<QRadioButton>("D3")->setChecked(true);
    check("haiMover2", true);
    setText("eti_grados", "15, 30");
    publish("drawing");
    const QString cfg = settings("drawing");
    for (const char *off : {"var tiTime=false;", "var tiSuccesses=false;", "var tiAttempts=false;",
                            "var tiScore=false;", "successesMax=0;"})
        EXPECT_TRUE(cfg.contains(off)) << off;
    EXPECT_TRUE(cfg.contains("var posX=30; posY=50; pos0X=30; pos0Y=50;"));
    EXPECT_TRUE(cfg.contains("angle=180; angle0=180;"));
    const QString html = page("drawing");
    EXPECT_TRUE(html.contains("<div id=\"buttonRefresh\"><canvas id=\"buttonRefreshCanvas\""));
    EXPECT_FALSE(html.contains("plexonTabCanvas"));
    EXPECT_TRUE(resource("drawing", "css/plexonBlockly_Geometria.css").contains("#buttonRefresh{"));
    EXPECT_FALSE(game("drawing").contains("numSides() !="));
    EXPECT_TRUE(game("drawing").contains("var drawingMode = true;"));
}

TEST_F(GeometryPagesTest, PackagesUnpackedAndTheSquareReopenedUnchanged)
{
    mode(1);
    sides(4, false);
    figure(7);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");

    // Saved, reopened and published again: the same files.
    publish("again");
    const auto before = filesBelow(Pages + "again/");
    const QString project = m_outside.path() + "/square.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    geometria::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    scriptedDialogs().answerYes();
    publish("again");
    EXPECT_TRUE(filesBelow(Pages + "again/") == before);
}

} // namespace
