// The carousel's generation: the page folder with its libraries, the slides
// scaled into their box and the items' files, the page, stylesheet and script
// with every slide and item at its place among the pictures, and the refusals.

#include "mcarousel_fixture.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/node_run.h"

#include <QImageReader>
#include <QJsonArray>

namespace {

using namespace cartest;
using namespace pages::carousel;

// Fills a carousel editor, publishes it into a fresh output folder and checks what lands on disk.
// SetUp points the output field at that folder, build() enters slides and items through the slide
// dialog, and a test then calls GeneratePages and reads the files back: pictures by their size,
// page and stylesheet as text, the script's data by running it in Node. The refusal test skips
// build() and writes one slide cell itself. Errors are read from the scripted dialogs, where they
// add up over a test.
class CarouselGenerateTest : public CarouselTest
{
protected:
    QString out;
    void SetUp() override
    {
        CarouselTest::SetUp();
        out = outside(QStringLiteral("out"));
        QDir().mkpath(out);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out);
    }
    // Four slides with a gap in row 4, items on the first and the last.
    void build()
    {
        const QString site = outside(QStringLiteral("My site/index.htm"));
        ASSERT_TRUE(testsupport::writeFile(site, "<p>Hola</p>"));
        ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My site/css/deep/a.css")), "p{}"));
        // Larger than the slide's box, so that the scaling shows. With the three from pictures()
        // it makes four files for rows 1 to 4.
        QStringList files{picture(QStringLiteral("big.jpg"), QImage(1600, 1200, QImage::Format_RGB32), "JPEG")};
        files << pictures(3);
        EXPECT_TRUE(onSlide(1, [&](Dialog &d) {
            pickSlides(d, files);
            type(d, "DPal1", QStringLiteral("<i>Big</i>"));
            type(d, "Alttxt1", QStringLiteral("a \"big\" <one>"));
            // The answer has to be waiting before the button is pressed, since the press is what
            // asks for the file.
            scriptedDialogs().answerFile(picture(QStringLiteral("item.png"), 300, 200), QStringLiteral("AbreImaxes"));
            press(d, "Alter1Escolle1");
            addItem(d, 1, QStringLiteral("pic"), in<QLineEdit>(d, "EditIma")->text(), {}, 2, {100, 100},
                    QStringLiteral("it's \"x\""));
            scriptedDialogs().answerFile(sound(QStringLiteral("s.mp3")), QStringLiteral("AbreMp3"));
            press(d, "ImaxenVEscolle11");
            scriptedDialogs().answerFile(sound(QStringLiteral("s.ogg")), QStringLiteral("AbreOgg"));
            press(d, "ImaxenVEscolle10");
            // Quotes and a line break in the label would end the string literal in the generated
            // script if they were written there as they are.
            addItem(d, 2, QStringLiteral("snd \"1\"\n</script>"), in<QLineEdit>(d, "editOgg")->text(),
                    in<QLineEdit>(d, "editMP3")->text(), 1, {300, 60});
            scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
            press(d, "PalabraBorrar5");
            addItem(d, 5, QStringLiteral("site"), in<QLineEdit>(d, "EditCarpeta")->text());
            d.garda('c');
        }));
        // Row 4 moved down: a gap in row 4, its slide in row 5.
        editor().selectRow(4);
        click(QStringLiteral("abaixo"));
        EXPECT_TRUE(onSlide(5, [&](Dialog &d) {
            type(d, "DPal2", QStringLiteral("last"));
            addItem(d, 4, QStringLiteral("code"), QStringLiteral("<b id=\"e\">\"x\"</b>\n</script>\\"), {}, 2, {200, 100});
            addItem(d, 0, QStringLiteral("web"), QStringLiteral("local.htm?a=1#b"), {}, 0);
            d.garda('c');
        }));
        ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
        setText("EditTitulo", QStringLiteral("A <carousel> & \"more\""));
        setValue(QStringLiteral("segCarousel"), 3);
        setText("Iniciais", QStringLiteral("my carousel"));
    }
};

