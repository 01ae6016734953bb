// The relate editor and its pair dialog: the dialog edits all eight pairs,
// refuses half pairs, keeps its buttons on their own fields; a deleted pair
// leaves its sounds behind; every accepted change marks the project unsaved;
// a project comes back whole.
#include "activities/relating/relacionar/relacionar_pair_dialog.h"
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "project/project_opener.h"
#include "relacionar_fixture.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/dialog_commands.h"

#include <QPlainTextEdit>

using reltype::Pair;
using testsupport::Ask;
using testsupport::scriptedDialogs;
using activities::TPonRFrasesW;
namespace rel = activities::relacionar;

namespace {

// Tests the pair dialog and the relate editor around it by scripted answers. A test fills the
// grids with setPair, opens the dialog by a simulated double-click, works its widgets inside a
// script and closes it with Accept or Cancel. Afterwards it reads the three grids through
// rowCells, the rows that count as pairs through rel::PairRows, and shell::ProjectSaved, which is
// 1 while nothing is unsaved and 0 after an accepted change. Answers for file pickers and
// questions are queued before the click that asks for them.
class RelEditorTest : public reltype::RelFixture
{
protected:
    // Double-clicks the grid with the dialog scripted; returns whether it opened.
    bool openDialog(const std::function<void(TPonRFrasesW &)> &script)
    {
        bool opened = false;
        // The answer has to be queued before the double-click. It runs while the dialog is open,
        // inside DoubleClickCell, so the locals captured by reference are still alive.
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<TPonRFrasesW *>();
            opened = dialog != nullptr;
            if (dialog && script)
                script(*dialog);
            // A script that leaves the dialog without a close result, or a window that holds no
            // pair dialog, ends as Rejected, so the modal call gets an answer in either case.
            return int(dialog && dialog->closeResult() ? *dialog->closeResult()
                                                       : QDialog::Rejected);
        });
        testsupport::DoubleClickCell(*editor().PanelFrases1(), 1, 0);
        return opened;
    }
    static QPlainTextEdit *memo(TPonRFrasesW &dialog, const QString &name)
    {
        return dialog.find<QPlainTextEdit>(name);
    }
    static QLineEdit *field(TPonRFrasesW &dialog, const QString &name)
    {
        return dialog.find<QLineEdit>(name);
    }
};

