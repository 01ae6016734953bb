// The gallery editor, its project save and its generation: pictures added to
// the free rows, rows stored and moved as one record with their hidden
// companion row, the project saved and reopened value by value, and the page
// folder with the three sizes of every picture.

#include "mgaleria_fixture.h"
#include "pagekit/publish_target.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/node_run.h"

#include <QAbstractButton>
#include <QImageReader>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

namespace {

using namespace galtest;
using Content = pages::galeria::Content;

// Drives the gallery editor through its fields, buttons and scripted dialogs and checks the cells,
// archives and published files that result. A picture's record is spread over two grids, the
// visible list and the extras grid, which share the row number, so most tests read both. The plain
// tests cover picking, storing, moving and refusing to publish, while GalleryProjectTest builds
// one full gallery for the save and publish tests. Answers to dialogs must be queued before the
// click or call that opens them.
TEST_F(GalleryTest, PicksFillTheFreeRowsInOrderAndAFullListCountsTheRest)
{
    const QStringList files = pictures(6);
    add({files[0]});
    row(3);
    list().setCell(0, 3, list().cell(0, 1));
    add({files[1], files[2], files[3]});
    EXPECT_EQ(names(list(), 0, 1, 6), (QStringList{"p1.png", "p2.png", "p1.png", "p3.png", "p4.png", ""}));
    EXPECT_EQ(list().currentRow(), 5);
    // Every copy lies in the working folder, never at the author's path.
    EXPECT_TRUE(list().cell(0, 2).startsWith(shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/")));

    // A picture of the same name from another folder stays a file of its own.
    const QString other = picture(QStringLiteral("elsewhere/p1.png"), 10, 10, Qt::red);
    add({other});
    EXPECT_NE(list().cell(0, 6), list().cell(0, 1));
    EXPECT_EQ(QImage(list().cell(0, 6)).size(), QSize(10, 10));

    // Rows 7 to 49 filled: the next three picks fill row 50, two are counted out.
    for (int r = 7; r < pages::galeria::LastRow; ++r)
        list().setCell(0, r, list().cell(0, 1));
    add({files[3], files[4], files[5]});
    EXPECT_EQ(QFileInfo(list().cell(0, 50)).fileName(), QStringLiteral("p4.png"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Warning),
              QStringList{shell::UiText(QStringLiteral("PlayerLeftOut")) + QStringLiteral(" 2")});
}

// The working folder's copies go by their own names: the list shows a
// picture's name and a sound field its file's name, while both keep the path.
TEST_F(GalleryTest, PickedFilesShowTheirOwnNamesAndKeepTheirPaths)
{
    // The picture is called heart1.png, because the helper adds the count to the stem. The cell
    // holds the full path of the working copy, while shownCell gives the text that is drawn.
    add(pictures(1, QStringLiteral("heart")));
    const QString stored = list().cell(0, 1);
    ASSERT_TRUE(stored.startsWith(shell::ProgramFolder + QStringLiteral("Temp/")));
    EXPECT_EQ(list().shownCell(0, 1), QStringLiteral("heart1.png"));
    // A path outside the working folder is shown as it is.
    list().setCell(0, 2, picture(QStringLiteral("own/p.png"), 4, 4, Qt::red));
    // Row 2 is set directly instead of picked, so no working copy is made and the path stays
    // outside the Temp folder.
    EXPECT_EQ(list().shownCell(0, 2), list().cell(0, 2));

    row(1);
    const QString song = outside(QStringLiteral("songs/morning-song.mp3"));
    ASSERT_TRUE(testsupport::writeFile(song, QByteArray("ID3")));
    scriptedDialogs().answerFile(song, QStringLiteral("AbreMp3"));
    part<QAbstractButton>("ImaxenVEscolle9")->click();
    settle();
    auto *field = part<QLineEdit>("AudioMP3");
    ASSERT_TRUE(field->text().startsWith(shell::ProgramFolder + QStringLiteral("Temp/")));
    // Drawn as the same field holding the name alone would be (at one size:
    // the editor is not on screen, so nothing lays it out between the two).
    field->setFixedSize(field->size());
    // The shortened name exists only in what the field paints, as text() still returns the path.
    // The test therefore compares two pictures of the field, one holding the path and one holding
    // the bare name.
    const QImage byName = field->grab().toImage();
    ASSERT_FALSE(byName.isNull());
    const QString path = field->text();
    {
        // With its signals blocked, the field can hold the bare name for a moment without the
        // editor taking it for a new sound of row 1.
        const QSignalBlocker quiet(field);
        field->setText(QStringLiteral("morning-song.mp3"));
    }
    const QImage asName = field->grab().toImage();
    {
        const QSignalBlocker quiet(field);
        // The path goes back under a blocker too, so the last check sees the field as it was
        // before the comparison.
        field->setText(path);
    }
    EXPECT_EQ(byName, asName);
    EXPECT_EQ(field->text(), path);
}

// One row goes through the fields into the cells and back. Each text has its own rule for line
// breaks: the description turns them into <br>, embed code keeps them, and the alternative text
// becomes one trimmed line.
TEST_F(GalleryTest, ARowKeepsItsTextLinesAndItsAlternativeTextOnOneLine)
{
    add(pictures(2));
    row(1);
    store(QStringLiteral("It's #1 @ {x}"), QStringLiteral("first line\nsecond line"), int(Content::Embed),
          QStringLiteral("<iframe src=\"a.htm\">\n</iframe>"), QStringLiteral("  a lake\nat dawn "));
    EXPECT_EQ(list().cell(1, 1), QStringLiteral("It's #1 @ {x}"));
    EXPECT_EQ(list().cell(2, 1), QStringLiteral("first line<br>second line"));
    // In the extras grid, column 2 holds the content kind as a number in text form, column 3 the
    // content itself and column 4 the alternative text.
    EXPECT_EQ(extras().cell(2, 1), QStringLiteral("1"));
    EXPECT_EQ(extras().cell(3, 1), QStringLiteral("<iframe src=\"a.htm\">\n</iframe>"));
    // The line break inside "  a lake\nat dawn " becomes a space and the outer spaces go.
    EXPECT_EQ(extras().cell(4, 1), QStringLiteral("a lake at dawn"));
    row(2);
    // Row 2 has a picture but was never stored, so the values of row 1 must not linger in the
    // fields, and its missing kind shows as item 0.
    EXPECT_EQ(text("Edit5"), QString());
    EXPECT_EQ(part<formkit::RadioGroup>("tipoContido")->itemIndex(), 0);
    row(1);
    // Going back to row 1 turns the <br> of the cell into a line break again.
    EXPECT_EQ(memoText("Memo2"), QStringLiteral("first line\nsecond line"));
    EXPECT_EQ(memoText("MemoEmbed"), QStringLiteral("<iframe src=\"a.htm\">\n</iframe>"));
    // isVisibleTo asks whether the panel would show if the editor did, so it works without a
    // window on screen. Kind 1 must show the embed panel and hide the address panel.
    EXPECT_TRUE(part<QWidget>("Embed")->isVisibleTo(m_editor));
    EXPECT_FALSE(part<QWidget>("URL")->isVisibleTo(m_editor));
    // An empty row: the entry panel is off and the kind is the address.
    row(7);
    EXPECT_FALSE(part<QWidget>("MeteTexto")->isEnabled());
    EXPECT_EQ(part<formkit::RadioGroup>("tipoContido")->itemIndex(), 0);
}

// A click on a row shows it in the fields, which is no change of the gallery: rows that differ
// in every field, one never stored (no content kind yet), are clicked in turn with the mouse.
TEST_F(GalleryTest, AClickOnARowLeavesTheProjectSavedAndATypedTitleDoesNot)
{
    add(pictures(3));
    row(1);
    // The sound is set before store, whose accept button ends the entry of the row. The file need
    // not exist, since only the text matters here.
    setText("AudioMP3", QStringLiteral("/one.mp3"));
    store(QStringLiteral("Lake"), QStringLiteral("two\nlines"), int(Content::Embed), QStringLiteral("<b>x</b>"),
          QStringLiteral("alt"));
    row(2);
    store(QStringLiteral("Hill"), {}, int(Content::Folder), QStringLiteral("/site"));
    formkit::StringGrid &grid = list();
    grid.show();
    // Clicks the middle of the first cell of a row, so the selection takes the mouse's path and
    // not that of selectRow.
    const auto clickRow = [&](int r) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(r, 0)).center());
        settle();
    };
    // Row 2 is current at the start, so each of the four clicks changes the row. The order goes
    // from a full row to the never stored row 3 and back to a stored one.
    for (const int r : {1, 3, 2, 1}) {
        // The flag is set again before each click, so a failure names the row that caused it.
        shell::ProjectSaved = 1;
        clickRow(r);
        ASSERT_EQ(grid.currentRow(), r);
        EXPECT_EQ(shell::ProjectSaved, 1) << "row " << r;
    }
    EXPECT_EQ(text("Edit5"), QStringLiteral("Lake"));
    // The typed letter lands after "Lake". It clears the saved flag and reaches the list cell at
    // once, without the accept button.
    QTest::keyClicks(part<QLineEdit>("Edit5"), QStringLiteral("s"));
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(list().cell(1, 1), QStringLiteral("Lakes"));
}

