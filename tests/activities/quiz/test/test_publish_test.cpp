// Publishing a test: what the writers make of the question grid, both modes'
// pages byte for byte, scripts that parse after hostile texts, and the files
// of a publication.
#include "activities/quiz/test/test_page.h"
#include "formkit/rich_memo.h"
#include "pagekit/page_text.h"
#include "shell/escaping.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"
#include "test_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using testsupport::Ask;
using testsupport::scriptedDialogs;
using testtype::Question;
namespace test = activities::test;

namespace {

// Fixture for the publishing tests. It fills the question grid of a live editor, hands that editor
// to the page writers through a PageContext, and looks at what they return as text, as values
// computed in node, as golden files or as a published folder. The writers read the editor at the
// moment of the call, so a test sets its fields first and asks for the lines afterwards.
class TestPublishTest : public testtype::TestFixture
{
protected:
    // Builds a fresh context on the current editor. The last field is a fixed string for "moodle"
    // and a null string for other modes; being fixed, it lets the moodle golden files compare byte
    // for byte on each run.
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    test::PageType().traits,
                                    mode == "moodle" ? QStringLiteral("page01022024101500")
                                                     : QString()};
    }
    // Questions in rows 1, 2 and 4; row 3 was emptied.
    void threeQuestions()
    {
        // The fields run question, right answers, wrong answers, error text, picture, MP3, OGG,
        // MP4, OGV, alternative text, information. The empty slot between "a" and "c" checks that
        // blank answers are dropped, and the ~ in the question stands for a line break.
        setQuestion(1, {"First~line", {"a", "", "c"}, {"x"}, "Own error", "/p/cat.png", "/s/q1.mp3",
                        "", "", "", "A cat's picture", ""});
        setQuestion(2, {"Second", {}, {"y", "z"}});
        setQuestion(4, {"Fourth", {"only"}, {}, "", "", "", "/s/q4.ogg", "/v/f.mp4", "/v/f.ogv",
                        "", "Info &#233; text"});
    }
    // Runs the settings script in node and prints the expressions as JSON.
    QJsonArray evaluate(const QString &expressions)
    {
        // The script lines are defined first and the expressions are evaluated after them, so an
        // expression can name any variable the settings script declares.
        QStringList lines = test::SettingsScriptLines(context());
        return testsupport::EvaluateInNode(lines, expressions);
    }
};

TEST_F(TestPublishTest, SettingsFollowTheFilledRowsInGridOrder)
{
    threeQuestions();
    const QStringList lines = test::SettingsScriptLines(context());
    // An answer is written as base64 of a flag and its text: 1 for right, 0 for wrong. Row 1
    // therefore gives 1a, 1c and 0x, right answers first, with nothing for the empty slot.
    EXPECT_TRUE(lines.contains("var answers1=[\"" + shell::EncodeBase64Text("1a") + "\",\"" +
                               shell::EncodeBase64Text("1c") + "\",\"" +
                               shell::EncodeBase64Text("0x") + "\"];"));
    EXPECT_TRUE(lines.contains("var answers2=[\"" + shell::EncodeBase64Text("0y") + "\",\"" +
                               shell::EncodeBase64Text("0z") + "\"];"));
    // The variable names carry the grid row while the place in ans is the filled index, so row 4
    // is answers4 at ans[2]. The arrays below use that same index.
    EXPECT_TRUE(lines.contains("var ans=[answers1,answers2,answers4];"));
    EXPECT_FALSE(lines.join('\n').contains("answers3"));
    const QJsonArray values = evaluate("successesMax, tags, err, ima, mp4, ogv, alt, info, "
                                       "scoreMax, tiRandOrder, typeof minSuccesses");
    // Stops here if the count is wrong, because the checks below index the array up to 10.
    ASSERT_EQ(values.size(), 11);
    EXPECT_EQ(values[0].toInt(), 3);
    EXPECT_EQ(values[1].toArray().toVariantList(),
              (QVariantList{"First<br>line", "Second", "Fourth"}));
    EXPECT_EQ(values[2].toArray().toVariantList(), (QVariantList{"Own error", "", ""}));
    // The folder is stripped: /p/cat.png is published as cat.png. Questions without a picture keep
    // an empty entry, so that index 0, 1 or 2 means the same question in each array.
    EXPECT_EQ(values[3].toArray().toVariantList(), (QVariantList{"cat.png", "", ""}));
    EXPECT_EQ(values[4].toArray().toVariantList(), (QVariantList{"", "", "f.mp4"}));
    EXPECT_EQ(values[5].toArray().toVariantList(), (QVariantList{"", "", "f.ogv"}));
    EXPECT_EQ(values[6].toArray().toVariantList(), (QVariantList{"A cat's picture", "", ""}));
    EXPECT_EQ(values[7].toArray().toVariantList(), (QVariantList{"", "", "Info é text"}));
    EXPECT_EQ(values[8].toInt(), 3);
    EXPECT_FALSE(values[9].toBool()) << "grid order by default";
    // Asked through typeof because reading an undeclared variable directly would throw in node.
    EXPECT_EQ(values[10].toString(), "undefined") << "step mode";
}

