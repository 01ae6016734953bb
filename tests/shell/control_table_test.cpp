// Controls declared as table rows: the order they register in, where they are
// placed, the design values each kind takes, and shared controls moved into
// an editor's own groups.

#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/qt_printers.h"
#include "support/readability.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::at, shell::cell, shell::inColumn, shell::inRow;

// Joins each component's name and kind as "name:kind" in the order the form keeps them, so one
// list comparison checks order, names and kinds together. Whatever the form did not register is
// missing from the list.
QStringList registered(const formkit::Form &form)
{
    QStringList names;
    for (const formkit::Component &component : form.components())
        names << component.name + QLatin1Char(':') +
                     QLatin1String(formkit::kindName(component.kind));
    return names;
}

// Widgets need their parents first, yet registration has to follow the rows. The first row,
// "Caption", names "Group" from the second, so the builder has to create "Group" early and still
// report "Caption" ahead of it.
TEST(ControlTable, RegistersInRowOrderWhileCreatingParentsFirst)
{
    formkit::Form form(QStringLiteral("ATestW"));
    // The caption names a group declared after it; the holders are no components.
    const shell::ControlRow rows[] = {
        {"Caption", Kind::Label, "Group", "Size", NoFlag, 0, {}, cell(0, 0)},
        {"Group", Kind::GroupBox, "", "Board", NoFlag, 0, {}, inColumn()},
        {"@row", Kind::Panel, "Group", "", Nested, 0, {}, cell(0, 1)},
        {"Size", Kind::SpinEdit, "@row", "", NoFlag, 10, {3, 50}, inRow(1)},
        {"@box", Kind::GroupBox, "", "", Holder, 0, {}, inColumn()},
        {"Clock", Kind::Timer, "@box", "", NoFlag, 500},
    };
    shell::BuildControls(form, rows);

    // Six rows give four components: "@row" (Nested) and "@box" (Holder) create widgets that hold
    // others but do not enter the form's list.
    EXPECT_EQ(registered(form),
              (QStringList{"Caption:Label", "Group:GroupBox", "Size:SpinEdit", "Clock:Timer"}));
    auto *group = form.find<QGroupBox>(QStringLiteral("Group"));
    auto *size = form.find<QSpinBox>(QStringLiteral("Size"));
    ASSERT_TRUE(group && size);
    EXPECT_EQ(form.find<QLabel>(QStringLiteral("Caption"))->parentWidget(), group);
    // The nested row's panel is not registered and has an empty object name, so the test reaches
    // it through the parent of the control inside it.
    QWidget *row = size->parentWidget();
    EXPECT_EQ(row->parentWidget(), group);
    EXPECT_EQ(row->objectName(), QString());
    // A default QMargins is zero on all four sides. A nested row with margins of its own would
    // push its controls out of line with the other cells of the group.
    EXPECT_EQ(row->layout()->contentsMargins(), QMargins());
    EXPECT_EQ(form.find<QTimer>(QStringLiteral("Clock"))->interval(), 500);
    // A timer is no widget, so it takes no place in the layout, but it still becomes a child of
    // its holder. className() returns a C string; the QByteArray on the other side makes this a
    // comparison of contents, not of pointers.
    EXPECT_EQ(form.find<QTimer>(QStringLiteral("Clock"))->parent()->metaObject()->className(),
              QByteArray("QGroupBox"));
}