// The extras grid has to follow each move and deletion in the list. If it stayed behind, a picture
// would take on the sound, address and alternative text of its neighbour.
TEST_F(GalleryTest, MovesAndDeletesTakeTheCompanionRowAlong)
{
    add(pictures(7));
    // Every value carries its row number, so a cell in the wrong row shows where it came from.
    for (int r = 1; r <= 7; ++r) {
        row(r);
        setText("AudioMP3", QStringLiteral("/s%1.mp3").arg(r));
        store(QStringLiteral("t%1").arg(r), {}, int(Content::Address), QStringLiteral("https://example.org/%1").arg(r),
              QStringLiteral("alt %1").arg(r));
    }
    row(1);
    // Row 1 has nowhere to go, so moving it up must leave the order alone.
    click(QStringLiteral("arriba"));
    EXPECT_EQ(column(list(), 1, 1, 2), (QStringList{"t1", "t2"}));
    row(5);
    // Answering no keeps all seven rows. The same button is then pressed again with yes.
    scriptedDialogs().answerNo();
    click(QStringLiteral("PalabraBorrar"));
    EXPECT_EQ(column(list(), 1, 1, 7), (QStringList{"t1", "t2", "t3", "t4", "t5", "t6", "t7"}));
    scriptedDialogs().answerYes();
    click(QStringLiteral("PalabraBorrar"));
    // Deleting row 5 closes the gap: t6 and t7 move up one row, and row 7 is left empty in both
    // grids.
    EXPECT_EQ(column(list(), 1, 1, 7), (QStringList{"t1", "t2", "t3", "t4", "t6", "t7", ""}));
    EXPECT_EQ(column(extras(), 0, 5, 6), (QStringList{"/s6.mp3", "/s7.mp3"}));
    EXPECT_EQ(column(extras(), 4, 5, 7), (QStringList{"alt 6", "alt 7", ""}));
    EXPECT_EQ(column(extras(), 3, 6, 6), QStringList{"https://example.org/7"});
    // The current row number is still 5, but its record is now the former sixth, so the fields
    // must be loaded again.
    EXPECT_EQ(text("Edit5"), QStringLiteral("t6"));
    // Down into an empty row leaves a gap, which the page's numbering skips.
    row(6);
    // Row 6 holds t7 and row 7 is empty. The two change places, which puts t7 with its alternative
    // text in row 7.
    click(QStringLiteral("abaixo"));
    EXPECT_EQ(column(list(), 1, 5, 7), (QStringList{"t6", "", "t7"}));
    EXPECT_EQ(column(extras(), 4, 6, 7), (QStringList{"", "alt 7"}));
    // The list ends at row 50, so moving down from there must neither fail nor change the
    // selection.
    row(50);
    click(QStringLiteral("abaixo"));
    EXPECT_EQ(list().currentRow(), 50);
}

