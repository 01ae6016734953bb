// Publishes the guess-the-word pages that the browser tests play into the web
// pages folder: "colour" with the words CASA, ÁRBORE and ÑU in grid order,
// at most four wrong rows a word and the attempts panel off; "tally", the
// same in tally mode; "random", six words in random order; "random3" and
// "random2", the first three and two of the "colour" words in random order;
// "time", a limit of 10 seconds that shows the solution; and the SCORM and Moodle packages of
// "colour" unpacked as a platform would serve them (the SCORM one with a start
// button and no time limit).
#include "activities/wordgames/morferi/morferi_page.h"
#include "morferi_fixture.h"
#include "formkit/rich_memo.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/doubles.h"

#include <QCheckBox>
#include <QFile>

using testsupport::unpack;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("morferi/");

class MorFeriPagesTest : public morferitest::MorFeriFixture
{
protected:
    void SetUp() override
    {
        MorFeriFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", QStringLiteral("Non"));
        setText("MensaxeFelicitacion", QStringLiteral("Moi ben"));
        setText("MensaxeIntentos", QStringLiteral("Sen intentos"));
        setText("MensaxeTempo", QStringLiteral("Sen tempo"));
        check("EComenzar", false);
        check("PanelIntentos", true);
        check("PanelIntentosRematar", false);
        check("PanelPuntuacion", true);
        setValue("TempoMensaxe", 2);
        setValue("acertosPuntos", 10);
        setValue("quitaPun", 1);
        choose("aleatorio", 1);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Adiviña as palabras");
        enter({{"casa", "Onde \"vivimos\" <b>todos</b>"}, {"árbore", "Ten follas"},
               {"ñu", "Un antílope"}});
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(activities::morferi::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        testsupport::scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(activities::morferi::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(MorFeriPagesTest, ColourAndTallyPages)
{
    publish(QStringLiteral("colour"));
    check("haiMarcador", true);
    publish(QStringLiteral("tally"));
}

TEST_F(MorFeriPagesTest, SixWordsInRandomOrder)
{
    enter({{"CASA", "1"}, {"LUA", "2"}, {"SOL", "3"}, {"MAR", "4"}, {"RÍO", "5"}, {"NUBE", "6"}});
    choose("aleatorio", 0);
    publish(QStringLiteral("random"));
}

// The three words in random order, then the first two: their order over many loads.
TEST_F(MorFeriPagesTest, ThreeAndTwoWordsInRandomOrder)
{
    choose("aleatorio", 0);
    publish(QStringLiteral("random3"));
    for (int column = 0; column < words().colCount(); ++column)
        words().setCell(column, 3, QString());
    publish(QStringLiteral("random2"));
}

TEST_F(MorFeriPagesTest, TimeLimitShowsTheSolution)
{
    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    choose("PanelOpcionTempo", 2);
    publish(QStringLiteral("time"));
}

TEST_F(MorFeriPagesTest, ScormAndMoodlePackagesUnpacked)
{
    // A learner who passed before is shown the success message. The start
    // button is asked for without a time limit, so none ever shows.
    choose("FacerSiFeita", 1);
    check("EComenzar", true);
    publishPackage(QStringLiteral("scorm"), Pages + QStringLiteral("scorm.zip"));
    unpack(Pages + QStringLiteral("scorm.zip"), Pages + QStringLiteral("scorm/"));
    check("EComenzar", false);
    publishPackage(QStringLiteral("moodle"), Pages + QStringLiteral("moodle.zip"));
    unpack(Pages + QStringLiteral("moodle.zip"),
           Pages + QStringLiteral("lms/moodle/pluginfile/7/mod_plexon/content/"));
}

} // namespace
