// The correct-the-words editor and its dialog, driven as an author drives
// them: the sentence and right forms typed into the dialog, accepted or
// cancelled, saved and reopened.

#include "../selection_fixture.h"
#include "activities/selection/corrpal/corrpal_dialog.h"
#include "activities/selection/corrpal/corrpal_editor.h"
#include "shell/language.h"
#include "support/dialog_commands.h"

#include <QPlainTextEdit>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace cp = activities::corrpal;

namespace {

using Base = selectiontest::SelectionFixture<activities::TACorrPalW, activities::TPonCorrPalW>;

// Drives the editor through its entry dialog: a test types a sentence and right forms, accepts or
// cancels, then reads back the editor's grids and memos. The dialog's list counts words from row
// 0, while the editor's grids keep row 0 for headings, so list row 4 arrives in grid row 5. Tests
// watch shell::ProjectSaved as well, which an accepted change leaves at 0 and a save sets to 1.
class CorrPalEditorTest : public Base
{
protected:
    CorrPalEditorTest()
        : Base("CORRPAL")
    {}
    void SetUp() override
    {
        Base::SetUp();
        // The headings the menu command writes into a new activity.
        words().setCell(0, 0, shell::UiText("Texto"));
        words().setCell(1, 0, shell::UiText("Correcto"));
    }
    formkit::StringGrid &words() { return *editor().Grupo1(); }
    // Holds a "~" row for each line break between the words; words() has no such rows, so the two
    // grids' row numbers drift apart after the first break.
    formkit::StringGrid &tokens() { return *editor().Grupo1Copia(); }
    // Both ends are included. Tests often ask for one row past the last word, to show that nothing
    // follows it.
    QStringList column(formkit::StringGrid &grid, int col, int from, int to)
    {
        QStringList cells;
        for (int row = from; row <= to; ++row)
            cells << grid.cell(col, row);
        return cells;
    }
    // Types the sentence and the right forms (row of the list, 0 first) and
    // accepts; true when the dialog closed.
    bool enter(const QString &sentence, const QList<std::pair<int, QString>> &rights = {},
               bool accept = true)
    {
        bool closed = false;
        runDialog(
            [&](activities::TPonCorrPalW &dialog) {
                dialog.Frase()->setPlainText(sentence);
                // Fills the list before the right forms go in by row. The result is not checked
                // here, so a refused sentence still reaches the accept step, which the test of
                // refused sentences relies on.
                dialog.ParseSentence();
                for (const auto &[row, right] : rights)
                    dialog.Lista()->setCell(1, row, right);
                if (accept)
                    dialog.PalabraAceptarClick();
                else
                    dialog.PalabraCancelarClick();
                // Tells only that the dialog closed, not how: a cancelled dialog that closes
                // counts as true too.
                closed = dialog.closeResult().has_value();
            },
            [&] { testsupport::DoubleClickCell(*editor().Grupo1(), 1, 0); });
        return closed;
    }
};

TEST_F(CorrPalEditorTest, AThreeLineSentenceSurvivesSaveAndReopen)
{
    // List row 4 is the second "teh": the line break takes no row, so the rows run Teh 0, cat 1,
    // sat 2, on 3, teh 4.
    ASSERT_TRUE(enter("Teh cat  sat\non teh mat.\nThe end", {{0, "The"}, {4, "the"}}));
    EXPECT_EQ(editor().Frase()->toPlainText(), "Teh cat  sat\non teh mat.\nThe end");
    EXPECT_EQ(shell::ProjectSaved, 0);

    saveAndReopen("three");
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(editor().Frase()->toPlainText(), "Teh cat  sat\non teh mat.\nThe end");
    // The memo keeps the text on one line, with " ~ " for each line break; the double blank after
    // "cat" must survive as well.
    EXPECT_EQ(memo("FraseGarda"), "Teh cat  sat ~ on teh mat. ~ The end");
    EXPECT_EQ(memo("FraseCopia"), "Teh cat  sat ~ on teh mat. ~ The end");
    // Eight words and two breaks fill rows 1 to 10, and row 11 is empty.
    EXPECT_EQ(column(tokens(), 0, 1, 11),
              QStringList({"Teh", "cat", "sat", "~", "on", "teh", "mat.", "~", "The", "end", ""}));
    EXPECT_EQ(column(words(), 0, 0, 9), QStringList({"Text", "Teh", "cat", "sat", "on", "teh",
                                                     "mat.", "The", "end", ""}));
    EXPECT_EQ(column(words(), 1, 1, 8), QStringList({"The", "", "", "", "the", "", "", ""}));
    // Reopening shows a project as it was saved: the start caption of a new
    // editor is kept, not set again.
    EXPECT_FALSE(text("EtiquetaComenzar").isEmpty());
}

TEST_F(CorrPalEditorTest, TheStartCaptionAnAuthorChangedIsKeptAfterReopening)
{
    ASSERT_TRUE(enter("Teh cat", {{0, "The"}}));
    setText("EtiquetaComenzar", "Go!");
    saveAndReopen("caption");
    EXPECT_EQ(text("EtiquetaComenzar"), "Go!");
}

TEST_F(CorrPalEditorTest, TheDialogCutsTheSentenceAtBlanksAndLineBreaks)
{
    runDialog(
        [&](activities::TPonCorrPalW &dialog) {
            dialog.Frase()->setPlainText("The cat  sat,\non the mat.");
            EXPECT_TRUE(dialog.ParseSentence());
            // Two blanks in a row give no empty word, punctuation stays with its word, and the
            // line break gets no row.
            EXPECT_EQ(column(*dialog.Lista(), 0, 0, 6),
                      QStringList({"The", "cat", "sat,", "on", "the", "mat.", ""}));
            dialog.PalabraCancelarClick();
        },
        [&] { testsupport::DoubleClickCell(*editor().Grupo1(), 1, 0); });
}

// One key typed on the word list opens the dialog with the key at the end of the sentence,
// never in its place: undo takes it back, and the list follows the sentence as it is typed,
// a sentence typed anew included.
TEST_F(CorrPalEditorTest, AKeyTypedOnTheListGoesAtTheEndOfTheSentence)
{
    // There is no blank at the end, so the typed "s" must turn "casa" into "casas" rather than
    // start a fifth word.
    const QString sentence = QStringLiteral("Ela vai a casa");
    ASSERT_TRUE(enter(sentence));
    QString shown, undone;
    QStringList listed, retyped;
    // Set up before the key is sent, because the answer runs while the dialog is open. It fills
    // the variables captured by reference, which are checked after it returns.
    scriptedDialogs().answerModal([&](QDialog &window) {
        auto *dialog = window.findChild<activities::TPonCorrPalW *>();
        if (!dialog)
            return int(QDialog::Rejected);
        window.setWindowModality(Qt::NonModal);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents(); // the typed key handed over
        QPlainTextEdit *text = dialog->Frase();
        shown = text->toPlainText();
        listed = column(*dialog->Lista(), 0, 0, 4);
        // A single undo must remove the handed-over key and leave the sentence that was there
        // before.
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        undone = text->toPlainText();
        // Selecting everything first makes the typing replace the sentence. The list is then read
        // without a call to ParseSentence, so it must have followed the keys by itself.
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(text, QStringLiteral("Un gato"));
        retyped = column(*dialog->Lista(), 0, 0, 2);
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier); // the retyping undone too
        // The retyping may take several undo steps. The loop ends at the original sentence, or
        // when nothing is left to undo, so a failure cannot hang the test.
        while (text->document()->isUndoAvailable() && text->toPlainText() != sentence)
            text->undo();
        dialog->PalabraAceptarClick();
        window.hide();
        return int(dialog->closeResult().value_or(QDialog::Rejected));
    });
    auto &grid = words();
    grid.setFocus();
    grid.setCurrentCell(1, 0);
    QTest::keyClick(&grid, 's');
    // Gives queued events a chance to run before the checks. If the dialog never opened, the
    // captured values would still be empty and the checks below would fail.
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    EXPECT_EQ(shown, sentence + QLatin1Char('s'));
    EXPECT_EQ(listed, QStringList({"Ela", "vai", "a", "casas", ""}));
    EXPECT_EQ(undone, sentence);
    EXPECT_EQ(retyped, QStringList({"Un", "gato", ""}));
    EXPECT_EQ(editor().Frase()->toPlainText(), sentence);
    EXPECT_EQ(column(grid, 0, 1, 5), QStringList({"Ela", "vai", "a", "casa", ""}));
}

