// The carousel editor and its slide dialog: slides picked and stored, items
// stored, refused, moved and deleted in the hidden item table, slides moved
// and deleted with their items, and the project saved and reopened value by
// value with every media file under its key.

#include "mcarousel_fixture.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "support/archive_listing.h"

#include <QTest>

namespace {

using namespace cartest;
using namespace pages::carousel;

// Drives the carousel editor and its slide dialog, then reads the slide and item tables to see
// what was stored. Slides stand in rows from 1 and items in rows from 0, tied together by the
// slide row kept in ColSlide, so moving or deleting a slide has to change that column too. onSlide
// runs a function on the dialog opened at a row. Files and yes or no answers are queued before the
// press that asks for them, and errors add up over a test, so later checks count the earlier ones.
TEST_F(CarouselTest, TheDialogStoresSlidesAndRefusesASlideWithoutPicture)
{
    const QStringList files = pictures(3);
    EXPECT_TRUE(onSlide(2, [&](Dialog &d) {
        // An empty row: empty fields, no labels, the next label number 1.
        EXPECT_EQ(in<QLabel>(d, "IndexMenu")->text(), QStringLiteral("1"));
        // SpeedButton3 goes on to the next slide, but only once this one can be stored; without a
        // picture it is refused with the reason.
        press(d, "SpeedButton3");
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  QStringList{shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(" -> ") +
                              shell::UiText(QStringLiteral("imaxes"))});
        // Back from an empty row goes without a word.
        press(d, "SpeedButton2");
        EXPECT_EQ(editor().currentRow(), 1);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
        // The dialog now stands on row 1, so the three files take rows 1 to 3, one each.
        pickSlides(d, files);
        EXPECT_EQ(in<QLineEdit>(d, "DIma1")->text(), slides().cell(0, 1));
        type(d, "DPal1", QStringLiteral("<i>T\u00edtulo</i> #1 }"));
        type(d, "DPal2", QStringLiteral("x"));
        // The spaces at the ends and the line break are there to be tidied: the cell checked below
        // holds one trimmed line.
        type(d, "Alttxt1", QStringLiteral("  a lake\nat dawn "));
        press(d, "SpeedButton3");
        EXPECT_EQ(editor().currentRow(), 2);
        d.garda('c');
    }));
    // The title belongs to the row the dialog stood on; the other two picked slides get only their
    // pictures.
    EXPECT_EQ(column(slides(), 1, 1, 3), (QStringList{"<i>T\u00edtulo</i> #1 }", "", ""}));
    EXPECT_EQ(slides().cell(3, 1), QStringLiteral("a lake at dawn"));
    // The cells name files in the program's temporary folder, not the ones that were picked.
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(slides().cell(0, row).startsWith(shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/")))
            << qPrintable(slides().cell(0, row));
    EXPECT_EQ(slides().cell(0, 4), QString());
}

TEST_F(CarouselTest, AnItemNeedsItsLabelAndItsContentAndTakesTheLowestFreeRow)
{
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        // No picture: refused before anything.
        addItem(d, 0, QStringLiteral("web"), QStringLiteral("https://example.org/#part"));
        pickSlides(d, pictures(1));
        // A label of spaces alone counts as no label, even with a good address.
        addItem(d, 0, QStringLiteral("   "), QStringLiteral("https://example.org/#part"));
        addItem(d, 2, QStringLiteral("sound"), QString());
        const QString data = shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(" -> ");
        // The order shows which check comes first: the picture of the slide, then the label, then
        // the content of the chosen kind.
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  (QStringList{data + shell::UiText(QStringLiteral("imaxes")), shell::UiText(QStringLiteral("EEtiqueta")),
                               data + shell::UiText(QStringLiteral("Sons"))}));
        // None of the three refusals left anything in the table.
        EXPECT_EQ(items().cell(ColSlide, 0), QString());
        // A sound with only its Ogg file is enough; the size stays though hidden.
        addItem(d, 2, QStringLiteral(" sound "), QStringLiteral("/s/a.ogg"), {}, 0, {320, 40});
        addItem(d, 4, QStringLiteral("code"), QStringLiteral("<iframe src=\"a.htm\">\n</iframe>"), {}, 2);
        addItem(d, 0, QStringLiteral("web"), QStringLiteral("https://example.org/#part"));
        EXPECT_EQ(d.labelRows(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(in<QLabel>(d, "IndexMenu")->text(), QStringLiteral("1"));
        // The embed panel's clear button empties the code.
        d.selectLabel(2);
        // Labels are counted from 1 and item rows from 0, so label 2 is the code in row 1.
        EXPECT_EQ(in<QPlainTextEdit>(d, "EditEmbed")->toPlainText(), QStringLiteral("<iframe src=\"a.htm\">\n</iframe>"));
        press(d, "BorraEdi6");
        EXPECT_EQ(in<QPlainTextEdit>(d, "EditEmbed")->toPlainText(), QString());
        // Deleting the first label frees row 0 for the next new one.
        d.selectLabel(1);
        press(d, "SpeedButton7");
        addItem(d, 6, QStringLiteral("file"), QStringLiteral("/f/notes.pdf"));
    }));
    // The table ends without a gap: with the sound gone, the code stands in row 0, the web address
    // in row 1 and the new file in row 2.
    EXPECT_EQ((QStringList{items().cell(ColLabel, 0), items().cell(ColLabel, 1), items().cell(ColLabel, 2)}),
              (QStringList{"code", "web", "file"}));
    EXPECT_EQ(column(items(), ColWhere, 0, 0), QStringList{"2"});
    // The clear button emptied only the field; the stored code is still whole, with its line
    // break.
    EXPECT_EQ(items().cell(ColTarget, 0), QStringLiteral("<iframe src=\"a.htm\">\n</iframe>"));
    EXPECT_EQ(items().cell(ColTarget, 1), QStringLiteral("https://example.org/#part"));
}

