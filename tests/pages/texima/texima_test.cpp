// The book editor and its page dialog: pages moved and deleted with their
// items, a page accepted (its text file, record and summary), the tag items
// stepped through and deleted with their tags renumbered in the text, a
// cancel after a deletion, full tables refused, the menu entries reordered,
// and a saved book reopened as it was.

#include "pages/texima/texima_page.h"
#include "project/project_writer.h"
#include "shell/globals.h"
#include "texima_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace teximatest;

// RemoveTagNumber drops the tags numbered n and lowers n+1 up to highest by one, in rising order.
// In the first case S2 goes, then S3 becomes S2, then S4 becomes S3; in falling order S4 would
// first become S3 and both would end as S2.
TEST(TexImaText, TagsAreRemovedAndRenumberedWholeAndInRisingOrder)
{
    using pages::texima::RemoveTagNumber;
    struct Case
    {
        const char *text;
        TagKind kind;
        // n is the number deleted and highest the last number to shift. In the last case n is 1
        // and highest is 2, so C2 becomes C1 while C5 stays.
        int n, highest;
        const char *expected;
    } cases[] = {
        {"a [*S1] b [*S2] c [*S3] d [*S4] e", TagKind::Sound, 2, 4, "a [*S1] b  c [*S2] d [*S3] e"},
        // "[*1]" never matches inside "[*10]"; other kinds stay.
        {"[*1] [*10] [*S1] [*E1] [*2]", TagKind::Image, 1, 2, " [*10] [*S1] [*E1] [*1]"},
        // Both tags of a pair go, the words between stay; the next pair moves down.
        {"x [*L1]one[*/L1] y [*L2]two[*/L2]", TagKind::Link, 1, 2, "x one y [*L1]two[*/L1]"},
        // A tag cut by a line end of the source is left alone; the same tag twice goes twice.
        {"[*TT\n1] [*TT1]a[*/TT1] [*TT1]", TagKind::Tooltip, 1, 1, "[*TT\n1] a "},
        // A number above the highest item is not renumbered.
        {"[*C2] [*C5]", TagKind::Columns, 1, 2, "[*C1] [*C5]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemoveTagNumber(QString::fromUtf8(c.text), c.kind, c.n, c.highest), QString::fromUtf8(c.expected))
            << c.text;
}

// The text is trimmed first. A text of fifty characters is already shortened, to 40 + 3 + 10. A
// line break ends the head early, so "First" stands alone before the dots, while the tail is still
// the last ten characters of the whole trimmed text, "e very end". Line ends written as #10 and
// #13 and a lone # are dropped.
TEST(TexImaText, TheSummaryTakesTheFirstFortyAndTheLastTenCharacters)
{
    const QString fifty = QStringLiteral("abcdefghij").repeated(5);
    struct Case
    {
        QString text, summary;
    } cases[] = {
        {QStringLiteral("  Short line  "), QStringLiteral("Short line")},
        {fifty, fifty.left(40) + QStringLiteral("...") + fifty.right(10)},
        {QStringLiteral("First\nmiddle\n the very end "), QStringLiteral("First...e very end")},
        {QStringLiteral("a#10b#13c#d"), QStringLiteral("abcd")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pages::texima::PageSummary(c.text), c.summary) << qPrintable(c.text);
}

// Row 0 is the heading in these grids, so 50 rows hold 49 pages and the last place is numbered 49.
TEST_F(TexImaTest, ANewBookShowsFortyNineNumberedPlacesAndHeadedGrids)
{
    editor().FormShow();
    EXPECT_EQ(grid("TablaPaxinas").rowCount(), 50);
    EXPECT_EQ(grid("TablaPaxinas").cell(0, 49), "49");
    // Every grid's heading row is filled, so compacting never moves an item into it.
    for (const char *name : {"DBCarpetas", "DBColumnas", "DBImaxes", "DBMenu"})
        EXPECT_EQ(grid(name).cell(0, 0), "0") << name;
    EXPECT_EQ(grid("DBImaxes").rowCount(), 200);
    EXPECT_EQ(grid("DBImaxes").colCount(), 12);

    // The line height follows the text size only, and only upwards.
    typeValue(QStringLiteral("tamaTexto"), 30);
    // A text size of 30 raises the line height to 32. The 60 typed into tamaFontePe next leaves it
    // at 32, which shows that this field does not drive it.
    EXPECT_EQ(part<QSpinBox>("espacioLineas")->value(), 32);
    typeValue(QStringLiteral("tamaFontePe"), 60);
    EXPECT_EQ(part<QSpinBox>("espacioLineas")->value(), 32);
    // One frame line, or the sides one by one.
    editor().show();
    // isHidden reads the widget's own hidden flag, so the answer does not depend on whether its
    // parents are visible at that moment.
    EXPECT_TRUE(part<QWidget>("cLineaDer")->isHidden());
    part<QCheckBox>("HaiBordo")->setChecked(false);
    EXPECT_FALSE(part<QWidget>("cLineaDer")->isHidden());
    EXPECT_FALSE(part<QWidget>("radius3")->isHidden());
    // Switching the lower line off takes its colour and radius3 with it, while radius2 stays.
    part<QCheckBox>("cLineaAbai")->setChecked(false);
    EXPECT_TRUE(part<QWidget>("radius3")->isHidden());
    EXPECT_TRUE(part<QWidget>("AbaixoCor")->isHidden());
    EXPECT_FALSE(part<QWidget>("radius2")->isHidden());
}

// In the item grids column 0 is the page and column 1 the item's number within that page. Moving
// or deleting a page therefore has to rewrite column 0 in each of these grids, or items would end
// up on another page.
TEST_F(TexImaTest, PagesMoveAndAreDeletedWithTheirItems)
{
    for (int n = 1; n <= 4; ++n)
        writePage(n, QStringLiteral("P%1").arg(n), QStringLiteral("text %1").arg(n));
    // Items of pages 2 and 3 in mixed rows, a folder and a column block of page 4.
    putItem("DBImaxes", 1, {"3", "1", "/a.png"});
    putItem("DBImaxes", 2, {"2", "1", "/b.png"});
    putItem("DBImaxes", 3, {"3", "2", "/c.png"});
    putItem("DBCarpetas", 1, {"2", "1", "/site2/index.html"});
    putItem("DBCarpetas", 2, {"4", "1", "/site4/index.html"});
    putItem("DBColumnas", 1, {"4", "1", "3"});
    const QStringList before = snapshot();

    // Requests that must change nothing: the first page up, the last place down, the last filled
    // page (4) down into an empty place, and the empty place 6 up.
    struct Move
    {
        int row;
        bool up;
        bool moves;
    } nothing[] = {{1, true, false}, {49, false, false}, {4, false, false}, {6, true, false}};
    for (const Move &m : nothing) {
        editor().selectPage(m.row);
        // SpeedButton2 moves the selected page up and SpeedButton8 moves it down.
        m.up ? editor().SpeedButton2Click() : editor().SpeedButton8Click();
        EXPECT_EQ(snapshot(), before) << m.row;
    }

    editor().selectPage(3);
    editor().SpeedButton2Click();
    EXPECT_EQ(editor().selectedPage(), 2);
    EXPECT_EQ(grid("TablaPaxinas").cell(1, 2), "P3");
    // Pages 2 and 3 trade numbers in column 0 only: the rows keep their order, and the item
    // numbers in column 1 stay as they were.
    EXPECT_EQ(items("DBImaxes"), (QStringList{"2:1:/a.png", "3:1:/b.png", "2:2:/c.png"}));
    EXPECT_EQ(items("DBCarpetas"), (QStringList{"3:1:/site2/index.html", "4:1:/site4/index.html"}));
    // The text files keep their paths; only the places change.
    EXPECT_TRUE(grid("DBPaxinas").cell(0, 2).endsWith(QStringLiteral("/3.rtf")));
    // The selection followed the page to place 2, so this click takes the same page down again and
    // must restore the full starting state.
    editor().SpeedButton8Click();
    EXPECT_EQ(snapshot(), before);

    // Deleting page 2: the later pages and their items move up, no gaps, no item in row 0.
    editor().selectPage(2);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    scriptedDialogs().answerConfirm(true);
    editor().SpeedButton6Click();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm).last(),
              shell::UiText(QStringLiteral("MBorraT")) + QStringLiteral(" 2.-P2?"));
    EXPECT_EQ(grid("TablaPaxinas").cell(1, 2), "P3");
    EXPECT_EQ(grid("TablaPaxinas").cell(1, 3), "P4");
    EXPECT_EQ(grid("TablaPaxinas").cell(1, 4), "");
    EXPECT_EQ(grid("DBPaxinas").cell(0, 4), "");
    // The picture /b.png goes with page 2 and its row is closed up. The two pictures of page 3 now
    // belong to page 2, and the folder and columns of page 4 belong to page 3.
    EXPECT_EQ(items("DBImaxes"), (QStringList{"2:1:/a.png", "2:2:/c.png"}));
    EXPECT_EQ(items("DBCarpetas"), QStringList{"3:1:/site4/index.html"});
    EXPECT_EQ(items("DBColumnas"), QStringList{"3:1:3"});
    EXPECT_EQ(grid("DBCarpetas").cell(0, 0), "0");
    // Place 2 stays selected and now holds P3, so the refused deletion below concerns that page.
    EXPECT_EQ(editor().selectedPage(), 2);

    // No leaves everything.
    const QStringList kept = snapshot();
    scriptedDialogs().answerConfirm(false);
    editor().SpeedButton6Click();
    EXPECT_EQ(snapshot(), kept);
}

TEST_F(TexImaTest, AcceptingAPageWritesItsFileRecordSummaryAndReadingAids)
{
    writePage(1, QStringLiteral("One"), QStringLiteral("first"));
    // Page 3 after moves may find "3.rtf" taken: the next free name follows.
    grid("DBPaxinas").setCell(0, 5, shell::ProgramFolder + QStringLiteral("Temp/3.rtf"));
    // The names are taken by being recorded in the table; the test writes neither file. Page 3
    // tries 3.rtf, then 3b.rtf, and settles on 3bb.rtf, one more "b" for each clash.
    grid("DBPaxinas").setCell(0, 6, shell::ProgramFolder + QStringLiteral("Temp/3b.rtf"));
    writePage(3, QStringLiteral("Three"), QStringLiteral("Line one\nsecond line of the page"), [](Dialog &dialog) {
        dialog.find<QRadioButton>(QStringLiteral("Al1"))->setChecked(true);
        dialog.find<QCheckBox>(QStringLiteral("ponNegrita"))->setChecked(false);
        for (const char *aid : {"b_accaudio", "b_acc"})
            dialog.find<QCheckBox>(QString::fromLatin1(aid))->setChecked(true);
    });
    EXPECT_TRUE(grid("DBPaxinas").cell(0, 3).endsWith(QStringLiteral("/Temp/3bb.rtf")));
    EXPECT_TRUE(QFile::exists(grid("DBPaxinas").cell(0, 3)));
    EXPECT_EQ((QStringList{grid("DBPaxinas").cell(1, 3), grid("DBPaxinas").cell(2, 3), grid("DBPaxinas").cell(3, 3),
                           grid("DBPaxinas").cell(4, 3)}),
              (QStringList{"1", "1", "0", "1"}));
    EXPECT_EQ(grid("TablaPaxinas").cell(1, 3), "Three");
    EXPECT_EQ(grid("TablaPaxinas").cell(2, 3), "Line one...f the page");
    QStringList aids;
    for (int column = 0; column < 5; ++column)
        aids << grid("DBAccesibilidade").cell(column, 3);
    // The two aids ticked above give the two ones. An aid that is not ticked is stored as "0", not
    // as an empty cell.
    EXPECT_EQ(aids, (QStringList{"1", "0", "0", "0", "1"}));

    // Opened again, the page shows what was stored, and three accepts keep the text.
    for (int cycle = 0; cycle < 3; ++cycle)
        ASSERT_TRUE(openPage(3, [&](Dialog &dialog) {
            // Each cycle loads what the previous one saved, so a line break gained or lost in a
            // single save would show up in the next comparison.
            EXPECT_EQ(plainText(dialog), "Line one\nsecond line of the page") << cycle;
            EXPECT_TRUE(dialog.find<QRadioButton>(QStringLiteral("Al1"))->isChecked());
            EXPECT_FALSE(dialog.find<QCheckBox>(QStringLiteral("ponNegrita"))->isChecked());
            EXPECT_TRUE(dialog.find<QCheckBox>(QStringLiteral("b_acc"))->isChecked());
            formkit::guarded([&] { dialog.PalabraAceptarClick(); });
        }));

    // A shorter text leaves nothing of the longer one; cancelling keeps the file.
    writePage(3, QStringLiteral("Three"), QStringLiteral("x"));
    ASSERT_TRUE(openPage(3, [&](Dialog &dialog) {
        EXPECT_EQ(plainText(dialog), "x");
        // The change lives only in the memo. PalabraCancelarClick must not write it, and the next
        // opening proves that by reading "x" from the file again.
        dialog.MemoFrame()->RichEnunciado->setPlainText(QStringLiteral("dropped"));
        dialog.PalabraCancelarClick();
    }));
    ASSERT_TRUE(openPage(3, [&](Dialog &dialog) {
        EXPECT_EQ(plainText(dialog), "x");
        dialog.PalabraCancelarClick();
    }));
}

// What the fields of each kind hold for one item, and how to fill them.
struct KindCase
{
    TagKind kind;
    // Types one item into the fields of its kind, as a user would before stepping on.
    std::function<void(Dialog &)> fill;
    // Null for the columns kind, where the test asks hasContent instead of comparing a text.
    const char *shownField; // a field that shows the item again
    QString shown;
    // Differs from shown where the value is encoded for storage. It is empty for the sound because
    // the case fills only the ogg field, and column 2 holds the mp3 path.
    QString stored; // column 2 as stored
};

// Some values are picked for their conversions. "#" is stored as %23 and shown as "#" again, outer
// spaces are trimmed, and a quote and a backslash must pass unchanged.
std::vector<KindCase> kindCases()
{
    using T = TexImaTest;
    return {
        {TagKind::Image, [](Dialog &d) { T::set(d, "Ima1", "/p/one.png"); }, "Ima1", "/p/one.png", "/p/one.png"},
        {TagKind::Sound, [](Dialog &d) { T::set(d, "oggText", "/s/a.ogg"); }, "oggText", "/s/a.ogg", ""},
        {TagKind::Video, [](Dialog &d) { T::set(d, "mp4", "/v/a.mp4"); }, "mp4", "/v/a.mp4", "/v/a.mp4"},
        {TagKind::Link, [](Dialog &d) { T::set(d, "urlText", "https://x.org/a#b"); }, "urlText", "https://x.org/a#b",
         "https://x.org/a%23b"},
        {TagKind::Embed, [](Dialog &d) { T::set(d, "EmbedText", "  <i>#</i>  "); }, "EmbedText", "<i>#</i>",
         "<i>%23</i>"},
        {TagKind::Folder, [](Dialog &d) { T::set(d, "EditFolder", "/f/site/index.html"); }, "EditFolder",
         "/f/site/index.html", "/f/site/index.html"},
        {TagKind::Columns,
         [](Dialog &d) {
             // A column block has no text to type: its content is the tick together with the
             // number, of which column 2 keeps the 3.
             d.find<QCheckBox>(QStringLiteral("_00LabelColumnas"))->setChecked(true);
             d.find<QSpinBox>(QStringLiteral("numColu"))->setValue(3);
         },
         nullptr, "", "3"},
        {TagKind::Tooltip, [](Dialog &d) { T::set(d, "TextToolTip", " it's a\\b "); }, "TextToolTip", "it's a\\b",
         "it's a\\b"},
    };
}

// stepForward stores the item shown and moves to the next number; stepBack loads the earlier item
// again from the grid. One dialog serves each kind in turn, so the kinds must also keep separate
// current numbers.
TEST_F(TexImaTest, EveryKindStepsOnlyPastAnItemWithContentAndShowsItAgain)
{
    ASSERT_TRUE(openPage(2, [&](Dialog &dialog) {
        for (const KindCase &c : kindCases()) {
            const char *name = pages::texima::InfoOf(c.kind).grid;
            dialog.stepBack(c.kind); // on 1: nothing
            dialog.stepForward(c.kind); // no content: nothing
            EXPECT_EQ(dialog.current(c.kind), 1) << name;
            EXPECT_EQ(items(name), QStringList()) << name;
            c.fill(dialog);
            dialog.stepForward(c.kind);
            EXPECT_EQ(dialog.current(c.kind), 2) << name;
            EXPECT_EQ(items(name), QStringList{QStringLiteral("2:1:") + c.stored}) << name;
            // Number 2 has nothing stored yet, so its fields must come up empty and not repeat
            // item 1.
            EXPECT_FALSE(dialog.hasContent(c.kind)) << name;
            dialog.stepBack(c.kind);
            EXPECT_EQ(dialog.current(c.kind), 1) << name;
            if (c.shownField)
                EXPECT_EQ(get(dialog, c.shownField), c.shown) << name;
            else
                EXPECT_TRUE(dialog.hasContent(c.kind)) << name;
        }
        // The closing tag shown for a link follows its current number, which is 1 again after the
        // step back.
        EXPECT_EQ(get(dialog, "LabelLigazonFin"), "[*/L1]");
        dialog.PalabraCancelarClick();
    }));
    // Stored by the steps, the items stay after a cancel.
    EXPECT_EQ(items("DBSons").size(), 1);
}

// The sounds of page 2 lie in rows 2 to 5 but are numbered 1 to 4. A deletion that confused the
// row with the number, or ignored the page, would hit the wrong sound.
TEST_F(TexImaTest, DeletingASoundRenumbersTheTableAndTheTextOfItsPageOnly)
{
    putItem("DBSons", 1, {"1", "1", "/p1.mp3", "", "1"});
    for (int n = 1; n <= 4; ++n)
        putItem("DBSons", n + 1, {"2", QString::number(n), QStringLiteral("/s%1.mp3").arg(n), "", "1"});
    QString text;
    ASSERT_TRUE(openPage(2, [&](Dialog &dialog) {
        dialog.MemoFrame()->RichEnunciado->setPlainText(QStringLiteral("a [*S1] b [*S2] c [*S3] d [*S4] e"));
        // The dialog starts on item 1 of its own page, in row 2 here, and not on the first row of
        // the grid.
        EXPECT_EQ(get(dialog, "mp3Text"), "/s1.mp3");
        dialog.stepForward(TagKind::Sound);
        // The current item is deleted, here number 2 with /s2.mp3. The next one moves down into
        // its number, so the dialog stays on 2 and shows /s3.mp3.
        formkit::guarded([&] { dialog.DeleteTagEntry(TagKind::Sound); });
        text = plainText(dialog);
        EXPECT_EQ(get(dialog, "mp3Text"), "/s3.mp3");
        EXPECT_EQ(get(dialog, "LabelSon"), "[*S2]");
        formkit::guarded([&] { dialog.PalabraAceptarClick(); });
    }));
    EXPECT_EQ(text, "a [*S1] b  c [*S2] d [*S3] e");
    EXPECT_EQ(items("DBSons"), (QStringList{"1:1:/p1.mp3", "2:1:/s1.mp3", "2:2:/s3.mp3", "2:3:/s4.mp3"}));
}

TEST_F(TexImaTest, DeletingALinkMovesTheNextPairDownAndACancelPutsTheTablesBack)
{
    writePage(1, QStringLiteral("L"), QStringLiteral("see [*L1]one[*/L1] and [*L2]two[*/L2]"));
    putItem("DBLigazons", 1, {"1", "1", "https://one.org/", "One"});
    putItem("DBLigazons", 2, {"1", "2", "https://two.org/%23x", "Two"});
    putItem("DBSons", 1, {"1", "1", "/s.mp3", "", "0"});
    const QStringList before = snapshot();
    ASSERT_TRUE(openPage(1, [&](Dialog &dialog) {
        // The step writes the sound back with the values it already had, so the snapshot can still
        // be compared whole after the cancel.
        dialog.stepForward(TagKind::Sound); // stored before the deletion: stays
        formkit::guarded([&] { dialog.DeleteTagEntry(TagKind::Link); });
        EXPECT_EQ(plainText(dialog), "see one and [*L1]two[*/L1]");
        // The stored %23 is shown as "#" in the field, while the table keeps the encoded form.
        EXPECT_EQ(get(dialog, "urlText"), "https://two.org/#x");
        EXPECT_EQ(get(dialog, "AltUrl"), "Two");
        EXPECT_EQ(items("DBLigazons"), QStringList{"1:1:https://two.org/%23x"});
        // Cancelling drops the renumbered text, so the deletion in the table has to be undone with
        // it. Otherwise [*L1] in the file would lead to the second address and [*L2] to no row at
        // all.
        dialog.PalabraCancelarClick();
    }));
    // The page's file keeps both links, so the table does too.
    EXPECT_EQ(snapshot(), before);
    // The same deletion, this time accepted: the table and the page's file change together, so the
    // reopened text has one pair left, numbered 1.
    ASSERT_TRUE(openPage(1, [&](Dialog &dialog) {
        formkit::guarded([&] { dialog.DeleteTagEntry(TagKind::Link); });
        formkit::guarded([&] { dialog.PalabraAceptarClick(); });
    }));
    EXPECT_EQ(items("DBLigazons"), QStringList{"1:1:https://two.org/%23x"});
    ASSERT_TRUE(openPage(1, [&](Dialog &dialog) {
        EXPECT_EQ(plainText(dialog), "see one and [*L1]two[*/L1]");
        dialog.PalabraCancelarClick();
    }));
}

TEST_F(TexImaTest, AFullTableRefusesANewItemAndOverwritesNothing)
{
    // Rows 1 to 199 fill all the places below the heading of a grid of 200 rows. They belong to
    // page 5, so page 1 starts without a tooltip of its own.
    for (int row = 1; row < 200; ++row)
        putItem("DBTooltips", row, {"5", QString::number(row), QStringLiteral("tip %1").arg(row)});
    const QStringList before = snapshot();
    ASSERT_TRUE(openPage(1, [&](Dialog &dialog) {
        set(dialog, "TextToolTip", QStringLiteral("one more"));
        dialog.MemoFrame()->RichEnunciado->setPlainText(QStringLiteral("text"));
        formkit::guarded([&] { dialog.stepForward(TagKind::Tooltip); });
        // The refused step must not advance, or the typed tip would be lost from the fields.
        EXPECT_EQ(dialog.current(TagKind::Tooltip), 1);
        formkit::guarded([&] { dialog.PalabraAceptarClick(); });
        // Accepting also has to store the pending tooltip. As that fails, the dialog stays open
        // without a result, and the test has to cancel to leave it.
        EXPECT_FALSE(dialog.closeResult().has_value());
        dialog.PalabraCancelarClick();
    }));
    // One error comes from the step and one from the accept. Neither may leave a trace in the
    // tables.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList(2, shell::UiText(QStringLiteral("TexImaChea"))));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TexImaTest, MenuEntriesAreStoredMovedAndDeletedInTheirPageOnly)
{
    // The other page's entry also has the number 2, so that a move or deletion going by the number
    // alone would show.
    putItem("DBMenu", 1, {"2", "2", "Other page", "0", "https://other.org/", "", "0", "800", "600"});
    ASSERT_TRUE(openPage(1, [&](Dialog &dialog) {
        for (const char *label : {"A", "B", "C"}) {
            set(dialog, "EtiquetaEdit", QString::fromLatin1(label));
            set(dialog, "EditURL", QStringLiteral("https://x.org/%1#top").arg(QLatin1String(label)));
            // Accepting an entry stores it and moves on to the next number, so after A, B and C
            // the index is 4.
            dialog.AceptarMenuClick();
        }
        // Nothing to store: both refusals are shown.
        dialog.AceptarMenuClick();
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 2);
        EXPECT_EQ(get(dialog, "IndexMenu"), "4");
        auto &labels = *dialog.find<formkit::StringGrid>(QStringLiteral("Etiquetas"));
        // setCurrentCell takes the row first, while cell takes the column first; this selects row
        // 3, entry C.
        labels.setCurrentCell(3, 0);
        dialog.EtiquetasClick();
        // C goes from 3 to 2 and B takes its place. The fields stay with the moved entry, so the
        // deletion below concerns C at its new number.
        dialog.SpeedButton2Click();
        EXPECT_EQ((QStringList{labels.cell(1, 1), labels.cell(1, 2), labels.cell(1, 3)}),
                  (QStringList{"A", "C", "B"}));
        EXPECT_EQ(get(dialog, "EtiquetaEdit"), "C");
        EXPECT_EQ(get(dialog, "EditURL"), "https://x.org/C#top");
        scriptedDialogs().answerConfirm(true);
        dialog.SpeedButton7Click(); // entry 2, "C"
        EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm).last(),
                  shell::UiText(QStringLiteral("MBorraT")) + QStringLiteral(" 2.- C"));
        // B closes the gap left by C and the third row is emptied.
        EXPECT_EQ((QStringList{labels.cell(1, 1), labels.cell(1, 2), labels.cell(1, 3)}),
                  (QStringList{"A", "B", ""}));
        dialog.PalabraCancelarClick();
    }));
    // Entries stay after a cancel; the other page's entry 2 is untouched.
    QStringList menu;
    // The rows are joined by hand because a menu entry keeps its address in column 4, and that has
    // to be compared as well as the label.
    for (int row = 1; row < grid("DBMenu").rowCount(); ++row)
        if (!grid("DBMenu").cell(0, row).isEmpty())
            menu << grid("DBMenu").cell(0, row) + QLatin1Char(':') + grid("DBMenu").cell(1, row) +
                        QLatin1Char(':') + grid("DBMenu").cell(2, row) + QLatin1Char(':') +
                        grid("DBMenu").cell(4, row);
    EXPECT_EQ(menu, (QStringList{"2:2:Other page:https://other.org/", "1:1:A:https://x.org/A%23top",
                                 "1:2:B:https://x.org/B%23top"}));
}

