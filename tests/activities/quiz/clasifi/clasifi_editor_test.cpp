// The classification editor: deleting groups and items, the two dialogs on
// the grids, its own time-out choice, and a project saved and reopened with
// every value back.
#include "activities/quiz/clasifi/clasifi_dialogs.h"
#include "clasifi_fixture.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "support/dialog_commands.h"

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>

using clasifitest::Group;
using clasifitest::Item;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace cl = activities::clasifi;

namespace {

// Works on the editor's two grids as a user does: choosing a row, clicking a delete button, or
// double-clicking a cell to reach a dialog. Results are read from the grid cells, and
// shell::ProjectSaved tells whether the step counted as a change.
class ClasifiEditorTest : public clasifitest::ClasifiFixture
{
protected:
    // Runs the dialog of the grid's double click with step on it.
    template<class Dialog>
    void withDialog(const std::function<void(Dialog &)> &step)
    {
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<Dialog *>();
            EXPECT_TRUE(dialog);
            if (dialog)
                step(*dialog);
            // The window ends with the result the dialog closed with. A dialog that is missing, or
            // that the step left open, counts as rejected.
            return int(dialog && dialog->closeResult() ? *dialog->closeResult()
                                                       : QDialog::Rejected);
        });
    }
};

TEST_F(ClasifiEditorTest, DeletingAGroupMovesTheLaterGroupsWholeWithTheirItems)
{
    // The groups and items to start from, the group row to delete, and the group numbers the items
    // must hold afterwards.
    struct Case
    {
        const char *what;
        QList<int> groupRows;
        QList<int> itemGroups; // the group row of each item, in item rows 1, 2, ...
        int deleted;
        bool refused;
        QList<int> expectedItemGroups;
    };
    // In the third case group 3 moves up to row 2, so items of groups 1, 3, 3 become 1, 2, 2. In
    // the last one items 1 and 3 still name group 2, so the deletion is refused and the numbers
    // stay 2, 1, 2.
    const Case cases[] = {
        {"group 5 of 6, no items", {1, 2, 3, 4, 5, 6}, {}, 5, false, {}},
        {"group 6 of 6", {1, 2, 3, 4, 5, 6}, {}, 6, false, {}},
        {"group 2 of 3, items of 1 and 3", {1, 2, 3}, {1, 3, 3}, 2, false, {1, 2, 2}},
        {"a group still named by two items", {1, 2, 3}, {2, 1, 2}, 2, true, {2, 1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Rows left by the case before are emptied first, since the cases share one editor.
        for (int row = 1; row <= cl::LastGroupRow; ++row)
            setGroup(row, {});
        for (int row = 1; row <= cl::LastItemRow; ++row)
            setItem(row, {});
        // Each cell except the plain number carries its row in its text, so a cell that stays
        // behind while the rest of its group moves is noticed.
        for (const int row : c.groupRows)
            setGroup(row, {QStringLiteral("G%1").arg(row), QStringLiteral("/p/g%1.png").arg(row),
                           QStringLiteral("/s/g%1.mp3").arg(row),
                           QStringLiteral("/s/g%1.ogg").arg(row), QStringLiteral("alt %1").arg(row)});
        for (int k = 0; k < c.itemGroups.size(); ++k)
            setItem(k + 1, {QString::number(c.itemGroups[k]), QStringLiteral("item %1").arg(k)});
        QList<QStringList> before;
        // Row 0 is stored as well, so that an index in this list equals the grid row.
        for (int row = 0; row <= cl::LastGroupRow; ++row)
            before << groupCells(row);
        // Set to saved first, so that a deletion shows as a change to 0 and a refusal as no
        // change.
        shell::ProjectSaved = 1;
        scriptedDialogs().clearAsked();

        groups().setCurrentCell(c.deleted, 0);
        click("PalabraBorrar");

        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), c.refused ? 1 : 0);
        EXPECT_EQ(shell::ProjectSaved, c.refused ? 1 : 0);
        // Rows above the deleted one stay, later rows take the content of the next, and the last
        // row has nothing to take and becomes empty. Deleting 5 puts G6 in row 5 and leaves row 6
        // blank.
        for (int row = 1; row <= cl::LastGroupRow; ++row) {
            QStringList expected;
            if (c.refused || row < c.deleted)
                expected = before[row];
            else if (row < cl::LastGroupRow)
                expected = before[row + 1];
            else
                expected = QStringList(cl::GroupColumns, QString());
            // Column 0 is the row's own number and does not travel with the group.
            expected[0] = QString::number(row);
            EXPECT_EQ(groupCells(row), expected) << row;
        }
        for (int k = 0; k < c.expectedItemGroups.size(); ++k)
            EXPECT_EQ(items().cell(cl::ItemGroup, k + 1), QString::number(c.expectedItemGroups[k]));
    }
}

