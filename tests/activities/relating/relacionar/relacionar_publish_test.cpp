// Publishing the relate activity: every pair stays findable whatever the
// shuffle draws, the lists follow the pairs in use, sounds are numbered among
// them, texts of every kind reach the page unchanged, pictures are shrunk,
// an activity without pairs is refused, and a publication repeats exactly.
#include "activities/relating/relacionar/relacionar_page.h"
#include "formkit/rich_memo.h"
#include "pagekit/page_text.h"
#include "relacionar_fixture.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/node_run.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <random>

using reltype::Pair;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace rel = activities::relacionar;

namespace {

// A seeded source, as the program's generator would draw.
rel::RandomSource seeded(unsigned seed)
{
    // Copies of the returned function share this one engine through the pointer, so a copy carries
    // on the sequence instead of starting it again. Two calls of seeded with the same seed make
    // two engines that draw the same numbers.
    auto engine = std::make_shared<std::mt19937>(seed);
    // Both ends belong to the range, so a bound of 7 gives 0 to 6. The bound must be at least 1,
    // because the distribution is undefined for an empty range.
    return [engine](int bound) { return int(std::uniform_int_distribution<int>(0, bound - 1)(*engine)); };
}

TEST(RelShuffle, EveryLeftItemFindsItsPartnerWhateverIsDrawn)
{
    // With 0 or 1 pairs there is nothing to shuffle, with 2 there is a single possible start, and
    // 3 and 8 leave real choices.
    for (const int n : {0, 1, 2, 3, 8}) {
        for (unsigned seed = 0; seed < 200; ++seed) {
            int draws = 0;
            // Wraps the seeded source to count the draws and check the bound asked for; draws
            // starts again at 0 for each seed.
            const rel::RandomSource counted = [source = seeded(seed), &draws, n](int bound) {
                ++draws;
                EXPECT_EQ(bound, n - 1) << "a start among 0 to n - 2";
                return source(bound);
            };
            const rel::RightShuffle shuffle = rel::ShuffleRightColumn(n, counted);
            // Asserted, not just expected, because the loop below indexes both lists. The lists
            // must be inverse to each other: a pair's slot leads back to that pair, which also
            // rules out two pairs in one slot.
            ASSERT_EQ(shuffle.slotOfPair.size(), n);
            ASSERT_EQ(shuffle.pairInSlot.size(), n);
            for (int pair = 0; pair < n; ++pair)
                EXPECT_EQ(shuffle.pairInSlot[shuffle.slotOfPair[pair]], pair) << n << " " << seed;
            // One draw for each pair, with no second try when a slot is taken. Below two pairs the
            // source is not called, so it never sees a bound of 0 or less.
            EXPECT_EQ(draws, n > 1 ? n : 0);
            if (n == 2) {
                EXPECT_EQ(shuffle.slotOfPair, (QList<int>{0, 1})) << "the first draw is always 0";
            }
        }
    }
    // A source that always gives its highest number still ends.
    const rel::RightShuffle high = rel::ShuffleRightColumn(8, [](int bound) { return bound - 1; });
    // Every start is 6 here. Pair 0 takes slot 6, pair 1 finds it taken and gets 7, pair 2 wraps
    // round to 0, and the rest follow up to pair 7 in slot 5.
    EXPECT_EQ(high.slotOfPair, (QList<int>{6, 7, 0, 1, 2, 3, 4, 5}));
}

// Tests the page builders in two ways: directly from a page context, looking at the lines without
// publishing, or through publishTo and GeneratePages, which leave a whole publication below
// m_outside.
class RelPublishTest : public reltype::RelFixture
{
protected:
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        // Built anew on each call from the current editor, so a test fills the form before it asks
        // for lines. Only the mode "moodle" fills the last field.
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    rel::PageType().traits,
                                    mode == "moodle" ? QStringLiteral("page01022024101500")
                                                     : QString()};
    }
    // Runs the settings script in node and prints the expressions as JSON.
    QJsonArray evaluate(const QString &expressions, unsigned seed = 1)
    {
        QStringList lines = rel::SettingsScriptLines(context(), seeded(seed));
        // Node has no jQuery, so $ has to be defined before the settings lines run; this one
        // answers 0 to each css() call.
        lines.prepend("var $ = function() { return { css: function() { return 0; } }; };");
        // atob gives one character for each byte, and escape with decodeURIComponent reads those
        // bytes as UTF-8: C3 B1 becomes ñ.
        lines << "function relWords(t) { return decodeURIComponent(escape(atob(t))); }";
        return testsupport::EvaluateInNode(lines, expressions);
    }
    void publishTo(const QString &name)
    {
        // With the name "pairs" the pages land in out/pairs. Only out is made here; the folder
        // inside it is left to the publication, so its absence can show a refusal.
        setText("Iniciais", name);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path() + "/out");
        QDir().mkpath(m_outside.path() + "/out");
    }
};