TEST_F(CarouselTest, LabelsMoveWithinTheirSlideAndAFullTableTakesNoMore)
{
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        pickSlides(d, pictures(2));
        for (const char *label : {"a", "b", "c"})
            addItem(d, 0, QString::fromLatin1(label), QStringLiteral("u"));
        // On to slide 2 for one item and back again, so that a foreign item follows the three
        // labels in the table.
        press(d, "SpeedButton3");
        addItem(d, 0, QStringLiteral("other"), QStringLiteral("u"));
        press(d, "SpeedButton2");
        d.selectLabel(3);
        press(d, "SpeedButton8"); // the last one down: nothing
        d.selectLabel(3);
        // Label 3 is c; one step up changes a, b, c into a, c, b.
        press(d, "SpeedButton4");
        d.selectLabel(1);
        press(d, "SpeedButton4"); // the first one up: nothing
    }));
    // The item of slide 2 keeps row 3 and its slide number: moves stay among the labels of the
    // slide shown.
    EXPECT_EQ(column(items(), ColLabel, 0, 3), (QStringList{"a", "c", "b", "other"}));
    EXPECT_EQ(column(items(), ColSlide, 0, 3), (QStringList{"1", "1", "1", "2"}));

    // Rows 4 to 99 taken: the list scrolls past 19 labels, and a new one is refused.
    for (int row = 4; row < ItemRows; ++row) {
        // Written straight into the table, all for slide 1. With a, b and c that slide now has 3 +
        // 96 = 99 items, and the one of slide 2 makes the table's 100 rows full.
        items().setCell(ColSlide, row, QStringLiteral("1"));
        items().setCell(ColKind, row, QStringLiteral("0"));
        items().setCell(ColTarget, row, QStringLiteral("u"));
        items().setCell(ColLabel, row, QStringLiteral("n%1").arg(row));
    }
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        auto *labels = in<formkit::StringGrid>(d, "Etiquetas");
        // Labels start at list row 1, so the 99th label, in list row 99, is the item of table row
        // 99. The item of slide 2, in table row 3, is left out of the list.
        EXPECT_EQ(labels->cell(1, 99), QStringLiteral("n99"));
        addItem(d, 0, QStringLiteral("one more"), QStringLiteral("u"));
    }));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("CarouselItemsFull"))});
    // The refused item must not overwrite the last row.
    EXPECT_EQ(items().cell(ColLabel, 99), QStringLiteral("n99"));
}

