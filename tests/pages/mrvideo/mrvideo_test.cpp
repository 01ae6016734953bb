// The video player editor and its page: the position boxes keep one ticked;
// several videos added at once with their sizes; the entry dialog's size,
// muted and poster; each poster shrunk to its entry as "<row-1>_" + name, an
// unreadable one refused with the old page kept; a single entry with a text
// gets a bar with its text button; the page files (golden).

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/player.h"
#include "pages/mrvideo/mrvideo_editor.h"
#include "shell/statement_frame.h"
#include "shell/media.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"
#include "support/golden.h"

#include <QCheckBox>
#include <QImageReader>
#include <QPlainTextEdit>

namespace {

using pages::common::EntryGrid;
using testsupport::Ask;
using testsupport::readAll;
using testsupport::scriptedDialogs;

// Checks the editor's grid and entry dialog as well as the files that publishing writes. A test
// either puts stored values straight into the grid with entry or plays the dialog over a row, then
// publishes into m_site and reads the result back with published. The site folder lasts for the
// whole test, so publishing the same name twice replaces the first page, a step that has to be
// confirmed.
class VideoTest : public testsupport::EditorFixture
{
protected:
    VideoTest()
        : EditorFixture(QStringLiteral("MRVIDEO"))
    {}
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_site = outside(QStringLiteral("site"));
        QDir().mkpath(m_site);
    }
    formkit::StringGrid &grid() { return EntryGrid(*m_editor); }
    // Goes round the dialog, so the cells must already be in stored form: numbers as text and
    // ticks as "0" or "1". Columns beyond the end of the list keep what they had.
    void entry(int row, const QStringList &cells)
    {
        for (int column = 0; column < cells.size(); ++column)
            grid().setCell(column, row, cells[column]);
    }
    // Neither accepts nor cancels: the script has to close the dialog itself.
    void dialog(int row, const std::function<void(pages::TPonMRVideoW &)> &script)
    {
        grid().setCurrentCell(row, 0);
        ASSERT_TRUE(testsupport::RunDialog<pages::TPonMRVideoW>(
            [this] { editorAs<pages::TMRVideoW>().TablaPaxinasDblClick(); }, script));
    }
    bool publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_site);
        setText("Iniciais", name);
        // Replacing an existing page folder brings up a question, so a yes is queued only when the
        // folder is already there.
        if (QFileInfo::exists(m_site + "/" + name))
            scriptedDialogs().answerYes();
        return pages::mrvideo::GeneratePages(*m_editor, shell::PublishMode::Folder);
    }
    QByteArray published(const QString &name, const QString &file) { return readAll(m_site + "/" + name + "/" + file); }
    QString m_site;
};

TEST_F(VideoTest, ThePositionBoxesKeepOneTicked)
{
    // The cases share one editor, so each starts from the position the last one left. Unticking
    // the ticked box falls back to the bottom, as for top and right; unticking the bottom itself
    // goes to the top.
    const struct
    {
        const char *clicked;
        bool nowOn;
        const char *ticked;
    } cases[] = {
        {"PosBarArriba", true, "PosBarArriba"},    {"PosBarArriba", false, "PosBarAbaixo"},
        {"PosBarAbaixo", false, "PosBarArriba"},   {"PosBarEsquerda", true, "PosBarEsquerda"},
        {"PosBarDereita", true, "PosBarDereita"},  {"PosBarDereita", false, "PosBarAbaixo"},
    };
    for (const auto &c : cases) {
        check(c.clicked, c.nowOn);
        pages::common::KeepOnePosition(*m_editor, c.clicked);
        // All four boxes are looked at, so a second tick fails as well as a missing one. The
        // string_view makes the comparison one of text; two plain char pointers would compare
        // addresses.
        for (const char *box : {"PosBarAbaixo", "PosBarArriba", "PosBarEsquerda", "PosBarDereita"})
            EXPECT_EQ(checked(box), std::string_view(box) == c.ticked) << c.clicked << " " << box;
    }
}