TEST_F(CarouselGenerateTest, ThePageCountsPicturePositionsAndRepublishingGivesTheSameFiles)
{
    build();
    ASSERT_TRUE(GeneratePages(*m_editor, shell::PublishMode::Folder));
    // Publishing writes the usable name back into the field: the space becomes an underscore, and
    // the folder, the page and the resources all carry that name.
    EXPECT_EQ(text("Iniciais"), QStringLiteral("my_carousel"));
    const QString root = out + QStringLiteral("/my_carousel/");
    const QString res = root + QStringLiteral("my_carousel_resources/");
    for (const char *file : {"plexonFiles/js/jquery.js", "plexonFiles/js/bootstrap.min.js",
                             "plexonFiles/css/bootstrap.min.css", "my_carousel_resources/css/plexonCarousel.css",
                             "my_carousel_resources/js/plexonCarousel.js", "my_carousel_resources/media/contents/s.mp3",
                             "my_carousel_resources/media/contents/s.ogg", "my_carousel_resources/media/contents/media_1.htm",
                             "my_carousel_resources/media/contents/My_site/index.htm",
                             "my_carousel_resources/media/contents/My_site/css/deep/a.css"})
        EXPECT_TRUE(QFileInfo::exists(root + QLatin1String(file))) << file;
    // QDir also calls a folder that does not exist empty, so this one check covers both the folder
    // and its content.
    EXPECT_FALSE(QDir(res + QStringLiteral("css/fonts/plexonArrows")).isEmpty());
    // 1600 x 1200 is brought down to three quarters, 1200 x 900, with its shape kept. The small
    // p1.png below is not enlarged to fill the box.
    EXPECT_EQ(QImageReader(res + QStringLiteral("media/big.jpg")).size(), QSize(1200, 900));
    EXPECT_EQ(QImageReader(res + QStringLiteral("media/p1.png")).size(), QSize(40, 30));
    // The item's own box is 100 x 100: the width of 300 goes to 100, a third, and the height of
    // 200 to 66.67, cut to 66.
    EXPECT_EQ(QImageReader(res + QStringLiteral("media/contents/item.png")).size(), QSize(100, 66));
    const QString player = QString::fromUtf8(testsupport::readFile(res + QStringLiteral("media/contents/media_1.htm")));
    // The two sound files share one player page, with the Ogg first although the MP3 was picked
    // first. The sources are bare names because the player page lies beside them.
    EXPECT_EQ(player, QStringLiteral("<!DOCTYPE html><html><body><audio controls style=\"width:100%\">\n"
                                     "<source src=\"s.ogg\" type=\"audio/ogg\">\n<source src=\"s.mp3\" type=\"audio/mp3\">\n"
                                     "</audio></body></html>\n"));

    const QString page = QString::fromUtf8(testsupport::readFile(root + QStringLiteral("my_carousel.htm")));
    const QStringList lines = page.split('\n');
    // The marker is the page's third line. value() gives an empty string for a shorter page, so
    // the check fails without reading past the list.
    EXPECT_EQ(lines.value(2), QStringLiteral("<!--PlexonCarousel-->"));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>A &lt;carousel&gt; &amp; &quot;more&quot;</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("data-ride=\"carousel\" data-interval=\"3000\" data-pause=\"hover\"")));
    // Four indicators for the four pictures, whatever their rows.
    EXPECT_EQ(page.count(QStringLiteral("data-slide-to=")), 4);
    // Numbers start at 0: the slides in rows 1, 2, 3 and 5 get 0, 1, 2 and 3, and the empty row 4
    // uses none.
    EXPECT_TRUE(page.contains(QStringLiteral("data-slide-to=\"3\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li data-target=\"#carouselPlexon\" data-slide-to=\"0\" class=\"active\">")));
    // The alternative text is escaped because it stands inside an attribute, while the title's
    // HTML goes into the page as typed.
    EXPECT_TRUE(page.contains(QStringLiteral("alt=\"a &quot;big&quot; &lt;one&gt;\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h5><i>Big</i></h5>")));

    const QString js = res + QStringLiteral("js/plexonCarousel.js");
    // Node only parses the script here, so a badly escaped label or code shows up as a syntax
    // error without a browser.
    const auto checked = testsupport::RunNode({QStringLiteral("--check"), js});
    EXPECT_EQ(checked.exitCode, 0) << qPrintable(checked.errors);
    // Gives $ and dobar a definition, so that the picked lines can be run outside the page.
    QStringList data{QStringLiteral("var $ = function () { return { hide: function () {} }; }; function dobar() {}")};
    for (const QString &line : QString::fromUtf8(testsupport::readFile(js)).split('\n'))
        if (line.trimmed().startsWith(QStringLiteral("var istitle")) || line.trimmed().startsWith(QStringLiteral("var dataslide")))
            data << line;
    // The line above plus one for each variable. Each must stand on a line of its own, which the
    // line breaks in the label and the code would upset if they were not escaped.
    ASSERT_EQ(data.size(), 3);
    const QJsonArray values = testsupport::EvaluateInNode(data, QStringLiteral("istitle, dataslide"));
    ASSERT_EQ(values.size(), 2);
    // The first slide has only a title and the last only a text, and both count as titled; the two
    // between have neither.
    EXPECT_EQ(testsupport::JsonStrings(values[0]), (QStringList{"1", "0", "0", "1"}));
    const QJsonArray items = values[1].toArray();
    ASSERT_EQ(items.size(), 5);
    // Slide index, kind, target value, target, size, label, alternative text.
    EXPECT_EQ(testsupport::JsonStrings(items[0]),
              (QStringList{"0", "1", "", "my_carousel_resources/media/contents/item.png", "2", "100", "100", "pic",
                           "it's \"x\""}));
    // Fields 3 to 7: target, where it opens, width, height and label. The target is the player
    // page, not a sound file.
    EXPECT_EQ(testsupport::JsonStrings(items[1]).mid(3, 5),
              (QStringList{"my_carousel_resources/media/contents/media_1.htm", "1", "300", "60", "snd \"1\"\n</script>"}));
    EXPECT_EQ(testsupport::JsonStrings(items[2])[3], QStringLiteral("my_carousel_resources/media/contents/My_site/index.htm"));
    // The slide stands in row 5 but is the fourth picture, so its items carry index 3; counting
    // rows would give 4.
    EXPECT_EQ(testsupport::JsonStrings(items[3]).mid(0, 4),
              (QStringList{"3", "4", "", "<b id=\"e\">\"x\"</b>\n</script>\\"}));
    EXPECT_EQ(testsupport::JsonStrings(items[4]).mid(0, 4), (QStringList{"3", "0", "", "local.htm?a=1#b"}));

    const auto first = testsupport::fileBytesBelow(root);
    const QString project = outside(QStringLiteral("c.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelFrases", "Datos"}));
    // The output folder is not kept in the project.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out);
    // The folder is there from the first run, so the yes is queued for publishing over it.
    scriptedDialogs().answerYes();
    ASSERT_TRUE(GeneratePages(*m_editor, shell::PublishMode::Folder)) << qPrintable(scriptedDialogs().texts(Ask::Error).join('\n'));
    const auto second = testsupport::fileBytesBelow(root);
    // Comparing the names first also catches a file added or lost; the loop then names the file
    // whose bytes differ.
    EXPECT_EQ(second.keys(), first.keys());
    for (auto file = first.cbegin(); file != first.cend(); ++file)
        EXPECT_TRUE(second.value(file.key()) == file.value()) << qPrintable(file.key());
}

