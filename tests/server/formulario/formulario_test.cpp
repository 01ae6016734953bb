// The form designer: its grids, the controls drawn from them, the add and
// delete commands, the order list and the project save.
#include "../comentarios/server_page_fixture.h"
#include "formkit/guard.h"
#include "server/formulario/formulario_design.h"
#include "server/formulario/formulario_editor.h"
#include "server/formulario/formulario_panels.h"
#include "shell/author_changes.h"
#include "support/readability.h"
#include "support/stored_values.h"
#include "support/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

namespace {

namespace fm = server::formulario;
using fm::ControlKind;

// Encodes the memo's present text the way the grid stores it, so a test can compare a cell with
// whatever the widget holds. The widget must be a QPlainTextEdit: the cast gives null for another
// class, and its result is used unchecked.
QString ParagraphContentOf(QWidget *memo)
{
    return fm::ParagraphContent(qobject_cast<QPlainTextEdit *>(memo)->toPlainText());
}

// Shared helpers over the fixture's open editor. They read m_editor at the moment of the call, so
// a test has to open an activity before using them, and after a close and reopen they reach the
// new editor's grids and controls.
class FormularioTest : public servertest::ServerPageFixture
{
protected:
    // The reference belongs to the current editor. A test that closes and reopens the project must
    // call this again and not keep a reference from before.
    formkit::StringGrid &grid(ControlKind kind) const { return *fm::GridOf(*m_editor, kind); }
    // Looks a control up by the name in column 0, and gives the first match if a name occurs
    // twice. Grid cells are addressed as (column, row), the reverse of this function's own order
    // of kind and row.
    int rowOf(ControlKind kind, const QString &name) const
    {
        // Row 0 holds no control, so the data starts at row 1.
        for (int row = 1; row < grid(kind).rowCount(); ++row)
            if (grid(kind).cell(0, row) == name)
                return row;
        // No valid row is negative, so -1 can be compared directly in an expectation that the name
        // is gone.
        return -1;
    }
    void select(const QString &name) { fm::Select(*m_editor, fm::LiveControl(*m_editor, name)); }
    // Deletes a control as the author does it, answering Yes to the question. DeleteSelected takes
    // no name, so the selection made first decides what goes; the kind passed must be that
    // control's own.
    void remove(ControlKind kind, const QString &name)
    {
        select(name);
        // The script has to exist before the delete asks its question, and it ends with this
        // function, so its answer cannot leak into a later dialog.
        testsupport::DialogScript script;
        script->answerYes();
        fm::DeleteSelected(*m_editor, kind);
    }
    // A design area whose client is exactly width x height.
    void sizeArea(int width, int height)
    {
        // Frame and scroll bars would take pixels from the viewport. With both gone, the fixed
        // size set below is the client size, and the expected origins can be worked out from it.
        auto *area = field<QScrollArea>("areaFormulario");
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The window is made larger than the areas the tests ask for, so that it does not squeeze
        // them.
        m_editor->resize(1800, 1200);
        m_editor->show();
        area->setFixedSize(width, height);
        // Pending resize and layout events are delivered first; LayoutDesignArea then computes the
        // page's origin from the final size and not from an earlier one.
        QApplication::processEvents();
        fm::LayoutDesignArea(*m_editor);
    }
};

TEST_F(FormularioTest, NewControlsAreNumberedAboveTheLargestAndTakeTheFirstFreeRow)
{
    newActivity("FORMULARIO");
    // Every kind starts at 1.
    const struct
    {
        ControlKind kind;
        const char *first;
    } firsts[] = {{ControlKind::Paragraph, "paragrafo1"}, {ControlKind::Input, "edit1"},
                  {ControlKind::Check, "check1"},         {ControlKind::Radio, "radiog1"},
                  {ControlKind::Combo, "combob1"},        {ControlKind::Image, "ima1"},
                  {ControlKind::Line, "lin1"}};
    for (const auto &f : firsts) {
        // Each kind has its own grid and its own numbering, so the first add of each gives number
        // 1 in row 1, whatever was added before it.
        EXPECT_EQ(fm::AddControl(*m_editor, f.kind), QLatin1String(f.first));
        EXPECT_EQ(rowOf(f.kind, QLatin1String(f.first)), 1) << f.first;
    }
    EXPECT_EQ(fm::AddControl(*m_editor, ControlKind::Input), QStringLiteral("edit2"));
    // Deleting the last one gives its number again; deleting the first one
    // gives the next number, in the row the first one left free.
    remove(ControlKind::Input, QStringLiteral("edit2"));
    // -1 shows the name has left the grid. The largest number still there is 1, so the add that
    // follows gives edit2 once more.
    EXPECT_EQ(rowOf(ControlKind::Input, QStringLiteral("edit2")), -1);
    EXPECT_EQ(fm::AddControl(*m_editor, ControlKind::Input), QStringLiteral("edit2"));
    remove(ControlKind::Input, QStringLiteral("edit1"));
    // The row is emptied across its 22 cells but stays in place: edit2 is still in row 2, and
    // nothing moves up to close the gap.
    for (int column = 0; column < 22; ++column)
        EXPECT_TRUE(grid(ControlKind::Input).cell(column, 1).isEmpty()) << column;
    // The deleted widget was the selected one, so the selection has to be dropped with it or it
    // would point to a destroyed control.
    EXPECT_EQ(fm::StateOf(*m_editor).selected, nullptr);
    // The largest number left is 2, so the new name is edit3, while the first free row is 1. From
    // here the order of rows and the order of numbers differ: edit3 is in row 1, edit2 in row 2.
    EXPECT_EQ(fm::AddControl(*m_editor, ControlKind::Input), QStringLiteral("edit3"));
    EXPECT_EQ(rowOf(ControlKind::Input, QStringLiteral("edit3")), 1);
    EXPECT_EQ(rowOf(ControlKind::Input, QStringLiteral("edit2")), 2);
    // A delete answered No changes nothing.
    select(QStringLiteral("edit3"));
    {
        // The block ends the script once the question is answered; the checks after it run without
        // one.
        testsupport::DialogScript script;
        script->answerNo();
        fm::DeleteSelected(*m_editor, ControlKind::Input);
    }
    EXPECT_EQ(rowOf(ControlKind::Input, QStringLiteral("edit3")), 1);
    EXPECT_TRUE(fm::LiveControl(*m_editor, QStringLiteral("edit3")));
}

TEST_F(FormularioTest, ANewRowHoldsItsKindsDefaults)
{
    newActivity("FORMULARIO");
    // Font and size are set before the adds, because a new row copies the activity's values when
    // it is made. The table below expects them back in the paragraph's cells.
    field<QLineEdit>("FonteActividade")->setText(QStringLiteral("[woff]_Roboto"));
    field<QSpinBox>("tamaTexto")->setValue(14);
    for (const fm::KindInfo &info : fm::Kinds())
        fm::AddControl(*m_editor, info.kind);
    // One expected cell per entry, read from row 1 of the kind's grid, since each kind is added
    // just once. An empty value means that the add leaves that cell blank.
    const struct
    {
        ControlKind kind;
        int column;
        const char *value;
    } cells[] = {
        {ControlKind::Paragraph, fm::col::content, "Text"},
        {ControlKind::Paragraph, fm::col::align, "3"},
        {ControlKind::Paragraph, fm::col::label, "0"},
        {ControlKind::Paragraph, fm::col::fontName, "[woff]_Roboto"},
        {ControlKind::Paragraph, fm::col::fontSize, "14"},
        {ControlKind::Paragraph, fm::col::backColor, "clWhite"},
        {ControlKind::Paragraph, fm::col::borderWidth, "0"},
        {ControlKind::Input, fm::col::content, "Input message"},
        {ControlKind::Input, fm::col::backColor, "$00E1FFF9"},
        {ControlKind::Input, fm::col::borderWidth, "1"},
        {ControlKind::Input, fm::col::width, "125"},
        {ControlKind::Input, fm::col::htmlId, "edit1"},
        {ControlKind::Check, fm::col::align, "0"},
        {ControlKind::Check, fm::col::height, "0"},
        {ControlKind::Check, fm::col::content, "Check item"},
        {ControlKind::Radio, fm::col::content, "1|2|3|"},
        {ControlKind::Radio, fm::col::label, "Radio"},
        {ControlKind::Combo, fm::col::label, "combo"},
        {ControlKind::Combo, fm::col::textColor, "clBlack"},
        {ControlKind::Image, fm::imagecol::imageSize, "size"},
        {ControlKind::Image, fm::imagecol::title, "image"},
        {ControlKind::Image, fm::imagecol::imageFile, ""},
        {ControlKind::Line, fm::linecol::thickness, "2"},
        {ControlKind::Line, fm::linecol::lineColor, "$000D0D0D"},
        {ControlKind::Line, 2, ""},
    };
    // The message names the grid and the column, because a failing value alone would not tell
    // which of the entries it came from.
    for (const auto &c : cells)
        EXPECT_EQ(grid(c.kind).cell(c.column, 1), QString::fromUtf8(c.value))
            << fm::InfoOf(c.kind).grid << " column " << c.column;
    // The last one added is the selected one.
    EXPECT_EQ(fm::StateOf(*m_editor).selected, fm::LiveControl(*m_editor, QStringLiteral("lin1")));
}

TEST_F(FormularioTest, AFullGridRefusesTheAddWithAMessage)
{
    newActivity("FORMULARIO");
    // Fills the rows by writing names straight into the cells, which draws no controls. The loop
    // stops at GridRows - 1, the last row, as row 0 is not a data row.
    for (int row = 1; row < fm::GridRows; ++row)
        grid(ControlKind::Line).setCell(0, row, QStringLiteral("lin%1").arg(row));
    testsupport::DialogScript script;
    // A refused add gives back an empty name, which is how a caller tells it from a successful
    // one. The script is already in place to take the message box.
    EXPECT_TRUE(fm::AddControl(*m_editor, ControlKind::Line).isEmpty());
    EXPECT_EQ(script->texts(testsupport::Ask::Error).size(), 1);
    EXPECT_FALSE(fm::LiveControl(*m_editor, QStringLiteral("lin100")));
}

// Checks the pure text functions, which need no editor, so no activity is opened here.
TEST_F(FormularioTest, TextsAndOptionListsKeepTheirSeparators)
{
    // A line break is stored as ~, so a real ~ becomes \~ and a real backslash is doubled. Without
    // the doubling, a line ending in a backslash would be stored as \~ and read back as a tilde.
    const struct
    {
        const char *text, *content;
    } paragraphs[] = {
        {"a\nb\nc", "a~b~c"},
        {"two ~ marks~", "two \\~ marks\\~"},
        {"back\\slash\n~", "back\\\\slash~\\~"},
    };
    // Both directions are checked on the same pair, so a text that goes into a cell and comes out
    // again is proved unchanged.
    for (const auto &p : paragraphs) {
        EXPECT_EQ(fm::ParagraphContent(QString::fromUtf8(p.text)), QString::fromUtf8(p.content));
        EXPECT_EQ(fm::ParagraphText(QString::fromUtf8(p.content)), QString::fromUtf8(p.text));
    }
    // A bar closes an option and does not merely separate two. In "a|b|c" the c has no closing bar
    // and is dropped, "a||b|" keeps its empty middle option, and an empty cell has no options at
    // all.
    const struct
    {
        const char *content;
        QStringList options;
    } lists[] = {
        {"1|2|3|", {"1", "2", "3"}},
        {"a|b|c", {"a", "b"}},
        {"a||b|", {"a", "", "b"}},
        {"", {}},
    };
    for (const auto &l : lists)
        EXPECT_EQ(fm::OptionsOf(QString::fromUtf8(l.content)), l.options) << l.content;
    // The caption ends one character after the last colon. "a:bc" is cut to "a:b", while "a:b:c"
    // stays whole because the last colon is at index 3 and just one character follows it. A text
    // without a colon is kept as it is.
    const struct
    {
        const char *text, *caption;
    } captions[] = {{"Order: by", "Order: "}, {"a:b:c", "a:b:c"}, {"a:bc", "a:b"}, {"No colon", "No colon"},
                    {"Ends with:", "Ends with:"}, {"", ""}};
    for (const auto &c : captions)
        EXPECT_EQ(fm::CaptionUpToColon(QString::fromUtf8(c.text)), QString::fromUtf8(c.caption));
}

TEST_F(FormularioTest, ThePageIsCentredInTheDesignArea)
{
    newActivity("FORMULARIO");
    // The origin is half the spare room, rounded down, and 5 when the page does not fit. For 895 x
    // 601 and a page of 600 x 400: (895 - 600) / 2 = 147 and (601 - 400) / 2 = 100. A width of 400
    // leaves no room, so x is 5.
    const struct
    {
        int width, height, pageWidth;
        int x, y;
    } cases[] = {{895, 601, 600, 147, 100}, {400, 601, 600, 5, 100}, {895, 300, 1000, 5, 5}};
    for (const auto &c : cases) {
        // The page width goes in before sizeArea, whose last step lays the area out with it.
        field<QSpinBox>("anchoIma")->setValue(c.pageWidth);
        sizeArea(c.width, c.height);
        EXPECT_EQ(fm::StateOf(*m_editor).originX, c.x) << c.width;
        EXPECT_EQ(fm::StateOf(*m_editor).originY, c.y) << c.height;
        // The page is 400 high in all three cases; just its width follows the spin box.
        EXPECT_EQ(field<QLabel>("Base")->geometry(), QRect(c.x, c.y, c.pageWidth, 400));
    }
}

// Follows rows through the whole cycle: cells to widgets, widgets back to cells, then page resize,
// mouse drag and typing. The steps build on each other, so the numbers of a later one depend on
// the earlier ones.
TEST_F(FormularioTest, TheSurfaceIsDrawnFromTheRowsAndStoredBack)
{
    newActivity("FORMULARIO");
    sizeArea(895, 601);
    formkit::StringGrid &paragraphs = grid(ControlKind::Paragraph);
    // Written to row 3 with rows 1 and 2 left empty, and named with a 4: neither gaps nor a name
    // that differs from the row number may stop the drawing. The negative y puts the control above
    // the page's top edge, which is allowed.
    const QStringList paragraph = {
        "paragrafo4", "10", "-20", "12", "Verdana", "1", "0", "2", "clBlack", "0", "100", "60",
        "1", "solid", "clBlack", "0", "  one~two\\~  ", "0", "$00E1FFF9", "p4", "10", "0"};
    for (int column = 0; column < paragraph.size(); ++column)
        paragraphs.setCell(column, 3, paragraph[column]);
    // A line's row has its own, shorter set of columns, starting with name and y. It has no x or
    // width, since these come from the page.
    const QStringList line = {"lin2", "30", "", "", "", "3", "dotted", "clRed", "1"};
    for (int column = 0; column < line.size(); ++column)
        grid(ControlKind::Line).setCell(column, 1, line[column]);
    const QStringList check = {"check1", "0", "0", "10", "Arial", "0", "0", "0", "clBlack", "0",
                               "90", "25", "0", "solid", "clBlack", "0", " Agree ", "0",
                               "clWhite", "check1", "10", "1"};
    for (int column = 0; column < check.size(); ++column)
        grid(ControlKind::Check).setCell(column, 1, check[column]);

    // Cells written directly change nothing on the surface by themselves; this call builds the
    // widgets from them.
    fm::RecreateDesignControls(*m_editor);
    auto *memo = qobject_cast<QPlainTextEdit *>(fm::LiveControl(*m_editor, "paragrafo4"));
    ASSERT_TRUE(memo);
    // Cells are relative to the page, widgets to the surface. With the origin at (147, 100), x 10
    // becomes 157 and y -20 becomes 80.
    EXPECT_EQ(memo->geometry(), QRect(157, 80, 100, 60));
    // The blanks around the stored content are trimmed, ~ becomes a line break and \~ a plain
    // tilde.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("one\ntwo~"));
    EXPECT_TRUE(memo->font().bold());
    // The first control drawn (kind order, then row order) is selected.
    EXPECT_EQ(fm::StateOf(*m_editor).selected, memo);
    QWidget *rule = fm::LiveControl(*m_editor, "lin2");
    ASSERT_TRUE(rule);
    // y 30 becomes 130, the thickness 3 is the widget's height, and left edge and width are those
    // of the page.
    EXPECT_EQ(rule->geometry(), QRect(147, 130, 600, 3));
    auto *box = qobject_cast<QCheckBox *>(fm::LiveControl(*m_editor, "check1"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Agree"));
    // Designed controls are no components: only the grids are kept.
    EXPECT_FALSE(m_editor->findComponent(QStringLiteral("paragrafo4")));
    EXPECT_FALSE(m_editor->findComponent(QStringLiteral("Node0")));

    // The widgets are changed behind the grid's back, so the cells still hold the old values until
    // StoreDesignGeometry reads them.
    memo->move(100, 300);
    memo->setPlainText(QStringLiteral("first\nsecond"));
    // A wrong left edge, a wrong width and a height of 0 are given on purpose, to see them put
    // right by the store.
    rule->setGeometry(20, 200, 50, 0);
    fm::StoreDesignGeometry(*m_editor);
    // The origin is taken off again: 100 - 147 = -47, and below 300 - 100 = 200.
    EXPECT_EQ(paragraphs.cell(fm::col::x, 3), QStringLiteral("-47"));
    EXPECT_EQ(paragraphs.cell(fm::col::y, 3), QStringLiteral("200"));
    EXPECT_EQ(paragraphs.cell(fm::col::content, 3), QStringLiteral("first~second"));
    // Storing writes place, size and text, and must leave cells that the widget does not show,
    // such as the id, alone.
    EXPECT_EQ(paragraphs.cell(fm::col::htmlId, 3), QStringLiteral("p4"));
    EXPECT_EQ(grid(ControlKind::Line).cell(fm::linecol::y, 1), QStringLiteral("100"));
    // A thickness of 0 would make the line vanish, so it is stored as 1, and the widget is given
    // that height as well.
    EXPECT_EQ(grid(ControlKind::Line).cell(fm::linecol::thickness, 1), QStringLiteral("1"));
    EXPECT_EQ(rule->geometry(), QRect(147, 200, 600, 1)) << "a line spans the page again";
    // The row was filled with 25, yet a check box's height is stored as 0, the same value a newly
    // added one gets.
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::height, 1), QStringLiteral("0"));

    // A wider page moves the controls with it: the rows stay as they were.
    field<QSpinBox>("anchoIma")->setValue(800);
    // The origin is now (895 - 800) / 2 = 47. The memo must already have moved to -47 + 47 = 0
    // when its geometry is read; at its old x of 100 it would be stored as 53.
    fm::StoreDesignGeometry(*m_editor);
    EXPECT_EQ(fm::StateOf(*m_editor).originX, 47);
    EXPECT_EQ(paragraphs.cell(fm::col::x, 3), QStringLiteral("-47"));
    EXPECT_EQ(memo->x(), 0);

    // A drag by the mouse moves the control by the pointer's travel, and its
    // end stores it; the selected control's panel shows the new place.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
    // The press alone selects, before the pointer has moved.
    EXPECT_EQ(fm::StateOf(*m_editor).selected, box);
    // Positions are local to the box. From (5, 5) to (25, 15) the pointer travels 20 across and 10
    // down. The box has moved along by then, so the same pointer place is (5, 5) again in the
    // release below.
    QTest::mouseMove(box, QPoint(25, 15));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::x, 1), QStringLiteral("20"));
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::y, 1), QStringLiteral("10"));
    EXPECT_FALSE(field<QWidget>("PanelCheck")->isHidden());
    // The panel shows surface coordinates, 47 + 20, and not the 20 held in the cell.
    EXPECT_EQ(field<QSpinBox>("pointXCheck")->value(), 67);

    // Typing on the surface reaches the row at once, and marks the project unsaved.
    shell::WatchAuthorChanges(*m_editor);
    // Set to saved after the watch is installed, so that the 0 expected below can come from
    // nothing but the typing.
    shell::ProjectSaved = 1;
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("!"));
    // Compared with the memo's own text, because the place where the "!" lands depends on the text
    // cursor.
    EXPECT_EQ(paragraphs.cell(fm::col::content, 3), ParagraphContentOf(memo));
    EXPECT_TRUE(paragraphs.cell(fm::col::content, 3).contains(QLatin1Char('!')));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

