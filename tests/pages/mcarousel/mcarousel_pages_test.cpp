// Publishes the carousel pages the browser tests play into the web pages
// folder. "carousel": six pictures picked in the slide dialog, the second
// deleted with its item and the last moved down past an empty row, so five
// slides stand in rows 1-4 and 6; the second titled in HTML; eight items of
// the seven kinds and the three targets on the first slide and one on the
// last; two seconds a slide. The project is saved and reopened before it is
// published. "still": three pictures that do not move by themselves, the
// captions shown at the start, no indicators, the bar on the left.

#include "mcarousel_fixture.h"
#include "support/archive_listing.h"

#include <QPainter>

namespace {

using namespace cartest;
using namespace pages::carousel;

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("mcarousel/");

class CarouselPagesTest : public CarouselTest
{
protected:
    // A picture in four coloured quarters, so a screenshot shows which one is shown.
    QString photo(const QString &name, int width, int height, int hue)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        for (int q = 0; q < 4; ++q)
            painter.fillRect((q % 2) * width / 2, (q / 2) * height / 2, width / 2 + 1, height / 2 + 1,
                             QColor::fromHsv((hue + q * 25) % 360, 180, 220));
        painter.end();
        return picture(name, image);
    }
    void publish(const QString &pageName)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Iniciais", pageName);
        EXPECT_TRUE(GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
};

TEST_F(CarouselPagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(
        site, "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"css/deep/a.css\"></head>"
              "<body><p id=\"hi\">Hola</p></body></html>"));
    ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My site/css/deep/a.css")), "#hi{color: rgb(0, 128, 0);}"));
    QStringList files;
    for (int k = 1; k <= 6; ++k)
        files << photo(QStringLiteral("slide%1.png").arg(k), 800, 500, k * 50);
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        pickSlides(d, files);
        type(d, "Alttxt1", QStringLiteral("The first \"slide\""));
        addItem(d, 0, QStringLiteral("Web page"), QStringLiteral("local.htm#top"), {}, 0);
        scriptedDialogs().answerFile(photo(QStringLiteral("item.png"), 400, 300, 10), QStringLiteral("AbreImaxes"));
        press(d, "Alter1Escolle1");
        addItem(d, 1, QStringLiteral("Picture in the page"), in<QLineEdit>(d, "EditIma")->text(), {}, 2, {200, 150},
                QStringLiteral("A small \"picture\""));
        addItem(d, 1, QStringLiteral("Picture window"), in<QLineEdit>(d, "EditIma")->text(), {}, 0, {200, 150},
                QStringLiteral("A small \"picture\""));
        scriptedDialogs().answerFile(media(QStringLiteral("tone.mp3")), QStringLiteral("AbreMp3"));
        press(d, "ImaxenVEscolle11");
        scriptedDialogs().answerFile(media(QStringLiteral("tone.ogg")), QStringLiteral("AbreOgg"));
        press(d, "ImaxenVEscolle10");
        addItem(d, 2, QStringLiteral("Sound"), in<QLineEdit>(d, "editOgg")->text(), in<QLineEdit>(d, "editMP3")->text(), 1,
                {320, 80});
        scriptedDialogs().answerFile(media(QStringLiteral("clip.mp4")), QStringLiteral("AbreMp4"));
        press(d, "ImaxenVEscolle13");
        addItem(d, 3, QStringLiteral("Video"), QString(), in<QLineEdit>(d, "editMP4")->text(), 1, {320, 240});
        addItem(d, 4, QStringLiteral("Embedded \"code\""), QStringLiteral("<p id=\"embedded\">Embedded \"code\"</p>\n<p>two</p>"),
                {}, 2, {300, 120});
        scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
        press(d, "PalabraBorrar5");
        addItem(d, 5, QStringLiteral("Site"), in<QLineEdit>(d, "EditCarpeta")->text(), {}, 0);
        scriptedDialogs().answerFile(file(QStringLiteral("notes.txt"), "Plain notes"), QStringLiteral("AbreDeTodo"));
        press(d, "PalabraBorrar4");
        addItem(d, 6, QStringLiteral("File"), in<QLineEdit>(d, "editArquivos")->text(), {}, 0);
        press(d, "SpeedButton3");
        // The second slide's item goes with it when the slide is deleted.
        addItem(d, 0, QStringLiteral("Gone"), QStringLiteral("gone.htm"));
        d.garda('c');
    }));
    EXPECT_TRUE(onSlide(3, [&](Dialog &d) {
        type(d, "DPal1", QStringLiteral("<i>T\u00edtulo</i>"));
        type(d, "DPal2", QStringLiteral("A caption text that is long enough to take more than one line in its box"));
        d.garda('c');
    }));
    EXPECT_TRUE(onSlide(6, [&](Dialog &d) {
        type(d, "DPal1", QStringLiteral("Last"));
        addItem(d, 0, QStringLiteral("Local in the page"), QStringLiteral("local.htm"), {}, 2, {300, 200});
        d.garda('c');
    }));
    editor().selectRow(2);
    scriptedDialogs().answerYes();
    click(QStringLiteral("PalabraBorrar"));
    editor().selectRow(5);
    click(QStringLiteral("abaixo"));
    ASSERT_EQ(slides().cell(0, 5), QString());
    setText("EditTitulo", QStringLiteral("Carousel"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());

    const QString project = outside(QStringLiteral("carousel.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelFrases", "Datos"}));
    publish(QStringLiteral("carousel"));
    ASSERT_TRUE(testsupport::writeFile(Pages + QStringLiteral("carousel/local.htm"),
                                       "<!DOCTYPE html><html><body><p id=\"local\">Local page</p></body></html>"));

    newEditor();
    EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
        pickSlides(d, {photo(QStringLiteral("one.png"), 600, 400, 60), photo(QStringLiteral("two.png"), 600, 400, 160),
                       photo(QStringLiteral("three.png"), 600, 400, 260)});
        type(d, "DPal1", QStringLiteral("One"));
        type(d, "DPal2", QStringLiteral("First text"));
        d.garda('c');
    }));
    check(QStringLiteral("PorCarousel"), false);
    check(QStringLiteral("TextUp"), true);
    check(QStringLiteral("HaiRaias"), false);
    part<QRadioButton>("PosBarEsquerda")->setChecked(true);
    setValue(QStringLiteral("Tamamenu"), 30);
    publish(QStringLiteral("still"));
}

} // namespace
