// The test editor's question grid and its question dialog: the answer slots
// keep their places, the grid buttons respect their bounds, and no change is
// lost without the project becoming unsaved.
#include "activities/quiz/test/test_question_dialog.h"
#include "support/dialog_commands.h"
#include "test_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;
using testtype::Question;
namespace test = activities::test;

namespace {

// Drives the question grid and its dialog as a teacher would, and reads the results from the
// grid's cells and from shell::ProjectSaved. A test fills rows with setQuestion, selects one, and
// presses a grid button or calls openDialog, whose script works on the dialog while it is open.
// Accepting writes the row, so the grid is checked after openDialog returns. Some tests first set
// ProjectSaved to 1, because only then does a later 0 prove that the step itself marked the
// project unsaved.
class TestEditorTest : public testtype::TestFixture
{
protected:
    // Double-clicks the grid with the dialog scripted; returns whether the
    // dialog opened.
    bool openDialog(const std::function<void(activities::TCompletaTextW &)> &script)
    {
        bool opened = false;
        // The callback stands in for the user while the modal window is open, so it has to be in
        // place before the double click.
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TCompletaTextW *>();
            opened = dialog != nullptr;
            if (dialog && script)
                script(*dialog);
            // The script decides the outcome: if it accepted or cancelled, that result is passed
            // on, otherwise the dialog counts as rejected.
            return int(dialog && dialog->closeResult() ? *dialog->closeResult()
                                                       : QDialog::Rejected);
        });
        // A negative current row, meaning no selection, becomes row 0, the heading.
        testsupport::DoubleClickCell(grid(), std::max(0, grid().currentRow()), 0);
        if (!opened)
            scriptedDialogs().clearAsked();
        return opened;
    }
    static QLineEdit *field(activities::TCompletaTextW &dialog, const QString &name)
    {
        return dialog.find<QLineEdit>(name);
    }
};

