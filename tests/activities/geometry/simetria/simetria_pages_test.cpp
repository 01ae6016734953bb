// Publishes the symmetry pages that the browser tests play into the web pages
// folder. The twelve-cell drawing of three colours drawn in the dialog, with
// the pages fixture's attempts and points, under each transformation
// ("reflexion", "traslacion", "rot90", "rot180", "rot270"); "limit": one
// attempt, after which the game ends; cells of 5 and 20 pixels with and without the activity's border
// ("w5", "w5b", "w20", "w20b"); "onecolour" and "eleven" colours; "timesol":
// a time-out of 10 seconds that shows the solution; the SCORM and Moodle
// packages unpacked as a platform serves them; "reopened": the rotation by 90
// degrees saved, reopened and published.
#include "activities/geometry/simetria/simetria_page.h"
#include "simetria_fixture.h"
#include "support/pages_fixture.h"

using testsupport::scriptedDialogs;
using testsupport::unpack;
using namespace simetriatest;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("simetria/");

class SimetriaPagesTest : public testsupport::PagesFixture
{
protected:
    SimetriaPagesTest()
        : PagesFixture("SIMETRIAS", Pages, simetria::GeneratePages, "Draw the image")
    {}
    void SetUp() override
    {
        PagesFixture::SetUp();
        m_editor->show();
    }
    DrawingHand hand() { return {*m_editor}; }
    void draw(const std::vector<DrawnCell> &cells) { hand().draw(cells); }
    void transform(int type, int degrees = 0) { hand().transform(type, degrees); }
};

TEST_F(SimetriaPagesTest, PlayedPages)
{
    draw(SampleDrawing());
    publish("reflexion");
    setValue("MaxIntentos", 1);
    check("PanelIntentosRematar", true);
    publish("limit");
    check("PanelIntentosRematar", false);
    setValue("MaxIntentos", 5);
    transform(1);
    publish("traslacion");
    const char *turns[] = {"rot90", "rot180", "rot270"};
    for (int degrees = 0; degrees < 3; ++degrees) {
        transform(2, degrees);
        publish(QString::fromLatin1(turns[degrees]));
    }
    transform(0);
    for (const int width : {5, 20}) {
        setValue("anchoCelda", width);
        check("haiBorde", false);
        publish(QStringLiteral("w%1").arg(width));
        check("haiBorde", true);
        publish(QStringLiteral("w%1b").arg(width));
    }
    check("haiBorde", false);
    setValue("anchoCelda", 20);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    setValue("tempoInicial", 10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("timesol");
}

TEST_F(SimetriaPagesTest, OneColourAndElevenColours)
{
    draw({{1, 1, "C", 0, 0, 255}, {2, 2, "T3", 0, 0, 255}});
    publish("onecolour");
    std::vector<DrawnCell> eleven;
    for (int k = 0; k < 11; ++k)
        eleven.push_back({k % 10, 4 + k / 10, k % 2 ? "T2" : "C", 20 * k, 200 - 10 * k, 40});
    newEditor();
    m_editor->show();
    prepare();
    draw(eleven);
    publish("eleven");
}

TEST_F(SimetriaPagesTest, ScormAndMoodlePackagesUnpacked)
{
    draw(SampleDrawing());
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's drawing: drawn, saved, reopened unchanged and published.
TEST_F(SimetriaPagesTest, ANewUsersDrawingSavedReopenedAndPublished)
{
    draw(SampleDrawing());
    transform(2, 0);
    const QString project = outside("drawing.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    simetria::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("reopened");
}

} // namespace
