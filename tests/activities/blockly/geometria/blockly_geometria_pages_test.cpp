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
//   "typed_hexagon", "typed_triangle"  conditions set with the editor's own
//              controls, clicked and typed where they stand: a regular
//              hexagon of perimeter 12 and area 10.39, an equilateral triangle;
// and the SCORM and Moodle packages of "square", unpacked as a platform serves them.

#include "activities/blockly/geometria/blockly_geometria_editor.h"
#include "activities/blockly/geometria/blockly_geometria_page.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "support/pages_fixture.h"
#include "support/readability.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <map>
#include <optional>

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
    // What the teacher's pointer meets at point of target (its centre by default), the page
    // scrolled to it first as she scrolls: target itself or a part of it, or null when something
    // covers it.
    QWidget *hitOn(QWidget *target, std::optional<QPoint> point = {})
    {
        for (QWidget *holder = target->parentWidget(); holder; holder = holder->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(holder))
                area->ensureWidgetVisible(target);
        testsupport::SettleLayouts();
        QWidget *window = target->window();
        const QPoint at = target->mapTo(window, point.value_or(target->rect().center()));
        QWidget *hit = window->childAt(at);
        const bool own = target->isVisible() && hit && (hit == target || target->isAncestorOf(hit));
        EXPECT_TRUE(own) << qPrintable(target->objectName()) << " is covered by "
                         << (hit ? qPrintable(hit->objectName()) : "nothing");
        return own ? hit : nullptr;
    }
    // A click on a check box or radio button, at its box.
    void tick(QWidget *box)
    {
        const QPoint at(6, box->height() / 2);
        if (hitOn(box, at))
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
        settle();
    }
    void tick(const char *name) { tick(part<QWidget>(name)); }
    // The teacher clicks into a number box and types text in place of what it held.
    void typeInto(const char *name, const QString &text)
    {
        QWidget *box = part<QWidget>(name);
        QWidget *hit = hitOn(box);
        if (!hit)
            return;
        QTest::mouseClick(hit, Qt::LeftButton);
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && (focused == box || box->isAncestorOf(focused))) << name;
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, Qt::Key_Tab);
        settle();
    }
    QString game(const QString &name) { return resource(name, "js/plexonBlockly_Geometria.js"); }
    // The tests the page's answer check makes of the figure, as written.
    QString checksOf(const QString &name)
    {
        for (const QString &line : game(name).split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("correct = false;")))
                return line.trimmed();
        return {};
    }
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

// Each condition set as the teacher sets it: the mode clicked, the conditions' group shown whole
// below the drawing's groups, nothing in it covered or cut, its boxes ticked, its numbers typed and
// a figure chosen from the list with the keys; what was typed is what the page checks.
TEST_F(GeometryPagesTest, ConditionsSetWithTheEditorsOwnControls)
{
    m_editor->resize(1280, 800);
    EXPECT_FALSE(part<QWidget>("GrupoCondicions")->isVisible());
    tick(part<formkit::RadioGroup>("TipoAcGeo")->button(1));
    ASSERT_TRUE(geometria::ConditionsMode(*m_editor));
    QWidget *group = part<QWidget>("GrupoCondicions");
    ASSERT_TRUE(group->isVisible());
    EXPECT_GE(group->height(), group->sizeHint().height());
    auto *content = m_editor->findChild<QWidget *>(QStringLiteral("BlocklyGeometriaContent"));
    EXPECT_EQ(testsupport::LayoutFaults(content), QStringList{});

    tick("CondicionaLados");
    typeInto("NLados", QStringLiteral("6"));
    // Above four sides the regular-polygon option shows at its own place.
    tick("Reg");
    tick("CondicionaPerimetro");
    typeInto("V_perimetro", QStringLiteral("12"));
    tick("CondicionaArea");
    const QChar point = part<QDoubleSpinBox>("v_area")->locale().decimalPoint().at(0);
    typeInto("v_area", QStringLiteral("10") + point + QStringLiteral("39"));
    if (const QByteArray shots = qgetenv("PLEXON_SCREENSHOTS"); !shots.isEmpty())
        content->grab().save(QString::fromLocal8Bit(shots) +
                             QStringLiteral("/geometry-conditions.png"));
    publish("typed_hexagon");
    EXPECT_EQ(checksOf("typed_hexagon"),
              "if (numSides() != 6) { correct = false; } if (!isPoligon(6)) { correct = false; } "
              "if (perimetro() != 12) { correct = false; } "
              "if (Math.abs(area() - 10.39) > 0.05 + 1e-9) { correct = false; }");

    for (const char *off : {"CondicionaLados", "CondicionaPerimetro", "CondicionaArea"})
        tick(off);
    tick("CondicionaFigura");
    // Down once from "any": the equilateral triangle.
    ASSERT_TRUE(hitOn(part<QWidget>("ComboFigura")));
    QTest::keyClick(part<QComboBox>("ComboFigura"), Qt::Key_Down);
    settle();
    EXPECT_EQ(part<QComboBox>("ComboFigura")->currentIndex(), 1);
    publish("typed_triangle");
    EXPECT_EQ(checksOf("typed_triangle"), "if (isTriangle() != 1) { correct = false; }");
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
