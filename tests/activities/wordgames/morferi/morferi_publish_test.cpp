// Publishing a guess-the-word activity: the settings script's word lines,
// the board's stylesheet, and what is refused before anything is written.
#include "activities/wordgames/morferi/morferi_page.h"
#include "morferi_fixture.h"
#include "shell/language.h"
#include "support/doubles.h"

#include <QDir>
#include <QFile>

using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// Builds a page context on the live editor, asks the page writers for their lines and compares
// single lines with the exact text expected. The settings and css helpers call the writers afresh,
// so a value set between two calls shows in the second result. The last test goes through
// GeneratePages instead and checks that a refusal keeps the page already in the folder.
class MorFeriPublishTest : public morferitest::MorFeriFixture
{
protected:
    pagekit::PageContext context() { return {*m_editor, QString(), QStringLiteral("page")}; }
    // Gives the first line that begins with start, or an empty string when none does, so a test
    // can ask for an absent rule by comparing with QString().
    QString line(const QStringList &lines, const char *start)
    {
        for (const QString &text : lines)
            if (text.startsWith(QLatin1String(start)))
                return text;
        return {};
    }
    QString settings(const char *start)
    {
        return line(activities::morferi::SettingsScriptLines(context()), start);
    }
    QString css(const char *start)
    {
        return line(activities::morferi::PageCssLines(context()), start);
    }
};

TEST_F(MorFeriPublishTest, OnlyRowsWithAWordReachThePageInGridOrder)
{
    words().setCell(0, 1, QStringLiteral("SOL"));
    words().setCell(1, 1, QStringLiteral("Astro \"rei\"</script>"));
    words().setCell(0, 2, QStringLiteral("ÑO"));
    // Row 3 has only a clue, so it must be skipped and LUA from row 4 becomes the third word.
    words().setCell(1, 3, QStringLiteral("A clue without its word"));
    words().setCell(0, 4, QStringLiteral("LUA"));
    setValue("acertosPuntos", 5);
    // Words are written as Base64 of their UTF-8 bytes: ÑO is C3 91 4F and gives w5FP. Clues stay
    // plain text with quotes escaped, and so is the slash of a closing script tag, which would end
    // an inline script. A word without a clue keeps an empty string, so both arrays share their
    // indexes.
    EXPECT_EQ(settings("var words="),
              QStringLiteral("var words=[\"U09M\",\"w5FP\",\"TFVB\"];var defs=[\"Astro "
                             "\\\"rei\\\"<\\/script>\",\"\",\"\"];"));
    EXPECT_EQ(settings("var successes="),
              QStringLiteral("var successes=0; successesMax=3; attempts=0; attemptsMax=4;"));
    // Three words at 5 points make 15 the highest score.
    EXPECT_EQ(settings("var score="),
              QStringLiteral("var score=0; scoreMax=15; scoreInc=5; scoreDec=1"));
    EXPECT_EQ(settings("var startTime;"), QStringLiteral("var startTime;var tiAudio=false;"));
    EXPECT_EQ(settings("var col="), QStringLiteral("var col=0; row=0; writeDir=0;"));
    EXPECT_EQ(settings("var indexWords="), QStringLiteral("var indexWords=0;var indexAttemps=0;"));
}

TEST_F(MorFeriPublishTest, TheCellsFollowTheLetterSize)
{
    struct Case
    {
        int size;
        QString width, height;
    };
    // The widths fit 7/6 of the letter size and the heights 11/8, cut to whole pixels: size 10
    // gives 11.67 and 13.75, so 11 and 13.
    const Case cases[] = {{24, "28", "33"}, {10, "11", "13"}, {200, "233", "275"}};
    for (const Case &c : cases) {
        setValue("tamaTexto", c.size);
        const QString cell = css(".cell{");
        EXPECT_TRUE(cell.contains("width:" + c.width + "px;height:" + c.height + "px;"))
            << qPrintable(cell);
        EXPECT_TRUE(css(".hidetd{").contains("width:" + c.width + "px;"));
    }
    EXPECT_EQ(css(".green{"), QStringLiteral(".green{background-color:#C4ED25 !important;"
                                             "border-style: solid;}"));
    check("PanelTempo", false);
    check("PanelIntentos", false);
    check("PanelIntentosRematar", false);
    check("PanelPuntuacion", false);
    EXPECT_EQ(css("#plexonTabCanvas{"), QString()) << "no rule without a panel";
    // With no panel on, the canvas element stays in the page at height 0; only its style rule
    // goes.
    const QString html = activities::morferi::PageHtmlLines(context()).join('\n');
    EXPECT_TRUE(html.contains("<canvas id=\"plexonTabCanvas\" width=\"70\" height=\"0\">"));
}

TEST_F(MorFeriPublishTest, WithoutAWordNothingIsPublished)
{
    const QString folder = m_outside.path() + "/out";
    QDir().mkpath(folder + "/old");
    QFile::copy(file("keep.htm", "old"), folder + "/old/old.htm");
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
    setText("Iniciais", QStringLiteral("old"));
    // A clue alone is no word.
    words().setCell(1, 1, QStringLiteral("Clue"));
    // Forgets what was asked up to here, so that the error list below holds the refusal alone.
    scriptedDialogs().clearAsked();
    EXPECT_FALSE(activities::morferi::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("SenContido"))});
    EXPECT_TRUE(QFile::exists(folder + "/old/old.htm")) << "the old page stays";
    EXPECT_TRUE(part<QWidget>("Chivato")->isVisibleTo(m_editor)) << "the warning frame shows";
}

} // namespace
