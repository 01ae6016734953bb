// Publishes the line and bar chart pages the browser tests play into the web
// pages folder, and refuses the charts that could never be played to their
// end. Every page: 2 points, 1 taken for a wrong check, "Try again", five
// attempts, two seconds on show; the axis from 0 in steps of 50 over 10
// divisions, values in steps of 10, unless said otherwise. The values are
// typed into the data dialog.
//   "lines3", "look0", "free1", "webfont": lines of the week chart: labels
//     "Mon", "Tue", "" (row 3: its 300 stays in the table), "Thu"; series
//     "Rain" 120, 200, 80 and "Sun" 40, 150, 250; exercises 3, 0, 1, and 3
//     with the activity font a web font; "offset1": exercise 1 on an axis from 5;
//   "bars2", "bars4": bars of the shop chart, 8 labels "A" to "H", series
//     "Apples", "Pears", "Plums" (values below), the axis in steps of 20 over
//     10 divisions; exercise 2 and 4, the right lists locked;
//   "time4": the shop chart in exercise 4 without value labels, 10 seconds,
//     the solution shown at the time-out;
//   "scorm.zip" / "moodle.zip": "lines3" unpacked; the SCORM one with 150 points.
#include "activities/charts/lineas/lineas_dialog.h"
#include "activities/charts/lineas/lineas_editor.h"
#include "activities/charts/lineas/lineas_page.h"
#include "formkit/guard.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/pages_fixture.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace chart = activities::lineas;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("lineas/");

// The shop chart's values, series by series, for the labels "A" to "H".
const QList<QList<int>> shop = {{40, 60, 100, 0, 20, 180, 200, 80},
                                {20, 20, 140, 60, 40, 100, 160, 120},
                                {0, 200, 80, 40, 60, 20, 100, 140}};

class LineasPagesTest : public testsupport::PagesFixture
{
protected:
    LineasPagesTest()
        : PagesFixture(QStringLiteral("LINEAS"), Pages, chart::GeneratePages,
                       QStringLiteral("Move the points to the week's values"))
    {}
    activities::TALineasW &editor() { return editorAs<activities::TALineasW>(); }
    // Labels rows 1, 2, ... (an empty label leaves a row out) and names the series.
    void labels(const QStringList &labels, const QStringList &names)
    {
        for (int p = 1; p <= 12; ++p)
            setText(QStringLiteral("X%1").arg(p), labels.value(p - 1));
        for (int s = 1; s <= 3; ++s)
            setText(QStringLiteral("item%1").arg(s), names.value(s - 1));
        editor().X1Exit();
    }
    // Types each series' values into the dialog's boxes of rows 1, 2, ... and accepts.
    void enter(const QList<QList<int>> &values)
    {
        ASSERT_TRUE(testsupport::RunDialog<activities::TPonEstatisticaW>(
            [this] { formkit::guarded([this] { editor().TablaDatosDblClick(); }); },
            [&](activities::TPonEstatisticaW &d) {
                for (int s = 0; s < values.size(); ++s)
                    for (int p = 0; p < values[s].size(); ++p) {
                        QSpinBox *box = d.box(s + 1, p + 1);
                        box->selectAll();
                        QTest::keyClicks(box, QString::number(values[s][p]));
                    }
                d.PalabraAceptarClick();
            }));
    }
    void week()
    {
        labels({"Mon", "Tue", "Wed", "Thu"}, {"Rain", "Sun"});
        enter({{120, 200, 300, 80}, {40, 150, 0, 250}});
        // Row 3 left out: its value stays in the table and still raises the axis.
        setText("X3", "");
        editor().X1Exit();
    }
    void shopChart()
    {
        labels({"A", "B", "C", "D", "E", "F", "G", "H"}, {"Apples", "Pears", "Plums"});
        setValue("incre", 20);
        choose("TipoGrafico", 1);
        enter(shop);
    }
    // Publishing is refused with the message of key, the warning frame up and nothing written.
    void refused(const QString &name, const char *key)
    {
        scriptedDialogs().clearAsked();
        EXPECT_FALSE(published(name));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(key)});
        EXPECT_FALSE(part<formkit::Shape>("Chivato")->isHidden());
        EXPECT_FALSE(QFile::exists(Pages + name));
        part<QTimer>("Reloxo")->stop();
    }
};

