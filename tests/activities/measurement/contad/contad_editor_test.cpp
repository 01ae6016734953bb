// The money-counting editor as an author uses it: the item dialog writing
// into the list (first free row, next and previous, zero amounts never
// written), moving and deleting items, the currency catalogue filling the
// coin table and its slots, the counts following the steppers, the enabling
// rules of the game options, and a project saved and reopened unchanged.
#include "activities/measurement/contad/contad_currency.h"
#include "contad_fixture.h"
#include "formkit/widgets.h"
#include "project/media_steps.h"
#include "project/project_opener.h"
#include "shell/language.h"

#include <QImageReader>
#include <QSet>

using testsupport::scriptedDialogs;

namespace {

// Drives the editor through ContaDFixture and reads the outcome back from the item list, the coin
// table and the widgets. Items are typed through the dialog or written straight into the list, and
// questions and file choices are answered in advance through scriptedDialogs. Saving and opening
// run through the project code, so the media paths and counts checked are those that come out of a
// real file. The catalogue test at the end needs no editor and reads the installed pictures
// directly.
class ContaDEditorTest : public ContaDFixture
{};

TEST_F(ContaDEditorTest, ADoubleClickBelowAGapEditsTheFirstFreeRow)
{
    // Rows 1 and 3 are taken and row 6 is double-clicked, so the dialog must target row 2 and
    // leave row 6 blank.
    item(1, 1, 20);
    item(3, 2, 0);
    ASSERT_TRUE(inDialog(6, [](activities::TPonContaDW &dialog) {
        EXPECT_EQ(dialog.TargetRow, 2);
        fill(dialog, 0, 5, "five cents");
        dialog.PalabraAceptarClick();
    }));
    // Five hundredths and no units is an item: its units are "0".
    EXPECT_EQ(row(2), QStringList({"0", "5", "five cents", "", "", "", ""}));
    EXPECT_EQ(row(6), QStringList(7, QString()));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(ContaDEditorTest, NextThreeTimesFillsRowsOneToThreeAndLeavesTheDialogEmpty)
{
    ASSERT_TRUE(inDialog(1, [](activities::TPonContaDW &dialog) {
        // The second entry has no units but 60 hundredths, so Next must judge an item empty by
        // both parts of the amount together.
        const std::tuple<int, int, const char *> entries[] = {{1, 20, "bread"}, {0, 60, "milk"},
                                                              {12, 5, "book"}};
        for (const auto &[units, cents, text] : entries) {
            fill(dialog, units, cents, QString::fromLatin1(text));
            dialog.SpeedButton3Click();
        }
        // Three stores lead from row 1 to row 4, where the dialog starts blank.
        EXPECT_EQ(dialog.TargetRow, 4);
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("euros"))->value(), 0);
        EXPECT_EQ(dialog.find<QLineEdit>(QStringLiteral("t1"))->text(), QString());
        // Next does not move on from an empty item.
        dialog.SpeedButton3Click();
        EXPECT_EQ(dialog.TargetRow, 4);
        // Cancel drops just what is in the dialog now; the three rows were already stored by Next,
        // as the checks below show.
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(row(1).mid(0, 3), QStringList({"1", "20", "bread"}));
    EXPECT_EQ(row(2).mid(0, 3), QStringList({"0", "60", "milk"}));
    EXPECT_EQ(row(3).mid(0, 3), QStringList({"12", "5", "book"}));
    EXPECT_TRUE(items().cell(0, 4).isEmpty());
}

TEST_F(ContaDEditorTest, AZeroAmountIsNeverWrittenAndTheEndsHoldTheirRow)
{
    item(1, 3, 50, "kept", QString(), QString(), QString(), "alt");
    ASSERT_TRUE(inDialog(1, [](activities::TPonContaDW &dialog) {
        // The new text comes with an amount of 0 and 0, so accepting must leave the whole row as
        // it was, text included.
        fill(dialog, 0, 0, "changed");
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(row(1), QStringList({"3", "50", "kept", "", "", "", "alt"}));

    // Previous on row 1 stores and stays; a two-line alternative text is one line.
    ASSERT_TRUE(inDialog(1, [](activities::TPonContaDW &dialog) {
        fill(dialog, 4, 0, "four");
        // The line break is dropped without a space in its place: "red\nball" is stored as
        // "redball".
        dialog.find<QPlainTextEdit>(QStringLiteral("Alttxt1"))->setPlainText("red\nball");
        dialog.SpeedButton2Click();
        EXPECT_EQ(dialog.TargetRow, 1);
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(row(1), QStringList({"4", "0", "four", "", "", "", "redball"}));

    // Next on row 19 stores and stays.
    for (int r = 1; r <= contad::LastItemRow; ++r)
        item(r, r, 0);
    // The rows are filled first because a double click below a gap would open the first free row
    // instead of row 19.
    ASSERT_TRUE(inDialog(19, [](activities::TPonContaDW &dialog) {
        fill(dialog, 99, 99);
        dialog.SpeedButton3Click();
        EXPECT_EQ(dialog.TargetRow, 19);
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(row(19).mid(0, 2), QStringList({"99", "99"}));
}

TEST_F(ContaDEditorTest, ItemsMoveWithAllTheirColumnsAndDeletingClosesTheGap)
{
    for (int r = 1; r <= 5; ++r)
        item(r, r, 0, QStringLiteral("item %1").arg(r), QString(), QString(), QString(),
             QStringLiteral("alt %1").arg(r));
    // setCurrentCell takes the row first, while cell and setCell take the column first.
    items().setCurrentCell(2, 0);
    editor().abaixoClick();
    EXPECT_EQ(row(3), QStringList({"2", "0", "item 2", "", "", "", "alt 2"}));
    // The selection moves along with the item, so the click on arriba that follows brings the same
    // item back from row 3 to row 2.
    EXPECT_EQ(items().currentRow(), 3);
    editor().arribaClick();
    EXPECT_EQ(row(2).at(2), "item 2");
    // Row 1 does not move up.
    items().setCurrentCell(1, 0);
    editor().arribaClick();
    EXPECT_EQ(row(1).at(2), "item 1");

    items().setCurrentCell(3, 0);
    // The answer has to be scripted before the click, since the click itself asks the question.
    // Answering no must keep the row.
    scriptedDialogs().answerNo();
    editor().BDQuitaMp1Click();
    EXPECT_EQ(row(3).at(2), "item 3");
    scriptedDialogs().answerYes();
    editor().BDQuitaMp1Click();
    QStringList texts;
    for (int r = 1; r <= 5; ++r)
        texts << items().cell(contad::ColText, r);
    // With item 3 gone, items 4 and 5 move up to rows 3 and 4, and row 5 is left empty.
    EXPECT_EQ(texts, QStringList({"item 1", "item 2", "item 4", "item 5", ""}));
}

TEST_F(ContaDEditorTest, ACurrencyFillsTheCoinTableAndShowsItsSlots)
{
    struct Case
    {
        int currency;
        int coinSlots;
        int noteSlots;
    };
    // Peso argentino, then Dólar, then Peso dominicano, one after the other.
    for (const Case c : {Case{3, 8, 8}, Case{4, 6, 7}, Case{8, 4, 6}}) {
        SCOPED_TRACE(c.currency);
        // A count is set before the pick so that the check for 0 at the end of the round shows
        // that choosing a currency clears it.
        coins({{1, 5}});
        chooseCurrency(c.currency);
        const contad::Currency &currency = *contad::CurrencyAt(c.currency);
        for (int slot = 1; slot <= contad::CoinSlots; ++slot) {
            // Slots count from 1, while the catalogue's lists and the table's rows count from 0,
            // so coin slot 1 is coins[0] and table row 0. Going from 8 coin slots to 6 must also
            // blank rows 6 and 7, which the earlier currency had filled.
            const bool used = slot <= c.coinSlots;
            EXPECT_EQ(!part<QWidget>(contad::CoinStepper(slot))->isHidden(), used) << slot;
            EXPECT_EQ(!part<QWidget>(contad::CoinPicture(slot))->isHidden(), used) << slot;
            EXPECT_EQ(tableRow(slot - 1),
                      used ? QStringList({currency.coins[size_t(slot - 1)].file,
                                          QString::number(currency.coins[size_t(slot - 1)].value), "0"})
                           : QStringList({"", "0", "0"}));
        }
        for (int slot = 1; slot <= contad::NoteSlots; ++slot) {
            const bool used = slot <= c.noteSlots;
            EXPECT_EQ(!part<QWidget>(contad::NoteStepper(slot))->isHidden(), used) << slot;
            // Notes start at table row 12, so note slot 1 is row 12 and slot 8 is row 19.
            EXPECT_EQ(tableRow(11 + slot).at(0),
                      used ? QString::fromLatin1(currency.notes[size_t(slot - 1)].file) : QString());
        }
        EXPECT_EQ(value(contad::CoinStepper(1)), 0);
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    // A coin and a note of one value keep their own names.
    chooseCurrency(2);
    // Coin slot 6 and note slot 1 are both worth 1000, so a lookup by value alone would give one
    // of them the other's picture.
    EXPECT_EQ(tableRow(5), QStringList({"real000100.gif", "1000", "0"}));
    EXPECT_EQ(tableRow(12), QStringList({"realB00100.gif", "1000", "0"}));
}

TEST_F(ContaDEditorTest, EveryCountLandsInTheCoinTableAtOnce)
{
    chooseCurrency(0);
    shell::ProjectSaved = 1;
    coins({{2, 3}});
    notes({{1, 4}});
    // Values are in thousandths of the unit: 2 cents is 20 and a 5 euro note is 5000. The third
    // column is the count, written by the stepper with no further step to confirm it.
    EXPECT_EQ(tableRow(1), QStringList({"002.gif", "20", "3"}));
    EXPECT_EQ(tableRow(12), QStringList({"B5.gif", "5000", "4"}));
}

TEST_F(ContaDEditorTest, TheGameTypeAndTheCheckEnableTheirOptions)
{
    struct Case
    {
        int type;
        bool answer, order, check, itemOrder, inputWidth;
    };
    // Type 1 counts the money shown, type 2 is free counting and type 0 builds the amount. Type 0
    // comes last because SimeSol is enabled just there, and the checks after the loop go on to use
    // it.
    for (const Case c : {Case{1, false, true, false, true, true}, Case{2, false, false, false, false, false},
                         Case{0, true, false, true, true, false}}) {
        SCOPED_TRACE(c.type);
        choose("CartosSol", c.type);
        editor().CartosSolClick();
        EXPECT_EQ(part<QWidget>("RespostaMoeda")->isEnabled(), c.answer);
        EXPECT_EQ(part<QWidget>("OrdenMoedas")->isEnabled(), c.order);
        EXPECT_EQ(part<QWidget>("SimeSol")->isEnabled(), c.check);
        EXPECT_EQ(part<QWidget>("aleatorio")->isEnabled(), c.itemOrder);
        EXPECT_EQ(part<QWidget>("tamaInputText")->isEnabled(), c.inputWidth);
    }
    // Choice 1 checks the answer after every move, so a limit on attempts has nothing to count and
    // its controls are disabled until choice 0 returns.
    choose("SimeSol", 1);
    editor().SimeSolClick();
    EXPECT_FALSE(part<QWidget>("PanelIntentosRematar")->isEnabled());
    EXPECT_FALSE(part<QWidget>("MaxIntentos")->isEnabled());
    choose("SimeSol", 0);
    editor().SimeSolClick();
    EXPECT_TRUE(part<QWidget>("MaxIntentos")->isEnabled());
}

// A Quetzal tray with 3 on coin slot 2, items with their media and the
// play-sound picture come back as saved; opening resets nothing and leaves
// the project saved.
TEST_F(ContaDEditorTest, AProjectComesBackWithItsCurrencyCountsItemsAndMedia)
{
    chooseCurrency(7);
    // Counts are set after the currency, since picking one sets them back to 0.
    coins({{2, 3}});
    notes({{3, 1}});
    const QString photo = picture("pics/p.jpg", 60, 40);
    item(1, 1, 20, "bread", shell::CopyToPickedMedia(photo), shell::CopyToPickedMedia(sound("a.mp3")),
         QString(), "a loaf");
    item(2, 0, 60, "milk", QString(), QString(), shell::CopyToPickedMedia(sound("b.ogg")));
    scriptedDialogs().answerFile(picture("play.jpg", 20, 20), "AbreJPG");
    editor().Alter1EscolleClick();
    setText("EtiquetaComenzar", "Go!");
    const QString project = outside("money.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    contad::SaveProjectMedia(*m_editor, QString());
    const QStringList before = {row(1).at(0), row(2).at(2)};

    // The two names are the fields that hold media paths. The loop at the end checks those by
    // project folder and by the file being there, not by equal text.
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelPalabras", "botonSonsArquivo"}));
    EXPECT_EQ(value(contad::CoinStepper(2)), 3);
    EXPECT_EQ(tableRow(1), QStringList({"quetzal000005.gif", "50", "3"}));
    // Note slot 3 is table row 11 + 3 = 14.
    EXPECT_EQ(tableRow(14), QStringList({"quetzalB001000.gif", "10000", "1"}));
    EXPECT_FALSE(part<formkit::ImageView>("M02")->isHidden());
    EXPECT_FALSE(part<formkit::ImageView>("M02")->image().isNull());
    EXPECT_TRUE(part<formkit::ImageView>("M07")->isHidden());
    // Showing the editor changes none of it either.
    editor().FormShow();
    // The caption was changed before saving, so a default put back by opening or by FormShow would
    // show here.
    EXPECT_EQ(text("EtiquetaComenzar"), "Go!");
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ((QStringList{row(1).at(0), row(2).at(2)}), before);
    EXPECT_EQ(row(1).at(contad::ColAlt), "a loaf");
    // Pictures and sounds go to separate folders, with mp3 and ogg sharing one. The play-sound
    // picture lies with the item pictures.
    for (const auto &[cell, key] : {std::pair{items().cell(contad::ColPicture, 1), "/ContaDIma/"},
                                    std::pair{items().cell(contad::ColMp3, 1), "/ContaDSonAct/"},
                                    std::pair{items().cell(contad::ColOgg, 2), "/ContaDSonAct/"},
                                    std::pair{text("botonSonsArquivo"), "/ContaDIma/"}}) {
        EXPECT_TRUE(cell.contains(QLatin1String(key))) << qPrintable(cell);
        EXPECT_TRUE(QFileInfo::exists(cell)) << qPrintable(cell);
    }
}

// The list names the currencies in the interface language, in the catalogue's order; a project
// keeps its currency by its place in the list, whatever language saved or opens it.
TEST_F(ContaDEditorTest, TheCurrenciesAreNamedInTheInterfaceLanguageAndAProjectKeepsItsOwn)
{
    chooseCurrency(3);
    coins({{2, 4}});
    const QString project = outside("peso.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    contad::SaveProjectMedia(*m_editor, QString());
    const QString before = shell::CurrentLanguageLetter();
    // The language is switched before the new editor is made, so that its list of currencies is
    // filled in Romanian.
    shell::ChooseLanguage(QStringLiteral("U"));
    newEditor();
    QStringList shown;
    auto *names = part<QComboBox>("NomeMoeda");
    for (int k = 0; k < names->count(); ++k)
        shown << names->itemText(k);
    EXPECT_EQ(shown, QStringList({"Euro - €", "Sol nou - S/ ", "Real brazilian R$",
                                  "Peso argentinian $", "Dolar american $", "Peso mexican $",
                                  "Peso uruguayan $", "Quetzal", "Peso dominican RD$"}));
    // Nothing is chosen in a new editor, so the index 3 found after opening can come from the
    // project alone.
    EXPECT_EQ(names->currentIndex(), -1);
    project::OpenProject(project);
    // The language is put back because it belongs to the whole program and not to this editor, and
    // later tests would otherwise run in Romanian.
    shell::ChooseLanguage(before);
    EXPECT_EQ(part<QComboBox>("NomeMoeda")->currentIndex(), 3);
    // Coin slot 2 is coins[1] and table row 1. The expected file and value come from the
    // catalogue, so just the count 4 is fixed here.
    EXPECT_EQ(tableRow(1),
              QStringList({contad::CurrencyAt(3)->coins[1].file,
                           QString::number(contad::CurrencyAt(3)->coins[1].value), "4"}));
}

// Opening points the play-sound picture into the project's pictures; a
// project written before the picture travelled with it names a file that is
// gone, and the field is emptied.
TEST_F(ContaDEditorTest, OpeningFindsThePlaySoundPictureOrEmptiesTheField)
{
    const QString unpack = outside("unpacked");
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        if (stored)
            picture("unpacked/ContaDIma/play.png", 16, 16);
        else
            QFile::remove(unpack + "/ContaDIma/play.png");
        // The path is set again in each round because the step rewrites the field. Its old folder
        // does not exist here; just the file name play.png leads to the picture in the unpacked
        // project.
        setText("botonSonsArquivo", "/old/Temp/tmpFiM/play.png");
        project::RunTypeMediaSteps(*m_editor, "CARTOS", unpack);
        EXPECT_EQ(text("botonSonsArquivo"), stored ? unpack + "/ContaDIma/play.png" : QString());
    }
}

// Every picture the catalogue names is in the installation, readable and
// within a tray row's height; the names of one currency are distinct.
TEST(ContaDCatalogue, EveryPictureIsInstalledReadableAndFitsATrayRow)
{
    int pictures = 0;
    ASSERT_EQ(contad::Currencies().size(), size_t(contad::CurrencyCount));
    for (const contad::Currency &currency : contad::Currencies()) {
        SCOPED_TRACE(currency.folder);
        EXPECT_LE(currency.coins.size(), size_t(contad::CoinSlots));
        EXPECT_LE(currency.notes.size(), size_t(contad::NoteSlots));
        QSet<QString> names;
        for (auto pieces : {currency.coins, currency.notes}) {
            // The run of values starts afresh for coins and for notes, because a note may be worth
            // no more than the largest coin. Within one list the values must rise strictly from
            // above 0, so a repeated value fails.
            int previous = 0;
            for (const contad::Piece &piece : pieces) {
                const QString path = testsupport::installedProgramFolder() + "Imaxes/" +
                                     currency.folder + "/" + piece.file;
                QImageReader reader(path);
                const QImage image = reader.read();
                EXPECT_FALSE(image.isNull()) << qPrintable(path);
                EXPECT_EQ(QImageReader::imageFormat(path), QByteArray("gif")) << qPrintable(path);
                EXPECT_LE(image.height(), 80) << qPrintable(path);
                EXPECT_GT(piece.value, previous) << piece.file;
                previous = piece.value;
                names << QString::fromLatin1(piece.file);
                ++pictures;
            }
        }
        // A set keeps a repeated name once, so a smaller size means that two pieces of this
        // currency, coin or note, share a file name.
        EXPECT_EQ(names.size(), qsizetype(currency.coins.size() + currency.notes.size()));
    }
    // The fixed total catches a piece dropped from the catalogue, which the checks inside the
    // loops would pass over.
    EXPECT_EQ(pictures, 116);
}

} // namespace