// The type of a parent's layout follows from how its children are placed: cell() gives a grid,
// inRow() a horizontal box, and at() sets a geometry outside the layout. The test gives the
// builder a container that already has a layout and a widget.
TEST(ControlTable, PlacesControlsInCellsBoxesAndFixedGeometry)
{
    formkit::Form form(QStringLiteral("ATestW"));
    auto *container = new QWidget(&form);
    auto *column = new QVBoxLayout(container);
    // This label occupies index 0, so the controls from the rows have to start at index 1. The
    // stretch and name checks below rely on that offset.
    column->addWidget(new QLabel(QStringLiteral("made by hand")));
    // cell() takes row, column, row span, column span and alignment. The number in inColumn() or
    // inRow() is the stretch: inColumn(2) makes "Grid" take two shares of spare height, where
    // "Line" asks for none.
    const shell::ControlRow rows[] = {
        {"Grid", Kind::GroupBox, "", "", NoFlag, 0, {}, inColumn(2)},
        {"Wide", Kind::Edit, "Grid", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
        {"Right", Kind::Label, "Grid", "", NoFlag, 0, {}, cell(0, 2, 1, 1, Qt::AlignRight)},
        {"Line", Kind::Panel, "", "", NoFlag, 0, {}, inColumn()},
        {"First", Kind::CheckBox, "Line", "", NoFlag, 0, {}, inRow()},
        {"Second", Kind::CheckBox, "Line", "", NoFlag, 0, {}, inRow(1)},
        {"Fixed", Kind::GroupBox, "", "", NoFlag, 0, {}, at(10, 20, 300, 40)},
        {"Loose", Kind::Label, "Fixed", "", Free},
    };
    shell::BuildControls(form, rows, container);

    // The container's own layout is kept, the rows follow what it held.
    ASSERT_EQ(container->layout(), column);
    // The label, "Grid" and "Line" make three. "Fixed" also belongs to the container, but it is
    // placed by at() and so does not count as a layout item.
    ASSERT_EQ(column->count(), 3);
    EXPECT_EQ(column->itemAt(1)->widget()->objectName(), QStringLiteral("Grid"));
    EXPECT_EQ(column->stretch(1), 2);
    EXPECT_EQ(column->itemAt(2)->widget()->objectName(), QStringLiteral("Line"));

    auto *grid = qobject_cast<QGridLayout *>(form.find<QWidget>(QStringLiteral("Grid"))->layout());
    ASSERT_TRUE(grid);
    // getItemPosition() reports through four output arguments, in the order row, column, row span,
    // column span. "Wide" was declared as cell(1, 0, 1, 3) and has to come back as the same four
    // numbers.
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(grid->indexOf(form.find<QWidget>(QStringLiteral("Wide"))), &row, &col,
                          &rowSpan, &colSpan);
    EXPECT_EQ(QList<int>({row, col, rowSpan, colSpan}), QList<int>({1, 0, 1, 3}));
    EXPECT_EQ(grid->itemAtPosition(0, 2)->widget()->objectName(), QStringLiteral("Right"));
    EXPECT_EQ(grid->itemAtPosition(0, 2)->alignment(), Qt::AlignRight);

    auto *line = qobject_cast<QHBoxLayout *>(form.find<QWidget>(QStringLiteral("Line"))->layout());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->itemAt(1)->widget()->objectName(), QStringLiteral("Second"));
    EXPECT_EQ(line->stretch(1), 1);

    auto *fixed = form.find<QWidget>(QStringLiteral("Fixed"));
    EXPECT_EQ(fixed->geometry(), QRect(10, 20, 300, 40));
    EXPECT_EQ(fixed->parentWidget(), container);
    // indexOf() gives -1 for a widget the layout does not manage. If the column did manage
    // "Fixed", the next layout pass would overwrite the rectangle given by at().
    EXPECT_EQ(column->indexOf(fixed), -1);
    // The one child of "Fixed" is flagged Free, so nothing asks for a layout here and none is
    // made. The child is still parented to the box.
    EXPECT_FALSE(fixed->layout());
    EXPECT_EQ(form.find<QWidget>(QStringLiteral("Loose"))->parentWidget(), fixed);
}