TEST_F(CorrPalEditorTest, SentencesTheDialogRefusesStayInTheDialog)
{
    const QString tooMany = " " + shell::UiText("MPalabras");
    struct Case
    {
        const char *why;
        QString sentence;
        QString error; // empty: accepted
        // The word expected in row 1 after an accepted sentence; refused cases do not use it.
        QString first = "w1";
    };
    const Case cases[] = {
        {"no sentence", "", shell::UiText("MFrase")},
        {"99 words", selectiontest::NumberedWords(99), ""},
        {"100 words", selectiontest::NumberedWords(100), "100" + tooMany},
        // The page keeps 100 tokens, line breaks included.
        {"98 words on two lines", selectiontest::NumberedWords(98, {50, 70}), ""},
        {"99 words on three lines", selectiontest::NumberedWords(99, {30, 60}), "101" + tooMany},
        {"a tilde word", "one ~ two", "\"~\" " + shell::UiText("MTil")},
        {"a tilde inside a word", "one~two", "", "one~two"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        scriptedDialogs().clearAsked();
        // A marker that shows whether the dialog wrote to the grid; it is set again for each case
        // because an accepted one overwrites it.
        words().setCell(0, 1, "before");
        const bool closed = enter(c.sentence);
        EXPECT_EQ(closed, c.error.isEmpty());
        const QStringList errors = scriptedDialogs().texts(Ask::Error);
        if (c.error.isEmpty()) {
            EXPECT_EQ(errors, QStringList());
            EXPECT_EQ(words().cell(0, 1), c.first);
        } else {
            // Stops here when no error was recorded, since last() needs a list that is not empty.
            ASSERT_FALSE(errors.isEmpty());
            EXPECT_EQ(errors.last(), c.error);
            EXPECT_EQ(words().cell(0, 1), "before"); // nothing written
        }
    }
}

TEST_F(CorrPalEditorTest, ARightFormBelongsToItsRowNumber)
{
    ASSERT_TRUE(enter("a b c d", {{2, "C"}}));
    // A word inserted before the third: the right form stays in row 3.
    runDialog(
        [&](activities::TPonCorrPalW &dialog) {
            EXPECT_EQ(dialog.Lista()->cell(1, 2), "C");
            dialog.Frase()->setPlainText("a b x c d");
            dialog.ParseSentence();
            dialog.PalabraAceptarClick();
        },
        [&] { testsupport::DoubleClickCell(*editor().Grupo1(), 1, 0); });
    // The new word took list row 2, which is grid row 3, and with it the right form "C"; "c" moved
    // on to row 4, which has none.
    EXPECT_EQ(words().cell(0, 3), "x");
    EXPECT_EQ(words().cell(1, 3), "C");
    EXPECT_EQ(words().cell(1, 4), "");
}

TEST_F(CorrPalEditorTest, ACancelledDialogChangesNothingAndLeavesTheProjectSaved)
{
    ASSERT_TRUE(enter("one two", {{1, "2"}}));
    // Opens the dialog from the sentence memo instead of the word list, and changes a right form
    // too, so that cancelling has both to discard.
    const auto enterByDoubleClick = [&](const QString &sentence, bool accept) {
        return runDialog(
            [&](activities::TPonCorrPalW &dialog) {
                dialog.Frase()->setPlainText(sentence);
                dialog.ParseSentence();
                dialog.Lista()->setCell(1, 0, "3");
                if (accept)
                    dialog.PalabraAceptarClick();
                else
                    dialog.PalabraCancelarClick();
            },
            [&] { doubleClick(editor().Frase()->viewport()); });
    };
    // The accepted entry above left this at 0; raising it to 1 makes a change by the cancelled
    // dialog visible.
    shell::ProjectSaved = 1;
    ASSERT_TRUE(enterByDoubleClick("three four five", false));
    EXPECT_EQ(editor().Frase()->toPlainText(), "one two");
    EXPECT_EQ(column(words(), 0, 1, 3), QStringList({"one", "two", ""}));
    EXPECT_EQ(words().cell(1, 2), "2");
    EXPECT_EQ(shell::ProjectSaved, 1);

    // The same dialog accepted changes the activity.
    ASSERT_TRUE(enterByDoubleClick("three four five", true));
    EXPECT_EQ(editor().Frase()->toPlainText(), "three four five");
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(CorrPalEditorTest, SeveralWordsAsARightFormUntickOnlyTheMarkedWords)
{
    part<QCheckBox>("MarcadasCheck")->setChecked(true);
    ASSERT_TRUE(enter("w1 w2 w3 w4 w5 w6 w7", {{2, "a few"}, {6, "in to"}, {4, "ok "}}));
    // Only one message comes, naming word 7, though word 3 has a form of several words too. "ok "
    // does not count, as its blank is trimmed away.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList(shell::UiText("Mais2") + "7: w7 ==> in to"));
    EXPECT_FALSE(part<QCheckBox>("MarcadasCheck")->isChecked());
    // Unticking the option does not cost the author the form of several words.
    EXPECT_EQ(words().cell(1, 3), "a few");
    EXPECT_EQ(words().cell(1, 5), "ok"); // trimmed
}

} // namespace
