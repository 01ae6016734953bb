// Publishes the pentomino pages that the browser tests play into the web
// pages folder. "rebuild": the figure of five pieces designed in the
// designer on a 24 x 16 board of 30-pixel cells, with the guide, three
// attempts, 10 points, 2 taken a failure, and a spare piece of type 4;
// "limit": one attempt; "below": the pieces start below the board; "free":
// free covering of the author's own pieces; "timesol": a time-out of 10
// seconds that shows the solution with its outlines; the SCORM and Moodle
// packages unpacked as a platform serves them; "touch": the figure saved,
// reopened and published; "dots" and "thickdots": the board as a grid of dots,
// of the thinnest and the thickest stroke.
#include "activities/geometry/penta/penta_page.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/play_messages.h"
#include "penta_fixture.h"

#include <QRadioButton>

using testsupport::scriptedDialogs;
using testsupport::unpack;
using namespace pentatest;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("penta/");

class PentaPagesTest : public PentaFixture
{
protected:
    void SetUp() override
    {
        PentaFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        m_editor->show();
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        testsupport::SetPlayMessages(*m_editor);
        setValue("MaxIntentos", 3);
        setValue("TempoMensaxe", 2);
        setValue("acertosPuntos", 10);
        setValue("quitaPun", 2);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Cover the figure");
    }
    void board()
    {
        designFigure();
        setValue("NumCol", 24);
        setValue("NumFil", 16);
        setValue("tamCela", 30);
        part<QCheckBox>("PorSol")->click();
    }
    // One piece more than the figure needs (until the next repaint counts the figure's).
    void spare() { setValue("nump4", 1); }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(penta::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(penta::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(PentaPagesTest, PlayedPages)
{
    board();
    spare();
    publish("rebuild");
    setValue("MaxIntentos", 1);
    publish("limit");
    setValue("MaxIntentos", 3);
    part<QRadioButton>("posAbaixo")->click();
    publish("below");
    part<QRadioButton>("posDereita")->click();
    part<formkit::RadioGroup>("TangraRadio")->button(0)->click();
    setCounts({{3, 2}, {9, 1}});
    publish("free");
    part<formkit::RadioGroup>("TangraRadio")->button(1)->click();
    editor().PaintPentaBoard();
    part<QCheckBox>("PorSol")->click();
    part<QCheckBox>("PanelTempo")->setChecked(true);
    setValue("tempoInicial", 10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    check("TangraGuia", true);
    publish("timesol");
}

TEST_F(PentaPagesTest, GridsOfDots)
{
    board();
    part<QRadioButton>("RadioButton2")->setChecked(true);
    setValue("anchoLinea", 1);
    publish("dots");
    setValue("anchoLinea", 30);
    publish("thickdots");
}

TEST_F(PentaPagesTest, ScormAndMoodlePackagesUnpacked)
{
    board();
    spare();
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's figure: designed, saved, reopened unchanged and published.
TEST_F(PentaPagesTest, ANewUsersFigureSavedReopenedAndPublished)
{
    board();
    const QString project = outside("figure.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    penta::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    spare();
    publish("touch");
}

} // namespace
