// The activity entry dialog, filled with activities published by their own
// generators.

#include "packages/paquete/paquete_activity_dialog.h"
#include "support/samples.h"
#include "support/dialog_commands.h"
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

using packages::TPonPaqueteW;

// Adds ways to make real activity pages and to work the entry dialog as an author would. Tests
// either build the dialog directly and call its methods, or open it from the table, which also
// runs what the editor does after it closes.
class PaqueteDialogsTest : public PaqueteFixture
{
protected:
    // An activity of type code published by its own editor and generator
    // into outside(where)/name/name.htm; the page's path.
    QString published(const QString &code, const QString &where, const QString &name)
    {
        // The type is looked up by its code, and its own operations make both the editor and the
        // pages, so the dialog is tested against genuine output.
        const shell::TypeDescriptor *type = shell::FindActivityType(code);
        EXPECT_TRUE(type);
        std::unique_ptr<formkit::Form> form(shell::OperationsOf(*type).createEditor());
        // A page type without a sample publishes as its editor starts.
        if (const testsupport::SampleFill *fill = testsupport::SampleFor(code))
            (*fill)(*form, QStringLiteral("Ola"));
        const QString folder = outside(where);
        QDir().mkpath(folder);
        // Folder and name must be in the form before the pages are generated, since together they
        // decide the path: "site" and "sopa" give site/sopa/sopa.htm.
        form->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(folder);
        form->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(name);
        shell::OperationsOf(*type).generatePages(*form, shell::PublishMode::Folder, type->generateTakesSiteFlag);
        const QString page = folder + "/" + name + "/" + name + ".htm";
        EXPECT_TRUE(QFileInfo(page).isFile()) << qPrintable(page);
        return page;
    }

    // The author's double click on the activity table; script works the
    // dialog it opens. Whether the dialog opened.
    bool runActivityDialog(const std::function<void(TPonPaqueteW &)> &script)
    {
        // The opening action and the script are passed separately because the script has to work
        // the dialog while the double click is still being handled.
        return testsupport::RunDialog<TPonPaqueteW>(
            [&] { testsupport::DoubleClickCell(activities(), 1, TitleColumn); }, script);
    }
    static void press(TPonPaqueteW &dialog, const char *button)
    {
        // Finds the button by its object name and clicks it, so the connected handler runs as it
        // does for the author.
        dialog.find<QAbstractButton>(QString::fromLatin1(button))->click();
    }
};

// Activity entry dialog ---------------------------------------------------------

TEST_F(PaqueteDialogsTest, PickedPagesFillRowsOnAndOtherPagesAreRefused)
{
    const QString sopa = published("SOPA", "site", "sopa");
    const QString aforcado = published("AFORCADO", "site", "aforcado");
    const QString whiteboard = published("MPIZARRA", "site", "board");
    const QString plain = file("plain/plain.htm", "<!DOCTYPE html>\n<html><body>no activity</body></html>\n");
    TPonPaqueteW dialog(editor());
    dialog.FillFromTable();

    dialog.PlacePages(28, {whiteboard});
    EXPECT_EQ(dialog.page(28)->text(), whiteboard);
    // Pages fill one row each from the given row on: sopa goes to 29 and aforcado to 30. The third
    // page raises no error box.
    dialog.PlacePages(29, {sopa, aforcado, sopa});
    EXPECT_EQ(dialog.page(29)->text(), sopa);
    EXPECT_EQ(dialog.page(30)->text(), aforcado);
    // The tool tip holds the file name alone, while the field holds the full path.
    EXPECT_EQ(dialog.page(29)->toolTip(), "sopa.htm");
    EXPECT_EQ(errors(), QStringList());

    // Row 4 is where the refused page would go; its title shows that a refusal leaves the rest of
    // the row alone.
    dialog.title(4)->setText("kept");
    dialog.PlacePages(3, {aforcado, plain});
    EXPECT_EQ(dialog.page(3)->text(), aforcado);
    EXPECT_EQ(dialog.page(4)->text(), "");
    EXPECT_EQ(dialog.title(4)->text(), "kept");
    // The message names the row the page was meant for, 3 + 1 = 4, and the page itself.
    EXPECT_EQ(errors(), QStringList{ui("MPa10") + " 4.- " + plain});

    // Through the page dialog, several files at once.
    scriptedDialogs().answerFiles({sopa, aforcado}, "AbreHTM");
    dialog.PickPages(10);
    EXPECT_EQ(dialog.page(10)->text(), sopa);
    EXPECT_EQ(dialog.page(11)->text(), aforcado);
    // A cancelled choice must leave the page already in the row.
    scriptedDialogs().cancelFile("AbreHTM");
    dialog.PickPages(10);
    EXPECT_EQ(dialog.page(10)->text(), sopa);
}

