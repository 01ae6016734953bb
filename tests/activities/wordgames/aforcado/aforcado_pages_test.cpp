// Publishes the hangman pages that the browser tests play into the web pages
// folder: both games, the next-word button, time limits, the start button,
// fill letters with a repeated letter, media with names special to addresses,
// two and three words for their order, and the SCORM and Moodle packages
// unpacked as a platform would serve them.
#include "activities/wordgames/aforcado/aforcado_page.h"
#include "aforcado_fixture.h"
#include "project/archive.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QDir>
#include <QFile>

using aforcadotest::Word;
using testsupport::unpack;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("aforcado/");

class AforcadoPagesTest : public aforcadotest::AforcadoFixture
{
protected:
    void SetUp() override
    {
        AforcadoFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        // The standard play-sound icon of the installation.
        ASSERT_TRUE(testsupport::writeFile(m_program.file("Arquivos/statusIcons/sound.png"),
                                           testsupport::readFile(picture("sound.png", 16, 16))));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Recheo", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        setText("MErro_1", QStringLiteral("Non"));
        setText("MensaxeFelicitacion", QStringLiteral("Moi ben"));
        setText("MensaxeIntentos", QStringLiteral("Sen intentos"));
        setText("MensaxeTempo", QStringLiteral("Sen tempo"));
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(2);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<QSpinBox>("quitaPun")->setValue(1);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Adiviña");
    }
    void setWords(const QList<Word> &list)
    {
        for (int row = 1; row <= 10; ++row)
            setWord(row, row <= list.size() ? list[row - 1] : Word{});
    }
    // SOL with its question, picture and sound; a two-word answer; an accented word.
    QList<Word> words()
    {
        return {
            {QStringLiteral("SOL"), picture("sol.png", 120, 90, Qt::yellow),
             file("sol.mp3", "not really a sound"), QString(),
             QStringLiteral("Que brilla de día? <b>"), QStringLiteral("O sol \"amarelo\"")},
            {QStringLiteral("BO DIA"), QString(), QString(), QString(), QStringLiteral("Un saúdo")},
            {QStringLiteral("ÁRBORE"), QString(), QString(), QString(),
             QStringLiteral("Ten follas")}};
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(activities::aforcado::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        testsupport::scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(activities::aforcado::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(AforcadoPagesTest, LetterGamePages)
{
    setWords(words());
    publish(QStringLiteral("letters"));

    part<QCheckBox>("BotonSeg")->setChecked(true);
    setText("TextoSeguinte", QStringLiteral("Seguinte"));
    part<QSpinBox>("tamaFontBoton")->setValue(18);
    publish(QStringLiteral("next"));
}

TEST_F(AforcadoPagesTest, TileGamePage)
{
    setWords({{QStringLiteral("SOL"), QString(), QString(), QString(), QStringLiteral("Astro")},
              {QStringLiteral("LUA"), QString(), QString(), QString(), QStringLiteral("Satélite")},
              {QStringLiteral("MAR "), QString(), QString(), QString(), QStringLiteral("Auga")}});
    part<formkit::RadioGroup>("TipoAforcado")->setItemIndex(1);
    setText("MErro_1", QString()); // a wrong order shows its message all the same
    part<QSpinBox>("MaxIntentos")->setValue(3);
    publish(QStringLiteral("tiles"));
}

TEST_F(AforcadoPagesTest, TimeLimitPages)
{
    setWords(words());
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(0);
    publish(QStringLiteral("time"));

    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish(QStringLiteral("timesol"));

    part<formkit::RadioGroup>("TipoAforcado")->setItemIndex(1);
    publish(QStringLiteral("timesoltiles"));

    part<formkit::RadioGroup>("TipoAforcado")->setItemIndex(0);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(0);
    part<QCheckBox>("EComenzar")->setChecked(true);
    publish(QStringLiteral("start"));
}

// Fill letters that hold a letter of the word twice: two keys show it.
TEST_F(AforcadoPagesTest, RepeatedFillLettersPage)
{
    setWords({{QStringLiteral("SOL"), QString(), QString(), QString(), QStringLiteral("Astro")}});
    setText("Recheo", QStringLiteral("AEIOUSLO"));
    publish(QStringLiteral("repeats"));
}

// Sounds and pictures whose names hold characters that would end, redirect or
// escape an address; each file holds its own name, so a browser test can tell
// which file an address reached.
TEST_F(AforcadoPagesTest, MediaWithAwkwardNamesPage)
{
    setWords({{QStringLiteral("SOL"), picture("p #1?%.png", 60, 40), file("a#1.mp3", "a#1.mp3"),
               file("b?.ogg", "b?.ogg"), QStringLiteral("Que brilla?")}});
    setText("botonSonsArquivo", picture("icon #?.png", 16, 16));
    setText("enunciadoMP3", file("50% x.mp3", "50% x.mp3"));
    setText("felicitacionAudioOgg", file("my song.ogg", "my song.ogg"));
    publish(QStringLiteral("media"));
}

// Two words, then three: the order of the words over many loads.
TEST_F(AforcadoPagesTest, WordOrderPages)
{
    setWords({{QStringLiteral("SOL")}, {QStringLiteral("LUA")}});
    publish(QStringLiteral("order2"));
    setWords({{QStringLiteral("SOL")}, {QStringLiteral("LUA")}, {QStringLiteral("MAR")}});
    publish(QStringLiteral("order3"));
}

TEST_F(AforcadoPagesTest, ScormAndMoodlePackagesUnpacked)
{
    setWords({{QStringLiteral("SOL")}, {QStringLiteral("LUA")}});
    publishPackage(QStringLiteral("scorm"), Pages + QStringLiteral("scorm.zip"));
    unpack(Pages + QStringLiteral("scorm.zip"), Pages + QStringLiteral("scorm/"));

    publishPackage(QStringLiteral("moodle"), Pages + QStringLiteral("moodle.zip"));
    unpack(Pages + QStringLiteral("moodle.zip"),
           Pages + QStringLiteral("lms/moodle/pluginfile/7/mod_plexon/content/"));
}

} // namespace
