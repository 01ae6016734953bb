/*
 * Fills the open book editor with one known book, so that tests can check what is made from it.
 * The cover, header and footer go straight into the editor's widgets by name, while each page is
 * built as a BookPage and written into a row of the grids. Pages get shared defaults first and
 * their own changes second, and two of the plain pages are later written over with richer ones.
 * Rows count from 0 and page numbers from 1, so row 2 is page 3.
 */
#pragma once
// The book the page tests and the browser tests share: twelve pages with
// covers, running headers, five contents entries, pictures, sounds, a video,
// links, a blank page and a page with its own background.

#include "libro_fixture.h"

#include <QComboBox>

namespace librotest {

class LibroBookFixture : public LibroFixture
{
protected:
    // The page in row r with text (an RTF file written here) and content.
    void page(int r, const QString &text, const std::function<void(pages::libro::BookPage &)> &more = {})
    {
        // The text goes through a file because the page holds only its path: row 2 is saved as
        // texts/3.rtf. A second call for the same row saves to that path again.
        formkit::RichMemo memo;
        memo.setPlainText(text);
        pages::libro::BookPage page;
        page.textFile = m_outside.path() + QString("/texts/%1.rtf").arg(r + 1);
        QDir().mkpath(m_outside.path() + "/texts");
        // A failed save marks the test as failed but does not stop it, so the row is still
        // written.
        EXPECT_TRUE(memo.saveRtfFile(page.textFile));
        page.noHeader = "0";
        for (pages::libro::BookPicture &picture : page.pictures) {
            picture.width = "360";
            picture.height = "350";
            picture.placement = "C";
        }
        page.videoWidth = "320";
        page.videoHeight = "240";
        for (pages::libro::BookLink &link : page.links) {
            link.width = "790";
            link.height = "450";
        }
        // Runs after the defaults, so a caller sets only what differs. It is called before this
        // method returns, which lets callers capture their locals by reference.
        if (more)
            more(page);
        page.summary = pages::libro::PageSummary(text);
        pages::libro::WriteBookPage(grids(), r, page);
    }

    void twelvePages()
    {
        part<QLineEdit>("Tit_paxinas")->setText("The sea's book");
        // Quotes, angle brackets and ampersands recur in the titles, alt text and links, so text
        // put into HTML unescaped would show up as a difference.
        part<QLineEdit>("Tit")->setText("The <sea> & the shore");
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Read it page by page");
        part<QCheckBox>("Portada")->setChecked(true);
        part<QLineEdit>("ImaTexto")->setText("The sea");
        part<QLineEdit>("PeTitulo")->setText("Our class");
        part<QLineEdit>("ImaPortada")->setText(picture("cover.png", 600, 600, Qt::darkBlue));
        part<QPlainTextEdit>("Alttxt1")->setPlainText("A \"blue\" cover");
        part<QCheckBox>("Cabeceira")->setChecked(true);
        part<QLineEdit>("CabeTextoL")->setText("The sea");
        part<QLineEdit>("CabeTextoR")->setText("Chapter one");
        part<QSpinBox>("RemataEn")->setValue(12);
        part<QCheckBox>("HaiIrPax")->setChecked(true);
        part<QCheckBox>("HaiAudio")->setChecked(true);
        part<QLineEdit>("textoNext")->setText("Next \"page\" </script>");
        // Two pictures share the name sea.png in different folders, as two sounds share wave.mp3,
        // so a copy keyed on the file name alone would mix them up.
        const QString sea = picture("pictures/sea.png", 800, 400, Qt::darkCyan);
        const QString shell = picture("shells/sea.png", 200, 200, Qt::darkYellow);
        const QString wave = file("media/wave.mp3", "ID3 wave");
        const QString gull = file("media/gull.ogg", "OggS gull");
        for (int r = 0; r < 12; ++r) {
            if (r == 4)
                continue; // page 5 stays blank
            page(r, QString("Page %1 of the book. The tide rises.").arg(r + 1));
        }
        // Replaces the plain page 3 from the loop. The last line of its text names picture 3,
        // sound 4 and link 3, which are given no file or address here.
        page(2, "The sea [*1] is wide.\n[*E] Listen [*S1] or [*S2], see [*V1] and [*L1]read more[*/L1] or [*L2]the map[*/L2].\nMissing: [*3] [*S4] [*L3]x[*/L3] [*s1]",
             [&](pages::libro::BookPage &p) {
                 p.pictures[0].path = sea;
                 p.pictures[0].placement = "D";
                 p.pictures[0].width = "300";
                 p.pictures[0].height = "300";
                 p.pictures[0].alt = "The \"wide\" sea";
                 p.embed = "<span class=\"embedded\">embedded <b>markup</b></span>";
                 p.sounds[0].mp3 = wave;
                 p.sounds[0].show = "1";
                 p.sounds[1].ogg = gull;
                 p.sounds[1].show = "0";
                 p.mp4 = file("media/film.mp4", "mp4");
                 p.links[0].url = "page.htm#part2";
                 p.links[0].popup = true;
                 p.links[0].width = "800";
                 p.links[0].height = "600";
                 p.links[1].url = "map.htm?a=1&b='2'";
                 // This link keeps the default 790 by 450, unlike the first one.
                 p.links[1].popup = false;
                 p.align = "3";
             });
        page(3, "Shells [*1] on the beach.", [&](pages::libro::BookPage &p) {
            p.pictures[0].path = shell;
            p.pictures[0].placement = "I";
            p.pictures[0].alt = "A shell";
            p.sounds[0].mp3 = file("media/other/wave.mp3", "ID3 other wave");
            p.ownBackground = true;
            p.backColor = pages::libro::ColorCellText(0x00FFFF);
            p.noHeader = "1";
        });
        // Page number, then title; the numbers are those of pages, not rows.
        const char *entries[][2] = {{"1", "Beginning"}, {"3", "The <sea>"}, {"6", "Shells & sand"},
                                    {"9", "Birds"}, {"12", "The end"}};
        for (int r = 0; r < 5; ++r) {
            editor().TablaIndice()->setCell(0, r, entries[r][0]);
            editor().TablaIndice()->setCell(1, r, entries[r][1]);
        }
    }
};

} // namespace librotest
