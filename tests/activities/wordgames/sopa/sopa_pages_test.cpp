// Publishes the word searches that the browser tests play into the web pages
// folder: pages of each help method, a time limit, media with names special
// to addresses, and the SCORM and Moodle packages unpacked as a platform would
// serve them.
#include "activities/wordgames/sopa/sopa_page.h"
#include "project/archive.h"
#include "sopa_page_fixture.h"
#include "support/archive_listing.h"

#include <QDir>
#include <QFile>

namespace sopapagetest {
namespace {

using testsupport::unpack;

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("sopa/");

class SopaPagesTest : public SopaPageFixture
{
protected:
    void SetUp() override
    {
        SopaPageFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        setText("DirectorioGardar", Pages);
        setNumber("filas", 10);
        setNumber("columnas", 10);
        setDirections({"H_D", "H_I", "V_D", "V_I", "X1_D", "X1_I", "X2_D", "X2_I"});
        setText("TxtCabeceira", QStringLiteral("Palabras"));
        setText("URLFelicitacion", QString());
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        activities::sopa::GeneratePages(form(), shell::PublishMode::Folder);
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        testsupport::scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        activities::sopa::GeneratePages(form(), testsupport::ModeNamed(mode));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
    QList<Word> words() const
    {
        return {{QStringLiteral("SALMÓN"), QStringLiteral("Peixe de río que remonta a corrente")},
                {QStringLiteral("TROITA"), QString()},
                {QStringLiteral("RE-BALO"), QStringLiteral("Peixe de mar")},
                {QStringLiteral("POLBO"), QStringLiteral("Ten oito brazos")},
                {QStringLiteral("CONGRO"), QStringLiteral("Longo e escuro")}};
    }
    // The words with a sound for the first and third and a picture for the first two.
    QList<Word> wordsWithMedia()
    {
        QList<Word> list = words();
        list[0].mp3 = mediaFile(QStringLiteral("salmon.mp3"), "not really a sound");
        list[2].ogg = mediaFile(QStringLiteral("robalo.ogg"), "not really a sound");
        list[0].picture = pictureFile(QStringLiteral("salmon.png"), 300, 100);
        list[0].alt = QStringLiteral("Un salmón \"rosa\"");
        list[1].picture = pictureFile(QStringLiteral("troita.png"), 80, 80);
        list[1].alt = QStringLiteral("Unha troita");
        return list;
    }
};

// Sounds and a picture whose names hold characters that would end, redirect or
// escape an address; each sound holds its own name, so a browser test can tell
// which file an address reached.
TEST_F(SopaPagesTest, MediaWithAwkwardNamesPage)
{
    QList<Word> list = words();
    list[0].mp3 = mediaFile(QStringLiteral("a#1.mp3"), "a#1.mp3");
    list[0].ogg = mediaFile(QStringLiteral("b?.ogg"), "b?.ogg");
    list[0].picture = pictureFile(QStringLiteral("p #1?%.png"), 60, 40);
    setWords(list);
    setChecked("Sons", true);
    setChecked("imaxes", true);
    setIndex("SopaMetodo", 2);
    setText("enunciadoMP3", mediaFile(QStringLiteral("50% x.mp3"), "50% x.mp3"));
    setText("felicitacionAudioOgg", mediaFile(QStringLiteral("my song.ogg"), "my song.ogg"));
    publish(QStringLiteral("media"));
}

TEST_F(SopaPagesTest, HelpMethodPages)
{
    setWords(words());
    setIndex("SopaMetodo", 0);
    publish(QStringLiteral("list"));

    setWords(wordsWithMedia());
    setChecked("Sons", true);
    setChecked("imaxes", true);
    setIndex("SopaMetodo", 1);
    publish(QStringLiteral("defs"));

    setIndex("SopaMetodo", 2);
    publish(QStringLiteral("squares"));

    setChecked("Sons", false);
    setChecked("imaxes", false);
    publish(QStringLiteral("nohelp"));
}

// Words of any script, and one as long as the side of the board in the
// diagonal directions only.
TEST_F(SopaPagesTest, DiagonalAndAnyScriptPage)
{
    setNumber("filas", 6);
    setNumber("columnas", 6);
    setDirections({"X1_D", "X2_I"});
    setWords({{QStringLiteral("ÁRBORE")}, {QStringLiteral("КОТ")}, {QStringLiteral("MAR")}});
    publish(QStringLiteral("diagonal"));
}

// The board in a web font of the installation, drawn once the font is there.
TEST_F(SopaPagesTest, WebFontPage)
{
    const QString font = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    const QString installed = m_program.path() + QStringLiteral("Arquivos/woff/Serif/");
    ASSERT_TRUE(QDir().mkpath(installed));
    QFile::copy(font, installed + QStringLiteral("Serif.ttf"));
    setWords(words());
    setText("FonteActividade", QStringLiteral("[woff]_Serif"));
    publish(QStringLiteral("webfont"));
}

TEST_F(SopaPagesTest, TimeLimitPage)
{
    setWords(words());
    setChecked("PanelTempo", true);
    setNumber("tempoInicial", 10);
    setNumber("tempoBonificacion", 5);
    setIndex("PanelOpcionTempo", 0);
    publish(QStringLiteral("time"));

    setIndex("PanelOpcionTempo", 2);
    publish(QStringLiteral("timesol"));

    setIndex("PanelOpcionTempo", 0);
    setChecked("EComenzar", true);
    publish(QStringLiteral("start"));
}

// The Score tick alone: the scoreboard shows the points and nothing else.
TEST_F(SopaPagesTest, ScorePage)
{
    setWords(words());
    setChecked("PanelPuntuacion", true);
    setNumber("acertosPuntos", 40);
    publish(QStringLiteral("score"));
}

TEST_F(SopaPagesTest, ScormAndMoodlePackagesUnpacked)
{
    setWords(words());
    setNumber("acertosPuntos", 40);
    publishPackage(QStringLiteral("scorm"), Pages + QStringLiteral("scorm.zip"));
    unpack(Pages + QStringLiteral("scorm.zip"), Pages + QStringLiteral("scorm/"));

    publishPackage(QStringLiteral("moodle"), Pages + QStringLiteral("moodle.zip"));
    unpack(Pages + QStringLiteral("moodle.zip"),
           Pages + QStringLiteral("lms/moodle/pluginfile/7/mod_plexon/content/"));
}

} // namespace
} // namespace sopapagetest
