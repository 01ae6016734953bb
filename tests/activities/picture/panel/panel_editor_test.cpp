// The graphic panel editor and its point dialog: the picture shrunk into the
// box, points placed, edited and deleted with their labels, label drags, the
// method choices, and a project saved and opened again.
#include "activities/picture/panel/panel_dialog.h"
#include "activities/picture/panel/panel_editor.h"
#include "activities/picture/panel/panel_points.h"
#include "formkit/component_values.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_opener.h"
#include "shell/file_dialogs.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace panel = activities::panel;

namespace {

// Drives the panel editor through its widgets, its handlers and sent mouse events, then checks the
// two grids, the labels and the drawn surface. A point's text and position sit in one grid and its
// label's place in the other, under the same row number, so the tests compare both after each
// change. Answers to dialogs are scripted before the action that opens them. Most tests start from
// a chosen picture, because points are placed on it, and coordinates are those of the shrunk
// working picture.
QImage plain(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Tests that sample the surface compare with this exact colour to tell bare picture from
    // something drawn over it, so a change here must be repeated there.
    image.fill(QColor(20, 120, 220));
    return image;
}

// Opens a PANEL editor for each test. The accessors fetch the editor and its grids at each call,
// so they can still be used after a test has opened a saved project.
class PanelEditorTest : public testsupport::EditorFixture
{
protected:
    PanelEditorTest()
        : EditorFixture(QStringLiteral("PANEL"))
    {}
    activities::TAPanelW &editor() { return editorAs<activities::TAPanelW>(); }
    formkit::StringGrid &points() { return editor().points(); }
    formkit::StringGrid &positions() { return editor().labelPositions(); }
    // The file answer is queued before the click, since the click asks for it. Where points are
    // already placed, the caller must first script the answer to the question about removing them.
    void choose(int width, int height, const QString &name = QStringLiteral("map.png"))
    {
        scriptedDialogs().answerFile(picture(name, plain(width, height), nullptr, 100),
                                     QStringLiteral("AbreJpgPng"));
        click(QStringLiteral("PanelPaso1"));
    }
    // The next point dialog: act fills it; accepted unless act returns false.
    void answerDialog(const std::function<bool(activities::TponPalabraW &)> &act)
    {
        testsupport::AnswerItemDialog(act);
    }
    static void fill(activities::TponPalabraW &dialog, const QString &answer,
                     const QStringList &alternatives = {})
    {
        // All four alternative fields are written, because value() gives an empty string past the
        // end of the list. With {"house"}, Alter1 gets "house" and Alter2 to Alter4 are emptied,
        // so no earlier text stays behind in an edited point.
        dialog.find<QLineEdit>("Edit1")->setText(answer);
        for (int k = 1; k <= 4; ++k)
            dialog.find<QLineEdit>(QStringLiteral("Alter%1").arg(k))
                ->setText(alternatives.value(k - 1));
    }
    // Needs a chosen picture, a position on it that is not on an existing mark, and a free row;
    // otherwise no dialog opens or another point is edited. Returning true from the handler
    // accepts the dialog.
    void place(QPoint at, const QString &answer, const QStringList &alternatives = {})
    {
        answerDialog([=](activities::TponPalabraW &dialog) {
            fill(dialog, answer, alternatives);
            return true;
        });
        editor().BaseDblClick(at);
    }
    // Reads as many cells as the grid has columns, so a row of points gives three strings and a
    // row of label positions two. Cells are addressed column first, then row.
    QStringList row(formkit::StringGrid &grid, int r)
    {
        QStringList cells;
        for (int c = 0; c < grid.colCount(); ++c)
            cells << grid.cell(c, r);
        return cells;
    }
    // Mouse events carry the pointer's screen position, as a real drag does.
    static void sendMouse(QWidget *widget, QEvent::Type type, QPoint screen,
                          Qt::MouseButtons buttons)
    {
        // Worked out again for each event, because the label may have moved under the pointer
        // since the one before.
        const QPoint local = widget->mapFromGlobal(screen);
        QMouseEvent event(type, QPointF(local), QPointF(screen), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Presses 3 pixels inside the label and moves in two steps. The last move and the release are
    // both at start + by, so rounding in by / 2 has no effect on where the drag ends. The release
    // carries no pressed button.
    void dragLabel(int point, QPoint by)
    {
        QLabel *label = editor().label(point);
        const QPoint start = label->mapToGlobal(QPoint(3, 3));
        sendMouse(label, QEvent::MouseButtonPress, start, Qt::LeftButton);
        sendMouse(label, QEvent::MouseMove, start + by / 2, Qt::LeftButton);
        sendMouse(label, QEvent::MouseMove, start + by, Qt::LeftButton);
        sendMouse(label, QEvent::MouseButtonRelease, start + by, Qt::NoButton);
    }
    // With the default 600 x 400 box the picture becomes 534 x 400, so all three points lie on it.
    // They take rows 1 to 3, and the second is the one with alternatives.
    void threePoints()
    {
        choose(1200, 900);
        place({120, 80}, "river");
        place({300, 200}, "casa", {"house", "maison"});
        place({500, 50}, "hill");
    }
};

TEST_F(PanelEditorTest, ANewPanelIsCentredPlainAndPlayedByClicking)
{
    EXPECT_TRUE(pagekit::ButtonDown(*m_editor, "aliCenter"));
    for (const char *plainKind :
         {"Ima_degradadoNon", "Ima_degradadoNonFin", "Ima_degradadoNonDestino"})
        EXPECT_TRUE(pagekit::ButtonDown(*m_editor, plainKind)) << plainKind;
    EXPECT_EQ(part<formkit::RadioGroup>("PanelMetodo")->itemIndex(), 0);
    EXPECT_TRUE(part<QRadioButton>("Clic")->isChecked());
    EXPECT_EQ(std::make_tuple(value("anchoIma"), value("altoIma"), value("tamaTexto"),
                              value("AnchoAreaTexto"), value("RadioPunto")),
              std::make_tuple(600, 400, 12, 150, 4));
    // The third header is compared with itself, so this line fixes only "X", "Y" and the number of
    // columns. The next one asks that the third header has some text, whatever its wording.
    EXPECT_EQ(row(points(), 0), (QStringList{"X", "Y", points().cell(2, 0)}));
    EXPECT_FALSE(points().cell(2, 0).isEmpty());
}

// A larger picture is shrunk into the box keeping its proportions, a smaller
// one keeps its size; the box then shows the working size.
TEST_F(PanelEditorTest, ThePictureIsShrunkIntoTheBox)
{
    // The smaller of the two ratios decides. For 1200 x 900 the height gives 400/900, and 1200 *
    // 400/900 = 533.3 is expected as 534, so the fraction goes up. For 1000 x 200 the width gives
    // 600/1000, hence 600 x 120. The 300 x 200 picture is not enlarged.
    const struct
    {
        QSize picture;
        QSize working;
    } cases[] = {
        {{1200, 900}, {534, 400}},
        {{300, 200}, {300, 200}},
        {{1000, 200}, {600, 120}},
    };
    for (const auto &c : cases) {
        // Each pass leaves its working size in the box, so the starting state is put back first.
        // Without this the 1000 x 200 picture would meet the 300 x 200 box left by the case before
        // it and come out smaller than 600 x 120.
        part<QLineEdit>("tamaTraballo")->clear();
        part<QSpinBox>("anchoIma")->setValue(600);
        part<QSpinBox>("altoIma")->setValue(400);
        editor().setProperty("PictureLoaded", false);
        choose(c.picture.width(), c.picture.height(),
               QStringLiteral("p%1.png").arg(c.picture.width()));
        EXPECT_EQ(QSize(value("anchoIma"), value("altoIma")), c.working) << c.picture.width();
        EXPECT_EQ(editor().workingPicture().size(), c.working);
        EXPECT_EQ(editor().surface().size(), c.working);
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

TEST_F(PanelEditorTest, PointsTakeTheFirstFreeRowsAndLabelsStartBesideThem)
{
    threePoints();
    EXPECT_EQ(row(points(), 1), (QStringList{"120", "80", "river"}));
    // The answer and its alternatives share one cell, joined by "~ ". The label further down shows
    // the answer alone.
    EXPECT_EQ(row(points(), 2), (QStringList{"300", "200", "casa~ house~ maison"}));
    EXPECT_EQ(row(points(), 3), (QStringList{"500", "50", "hill"}));
    // A label starts 5 pixels to the right of its point and at the same height: 120 gives 125.
    // Later tests count their drags from this place.
    EXPECT_EQ(row(positions(), 1), (QStringList{"125", "80"}));
    QLabel *first = editor().label(1);
    EXPECT_EQ(first->pos(), QPoint(125, 80));
    EXPECT_EQ(first->text(), "river");
    EXPECT_EQ(editor().label(2)->text(), "casa");
    // The width is the AnchoAreaTexto default of 150, and the height is the text size of 12 plus
    // 8. Label 4 belongs to the first row without a point and therefore stays hidden.
    EXPECT_EQ(first->size(), QSize(150, 12 + 8));
    EXPECT_TRUE(editor().label(4)->isHidden());
    // The point's dot is drawn on the surface in the button colour.
    const QImage drawn = editor().surface();
    // Samples the top of the dot, one radius of 4 above its centre. The next check takes a spot
    // far from every point and label, where the picture must be untouched.
    EXPECT_NE(drawn.pixelColor(120, 80 - 4), QColor(20, 120, 220));
    EXPECT_EQ(drawn.pixelColor(10, 300), QColor(20, 120, 220));
}

TEST_F(PanelEditorTest, ADoubleClickOffThePictureOrWithFiftyPointsOpensNoDialog)
{
    choose(300, 200);
    // The picture covers x 0 to 299 and y 0 to 199. The first click is past its right edge, and
    // the second is on y = 200, the first line below it, which already counts as outside.
    editor().BaseDblClick({310, 50});
    editor().BaseDblClick({50, 200});
    for (int r = 1; r <= panel::MaxPoints; ++r) {
        points().setCell(0, r, QString::number(r));
        points().setCell(1, r, "5");
        points().setCell(2, r, QStringLiteral("p%1").arg(r));
    }
    // This click is on the picture and far below the marks, which all lie at y = 5. It could
    // neither edit a point nor fall outside, so only the full grid can keep the dialog shut.
    editor().BaseDblClick({50, 50});
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Modal).isEmpty());
}

TEST_F(PanelEditorTest, ADraggedLabelKeepsItsPlace)
{
    threePoints();
    // Set to the saved state first, so that the 0 expected after the drag can only come from the
    // drag itself.
    shell::ProjectSaved = 1;
    dragLabel(1, {40, -30});
    // The drag is added to the starting place: 125 + 40 = 165 and 80 - 30 = 50. The redraw that
    // follows must take the label's place from this grid and not put it back beside the point.
    EXPECT_EQ(row(positions(), 1), (QStringList{"165", "50"}));
    EXPECT_EQ(editor().label(1)->pos(), QPoint(165, 50));
    EXPECT_EQ(shell::ProjectSaved, 0);
    editor().RedrawPanel();
    EXPECT_EQ(editor().label(1)->pos(), QPoint(165, 50));
    // Editing the point in the dialog keeps it too.
    points().setCurrentCell(1, 0);
    answerDialog([](activities::TponPalabraW &dialog) {
        EXPECT_EQ(dialog.find<QLineEdit>("Edit1")->text(), "river");
        dialog.find<QLineEdit>("Edit1")->setText("stream");
        return true;
    });
    editor().PanelPuntosDblClick();
    EXPECT_EQ(row(points(), 1), (QStringList{"120", "80", "stream"}));
    EXPECT_EQ(row(positions(), 1), (QStringList{"165", "50"}));
}

TEST_F(PanelEditorTest, DeletingAPointMovesTheLaterOnesUpWithTheirLabels)
{
    threePoints();
    dragLabel(3, {10, 100});
    // setCurrentCell takes the row first, unlike cell and setCell, which take the column first.
    // This selects row 2, the point whose text the question then quotes.
    points().setCurrentCell(2, 0);
    scriptedDialogs().answerYes();
    editor().PalabraBorrarClick();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm).last(),
              shell::UiText("MPa4") + " casa~ house~ maison?");
    EXPECT_EQ(row(points(), 2), (QStringList{"500", "50", "hill"}));
    // The third label began at (505,50) and was dragged to (515,150). Its place must move up
    // together with its point; if only the points grid closed the gap, "hill" would appear at the
    // deleted point's label. The row left free at the end is emptied in both grids.
    EXPECT_EQ(row(positions(), 2), (QStringList{"515", "150"}));
    EXPECT_EQ(row(points(), 3), (QStringList{"", "", ""}));
    EXPECT_EQ(row(positions(), 3), (QStringList{"", ""}));
    EXPECT_EQ(editor().label(2)->pos(), QPoint(515, 150));
    EXPECT_EQ(panel::PointCount(*m_editor), 2);

