// Publishes the gallery pages the browser tests play into the web pages
// folder. "gallery": five pictures picked in the editor, the first titled
// with an apostrophe and a two-line text, two sounds and an address of a
// local page; the second with embed code, the third a video file, the fourth
// a folder page, the fifth "PHOTO.PNG" with nothing but its picture; full
// screen and dragging on. The project is saved and reopened before it is
// published. "still": two pictures, dragging and full screen off. "small": one
// 60 x 40 picture with every button a window can have.

#include "mgaleria_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPainter>

namespace {

using namespace galtest;
using Content = pages::galeria::Content;

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("mgaleria/");

class GalleryPagesTest : public GalleryTest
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
        EXPECT_TRUE(pages::galeria::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
};

TEST_F(GalleryPagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    add({photo(QStringLiteral("lake.png"), 600, 400, 200), photo(QStringLiteral("wide.png"), 400, 200, 30),
         photo(QStringLiteral("clip.png"), 300, 300, 100), photo(QStringLiteral("site.png"), 320, 240, 280),
         photo(QStringLiteral("PHOTO.PNG"), 500, 250, 0)});
    row(1);
    store(QStringLiteral("It's a lake"), QStringLiteral("Cold water\nand \"blue\" sky"), int(Content::Address),
          QStringLiteral("local.htm"), QStringLiteral("A lake at dawn"));
    scriptedDialogs().answerFile(sound(QStringLiteral("lake.mp3")), QStringLiteral("AbreMp3"));
    click(QStringLiteral("ImaxenVEscolle9"));
    scriptedDialogs().answerFile(sound(QStringLiteral("lake.ogg")), QStringLiteral("AbreOgg"));
    click(QStringLiteral("ImaxenVEscolle8"));
    row(2);
    store(QStringLiteral("Wide"), {}, int(Content::Embed), QStringLiteral("<p id=\"embedded\">Embedded \"code\"</p>\n<p>two</p>"));
    row(3);
    choose("tipoContido", int(Content::File));
    scriptedDialogs().answerFile(media(QStringLiteral("clip.mp4")), QStringLiteral("AbreDeTodo"));
    click(QStringLiteral("PalabraBorrar3"));
    setText("Edit5", QStringLiteral("Clip"));
    click(QStringLiteral("PalabraAceptar"));
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<!DOCTYPE html><html><body><p id=\"hi\">Hola</p></body></html>"));
    row(4);
    pick(QStringLiteral("tipoContido"), int(Content::Folder));
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    click(QStringLiteral("PalabraBorrar2"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Open the pictures"));
    setText("enunciadoMP3", sound(QStringLiteral("voice.mp3")));
    setText("EditTitulo", QStringLiteral("Gallery"));
    setText("EditAutor", QStringLiteral("Ana Souto"));
    row(1);
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());

    const QString project = outside(QStringLiteral("gallery.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::galeria::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelFrases1", "arquivosContido", "enunciadoMP3", "ImageMeteTexto",
                                               "AudioMP3", "AudioOgg"}));
    publish(QStringLiteral("gallery"));
    ASSERT_TRUE(testsupport::writeFile(Pages + QStringLiteral("gallery/local.htm"),
                                       "<!DOCTYPE html><html><body><p id=\"local\">Local page</p></body></html>"));

    newEditor();
    add({photo(QStringLiteral("one.png"), 300, 200, 60), photo(QStringLiteral("two.png"), 300, 200, 160)});
    check(QStringLiteral("Desplazar"), false);
    check(QStringLiteral("FullScreen"), false);
    publish(QStringLiteral("still"));

    newEditor();
    add({photo(QStringLiteral("small.png"), 60, 40, 320)});
    row(1);
    store(QStringLiteral("Small"), QStringLiteral("A small picture"), int(Content::Address), QStringLiteral("local.htm"));
    scriptedDialogs().answerFile(sound(QStringLiteral("small.mp3")), QStringLiteral("AbreMp3"));
    click(QStringLiteral("ImaxenVEscolle9"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    publish(QStringLiteral("small"));
}

} // namespace
