// Publishes the build-the-word pages that the browser tests play into the web
// pages folder: the words AB, BC and CA without help (found-words list, one
// wrong answer allowed, 10 points a word, 1 taken a mistake, 5 seconds a
// word); SOL and BO DIA with five fillers from "XYZ" on a narrow area; the
// definition game in grid order with SOL (picture and sound), MAR (neither)
// and LUA (picture), also with a start button, and in random order ("random3",
// and "random2" without LUA); a time limit that shows the solution; and the SCORM and Moodle packages of the first, unpacked as a
// platform would serve them.
#include "activities/wordgames/construpal/construpal_page.h"
#include "construpal_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/doubles.h"

#include <QFile>

using construpaltest::Word;
using testsupport::unpack;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("construpal/");

class ConstruPalPagesTest : public construpaltest::ConstruPalFixture
{
protected:
    void SetUp() override
    {
        ConstruPalFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", QStringLiteral("Non"));
        setText("MensaxeFelicitacion", QStringLiteral("Moi ben"));
        setText("MensaxeIntentos", QStringLiteral("Sen intentos"));
        setText("MensaxeTempo", QStringLiteral("Sen tempo"));
        check("EComenzar", false);
        check("PanelIntentos", true);
        check("PanelIntentosRematar", true);
        check("PanelPuntuacion", true);
        setValue("MaxIntentos", 1);
        setValue("TempoMensaxe", 2);
        setValue("tempoBonificacion", 5);
        setValue("acertosPuntos", 10);
        setValue("quitaPun", 1);
        check("Acertos", true);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Constrúe as palabras");
        setWord(1, {"AB"});
        setWord(2, {"BC"});
        setWord(3, {"CA"});
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(activities::construpal::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        testsupport::scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(activities::construpal::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
    void definitions()
    {
        choose("TipoXogo", 1);
        choose("aleatorio", 1);
        setValue("anchoIma", 100);
        setValue("altoIma", 80);
        setWord(1, {"SOL", picture("pics/sol.png", 200, 160, Qt::yellow),
                    file("sounds/sol.mp3", "sol.mp3"), {}, "Astro <b>rei</b>", "Un sol"});
        setWord(2, {"MAR", {}, {}, {}, "Auga salgada"});
        setWord(3, {"LUA", picture("pics/lua.png", 50, 40, Qt::gray), {}, {}, "Satélite", "A lúa"});
    }
};

TEST_F(ConstruPalPagesTest, WithoutHelp)
{
    publish(QStringLiteral("free"));
}

TEST_F(ConstruPalPagesTest, FillerLettersOnANarrowArea)
{
    setWord(1, {"SOL"});
    setWord(2, {"BO DIA"});
    setWord(3, {});
    check("Engadir", true);
    setValue("numLetras", 5);
    setText("Recheo", QStringLiteral("XYZ"));
    setValue("anchoAct", 200);
    publish(QStringLiteral("fillers"));
}

TEST_F(ConstruPalPagesTest, DefinitionGame)
{
    definitions();
    choose("PosicionAcertos", 1);
    publish(QStringLiteral("help"));
    check("PanelTempo", true);
    setValue("tempoInicial", 600);
    check("EComenzar", true);
    publish(QStringLiteral("start"));
}

// The definition game's three words in random order, then its first two.
TEST_F(ConstruPalPagesTest, DefinitionsInRandomOrder)
{
    definitions();
    choose("aleatorio", 0);
    publish(QStringLiteral("random3"));
    setWord(3, {});
    publish(QStringLiteral("random2"));
}

TEST_F(ConstruPalPagesTest, TimeLimitShowsTheSolution)
{
    check("Acertos", false);
    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    choose("PanelOpcionTempo", 2);
    publish(QStringLiteral("time"));
}

TEST_F(ConstruPalPagesTest, ScormAndMoodlePackagesUnpacked)
{
    publishPackage(QStringLiteral("scorm"), Pages + QStringLiteral("scorm.zip"));
    unpack(Pages + QStringLiteral("scorm.zip"), Pages + QStringLiteral("scorm/"));
    publishPackage(QStringLiteral("moodle"), Pages + QStringLiteral("moodle.zip"));
    unpack(Pages + QStringLiteral("moodle.zip"),
           Pages + QStringLiteral("lms/moodle/pluginfile/7/mod_plexon/content/"));
}

} // namespace