// The number after the flags is read according to the kind: a length limit for an edit, the chosen
// index for a radio group or combo box, the value for a spin edit or up-down, and a colour for a
// colour button. The braces after it hold minimum, maximum and step.
TEST(ControlTable, EachKindTakesItsDesignValues)
{
    formkit::Form form(QStringLiteral("ATestW"));
    const shell::ControlRow rows[] = {
        {"Name", Kind::Edit, "", "Verdana", ReadOnly, 12},
        {"Free", Kind::Edit, "", "", NoFlag, 0},
        {"Ticked", Kind::CheckBox, "", "Sound", Checked},
        {"Plain", Kind::CheckBox, "", "Pictures"},
        {"Chosen", Kind::RadioGroup, "", "Help|List|Definitions|None", NoFlag, 1},
        {"Unchosen", Kind::RadioGroup, "", "Align|Left|Right", NoFlag, -1},
        {"Target", Kind::ComboBox, "", "_blank|_self|_parent", NoFlag, 2},
        {"Width", Kind::SpinEdit, "", "", NoFlag, 350, {100, 1000, 5}},
        {"Unbounded", Kind::SpinEdit, "", "", NoFlag, 60},
        {"Arrows", Kind::UpDown, "", "", NoFlag, 200, {30, 1020}},
        {"FlatButton", Kind::SpeedButton, "", "x", Flat},
        {"RaisedButton", Kind::SpeedButton, "", "", NoFlag},
        {"Colour", Kind::ColorButton, "", "", NoFlag, 0x00FF80},
        {"Off", Kind::Label, "", "Off", Hidden | Disabled},
    };
    shell::BuildControls(form, rows);

    // storedValue() turns each control's state into text, so controls of different kinds can be
    // compared in one list. An unchosen radio group gives "-1", a check box or speed button "1" or
    // "0", and the plain label an empty text.
    std::vector<std::pair<QString, QString>> values;
    for (const formkit::Component &component : form.components())
        values.emplace_back(component.name, formkit::storedValue(component));
    // Colours are stored red first, while the number keeps red in its lowest byte: 0x00FF80 has
    // red 80, green FF and blue 00, and so becomes "#80FF00".
    EXPECT_EQ(values, (std::vector<std::pair<QString, QString>>{{"Name", "Verdana"},
                                                                {"Free", ""},
                                                                {"Ticked", "1"},
                                                                {"Plain", "0"},
                                                                {"Chosen", "1"},
                                                                {"Unchosen", "-1"},
                                                                {"Target", "2"},
                                                                {"Width", "350"},
                                                                {"Unbounded", "60"},
                                                                {"Arrows", "200"},
                                                                {"FlatButton", "1"},
                                                                {"RaisedButton", "0"},
                                                                {"Colour", "#80FF00"},
                                                                {"Off", ""}}));
    auto *name = form.find<QLineEdit>(QStringLiteral("Name"));
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(name->maxLength(), 12);
    EXPECT_FALSE(form.find<QLineEdit>(QStringLiteral("Free"))->isReadOnly());
    // A limit of 0 means that none is set, not that no text fits. A fresh QLineEdit supplies Qt's
    // own default for the comparison, so no number has to be repeated here.
    EXPECT_EQ(form.find<QLineEdit>(QStringLiteral("Free"))->maxLength(), QLineEdit().maxLength());
    auto *chosen = form.find<formkit::RadioGroup>(QStringLiteral("Chosen"));
    // The part of the caption before the first bar is the group's title and the rest are its
    // choices. Index 1 therefore selects "Definitions", not "List".
    EXPECT_EQ(chosen->title(), QStringLiteral("Help"));
    EXPECT_EQ(chosen->items(), (QStringList{"List", "Definitions", "None"}));
    auto *width = form.find<QSpinBox>(QStringLiteral("Width"));
    EXPECT_EQ(QList<int>({width->minimum(), width->maximum(), width->singleStep()}),
              QList<int>({100, 1000, 5}));
    // A spin edit row without a range gets 99999 as its maximum. Qt's own default of 99 would cut
    // larger values, such as the 350 used for "Width".
    EXPECT_EQ(form.find<QSpinBox>(QStringLiteral("Unbounded"))->maximum(), 99999);
    EXPECT_EQ(form.find<formkit::UpDown>(QStringLiteral("Arrows"))->maximum(), 1020);
    EXPECT_EQ(form.find<formkit::SpeedButton>(QStringLiteral("FlatButton"))->text(), "x");
    auto *off = form.find<QLabel>(QStringLiteral("Off"));
    // The form is not shown in this test, so isVisible() would be false for every control on it.
    // isHidden() tells apart the one that was hidden explicitly.
    EXPECT_TRUE(off->isHidden());
    EXPECT_FALSE(off->isEnabled());
}

