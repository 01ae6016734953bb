// Publishes the test pages that the browser tests play into the web pages
// folder: step mode with a question without right answers and one of twelve
// answers in two columns, navigation mode after an emptied middle row, the
// random order (also with two and with three questions), the three time-out
// options, and the SCORM and Moodle packages unpacked as a platform would
// serve them. Sounds and videos are real files made by ffmpeg, so the browser
// can load and play them.
#include "activities/quiz/test/test_page.h"
#include "activities/quiz/test/test_question_dialog.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "formkit/rich_memo.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "test_fixture.h"

#include <QPlainTextEdit>

using testsupport::unpack;
using testtype::Question;
namespace test = activities::test;

namespace {

// Ends in a slash because names are appended to it directly. The tests share this folder, so each
// publication needs a name of its own.
const QString Pages = testsupport::webPagesFolder() + QStringLiteral("test/");

// Fills the editor with question sets and publishes them under fixed names, leaving the pages in
// place for the browser tests. SetUp makes the settings the pages share, stepQuestions or
// navigationQuestions fills the grid, publish writes a folder, and publishPackage writes a zip
// that unpack then opens. Settings carry over from one publication to the next within a test, so
// the order of the calls decides what each page contains.
class TestPagesTest : public testtype::TestFixture
{
protected:
    void SetUp() override
    {
        TestFixture::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so nothing is published into
        // a folder that could not be prepared.
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        // The four texts differ, so a message seen on a page tells which setting it came from.
        setText("MErro_1", "General error");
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
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Tick the answers");
    }
    void clearQuestions()
    {
        // An empty Question writes empty strings to all 11 columns, so nothing is left of the set
        // before. Row 0 with the headings is not touched.
        for (int row = 1; row <= 25; ++row)
            setQuestion(row, {});
    }
    // Three questions: one with no right answer, one with twelve answers, one
    // with its own error, picture and information text.
    void stepQuestions()
    {
        clearQuestions();
        setQuestion(1, {"Which are animals?", {}, {"Stone", "Chair"}, "", "",
                        media("one.mp3")});
        // Ten wrong answers fill every wrong slot of the row; the two right ones bring the total
        // to twelve.
        QStringList wrong;
        for (int k = 1; k <= 10; ++k)
            wrong << QStringLiteral("Wrong %1").arg(k);
        setQuestion(2, {"Pick the two right ones", {"Right A", "Right B"}, wrong});
        // The four empty strings after the picture hold the places of mp3, ogg, mp4 and ogv;
        // without them the last two texts would land in media columns.
        setQuestion(3, {"Is the sky blue?", {"Yes"}, {"No"}, "Look up!",
                        picture("sky.png", 120, 80, Qt::blue), "", "", "", "", "A blue sky",
                        "The sky is <b>blue</b>"});
        part<QCheckBox>("checkColumnas")->setChecked(true);
        part<QSpinBox>("NumCI")->setValue(10);
    }
    // Questions in rows 1, 2, 4 and 5 (row 3 emptied), each with its own sound.
    void navigationQuestions()
    {
        clearQuestions();
        setQuestion(1, {"Two plus two", {"Four"}, {"Five", "Three"}, "Count again", "",
                        media("n1.mp3")});
        // The media differ by row: 1 and 5 have only an mp3, 2 only an ogg, and 4 an mp3 with both
        // video files. Rows 2 and 5 have two right answers.
        setQuestion(2, {"Colours", {"Red", "Green"}, {"Loud"}, "", "", "", media("n2.ogg")});
        setQuestion(4, {"Capital of France", {"Paris"}, {"Rome"}, "", "", media("n4.mp3"), "",
                        media("n4.mp4"), media("n4.ogv")});
        setQuestion(5, {"Odd numbers", {"One", "Three"}, {"Two"}, "", "", media("n5.mp3")});
        // Navigation stays on after this, so a test that also needs step pages has to publish them
        // first.
        part<QCheckBox>("segAnt")->setChecked(true);
    }
    void publish(const QString &name)
    {
        // The name serves for the folder and for the page in it: "step" gives step/step.htm.
        setText("Iniciais", name);
        EXPECT_TRUE(test::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        // The file dialog is asked during GeneratePages, so its answer has to be waiting before
        // the call.
        testsupport::scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(test::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(TestPagesTest, StepModePages)
{
    stepQuestions();
    publish("step");

    // Five one-answer questions asked in random order.
    clearQuestions();
    for (int row = 1; row <= 5; ++row)
        setQuestion(row, {QStringLiteral("Question %1").arg(row), {"Yes"}, {"No"}});
    // The random order stays on for random2 and random3 below.
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(0);
    publish("random");

    // Two questions of two answers, then three of three, in random order: the orders the
    // pages draw over many loads.
    clearQuestions();
    for (int row = 1; row <= 2; ++row)
        setQuestion(row, {QStringLiteral("Question %1").arg(row), {"Yes"}, {"No"}});
    publish("random2");
    // No clearing is needed here, as three rows replace the two of the set before. The second
    // wrong answer gives each question three answers.
    for (int row = 1; row <= 3; ++row)
        setQuestion(row, {QStringLiteral("Question %1").arg(row), {"Yes"}, {"No", "Maybe"}});
    publish("random3");
}

TEST_F(TestPagesTest, NavigationModePages)
{
    navigationQuestions();
    publish("navigation");
    // The same four questions again, now with Correcto on and numCorrect at 2. The editor enables
    // numCorrect through segAnt, which navigationQuestions has set.
    part<QCheckBox>("Correcto")->setChecked(true);
    part<QSpinBox>("numCorrect")->setValue(2);
    publish("minimum");
}

TEST_F(TestPagesTest, TimeOutPages)
{
    stepQuestions();
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    for (int option = 0; option <= 2; ++option) {
        // The pages time0 to time2 share their questions and the 10 in tempoInicial, so apart from
        // the name they differ by this option alone.
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
}

TEST_F(TestPagesTest, ScormAndMoodlePackagesUnpacked)
{
    // The step set goes first because navigationQuestions switches segAnt on and nothing in this
    // test switches it off again.
    stepQuestions();
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");

    navigationQuestions();
    part<QCheckBox>("Correcto")->setChecked(true);
    part<QSpinBox>("numCorrect")->setValue(3);
    publishPackage("scorm", Pages + "scormnav.zip");
    unpack(Pages + "scormnav.zip", Pages + "scormnav/");

    // Carries the navigation questions and the numCorrect of 3 from the SCORM package before it,
    // since nothing was changed in between.
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's test built through the question dialog: twelve questions, four
// with pictures, three with sounds, one with a video and two with information
// texts; saved, reopened unchanged, and published in both modes.
TEST_F(TestPagesTest, ANewUsersTestThroughTheDialog)
{
    using testsupport::scriptedDialogs;
    clearQuestions();
    const QString sounds[] = {media("s1.mp3"), media("s2.ogg"), media("s3.mp3")};
    for (int k = 1; k <= 12; ++k) {
        editor().selectRow(k);
        // The file answers are set up before the question dialog opens, because the choosing
        // clicks in the script below ask for them. Widths from 61 to 64 make the four pictures
        // differ.
        if (k <= 4)
            scriptedDialogs().answerFile(picture(QStringLiteral("picture %1.png").arg(k), 60 + k, 40),
                                         "AbreJpgPng");
        // k - 5 runs from 0 to 2: rows 5 and 7 take the mp3 files, and row 6 the ogg, which has a
        // dialog of its own.
        if (k >= 5 && k <= 7)
            scriptedDialogs().answerFile(sounds[k - 5], k == 6 ? "AbreOgg" : "AbreMp3");
        // Row 8 needs two answers, since the mp4 and the ogv are picked by separate clicks.
        if (k == 8) {
            scriptedDialogs().answerFile(media("clip.mp4"), "AbreMp4");
            scriptedDialogs().answerFile(media("clip.ogv"), "AbreOggVideo");
        }
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TCompletaTextW *>();
            // EXPECT and not ASSERT, because this lambda returns a value and ASSERT can only leave
            // a void function; the test after it then rejects the window.
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("Question %1").arg(k));
            dialog->find<QLineEdit>("Var11")->setText(QStringLiteral("Right %1").arg(k));
            // Rows 3, 6, 9 and 12 fill the third right slot and leave the second empty, so saving
            // and reopening has to keep a gap, as in "Right 3~~Also right 3~~~~~~~~".
            if (k % 3 == 0)
                dialog->find<QLineEdit>("Var31")->setText(QStringLiteral("Also right %1").arg(k));
            dialog->find<QLineEdit>("Var12")->setText(QStringLiteral("Wrong %1").arg(k));
            dialog->find<QLineEdit>("Var22")->setText(QStringLiteral("Not %1").arg(k));
            dialog->find<QLineEdit>("MensaxeErro")->setText(QStringLiteral("Not yet %1").arg(k));
            if (k <= 4) {
                dialog->Alter1EscolleClick();
                dialog->find<QPlainTextEdit>("AltText")->setPlainText(QStringLiteral("Picture %1").arg(k));
            }
            if (k <= 2)
                dialog->find<QPlainTextEdit>("infoText")->setPlainText(QStringLiteral("About %1").arg(k));
            if (k == 5 || k == 7)
                dialog->ImaxenVEscolle7Click();
            if (k == 6)
                dialog->ImaxenVEscolle6Click();
            if (k == 8) {
                dialog->ImaxenVEscolle14Click();
                dialog->ImaxenVEscolle15Click();
            }
            dialog->PalabraAceptarClick();
            // Falls back to Rejected if the accept was refused and set no close result.
            return int(dialog->closeResult().value_or(QDialog::Rejected));
        });
        // Calls the handler directly for the row selected at the top of the loop. The script
        // captures k by reference, which holds because it runs inside this call.
        editor().PanelFrases1DblClick();
    }
    ASSERT_EQ(test::QuestionRows(*m_editor).size(), 12);
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The blank in "picture 4.png" shows as an underscore in the grid's path.
    EXPECT_TRUE(grid().cell(test::ColPicture, 4).endsWith("picture_4.png"));

    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    test::SaveProjectMedia(*m_editor, QString());
    // Taken after saving. The grid is left out because its media paths may lead to another folder
    // once reopened; its rows are kept separately below, with bare file names in the five media
    // columns.
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        if (component.name != "PanelFrases1")
            before.insert(component.name, formkit::storedValue(component));
    QList<QStringList> rows;
    for (int row = 1; row <= 25; ++row) {
        QStringList cells = rowCells(row);
        for (int column = test::ColPicture; column <= test::ColOgv; ++column)
            cells[column] = QFileInfo(cells[column]).fileName();
        rows << cells;
    }
    project::OpenProject(project);
    // Everything below goes through m_editor, which now has to stand for the reopened project.
    ASSERT_TRUE(m_editor);
    for (const auto &component : m_editor->components()) {
        if (before.contains(component.name)) {
            EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
                << qPrintable(component.name);
        }
    }
    for (int row = 1; row <= 25; ++row) {
        QStringList cells = rowCells(row);
        for (int column = test::ColPicture; column <= test::ColOgv; ++column) {
            if (!cells[column].isEmpty()) {
                // The whole path is tested before the folder is cut off, so a media file that did
                // not come back is noticed even when its name matches.
                EXPECT_TRUE(QFileInfo::exists(cells[column])) << row << " " << column;
            }
            cells[column] = QFileInfo(cells[column]).fileName();
        }
        // The list counts from 0 and the question rows from 1.
        EXPECT_EQ(cells, rows[row - 1]) << row;
    }

    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
    // The reopened questions go out a second time unchanged, so the two publications differ by
    // mode and name only.
    part<QCheckBox>("segAnt")->setChecked(true);
    publish("newusernav");
}

} // namespace