// Audio ids count filled questions from 0, not grid rows: row 4 is the third filled question and
// gets audio2. Row 2 has no sound, yet it still uses up index 1.
TEST_F(TestPublishTest, SoundsAreNumberedByFilledIndex)
{
    threeQuestions();
    const QString page = test::PageHtmlLines(context()).join('\n');
    EXPECT_TRUE(page.contains("<audio id=\"audio0\">")) << "row 1";
    EXPECT_FALSE(page.contains("<audio id=\"audio1\">")) << "row 2 has no sound";
    EXPECT_TRUE(page.contains("<audio id=\"audio2\">\n<source src=\"page_resources/media/q4.ogg\" "
                              "type=\"audio/ogg\">"))
        << qPrintable(page);
    EXPECT_TRUE(page.contains("\n<body>\n")) << "the SCORM script registers the page's load";
    EXPECT_FALSE(page.contains("plexonEnu")) << "no statement";
    // A statement of blanks only counts as none, so the page must stay free of the statement's
    // mark here too.
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("   ");
    EXPECT_FALSE(test::PageHtmlLines(context()).join('\n').contains("plexonEnu"));
}

// In navigation mode minSuccesses is the number of questions unless a smaller minimum is switched
// on. With three questions, an unticked 2 gives 3, a ticked 2 gives 2 and a ticked 7 comes down to
// 3.
TEST_F(TestPublishTest, NavigationLowersTheMinimumToTheQuestions)
{
    threeQuestions();
    part<QCheckBox>("segAnt")->setChecked(true);
    struct Case
    {
        bool minimumOn;
        int minimum;
        int expected;
    };
    for (const Case c : {Case{false, 2, 3}, Case{true, 2, 2}, Case{true, 7, 3}}) {
        part<QCheckBox>("Correcto")->setChecked(c.minimumOn);
        part<QSpinBox>("numCorrect")->setValue(c.minimum);
        // Reading r_ans.length would throw if the navigation script did not declare r_ans, so the
        // expression also checks that the declaration is there.
        const QJsonArray values = evaluate("minSuccesses, r_ans.length");
        ASSERT_EQ(values.size(), 2);
        EXPECT_EQ(values[0].toInt(), c.expected) << c.minimumOn << " " << c.minimum;
    }
    // The last case put 7 in the field, and the field itself now reads 3, not just the script.
    EXPECT_EQ(part<QSpinBox>("numCorrect")->value(), 3);
}

TEST_F(TestPublishTest, ScriptsParseAndKeepHostileTexts)
{
    // Each piece can break a script in its own way: quotes and the backslash end or alter a string
    // literal, </script> closes the element in a page, and U+2028 was a line end inside literals
    // in older JavaScript. The character reference and the final ~ check the conversions that the
    // texts go through.
    const QString hostile = QStringLiteral("\"quote\" 'apos' back\\slash </script> \u2028 &#39; ~");
    threeQuestions();
    // Row 2 is the second filled question, so its texts are read back at index 1 and its answers
    // from answers2.
    setQuestion(2, {"Q " + hostile, {"r " + hostile}, {}, "e " + hostile, "", "", "", "", "",
                    "alt " + hostile, "info " + hostile});
    for (const char *name : {"MensaxeFelicitacion", "MErro_1", "URLFelicitacion", "scoMensaxe"})
        setText(name, hostile);
    // atob yields one character per byte. The escape and decodeURIComponent pair reads those bytes
    // as UTF-8 again, without which U+2028 would come back as three characters.
    const QJsonArray values = evaluate("messageOk, messageErrorG, urlOk, scoMessage, err[1], "
                                       "tags[1], alt[1], info[1], "
                                       "decodeURIComponent(escape(atob(answers2[0])))");
    ASSERT_EQ(values.size(), 9);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(values[i].toString(), hostile) << i;
    EXPECT_EQ(values[4].toString(), "e " + hostile);
    // The final ~ becomes <br> and the space before it stays. The character reference is left as
    // it is in a question, unlike in the alternative and information texts below.
    EXPECT_EQ(values[5].toString(), "Q " + hostile.chopped(1) + "<br>") << "the line break";
    QString shown = hostile;
    shown.replace("&#39;", "'");
    EXPECT_EQ(values[6].toString(), "alt " + shown) << "a character reference is its character";
    EXPECT_EQ(values[7].toString(), "info " + shown);
    // The leading 1 marks a right answer. The final ~ is gone and the space before it is trimmed,
    // which is why two characters are taken off.
    EXPECT_EQ(values[8].toString(), "1r " + hostile.chopped(2)) << "the answer, trimmed";

    // Every variant of every script passes node's syntax check.
    const QString folder = m_outside.path() + "/scripts/";
    QDir().mkpath(folder);
    // Numbers the files 1.js to 8.js: two navigation settings, two modes and two scripts. With a
    // name for each, no script overwrites another.
    int written = 0;
    for (const bool navigation : {false, true}) {
        part<QCheckBox>("segAnt")->setChecked(navigation);
        for (const char *mode : {"index", "moodle"}) {
            pagekit::PageContext c = context(QString::fromLatin1(mode));
            const QStringList scripts[] = {test::SettingsScriptLines(c),
                                           test::GameScriptLines(c, "/tmp/pack")};
            for (const QStringList &script : scripts) {
                const QString path = folder + QString::number(++written) + ".js";
                pagekit::WriteLines(path, script);
                // With --check node parses the file without running it, so the game script needs
                // no browser objects here.
                const testsupport::NodeRun run = testsupport::RunNode({"--check", path});
                EXPECT_EQ(run.exitCode, 0) << mode << navigation << run.errors.toStdString();
            }
        }
    }
}

