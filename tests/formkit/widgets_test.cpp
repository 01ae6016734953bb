/*
 * Drives the formkit controls through their public calls and reads the outcome back from Qt
 * itself: palette entries, tab texts, the selection, or pixels grabbed from the drawn widget.
 * Controls that open a dialog get their answers from a DialogScript filled before the click, which
 * also records what the dialog was asked. Signal spies tell real changes from repeated values, so
 * where a spy is created decides which earlier settings it leaves out. The tests share no widgets;
 * each builds its own.
 */
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace formkit;
using testsupport::Ask;
using testsupport::DialogScript;

// The two directions are checked separately, so an error made in both cannot cancel out. In
// 0x0080FF the low byte FF is red, 80 is green and the high byte 00 is blue.
TEST(Colors, ConvertBetweenLibraryValuesAndQColor)
{
    EXPECT_EQ(toQColor(0x0080FF), QColor(0xFF, 0x80, 0x00)); // red in the lowest byte
    EXPECT_EQ(fromQColor(QColor(0xFF, 0x80, 0x00)), 0x0080FF);
    // The top byte is dropped: 0x12345678 keeps 0x345678.
    EXPECT_EQ(colorToRgb(0x12345678), 0x345678); // only 24 bits count
    EXPECT_EQ(colorToRgb(ColorBtnFace),
              fromQColor(QApplication::palette().color(QPalette::Button)));
    // Named colours are looked up in the application palette, so the expected value is read from
    // there too. The window text colour is matched against QPalette::Text, not
    // QPalette::WindowText.
    EXPECT_EQ(colorToRgb(ColorWindowText),
              fromQColor(QApplication::palette().color(QPalette::Text)));
}

TEST(ColorButton, AClickAsksForAColourAndTakesIt)
{
    DialogScript script;
    // Answers are used up in order: the first click gets green, the second gets nullopt, which is
    // a cancelled dialog.
    script->answerColor(0x00FF00).answerColor(std::nullopt);
    ColorButton button;
    button.setButtonColor(0x0000FF);
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    // Starts at a value that is no colour, so a handler that never ran would fail the check below.
    int colourSeenByClickHandler = -1;
    // The handler must already see the newly chosen colour, so the dialog has to be finished and
    // the colour stored before clicked is emitted.
    QObject::connect(&button, &QToolButton::clicked,
                     [&] { colourSeenByClickHandler = button.buttonColor(); });

    button.click();
    EXPECT_EQ(button.buttonColor(), 0x00FF00);
    EXPECT_EQ(colourSeenByClickHandler, 0x00FF00);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 0x00FF00);
    // The dialog is offered the button's current colour, recorded as decimal text: 0x0000FF gives
    // "255".
    EXPECT_EQ(script->texts(Ask::Color), QStringList{QString::number(0x0000FF)});

    button.click(); // cancelled: the colour stays, the click handler still runs
    EXPECT_EQ(button.buttonColor(), 0x00FF00);
    EXPECT_EQ(changed.size(), 1);

    button.setButtonColor(0x00FF00); // same value: no change
    EXPECT_EQ(changed.size(), 1);
}

TEST(ColorButton, PaintsItsColourAsASwatch)
{
    ColorButton button;
    button.resize(60, 30);
    button.setButtonColor(0x0000FF); // pure red
    // The grab draws the widget without showing it. Pixel (30, 15) is the middle of the 60 by 30
    // button, away from its frame.
    const QImage shot = button.grab().toImage();
    EXPECT_EQ(shot.pixelColor(30, 15), QColor(255, 0, 0));
    button.setButtonColor(0xFF0000); // pure blue
    EXPECT_EQ(button.grab().toImage().pixelColor(30, 15), QColor(0, 0, 255));
}

TEST(Shape, FillsWithItsBrushInsideItsPen)
{
    Shape shape;
    shape.resize(40, 20);
    shape.setBrushColor(0x00FF00);
    shape.setPenColor(0x0000FF);
    shape.setPenWidth(3);
    QImage shot = shape.grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 10), QColor(0, 255, 0));
    // With a pen 3 wide the border covers columns 0 to 2, so column 1 is pen colour.
    EXPECT_EQ(shot.pixelColor(1, 10), QColor(255, 0, 0));
    // Zero must mean no outline at all. A QPen of width 0 still draws a line one pixel wide, so
    // the corner pixel would show the pen if the width were simply passed on.
    shape.setPenWidth(0);
    shot = shape.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0, 255, 0));
}

