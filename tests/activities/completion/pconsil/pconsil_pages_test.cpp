// Publishes the syllable pages that the browser tests play into the web pages
// folder. Their words are the browser tests' oracle:
//   "syllables": "ca-" (" sa "; so, " su "; a picture "A house", a sound, its own message
//     "Look at the picture"), "mu-ca" (ñe; ne), "li-" (ção; cão, sao), "ру-" (ка; ко) and
//     "-la-" (ma; mo, ma); 2 points a word, 1 taken a wrong answer, 5 seconds of bonus,
//     general error "Try again", no attempts limit; "limit" the same with one attempt and
//     the limit on; "time1" and "time2" the same with 10 seconds and time-out option 1 or 2;
//   "three": "ca-" (sa; so), "-to" (ga; go), "lu-" (na; ne), 2 points, 1 taken; the same
//     with one attempt and the limit on as the SCORM and Moodle packages, unpacked;
//   "two": "ca-" (sa; so, su) and "-to" (ga; go, gu);
//   "newuser": ten words "wN-" (sN; xN) with pictures and sounds, built through the dialog,
//     saved and reopened.
#include "activities/completion/pconsil/pconsil_page.h"
#include "pconsil_fixture.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"


using pconsiltest::Word;
using testsupport::scriptedDialogs;
namespace ps = activities::pconsil;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("pconsil/");

class PconsilPagesTest : public pconsiltest::PconsilFixture
{
protected:
    void SetUp() override
    {
        PconsilFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Try again");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(5);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("tempoBonificacion")->setValue(5);
        part<QSpinBox>("acertosPuntos")->setValue(2);
        part<QSpinBox>("quitaPun")->setValue(1);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Choose the syllable");
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(ps::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(ps::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(PconsilPagesTest, SyllablePages)
{
    enterWord(1, {"ca-", " sa ", {"so", "", " su "}, picture("house.png", 300, 200),
                  sound("house.mp3"), "", "Look at the picture", "A house"});
    enterWord(2, {"mu-ca", "ñe", {"ne"}});
    enterWord(3, {"li-", "ção", {"cão", "sao"}});
    enterWord(4, {"ру-", "ка", {"ко"}});
    enterWord(5, {"-la-", "ma", {"mo", "ma"}});
    ASSERT_EQ(ps::WordRows(*m_editor).size(), 5);
    publish("syllables");
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    part<QSpinBox>("MaxIntentos")->setValue(1);
    publish("limit");
    part<QCheckBox>("PanelIntentosRematar")->setChecked(false);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    for (const int option : {1, 2}) {
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
}

TEST_F(PconsilPagesTest, ThreeWordsAndTheirPackagesUnpacked)
{
    setWord(1, {"ca-", "sa", {"so"}});
    setWord(2, {"-to", "ga", {"go"}});
    setWord(3, {"lu-", "na", {"ne"}});
    publish("three");
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    part<QSpinBox>("MaxIntentos")->setValue(1);
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// Two words of three syllables each: the words' order and the buttons' over many loads.
TEST_F(PconsilPagesTest, TwoWordsOfThreeSyllables)
{
    setWord(1, {"ca-", "sa", {"so", "su"}});
    setWord(2, {"-to", "ga", {"go", "gu"}});
    publish("two");
}

// Ten words with pictures and sounds built through the dialog (the first
// opened below the words, the others stepped to with next), saved, reopened
// unchanged and published.
TEST_F(PconsilPagesTest, ANewUsersTenWordsThroughTheDialog)
{
    const int opened = openDialog(4, [&](activities::TPonsilabasW &dialog) {
        for (int k = 1; k <= 10; ++k) {
            typeWord(dialog, {QStringLiteral("w%1-").arg(k), QStringLiteral("s%1").arg(k),
                              {QStringLiteral("x%1").arg(k)},
                              picture(QStringLiteral("p%1.png").arg(k), 300, 200,
                                      QColor::fromHsv(k * 30, 200, 200)),
                              k % 2 ? sound(QStringLiteral("a%1.mp3").arg(k)) : QString(),
                              k % 2 ? QString() : sound(QStringLiteral("a%1.ogg").arg(k)), "",
                              QStringLiteral("Picture %1").arg(k)});
            if (k < 10)
                dialog.SpeedButton3Click();
        }
        dialog.PalabraAceptarClick();
    });
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(ps::WordRows(*m_editor).size(), 10);
    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    ps::SaveProjectMedia(*m_editor, QString());
    QList<QStringList> before;
    for (int row = 1; row <= ps::LastRow; ++row) {
        QStringList cells = rowCells(row);
        for (const int column : {ps::ColPicture, ps::ColMp3, ps::ColOgg})
            cells[column] = QFileInfo(cells[column]).fileName();
        before << cells;
    }
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    for (int row = 1; row <= ps::LastRow; ++row) {
        QStringList cells = rowCells(row);
        for (const int column : {ps::ColPicture, ps::ColMp3, ps::ColOgg})
            cells[column] = QFileInfo(cells[column]).fileName();
        EXPECT_EQ(cells, before[row - 1]) << row;
    }
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    part<QCheckBox>("EComenzar")->setChecked(false);
    publish("newuser");
}

} // namespace
