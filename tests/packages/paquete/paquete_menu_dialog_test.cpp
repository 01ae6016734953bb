// The menu item dialog and the menu tables it fills.

#include "shell/field_caption.h"
#include "packages/paquete/paquete_menu_dialog.h"
#include "paquete_fixture.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"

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

using packages::TPonMenusW;

// Menu item dialog --------------------------------------------------------------

class MenuDialogTest : public PaqueteFixture
{
protected:
    // The data grid holds the full items and the view shows only label and value; tests check both
    // because the two must keep the same rows.
    formkit::StringGrid &data() { return *editor().DatosMenuPrincipal(); }
    formkit::StringGrid &view() { return *editor().TablaMenuPri(); }
    void item(int row, const QString &label, const QString &kind = "0", const QString &value = "page.htm")
    {
        // One entry for each data column, in column order. The loop below runs to MenuDataColumns,
        // so a new column needs an entry here too.
        const QString cells[] = {QString::number(row), label, kind, "0", "800", "600", value, "0"};
        for (int column = 0; column < MenuDataColumns; ++column)
            data().setCell(column, row, cells[column]);
        // Rebuilds the view from the data grid; without it the view would not know the new item.
        editor().RefreshMenuTables();
    }
    std::unique_ptr<TPonMenusW> open(int row)
    {
        // Built directly on a row of the main menu and not run modally, so FormShow is called by
        // hand to fill the fields.
        auto dialog = std::make_unique<TPonMenusW>(editor(), MainMenu, row);
        dialog->FormShow();
        return dialog;
    }
    QStringList labels()
    {
        QStringList list;
        for (int row = 1; row < MenuRows; ++row)
            list << data().cell(MenuText, row);
        // Only empty labels at the end are dropped. A hole between two items stays in the list as
        // an empty string, so a grid that was not packed fails the comparison.
        while (!list.isEmpty() && list.last().isEmpty())
            list.removeLast();
        return list;
    }
};

TEST_F(MenuDialogTest, ARowBelowTheItemsOpensTheFirstFreeRow)
{
    // In an empty menu the first free row is row 1, whatever row was asked for.
    EXPECT_EQ(open(10)->shownRow(), 1);
    item(1, "a");
    item(2, "b");
    item(3, "c");
    // Rows 1 to 3 are taken, so row 20 leads to row 4, while a row that holds an item opens as it
    // is.
    EXPECT_EQ(open(20)->shownRow(), 4);
    EXPECT_EQ(open(2)->shownRow(), 2);
    auto first = open(1);
    EXPECT_FALSE(first->find<QWidget>("butAtras")->isEnabled());
    EXPECT_TRUE(first->find<QWidget>("butAdiante")->isEnabled());
    EXPECT_EQ(first->find<formkit::RadioGroup>("DestinoIframe")->count(), 3);
}

TEST_F(MenuDialogTest, AddressesAndEmbedsKeepTheirReservedSignsEncoded)
{
    auto dialog = open(1);
    dialog->find<QLineEdit>("DatosTexto")->setText("Section two");
    dialog->find<QLineEdit>("EditURL")->setText("page.htm#part2");
    // "+" stores the shown item and steps forward, "-" stores it and steps back.
    dialog->StoreMenuItem("+");
    // Only the stored form is encoded: "#" becomes "%23" in the grid.
    EXPECT_EQ(data().cell(MenuData, 1), "page.htm%23part2");
    EXPECT_EQ(dialog->shownRow(), 2);
    dialog->find<QLineEdit>("DatosTexto")->setText("Embed");
    dialog->find<formkit::RadioGroup>("FacerClicDesplegable")->setItemIndex(1);
    // The click handler is run explicitly after the kind is set from code.
    dialog->FacerClicDesplegableClick();
    dialog->find<QPlainTextEdit>("EditEmbed")->setPlainText("<iframe src=\"a@b#c\"></iframe>");
    dialog->StoreMenuItem("-");
    EXPECT_EQ(data().cell(MenuKind, 2), "1");
    // "@" and "#" are encoded, while the quotes and angle brackets of the markup stay as typed.
    EXPECT_EQ(data().cell(MenuData, 2), "<iframe src=\"a%40b%23c\"></iframe>");
    // Stepping back has loaded row 1 again, and the field shows the address decoded, as it was
    // typed.
    EXPECT_EQ(dialog->find<QLineEdit>("EditURL")->text(), "page.htm#part2");
    editor().RefreshMenuTables();
    EXPECT_EQ(view().cell(1, 1), "page.htm%23part2");
    EXPECT_EQ(view().cell(0, 2), "Embed");
}