TEST(RadioGroup, TheIndexFollowsCodeAndClicksAndEachChangeRunsTheClickHandler)
{
    RadioGroup group;
    QSignalSpy clicked(&group, &RadioGroup::clicked);
    group.setItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(group.count(), 3);

    group.setItemIndex(1);
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_TRUE(group.button(1)->isChecked());
    group.setItemIndex(1); // no change, no click
    EXPECT_EQ(clicked.size(), 1);

    QTest::mouseClick(group.button(2), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(clicked.size(), 2);
    // Qt emits a button's own clicked signal even when it is already checked, so the group has to
    // compare indexes before it signals.
    QTest::mouseClick(group.button(2), Qt::LeftButton); // the chosen one again
    EXPECT_EQ(clicked.size(), 2);

    // Qt ignores setChecked(false) on the checked button of an exclusive set, so clearing the
    // choice takes more than unchecking that button.
    group.setItemIndex(-1); // none chosen, no button checked
    EXPECT_EQ(clicked.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(group.button(i)->isChecked());

    // Three items allow -1 to 2. An index outside that range throws before anything changes: the
    // index stays and no click is signalled.
    EXPECT_THROW(group.setItemIndex(3), Error);
    EXPECT_THROW(group.setItemIndex(-2), Error);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(clicked.size(), 3);
}

TEST(RadioGroup, NewCaptionsKeepTheChoiceWhileItStillExists)
{
    RadioGroup group;
    group.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    group.setItemIndex(1);
    // Created after the choice is made, so the count at the end covers only the caption changes.
    QSignalSpy clicked(&group, &RadioGroup::clicked);

    group.setItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    group.setItemCaption(2, QStringLiteral("Z"));
    EXPECT_EQ(group.items(), (QStringList{"A", "B", "Z"}));
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(group.button(1)->isChecked());

    // Index 1 no longer exists in a list of one, so the choice falls back to -1. Unlike
    // setItemIndex(-1), this runs no click handler.
    group.setItems({QStringLiteral("only")});
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(0)->isChecked());
    EXPECT_EQ(group.itemCaption(5), QString());
    EXPECT_EQ(clicked.size(), 0);
}

TEST(StringGrid, CellsOutsideTheGridReadEmptyAndRefuseWrites)
{
    StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(4);
    struct Case
    {
        int col;
        int row;
    };
    // With 3 columns and 4 rows, valid cells run from (0, 0) to (2, 3). The first four cases are
    // one step past each edge.
    for (const Case c : {Case{3, 0}, Case{0, 4}, Case{-1, 0}, Case{0, -1}, Case{100, 100}}) {
        SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
        EXPECT_FALSE(grid.setCell(c.col, c.row, QStringLiteral("x")));
        EXPECT_EQ(grid.cell(c.col, c.row), QString());
    }
    // Column first; the fixed row and column hold data like any other cell.
    EXPECT_TRUE(grid.setCell(2, 3, QStringLiteral("last")));
    EXPECT_TRUE(grid.setCell(0, 0, QStringLiteral("corner")));
    EXPECT_EQ(grid.cell(2, 3), QStringLiteral("last"));
    // The inherited item() takes the row first, the reverse of cell() and setCell().
    EXPECT_EQ(grid.item(3, 2)->text(), QStringLiteral("last"));
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("corner"));
    EXPECT_EQ(grid.cell(1, 1), QString());

    grid.setRowCount(2); // shrinking drops the cells outside
    EXPECT_EQ(grid.cell(2, 3), QString());
    // Clears the texts but keeps the grid's size.
    grid.clearCells();
    EXPECT_EQ(grid.cell(0, 0), QString());
    EXPECT_EQ(grid.rowCount(), 2);
}

