// Publishes the number puzzle pages the browser tests play into the web pages
// folder, and checks the documents against golden files. The puzzles are the
// browser tests' oracle, written as "first op second" per slot:
//   "solve": "5 + 3", "007 x 2", "12 : 4", "3 - -4", typed into the editor;
//     10 points, 2 taken a wrong check, "Try again" for 2 seconds, no attempts
//     limit, 300 seconds with 5 more for each operation rebuilt;
//   "attempts": "solve" with one wrong check allowed;
//   "restart" / "stop": "5 + 3" alone, 5 seconds, time-out starting again /
//     ending the game;
//   "newuser": "12 + 30", "50 - 58", "-6 x 7", "84 : 4", "9 x 3", "100 : -5"
//     typed, saved and reopened; "scorm.zip" and "moodle.zip" of it, unpacked,
//     the SCORM one with 150 points.
#include "activities/calculation/puznum/puznum_editor.h"
#include "activities/calculation/puznum/puznum_page.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/pages_fixture.h"

#include <QComboBox>
#include <QTest>
#include <QTimer>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace pn = activities::puznum;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("puznum/");

class PuzNumPagesTest : public testsupport::PagesFixture
{
protected:
    PuzNumPagesTest()
        : PagesFixture(QStringLiteral("PUZNUM"), Pages, pn::GeneratePages,
                       QStringLiteral("Rebuild the sums"))
    {}
    void SetUp() override
    {
        PagesFixture::SetUp();
        setValue("acertosPuntos", 10);
        setValue("quitaPun", 2);
    }
    // Fills slot n as the author does: the operands typed key by key over
    // what they held, then the operator chosen by keys.
    void slot(int n, const QString &first, const QString &sign, const QString &second)
    {
        for (const auto &[stem, keys] : {std::pair{"po", first}, std::pair{"so", second}}) {
            auto *edit = part<QLineEdit>(stem + QString::number(n));
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (keys.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, keys);
        }
        auto *op = part<QComboBox>("opera" + QString::number(n));
        const int item = int(QStringList({"+", "-", "x", ":"}).indexOf(sign));
        while (op->currentIndex() != item)
            QTest::keyClick(op, op->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
    }
    QString result(int n) { return text("r" + QString::number(n)); }
    void clearSlots()
    {
        for (int n = 1; n <= pn::SlotCount; ++n) {
            setText("po" + QString::number(n), QString());
            setText("so" + QString::number(n), QString());
        }
    }
};

TEST_F(PuzNumPagesTest, TheSolvePuzzlesPublishedAgainGiveTheSameFiles)
{
    slot(1, "5", "+", "3");
    slot(2, "007", "x", "2");
    slot(3, "12", ":", "4");
    slot(4, "3", "-", "-4");
    EXPECT_EQ(QStringList({result(1), result(2), result(3), result(4)}),
              QStringList({"8", "14", "3", "7"}));
    check("PanelTempo", true);
    setValue("tempoInicial", 300);
    setValue("tempoBonificacion", 5);
    ASSERT_TRUE(published("solve"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1); // the "-" of -4
    const auto first = testsupport::fileBytesBelow(Pages + "solve/");
    scriptedDialogs().answerYes();
    ASSERT_TRUE(published("solve"));
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "solve/"), first);
    const QString settings = resource("solve", "js/plexonpuzNumCFG.js");
    EXPECT_TRUE(settings.contains("var successes=0; successesMax=4;"));
    EXPECT_TRUE(settings.contains("var a=[\"0\",\"2\",\"3\",\"1\",];\n"));
    EXPECT_TRUE(settings.contains("var c=[\"8\",\"14\",\"3\",\"7\",];\n"));

    check("PanelIntentosRematar", true);
    setValue("MaxIntentos", 1);
    ASSERT_TRUE(published("attempts"));

    check("PanelIntentosRematar", false);
    clearSlots();
    slot(1, "5", "+", "3");
    setValue("tempoInicial", 5);
    choose("PanelTempo2", 1);
    ASSERT_TRUE(published("restart"));
    choose("PanelTempo2", 0);
    ASSERT_TRUE(published("stop"));
}