TEST(TestAnswerSlots, SlotsKeepTheirPlacesThroughACell)
{
    struct Case
    {
        QStringList slots;
        QString cell;
    };
    // A cell holds ten slots, each followed by "~", so an empty list gives ten of them. For "a",
    // an empty slot and "c", eight follow the "c": its own and seven for the empty slots after it.
    const Case cases[] = {
        {{}, "~~~~~~~~~~"},
        {{"a", "", "c"}, "a~~c~~~~~~~~"},
        {{" a ", "b b"}, "a~b b~~~~~~~~~"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1~2~3~4~5~6~7~8~9~10~"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(test::JoinAnswerSlots(c.slots), c.cell);
        // Reading back gives trimmed slots padded to AnswerSlots entries, so a round trip loses
        // the outer blanks of " a " but keeps the blank inside "b b".
        QStringList expected = c.slots;
        for (QString &slot : expected)
            slot = slot.trimmed();
        while (expected.size() < test::AnswerSlots)
            expected << QString();
        EXPECT_EQ(test::SplitAnswerSlots(c.cell), expected) << qPrintable(c.cell);
    }
    // Text after the last "~" and beyond the tenth slot is dropped; an old
    // cell reads as far as it goes.
    EXPECT_EQ(test::SplitAnswerSlots("1~2~3~4~5~6~7~8~9~10~11~tail").value(9), "10");
    EXPECT_EQ(test::SplitAnswerSlots("1~2~3~4~5~6~7~8~9~10~11~tail").size(), 10);
    // FilledAnswers gives up the places: empty slots vanish, and "c" goes from third to second.
    EXPECT_EQ(test::FilledAnswers(" a ~~c~~~~~~~~"), (QStringList{"a", "c"}));
}

TEST_F(TestEditorTest, ANewEditorHasHeadingsAndTwentyFiveEmptyRows)
{
    // Row 0 holds the headings, which leaves 25 rows for questions.
    EXPECT_EQ(grid().rowCount(), 26);
    EXPECT_EQ(grid().colCount(), 11);
    editor().show();
    EXPECT_EQ(grid().cell(test::ColMp4, 0), "mp4");
    EXPECT_EQ(grid().cell(test::ColAlt, 0), "Alt");
    EXPECT_FALSE(grid().cell(test::ColQuestion, 0).isEmpty());
    EXPECT_TRUE(test::QuestionRows(*m_editor).isEmpty());
    // Index 0 is the random order, as the page tests use it, so a new editor starts with the
    // questions in their own order.
    EXPECT_EQ(part<formkit::RadioGroup>("aleatorio")->itemIndex(), 1);
    EXPECT_FALSE(part<QWidget>("numCorrect")->isEnabled()) << "navigation is off";
    part<QCheckBox>("segAnt")->click();
    EXPECT_TRUE(part<QWidget>("numCorrect")->isEnabled());
}

TEST_F(TestEditorTest, MovesRespectTheirBoundsAndSwapWholeRows)
{
    struct Case
    {
        const char *button;
        int row;
        int movedTo; // 0: nothing moves
    };
    // SpeedButton9 moves a row up and SpeedButton8 moves it down. Up stops at row 1. Down stops at
    // row 24, so 23 goes to 24 but neither 24 nor 25 moves.
    const Case cases[] = {
        {"SpeedButton9", 1, 0},  {"SpeedButton9", 2, 1},  {"SpeedButton9", 25, 24},
        {"SpeedButton8", 23, 24}, {"SpeedButton8", 24, 0}, {"SpeedButton8", 25, 0},
        {"SpeedButton8", 1, 2},
    };
    for (const Case &c : cases) {
        // An emptied grid gives the moved row an empty neighbour, so after the swap its old place
        // has to be empty in all 11 columns.
        grid().clearCells();
        setQuestion(c.row, {"Q", {"r"}, {"w"}, "e", "/p.png", "", "", "", "", "alt", "info"});
        const QStringList moved = rowCells(c.row);
        // A refused move has to leave this at 1, since nothing changed.
        shell::ProjectSaved = 1;
        editor().selectRow(c.row);
        part<QAbstractButton>(c.button)->click();
        // The selection travels with the row: it is on the new place after a move and stays put
        // when nothing moved.
        const int now = c.movedTo ? c.movedTo : c.row;
        EXPECT_EQ(rowCells(now), moved) << c.button << " " << c.row;
        EXPECT_EQ(editor().currentRow(), now);
        EXPECT_EQ(shell::ProjectSaved, c.movedTo ? 0 : 1) << c.button << " " << c.row;
        if (c.movedTo) {
            EXPECT_EQ(rowCells(c.row), QStringList(11, QString())) << "the empty neighbour moved";
        }
    }
}

TEST_F(TestEditorTest, DeleteLeavesAHoleThatThePagesSkip)
{
    for (int row = 1; row <= 5; ++row)
        setQuestion(row, {QStringLiteral("Q%1").arg(row), {"r"}, {}, "", "", "", "", "", "",
                          "alt", "info"});
    editor().selectRow(3);
    // Deleting asks first: No leaves the row as it was, Yes empties it.
    scriptedDialogs().answerNo();
    part<QAbstractButton>("PalabraBorrar")->click();
    EXPECT_EQ(grid().cell(0, 3), "Q3");
    scriptedDialogs().answerYes();
    part<QAbstractButton>("PalabraBorrar")->click();
    EXPECT_EQ(rowCells(3), QStringList(11, QString()));
    // The rows below do not move up, so the list holds grid rows and not a running count: its
    // fourth entry is 5.
    EXPECT_EQ(test::QuestionRows(*m_editor), (QList<int>{1, 2, 4, 5}));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(TestEditorTest, DuplicateFillsTheFirstEmptyRowAndMarksTheProjectUnsaved)
{
    for (int row = 1; row <= 5; ++row)
        setQuestion(row, {QStringLiteral("Q%1").arg(row), {"r"}, {"w"}, "e", "", "", "", "", "",
                          "alt", "info"});
    // An empty question cell is enough for a row to count as free, although its other cells still
    // hold text; the duplicate then overwrites them all.
    grid().setCell(test::ColQuestion, 3, QString()); // a hole to fill first
    editor().selectRow(2);
    part<QAbstractButton>("SpeedButton19")->click();
    EXPECT_EQ(rowCells(3), rowCells(2));
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The selection stays on the source row and does not jump to the copy.
    EXPECT_EQ(editor().currentRow(), 2);

    // All 25 rows full: nothing is overwritten.
    for (int row = 1; row <= 25; ++row)
        setQuestion(row, {QStringLiteral("Q%1").arg(row)});
    // Set back after the successful duplicate, so the check at the end shows that the one without
    // a free row changed nothing.
    shell::ProjectSaved = 1;
    part<QAbstractButton>("SpeedButton19")->click();
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(grid().cell(0, row), QStringLiteral("Q%1").arg(row));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// The grid shows the answers as the teacher wrote them, one after the
// other; the cells keep the stored slots, so what is saved does not change.
TEST_F(TestEditorTest, TheGridShowsTheAnswersAsWritten)
{
    setQuestion(3, {.text = "Capital of France?", .right = {"Paris"}, .wrong = {"Lyon", "", "Marseille"}});
    EXPECT_EQ(grid().shownCell(test::ColRight, 3), QStringLiteral("Paris"));
    // shownCell skips the empty slot and joins the rest with " / ", while cell keeps the gap, with
    // Marseille still in third place.
    EXPECT_EQ(grid().shownCell(test::ColWrong, 3), QStringLiteral("Lyon / Marseille"));
    EXPECT_EQ(grid().shownCell(test::ColQuestion, 3), QStringLiteral("Capital of France?"));
    EXPECT_EQ(grid().cell(test::ColRight, 3), QStringLiteral("Paris~~~~~~~~~~"));
    EXPECT_EQ(grid().cell(test::ColWrong, 3), QStringLiteral("Lyon~~Marseille~~~~~~~~"));
}

// The grid is written through its dialog: a key typed on a row opens it, as
// the double click does, while the arrows still move through the rows.
TEST_F(TestEditorTest, AKeyTypedOnTheGridOpensTheQuestionDialog)
{
    editor().selectRow(2);
    grid().setFocus();
    bool opened = false;
    // One answer is set up for both keys. The arrow has to leave it unused, or opened would be
    // true before the letter is typed. Rejecting keeps the row from being written.
    scriptedDialogs().answerModal([&](QDialog &window) {
        opened = window.findChild<activities::TCompletaTextW *>() != nullptr;
        return int(QDialog::Rejected);
    });
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_FALSE(opened);
    QTest::keyClick(&grid(), Qt::Key_P);
    EXPECT_TRUE(opened);
    scriptedDialogs().clearAsked();
}

TEST_F(TestEditorTest, NoDialogOpensOnTheHeadingRow)
{
    const QStringList headings = rowCells(0);
    // No question row was selected in this test, so the double click lands on the heading. An
    // empty script is allowed because openDialog checks it before calling it.
    EXPECT_FALSE(openDialog({}));
    EXPECT_EQ(rowCells(0), headings);
}

TEST_F(TestEditorTest, AcceptWritesTheRowInItsFormat)
{
    editor().selectRow(4);
    ASSERT_TRUE(openDialog([&](activities::TCompletaTextW &dialog) {
        // A line break in the question is stored as "~" and becomes a line break again when the
        // dialog is reopened.
        dialog.find<QPlainTextEdit>("Memo1")->setPlainText("Line one\nline two");
        // In the names of the answer fields the last digit picks the column, 1 for right and 2 for
        // wrong, and the digits before it pick the slot: Var31 is the third right answer and
        // Var102 the tenth wrong one.
        field(dialog, "Var11")->setText("  first ");
        field(dialog, "Var31")->setText("third");
        field(dialog, "Var102")->setText("last wrong");
        field(dialog, "MensaxeErro")->setText("  Look again ");
        dialog.find<QPlainTextEdit>("AltText")->setPlainText("a cat\non a mat ");
        dialog.find<QPlainTextEdit>("infoText")->setPlainText("Cats <b>purr</b>");
        dialog.PalabraAceptarClick();
    }));
    // Answer slots are trimmed, so "first" loses its blanks, while the error text keeps them.
    // "last wrong" follows nine empty slots, hence nine "~" before it and one after.
    EXPECT_EQ(rowCells(4), (QStringList{"Line one~line two", "first~~third~~~~~~~~",
                                        "~~~~~~~~~last wrong~", "  Look again ", "", "", "", "",
                                        "", "a caton a mat", "Cats <b>purr</b>"}));
    EXPECT_EQ(shell::ProjectSaved, 0);

    // Reopened, the slots come back in their places and an untouched accept
    // writes the row again unchanged.
    const QStringList written = rowCells(4);
    ASSERT_TRUE(openDialog([&](activities::TCompletaTextW &dialog) {
        EXPECT_EQ(field(dialog, "Var21")->text(), "");
        EXPECT_EQ(field(dialog, "Var31")->text(), "third");
        EXPECT_EQ(dialog.find<QPlainTextEdit>("Memo1")->toPlainText(), "Line one\nline two");
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(rowCells(4), written);

    // An untouched accept on an empty row writes ten "~" per answer column.
    editor().selectRow(7);
    ASSERT_TRUE(openDialog([](activities::TCompletaTextW &dialog) { dialog.PalabraAceptarClick(); }));
    EXPECT_EQ(grid().cell(0, 7), "");
    // setQuestion leaves the answer cells as empty strings for a row without text, so an accepted
    // empty row reads differently from one cleared by the fixture.
    EXPECT_EQ(grid().cell(1, 7), "~~~~~~~~~~");
    EXPECT_EQ(grid().cell(2, 7), "~~~~~~~~~~");
}

// A teacher who fills a question with the keyboard alone: Tab leaves the
// question box, goes down the right answers, then down the wrong ones, and
// the space bar on the accept button writes the row.
TEST_F(TestEditorTest, AQuestionTypedWithTabAndKeysAloneLandsWhereMeant)
{
    editor().selectRow(3);
    ASSERT_TRUE(openDialog([&](activities::TCompletaTextW &dialog) {
        QDialog &window = *dialog.window();
        // The keys go to the focused widget, so the window has to be shown and active, which a
        // dialog that is only scripted need not be.
        window.setWindowModality(Qt::NonModal);
        window.show();
        window.activateWindow();
        // A failed ASSERT leaves only this lambda; the dialog then counts as rejected, and the row
        // check at the end fails as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        dialog.find<QPlainTextEdit>("Memo1")->setFocus();
        // Text goes to whatever has the focus and not to a named field, so a wrong tab order puts
        // it in the wrong cell.
        auto type = [&](const char *text) {
            QTest::keyClicks(window.focusWidget(), QString::fromUtf8(text));
        };
        auto tab = [&](int times) {
            for (int k = 0; k < times; ++k)
                QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        };
        type("Which are capitals?");
        tab(1);
        type("Paris");
        tab(1);
        type("Roma");
        // Eight tabs end on the tenth right slot and the ninth reaches the first wrong one.
        tab(9); // past the eight empty right slots
        type("Lyon");
        tab(1);
        type("Milano");
        // The same nine steps from the second wrong slot lead to the error text.
        tab(9);
        type("Capitals only");
        // The limit of 40 ends the search if the button is never reached; the ASSERT after it then
        // reports where the focus stopped.
        for (int k = 0; k < 40 && window.focusWidget()->objectName() != "PalabraAceptar"; ++k)
            tab(1);
        ASSERT_EQ(window.focusWidget()->objectName(), "PalabraAceptar");
        QTest::keyClick(window.focusWidget(), Qt::Key_Space);
    }));
    EXPECT_EQ(rowCells(3).mid(0, 4),
              (QStringList{"Which are capitals?", "Paris~Roma~~~~~~~~~", "Lyon~Milano~~~~~~~~~",
                           "Capitals only"}));
}

TEST_F(TestEditorTest, ATildeInAQuestionOrAnswerIsRefused)
{
    // A right slot, a wrong slot and the question box. In the slots "~" separates answers and in
    // the question it stands for a line break, so a typed one would be read back as something
    // else.
    const char *fields[] = {"Var51", "Var12", "Memo1"};
    for (const char *name : fields) {
        editor().selectRow(2);
        setQuestion(2, {"Old", {"keep"}});
        const QStringList before = rowCells(2);
        // Cleared on each pass, so the count of one error is for this field alone.
        scriptedDialogs().clearAsked();
        ASSERT_TRUE(openDialog([&](activities::TCompletaTextW &dialog) {
            if (QString::fromLatin1(name) == "Memo1")
                dialog.find<QPlainTextEdit>("Memo1")->setPlainText("a~b");
            else
                field(dialog, QString::fromLatin1(name))->setText("a~b");
            dialog.PalabraAceptarClick();
            EXPECT_FALSE(dialog.closeResult().has_value()) << "the dialog stays open";
            // A refused accept sets no close result, so the script has to cancel; that ends the
            // dialog without writing the row.
            dialog.PalabraCancelarClick();
        }));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1) << name;
        EXPECT_EQ(rowCells(2), before) << name;
    }
}

TEST_F(TestEditorTest, PictureDetailsFollowThePicture)
{
    const QString path = picture("cat.png", 40, 30);
    setQuestion(1, {"Q", {}, {}, "", path});
    editor().selectRow(1);
    ASSERT_TRUE(openDialog([&](activities::TCompletaTextW &dialog) {
        // The labels are filled from the row as the dialog opens; a file this small rounds to 0.00
        // MB.
        EXPECT_EQ(dialog.find<QLabel>("Detalles")->text(), "40 X 30 px");
        EXPECT_EQ(dialog.find<QLabel>("peso")->text(), "0.00 MB");
        // A change to g1 refreshes the label at once, without an accept. An empty path and a file
        // that cannot be read as a picture both give "0".
        field(dialog, "g1")->clear();
        EXPECT_EQ(dialog.find<QLabel>("Detalles")->text(), "0");
        field(dialog, "g1")->setText(file("broken.png", "not a picture"));
        EXPECT_EQ(dialog.find<QLabel>("Detalles")->text(), "0") << "an unreadable picture";
        dialog.PalabraCancelarClick();
    }));
}

} // namespace