// Two rows cannot be converted: x is "12px" in one, the colour "blue-ish" in the other. The good
// row belongs to a kind drawn between theirs, so the drawing must carry on after the first
// failure.
TEST_F(FormularioTest, ADamagedRowIsLeftAsItIsAndTheOthersAreDrawn)
{
    newActivity("FORMULARIO");
    // The rows as a project changed by other means brings them.
    const struct
    {
        ControlKind kind;
        QStringList cells;
    } rows[] = {
        {ControlKind::Paragraph, {"paragrafo1", "12px", "1", "10", "", "0", "0", "3", "clBlack",
                                  "0", "100", "50", "0", "solid", "clBlack", "0", "Text", "0",
                                  "clWhite", "paragrafo1", "0", "0"}},
        {ControlKind::Input, {"edit1", "1", "1", "10", "", "0", "0", "3", "clBlack", "0", "125",
                              "21", "1", "solid", "clBlack", "0", "Name", "0", "clWhite", "edit1",
                              "0", "0"}},
        {ControlKind::Line, {"lin1", "5", "", "", "", "2", "solid", "blue-ish", "0"}},
    };
    for (const auto &r : rows)
        for (int column = 0; column < r.cells.size(); ++column)
            grid(r.kind).setCell(column, 1, r.cells[column]);
    // The error is still reported, but after the remaining rows have had their turn; otherwise
    // edit1, which comes after the damaged paragraph, would not be drawn.
    EXPECT_THROW(fm::RecreateDesignControls(*m_editor), formkit::ConversionError);
    EXPECT_FALSE(fm::LiveControl(*m_editor, QStringLiteral("paragrafo1")));
    EXPECT_FALSE(fm::LiveControl(*m_editor, QStringLiteral("lin1")));
    ASSERT_TRUE(fm::LiveControl(*m_editor, QStringLiteral("edit1")));
    // A damaged row has no widget to read from. Storing must pass over it and keep its text, so
    // that the author's data is not replaced by defaults.
    fm::StoreDesignGeometry(*m_editor);
    EXPECT_EQ(grid(ControlKind::Paragraph).cell(fm::col::x, 1), QStringLiteral("12px"));
    EXPECT_EQ(grid(ControlKind::Line).cell(fm::linecol::lineColor, 1), QStringLiteral("blue-ish"));
}

