// The movement editor as an author uses it: the board's row and column
// buttons, the cell dialog's choices, the workspace options' groups, what
// marks the project unsaved, and a board saved and reopened unchanged.

#include "blockly_mover_fixture.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

using namespace moverTest;
using testsupport::scriptedDialogs;

namespace {

class MoverEditorTest : public MoverFixture
{};

TEST_F(MoverEditorTest, ANewBoardHasItsStartAndEndAndTheColumnButtonSparesThem)
{
    const QStringList fresh = rowsOf(*m_editor);
    EXPECT_EQ(fresh[2], ".S........");
    EXPECT_EQ(fresh[9], "........E.");
    EXPECT_EQ(board().cell(1, 2), QString::fromUtf8("\u279C"));

    // Column 1's button: every cell but the start becomes an obstacle; again, empty.
    part<QAbstractButton>(mover::ColumnButton(1))->click();
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(rowsOf(*m_editor)[r].mid(1, 1), r == 2 ? "S" : "X") << r;
    EXPECT_EQ(shell::ProjectSaved, 0);
    part<QAbstractButton>(mover::ColumnButton(1))->click();
    EXPECT_EQ(rowsOf(*m_editor), fresh);

    // A row that holds obstacles and empty cells is inverted cell by cell.
    board().setCell(3, 9, "X");
    part<QAbstractButton>(mover::RowButton(9))->click();
    EXPECT_EQ(rowsOf(*m_editor)[9], "XXX.XXXXEX");
}

TEST_F(MoverEditorTest, TheCellDialogKeepsOneStartAndOneEnd)
{
    struct Case
    {
        const char *what;
        int c, r;
        Cell kind;
        QStringList changedRows; // row index: its text afterwards
    };
    const Case cases[] = {
        // A new start elsewhere empties the old one.
        {"start moved", 4, 4, Cell::Start, {"2:..........", "4:....S....."}},
        // The start made empty goes to the first empty cell in column order.
        {"start emptied", 1, 2, Cell::Empty, {"0:S.........", "2:.........."}},
        // The end made an obstacle goes there too, and the old end is "X".
        {"end made obstacle", 8, 9, Cell::Obstacle, {"0:E.........", "9:........X."}},
        // Start on the end cell replaces the end: the board has no end.
        {"start on the end", 8, 9, Cell::Start, {"2:..........", "9:........S."}},
        {"empty cell made obstacle", 0, 0, Cell::Obstacle, {"0:X........."}},
    };
    for (const Case &test : cases) {
        newEditor();
        m_editor->show();
        QStringList expected = rowsOf(*m_editor);
        for (const QString &change : test.changedRows)
            expected[change.section(':', 0, 0).toInt()] = change.section(':', 1);
        shell::ProjectSaved = 1;
        ASSERT_TRUE(setCell(*m_editor, test.c, test.r, test.kind)) << test.what;
        EXPECT_EQ(rowsOf(*m_editor), expected) << test.what;
        EXPECT_EQ(shell::ProjectSaved, 0) << test.what;
    }

    // Cancelled, the dialog changes nothing, not even the saved flag.
    newEditor();
    m_editor->show();
    const QStringList before = rowsOf(*m_editor);
    shell::ProjectSaved = 1;
    ASSERT_TRUE(setCell(*m_editor, 1, 2, Cell::Obstacle, false));
    EXPECT_EQ(rowsOf(*m_editor), before);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(MoverEditorTest, AFullBoardKeepsItsStartWhenItIsEmptied)
{
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (board().cell(c, r).isEmpty())
                board().setCell(c, r, "X");
    const QStringList full = rowsOf(*m_editor);
    ASSERT_TRUE(setCell(*m_editor, 1, 2, Cell::Empty));
    ASSERT_TRUE(setCell(*m_editor, 8, 9, Cell::Obstacle));
    EXPECT_EQ(rowsOf(*m_editor), full);
    // The dialog shows the cell's kind ticked.
    testsupport::RunDialog<TPonBlockly_MoverW>(
        [&] { Q_EMIT board().cellDoubleClicked(9, 8); },
        [](TPonBlockly_MoverW &dialog) {
            EXPECT_TRUE(dialog.find<QRadioButton>("b_fin")->isChecked());
            EXPECT_EQ(dialog.find<QLabel>("Col")->text(), "8");
            EXPECT_EQ(dialog.find<QLabel>("Fil")->text(), "9");
        });
}

TEST_F(MoverEditorTest, WorkspaceOptionsOpenTheirSettingsAndEveryChangeMarksUnsaved)
{
    EXPECT_FALSE(part<QWidget>("_02Fondo")->isEnabled());
    EXPECT_FALSE(part<QWidget>("numMaxBlock")->isEnabled());
    part<QSpinBox>("spacing")->setValue(40);
    shell::ProjectSaved = 1;
    part<QCheckBox>("haiGrid")->click();
    EXPECT_TRUE(part<QWidget>("_02Fondo")->isEnabled());
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Zoom leaves the grid group as it is; the grid's values stay when it closes.
    part<QCheckBox>("haiZoom")->click();
    EXPECT_TRUE(part<QWidget>("_02Fondo")->isEnabled());
    part<QCheckBox>("haiGrid")->click();
    EXPECT_FALSE(part<QWidget>("_02Fondo")->isEnabled());
    EXPECT_EQ(value("spacing"), 40);
    part<QCheckBox>("haiMax")->click();
    EXPECT_TRUE(part<QWidget>("numMaxBlock")->isEnabled());
    EXPECT_EQ(part<QSpinBox>("spacing")->maximum(), 2000);

    // Block texts, options and board settings each mark the project unsaved.
    for (const char *box : {"Hai_if1", "HaiRepeat1", "haiMover0"}) {
        shell::ProjectSaved = 1;
        part<QCheckBox>(box)->click();
        EXPECT_EQ(shell::ProjectSaved, 0) << box;
    }
    shell::ProjectSaved = 1;
    QTest::keyClicks(part<QLineEdit>("eti_f_move"), "x");
    EXPECT_EQ(shell::ProjectSaved, 0);
    shell::ProjectSaved = 1;
    part<QRadioButton>("D2")->click();
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Values set by code leave the flag alone.
    shell::ProjectSaved = 1;
    setText("eti_f_avanza", "Step");
    check("HaiRepeat", true);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(MoverEditorTest, ABoardAndItsTextsComeBackAfterSavingAndOpening)
{
    ASSERT_TRUE(setCell(*m_editor, 5, 2, Cell::End));
    part<QAbstractButton>(mover::ColumnButton(3))->click();
    setText("eti_f_move", "Go #1 @ {a} 50% }");
    setText("EtiquetaComenzar", "Off we go");
    check("Hai_if", true);
    part<QRadioButton>("D3")->setChecked(true);
    const QStringList rows = rowsOf(*m_editor);
    const QString project = m_outside.path() + "/board.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    mover::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    EXPECT_EQ(rowsOf(*m_editor), rows);
    EXPECT_EQ(text("eti_f_move"), "Go #1 @ {a} 50% }");
    // Showing the editor keeps the start caption the project gave it.
    EXPECT_EQ(text("EtiquetaComenzar"), "Off we go");
    EXPECT_TRUE(part<QRadioButton>("D3")->isChecked());
}

} // namespace
