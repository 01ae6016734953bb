// Publishes the pie chart pages the browser tests play into the web pages
// folder, checks the documents against golden files and refuses the charts
// that could never be right. Unless said otherwise a page has the sectors
// "Sun", "Rain", "Snow" worth 100, 200 and 100 (steps of 50) set through the
// sector dialog, in the palette's first three colours; 2 points, 1 taken for
// a wrong check, "Try again", no attempts limit, two seconds on show:
//   "mode0" ... "mode4": the chart types 0 to 4; "mode2" with the percentages;
//   "time2": mode 3, 10 seconds, the solution shown at the time-out;
//   "time2lists": the same in mode 2 with the percentages;
//   "gap": rows 1 and 3 named ("Sun" 100, "Snow" 300), row 2 empty, mode 4
//     with the percentages;
//   "onearc": one sector "All" worth 50, mode 3;
//   "newuser2", "newuser3", "newuser4": five sectors in rows 1, 3, 4, 5, 6
//     ("Mon" 50, "Tue" 100, "Wed" 150, "Thu" 50, "Fri" 50), saved, reopened
//     and published in modes 2 (with the percentages), 3 and 4;
//   "scorm.zip" / "moodle.zip": mode 3 with one attempt and the limit on,
//     unpacked; the SCORM one with 150 points.
#include "activities/charts/tartas/tartas_dialog.h"
#include "activities/charts/tartas/tartas_editor.h"
#include "activities/charts/tartas/tartas_page.h"
#include "formkit/guard.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/pages_fixture.h"

#include <QComboBox>
#include <QTimer>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace pie = activities::tartas;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("tartas/");

class TartasPagesTest : public testsupport::PagesFixture
{
protected:
    TartasPagesTest()
        : PagesFixture(QStringLiteral("TARTAS"), Pages, pie::GeneratePages,
                       QStringLiteral("Paint the weather"))
    {}
    activities::TATartasW &editor() { return editorAs<activities::TATartasW>(); }
    // Names the sectors by row (an empty name leaves a row out) and sets their values in the dialog.
    void sectors(const QStringList &names, const QStringList &values)
    {
        for (int k = 0; k < 12; ++k)
            setText(QStringLiteral("X%1").arg(k + 1), k < names.size() ? names[k] : QString());
        editor().X1Exit();
        ASSERT_TRUE(testsupport::RunDialog<activities::TPonTartaW>(
            [this] { editor().TablaDatosDblClick(); },
            [&](activities::TPonTartaW &d) {
                for (int k = 0; k < values.size(); ++k)
                    d.list(k + 1)->setCurrentText(values[k]);
                d.PalabraAceptarClick();
            }));
    }
    void weather() { sectors({"Sun", "Rain", "Snow"}, {"100", "200", "100"}); }
    // Publishing is refused with the message of key, the warning frame up and nothing written.
    void refused(const QString &name, const char *key)
    {
        EXPECT_FALSE(published(name));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).last(), shell::UiText(key));
        EXPECT_FALSE(part<formkit::Shape>("Chivato")->isHidden());
        EXPECT_FALSE(QFile::exists(Pages + name));
        part<QTimer>("Reloxo")->stop();
    }
};

TEST_F(TartasPagesTest, TheFiveChartTypesAndTheirFiles)
{
    weather();
    for (int type = 0; type <= 4; ++type) {
        choose("TipoEsta", type);
        check("mostrar100", type == 2);
        publish(QStringLiteral("mode%1").arg(type));
    }
    // Values and shares as texts where nothing is picked, lists where something is.
    EXPECT_EQ(page("mode2").count("<select id=\"D"), 3);
    EXPECT_EQ(page("mode2").count("<select id=\"Por"), 3);
    EXPECT_EQ(page("mode3").count("<select"), 0);
    EXPECT_TRUE(page("mode3").contains("<td>200</td>"));
    EXPECT_TRUE(page("mode2").contains("<option value=\"37.5\">37.5</option>"));
    EXPECT_TRUE(page("mode4").contains("id=\"s_pointer\""));
    EXPECT_FALSE(page("mode2").contains("id=\"s_pointer\""));
    EXPECT_TRUE(resource("mode0", "css/plexonPies.css").contains("visibility: hidden;"));

    // Publishing again gives the same files.
    const auto first = testsupport::fileBytesBelow(Pages + "mode3/");
    choose("TipoEsta", 3);
    check("mostrar100", false);
    scriptedDialogs().answerYes();
    publish("mode3");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "mode3/"), first);

    setText("EditTitulo", "Weather");
    setText("TitPri", "Days of <rain> & sun");
    check("PanelIntentos", false);
    check("PanelPuntuacion", false);
    choose("TipoEsta", 4);
    publish("example");
    testsupport::ExpectGolden("example.htm", testsupport::readAll(Pages + "example/example.htm"));
    testsupport::ExpectGolden(
        "example.css", testsupport::readAll(Pages + "example/example_resources/css/plexonPies.css"));
    testsupport::ExpectGolden(
        "exampleCFG.js",
        testsupport::readAll(Pages + "example/example_resources/js/plexonPiesCFG.js"));
    testsupport::ExpectGolden(
        "example.js", testsupport::readAll(Pages + "example/example_resources/js/plexonPies.js"));
}