TEST_F(CarouselGenerateTest, SettingsReachThePageAndItsStyles)
{
    build();
    check(QStringLiteral("PorCarousel"), false);
    check(QStringLiteral("FullScreen"), false);
    part<QRadioButton>("PosBarEsquerda")->setChecked(true);
    setValue(QStringLiteral("Tamamenu"), 30);
    setValue(QStringLiteral("Transparencia"), 5);
    ASSERT_TRUE(GeneratePages(*m_editor, shell::PublishMode::Folder));
    const QString root = out + QStringLiteral("/my_carousel/");
    const QString page = QString::fromUtf8(testsupport::readFile(root + QStringLiteral("my_carousel.htm")));
    // With PorCarousel off the interval is false, although build() set three seconds. The script
    // has to say the same, as the last check of this test makes sure.
    EXPECT_TRUE(page.contains(QStringLiteral("data-interval=\"false\"")));
    EXPECT_FALSE(page.contains(QStringLiteral("id=\"fullscreen\"")));
    const QString css = QString::fromUtf8(testsupport::readFile(root + QStringLiteral("my_carousel_resources/css/plexonCarousel.css")));
    EXPECT_TRUE(css.contains(QStringLiteral("display: inline-table; width: 48px;"))) << qPrintable(css);
    // A Transparencia of 5 comes out as an opacity of 0.5.
    EXPECT_TRUE(css.contains(QStringLiteral("background-color: rgba(255,255,255, 0.5)"))) << qPrintable(css);
    EXPECT_TRUE(css.contains(QStringLiteral(".carousel-indicators{left: calc(50% - 60px); width")));
    const QString js = QString::fromUtf8(testsupport::readFile(root + QStringLiteral("my_carousel_resources/js/plexonCarousel.js")));
    EXPECT_TRUE(js.contains(QStringLiteral("interval: false }")));
}

TEST_F(CarouselGenerateTest, NoSlideAndAnUnreadablePictureAreRefusedAndTheOldPageStays)
{
    setText("Iniciais", QStringLiteral("c"));
    EXPECT_FALSE(GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("EscollaImaxe"))});
    // The refusal comes before anything is written: not even the page's folder is made.
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/c")));

    slides().setCell(0, 1, picture(QStringLiteral("fine.png"), 50, 50));
    ASSERT_TRUE(GeneratePages(*m_editor, shell::PublishMode::Folder));
    const auto before = testsupport::fileBytesBelow(out + QStringLiteral("/c"));
    // Overwrites the very file the cell points to, so the path still exists and only reading it as
    // a picture can fail.
    ASSERT_TRUE(testsupport::writeFile(slides().cell(0, 1), "not a picture"));
    scriptedDialogs().answerYes();
    EXPECT_FALSE(GeneratePages(*m_editor, shell::PublishMode::Folder));
    // One error from the empty carousel above and one from this run.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 2);
    // Same names and same bytes: the bad picture must be noticed before the published page is
    // touched.
    EXPECT_EQ(testsupport::fileBytesBelow(out + QStringLiteral("/c")), before);
}

} // namespace