    // No: nothing changes. An empty row: "MPa3".
    scriptedDialogs().answerNo();
    editor().PalabraBorrarClick();
    EXPECT_EQ(panel::PointCount(*m_editor), 2);
    // Row 5 has no point, so there is nothing to delete and the error text is expected instead.
    points().setCurrentCell(5, 0);
    editor().PalabraBorrarClick();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("MPa3")});
}

TEST_F(PanelEditorTest, ANewPictureRemovesThePointsOnlyAfterTheQuestion)
{
    threePoints();
    scriptedDialogs().answerNo();
    // No picture file is scripted here, since the answer No must end the step before a file is
    // asked for.
    editor().PanelPaso1Click();
    EXPECT_EQ(panel::PointCount(*m_editor), 3);
    scriptedDialogs().answerYes();
    choose(300, 200, "other.png");
    EXPECT_EQ(panel::PointCount(*m_editor), 0);
    EXPECT_EQ(row(positions(), 1), (QStringList{"", ""}));
    // One question for each attempt, the refused one and the accepted one.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm),
              (QStringList{shell::UiText("MPa1"), shell::UiText("MPa1")}));
}

TEST_F(PanelEditorTest, TheMethodDecidesWhichChoicesApply)
{
    // Method 0 is the only one with ModoPulsar, and its Clic or Arrastrando choice matters:
    // dragging also enables LabelCorrecta and the targets. Methods 1 and 2 enable MayusMin and
    // LabelCorrecta and show the automatic width, whichever of the two buttons is checked.
    const struct
    {
        int method;
        bool drag;
        bool mode, upper, keepRight, targets, autoWidth;
    } cases[] = {
        {0, false, true, false, false, false, false},
        {0, true, true, false, true, true, false},
        {1, false, false, true, true, false, true},
        {2, true, false, true, true, false, true},
    };
    // The loop asks isVisible, which is false for every child of a window that is not shown.
    editor().show();
    for (const auto &c : cases) {
        part<formkit::RadioGroup>("PanelMetodo")->setItemIndex(c.method);
        part<QRadioButton>(c.drag ? "Arrastrando" : "Clic")->setChecked(true);
        // Called directly because setChecked does not emit clicked, and some cases change only the
        // radio button while the method stays the same.
        editor().PanelMetodoClick();
        EXPECT_EQ(part<QWidget>("ModoPulsar")->isEnabled(), c.mode) << c.method;
        EXPECT_EQ(part<QWidget>("MayusMin")->isEnabled(), c.upper) << c.method;
        EXPECT_EQ(part<QWidget>("LabelCorrecta")->isEnabled(), c.keepRight) << c.method;
        EXPECT_EQ(part<QWidget>("_01Destino")->isEnabled(), c.targets) << c.method;
        EXPECT_EQ(part<QWidget>("auto")->isVisible(), c.autoWidth) << c.method;
    }
}

