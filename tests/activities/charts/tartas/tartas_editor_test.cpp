// The pie chart editor and its sector dialog: the names reaching the table,
// the values and shares the dialog keeps and writes, the chart types that
// keep the value column, and a project that comes back as it was saved.
#include "activities/charts/tartas/tartas_dialog.h"
#include "activities/charts/tartas/tartas_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

class TartasEditorTest : public testsupport::EditorFixture
{
protected:
    TartasEditorTest()
        : EditorFixture(QStringLiteral("TARTAS"))
    {}
    activities::TATartasW &editor() { return editorAs<activities::TATartasW>(); }
    QString cell(int c, int r) { return editor().TablaDatos()->cell(c, r); }
    // Names sectors 1, 2, ... (an empty name leaves its sector out) and leaves the fields.
    void name(const QStringList &names)
    {
        for (int k = 0; k < names.size(); ++k)
            setText(QStringLiteral("X%1").arg(k + 1), names[k]);
        editor().X1Exit();
    }
    // Opens the sector dialog and runs script on it.
    bool dialog(const std::function<void(activities::TPonTartaW &)> &script)
    {
        return testsupport::RunDialog<activities::TPonTartaW>(
            [this] { testsupport::DoubleClickCell(*part<formkit::StringGrid>("TablaDatos"), 1, 1); },
            script);
    }
    // Sets the values through the dialog and accepts.
    void values(const QStringList &values)
    {
        ASSERT_TRUE(dialog([&](activities::TPonTartaW &d) {
            for (int k = 0; k < values.size(); ++k)
                d.list(k + 1)->setCurrentText(values[k]);
            d.PalabraAceptarClick();
        }));
    }
};

TEST_F(TartasEditorTest, ANewEditorAndTheNamesReachingTheTable)
{
    const QStringList colours = {"#FFFF00", "#3399FF", "#FF9933", "#78C85A", "#97A5FF", "#9BA533",
                                 "#7864BE", "#97419B", "#37A597", "#140ABE", "#33A50F", "#0F8733"};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(shell::ColorToHtml(part<formkit::ColorButton>(QStringLiteral("Cadro%1").arg(k))
                                         ->buttonColor()),
                  colours[k - 1]);
        EXPECT_EQ(cell(1, k), "0");
        EXPECT_EQ(cell(2, k), "0");
    }
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(cell(2, 0), "");

    editor().TablaDatos()->setCell(1, 3, "150");
    setText("X3", "Rain");
    part<QLineEdit>("X3")->setFocus();
    editor().X1Exit();
    EXPECT_EQ(cell(0, 3), "Rain");
    EXPECT_EQ(cell(1, 0), shell::UiText("valor"));
    EXPECT_EQ(cell(2, 0), "%");
    EXPECT_EQ(cell(1, 3), "150");
    setText("X3", "");
    editor().X1Exit();
    EXPECT_EQ(QStringList({cell(0, 3), cell(1, 3), cell(2, 3)}), QStringList({"", "0", "0"}));
}