TEST_F(ClasifiEditorTest, DeletingAnItemMovesTheLaterRowsUp)
{
    setGroup(1, {"A"});
    // Fills all ten columns, so a column forgotten while moving rows would show.
    for (int row = 1; row <= 3; ++row)
        setItem(row, {"1", QStringLiteral("item %1").arg(row), "", "", "", "own error",
                      "/v/a.mp4", "/v/a.ogv", "alt", "info"});
    const QStringList third = itemCells(3);
    items().setCurrentCell(2, 0);
    shell::ProjectSaved = 1;
    click("PalBorr1");
    EXPECT_EQ(itemCells(2), third);
    // The last filled row must be emptied after its content moves up, or item 3 would appear
    // twice.
    EXPECT_EQ(itemCells(3), QStringList(cl::ItemColumns, QString()));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(ClasifiEditorTest, TheItemDialogOpensOnItsTargetRow)
{
    struct Case
    {
        int filledItems;
        int clicked;
        int target;
    };
    // With three items, a click on row 10 goes to row 4, the first free one, and so does a click
    // on the heading row 0. A click on filled row 2 stays there, and with no items a click on row
    // 5 goes to row 1.
    for (const Case c : {Case{3, 10, 4}, Case{3, 2, 2}, Case{0, 5, 1}, Case{3, 0, 4}}) {
        for (int row = 1; row <= cl::LastItemRow; ++row)
            setItem(row, {});
        for (int row = 1; row <= c.filledItems; ++row)
            setItem(row, {"1", QStringLiteral("item %1").arg(row)});
        activities::TPonClaImaW dialog(editor());
        dialog.open(c.clicked);
        EXPECT_EQ(dialog.TargetRow, c.target) << c.filledItems << " " << c.clicked;
        // On a free row this expects an empty field, so text from another row must not show.
        EXPECT_EQ(dialog.find<QLineEdit>("DPal1")->text(), items().cell(cl::ItemText, c.target));
    }
}

TEST_F(ClasifiEditorTest, TheItemDialogListsTheGroupsAndStoresEveryStep)
{
    // Row 2 is left empty so that position and number differ: the second entry of the list is
    // group 3.
    setGroup(1, {"A"});
    setGroup(3, {"C"});
    setItem(1, {"1", "first"});
    shell::ProjectSaved = 1;
    items().setCurrentCell(1, 0);
    withDialog<activities::TPonClaImaW>([&](activities::TPonClaImaW &dialog) {
        auto *list = dialog.find<QComboBox>("ComboNum");
        QStringList entries;
        for (int k = 0; k < list->count(); ++k)
            entries << list->itemText(k);
        EXPECT_EQ(entries, (QStringList{"1.- A", "3.- C"}));
        EXPECT_EQ(list->currentIndex(), 0);
        // Next stores row 1 and shows the empty row 2 with no group chosen.
        dialog.find<QLineEdit>("DPal1")->setText("changed");
        dialog.SpeedButton3Click();
        EXPECT_EQ(dialog.TargetRow, 2);
        EXPECT_EQ(list->currentIndex(), -1);
        list->setCurrentIndex(1);
        dialog.find<QLineEdit>("DPal1")->setText("second");
        dialog.find<QPlainTextEdit>("info")->setPlainText("two\nlines");
        // Row 1 was stored by the step to the next row, so cancelling can drop only what was typed
        // for row 2.
        dialog.PalabraCancelarClick();
    });
    testsupport::DoubleClickCell(items(), 1, 0);
    EXPECT_EQ(items().cell(cl::ItemText, 1), "changed") << "kept after cancel";
    EXPECT_EQ(shell::ProjectSaved, 0) << "a stored change is never lost without a question";
    EXPECT_TRUE(items().cell(cl::ItemText, 2).isEmpty()) << "cancel stores nothing";

    // Row 2 is still free after the cancel, so the dialog opens on it again.
    items().setCurrentCell(2, 0);
    withDialog<activities::TPonClaImaW>([&](activities::TPonClaImaW &dialog) {
        EXPECT_EQ(dialog.TargetRow, 2);
        dialog.find<QComboBox>("ComboNum")->setCurrentIndex(1);
        dialog.find<QLineEdit>("DPal1")->setText("second");
        dialog.find<QPlainTextEdit>("info")->setPlainText("two\nlines ");
        dialog.PalabraAceptarClick();
    });
    testsupport::DoubleClickCell(items(), 2, 0);
    // The cell holds the group's row number, not its position in the list: entry 1 is "3.- C", so
    // 3 is stored.
    EXPECT_EQ(items().cell(cl::ItemGroup, 2), "3");
    // The line break is dropped without a space in its place, and the space at the end goes as
    // well.
    EXPECT_EQ(items().cell(cl::ItemInfo, 2), "twolines");

    // Next on the last row stores it and stays.
    activities::TPonClaImaW last(editor());
    last.TargetRow = cl::LastItemRow;
    // Shows the last row before anything is typed, because TargetRow was set directly and not
    // through open().
    last.ShowRow();
    last.find<QLineEdit>("DPal1")->setText("forty-nine");
    last.SpeedButton3Click();
    EXPECT_EQ(last.TargetRow, cl::LastItemRow);
    EXPECT_EQ(items().cell(cl::ItemText, cl::LastItemRow), "forty-nine");
}

TEST_F(ClasifiEditorTest, TheGroupDialogStoresOnEveryStepAndShowsTheItemGrid)
{
    EXPECT_TRUE(part<QWidget>("PanelPalabras")->isHidden()) << "no group yet";
    // Rows 1 to 4 are empty, yet the group must be stored in row 5: this dialog keeps to the
    // chosen row, while the item dialog goes to the first free one.
    groups().setCurrentCell(5, 0);
    withDialog<activities::TPonClasifiW>([&](activities::TPonClasifiW &dialog) {
        dialog.find<QLineEdit>("DPal1")->setText("Fifth");
        dialog.SpeedButton3Click();
        // The step moves the grid's own current row, which is where the dialog's position can be
        // read.
        EXPECT_EQ(groups().currentRow(), 6);
        dialog.find<QLineEdit>("DPal1")->setText("Sixth");
        dialog.SpeedButton3Click(); // stores row 6 and stays there
        EXPECT_EQ(groups().currentRow(), 6);
        dialog.find<QPlainTextEdit>("Alttxt1")->setPlainText(" two\nlines ");
        dialog.PalabraAceptarClick();
    });
    testsupport::DoubleClickCell(groups(), 5, 0);
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(groups().cell(cl::GroupName, 5), "Fifth");
    EXPECT_EQ(groups().cell(cl::GroupName, 6), "Sixth");
    // The description was typed after the last step, so it is the accept button that stores it.
    // Outer spaces and the line break are removed.
    EXPECT_EQ(groups().cell(cl::GroupAlt, 6), "twolines");
    EXPECT_FALSE(part<QWidget>("PanelPalabras")->isHidden());

    // A group emptied but for its description is no group: the item grid goes.
    for (const int row : {5, 6}) {
        groups().setCurrentCell(row, 0);
        withDialog<activities::TPonClasifiW>([&](activities::TPonClasifiW &dialog) {
            dialog.find<QLineEdit>("DPal1")->clear();
            dialog.find<QPlainTextEdit>("Alttxt1")->setPlainText("only a description");
            dialog.PalabraAceptarClick();
        });
        testsupport::DoubleClickCell(groups(), row, 0);
    }
    EXPECT_TRUE(part<QWidget>("PanelPalabras")->isHidden());
    // Both rows still hold a description, which alone does not make a group.
    EXPECT_TRUE(cl::GroupRows(*m_editor).isEmpty());
}

// The editor's own choice has two entries with the first one selected, and sits inside GroupTempo.
// The shared PanelOpcionTempo must not exist beside it.
TEST_F(ClasifiEditorTest, ItsOwnTimeOutChoiceStandsInTheSharedOnesPlace)
{
    auto *own = part<formkit::RadioGroup>("PanelTempo2");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->count(), 2);
    EXPECT_EQ(own->itemIndex(), 0);
    EXPECT_FALSE(m_editor->findComponent("PanelOpcionTempo"));
    EXPECT_TRUE(part<QWidget>("GroupTempo")->isAncestorOf(own));
}