TEST_F(RelPublishTest, TheSettingsHoldThePairsInUseWithEachPartnerWhereItsAnswerPoints)
{
    // Holds what could end a string or the script early (both quotes, a backslash, a closing
    // script tag) and characters of two and four UTF-8 bytes.
    const QString hostile = QStringLiteral("\"quoted\" it's a\\b </script> ñ 😀");
    // The fields run left text, left picture, right text, right picture, two left sounds (mp3,
    // ogg), two right sounds, left alternative text, right alternative text. Rows 2 and 5 leave
    // gaps on purpose: the published lists must close them.
    setPair(2, {"two " + hostile, "", "dos", "/p/dos.png", "", "", "", "", "", "it's \"dos\" <b>"});
    setPair(3, {"", "", "", "", "/s/orphan.mp3"}); // sounds only: no pair
    setPair(5, {"", "/p/five.png", "cinco " + hostile, "", "", "", "", "", "a'b"});
    for (unsigned seed = 0; seed < 8; ++seed) {
        // Follows the answer as the page would: ansRL[i] decodes to the slot of left item i's
        // partner, and the right-hand lists are read at that slot, not at i. The check therefore
        // holds for any arrangement.
        const QJsonArray values = evaluate(
            "cL.length, iL.length, order, (function() { var found = [];"
            " for (var i = 0; i < cL.length; i++) { var s = parseInt(relWords(ansRL[i]), 10);"
            " found.push([cL[i], iL[i], cR[s], iR[s], auR[s]]); } return found; })(), successesMax",
            seed);
        ASSERT_EQ(values.size(), 5);
        EXPECT_EQ(values[0].toInt(), 2);
        EXPECT_EQ(values[1].toInt(), 2);
        EXPECT_EQ(values[2].toArray().toVariantList(), (QVariantList{"", ""}));
        const QJsonArray found = values[3].toArray();
        ASSERT_EQ(found.size(), 2);
        // The last number is the pair's place among those in use, so rows 2 and 5 give 1 and 2.
        // The texts arrive unescaped inside their paragraph, while the alternative texts are
        // escaped, as they stand in a quoted attribute.
        const QJsonArray expected{
            QJsonArray{"<p>two " + hostile + "</p>", "", "<p>dos</p>",
                       "<div  align='center'><img alt='it&apos;s &quot;dos&quot; &lt;b&gt;' "
                       "src='page_resources/media/dos.png'></div>",
                       1},
            QJsonArray{"", "<div  align='center'><img alt='a&apos;b' src='page_resources/media/five.png'></div>",
                       "<p>cinco " + hostile + "</p>", "", 2}};
        EXPECT_EQ(QJsonDocument(found).toJson(QJsonDocument::Compact).toStdString(),
                  QJsonDocument(expected).toJson(QJsonDocument::Compact).toStdString())
            << seed;
        EXPECT_EQ(values[4].toInt(), 2);
    }
}

TEST_F(RelPublishTest, SoundsAreNumberedAmongThePairsInUse)
{
    setPair(1, {"one", "", "uno", "", "/s/a.mp3", "/s/a.ogg", "", "/s/b.ogg"});
    setPair(2, {"", "", "", "", "/s/gone.mp3"}); // a deleted pair keeps its sound
    setPair(3, {"three", "", "tres", "", "/s/c.mp3"});
    const QString page = pagekit::TextLines(rel::PageHtmlLines(context()).join('\n')).join('\n');
    // Row 3 is the second pair in use, so its sound is auI2, not auI3. The auI elements hold left
    // sounds and the auD elements right ones, and a format left blank gets no source line, as with
    // auD1.
    EXPECT_TRUE(page.contains("<audio id=\"auI1\">\n<source src=\"page_resources/media/a.mp3\" "
                              "type=\"audio/mp3\">\n<source src=\"page_resources/media/a.ogg\" "
                              "type=\"audio/ogg\">\n</audio>\n<audio id=\"auD1\">\n<source "
                              "src=\"page_resources/media/b.ogg\" type=\"audio/ogg\">\n</audio>\n"
                              "<audio id=\"auI2\">\n<source src=\"page_resources/media/c.mp3\""));
    EXPECT_FALSE(page.contains("gone.mp3"));
    // The second pair in use has no right sound, so no empty element is written for it.
    EXPECT_FALSE(page.contains("auD2"));
    EXPECT_EQ(rel::PageHtmlLines(context()).value(2), "<!--PlexonRel-->");
    EXPECT_TRUE(page.contains("<div id=\"plexonEnu\"></div>")) << "written when empty too";
    EXPECT_TRUE(page.contains("<canvas id=\"bUpLCanvas\" width=\"260px\" height=\"40px\">"));
    EXPECT_FALSE(page.contains("plexonTabCanvas"));

    const QStringList css = rel::PageCssLines(context());
    EXPECT_FALSE(css.join('\n').contains("normalize")) << "no normalize block";
    EXPECT_TRUE(css.contains("#plexonAct{ width:580px;height:400px;overflow: hidden;}"));
    EXPECT_EQ(css.value(1), ".ui-corner-all{ -webkit-border-radius: 4px; border-radius: 4px;}");
}

