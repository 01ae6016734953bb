// The interactive-picture editor driven as an author drives it: a picture
// chosen, zones outlined by mouse events on the surface and described in the
// zone dialog, points corrected in the point dialog, zones deleted, the
// project saved and reopened.
#include "activities/selection/painter/painter_page.h"
#include "painter_fixture.h"
#include "shell/language.h"

#include <QLocale>
#include <QTabWidget>

using namespace paintertest;
using activities::TPonCoordenadasW;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace pi = activities::painter;

namespace {

// Drives the picture editor through mouse events and its two dialogs, then checks the three grids
// behind it: points() holds one row for each corner, records() one row for each zone, and table()
// the visible list, which has a header row. Zone n is therefore row n of records() but row n + 1
// of table(). Corners gather under CurrentZone() until a double click opens the zone dialog, and
// accepting it fills the zone's record. The point dialog is opened from inside the zone dialog, so
// those tests nest one scripted dialog in another. Scripted answers must be queued before the call
// that asks for them.
class PainterEditorTest : public PainterFixture
{
};

// Red comes back from the records as the name "clRed", so tests compare it with that text; Green
// is compared through ColorToText.
const int Red = shell::RgbToColor(255, 0, 0);
const int Green = shell::RgbToColor(0, 160, 0);

TEST_F(PainterEditorTest, ALargePictureIsShrunkAndAZoneDrawnByMouseIsRecordedAndPainted)
{
    choosePicture(makePicture(1200, 900));
    // 900 is reduced to 400, so the width is 1200 * 400 / 900 = 533.33, expected as 534: the
    // fraction goes up, not to the nearest pixel.
    EXPECT_EQ(editor().Imaxen().size(), QSize(534, 400));
    EXPECT_EQ(editor().Base()->image().size(), QSize(534, 400));
    EXPECT_EQ(editor().CurrentZone(), -1);

    // Set to saved by hand, so that the 0 expected after accepting the zone can only come from the
    // edit.
    shell::ProjectSaved = 1;
    // Four clicks, each after a move, and a double click on the first corner again.
    bool opened = false;
    for (const QPoint at : rect(100, 100, 200, 180))
        clickAt(at);
    EXPECT_TRUE(editor().ZoneOpen());
    // The open zone already has its number, 0, before any dialog has described it.
    EXPECT_EQ(editor().CurrentZone(), 0);
    EXPECT_EQ(pointZones(), QStringList(4, "0"));
    opened = runDialog(
        [&](TPonPaInterW &dialog) {
            // A zone just drawn is announced with "1"; one reopened from the table carries "2".
            EXPECT_EQ(dialog.Zona()->text(), "0");
            EXPECT_EQ(dialog.Procedencia()->text(), "1");
            // The word goes to the first point by default; no group to join yet.
            EXPECT_EQ(dialog.MoveX()->value(), 100);
            EXPECT_EQ(dialog.MoveY()->value(), 100);
            // The limit is the width of the shrunk picture, not the 1200 of the file: coordinates
            // are those of the picture on screen.
            EXPECT_EQ(dialog.MoveX()->maximum(), 534);
            // The single entry is the "no group" one, "X"; each zone that can be joined adds
            // another.
            EXPECT_EQ(dialog.ComboAgrupa()->count(), 1);
            EXPECT_FALSE(dialog.ComboAgrupa()->isEnabled());
            // A header row and five points: four clicks plus the first press of the double click.
            EXPECT_EQ(dialog.PaPuntos()->rowCount(), 6);
            EXPECT_EQ(dialog.ZonaColor()->buttonColor(), shell::clBtnFace);
            fill(dialog, {"Lugo", "Find Lugo", Red, {}, "Not Lugo"});
            dialog.PalabraAceptarClick();
        },
        [&] {
            doubleClickAt({100, 100});
        });
    ASSERT_TRUE(opened);
    EXPECT_FALSE(editor().ZoneOpen());
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The double click's own release added nothing: its first press did.
    EXPECT_EQ(pointZones(), QStringList(5, "0"));
    QStringList record;
    // Columns 2 and 3 are left out: they hold the zone's sounds, and this zone has none.
    for (const int col : {0, 1, 4, 5, 6, 7, 8, 9, 10})
        record << records().cell(col, 0);
    // The second "0" is the group: a zone that joined nobody carries its own number there. The two
    // 100s are the word's position, taken from the first point.
    EXPECT_EQ(record,
              (QStringList{"0", "clRed", "Lugo", "Find Lugo", "", "0", "100", "100", "Not Lugo"}));
    EXPECT_EQ((QStringList{table().cell(0, 1), table().cell(1, 1), table().cell(2, 1)}),
              (QStringList{"0", "Lugo", "Find Lugo"}));
    // Accepting zone 0 moves the number on, so the next click would start zone 1.
    EXPECT_EQ(editor().CurrentZone(), 1);
    // The outline is drawn in the zone's colour; the inside stays white.
    const QImage drawn = editor().Base()->image();
    // The rectangle runs from (100, 100) to (200, 180), so (150, 100) lies on its top side, (200,
    // 140) on its right side and (150, 140) inside.
    EXPECT_EQ(drawn.pixelColor(150, 100), QColor(255, 0, 0));
    EXPECT_EQ(drawn.pixelColor(200, 140), QColor(255, 0, 0));
    EXPECT_EQ(drawn.pixelColor(150, 140), QColor(Qt::white));
}

// The double click that ends a zone opens its dialog, which takes the button's last release:
// the surface never gets it, and the next zone still gets its first corner.
TEST_F(PainterEditorTest, ZonesDrawnInARowKeepEveryCornerAfterEachDialog)
{
    choosePicture(makePicture(600, 400));
    // Unlike doubleClickAt, this sends no release after the double click, as the open dialog would
    // have swallowed it. An editor that waited for that release would lose the first corner of the
    // next zone.
    const auto drawEndedInADialog = [this](const QList<QPoint> &corners) {
        return runDialog([](TPonPaInterW &dialog) {
                             fill(dialog, {"Zona", "", Red, {}, ""});
                             dialog.PalabraAceptarClick();
                         },
                         [&] {
                             // Three corners are clicked here and the fourth is added by the first
                             // press of the double click, which gives four rows for each zone.
                             for (int k = 0; k + 1 < corners.size(); ++k)
                                 clickAt(corners[k]);
                             moveTo(corners.last());
                             send(QEvent::MouseButtonPress, corners.last());
                             send(QEvent::MouseButtonRelease, corners.last());
                             send(QEvent::MouseButtonPress, corners.last());
                             send(QEvent::MouseButtonDblClick, corners.last());
                         });
    };
    ASSERT_TRUE(drawEndedInADialog(rect(10, 10, 100, 80)));
    ASSERT_TRUE(drawEndedInADialog(rect(200, 10, 300, 80)));
    ASSERT_TRUE(drawEndedInADialog(rect(10, 200, 100, 280)));
    EXPECT_EQ(pointZones(), QStringList(4, "0") + QStringList(4, "1") + QStringList(4, "2"));
}

TEST_F(PainterEditorTest, ClicksAndDoubleClicksOutsideThePictureAddAndOpenNothing)
{
    choosePicture(makePicture(300, 200));
    // The picture is 300 x 200: x = 350 is beyond its right edge, and y = 250 in the double click
    // below its bottom edge.
    clickAt({350, 50});
    EXPECT_TRUE(pointZones().isEmpty());
    EXPECT_FALSE(runDialog({}, [&] { doubleClickAt({50, 250}); }));
}

// The author aims at the window: each corner is clicked where the picture showed it before the
// first click, on whatever lies there once the editor has laid out what that click showed.
TEST_F(PainterEditorTest, CornersClickedWhereThePictureShowedThemGiveTheZoneDrawn)
{
    // The pages fill the editor as the main window lays them out, on a small screen.
    editor().resize(1280, 800);
    editor().find<QWidget>(QStringLiteral("Panel5"))->setGeometry(editor().rect());
    choosePicture(makePicture(400, 300));
    QWidget *window = editor().window();
    // Delivers pending layout events first; otherwise the corners would be mapped from positions
    // the surface is about to leave.
    QApplication::sendPostedEvents();
    const QList<QPoint> corners = rect(40, 30, 240, 180);
    QList<QPoint> aimed;
    // Kept in window coordinates on purpose: if the first click makes something appear that pushes
    // the surface aside, the same window point falls on another picture point and the comparison
    // at the end fails.
    for (const QPoint corner : corners)
        aimed << editor().Base()->mapTo(window, corner);
    auto clickInWindow = [&](QPoint at) {
        QApplication::sendPostedEvents();
        // Looks up whatever widget is there now, instead of sending straight to the surface as the
        // fixture's clickAt does, which could not notice a shifted layout.
        QWidget *under = window->childAt(at);
        ASSERT_EQ(under, editor().Base()) << at.x() << "," << at.y();
        const QPoint local = under->mapFrom(window, at);
        for (const QEvent::Type type :
             {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The left button counts as held during the press only; Qt reports a release with the
            // button already gone from the held set.
            const bool pressed = type == QEvent::MouseButtonPress;
            QMouseEvent event(type, QPointF(local), under->mapToGlobal(QPointF(local)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              pressed ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(under, &event);
        }
    };
    for (const QPoint at : aimed)
        clickInWindow(at);
    ASSERT_TRUE(editor().ZoneOpen());
    QList<QPoint> recorded;
    // An empty first column marks the end of the used rows.
    for (int row = 0; row < points().rowCount() && !points().cell(0, row).isEmpty(); ++row)
        recorded << QPoint(points().cell(0, row).toInt(), points().cell(1, row).toInt());
    EXPECT_EQ(recorded, corners);
}

TEST_F(PainterEditorTest, CancellingANewZoneRemovesItsPointsAndFreesItsNumber)
{
    choosePicture(makePicture(400, 300));
    ASSERT_TRUE(addZone(rect(10, 10, 60, 60), {"a", "A"}));
    // This zone takes number 1 while it is drawn; cancelling must give the number back, or the
    // next zone would leave a gap.
    const bool opened = drawZone(rect(100, 100, 150, 150),
                                 [](TPonPaInterW &dialog) { dialog.PalabraCancelarClick(); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(pointZones(), QStringList(4, "0"));
    EXPECT_EQ(editor().CurrentZone(), 1);
    ASSERT_TRUE(addZone(rect(100, 100, 150, 150), {"b", "B"}));
    EXPECT_EQ(pointZones(), QStringList(4, "0") + QStringList(4, "1"));
    // Row 2 is zone 1, below the header and zone 0.
    EXPECT_EQ(table().cell(1, 2), "b");
}

TEST_F(PainterEditorTest, ZonesThatCouldNeverBeHitOrDoNotFitAreRefused)
{
    choosePicture(makePicture(400, 300));
    // Two points, and three on one line, enclose nothing.
    for (const QList<QPoint> &corners :
         {QList<QPoint>{{10, 10}, {50, 50}}, QList<QPoint>{{10, 10}, {50, 50}, {90, 90}}}) {
        // Messages accumulate between dialogs, so the list is emptied to see just the one this
        // pass raises.
        scriptedDialogs().clearAsked();
        const bool opened = drawZone(corners, [](TPonPaInterW &dialog) {
            dialog.PalabraAceptarClick();
            // No result means the refused dialog is still open; it has to be cancelled here to let
            // drawZone return, and that also removes the points.
            EXPECT_FALSE(dialog.closeResult().has_value());
            dialog.PalabraCancelarClick();
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  QStringList(shell::UiText(QStringLiteral("MZonaPuntos"))));
        EXPECT_TRUE(pointZones().isEmpty());
        EXPECT_TRUE(records().cell(0, 0).isEmpty());
    }

    // 24 zones fit, a 25th does not; 200 points fit, a 201st does not.
    for (int zone = 0; zone < 24; ++zone)
        ASSERT_TRUE(addZone(rect(10 * zone, 10, 10 * zone + 8, 18), {QString::number(zone)}));
    scriptedDialogs().clearAsked();
    // The first click of a 25th zone is refused at once, before any dialog, so the count stays at
    // 24 * 4 = 96.
    clickAt({5, 250});
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList(shell::UiText(QStringLiteral("MMaxZonas"))));
    EXPECT_EQ(pointZones().size(), 96);

    // Changing the picture while zones exist asks for confirmation; Yes clears them, so the count
    // of points starts from none.
    scriptedDialogs().answerYes();
    choosePicture(makePicture(400, 300, "other.png"));
    // Points (0, 1) to (199, 1), all in one zone that is never closed, so the limit on points is
    // reached without touching the limit on zones.
    for (int k = 0; k < 200; ++k)
        clickAt({k % 400, 1 + k / 400});
    scriptedDialogs().clearAsked();
    clickAt({300, 200});
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList(shell::UiText(QStringLiteral("MMaxPuntos"))));
    EXPECT_EQ(pointZones().size(), 200);
}

TEST_F(PainterEditorTest, AGroupSharesItsHeadsLookHelpAndMessage)
{
    choosePicture(makePicture(400, 300));
    const QString sound = makeSound("bell.mp3");
    ASSERT_TRUE(addZone(rect(10, 10, 60, 60), {"head", "Find them", Red, {}, "No", sound}));
    bool offered = false;
    ASSERT_TRUE(drawZone(rect(100, 10, 150, 60), [&](TPonPaInterW &dialog) {
        // Recorded in a variable and checked after the dialog closes; entry 0 is "X" and entry 1
        // the number of the zone that can be joined.
        offered = dialog.ComboAgrupa()->isEnabled() && dialog.ComboAgrupa()->count() == 2 &&
                  dialog.ComboAgrupa()->itemText(1) == "0";
        // fill sets the colour and help first and joins the group last, so the head's Red and
        // "Find them" must replace the Green and empty help just entered.
        fill(dialog, {"member", "", Green, "0"});
        // Joining takes the head's colour, sounds, help and message and locks them.
        EXPECT_EQ(dialog.ZonaColor()->buttonColor(), Red);
        EXPECT_FALSE(dialog.ZonaColor()->isEnabled());
        EXPECT_EQ(dialog.Edit2()->text(), "Find them");
        EXPECT_FALSE(dialog.Edit2()->isEnabled());
        // Back to no group: editable again, the head's values kept until changed.
        dialog.ComboAgrupa()->setCurrentText("X");
        dialog.ComboAgrupaChange();
        EXPECT_TRUE(dialog.Edit2()->isEnabled());
        EXPECT_EQ(dialog.MensaErro()->text(), "No");
        dialog.ComboAgrupa()->setCurrentText("0");
        dialog.ComboAgrupaChange();
        dialog.PalabraAceptarClick();
    }));
    EXPECT_TRUE(offered);
    // Both records carry group 0: the head by its own number, the member by having joined it.
    EXPECT_EQ(column(records(), 7, 0, 1), (QStringList{"0", "0"}));
    EXPECT_EQ(records().cell(1, 1), "clRed");
    // Column 2 is the mp3: the member gets the head's file without picking one. Its word, checked
    // next, stays its own.
    EXPECT_EQ(records().cell(2, 1), records().cell(2, 0));
    EXPECT_EQ(records().cell(4, 1), "member");
    EXPECT_TRUE(
        editor()
            .find<QTabWidget>(QStringLiteral("PageControl2"))
            ->isTabVisible(editor()
                               .find<QTabWidget>(QStringLiteral("PageControl2"))
                               ->indexOf(editor().find<QWidget>(QStringLiteral("_01Sons")))));

    // Editing the head passes a new colour and help on to its member, table included.
    table().setCurrentCell(1, 0);
    ASSERT_TRUE(runDialog(
        [](TPonPaInterW &dialog) {
            EXPECT_EQ(dialog.Procedencia()->text(), "2");
            dialog.ZonaColor()->setButtonColor(Green);
            dialog.Edit2()->setText("Find both");
            dialog.PalabraAceptarClick();
        },
        [&] { editor().PanelPuntosDblClick(); }));
    EXPECT_EQ(records().cell(1, 1), shell::ColorToText(Green));
    EXPECT_EQ(records().cell(5, 1), "Find both");
    EXPECT_EQ(table().cell(2, 2), "Find both");
    // The member's dialog shows the head's help, locked; its group is kept.
    table().setCurrentCell(2, 0);
    ASSERT_TRUE(runDialog(
        [](TPonPaInterW &dialog) {
            EXPECT_EQ(dialog.ComboAgrupa()->currentText(), "0");
            EXPECT_EQ(dialog.Edit2()->text(), "Find both");
            EXPECT_FALSE(dialog.MensaErro()->isEnabled());
            dialog.PalabraCancelarClick();
        },
        [&] { editor().PanelPuntosDblClick(); }));
    // Two zones of four points each: editing through the dialog neither adds nor drops points.
    EXPECT_EQ(pointZones().size(), 8);

    // A head with members cannot go.
    scriptedDialogs().clearAsked();
    // setCurrentCell takes the row first, whereas cell() takes the column first. Row 1 is zone 0,
    // the head.
    table().setCurrentCell(1, 0);
    editor().SpeedButton2Click();
    // Zone 1 still names zone 0 as its group, so the deletion ends in an error message and both
    // zones keep their points.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(shell::UiText("MEnlace")));
    EXPECT_EQ(pointZones().size(), 8);
}

TEST_F(PainterEditorTest, DeletingAZoneRenumbersEverythingAbove)
{
    choosePicture(makePicture(400, 300));
    ASSERT_TRUE(addZone(rect(10, 10, 40, 40), {"z0"}));
    ASSERT_TRUE(addZone(rect(50, 10, 80, 40), {"z1"}));
    ASSERT_TRUE(addZone(rect(90, 10, 120, 40), {"z2"}));
    // z3 joins group 2, so deleting zone 1 has to change both its own number and the group it
    // refers to.
    ASSERT_TRUE(addZone(rect(130, 10, 160, 40), {"z3", "", shell::clBtnFace, "2"}));
    // Row 2 is zone 1, the number the question must show.
    table().setCurrentCell(2, 0);
    scriptedDialogs().clearAsked();
    scriptedDialogs().answerNo();
    editor().SpeedButton2Click();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList(shell::UiText("BorrarZona") + " 1?"));
    EXPECT_EQ(pointZones().size(), 16);

    scriptedDialogs().answerYes();
    editor().SpeedButton2Click();
    // Zone 1's four rows are gone, and the old zones 2 and 3 are now 1 and 2.
    EXPECT_EQ(pointZones(), QStringList(4, "0") + QStringList(4, "1") + QStringList(4, "2"));
    // Row 4 is the first after zone 0's rows 0 to 3; the 90 is z2's left side, so the rows have
    // moved up with their coordinates.
    EXPECT_EQ(points().cell(0, 4), "90");
    EXPECT_EQ(column(records(), 0, 0, 3), (QStringList{"0", "1", "2", ""}));
    EXPECT_EQ(column(records(), 4, 0, 2), (QStringList{"z0", "z2", "z3"}));
    // z2 now heads group 1, and z3's group has followed from 2 to 1. Left at 2, z3 would be its
    // own head.
    EXPECT_EQ(column(records(), 7, 0, 2), (QStringList{"0", "1", "1"}));
    EXPECT_EQ(column(table(), 0, 1, 4), (QStringList{"0", "1", "2", ""}));
    EXPECT_EQ(column(table(), 1, 1, 3), (QStringList{"z0", "z2", "z3"}));
    EXPECT_EQ(editor().CurrentZone(), 3);
}

TEST_F(PainterEditorTest, DeletingTheLastPointsShrinksTheZoneThenEmptiesEverything)
{
    choosePicture(makePicture(400, 300));
    ASSERT_TRUE(addZone(rect(10, 10, 40, 40), {"z0"}));
    ASSERT_TRUE(addZone(rect(50, 10, 80, 40), {"z1"}));
    editor().PalabraBorrarClick();
    // Zone 1 keeps its record and is extended by the next click.
    EXPECT_EQ(pointZones(), QStringList(4, "0") + QStringList(3, "1"));
    EXPECT_EQ(editor().CurrentZone(), 1);
    EXPECT_EQ(records().cell(0, 1), "1");
    for (int k = 0; k < 3; ++k)
        editor().PalabraBorrarClick();
    // Removing zone 1's last point drops the records above zone 0.
    EXPECT_EQ(editor().CurrentZone(), 0);
    EXPECT_TRUE(records().cell(0, 1).isEmpty());
    EXPECT_TRUE(table().cell(0, 2).isEmpty());
    for (int k = 0; k < 4; ++k)
        editor().PalabraBorrarClick();
    EXPECT_TRUE(pointZones().isEmpty());
    EXPECT_TRUE(records().cell(0, 0).isEmpty());
    EXPECT_TRUE(table().cell(0, 1).isEmpty());
}

TEST_F(PainterEditorTest, ANewPictureAsksFirstAndStartsAgainFromZoneZero)
{
    const QString path = makePicture(400, 300);
    choosePicture(path);
    ASSERT_TRUE(addZone(rect(10, 10, 40, 40), {"z0"}));
    // With No, choosing even the same file must leave the zones alone.
    scriptedDialogs().answerNo();
    choosePicture(path);
    EXPECT_EQ(pointZones().size(), 4);
    scriptedDialogs().answerYes();
    choosePicture(path);
    EXPECT_TRUE(pointZones().isEmpty());
    EXPECT_TRUE(table().cell(0, 1).isEmpty());
    // Clearing the grids is not enough: the first new corner must be numbered 0 again.
    clickAt({20, 20});
    EXPECT_EQ(pointZones(), QStringList{"0"});
}

TEST_F(PainterEditorTest, SavedAndReopenedEveryZoneComesBackAndTheNextNumberFollows)
{
    choosePicture(makePicture(800, 1000));
    // 1000 is reduced to 400, so 800 becomes 320.
    EXPECT_EQ(editor().Imaxen().size(), QSize(320, 400));
    const QString sound = makeSound("bell.ogg");
    // The words and helps carry punctuation that must survive the project file. Zone 4 joins zone
    // 3, which has the sound, so a shared sound is saved too. The last rectangle ends at x = 300,
    // inside the 320 of the picture.
    for (int zone = 0; zone < 5; ++zone)
        ASSERT_TRUE(addZone(rect(10 + 60 * zone, 10, 60 + 60 * zone, 60),
                            {QStringLiteral("w#%1@}").arg(zone),
                             QStringLiteral("h{%1%").arg(zone),
                             zone ? Green : shell::clBtnFace,
                             zone == 4 ? "3" : "",
                             "",
                             {},
                             zone == 3 ? sound : QString()}));
    // Paths are cut to their file names, because a sound may lie in another folder after
    // reopening; the check that the file exists covers what this leaves out.
    const auto snapshot = [this] {
        QList<QStringList> cells;
        for (formkit::StringGrid *grid : {&points(), &records(), &table()})
            for (int row = 0; row < grid->rowCount(); ++row) {
                QStringList line;
                for (int col = 0; col < grid->colCount(); ++col)
                    line << shell::FileNamePart(grid->cell(col, row));
                cells << line;
            }
        return cells;
    };
    const auto before = snapshot();
    saveAndReopen("five");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(editor().CurrentZone(), 5);
    EXPECT_EQ(editor().Imaxen().size(), QSize(320, 400));
    // Loading fills the same grids as editing does, but must not leave the project marked as
    // changed.
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_TRUE(QFile::exists(records().cell(3, 3)));
    ASSERT_TRUE(addZone(rect(10, 100, 60, 150), {"next"}));
    EXPECT_EQ(records().cell(0, 5), "5");
}

// The point dialog opened from the zone dialog's point grid, on row 2 of a
// zone of a 534 x 400 picture whose second point is (200, 100).
class PointDialogTest : public PainterFixture
{
protected:
    // Runs the point dialog on row of the zone dialog's grid with script, then
    // accepts the zone dialog; the zone's points afterwards.
    QList<QPoint> correct(int row, const std::function<void(TPonCoordenadasW &)> &script,
                          bool acceptZone = true)
    {
        table().setCurrentCell(1, 0);
        runDialog(
            [&](TPonPaInterW &zone) {
                // Runs inside the zone dialog's script, so the point dialog opens and closes while
                // the zone dialog is still open.
                testsupport::RunDialog<TPonCoordenadasW>(
                    [&] {
                        // The dialog's grid has a header, so row 2 is the second point, which is
                        // row 1 of points() and index 1 of the returned list.
                        zone.PaPuntos()->setCurrentCell(row, 0);
                        zone.PaPuntosDblClick();
                    },
                    script);
                if (acceptZone)
                    zone.PalabraAceptarClick();
                else
                    zone.PalabraCancelarClick();
            },
            [&] { editor().PanelPuntosDblClick(); });
        // Read after both dialogs have closed, from the editor's own grid, so it shows what was
        // really kept.
        return pi::ZonePoints(points(), 0);
    }
    void SetUp() override
    {
        PainterFixture::SetUp();
        // The default locale belongs to the whole process; it is remembered here and put back in
        // TearDown so that a test that sets German does not affect later ones.
        m_locale = QLocale();
        choosePicture(makePicture(1200, 900));
        ASSERT_TRUE(addZone(rect(100, 100, 200, 180), {"z"}));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        PainterFixture::TearDown();
    }
    QLocale m_locale;
};

TEST_F(PointDialogTest, TypedNumbersAreReadAsTheStepperReadsThem)
{
    // German groups thousands with a point, so " 1.024 " reads as 1024, which is then held to 534.
    // With an English locale it would be a fraction.
    QLocale::setDefault(QLocale(QLocale::German));
    struct Case
    {
        const char *typedX;
        QPoint written;
    };
    const Case cases[] = {
        {"120", {120, 100}},
        {" 1.024 ", {534, 100}}, // the group separator dropped, then kept within the width
        {"abc", {200, 100}},     // not a number: the position it opened with
        {"-5", {0, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typedX);
        // Each case writes its result into the zone, so the second point is put back to x = 200;
        // "abc" would otherwise fall back to the 120 of the first case.
        points().setCell(0, 1, "200");
        const QList<QPoint> after = correct(2, [&](TPonCoordenadasW &dialog) {
            EXPECT_EQ(dialog.Fil()->text(), "2");
            dialog.DatoX()->setText(QString::fromLatin1(c.typedX));
            dialog.PalabraAceptarClick();
        });
        // value() gives (0, 0) for a missing point, which matches none of the expected positions,
        // so a lost point fails here instead of reading out of range.
        EXPECT_EQ(after.value(1), c.written);
    }
}

TEST_F(PointDialogTest, APointBeyondThePictureComesBackAtItsEdge)
{
    // Written straight into the grid, since a click at x = 900 on a picture 534 wide would add no
    // point.
    points().setCell(0, 1, "900");
    QString shown;
    const QList<QPoint> after = correct(2, [&](TPonCoordenadasW &dialog) {
        shown = dialog.DatoX()->text();
        dialog.PalabraAceptarClick();
    });
    // The dialog shows the stored number as it is; the limit applies on accepting, even when
    // nothing was typed.
    EXPECT_EQ(shown, "900");
    EXPECT_EQ(after.value(1), QPoint(534, 100));
}

TEST_F(PointDialogTest, CancelChangesNothingAndAnEmptyRowOpensNothing)
{
    shell::ProjectSaved = 1;
    table().setCurrentCell(1, 0);
    bool pointOpened = true;
    runDialog(
        [&](TPonPaInterW &zone) {
            pointOpened = testsupport::RunDialog<TPonCoordenadasW>(
                [&] {
                    zone.PaPuntos()->setCurrentCell(2, 0);
                    zone.PaPuntosDblClick();
                },
                [](TPonCoordenadasW &dialog) {
                    dialog.DatoX()->setText("10");
                    dialog.PalabraCancelarClick();
                });
            EXPECT_EQ(zone.PaPuntos()->cell(0, 2), "200");
            // Opening and cancelling the point dialog must not count as a change to the project.
            EXPECT_EQ(shell::ProjectSaved, 1);
            // A row without a point: nothing to correct, nothing raised.
            zone.PaPuntos()->setRowCount(8);
            // Four points and a header use rows 0 to 4, so row 7 is empty.
            zone.PaPuntos()->setCurrentCell(7, 0);
            zone.PaPuntosDblClick();
            zone.PalabraCancelarClick();
        },
        [&] { editor().PanelPuntosDblClick(); });
    EXPECT_TRUE(pointOpened);
    EXPECT_EQ(pi::ZonePoints(points(), 0).value(1), QPoint(200, 100));

    // A point changed and then the zone dialog cancelled: the zone is as it was.
    const QList<QPoint> after = correct(
        2,
        [](TPonCoordenadasW &dialog) {
            dialog.DatoX()->setText("10");
            dialog.PalabraAceptarClick();
        },
        false);
    EXPECT_EQ(after.value(1), QPoint(200, 100));
}

TEST_F(PointDialogTest, MaximaStayWithinTheSteppersRange)
{
    // Declared before the dialog, which refers to it, so that it is destroyed after the dialog.
    formkit::StringGrid grid;
    TPonCoordenadasW dialog(grid, nullptr);
    // 40000 is cut to 32767, while 300 is already within range and passes unchanged.
    dialog.setMaxima(40000, 300);
    EXPECT_EQ(dialog.MoveX()->maximum(), 32767);
    EXPECT_EQ(dialog.MoveY()->maximum(), 300);
}

} // namespace