// Shares one gallery between the save test and the publish test, so both meet the same awkward
// names, contents and gaps.
class GalleryProjectTest : public GalleryTest
{
protected:
    // Seven pictures, one large and one named in capitals, with sounds, the four
    // content kinds, a sound beside no picture, a background, a statement and its sound.
    void build()
    {
        QStringList files = pictures(5);
        // Inserted at index 1, the large picture takes row 2 and pushes p2 to p5 into rows 3 to 6.
        // With PHOTO.PNG added last, seven rows are filled.
        files.insert(1, picture(QStringLiteral("big.jpg"), QImage(1200, 900, QImage::Format_RGB32), "JPEG"));
        files << picture(QStringLiteral("PHOTO.PNG"), 400, 200);
        add(files);
        const QString site = outside(QStringLiteral("My site/index.htm"));
        ASSERT_TRUE(testsupport::writeFile(site, "<!DOCTYPE html><html><body><p id=\"hi\">Hola</p></body></html>"));
        // A file two folders below the chosen page shows that the whole site folder travels with
        // it, not just index.htm.
        ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My site/img/deep/a.png")), "png"));
        row(1);
        store(QStringLiteral("The lake's #1 @ {shore}"), QStringLiteral("line one\nline two"), int(Content::Address),
              QStringLiteral("local.htm?a=1&b=\"2\""), QStringLiteral("A lake"));
        scriptedDialogs().answerFile(sound(QStringLiteral("one.mp3")), QStringLiteral("AbreMp3"));
        click(QStringLiteral("ImaxenVEscolle9"));
        scriptedDialogs().answerFile(sound(QStringLiteral("one.ogg")), QStringLiteral("AbreOgg"));
        click(QStringLiteral("ImaxenVEscolle8"));
        row(2);
        // Quotes, a line break, a closing script tag and a final backslash would each break a
        // script string if written unescaped, so this content tests the generated settings as well
        // as the project file.
        store(QStringLiteral("Big"), {}, int(Content::Embed), QStringLiteral("<b class=\"x\">bold</b>\n</script>\\"));
        scriptedDialogs().answerFile(sound(QStringLiteral("two.mp3"), 550), QStringLiteral("AbreMp3"));
        click(QStringLiteral("ImaxenVEscolle9"));
        row(3);
        // Rows 3 and 4 get their content from a file dialog, so the kind must be set before the
        // button that belongs to it is clicked.
        choose("tipoContido", int(Content::File));
        scriptedDialogs().answerFile(file(QStringLiteral("notes.pdf"), "%PDF-1.1"), QStringLiteral("AbreDeTodo"));
        click(QStringLiteral("PalabraBorrar3"));
        row(4);
        pick(QStringLiteral("tipoContido"), int(Content::Folder));
        scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
        click(QStringLiteral("PalabraBorrar2"));
        row(7);
        scriptedDialogs().answerFile(sound(QStringLiteral("three.mp3"), 660), QStringLiteral("AbreMp3"));
        click(QStringLiteral("ImaxenVEscolle9"));
        // A row with a sound and no picture, as an older version could leave it: the page
        // publishes its sound, so the project keeps it.
        extras().setCell(0, 8, sound(QStringLiteral("four.mp3"), 770));
        scriptedDialogs().answerFile(picture(QStringLiteral("paper.png"), 64, 64, Qt::yellow), QStringLiteral("AbreVarios"));
        click(QStringLiteral("SpeedButton9"));
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Look at the pictures"));
        setText("enunciadoMP3", sound(QStringLiteral("voice.mp3")));
        // The angle brackets, ampersand and quotes must come out as entities in the title of the
        // published page.
        setText("EditTitulo", QStringLiteral("A <gallery> & \"more\""));
        // The entry fields show the first row, as after opening.
        row(1);
        ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    }
};

