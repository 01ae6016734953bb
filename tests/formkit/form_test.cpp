/*
 * Tests how a form keeps track of its components: what add() registers and in which order, how a
 * name finds its component, and what becomes of entries whose object is deleted or not yet made.
 * The tests build forms in code, add controls to them and read the lists back. A component list
 * belongs to one form or frame, while the list behind forms::all() and the step given to
 * forms::beforeNextForm() are shared by the whole process. The tests on that shared state
 * therefore count from the number of forms they find at their start.
 */
#include "formkit/form.h"
#include "formkit/next_form.h"
#include "formkit/on_demand.h"
#include "formkit/widgets.h"
#include "support/qt_printers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <new>

using namespace formkit;

namespace {

// Keeps the order of the vector, so one comparison with a list of names checks count, order and
// spelling together.
QStringList namesOf(const std::vector<Component> &components)
{
    QStringList names;
    for (const Component &c : components)
        names.append(c.name);
    return names;
}

} // namespace

TEST(Form, ListsComponentsInCreationOrderWhateverTheirParents)
{
    Form form(QStringLiteral("ATestW"));
    auto *tabs = form.add<QTabWidget>(QStringLiteral("Pages"), Kind::Other, &form);
    auto *page = form.add<QWidget>(QStringLiteral("Page1"), Kind::TabSheet, tabs);
    auto *panel = form.add<QWidget>(QStringLiteral("Panel1"), Kind::Panel, page);
    form.add<QLineEdit>(QStringLiteral("Iniciais"), Kind::Edit, panel);
    form.add<QTimer>(QStringLiteral("Timer1"), Kind::Timer, &form);
    // Made last and as a child of the form itself; it moves to another parent below, so an order
    // taken from the widget tree would put it elsewhere.
    auto *late = form.add<QLabel>(QStringLiteral("Label1"), Kind::Label, &form);
    // Laying out and moving widgets (which reorders Qt's child lists) leaves
    // the component order alone.
    tabs->addTab(page, QStringLiteral("One"));
    // The layout is installed on the panel, so adding the label to it makes the panel the label's
    // parent instead of the form.
    auto *row = new QHBoxLayout(panel);
    row->addWidget(late);

    EXPECT_EQ(namesOf(form.components()),
              (QStringList{"Pages", "Page1", "Panel1", "Iniciais", "Timer1", "Label1"}));
    // Index 4 is the fifth entry. A timer is no widget, yet it takes its place among the widgets
    // by the moment it was added.
    EXPECT_EQ(form.components()[4].kind, Kind::Timer);
    EXPECT_EQ(form.find<QLineEdit>(QStringLiteral("Iniciais"))->objectName(),
              QStringLiteral("Iniciais"));
}

// The kind of the exact class, never of a base class; classes that stand for
// several kinds have none, so a call without a kind does not compile.
static_assert(usualKind<ImageView> == Kind::Image && usualKind<QLabel> == Kind::Label);
static_assert(usualKind<UpDown> == Kind::UpDown && usualKind<QSpinBox> == Kind::SpinEdit);
static_assert(usualKind<RadioGroup> == Kind::RadioGroup &&
              usualKind<StaticText> == Kind::StaticText);
static_assert(!HasUsualKind<QTabWidget> && !HasUsualKind<QWidget> && !HasUsualKind<QToolButton>);

TEST(Form, AddWithoutAKindRegistersTheUsualKindOfTheClass)
{
    Form form(QStringLiteral("ATestW"));
    // What follows the parent goes to the new object: this text becomes the title checked below.
    // The component named "Caption" added later has nothing to do with it.
    auto *box = form.add<QGroupBox>(QStringLiteral("Box"), &form, QStringLiteral("Caption"));
    form.add<QCheckBox>(QStringLiteral("Check"), box, QStringLiteral("Ticked"));
    form.add<ImageView>(QStringLiteral("Picture"), box);
    form.add<QTimer>(QStringLiteral("Clock"), &form);
    // An unusual kind is still given explicitly.
    form.add<QLineEdit>(QStringLiteral("Caption"), Kind::Label, box);

    // Name and kind are compared as pairs, so a wrong kind, a wrong order or an extra entry all
    // show in a single failure.
    std::vector<std::pair<QString, Kind>> registered;
    for (const Component &component : form.components())
        registered.emplace_back(component.name, component.kind);
    EXPECT_EQ(registered, (std::vector<std::pair<QString, Kind>>{{"Box", Kind::GroupBox},
                                                                 {"Check", Kind::CheckBox},
                                                                 {"Picture", Kind::Image},
                                                                 {"Clock", Kind::Timer},
                                                                 {"Caption", Kind::Label}}));
    EXPECT_EQ(box->title(), QStringLiteral("Caption"));
    // Registered with the form, yet a child of the box: the parent given to add() decides the
    // place in the widget tree, not the list that holds the component.
    EXPECT_EQ(form.find<QCheckBox>(QStringLiteral("Check"))->parentWidget(), box);
}

