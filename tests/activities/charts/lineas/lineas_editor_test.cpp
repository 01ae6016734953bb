// The line and bar chart editor and its data dialog: the fields as a new
// editor has them, the labels and names reaching the table as typed, the
// boxes the dialog shows, the axis values it takes, what it writes back, and
// its title strip.
#include "activities/charts/lineas/lineas_dialog.h"
#include "activities/charts/lineas/lineas_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/colors.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

class LineasEditorTest : public testsupport::EditorFixture
{
protected:
    LineasEditorTest()
        : EditorFixture(QStringLiteral("LINEAS"))
    {}
    activities::TALineasW &editor() { return editorAs<activities::TALineasW>(); }
    QString cell(int c, int r) { return editor().TablaDatos()->cell(c, r); }
    bool dialog(const std::function<void(activities::TPonEstatisticaW &)> &script)
    {
        return testsupport::RunDialog<activities::TPonEstatisticaW>(
            [this] { testsupport::DoubleClickCell(*part<formkit::StringGrid>("TablaDatos"), 1, 1); },
            script);
    }
    static void type(QSpinBox *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
};

TEST_F(LineasEditorTest, ANewEditor)
{
    const struct
    {
        const char *name;
        int minimum, maximum, step, value;
    } spins[] = {{"tamaTexto", 4, 2000, 1, 10},      {"fontXSize", 4, 30, 1, 10},
                 {"fontYSize", 4, 30, 1, 10},        {"inicio", -100000, 100000, 10, 0},
                 {"incre", 1, 100000, 10, 50},       {"numDiv", 2, 2000, 1, 10},
                 {"espaVal", 1, 2000, 1, 10},        {"tamaTit", 4, 100, 1, 10},
                 {"ancho", 100, 100000, 10, 500},    {"alto", 100, 100000, 10, 300},
                 {"tamFonTaboa", 4, 30, 1, 10},      {"acertosPuntos", 1, 1000, 1, 1},
                 {"quitaPun", 0, 100, 1, 1}};
    for (const auto &s : spins) {
        auto *spin = part<QSpinBox>(s.name);
        EXPECT_EQ(QList<int>({spin->minimum(), spin->maximum(), spin->singleStep(), spin->value()}),
                  QList<int>({s.minimum, s.maximum, s.step, s.value}))
            << s.name;
    }
    const std::pair<const char *, const char *> colours[] = {
        {"s1Color", "#FF0000"}, {"s2Color", "#008000"}, {"s3Color", "#A6CAF0"},
        {"xColor", "#000000"},  {"TitColor", "#000000"}};
    for (const auto &[name, colour] : colours)
        EXPECT_EQ(shell::ColorToHtml(part<formkit::ColorButton>(name)->buttonColor()), colour) << name;
    for (const char *name : {"LabelCorrecta", "datosGrafico", "mostrarCampos"})
        EXPECT_TRUE(checked(name)) << name;
    EXPECT_EQ(text("FonteTitulo"), "Verdana, Geneva, sans-serif");
    EXPECT_EQ(part<QLineEdit>("X12")->maxLength(), 15);
    EXPECT_EQ(part<QLineEdit>("item3")->maxLength(), 30);
    EXPECT_EQ(part<formkit::RadioGroup>("TipoEsta")->count(), 5);
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 3; ++c)
            EXPECT_EQ(cell(c, r), r && c ? "0" : "") << c << " " << r;
}