TEST_F(PaqueteDialogsTest, LoadingAFolderPlacesItsActivitiesInTheRowsWithoutAPage)
{
    // Of the three folders only this one holds an activity page named after its folder. "second"
    // has a page of another name, and "third" has the right name but no activity in it.
    published("SOPA", "class", "first");
    QDir().mkpath(outside("class/second"));
    file("class/second/other.htm", "<html></html>");
    file("class/third/third.htm", "<!DOCTYPE html>\n<html><body>no activity</body></html>\n");
    const QString page = outside("class/first/first.htm");
    // A row counts as free when it has no page, even if it has a title. Rows 1 and 2 have pages,
    // so the activity goes to row 3: a title already there is kept, and an empty one becomes the
    // row number, "3".
    for (bool titled : {true, false}) {
        TPonPaqueteW dialog(editor());
        dialog.FillFromTable();
        dialog.title(1)->setText("one");
        dialog.page(1)->setText("/a/one/one.htm");
        dialog.title(2)->setText("two");
        dialog.page(2)->setText("/a/two/two.htm");
        dialog.title(3)->setText(titled ? "mine" : "");
        scriptedDialogs().answerYes();
        dialog.CargaDirectorioAcceptDirectory(outside("class"));
        EXPECT_EQ(dialog.page(3)->text(), page);
        EXPECT_EQ(dialog.title(3)->text(), titled ? "mine" : "3");
        // Still empty, so neither of the other two folders was taken.
        EXPECT_EQ(dialog.page(4)->text(), "");
        EXPECT_EQ(errors(), QStringList());
        // The folder field is emptied after loading.
        EXPECT_EQ(dialog.find<formkit::DirectoryEdit>("CargaDirectorio")->text(), "");
    }
    // Every row is free here, so an empty row 1 can only come from the answer no.
    TPonPaqueteW declined(editor());
    declined.FillFromTable();
    scriptedDialogs().answerNo();
    declined.CargaDirectorioAcceptDirectory(outside("class"));
    EXPECT_EQ(declined.page(1)->text(), "");
}

TEST_F(PaqueteDialogsTest, AcceptRefusesUnpairedRowsAndActivitiesThatWouldShareAFolder)
{
    struct Row
    {
        int row;
        const char *title;
        const char *page;
    };
    // The boxes are the error texts expected, in order; an empty list means that the accept must
    // succeed.
    struct Case
    {
        const char *what;
        std::vector<Row> rows;
        QStringList boxes;
    };
    const QString activity = ui("ActividadeTex");
    // Activities clash by the folder their page is in: /x/unit/a.htm and /y/unit/a.htm both give
    // "unit". The comparison uses the sanitised name, so "unit 1" meets "unit_1", and an empty row
    // between them changes neither the result nor the row numbers reported. Three rows sharing "u"
    // give the pairs 1-2, 1-3 and 2-3.
    const Case cases[] = {
        {"blank title, no page", {{4, "   ", ""}}, {}},
        {"unpaired", {{7, "Seven", ""}, {9, "", "/s/nine/nine.htm"}}, {"7.-" + ui("MesaDescri"), "9.-" + ui("MesaDescri")}},
        {"same folder name", {{1, "A", "/x/unit/a.htm"}, {2, "B", "/y/unit/a.htm"}}, {activity + " 1 = " + activity + " 02"}},
        {"same name once sanitised, below a gap",
         {{1, "A", "/x/one/a.htm"}, {3, "C", "/p/unit 1/c.htm"}, {5, "E", "/q/unit_1/e.htm"}},
         {activity + " 3 = " + activity + " 05"}},
        {"every pair", {{1, "A", "/x/u/a.htm"}, {2, "B", "/y/u/b.htm"}, {3, "C", "/z/u/c.htm"}},
         {activity + " 1 = " + activity + " 02", activity + " 1 = " + activity + " 03",
          activity + " 2 = " + activity + " 03"}},
    };
    for (const Case &c : cases) {
        // A new editor and a cleared record keep the rows and messages of one case out of the
        // next.
        newEditor();
        scriptedDialogs().clearAsked();
        // Marked as saved beforehand, so that a later 0 shows that the accept changed the project.
        shell::ProjectSaved = 1;
        // Read straight after the button is pressed. It is not Accepted while a refused dialog is
        // still open, which is how a refusal is told from an accept.
        std::optional<int> closed;
        ASSERT_TRUE(runActivityDialog([&](TPonPaqueteW &dialog) {
            for (const Row &row : c.rows) {
                dialog.title(row.row)->setText(row.title);
                dialog.page(row.row)->setText(row.page);
            }
            press(dialog, "PalabraAceptar");
            closed = dialog.closeResult();
        })) << c.what;
        const bool accepted = closed == QDialog::Accepted;
        EXPECT_EQ(errors(), c.boxes) << c.what;
        EXPECT_EQ(accepted, c.boxes.isEmpty()) << c.what;
        // Only an accept that writes a row changes the package; a refused one
        // leaves the dialog open until it is closed without a change.
        const bool writes = accepted && c.rows.front().title != QString("   ");
        // The row titled with three spaces counts as empty: its accept succeeds but writes no
        // title and leaves the project saved.
        EXPECT_EQ(titles().isEmpty(), !writes) << c.what;
        EXPECT_EQ(shell::ProjectSaved, writes ? 0 : 1) << c.what;
    }
}

