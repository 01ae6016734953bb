// Saving a crossword through the main window's save command and opening it
// again through the open command: the grid, the clue list and every other
// value back, the media in the project under their keys and re-pointed.

#include "crossword_fixture.h"
#include "project/archive.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

namespace {

using namespace crosswordtest;

using testsupport::archiveEntries;

// Another activity is opened between saving and loading, so the values compared afterwards have to
// come from the project file and not from an editor that was still open.
class CrosswordSaveTest : public CrosswordFixture
{
protected:
    // A text activity in between, then the project through the open command.
    TAEncrucilladosW &reopen(const QString &path)
    {
        return reopenAs<TAEncrucilladosW>("Texto", path);
    }
};

TEST_F(CrosswordSaveTest, ACrosswordComesBackWithItsGridCluesMediaAndEveryValue)
{
    TAEncrucilladosW &cw = newCrossword();
    cw.find<QSpinBox>(QStringLiteral("subeColumnas"))->setValue(12);
    cw.find<QSpinBox>(QStringLiteral("subeFilas"))->setValue(7);
    typeAt(cw, 1, 1, "ñandú xe");
    typeAt(cw, 1, 1, "ñu", "V");
    // This word stands in the last column, so a grid read back one column short would lose it.
    typeAt(cw, 12, 5, "ab", "V");
    const QString picture = pickedFile("nu.png", "png");
    const QString sound = pickedFile("nu.mp3", "mp3");
    const QString success = pickedFile("ben.ogg", "ogg");
    // A different picture whose name looks like a numbered copy of nu.png. It must keep its own
    // key and its own bytes, which are compared after reopening.
    const QString sameName = pickedFile("nu-1.png", "other png");
    cw.find<QLineEdit>(QStringLiteral("felicitacionAudioOgg"))->setText(success);
    cw.find<QLineEdit>(QStringLiteral("enunciadoMP3"))->setText(sound);
    cw.find<QSpinBox>(QStringLiteral("tamaDef"))->setValue(20);
    cw.find<QSpinBox>(QStringLiteral("rad"))->setValue(6);
    cw.find<QCheckBox>(QStringLiteral("SombraIma"))->setChecked(false);
    cw.find<QLineEdit>(QStringLiteral("FonteDefs"))->setText("[woff]_Mine");
    // The click on column 2 still reaches ÑANDÚ, which starts in column 1. The clue is full of
    // signs such as #, which also delimits the media keys in the archive, and must come back
    // unchanged.
    giveClue(cw, 2, 1, "H", "Ave # que } non @ voa {");
    clickCell(cw, 1, 2);
    cw.setWritingDirection("V");
    // The answer is registered first and runs when baseDblClick opens the dialog. Calling them the
    // other way round would leave the dialog without its answer.
    onClueDialog([&](TDefinicionsW &dialog) {
        dialog.definicion->setText("Antílope");
        dialog.imaxe->setText(picture);
        dialog.mp3->setText(sound);
        dialog.Alttxt1->setPlainText("Un ñu");
    });
    cw.baseDblClick();
    clickCell(cw, 12, 5);
    onClueDialog([&](TDefinicionsW &dialog) { dialog.imaxe->setText(sameName); });
    cw.baseDblClick();
    auto *frame = cw.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    ASSERT_TRUE(frame);
    frame->RichEnunciado->setPlainText("Resolve o encrucillado");

    // The letters are taken before saving, so the comparison after reopening covers the save step
    // as well as the load.
    const auto letters = cw.letters();
    saveAs(outside("Encrucillado 1.plx"));
    EXPECT_EQ(shell::ProjectSaved, 1);
    const auto before = storedValues(cw); // as saved
    // The blank in the name given to the save dialog turns into an underscore in the file, so the
    // archive is looked up as Encrucillado_1.plx.
    const QStringList entries = archiveEntries(outside("Encrucillado_1.plx"));
    for (const QString &name : {QStringLiteral("parametros.cfg"), QStringLiteral("enunciado.rtf"),
                                QStringLiteral("#cwSon#ben.ogg"), QStringLiteral("#cwSon#nu.mp3"),
                                QStringLiteral("#cwIma#nu.png"), QStringLiteral("#cwIma#nu-1.png")})
        EXPECT_TRUE(entries.contains(name)) << qPrintable(name + " in " + entries.join(", "));
    // The sound named twice (statement and clue) is archived once.
    EXPECT_EQ(entries.count(QStringLiteral("#cwSon#nu.mp3")), 1);

    TAEncrucilladosW &opened = reopen(outside("Encrucillado_1.plx"));
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(opened.letters(), letters);
    EXPECT_EQ(opened.gridColumns(), 12);
    EXPECT_EQ(opened.gridRows(), 7);
    // Five letters, a colon for the black square typed as a space, two letters, and a dot for each
    // of the four cells never typed: 12 columns. Letters are stored as capitals.
    EXPECT_EQ(rowText(opened, 1), "ÑANDÚ:XE....");
    auto after = storedValues(opened);
    // Media now live in the unpacked project; everything else is equal.
    const QString folder = unpacked("Encrucillado_1");
    QStringList clues = clueRows(opened);
    EXPECT_EQ(clues.size(), 3);
    EXPECT_TRUE(clues.join("\n").contains("Ave # que } non @ voa {"));
    EXPECT_EQ(grid(opened, "Encru").cell(5, 1), folder + "cwIma/nu.png");
    EXPECT_EQ(grid(opened, "Encru").cell(8, 1), folder + "cwSon/nu.mp3");
    EXPECT_EQ(grid(opened, "Encru").cell(5, 2), folder + "cwIma/nu-1.png");
    EXPECT_EQ(testsupport::readFile(folder + "cwIma/nu-1.png"), "other png");
    EXPECT_EQ(opened.find<QLineEdit>(QStringLiteral("felicitacionAudioOgg"))->text(),
              folder + "cwSon/ben.ogg");
    // These three values hold media paths, which now point into the unpacked project and so differ
    // by design. They are taken out of both maps; the rest must match exactly.
    auto expected = before;
    for (const char *name : {"Encru", "felicitacionAudioOgg", "enunciadoMP3"}) {
        expected.erase(QString::fromLatin1(name));
        after.erase(QString::fromLatin1(name));
    }
    EXPECT_EQ(after, expected);
    auto *openedFrame = opened.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    EXPECT_EQ(openedFrame->RichEnunciado->toPlainText(), "Resolve o encrucillado");
}

TEST_F(CrosswordSaveTest, SavingDropsTheCluesOfWordsThatNoLongerExist)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "casa");
    typeAt(cw, 1, 3, "rio");
    giveClue(cw, 1, 1, "H", "Fogar");
    giveClue(cw, 1, 3, "H", "Auga");
    // Four spaces cover the four letters of CASA. Its clue is still in the list at this point and
    // has to be dropped by the save itself.
    typeAt(cw, 1, 1, "    "); // the word is wiped out, no double click follows
    saveAs(outside("rio.plx"));
    TAEncrucilladosW &opened = reopen(outside("rio.plx"));
    // The one remaining row reads from column 0: the position of RIO starting at column 1, row 3,
    // then the word, an empty picture, the default 150 by 150 box, two empty sounds, the clue and
    // an empty alternative text.
    EXPECT_EQ(clueRows(opened), QStringList{"1|3|3|3|RIO||150|150|||Auga|"});
    // A clue is listed at the number of its grid row, so the first row is empty and the clue of
    // RIO stays at 3 without moving up.
    EXPECT_EQ(grid(opened, "PanelHorizontais").cell(1, 1), QString());
    EXPECT_EQ(grid(opened, "PanelHorizontais").cell(1, 3), "Auga");
}

TEST_F(CrosswordSaveTest, ACancelledSaveWritesNothingAndLeavesTheFlagAsItWas)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "sol");
    // Set after typing, so that a change made by the save command itself would show even though
    // the dialog is cancelled.
    shell::ProjectSaved = 1;
    {
        DialogScript script;
        script->cancelFile(QStringLiteral("Gravar"));
        choose("Gardar");
    }
    // The refresh before saving changes nothing.
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_FALSE(QFileInfo::exists(outside("sol.plx")));
}

} // namespace