// Tabs follow the order of the rows, not their names, so "Second" stands at index 0. The two pages
// differ in one flag, which decides whether their controls are parented to a scroll area's inner
// widget or to the page itself.
TEST(ControlTable, TabPagesJoinTheirTabsAndAScrolledPageHoldsItsControlsInItsArea)
{
    formkit::Form form(QStringLiteral("ATestW"));
    const shell::ControlRow rows[] = {
        {"Pages", Kind::Other, "", "", Free},
        {"Second", Kind::TabSheet, "Pages", "Two", Scrolled},
        {"First", Kind::TabSheet, "Pages", "One"},
        {"OnSecond", Kind::GroupBox, "Second", "Group"},
        {"Field", Kind::Edit, "OnSecond"},
        {"FieldCaption", Kind::Label, "OnSecond", "Caption", CaptionOfPrevious},
        {"OnFirst", Kind::CheckBox, "First", "", NoFlag, 0, {}, cell(0, 0)},
    };
    shell::BuildControls(form, rows);

    auto *pages = form.find<QTabWidget>(QStringLiteral("Pages"));
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Two"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("One"));
    auto *second = form.find<formkit::TabSheet>(QStringLiteral("Second"));
    auto *scroll = second->findChild<QScrollArea *>();
    ASSERT_TRUE(scroll);
    auto *group = form.find<QGroupBox>(QStringLiteral("OnSecond"));
    // On a Scrolled page the parent of a top control is the scroll area's inner widget, not the
    // registered TabSheet. Code that walks up from a control to its page has to pass through the
    // area first.
    EXPECT_EQ(group->parentWidget(), scroll->widget());
    // Automatic lines: the caption registered after its field goes in front of it.
    auto *grid = qobject_cast<QGridLayout *>(group->layout());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->itemAtPosition(0, 0)->widget()->objectName(), QStringLiteral("FieldCaption"));
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget()->objectName(), QStringLiteral("Field"));
    EXPECT_EQ(form.find<QWidget>(QStringLiteral("OnFirst"))->parentWidget(),
              form.find<QWidget>(QStringLiteral("First")));
}

// A scrolled page's groups and the content put first in their row stand side by side where the
// page is wide enough, and above the content, at the page's width, where it is not: the page
// scrolls down, never sideways.
TEST(ControlTable, AScrolledPageTooNarrowForItsColumnsPutsThemAboveItsContent)
{
    formkit::Form form(QStringLiteral("ATestW"));
    const shell::ControlRow rows[] = {
        {"Pages", Kind::Other, "", "", Free},
        {"Page", Kind::TabSheet, "Pages", "Page", Scrolled},
        {"Left", Kind::GroupBox, "Page", "Left"},
        {"Right", Kind::GroupBox, "Page", "Right"},
    };
    shell::BuildControls(form, rows);
    auto *pages = form.find<QTabWidget>(QStringLiteral("Pages"));
    auto *left = form.find<QWidget>(QStringLiteral("Left"));
    auto *right = form.find<QWidget>(QStringLiteral("Right"));
    // The minimum widths choose the three cases below. Content and both groups need 500 + 300 +
    // 300 = 1100 pixels, which fit into 1400 but not into 900. The two groups need 600, which fit
    // into 900 but not into 550.
    left->setMinimumWidth(300);
    right->setMinimumWidth(300);
    auto *scroll = form.find<formkit::TabSheet>(QStringLiteral("Page"))->findChild<QScrollArea *>();
    auto *content = new QWidget;
    content->setMinimumSize(500, 200);
    // The content goes in after the build because it needs the scroll area's inner widget, which
    // BuildControls creates.
    shell::InsertPageContent(scroll->widget(), content);
    form.resize(1400, 600);
    // The checks read real positions, so the form has to be shown for its layouts to run.
    form.show();

    // "Pages" is flagged Free, so no layout resizes it with the form and the test sets its width
    // directly. After each change the layouts have to settle before any position is read.
    pages->setGeometry(0, 0, 1400, 600);
    testsupport::SettleLayouts();
    EXPECT_EQ(content->y(), left->y());
    // QRect::right() is x + width - 1, the last pixel inside the rectangle. Being less than the
    // neighbour's x therefore means that the two do not overlap.
    EXPECT_LT(content->geometry().right(), left->x());
    EXPECT_LT(left->geometry().right(), right->x());

    pages->setGeometry(0, 0, 900, 600);
    testsupport::SettleLayouts();
    // An inner widget no wider than the viewport leaves nothing to scroll to sideways.
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    EXPECT_EQ(left->y(), right->y());
    EXPECT_GT(content->y(), left->geometry().bottom());
    // The content has to fill the page's width, with up to 30 pixels to spare. At about 900 pixels
    // this rules out content left at its minimum of 500.
    EXPECT_GE(content->width(), scroll->viewport()->width() - 30);

    // Too narrow for the two groups side by side: one under the other, the content below both.
    pages->setGeometry(0, 0, 550, 600);
    testsupport::SettleLayouts();
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    EXPECT_GT(right->y(), left->geometry().bottom());
    EXPECT_GT(content->y(), right->geometry().bottom());
}