TEST(Form, FindsByNameIgnoringTheCaseOfAsciiLettersOnly)
{
    Form form(QStringLiteral("ATestW"));
    auto *edit = form.add<QLineEdit>(QStringLiteral("Iniciais"), Kind::Edit, &form);
    auto *accented = form.add<QLineEdit>(QStringLiteral("A\u00f1oX"), Kind::Edit, &form);

    EXPECT_EQ(form.findComponent(QStringLiteral("INICIAIS")), edit);
    EXPECT_EQ(form.findComponent(QStringLiteral("iniciais")), edit);
    EXPECT_EQ(form.findComponent(QStringLiteral("a\u00f1ox")), accented);
    // Ñ is not ñ: only A-Z fold.
    EXPECT_EQ(form.findComponent(QStringLiteral("A\u00d1OX")), nullptr);
    EXPECT_EQ(form.findComponent(QStringLiteral("Inicial")), nullptr);
    EXPECT_EQ(form.find<QLabel>(QStringLiteral("Iniciais")), nullptr); // wrong class
    // The component list gives back the whole entry, with its kind, where findComponent() gives
    // just the object.
    EXPECT_EQ(form.componentList().find(QStringLiteral("iniciais"))->kind, Kind::Edit);

    // '[' comes right after 'Z' in ASCII, so a folding range one code too long would be near this
    // case; here it is equal to itself while the letters around it fold.
    EXPECT_TRUE(sameNameIgnoringAsciiCase(QStringLiteral("abc[z"), QStringLiteral("ABC[Z")));
    // '{' and '[' are 32 apart like 'a' and 'A', yet are not letters.
    EXPECT_FALSE(sameNameIgnoringAsciiCase(QStringLiteral("a{"), QStringLiteral("a[")));
    // These two are also 32 codes apart, 0xE9 and 0xC9, but lie outside ASCII and so stay
    // different.
    EXPECT_FALSE(sameNameIgnoringAsciiCase(QStringLiteral("\u00e9"), QStringLiteral("\u00c9")));
}

TEST(Form, AFrameKeepsItsInnerControlsToItself)
{
    Form form(QStringLiteral("ATestW"));
    form.add<QLineEdit>(QStringLiteral("Before"), Kind::Edit, &form);
    auto *frame = form.add<Frame>(QStringLiteral("Enunciado"), Kind::Frame, &form);
    // Added through the frame, not the form: the frame has a list of its own, and the form lists
    // just the frame.
    auto *inner = frame->add<QLineEdit>(QStringLiteral("RichEnunciado"), Kind::Edit, frame);
    form.add<QLineEdit>(QStringLiteral("After"), Kind::Edit, &form);

    EXPECT_EQ(namesOf(form.components()), (QStringList{"Before", "Enunciado", "After"}));
    EXPECT_EQ(form.findComponent(QStringLiteral("RichEnunciado")), nullptr);
    // The frame's own list finds the control, ignoring case in the same way as the form's.
    EXPECT_EQ(frame->componentList().findObject(QStringLiteral("richenunciado")), inner);
}

TEST(Form, ADeletedComponentIsNoLongerFound)
{
    Form form(QStringLiteral("ATestW"));
    auto *edit = form.add<QLineEdit>(QStringLiteral("Gone"), Kind::Edit, &form);
    // Deleted directly, without telling the form. The list has to notice this by itself, or the
    // lookup below would hand out a pointer to a dead object.
    delete edit;
    EXPECT_EQ(form.findComponent(QStringLiteral("Gone")), nullptr);
}

