// Publishing a syllable activity: the words as the page receives them, the
// item sounds' numbering, the pages byte for byte, scripts that parse after
// hostile texts, the pictures shrunk into the picture box, the progress
// steps, and an activity without words refused.
#include "activities/completion/pconsil/pconsil_page.h"
#include "formkit/rich_memo.h"
#include "pagekit/page_text.h"
#include "pconsil_fixture.h"
#include "shell/media.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>

using pconsiltest::Word;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace ps = activities::pconsil;

namespace {

// The tests reach the page through two routes: ps::PageHtmlLines and its siblings, whose lines are
// compared as text, and the settings script run in Node, whose variables come back as JSON. Only
// the last test writes a whole published folder.
class PconsilPublishTest : public pconsiltest::PconsilFixture
{
protected:
    // Built anew at each call from the current editor, so a test changes settings first and asks
    // for a context afterwards. The members are given by position and must follow the order of
    // PageContext. The last one, a package name, is filled for "moodle" only and stays empty in
    // the other modes.
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    ps::PageType().traits,
                                    mode == "moodle" ? QStringLiteral("page01022024101500")
                                                     : QString()};
    }
    void threeWords()
    {
        // The empty second wrong syllable is deliberate: it puts " su " in the third place, so a
        // test can tell whether the places are kept or closed up. The paths name no real files, so
        // these words serve tests that only look at generated lines.
        setWord(1, {"ca-sa", "sa", {"so", "", " su "}, "/p/a house.png", "/s/one.mp3", "", "",
                    "A house"});
        setWord(2, {"-to", " ga ", {"go"}, "", "", "", "It meows"});
        // Only an OGG here and only an MP3 in the first word, while the second word has no sound
        // at all. That gap is what the numbering of the sounds is tested with.
        setWord(3, {"lu-", "na", {"ne", "ni"}, "", "", "/s/three.ogg"});
    }
    QJsonArray evaluate(const QString &expressions)
    {
        // Runs the generated settings as they stand, then evaluates the comma-separated
        // expressions after them; each expression gives one entry of the returned array, in the
        // same order. The added decode helper turns the script's base64 texts back into UTF-8
        // strings.
        QStringList lines = ps::SettingsScriptLines(context());
        lines << "const decode = (t) => t == '' ? '' : Buffer.from(t, 'base64').toString();";
        return testsupport::EvaluateInNode(lines, expressions);
    }
};

TEST_F(PconsilPublishTest, WordsReachThePageAsTheAuthorWroteThem)
{
    if (!testsupport::HasNode())
        GTEST_SKIP() << "node is not installed";
    threeWords();
    const QString hostile = QStringLiteral("\"hi\" \\ </script> ¿Ñ-ção");
    // The spaces around the word and the right syllable must go, while the one before the wrong
    // syllable must stay. The same hostile text also serves as error message and description, so
    // three separate paths into the script are tried.
    setWord(4, {"  " + hostile + " ", " ка ", {" ñe"}, "", "", "", hostile, hostile});
    part<QSpinBox>("acertosPuntos")->setValue(2);
    part<QSpinBox>("quitaPun")->setValue(1);
    const QJsonArray values =
        evaluate("wGame, w0.map(decode), w1.map(decode), w3.map(decode), c, wW, wAlt, wIma, audio, "
                 "successesMax, scoreMax, scoreInc, scoreDec, ram_G, dirMedia, messageErrorG");
    // Sixteen expressions were asked for and the checks below go by index, so a missing value has
    // to stop the test here rather than shift every later comparison.
    ASSERT_EQ(values.size(), 16);
    EXPECT_EQ(testsupport::JsonStrings(values[0]), (QStringList{"ca-sa", "-to", "lu-", hostile}))
        << "words trimmed, quotes and backslashes kept";
    EXPECT_EQ(testsupport::JsonStrings(values[1]), (QStringList{"sa", "ga", "na", "ка"})) << "the right one trimmed";
    EXPECT_EQ(testsupport::JsonStrings(values[2]), (QStringList{"so", "go", "ne", " ñe"})) << "wrong ones as typed";
    // The third wrong syllables: only the first word has one. The "ni" of the third word is a
    // second wrong syllable and so does not appear here.
    EXPECT_EQ(testsupport::JsonStrings(values[3]), (QStringList{" su ", "", "", ""}));
    // The counts agree with the trimmed right syllables: " ga " has four characters as typed but
    // two once trimmed, and "ка" is two characters although it takes four bytes in UTF-8.
    EXPECT_EQ(testsupport::JsonStrings(values[4]), (QStringList{"2", "2", "2", "2"})) << "characters, not bytes";
    EXPECT_EQ(testsupport::JsonStrings(values[5]), (QStringList{"", "It meows", "", hostile}));
    EXPECT_EQ(testsupport::JsonStrings(values[6]), (QStringList{"A house", "", "", hostile}));
    // The page gets the bare file name, percent-encoded, without the author's folder. The media
    // folder comes separately in dirMedia, checked below.
    EXPECT_EQ(testsupport::JsonStrings(values[7]), (QStringList{"a%20house.png", "", "", ""}));
    // One flag per word, set by either format: the first word has only an MP3 and the third only
    // an OGG.
    EXPECT_EQ(testsupport::JsonStrings(values[8]), (QStringList{"1", "", "1", ""}));
    EXPECT_EQ(values[9].toInt(), 4);
    // Four words at the 2 points set above give 8.
    EXPECT_EQ(values[10].toInt(), 8);
    EXPECT_EQ(values[11].toInt(), 2);
    EXPECT_EQ(values[12].toInt(), 1);
    EXPECT_EQ(testsupport::JsonStrings(values[13]), QStringList(4, "-1"));
    EXPECT_EQ(values[14].toString(), "page_resources/media/");
}