TEST_F(TartasPagesTest, AnglesOfTheUnitArcs)
{
    EXPECT_EQ(pie::ArcAngles(50, 400, false).join(','),
              "0,0.785398163397448,1.5707963267949,2.35619449019234,3.14159265358979,"
              "3.92699081698724,4.71238898038469,5.49778714378214");
    EXPECT_EQ(pie::ArcAngles(50, 400, true).last(), "6.28318530717959");
    EXPECT_EQ(pie::ArcAngles(50, 300, true).size(), 6);
    EXPECT_TRUE(pie::ArcAngles(50, 0, true).isEmpty());
}

TEST_F(TartasPagesTest, TimeOutsGapsAndOneArc)
{
    weather();
    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    choose("PanelOpcionTempo", 2);
    choose("TipoEsta", 3);
    publish("time2");
    choose("TipoEsta", 2);
    check("mostrar100", true);
    publish("time2lists");
    check("PanelTempo", false);

    // Row 2 left out: the panel and the script's lists count the named rows alike.
    sectors({"Sun", "", "Snow"}, {"100", "0", "300"});
    choose("TipoEsta", 4);
    publish("gap");
    EXPECT_TRUE(page("gap").contains("id=\"c1\""));
    EXPECT_FALSE(page("gap").contains("id=\"c2\""));
    EXPECT_TRUE(resource("gap", "js/plexonPiesCFG.js").contains("var a=[\"MTAw\",\"MzAw\"];"));

    // Shares follow the values even when a name went after the dialog.
    sectors({"Sun", "Rain", "Snow"}, {"100", "200", "100"});
    setText("X2", "");
    check("mostrar100", true);
    publish("renamed");
    EXPECT_TRUE(resource("renamed", "js/plexonPiesCFG.js")
                    .contains(QStringLiteral("var b=[\"%1\",\"%1\"];")
                                  .arg(shell::EncodeBase64Text("50"))));
    check("mostrar100", false);

    sectors({"All"}, {"50"});
    choose("TipoEsta", 3);
    publish("onearc");
}

TEST_F(TartasPagesTest, ChartsThatCouldNeverBeRightAreRefused)
{
    // Nothing named, or a total of 0.
    refused("empty", "SenContido");
    sectors({"Sun", "Rain"}, {"0", "0"});
    refused("zero", "SenContido");
    // A value off the steps after the increment changed.
    sectors({"Sun", "Rain"}, {"100", "200"});
    setValue("incre", 40);
    refused("offstep", "TartaFora");
    setValue("incre", 50);
    // Two sectors of one colour where the learner paints.
    part<formkit::ColorButton>("Cadro2")->setButtonColor(
        part<formkit::ColorButton>("Cadro1")->buttonColor());
    choose("TipoEsta", 3);
    refused("samecolour", "TartaCores");
    choose("TipoEsta", 2);
    EXPECT_TRUE(published("samecolour"));
    EXPECT_TRUE(QFile::exists(Pages + "samecolour/samecolour.htm"));
}

TEST_F(TartasPagesTest, ANewUsersPieSavedReopenedAndPublished)
{
    m_editor->show();
    // A name typed and never left still reaches the chart.
    sectors({"Mon", "", "Tue", "Wed", "Thu"}, {"50", "0", "100", "150", "50"});
    setText("X6", "Fri");
    editor().TablaDatos()->setCell(1, 6, "50");
    const QString project = outside("week.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    pie::SaveProjectMedia(*m_editor, QString());
    EXPECT_EQ(editor().TablaDatos()->cell(0, 6), "Fri");
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    prepare();
    choose("TipoEsta", 2);
    check("mostrar100", true);
    publish("newuser2");
    check("mostrar100", false);
    choose("TipoEsta", 3);
    publish("newuser3");
    choose("TipoEsta", 4);
    publish("newuser4");
    EXPECT_EQ(page("newuser4").count("<select id=\"D"), 5);
}

TEST_F(TartasPagesTest, PackagesUnpacked)
{
    weather();
    choose("TipoEsta", 3);
    check("PanelIntentosRematar", true);
    setValue("MaxIntentos", 1);
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    // More points than a SCORM score may hold.
    setValue("acertosPuntos", 150);
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
}

} // namespace