TEST_F(FormularioTest, TheOrderListTakesTheInputsAndKeepsTheAuthorsChoice)
{
    newActivity("FORMULARIO");
    fm::AddControl(*m_editor, ControlKind::Input);
    fm::AddControl(*m_editor, ControlKind::Input);
    // The list shows the id, not the control's name. With one id changed and the other left, the
    // two can be told apart.
    grid(ControlKind::Input).setCell(fm::col::htmlId, 2, QStringLiteral("surname"));
    auto *order = field<QComboBox>("ComboOrden");
    auto *index = field<QSpinBox>("IndexForms");
    index->setValue(3);
    fm::RebuildOrderList(*m_editor);
    // Two entries come before the inputs, so two inputs make 4, the first input is entry 2 and the
    // second is entry 3.
    ASSERT_EQ(order->count(), 4);
    EXPECT_EQ(order->itemText(2), QStringLiteral("edit1"));
    EXPECT_EQ(order->currentText(), QStringLiteral("surname"));
    // The author's choice is stored; a rebuild by code stores nothing.
    order->activated(2);
    // Emitting activated stands for a choice by the user. The stored index follows it, whereas the
    // rebuild above left the 3 alone.
    EXPECT_EQ(index->value(), 2);
    index->setValue(3);
    // The control is found by its name in column 0, still edit2, although its id is now "surname".
    remove(ControlKind::Input, QStringLiteral("edit2"));
    fm::RebuildOrderList(*m_editor);
    EXPECT_EQ(order->count(), 3);
    EXPECT_EQ(order->currentIndex(), 0) << "the index beyond the list keeps the shown text or 0";
    // The stored index survives even though entry 3 no longer exists; the rebuild changes what is
    // shown and not what was chosen.
    EXPECT_EQ(index->value(), 3);
}