TEST(StringGrid, AZeroHeightHidesTheRowAndAHeightShowsItAgain)
{
    StringGrid grid;
    grid.setRowCount(4);
    grid.setRowHeightOf(2, 0);
    EXPECT_TRUE(grid.isRowHidden(2));
    EXPECT_EQ(grid.rowHeightOf(2), 0);
    EXPECT_EQ(grid.rowHeightOf(1), 24);

    grid.setRowHeightOf(2, 18);
    EXPECT_FALSE(grid.isRowHidden(2));
    EXPECT_EQ(grid.rowHeightOf(2), 18);

    grid.setRowHeightOf(2, 0);
    // Showing the row through Qt's own call must bring back 18, so hiding may not overwrite the
    // stored height with 0.
    grid.setRowHidden(2, false); // shown by other means: the height is remembered
    EXPECT_EQ(grid.rowHeightOf(2), 18);

    grid.setRowHeightOf(9, 0); // outside: ignored
    EXPECT_EQ(grid.rowHeightOf(9), 0);
}

TEST(StringGrid, FixedCellsCannotBeSelectedOrEditedButOthersCan)
{
    StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    grid.show();
    // Row first here: row 0, column 1 lies in the fixed row. Becoming the current cell must not
    // select it.
    grid.setCurrentCell(0, 1);
    EXPECT_FALSE(grid.selectionModel()->isSelected(grid.model()->index(0, 1)));
    grid.edit(grid.model()->index(0, 1));
    // An open cell editor is a line edit inside the viewport, so finding none shows that editing
    // was refused.
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit *>(), nullptr);

    // The first cell outside both the fixed row and the fixed column; it proves that the refusal
    // above comes from being fixed.
    grid.setCurrentCell(1, 1);
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.model()->index(1, 1)));
    grid.edit(grid.model()->index(1, 1));
    EXPECT_NE(grid.viewport()->findChild<QLineEdit *>(), nullptr);
}

TEST(StringGrid, SelectedCellsTakeTheSelectedColour)
{
    StringGrid grid;
    grid.setSelectedColor(0x0000FF);
    EXPECT_EQ(grid.selectedColor(), 0x0000FF);
    EXPECT_EQ(grid.palette().color(QPalette::Active, QPalette::Highlight), QColor(255, 0, 0));
    // The inactive group is set as well, so the selection keeps its colour when the window loses
    // focus.
    EXPECT_EQ(grid.palette().color(QPalette::Inactive, QPalette::Highlight), QColor(255, 0, 0));
}

TEST(StringGrid, SelectedTextReadsWellOnEverySelectedColour)
{
    // The word grids' colour, its swapped form, the grid's own default, and
    // the darkest and lightest colours an editor could choose.
    for (const int colour : {0x99CCCC, 0xCCCC99, 0xD77800, 0x000080, 0xFFFFFF, 0x000000}) {
        SCOPED_TRACE(colour);
        StringGrid grid;
        grid.setSelectedColor(colour);
        // Text and background are compared within the same group, since the selection is drawn
        // from either one depending on focus.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette colours = grid.palette();
            EXPECT_GE(ContrastRatio(colours.color(group, QPalette::Highlight),
                                    colours.color(group, QPalette::HighlightedText)),
                      4.5);
        }
    }

    // As drawn: the selected word on the word grids' colour (red 204, green 204,
    // blue 153) is dark, not white.
    StringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(2);
    grid.setColumnWidth(1, 120);
    grid.setRowHeight(1, 40);
    // Large bold strokes contain pixels of the pure text colour; thin ones could be all edge
    // pixels blended with the background.
    QFont big = grid.font();
    big.setPointSize(20);
    big.setBold(true);
    grid.setFont(big);
    grid.setCell(1, 1, QStringLiteral("WORD"));
    grid.setSelectedColor(0x99CCCC);
    grid.resize(240, 120);
    grid.show();
    grid.setCurrentCell(1, 1);
    const QImage drawn = grid.viewport()->grab(grid.visualItemRect(grid.item(1, 1))).toImage();
    const QColor background(204, 204, 153);
    // 1 is the ratio of a colour to itself, the lowest possible. The scan keeps the strongest
    // pixel because the blended edges of letters have less contrast than their cores.
    double strongest = 1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            strongest = std::max(strongest, ContrastRatio(drawn.pixelColor(x, y), background));
    // A pixel near the corner, clear of the letters, confirms that the cell really has the
    // background the ratios were measured against.
    EXPECT_EQ(drawn.pixelColor(2, 2), background);
    EXPECT_GE(strongest, 4.5);
}

