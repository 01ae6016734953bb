// Publishes the panorama page the browser tests play into the web pages
// folder: a 3000 x 1500 PNG in a 600 x 400 viewport with hotspots drawn by
// clicks: an address in a new window with a marker and a two-line tooltip, a
// picture, a video and a play-only sound in the page, a folder page in the
// page, a hotspot without action whose marker lies beyond the viewport and a
// page of the same site in the page.
// A second hotspot is deleted on the way, so the numbers run 1, 3, 4, ...
// The project is saved and reopened before it is published. A second page,
// "windows", opens its hotspots in new windows and pop-ups, with a label and
// embed code that hold quotes, apostrophes, angle brackets and line breaks.

#include "panorama_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPainter>

namespace {

using namespace paneltest;
using testsupport::Ask;
using testsupport::RunDialog;
using testsupport::scriptedDialogs;
using Kind = pages::common::ContentKind;
using Target = pages::common::ContentTarget;

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("panorama/");

class PanoramaPagesTest : public PanoramaTest
{
protected:
    // A picture whose every 100-pixel square has a colour of its own.
    QString photo(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        for (int y = 0; y < height; y += 100)
            for (int x = 0; x < width; x += 100)
                painter.fillRect(x, y, 100, 100, QColor::fromHsv((x / 100 * 37 + y / 100 * 91) % 360, 160, 220));
        painter.end();
        return picture(name, image);
    }
};

TEST_F(PanoramaPagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    choose(photo(QStringLiteral("valley.png"), 3000, 1500));
    ASSERT_EQ(editor().pictureSize(), QSize(800, 400));
    setValue("visibleAncho", 600);
    setValue("visibleAlto", 400);

    Hotspot tower{QStringLiteral("Torre"), int(Kind::Address), QStringLiteral("https://example.org/torre?a=1&b=2"),
                  QStringLiteral("uno\ndos")};
    tower.point = {120, 115};
    ASSERT_TRUE(draw({100, 100}, tower));
    ASSERT_TRUE(draw({100, 250}, {QStringLiteral("Gone"), int(Kind::Address), QStringLiteral("https://example.org/")}));
    Hotspot view{QStringLiteral("Vista"), int(Kind::Picture), photo(QStringLiteral("near.png"), 600, 400)};
    view.target = int(Target::InPage);
    view.size = {300, 200};
    view.second = QStringLiteral("The \"near\" hill");
    ASSERT_TRUE(draw({250, 100}, view));
    // The second hotspot deleted: the next one is the fourth.
    selectListRow(2);
    scriptedDialogs().answerYes();
    editor().PalabraBorrarClick();
    ASSERT_EQ(editor().nextHotspotId(), 4);

    Hotspot clip{QStringLiteral("Clip"), int(Kind::Video), media(QStringLiteral("clip.mp4"))};
    clip.target = int(Target::InPage);
    clip.size = {320, 180};
    ASSERT_TRUE(draw({400, 100}, clip));
    Hotspot bell{QStringLiteral("Bell"), int(Kind::Sound), sound(QStringLiteral("bell.mp3"))};
    bell.target = int(Target::InPage);
    bell.player = false;
    ASSERT_TRUE(draw({100, 250}, bell));

    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<!DOCTYPE html><html><body><p id=\"hi\">Hola</p></body></html>"));
    ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My site/img/a.png")), "png"));
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    ASSERT_TRUE(RunDialog<Dialog>(
        [&] {
            click({260, 260});
            click({310, 260});
            doubleClick({280, 300});
        },
        [&](Dialog &dialog) {
            Hotspot folder{QStringLiteral("Site"), int(Kind::Folder), QString()};
            folder.target = int(Target::InPage);
            folder.size = {400, 250};
            fill(dialog, folder);
            dialog.find<QAbstractButton>(QStringLiteral("PalabraBorrar5"))->click();
            dialog.PalabraAceptarClick();
        }));
    Hotspot far{QStringLiteral("Far"), -1, QString(), QStringLiteral("lejos")};
    far.point = {700, 120};
    ASSERT_TRUE(draw({650, 100}, far));
    Hotspot inner{QStringLiteral("Inner"), int(Kind::Address), QStringLiteral("inner.htm")};
    inner.target = int(Target::InPage);
    inner.size = {400, 300};
    ASSERT_TRUE(draw({500, 250}, inner));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    EXPECT_EQ(column("PanelPuntos", 0, 1), (QStringList{"1", "3", "4", "5", "6", "7", "8"}));

    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Find the tower"));
    setText("enunciadoMP3", sound(QStringLiteral("voice.mp3")));
    part<QPlainTextEdit>("TxtAlt")->setPlainText(QStringLiteral("A valley\nat dawn"));
    setText("EditTitulo", QStringLiteral("Panorama"));
    setText("EditAutor", QStringLiteral("Ana Souto"));

    const QString project = outside(QStringLiteral("valley.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::panorama::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("LGrafico"), QStringLiteral("enunciadoMP3"), QStringLiteral("imaxe"), QStringLiteral("son"),
                                               QStringLiteral("video"), QStringLiteral("carpeta")}));

    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("panorama"));
    EXPECT_TRUE(pages::panorama::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    const QString media = Pages + QStringLiteral("panorama/panorama_resources/media/");
    EXPECT_EQ(QImage(media + QStringLiteral("i_valley.png")).size(), QSize(3000, 1500));
    EXPECT_EQ(QImage(media + QStringLiteral("3_near.png")).size(), QSize(300, 200));
    for (const char *copy : {"4_clip.mp4", "5_bell.mp3", "menuFiles/My_site/index.htm", "menuFiles/My_site/img/a.png"})
        EXPECT_TRUE(QFileInfo::exists(media + QString::fromLatin1(copy))) << copy;
    EXPECT_EQ(part<QPlainTextEdit>("TxtAlt")->toPlainText(), "A valley at dawn");
    ASSERT_TRUE(testsupport::writeFile(Pages + QStringLiteral("panorama/inner.htm"),
                                       "<!DOCTYPE html><html><body><p id=\"inner\">Inner page</p></body></html>"));
}