// Saves a project with all kinds in it, closes the editor, opens the file and compares. Values are
// expected back unchanged, except paths to pictures, which must point to the copies unpacked from
// the project.
TEST_F(FormularioTest, ASavedProjectReopensWithEveryCellAndItsPictures)
{
    newActivity("FORMULARIO");
    useUsersFolder();
    for (const fm::KindInfo &info : fm::Kinds())
        fm::AddControl(*m_editor, info.kind);
    fm::AddControl(*m_editor, ControlKind::Image);
    const QString sun = outside(QStringLiteral("sol.png"));
    const QString sky = outside(QStringLiteral("ceo.png"));
    // Real files are needed because the save packs them. Their pixels are not set, as they play no
    // part in the checks.
    QImage(8, 8, QImage::Format_RGB32).save(sun);
    QImage(8, 8, QImage::Format_RGB32).save(sky);
    // The picture goes into the second image's row, so the first one covers an image without a
    // file in the same save.
    grid(ControlKind::Image).setCell(fm::imagecol::imageFile, 2, sun);
    setText("EditFondoForm", sky);
    // Markup, quotes and punctuation are put into cells to show that the project's format neither
    // loses nor changes them.
    grid(ControlKind::Radio).setCell(fm::col::content, 1, QStringLiteral("A & B|#1 {x}|50% @|"));
    grid(ControlKind::Combo).setCell(fm::col::label, 1, QStringLiteral("</div> \"q\""));
    // Draws the cells written above, and must come before the text is put in the memo, as it
    // builds the controls again from the rows.
    fm::RecreateDesignControls(*m_editor);
    auto *memo = qobject_cast<QPlainTextEdit *>(fm::LiveControl(*m_editor, "paragrafo1"));
    ASSERT_TRUE(memo);
    memo->setPlainText(QStringLiteral("Name ~ and\nage"));
    // The panels show the selected control's row; after opening, the first control is selected.
    fm::Select(*m_editor, memo);
    setText("Tit", QStringLiteral("Survey #1"));
    field<QCheckBox>("Privado")->setChecked(true);
    // Entry 2 of the order list is the first input, whose id is set to "name" on the next line;
    // that text is looked for after reopening.
    field<QSpinBox>("IndexForms")->setValue(2);
    grid(ControlKind::Input).setCell(fm::col::htmlId, 1, QStringLiteral("name"));
    const QString path = outside(QStringLiteral("survey.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        fm::SaveProjectMedia(*m_editor, QString());
    }
    EXPECT_EQ(grid(ControlKind::Paragraph).cell(fm::col::content, 1),
              QStringLiteral("Name \\~ and~age"))
        << "the save stores what was typed on the surface";
    // Taken after the save, because the save itself writes the surface's text into the cells. A
    // copy made earlier would differ from the file.
    const auto before = testsupport::storedValues(*m_editor);
    // The image cells are collected without the file column, since that path changes when the
    // project is opened.
    QStringList images;
    for (int row = 1; row < 3; ++row)
        for (int column = 0; column < 12; ++column)
            if (column != fm::imagecol::imageFile)
                images << grid(ControlKind::Image).cell(column, row);
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    // Opening must have made a new editor; all that follows uses it.
    ASSERT_TRUE(m_editor);
    const auto after = testsupport::storedValues(*m_editor);
    // The project's pictures are unpacked to a folder named after the file: survey.plx goes to
    // Temp/survey/, with the background and the image controls' pictures in folders of their own.
    const QString unpack = m_program.file(QStringLiteral("Temp/survey/"));
    EXPECT_EQ(after.at(QStringLiteral("EditFondoForm")), unpack + QStringLiteral("imaForm/ceo.png"));
    EXPECT_EQ(grid(ControlKind::Image).cell(fm::imagecol::imageFile, 2),
              unpack + QStringLiteral("imaFormIma/sol.png"));
    QStringList reopenedImages;
    for (int row = 1; row < 3; ++row)
        for (int column = 0; column < 12; ++column)
            if (column != fm::imagecol::imageFile)
                reopenedImages << grid(ControlKind::Image).cell(column, row);
    EXPECT_EQ(reopenedImages, images);
    // The loop runs over the values from before, so one that is absent after opening fails as
    // well. The background's path is left out here because it was checked above with its new
    // folder.
    for (const auto &[name, stored] : before) {
        if (name == QLatin1String("EditFondoForm") || name == QLatin1String("imaxes") ||
            name == QLatin1String("DirectorioUsuarios"))
            continue;
        EXPECT_EQ(after.at(name), stored) << name.toStdString();
    }
    // The comparison is case sensitive, so a component such as EditFondoForm passes while a
    // designed "edit1" would be caught.
    for (const auto &[name, stored] : after)
        EXPECT_FALSE(name.startsWith(QLatin1String("edit")) || name.startsWith(QLatin1String("Node")))
            << name.toStdString() << " is a designed control, not a component";
    // Opening draws the controls again, and the chosen order is shown.
    auto *reopened = qobject_cast<QPlainTextEdit *>(fm::LiveControl(*m_editor, "paragrafo1"));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->toPlainText(), QStringLiteral("Name ~ and\nage"));
    EXPECT_EQ(field<QComboBox>("ComboOrden")->currentText(), QStringLiteral("name"));
    EXPECT_EQ(shell::ProjectSaved, 1) << "a project just opened is saved";
}