// A menu entry typed and left by a click on another entry keeps what was typed, as its ✔ would;
// one that cannot be stored keeps its entry chosen, with the reasons told.
TEST_F(TexImaTest, AMenuEntryLeftByAClickOnAnotherKeepsWhatWasTyped)
{
    // Real mouse and key events are used here instead of calling EtiquetasClick, because the test
    // is about what happens when an entry is left.
    ASSERT_TRUE(openPage(1, [&](Dialog &dialog) {
        auto &labels = *dialog.find<formkit::StringGrid>(QStringLiteral("Etiquetas"));
        // The dialog is shown and its events are processed first so that the grid has its layout;
        // clickEntry takes the position of the click from it.
        dialog.show();
        QCoreApplication::processEvents();
        const auto clickEntry = [&](int row) {
            // visualRect is given in the viewport's coordinates, so the click goes to the viewport
            // and not to the grid itself.
            QTest::mouseClick(labels.viewport(), Qt::LeftButton, {},
                              labels.visualRect(labels.model()->index(row, 1)).center());
            QCoreApplication::processEvents();
        };
        const auto typeInto = [&](const char *name, const QString &keys) {
            auto *field = dialog.find<QLineEdit>(QString::fromLatin1(name));
            field->setFocus();
            // The keys add to whatever the field holds, so typeInto relies on the field being
            // empty.
            QTest::keyClicks(field, keys);
        };
        typeInto("EtiquetaEdit", "Sea");
        typeInto("EditURL", "https://sea.org/");
        // Entry 1 is complete and is stored by the click. Entry 2 then opens with empty fields
        // although nothing has been stored for it.
        clickEntry(2);
        EXPECT_EQ(labels.cell(1, 1), "Sea");
        EXPECT_EQ(get(dialog, "IndexMenu"), "2");
        EXPECT_EQ(get(dialog, "EtiquetaEdit"), "");
        // An entry with a label and no address is refused and stays chosen.
        typeInto("EtiquetaEdit", "Sky");
        clickEntry(1);
        EXPECT_EQ(get(dialog, "IndexMenu"), "2");
        EXPECT_EQ(get(dialog, "EtiquetaEdit"), "Sky");
        // Only the address is missing, so there is one error, against two for an entry with
        // neither label nor address.
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
        dialog.hide();
        dialog.PalabraCancelarClick();
    }));
    // "Sky" was refused and never reached the table, while "Sea" was stored by the click and
    // survives the cancel.
    EXPECT_EQ(items("DBMenu"), QStringList{"1:1:Sea"});
    EXPECT_EQ(grid("DBMenu").cell(4, 1), "https://sea.org/");
}

