// The number crossword editor: its arithmetic, the board's size changes, the
// press on the board and the cell dialog, and a project saved and reopened.
#include "activities/calculation/numgra/numgra_dialog.h"
#include "activities/calculation/numgra/numgra_editor.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/editor_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace ng = activities::numgra;

namespace {

// Each item list alternates numbers and operators, and the result is compared as text, so both the
// value and the way it is written are checked.
TEST(NumberCrosswordArithmetic, LinesAreComputedAsTheBoardWritesThem)
{
    struct Case
    {
        QStringList items;
        QString result;
    };
    // "^" binds before "/" and "*", which group from the left: 12 / 2 ^ 2 is 12 / 4 = 3, while 8 /
    // 2 * 3 is 4 * 3 = 12. A minus sign inside an item belongs to the number, so -2 ^ 2 is 4. 0 *
    // -3 gives a negative zero in floating point, yet its text must be "0".
    const Case cases[] = {
        {{"2", "*", "3", "*", "4", "+", "1"}, "25"},
        {{"10", "-", "2", "-", "3", "+", "1"}, "6"},
        {{"8", "/", "2", "*", "3"}, "12"},
        // Powers group from the left.
        {{"2", "^", "3", "^", "2"}, "64"},
        {{"2", "^", "-1"}, "0.5"},
        {{"7", "/", "2"}, "3.5"},
        // Every intermediate result goes through its text of 15 digits.
        {{"1", "/", "3", "*", "3"}, "0.999999999999999"},
        {{"7", "/", "3"}, "2.33333333333333"},
        {{"10", "*", "7", "/", "3"}, "23.3333333333333"},
        {{"12", "/", "2", "^", "2"}, "3"},
        {{"-2", "^", "2"}, "4"},
        {{"3", "-", "-4"}, "7"},
        {{"5", "^", "0"}, "1"},
        {{"0", "*", "-3"}, "0"},
    };
    for (const Case &c : cases) {
        const std::optional<double> value = ng::EvaluateOperations(c.items);
        // The assertion must come before the value is read, since an empty optional may not be
        // dereferenced.
        ASSERT_TRUE(value) << qPrintable(c.items.join(' '));
        EXPECT_EQ(ng::NumberText(*value), c.result) << qPrintable(c.items.join(' '));
    }
    // A line that cannot be computed has no value; none of these loops.
    const QStringList refused[] = {{"4", "/", "0"},      {"0", "^", "-1"}, {"9999", "^", "9999"},
                                   {"1", "%", "2"},      {"1", "+", "x"},  {"1", "+"},
                                   {"2", "^", "3", "?", "1"}};
    // Besides the zero divisor, 0 ^ -1 and 9999 ^ 9999 have no finite double. The others hold an
    // unknown sign, a word or a missing operand; the last starts with a valid 2 ^ 3 but is refused
    // as a whole.
    for (const QStringList &items : refused)
        EXPECT_FALSE(ng::EvaluateOperations(items)) << qPrintable(items.join(' '));
}

// The helpers take the column first and the row second. Changes made through press go the author's
// way, from a mouse press to the dialog's accept or cancel, while tests that write into the grids
// directly must redraw the board themselves.
class NumGraEditorTest : public testsupport::EditorFixture
{
protected:
    NumGraEditorTest()
        : EditorFixture(QStringLiteral("NUMGRA"))
    {}
    activities::TANumGraW &editor() { return editorAs<activities::TANumGraW>(); }
    QString cell(int c, int r) { return editor().Chivata()->cell(c, r); }
    // "S" marks an asked cell, "N" a shown one and ":" a void one; a result cell has an empty
    // flag.
    QString flag(int c, int r) { return editor().Mostrar()->cell(c, r); }
    // The centre of cell (c, r) on the board's picture.
    QPoint centre(int c, int r)
    {
        return {activities::TANumGraW::Origin + activities::TANumGraW::Pitch * c + 17,
                activities::TANumGraW::Origin + activities::TANumGraW::Pitch * r + 17};
    }
    // Presses cell (c, r) and runs script in the dialog; false when none opened.
    bool press(int c, int r, const std::function<void(activities::TPonNumGraW &)> &script)
    {
        // The script has to close the dialog itself. A refused accept leaves it open, so scripts
        // that expect a refusal end with a cancel.
        return testsupport::RunDialog<activities::TPonNumGraW>(
            [&] { editor().baseMouseDown(centre(c, r).x(), centre(c, r).y()); }, script);
    }
    void setNumber(int c, int r, const QString &text)
    {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(press(c, r, [&](activities::TPonNumGraW &dialog) {
            dialog.Edit1()->setText(text);
            dialog.PalabraAceptarClick();
        }));
    }
    void setOperator(int c, int r, int item)
    {
        ASSERT_TRUE(press(c, r, [&](activities::TPonNumGraW &dialog) {
            // Items 0 to 4 stand for +, -, *, / and ^ in that order.
            dialog.RadioGroup1()->setItemIndex(item);
            dialog.PalabraAceptarClick();
        }));
    }
    void show()
    {
        m_editor->show();
        QCoreApplication::processEvents();
    }
};

TEST_F(NumGraEditorTest, ANewBoardReadsZeroPlusZeroAndAsksItsNumbers)
{
    show();
    EXPECT_EQ(value("subeFilas"), 4);
    EXPECT_EQ(value("tamaMensaxe"), 10);
    // Indexed by row and then column, the reverse of cell(c, r). On a board of size 4 the numbers
    // sit where both indexes are even, the voids where both are odd, and row 3 and column 3 take
    // the results.
    const char *rows[4][4] = {{"0", "+", "0", "0"}, {"+", ":", "+", ":"},
                              {"0", "+", "0", "0"}, {"0", ":", "0", ":"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(cell(c, r), QString::fromLatin1(rows[r][c])) << c << "," << r;
    // Mode 0 asks the four numbers and shows the operators; results carry no flag.
    EXPECT_EQ(flag(0, 0), "S");
    EXPECT_EQ(flag(2, 2), "S");
    EXPECT_EQ(flag(1, 0), "N");
    EXPECT_EQ(flag(3, 0), "");
    EXPECT_EQ(flag(1, 1), ":");
    EXPECT_TRUE(part<QWidget>("operacions")->isHidden());
    // Mode 1 swaps the two kinds: the operators become asked, the numbers shown, and the operator
    // boxes appear.
    pick("PNumSol", 1);
    EXPECT_EQ(flag(0, 0), "N");
    EXPECT_EQ(flag(1, 0), "S");
    EXPECT_FALSE(part<QWidget>("operacions")->isHidden());
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(NumGraEditorTest, TheBoardGrowsAndShrinksOnlyWhileShown)
{
    // While hidden (a project being restored) the size alone changes.
    QStringList before;
    // k runs over the whole grid row by row, not only the visible board, so a change beyond the
    // current size would be noticed too.
    for (int k = 0; k < ng::GridSize * ng::GridSize; ++k)
        before << cell(k % ng::GridSize, k / ng::GridSize);
    setValue("subeFilas", 6);
    for (int k = 0; k < ng::GridSize * ng::GridSize; ++k)
        EXPECT_EQ(cell(k % ng::GridSize, k / ng::GridSize), before[k]) << k;
    setValue("subeFilas", 4);
    show();
    editor().Chivata()->setCell(0, 0, "3");
    editor().Chivata()->setCell(2, 0, "4");
    // Writing to the grid computes nothing; the redraw brings the result 3 + 4 = 7 into column 3.
    editor().DrawBoard();
    EXPECT_EQ(cell(3, 0), "7");

    // Set to saved first, so that the 0 read below can only come from the typed size.
    shell::ProjectSaved = 1;
    typeValue("subeFilas", 6);
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The former results in row and column 3 become "+" operators.
    for (int k : {0, 2}) {
        EXPECT_EQ(cell(k, 3), "+") << k;
        EXPECT_EQ(cell(3, k), "+") << k;
    }
    EXPECT_EQ(cell(4, 0), "0");
    EXPECT_EQ(cell(5, 0), "7"); // 3 + 4 + 0
    // Column 0 now adds 3 + 0 + 0, and its result has moved from row 3 to row 5.
    EXPECT_EQ(cell(0, 5), "3");

    // These two differ from "+" so that the shrink can be seen to reset the operators that stay on
    // the board.
    editor().Chivata()->setCell(0, 1, "*");
    editor().Chivata()->setCell(1, 0, "-");
    setValue("subeFilas", 4);
    EXPECT_EQ(cell(0, 1), "+");
    EXPECT_EQ(cell(1, 0), "+");
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(cell(4, k), "") << k;
        EXPECT_EQ(cell(k, 5), "") << k;
    }
    // Back to 3 + 4: had the "-" survived, the result would be -1.
    EXPECT_EQ(cell(3, 0), "7");
    // An odd size is lowered to the even one below.
    setValue("subeFilas", 7);
    EXPECT_EQ(value("subeFilas"), 6);
}

TEST_F(NumGraEditorTest, APressOnAVoidOrResultCellOrOutsideOpensNothingAndChangesNothing)
{
    show();
    // One void cell, one result at the end of a row, one at the foot of a column, then two points
    // outside the cells.
    for (const QPoint &at : {centre(1, 1), centre(3, 0), centre(0, 3), QPoint(400, 400), QPoint(2, 2)}) {
        shell::ProjectSaved = 1;
        // A dialog would meet no scripted answer and fail the test.
        pressAt(part<QWidget>("base"), at);
        EXPECT_EQ(editor().selectedCell(), QPoint(99, 99));
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

TEST_F(NumGraEditorTest, TheCellDialogWritesNumbersAndOperators)
{
    show();
    // "Fil" carries the column and "Col" the row.
    EXPECT_TRUE(press(2, 1, [](activities::TPonNumGraW &dialog) {
        EXPECT_EQ(dialog.find<QLabel>("Fil")->text(), "2");
        EXPECT_EQ(dialog.find<QLabel>("Col")->text(), "1");
        EXPECT_FALSE(dialog.Edit1()->isEnabled());
        EXPECT_TRUE(dialog.RadioGroup1()->isEnabled());
        EXPECT_TRUE(dialog.CeldaOculta()->isHidden());
        dialog.PalabraCancelarClick();
    }));
    // The number is stored in its plain form, without leading zeros or blanks, and the results
    // follow at once: 12 + 12 = 24.
    setNumber(0, 0, "0012");
    EXPECT_EQ(cell(0, 0), "12");
    setNumber(2, 0, " 12");
    EXPECT_EQ(cell(2, 0), "12");
    EXPECT_EQ(cell(3, 0), "24");

    // Not a whole number: reported, nothing written, the dialog stays open.
    EXPECT_TRUE(press(0, 0, [](activities::TPonNumGraW &dialog) {
        dialog.Edit1()->setText("abc");
        dialog.PalabraAceptarClick();
        EXPECT_FALSE(dialog.closeResult());
        EXPECT_EQ(dialog.Edit1()->text(), "abc");
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_EQ(cell(0, 0), "12");

    // No "/" before a 0, and "^" ticks its box.
    setNumber(2, 2, "0");
    EXPECT_TRUE(press(1, 2, [](activities::TPonNumGraW &dialog) {
        dialog.RadioGroup1()->setItemIndex(3);
        dialog.PalabraAceptarClick();
        EXPECT_FALSE(dialog.closeResult());
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).last(), shell::UiText("DivisionCero"));
    EXPECT_EQ(cell(1, 2), "+");
    setNumber(2, 2, "5");
    setOperator(1, 2, 3);
    EXPECT_EQ(cell(1, 2), "/");
    // Unticked beforehand, so that the tick found below must come from accepting "^" in the
    // dialog.
    check("elevado", false);
    setOperator(0, 1, 4);
    EXPECT_EQ(cell(0, 1), "^");
    EXPECT_TRUE(checked("elevado"));

    // Cancel after a change writes nothing.
    EXPECT_TRUE(press(0, 0, [](activities::TPonNumGraW &dialog) {
        dialog.Edit1()->setText("77");
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(cell(0, 0), "12");
}

TEST_F(NumGraEditorTest, ChosenCellsAreAskedOnlyInTheThirdMode)
{
    show();
    choose("PNumSol", 2);
    // The handler is called explicitly after the choice; in this mode it leaves the flags as they
    // were, so the four numbers are still asked.
    editor().PNumSolClick();
    EXPECT_EQ(flag(0, 0), "S"); // mode 0's flags stay
    EXPECT_TRUE(press(1, 0, [](activities::TPonNumGraW &dialog) {
        EXPECT_FALSE(dialog.CeldaOculta()->isHidden());
        dialog.CeldaOculta()->setChecked(true);
        dialog.RadioGroup1()->setItemIndex(2);
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(flag(1, 0), "S");
    // The box opens ticked because the cell's flag is "S"; accepting it unticked turns the flag to
    // "N".
    EXPECT_TRUE(press(0, 0, [](activities::TPonNumGraW &dialog) {
        EXPECT_TRUE(dialog.CeldaOculta()->isChecked());
        dialog.CeldaOculta()->setChecked(false);
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(flag(0, 0), "N");
    // Four numbers were asked at first; the operator at (1, 0) was added and the number at (0, 0)
    // taken away, which leaves four.
    EXPECT_EQ(ng::AskedCellCount(*m_editor), 4);
}

TEST_F(NumGraEditorTest, TheAuthorsChangesOfTheBoardsLookMarkItUnsaved)
{
    show();
    const std::pair<const char *, std::function<void()>> edits[] = {
        {"operator box", [&] { part<QCheckBox>("elevado")->click(); }},
        {"label", [&] { QTest::keyClicks(part<QLineEdit>("multiplicaText"), "x"); }},
        {"cell width", [&] { QTest::keyClick(part<QSpinBox>("anchoCelda"), Qt::Key_Up); }},
        {"gradient", [&] { part<formkit::SpeedButton>("Ima_degradadoNon")->click(); }},
    };
    for (const auto &[what, edit] : edits) {
        // Reset before each edit, otherwise the first one would hide any later edit that fails to
        // mark the project.
        shell::ProjectSaved = 1;
        edit();
        EXPECT_EQ(shell::ProjectSaved, 0) << what;
    }
    // Showing the editor again keeps the author's start caption.
    setText("EtiquetaComenzar", "Go!");
    m_editor->hide();
    m_editor->show();
    EXPECT_EQ(text("EtiquetaComenzar"), "Go!");
}

TEST_F(NumGraEditorTest, ASavedBoardReopensWithEveryValue)
{
    // The editor has to be visible before the size changes, since a hidden one changes the size
    // without filling in the new cells.
    show();
    setValue("subeFilas", 6);
    choose("PNumSol", 2);
    editor().PNumSolClick();
    // The numbers go in before the operators, because "/" is refused while the number after it is
    // 0.
    setNumber(0, 0, "-7");
    setNumber(2, 0, "2");
    setNumber(4, 0, "2");
    setOperator(1, 0, 3);
    ASSERT_TRUE(press(3, 0, [](activities::TPonNumGraW &dialog) {
        dialog.CeldaOculta()->setChecked(true);
        dialog.RadioGroup1()->setItemIndex(4);
        dialog.PalabraAceptarClick();
    }));
    // The power comes first: 2 ^ 2 = 4, then -7 / 4 = -1.75.
    EXPECT_EQ(cell(5, 0), "-1.75"); // -7 / 2 ^ 2
    setText("multiplicaText", "\u00d7");
    setText("divideText", ":");
    part<formkit::SpeedButton>("Ima_degradadoLineal")->click();
    part<formkit::SpeedButton>("esquinaRecta")->click();
    part<formkit::ColorButton>("corSol")->setButtonColor(0x00FF00);
    setValue("anchoCelda", 52);
    const QString sound = this->sound("ok.mp3");
    setText("felicitacionAudioMP3", sound);

    const QString project = outside("board.plx");
    // The answer to the file dialog is queued before the save that asks for it.
    scriptedDialogs().answerFile(project, "Gravar");
    shell::OperationsOf(*shell::FindActivityType("NUMGRA")).saveProjectMedia(*m_editor, QString());
    EXPECT_EQ(shell::ProjectSaved, 1);
    // The sound's path is named separately because it changes on the way: after reopening it ends
    // in the project's own sound folder, as the next check shows.
    ASSERT_TRUE(reopenWithSameValues(project, {"felicitacionAudioMP3"}));
    EXPECT_TRUE(text("felicitacionAudioMP3").endsWith("/numGraSon/ok.mp3"));
    show();
    EXPECT_EQ(cell(3, 0), "^");
    EXPECT_EQ(flag(3, 0), "S");
    EXPECT_EQ(value("subeFilas"), 6);
    // The chosen button of the gradient group is the one that is not flat.
    EXPECT_FALSE(part<formkit::SpeedButton>("Ima_degradadoLineal")->isFlat());
    EXPECT_TRUE(part<formkit::SpeedButton>("Ima_degradadoRadial")->isFlat());
}

} // namespace
