// Publishes the order-the-paragraphs pages that the browser tests play into
// the web pages folder. The texts authored here are the oracle there:
// "keyboard" plays texts 1 and 3 (text 2 empty), 10 points a text, 1 taken a
// failure, one failure allowed; "only2" has text 2 alone; "hard" the pieces
// that are easy to get wrong; "time0" to "time2" the three time-outs; the
// SCORM and Moodle packages unpacked as a platform serves them; and
// "newuser", two texts of five pieces typed in the text dialog, saved,
// reopened and published.
#include "activities/ordering/oparrafos/oparrafos_page.h"
#include "formkit/rich_memo.h"
#include "oparrafos_fixture.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

using testsupport::scriptedDialogs;
using testsupport::unpack;
namespace oparrafos = activities::oparrafos;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("oparrafos/");

const QString TextOne = QStringLiteral("Once upon a time|there was a cat.|It liked milk.|"
                                       "One day it left.|The end.|");
const QString TextThree = QStringLiteral("First, wake up.|Then, wash.|Then, dress.|"
                                         "Have breakfast.|Go to school.|");

class OparrafosPagesTest : public oparrafostest::OparrafosFixture
{
protected:
    void SetUp() override
    {
        OparrafosFixture::SetUp();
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
        part<shell::TKMemoFrame>("KMemoFrame")
            ->RichEnunciado->setPlainText("Put the pieces in order");
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(oparrafos::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(oparrafos::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(OparrafosPagesTest, PlayedPages)
{
    setTexts(TextOne, "", TextThree);
    publish("keyboard");

    setTexts("", "Alone here.|Second.|", "");
    publish("only2");

    setTexts("la la|a < b & <i>c</i>|la la|Ñandú ça va 😀|line one\nline two|"
             "Tom &amp; Jerry|",
             "One single piece.|");
    publish("hard");
}

TEST_F(OparrafosPagesTest, TimeOutPages)
{
    setTexts(TextOne, "", TextThree);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    for (int option = 0; option <= 2; ++option) {
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
}

TEST_F(OparrafosPagesTest, ScormAndMoodlePackagesUnpacked)
{
    setTexts(TextOne, "", TextThree);
    // 2 x 60 points is more than a SCORM score may be.
    part<QSpinBox>("acertosPuntos")->setValue(60);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    part<QSpinBox>("acertosPuntos")->setValue(10);
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's activity: two texts of five pieces typed into the dialog, one
// piece moved into place with the buttons, saved, reopened unchanged and
// published.
TEST_F(OparrafosPagesTest, ANewUsersActivityThroughTheDialog)
{
    const QStringList first = {"Spring comes.", "Flowers open.", "Bees arrive.", "Summer is hot.",
                               "Autumn follows."};
    const QStringList second = {"Mix the flour,", "add the eggs,", "stir well,",
                                "bake it for an hour", "and share the cake."};
    auto type = [&](int text, const QStringList &pieces) {
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TTextosParraW *>();
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            // The last piece typed first, then moved down into its place.
            dialog->memo(1)->setPlainText(pieces[4]);
            for (int n = 0; n < 4; ++n)
                dialog->memo(n + 2)->setPlainText(pieces[n]);
            dialog->focusMemo(1);
            for (int n = 0; n < 4; ++n)
                dialog->SpeedButton1Click();
            dialog->PalabraAceptarClick();
            return int(QDialog::Accepted);
        });
        editor().OpenTextDialog(text);
    };
    type(1, first);
    type(2, second);
    ASSERT_EQ(textOf(1), first.join('|') + '|');
    ASSERT_EQ(textOf(2), second.join('|') + '|');

    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    oparrafos::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(textOf(1), first.join('|') + '|');
    EXPECT_EQ(textOf(2), second.join('|') + '|');
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
}

} // namespace
