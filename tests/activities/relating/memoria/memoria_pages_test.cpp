// Publishes the memory pages that the browser tests play into the web pages
// folder. "eight" is a new user's game built through the pair dialog: eight
// pairs of texts, pictures and sounds (the last entered on card A only),
// saved, reopened and published, and the same game as SCORM and Moodle
// packages unpacked as a platform would serve them; "wrong" has three text
// pairs that stay open 3 s, "quick" two that stay 1 s, "limit" one pair with
// one wrong turn allowed, "time2" three pairs that show themselves at
// time-out, "start" three pairs behind the start button.
#include "activities/relating/memoria/memoria_page.h"
#include "formkit/rich_memo.h"
#include "memoria_fixture.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

using activities::TPonXogoMemoriaW;
using memotype::Pair;
using testsupport::scriptedDialogs;
using testsupport::unpack;
namespace memo = activities::memoria;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("memoria/");

class MemoPagesTest : public memotype::MemoFixture
{
protected:
    void SetUp() override
    {
        MemoFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        setUpOutput();
    }
    // What the reopened project does not carry: the output folder.
    void setUpOutput() { part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages); }
    void setUpGame()
    {
        setText("MensaxeFelicitacion", "All pairs found");
        setText("MensaxeIntentos", "No turns left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<QSpinBox>("tempoBonificacion")->setValue(5);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Find the pairs");
    }
    void textPairs(int n)
    {
        clearPairs();
        for (int row = 1; row <= n; ++row)
            setPair(row, {QStringLiteral("A%1").arg(row), "", "", "", QStringLiteral("B%1").arg(row)});
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(memo::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
    void publishPackage(shell::PublishMode mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(memo::GeneratePages(*m_editor, mode));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

// A new user's game through the pair dialog, its arrows and pickers; saved,
// reopened and published as a folder and as both packages.
TEST_F(MemoPagesTest, EightPairsOfTextPictureAndSoundThroughTheDialog)
{
    setUpGame();
    part<QSpinBox>("MaxIntentos")->setValue(1);
    const QString cat = picture("cat.png", 640, 480, Qt::red);
    const QString dog = picture("dog photo.png", 300, 400, Qt::blue);
    const QString meow = sound("meow.mp3", 300);
    const QString bark = sound("bark.ogg", 500);
    const QString bell = sound("bell.mp3", 700);
    ASSERT_TRUE(openDialog(1, [&](TPonXogoMemoriaW &dialog) {
        // Pair 1: a text with a sound and the picture it names.
        field(dialog, "DPal1")->setText("Gato \"miau\"");
        scriptedDialogs().answerFiles({meow}, "AbreMp3Multi");
        dialog.find<QAbstractButton>("bDMp1")->click();
        scriptedDialogs().answerFiles({cat, dog}, "AbreJPGpngMulti");
        dialog.find<QAbstractButton>("bEIma1")->click();
        memo(dialog, "Alttxt2")->setPlainText("A red cat");
        dialog.SpeedButton3Click();
        // Pair 2: a picture and the sound that goes with it, nothing else.
        scriptedDialogs().answerFiles({dog}, "AbreJPGpngMulti");
        dialog.find<QAbstractButton>("bDIma1")->click();
        memo(dialog, "Alttxt1")->setPlainText("A blue dog");
        scriptedDialogs().answerFiles({bark}, "AbreOggMulti");
        dialog.find<QAbstractButton>("bEOgg1")->click();
        dialog.SpeedButton3Click();
        // Pairs 3 to 7: texts, characters of every kind, one with a bell on card B.
        const char *const texts[][2] = {{"# @ { } % $", "símbolos"}, {"a < b & c", "menor"},
                                        {"ñandú", "ema"}, {"back\\slash", "barra"},
                                        {"sol", "sun"}};
        for (const auto &[a, b] : texts) {
            field(dialog, "DPal1")->setText(QString::fromUtf8(a));
            field(dialog, "EPal1")->setText(QString::fromUtf8(b));
            if (QByteArray(b) == "sun") {
                scriptedDialogs().answerFiles({bell}, "AbreMp3Multi");
                dialog.find<QAbstractButton>("bEMp1")->click();
            }
            dialog.SpeedButton3Click();
        }
        // Pair 8 entered on card A only.
        field(dialog, "DPal1")->setText("Solo");
        dialog.PalabraAceptarClick();
    }));
    ASSERT_EQ(memo::PairRows(*m_editor).size(), 8);
    EXPECT_EQ(part<QSpinBox>("MaxIntentos")->value(), 8);

    const QString project = m_outside.path() + "/eight.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    memo::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    setUpOutput();
    publish("eight");
    publishPackage(shell::PublishMode::Scorm, Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage(shell::PublishMode::Moodle, Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

TEST_F(MemoPagesTest, GamesOfTheTurnsAndTheClock)
{
    setUpGame();
    struct Game
    {
        const char *name;
        int pairs;
        int delay;
        int attempts;
        bool limit;
    };
    const Game games[] = {{"wrong", 3, 3, 8, false}, {"quick", 2, 1, 8, false},
                          {"limit", 1, 2, 1, true}};
    for (const Game &g : games) {
        textPairs(g.pairs);
        part<QSpinBox>("RetardoSegundos")->setValue(g.delay);
        part<QSpinBox>("MaxIntentos")->setValue(g.attempts);
        part<QCheckBox>("PanelIntentosRematar")->setChecked(g.limit);
        publish(QString::fromLatin1(g.name));
    }
    textPairs(3);
    part<QSpinBox>("MaxIntentos")->setValue(8);
    part<QCheckBox>("PanelIntentosRematar")->setChecked(false);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("time2");
    part<QCheckBox>("EComenzar")->setChecked(true);
    publish("start");
}

} // namespace