TEST_F(RelEditorTest, TheDialogShowsEveryPairAndAcceptWritesThemAllBack)
{
    setPair(3, {"three", "/p/3.png", "drei", "", "/s/3.mp3", "", "", "/s/d3.ogg", "alt 3", ""});
    // Row 8 has pictures and no text on either side; it still counts as a pair in the PairRows
    // check below.
    setPair(8, {"", "/p/8.png", "", "/p/8b.png", "", "", "", "", "", "alt 8b"});
    QStringList shown;
    ASSERT_TRUE(openDialog([&](TPonRFrasesW &dialog) {
        shown << memo(dialog, "Memo3E")->toPlainText() << field(dialog, "g3")->text()
              << memo(dialog, "Memo3D")->toPlainText() << field(dialog, "mp3I_3")->text()
              << field(dialog, "oggD_3")->text() << memo(dialog, "TxtAlt3")->toPlainText()
              << field(dialog, "e8")->text() << memo(dialog, "DeTxtAlt8")->toPlainText();
        // A new pair in row 1, with line breaks, and a row of sounds only.
        memo(dialog, "Memo1E")->setPlainText("  one\nline ");
        memo(dialog, "Memo1D")->setPlainText("eins");
        memo(dialog, "TxtAlt1")->setPlainText("a\r\nb");
        // Only the right MP3 of row 5 is set. Accept has to store it without complaining of a half
        // pair.
        field(dialog, "mp3D_5")->setText("/s/only.mp3");
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(shown, (QStringList{"three", "/p/3.png", "drei", "/s/3.mp3", "/s/d3.ogg", "alt 3",
                                  "/p/8b.png", "alt 8b"}));
    // rowCells joins the grids: 0 left text, 1 left picture, 3 right text, 4 right picture, 5 and
    // 6 left MP3 and Ogg, 7 and 8 right MP3 and Ogg, 9 and 10 the alternative texts. Line breaks
    // vanish without leaving a space and outer blanks are trimmed, so "  one\nline " becomes
    // "oneline" and "a\r\nb" becomes "ab".
    EXPECT_EQ(rowCells(1), (QStringList{"oneline", "", "", "eins", "", "", "", "", "", "ab", ""}));
    EXPECT_EQ(rowCells(3), (QStringList{"three", "/p/3.png", "", "drei", "", "/s/3.mp3", "", "",
                                        "/s/d3.ogg", "alt 3", ""}));
    EXPECT_EQ(rowCells(5)[7], "/s/only.mp3");
    EXPECT_EQ(rel::PairRows(*m_editor), (QList<int>{1, 3, 8})) << "a row of sounds is no pair";
    EXPECT_EQ(shell::ProjectSaved, 0) << "accepted pairs are unsaved work";
}

TEST_F(RelEditorTest, AHalfPairIsRefusedWithTheLastWrongRowAndNothingIsWritten)
{
    setPair(4, {"kept", "", "as it was"});
    QStringList errors;
    ASSERT_TRUE(openDialog([&](TPonRFrasesW &dialog) {
        // Three rows end up half filled: 2 has only a left text, 5 only a right picture, and 4
        // loses its left text but keeps the right one. Row 6 is a complete pair, there to show
        // that good rows are not written either.
        memo(dialog, "Memo2E")->setPlainText("left only");
        field(dialog, "e5")->setText("/p/right only.png");
        memo(dialog, "Memo4E")->clear();
        memo(dialog, "Memo6E")->setPlainText("a\nb");
        memo(dialog, "Memo6D")->setPlainText("c");
        dialog.PalabraAceptarClick();
        EXPECT_FALSE(dialog.closeResult()) << "the dialog stays open";
        EXPECT_EQ(memo(dialog, "Memo6E")->toPlainText(), "ab") << "line breaks already gone";
        errors = scriptedDialogs().texts(Ask::Error);
        dialog.PalabraCancelarClick();
    }));
    // One message for the whole dialog, naming row 5, the last of the wrong rows 2, 4 and 5.
    EXPECT_EQ(errors, QStringList{"5-> " + shell::UiText("MPar")});
    EXPECT_EQ(rowCells(4)[0], "kept");
    EXPECT_TRUE(rowCells(6)[0].isEmpty());
    // Still 1 after the refusal and the cancel; this also relies on setPair filling cells without
    // marking the project unsaved.
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(RelEditorTest, EachPickAndClearButtonActsOnItsOwnField)
{
    const QString sound = file("tone.mp3", "ID3");
    const QString ogg = file("tone.ogg", "OggS");
    ASSERT_TRUE(openDialog([&](TPonRFrasesW &dialog) {
        for (int n = 1; n <= 8; ++n) {
            const QString row = QString::number(n);
            struct Clear
            {
                QString button, field;
            };
            // Pair 1 clears its sounds in field order, the later pairs the
            // right Ogg before the right MP3.
            const int first = n == 1 ? 17 : 4 * n + 13;
            // Each pair owns four consecutive SpeedButtons: 17 to 20 for pair 1, 21 to 24 for pair
            // 2, up to 45 to 48 for pair 8. In pair 2, 23 clears oggD_2 and 24 clears mp3D_2,
            // while in pair 1 button 19 clears mp3D_1 and 20 clears oggD_1.
            const QString rightThird = n == 1 ? "mp3D_" : "oggD_";
            const QString rightFourth = n == 1 ? "oggD_" : "mp3D_";
            // The left picture's clear buttons lag one behind their pair: PalabraBorrar for pair
            // 1, PalabraBorrar1 for pair 2, PalabraBorrar7 for pair 8. The editor has a
            // PalabraBorrar of its own, which deletes a pair.
            const Clear clears[] = {
                {n == 1 ? "PalabraBorrar" : "PalabraBorrar" + QString::number(n - 1), "g" + row},
                {"EsquerdaBorra" + row, "e" + row},
                {"SpeedButton" + QString::number(first), "mp3I_" + row},
                {"SpeedButton" + QString::number(first + 1), "oggI_" + row},
                {"SpeedButton" + QString::number(first + 2), rightThird + row},
                {"SpeedButton" + QString::number(first + 3), rightFourth + row},
            };
            for (const Clear &c : clears) {
                // All six fields are refilled before every click, so that the one found empty
                // afterwards was emptied by this button and not by an earlier one.
                for (const char *each : {"g", "e", "mp3I_", "oggI_", "mp3D_", "oggD_"})
                    field(dialog, each + row)->setText("x");
                // A failing ASSERT here leaves only the script, not the test; openDialog then
                // closes the dialog as Rejected.
                ASSERT_TRUE(dialog.find<QAbstractButton>(c.button)) << qPrintable(c.button);
                dialog.find<QAbstractButton>(c.button)->click();
                for (const char *each : {"g", "e", "mp3I_", "oggI_", "mp3D_", "oggD_"})
                    EXPECT_EQ(field(dialog, each + row)->text().isEmpty(), each + row == c.field)
                        << qPrintable(c.button) << " " << each << n;
            }
            // The pickers: MP3, Ogg of the left item, then of the right one.
            const QString picks[][2] = {{"mp3I_", "AbreMp3"}, {"oggI_", "AbreOgg"},
                                        {"mp3D_", "AbreMp3"}, {"oggD_", "AbreOgg"}};
            // The left Ogg button is numbered before the left MP3 one, hence +3 before +2: pair 1
            // uses 7, 6, 8, 9 and pair 3 uses 15, 14, 16, 17, in the order of picks.
            const int numbers[] = {4 * n + 3, 4 * n + 2, 4 * n + 4, 4 * n + 5};
            for (int k = 0; k < 4; ++k) {
                // The clearing round leaves "x" in most fields. Emptying the field first means its
                // new text can only come from the picker. Odd k are the Ogg rows of picks.
                field(dialog, picks[k][0] + row)->clear();
                scriptedDialogs().answerFile(k % 2 ? ogg : sound, picks[k][1]);
                dialog.find<QAbstractButton>("ImaxenVEscolle" + QString::number(numbers[k]))->click();
                EXPECT_TRUE(field(dialog, picks[k][0] + row)->text().endsWith(k % 2 ? ".ogg" : ".mp3"))
                    << n << " " << qPrintable(picks[k][0]);
            }
        }
        dialog.PalabraCancelarClick();
    }));
}

TEST_F(RelEditorTest, ChosenPicturesFillRowsDownToTheLastPair)
{
    const QStringList files{picture("a.png", 10, 10), picture("b.png", 10, 10),
                            picture("c.png", 10, 10)};
    ASSERT_TRUE(openDialog([&](TPonRFrasesW &dialog) {
        // Three files are chosen but only rows 7 and 8 remain from the clicked row down, so a.png
        // and b.png are placed and c.png finds no row.
        scriptedDialogs().answerFiles(files, "AbreJPGpngMulti");
        dialog.find<QAbstractButton>("Alter1Escolle6")->click(); // row 7, left
        EXPECT_TRUE(field(dialog, "g7")->text().endsWith("/a.png"));
        EXPECT_TRUE(field(dialog, "g8")->text().endsWith("/b.png"));
        EXPECT_TRUE(field(dialog, "g6")->text().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(field(dialog, "g8")->text())) << "a working copy";
        scriptedDialogs().answerFiles({files[2]}, "AbreJPGpngMulti");
        // The right-hand pickers carry the number of their own pair, unlike the left ones, where
        // Alter1Escolle6 serves row 7.
        dialog.find<QAbstractButton>("EsquerdaEscolle1")->click();
        EXPECT_TRUE(field(dialog, "e1")->text().endsWith("/c.png"));
        dialog.PalabraCancelarClick();
    }));
}

// The picker is the program's own: its filter is worded in the interface language, as every
// picker's is.
TEST_F(RelEditorTest, ThePicturePickersFilterIsInTheInterfaceLanguage)
{
    const QString before = shell::CurrentLanguageLetter();
    shell::ChooseLanguage(QStringLiteral("U"));
    ASSERT_TRUE(openDialog([&](TPonRFrasesW &dialog) {
        scriptedDialogs().answerFiles({picture("a.png", 10, 10)}, "AbreJPGpngMulti");
        dialog.find<QAbstractButton>("Alter1Escolle1")->click();
        dialog.PalabraCancelarClick();
    }));
    // Put back before the filter is checked, because a failing ASSERT there would leave the test
    // at once and later tests would run in the other language.
    shell::ChooseLanguage(before);
    ASSERT_FALSE(scriptedDialogs().fileDialogs().isEmpty());
    // Qt separates the entries of a file filter with ";;"; section 0 is the first one, the
    // pictures entry.
    EXPECT_EQ(scriptedDialogs().fileDialogs().last().filter.section(QStringLiteral(";;"), 0, 0),
              "Imagini (*.jpg *.jpeg *.png)");
}

TEST_F(RelEditorTest, DeletingAPairEmptiesItsRowOnlyAndKeepsItsSounds)
{
    setPair(1, {"one", "", "uno"});
    setPair(2, {"two", "/p/2.png", "dos", "", "/s/2.mp3", "", "", "", "alt two"});
    setPair(3, {"three", "", "tres"});
    // The middle pair is deleted, so a row shifted up or a neighbour emptied by mistake would
    // show.
    editor().selectRow(2);
    scriptedDialogs().answerNo();
    click("PalabraBorrar");
    EXPECT_EQ(rowCells(2)[0], "two");
    EXPECT_EQ(shell::ProjectSaved, 1);
    scriptedDialogs().answerYes();
    click("PalabraBorrar");
    // Texts and picture are gone, but the left MP3 at index 5 and the left alternative text at
    // index 9 stay. Row 3 does not move up, so the pair rows become 1 and 3.
    EXPECT_EQ(rowCells(2), (QStringList{"", "", "", "", "", "/s/2.mp3", "", "", "", "alt two", ""}));
    EXPECT_EQ(rel::PairRows(*m_editor), (QList<int>{1, 3}));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(RelEditorTest, AProjectComesBackWholeAndShowingItChangesNothing)
{
    const QString odd = QStringLiteral("#@}{%\"'\\<>&|¬ ñ");
    const QString pic = picture("media/cat.png", 30, 20);
    const QString mp3 = file("media/cat.mp3", "ID3 cat");
    const QString ogg = file("media/dog.ogg", "OggS dog");
    // cat.png is used here on the left and in row 4 on the right, yet the archive below lists it
    // once.
    setPair(1, {"cat " + odd, pic, "gato", "", mp3, "", "", ogg, "alt " + odd});
    setPair(2, {"", "", "", "", "", "", file("media/lost.mp3", "ID3 lost")}); // deleted row's sound
    setPair(4, {"dog", "", "can " + odd, pic});
    setText("EtiquetaComenzar", "Go on!");
    setText("enunciadoMP3", file("media/enu.mp3", "ID3 enu"));
    part<QSpinBox>("anchoIma")->setValue(300);
    part<formkit::SpeedButton>("Ima_degradadoLineal")->click();
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Match " + odd);

    const QString path = m_outside.path() + "/pairs.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    rel::SaveProjectMedia(*m_editor, QString());
    // The comparison includes the order of entries. An entry such as #relaIma#cat.png unpacks to
    // relaIma/cat.png; the statement's sound goes to relaSon, apart from the pairs' sounds in
    // relaActSon. lost.mp3 is stored although its row is no pair.
    EXPECT_EQ(testsupport::archiveEntries(path),
              (QStringList{"parametros.cfg", "#relaIma#cat.png", "enunciado.rtf",
                           "#relaSon#enu.mp3", "#relaActSon#cat.mp3", "#relaActSon#dog.ogg",
                           "#relaActSon#lost.mp3"}));
    // Copied out as strings before opening, so the comparison does not depend on the editor as it
    // was.
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    QList<QStringList> cells;
    for (int row = 1; row <= 8; ++row)
        cells << rowCells(row);

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    editor().show();
    EXPECT_EQ(shell::ProjectSaved, 1) << "opening and showing leave the project saved";
    EXPECT_EQ(text("EtiquetaComenzar"), "Go on!");
    for (const auto &component : m_editor->components()) {
        // These hold media paths, which change when the project is unpacked. The grids are
        // compared cell by cell below instead.
        if (!before.contains(component.name) || component.name.startsWith("PanelFrases") ||
            component.name == "enunciadoMP3")
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
    const QString unpacked = shell::ProgramFolder + "Temp/pairs/";
    for (int row = 1; row <= 8; ++row) {
        QStringList now = rowCells(row);
        QStringList was = cells[row - 1];
        // The media columns of rowCells: 1 and 4 are pictures, 5 to 8 sounds, which is why the
        // folder is chosen by media <= 4.
        for (const int media : {1, 4, 5, 6, 7, 8}) {
            if (was[media].isEmpty())
                continue;
            const QString key = media <= 4 ? "relaIma/" : "relaActSon/";
            EXPECT_EQ(now[media], unpacked + key + QFileInfo(was[media]).fileName()) << row;
            EXPECT_EQ(testsupport::readAll(now[media]), testsupport::readAll(was[media]));
            // Once path and bytes have been checked, the old path is put in, so that the final
            // comparison covers the whole row, including cells that must have stayed empty.
            now[media] = was[media];
        }
        EXPECT_EQ(now, was) << row;
    }
    EXPECT_EQ(part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->toPlainText(), "Match " + odd);
}

} // namespace