TEST_F(PconsilPublishTest, EachWordSoundIsNumberedByItsItem)
{
    threeWords();
    // A word with both formats, to see them as two sources inside one audio element and in a fixed
    // order.
    setWord(4, {"me-sa", "sa", {"so"}, "", "/s/four.mp3", "/s/four.ogg"});
    const QString page = ps::PageHtmlLines(context()).join('\n');
    EXPECT_TRUE(page.contains("<audio id=\"audio0\">\n<source src=\"page_resources/media/one.mp3\" "
                              "type=\"audio/mp3\">\n</audio>"));
    // The number is the word's place counted from zero, not a running count of sounds. Word 2 is
    // silent, so audio1 is left out and word 3 still gets audio2; closing the gap would tie a
    // sound to the wrong word.
    EXPECT_FALSE(page.contains("<audio id=\"audio1\">")) << "a word without a sound has none";
    EXPECT_TRUE(page.contains("<audio id=\"audio2\">\n<source src=\"page_resources/media/three.ogg\""));
    EXPECT_TRUE(page.contains("<audio id=\"audio3\">\n<source src=\"page_resources/media/four.mp3\" "
                              "type=\"audio/mp3\">\n<source src=\"page_resources/media/four.ogg\" "
                              "type=\"audio/ogg\">\n</audio>"))
        << "the MP3 first";
    EXPECT_TRUE(page.contains("<body onLoad=\"loadPage()\" onbeforeunload=\"unloadPage()\" "
                              "onUnload=\"unloadPage()\">"));
    EXPECT_FALSE(page.contains("buttonOk")) << "a syllable answers when it is chosen";
    EXPECT_FALSE(page.contains("infoMenu"));
    EXPECT_TRUE(ps::PageHtmlLines(context("moodle")).join('\n').contains("<div id=\"infoMenu\">"));
}

