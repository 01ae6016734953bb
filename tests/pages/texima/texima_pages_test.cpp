// Publishes the book the browser tests read into the web pages folder: three
// pages written in the page dialog, the first with a centred picture, a play
// button, a link whose address holds "#" and "%23", a tooltip with an
// apostrophe and a backslash, a two-column block, bold words and a menu of a
// web link opened in the page, a picture in the page and an entry numbered
// 31; the second page with every reading aid and a menu of a web link in a
// new window and in a pop-up, a sound, a video, an embed, a folder site and
// a file, each shown in the page; the third a picture on the left and a
// centred one below it. Page 3 is written first in place 2 and moved down,
// so its media must follow it. The project is saved and reopened before it
// is published.

#include "texima_fixture.h"

#include "support/archive_listing.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QSpinBox>

namespace {

using namespace teximatest;

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("texima/");

TEST_F(TexImaTest, PublishedBook)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    const QString photo = picture(QStringLiteral("a/sea.png"), image);
    // Another picture of the same name: each page shows its own.
    image.fill(QColor(200, 120, 30));
    const QString other = picture(QStringLiteral("b/sea.png"), image);
    const QString bell = sound(QStringLiteral("bell.mp3"));

    writePage(1, QStringLiteral("Uno"), QString(), [&](Dialog &dialog) {
        dialog.MemoFrame()->RichEnunciado->setHtml(QStringLiteral(
            "<p>Hello [*1] world. Read [*L1]this link[*/L1] and a [*TT1]tip word[*/TT1]. Ring [*S1] now.</p>"
            "<p>[*C1]First column text and second column text, long enough to need two columns when shown "
            "in the page.[*/C1]</p><p>Some <b>strong</b> words.</p>"));
        formkit::guarded([&] { dialog.PickPicture(photo); });
        set(dialog, "txtInfo", QStringLiteral("The sea at noon"));
        set(dialog, "mp3Text", bell);
        set(dialog, "urlText", QStringLiteral("https://example.org/a#b%23c"));
        set(dialog, "AltUrl", QStringLiteral("Example"));
        set(dialog, "TextToolTip", QStringLiteral("It's a \\ tip"));
        dialog.find<QCheckBox>(QStringLiteral("_00LabelColumnas"))->setChecked(true);
        // The menu: a web link in the page, a picture in the page.
        set(dialog, "EtiquetaEdit", QStringLiteral("Second page"));
        set(dialog, "EditURL", QStringLiteral("texima3.htm"));
        dialog.find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->setItemIndex(2);
        dialog.AceptarMenuClick();
        set(dialog, "EtiquetaEdit", QStringLiteral("Big sea"));
        dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->setItemIndex(1);
        set(dialog, "EditIma", photo);
        dialog.find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->setItemIndex(2);
        dialog.AceptarMenuClick();
    });
    // Written in place 2, moved down to 3 once page 2 exists: a picture on the left, and a
    // centred one below it.
    image = QImage(120, 80, QImage::Format_RGB32);
    image.fill(QColor(40, 160, 60));
    const QString green = picture(QStringLiteral("green.png"), image);
    writePage(2, QStringLiteral("Tres"), QStringLiteral("[*1]Third page\n[*2]"), [&](Dialog &dialog) {
        formkit::guarded([&] { dialog.PickPicture(other); });
        dialog.find<QAbstractButton>(QStringLiteral("I1"))->setChecked(true);
        dialog.find<QAbstractButton>(QStringLiteral("SpeedButton17"))->click();
        formkit::guarded([&] { dialog.PickPicture(green); });
    });
    const QString song = sound(QStringLiteral("song.mp3"), 660);
    const QString film = media(QStringLiteral("film.mp4"));
    const QString sheet = file(QStringLiteral("sheet.txt"), "A sheet to read");
    const QString site = file(QStringLiteral("site/index.htm"), "<html><body><p id=\"inside\">The folder site</p></body></html>");
    writePage(3, QStringLiteral("Dos"), QStringLiteral("Second page, read aloud."), [&](Dialog &dialog) {
        for (const char *aid : {"b_accaudio", "b_accfont", "b_acctype", "b_acctrans", "b_acc"})
            dialog.find<QCheckBox>(QString::fromLatin1(aid))->setChecked(true);
        // A menu entry of each further kind and mode: kind, label, field, value, mode.
        struct Entry
        {
            int kind;
            const char *label, *field;
            QString value;
            int mode, width, height;
        };
        const Entry entries[] = {
            {0, "New window", "EditURL", QStringLiteral("https://example.org/new#top"), 0, 800, 600},
            {0, "Pop-up", "EditURL", QStringLiteral("https://example.org/pop"), 1, 400, 300},
            {2, "Song", "editMP3", song, 2, 300, 120},
            {3, "Film", "editMP4", film, 2, 320, 180},
            {4, "Map", "EditEmbed", QStringLiteral("<p id=\"embedded\">A map here</p>"), 2, 300, 120},
            {5, "Site", "EditCarpeta", site, 2, 400, 200},
            {6, "Sheet", "editArquivos", sheet, 2, 300, 150},
        };
        for (const Entry &entry : entries) {
            set(dialog, "EtiquetaEdit", QString::fromLatin1(entry.label));
            dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->setItemIndex(entry.kind);
            set(dialog, entry.field, entry.value);
            dialog.find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->setItemIndex(entry.mode);
            dialog.find<QSpinBox>(QStringLiteral("ancho2"))->setValue(entry.width);
            dialog.find<QSpinBox>(QStringLiteral("alto2"))->setValue(entry.height);
            dialog.AceptarMenuClick();
        }
    });
    editor().selectPage(2);
    ASSERT_TRUE(editor().book().movePageDown(2));
    EXPECT_EQ(grid("DBImaxes").cell(0, 2), "3");
    // An entry numbered 31 gets no button.
    for (int column = 0; column < 9; ++column)
        grid("DBMenu").setCell(column, 10, QStringList{"1", "31", "Hidden", "0", "https://example.org/", "", "0", "800", "600"}[column]);

