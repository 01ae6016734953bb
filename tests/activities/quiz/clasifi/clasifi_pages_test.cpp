// Publishes the classification pages that the browser tests play into the web
// pages folder: "sort" (groups in grid rows 1, 3 and 4, row 2 left empty, and
// six items of every kind), the two time-out options, the SCORM and Moodle
// packages unpacked as a platform would serve them, and a new user's
// classification of four groups and ten items built through the dialogs,
// saved and reopened. Sounds and videos are real files made by ffmpeg.
#include "activities/quiz/clasifi/clasifi_dialogs.h"
#include "activities/quiz/clasifi/clasifi_page.h"
#include "clasifi_fixture.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>

using clasifitest::Group;
using clasifitest::Item;
using testsupport::scriptedDialogs;
namespace cl = activities::clasifi;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("clasifi/");

// Fills the editor, publishes with a fixed name for each page, and leaves the results below Pages
// for the browser tests. SetUp gives the settings shared by the pages, sortItems() the common
// content, and publish() and publishPackage() check that no error was shown.
class ClasifiPagesTest : public clasifitest::ClasifiFixture
{
protected:
    void SetUp() override
    {
        // The base sets up first, because the lines below already use the editor.
        ClasifiFixture::SetUp();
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
        part<QSpinBox>("MaxIntentos")->setValue(2);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Sort the items");
    }
    // Groups in rows 1, 3 and 4 (row 2 empty); six items, one of each kind.
    void sortItems()
    {
        setGroup(1, {"Animals", picture("zoo.png", 90, 60, Qt::yellow), media("zoo.mp3"), "",
                     "A zoo's gate"});
        // Both kinds of quotes are in the name, so the page has to carry them through its markup
        // and scripts.
        setGroup(3, {"Plants 'green' \"leaves\""});
        setGroup(4, {"Stones", "", "", media("stones.ogg")});
        setItem(1, {"1", "Dog"});
        // Items name a group by its grid row: "3" means Plants, although it is only the second
        // group filled.
        setItem(2, {"3", "", picture("tree.png", 300, 300, Qt::green), "", "", "", "", "",
                    "A tree's picture", "Trees are <b>plants</b>"});
        setItem(3, {"4", "", "", media("rock.mp3")});
        setItem(4, {"1", "Cat", picture("cat.png", 80, 40, Qt::gray), "", "", "", media("cat.mp4"),
                    media("cat.ogv"), "A cat"});
        setItem(5, {"3", "Rose", "", "", "", "A rose is a plant!"});
        setItem(6, {"4", "Granite", "", "", media("granite.ogg")});
    }
    void publish(const QString &name)
    {
        // The name serves as both folder and file name in the check below, so pass one that needs
        // no cleaning.
        setText("Iniciais", name);
        EXPECT_TRUE(cl::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        // Queued before generating, because the package's file name is asked for while
        // GeneratePages runs.
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(cl::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(ClasifiPagesTest, SortPages)
{
    sortItems();
    publish("sort");
    // The time limit is switched on after "sort" is published, so that page has none while the two
    // that follow have it. The items stay in the editor for all three.
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    // Gives the pages "time0" and "time1", one for each choice of what happens when time runs out.
    for (int option = 0; option <= 1; ++option) {
        part<formkit::RadioGroup>("PanelTempo2")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
}

TEST_F(ClasifiPagesTest, ScormAndMoodlePackagesUnpacked)
{
    sortItems();
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's classification built through the dialogs: four groups, ten
// items (texts, pictures, sounds and a video), saved, reopened unchanged and
// published.
TEST_F(ClasifiPagesTest, ANewUsersClassificationThroughTheDialogs)
{
    const char *names[] = {"Red", "Green", "Blue", "Yellow"};
    for (int g = 1; g <= 4; ++g) {
        groups().setCurrentCell(g, 0);
        // File answers are queued before the double click, since the dialog's buttons ask for them
        // while it is open. Group 2 gets a picture and group 3 a sound.
        if (g == 2)
            scriptedDialogs().answerFile(picture("green.png", 50, 50, Qt::green), "AbreJPGpngMulti");
        if (g == 3)
            scriptedDialogs().answerFile(media("blue.mp3"), "AbreMp3Multi");
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TPonClasifiW *>();
            EXPECT_TRUE(dialog);
            // The handler returns an int, so a fatal assertion cannot be used in it; returning
            // Rejected avoids using a null dialog.
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->find<QLineEdit>("DPal1")->setText(QString::fromLatin1(names[g - 1]));
            if (g == 2)
                dialog->bDIma1Click();
            if (g == 3)
                dialog->bDMp1Click();
            dialog->PalabraAceptarClick();
            return int(dialog->closeResult().value_or(QDialog::Rejected));
        });
        // Opens the dialog, which the handler queued above fills and closes, so the row is
        // complete when this returns.
        editor().panelCriteriosDblClick();
    }
    ASSERT_EQ(cl::GroupRows(*m_editor).size(), 4);
    // Items 3 and 7 get a picture, 4 and 5 a sound in different formats and 8 a video. The others
    // have text alone.
    for (int k = 1; k <= 10; ++k) {
        items().setCurrentCell(k, 0);
        if (k == 3 || k == 7)
            scriptedDialogs().answerFile(picture(QStringLiteral("thing %1.png").arg(k), 120, 80),
                                         "AbreJpgPng");
        if (k == 4)
            scriptedDialogs().answerFile(media("thing4.mp3"), "AbreMp3");
        if (k == 5)
            scriptedDialogs().answerFile(media("thing5.ogg"), "AbreOgg");
        if (k == 8)
            scriptedDialogs().answerFile(media("thing8.mp4"), "AbreMp4");
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TPonClaImaW *>();
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            // Rows are filled one after another, so row k is the first free one each time.
            EXPECT_EQ(dialog->TargetRow, k);
            // Deals the items out over the four groups in turn: items 1 to 4 take entries 0 to 3,
            // and item 5 starts again at 0.
            dialog->find<QComboBox>("ComboNum")->setCurrentIndex((k - 1) % 4);
            dialog->find<QLineEdit>("DPal1")->setText(QStringLiteral("Thing %1").arg(k));
            if (k == 3 || k == 7)
                dialog->bDIma1Click();
            if (k == 4)
                dialog->bDMp1Click();
            if (k == 5)
                dialog->bDOgg1Click();
            if (k == 8)
                dialog->ImaxenVEscolle14Click();
            // Items 3, 6 and 9 get an error message of their own.
            if (k % 3 == 0)
                dialog->find<QLineEdit>("MensaErro")->setText(QStringLiteral("Not there %1").arg(k));
            dialog->PalabraAceptarClick();
            return int(dialog->closeResult().value_or(QDialog::Rejected));
        });
        editor().PanelPalabrasDblClick();
    }
    ASSERT_EQ(cl::ItemRows(*m_editor).size(), 10);
    // Item 6 took entry (6 - 1) % 4 = 1, the second in the list, which is group 2 because the
    // groups fill rows 1 to 4 without a gap.
    EXPECT_EQ(items().cell(cl::ItemGroup, 6), "2");
    EXPECT_EQ(shell::ProjectSaved, 0);

    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    cl::SaveProjectMedia(*m_editor, QString());
    QList<QStringList> before;
    for (int row = 1; row <= cl::LastItemRow; ++row) {
        QStringList cells = itemCells(row);
        // Media cells are cut down to the file name on both sides, since reopening changes the
        // folder.
        for (const int column : {2, 3, 4, 6, 7})
            cells[column] = QFileInfo(cells[column]).fileName();
        before << cells;
    }
    project::OpenProject(project);
    // Checked before the grids are read again, because they are reached through the editor.
    ASSERT_TRUE(m_editor);
    for (int row = 1; row <= cl::LastItemRow; ++row) {
        QStringList cells = itemCells(row);
        for (const int column : {2, 3, 4, 6, 7})
            cells[column] = QFileInfo(cells[column]).fileName();
        EXPECT_EQ(cells, before[row - 1]) << row;
    }
    // Set again on the reopened editor, because publish() looks for the page below Pages.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    part<QCheckBox>("EComenzar")->setChecked(false);
    publish("newuser");
}

} // namespace
