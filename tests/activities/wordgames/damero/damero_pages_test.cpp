// Publishes the damero pages that the browser tests play into the web pages
// folder: the phrase "MAR E SOL ÑÁ" on four columns with the answers SOL,
// MAR, ÑÁ, E and O, whose O has no cell left (both checking rules), a time
// limit that shows the solution, a board of 60 columns, a phrase of 40
// characters with eight definitions, and the SCORM and Moodle packages
// unpacked as a platform would serve them.
#include "activities/wordgames/damero/damero_page.h"
#include "damero_fixture.h"
#include "formkit/rich_memo.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/doubles.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

using damerotest::Pair;
using testsupport::unpack;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("damero/");

class DameroPagesTest : public damerotest::DameroFixture
{
protected:
    void SetUp() override
    {
        DameroFixture::SetUp();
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
        setValue("acertosPuntos", 10);
        setValue("quitaPun", 1);
        check("MarcaLetras", true);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Enche o damero");
        enter(QStringLiteral("MAR E SOL ÑÁ"), {{"Astro <b>rei</b>", "SOL"},
                                               {"Auga salgada", "MAR"},
                                               {"Letras \"raras\"", "ÑÁ"},
                                               {"Unha vogal", "E"},
                                               {"Outra vogal", "O"}});
        columns().setValue(4);
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(activities::damero::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        testsupport::scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(activities::damero::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(DameroPagesTest, BoardPages)
{
    publish(QStringLiteral("answers"));
    EXPECT_TRUE(QFile::exists(Pages + "answers/answers_resources/css/fonts/plexonArrows/"
                                      "Plexon_arrows.woff"));
    choose("ParaDefi", 1);
    check("MarcaLetras", false);
    publish(QStringLiteral("phrase"));
}

TEST_F(DameroPagesTest, TimeLimitShowsTheSolution)
{
    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    choose("PanelOpcionTempo", 2);
    publish(QStringLiteral("time"));
}

TEST_F(DameroPagesTest, SixtyColumns)
{
    QString phrase;
    for (int k = 0; k < 62; ++k)
        phrase += QChar(u'A' + k % 26);
    enter(phrase, {{"Todo", phrase.left(30)}});
    columns().setValue(60);
    publish(QStringLiteral("wide"));
}

// A phrase of 40 characters on ten columns with eight definitions.
TEST_F(DameroPagesTest, FortyCharactersEightDefinitions)
{
    enter(QStringLiteral("as lúas e o sol brillan sobre o mar azul"),
          {{"Astro", "SOL"}, {"Satélites", "LÚAS"}, {"Auga", "MAR"}, {"Cor", "AZUL"},
           {"Enriba", "SOBRE"}, {"Relocen", "BRILLAN"}, {"Dúas letras", "E O"}, {"Artigo", "AS"}});
    columns().setValue(10);
    publish(QStringLiteral("forty"));
}

TEST_F(DameroPagesTest, ScormAndMoodlePackagesUnpacked)
{
    publishPackage(QStringLiteral("scorm"), Pages + QStringLiteral("scorm.zip"));
    unpack(Pages + QStringLiteral("scorm.zip"), Pages + QStringLiteral("scorm/"));
    publishPackage(QStringLiteral("moodle"), Pages + QStringLiteral("moodle.zip"));
    unpack(Pages + QStringLiteral("moodle.zip"),
           Pages + QStringLiteral("lms/moodle/pluginfile/7/mod_plexon/content/"));
}

} // namespace