TEST_F(PanelEditorTest, TheGuideGridRowsFollowTheColumnsWhileProportional)
{
    choose(600, 400);
    // Four columns over 600 pixels put guide lines at x = 150, 300 and 450. The rows follow to
    // four, so the first horizontal line is at y = 400 / 4 = 100. The samples at 33 keep clear of
    // the lines running the other way, and x = 151 shows that a line does not spread to the right.
    part<QSpinBox>("NRejillasHorizontal")->setValue(4);
    EXPECT_EQ(value("NRejillasVertical"), 4);
    const QImage drawn = editor().surface();
    const QColor guide(145, 150, 47);
    for (int x : {150, 300, 450})
        EXPECT_EQ(drawn.pixelColor(x, 33), guide) << x;
    EXPECT_EQ(drawn.pixelColor(33, 100), guide);
    EXPECT_NE(drawn.pixelColor(151, 33), guide);
    // Unchecking the proportion frees the row count: it stays at 4 when the columns go down to 2.
    part<QCheckBox>("Propo")->click();
    EXPECT_TRUE(part<QWidget>("NRejillasVertical")->isEnabled());
    part<QSpinBox>("NRejillasHorizontal")->setValue(2);
    EXPECT_EQ(value("NRejillasVertical"), 4);
}

// Save and reopen: both grids, the labels, the style choices with their
// companions and the working size come back, and the opened project counts as
// saved even after the editor is shown.
TEST_F(PanelEditorTest, AReopenedPanelHasItsPointsLabelsAndLooksBack)
{
    threePoints();
    dragLabel(2, {-60, 20});
    part<formkit::SpeedButton>("Ima_degradadoRadial")->click();
    part<QCheckBox>("Personalizado")->click();
    part<formkit::RadioGroup>("PanelMetodo")->setItemIndex(1);
    part<QPlainTextEdit>("TxtAlt")->setPlainText("A map \nof the valley");
    // A box changed after the points were placed moves nothing.
    part<QSpinBox>("anchoIma")->setValue(700);
    part<QSpinBox>("altoIma")->setValue(500);
    const QString path = m_outside.path() + "/panel.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    panel::SaveProjectMedia(*m_editor, QString());
    // Only the first three entries and their order are checked: the settings, the picture under
    // its "#panelIma#" prefix, and the statement.
    EXPECT_EQ(testsupport::archiveEntries(path).mid(0, 3),
              (QStringList{"parametros.cfg", "#panelIma#map.png", "enunciado.rtf"}));
    // Saving takes the line break out of the text. The space typed before the break keeps the
    // words apart. The values are recorded after this point, so that they can be compared with
    // those of the reopened project.
    EXPECT_EQ(part<QPlainTextEdit>("TxtAlt")->toPlainText(), "A map of the valley");
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    editor().show();
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (const auto &component : m_editor->components()) {
        // LGrafico is left out because it holds the picture's path, which need not be the same
        // once the project has been opened from its archive.
        if (!before.contains(component.name) || component.name == "LGrafico")
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
    EXPECT_EQ(row(points(), 2), (QStringList{"300", "200", "casa~ house~ maison"}));
    // The second label started at (305,200) and was dragged by (-60,20). Both the grid and the
    // label itself must return to that place.
    EXPECT_EQ(row(positions(), 2), (QStringList{"245", "220"}));
    EXPECT_EQ(editor().label(2)->pos(), QPoint(245, 220));
    EXPECT_EQ(editor().label(3)->text(), "hill");
    // The box was saved as 700 x 500, which would shrink the 1200 x 900 picture to about 667 x
    // 500. Getting 534 x 400 shows that the working size is restored and not worked out again, so
    // the points still match the picture.
    EXPECT_EQ(editor().workingPicture().size(), QSize(534, 400));
    // isHidden reads the widget's own state and does not depend on its parents being shown. These
    // checks cover what follows from the restored choices, which comparing stored values alone
    // would not reveal.
    EXPECT_FALSE(part<QWidget>("CorIni2")->isHidden());
    EXPECT_TRUE(part<QWidget>("Transparencia")->isHidden());
    EXPECT_TRUE(part<QWidget>("CorIni1")->isEnabled());
    EXPECT_TRUE(part<QWidget>("MayusMin")->isEnabled());
    // A new picture after opening still asks first.
    scriptedDialogs().answerNo();
    editor().PanelPaso1Click();
}

// Adds nothing to its base; it gives the dialog tests a suite name of their own with the same
// helpers. Tests written for the base with TEST_F are not run again under it.
class PointDialogTest : public PanelEditorTest
{
};

// The answer and the alternatives, trimmed; an empty field before a filled
// one keeps its place, the empty ones after the last filled one leave nothing.
TEST_F(PointDialogTest, AcceptKeepsEachTrimmedTextInItsField)
{
    const struct
    {
        QString answer;
        QStringList alternatives;
        QString cell;
    } cases[] = {
        {"casa", {}, "casa"},
        {"  casa ", {"", " house", "", "maison "}, "casa~ ~ house~ ~ maison"},
        {"casa", {"house", " ", "", ""}, "casa~ house"},
        {"casa", {"", "", "", "maison"}, "casa~ ~ ~ ~ maison"},
        {"a < b & c", {"\"q\"", "x", "y", "z"}, "a < b & c~ \"q\"~ x~ y~ z"},
    };
    choose(300, 200);
    int r = 0;
    for (const auto &c : cases) {
        ++r;
        // Case r is expected in row r, the first free one. The points are 10 pixels apart, so no
        // double click lands on the mark of the point before it, which would edit that point.
        place({10 * r, 10}, c.answer, c.alternatives);
        EXPECT_EQ(points().cell(2, r), c.cell) << qPrintable(c.answer);
        const panel::PointText split = panel::SplitPointText(c.cell);
        // Splitting and joining again must give the same cell, or opening and accepting a point
        // would alter its text. In "casa~ ~ house" the gap between two separators stands for an
        // empty first alternative.
        EXPECT_EQ(panel::JoinPointText(split.answer, split.alternatives), c.cell);
        EXPECT_EQ(split.answer, c.answer.trimmed());
    }
}

TEST_F(PointDialogTest, SplitAndJoinAreInverse)
{
    const QStringList cells = {"casa", "casa~ house~ maison", "a~ b~ c~ d~ e", "  spaced  ",
                               "casa~ ~ house~ ~ maison"};
    for (const QString &cell : cells) {
        const panel::PointText split = panel::SplitPointText(cell);
        // The two are inverse except for blanks around the whole text: "  spaced  " comes back as
        // "spaced".
        EXPECT_EQ(panel::JoinPointText(split.answer, split.alternatives), cell.trimmed())
            << qPrintable(cell);
    }
    const panel::PointText four = panel::SplitPointText("a~ b~ c~ d~ e");
    EXPECT_EQ(four.alternatives, (QStringList{"b", "c", "d", "e"}));
    // The empty third part stays, since "d" must remain the third alternative, while the empty
    // part at the end is dropped.
    EXPECT_EQ(panel::SplitPointText("a~ b~ ~ d~ ").alternatives, (QStringList{"b", "", "d"}));
    EXPECT_EQ(panel::LabelText("casa~ house"), "casa");
    EXPECT_EQ(panel::LabelText("  casa  "), "casa");
}

TEST_F(PointDialogTest, ANewPointTakesTheFirstFreeRowAndAnEditWritesItsRowOnly)
{
    choose(300, 200);
    // Leaves gaps at rows 3, 4 and 6. The new point must go into row 3 and not after row 7, the
    // last one in use.
    for (int r : {1, 2, 5, 7}) {
        points().setCell(0, r, "9");
        points().setCell(1, r, "9");
        points().setCell(2, r, QStringLiteral("p%1").arg(r));
    }
    activities::TponPalabraW fresh(points(), nullptr);
    fresh.setPointLimits(300, 200);
    fresh.setPoint(40, 50);
    fill(fresh, "new");
    fresh.PalabraAceptarClick();
    EXPECT_EQ(row(points(), 3), (QStringList{"40", "50", "new"}));

    activities::TponPalabraW edit(points(), nullptr);
    // With an edited row set, accepting writes to that row. Row 4, by now the first free one, must
    // stay empty, and its neighbour in row 5 must keep its text.
    edit.setEditedRow(7);
    edit.setPointLimits(300, 200);
    edit.setPoint(0, 999);
    fill(edit, "seven", {"", "siete"});
    edit.PalabraAceptarClick();
    // X = 0 is stored as 1, a y past the picture as its height.
    EXPECT_EQ(row(points(), 7), (QStringList{"1", "200", "seven~ ~ siete"}));
    EXPECT_EQ(row(points(), 4), (QStringList{"", "", ""}));
    EXPECT_EQ(row(points(), 5), (QStringList{"9", "9", "p5"}));
}

// An empty answer and a "~" in any text keep the dialog open with a message.
TEST_F(PointDialogTest, RefusedTextsKeepTheDialogOpen)
{
    // Blanks alone count as an empty answer even when an alternative is filled in. The "~" is
    // refused in the answer and in an alternative because it separates the texts within the cell.
    const struct
    {
        QString answer;
        QStringList alternatives;
        const char *key;
    } cases[] = {
        {"   ", {"house"}, "EEtiqueta"},
        {"ca~sa", {}, "PanelTil"},
        {"casa", {"", "", "", "hou~se"}, "PanelTil"},
    };
    choose(300, 200);
    for (const auto &c : cases) {
        scriptedDialogs().clearAsked();
        activities::TponPalabraW dialog(points(), nullptr);
        fill(dialog, c.answer, c.alternatives);
        dialog.PalabraAceptarClick();
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(c.key)})
            << qPrintable(c.answer);
        // No close result means that the dialog is still open, and the point count shows that
        // nothing was written to the grid.
        EXPECT_FALSE(dialog.closeResult().has_value());
        EXPECT_EQ(panel::PointCount(*m_editor), 0);
    }
}