// An item typed and left by a click on another label keeps what was typed, as its ✔ would; one
// that cannot be stored keeps its label chosen, with the reason told.
TEST_F(CarouselTest, AnItemLeftByAClickOnAnotherLabelKeepsWhatWasTyped)
{
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        pickSlides(d, pictures(1));
        addItem(d, 0, QStringLiteral("first"), QStringLiteral("https://example.org/a"));
        auto *labels = in<formkit::StringGrid>(d, "Etiquetas");
        // The clicks below are aimed at places in the list, so the dialog needs a size and has to
        // be laid out on screen first.
        d.resize(1000, 700);
        d.show();
        QCoreApplication::processEvents();
        // Clicks the middle of a label's cell with a real mouse event, because selectLabel() would
        // not show what a click does to the item being left. settle() comes before any check, so
        // that what the click set off is done.
        const auto clickLabel = [&](int row) {
            QTest::mouseClick(labels->viewport(), Qt::LeftButton, {},
                              labels->visualRect(labels->model()->index(row, 1)).center());
            settle();
        };
        clickLabel(2); // the new label's row
        auto *label = in<QLineEdit>(d, "EtiquetaEdit");
        label->setFocus();
        QTest::keyClicks(label, "second");
        auto *address = in<QLineEdit>(d, "EditURL");
        address->setFocus();
        QTest::keyClicks(address, "https://example.org/b");
        clickLabel(1);
        // The click on label 1 stored the second item without its ✔ being pressed.
        EXPECT_EQ(d.labelRows().size(), 2u);
        EXPECT_EQ(labels->cell(1, 2), QStringLiteral("second")) << "listed at once";
        EXPECT_EQ(label->text(), QStringLiteral("first")) << "the clicked label's own item";
        // Changed and left by a click: stored in its own row.
        label->setFocus();
        // Nothing is selected first, so the keys are added to the text: first becomes first one.
        QTest::keyClicks(label, " one");
        clickLabel(2);
        EXPECT_EQ(labels->cell(1, 1), QStringLiteral("first one"));
        // A new item without its label is refused and stays chosen.
        clickLabel(3);
        // Only the address is typed; the label stays empty, which is what makes the next click
        // refuse to leave.
        address->setFocus();
        QTest::keyClicks(address, "https://example.org/c");
        clickLabel(1);
        // The list goes back to the refused item, and its address is still there to be completed.
        EXPECT_EQ(labels->currentRow(), 3);
        EXPECT_EQ(address->text(), QStringLiteral("https://example.org/c"));
        d.hide();
    }));
    // One error in the whole test: the two clicks that could store their item said nothing.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("EEtiqueta"))});
    EXPECT_EQ(column(items(), ColLabel, 0, 2), (QStringList{"first one", "second", ""}));
    EXPECT_EQ(column(items(), ColTarget, 0, 1),
              (QStringList{"https://example.org/a", "https://example.org/b"}));
}