TEST_F(GalleryProjectTest, SavedAndReopenedValueByValueWithEveryMediaUnderItsKey)
{
    build();
    EXPECT_EQ(extras().cell(2, 4), QStringLiteral("3"));
    // Picking the site copies its folder to the working area and turns the space of "My site" into
    // an underscore. The published address later uses the same name.
    EXPECT_TRUE(extras().cell(3, 4).endsWith(QStringLiteral("tmpFolderC/My_site/index.htm"))) << qPrintable(extras().cell(3, 4));
    EXPECT_TRUE(extras().cell(3, 3).contains(QStringLiteral("tmpFiC/notes.pdf"))) << qPrintable(extras().cell(3, 3));
    const QString project = outside(QStringLiteral("gallery.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::galeria::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    const QStringList entries = testsupport::archiveEntries(project);
    // Single files are stored under a key and their bare name, between # signs. The site keeps its
    // folder paths instead, since its pages refer to each other by them.
    for (const char *entry : {"#galeriaIma#p1.png", "#galeriaIma#big.jpg", "#galeriaIma#PHOTO.PNG", "#galeriaSon#one.mp3",
                              "#galeriaSon#one.ogg", "#galeriaSon#three.mp3", "#galeriaSon#four.mp3",
                              "#galeriaSon#voice.mp3", "#galeriaCon#notes.pdf",
                              "galeriaFol/My_site/index.htm", "galeriaFol/My_site/img/deep/a.png", "#GaleriaBac#paper.png"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(entry))) << entry << "\n" << qPrintable(entries.join('\n'));
    // The parts named here hold paths of media, which change on reopening: the picture of row 1,
    // for example, moves from tmpFiM to galeriaIma. The lines below check such paths by their
    // endings and by the files they lead to.
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelFrases1", "arquivosContido", "EditFondoNote", "enunciadoMP3",
                                               "ImageMeteTexto", "AudioMP3", "AudioOgg"}));
    const QString unpacked = QFileInfo(list().cell(0, 1)).absolutePath();
    EXPECT_TRUE(unpacked.endsWith(QStringLiteral("galeriaIma"))) << qPrintable(unpacked);
    EXPECT_TRUE(QFileInfo(extras().cell(0, 7)).isFile());
    // Row 8 has no picture, so this shows that saving does not stop at the last picture or skip
    // rows without one.
    EXPECT_TRUE(extras().cell(0, 8).endsWith(QStringLiteral("galeriaSon/four.mp3"))) << qPrintable(extras().cell(0, 8));
    EXPECT_TRUE(QFileInfo(extras().cell(0, 8)).isFile());
    EXPECT_TRUE(extras().cell(3, 4).endsWith(QStringLiteral("galeriaFol/My_site/index.htm"))) << qPrintable(extras().cell(3, 4));
    EXPECT_TRUE(QFileInfo(text("EditFondoNote")).isFile()) << qPrintable(text("EditFondoNote"));
    EXPECT_EQ(list().cell(1, 1), QStringLiteral("The lake's #1 @ {shore}"));
    // The embed code must come back exactly, including its line break and the backslash at its
    // end.
    EXPECT_EQ(extras().cell(3, 2), QStringLiteral("<b class=\"x\">bold</b>\n</script>\\"));
    // Row 1 shown, and the project still counts as saved.
    EXPECT_EQ(text("Edit5"), QStringLiteral("The lake's #1 @ {shore}"));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Publishing starts from the unpacked project, so it also shows that the reopened paths are good