TEST_F(RelPublishTest, APublicationShrinksThePicturesWidensTheBoxesAndRepeatsExactly)
{
    // The width of 300 set below would make this picture 225 high. The height of 200 is the
    // tighter limit, and 800 * 200 / 600 = 266.7 gives the 267 expected.
    const QString big = picture("big photo.png", 800, 600);
    const QString small = picture("small.png", 40, 30);
    setPair(1, {"one", big, "uno", small, file("a.mp3", "ID3 a")});
    // Not a pair in use, yet its sound file is still expected in the media folder.
    setPair(2, {"", "", "", "", "", file("orphan.ogg", "OggS o")});
    setPair(3, {"three", "", "tres"});
    part<QSpinBox>("anchoIma")->setValue(300);
    publishTo("pairs");
    ASSERT_TRUE(rel::GeneratePages(*m_editor, shell::PublishMode::Folder, seeded(7)));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    // The publication itself changes the form: the text box ends 10 wider than the picture width
    // of 300.
    EXPECT_EQ(part<QSpinBox>("anchoAreaTexto")->value(), 310) << "written back";
    const QString folder = m_outside.path() + "/out/pairs/";
    const QString media = folder + "pairs_resources/media/";
    EXPECT_EQ(QImage(media + "big photo.png").size(), QSize(267, 200));
    // A picture already within the limits keeps its bytes, which a new encoding could change.
    EXPECT_EQ(testsupport::readAll(media + "small.png"), testsupport::readAll(small));
    EXPECT_EQ(testsupport::readAll(media + "orphan.ogg"), "OggS o");
    for (const char *script : {"plexonRel.js", "plexonRelCFG.js", "plexonTab.js", "plexonScorm.js",
                               "jquery.js", "jquery-ui.min.js", "jquery.ui.touch-punch.min.js"})
        EXPECT_TRUE(QFileInfo::exists(folder + "pairs_resources/js/" + script)) << script;
    EXPECT_TRUE(QFileInfo::exists(folder + "pairs_resources/css/plexonRel.css"));

    auto snapshot = [&folder] { return testsupport::fileBytesBelow(folder); };
    const auto first = snapshot();
    // The folder exists by now, so the answer must be ready before the second run. A fresh
    // seeded(7) repeats the same draws; the source used before would have moved on.
    scriptedDialogs().answerYes(); // replace it
    ASSERT_TRUE(rel::GeneratePages(*m_editor, shell::PublishMode::Folder, seeded(7)));
    EXPECT_EQ(snapshot(), first);
}

TEST_F(RelPublishTest, AnActivityWithoutPairsIsRefused)
{
    setPair(2, {"", "", "", "", "/s/only a sound.mp3"});
    publishTo("none");
    EXPECT_FALSE(rel::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("EscribaDatos")});
    // The refusal comes before anything is written, so not even the folder is left behind.
    EXPECT_FALSE(QFileInfo::exists(m_outside.path() + "/out/none"));
}

TEST_F(RelPublishTest, PackagesCarryTheirPlatformFiles)
{
    setPair(1, {"one", "", "uno"});
    const QString zip = m_outside.path() + "/pkg.zip";
    // The package takes its names from the chosen file: pkg.zip holds pkg.htm and pkg_resources.
    scriptedDialogs().answerFile(zip, "GardaZIP");
    ASSERT_TRUE(rel::GeneratePages(*m_editor, shell::PublishMode::Moodle));
    const QStringList entries = testsupport::archiveEntries(zip);
    EXPECT_TRUE(entries.contains("menuFiles/parameters.txt"));
    EXPECT_TRUE(entries.contains("avalia/avalia.htm"));
    EXPECT_TRUE(entries.contains("pkg.htm"));
    testsupport::unpack(zip, m_outside.path() + "/moodle/");
    EXPECT_TRUE(testsupport::readAll(m_outside.path() + "/moodle/pkg_resources/js/plexonRel.js")
                    .contains("function sendMoodle("))
        << "the Moodle report";
    // The second package goes to the same path, so the first had to be unpacked before this. Each
    // has its own folder, which keeps the Moodle script out of the last check.
    scriptedDialogs().answerFile(zip, "GardaZIP");
    ASSERT_TRUE(rel::GeneratePages(*m_editor, shell::PublishMode::Scorm));
    EXPECT_TRUE(testsupport::archiveEntries(zip).contains("imsmanifest.xml"));
    testsupport::unpack(zip, m_outside.path() + "/scorm/");
    EXPECT_FALSE(testsupport::readAll(m_outside.path() + "/scorm/pkg_resources/js/plexonRel.js")
                     .contains("sendMoodle("));
}

} // namespace