TEST_F(PconsilPublishTest, TheScoreboardAndTheWordAreaFollowTheSettings)
{
    threeWords();
    struct Case
    {
        const char *what;
        QStringList counters;
        const char *shadow;
        // Expected height of the scoreboard canvas; 0 means that the canvas must be missing from
        // both the page and the style sheet.
        int height;
        // The text that must follow directly after "text-align:center;" in the style sheet. When
        // it is empty this check is left out.
        QString shadowRule;
    };
    const Case cases[] = {
        {"nothing", {}, "sombra01", 0, ""},
        {"time", {"PanelTempo"}, "sombraIn1", 88,
         "box-shadow: inset 4px 4px 4px rgba(50, 50, 50, 0.5);"},
        {"all four", {"PanelTempo", "PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"},
         "sombraOut1", 235, "box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);border-style"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Sets all four boxes in every round, to unchecked as well as checked, so that a case does
        // not inherit counters from the one before it.
        for (const char *name : {"PanelTempo", "PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
            part<QCheckBox>(name)->setChecked(c.counters.contains(QString::fromLatin1(name)));
        part<formkit::SpeedButton>(c.shadow)->click();
        const QString page = ps::PageHtmlLines(context()).join('\n');
        const QString css = ps::PageCssLines(context()).join('\n');
        EXPECT_EQ(page.contains("plexonTabCanvas"), c.height > 0);
        EXPECT_EQ(css.contains("#plexonTabCanvas"), c.height > 0);
        if (c.height) {
            EXPECT_TRUE(page.contains(QStringLiteral("height=\"%1\"").arg(c.height)));
        }
        EXPECT_EQ(css.contains("box-shadow: inset"), QString(c.shadow) == "sombraIn1");
        if (!c.shadowRule.isEmpty()) {
            EXPECT_TRUE(css.contains("text-align:center;" + c.shadowRule)) << qPrintable(css);
        }
        // The style rule is expected even though these contexts use the "index" mode, where the
        // page itself has no infoMenu element.
        EXPECT_TRUE(css.contains("#infoMenu{")) << "always";
    }
}

TEST_F(PconsilPublishTest, ScriptsParseAfterHostileTextsInEveryMode)
{
    if (!testsupport::HasNode())
        GTEST_SKIP() << "node is not installed";
    threeWords();
    // Each part can end a script's string or the script itself: both kinds of quotes, the
    // backslash, the closing script tag, and U+2028, which older JavaScript treats as a line end
    // inside a string literal.
    const QString hostile = QStringLiteral("\"quote\" 'apos' back\\slash </script> \u2028 ¿Ñ");
    setWord(2, {hostile + "-", hostile, {hostile}, "", "", "", hostile, hostile});
    for (const char *name : {"MensaxeFelicitacion", "MErro_1", "EtiquetaComenzar", "EditTitulo"})
        setText(name, hostile);
    const QString folder = m_outside.path() + "/scripts/";
    QDir().mkpath(folder);
    int written = 0;
    for (const char *mode : {"index", "scorm", "moodle"}) {
        const pagekit::PageContext c = context(QString::fromLatin1(mode));
        for (const QStringList &script : {ps::SettingsScriptLines(c), ps::GameScriptLines(c, "/tmp/pack")}) {
            // A running number gives each script its own file: three modes with two scripts each
            // make 1.js to 6.js, so a failing one can be looked at by itself.
            const QString path = folder + QString::number(++written) + ".js";
            pagekit::WriteLines(path, script);
            // With --check Node only parses the file and does not run it, so the game script needs
            // no browser objects here.
            const testsupport::NodeRun run = testsupport::RunNode({"--check", path});
            EXPECT_EQ(run.exitCode, 0) << mode << run.errors.toStdString();
        }
    }
}

TEST_F(PconsilPublishTest, PagesByteForByte)
{
    threeWords();
    setText("EditTitulo", "Find the syllable");
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Choose the missing syllable");
    // The page is taken in "moodle" mode because that variant also carries the infoMenu block,
    // which the "index" page lacks.
    testsupport::ExpectGolden("page.htm", ps::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonSil.css", ps::PageCssLines(context()));
    testsupport::ExpectGolden("plexonSilCFG.js", ps::SettingsScriptLines(context()));
    testsupport::ExpectGolden("plexonSil.js", ps::GameScriptLines(context(), QString()));
    // From here on the settings differ from those of the four comparisons above, so these lines
    // must stay below them. Only the style sheet and the game script are compared again, under
    // names of their own.
    part<formkit::SpeedButton>("esquinaRecta")->click();
    part<formkit::SpeedButton>("sombraOut1")->click();
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QCheckBox>("haiBorde")->setChecked(true);
    part<QComboBox>("borderPalabra")->setCurrentIndex(6);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    testsupport::ExpectGolden("plexonSil_square.css", ps::PageCssLines(context()));
    testsupport::ExpectGolden("plexonSil_solution.js", ps::GameScriptLines(context(), QString()));
}

TEST_F(PconsilPublishTest, AFolderHoldsTheShrunkPicturesAndSoundsAndAnEmptyActivityIsRefused)
{
    // Real files this time, since publishing to a folder copies and scales them. The sounds hold
    // short known texts so that the copies can be compared exactly.
    setWord(1, {"ca-sa", "sa", {"so"}, picture("big.png", 640, 480), file("one.mp3", "ID3 one"),
                file("one.ogg", "OggS one")});
    setWord(2, {"-to", "ga", {"go"}, picture("small.png", 100, 60)});
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    setText("Iniciais", "syllables");
    ASSERT_TRUE(ps::GeneratePages(*m_editor, shell::PublishMode::Folder));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const QString resources = m_outside.path() + "/syllables/syllables_resources/";
    // The height is the tighter limit: 480 shrinks to 100, and 640 x 100 / 480 = 133.3 becomes a
    // width of 134, so the proportions are kept.
    EXPECT_EQ(QImage(resources + "media/big.png").size(), QSize(134, 100)) << "into 150 x 100";
    EXPECT_EQ(testsupport::readAll(resources + "media/small.png"),
              testsupport::readAll(grid().cell(ps::ColPicture, 2)))
        << "a picture that fits is copied as it is";
    EXPECT_EQ(testsupport::readAll(resources + "media/one.mp3"), "ID3 one");
    EXPECT_EQ(testsupport::readAll(resources + "media/one.ogg"), "OggS one");
    for (const char *name : {"js/plexonSilCFG.js", "js/plexonSil.js", "js/plexonTab.js",
                             "js/plexonScorm.js", "js/jquery.js", "css/plexonSil.css"})
        EXPECT_TRUE(QFileInfo::exists(resources + name)) << name;

    // An empty Word blanks every column of the row, media included, which leaves the activity
    // without words.
    for (int row = 1; row <= 2; ++row)
        setWord(row, {});
    EXPECT_FALSE(ps::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("SenContido")});
    EXPECT_TRUE(part<formkit::Shape>("Chivato")->isVisibleTo(m_editor));
    // The refusal has to come before anything in the output folder is cleared or overwritten;
    // otherwise a failed attempt would cost the author the page published earlier.
    EXPECT_TRUE(QFileInfo::exists(resources + "media/one.mp3")) << "the old page stays";
}

} // namespace
