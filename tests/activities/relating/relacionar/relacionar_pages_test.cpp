// Publishes the relate pages that the browser tests play into the web pages
// folder, built through the editor's pair dialog: four pairs of text,
// picture and sound after a deleted row, one, two and eight pairs, the
// time-out solution, and the SCORM and Moodle packages unpacked as a platform
// would serve them.
#include "activities/relating/relacionar/relacionar_page.h"
#include "activities/relating/relacionar/relacionar_pair_dialog.h"
#include "formkit/rich_memo.h"
#include "project/project_opener.h"
#include "relacionar_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPlainTextEdit>

using reltype::Pair;
using testsupport::scriptedDialogs;
using testsupport::unpack;
using activities::TPonRFrasesW;
namespace rel = activities::relacionar;

namespace {

// Builds relate activities in the editor and publishes them under this folder, one page name or
// package per variant. SetUp gives every test the same messages, limits and output folder; a test
// then fills the pairs, changes the options it needs and calls publish or publishPackage, which
// work from the editor's state at that moment. The checks here cover the pair rows, the result of
// generating and the absence of error messages, not how a page plays.
const QString Pages = testsupport::webPagesFolder() + QStringLiteral("relacionar/");

class RelPagesTest : public reltype::RelFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the lines below already set parts of the editor.
        RelFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        // Each outcome gets a different text, so a page shows which one it reached. The time
        // message is set for all tests, but only TimeOutShowsTheSolution switches PanelTempo on.
        setText("MErro_1", "Not a pair");
        setText("MensaxeFelicitacion", "All found");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(1);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Match the pairs");
    }
    void clearPairs()
    {
        for (int row = 1; row <= 8; ++row)
            setPair(row, {});
    }
    void textPairs(int n)
    {
        // Cleared first, so rows beyond n keep nothing from an earlier activity.
        clearPairs();
        for (int row = 1; row <= n; ++row)
            setPair(row, {QStringLiteral("Left %1").arg(row), "", QStringLiteral("Right %1").arg(row)});
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(rel::GeneratePages(*m_editor, shell::PublishMode::Folder));
        // Compared with an empty list and not just counted, so a failure prints the messages
        // themselves.
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
    void publishPackage(shell::PublishMode mode, const QString &zip)
    {
        // Queued before generating, which asks for the name of the zip file.
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(rel::GeneratePages(*m_editor, mode));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

// A new user's activity through the pair dialog: five pairs (texts,
// pictures, sounds), the second deleted; saved, reopened and published.
TEST_F(RelPagesTest, FourPairsOfTextPictureAndSound)
{
    clearPairs();
    // Shape and colour differ, 120 by 90 red against 90 by 120 blue, so the two pictures cannot be
    // confused on the page.
    const QString cat = picture("cat.png", 120, 90, Qt::red);
    const QString dog = picture("dog.png", 90, 120, Qt::blue);
    // l2.mp3 comes last in the array, at index 4. It belongs to pair 2, which is deleted later, so
    // the activity is published with a sound left in a row that is no pair.
    const QString sounds[] = {sound("l1.mp3", 300), sound("r1.ogg", 400), sound("l3.mp3", 500),
                              sound("r3.mp3", 600), sound("l2.mp3", 700)};
    scriptedDialogs().answerModal([&](QDialog &window) {
        auto *dialog = window.findChild<TPonRFrasesW *>();
        // EXPECT and an explicit return, because googletest's ASSERT macros can only be used in
        // functions returning void and this lambda returns the dialog's result.
        EXPECT_TRUE(dialog);
        if (!dialog)
            return int(QDialog::Rejected);
        auto memo = [&](const char *name, const QString &text) {
            dialog->find<QPlainTextEdit>(name)->setPlainText(text);
        };
        memo("Memo1E", "Sun \"bright\"");
        memo("Memo1D", "Sol ¿sí?");
        memo("Memo2E", "Gone");
        memo("Memo2D", "Away");
        // Pair 3 gets no left text; its left item is the picture chosen below, without which it
        // would be refused as a half pair.
        memo("Memo3D", "Gato");
        memo("TxtAlt3", "A red cat's picture");
        memo("Memo4E", "Dog");
        memo("Memo4D", "");
        memo("Memo5E", "Water");
        memo("Memo5D", "Auga");
        // Each file is queued right before the click that asks for it. The left MP3 button of pair
        // n is 4n + 3: 7, 11 and 15 for pairs 1 to 3.
        scriptedDialogs().answerFile(sounds[0], "AbreMp3");
        dialog->click("ImaxenVEscolle7"); // pair 1, left MP3
        scriptedDialogs().answerFile(sounds[1], "AbreOgg");
        dialog->click("ImaxenVEscolle9"); // pair 1, right Ogg
        scriptedDialogs().answerFile(sounds[4], "AbreMp3");
        dialog->click("ImaxenVEscolle11"); // pair 2, left MP3
        scriptedDialogs().answerFiles({cat}, "AbreJPGpngMulti");
        dialog->click("Alter1Escolle2"); // pair 3, left picture
        scriptedDialogs().answerFile(sounds[2], "AbreMp3");
        dialog->click("ImaxenVEscolle15"); // pair 3, left MP3
        scriptedDialogs().answerFile(sounds[3], "AbreMp3");
        dialog->click("ImaxenVEscolle16"); // pair 3, right MP3
        scriptedDialogs().answerFiles({cat}, "AbreJPGpngMulti");
        dialog->click("Alter1Escolle3"); // pair 4, left picture besides its text
        scriptedDialogs().answerFiles({dog}, "AbreJPGpngMulti");
        dialog->click("EsquerdaEscolle4"); // pair 4, right picture only
        dialog->PalabraAceptarClick();
        return int(dialog->closeResult().value_or(QDialog::Rejected));
    });
    // Opens the dialog, and the script queued above runs to its end before this call returns.
    editor().PanelFrases1DblClick();
    ASSERT_EQ(rel::PairRows(*m_editor), (QList<int>{1, 2, 3, 4, 5}));
    editor().selectRow(2);
    scriptedDialogs().answerYes();
    editor().PalabraBorrarClick();
    // The gap at row 2 stays, so the page is built from rows that do not follow one another.
    ASSERT_EQ(rel::PairRows(*m_editor), (QList<int>{1, 3, 4, 5}));

    const QString project = m_outside.path() + "/four.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    rel::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    // Set again for the reopened editor, because publishing goes to the folder this field names.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("four");
    // The same activity under a second name, which gives two separate pages with equal content.
    publish("fourkeys");
}

TEST_F(RelPagesTest, OneTwoAndEightPairs)
{
    // The smallest activity, the next one up and all eight rows, published as pairs1, pairs2 and
    // pairs8.
    for (const int n : {1, 2, 8}) {
        textPairs(n);
        publish(QStringLiteral("pairs%1").arg(n));
    }
}

TEST_F(RelPagesTest, TimeOutShowsTheSolution)
{
    textPairs(3);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    // The index counts from 0, so this is the third option, the one that shows the solution when
    // time runs out.
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("time2");
}

TEST_F(RelPagesTest, ScormAndMoodlePackagesUnpacked)
{
    textPairs(3);
    publishPackage(shell::PublishMode::Scorm, Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage(shell::PublishMode::Moodle, Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

} // namespace