TEST_F(PaqueteDialogsTest, AcceptWritesEveryRowWithItsFlagsAndHeights)
{
    TPonPaqueteW dialog(editor());
    dialog.FillFromTable();
    // The spaces around the title are there to be trimmed: the table receives "Word search".
    dialog.title(1)->setText("  Word search ");
    dialog.page(1)->setText("/p/sopa/sopa.htm");
    // The space and the # must reach the table unchanged, not encoded as in a link.
    dialog.help(1)->setText("help #1.htm");
    dialog.title(2)->setText("Hangman");
    dialog.page(2)->setText("/p/aforcado/aforcado.htm");
    dialog.height(1)->setValue(600);
    // Copies the height of row 1 to all rows, so it has to come after the 600 is set.
    dialog.SpeedButton30Click();
    dialog.SetFlagForAll(TPonPaqueteW::Sequence, true);
    // Set on one row only, to show that flags are written row by row and not spread like the
    // sequence flag above.
    dialog.flag(2, TPonPaqueteW::Reload)->setChecked(true);
    dialog.flag(5, TPonPaqueteW::Index)->setChecked(true); // flags of an empty row are kept
    ASSERT_TRUE(dialog.PalabraAceptarClick());
    EXPECT_EQ(titles(), (QStringList{"Word search", "Hangman"}));
    EXPECT_EQ(activities().cell(HelpColumn, 1), "help #1.htm");
    // Covers the rows without an activity too: they also receive the height and the flag.
    for (int row = 1; row <= ActivityRows; ++row) {
        EXPECT_EQ(activities().cell(HeightColumn, row), "600");
        EXPECT_EQ(activities().cell(SequenceColumn, row), "X");
    }
    EXPECT_EQ(activities().cell(ReloadColumn, 2), "X");
    EXPECT_EQ(activities().cell(ReloadColumn, 1), "");
    EXPECT_EQ(activities().cell(IndexColumn, 5), "X");
    // The names the accept step and the translations find the controls by.
    for (const char *name : {"Se16", "se17", "Au15", "au16", "In30", "MP01", "ML30", "re30", "alto30", "axu07",
                             "ar30", "Edit30", "borra30", "Alter1Escolle", "SpeedButton29", "TodosRe", "LabelRe3"})
        EXPECT_TRUE(dialog.findComponent(name)) << name;
}

TEST_F(PaqueteDialogsTest, ClosingTheDialogPacksTheTableAndFillsEmptyHeights)
{
    for (bool accept : {false, true}) {
        newEditor();
        editor().WriteNewPackageHeadings();
        activity(1, "one", "/p/one/one.htm", "500");
        activity(2, "two");
        // Row 3 is left out to make a gap. Packing must move this row up to 3 with its height and
        // help page, not its title alone.
        activity(4, "four", "/p/four/four.htm", "700");
        activities().setCell(HelpColumn, 4, "help4");
        // A height of only spaces counts as empty and is filled with 420, although the row has no
        // activity.
        activities().setCell(HeightColumn, 6, " ");
        shell::ProjectSaved = 1;
        QStringList shownTitles;
        EXPECT_TRUE(runActivityDialog([&](TPonPaqueteW &dialog) {
            // Shows that packing waits until the dialog closes: while it is open, "four" is still
            // in row 4.
            shownTitles << dialog.title(4)->text();
            press(dialog, accept ? "PalabraAceptar" : "PalabraCancelar");
        }));
        EXPECT_EQ(titles(), (QStringList{"one", "two", "four"}));
        EXPECT_EQ(activities().cell(HeightColumn, 3), "700");
        EXPECT_EQ(activities().cell(HelpColumn, 3), "help4");
        EXPECT_EQ(activities().cell(HeightColumn, 6), "420");
        // The moved row is numbered by its new place.
        EXPECT_EQ(activities().cell(NumberColumn, 3), "3");
        // Packed and filled on either way out: a change to save.
        EXPECT_EQ(shell::ProjectSaved, 0) << accept;
        // The bound is the last index counted from zero: three activities give 2.
        EXPECT_EQ(activityBound(), 2);
        EXPECT_EQ(shownTitles, QStringList{"four"});
    }
}

} // namespace
} // namespace paquetetest
