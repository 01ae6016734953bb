// The damero editor: the entry dialog filling the phrase and the pairs, the
// board's columns following the phrase, the dialog opened only by the author,
// and deleting a pair.
#include "activities/wordgames/damero/damero_page.h"
#include "damero_fixture.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/doubles.h"
#include "support/readability.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

using damerotest::Pair;
using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// Drives the damero editor the way an author does: the entry dialog or the grid is filled, a
// button is pressed, and the outcome is read back from the editor. The fixture's inDialog opens
// the dialog and runs a script in it, enter uses it to type and accept a phrase with its pairs,
// and pairAt reads a grid row, with the definition in column 0 and the answer in column 1. Two
// shared states need care about order: shell::ProjectSaved is set to 1 just before the step whose
// effect on it is checked, and scriptedDialogs() keeps a record of the windows asked until
// clearAsked.
class DameroEditorTest : public damerotest::DameroFixture
{};

TEST_F(DameroEditorTest, DialogPairsLandContiguousAndThePhraseInCapitals)
{
    // Starts as saved, so that the 0 checked below can only come from accepting the dialog.
    shell::ProjectSaved = 1;
    ASSERT_TRUE(inDialog([](activities::TPonDameroW &dialog) {
        dialog.Frase()->setPlainText(QStringLiteral("  sol e\nlúa  "));
        // Dialog rows 1, 3 and 7 are filled and must arrive as grid rows 1, 2 and 3. Definitions
        // are trimmed but keep their case (" Astro " gives "Astro"), while answers are trimmed and
        // put in capitals (" lúa " gives "LÚA").
        const std::pair<int, Pair> rows[] = {{1, {" Astro ", "sol"}},
                                             {3, {"Satélite", " lúa "}},
                                             {7, {"Auga salgada", "mar"}}};
        for (const auto &[n, pair] : rows) {
            dialog.definition(n)->setText(pair.definition);
            dialog.answer(n)->setText(pair.answer);
        }
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(phrase(), QStringLiteral("SOL E LÚA")) << "trimmed, capitals, line break as blank";
    const Pair expected[] = {{"Astro", "SOL"}, {"Satélite", "LÚA"}, {"Auga salgada", "MAR"}};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(pairAt(row).definition, expected[row - 1].definition) << row;
        EXPECT_EQ(pairAt(row).answer, expected[row - 1].answer) << row;
    }
    // Row 7 is among these, so a pair that was copied up but also left in its old place would show
    // here.
    for (int row = 4; row <= activities::damero::PairRows; ++row)
        EXPECT_TRUE(pairAt(row).definition.isEmpty() && pairAt(row).answer.isEmpty()) << row;
    // Row 0 of the grid holds the column heads and pairs start at row 1, so writing the pairs must
    // leave it alone.
    EXPECT_EQ(pairs().cell(0, 0), shell::UiText(QStringLiteral("Pregunta")));
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Nine characters on a board of 20 columns: the field comes down to them.
    EXPECT_EQ(columns().maximum(), 9);
    EXPECT_EQ(columns().value(), 9);
    EXPECT_EQ(columns().minimum(), 4);
    // The editor's plain copy of the phrase has to follow the accepted text too.
    EXPECT_EQ(part<QPlainTextEdit>("FrasePlana")->toPlainText(), phrase());
}

TEST_F(DameroEditorTest, ColumnsFollowThePhraseLength)
{
    struct Case
    {
        QString phrase;
        // The column value set before the dialog is accepted, then the maximum and the value
        // expected after it.
        int before, maximum, after;
    };
    // The maximum is the phrase's length held between 4 and 60, and an empty phrase gives the full
    // 60. The value only moves when it lies above the new maximum: 20 drops to 10 for ten
    // characters but stays 20 for thirty.
    const Case cases[] = {
        {QStringLiteral("ABCDEFGHIJ"), 20, 10, 10},
        {QString(30, QLatin1Char('X')), 20, 30, 20},
        {QString(80, QLatin1Char('X')), 20, 60, 20}, // the board stops at 60 columns
        {QStringLiteral("AB"), 20, 4, 4},             // the minimum stays 4
        {QString(), 7, 60, 7},
    };
    for (const Case &c : cases) {
        // A fresh editor is needed because the spin box keeps its limits. After "AB" the maximum
        // is 4, so setting 7 for the empty phrase would be cut to 4 and the last case would fail.
        newEditor();
        columns().setValue(c.before);
        enter(c.phrase, {{"Definition", "A"}});
        EXPECT_EQ(columns().maximum(), c.maximum) << qPrintable(c.phrase);
        EXPECT_EQ(columns().value(), c.after) << qPrintable(c.phrase);
        EXPECT_EQ(columns().minimum(), 4);
    }
}

TEST_F(DameroEditorTest, PastedLowerCaseAnswersAndPhraseComeOutInCapitals)
{
    ASSERT_TRUE(inDialog([](activities::TPonDameroW &dialog) {
        // The same clipboard text is pasted into the phrase and into an answer. Both fields must
        // show capitals at once, before anything is accepted.
        QApplication::clipboard()->setText(QStringLiteral("ñandú"));
        dialog.Frase()->paste();
        EXPECT_EQ(dialog.Frase()->toPlainText(), QStringLiteral("ÑANDÚ"));
        dialog.definition(1)->setText(QStringLiteral("Ave"));
        dialog.answer(1)->paste();
        EXPECT_EQ(dialog.answer(1)->text(), QStringLiteral("ÑANDÚ"));
        dialog.definition(2)->setText(QStringLiteral("Set by code"));
        // Capitals can lengthen a text: ß becomes SS, so six letters come out as the seven of
        // "STRASSE". Text set by code is checked only after accepting.
        dialog.answer(2)->setText(QStringLiteral("straße"));
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(phrase(), QStringLiteral("ÑANDÚ"));
    EXPECT_EQ(pairAt(1).answer, QStringLiteral("ÑANDÚ"));
    EXPECT_EQ(pairAt(2).answer, QStringLiteral("STRASSE"));
}

TEST_F(DameroEditorTest, AHalfFilledRowIsRefusedAndTheDialogStaysOpen)
{
    // Gives the editor known contents, against which "nothing written" can be checked after the
    // refusal.
    enter(QStringLiteral("SOL"), {{"Astro", "SOL"}});
    // Set after enter, because accepting the dialog marks the project as unsaved.
    shell::ProjectSaved = 1;
    // Both kinds of half row are tried: a definition without an answer, then an answer without a
    // definition.
    for (const Pair &half : {Pair{"Satélite", ""}, Pair{"", "LUA"}}) {
        bool stayed = false;
        ASSERT_TRUE(inDialog([&](activities::TPonDameroW &dialog) {
            dialog.definition(2)->setText(half.definition);
            dialog.answer(2)->setText(half.answer);
            // The phrase is changed as well, so the refusal has to hold back the whole entry and
            // not just the faulty row.
            dialog.Frase()->setPlainText(QStringLiteral("OTHER"));
            dialog.PalabraAceptarClick();
            // The dialog has no close result while it is open. This is read before the cancel
            // below, which ends the dialog.
            stayed = !dialog.closeResult().has_value();
            // The author gives up.
            dialog.PalabraCancelarClick();
        }));
        EXPECT_TRUE(stayed);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
        EXPECT_TRUE(scriptedDialogs().texts(Ask::Error).value(0).startsWith(
            shell::UiText(QStringLiteral("ErroDamero"))));
        // Without this the second round would count the first round's error too and find two
        // instead of one.
        scriptedDialogs().clearAsked();
        EXPECT_EQ(phrase(), QStringLiteral("SOL")) << "nothing written";
        EXPECT_TRUE(pairAt(2).definition.isEmpty() && pairAt(2).answer.isEmpty());
        // The cancel that follows changes nothing.
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

TEST_F(DameroEditorTest, CancellingCompactsThePairsAndWritesNothing)
{
    // The cells are written straight into the grid, because accepting the dialog would refuse the
    // half row and close the gap.
    pairs().setCell(0, 1, QStringLiteral("One"));
    pairs().setCell(1, 1, QStringLiteral("A"));
    pairs().setCell(1, 2, QStringLiteral("ORPHAN")); // an answer without definition
    pairs().setCell(0, 3, QStringLiteral("Three"));
    pairs().setCell(1, 3, QStringLiteral("C"));
    shell::ProjectSaved = 1;
    ASSERT_TRUE(inDialog([](activities::TPonDameroW &dialog) {
        // The dialog still shows the third pair in row 3, so opening it does not move the pairs
        // up; that has happened only by the time it has been cancelled.
        EXPECT_EQ(dialog.definition(3)->text(), QStringLiteral("Three"));
        dialog.definition(1)->setText(QStringLiteral("Changed"));
        dialog.PalabraCancelarClick();
    }));
    // "Changed" was typed in the dialog and dropped by the cancel, so the old definition remains.
    EXPECT_EQ(pairAt(1).definition, QStringLiteral("One"));
    // Row 2 had no definition, so its lone answer is dropped and the pair of row 3 takes its
    // place.
    EXPECT_EQ(pairAt(2).definition, QStringLiteral("Three"));
    EXPECT_EQ(pairAt(2).answer, QStringLiteral("C"));
    EXPECT_TRUE(pairAt(3).definition.isEmpty());
    // Moving the pairs up changes the project even though the dialog was cancelled. With no gap to
    // close, as in the test of the half-filled row, a cancel leaves ProjectSaved at 1.
    EXPECT_EQ(shell::ProjectSaved, 0);
}

// The entry dialog opens only when the author asks for it, even with a board as wide as the
// phrase: showing the editor again, publishing and typing on, or reopening the project never
// opens it (the scripted dialogs fail a test on any window they were not told of).
TEST_F(DameroEditorTest, TheDialogNeverOpensByItself)
{
    enter(QStringLiteral("ABCDEFGHIJ"), {{"Letters", "ABC"}});
    // Makes sure of the situation under test: ten letters bring the 20 columns down to 10, the
    // maximum.
    ASSERT_EQ(columns().value(), columns().maximum());
    editor().hide();
    editor().show();
    settle();
    EXPECT_EQ(part<QLineEdit>("EtiquetaComenzar")->text(), shell::UiText("Comenzar"));

    const QString folder = outside("out");
    QDir().mkpath(folder);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
    setText("Iniciais", QStringLiteral("acrostic"));
    ASSERT_TRUE(activities::damero::GeneratePages(*m_editor, shell::PublishMode::Folder));
    QApplication::setActiveWindow(m_editor);
    // Types wherever the focus was left after publishing, or into the pairs grid if nothing has
    // it.
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &pairs();
    QTest::keyClicks(focused, QStringLiteral("ABC"));
    settle();
    EXPECT_EQ(phrase(), QStringLiteral("ABCDEFGHIJ"));

    const QString path = outside("acrostic.plx");
    // The file name is supplied beforehand, since saving asks for it while it runs.
    scriptedDialogs().answerFile(path, "Gravar");
    activities::damero::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(path));
    m_editor->show();
    settle();
    EXPECT_EQ(phrase(), QStringLiteral("ABCDEFGHIJ"));
    // The record covers the whole test, so a second opening at any step would add another entry.
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Modal),
              QStringList{QStringLiteral("PonDameroW")})
        << "the one the author opened";
}

TEST_F(DameroEditorTest, DeletingAPairAsksWithItsAnswerAndMovesTheNextOnesUp)
{
    enter(QStringLiteral("ABCD"), {{"One", "A"}, {"Two", "B"}, {"Three", "C"}, {"Four", "D"}});
    editor().selectRow(2);
    scriptedDialogs().answerReturn(); // the default button keeps the pair
    click("PalabraBorrar");
    EXPECT_EQ(pairAt(2).definition, QStringLiteral("Two"));
    scriptedDialogs().answerNo();
    click("PalabraBorrar");
    EXPECT_EQ(pairAt(2).definition, QStringLiteral("Two"));
    // Both refused questions are on record, and they name the answer B rather than the definition
    // "Two".
    EXPECT_EQ(scriptedDialogs().discardingTexts(),
              QStringList(2, shell::UiText(QStringLiteral("MPa4")) + QStringLiteral(" B?")));

    shell::ProjectSaved = 1;
    scriptedDialogs().answerYes();
    click("PalabraBorrar");
    // Rows 3 and 4 move up to 2 and 3 with their answers, which leaves row 4 empty.
    EXPECT_EQ(pairAt(2).definition, QStringLiteral("Three"));
    EXPECT_EQ(pairAt(3).definition, QStringLiteral("Four"));
    EXPECT_EQ(pairAt(3).answer, QStringLiteral("D"));
    EXPECT_TRUE(pairAt(4).definition.isEmpty());
    EXPECT_EQ(shell::ProjectSaved, 0);

    // An empty row, or one with only an answer, is no pair to delete.
    scriptedDialogs().clearAsked();
    pairs().setCell(1, 5, QStringLiteral("LONE"));
    for (int row : {5, 6}) {
        editor().selectRow(row);
        click("PalabraBorrar");
    }
    // The record was cleared after the real deletion, so an empty list means that neither of these
    // two clicks asked anything.
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Confirm).isEmpty());
    EXPECT_EQ(pairAt(5).answer, QStringLiteral("LONE"));
}

// The phrase dialog as the author opens it: its two columns of pairs under their heads, in the
// interface language, and nothing of it cut or uncaptioned.
TEST_F(DameroEditorTest, ThePairsColumnsHaveTheirHeads)
{
    QStringList faults;
    QStringList heads;
    ASSERT_TRUE(inDialog([&](activities::TPonDameroW &dialog) {
        dialog.show();
        // Positions and sizes are final only once the dialog is shown and its layouts have
        // settled, so the faults are gathered after this.
        testsupport::SettleLayouts();
        faults = testsupport::LayoutFaults(&dialog);
        faults += testsupport::CaptionFaults(&dialog, &dialog);
        for (const char *name : {"LabelDefinicions", "LabelRespostas"})
            heads << dialog.find<QLabel>(QString::fromLatin1(name))->text();
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(faults.join(QLatin1Char('\n')), QString());
    EXPECT_EQ(heads, (QStringList{shell::UiText(QStringLiteral("Pregunta")), shell::UiText(QStringLiteral("Resposta"))}));
}

} // namespace
