// Publishes the order-the-images pages that the browser tests play into the
// web pages folder. The pictures authored here are the oracle there:
// "keyboard" holds four pictures in the author's order with descriptions
// full of quotes, 10 points a win, 1 taken a failure, one failure allowed,
// the plain hover style; "twins" the same picture in rows 1 and 3 and two
// pictures of one name from different folders; "time0" to "time2" the three
// time-outs; the SCORM and Moodle packages unpacked as a platform serves
// them; and "newuser", eight pictures built through the picture dialog,
// saved, reopened and published.
#include "activities/ordering/oimaxes/oimaxes_page.h"
#include "formkit/rich_memo.h"
#include "oimaxes_fixture.h"
#include "project/project_opener.h"
#include "shell/media.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

using testsupport::scriptedDialogs;
using testsupport::unpack;
namespace oimaxes = activities::oimaxes;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("oimaxes/");

class OImaxesPagesTest : public oimaxestest::OImaxesFixture
{
protected:
    void SetUp() override
    {
        OImaxesFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Not yet");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(1);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<QSpinBox>("quitaPun")->setValue(1);
        part<QSpinBox>("anchoAct")->setValue(800);
        part<shell::TKMemoFrame>("KMemoFrame")
            ->RichEnunciado->setPlainText("Put the pictures in order");
    }
    void clearRows()
    {
        for (int row = 1; row <= oimaxes::LastRow; ++row)
            setRow(row, {});
    }
    void fourPictures()
    {
        clearRows();
        const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        const char *names[] = {"first.png", "second.png", "third.png", "fourth.png"};
        const char *alts[] = {"It's red", "A \"green\" one", "<b>blue</b> & more", ""};
        for (int row = 1; row <= 4; ++row)
            setRow(row, picture(names[row - 1], 160, 120, colours[row - 1]), alts[row - 1]);
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(oimaxes::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(oimaxes::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(OImaxesPagesTest, PlayedPages)
{
    fourPictures();
    part<formkit::SpeedButton>("Ima_degradadoRadial")->setFlat(true);
    part<formkit::SpeedButton>("Ima_degradadoNon")->setFlat(false);
    publish("keyboard");
    part<formkit::SpeedButton>("Ima_degradadoNon")->setFlat(true);
    part<formkit::SpeedButton>("Ima_degradadoRadial")->setFlat(false);

    clearRows();
    const QString same = picture("same.png", 100, 100, Qt::magenta);
    setRow(1, same, "twin");
    setRow(2, picture("middle.png", 100, 100, Qt::cyan), "middle");
    setRow(3, same, "twin");
    // Two pictures of one name from two folders, as the picture dialog takes them in.
    setRow(4, shell::CopyToPickedMedia(picture("a/photo.png", 100, 80, Qt::darkRed)), "red photo");
    setRow(5, shell::CopyToPickedMedia(picture("b/photo.png", 80, 100, Qt::darkBlue)),
           "blue photo");
    publish("twins");
}

TEST_F(OImaxesPagesTest, TimeOutPages)
{
    fourPictures();
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    for (int option = 0; option <= 2; ++option) {
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
}

TEST_F(OImaxesPagesTest, ScormAndMoodlePackagesUnpacked)
{
    fourPictures();
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's row of eight pictures, built through the picture dialog in two
// choices and a description typed for one, saved, reopened unchanged and published.
TEST_F(OImaxesPagesTest, ANewUsersActivityThroughTheDialog)
{
    clearRows();
    QStringList pictures;
    for (int k = 0; k < 8; ++k)
        pictures << picture(QStringLiteral("new/picture %1.png").arg(k + 1), 200 + 10 * k, 150,
                            QColor::fromHsv(45 * k, 255, 220));
    runDialog(1, [&](activities::TPonImaxesW &dialog) {
        scriptedDialogs().answerFiles(pictures.mid(0, 5), "AbreJPGpngMulti");
        dialog.bDIma1Click();
        for (int k = 0; k < 5; ++k)
            dialog.SpeedButton3Click();
        scriptedDialogs().answerFiles(pictures.mid(5), "AbreJPGpngMulti");
        dialog.bDIma1Click();
        dialog.find<QPlainTextEdit>("Alttxt1")->setPlainText("The sixth picture");
        return true;
    });
    ASSERT_EQ(grid().cell(oimaxes::ColAlt, 6), "The sixth picture");
    ASSERT_FALSE(grid().cell(oimaxes::ColPicture, 8).isEmpty());
    ASSERT_TRUE(grid().cell(oimaxes::ColPicture, 9).isEmpty());

    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    oimaxes::SaveProjectMedia(*m_editor, QString());
    QStringList before;
    for (int row = 1; row <= oimaxes::LastRow; ++row)
        before << QFileInfo(grid().cell(0, row)).fileName() << grid().cell(1, row);
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    QStringList after;
    for (int row = 1; row <= oimaxes::LastRow; ++row)
        after << QFileInfo(grid().cell(0, row)).fileName() << grid().cell(1, row);
    EXPECT_EQ(after, before);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
}

} // namespace