TEST(DirectoryEdit, TheButtonAsksForAFolderAndEditsAndChoicesBothSignal)
{
    DialogScript script;
    // An empty folder name is how the script answers for a cancelled dialog.
    script->answerFolder(QStringLiteral("/srv/www")).answerFolder(QString());
    DirectoryEdit edit;
    edit.setDialogTitle(QStringLiteral("Carpeta"));
    edit.setText(QStringLiteral("/tmp"));
    // Created after the first setText, so "/tmp" is not counted.
    QSignalSpy changed(&edit, &DirectoryEdit::textChanged);

    edit.button()->click();
    EXPECT_EQ(edit.text(), QStringLiteral("/srv/www"));
    EXPECT_EQ(script->texts(Ask::Folder), QStringList{QStringLiteral("Carpeta")});
    edit.button()->click(); // cancelled
    EXPECT_EQ(edit.text(), QStringLiteral("/srv/www"));

    QTest::keyClicks(edit.lineEdit(), QStringLiteral("/x"));
    EXPECT_EQ(edit.text(), QStringLiteral("/srv/www/x"));
    // One signal for the chosen folder, none for the cancelled dialog and one for each of the two
    // typed characters: 1 + 0 + 2 = 3. The assertion also guards the indexing below.
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("/srv/www"));
    EXPECT_EQ(changed[2][0].toString(), QStringLiteral("/srv/www/x"));
}

TEST(TabSheet, CaptionVisibilityAndEnablingAreThoseOfItsTab)
{
    // Declared before the sheets so that it is destroyed after them. Once attached they are its
    // children, and it would otherwise delete objects that live on the stack.
    QTabWidget tabs;
    TabSheet first;
    TabSheet second;
    // No tab exists yet to hold this state, so the sheet must remember it and apply it when
    // attached.
    second.setTabEnabled(false); // set before attaching: kept
    first.attach(&tabs, QStringLiteral("Contorno"));
    second.attach(&tabs, QStringLiteral("PWeb"));
    EXPECT_EQ(second.tabIndex(), 1);
    EXPECT_FALSE(tabs.isTabEnabled(1));

    second.setCaption(QStringLiteral("P\u00e1xina web"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("P\u00e1xina web"));
    // Changed on the tab widget directly: the sheet must read its caption from the tab and not
    // from a copy of its own.
    tabs.setTabText(0, QStringLiteral("Outline"));
    EXPECT_EQ(first.caption(), QStringLiteral("Outline"));

    first.setTabVisible(false);
    EXPECT_FALSE(tabs.isTabVisible(0));
    EXPECT_FALSE(first.isTabVisible());
    second.setTabEnabled(true);
    EXPECT_TRUE(tabs.isTabEnabled(1));
    // Hiding a tab does not remove its page, so the indexes of the sheets stay as they were.
    EXPECT_EQ(tabs.widget(0), &first);
}

TEST(ImageView, LoadsPicturesAndReportsFilesThatAreNot)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(png));
    // The name promises a picture but the content is text, so loading fails on decoding; the other
    // bad path fails because no file exists.
    const QString text = dir.filePath(QStringLiteral("b.png"));
    ASSERT_TRUE(testsupport::writeFile(text, "not a picture"));

    ImageView view;
    view.setAutoSize(true);
    view.loadFromFile(png);
    EXPECT_EQ(view.image().size(), QSize(30, 20));
    EXPECT_EQ(view.size(), QSize(30, 20));
    EXPECT_EQ(view.fileName(), png);

    for (const QString &bad : {text, dir.filePath(QStringLiteral("missing.jpg"))}) {
        SCOPED_TRACE(bad.toStdString());
        try {
            view.loadFromFile(bad);
            // Reached only if the load did not throw.
            ADD_FAILURE() << "no error";
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().contains(bad));
        }
        EXPECT_EQ(view.fileName(), png); // the picture shown before stays
    }
}

TEST(SpeedButton, FlatStateAndHintAreItsOwn)
{
    SpeedButton button;
    button.setCheckable(true);
    button.setChecked(true);
    // Being checkable and checked must not be mistaken for being flat.
    EXPECT_FALSE(button.isFlat());
    button.setFlat(true);
    EXPECT_TRUE(button.isFlat());
    button.setHint(QStringLiteral("Gardar"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Gardar"));
}