// Two passes cover both values of each setting without the full product: step mode with "index"
// and the editor's own style, then navigation with "moodle" and the changed style.
TEST_F(TestPublishTest, PagesOfBothModesByteForByte)
{
    threeQuestions();
    setText("EditTitulo", "Quiz");
    for (const bool navigation : {false, true}) {
        part<QCheckBox>("segAnt")->setChecked(navigation);
        const QString suffix = navigation ? "_navigation" : "_step";
        const QString mode = navigation ? "moodle" : "index";
        testsupport::ExpectGolden("page" + suffix + ".htm", test::PageHtmlLines(context(mode)));
        testsupport::ExpectGolden("plexonTest" + suffix + ".css",
                                  test::PageCssLines(context(mode)));
        testsupport::ExpectGolden("plexonTestCFG" + suffix + ".js",
                                  test::SettingsScriptLines(context(mode)));
        // These changes come after the comparisons, so they show up in the second pass only. A
        // flat corner button is the one not chosen, so that pass has esquinaRecta chosen.
        part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
        part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
        part<QSpinBox>("TransparenciaInfo")->setValue(10);
    }
}

// Publishes twice into the same folder, first in step mode and then with navigation, and checks
// after each pass that the media and scripts are in place.
TEST_F(TestPublishTest, AFolderPublicationHoldsItsMedia)
{
    const QString cat = picture("cat image.png", 50, 40);
    const QString q1 = file("q1.mp3", "ID3 q1");
    setQuestion(1, {"One", {"r"}, {}, "", cat, q1});
    setText("Iniciais", "quiz");
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path() + "/out");
    QDir().mkpath(m_outside.path() + "/out");
    for (const bool navigation : {false, true}) {
        part<QCheckBox>("segAnt")->setChecked(navigation);
        // The second pass finds the folder of the first and asks before replacing it. The answer
        // has to be queued before GeneratePages runs.
        if (navigation)
            scriptedDialogs().answerYes(); // replace the first publication
        ASSERT_TRUE(test::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        const QString resources = m_outside.path() + "/out/quiz/quiz_resources/";
        // The small picture keeps its bytes and the space in its name; only the prefix thumb_ is
        // added.
        EXPECT_EQ(testsupport::readAll(resources + "media/thumb_cat image.png"),
                  testsupport::readAll(cat))
            << "a byte copy";
        EXPECT_EQ(testsupport::readAll(resources + "media/q1.mp3"), "ID3 q1");
        // The arrow font belongs to navigation: it must be missing after the first pass and
        // present after the second.
        EXPECT_EQ(QFileInfo::exists(resources + "css/fonts/plexonArrows/Plexon_arrows.woff"),
                  navigation);
        for (const char *script : {"plexonTest.js", "plexonTestCFG.js", "plexonTab.js",
                                   "plexonScorm.js", "jquery.js"})
            EXPECT_TRUE(QFileInfo::exists(resources + "js/" + script)) << script;
    }
}

// A row counts as a question by its question text alone. Row 3 has an answer and a sound but no
// text, so the test is empty and publishing stops with one error, before the folder is made.
TEST_F(TestPublishTest, ATestWithoutQuestionsIsRefused)
{
    setQuestion(3, {"", {"an answer"}, {}, "", "", "/s/q.mp3"});
    setText("Iniciais", "quiz");
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    EXPECT_FALSE(test::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(m_outside.path() + "/quiz"));
}

} // namespace