// What the author typed in the first, second and fourth alternative opens in
// those fields again after save and reopen; a cell saved packed by an earlier
// project opens as it always did.
TEST_F(PointDialogTest, AlternativesReopenInTheFieldsTheyWereTypedIn)
{
    choose(300, 200);
    place({40, 40}, "casa", {"house", "maison", "", "Haus"});
    place({90, 40}, "old");
    // Written straight into the cell to stand for the packed form, where the alternatives follow
    // one another without gaps and so open in the first three fields.
    points().setCell(2, 2, "old~ one~ two~ three");
    const QString path = m_outside.path() + "/fields.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    panel::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    editor().show();
    const struct
    {
        int row;
        QStringList fields;
    } cases[] = {
        {1, {"casa", "house", "maison", "", "Haus"}},
        {2, {"old", "one", "two", "three", ""}},
    };
    for (const auto &c : cases) {
        QStringList shown;
        answerDialog([&shown](activities::TponPalabraW &dialog) {
            shown << dialog.find<QLineEdit>("Edit1")->text();
            for (int k = 1; k <= panel::MaxAlternatives; ++k)
                shown << dialog.find<QLineEdit>(QStringLiteral("Alter%1").arg(k))->text();
            // Accepting writes the fields back to the cell, which the checks after the loop rely
            // on.
            return true;
        });
        testsupport::DoubleClickCell(points(), c.row, 2);
        EXPECT_EQ(shown, c.fields) << c.row;
    }
    // Accepting unchanged writes the cell back as it was.
    EXPECT_EQ(points().cell(2, 1), "casa~ house~ maison~ ~ Haus");
    EXPECT_EQ(points().cell(2, 2), "old~ one~ two~ three");
}