TEST_F(PuzNumPagesTest, TheArraysHoldTheCompleteSlotsInOrderAndTheirFiles)
{
    slot(1, "007", "x", "2");
    slot(3, "3", "-", "5");
    slot(4, "9", "+", "");
    slot(5, "12", ":", "0");
    slot(7, "0", ":", "5");
    slot(8, "-8", ":", "2");
    setText("EditTitulo", "Sums");
    check("PanelIntentos", false);
    check("PanelPuntuacion", false);
    part<formkit::SpeedButton>("esquinaRecta")->click();
    ASSERT_TRUE(published("example"));
    const QString settings = resource("example", "js/plexonpuzNumCFG.js");
    // 7 x 2, 3 - 5, 0 : 5 and -8 : 2; the slot without its second operand
    // and the division by 0 are left out without a gap.
    EXPECT_TRUE(settings.contains("var successes=0; successesMax=4;"));
    EXPECT_TRUE(settings.contains("\nvar a=[\"2\",\"1\",\"3\",\"3\",];\n"));
    EXPECT_TRUE(settings.contains("\nvar b=[\"Nw==\",\"Mw==\",\"MA==\",\"LTg=\",];\n"));
    EXPECT_TRUE(settings.contains("\nvar c=[\"14\",\"-2\",\"0\",\"-4\",];\n"));
    EXPECT_TRUE(settings.contains("\nvar d=[\"Mg==\",\"NQ==\",\"NQ==\",\"Mg==\",];\n"));
    const QString css = resource("example", "css/plexonpuzNum.css");
    EXPECT_FALSE(css.contains("radius: 4px"));
    EXPECT_TRUE(css.contains("radius: 0px"));
    const QString dir = Pages + "example/example_resources/";
    testsupport::ExpectGolden("example.htm", testsupport::readAll(Pages + "example/example.htm"));
    testsupport::ExpectGolden("example.css", testsupport::readAll(dir + "css/plexonpuzNum.css"));
    testsupport::ExpectGolden("exampleCFG.js", testsupport::readAll(dir + "js/plexonpuzNumCFG.js"));
    testsupport::ExpectGolden("example.js", testsupport::readAll(dir + "js/plexonpuzNum.js"));
}

TEST_F(PuzNumPagesTest, PuzzlesThatCannotBeFinishedAreRefused)
{
    // 7 : 2 is shown as 3, but no piece could ever make 3.5.
    slot(1, "6", ":", "3");
    slot(2, "7", ":", "2");
    EXPECT_EQ(result(2), "3");
    scriptedDialogs().clearAsked();
    EXPECT_FALSE(published("whole"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList(shell::UiText("PuzNumDivisionEnteira").arg(2)));
    auto *frame = part<formkit::Shape>("Chivato");
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(frame->geometry(), part<QLineEdit>("so2")->geometry().adjusted(-1, -1, 1, 1));
    EXPECT_FALSE(QFile::exists(Pages + "whole"));
    part<QTimer>("Reloxo")->stop();

    // An operand that is no number, set in an older project or by hand.
    scriptedDialogs().clearAsked();
    setText("so2", "2a");
    EXPECT_FALSE(published("letters"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_FALSE(QFile::exists(Pages + "letters"));

    // Only a division by 0 and a slot with one operand: nothing to play.
    scriptedDialogs().clearAsked();
    clearSlots();
    slot(1, "12", ":", "0");
    setText("po2", "4");
    EXPECT_FALSE(published("nothing"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).last(), shell::UiText("SenContido"));
    EXPECT_FALSE(QFile::exists(Pages + "nothing"));
    part<QTimer>("Reloxo")->stop();
}

TEST_F(PuzNumPagesTest, ANewUsersPuzzleTypedSavedReopenedAndPackaged)
{
    m_editor->show();
    const char *slots[6][3] = {{"12", "+", "30"}, {"50", "-", "58"}, {"-6", "x", "7"},
                               {"84", ":", "4"},  {"9", "x", "3"},   {"100", ":", "-5"}};
    for (int n = 0; n < 6; ++n)
        slot(n + 1, slots[n][0], slots[n][1], slots[n][2]);
    EXPECT_EQ(QStringList({result(1), result(2), result(3), result(4), result(5), result(6)}),
              QStringList({"42", "-8", "-42", "21", "27", "-20"}));
    EXPECT_EQ(shell::ProjectSaved, 0);
    const QString project = outside("newuser.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    pn::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    EXPECT_EQ(result(6), "-20");
    m_editor->show();
    EXPECT_EQ(shell::ProjectSaved, 1);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    scriptedDialogs().clearAsked();
    ASSERT_TRUE(published("newuser"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});

    check("PanelIntentosRematar", true);
    setValue("MaxIntentos", 3);
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    // More points than a SCORM score may hold.
    setValue("acertosPuntos", 150);
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
}

} // namespace
