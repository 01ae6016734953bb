// Publishing a flip book: the folder, the page's markup of each page, the
// script's and stylesheet's settings, and what an existing folder keeps.

#include "libro_book.h"
#include "pages/libro/libro_page.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/product.h"
#include "support/archive_listing.h"

using testsupport::readAll;
using testsupport::scriptedDialogs;

namespace {

// Publishes a twelve-page flip book and reads the written files back from disk, comparing them
// with exact pieces of markup, script and stylesheet. SetUp enters the output folder and the page
// name; a test then fills the book with twelvePages(), changes fields through part() and calls
// publish(). The helpers folder(), pageText() and line() look only at the page named "book", so a
// test that changes the name has to build its own path. Dialog answers are scripted before the
// publish that asks for them, and the texts shown are checked afterwards.
class LibroPublishTest : public librotest::LibroBookFixture
{
protected:
    void SetUp() override
    {
        LibroBookFixture::SetUp();
        m_output = m_outside.path() + "/site";
        QDir().mkpath(m_output);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_output);
        part<QLineEdit>("Iniciais")->setText("book");
    }
    // Hands back the generator's own result instead of asserting it, because several tests expect
    // a refusal.
    bool publish() { return pages::libro::GeneratePages(*m_editor, shell::PublishMode::Folder); }
    QString folder() const { return m_output + "/book/"; }
    QString pageText() { return QString::fromUtf8(readAll(folder() + "book.htm")); }
    // Gives the first line of the page that holds the text, or an empty string when there is none.
    // A positive check on a missing line therefore fails, but a check that something is absent
    // would pass, so don't use it for those.
    QString line(const QString &containing)
    {
        for (const QString &l : pageText().split('\n'))
            if (l.contains(containing))
                return l;
        return {};
    }
    QString m_output;
};

TEST_F(LibroPublishTest, MarkersBecomeMarkupAndThoseWithoutMediaStay)
{
    twelvePages();
    ASSERT_TRUE(publish());
    const QString page3 = line("The sea ");
    // The pieces are all sought in the one line that starts page 3's text, so its markers must
    // come out without a line break between them. Quotes inside attributes are entities: the
    // browser turns &apos; back into a quote before it runs the onclick script. The last piece
    // holds markers that have no medium behind them, which stay as typed.
    const QStringList expected = {
        "<img alt=\"The &quot;wide&quot; sea\" class=\"padL\" src=\"ima/sea.png\" align=\"right\">",
        "<span class=\"embedded\">embedded <b>markup</b></span>",
        "<img class=\"audioPlay\" src=\"media/but_sound.png\" alt=\"Play\" width=\"16\" height=\"16\" "
        "onClick=\"playIt('s_2_1')\">",
        "<audio controls><source src=\"media/gull.ogg\" type=\"audio/ogg\"/></audio>",
        "<video width=\"320\" height=\"240\" controls><source src=\"media/film.mp4\" type=\"video/mp4\"/></video>",
        "<a href=\"#\" onclick=\"window.open(&apos;page.htm#part2&apos;,&apos;L1&apos;,&apos;toolbar=0,"
        "scrollbars=0,location=0,statusbar=0,menubar=0,resizable=1,width=800,height=600,left=100,"
        "top=100&apos;);return false;\">read more</a>",
        "<a href=\"map.htm?a=1&amp;b=&apos;2&apos;\" target=\"_blank\">the map</a>",
        "Missing: [*3] [*S4] [*L3]x[*/L3] [*s1]",
    };
    for (const QString &piece : expected)
        EXPECT_TRUE(page3.contains(piece)) << piece.toStdString() << "\n" << page3.toStdString();

    // The same file name from two folders: two files, each page its own.
    EXPECT_TRUE(line("Shells").contains("src=\"ima/sea-2.png\""));
    // Size and colour tell which picture landed under which name: the first keeps sea.png, the
    // second becomes sea-2.png. The two sounds called wave.mp3 are told apart by their bytes in
    // the same way.
    EXPECT_EQ(QImage(folder() + "ima/sea.png").size(), QSize(300, 150));
    EXPECT_EQ(QImage(folder() + "ima/sea-2.png").pixelColor(1, 1), QColor(Qt::darkYellow));
    EXPECT_EQ(readAll(folder() + "media/wave.mp3"), "ID3 wave");
    EXPECT_EQ(readAll(folder() + "media/wave-2.mp3"), "ID3 other wave");
    EXPECT_TRUE(pageText().contains("<source src=\"media/wave-2.mp3\" type=\"audio/mp3\">"));
}