TEST(Form, AComponentOnDemandIsMadeOnceWhenFirstLookedUp)
{
    Form form(QStringLiteral("ATestW"));
    int made = 0;
    // The maker adds a component under the very name it was announced with; the lookup that ran it
    // then finds that component.
    addOnDemand(form, QStringLiteral("Helper"), [&] {
        ++made;
        form.add<QLineEdit>(QStringLiteral("Helper"), Kind::Edit, &form);
    });
    form.add<QCheckBox>(QStringLiteral("Box"), Kind::CheckBox, &form);
    EXPECT_EQ(namesOf(form.components()), QStringList{"Box"});
    // A lookup of another name, even one that finds nothing, leaves the maker waiting.
    EXPECT_EQ(form.findComponent(QStringLiteral("Other")), nullptr);
    EXPECT_EQ(made, 0);
    // This lookup runs the maker, and the waiting name is matched without regard to case as well.
    auto *helper = form.find<QLineEdit>(QStringLiteral("HELPER"));
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->parentWidget(), &form);
    EXPECT_EQ(form.find<QLineEdit>(QStringLiteral("Helper")), helper);
    EXPECT_EQ(made, 1);
    // Helper was announced before Box was added but comes after it: its place is set when it is
    // made.
    EXPECT_EQ(namesOf(form.components()), (QStringList{"Box", "Helper"}));
}

// A form gone before its component was looked up takes the waiting maker with
// it: a form made later in the same place must not run it.
TEST(Form, AComponentOnDemandGoesWithItsForm)
{
    // Raw storage with the size and alignment of a form, so that two forms can be built one after
    // the other at the same address. Anything still kept under the first form's address would then
    // be taken for the second's.
    alignas(Form) unsigned char place[sizeof(Form)];
    int made = 0;
    auto *first = new (place) Form(QStringLiteral("FirstW"));
    addOnDemand(*first, QStringLiteral("Helper"), [&] { ++made; });
    // Ends the form's life and leaves the storage in place for the next one.
    first->~Form();
    auto *second = new (place) Form(QStringLiteral("SecondW"));
    EXPECT_EQ(second->findComponent(QStringLiteral("Helper")), nullptr);
    EXPECT_EQ(made, 0);
    // Nothing else destroys an object built by placement new, so the call has to be written out.
    second->~Form();
}

TEST(Forms, AStepBeforeTheNextFormRunsOnceAheadOfItsWidget)
{
    QStringList seen;
    // Notes how many forms are listed at the moment the step runs. It refers to a local of this
    // test, so it must have run or been dropped before the test ends.
    forms::beforeNextForm([&] { seen << QString::number(forms::all().size()); });
    const QString before = QString::number(forms::all().size());
    Form first(QStringLiteral("FirstW"));
    Form second(QStringLiteral("SecondW"));
    // Had the step run after the form was listed, the number would be one higher; had it run for
    // both forms, there would be two entries.
    EXPECT_EQ(seen, QStringList{before}); // run once, before the first was listed
    forms::beforeNextForm([&] { seen << QStringLiteral("dropped"); });
    // An empty function takes the place of the waiting step, so the third form finds nothing to
    // run.
    forms::beforeNextForm({});
    Form third(QStringLiteral("ThirdW"));
    EXPECT_EQ(seen, QStringList{before});
}

TEST(Forms, KeepsTheApplicationsFormsInCreationOrderAndForgetsDeletedOnes)
{
    // Forms may already exist when this test begins, so it looks just at those that come after
    // this many.
    const std::size_t before = forms::all().size();
    auto first = std::make_unique<Form>(QStringLiteral("FirstW"));
    auto second = std::make_unique<Form>(QStringLiteral("SecondW"));
    {
        // A form owned by another form's widget tree is listed too.
        auto *third = new Form(QStringLiteral("ThirdW"), second.get());
        // A copy of the tail of the list, taken while all three forms are alive.
        const std::vector<Form *> all(forms::all().begin() + long(before), forms::all().end());
        EXPECT_EQ(all, (std::vector<Form *>{first.get(), second.get(), third}));
        EXPECT_EQ(forms::find(QStringLiteral("thirdw")), third);
    }
    second.reset(); // deletes its child form as well
    // The list is read again because deleting two forms changed it. The forms from before the test
    // are still there, so the same offset holds.
    const std::vector<Form *> all(forms::all().begin() + long(before), forms::all().end());
    EXPECT_EQ(all, (std::vector<Form *>{first.get()}));
    EXPECT_EQ(forms::find(QStringLiteral("ThirdW")), nullptr);
    EXPECT_EQ(forms::find(QStringLiteral("SecondW")), nullptr);
}