TEST_F(CarouselTest, ItemsFollowTheirSlideWhenItMovesOrIsDeleted)
{
    for (int row = 1; row <= 3; ++row) {
        slides().setCell(0, row, picture(QStringLiteral("s%1.png").arg(row), 20, 20));
        slides().setCell(1, row, QStringLiteral("t%1").arg(row));
    }
    // Fills only the cells this test needs: the slide's row, the kind and a label naming the slide
    // it belongs to.
    const auto item = [this](int row, int slide, const char *label) {
        items().setCell(ColSlide, row, QString::number(slide));
        items().setCell(ColKind, row, QStringLiteral("0"));
        items().setCell(ColLabel, row, QString::fromLatin1(label));
    };
    // The items stand in another order than their slides, so an item that followed its table row
    // instead of its slide number would be noticed.
    item(0, 2, "of t2");
    item(1, 1, "of t1");
    item(2, 3, "of t3");
    editor().selectRow(2);
    click(QStringLiteral("arriba"));
    EXPECT_EQ(column(slides(), 1, 1, 3), (QStringList{"t2", "t1", "t3"}));
    // t2 and t1 changed places, so their items go from 2 to 1 and from 1 to 2, while t3's keeps 3.
    // The items' own rows do not move.
    EXPECT_EQ(column(items(), ColSlide, 0, 2), (QStringList{"1", "2", "3"}));
    // Deleting t2 (now row 1) takes its item; t1's and t3's move up with them.
    editor().selectRow(1);
    // Deleting asks first; after a no, the slide must still be there.
    scriptedDialogs().answerNo();
    click(QStringLiteral("PalabraBorrar"));
    EXPECT_EQ(slides().cell(1, 1), QStringLiteral("t2"));
    scriptedDialogs().answerYes();
    click(QStringLiteral("PalabraBorrar"));
    EXPECT_EQ(column(slides(), 1, 1, 3), (QStringList{"t1", "t3", ""}));
    // The item of t2 is gone and the rows after it close up. Their slide numbers drop by one with
    // the slides: 2 becomes 1 and 3 becomes 2.
    EXPECT_EQ(column(items(), ColLabel, 0, 2), (QStringList{"of t1", "of t3", ""}));
    EXPECT_EQ(column(items(), ColSlide, 0, 2), (QStringList{"1", "2", ""}));
    // Down from the last row and up from the first do nothing.
    editor().selectRow(pages::carousel::LastSlide);
    click(QStringLiteral("abaixo"));
    EXPECT_EQ(editor().currentRow(), pages::carousel::LastSlide);
}