TEST_F(LibroPublishTest, ThePageHoldsTheRangeOfPagesWithTheirSidesAndHeaders)
{
    twelvePages();
    part<QSpinBox>("IniciaEn")->setValue(2);
    part<QSpinBox>("RemataEn")->setValue(6);
    ASSERT_TRUE(publish());
    const QStringList lines = pageText().split('\n');
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"<!DOCTYPE html>", shell::CreatorCommentLine, "<!--PlexonLibro-->"}));
    QStringList divs;
    // The prefixes stop before the closing bracket so that a div carrying an id is collected as
    // well.
    for (const QString &l : lines)
        if (l.startsWith("<div class=\"pLeft\"") || l.startsWith("<div class=\"pRight\""))
            divs << l;
    // Pages 2 to 6 give five divs, starting on the right. Page 4 has the id pag3 because ids count
    // pages from 0, and it needs one for the stylesheet rule of its own background.
    EXPECT_EQ(divs, (QStringList{"<div class=\"pRight\">", "<div class=\"pLeft\">",
                                 "<div class=\"pRight\" id=\"pag3\">", "<div class=\"pLeft\">",
                                 "<div class=\"pRight\">"}));
    // The blank page 5 is an empty div; page 4 shows no header.
    const int blank = lines.indexOf("<div class=\"pLeft\">", lines.indexOf("<div class=\"pRight\" id=\"pag3\">"));
    EXPECT_EQ(lines.value(blank + 1), "</div>");
    // Text follows page 4's div directly, where a header would otherwise stand. The next check
    // finds page 2, since page 4's line has an id and does not equal the plain right div.
    EXPECT_EQ(lines.value(lines.indexOf("<div class=\"pRight\" id=\"pag3\">") + 1),
              "<p style=\"text-align:justify;\">");
    EXPECT_EQ(lines.value(lines.indexOf("<div class=\"pRight\">") + 1), "<div class=\"headRight\">Chapter one</div>");
    // Sounds of pages outside the range still have their audio elements.
    EXPECT_TRUE(pageText().contains("<audio id=\"s_2_1\">"));
    EXPECT_FALSE(pageText().contains("Page 7 of the book"));
    EXPECT_TRUE(pageText().contains("<h1>The &lt;sea&gt; &amp; the shore</h1>"));
    EXPECT_TRUE(pageText().contains("<a id=\"s_1\" tabindex=\"0\">The &lt;sea&gt;</a>"));
    EXPECT_TRUE(pageText().contains("<title>The sea&apos;s book</title>"));
}

// A book whose title the author left empty is announced by the type's name, not as an empty page.
TEST_F(LibroPublishTest, AnUntitledBookIsTitledByItsType)
{
    twelvePages();
    part<QLineEdit>("Tit_paxinas")->setText(" ");
    ASSERT_TRUE(publish());
    // The expected title is worked out from the menu name, whose ampersands mark shortcut keys and
    // don't belong in a title.
    const QString typeName = shell::RemoveAmpersands(
        shell::UiText(shell::FindActivityType(QStringLiteral("MLIBRO"))->menuItemName())).trimmed();
    // With an empty type name the next check would look for an empty title element and accept the
    // very result this test rules out.
    ASSERT_FALSE(typeName.isEmpty());
    EXPECT_TRUE(pageText().contains("<title>" + typeName.toHtmlEscaped() + "</title>")) << qPrintable(line("<title>"));
}

TEST_F(LibroPublishTest, TheScriptCarriesTheSettingsAndAuthorTextsSafely)
{
    twelvePages();
    ASSERT_TRUE(publish());
    const QString script = QString::fromUtf8(readAll(folder() + "js/plexonBooklet.js"));
    // The pieces are what the script file must hold after C++ has read the escapes, so the quote
    // in the title is preceded by a backslash there. The go-to-page box takes 1 to 12 and passes
    // the number plus one: page 12 asks the booklet for 13.
    for (const char *piece :
         {"var isListen = false, speech = new SpeechSynthesisUtterance(), paginasActivas = [];",
          "name: \"The sea\\'s book\",", "width: 800,", "startingPage: 1,", "covers: true,",
          "closed: true,", "nextControlText: \"Next \\\"page\\\" <\\/script>\",",
          "if (page >= 1 && page <= 12) {", "$(\"#mybook\").booklet(\"gotopage\", page + 1);",
          "$(\"#s_4\").on(\"click\"", "bookgotopage(12);", "$(\"#listenBut\")", "$(\"#gtpageBut\")"})
        EXPECT_TRUE(script.contains(QString::fromUtf8(piece))) << piece;
    const QString css = QString::fromUtf8(readAll(folder() + "css/plexonBooklet.css"));
    EXPECT_TRUE(css.contains("#pag3 {background-color:#FFFF00;background-image:none;height:100%;}"));
    EXPECT_TRUE(css.contains("font-family:\"Plexon_arrows\""));
    EXPECT_TRUE(QFileInfo::exists(folder() + "css/fonts/plexonArrows/Plexon_arrows.woff"));
    for (const char *file : {"js/jquery.js", "js/jquery-ui-1.8.16.custom.js", "booklet/jquery.booklet.js",
                             "booklet/jquery.easing.1.3.js", "booklet/images/arrow-next.png",
                             "media/but_sound.png", "ima/cover.png"})
        EXPECT_TRUE(QFileInfo::exists(folder() + file)) << file;

    // Without a bottom bar: no speech object and no icon font.
    part<QCheckBox>("HaiIrPax")->setChecked(false);
    part<QCheckBox>("HaiAudio")->setChecked(false);
    // Only the page numbers in column 0 are cleared and the titles in column 1 stay, so an entry
    // without a number must not bring the bottom bar back.
    for (int r = 0; r < 5; ++r)
        editor().TablaIndice()->setCell(0, r, "");
    // A new name gives this variant a folder of its own, so the first book is not replaced and no
    // question comes up.
    part<QLineEdit>("Iniciais")->setText("bare");
    ASSERT_TRUE(publish());
    const QString bare = QString::fromUtf8(readAll(m_output + "/bare/js/plexonBooklet.js"));
    EXPECT_FALSE(bare.contains("speech ="));
    EXPECT_FALSE(bare.contains("speech.onend"));
    EXPECT_FALSE(QFileInfo::exists(m_output + "/bare/css/fonts/plexonArrows"));
    EXPECT_FALSE(QString::fromUtf8(readAll(m_output + "/bare/bare.htm")).contains("bottomBar"));
}

