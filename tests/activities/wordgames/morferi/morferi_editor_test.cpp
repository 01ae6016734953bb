// The guess-the-word editor: the word dialog's check, its stepping through
// the rows, where a double click opens it, upper-casing, and deleting a word.
#include "morferi_fixture.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/doubles.h"

#include <QApplication>
#include <QClipboard>
#include <QSpinBox>

using morferitest::Entry;
using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// The tests work through inDialog, which opens the word dialog by a double click on the given row
// and runs the callback while it is open. Anything needed from the dialog later has to be copied
// out inside the callback.
class MorFeriEditorTest : public morferitest::MorFeriFixture
{};

TEST_F(MorFeriEditorTest, TheWordCheckCountsBytesAndRefusesBlanks)
{
    struct Case
    {
        QString typed;
        QString stored;  // empty when refused
        QString message; // the error shown, empty when none
    };
    // Builds the error the dialog shows: the word in brackets, a dash and the translated text for
    // the key.
    const auto refused = [](const QString &word, const char *key) {
        return QStringLiteral("(") + word + QStringLiteral(") - ") +
               shell::UiText(QString::fromLatin1(key));
    };
    // The minimum is three bytes of UTF-8 and not three letters: ÑO has two letters but three
    // bytes and passes, while NO has two bytes and is refused. Blanks around a word are trimmed,
    // but one inside it is refused under another key, even though "A B" is three bytes long.
    const Case cases[] = {
        {QStringLiteral("SOL"), QStringLiteral("SOL"), {}},
        {QStringLiteral("ÑO"), QStringLiteral("ÑO"), {}}, // two letters, three bytes
        {QStringLiteral("  MAR  "), QStringLiteral("MAR"), {}},
        {QStringLiteral("A-3"), QStringLiteral("A-3"), {}},
        {QStringLiteral("casa"), QStringLiteral("CASA"), {}},
        {QStringLiteral("NO"), {}, refused(QStringLiteral("NO"), "MSo1")},
        {QStringLiteral("A B"), {}, refused(QStringLiteral("A B"), "MSo2")},
    };
    for (const Case &c : cases) {
        // A fresh editor for each case keeps row 1 empty, so a word stored by the case before
        // cannot be mistaken for this one's result.
        newEditor();
        scriptedDialogs().clearAsked();
        // Set after the editor is made, so a 0 further down can come from nothing but storing the
        // word.
        shell::ProjectSaved = 1;
        bool closed = false;
        ASSERT_TRUE(inDialog(1, [&](activities::TPonMortosFeridosW &dialog) {
            dialog.Edit1()->setText(c.typed);
            dialog.Frase1()->setText(QStringLiteral("Clue"));
            dialog.PalabraAceptarClick();
            closed = dialog.closeResult().has_value();
        }));
        EXPECT_EQ(closed, c.message.isEmpty()) << qPrintable(c.typed);
        EXPECT_EQ(entryAt(1).word, c.stored) << qPrintable(c.typed);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  c.message.isEmpty() ? QStringList{} : QStringList{c.message})
            << qPrintable(c.typed);
        EXPECT_EQ(shell::ProjectSaved, c.message.isEmpty() ? 0 : 1)
            << "a refused word leaves the project as it was";
    }
}

TEST_F(MorFeriEditorTest, EmptyWordsOnAcceptNextAndPrevious)
{
    scriptedDialogs().clearAsked();
    ASSERT_TRUE(inDialog(1, [](activities::TPonMortosFeridosW &dialog) {
        // Three blanks are trimmed to nothing, hence the empty brackets in the expected error.
        dialog.Edit1()->setText(QStringLiteral("   "));
        dialog.PalabraAceptarClick();
        EXPECT_FALSE(dialog.closeResult().has_value()) << "accept with no word stays open";
        dialog.SpeedButton3Click();
        EXPECT_EQ(dialog.Edit1()->text(), QString());
        dialog.SpeedButton2Click();
        dialog.PalabraCancelarClick();
    }));
    // One error for three actions: accepting an empty word is refused aloud, while stepping to the
    // next or previous row with one passes silently.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{QStringLiteral("() - ") + shell::UiText(QStringLiteral("MSo1"))});
    for (int row = 1; row <= activities::morferi::LastWordRow; ++row)
        EXPECT_TRUE(entryAt(row).word.isEmpty()) << row;
}