TEST_F(VideoTest, SeveralVideosGetTheirSizeAndTheDialogItsDefaults)
{
    // Five files make three entries, since files with the same base name share one: a.mp4 with
    // a.ogv, b.mp4 alone, and c.ogg with c.ogv.
    scriptedDialogs().answerFiles({file("v/a.mp4"), file("v/a.ogv"), file("v/b.mp4"), file("v/c.ogg"),
                                   file("v/c.ogv")},
                                  QStringLiteral("AbreVariosVideo"));
    formkit::guarded([this] { pages::common::AddSeveralFiles(*m_editor, pages::common::PlayerTraitsOf("MRVIDEO")); });
    EXPECT_EQ(QFileInfo(grid().cell(1, 1)).fileName(), QStringLiteral("a.mp4"));
    EXPECT_EQ(QFileInfo(grid().cell(2, 1)).fileName(), QStringLiteral("a.ogv"));
    EXPECT_EQ(grid().cell(2, 2), QString());
    // Only an extension reading "MP4" goes to the first column: c.ogv takes it beside c.ogg.
    EXPECT_EQ(QFileInfo(grid().cell(1, 3)).fileName(), QStringLiteral("c.ogv"));
    EXPECT_EQ(QFileInfo(grid().cell(2, 3)).fileName(), QStringLiteral("c.ogg"));
    // Indexed by column, so the unchecked places are filled too. Columns 1 and 2 hold the files,
    // tested apart above.
    const QStringList cells{"b", "", "", "", "600", "400", "", "0", "", "", "", "", ""};
    for (int column : {0, 3, 4, 5, 7, 8, 11, 12})
        EXPECT_EQ(grid().cell(column, 2), cells[column]) << column;
    dialog(2, [&](pages::TPonMRVideoW &d) {
        EXPECT_EQ(d.find<QSpinBox>("ancho")->value(), 600);
        // The stored cell is still empty here; the dialog shows it as 0.
        EXPECT_EQ(d.find<QSpinBox>("inicioSeg")->value(), 0);
        EXPECT_FALSE(d.find<QCheckBox>("labelTempo")->isChecked());
        d.find<QCheckBox>("mute")->setChecked(true);
        d.find<QSpinBox>("alto")->setValue(240);
        d.find<QLineEdit>("Ima1")->setText(QStringLiteral("/p/cartel.png"));
        d.nextClick();
        // An empty row shows the design values, ready for a new entry.
        EXPECT_EQ(d.find<QSpinBox>("ancho")->value(), 600);
        EXPECT_EQ(d.find<QSpinBox>("alto")->value(), 400);
        EXPECT_FALSE(d.find<QCheckBox>("mute")->isChecked());
        EXPECT_EQ(d.find<QLineEdit>("Ima1")->text(), QString());
        d.PalabraCancelarClick();
    });
    // The dialog ended with a cancel, so these values were stored by nextClick when it left the
    // entry. Cancelling does not take them back.
    EXPECT_EQ(grid().cell(5, 2), QStringLiteral("240"));
    EXPECT_EQ(grid().cell(7, 2), QStringLiteral("1"));
    EXPECT_EQ(grid().cell(10, 2), QStringLiteral("/p/cartel.png"));
    // This cell was empty before the dialog; leaving the entry wrote the 0 shown in the box.
    EXPECT_EQ(grid().cell(11, 2), QStringLiteral("0"));
}

