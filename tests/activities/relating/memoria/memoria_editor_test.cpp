// The memory editor and its pair dialog: the row a double click opens, the
// attempts limit that follows the pairs, a pair entered on one side, the
// arrows that store and step, picked media copied under safe unique names,
// the delete that leaves its row, the 4 : 3 lock, and a project that comes
// back whole.
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "memoria_fixture.h"
#include "project/project_opener.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMap>
#include <QTest>

using activities::TPonXogoMemoriaW;
using memotype::Pair;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace memo = activities::memoria;

namespace {

// Fixture for the editor and its pair dialog. A test fills rows, opens the dialog with a double
// click and acts on it inside a callback, which has to close the dialog itself; afterwards it
// reads the grid cells and shell::ProjectSaved, where 1 means nothing to save and 0 means changed.
class MemoEditorTest : public memotype::MemoFixture
{
protected:
    // What the dialog shows: card A's four fields and alternative text, then card B's.
    static QStringList shown(TPonXogoMemoriaW &dialog)
    {
        QStringList values;
        for (const char *side : {"D", "E"}) {
            // Widget names are a side letter and a stem, D for card A and E for card B, such as
            // DPal1 or Eogg1. The joined name is a temporary that lives until the end of the
            // statement, long enough for the lookup.
            for (const char *stem : {"Pal1", "Ima1", "mp1", "ogg1"})
                values << field(dialog, (QByteArray(side) + stem).constData())->text();
            values << memo(dialog, *side == 'D' ? "Alttxt1" : "Alttxt2")->toPlainText();
        }
        return values;
    }
};

TEST_F(MemoEditorTest, ADoubleClickOpensAFilledRowOrTheFirstFreeRowAfterTheLastPair)
{
    // Row 3 has a picture and no text and still counts as a pair, so the first free row after the
    // last pair is 4.
    setPair(1, {"one"});
    setPair(2, {"two", "", "", "", "dous", "", "", "", "alt a", "alt b"});
    setPair(3, {"", "/p/three.png"});
    // As many attempts as pairs, as the editor keeps them: a cancel then
    // changes nothing.
    part<QSpinBox>("MaxIntentos")->setValue(3);
    struct Case
    {
        int clicked;
        int opened;
        QString text;
    };
    // Clicks on 6, 4 and 8 are all beyond the last pair and lead to row 4, while a click on row 2
    // opens row 2 itself.
    const Case cases[] = {{6, 4, ""}, {2, 2, "two"}, {4, 4, ""}, {8, 4, ""}};
    for (const Case &c : cases) {
        // Set to saved before each case, so that a change made by opening or cancelling would show
        // as 0.
        shell::ProjectSaved = 1;
        int row = 0;
        QStringList values;
        ASSERT_TRUE(openDialog(c.clicked, [&](TPonXogoMemoriaW &dialog) {
            row = dialog.row();
            values = shown(dialog);
            dialog.PalabraCancelarClick();
        }));
        EXPECT_EQ(row, c.opened) << c.clicked;
        // The grid's selection follows the opened row, not the clicked one.
        EXPECT_EQ(editor().PanelFrases1()->currentRow(), c.opened);
        EXPECT_EQ(values.value(0), c.text) << c.clicked;
        EXPECT_EQ(shell::ProjectSaved, 1) << "a cancelled dialog changes nothing";
    }
    clearPairs();
    int row = 0;
    ASSERT_TRUE(openDialog(7, [&](TPonXogoMemoriaW &dialog) {
        row = dialog.row();
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(row, 1) << "an empty grid opens row 1";
}

TEST_F(MemoEditorTest, TheDialogShowsItsRowAndTheAttemptsLimitRisesToThePairs)
{
    setPair(2, {"two", "/p/2.png", "/s/2.mp3", "", "dos", "", "", "/s/d2.ogg", "alt a", "alt b"});
    for (const int row : {1, 3, 4, 5})
        setPair(row, {QStringLiteral("pair %1").arg(row)});
    // Starts below the number of pairs. With five pairs filled, the minimum becomes 5 and takes
    // the value up with it.
    part<QSpinBox>("MaxIntentos")->setValue(1);
    QStringList values;
    QString headings;
    ASSERT_TRUE(openDialog(2, [&](TPonXogoMemoriaW &dialog) {
        values = shown(dialog);
        headings = dialog.find<QLabel>("Label1")->text() + "|" +
                   dialog.find<QLabel>("Label4")->text();
        dialog.PalabraAceptarClick();
    }));
    // The dialog lists each card's alternative text straight after its media, whereas a row keeps
    // both at its end, so this order differs from the one given to setPair.
    EXPECT_EQ(values, (QStringList{"two", "/p/2.png", "/s/2.mp3", "", "alt a", "dos", "", "",
                                   "/s/d2.ogg", "alt b"}));
    const QString heading = editor().PanelFrases1()->cell(0, 0);
    EXPECT_FALSE(heading.isEmpty());
    // Both headings come from the grid's corner cell with a 1 or a 2 added, so the test holds in
    // whatever language the editor is shown.
    EXPECT_EQ(headings, heading + " 1|" + heading + " 2");
    EXPECT_EQ(part<QSpinBox>("MaxIntentos")->minimum(), 5);
    EXPECT_EQ(part<QSpinBox>("MaxIntentos")->value(), 5);
}

// When one card is left empty, its four fields are copied from the other on accepting. The
// alternative texts are not copied, so "a sun" stays with card A alone. With something on both
// cards nothing is copied, even between fields that the other card lacks.
TEST_F(MemoEditorTest, APairEnteredOnOneSideBecomesTwoEqualCardsWithTheirOwnAlternativeTexts)
{
    struct Case
    {
        const char *name;
        Pair typed;
        Pair stored;
    };
    const Case cases[] = {
        {"card A only", {"sun", "/p/sun.png", "", "/s/sun.ogg", "", "", "", "", "a sun", ""},
         {"sun", "/p/sun.png", "", "/s/sun.ogg", "sun", "/p/sun.png", "", "/s/sun.ogg", "a sun", ""}},
        {"card B only", {"", "", "", "", "", "", "/s/moon.mp3", "", "", "b moon"},
         {"", "", "/s/moon.mp3", "", "", "", "/s/moon.mp3", "", "", "b moon"}},
        {"both cards", {"a", "", "", "", "", "/p/b.png"}, {"a", "", "", "", "", "/p/b.png"}},
    };
    for (const Case &c : cases) {
        // Without this, the cards stored by the previous case would be in the dialog when the next
        // one opens.
        clearPairs();
        ASSERT_TRUE(openDialog(1, [&](TPonXogoMemoriaW &dialog) {
            const QString values[] = {c.typed.aText, c.typed.aPicture, c.typed.aMp3, c.typed.aOgg,
                                      c.typed.bText, c.typed.bPicture, c.typed.bMp3, c.typed.bOgg};
            const char *names[] = {"DPal1", "DIma1", "Dmp1", "Dogg1",
                                   "EPal1", "EIma1", "Emp1", "Eogg1"};
            for (int k = 0; k < 8; ++k)
                field(dialog, names[k])->setText(values[k]);
            memo(dialog, "Alttxt1")->setPlainText(c.typed.aAlt);
            memo(dialog, "Alttxt2")->setPlainText(c.typed.bAlt);
            dialog.PalabraAceptarClick();
        }));
        const Pair &s = c.stored;
        // A row holds card A in cells 0 to 3, an empty cell 4, card B in 5 to 8 and the
        // alternative texts in 9 and 10. Pair has no member for cell 4, hence the "" in the
        // middle.
        EXPECT_EQ(rowCells(1), (QStringList{s.aText, s.aPicture, s.aMp3, s.aOgg, "", s.bText,
                                            s.bPicture, s.bMp3, s.bOgg, s.aAlt, s.bAlt}))
            << c.name;
    }
}

TEST_F(MemoEditorTest, AlternativeTextsAreStoredOnOneTrimmedLine)
{
    ASSERT_TRUE(openDialog(1, [&](TPonXogoMemoriaW &dialog) {
        field(dialog, "DPal1")->setText("  as typed ");
        // Covers the three kinds of line end at once. They are removed and no space is put in
        // their place, so "red", "cat" and "on a", "mat" run together, and a text of nothing but a
        // line end becomes empty.
        memo(dialog, "Alttxt1")->setPlainText(" a red\r\ncat\non a\rmat ");
        memo(dialog, "Alttxt2")->setPlainText("\n");
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(rowCells(1)[0], "  as typed ") << "card texts are stored as typed";
    EXPECT_EQ(rowCells(1).mid(9), (QStringList{"a redcaton amat", ""}));
    // Accepting has stored the row, so the project counts as changed.
    EXPECT_EQ(shell::ProjectSaved, 0);
}

// The collected rows trace the walk: Next refused on 1, Previous staying on 1, Next to 2, Next to
// 3, then from 7 to 8, and Next staying on 8.
TEST_F(MemoEditorTest, TheArrowsStoreAndStepAndCancelKeepsWhatTheyStored)
{
    setPair(7, {"seven"});
    setPair(8, {"eight"});
    QList<int> rows;
    ASSERT_TRUE(openDialog(1, [&](TPonXogoMemoriaW &dialog) {
        // Next does nothing while all eight card fields are empty, whatever the alternative texts.
        memo(dialog, "Alttxt1")->setPlainText("only an alt");
        dialog.SpeedButton3Click();
        rows << dialog.row();
        // Previous on row 1 stores and stays.
        field(dialog, "DPal1")->setText("first");
        // This step stores the alternative text typed earlier along with the card text, which is
        // why it is found in row 1 at the end.
        dialog.SpeedButton2Click();
        rows << dialog.row();
        dialog.SpeedButton3Click();
        rows << dialog.row();
        // Typed on card B this time, to show that the copy to the other card works in that
        // direction as well when an arrow stores the row.
        field(dialog, "EPal1")->setText("second");
        dialog.SpeedButton3Click();
        rows << dialog.row();
        // Jumps near the end, so that the next step reaches row 8, the last one.
        dialog.loadRow(7);
        dialog.SpeedButton3Click();
        rows << dialog.row();
        field(dialog, "DPal1")->setText("eight, changed");
        // Next on row 8 stores and stays.
        dialog.SpeedButton3Click();
        rows << dialog.row();
        field(dialog, "DPal1")->setText("not stored");
        // Cancel drops just what was typed since the last store; the rows stored by the arrows
        // stay.
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(rows, (QList<int>{1, 1, 2, 3, 8, 8}));
    // Cell 5 is card B's text: the arrows complete a one-sided pair just as accepting does.
    EXPECT_EQ(rowCells(1).mid(0, 6), (QStringList{"first", "", "", "", "", "first"}));
    EXPECT_EQ(rowCells(1)[9], "only an alt");
    EXPECT_EQ(rowCells(2).mid(0, 6), (QStringList{"second", "", "", "", "", "second"}));
    EXPECT_EQ(rowCells(7)[0], "seven");
    EXPECT_EQ(rowCells(8)[0], "eight, changed");
    EXPECT_EQ(rowCells(8)[5], "eight, changed") << "stored as a one-sided pair";
}

TEST_F(MemoEditorTest, PickedMediaAreCopiedUnderSafeUniqueNamesAndOnlyTheFirstOfSeveralIsTaken)
{
    // Two pictures with the same name in different folders and of different colours, so that a
    // mix-up can be seen in the pixels.
    const QString photo = picture("mi foto (1).png", 40, 30, Qt::red);
    const QString other = picture("elsewhere/mi foto (1).png", 40, 30, Qt::blue);
    const QString second = picture("second.png", 40, 30);
    const QString song = file("son ñ.mp3", "ID3 one");
    const QString ogg = file("a/tone.ogg", "OggS one");
    const QString otherOgg = file("b/tone.ogg", "OggS two");
    const QString folder = shell::PickedMediaFolder() + "/";
    ASSERT_TRUE(openDialog(1, [&](TPonXogoMemoriaW &dialog) {
        // Each answer is queued before the click that opens its file dialog. This one returns two
        // files, and the field takes the first.
        scriptedDialogs().answerFiles({photo, second}, "AbreJPGpngMulti");
        dialog.find<QAbstractButton>("bDIma1")->click();
        scriptedDialogs().answerFiles({other}, "AbreJPGpngMulti");
        dialog.find<QAbstractButton>("bEIma1")->click();
        scriptedDialogs().answerFiles({song}, "AbreMp3Multi");
        dialog.find<QAbstractButton>("bDMp1")->click();
        scriptedDialogs().answerFiles({ogg}, "AbreOggMulti");
        dialog.find<QAbstractButton>("bDOgg1")->click();
        scriptedDialogs().answerFiles({otherOgg}, "AbreOggMulti");
        dialog.find<QAbstractButton>("bEOgg1")->click();
        // A cancelled pick leaves the field as it is.
        scriptedDialogs().cancelFile("AbreMp3Multi");
        dialog.find<QAbstractButton>("bEMp1")->click();
        dialog.PalabraAceptarClick();
    }));
    const QStringList cells = rowCells(1);
    // The space and both brackets each become an underscore: "mi foto (1)" turns into
    // "mi_foto__1_".
    EXPECT_EQ(cells[memo::ColCardA + memo::Picture], folder + "mi_foto__1_.png");
    EXPECT_EQ(cells[memo::ColCardB + memo::Picture], folder + "mi_foto__1_-1.png")
        << "a different picture of the same name is not replaced";
    // Here the space gives one underscore and the ñ two, three in a row.
    EXPECT_EQ(cells[memo::ColCardA + memo::Mp3], folder + "son___.mp3");
    EXPECT_EQ(cells[memo::ColCardA + memo::Ogg], folder + "tone.ogg");
    // The second tone.ogg has other contents, so it gets -1 before the extension and the first
    // stays in place, as the contents read below confirm.
    EXPECT_EQ(cells[memo::ColCardB + memo::Ogg], folder + "tone-1.ogg");
    EXPECT_EQ(cells[memo::ColCardB + memo::Mp3], "");
    EXPECT_EQ(testsupport::readAll(folder + "tone.ogg"), "OggS one");
    EXPECT_EQ(testsupport::readAll(folder + "tone-1.ogg"), "OggS two");
    // Blue shows that the numbered copy holds the second picture and not a repeat of the red one.
    EXPECT_EQ(QImage(folder + "mi_foto__1_-1.png").pixelColor(0, 0), QColor(Qt::blue));

    // Each clear button empties its own field only.
    ASSERT_TRUE(openDialog(1, [&](TPonXogoMemoriaW &dialog) {
        // Pairs each clear button with the field it empties.
        const char *clears[][2] = {{"bDQuitaIma1", "DIma1"}, {"BDQuitaMp1", "Dmp1"},
                                   {"bDQuitaOgg1", "Dogg1"}, {"bEQuitaIma1", "EIma1"},
                                   {"BEQuitaMp1", "Emp1"},   {"bEQuitaOgg1", "Eogg1"}};
        for (const auto &[button, cleared] : clears) {
            // Fills all six fields again before each click, because the previous round left one of
            // them empty.
            for (const auto &[_, name] : clears)
                field(dialog, name)->setText("x");
            dialog.find<QAbstractButton>(button)->click();
            // This compares pointers, not characters. It works because both names come from the
            // same entry of clears.
            for (const auto &[_, name] : clears)
                EXPECT_EQ(field(dialog, name)->text().isEmpty(), name == cleared) << button << name;
        }
        dialog.PalabraCancelarClick();
    }));
}

// The row is emptied where it stands and later pairs do not move up, so pairs 4 and 5 keep their
// rows. Answering no leaves both the row and the saved state as they were.
TEST_F(MemoEditorTest, DeletingAPairEmptiesItsRowInPlaceAfterAYes)
{
    for (int row = 1; row <= 5; ++row)
        setPair(row, {QStringLiteral("pair %1").arg(row), "", "", "", "", "", "", "", "alt"});
    editor().selectRow(3);
    shell::ProjectSaved = 1;
    scriptedDialogs().answerNo();
    click("PalabraBorrar1");
    EXPECT_EQ(rowCells(3)[0], "pair 3");
    EXPECT_EQ(shell::ProjectSaved, 1);
    scriptedDialogs().answerYes();
    click("PalabraBorrar1");
    // Two entries, one for the refused question and one for the accepted one, both with the same
    // text.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm),
              (QStringList(2, shell::UiText("EliminarC1"))));
    // Cells 0 to 8 are emptied, while the alternative texts in 9 and 10 are kept.
    EXPECT_EQ(rowCells(3), (QStringList{"", "", "", "", "", "", "", "", "", "alt", ""}));
    EXPECT_EQ(memo::PairRows(*m_editor), (QList<int>{1, 2, 4, 5}));
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The emptied row opens with its old alternative text.
    QStringList values;
    // Row 3 is empty but lies before the last pair in row 5, so the click opens it and not row 6,
    // which would show no alternative text.
    ASSERT_TRUE(openDialog(3, [&](TPonXogoMemoriaW &dialog) {
        values = shown(dialog);
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(values, (QStringList{"", "", "", "", "alt", "", "", "", "", ""}));
}

TEST_F(MemoEditorTest, TheLockKeepsFourToThreeRoundingHalvesToEvenWithoutGoingBack)
{
    // 200 * 3 / 4 is exactly 150, and 98 * 4 / 3 is 130.67, which goes up to 131. Neither is a
    // half; those are covered by the cases below.
    EXPECT_EQ(memo::RoundHalfEven(200, 3, 4), 150);
    EXPECT_EQ(memo::RoundHalfEven(98, 4, 3), 131);
    auto *width = part<QSpinBox>("anchoIma");
    auto *height = part<QSpinBox>("altoIma");
    auto *lock = part<QCheckBox>("Propo");
    // The author's hand leaves a field for another.
    auto leave = [&] {
        for (QSpinBox *spin : {width, height}) {
            QFocusEvent out(QEvent::FocusOut);
            QCoreApplication::sendEvent(spin, &out);
        }
    };
    // Typed by the author, as the keys reach the field.
    auto type = [&](QSpinBox *spin, int value) {
        leave();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
    };
    struct Case
    {
        bool locked;
        QSpinBox *typed;
        int value;
        int width, height;
    };
    // Halves go to the even number: 202 gives 151.5 and so 152, 198 gives 148.5 and so 148, 102
    // gives 76.5 and so 76. A height of 600 asks for a width of 800, which stops at 400, and the
    // height is not worked out again from it. The last case needs that 600 still in place, so the
    // order matters.
    const Case cases[] = {
        {true, width, 200, 200, 150},  {true, height, 98, 131, 98},
        {true, width, 202, 202, 152},  {true, width, 198, 198, 148},
        {true, width, 102, 102, 76},   {true, height, 240, 320, 240},
        {true, height, 600, 400, 600}, {false, width, 250, 250, 600},
    };
    for (const Case &c : cases) {
        lock->setChecked(c.locked);
        shell::ProjectSaved = 1;
        type(c.typed, c.value);
        EXPECT_EQ(std::pair(width->value(), height->value()), std::pair(c.width, c.height))
            << c.value << (c.typed == width ? " wide" : " high");
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    // A step of the arrow keys moves the other field too.
    lock->setChecked(true);
    width->setValue(200);
    height->setValue(150);
    QTest::keyClick(width, Qt::Key_Up);
    // 201 * 3 / 4 is 150.75, which rounds to 151.
    EXPECT_EQ(std::pair(width->value(), height->value()), std::pair(201, 151));
    // Values set by code (a project restored, the other field) leave the lock alone; the
    // author's hand has left the fields.
    leave();
    shell::ProjectSaved = 1;
    // The lock is still on, yet 300 x 100 must stand. If code could trigger it, restoring one
    // field would overwrite the other.
    width->setValue(300);
    height->setValue(100);
    EXPECT_EQ(std::pair(width->value(), height->value()), std::pair(300, 100));
    EXPECT_EQ(shell::ProjectSaved, 1);
    // The picture of the lock shows exactly while it is on.
    lock->click();
    // The first click turned the lock off. isVisibleTo asks whether the part would show if the
    // editor did, so the editor need not be on screen.
    EXPECT_FALSE(part<QWidget>("Candado")->isVisibleTo(m_editor));
    lock->click();
    for (const char *name : {"Candado", "Candado1", "Candado2"})
        EXPECT_TRUE(part<QWidget>(name)->isVisibleTo(m_editor)) << name;
}

TEST_F(MemoEditorTest, TheCardSampleTakesTheChosenCorners)
{
    auto *sample = part<formkit::Shape>("ShapeImaxe");
    EXPECT_EQ(sample->form(), formkit::Shape::Form::RoundRect);
    part<QAbstractButton>("esquinaRecta")->click();
    EXPECT_EQ(sample->form(), formkit::Shape::Form::Rectangle);
    // Choosing one corner button makes the other flat, so the flat one is the one not chosen.
    EXPECT_TRUE(part<formkit::SpeedButton>("esquinaCurva")->isFlat());
    part<QAbstractButton>("esquinaCurva")->click();
    EXPECT_EQ(sample->form(), formkit::Shape::Form::RoundRect);
}

TEST_F(MemoEditorTest, ASaveListsTheStatementTheSoundsAndEachRowsMediaUnderTheirKeys)
{
    setText("felicitacionAudioMP3", file("ok.mp3", "1"));
    setText("enunciadoOgg", file("enu.ogg", "2"));
    setPair(2, {"", file("a.png", "3"), file("a.mp3", "4"), "", "", file("b.png", "5"), "",
                file("b.ogg", "6")});
    // Uses a.png again, the same file as in row 2; the archive must list it once.
    setPair(5, {"", file("a.png", "3"), "", "", "", file("c.png", "7")});
    const QString project = m_outside.path() + "/memory.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    memo::SaveProjectMedia(*m_editor, QString());
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    QStringList entries = testsupport::zipEntries(project);
    // Sorted because this test is about which entries exist, not about their order.
    entries.sort();
    // The key between the # signs tells the kind: pictures, MP3 and OGG of the cards, and one
    // shared key for the success and statement sounds.
    EXPECT_EQ(entries, (QStringList{"#memoIma#a.png", "#memoIma#b.png", "#memoIma#c.png",
                                    "#memoMp3#a.mp3", "#memoOgg#b.ogg", "#memoSon#enu.ogg",
                                    "#memoSon#ok.mp3", "enunciado.rtf", "parametros.cfg"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(MemoEditorTest, AProjectComesBackWithEveryValueAndItsMediaFromTheArchive)
{
    // Marks that a stored format might use as separators, together with quotes and accented
    // letters, go through the card texts, a message and the statement.
    const QString odd = QStringLiteral("# @ { } % $ ~ | \\ \"q\" ñandú ção");
    setPair(1, {odd, picture("p1.png", 20, 15), sound("a1.mp3"), sound("a1.ogg"), "B " + odd,
                picture("p2.png", 20, 15, Qt::red), "", "", "alt " + odd, "}{"});
    const QString only = sound("only.mp3");
    // The same sound on both cards and nothing else: a pair may be made of media alone, and both
    // cells must lead to the file after reopening.
    setPair(4, {"", "", only, "", "", "", only});
    // 300 x 100 is not 4 : 3. If restoring applied the lock, the height would come back as 225.
    part<QSpinBox>("anchoIma")->setValue(300);
    part<QSpinBox>("altoIma")->setValue(100);
    part<QCheckBox>("Propo")->setChecked(false);
    part<QSpinBox>("RetardoSegundos")->setValue(7);
    part<QSpinBox>("tamaTexto")->setValue(22);
    part<QSpinBox>("acertosPuntos")->setValue(9);
    part<QAbstractButton>("esquinaRecta")->click();
    part<QAbstractButton>("Ima_degradadoLineal")->click();
    part<QCheckBox>("SombraIma")->setChecked(false);
    setText("FonteActividade", "Georgia, serif");
    setText("MensaxeIntentos", odd);
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Find " + odd);

    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    // Both rows in one list of plain cells, so that media and text cells can be told apart by
    // their path below.
    const QStringList rows = rowCells(1) + rowCells(4);
    const QString project = m_outside.path() + "/memory.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    memo::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    editor().show();
    EXPECT_EQ(shell::ProjectSaved, 1) << "opening and showing leave the project saved";
    QStringList after = rowCells(1) + rowCells(4);
    // Media cells now point into the unpacked project, under their own names.
    for (int k = 0; k < rows.size(); ++k) {
        // Cells that pointed into the outside folder are the media. Once name and contents are
        // found equal, the old path is put back, so that the comparison of the whole lists then
        // covers the remaining cells.
        if (rows[k].startsWith(m_outside.path())) {
            EXPECT_EQ(QFileInfo(after[k]).fileName(), QFileInfo(rows[k]).fileName());
            EXPECT_EQ(testsupport::readAll(after[k]), testsupport::readAll(rows[k]));
            after[k] = rows[k];
        }
    }
    EXPECT_EQ(after, rows);
    EXPECT_EQ(part<QSpinBox>("anchoIma")->value(), 300) << "an unlocked size is restored as it was";
    EXPECT_EQ(part<QSpinBox>("altoIma")->value(), 100);
    EXPECT_EQ(part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->toPlainText(), "Find " + odd);
    for (const auto &component : m_editor->components()) {
        // The grid is skipped because its media paths have changed, and its two filled rows were
        // compared above.
        if (!before.contains(component.name) || component.name == "PanelFrases1")
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
}

} // namespace