TEST_F(TartasEditorTest, TheDialogsSharesAndTotal)
{
    setValue("incre", 1);
    name({"A", "B", "C"});
    shell::ProjectSaved = 1;
    ASSERT_TRUE(dialog([&](activities::TPonTartaW &d) {
        // Filling asked nothing and left the project saved; 0 to 20 steps offered.
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
        EXPECT_EQ(shell::ProjectSaved, 1);
        EXPECT_EQ(d.list(1)->count(), 21);
        EXPECT_EQ(d.find<QLabel>(QStringLiteral("Label1"))->text(), "");
        EXPECT_EQ(d.find<QLabel>(QStringLiteral("EscribaDatos"))->text(), shell::UiText("valor"));
        // Unnamed sectors have no row.
        EXPECT_TRUE(d.list(4)->isHidden());
        EXPECT_FALSE(d.list(3)->isHidden());
        for (int k = 1; k <= 3; ++k)
            d.list(k)->setCurrentText("1");
        EXPECT_EQ(d.Total()->text(), "3 = 100%");
        EXPECT_EQ(QStringList({d.share(1)->text(), d.share(2)->text(), d.share(4)->text()}),
                  QStringList({"33.33", "33.33", "0"}));
        d.list(3)->setCurrentText("0");
        d.list(2)->setCurrentText("7");
        EXPECT_EQ(QStringList({d.share(1)->text(), d.share(2)->text()}),
                  QStringList({"12.50", "87.50"}));
        EXPECT_EQ(shell::ProjectSaved, 1);
        d.PalabraAceptarClick();
    }));
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(QStringList({cell(1, 1), cell(2, 1), cell(1, 2), cell(2, 2), cell(1, 3), cell(2, 3)}),
              QStringList({"1", "12.50", "7", "87.50", "0", "0"}));

    // Cancel writes nothing.
    shell::ProjectSaved = 1;
    ASSERT_TRUE(dialog([&](activities::TPonTartaW &d) {
        d.list(1)->setCurrentText("5");
        d.PalabraCancelarClick();
    }));
    EXPECT_EQ(QStringList({cell(1, 1), cell(2, 1)}), QStringList({"1", "12.50"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(TartasEditorTest, TheWarningBeyondFortyStepsAndValuesOffTheSteps)
{
    name({"A", "B"});
    // 2049 lies off the steps of 50 (the increment changed since): offered in its place.
    editor().TablaDatos()->setCell(1, 1, "2049");
    ASSERT_TRUE(dialog([&](activities::TPonTartaW &d) {
        EXPECT_EQ(d.list(1)->currentText(), "2049");
        EXPECT_EQ(d.list(1)->count(), 22);
        EXPECT_EQ(d.list(1)->itemText(d.list(1)->currentIndex() - 1), "1000");
        EXPECT_EQ(d.Total()->text(), "2049 = 100%");
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
        d.PalabraCancelarClick();
    }));
    editor().TablaDatos()->setCell(1, 1, "2050");
    ASSERT_TRUE(dialog([&](activities::TPonTartaW &d) {
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(shell::UiText("demasiadasDiv")));
        d.PalabraCancelarClick();
    }));

    // A value that is no whole number (a damaged project) is reported; no dialog opens.
    editor().TablaDatos()->setCell(1, 2, "12a");
    EXPECT_FALSE(dialog({}));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 2);
}

TEST_F(TartasEditorTest, ChartTypesThatAskForValuesKeepTheirColumn)
{
    m_editor->show();
    shell::ProjectSaved = 1;
    auto *types = part<formkit::RadioGroup>("TipoEsta");
    types->button(2)->click();
    EXPECT_TRUE(checked("mostrarCampos"));
    EXPECT_EQ(shell::ProjectSaved, 0);
    part<QCheckBox>("mostrarCampos")->click();
    EXPECT_TRUE(checked("mostrarCampos"));
    types->button(1)->click();
    part<QCheckBox>("mostrarCampos")->click();
    EXPECT_FALSE(checked("mostrarCampos"));
    // The percentages alone do not make the value lists of type 4 optional.
    part<QCheckBox>("mostrar100")->click();
    types->button(4)->click();
    EXPECT_TRUE(checked("mostrarCampos"));

    // A project of type 4 kept without its values (an older editor's) shows them once
    // opened, and stays saved.
    {
        const QSignalBlocker quiet(part<QCheckBox>("mostrarCampos"));
        check("mostrarCampos", false);
    }
    const QString project = outside("old.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    activities::tartas::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    m_editor->show();
    EXPECT_TRUE(checked("mostrarCampos"));
    EXPECT_EQ(shell::ProjectSaved, 1);

    // Names mark the project unsaved as they are typed.
    shell::ProjectSaved = 1;
    part<QLineEdit>("X1")->setFocus();
    QTest::keyClicks(part<QLineEdit>("X1"), "Sun");
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(TartasEditorTest, AProjectComesBackAsItWasSaved)
{
    m_editor->show();
    name({"Ñandú #1", "", "a}b \"q\" 'r'", "x<y & z"});
    values({"100", "0", "250"});
    part<formkit::ColorButton>("Cadro3")->setButtonColor(shell::RgbToColor(1, 2, 3));
    choose("TipoEsta", 4);
    check("mostrar100", true);
    setText("TitPri", "Weather {of} #May");
    setValue("incre", 50);
    setValue("radio", 405);
    const QString project = outside("pie.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    activities::tartas::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    EXPECT_EQ(cell(0, 3), "a}b \"q\" 'r'");
    EXPECT_EQ(cell(2, 3), "71.43");
    EXPECT_EQ(editor().cores()->cell(11, 2), "51");
    EXPECT_EQ(shell::ColorToHtml(part<formkit::ColorButton>("Cadro3")->buttonColor()), "#010203");
}

} // namespace