TEST_F(PanoramaPagesTest, WindowsPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    choose(photo(QStringLiteral("windows.png"), 800, 400));
    const QString label = QStringLiteral("Tom \"&\" <Jerry>");
    Hotspot image{label, int(Kind::Picture), photo(QStringLiteral("cat.png"), 200, 100)};
    image.second = QStringLiteral("A <b> cat");
    ASSERT_TRUE(draw({0, 0}, image));
    Hotspot song{QStringLiteral("Song"), int(Kind::Sound), sound(QStringLiteral("song.mp3"))};
    song.second = sound(QStringLiteral("song.ogg"));
    song.target = int(Target::PopUp);
    song.size = {300, 80};
    ASSERT_TRUE(draw({100, 0}, song));
    ASSERT_TRUE(draw({200, 0}, {QStringLiteral("Film"), int(Kind::Video), media(QStringLiteral("film.mp4"))}));
    Hotspot embed{QStringLiteral("Embed"), int(Kind::Embed),
                  QStringLiteral("<p class='x'>It's #1 {ok} @home</p>\n<p>line two</p>")};
    embed.target = int(Target::PopUp);
    embed.size = {400, 300};
    ASSERT_TRUE(draw({300, 0}, embed));
    Hotspot notes{QStringLiteral("Notes"), int(Kind::File), file(QStringLiteral("notes.txt"), "Some notes")};
    notes.target = int(Target::PopUp);
    notes.size = {500, 200};
    ASSERT_TRUE(draw({400, 0}, notes));
    Hotspot site{QStringLiteral("Site"), int(Kind::Address), QStringLiteral("https://example.org/site")};
    site.target = int(Target::PopUp);
    site.size = {640, 480};
    ASSERT_TRUE(draw({500, 0}, site));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    setText("EditTitulo", QStringLiteral("Windows"));

    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("windows"));
    EXPECT_TRUE(pages::panorama::GeneratePages(*m_editor, shell::PublishMode::Folder));
    // Publishing again gives the same files.
    const auto before = testsupport::fileBytesBelow(Pages + QStringLiteral("windows"));
    scriptedDialogs().answerYes();
    EXPECT_TRUE(pages::panorama::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + QStringLiteral("windows")), before);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

} // namespace