TEST_F(TexImaTest, ASavedBookReopensWithEveryValueAndItsPagesText)
{
    const QString picture = this->picture("photo.png", 300, 200);
    // The text mixes a picture tag with characters such as "#", "@" and "%", which must come back
    // from the saved book unchanged.
    writePage(1, QStringLiteral("Uno"), QStringLiteral("Hello [*1] #@}{%"), [&](Dialog &dialog) {
        formkit::guarded([&] { dialog.PickPicture(picture); });
        set(dialog, "PeImaxe", QStringLiteral("line one\nline two"));
        set(dialog, "TxtAlt", QStringLiteral("alt one\nalt two"));
    });
    writePage(2, QStringLiteral("Dos"), QStringLiteral("Second"));
    // A line break in the caption is stored as " ~ ", which can be turned back into two lines. In
    // the alternative text it becomes a plain space, so after reopening that text stays on one
    // line.
    EXPECT_EQ(grid("DBImaxes").cell(9, 1), "line one ~ line two");
    EXPECT_EQ(grid("DBImaxes").cell(10, 1), "alt one alt two");
    EXPECT_EQ(grid("DBImaxes").cell(3, 1), "300");
    const QString path = outside(QStringLiteral("book.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::texima::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(QFile::exists(path));
    // Both grids named here hold file paths, so the checks below look for the picture's file and
    // read the page's text instead of comparing paths.
    ASSERT_TRUE(reopenWithSameValues(path, {QStringLiteral("DBPaxinas"), QStringLiteral("DBImaxes")}));
    EXPECT_EQ(grid("TablaPaxinas").cell(1, 2), "Dos");
    EXPECT_TRUE(QFile::exists(grid("DBImaxes").cell(2, 1)));
    ASSERT_TRUE(openPage(1, [&](Dialog &dialog) {
        EXPECT_EQ(plainText(dialog), "Hello [*1] #@}{%");
        EXPECT_EQ(get(dialog, "PeImaxe"), "line one\nline two");
        EXPECT_EQ(get(dialog, "TxtAlt"), "alt one alt two");
        dialog.PalabraCancelarClick();
    }));
}

// One path stands in two tables, in column 2 of DBSons and column 4 of DBMenu. Both cells must
// lead to a readable file after reopening.
TEST_F(TexImaTest, AFileThatIsBothAPageSoundAndAMenuSoundComesBackForBoth)
{
    const QString song = outside(QStringLiteral("song.mp3"));
    QFile file(song);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3 song");
    file.close();
    writePage(1, QStringLiteral("Uno"), QStringLiteral("Listen [*S1]"));
    putItem("DBSons", 1, {"1", "1", song});
    putItem("DBMenu", 1, {"1", "1", "Song", "2", song});
    const QString path = outside(QStringLiteral("book.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::texima::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_TRUE(reopenWithSameValues(path, {QStringLiteral("DBPaxinas"), QStringLiteral("DBSons"),
                                            QStringLiteral("DBMenu")}));
    // The contents are compared and not the paths, so either cell may name a different file as
    // long as the bytes are the same.
    for (const QString &reopened : {grid("DBSons").cell(2, 1), grid("DBMenu").cell(4, 1)}) {
        QFile back(reopened);
        ASSERT_TRUE(back.open(QIODevice::ReadOnly)) << reopened.toStdString();
        EXPECT_EQ(back.readAll(), QByteArray("ID3 song"));
    }
}

} // namespace