// Goes through select, change the panel, apply for a paragraph, a radio group and a line. Select
// loads the row into the panel and ApplyProperties writes the panel to the row and the widget.
TEST_F(FormularioTest, APanelShowsItsRowAndApplyWritesItBack)
{
    newActivity("FORMULARIO");
    sizeArea(895, 601);
    const QString paragraph = fm::AddControl(*m_editor, ControlKind::Paragraph);
    formkit::StringGrid &rows = grid(ControlKind::Paragraph);
    rows.setCell(fm::col::x, 1, QStringLiteral("10"));
    rows.setCell(fm::col::align, 1, QStringLiteral("3"));
    rows.setCell(fm::col::label, 1, QStringLiteral("1"));
    rows.setCell(fm::col::backColor, 1, QStringLiteral("$00E1FFF9"));
    // The pointer stays good through the apply below, which changes this widget in place; the test
    // reads its position and font from it afterwards.
    QWidget *memo = fm::LiveControl(*m_editor, paragraph);
    fm::Select(*m_editor, memo);
    EXPECT_FALSE(field<QWidget>("PanelMemo")->isHidden());
    EXPECT_TRUE(field<QWidget>("PanelForm")->isHidden());
    EXPECT_EQ(field<QSpinBox>("pointX")->value(), 157) << "the panel shows the area's X";
    EXPECT_TRUE(field<QRadioButton>("Al3")->isChecked());
    EXPECT_TRUE(field<QCheckBox>("valor")->isEnabled()) << "a text area can be required";
    field<QSpinBox>("pointX")->setValue(200);
    field<QCheckBox>("Negrilla")->setChecked(true);
    field<QCheckBox>("Italica")->setChecked(true);
    fm::ApplyProperties(*m_editor, memo);
    // The panel's 200 is measured on the surface, so the cell gets 200 - 147 = 53.
    EXPECT_EQ(rows.cell(fm::col::x, 1), QStringLiteral("53"));
    EXPECT_EQ(memo->x(), 200);
    EXPECT_TRUE(memo->font().bold() && memo->font().italic());
    // Joins the two cells as text: "1" and "1" give "11".
    EXPECT_EQ(rows.cell(fm::col::bold, 1) + rows.cell(fm::col::italic, 1), QStringLiteral("11"));
    // Fields the author did not touch go through the panel and back, and have to come out in the
    // same written form, colours included.
    EXPECT_EQ(rows.cell(fm::col::align, 1), QStringLiteral("3"));
    EXPECT_EQ(rows.cell(fm::col::backColor, 1), QStringLiteral("$00E1FFF9"));
    EXPECT_EQ(rows.cell(fm::col::textColor, 1), QStringLiteral("clBlack"));

    // Options: shown up to the last bar, stored trimmed without empty entries.
    const QString radio = fm::AddControl(*m_editor, ControlKind::Radio);
    // Showing and storing follow different rules. "a||b|" shows its empty option but is stored as
    // "a|b|", and "  yes  " is shown with its blanks and trimmed when applied.
    const struct
    {
        const char *content;
        QStringList shown;
        const char *stored;
    } lists[] = {{"a|b|c", {"a", "b", ""}, "a|b|"},
                 {"a||b|", {"a", "", "b"}, "a|b|"},
                 {"  yes  |no|", {"  yes  ", "no", ""}, "yes|no|"}};
    auto *options = field<formkit::StringGrid>("ItemsGrid");
    for (const auto &l : lists) {
        grid(ControlKind::Radio).setCell(fm::col::content, 1, QString::fromUtf8(l.content));
        // Selecting again makes the panel read the cell just changed.
        fm::Select(*m_editor, fm::LiveControl(*m_editor, radio));
        QStringList shown;
        // Three rows are read even for two options. The second list leaves "b" in row 3, so the
        // blank expected there for the third list proves that old entries are cleared.
        for (int row = 1; row <= 3; ++row)
            shown << options->cell(0, row);
        EXPECT_EQ(shown, l.shown) << l.content;
        fm::ApplyProperties(*m_editor, fm::LiveControl(*m_editor, radio));
        EXPECT_EQ(grid(ControlKind::Radio).cell(fm::col::content, 1), QString::fromUtf8(l.stored));
    }
    // A bar inside an option is refused, and nothing of the row is written.
    options->setCell(0, 1, QStringLiteral("x|y"));
    // A second, valid change made together with the bad one. Had any of it been written, x would
    // be 400 - 147 = 253, the value ruled out below; the check of the options has to come before
    // the first write.
    field<QSpinBox>("pointXRadio")->setValue(400);
    EXPECT_THROW(fm::ApplyProperties(*m_editor, fm::LiveControl(*m_editor, radio)), formkit::Error);
    EXPECT_EQ(grid(ControlKind::Radio).cell(fm::col::content, 1), QStringLiteral("yes|no|"));
    EXPECT_NE(grid(ControlKind::Radio).cell(fm::col::x, 1), QStringLiteral("253"));

    // A line: only its top and look change; it keeps the page's left edge and width.
    const QString line = fm::AddControl(*m_editor, ControlKind::Line);
    QWidget *rule = fm::LiveControl(*m_editor, line);
    fm::Select(*m_editor, rule);
    field<QSpinBox>("pointYLinea")->setValue(150);
    // 0 is raised to 1, as when storing from the surface, so a line cannot be made invisible from
    // the panel either.
    field<QSpinBox>("anchoLineaLinea")->setValue(0);
    fm::ApplyProperties(*m_editor, rule);
    EXPECT_EQ(rule->geometry(), QRect(147, 150, 600, 1));
    // 150 on the panel less the origin's 100.
    EXPECT_EQ(grid(ControlKind::Line).cell(fm::linecol::y, 1), QStringLiteral("50"));
    EXPECT_EQ(grid(ControlKind::Line).cell(fm::linecol::thickness, 1), QStringLiteral("1"));
    // A click on the page shows the page panel and deselects.
    fm::ShowPagePanel(*m_editor);
    EXPECT_TRUE(field<QWidget>("PanelLinea")->isHidden());
    EXPECT_FALSE(field<QWidget>("PanelForm")->isHidden());
}

