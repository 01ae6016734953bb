// Publishes the order-the-words pages that the browser tests play into the
// web pages folder. The phrases authored here are the oracle there:
// "keyboard" plays rows 1 and 3 (row 2 emptied) in the author's order, 10
// points a phrase, 1 taken a failure, one failure allowed; "random" holds
// five one-word-pair phrases in random order ("random3" and "random2" the
// first three and two of them); "hard" the phrases that are
// easy to get wrong; "media" a picture with its description and information
// text, a sound and the next button; "time0" to "time2" the three time-outs;
// the SCORM and Moodle packages unpacked as a platform serves them; and
// "newuser", built through the phrase dialog, saved and reopened.
#include "activities/ordering/ordenar/ordenar_dialog.h"
#include "activities/ordering/ordenar/ordenar_page.h"
#include "formkit/rich_memo.h"
#include "ordenar_fixture.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPlainTextEdit>

using ordenartest::Phrase;
using testsupport::scriptedDialogs;
using testsupport::unpack;
namespace ordenar = activities::ordenar;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("ordenar/");

class OrdenarPagesTest : public ordenartest::OrdenarFixture
{
protected:
    void SetUp() override
    {
        OrdenarFixture::SetUp();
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
        part<formkit::RadioGroup>("aleatorio")->setItemIndex(1);
        part<shell::TKMemoFrame>("KMemoFrame")
            ->RichEnunciado->setPlainText("Put the words in order");
    }
    void clearPhrases()
    {
        for (int row = 1; row <= 5; ++row)
            setPhrase(row, {});
    }
    void twoPhrases()
    {
        clearPhrases();
        setPhrase(1, {"The cat sleeps", "", "", "", "First"});
        setPhrase(3, {"Dogs bark loudly", "", "", "", "Second"});
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(ordenar::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(ordenar::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(OrdenarPagesTest, PlayedPages)
{
    twoPhrases();
    publish("keyboard");

    clearPhrases();
    const char *pairs[] = {"red apple", "blue sky", "green grass", "white snow", "black night"};
    for (int row = 1; row <= 5; ++row)
        setPhrase(row, {QString::fromLatin1(pairs[row - 1])});
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(0);
    publish("random");
    for (const int count : {3, 2}) {
        clearPhrases();
        for (int row = 1; row <= count; ++row)
            setPhrase(row, {QString::fromLatin1(pairs[row - 1])});
        publish(QStringLiteral("random%1").arg(count));
    }
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(1);

    clearPhrases();
    setPhrase(1, {"I <b>really</b> like it"});
    setPhrase(2, {"the cat and the dog"});
    setPhrase(3, {"two  blanks  here"});
    setPhrase(4, {"Ñandú ça va 😀"});
    setPhrase(5, {"Tom &amp; <u>Jerry</u> run"});
    publish("hard");

    clearPhrases();
    setPhrase(2, {"a picture to see", picture("sky.png", 120, 80, Qt::blue), sound("sky.mp3"), "",
                  "Look", "A blue sky", "The sky is <b>blue</b>"});
    setPhrase(4, {"then the next", "", "", sound("next.ogg", 660)});
    part<QCheckBox>("BotonSegCheck")->setChecked(true);
    setText("TextoSeguinte", "Next phrase");
    publish("media");
    part<QCheckBox>("BotonSegCheck")->setChecked(false);
}

TEST_F(OrdenarPagesTest, TimeOutPages)
{
    twoPhrases();
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    for (int option = 0; option <= 2; ++option) {
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
}

TEST_F(OrdenarPagesTest, ScormAndMoodlePackagesUnpacked)
{
    twoPhrases();
    // 2 x 60 points is more than a SCORM score may be.
    part<QSpinBox>("acertosPuntos")->setValue(60);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    part<formkit::RadioGroup>("FacerSiFeita")->setItemIndex(1);
    publishPackage("scorm", Pages + "scormdone.zip");
    unpack(Pages + "scormdone.zip", Pages + "scormdone/");
    part<formkit::RadioGroup>("FacerSiFeita")->setItemIndex(0);
    part<QSpinBox>("acertosPuntos")->setValue(10);
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's activity built through the phrase dialog: five phrases, one
// in bold, one with an emoji, pictures and sounds on three; saved, reopened
// unchanged and published.
TEST_F(OrdenarPagesTest, ANewUsersActivityThroughTheDialog)
{
    clearPhrases();
    const QStringList pictures = {picture("new/one.png", 90, 60, Qt::red),
                                  picture("new/two.png", 90, 60, Qt::green),
                                  picture("new/three.png", 90, 60, Qt::blue)};
    const QStringList sounds = {sound("new/one.mp3", 300), sound("new/two.mp3", 500),
                                sound("new/three.mp3", 700)};
    const QStringList phrases = {"My <b>first</b> phrase", "Smile 😀 at me", "Birds can fly",
                                 "Water is wet", "The end is near"};
    scriptedDialogs().answerModal([&](QDialog &window) {
        auto *dialog = window.findChild<activities::TPonOrdenaFrasesW *>();
        EXPECT_TRUE(dialog);
        if (!dialog)
            return int(QDialog::Rejected);
        for (int row = 1; row <= 5; ++row) {
            dialog->find<QLineEdit>(QStringLiteral("Edit%1").arg(row))->setText(phrases[row - 1]);
            dialog->find<QLineEdit>(QStringLiteral("Frase%1").arg(row))
                ->setText(QStringLiteral("Question %1").arg(row));
        }
        scriptedDialogs().answerFiles(pictures, "AbreJPGpngMulti");
        dialog->pickPictures(1);
        scriptedDialogs().answerFiles(sounds, "AbreMp3Multi");
        dialog->pickSounds(1, "s");
        dialog->find<QPlainTextEdit>("Alttxt1")->setPlainText("A red picture");
        dialog->find<QPlainTextEdit>("infotxt2")->setPlainText("All green");
        dialog->PalabraAceptarClick();
        return int(QDialog::Accepted);
    });
    editor().selectRow(1);
    editor().PanelFrasesDblClick();
    ASSERT_EQ(grid().cell(0, 5), "The end is near");

    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    ordenar::SaveProjectMedia(*m_editor, QString());
    QStringList before;
    for (int row = 1; row <= 5; ++row)
        before << rowCells(row)[0] << rowCells(row).mid(4);
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    QStringList after;
    for (int row = 1; row <= 5; ++row)
        after << rowCells(row)[0] << rowCells(row).mid(4);
    EXPECT_EQ(after, before);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
}

} // namespace