namespace {

using namespace teximatest;

// Two refusals are provoked in turn: first with no page at all, then with pages 1, 2 and 5, which
// leave places 3 and 4 empty. Both give the same message.
TEST_F(TexImaTest, ABookWithAGapOrWithoutPagesIsRefusedAndNothingIsWritten)
{
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(outside(QStringLiteral("site")));
    // The target folder exists and the name is filled in, so the pages are the only reason left
    // for a refusal.
    QDir().mkpath(outside(QStringLiteral("site")));
    setText("Iniciais", QStringLiteral("gap"));
    EXPECT_FALSE(pages::texima::GeneratePages(*m_editor, shell::PublishMode::Folder));
    for (int n : {1, 2, 5})
        writePage(n, QStringLiteral("P%1").arg(n), QStringLiteral("text"));
    EXPECT_FALSE(pages::texima::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(2, shell::UiText(QStringLiteral("TexImaOco"))));
    // The page table is outlined.
    EXPECT_FALSE(part<QWidget>("Chivato")->isHidden());
    // The book's output would go to a folder named after the Iniciais text; a refusal must come
    // before that folder is created.
    EXPECT_FALSE(QFileInfo::exists(outside(QStringLiteral("site/gap"))));
}

TEST_F(TexImaTest, TagsExpandOnlyForTheirPageAndWholeNumber)
{
    const QString photo = picture(QStringLiteral("p.png"), 400, 200);
    // Columns 3 and 4 are the box and 5 and 6 the picture's own size. 400 x 200 in a box of 200 x
    // 200 is halved to 200 x 100, keeping its proportions; picture 10 below goes to a quarter, 100
    // x 50. Column 7 is the placement, "0" for left and "2" for centred.
    putItem("DBImaxes", 1, {"12", "1", photo, "200", "200", "400", "200", "0", "T\"t", "one ~ two", "a \"b\"", "i'n"});
    putItem("DBImaxes", 2, {"12", "10", photo, "100", "100", "400", "200", "2", "", "~", "", ""});
    putItem("DBImaxes", 3, {"012", "2", photo, "100", "100", "400", "200", "2"});
    // Page 3 has a video numbered 1 as well, in an earlier row. Expanding page 12 must pass over
    // it and take row 2.
    putItem("DBVideos", 1, {"3", "1", "/v/a.mp4", "", "320", "200", "0"});
    putItem("DBVideos", 2, {"12", "1", "/v/b.mp4", "/v/b.ogv", "320", "200", "1"});
    // The stored address is decoded exactly once: %23 becomes "#" and %2523 becomes %23. Decoding
    // twice would turn the second one into "#" too and change the address.
    putItem("DBLigazons", 1, {"12", "1", "https://x.org/a%23b%2523c", "A \"t\""});
    putItem("DBTooltips", 1, {"12", "1", "tip"});
    const pages::texima::BookMedia media(*m_editor);
    // The bars between the tags split the result into one part for each tag. The count is asserted
    // before the parts are indexed.
    const QString html = pages::texima::ExpandPageTags(
        *m_editor, media, QStringLiteral("[*1]|[*10]|[*2]|[*V1]|[*L1]x[*/L1]|[*TT1]w[*/TT1]|[*l1]"), 12, QStringLiteral("bk"));
    const QStringList parts = html.split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 7) << qPrintable(html);
    // Picture 1: left, shrunk to its box of 200 x 200 (200 x 100), with its caption's two lines.
    EXPECT_TRUE(parts[0].startsWith(QStringLiteral("<figure style=\"float:left;\"><div style=\"width:200px;height:100px;"
                                                   "float:left;padding-right:5px;\"><img id=\"i_1\""))) << qPrintable(parts[0]);
    // The apostrophe is escaped twice because it sits in a script string inside an attribute. The
    // browser first reads \&apos; as \', and the script then reads that as a plain apostrophe.
    EXPECT_TRUE(parts[0].contains(QStringLiteral("alt=\"a &quot;b&quot;\" tabindex=\"0\" onclick=\"imaUp('bk_resources/media/imaNormal/p.png','i\\&apos;n')\"")))
        << qPrintable(parts[0]);
    EXPECT_TRUE(parts[0].contains(QStringLiteral("title=\"T&quot;t\"")));
    EXPECT_TRUE(parts[0].endsWith(QStringLiteral("<figcaption>one<br>two</figcaption></figure>")));
    // Picture 10: centred, no figure for a caption of "~".
    EXPECT_TRUE(parts[1].startsWith(QStringLiteral("<div style=\"width:100px;height:50px;\" class=\"imaCenter\"><img id=\"i_10\"")))
        << qPrintable(parts[1]);
    // "012" is no page 12.
    EXPECT_EQ(parts[2], "[*2]");
    // The video's container is its table row, not its number.
    EXPECT_TRUE(parts[3].startsWith(QStringLiteral("<div class=\"videocontainer\" id=\"vc_2\">"))) << qPrintable(parts[3]);
    // The file name is built from the page and the video's number, 12_1, unlike the container's
    // id, which uses the row.
    EXPECT_TRUE(parts[3].contains(QStringLiteral("src=\"bk_resources/media/video/12_1b.ogv\" type=\"video/ogg\"")));
    EXPECT_EQ(parts[4], "<a title=\"A &quot;t&quot;\" href=\"https://x.org/a#b%23c\" target=\"_blank\">x</a>");
    EXPECT_EQ(parts[5], "<a id=\"ctt_1\" class=\"c_tt\">w</a>");
    // Tag letters are case sensitive, so a small "l" is ordinary text and is left as it stands.
    EXPECT_EQ(parts[6], "[*l1]");
}

} // namespace