// A Shared row looks up a control the form already has and moves it into the row's parent. The
// object stays the same, so pointers taken before the build remain usable and its state is kept.
TEST(ControlTable, ASharedRowMovesTheFormsControlWithoutRegisteringItAgain)
{
    formkit::Form form(QStringLiteral("ATestW"));
    auto *holder = new QWidget(&form);
    auto *shadow =
        form.add<QCheckBox>(QStringLiteral("SombraIma"), holder, QStringLiteral("Shadow"));
    // Set before the build, so the check at the end can tell a moved check box from a newly made
    // one, which would start unticked.
    shadow->setChecked(true);
    auto *button = form.add<formkit::SpeedButton>(QStringLiteral("esquinaRecta"), holder);
    const shell::ControlRow rows[] = {
        {"Letters", Kind::GroupBox, "", "Letters"},
        {"esquinaRecta", Kind::SpeedButton, "Letters", "[]", Shared, 0, {}, cell(0, 0)},
        {"SombraIma", Kind::CheckBox, "Letters", "", Shared, 0, {}, cell(0, 1)},
        {"Size", Kind::SpinEdit, "Letters", "", NoFlag, 24, {4, 200}, cell(1, 0)},
    };
    shell::BuildControls(form, rows);

    // The two controls added by hand keep their places at the front. Of the four rows only
    // "Letters" and "Size" add entries, so the list has four names and not six.
    EXPECT_EQ(registered(form), (QStringList{"SombraIma:CheckBox", "esquinaRecta:SpeedButton",
                                             "Letters:GroupBox", "Size:SpinEdit"}));
    auto *letters = form.find<QGroupBox>(QStringLiteral("Letters"));
    EXPECT_EQ(shadow->parentWidget(), letters);
    EXPECT_EQ(button->parentWidget(), letters);
    // A shared row's caption replaces the control's; none leaves it as it was.
    EXPECT_EQ(button->text(), QStringLiteral("[]"));
    EXPECT_EQ(shadow->text(), QStringLiteral("Shadow"));
    EXPECT_TRUE(shadow->isChecked());
}