TEST_F(MenuDialogTest, AnItemNeedsItsValueAndALabelToGoForward)
{
    auto dialog = open(1);
    dialog->find<QLineEdit>("DatosTexto")->setText("Link");
    // The label is there but the address is empty, so the value is what is refused.
    EXPECT_FALSE(dialog->CheckMenuItem("+"));
    // The refusal names the field it flashes.
    EXPECT_EQ(errors(), QStringList{shell::EmptyFieldMessage(dialog->find<QWidget>("EditURL"))});
    EXPECT_EQ(dialog->find<formkit::Shape>("BordeURL")->penColor(), packages::paquete::BlinkColour);
    EXPECT_TRUE(dialog->find<QTimer>("Timer2")->isActive());
    // The tick is called by hand, so the test need not wait for the timer to end the flash.
    dialog->Timer2Timer();
    EXPECT_EQ(dialog->find<formkit::Shape>("BordeURL")->penColor(), 0);
    // The address is still empty, so accepting must write nothing to the grid.
    dialog->PalabraAceptarClick();
    EXPECT_EQ(data().cell(MenuText, 1), "");
    dialog->find<QLineEdit>("EditURL")->setText("https://example.org");
    dialog->PalabraAceptarClick();
    EXPECT_EQ(data().cell(MenuText, 1), "Link");

    // Forgets the refusals above, so that the next errors() holds only those of the second dialog.
    scriptedDialogs().clearAsked();
    auto second = open(2);
    EXPECT_FALSE(second->CheckMenuItem("+"));
    EXPECT_EQ(errors(), QStringList{ui("EEtiqueta")});
    // Stepping back is allowed without a label. The row number is still written to the grid, but
    // the label stays empty, so the row does not count as an item.
    second->StoreMenuItem("-"); // back over an item without a label
    EXPECT_EQ(second->shownRow(), 1);
    EXPECT_EQ(data().cell(MenuText, 2), "");
    EXPECT_EQ(data().cell(MenuIndex, 2), "2");
}

TEST_F(MenuDialogTest, SteppingStopsAtTheLastRows)
{
    for (int row = 1; row <= 48; ++row)
        item(row, QString("item %1").arg(row));
    auto dialog = open(48);
    // Stepping forward from row 48 does not move on to row 49, although the button stays enabled.
    dialog->StoreMenuItem("+");
    EXPECT_EQ(dialog->shownRow(), 48);
    EXPECT_TRUE(dialog->find<QWidget>("butAdiante")->isEnabled());
    item(49, "last");
    // Row 49 can still be opened directly once it holds an item, and there the forward button is
    // off.
    auto last = open(49);
    EXPECT_FALSE(last->find<QWidget>("butAdiante")->isEnabled());
    EXPECT_TRUE(last->find<QWidget>("butAtras")->isEnabled());
}

TEST_F(MenuDialogTest, TheSizeGroupShowsForTheTargetsThatOpenAWindow)
{
    auto dialog = open(1);
    auto *kind = dialog->find<formkit::RadioGroup>("FacerClicDesplegable");
    auto *target = dialog->find<formkit::RadioGroup>("DestinoIframe");
    // Each case is kind, target, and whether the size group shows. Target 2 needs a size for kind
    // 2 but not for kind 0, so the target alone does not decide.
    const std::tuple<int, int, bool> cases[] = {{2, 0, false}, {2, 1, true}, {2, 2, true},
                                                {0, 0, false}, {0, 1, true}, {0, 2, false}};
    for (const auto &[k, t, shown] : cases) {
        kind->setItemIndex(k);
        target->setItemIndex(t);
        dialog->DestinoIframeClick();
        // isHidden reads the group's own state; isVisible would also depend on the dialog being on
        // the screen.
        EXPECT_EQ(!dialog->find<QWidget>("GroupBox3")->isHidden(), shown) << k << " " << t;
    }
}