    const QString project = outside(QStringLiteral("book.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::texima::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("DBPaxinas"), QStringLiteral("DBImaxes"),
                                               QStringLiteral("DBSons"), QStringLiteral("DBMenu")}));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("texima"));
    setText("EditTitulo", QStringLiteral("The sea"));
    EXPECT_TRUE(pages::texima::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    const QString book = Pages + QStringLiteral("texima/");
    for (const char *file : {"texima1.htm", "texima2.htm", "texima3.htm", "plexonFiles/js/jquery.js",
                             "plexonFiles/js/jquery-ui.min.js", "texima_resources/css/plexonTexIma.css",
                             "texima_resources/js/plexonTexIma3.js", "texima_resources/media/sound/1_1bell.mp3",
                             "texima_resources/media/sound/sound.png"})
        EXPECT_TRUE(QFileInfo::exists(book + QString::fromLatin1(file))) << file;
    const QStringList pictures = QDir(book + QStringLiteral("texima_resources/media/imaNormal")).entryList(QDir::Files);
    EXPECT_EQ(pictures.size(), 3) << qPrintable(pictures.join(' '));

    // Publishing again gives the same files, byte for byte.
    const auto first = testsupport::fileBytesBelow(book);
    scriptedDialogs().answerYes();
    EXPECT_TRUE(pages::texima::GeneratePages(*m_editor, shell::PublishMode::Folder));
    const auto again = testsupport::fileBytesBelow(book);
    EXPECT_EQ(again.keys(), first.keys());
    for (auto file = first.cbegin(); file != first.cend(); ++file)
        EXPECT_TRUE(again.value(file.key()) == file.value()) << qPrintable(file.key());
}

} // namespace
