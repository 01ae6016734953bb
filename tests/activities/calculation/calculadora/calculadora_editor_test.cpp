// The calculator editor: the targets its slots give, the keys its switches
// give the page, what the author's changes do to the saved flag, and a
// project saved and reopened.
#include "activities/calculation/calculadora/calculadora_editor.h"
#include "activities/calculation/calculadora/calculadora_page.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "support/editor_fixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>

using testsupport::scriptedDialogs;
namespace calc = activities::calculadora;

namespace {

// Drives one calculator editor, opened by the base fixture as m_editor, through its widgets. The
// helpers below fill the target slots and read the keyboard back out of the generated page lines,
// so a switch is judged by the page it gives.
class CalculadoraEditorTest : public testsupport::EditorFixture
{
protected:
    CalculadoraEditorTest()
        : EditorFixture(QStringLiteral("CALCULADORA"))
    {}
    // Slot numbers start at 1, as in the widget names: slot(3) is FloatSpinEdit3.
    QDoubleSpinBox *slot(int k) { return part<QDoubleSpinBox>(QStringLiteral("FloatSpinEdit%1").arg(k)); }
    // Writes every slot, not just the listed ones: {5, 0.25} puts 5 and 0.25 in slots 1 and 2 and
    // 0 in the rest, so no value is left over from an earlier call.
    void slots(const QList<double> &values)
    {
        for (int k = 1; k <= calc::TargetSlots; ++k)
            slot(k)->setValue(k <= values.size() ? values[k - 1] : 0);
    }
    // The keys of the page as "name class" pairs.
    QStringList keys()
    {
        // Lines without a name directly followed by a class are skipped. A line such as <div
        // name="b_9" class="b_numoff">9</div> gives "b_9 b_numoff".
        static const QRegularExpression key(QStringLiteral("<div name=\"([^\"]+)\" class=\"([^\"]+)\">"));
        QStringList found;
        for (const QString &line : calc::KeyboardLines(*m_editor))
            if (const auto match = key.match(line); match.hasMatch())
                found << match.captured(1) + QLatin1Char(' ') + match.captured(2);
        return found;
    }
};

// A slot at 0 counts as empty unless haiCero is on; then the first such slot gives a "0" in its
// own place and the later ones nothing. With 5, 0, 0, 7 the targets are 5, 0, 7. Eight filled
// slots still get their "0", at the end. Repeated numbers stay, and large ones are written without
// an exponent.
TEST_F(CalculadoraEditorTest, TheSlotsGiveTheTargetsInOrderWithOneZeroAtMost)
{
    struct Case
    {
        QList<double> slots;
        bool zero;
        QStringList targets;
    };
    const Case cases[] = {
        {{}, false, {}},
        {{}, true, {"0"}},
        {{5, 0, 0, 7}, true, {"5", "0", "7"}},
        {{5, 0, 0.25}, true, {"5", "0", "0.25"}},
        {{5, 0, 0, 7}, false, {"5", "7"}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, true, {"1", "2", "3", "4", "5", "6", "7", "8", "0"}},
        {{-2.5, -2.5, -0.0001}, false, {"-2.5", "-2.5", "-0.0001"}},
        {{1000000000, 1234567.1234, -1000000000}, false, {"1000000000", "1234567.1234", "-1000000000"}},
    };
    for (const Case &c : cases) {
        // One editor serves all the cases, so both the slots and the switch are set each time.
        slots(c.slots);
        check("haiCero", c.zero);
        EXPECT_EQ(calc::Targets(*m_editor), c.targets) << c.slots.size() << c.zero;
    }
}

TEST_F(CalculadoraEditorTest, TheSwitchesTurnTheirKeysOff)
{
    // A new calculator: every key works but MS and MR; the scientific block first.
    QStringList all = keys();
    // Stops the test here on a wrong count, since first() and last() need a list that is not
    // empty.
    ASSERT_EQ(all.size(), 41);
    EXPECT_EQ(all.first(), "b_f03 b_fun sci");
    EXPECT_EQ(all.filter("off"), QStringList({"b_m01 b_memoff clear", "b_m02 b_memoff clear"}));
    EXPECT_EQ(all.last(), "b_f01 b_fun large");

    struct Case
    {
        const char *switchName;
        QStringList offKeys;
    };
    const Case cases[] = {
        {"hf8", {"o_^ b_opeoff sci"}},
        {"hf14", {"b_f22 b_funoff sci"}},
        {"hf16", {"b_o8 b_funoff sci"}},
        {"h9", {"b_9 b_numoff"}},
        {"hdel", {"bdel b_deloff"}},
        {"hres", {"b_m05 b_memoff"}},
        {"hparentesis", {"b_( b_opeoff", "b_) b_opeoff"}},
        {"hpi", {"PI b_numoff"}},
        {"hdec", {"b_. b_numoff"}},
        {"hmais", {"o_+ b_opeoff"}},
    };
    // With memory on no key is off, so each case below sees just the keys of its own switch.
    check("hmen", true);
    EXPECT_EQ(keys().filter("off"), QStringList());
    for (const Case &c : cases) {
        check(c.switchName, false);
        EXPECT_EQ(keys().filter("off"), c.offKeys) << c.switchName;
        // Switched back on, or this key would also appear in the next case's list.
        check(c.switchName, true);
    }
    // Without the scientific block its keys are gone whatever their switches say.
    check("HaiCientifica", false);
    const QStringList main = keys();
    // Of the 41 keys, the 18 scientific ones are gone.
    EXPECT_EQ(main.size(), 23);
    EXPECT_EQ(main.first(), "b_7 b_num");
    EXPECT_EQ(main.filter("sci"), QStringList());
    EXPECT_FALSE(calc::KeyboardLines(*m_editor).first().contains("spacerow"));
}

TEST_F(CalculadoraEditorTest, TheAuthorsChangesMarkTheProjectUnsaved)
{
    m_editor->show();
    QCoreApplication::processEvents();
    // Showing keeps the start button's caption the author set.
    setText("EtiquetaComenzar", "Go!");
    m_editor->hide();
    m_editor->show();
    EXPECT_EQ(text("EtiquetaComenzar"), "Go!");

    // Clicks near the left edge, where a check box has its indicator; the centre of a wide one can
    // lie beyond its caption, where a click does nothing.
    const auto clicked = [&](const char *name) {
        auto *widget = part<QWidget>(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    };
    // Each entry is one real mouse or key action. Setters would not do here, as values set by code
    // leave the flag as it is.
    const std::function<void()> changes[] = {
        [&] { clicked("h7"); },
        [&] { clicked("HaiCientifica"); },
        [&] { clicked("haiCero"); },
        [&] { QTest::keyClick(slot(3), Qt::Key_Up); },
        [&] { QTest::keyClick(part<QWidget>("AnchoTecla"), Qt::Key_Up); },
        [&] { QTest::keyClick(part<QComboBox>("ComboRDG"), Qt::Key_Down); },
        [&] {
            // The answer has to be waiting before the click that asks for a colour.
            scriptedDialogs().answerColor(0x336699);
            QTest::mouseClick(part<QWidget>("corOff"), Qt::LeftButton);
        },
    };
    for (int k = 0; k < int(std::size(changes)); ++k) {
        // Raised again before each change, so that a flag lowered by the previous one cannot pass
        // for this one.
        shell::ProjectSaved = 1;
        changes[k]();
        EXPECT_EQ(shell::ProjectSaved, 0) << "change " << k;
    }
    // Values set by code leave the flag alone.
    shell::ProjectSaved = 1;
    slot(2)->setValue(3.5);
    check("hmen", true);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(CalculadoraEditorTest, PickingTheArrowColourRecoloursTheArrow)
{
    auto *arrow = part<QLabel>("LFlecha");
    EXPECT_TRUE(arrow->styleSheet().contains("#ff0000"));
    part<formkit::ColorButton>("corFlecha")->setButtonColor(0x00FF00);
    EXPECT_TRUE(arrow->styleSheet().contains("#00ff00")) << qPrintable(arrow->styleSheet());
}

TEST_F(CalculadoraEditorTest, AProjectComesBackWithEveryValue)
{
    slots({5, -2.5, 0, 0.0001, 123456.789});
    check("haiCero", true);
    check("hmen", true);
    check("h9", false);
    check("HaiNummem", true);
    part<QComboBox>("ComboASF")->setCurrentIndex(2);
    setValue("decimala", 150);
    part<QComboBox>("borderSele")->setCurrentIndex(6);
    choose("aleatorio", 1);
    part<formkit::SpeedButton>("Ima_degradadoLineal")->click();
    part<formkit::SpeedButton>("sombraOut1")->click();
    part<formkit::ColorButton>("corFlecha")->setButtonColor(0x123456);
    const QString project = outside("calc.plx");
    // Queued before the save, which asks for the file name.
    scriptedDialogs().answerFile(project, "Gravar");
    calc::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    EXPECT_EQ(calc::Targets(*m_editor), QStringList({"5", "-2.5", "0", "0.0001", "123456.789"}));
    EXPECT_FALSE(checked("h9"));
    // Colour numbers hold red in the lowest byte: 0x123456 is red 56, green 34, blue 12, hence
    // #563412.
    EXPECT_TRUE(part<QLabel>("LFlecha")->styleSheet().contains("#563412"));
}

} // namespace