// enough to generate from. The second pass must then give the same bytes.
TEST_F(GalleryProjectTest, PublishedTwiceFromTheReopenedProjectGivesTheSameFiles)
{
    build();
    const QString project = outside(QStringLiteral("gallery.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::galeria::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelFrases1", "arquivosContido", "EditFondoNote", "enunciadoMP3",
                                               "ImageMeteTexto", "AudioMP3", "AudioOgg"}));
    const QString out = outside(QStringLiteral("out"));
    QDir().mkpath(out);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out);
    setText("Iniciais", QStringLiteral("my gallery"));
    ASSERT_TRUE(pages::galeria::GeneratePages(*m_editor, shell::PublishMode::Folder));
    // The page name is made fit for a file name and written back to its field. The folder, the
    // page and the resources folder all use the changed name.
    EXPECT_EQ(text("Iniciais"), QStringLiteral("my_gallery"));
    const QString root = out + QStringLiteral("/my_gallery/");
    const QString media = root + QStringLiteral("my_gallery_resources/media/");
    // Copies keep their proportions inside a box. The 400 x 200 picture fits 75 x 75 at 75 x 37,
    // half of 75 being 37.5.
    EXPECT_EQ(QImage(media + QStringLiteral("thumbs/t_PHOTO.PNG")).size(), QSize(75, 37));
    // A picture smaller than the box keeps its size and is not enlarged.
    EXPECT_EQ(QImage(media + QStringLiteral("thumbs/t_p1.png")).size(), QSize(40, 30));
    EXPECT_EQ(QImage(media + QStringLiteral("imaMG/i_big.jpg")).size(), QSize(800, 600));
    // The height decides here: 900 shrinks to 710, and 1200 x 710 / 900 is 946.67, which gives
    // 947.
    EXPECT_EQ(QImage(media + QStringLiteral("imaFull/f_big.jpg")).size(), QSize(947, 710));
    for (const char *copy : {"one.mp3", "one.ogg", "two.mp3", "three.mp3", "four.mp3", "voice.mp3", "contents/notes.pdf",
                             "contents/My_site/index.htm", "contents/My_site/img/deep/a.png"})
        EXPECT_TRUE(QFileInfo::exists(media + QLatin1String(copy))) << copy;
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("my_gallery_resources/css/paper.png")));
    // Dragging was left on, so its library has to be among the published files.
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("plexonFiles/js/jquery.ui.draggable.min.js")));
    // Taken before the second publish, which replaces this folder.
    const auto first = testsupport::fileBytesBelow(root);

    // The settings hand the viewer every picture's data, aligned and escaped.
    const QString js = root + QStringLiteral("my_gallery_resources/js/");
    for (const char *script : {"plexonGaleriaCFG.js", "plexonGaleria.js", "plexonCanvasDraw.js"}) {
        // Node parses the script without running it, so scripts that need a browser can be checked
        // for syntax too.
        const auto checked = testsupport::RunNode({QStringLiteral("--check"), js + QLatin1String(script)});
        EXPECT_EQ(checked.exitCode, 0) << script << qPrintable(checked.errors);
    }
    QStringList settings = QString::fromUtf8(testsupport::readFile(js + QStringLiteral("plexonGaleriaCFG.js"))).split('\n');
    settings.prepend(QStringLiteral("var $ = function () { return { each: function () {} }; };"));
    const QJsonArray values = testsupport::EvaluateInNode(settings, QStringLiteral("itemHelp, fileIma, fileX, fileY, txt, conType, conLink, fileMP3"));
    ASSERT_EQ(values.size(), 8);
    EXPECT_EQ(testsupport::JsonStrings(values[0])[0], QStringLiteral("The lake's #1 @ {shore}"));
    // Entries follow the rows that hold a picture, and the other arrays use the same index. Row 8,
    // with its sound alone, has no entry.
    EXPECT_EQ(testsupport::JsonStrings(values[1]),
              (QStringList{"i_p1.png", "i_big.jpg", "i_p2.png", "i_p3.png", "i_p4.png", "i_p5.png", "i_PHOTO.PNG"}));
    // These are the sizes of the window copies, not of the originals: 1200 x 900 is listed as 800
    // x 600, while 400 x 200 already fits and stays.
    EXPECT_EQ(testsupport::JsonStrings(values[2]), (QStringList{"40", "800", "40", "40", "40", "40", "400"}));
    EXPECT_EQ(testsupport::JsonStrings(values[3]), (QStringList{"30", "600", "30", "30", "30", "30", "200"}));
    EXPECT_EQ(testsupport::JsonStrings(values[4])[0], QStringLiteral("line one<br>line two"));
    // Rows 5 to 7 were never given a kind, so their entries are empty text and not "0".
    EXPECT_EQ(testsupport::JsonStrings(values[5]), (QStringList{"0", "1", "2", "3", "", "", ""}));
    // An address and embed code pass through unchanged, while the file and the site become paths
    // relative to the page.
    EXPECT_EQ(testsupport::JsonStrings(values[6]).mid(0, 4),
              (QStringList{"local.htm?a=1&b=\"2\"", "<b class=\"x\">bold</b>\n</script>\\",
                           "my_gallery_resources/media/contents/notes.pdf",
                           "my_gallery_resources/media/contents/My_site/index.htm"}));
    // Missing sounds hold their place as empty text, which keeps three.mp3 at the index of the
    // seventh picture. The file four.mp3 is copied but not listed here.
    EXPECT_EQ(testsupport::JsonStrings(values[7]), (QStringList{"one.mp3", "two.mp3", "", "", "", "", "three.mp3"}));
    const QString page = QString::fromUtf8(testsupport::readFile(root + QStringLiteral("my_gallery.htm")));
    EXPECT_EQ(page.split('\n').value(2), QStringLiteral("<!--PlexonGaleria-->"));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>A &lt;gallery&gt; &amp; &quot;more&quot;</title>"))) << qPrintable(page);

    // The folder now exists, so publishing asks before replacing it.
    scriptedDialogs().answerYes();
    ASSERT_TRUE(pages::galeria::GeneratePages(*m_editor, shell::PublishMode::Folder));
    // Equal bytes mean that nothing in the output may depend on the time or on the run.
    EXPECT_EQ(testsupport::fileBytesBelow(root), first);
}

