// The geometry editor as an author uses it: the mode switch that shows the
// conditions and enables only what the conditions mode needs, the
// regular-polygon option above four sides, the colour samples, and the
// conditions saved and reopened.

#include "activities/blockly/geometria/blockly_geometria_editor.h"
#include "formkit/widgets.h"
#include "support/editor_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

using testsupport::scriptedDialogs;
namespace geometria = activities::blockly_geometria;

namespace {

class GeometryEditorTest : public testsupport::EditorFixture
{
protected:
    GeometryEditorTest()
        : EditorFixture("BLOCKLY_GEOMETRIA")
    {}
    // The editor is shown because conditionsShown() and the checks of "Reg" rely on isVisible(),
    // which is false for every child of a hidden window.
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_editor->show();
    }
    // The author's click on a mode.
    void clickMode(int item) { part<formkit::RadioGroup>("TipoAcGeo")->button(item)->click(); }
    bool enabled(const char *name) { return part<QWidget>(name)->isEnabled(); }
    bool conditionsShown() { return part<QWidget>("GrupoCondicions")->isVisible(); }
    // The caption label in front of a message field (the grid cell to its left).
    QWidget *captionOf(const char *name)
    {
        // The field must sit directly in its parent's QGridLayout, with a widget in the cell to
        // its left; the pointers are used without a check.
        QWidget *field = part<QWidget>(name);
        auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(field), &row, &column, &rows, &columns);
        return grid->itemAtPosition(row, column - 1)->widget();
    }
};

TEST_F(GeometryEditorTest, TheModeSwitchEnablesOnlyWhatTheConditionsNeed)
{
    // Messages and settings the conditions mode alone uses, a caption among them.
    const char *const conditionsOnly[] = {"GroupTempo", "GroupIntentos", "Felicitacion",
                                          "MensaxeFelicitacion", "URLFelicitacion",
                                          "ComboTempo", "tempoAudioOgg", "bordeTempo",
                                          "LIntentos", "IntentosAudioMP3", "SpeedButton4",
                                          "bordeIntentos"};
    const char *const always[] = {"MErro", "MErro_1", "URLErro", "erroAudioMP3", "bordeErro",
                                  "TempoMensaxe", "GroupPun", "Cor"};
    // Checks one whole state of the editor: the first list and two captions follow the mode, the
    // second list stays enabled in both. The text in when tells a failure's step apart, since the
    // same checks run three times.
    const auto expectMode = [&](bool conditions, const char *when) {
        EXPECT_EQ(conditionsShown(), conditions) << when;
        for (const char *name : conditionsOnly)
            EXPECT_EQ(enabled(name), conditions) << when << " " << name;
        EXPECT_EQ(captionOf("URLFelicitacion")->isEnabled(), conditions) << when;
        EXPECT_EQ(captionOf("felicitacionAudioMP3")->isEnabled(), conditions) << when;
        for (const char *name : always)
            EXPECT_TRUE(enabled(name)) << when << " " << name;
        EXPECT_TRUE(captionOf("URLErro")->isEnabled()) << when;
    };
    expectMode(false, "new");
    // Both values are set in drawing mode, while the message field is disabled, and must outlast a
    // switch to the conditions and back.
    setText("MensaxeFelicitacion", "Well done");
    check("CondicionaLados", true);

    // Set just before the click, so that the 0 read after it can only come from the change of
    // mode.
    shell::ProjectSaved = 1;
    clickMode(1);
    EXPECT_EQ(shell::ProjectSaved, 0);
    expectMode(true, "conditions");
    clickMode(0);
    expectMode(false, "drawing again");
    // Disabled, they keep their values.
    EXPECT_EQ(text("MensaxeFelicitacion"), "Well done");
    EXPECT_TRUE(checked("CondicionaLados"));
}

// The option appears at 5 sides and goes again at 4, so the limit is tested from both sides.
TEST_F(GeometryEditorTest, TheRegularOptionAboveFourSidesAndTheColourSamples)
{
    clickMode(1);
    QWidget *regular = part<QWidget>("Reg");
    EXPECT_FALSE(regular->isVisible());
    setValue("NLados", 5);
    EXPECT_TRUE(regular->isVisible());
    check("Reg", true);
    setValue("NLados", 4);
    EXPECT_FALSE(regular->isVisible());
    // Hiding the option does not clear its tick, so code that reads "Reg" has to look at the
    // number of sides as well: 4 sides with the tick set must not ask for a regular polygon.
    EXPECT_TRUE(checked("Reg"));
    EXPECT_FALSE(part<QCheckBox>("Reg")->text().isEmpty());

    // The point colour recolours the first sample dot only; the line colour the line sample.
    const int silver = part<formkit::Shape>("punto1")->brushColor();
    // The signal is emitted by hand with the colour just set, in place of a choice in a colour
    // dialog, which the test does not open.
    part<formkit::ColorButton>("CorPunto")->setButtonColor(0x0000FF);
    Q_EMIT part<formkit::ColorButton>("CorPunto")->colorChanged(0x0000FF);
    EXPECT_EQ(part<formkit::Shape>("punto")->brushColor(), 0x0000FF);
    EXPECT_EQ(part<formkit::Shape>("punto1")->brushColor(), silver);
    // Compared with the colour "punto1" had before the change, so the second and third dots must
    // also start out alike.
    EXPECT_EQ(part<formkit::Shape>("punto2")->brushColor(), silver);
    part<formkit::ColorButton>("CorLinea")->setButtonColor(0x00FF00);
    Q_EMIT part<formkit::ColorButton>("CorLinea")->colorChanged(0x00FF00);
    EXPECT_EQ(part<formkit::Shape>("Shape3")->penColor(), 0x00FF00);
}

TEST_F(GeometryEditorTest, ConditionsComeBackAfterSavingAndOpening)
{
    clickMode(1);
    check("CondicionaFigura", true);
    part<QComboBox>("ComboFigura")->setCurrentIndex(7);
    check("CondicionaArea", true);
    // Two decimals on purpose: a project that kept only one would bring back 9.0 and fail the
    // comparison below.
    part<QDoubleSpinBox>("v_area")->setValue(9.04);
    // Six sides, so that "Reg" has to be visible again after reopening; with four it would be
    // hidden and its check below would fail.
    setValue("NLados", 6);
    check("Reg", true);
    setValue("pos0X", 3);
    part<QRadioButton>("D3")->setChecked(true);
    const QString project = m_outside.path() + "/figure.plx";
    // The answer is queued before the save, which asks for the file through the scripted dialog.
    scriptedDialogs().answerFile(project, "Gravar");
    geometria::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    // Shown once more after reopening, since the visibility checks that follow need a visible
    // window.
    m_editor->show();
    EXPECT_TRUE(conditionsShown());
    EXPECT_TRUE(enabled("GroupTempo"));
    EXPECT_EQ(part<QComboBox>("ComboFigura")->currentIndex(), 7);
    EXPECT_DOUBLE_EQ(part<QDoubleSpinBox>("v_area")->value(), 9.04);
    EXPECT_TRUE(part<QWidget>("Reg")->isVisible());
    EXPECT_EQ(value("pos0X"), 3);
    EXPECT_TRUE(part<QRadioButton>("D3")->isChecked());
}

} // namespace