// The page shows what the designer holds as the teacher changes it: a check
// box's text typed on the page, every panel change at once, new controls
// beside the others, panels whose fields all fit, headings that name the kind.
TEST_F(FormularioTest, ThePageShowsEachChangeAsTheTeacherMakesIt)
{
    newActivity("FORMULARIO");
    sizeArea(895, 601);
    shell::WatchAuthorChanges(*m_editor);
    // The click on the tool button is enough to add a control, which is then put in a free place.
    const auto add = [this](const char *button) {
        QTest::mouseClick(field<QWidget>(button), Qt::LeftButton);
    };
    add("SpeedButton26");
    auto *box = qobject_cast<QCheckBox *>(fm::LiveControl(*m_editor, "check1"));
    ASSERT_TRUE(box);
    QWidget *surface = fm::DesignSurface(*m_editor);
    // A finished text editor goes at once, so that the next one found is new.
    const auto settle = [] {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // Clicks select the box and never tick it; a double click edits its text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(fm::StateOf(*m_editor).selected, box);
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(box->isChecked());
    auto *editor = surface->findChild<QLineEdit *>(QStringLiteral("plexonCaptionEditor"));
    ASSERT_TRUE(editor) << "a double click opens the box's text";
    // The whole text is selected, so the first key typed replaces it.
    EXPECT_TRUE(editor->hasSelectedText());
    shell::ProjectSaved = 1;
    QTest::keyClicks(editor, QStringLiteral("I agree"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(box->text(), QStringLiteral("I agree"));
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::content, 1), QStringLiteral("I agree"));
    // One edit on the page has to reach three places: the widget, the row and the panel's field.
    EXPECT_EQ(field<QLineEdit>("TextoCheck")->text(), QStringLiteral("I agree"));
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Escape leaves the text as it was.
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    // The earlier pointer is to an editor already deleted, so it is looked up anew after each
    // opening.
    editor = surface->findChild<QLineEdit *>(QStringLiteral("plexonCaptionEditor"));
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("lost"));
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    EXPECT_EQ(box->text(), QStringLiteral("I agree"));
    EXPECT_FALSE(box->isChecked());
    // Typing on the selected box replaces its text, beginning with the key
    // typed; Return edits the text as it is; no key ticks the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    // Space normally toggles a check box. Here it must open the editor instead and become its
    // first character.
    QTest::keyClick(box, Qt::Key_Space);
    editor = surface->findChild<QLineEdit *>(QStringLiteral("plexonCaptionEditor"));
    ASSERT_TRUE(editor) << "a typed key opens the box's text";
    EXPECT_EQ(editor->text(), QStringLiteral(" "));
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    // This time the editor opens holding "Y" with nothing selected: "es" is added to it and gives
    // "Yes". Had the text been selected, "es" would be all that is left.
    QTest::keyClick(box, 'Y');
    editor = surface->findChild<QLineEdit *>(QStringLiteral("plexonCaptionEditor"));
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("es"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(box->text(), QStringLiteral("Yes"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::keyClick(box, Qt::Key_Return);
    editor = surface->findChild<QLineEdit *>(QStringLiteral("plexonCaptionEditor"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("Yes"));
    QTest::keyClicks(editor, QStringLiteral("I agree"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(box->text(), QStringLiteral("I agree"));
    EXPECT_FALSE(box->isChecked());

    // A change in the panel shows on the page while the pointer is still on it.
    auto *caption = field<QLineEdit>("TextoCheck");
    caption->setFocus();
    QTest::keyClicks(caption, QStringLiteral("!"));
    EXPECT_EQ(box->text(), QStringLiteral("I agree!"));
    // A longer caption typed there shows whole too, and the page gives the box that width.
    QTest::keyClicks(caption, QStringLiteral(" I can come on the trip"));
    // The size hint is the width the whole caption needs; a narrower box would cut it off.
    EXPECT_GE(box->width(), box->sizeHint().width());
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::width, 1), QString::number(box->width()));
    auto *x = field<QSpinBox>("pointXCheck");
    // Without selecting the old number, the digits would be mixed into it.
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("300"));
    EXPECT_EQ(box->x(), 300);
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::x, 1), QString::number(300 - fm::StateOf(*m_editor).originX));
    // The digits arrive one by one, and each change moves the box. If the panel were filled again
    // from the row in between, it could disturb the number being typed.
    EXPECT_EQ(field<QSpinBox>("pointXCheck")->value(), 300) << "the field keeps what is typed";
    field<QCheckBox>("NegrillaCheck")->click();
    EXPECT_TRUE(box->font().bold());

    // New controls go where they cover no other, on the page.
    for (const char *button : {"SpeedButton3", "SpeedButton3", "SpeedButton28", "SpeedButton9",
                               "SpeedButton2", "SpeedButton8", "SpeedButton12", "SpeedButton3"})
        add(button);
    QList<QWidget *> designed;
    // The surface has other children too, such as the page's label, so designed controls are
    // picked out by their property.
    for (auto *child : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->property("plexonDesigned").toBool())
            designed << child;
    ASSERT_EQ(designed.size(), 9);
    // The page's label and the controls share one parent, so their rectangles can be compared
    // without mapping.
    const QRect page = field<QWidget>("Base")->geometry();
    for (int i = 0; i < designed.size(); ++i) {
        EXPECT_TRUE(page.contains(designed[i]->geometry())) << qPrintable(designed[i]->objectName());
        // Starting at i + 1 compares each pair once and no control with itself.
        for (int j = i + 1; j < designed.size(); ++j)
            EXPECT_FALSE(designed[i]->geometry().intersects(designed[j]->geometry()))
                << qPrintable(designed[i]->objectName() + " covers " + designed[j]->objectName());
    }
    // The rows keep where each one went.
    QWidget *third = fm::LiveControl(*m_editor, "edit3");
    ASSERT_TRUE(third);
    // Controls placed by the program must be stored too, relative to the page like the others.
    EXPECT_EQ(grid(ControlKind::Input).cell(fm::col::y, 3),
              QString::number(third->y() - fm::StateOf(*m_editor).originY));
    // The radio group shows its options; a click on one selects the group and
    // chooses none.
    auto *options = qobject_cast<formkit::RadioGroup *>(fm::LiveControl(*m_editor, "radiog1"));
    ASSERT_TRUE(options);
    settle();
    ASSERT_EQ(options->count(), 3);
    EXPECT_TRUE(options->button(1)->isVisible());
    // The click goes to the option's own button, a child of the group, and still has to be taken
    // as a click on the group.
    QTest::mouseClick(options->button(1), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(fm::StateOf(*m_editor).selected, options);
    EXPECT_EQ(options->itemIndex(), -1);
    EXPECT_FALSE(options->button(1)->isChecked());

    // Each panel fits the column, in English and in Russian, and its heading names the kind.
    const struct
    {
        const char *control, *panel, *heading, *key;
    } panels[] = {{"paragrafo1", "PanelMemo", "NomeMemo", "FormCampoParrafo"},
                  {"edit2", "PanelInput", "NomeInput", "FormCampoInput"},
                  {"check1", "PanelCheck", "NomeCheck", "FormCampoCheck"},
                  {"radiog1", "PanelRadio", "NomeRadio", "FormCampoRadio"},
                  {"combob1", "PanelCombo", "NomeCombo", "FormCampoCombo"},
                  {"ima1", "PanelImaxe", "NomeImaxe", "FormCampoImaxe"},
                  {"lin1", "PanelLinea", "NomeLinea", "FormCampoLinea"}};
    // The editor as the main window shows it at 1366 x 768, its design area free to give way.
    auto *area = field<QScrollArea>("areaFormulario");
    // sizeArea fixed the area by setting its minimum and maximum alike. Both are lifted here, or
    // the area would keep its width and take room from the panel's column.
    area->setMinimumSize(0, 0);
    area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_editor->resize(1366, 738);
    field<QWidget>("Panel5")->setGeometry(m_editor->rect());
    for (const char *language : {"I", "R"}) {
        ASSERT_TRUE(shell::LoadLanguage(QLatin1String(language)));
        shell::TranslateForms();
        for (const auto &p : panels) {
            SCOPED_TRACE(std::string(language) + " " + p.panel);
            // Selected again in each language, so the panel under test is the visible one, with
            // its heading in that language.
            select(QLatin1String(p.control));
            // Translated texts change the widths, so the layouts must come to rest before edges
            // are measured.
            testsupport::SettleLayouts();
            auto *panel = field<QWidget>(p.panel);
            ASSERT_FALSE(panel->isHidden());
            // The panel sits in a content widget inside the viewport, hence two steps up. This
            // depends on the form's nesting.
            QWidget *viewport = panel->parentWidget()->parentWidget();
            const int right = viewport->width();
            for (auto *part : panel->findChildren<QWidget *>()) {
                // Hidden parts take no room, and parts nested deeper are bounded by their own
                // parent, so just the panel's visible direct children are measured.
                if (!part->isVisibleTo(panel) || part->parentWidget() != panel)
                    continue;
                // The point one width to the right of the part's origin is its right edge, given
                // here in the viewport's coordinates.
                EXPECT_LE(part->mapTo(viewport, QPoint(part->width(), 0)).x(), right)
                    << qPrintable(part->objectName() + " " + part->metaObject()->className());
            }
            // Takes the last character, so "edit2" gives "2". This works for numbers of one digit,
            // which the names in the table have.
            const QString number = QString::fromLatin1(p.control).right(1);
            EXPECT_EQ(field<QLabel>(p.heading)->text(),
                      shell::UiText(QLatin1String(p.key)) + QLatin1Char(' ') + number);
        }
    }
    // The language is set for the program and not for this editor, so English is put back for the
    // tests that run afterwards.
    ASSERT_TRUE(shell::LoadLanguage(QStringLiteral("I")));
    shell::TranslateForms();
}

} // namespace

namespace {

// A teacher adds a field and a check box with a click on the tool button and
// a click on the page where each goes, and types their texts at once: each
// lands where she clicked (or the free place nearest to it), is the selected
// one, keeps what was typed, and comes back so from the project and the site.
TEST_F(FormularioTest, ANewControlGoesWhereThePageIsClickedAndTakesWhatIsTypedNext)
{
    newActivity("FORMULARIO");
    useUsersFolder();
    sizeArea(895, 601);
    // Typing further on goes to the widget with the focus, and a widget gets it just when its
    // window is active.
    m_editor->activateWindow();
    QApplication::setActiveWindow(m_editor);
    shell::WatchAuthorChanges(*m_editor);
    QWidget *page = field<QWidget>("Base");
    // Where a control lies on the page (they are its neighbours on the surface).
    const auto onPage = [page](QWidget *control) {
        return page->mapFromGlobal(control->mapToGlobal(QPoint()));
    };
    // The button adds the control, and the click on the page that follows says where it goes.
    const auto addAt = [&](const char *button, QPoint at) {
        QTest::mouseClick(field<QWidget>(button), Qt::LeftButton);
        QTest::mouseClick(page, Qt::LeftButton, {}, at);
    };

    addAt("SpeedButton3", {40, 30});
    QWidget *input = fm::LiveControl(*m_editor, "edit1");
    ASSERT_TRUE(input);
    // The click's position is already relative to the page, so it reaches the cells unchanged,
    // without the origin of 147 and 100.
    EXPECT_EQ(grid(ControlKind::Input).cell(fm::col::x, 1), QStringLiteral("40"));
    EXPECT_EQ(grid(ControlKind::Input).cell(fm::col::y, 1), QStringLiteral("30"));
    EXPECT_EQ(fm::StateOf(*m_editor).selected, input);
    EXPECT_TRUE(
        fm::DesignSurface(*m_editor)->findChild<QWidget *>(QStringLiteral("Node0"))->isVisible());
    EXPECT_FALSE(field<QWidget>("PanelInput")->isHidden()) << "its panel shows";
    EXPECT_EQ(onPage(input), QPoint(40, 30));
    // Nothing is clicked in between, so the text arrives just if placing the control also gave it
    // the focus.
    testsupport::TypeIntoFocus(QStringLiteral("Your name"));
    EXPECT_EQ(grid(ControlKind::Input).cell(fm::col::content, 1), QStringLiteral("Your name"));

    // Clicked on the field: the box goes to the nearest place where it covers nothing.
    addAt("SpeedButton26", {60, 35});
    auto *box = qobject_cast<QCheckBox *>(fm::LiveControl(*m_editor, "check1"));
    ASSERT_TRUE(box);
    EXPECT_EQ(fm::StateOf(*m_editor).selected, box);
    EXPECT_FALSE(box->geometry().intersects(input->geometry()));
    const QPoint placed = onPage(box);
    // The distance is |dx| + |dy|: a box put at (60, 80), for example, would be 45 away from the
    // click at (60, 35). The exact place is left open.
    EXPECT_LT((placed - QPoint(60, 35)).manhattanLength(), 60) << placed.x() << "," << placed.y();
    testsupport::TypeIntoFocus(QStringLiteral("I can come on the trip"));
    // The focus is in the caption's editor at this point, and Return there takes over the text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(box->text(), QStringLiteral("I can come on the trip"));
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::content, 1),
              QStringLiteral("I can come on the trip"));
    // The caption shows whole, and the page gives the box the same width.
    EXPECT_GE(box->width(), box->sizeHint().width());
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::width, 1), QString::number(box->width()));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(shell::ProjectSaved, 0);

    // Placed by a click near the page's corner, a paragraph stays whole on the page.
    addAt("SpeedButton28", {page->width() - 5, page->height() - 5});
    QWidget *paragraph = fm::LiveControl(*m_editor, "paragrafo1");
    ASSERT_TRUE(paragraph);
    EXPECT_TRUE(page->rect().contains(QRect(onPage(paragraph), paragraph->size())));
    EXPECT_EQ(onPage(paragraph),
              QPoint(page->width() - paragraph->width(), page->height() - paragraph->height()));

    // A click on the page now deselects, and moves nothing.
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(300, 300));
    // The paragraph's click used up the placing, so this click is an ordinary one and the box is
    // where it was put.
    EXPECT_EQ(onPage(box), placed);
    EXPECT_FALSE(
        fm::DesignSurface(*m_editor)->findChild<QWidget *>(QStringLiteral("Node0"))->isVisible());

    const QString path = outside(QStringLiteral("trip.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        fm::SaveProjectMedia(*m_editor, QString());
    }
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(grid(ControlKind::Check).cell(fm::col::content, 1),
              QStringLiteral("I can come on the trip"));
    const QString x = grid(ControlKind::Check).cell(fm::col::x, 1);
    const QString y = grid(ControlKind::Check).cell(fm::col::y, 1);
    // The cells must give the place measured on the page before the save, which ties the file to
    // what was seen on the surface.
    EXPECT_EQ(QPoint(x.toInt(), y.toInt()), placed);
    const QString site = publish("FORMULARIO", QStringLiteral("trip"));
    const QString entry = servertest::readText(site + QStringLiteral("php/introdatos.php"));
    EXPECT_TRUE(entry.contains(QStringLiteral("I can come on the trip"))) << qPrintable(entry);
    const QStringList css = fm::FormStylesheetLines(*m_editor);
    // Both filters run on the same list, so one single stylesheet line must hold the input's
    // selector and the place it was clicked to, (40, 30).
    EXPECT_FALSE(css.filter(QStringLiteral("#edit1{"))
                     .filter(QStringLiteral("top:30px;left:40px;"))
                     .isEmpty())
        << qPrintable(css.join('\n'));
}

} // namespace