// A double click on a point's mark edits that point instead of laying a new
// one over it; beside the mark it still places a new point.
TEST_F(PointDialogTest, ADoubleClickOnAPointEditsThatPoint)
{
    choose(300, 200);
    place({100, 60}, "river", {"", "stream"});
    place({104, 90}, "hill");
    auto *base = part<QWidget>("Base");
    // Sends a real event to the Base widget instead of calling BaseDblClick, so the way from the
    // mouse to the handler is tested as well.
    auto doubleClick = [base](QPoint at) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at), base->mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(base, &event);
    };
    QStringList shown;
    answerDialog([&shown](activities::TponPalabraW &dialog) {
        shown = {dialog.find<QLineEdit>("Edit1")->text(), dialog.find<QLineEdit>("Alter2")->text(),
                 dialog.find<QSpinBox>("pointX")->text(), dialog.find<QSpinBox>("pointY")->text()};
        dialog.find<QLineEdit>("Edit1")->setText("river bend");
        return true;
    });
    // The click is 3 and 2 pixels off the first point, about 3.6 away and so within the dot's
    // radius of 4. The dialog must show the stored 100 and 60, not the place clicked, or each edit
    // would shift the point.
    doubleClick({103, 62});
    EXPECT_EQ(shown, (QStringList{"river", "stream", "100", "60"}));
    EXPECT_EQ(row(points(), 1), (QStringList{"100", "60", "river bend~ ~ stream"}));
    EXPECT_EQ(panel::PointCount(*m_editor), 2);

    answerDialog([](activities::TponPalabraW &dialog) {
        EXPECT_TRUE(dialog.find<QLineEdit>("Edit1")->text().isEmpty());
        fill(dialog, "bank");
        return true;
    });
    // This is 15 pixels from both points and on neither mark, so the dialog opens empty and the
    // text goes into the free row 3.
    doubleClick({100, 75});
    EXPECT_EQ(row(points(), 3), (QStringList{"100", "75", "bank"}));
}

TEST_F(PointDialogTest, OpeningTheDialogKeepsTheEditorsChoices)
{
    choose(300, 200);
    // The two boxes get different choices, so a reset or a mix-up between them while the dialog is
    // open would show.
    part<QComboBox>("ComboFelicitacion")->setCurrentIndex(2);
    part<QComboBox>("ComboErro")->setCurrentIndex(1);
    place({20, 20}, "one");
    EXPECT_EQ(part<QComboBox>("ComboFelicitacion")->currentIndex(), 2);
    EXPECT_EQ(part<QComboBox>("ComboErro")->currentIndex(), 1);
}

} // namespace