TEST_F(VideoTest, PostersAreShrunkToTheirEntryAndAnUnreadableOneKeepsTheOldPage)
{
    const QString large = picture("cartel.png", 1000, 800);
    const QString small = picture("small.png", 100, 50);
    // A 100 x 50 poster already fits into 320 x 240, so its published copy has to match the source
    // byte for byte.
    entry(1, {"one", file("one.mp4"), "", "", "320", "240", "", "0", "0", "0", small, "0", ""});
    // No poster here, yet the next one is still numbered 2: the prefix counts rows, not posters.
    entry(2, {"two", file("two.mp4"), "", "", "600", "400", "", "0", "0", "0", "", "0", ""});
    entry(3, {"three", file("three.mp4"), "", "", "320", "240", "", "0", "0", "0", large, "0", ""});
    ASSERT_TRUE(publish(QStringLiteral("films")));
    const QString media = m_site + "/films/films_resources/media/";
    // Height is the tighter limit: 240/800 = 0.30 against 320/1000 = 0.32. The exact width would
    // be 300; the expected file is one pixel wider.
    EXPECT_EQ(QImageReader(media + "2_cartel.png").size(), QSize(301, 240));
    EXPECT_EQ(readAll(media + "0_small.png"), readAll(small));
    const QByteArray page = published("films", "films.htm");

    // Spoils the source only after a good publication, so there is an old page to lose. The
    // refusal must show one error and leave both the page and its shrunk poster as they were.
    testsupport::writeFile(large, "no picture");
    EXPECT_FALSE(publish(QStringLiteral("films")));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_EQ(published("films", "films.htm"), page);
    EXPECT_EQ(QImageReader(media + "2_cartel.png").size(), QSize(301, 240));
}

TEST_F(VideoTest, ASingleEntryWithATextGetsABarWithOnlyItsTextButton)
{
    entry(1, {"one", file("one.mp4"), "", "Read me", "320", "240", "", "0", "0", "0", "", "0", ""});
    ASSERT_TRUE(publish(QStringLiteral("one")));
    EXPECT_TRUE(published("one", "one.htm")
                    .contains("<div id=\"bottomBar\"><p id=\"ButTxt\" class=\"butfont butLe\" title=\"\">t</p></div>"));
    // With the text gone nothing is left for the bar to offer, so the same entry published again
    // must have none.
    grid().setCell(3, 1, QString());
    ASSERT_TRUE(publish(QStringLiteral("one")));
    EXPECT_FALSE(published("one", "one.htm").contains("bottomBar"));
}

TEST_F(VideoTest, ThePageFilesForATopBar)
{
    const QString folder = shell::PickedMediaFolder() + "/";
    QDir().mkpath(folder);
    testsupport::writeFile(folder + "river.mp4", "video");
    testsupport::writeFile(folder + "river.ogv", "video");
    picture("poster.png", 1000, 800);
    const QString poster = outside("poster.png");
    // The three entries cover the time limits: from 5 to 20, from the start to 20, and from 5 with
    // no end. They also cover both video kinds, only the first and only the second, with the same
    // river.mp4 used twice.
    entry(1, {"R\u00edo \"x\" l'a", folder + "river.mp4", folder + "river.ogv", "a ~ <b>b</b>", "320", "240", "", "1",
              "1", "0", poster, "5", "20"});
    entry(2, {"", folder + "river.mp4", "", "", "600", "400", "", "0", "0", "1", "", "0", "20"});
    entry(3, {"Third", "", folder + "river.ogv", "", "600", "400", "", "0", "0", "0", "", "5", ""});
    check("PosBarArriba", true);
    pages::common::KeepOnePosition(*m_editor, "PosBarArriba");
    setValue("Transparencia", 0);
    check("SombraIma", false);
    // Blank characters only, so the field is not empty although it has nothing to show.
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("  \n "));
    setText("enunciadoOgg", file("voice.ogg"));
    ASSERT_TRUE(publish(QStringLiteral("films")));
    // Stops here on an error, before the golden files are compared with a page that may be
    // incomplete.
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    testsupport::ExpectGolden(QStringLiteral("films.htm"), published("films", "films.htm"));
    testsupport::ExpectGolden(QStringLiteral("plexonMRVideo.css"),
                              published("films", "films_resources/css/plexonMRVideo.css"));
    testsupport::ExpectGolden(QStringLiteral("plexonMRVideo.js"),
                              published("films", "films_resources/js/plexonMRVideo.js"));
}

} // namespace