TEST_F(LineasEditorTest, LabelsAndNamesReachTheTableAsTyped)
{
    m_editor->show();
    setText("X5", "  Fri");
    setText("item2", "");
    shell::ProjectSaved = 1;
    QTest::keyClicks(part<QLineEdit>("X5"), " ");
    QTest::keyClicks(part<QLineEdit>("item2"), " ");
    editor().X1Exit();
    EXPECT_EQ(cell(0, 5), "  Fri ");
    EXPECT_EQ(cell(2, 0), " ");
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Leaving a field unchanged refreshes the table to the same and changes nothing.
    shell::ProjectSaved = 1;
    editor().X1Exit();
    EXPECT_EQ(cell(0, 5), "  Fri ");
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Values printed on the points would give the answers away where the learner picks them: the
// tick is out of reach in those exercises, and keeps what the author chose for the others.
TEST_F(LineasEditorTest, TheValuesOnThePointsAreOutOfReachWhereTheLearnerPicksThem)
{
    m_editor->show();
    const bool reachable[] = {true, true, false, true, false};
    for (int exercise : {2, 0, 4, 1, 3, 2}) {
        pick("TipoEsta", exercise);
        EXPECT_EQ(part<QCheckBox>("datosGrafico")->isEnabled(), reachable[exercise]) << exercise;
        EXPECT_TRUE(checked("datosGrafico")) << exercise;
    }
    EXPECT_FALSE(part<QWidget>("datosGrafico")->toolTip().isEmpty());
}

TEST_F(LineasEditorTest, EachFontButtonChoosesTheFontOfItsField)
{
    m_editor->show();
    const std::pair<const char *, const char *> fonts[] = {{"SpeedButton21", "FonteMensaxes"},
                                                           {"SpeedButton22", "FonteActividade"},
                                                           {"SpeedButton26", "FonteTitulo"}};
    for (const auto &[button, field] : fonts) {
        SCOPED_TRACE(button);
        scriptedDialogs().answerModal([](QDialog &window) {
            auto *picker = window.findChild<shell::TselecionaFonteW *>();
            picker->find<formkit::RadioGroup>(QStringLiteral("NotWoff"))->setItemIndex(3);
            picker->PalabraAceptarClick();
            return window.result();
        });
        setText(field, "Courier");
        shell::ProjectSaved = 1;
        part<QAbstractButton>(button)->click();
        EXPECT_EQ(text(field), shell::WebSafeFonts[3]);
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

TEST_F(LineasEditorTest, TheDialogShowsLabelledPointsOfNamedSeriesAndWritesEveryBox)
{
    setText("X1", "A");
    setText("X2", "   ");
    setText("item1", "One");
    setText("item3", " ");
    editor().TablaDatos()->setCell(1, 3, "70");
    editor().TablaDatos()->setCell(2, 1, "40");
    editor().TablaDatos()->setCell(3, 2, "-20");
    ASSERT_TRUE(dialog([&](activities::TPonEstatisticaW &d) {
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
        EXPECT_EQ(QStringList({d.pointLabel(2)->text(), d.seriesLabel(3)->text()}),
                  QStringList({"   ", " "}));
        // Captions of blanks keep their boxes; empty ones hide them.
        const struct
        {
            int series, point;
            bool shown;
        } boxes[] = {{1, 1, true}, {1, 2, true}, {1, 3, false}, {2, 1, false},
                     {3, 1, true}, {3, 2, true}, {3, 12, false}};
        for (const auto &b : boxes)
            EXPECT_EQ(!d.box(b.series, b.point)->isHidden(), b.shown) << b.series << "_" << b.point;
        // The axis from 0 over 10 divisions of 50: its top 500 can be entered.
        EXPECT_EQ(QList<int>({d.box(1, 1)->minimum(), d.box(1, 1)->maximum(), d.box(1, 1)->singleStep()}),
                  QList<int>({0, 500, 10}));
        // A value below the start loaded from the table is kept until changed.
        EXPECT_EQ(d.box(3, 2)->value(), -20);
        // Typed values go to the nearest of the axis's steps.
        const std::pair<const char *, int> typed[] = {{"25", 30}, {"24", 20}, {"499", 500}, {"3", 0}};
        for (const auto &[text, value] : typed) {
            type(d.box(1, 1), QString::fromLatin1(text));
            EXPECT_EQ(d.box(1, 1)->value(), value) << text;
        }
        type(d.box(1, 1), "130");
        d.box(3, 1)->stepBy(3);
        // An emptied box is written as 0.
        type(d.box(1, 2), "");
        d.PalabraAceptarClick();
    }));
    EXPECT_EQ(QStringList({cell(1, 1), cell(1, 2), cell(1, 3), cell(2, 1), cell(3, 1), cell(3, 2)}),
              QStringList({"130", "0", "70", "40", "30", "-20"}));
    EXPECT_EQ(shell::ProjectSaved, 0);

    // Cancel writes nothing and leaves the flag as it was.
    shell::ProjectSaved = 1;
    ASSERT_TRUE(dialog([&](activities::TPonEstatisticaW &d) {
        type(d.box(1, 1), "200");
        d.PalabraCancelarClick();
    }));
    EXPECT_EQ(cell(1, 1), "130");
    EXPECT_EQ(shell::ProjectSaved, 1);

    // An axis starting at 100 in steps of 10 over 5 divisions: 100 to 150.
    setValue("inicio", 100);
    setValue("incre", 10);
    setValue("numDiv", 5);
    ASSERT_TRUE(dialog([&](activities::TPonEstatisticaW &d) {
        EXPECT_EQ(QList<int>({d.box(1, 1)->minimum(), d.box(1, 1)->maximum()}), QList<int>({100, 150}));
        type(d.box(1, 1), "137");
        EXPECT_EQ(d.box(1, 1)->value(), 140);
        d.PalabraCancelarClick();
    }));

    // A value that is no whole number (a damaged project) is reported; no dialog opens.
    editor().TablaDatos()->setCell(2, 7, "12a");
    EXPECT_FALSE(dialog({}));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
}

TEST_F(LineasEditorTest, TheTitleStripDragsTheDialogWithinTheMainWindow)
{
    m_editor->resize(900, 700);
    activities::TPonEstatisticaW d(editor());
    QWidget *frame = d.window();
    auto *strip = d.find<QWidget>(QStringLiteral("Image1"));
    ASSERT_TRUE(strip);
    const int limitTop = m_editor->window()->height() - 20;
    const auto send = [strip](QEvent::Type type, QPoint at) {
        QMouseEvent event(type, at, strip->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &event);
    };
    const struct
    {
        QPoint from, press, move, to;
    } moves[] = {
        {{100, limitTop - 100}, {10, 5}, {30, 15}, {120, limitTop - 85}},
        // The top would reach the main window's height less 20: it stays; the left still moves.
        {{100, limitTop - 10}, {10, 5}, {30, 10}, {120, limitTop - 10}},
        // Upwards and to the left nothing bounds it.
        {{100, 50}, {40, 5}, {0, -80}, {60, -30}},
    };
    for (const auto &m : moves) {
        frame->move(m.from);
        send(QEvent::MouseButtonPress, m.press);
        send(QEvent::MouseMove, m.move);
        EXPECT_EQ(frame->pos(), m.to);
        send(QEvent::MouseButtonRelease, m.move);
    }
    frame->move(100, 100);
    send(QEvent::MouseMove, {50, 50}); // not pressed: nothing moves
    EXPECT_EQ(frame->pos(), QPoint(100, 100));
}

} // namespace