// The data grid is packed with its view, so that moves and deletes address
// one item in both.
TEST_F(MenuDialogTest, GridsStayInStepAfterALabelIsEmptied)
{
    item(1, "a");
    item(2, "b");
    item(3, "c");
    view().setCurrentCell(2, 0);
    EXPECT_TRUE(testsupport::RunDialog<TPonMenusW>([&] { editor().MenuDblClick(MainMenu); },
                                                    [&](TPonMenusW &dialog) {
                                                        dialog.find<QLineEdit>("DatosTexto")->clear();
                                                        // Stores the emptied label in row 2 and steps to row
                                                        // 1. The cancel that follows does not take this
                                                        // back.
                                                        dialog.StoreMenuItem("-");
                                                        dialog.PalabraCancelarClick();
                                                    }));
    // Once the dialog closes, "c" has moved up from row 3 to row 2 in both grids, and row 3 of the
    // view is empty.
    EXPECT_EQ(labels(), (QStringList{"a", "c"}));
    EXPECT_EQ(view().cell(0, 2), "c");
    EXPECT_EQ(view().cell(0, 3), "");
    view().setCurrentCell(2, 0);
    editor().MenuUpClick(MainMenu);
    EXPECT_EQ(labels(), (QStringList{"c", "a"}));
    EXPECT_EQ(view().cell(0, 1), "c");
    // The selection follows the moved item, so a second click would go on moving the same one.
    EXPECT_EQ(view().currentRow(), 1);
    view().setCurrentCell(2, 0);
    editor().MenuDownClick(MainMenu); // the last item stays
    EXPECT_EQ(labels(), (QStringList{"c", "a"}));
    // The answer is set before the click because the delete asks while it runs. After "no" both
    // items remain.
    scriptedDialogs().answerNo();
    editor().MenuDeleteClick(MainMenu);
    EXPECT_EQ(labels(), (QStringList{"c", "a"}));
    scriptedDialogs().answerYes();
    // Row 2 is still selected, so "a" goes and "c" stays.
    editor().MenuDeleteClick(MainMenu);
    EXPECT_EQ(labels(), QStringList{"c"});
    scriptedDialogs().answerYes();
    view().setCurrentCell(1, 0);
    // Deleting the only item must leave the view's first row empty as well.
    editor().MenuDeleteClick(MainMenu);
    EXPECT_EQ(labels(), QStringList());
    EXPECT_EQ(view().cell(0, 1), "");
}

// Picked files are copied into the working folders under names of their own,
// so that two files of one name stay two; a folder page brings its whole folder.
TEST_F(MenuDialogTest, PickersCopyIntoTheWorkingFolders)
{
    auto dialog = open(1);
    // Same file name, different folders and contents: if the second copy replaced the first, the
    // contents checked below would show it.
    const QString first = file("one/hand out.pdf", "first");
    const QString second = file("two/hand out.pdf", "second");
    scriptedDialogs().answerFile(first, "AbreDeTodo");
    dialog->PickFile();
    const QString firstCopy = dialog->find<QLineEdit>("editArquivos")->text();
    scriptedDialogs().answerFile(second, "AbreDeTodo");
    dialog->PickFile();
    const QString secondCopy = dialog->find<QLineEdit>("editArquivos")->text();
    EXPECT_TRUE(firstCopy.startsWith(shell::ProgramFolder + "Temp/tmpFiC/")) << qPrintable(firstCopy);
    EXPECT_NE(firstCopy, secondCopy);
    EXPECT_EQ(testsupport::readFile(firstCopy), QByteArray("first"));
    EXPECT_EQ(testsupport::readFile(secondCopy), QByteArray("second"));
    // The copy has a name of its own, so the tooltip keeps the name the user picked.
    EXPECT_EQ(dialog->find<QLineEdit>("editArquivos")->toolTip(), "hand out.pdf");

    const QString image = picture("pics/photo.jpg", 8, 8);
    scriptedDialogs().answerFile(image, "AbreJPG");
    dialog->PickImage();
    const QString imageCopy = dialog->find<QLineEdit>("EditIma")->text();
    EXPECT_TRUE(imageCopy.startsWith(shell::ProgramFolder + "Temp/tmpFiM/")) << qPrintable(imageCopy);
    EXPECT_TRUE(QFileInfo(imageCopy).isFile());

    const QString page = file("My site/start.htm", "<html></html>");
    // Lies beside the page in a subfolder, to show that the copy takes in the folder's whole tree
    // and not only the page.
    file("My site/css/look.css", "body{}");
    scriptedDialogs().answerFile(page, "AbreHTM");
    dialog->PickFolderPage();
    const QString folderCopy = dialog->find<QLineEdit>("EditCarpeta")->text();
    // The folder keeps its name in sanitized form, and the field points to the page inside the
    // copy.
    EXPECT_EQ(folderCopy, shell::ProgramFolder + "Temp/tmpFolderC/" + shell::SanitizeFileName("My site") + "/start.htm");
    EXPECT_TRUE(QFileInfo(QFileInfo(folderCopy).path() + "/css/look.css").isFile());

    // A file that cannot be copied leaves the field as it was.
    scriptedDialogs().answerFile(outside("gone.pdf"), "AbreDeTodo");
    // The picked path was never created, so the copy fails.
    dialog->PickFile();
    EXPECT_EQ(dialog->find<QLineEdit>("editArquivos")->text(), secondCopy);
    // Counts the errors of the whole test, so the successful picks before this one must have
    // raised none.
    EXPECT_EQ(errors().size(), 1);
}

} // namespace
} // namespace paquetetest
