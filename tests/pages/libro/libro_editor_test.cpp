// The flip-book editor and its page dialog: one page through the dialog and
// back, the page list's moves and deletions, and the contents menu.

#include "libro_fixture.h"
#include "shell/language.h"
#include "support/readability.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

using testsupport::scriptedDialogs;
namespace libro = pages::libro;

namespace {

// Drives the flip-book editor the way an author would, through its buttons, fields and page
// dialog, then compares the cells of its grids with what was entered. Grid rows count from 0 and
// page numbers from 1, so row 2 is page 3. A lambda given to runDialog fills or checks the dialog
// and returns true to accept or false to cancel; accepted values land in the data, alternative
// text, link and list grids, which share one row per page. The tests also watch the global
// shell::ProjectSaved, which starts at 1 and drops to 0 once the book has been changed.
class LibroEditorTest : public librotest::LibroFixture
{
protected:
    // Looks a dialog field up by its object name. A missing field is reported with its name, but
    // the null pointer is still returned, because a function that returns a value cannot use
    // ASSERT; callers use the result at once, so the name and the type must both match.
    template<class T>
    static T *field(pages::TPonLibroW &dialog, const QString &name)
    {
        T *found = dialog.find<T>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    // Copies a whole row so that one comparison also covers the columns a test did not mean to
    // change. The grid takes the column first and the row second.
    QStringList row(const formkit::StringGrid &grid, int r)
    {
        QStringList cells;
        for (int c = 0; c < grid.colCount(); ++c)
            cells << grid.cell(c, r);
        return cells;
    }

    // Page 3 as the author fills it: text, a picture on the right with a
    // three-line alternative text, an embed, a sound, a pop-up link and an
    // own background.
    void fillPageThree(pages::TPonLibroW &dialog, const QString &photo)
    {
        field<QCheckBox>(dialog, "PaxinaB")->setChecked(false);
        typeText(dialog, "The sea [*1] at noon [*E]\nListen [*S1] and read [*L1]more[*/L1]");
        dialog.PickPicture(1, photo);
        field<QRadioButton>(dialog, "D1")->setChecked(true);
        // The line breaks and quotes are there on purpose: the alternative text is stored as one
        // line, each break turned into a space and the quotes kept.
        field<QPlainTextEdit>(dialog, "Alttxt1")->setPlainText("A calm\n\"sea\"\nat noon");
        // The spaces in front and the break at the end are trimmed on storing, while the break
        // inside the embed stays.
        field<QPlainTextEdit>(dialog, "Memo1")->setPlainText("  <div style=\"color:#ccc\">\nx</div>\n");
        field<QLineEdit>(dialog, "mp3Text1")->setText(m_outside.path() + "/wave.mp3");
        // The # is stored as %23 and turned back into # when the dialog opens again, so the grid
        // and the field hold different texts.
        field<QLineEdit>(dialog, "liga1")->setText("page.htm#part2");
        field<QSpinBox>(dialog, "anchoLiga1")->setValue(800);
        field<QSpinBox>(dialog, "altoLiga1")->setValue(600);
        field<QCheckBox>(dialog, "haiFondo")->setChecked(true);
        field<QComboBox>(dialog, "backPositionPaxina")->setCurrentIndex(5);
        field<QComboBox>(dialog, "backRepeatPaxina")->setCurrentIndex(3);
        field<formkit::ColorButton>(dialog, "ColorPaxina")->setButtonColor(0x3366CC);
        field<QCheckBox>(dialog, "Cabeceira")->setChecked(false);
        field<QRadioButton>(dialog, "Al1")->setChecked(true);
    }
};

TEST(LibroPageSummary, FirstFortyCharactersThenTheEndOfTheLastLineWithoutHashes)
{
    const QString forty = QString(40, QLatin1Char('a'));
    // A summary takes up to 40 characters of the first line, then "..." and the last ten of the
    // last line, trimmed first. With 40 letters a and a b, the tail is nine a and the b. "the
    // third line ends here" gives " ends here", whose leading space counts as one of the ten. A
    // text of one line that fits gets no tail. In the emoji case 39 accents and the emoji make the
    // 40, and six accents, the emoji and xyz make the ten.
    const struct
    {
        QString text, summary;
    } cases[] = {
        {"", ""},
        {forty, forty},
        {forty + "b", forty + "...aaaaaaaaab"},
        {forty + "bcdefghijk", forty + "...bcdefghijk"},
        {"  first line  \nsecond\n  the third line ends here  ", "first line... ends here"},
        {"one line\n", "one line"},
        {"Price #1 # ok\nend#", "Price 1  ok...end"},
        // Accents and an emoji count as one character each.
        {QString(39, QChar(0xE9)) + "\U0001F600xyz",
         QString(39, QChar(0xE9)) + "\U0001F600...\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\U0001F600xyz"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(libro::PageSummary(c.text), c.summary) << c.text.toStdString();
}

// The book's number fields each carry a caption of their own: the "16" under
// the letter colour is the line height, beside the first and last page.
TEST_F(LibroEditorTest, TheBooksNumberFieldsAreCaptioned)
{
    // Each pair holds the field's object name and the key of the interface text its caption must
    // show.
    const std::pair<const char *, const char *> fields[] = {
        {"espacioLineas", "AlturaLinha"}, {"IniciaEn", "LibroIniciaEn"}, {"RemataEn", "LibroRemataEn"}};
    const QList<QLabel *> labels = m_editor->findChildren<QLabel *>();
    for (const auto &[name, key] : fields) {
        QWidget *field = m_editor->find<QWidget>(QLatin1String(name));
        ASSERT_TRUE(field) << name;
        // The caption is found through the label's buddy, the field it is tied to, and not by its
        // place on the form, so a label that merely stands beside the field does not count.
        const auto caption = std::find_if(labels.begin(), labels.end(),
                                          [field](QLabel *label) { return label->buddy() == field; });
        // This has to stop the test, because the next line reads through the iterator.
        ASSERT_NE(caption, labels.end()) << name << " has no caption";
        EXPECT_EQ((*caption)->text(), shell::UiText(QLatin1String(key))) << name;
    }
}

// The teacher sees what the published book will hold: the pages from the first to the last,
// how many of them have text, and a cover that will show no title.
TEST_F(LibroEditorTest, TheEditorShowsThePagesTheBookWillHoldAndACoverWithoutTitle)
{
    auto *pagesNote = m_editor->findChild<QLabel *>("bookPagesNote");
    auto *coverNote = m_editor->findChild<QLabel *>("coverTitleNote");
    ASSERT_TRUE(pagesNote && coverNote);
    // The order of the arguments is the number of pages, the first page, the last page and the
    // pages with text; the expected note is built from the same interface text the editor uses.
    const auto says = [](int pages, int first, int last, int written) {
        return shell::UiText("LibroPaxinasNoLibro").arg(pages).arg(first).arg(last).arg(written);
    };
    EXPECT_EQ(pagesNote->text(), says(50, 1, 50, 0));
    libro::BookPage page;
    page.textFile = m_outside.path() + "/1.rtf";
    // Rows 0 and 59 are pages 1 and 60. The grids are written directly, with no call to refresh
    // the note, so the note has to follow changes of the grids by itself.
    libro::WriteBookPage(grids(), 0, page);
    libro::WriteBookPage(grids(), 59, page);
    // Page 3 is written as a blank page and must not be counted among those with text.
    libro::WriteBlankPage(grids(), 2);
    EXPECT_EQ(pagesNote->text(), says(50, 1, 50, 1)) << "page 60 lies past the last page";
    part<QSpinBox>("RemataEn")->setValue(60);
    EXPECT_EQ(pagesNote->text(), says(60, 1, 60, 2));
    part<QSpinBox>("IniciaEn")->setValue(10);
    // Both ends count: 60 - 10 + 1 = 51 pages. Page 1 now lies before the first page, which leaves
    // page 60 as the one with text.
    EXPECT_EQ(pagesNote->text(), says(51, 10, 60, 1));
    // A last page before the first gives 0 pages, not the -4 that 5 - 10 + 1 would make.
    part<QSpinBox>("RemataEn")->setValue(5);
    EXPECT_EQ(pagesNote->text(), says(0, 10, 5, 0));

    EXPECT_FALSE(coverNote->isHidden());
    part<QLineEdit>("ImaTexto")->setText("The sea");
    EXPECT_TRUE(coverNote->isHidden());
    // A title of spaces alone counts as no title, so the note comes back.
    part<QLineEdit>("ImaTexto")->setText("  ");
    EXPECT_FALSE(coverNote->isHidden());
}

TEST_F(LibroEditorTest, APageFilledThroughTheDialogIsStoredCellByCellAndComesBack)
{
    const QString photo = picture("photos/sea.png", 300, 200);
    runDialog(2, [&](pages::TPonLibroW &dialog) {
        fillPageThree(dialog, photo);
        return true;
    });
    EXPECT_EQ(shell::ProjectSaved, 0);
    const QString picked = data().cell(libro::col::Picture(1), 2);
    // The cell holds a path in the program's folder for picked media, not the path the author
    // chose, while the file keeps its name.
    ASSERT_TRUE(picked.startsWith(shell::PickedMediaFolder())) << picked.toStdString();
    EXPECT_EQ(QFileInfo(picked).fileName(), "sea.png");

    // Starts with every column empty, so a value stored in a column not named below makes the
    // comparison fail.
    QStringList expected(libro::DataColumns);
    expected[0] = m_program.path() + "Temp/3.rtf";
    expected[1] = "<div style=\"color:#ccc\">\nx</div>";
    // Every picture slot is stored with its default size of 360 by 350 and its placement "C", even
    // when it has no picture. This loop must run before the lines that put in the values of
    // picture 1, or it would overwrite them.
    for (int k = 1; k <= libro::PictureCount; ++k) {
        expected[libro::col::Picture(k) + 1] = "360";
        expected[libro::col::Picture(k) + 2] = "350";
        expected[libro::col::Placement(k)] = "C";
    }
    expected[2] = picked;
    expected[3] = "300";
    expected[4] = "200";
    expected[20] = "1";
    expected[21] = "D";
    expected[28] = "5";
    expected[29] = "3";
    // The colour is stored as text, a dollar sign and eight hexadecimal digits, so 0x3366CC gets
    // two zeros in front.
    expected[30] = "$003366CC";
    expected[31] = "0";
    expected[33] = "0";
    expected[34] = "1";
    for (int k = 1; k <= libro::SoundCount; ++k)
        expected[libro::col::SoundShow(k)] = "1";
    // A sound keeps the path that was typed, unlike the picture above.
    expected[35] = m_outside.path() + "/wave.mp3";
    expected[73] = "400";
    expected[74] = "300";
    EXPECT_EQ(row(data(), 2), expected);

    EXPECT_EQ(row(*grids().alts, 2), (QStringList{"A calm \"sea\" at noon", "", "", "", "", ""}));
    // Each link takes four cells: the address, the pop-up switch, the width and the height. The
    // seldom-changed three have defaults of 1, 790 and 450 for every link, and the first link's
    // size is replaced afterwards by 800 and 600.
    QStringList links(libro::LinkColumns);
    for (int k = 1; k <= libro::LinkCount; ++k) {
        links[libro::col::Link(k) + 1] = "1";
        links[libro::col::Link(k) + 2] = "790";
        links[libro::col::Link(k) + 3] = "450";
    }
    links[0] = "page.htm%23part2";
    links[2] = "800";
    links[3] = "600";
    EXPECT_EQ(row(*grids().links, 2), links);
    EXPECT_EQ(row(*grids().list, 2),
              (QStringList{"3", "The sea [*1] at noon [*E]...more[*/L1]", "sea.png -  -  -  -  - "}));
    ASSERT_TRUE(QFileInfo::exists(m_program.path() + "Temp/3.rtf"));

    // Opened again, the dialog shows every field as it was accepted.
    runDialog(2, [&](pages::TPonLibroW &dialog) {
        EXPECT_FALSE(field<QCheckBox>(dialog, "PaxinaB")->isChecked());
        EXPECT_EQ(field<QLabel>(dialog, "LabelNumero")->text(), "3");
        EXPECT_EQ(dialog.PageTextFrame()->RichEnunciado->toPlainText(),
                  "The sea [*1] at noon [*E]\nListen [*S1] and read [*L1]more[*/L1]");
        EXPECT_EQ(field<QLineEdit>(dialog, "Ima1")->text(), picked);
        EXPECT_EQ(field<QSpinBox>(dialog, "ancho01")->value(), 300);
        EXPECT_EQ(field<QSpinBox>(dialog, "alto01")->value(), 200);
        EXPECT_TRUE(field<QRadioButton>(dialog, "D1")->isChecked());
        EXPECT_TRUE(field<QRadioButton>(dialog, "Al1")->isChecked());
        // The three lines come back as the single line that was stored; the original breaks are
        // not kept.
        EXPECT_EQ(field<QPlainTextEdit>(dialog, "Alttxt1")->toPlainText(), "A calm \"sea\" at noon");
        EXPECT_EQ(field<QPlainTextEdit>(dialog, "Memo1")->toPlainText(), "<div style=\"color:#ccc\">\nx</div>");
        EXPECT_TRUE(field<QRadioButton>(dialog, "RadioButton1")->isChecked());
        EXPECT_EQ(field<QLineEdit>(dialog, "liga1")->text(), "page.htm#part2");
        // The helper never ticks this box: pop-up is the default of a link.
        EXPECT_TRUE(field<QCheckBox>(dialog, "Lpopup1")->isChecked());
        EXPECT_EQ(field<QSpinBox>(dialog, "anchoLiga1")->value(), 800);
        EXPECT_TRUE(field<QCheckBox>(dialog, "haiFondo")->isChecked());
        EXPECT_FALSE(field<QCheckBox>(dialog, "Cabeceira")->isChecked());
        EXPECT_EQ(field<QComboBox>(dialog, "backPositionPaxina")->currentIndex(), 5);
        EXPECT_EQ(field<formkit::ColorButton>(dialog, "ColorPaxina")->buttonColor(), 0x3366CC);
        return false;
    });
}

TEST_F(LibroEditorTest, APageNeverFilledOpensWithItsTextBoxTheHeaderLeftOutAndBoxesOfTheBook)
{
    // The book's own header switch decides whether the page dialog offers one, so it has to be set
    // before the dialog opens.
    part<QCheckBox>("Cabeceira")->setChecked(true);
    runDialog(99, [&](pages::TPonLibroW &dialog) {
        EXPECT_EQ(field<QLabel>(dialog, "LabelNumero")->text(), "100");
        // As every page: its text box and media shown, blank only when ticked.
        EXPECT_FALSE(field<QCheckBox>(dialog, "PaxinaB")->isChecked());
        EXPECT_FALSE(field<QWidget>(dialog, "PageControl1")->isHidden());
        EXPECT_FALSE(field<QWidget>(dialog, "TextoGr")->isHidden());
        EXPECT_TRUE(field<QCheckBox>(dialog, "Cabeceira")->isChecked());
        // An unfilled page takes the default size in its first and last picture slots alike, with
        // room up to 5000 in width; the height has a limit of its own, 1000.
        for (const char *spin : {"ancho01", "ancho06"}) {
            EXPECT_EQ(field<QSpinBox>(dialog, spin)->value(), 360);
            EXPECT_EQ(field<QSpinBox>(dialog, spin)->maximum(), 5000);
        }
        EXPECT_EQ(field<QSpinBox>(dialog, "alto03")->value(), 350);
        EXPECT_EQ(field<QSpinBox>(dialog, "alto03")->maximum(), 1000);
        // Toggling the blank page changes no field.
        field<QCheckBox>(dialog, "PaxinaB")->setChecked(true);
        EXPECT_TRUE(field<QWidget>(dialog, "PageControl1")->isHidden());
        field<QCheckBox>(dialog, "PaxinaB")->setChecked(false);
        EXPECT_EQ(field<QSpinBox>(dialog, "ancho01")->value(), 360);
        return false;
    });
    // Without running headers in the book the dialog has no switch for them.
    part<QCheckBox>("Cabeceira")->setChecked(false);
    runDialog(0, [&](pages::TPonLibroW &dialog) {
        EXPECT_TRUE(field<QWidget>(dialog, "Cabeceira")->isHidden());
        return false;
    });
    // Both dialogs were cancelled, and opening them or toggling the blank box must not mark the
    // project as changed.
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(LibroEditorTest, APageWithOnlyAnEmbedOpensAsAPageWithContent)
{
    // Only the embed is set. The text and the blank flag stay empty, so the embed alone has to
    // make this a page with content.
    data().setCell(libro::col::Embed, 4, "<b>x</b>");
    runDialog(4, [&](pages::TPonLibroW &dialog) {
        EXPECT_FALSE(field<QCheckBox>(dialog, "PaxinaB")->isChecked());
        return false;
    });
}

TEST_F(LibroEditorTest, PicturesBringTheSizeSpinsDownToThemselves)
{
    runDialog(0, [&](pages::TPonLibroW &dialog) {
        dialog.PickPicture(2, picture("small.png", 300, 200));
        EXPECT_EQ(field<QSpinBox>(dialog, "ancho02")->value(), 300);
        EXPECT_EQ(field<QSpinBox>(dialog, "ancho02")->maximum(), 300);
        EXPECT_EQ(field<QSpinBox>(dialog, "alto02")->value(), 200);
        // The lowered maximum holds for the next picture of the slot.
        dialog.PickPicture(2, picture("wide.png", 1200, 900));
        // 1200 by 900 is held to the 300 by 200 that the first picture left as maximum.
        EXPECT_EQ(field<QSpinBox>(dialog, "ancho02")->value(), 300);
        EXPECT_EQ(field<QSpinBox>(dialog, "alto02")->value(), 200);

        // Slot 3 still has its own limits, whatever happened in slot 2. A width of 6000 stops at
        // 5000, while the height of 800 fits under 1000 and becomes the new maximum.
        dialog.PickPicture(3, picture("panorama.png", 6000, 800));
        EXPECT_EQ(field<QSpinBox>(dialog, "ancho03")->value(), 5000);
        EXPECT_EQ(field<QSpinBox>(dialog, "alto03")->value(), 800);
        EXPECT_EQ(field<QSpinBox>(dialog, "alto03")->maximum(), 800);
        return false;
    });
}

// Two pictures of one name picked for two pages stay two files.
TEST_F(LibroEditorTest, APickedPictureNeverReplacesTheFileAnotherPageUses)
{
    // The same file name in two folders; the colours tell afterwards which picture each page
    // really holds.
    const QString red = picture("a/photo.png", 40, 40, Qt::red);
    const QString blue = picture("b/photo.png", 40, 40, Qt::blue);
    for (const auto &[row, source] : {std::pair{0, red}, std::pair{1, blue}})
        runDialog(row, [&](pages::TPonLibroW &dialog) {
            field<QCheckBox>(dialog, "PaxinaB")->setChecked(false);
            dialog.PickPicture(1, source);
            return true;
        });
    const QString first = data().cell(libro::col::Picture(1), 0);
    const QString second = data().cell(libro::col::Picture(1), 1);
    EXPECT_NE(first, second);
    // The stored files are read back, since two different paths alone would not show that each has
    // the right content.
    EXPECT_EQ(QImage(first).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(QImage(second).pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(LibroEditorTest, PageTextFilesTakeTheFirstFreeName)
{
    auto accept = [&](int row, const QString &text) {
        runDialog(row, [&](pages::TPonLibroW &dialog) {
            field<QCheckBox>(dialog, "PaxinaB")->setChecked(false);
            typeText(dialog, text);
            return true;
        });
    };
    const QString temp = m_program.path() + "Temp/";
    accept(2, "first");
    EXPECT_EQ(data().cell(0, 2), temp + "3.rtf");
    // Page 3 moved away: a new page 3 must not take its file.
    editor().selectPage(2);
    // Moving page 3 down takes 3.rtf along to page 4 and brings the empty page 4 up into row 2.
    // The text typed next therefore finds 3.rtf in use and gets 3b.rtf.
    editor().SpeedButton8Click();
    accept(2, "second");
    EXPECT_EQ(data().cell(0, 2), temp + "3b.rtf");
    editor().selectPage(2);
    // This time the page goes up to row 1, still holding 3b.rtf, so row 2 is empty again. With
    // 3.rtf and 3b.rtf both taken, another b is added.
    part<QAbstractButton>("SpeedButton1")->click();
    accept(2, "third");
    EXPECT_EQ(data().cell(0, 2), temp + "3bb.rtf");

    // Edited again with a shorter text, the file holds only the new text.
    accept(2, "a much longer text than the one that follows it");
    // The page keeps its own file when edited again. The short text follows a long one because a
    // file not cut to its new length would still hold the old tail.
    accept(2, "short");
    formkit::RichMemo memo;
    ASSERT_TRUE(memo.loadRtfFile(temp + "3bb.rtf"));
    EXPECT_EQ(memo.toPlainText(), "short");
}

TEST_F(LibroEditorTest, ATextThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    // The folder does not exist, so the text file cannot be created there and the accept must
    // fail.
    data().setCell(libro::col::Text, 1, m_outside.path() + "/no such folder/2.rtf");
    data().setCell(libro::col::Blank, 1, "0");
    const QStringList before = row(data(), 1);
    bool stayedOpen = false;
    runDialog(1, [&](pages::TPonLibroW &dialog) {
        typeText(dialog, "text that must not be lost");
        // Accept is pressed here and not by returning true, so that the dialog's state can be read
        // straight after the failed attempt. Returning false then lets runDialog cancel the dialog
        // that is still open.
        dialog.find<QAbstractButton>(QStringLiteral("PalabraAceptar"))->click();
        // closeResult holds a value once the dialog has been closed; no value means it is still
        // open with the typed text.
        stayedOpen = !dialog.closeResult().has_value();
        return false;
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(scriptedDialogs().texts(testsupport::Ask::Error).size(), 1);
    EXPECT_TRUE(scriptedDialogs().texts(testsupport::Ask::Error).first().contains("2.rtf"));
    // A failed accept must leave the stored page whole, with no cell already changed.
    EXPECT_EQ(row(data(), 1), before);
}

TEST_F(LibroEditorTest, ABlankPageEmptiesItsDataButKeepsItsAlternativeTextsAndLinks)
{
    runDialog(1, [&](pages::TPonLibroW &dialog) {
        fillPageThree(dialog, picture("x.png", 20, 20));
        return true;
    });
    runDialog(1, [&](pages::TPonLibroW &dialog) {
        field<QCheckBox>(dialog, "PaxinaB")->setChecked(true);
        return true;
    });
    // Every data cell is empty, flags and default sizes included, and in the list below only the
    // page number remains.
    EXPECT_EQ(row(data(), 1), QStringList(libro::DataColumns));
    EXPECT_EQ(row(*grids().list, 1), (QStringList{"2", "", ""}));
    EXPECT_EQ(grids().alts->cell(0, 1), "A calm \"sea\" at noon");
    EXPECT_EQ(grids().links->cell(0, 1), "page.htm%23part2");
}

TEST_F(LibroEditorTest, MovesTakeEveryGridAlongAndKeepThePageNumbers)
{
    // Writes one cell in each of the grids, two in the data grid, mostly in columns far from the
    // first, so a move that forgets a grid or stops at the early columns shows up.
    auto fill = [&](int r, const QString &tag) {
        data().setCell(libro::col::Text, r, tag + ".rtf");
        data().setCell(libro::col::Mp3(4), r, tag + ".mp3");
        grids().alts->setCell(5, r, tag + " alt");
        grids().links->setCell(libro::col::Link(7), r, tag + ".htm");
        grids().list->setCell(1, r, tag + " summary");
    };
    fill(1, "two");
    fill(2, "three");
    editor().selectPage(2);
    part<QAbstractButton>("SpeedButton1")->click();
    // The selection follows the moved page, so pressing the button again would move the same page
    // further.
    EXPECT_EQ(editor().selectedPage(), 1);
    EXPECT_EQ(shell::ProjectSaved, 0);
    for (const auto &[r, tag] : {std::pair{1, "three"}, std::pair{2, "two"}}) {
        EXPECT_EQ(data().cell(libro::col::Text, r), QString(tag) + ".rtf");
        EXPECT_EQ(data().cell(libro::col::Mp3(4), r), QString(tag) + ".mp3");
        EXPECT_EQ(grids().alts->cell(5, r), QString(tag) + " alt");
        EXPECT_EQ(grids().links->cell(libro::col::Link(7), r), QString(tag) + ".htm");
        EXPECT_EQ(grids().list->cell(1, r), QString(tag) + " summary");
        // The number belongs to the row and not to the page: row 1 still shows 2 after the
        // exchange.
        EXPECT_EQ(grids().list->cell(0, r), QString::number(r + 1));
    }

    // The first page goes no higher; pages 51 to 100 go no lower.
    struct Case
    {
        int row;
        void (pages::TMLibroW::*move)();
    };
    // The rows at the limits and the one below page 51 hold different texts, so a move that should
    // not happen would change the compared row.
    fill(0, "one");
    fill(50, "fifty-one");
    fill(51, "fifty-two");
    for (const Case &c : {Case{0, &pages::TMLibroW::SpeedButton1Click},
                          Case{50, &pages::TMLibroW::SpeedButton8Click}}) {
        const QStringList before = row(data(), c.row);
        editor().selectPage(c.row);
        (editor().*c.move)();
        EXPECT_EQ(row(data(), c.row), before) << c.row;
    }
    // Page 50 is the last that may still go down. It changes places with page 51, whose text
    // arrives in row 49.
    editor().selectPage(49);
    editor().SpeedButton8Click();
    EXPECT_EQ(data().cell(0, 49), "fifty-one.rtf");
}

TEST_F(LibroEditorTest, DeletingAPageAsksAndLeavesItsSlotEmpty)
{
    for (int r = 0; r < 8; ++r)
        data().setCell(libro::col::Text, r, QString::number(r + 1) + ".rtf");
    grids().alts->setCell(0, 4, "alt");
    editor().selectPage(4);
    // Each answer has to be set before the click, because the question is asked while the click is
    // handled.
    scriptedDialogs().answerNo();
    part<QAbstractButton>("SpeedButton6")->click();
    EXPECT_EQ(data().cell(0, 4), "5.rtf");
    EXPECT_EQ(shell::ProjectSaved, 1);
    scriptedDialogs().answerYes();
    part<QAbstractButton>("SpeedButton6")->click();
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_TRUE(libro::IsEmptySlot(grids(), 4));
    EXPECT_EQ(grids().list->cell(0, 4), "5");
    // The pages after it do not close up: page 6 stays in row 5, so the other pages keep their
    // numbers.
    EXPECT_EQ(data().cell(0, 5), "6.rtf");
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Confirm).size(), 2);
}

TEST_F(LibroEditorTest, ContentsEntriesStayTogetherAndMoveWithTheirButtons)
{
    formkit::StringGrid &contents = *editor().TablaIndice();
    auto *page = part<QSpinBox>("NPax");
    auto *text = part<QLineEdit>("TextIndice");
    for (int r = 0; r < 3; ++r) {
        contents.setCell(0, r, QString::number(r + 2));
        contents.setCell(1, r, QString("Chapter %1").arg(r + 1));
    }
    // An empty row shows page 1 and no text in the two fields, not what the row before it had.
    contents.setCurrentCell(10, 0);
    EXPECT_EQ(page->value(), 1);
    EXPECT_EQ(text->text(), "");
    page->setValue(9);
    text->setText("  Epilogue  ");
    const auto press = [&](const char *button) { part<QAbstractButton>(button)->click(); };
    // Row 10 was selected, yet the entry lands in row 3, the first free one after three chapters,
    // with its text trimmed. The selection still goes on from the chosen row, from 10 to 11.
    press("AceptarMenu");
    EXPECT_EQ(contents.cell(0, 3), "9");
    EXPECT_EQ(contents.cell(1, 3), "Epilogue");
    EXPECT_EQ(contents.currentRow(), 11);
    EXPECT_EQ(shell::ProjectSaved, 0);

    // Set back to 1 so that the next check sees the change made by this move and not the earlier
    // one.
    shell::ProjectSaved = 1;
    contents.setCurrentCell(3, 0);
    press("SpeedButton2"); // up
    EXPECT_EQ(contents.cell(1, 2), "Epilogue");
    EXPECT_EQ(contents.cell(1, 3), "Chapter 3");
    EXPECT_EQ(contents.currentRow(), 2);
    EXPECT_EQ(shell::ProjectSaved, 0);
    press("SpeedButton4"); // down
    EXPECT_EQ(contents.cell(1, 3), "Epilogue");
    shell::ProjectSaved = 1;
    // Row 4 below is empty, so going down would leave a gap between entries. Nothing moves, and
    // the project is not marked as changed.
    press("SpeedButton4"); // the last entry goes no lower
    EXPECT_EQ(contents.cell(1, 3), "Epilogue");
    EXPECT_TRUE(contents.cell(0, 4).isEmpty());
    EXPECT_EQ(shell::ProjectSaved, 1);

    contents.setCurrentCell(0, 0);
    scriptedDialogs().answerYes();
    // Unlike the pages, contents entries close up after a deletion: four become three, Chapter 2
    // takes row 0 and row 3 is empty.
    press("SpeedButton9");
    EXPECT_EQ(contents.cell(1, 0), "Chapter 2");
    EXPECT_TRUE(contents.cell(0, 3).isEmpty());
}

// A contents entry typed and left by a click on another entry keeps what was typed, as its
// accept button would.
TEST_F(LibroEditorTest, AContentsEntryLeftByAClickKeepsWhatWasTyped)
{
    // Real clicks and keys need a shown window of a known size that is active, or the grid's cells
    // have no place to click and the fields do not get the focus.
    m_editor->resize(1280, 800);
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    testsupport::SettleLayouts();
    // The loop below climbs from this grid to the top. A tab widget keeps its pages in an inner
    // stack, so it is the page's grandparent; each tab widget on the way is turned to the page
    // that holds the grid.
    formkit::StringGrid &contents = *editor().TablaIndice();
    // The contents' tab in front, as the author chooses it.
    for (QWidget *page = &contents; page; page = page->parentWidget())
        if (auto *pages = qobject_cast<QTabWidget *>(
                page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
            pages->setCurrentWidget(page);
    testsupport::SettleLayouts();
    const auto clickEntry = [&](int r) {
        QTest::mouseClick(contents.viewport(), Qt::LeftButton, {},
                          contents.visualRect(contents.model()->index(r, 1)).center());
        // Lets events still waiting in the queue run before the test goes on to the fields.
        QCoreApplication::processEvents();
    };
    clickEntry(0);
    auto *page = part<QSpinBox>("NPax");
    page->setFocus();
    // Selects the number already shown, so that the 4 replaces it instead of being added to it.
    QTest::keyClick(page, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page, "4");
    auto *text = part<QLineEdit>("TextIndice");
    text->setFocus();
    QTest::keyClicks(text, "The storm");
    clickEntry(3);
    EXPECT_EQ(row(contents, 0), (QStringList{"4", "The storm"}));
    EXPECT_EQ(text->text(), "") << "the clicked entry's own fields";
    // Typed again and left by an arrow key.
    text->setFocus();
    QTest::keyClicks(text, "Calm");
    // The focus must be in the grid for the arrow key to move between entries and not act inside
    // the text field.
    contents.setFocus();
    QTest::keyClick(&contents, Qt::Key_Up);
    // The text was typed at row 3, but with only row 0 filled it is stored in row 1. Its page is
    // the 1 that an empty entry shows, as no number was typed.
    EXPECT_EQ(row(contents, 1), (QStringList{"1", "Calm"})) << "stored, the entries kept together";
}

TEST_F(LibroEditorTest, TheCoverBoxesShowOnlyWithCovers)
{
    // Asks each box whether it is hidden itself. The editor is not shown in this test, so
    // isVisible would be false for all of them, with or without covers.
    auto visible = [&] {
        return !part<QWidget>("GroupBox13")->isHidden() && !part<QWidget>("GroupBox14")->isHidden() &&
               !part<QWidget>("GroupBox15")->isHidden();
    };
    EXPECT_FALSE(visible());
    part<QCheckBox>("Portada")->setChecked(true);
    EXPECT_TRUE(visible());
    part<QCheckBox>("Portada")->setChecked(false);
    EXPECT_FALSE(part<QWidget>("GroupBox14")->isVisibleTo(m_editor));
}

} // namespace
namespace {

// The book's tabs are numbered one after the other, the page name and folder among the book's
// properties, and the pages table heads its columns; in English and in Spanish.
TEST_F(LibroEditorTest, TheTabsAreNumberedInTurnAndThePagesTableHeadsItsColumns)
{
    const struct
    {
        const char *language;
        QStringList tabs, heads;
    } languages[] = {
        {"I", {"1.- Properties", "2.- Page", "3.- Cover"}, {"No.", "Text", "Images"}},
        {"C", {"1.- Propiedades", "2.- Página", "3.- Portada"}, {"Nº", "Texto", "Imágenes"}},
    };
    // The editor is shown because the check of Iniciais below uses isVisible, which is true only
    // when the window and every parent are shown too.
    m_editor->show();
    auto *tabs = m_editor->find<QTabWidget>(QStringLiteral("PageControl1"));
    ASSERT_TRUE(tabs);
    auto &pages = *m_editor->find<formkit::StringGrid>(QStringLiteral("TablaArquivos"));
    for (const auto &l : languages) {
        // The language changes while the editor is open, so the tabs and column heads already on
        // the screen have to take the new texts.
        shell::ChooseLanguage(QString::fromLatin1(l.language));
        QStringList shown;
        for (int k = 0; k < tabs->count(); ++k)
            shown << tabs->tabText(k);
        EXPECT_EQ(shown, l.tabs) << l.language;
        EXPECT_EQ(tabs->currentWidget()->objectName(), "Propiedades1");
        // Visible means that the field lies on the tab in front, here the properties.
        EXPECT_TRUE(m_editor->find<QWidget>(QStringLiteral("Iniciais"))->isVisible());
        EXPECT_FALSE(pages.horizontalHeader()->isHidden());
        QStringList heads;
        for (int column = 0; column < pages.colCount(); ++column)
            heads << pages.horizontalHeaderItem(column)->text();
        EXPECT_EQ(heads, l.heads) << l.language;
        // The first page is still row 0.
        EXPECT_EQ(pages.cell(0, 0), "1");
    }
}

} // namespace
