// Publishes the join pages that the browser tests play into the web pages
// folder, the joins made by clicks in the editor: three columns with a
// partly empty middle one and five joins (one twice) beside a picture, the
// same in the editor's order and with the time-out solution, texts with tags,
// quotes and emoji, a page without column B, and the SCORM and Moodle
// packages unpacked as a platform would serve them.
#include "activities/relating/unir/unir_page.h"
#include "formkit/rich_memo.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "unir_fixture.h"

#include <QPlainTextEdit>

using testsupport::scriptedDialogs;
using testsupport::unpack;
namespace un = activities::unir;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("unir/");

class UnirPagesTest : public unirtype::UnirFixture
{
protected:
    void SetUp() override
    {
        UnirFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Not yet");
        setText("MensaxeFelicitacion", "All joined");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(2);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<QSpinBox>("tamaTexto")->setValue(20);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Join the words");
    }
    // Joins made as an author makes them: "Une", then two clicks each.
    void clickJoins(const QList<std::pair<QString, QString>> &clicks)
    {
        part<formkit::RadioGroup>("EscribirUnir")->setItemIndex(1);
        editor().EscribirUnirClick();
        for (const auto &[first, second] : clicks) {
            editor().gridEditClick(first);
            editor().gridEditClick(second);
        }
        part<formkit::RadioGroup>("EscribirUnir")->setItemIndex(0);
        editor().EscribirUnirClick();
    }
    void animals()
    {
        fill({"A01=Cat", "A03=Dog", "B02=Miau", "B04=Guau", "C01=Meow", "C02=Woof"});
        clickJoins({{"A01", "B02"}, {"C01", "B02"}, {"B04", "A03"}, {"B04", "C02"}, {"A01", "B02"}});
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(un::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
    void publishPackage(shell::PublishMode mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(un::GeneratePages(*m_editor, mode));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

// A new user's activity: built, saved, reopened unchanged and published.
TEST_F(UnirPagesTest, ThreeColumnsFiveJoinsAndAPicture)
{
    animals();
    ASSERT_EQ(un::JoinPairs(*m_editor).size(), 5);
    scriptedDialogs().answerFile(picture("zoo.png", 300, 200, Qt::darkGreen), "AbreJpgPng");
    editor().Alter1EscolleClick();
    part<QPlainTextEdit>("AltText1")->setPlainText("A zoo");
    part<QPlainTextEdit>("infoText")->setPlainText("Animals <b>speak</b>");
    const QString project = m_outside.path() + "/animals.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    un::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    editor().show();
    ASSERT_EQ(un::JoinPairs(*m_editor).size(), 5);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("join");
    publish("joinkeys");
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(1);
    publish("inorder");
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(0);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("time2");
}

TEST_F(UnirPagesTest, TextsWithTagsQuotesAndEmoji)
{
    fill({"A01=H<sub>2</sub>O", "B01=<b>water</b> \"x\"", "A02=¿Qué?", "B02=😀 emoji",
          "B03=<i>both</i>", "C03=<sub>too</sub>"});
    clickJoins({{"A01", "B01"}, {"A02", "B02"}, {"B03", "C03"}});
    publish("hostile");
}

TEST_F(UnirPagesTest, AnEmptyColumnB)
{
    fill({"A01=alone", "C01=see", "D01=dee"});
    clickJoins({{"C01", "D01"}});
    publish("nob");
}

TEST_F(UnirPagesTest, ScormAndMoodlePackagesUnpacked)
{
    animals();
    publishPackage(shell::PublishMode::Scorm, Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage(shell::PublishMode::Moodle, Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

} // namespace