TEST_F(LineasPagesTest, TheWeekInLines)
{
    week();
    const struct
    {
        const char *name;
        int exercise;
    } pages[] = {{"lines3", 3}, {"look0", 0}, {"free1", 1}};
    for (const auto &p : pages) {
        choose("TipoEsta", p.exercise);
        publish(p.name);
    }
    for (const char *file : {"lines3.htm", "css/plexonLineas.css", "js/plexonLineasCFG.js",
                             "js/plexonLineas.js"}) {
        const QString name = QString::fromLatin1(file);
        testsupport::ExpectGolden(name.section('/', -1),
                                  file == QLatin1String("lines3.htm") ? this->file("lines3")
                                                                      : this->file("lines3", name));
    }
    // Points, cells and true values are numbered by their place among the labelled rows.
    const QString settings = resource("lines3", "js/plexonLineasCFG.js");
    EXPECT_TRUE(settings.contains("var maxY=350;"));
    EXPECT_TRUE(settings.contains(
        QStringLiteral("var c1=[\"%1\",\"%2\",\"%3\"];")
            .arg(shell::EncodeBase64Text("120"), shell::EncodeBase64Text("200"),
                 shell::EncodeBase64Text("80"))));
    EXPECT_TRUE(settings.contains(
        "var data2={values:[{X:\"Mon\",Y:0},{X:\"Tue\",Y:0},{X:\"Thu\",Y:0}]};var dPoints2=[];"));
    EXPECT_FALSE(settings.contains("var data3"));
    EXPECT_FALSE(settings.contains("var wBar"));
    EXPECT_TRUE(resource("look0", "js/plexonLineasCFG.js").contains("{X:\"Thu\",Y:80}"));
    EXPECT_TRUE(page("lines3").contains("<td id=\"2_3\">250</td>"));
    EXPECT_FALSE(page("lines3").contains("id=\"2_4\""));
    EXPECT_TRUE(page("lines3").contains("<svg id=\"s_pointer\""));
    EXPECT_FALSE(page("look0").contains("<svg id=\"s_pointer\""));
    EXPECT_TRUE(resource("free1", "css/plexonLineas.css").contains("#plexonTab{visibility:hidden;}"));
    EXPECT_FALSE(resource("lines3", "css/plexonLineas.css").contains("#plexonTab{visibility:hidden;}"));

    // The axis from 5: the points move in steps of 10 from there.
    setValue("inicio", 5);
    publish("offset1");
    setValue("inicio", 0);

    choose("TipoEsta", 3);
    setText("FonteActividade", "[woff]_Missing Font");
    setText("FonteTitulo", "[woff]_Missing Font");
    publish("webfont");
    EXPECT_TRUE(resource("webfont", "js/plexonLineas.js").contains("var webFont = true;"));
    const QString css = resource("webfont", "css/plexonLineas.css");
    EXPECT_LT(css.indexOf("@font-face { font-family: \"fontActi\";"),
              css.indexOf("@font-face { font-family: \"fontTit\";"));
    EXPECT_TRUE(css.contains("#plexonTit{font-family:fontTit;"));
}

TEST_F(LineasPagesTest, TheShopInBars)
{
    shopChart();
    check("LabelCorrecta", true);
    choose("TipoEsta", 2);
    publish("bars2");
    choose("TipoEsta", 4);
    publish("bars4");
    // Every list offers the axis from its start to its top, whatever the values.
    const QString lists = page("bars4");
    EXPECT_EQ(lists.count("<select id=\""), 24);
    EXPECT_EQ(lists.count("<option value="), 24 * 21);
    // Each list is named after its series and its point.
    EXPECT_TRUE(lists.contains("<select id=\"3_8\" aria-label=\"Plums, H\">\n<option value=\"0\">0</option>\n<option "
                               "value=\"10\">10</option>"));
    EXPECT_TRUE(lists.contains("<option value=\"200\">200</option>\n</select></td>"));
    const QString settings = resource("bars4", "js/plexonLineasCFG.js");
    EXPECT_TRUE(settings.contains("var wBar=0; var nBar=3;"));
    EXPECT_TRUE(settings.contains("var maxY=220;"));
    EXPECT_TRUE(resource("bars2", "js/plexonLineasCFG.js").contains("{X:\"F\",Y:100}"));
    // The values on the points, ticked, would print the answers over the lists.
    for (const char *name : {"bars2", "bars4"})
        EXPECT_TRUE(resource(name, "js/plexonLineas.js").contains("var valueLabels = false;")) << name;

    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    choose("PanelOpcionTempo", 2);
    // Without the value labels too, the solution fills the lists.
    check("datosGrafico", false);
    publish("time4");
    EXPECT_TRUE(resource("time4", "js/plexonLineas.js").contains("var solutionOnTime = true;"));
}