TEST_F(GalleryTest, SettingsDecideTheCopiesAndLibrariesAndAnEmptyGalleryIsRefused)
{
    const QString out = outside(QStringLiteral("out"));
    QDir().mkpath(out);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out);
    setText("Iniciais", QStringLiteral("g"));
    // With no picture in the list, publishing must fail with one message and must not leave an
    // empty folder behind.
    EXPECT_FALSE(pages::galeria::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("EscollaImaxe"))});
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/g")));

    add({picture(QStringLiteral("wide.png"), 400, 200), picture(QStringLiteral("small.png"), 60, 40)});
    check(QStringLiteral("FullScreen"), false);
    check(QStringLiteral("Desplazar"), false);
    // The value 5 reaches the canvas script as an alpha of 0.5, checked at the end.
    setValue(QStringLiteral("Transparencia"), 5);
    // No answer is queued, because the refused attempt made no folder that would need replacing.
    ASSERT_TRUE(pages::galeria::GeneratePages(*m_editor, shell::PublishMode::Folder));
    const QString root = out + QStringLiteral("/g/");
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("g_resources/media/imaFull")));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("plexonFiles/js/jquery.ui.draggable.min.js")));
    // Only the dragging library goes away with the setting. The widget library is still published.
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("plexonFiles/js/jquery.ui.widget.min.js")));
    const QString page = QString::fromUtf8(testsupport::readFile(root + QStringLiteral("g.htm")));
    EXPECT_FALSE(page.contains(QStringLiteral("draggable")));
    EXPECT_EQ(QImage(root + QStringLiteral("g_resources/media/thumbs/t_wide.png")).size(), QSize(75, 37));
    // At 60 x 40 the picture already fits the 75 x 75 box, so its thumbnail has the same size.
    EXPECT_EQ(QImage(root + QStringLiteral("g_resources/media/thumbs/t_small.png")).size(), QSize(60, 40));
    const QString canvas = QString::fromUtf8(testsupport::readFile(root + QStringLiteral("g_resources/js/plexonCanvasDraw.js")));
    EXPECT_TRUE(canvas.contains(QStringLiteral("ctx.globalAlpha = 0.5;")));
}

TEST_F(GalleryTest, AnUnreadablePictureLeavesThePublishedGalleryInPlace)
{
    add({picture(QStringLiteral("fine.png"), 50, 50)});
    const QString out = outside(QStringLiteral("out"));
    QDir().mkpath(out);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out);
    setText("Iniciais", QStringLiteral("g"));
    // This first publish must succeed, since it makes the gallery that the failed one has to leave
    // alone.
    ASSERT_TRUE(pages::galeria::GeneratePages(*m_editor, shell::PublishMode::Folder));
    const auto before = testsupport::fileBytesBelow(out + QStringLiteral("/g"));
    // The working copy spoilt after it was picked.
    ASSERT_TRUE(testsupport::writeFile(list().cell(0, 1), "not a picture"));
    // Yes to replacing the folder, so the refusal that follows comes from the picture and not from
    // the answer.
    scriptedDialogs().answerYes();
    EXPECT_FALSE(pages::galeria::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    // Despite the yes, the old files must survive byte for byte, so a failed publish never costs
    // the user the gallery already there.
    EXPECT_EQ(testsupport::fileBytesBelow(out + QStringLiteral("/g")), before);
}

} // namespace
