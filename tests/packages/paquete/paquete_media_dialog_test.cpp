// The media segment dialog and the segment table it fills.

#include "packages/paquete/paquete_media_dialog.h"
#include "paquete_fixture.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

namespace paquetetest {
namespace {

using testsupport::Ask;
using testsupport::scriptedDialogs;

using packages::TPonPaqMediaW;

// Media segment dialog ----------------------------------------------------------

class MediaDialogTest : public PaqueteFixture
{
protected:
    formkit::StringGrid &media() { return *editor().TablaMedia(); }
    void setUpActivities(int count)
    {
        // The headings go in first because the refusal of a zero end quotes the heading of its
        // column, which the test reads back from row 0.
        editor().WriteMediaHeadings();
        for (int row = 1; row <= count; ++row)
            activity(row, QString("A%1").arg(row));
    }
    void times(TPonPaqMediaW &dialog, int a, int b, int c, int d)
    {
        // Names and values pair by position: 1, 5, 2, 0 gives a start of 1:05 and an end of 2:00.
        const char *names[] = {"InicioMin", "InicioSeg", "FinMin", "FinSeg"};
        const int values[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            dialog.find<QSpinBox>(names[i])->setValue(values[i]);
    }
    // The row the dialog opens on after a double click on row.
    int opened(int row)
    {
        // setCurrentCell takes the row first, while cell and setCell take the column first.
        media().setCurrentCell(row, 0);
        // Stays -1 if no dialog opens, which matches none of the expected rows.
        int shown = -1;
        testsupport::RunDialog<TPonPaqMediaW>([&] { editor().TablaMediaDblClick(); },
                                              [&](TPonPaqMediaW &dialog) {
                                                  // The dialog moves the table's own selection to the
                                                  // row it shows, so the row is read from the table
                                                  // while the dialog is open.
                                                  shown = media().currentRow();
                                                  EXPECT_EQ(dialog.find<QLabel>("NomeAct")->text(),
                                                            activities().cell(TitleColumn, shown));
                                                  dialog.PalabraCancelarClick();
                                              });
        return shown;
    }
};

TEST_F(MediaDialogTest, TimesAreStoredWithoutLeadingZerosAndReadBack)
{
    setUpActivities(2);
    // The dialog works on the table's current row, so the row is selected before the dialog is
    // built.
    media().setCurrentCell(1, 0);
    TPonPaqMediaW dialog(editor());
    times(dialog, 1, 5, 2, 0);
    dialog.find<QPlainTextEdit>("Memo1")->setPlainText("line one\nline two");
    // An empty argument stores the segment and stays on its row.
    ASSERT_TRUE(dialog.StoreMediaItem(""));
    // Column 1 holds the start and column 2 the end; five seconds are written "5", not "05".
    EXPECT_EQ(media().cell(1, 1), "1:5");
    EXPECT_EQ(media().cell(2, 1), "2:0");
    TPonPaqMediaW again(editor());
    again.ShowRow();
    EXPECT_EQ(again.find<QSpinBox>("InicioSeg")->value(), 5);
    EXPECT_EQ(again.find<QSpinBox>("FinMin")->value(), 2);
    EXPECT_EQ(again.find<QPlainTextEdit>("Memo1")->toPlainText(), "line one\nline two");
}

TEST_F(MediaDialogTest, EndsAtZeroOrNotAfterTheStartAreRefused)
{
    setUpActivities(1);
    media().setCurrentCell(1, 0);
    TPonPaqMediaW dialog(editor());
    times(dialog, 0, 30, 0, 30);
    EXPECT_FALSE(dialog.StoreMediaItem(""));
    // An end of 0:00 also lies before 0:10, but the message is the one for a zero end, so that
    // reason is reported first.
    times(dialog, 0, 10, 0, 0);
    EXPECT_FALSE(dialog.StoreMediaItem(""));
    EXPECT_EQ(errors(), (QStringList{"0:30 < 0:30", media().cell(2, 0) + " = 0"}));
    // Neither refusal may leave a half-written segment behind.
    EXPECT_EQ(media().cell(1, 1), "");
}

TEST_F(MediaDialogTest, AnEmptyRowOpensTheLowestSegmentOrTheLastActivity)
{
    setUpActivities(4);
    // Row 9 has no activity and no segment exists yet, so the last of the four activities is
    // shown.
    EXPECT_EQ(opened(9), 4);
    media().setCell(1, 2, "0:5");
    media().setCell(2, 2, "0:9");
    media().setCell(1, 3, "0:10");
    media().setCell(2, 3, "0:20");
    // With segments in rows 2 and 3, the same empty row now leads to row 2.
    EXPECT_EQ(opened(9), 2);
    EXPECT_EQ(opened(3), 3);
}

TEST_F(MediaDialogTest, SteppingStoresEachSegmentAndStopsAtTheEnds)
{
    setUpActivities(2);
    shell::ProjectSaved = 1;
    media().setCurrentCell(1, 0);
    testsupport::RunDialog<TPonPaqMediaW>([&] { editor().TablaMediaDblClick(); }, [&](TPonPaqMediaW &dialog) {
        // A start of 0:00 is valid; only the end may not be zero.
        times(dialog, 0, 0, 0, 10);
        // "Esque" steps back and "Dere" forward. On row 1 the step back still stores the segment
        // and reports success, but the row stays.
        EXPECT_TRUE(dialog.StoreMediaItem("Esque"));
        EXPECT_FALSE(dialog.find<QWidget>("SpeedButton2")->isEnabled());
        EXPECT_TRUE(dialog.StoreMediaItem("Dere"));
        EXPECT_EQ(media().currentRow(), 2);
        // Row 2 has no segment yet, so the end of row 1 must not linger in the fields.
        EXPECT_EQ(dialog.find<QSpinBox>("FinSeg")->value(), 0);
        times(dialog, 0, 10, 0, 20);
        EXPECT_TRUE(dialog.StoreMediaItem("Dere"));
        EXPECT_EQ(media().currentRow(), 2);
        EXPECT_FALSE(dialog.find<QWidget>("SpeedButton3")->isEnabled());
        dialog.PalabraCancelarClick();
    });
    EXPECT_EQ(media().cell(2, 1), "0:10");
    EXPECT_EQ(media().cell(1, 2), "0:10");
    // Acts on the current row, 2, where the dialog left the selection: its times go, its number in
    // column 0 stays.
    editor().SpeedButton29Click();
    EXPECT_EQ(media().cell(1, 2), "");
    EXPECT_EQ(media().cell(0, 2), "2");
}

TEST_F(MediaDialogTest, WithoutActivitiesTheActivitiesTabComesForward)
{
    editor().WriteMediaHeadings();
    // Starts on another tab, so that the jump to tab 0 can be seen.
    part<QTabWidget>("PageControl1")->setCurrentIndex(4);
    // Called without RunDialog, since the refusal comes in place of the dialog.
    editor().TablaMediaDblClick();
    EXPECT_EQ(errors(), QStringList{ui("TabXera").mid(3)});
    EXPECT_EQ(part<QTabWidget>("PageControl1")->currentIndex(), 0);
}

} // namespace
} // namespace paquetetest