TEST_F(ClasifiEditorTest, ShowingTheEditorKeepsTheStartCaption)
{
    setText("EtiquetaComenzar", "Go on!");
    // Runs after the caption is set, so a show handler that writes the default caption over the
    // author's would be caught.
    editor().FormShow();
    EXPECT_EQ(text("EtiquetaComenzar"), "Go on!");
}

TEST_F(ClasifiEditorTest, SavingAndReopeningGivesEveryValueBack)
{
    // Quotes, a backslash, percent and accented letters go into names, descriptions and messages,
    // and must come back unchanged.
    const QString odd = QStringLiteral("#@}{%\"'\\ ¿Ñ");
    setGroup(1, {"Animals " + odd, picture("cat.png", 40, 30), file("cat.mp3", "ID3 cat"),
                 file("cat.ogg", "OggS cat"), "A cat " + odd});
    // Row 2 stays empty: the gap must survive, or the item naming group 3 would point to the wrong
    // row.
    setGroup(3, {"Plants"});
    setItem(1, {"1", "Dog " + odd, picture("dog.png", 30, 20), file("dog.mp3", "ID3 dog"), "",
                "Not a plant " + odd, file("dog.mp4", "mp4"), file("dog.ogv", "ogv"), "a dog",
                "info " + odd});
    setItem(2, {"3", "Tree"});
    // An unfinished item, with a sound but no group and an empty row above it, must be kept in its
    // place too.
    setItem(4, {"", "no group", "", "", file("lost.ogg", "OggS lost")});
    part<formkit::RadioGroup>("PanelTempo2")->setItemIndex(1);
    part<QComboBox>("borderNormal")->setCurrentIndex(3);
    part<QSpinBox>("anchoI")->setValue(120);
    part<formkit::SpeedButton>("sombra01")->setFlat(false);
    part<formkit::SpeedButton>("sombraIn1")->setFlat(true);
    setText("EtiquetaComenzar", "Start " + odd);

    const QString project = m_outside.path() + "/classes.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    cl::SaveProjectMedia(*m_editor, QString());
    QMap<QString, QString> before;
    // The two grids are left out because their media paths change on reopening; their cells are
    // compared one by one below.
    for (const auto &component : m_editor->components())
        if (component.name != "panelCriterios" && component.name != "PanelPalabras")
            before.insert(component.name, formkit::storedValue(component));
    QList<QStringList> groupRows, itemRows;
    for (int row = 1; row <= cl::LastGroupRow; ++row)
        groupRows << groupCells(row);
    for (int row = 1; row <= cl::LastItemRow; ++row)
        itemRows << itemCells(row);

    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    for (const auto &component : m_editor->components()) {
        if (before.contains(component.name)) {
            EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
                << qPrintable(component.name);
        }
    }
    // Compares one row before and after. Media cells are compared by file name, since the files
    // lie elsewhere after reopening, and a path that is not empty must lead to an existing file.
    // The lists are taken by value because their media cells are overwritten here.
    auto sameCells = [](QStringList reopened, QStringList saved, const QList<int> &media) {
        for (const int column : media) {
            if (!reopened[column].isEmpty()) {
                EXPECT_TRUE(QFileInfo::exists(reopened[column])) << qPrintable(reopened[column]);
            }
            reopened[column] = QFileInfo(reopened[column]).fileName();
            saved[column] = QFileInfo(saved[column]).fileName();
        }
        EXPECT_EQ(reopened, saved);
    };
    // The saved lists begin with grid row 1, hence row - 1. Columns 2 to 4 hold the picture and
    // the two sounds; for items, 6 and 7 add the videos, and column 5 between them is the error
    // text.
    for (int row = 1; row <= cl::LastGroupRow; ++row)
        sameCells(groupCells(row), groupRows[row - 1], {2, 3, 4});
    for (int row = 1; row <= cl::LastItemRow; ++row)
        sameCells(itemCells(row), itemRows[row - 1], {2, 3, 4, 6, 7});
    EXPECT_FALSE(part<QWidget>("PanelPalabras")->isHidden());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