TEST_F(CarouselTest, SavedAndReopenedValueByValueWithEveryMediaUnderItsKey)
{
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<p>Hola</p>"));
    ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My site/css/deep/a.css")), "p{}"));
    QStringList files = pictures(2);
    // Has the same file name as the first picture but comes from another folder, so one of the two
    // needs a new name when they are brought together.
    files << picture(QStringLiteral("elsewhere/p1.png"), 10, 10, Qt::red);
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        pickSlides(d, files);
        type(d, "DPal1", QStringLiteral("A #1 } &# @ {x}"));
        scriptedDialogs().answerFile(picture(QStringLiteral("item.png"), 300, 200), QStringLiteral("AbreImaxes"));
        press(d, "Alter1Escolle1");
        addItem(d, 1, QStringLiteral("picture"), in<QLineEdit>(d, "EditIma")->text(), {}, 2, {100, 100},
                QStringLiteral("an \"item\""));
        scriptedDialogs().answerFile(sound(QStringLiteral("s.mp3")), QStringLiteral("AbreMp3"));
        press(d, "ImaxenVEscolle11");
        // With the MP3 alone, the target stays empty and the path goes into ColMp, which is
        // checked after reopening.
        addItem(d, 2, QStringLiteral("sound"), QString(), in<QLineEdit>(d, "editMP3")->text(), 1);
        scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
        press(d, "PalabraBorrar5");
        addItem(d, 5, QStringLiteral("site"), in<QLineEdit>(d, "EditCarpeta")->text());
        addItem(d, 4, QStringLiteral("code #1 } &#"), QStringLiteral("<b>x</b>\n<i>#}&#</i>"));
        addItem(d, 0, QStringLiteral("web"), QStringLiteral("https://example.org/a#b}c"));
        d.garda('c');
    }));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // Were the name kept, this picture and the first would share one file and one entry in the
    // project.
    EXPECT_NE(shell::FileNamePart(slides().cell(0, 3)), QStringLiteral("p1.png"));
    setText("EditTitulo", QStringLiteral("A <carousel>"));
    setValue(QStringLiteral("segCarousel"), 3);
    part<QRadioButton>("PosBarEsquerda")->setChecked(true);

    const QString project = outside(QStringLiteral("carousel.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    SaveProjectMedia(*m_editor, QStringLiteral("S"));
    const QStringList entries = testsupport::archiveEntries(project);
    // Slide pictures and item media have a key each, followed by the file name. The site keeps its
    // folder tree instead, with the space in its name turned into an underscore.
    for (const QString &entry :
         QStringList{QStringLiteral("#carouselIma#p1.png"), QStringLiteral("#carouselIma#p2.png"),
          QStringLiteral("#carouselIma#") + shell::FileNamePart(slides().cell(0, 3)),
          QStringLiteral("#carouselMenu#item.png"), QStringLiteral("#carouselMenu#s.mp3"),
          QStringLiteral("carouselFol/My_site/index.htm"), QStringLiteral("carouselFol/My_site/css/deep/a.css")})
        EXPECT_TRUE(entries.contains(entry)) << qPrintable(entry) << "\n" << qPrintable(entries.join('\n'));
    EXPECT_FALSE(entries.contains(QStringLiteral("enunciado.rtf")));
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelFrases", "Datos"}));
    // After reopening, the cells must point to the files taken out of the project, not to the ones
    // picked before saving.
    EXPECT_TRUE(QFileInfo(slides().cell(0, 1)).absolutePath().endsWith(QStringLiteral("carouselIma")));
    EXPECT_TRUE(QFileInfo(items().cell(ColTarget, 0)).isFile()) << qPrintable(items().cell(ColTarget, 0));
    EXPECT_TRUE(QFileInfo(items().cell(ColMp, 1)).isFile()) << qPrintable(items().cell(ColMp, 1));
    EXPECT_TRUE(items().cell(ColTarget, 2).endsWith(QStringLiteral("carouselFol/My_site/index.htm")))
        << qPrintable(items().cell(ColTarget, 2));
    // Signs such as #, } and & have to come back unchanged from the project, here in a title and
    // below in code, a label and an address.
    EXPECT_EQ(slides().cell(1, 1), QStringLiteral("A #1 } &# @ {x}"));
    EXPECT_EQ(items().cell(ColTarget, 3), QStringLiteral("<b>x</b>\n<i>#}&#</i>"));
    EXPECT_EQ(items().cell(ColLabel, 3), QStringLiteral("code #1 } &#"));
    EXPECT_EQ(items().cell(ColTarget, 4), QStringLiteral("https://example.org/a#b}c"));
    EXPECT_EQ(items().cell(ColAlt, 0), QStringLiteral("an \"item\""));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace

namespace {

using namespace cartest;
using namespace pages::carousel;

// Keys typed into a field as the teacher types them, over what it held.
void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    // A spin box is not a QLineEdit and has its own selectAll(). A QPlainTextEdit matches neither
    // cast, so the keys are added to what it holds, and it should be empty beforehand.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->selectAll();
    else if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    QTest::keyClicks(field, text);
}

void clickOption(Dialog &d, const char *group, int item)
{
    auto *options = d.find<formkit::RadioGroup>(QString::fromLatin1(group));
    // Checked before the button is used, so that a wrong group name or number is reported by name
    // instead of ending in a null pointer.
    ASSERT_TRUE(options && options->button(item)) << group;
    // On its round button, where a click chooses it.
    QRadioButton *option = options->button(item);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    EXPECT_EQ(options->itemIndex(), item) << group;
}

// The slide's item filled field by field, then the dialog's own ✔ at its
// foot, without the item panel's ✔: the item is kept, saved, reopened and
// published. An item half filled keeps the dialog open with what it lacks.
TEST_F(CarouselTest, TheDialogsAcceptKeepsTheItemFilledInIt)
{
    const QString itemPicture = picture(QStringLiteral("map.png"), 300, 200);
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        // The fields get focus and real mouse clicks, so the window is shown before they are used.
        d.window()->show();
        pickSlides(d, pictures(1));
        typeInto(in<QLineEdit>(d, "DPal1"), QStringLiteral("Our trip"));
        typeInto(in<QLineEdit>(d, "EtiquetaEdit"), QStringLiteral("Our map"));
        clickOption(d, "fClic", 1);
        scriptedDialogs().answerFile(itemPicture, QStringLiteral("AbreImaxes"));
        QTest::mouseClick(in<QAbstractButton>(d, "Alter1Escolle1"), Qt::LeftButton);
        clickOption(d, "DestinoIframe", 2);
        typeInto(in<QSpinBox>(d, "ancho2"), QStringLiteral("640"));
        typeInto(in<QSpinBox>(d, "alto2"), QStringLiteral("480"));
        typeInto(in<QPlainTextEdit>(d, "Alttxt2"), QStringLiteral("the map of the trip"));
        // The dialog's own ✔ has to store the open item first and the slide with it; the item
        // panel's ✔ has not been pressed.
        QTest::mouseClick(in<QAbstractButton>(d, "PalabraAceptar"), Qt::LeftButton);
        settle();
    }));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // Joins six single cells of item row 0 into one list, so a failure shows the whole item at
    // once.
    const QStringList row = column(items(), ColLabel, 0, 0) + column(items(), ColKind, 0, 0) +
                            column(items(), ColWhere, 0, 0) + column(items(), ColWidth, 0, 0) +
                            column(items(), ColHeight, 0, 0) + column(items(), ColAlt, 0, 0);
    EXPECT_EQ(row, (QStringList{"Our map", "1", "2", "640", "480", "the map of the trip"}));
    EXPECT_TRUE(QFileInfo(items().cell(ColTarget, 0)).isFile())
        << qPrintable(items().cell(ColTarget, 0));
    EXPECT_EQ(items().cell(ColSlide, 1), QString()) << "one item, stored once";

    // A second item with a label and nothing to open: the ✔ says what is missing and stays.
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        d.window()->show();
        // The slide has one item, so label 2 is the empty row for a new one.
        d.selectLabel(2);
        typeInto(in<QLineEdit>(d, "EtiquetaEdit"), QStringLiteral("Our song"));
        clickOption(d, "fClic", 2);
        QTest::mouseClick(in<QAbstractButton>(d, "PalabraAceptar"), Qt::LeftButton);
        settle();
        // The list holds this one error only, so accepting the complete item before gave none.
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  QStringList{shell::UiText(QStringLiteral("EscribaDatos")) +
                              QStringLiteral(" -> ") + shell::UiText(QStringLiteral("Sons"))});
        // No result yet means the dialog was not closed by its ✔. It is then cancelled, and the
        // half filled item must not reach the table.
        EXPECT_FALSE(d.closeResult()) << "the dialog stays open with the item";
        QTest::mouseClick(in<QAbstractButton>(d, "PalabraCancelar"), Qt::LeftButton);
    }));
    EXPECT_EQ(items().cell(ColSlide, 1), QString());

    const QString project = outside(QStringLiteral("trip.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelFrases", "Datos"}));
    EXPECT_EQ(items().cell(ColLabel, 0), QStringLiteral("Our map"));
    const QString out = outside(QStringLiteral("out"));
    QDir().mkpath(out);
    // Set after reopening, as the output folder does not come back with the project.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out);
    setText("Iniciais", QStringLiteral("trip"));
    ASSERT_TRUE(GeneratePages(*m_editor, shell::PublishMode::Folder));
    const QString script = QString::fromUtf8(
        testsupport::readFile(out + QStringLiteral("/trip/trip_resources/js/plexonCarousel.js")));
    // The label and the picture's path are looked for in the published script, so the item is
    // followed from the keys typed, through the saved project, to the page.
    EXPECT_TRUE(script.contains(QStringLiteral("\"Our map\""))) << qPrintable(script);
    EXPECT_TRUE(script.contains(QStringLiteral("trip_resources/media/contents/map.png")));
}

} // namespace
