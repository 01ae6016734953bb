// The number puzzle editor as an author uses it: the result beside each slot
// follows what is typed and chosen, an input that cannot be computed is
// reported and changes nothing, and every change of the author's own marks
// the project unsaved.
#include "activities/calculation/puznum/puznum_editor.h"
#include "shell/language.h"
#include "support/editor_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <functional>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace pn = activities::puznum;

namespace {

class PuzNumEditorTest : public testsupport::EditorFixture
{
protected:
    PuzNumEditorTest()
        : EditorFixture(QStringLiteral("PUZNUM"))
    {}
    QLineEdit *slotEdit(const char *stem, int n) { return part<QLineEdit>(stem + QString::number(n)); }
    QComboBox *op(int n) { return part<QComboBox>("opera" + QString::number(n)); }
    // Types into an operand as the author does, key by key, over what it held.
    void type(const char *stem, int n, const QString &keys)
    {
        QLineEdit *edit = slotEdit(stem, n);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (keys.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }
    // Chooses the operator with the keyboard, as a choice only list takes it.
    void chooseOperator(int n, int item)
    {
        while (op(n)->currentIndex() != item)
            QTest::keyClick(op(n), op(n)->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
    }
    QString result(int n) { return slotEdit("r", n)->text(); }
};

TEST_F(PuzNumEditorTest, ANewEditorShowsZeroAndPlusInEverySlot)
{
    for (int n = 1; n <= pn::SlotCount; ++n) {
        EXPECT_EQ(result(n), "0") << n;
        EXPECT_EQ(op(n)->currentText(), "+") << n;
        EXPECT_TRUE(slotEdit("r", n)->isReadOnly());
        EXPECT_EQ(slotEdit("po", n)->maxLength(), 3);
    }
    EXPECT_EQ(op(1)->count(), 4);
    EXPECT_EQ(op(1)->itemText(2), "x");
}

TEST_F(PuzNumEditorTest, TheResultFollowsEachOfTheThreeInputs)
{
    struct Case
    {
        const char *first;
        int op;
        const char *second;
        const char *result;
    };
    const Case cases[] = {
        {"7", pn::Divide, "2", "3"},       {"-7", pn::Divide, "2", "-3"},
        {"999", pn::Times, "999", "998001"}, {"5", pn::Minus, "9", "-4"},
        {"", pn::Plus, "5", "5"},          {"007", pn::Plus, "", "7"},
        {"-99", pn::Minus, "-99", "0"},
    };
    int n = 0;
    for (const Case &c : cases) {
        ++n;
        SCOPED_TRACE(n);
        // The operator first, then the operands: the last input gives the result.
        chooseOperator(n, c.op);
        type("so", n, c.second);
        shell::ProjectSaved = 1;
        type("po", n, c.first);
        EXPECT_EQ(result(n), c.result);
        if (*c.first) {
            EXPECT_EQ(shell::ProjectSaved, 0);
        }
    }
    // A change of operator alone recomputes its slot: 5 - 9 becomes 5 x 9.
    shell::ProjectSaved = 1;
    chooseOperator(4, pn::Times);
    EXPECT_EQ(result(4), "45");
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Refused: ":" chosen twice while its second operand was empty, and the
    // lone minus signs typed before -7, -99 and -99.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 5);
}

TEST_F(PuzNumEditorTest, AnInputThatCannotBeComputedKeepsTheResult)
{
    type("po", 1, "4");
    type("so", 1, "5");
    ASSERT_EQ(result(1), "9");
    // A negative operand: its minus sign alone is no number, reported once.
    shell::ProjectSaved = 1;
    type("po", 1, "-");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_EQ(result(1), "9");
    // What the author typed is kept with the project, computed or not.
    EXPECT_EQ(shell::ProjectSaved, 0);
    shell::ProjectSaved = 1;
    QTest::keyClicks(slotEdit("po", 1), "12");
    EXPECT_EQ(result(1), "-7");
    EXPECT_EQ(shell::ProjectSaved, 0);

    // ":" while the second operand is empty, then ": 0".
    type("po", 2, "8");
    shell::ProjectSaved = 1;
    QTest::keyClick(op(2), Qt::Key_End); // straight to ":"
    type("so", 2, "0");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 3);
    EXPECT_EQ(result(2), "8");
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(op(2)->currentText(), ":");

    // Whatever is typed after a whole number that makes it none.
    type("so", 3, "2");
    type("po", 3, "4");
    ASSERT_EQ(result(3), "6");
    QTest::keyClicks(slotEdit("po", 3), ".5");
    type("po", 3, "a");
    EXPECT_EQ(result(3), "6");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 6);
}

TEST_F(PuzNumEditorTest, TheAuthorsLookAndScoreChangesMarkTheProjectUnsaved)
{
    m_editor->show();
    part<QLineEdit>("EtiquetaComenzar")->setText("Go");
    m_editor->hide();
    m_editor->show();
    // Showing keeps the start button's caption the author set.
    EXPECT_EQ(text("EtiquetaComenzar"), "Go");
    EXPECT_EQ(part<QLabel>("LabelN")->text(),
              shell::UiText("LabelNumeros") + "/" + shell::UiText("PuzNumLOpera"));

    const std::function<void()> changes[] = {
        [&] { QTest::keyClick(part<QSpinBox>("subeAncho"), Qt::Key_Up); },
        [&] { QTest::keyClick(part<QSpinBox>("tamaTexto"), Qt::Key_Up); },
        [&] { QTest::keyClick(part<QSpinBox>("anchoIma"), Qt::Key_Up); },
        [&] { QTest::keyClick(part<QSpinBox>("altoIma"), Qt::Key_Down); },
        [&] { QTest::keyClick(part<QSpinBox>("acertosPuntos"), Qt::Key_Up); },
        [&] { QTest::keyClick(part<QSpinBox>("quitaPun"), Qt::Key_Up); },
        [&] { QTest::keyClick(part<QComboBox>("borderNormal"), Qt::Key_Down); },
        [&] { QTest::keyClick(part<QComboBox>("borderSele"), Qt::Key_Up); },
        [&] { part<formkit::SpeedButton>("esquinaRecta")->click(); },
    };
    int k = 0;
    for (const auto &change : changes) {
        shell::ProjectSaved = 1;
        change();
        EXPECT_EQ(shell::ProjectSaved, 0) << k++;
    }
    // Values set by code leave it saved.
    shell::ProjectSaved = 1;
    setText("po1", "5");
    part<formkit::ColorButton>("corResultado")->setButtonColor(0x123456);
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(result(1), "0");
}

} // namespace