// The last value of a row is a text key. Depending on the placement, its text becomes a label in
// front of the field, the field's tool tip or, for a holder, the title.
TEST(ControlTable, AFieldWithoutCaptionGetsItsKeysTextInFrontOrAsItsTip)
{
    // Two languages of three keys.
    const QStringList keys = {"Seconds", "Rows", "Extras"};
    // Keys and texts are parallel lists matched by position: "Rows" is at index 1, so its text is
    // "Filas" here and the second entry of the Russian list below.
    const QStringList galician = {"Segundos", "Filas", "Extras"};
    const QStringList russian = {QStringLiteral("Секунды"), QStringLiteral("Строки"),
                                 QStringLiteral("Дополнительно")};
    // These lists are global to the program, so the test keeps their contents and puts them back
    // at its end. Later tests would otherwise see its three keys.
    const QStringList savedKeys = shell::UiKeys, savedTexts = shell::UiTexts;
    shell::UiKeys = keys;
    shell::UiTexts = galician;

    formkit::Form form(QStringLiteral("ATestW"));
    // "Time" sits on an automatic line, "RowCount" in a cell with a free one to its left, and
    // "Limit" in a row, so each gets a label. "Shared" asks for a tip by its flag. "Free" has a
    // fixed place with no layout to hold a label, so it gets a tip too.
    const shell::ControlRow rows[] = {
        {"Lines", Kind::GroupBox, "", "", NoFlag, 0, {}, inColumn()},
        {"Time", Kind::SpinEdit, "Lines", "", NoFlag, 0, {}, {}, "Seconds"},
        {"Grid", Kind::GroupBox, "", "", NoFlag, 0, {}, inColumn()},
        {"RowCount", Kind::SpinEdit, "Grid", "", NoFlag, 0, {}, cell(2, 1), "Rows"},
        {"Row", Kind::Panel, "", "", NoFlag, 0, {}, inColumn()},
        {"Limit", Kind::SpinEdit, "Row", "", NoFlag, 0, {}, inRow(), "Seconds"},
        {"Shared", Kind::SpinEdit, "Row", "", CaptionAsHint, 0, {}, inRow(), "Rows"},
        {"@more", Kind::GroupBox, "", "", Holder, 0, {}, inColumn(), "Extras"},
        {"Free", Kind::Edit, "@more", "", NoFlag, 0, {}, at(0, 0, 80, 20), "Rows"},
    };
    shell::BuildControls(form, rows);
    // Captions are no components.
    EXPECT_EQ(form.components().size(), 8u);

    // What names each field: the label in front of it in its layout (its buddy),
    // or its tool tip, or a holder's title.
    const auto namesOf = [&form](const char *name) -> QString {
        auto *field = form.find<QWidget>(QString::fromLatin1(name));
        QWidget *parent = field ? field->parentWidget() : nullptr;
        QLayout *layout = parent ? parent->layout() : nullptr;
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(field), &row, &column, &rowSpan, &columnSpan);
            // The label has to be the field's buddy as well as its neighbour, so an unrelated
            // label standing to the left is not taken for the caption.
            if (QLayoutItem *left = grid->itemAtPosition(row, column - 1))
                if (auto *label = qobject_cast<QLabel *>(left->widget());
                    label && label->buddy() == field)
                    return label->text();
        } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
            const int index = box->indexOf(field);
            // This one test covers both a field that comes first (0) and one the layout does not
            // hold (-1); neither has an item in front of it.
            if (index > 0)
                if (auto *label = qobject_cast<QLabel *>(box->itemAt(index - 1)->widget());
                    label && label->buddy() == field)
                    return label->text();
        }
        // Reached when no label was found. A missing field gives an empty text, so the comparison
        // fails with a readable list instead of a crash.
        return field ? field->toolTip() : QString();
    };
    // The holder is not registered and cannot be found by name, so its title is read through the
    // parent of the field inside it.
    const auto holderTitle = [&form] {
        auto *free = form.find<QWidget>(QStringLiteral("Free"));
        auto *holder = free ? qobject_cast<QGroupBox *>(free->parentWidget()) : nullptr;
        return holder ? holder->title() : QString();
    };

    const struct
    {
        const QStringList *texts;
        QStringList expected; // Time, RowCount, Limit, Shared, Free, then the holder's title
    } languages[] = {
        {&galician, {"Segundos", "Filas", "Segundos", "Filas", "Filas", "Extras"}},
        {&russian, {russian[0], russian[1], russian[0], russian[1], russian[1], russian[2]}},
    };
    // The form is not rebuilt between rounds: replacing the texts and calling ApplyTextKeys has to
    // update labels, tips and the title together. The second round starts from Galician captions,
    // so the keys must have been remembered with the widgets.
    for (const auto &language : languages) {
        shell::UiTexts = *language.texts;
        shell::ApplyTextKeys(&form);
        EXPECT_EQ((QStringList{namesOf("Time"), namesOf("RowCount"), namesOf("Limit"),
                               namesOf("Shared"), namesOf("Free"), holderTitle()}),
                  language.expected);
    }
    // A field that shares its line keeps its neighbours' places: no label slipped in.
    auto *row = form.find<QWidget>(QStringLiteral("Row"));
    // The three items are the label for "Limit", "Limit" itself and "Shared". A label for "Shared"
    // would make four and push it along the row.
    EXPECT_EQ(row->layout()->count(), 3);
    shell::UiKeys = savedKeys;
    shell::UiTexts = savedTexts;
}

// Each case breaks one rule: a parent that neither the rows nor the form have, a Shared control
// the form lacks, one parent with children placed both by inRow() and by cell(), two groups that
// name each other as parent, and a tab page whose parent is a group box.
TEST(ControlTable, AMissingParentOrSharedControlOrACycleOfParentsIsAnError)
{
    using Rows = std::vector<shell::ControlRow>;
    const Rows cases[] = {
        {{"Orphan", Kind::Label, "Nowhere"}},
        {{"SombraIma", Kind::CheckBox, "", "", Shared}},
        {{"Line", Kind::Panel, "", "", NoFlag, 0, {}, inColumn()},
         {"First", Kind::Label, "Line", "", NoFlag, 0, {}, inRow()},
         {"Second", Kind::Label, "Line", "", NoFlag, 0, {}, cell(0, 1)}},
        {{"Outer", Kind::GroupBox, "Inner"}, {"Inner", Kind::GroupBox, "Outer"}},
        {{"Page", Kind::TabSheet, "NotTabs"}, {"NotTabs", Kind::GroupBox}},
    };
    for (const Rows &rows : cases) {
        // Each case gets a new form, so a build that stopped halfway leaves nothing behind for the
        // next. On failure the name of the case's last row tells which one it was.
        formkit::Form form(QStringLiteral("ATestW"));
        EXPECT_THROW(shell::BuildControls(form, rows), formkit::Error) << rows.back().name;
    }
}

} // namespace