TEST_F(LibroPublishTest, PublishingAgainAsksAndKeepsTheAuthorsOtherFiles)
{
    twelvePages();
    ASSERT_TRUE(publish());
    EXPECT_TRUE(testsupport::writeFile(folder() + "notes/mine.txt", "mine"));
    const QByteArray before = readAll(folder() + "book.htm");

    // The answer has to be ready before publish() asks. A No must make it return false and leave
    // the page byte for byte as it was, although the title has changed meanwhile.
    scriptedDialogs().answerNo();
    part<QLineEdit>("Tit")->setText("Second title");
    EXPECT_FALSE(publish());
    EXPECT_EQ(readAll(folder() + "book.htm"), before);

    scriptedDialogs().answerYes();
    EXPECT_TRUE(publish());
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Confirm).last(), testsupport::ReplacingQuestion(folder(), false));
    // The progress is put away once the book is written.
    EXPECT_TRUE(part<QWidget>("PanelProgreso")->isHidden());
    EXPECT_TRUE(pageText().contains("Second title"));
    EXPECT_EQ(readAll(folder() + "notes/mine.txt"), "mine");
    // Hidden entries are listed too, so a working folder left beside the book would be noticed.
    EXPECT_EQ(QDir(m_output).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"book"});
}

TEST_F(LibroPublishTest, AFailedGenerationLeavesTheOldFolderAndHidesTheProgress)
{
    twelvePages();
    ASSERT_TRUE(publish());
    const QByteArray before = readAll(folder() + "book.htm");
    // A picture that cannot be read stops the generation.
    data().setCell(pages::libro::col::Picture(2), 3, file("broken.png", "not a picture"));
    // Agreeing to the replacement makes sure that the picture, not a refused question, is what
    // stops the book.
    scriptedDialogs().answerYes();
    EXPECT_FALSE(publish());
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error).size(), 1);
    EXPECT_EQ(readAll(folder() + "book.htm"), before);
    EXPECT_TRUE(part<QWidget>("PanelProgreso")->isHidden());
    EXPECT_EQ(QDir(m_output).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"book"});
}

TEST_F(LibroPublishTest, APreviewIsIndexInATimeStampedFolderAndRefusalsNameTheField)
{
    twelvePages();
    EXPECT_TRUE(pages::libro::GeneratePages(*m_editor, shell::PublishMode::Preview));
    // The stamp is compared digit by digit, so this test relies on the clock standing still at a
    // set moment.
    const QString preview = m_program.path() + "Temp/aLibro15052024103015/index.htm";
    EXPECT_TRUE(QFileInfo::exists(preview));
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    EXPECT_EQ(testsupport::recordingBrowser().opened().first().toLocalFile(), preview);

    part<QLineEdit>("Iniciais")->setText("  ");
    EXPECT_FALSE(publish());
    // The name is filled in again so that the folder is the only thing missing. The two refusals
    // then leave two errors in this order: the name field, then the folder.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText("");
    part<QLineEdit>("Iniciais")->setText("book");
    EXPECT_FALSE(publish());
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error),
              (QStringList{shell::UiText("EscribaDatos") + ": " + shell::UiText("PLetras"),
                           shell::UiText("MDirectorio")}));
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(LibroPublishTest, APageNameIsSanitisedAndWrittenBack)
{
    twelvePages();
    part<QLineEdit>("Iniciais")->setText("My böok");
    ASSERT_TRUE(publish());
    // Read only after publishing, because the generator writes the changed name back into the
    // field. The test does not fix the exact spelling, just that it differs and that folder and
    // file both use it.
    const QString name = part<QLineEdit>("Iniciais")->text();
    EXPECT_NE(name, "My böok");
    EXPECT_TRUE(QFileInfo::exists(m_output + "/" + name + "/" + name + ".htm"));
}

} // namespace