// Labels, names and titles reach the page and its scripts as the author wrote them.
TEST_F(LineasPagesTest, AuthorTextsAreEscapedForThePageAndTheScripts)
{
    labels({"<b>a</b>", "x\"y", "back\\slash", "</script>"}, {"R&D \"one\""});
    enter({{10, 20, 30, 40}});
    setText("TitPri", "Sales <2024> & \"more\"");
    setText("TextoX", "months <x>");
    setText("TextoY", "euros \"y\"");
    setText("EditTitulo", "A \"title\"");
    choose("TipoEsta", 2);
    publish("texts");
    const QString html = page("texts");
    EXPECT_TRUE(html.contains("<td class=\"nB\">&lt;b&gt;a&lt;/b&gt;</td>"));
    EXPECT_TRUE(html.contains("<td class=\"nB\">R&amp;D &quot;one&quot;</td>") ||
                html.contains("<td class=\"nB\">R&amp;D \"one\"</td>"));
    EXPECT_TRUE(html.contains("Sales &lt;2024&gt; &amp;"));
    EXPECT_TRUE(html.contains("<p>months &lt;x&gt;</p>"));
    EXPECT_FALSE(html.contains("A \"title\""));
    const QString settings = resource("texts", "js/plexonLineasCFG.js");
    EXPECT_TRUE(settings.contains("{X:\"x\\\"y\",Y:20},{X:\"back\\\\slash\",Y:30},{X:\"<\\/script>\",Y:40}"));
    EXPECT_TRUE(resource("texts", "js/plexonLineas.js").contains("var yTitle = \"euros \\\"y\\\"\";"));
}

TEST_F(LineasPagesTest, ChartsThatCouldNeverBeFinishedAreRefused)
{
    // Nothing labelled.
    refused("empty", "SenContido");
    labels({"A", "B"}, {"", "Second"});
    enter({{}, {10, 20}});
    refused("unnamed", "LineasSerie1");
    setText("item1", "First");
    enter({{10, 20}});
    for (const int exercise : {2, 4}) {
        choose("TipoEsta", exercise);
        check("mostrarCampos", false);
        refused("notable", "LineasSenTaboa");
        check("mostrarCampos", true);
    }
    // A value off the steps: the axis moved since it was entered.
    setValue("inicio", 5);
    refused("offstep", "LineasFora");
    // Kinds where nothing is compared publish it as it is.
    choose("TipoEsta", 1);
    EXPECT_TRUE(published("free"));
    setValue("inicio", 0);
    // Lists of 200 million values: 2000 divisions of 100000 in steps of 1.
    choose("TipoEsta", 2);
    setValue("numDiv", 2000);
    setValue("incre", 100000);
    setValue("espaVal", 1);
    refused("huge", "LineasOpcions");
    // 10,001 values are too many, 9,996 are not.
    setValue("incre", 5);
    refused("huge", "LineasOpcions");
    setValue("numDiv", 1999);
    EXPECT_TRUE(published("large"));
    EXPECT_EQ(page("large").count("<option value="), 2 * 2 * 9996);

    // A pass score that is no whole number is refused before the old page goes.
    setValue("numDiv", 10);
    setValue("incre", 50);
    setValue("espaVal", 10);
    scriptedDialogs().clearAsked();
    publish("score");
    const auto before = testsupport::fileBytesBelow(Pages + "score/");
    setText("SCORMB_puntuacion", "10.5");
    scriptedDialogs().answerYes();
    EXPECT_FALSE(published("score"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "score/"), before);
}

// A teacher's line chart of eleven labels with a gap and two series: saved,
// reopened and published again, the same files byte for byte.
TEST_F(LineasPagesTest, ANewUsersChartSavedReopenedAndPublishedAgain)
{
    m_editor->show();
    labels({"Jan #1", "Feb}", "Mar@", "Apr \"q\"", "", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
            "Dec"},
           {"North {a}", "South 'b'"});
    enter({{10, 20, 30, 40, 0, 60, 70, 80, 90, 100, 110, 120},
           {120, 110, 100, 90, 0, 70, 60, 50, 40, 30, 20, 10}});
    choose("TipoEsta", 4);
    setText("TitPri", "Rain # } @ \"mm\"");
    publish("year");
    const auto first = testsupport::fileBytesBelow(Pages + "year/");
    const QString project = outside("year.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    chart::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    EXPECT_EQ(editor().TablaDatos()->cell(0, 2), "Feb}");
    EXPECT_EQ(editor().TablaDatos()->cell(2, 0), "South 'b'");
    m_editor->show();
    // A project just opened and shown is saved.
    EXPECT_EQ(shell::ProjectSaved, 1);
    prepare();
    choose("TipoEsta", 4);
    scriptedDialogs().answerYes();
    publish("year");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "year/"), first);
}

TEST_F(LineasPagesTest, PackagesUnpacked)
{
    week();
    choose("TipoEsta", 3);
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    // More points than a SCORM score may hold.
    setValue("acertosPuntos", 150);
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
}

} // namespace
