// The select-words editor and its word-group dialog, driven as an author
// drives them: the dialog's ordered checks, the write-back, the packing of
// the kinds and the sentence's line breaks across save and reopen.

#include "../selection_fixture.h"
#include "activities/selection/selpal/selpal_dialog.h"
#include "activities/selection/selpal/selpal_editor.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "support/dialog_commands.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace sp = activities::selpal;
using activities::TPonSelPalW;

namespace {

using Base = selectiontest::SelectionFixture<activities::TASelPalW, TPonSelPalW>;

// One kind as typed into the dialog: its name and the words in boxes 1 to 8.
struct KindInput
{
    // An empty or all-blank name makes the kind an unnamed one.
    QString name;
    QStringList words; // by box, "" for an empty box
};

// Opens the word-group dialog on the editor, fills it in and accepts it, then lets a test look at
// both sides: the editor's grids and memos for what was written back, and the recorded errors and
// focused field for what was refused. Kinds and word boxes are counted from 1.
class SelPalEditorTest : public Base
{
protected:
    SelPalEditorTest()
        : Base("SELPAL")
    {}
    // Reads a kind's whole grid column: row 0 is the kind's name and the rows below are its words,
    // so unused rows show up as empty strings in the comparison.
    QStringList kindColumn(int kind)
    {
        QStringList cells;
        for (int row = 0; row < sp::KindRows; ++row)
            cells << editor().Grupo(kind)->cell(0, row);
        return cells;
    }
    // Entry k of the list fills kind k + 1; kinds past the end of the list keep what the dialog
    // already showed.
    static void type(TPonSelPalW &dialog, const QString &sentence, const QList<KindInput> &kinds)
    {
        dialog.Frase()->setPlainText(sentence);
        for (int k = 0; k < kinds.size(); ++k) {
            dialog.name(k + 1)->setText(kinds[k].name);
            // value() gives an empty string past the end of the list, so every box of the kind is
            // overwritten: {"come"} fills box 1 and empties boxes 2 to 8.
            for (int n = 1; n <= sp::WordsPerKind; ++n)
                dialog.word(k + 1, n)->setText(kinds[k].words.value(n - 1));
        }
    }
    // Runs the dialog with the input and accepts; true when it closed.
    bool enter(const QString &sentence, const QList<KindInput> &kinds,
               const std::function<void(TPonSelPalW &)> &more = {})
    {
        bool closed = false;
        runDialog(
            [&](TPonSelPalW &dialog) {
                type(dialog, sentence, kinds);
                if (more)
                    more(dialog);
                dialog.PalabraAceptarClick();
                // The result and the focus are read inside the callback, while the dialog still
                // exists; a refused accept leaves closeResult() empty.
                closed = dialog.closeResult().has_value();
                m_focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
            },
            [&] { testsupport::UseDialogCommand(*m_editor, "Frase"); });
        return closed;
    }
    QString m_focused; // the dialog's field with the focus after the last accept
};

// All cases run on one editor, so each resets the recorded errors and the marker cell before it
// starts. Several inputs border on each other, such as 99 words accepted and 100 refused, or a
// word with and without its inverted mark.
TEST_F(SelPalEditorTest, TheDialogsChecksInTheirOrder)
{
    const QString sentence = "¿Dónde está el gato? El gato come.";
    struct Case
    {
        const char *why;
        QString sentence;
        QList<KindInput> kinds;
        QString error;   // empty: accepted
        // T and a number is a kind's name box, P3_1 is kind 3, box 1. For a repeated word the
        // later box is named: "gato" in kind 1, box 2 and again in kind 3, box 1 gives P3_1.
        QString focused; // the field named by the error
    };
    const Case cases[] = {
        {"blanks and empty lines", "  \n \n ", {}, shell::UiText("MFrase"), "Frase"},
        {"the sentence wins over a wrong box", "", {{"N", {"nope"}}}, shell::UiText("MFrase"),
         "Frase"},
        {"99 words", selectiontest::NumberedWords(99), {{"N", {"w99"}}}, "", ""},
        {"100 words", selectiontest::NumberedWords(100), {}, "100 " + shell::UiText("MPalabras"),
         "Frase"},
        {"a tilde word", "uno ~ dos", {}, "\"~\" " + shell::UiText("MTil"), "Frase"},
        {"words of an unnamed kind", sentence, {{"N", {"gato"}}, {" ", {"", "come"}}},
         shell::UiText("MGrupo") + " 2", "T2"},
        {"the inverted mark belongs to its word", sentence, {{"N", {"¿Dónde", "gato"}}}, "", ""},
        {"a word without its inverted mark", sentence, {{"N", {"Dónde"}}},
         "\"Dónde\" " + shell::UiText("MAtopa"), "P1_1"},
        {"letter case counts", sentence, {{"N", {"Gato"}}}, "\"Gato\" " + shell::UiText("MAtopa"),
         "P1_1"},
        {"a trailing blank counts", sentence, {{"N", {"gato "}}},
         "\"gato \" " + shell::UiText("MAtopa"), "P1_1"},
        {"a word given twice", sentence, {{"N", {"", "gato"}}, {"V", {}}, {"X", {"gato"}}},
         "\"gato\" " + shell::UiText("MRepetida"), "P3_1"},
        {"a named kind without words", sentence, {{"N", {"gato"}}, {"", {}}, {"Empty", {}}}, "",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        scriptedDialogs().clearAsked();
        // A marker in the name row: a refused dialog must leave it there, an accepted one replaces
        // it with the first kind's name.
        editor().Grupo(1)->setCell(0, 0, "before");
        const bool closed = enter(c.sentence, c.kinds);
        EXPECT_EQ(closed, c.error.isEmpty());
        const QStringList errors = scriptedDialogs().texts(Ask::Error);
        if (c.error.isEmpty()) {
            EXPECT_EQ(errors, QStringList());
            EXPECT_EQ(editor().Grupo(1)->cell(0, 0), c.kinds.value(0).name);
        } else {
            EXPECT_EQ(errors, QStringList(c.error));
            EXPECT_EQ(m_focused, c.focused);
            EXPECT_EQ(editor().Grupo(1)->cell(0, 0), "before");
        }
    }
}

TEST_F(SelPalEditorTest, TwoNamedKindsOfOneBackgroundAreRefused)
{
    // The extra step runs after typing and before the accept, so the equal colours are in place
    // when the checks run. The error carries the number of the later kind, 2.
    const bool closed = enter("El gato come", {{"N", {"gato"}}, {"V", {"come"}}},
                              [](TPonSelPalW &dialog) {
                                  dialog.background(2)->setButtonColor(
                                      dialog.background(1)->buttonColor());
                              });
    EXPECT_FALSE(closed);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList(shell::UiText("MCorIgual") + " 2"));
    // An unnamed kind's colour does not count.
    EXPECT_TRUE(enter("El gato come", {{"N", {"gato"}}, {"", {}}}, [](TPonSelPalW &dialog) {
        dialog.background(2)->setButtonColor(dialog.background(1)->buttonColor());
    }));
}

TEST_F(SelPalEditorTest, ANewActivityOpensTheDialogInTheDesignColours)
{
    runDialog(
        [&](TPonSelPalW &dialog) {
            // Kinds start at 1 but the colour array at 0, hence the kind - 1.
            for (int kind = 1; kind <= sp::Kinds; ++kind) {
                EXPECT_EQ(shell::ColorToHtml(dialog.background(kind)->buttonColor()),
                          sp::DefaultBackgrounds[kind - 1]);
                EXPECT_EQ(dialog.textColour(kind)->buttonColor(), 0);
            }
            dialog.PalabraCancelarClick();
        },
        [&] { testsupport::UseDialogCommand(*m_editor, "Frase"); });
}

TEST_F(SelPalEditorTest, TheContentSurvivesSaveAndReopenWithItsLineBreaksAndColours)
{
    ASSERT_TRUE(enter("El  gato   come pescado.\nEl perro come carne.\n¿Y tú?",
                      {{"Nombres", {"", "gato", "", "", "pescado", "", "", "perro"}},
                       {"Verbos", {"come"}}},
                      [](TPonSelPalW &dialog) {
                          dialog.background(2)->setButtonColor(shell::RgbToColor(0, 0, 255));
                          dialog.textColour(2)->setButtonColor(shell::RgbToColor(255, 255, 255));
                      }));
    // Runs of spaces become one; the words typed in boxes 2, 5 and 8 move up.
    EXPECT_EQ(editor().Frase()->toPlainText(), "El gato come pescado.\nEl perro come carne.\n¿Y tú?");
    EXPECT_EQ(kindColumn(1), QStringList({"Nombres", "gato", "pescado", "perro", "", "", "", "", ""}));
    // The copy holds the sentence on one line, each line break written as a "~" between spaces,
    // the same word the dialog refuses in a typed sentence.
    EXPECT_EQ(memo("FraseCopia"), "El gato come pescado. ~ El perro come carne. ~ ¿Y tú?");
    // Accepting the dialog marks the project as changed; saving and reopening below brings the
    // flag back to 1.
    EXPECT_EQ(shell::ProjectSaved, 0);

    saveAndReopen("kinds");
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(editor().Frase()->toPlainText(), "El gato come pescado.\nEl perro come carne.\n¿Y tú?");
    EXPECT_EQ(kindColumn(1), QStringList({"Nombres", "gato", "pescado", "perro", "", "", "", "", ""}));
    EXPECT_EQ(kindColumn(2), QStringList({"Verbos", "come", "", "", "", "", "", "", ""}));
    // Only kind 2 was recoloured; kinds 1 and 3 keep their own backgrounds, although kind 3 has
    // neither name nor words.
    EXPECT_EQ(text("M1Color"), "#FF8000");
    EXPECT_EQ(text("M2Color"), "#0000FF");
    EXPECT_EQ(text("S2Color"), "#FFFFFF");
    EXPECT_EQ(text("M3Color"), "#F4EF13");
}

TEST_F(SelPalEditorTest, ACancelledDialogChangesNothingAndLeavesTheProjectSaved)
{
    ASSERT_TRUE(enter("a b c", {{"K", {"a", "b"}}}));
    // Set by hand because the accept above counts as a change; any write by the cancelled dialog
    // would then show as 0.
    shell::ProjectSaved = 1;
    ASSERT_TRUE(runDialog(
        [&](TPonSelPalW &dialog) {
            // Sentence, name and word all differ from the stored ones, so a write-back of any of
            // them would be seen.
            type(dialog, "x y", {{"Z", {"x"}}});
            dialog.PalabraCancelarClick();
        },
        [&] { doubleClick(editor().Frase()->viewport()); }));
    EXPECT_EQ(editor().Frase()->toPlainText(), "a b c");
    EXPECT_EQ(kindColumn(1).mid(0, 3), QStringList({"K", "a", "b"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(SelPalEditorTest, DeletingAWordMovesTheOthersUp)
{
    ASSERT_TRUE(enter("a b c d e", {{"K", {"a", "b", "c", "d", "e"}}}));
    shell::ProjectSaved = 1;
    // Row 0 holds the name, so row 3 is the third word, "c"; after the delete "d" and "e" stand in
    // rows 3 and 4.
    editor().Grupo(1)->setCurrentCell(3, 0);
    part<QAbstractButton>("PalabraBorrar")->click(); // the first kind's delete
    EXPECT_EQ(kindColumn(1), QStringList({"K", "a", "b", "d", "e", "", "", "", ""}));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

} // namespace
