// Publishes the dictation pages that the browser tests play into the web pages
// folder: "dictation" (three sentences played with the browser's player: the
// first with a third accepted variant, the second with a quote, a backslash
// and two blanks, the third with accents), its variants with capitals ignored,
// with mistakes marked, with the play button and with time-out option 2, the
// SCORM and Moodle packages unpacked, and a new user's dictation of five
// recorded sentences built through the dialog, saved and reopened.
#include "activities/quiz/ditado/ditado_dialog.h"
#include "activities/quiz/ditado/ditado_page.h"
#include "ditado_fixture.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QDialog>

using ditadotest::Sentence;
using testsupport::scriptedDialogs;
namespace dt = activities::ditado;

namespace {

// Sends dictations through the full publishing path and leaves the results on disk under this
// folder. SetUp() gives each test the same base settings; the sentences then come from sentences()
// or from the dialog, and publish() or publishPackage() writes them out. The checks here cover
// error messages, files and the reopened grid, not how a page plays. Within a test one editor is
// published again and again, so an option switched on for one page stays on until it is switched
// off.
const QString Pages = testsupport::webPagesFolder() + QStringLiteral("ditado/");

class DitadoPagesTest : public ditadotest::DitadoFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the calls below work on the editor's widgets.
        DitadoFixture::SetUp();
        // A failed ASSERT in SetUp() keeps the test body from running, so nothing is published
        // into a folder that could not be started.
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "General error");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(5);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Write what you hear");
    }
    void sentences()
    {
        // The three rows cover both recordings, MP3 only and Ogg only. The empty first variant
        // leaves a gap before the accepted one.
        setSentence(1, {media("one.mp3"), media("one.ogg"), "the cat sleeps",
                        {"", "a cat sleeps"}});
        setSentence(2, {media("two.mp3"), "", "He said \"hi\" \\ now  ok"});
        setSentence(3, {"", media("three.ogg"), "¿Qué tal, Ñandú?"});
    }
    // The name becomes both folder and page: "button" gives button/button.htm. Each call in a test
    // therefore needs its own name, or it would write over an earlier page.
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(dt::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        // The answer for the package's file dialog must be waiting before the pages are generated.
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(dt::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(DitadoPagesTest, DictationPages)
{
    sentences();
    publish("dictation");
    part<QCheckBox>("MayusMin")->setChecked(true);
    publish("samecase");
    // Switched back so that the next page differs from the plain dictation by one option only.
    part<QCheckBox>("MayusMin")->setChecked(false);
    part<QCheckBox>("AmosaFallos")->setChecked(true);
    publish("mistakes");
    part<QCheckBox>("AmosaFallos")->setChecked(false);
    part<QCheckBox>("haiBotonSon")->setChecked(true);
    publish("button");
    part<QCheckBox>("haiBotonSon")->setChecked(false);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("time2");
}

TEST_F(DitadoPagesTest, ScormAndMoodlePackagesUnpacked)
{
    sentences();
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    // Unpacked below path segments like those Moodle serves files from, so the pages sit as deep
    // as they would there.
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// Five recorded sentences with variants built through the dialog, saved,
// reopened unchanged, and published with and without the play button.
TEST_F(DitadoPagesTest, ANewUsersDictationThroughTheDialog)
{
    for (int k = 1; k <= 5; ++k) {
        // Rows are filled in order, so row k is the first free one and the dialog opens on it.
        grid().setCurrentCell(k, 0);
        // Odd rows get an MP3 and even rows an Ogg. The dialog name queued here must match the
        // button pressed below, which is chosen by the same test on k.
        scriptedDialogs().answerFile(media(QStringLiteral("said%1.%2").arg(k).arg(k % 2 ? "mp3" : "ogg")),
                                     k % 2 ? "AbreMp3" : "AbreOgg");
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TPonDitadosW *>();
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            EXPECT_EQ(dialog->TargetRow, k);
            if (k % 2)
                dialog->bDMp1Click();
            else
                dialog->bDOgg1Click();
            dialog->find<QLineEdit>("DPal1")->setText(QStringLiteral("Sentence number %1").arg(k));
            dialog->find<QLineEdit>("DPal2")->setText(QStringLiteral("sentence %1").arg(k));
            dialog->PalabraAceptarClick();
            // If accept refuses the row, closeResult() is empty; Rejected then still ends the
            // dialog, and the count of five below fails.
            return int(dialog->closeResult().value_or(QDialog::Rejected));
        });
        editor().tablaDatosDblClick();
    }
    ASSERT_EQ(dt::SentenceRows(*m_editor).size(), 5);
    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    dt::SaveProjectMedia(*m_editor, QString());
    QList<QStringList> before;
    for (int row = 1; row <= dt::LastRow; ++row) {
        QStringList cells = rowCells(row);
        // Columns 0 and 1 hold the recordings. They are cut down to file names, as the folder may
        // change when the project is reopened.
        cells[0] = QFileInfo(cells[0]).fileName();
        cells[1] = QFileInfo(cells[1]).fileName();
        before << cells;
    }
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    for (int row = 1; row <= dt::LastRow; ++row) {
        QStringList cells = rowCells(row);
        cells[0] = QFileInfo(cells[0]).fileName();
        cells[1] = QFileInfo(cells[1]).fileName();
        EXPECT_EQ(cells, before[row - 1]) << row;
    }
    // Set again after reopening, so that the pages go to this folder whatever values the opened
    // project brought with it.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    part<QCheckBox>("EComenzar")->setChecked(false);
    publish("newuser");
    part<QCheckBox>("haiBotonSon")->setChecked(true);
    publish("newuserbutton");
}

} // namespace