TEST_F(MorFeriEditorTest, ADoubleClickBelowTheWordsOpensTheFreeRowAndBackReachesTheLast)
{
    enter({{"UN", "x"}}); // refused: nothing stored
    EXPECT_TRUE(entryAt(1).word.isEmpty());
    enter({{"CASA", "Onde vivimos"}, {"LUA", "Satélite"}, {"SOL", "Astro"}});
    EXPECT_EQ(words().cell(0, 0), shell::UiText(QStringLiteral("PanelPuntos")));
    EXPECT_EQ(words().cell(1, 0), shell::UiText(QStringLiteral("Pistas")));

    // The words fill rows 1 to 3, so a double click on row 7 is redirected to row 4, the first
    // free one, and leaves no gap in the list.
    ASSERT_TRUE(inDialog(7, [&](activities::TPonMortosFeridosW &dialog) {
        EXPECT_EQ(editor().selectedRow(), 4);
        EXPECT_EQ(dialog.Edit1()->text(), QString());
        dialog.Edit1()->setText(QStringLiteral("MAR"));
        dialog.SpeedButton2Click(); // stores row 4, shows row 3
        EXPECT_EQ(dialog.Edit1()->text(), QStringLiteral("SOL"));
        EXPECT_EQ(dialog.Frase1()->text(), QStringLiteral("Astro"));
        // Cancel closes the dialog but does not undo what stepping has already stored, as the
        // check on row 4 shows.
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(entryAt(4).word, QStringLiteral("MAR")) << "stored by stepping, kept on cancel";
    EXPECT_EQ(entryAt(3).word, QStringLiteral("SOL"));

    // The first and last rows are ends: stepping stores and stays.
    ASSERT_TRUE(inDialog(1, [&](activities::TPonMortosFeridosW &dialog) {
        dialog.SpeedButton2Click();
        EXPECT_EQ(editor().selectedRow(), 1);
        dialog.PalabraCancelarClick();
    }));
    // Rows 5 to 20 are filled directly in the grid. With a free row left, the double click on row
    // 20 would be sent to that row and the end of the list would not be reached.
    for (int row = 5; row <= activities::morferi::LastWordRow; ++row)
        words().setCell(0, row, QStringLiteral("W%1X").arg(row));
    ASSERT_TRUE(inDialog(20, [&](activities::TPonMortosFeridosW &dialog) {
        // Replaces W20X. There is no row after 20, so the next button stores the word and the
        // selection stays where it is.
        dialog.Edit1()->setText(QStringLiteral("FIN"));
        dialog.SpeedButton3Click();
        EXPECT_EQ(editor().selectedRow(), 20);
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(entryAt(20).word, QStringLiteral("FIN"));
}

TEST_F(MorFeriEditorTest, PastedAndTypedLowerCaseLettersBecomeCapitals)
{
    ASSERT_TRUE(inDialog(1, [](activities::TPonMortosFeridosW &dialog) {
        // Pasting is used here because it is a different way in from setText, which the other
        // tests use. The accented letters must be turned into capitals as well.
        QApplication::clipboard()->setText(QStringLiteral("ñandú"));
        dialog.Edit1()->paste();
        EXPECT_EQ(dialog.Edit1()->text(), QStringLiteral("ÑANDÚ"));
        dialog.Frase1()->setText(QStringLiteral("Unha ave"));
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(entryAt(1).word, QStringLiteral("ÑANDÚ"));
    EXPECT_EQ(entryAt(1).clue, QStringLiteral("Unha ave")) << "the clue is kept as typed";
}

TEST_F(MorFeriEditorTest, DeletingMovesTheFollowingWordsUp)
{
    enter({{"UNO", "1"}, {"DOUS", "2"}, {"TRES", "3"}, {"CATRO", "4"}, {"CINCO", "5"}});
    // All twenty rows hold a word, so the deletion has to move everything below row 3 and empty
    // the last row.
    for (int row = 6; row <= activities::morferi::LastWordRow; ++row)
        words().setCell(0, row, QStringLiteral("W%1X").arg(row));
    // The delete button works on the selected row, and its confirmation takes the answer queued
    // just before the click.
    editor().selectRow(3);
    scriptedDialogs().answerNo();
    click("PalabraBorrar1");
    EXPECT_EQ(entryAt(3).word, QStringLiteral("TRES")) << "No keeps the grid";
    shell::ProjectSaved = 1;
    scriptedDialogs().answerYes();
    click("PalabraBorrar1");
    // The refused attempt left a confirmation on record too, so the last one is the one that
    // belongs to this click.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm).last(),
              shell::UiText(QStringLiteral("EliminarC1")));
    // Rows 4 to 20 each move up by one, word and clue together: CATRO goes from 4 to 3, CINCO from
    // 5 to 4 and W20X from 20 to 19.
    EXPECT_EQ(entryAt(3).word, QStringLiteral("CATRO"));
    EXPECT_EQ(entryAt(3).clue, QStringLiteral("4"));
    EXPECT_EQ(entryAt(4).word, QStringLiteral("CINCO"));
    EXPECT_EQ(entryAt(19).word, QStringLiteral("W20X"));
    EXPECT_TRUE(entryAt(20).word.isEmpty() && entryAt(20).clue.isEmpty());
    EXPECT_EQ(shell::ProjectSaved, 0);

    // A row without a word asks nothing.
    scriptedDialogs().clearAsked();
    // With no word in the row the button must return before asking, so no answer is queued for it.
    words().setCell(0, 20, QString());
    editor().selectRow(20);
    click("PalabraBorrar1");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{});
}

TEST_F(MorFeriEditorTest, ANewEditorAllowsFourWrongRowsAWord)
{
    // These are the values of an editor nobody has touched yet. Changing a default in the form
    // breaks this test on purpose.
    EXPECT_EQ(value("MaxIntentos"), 4);
    EXPECT_EQ(value("tamaTexto"), 24);
    EXPECT_EQ(value("anchoAct"), 500);
    EXPECT_EQ(part<formkit::ColorButton>("bGreen")->buttonColor(), 0x25EDC4);
}

} // namespace
