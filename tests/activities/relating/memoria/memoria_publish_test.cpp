// Publishing the memory game: the board of each pair count and the cells its
// stylesheet places, every card dealt once whatever the draw, each card A
// pointing at its own card B, texts of every kind carried unchanged, the
// card media (pictures shrunk into the card box), an empty game refused, and
// the bytes of the four files.
#include "activities/relating/memoria/memoria_page.h"
#include "formkit/rich_memo.h"
#include "memoria_fixture.h"
#include "pagekit/page_text.h"
#include "project/project_opener.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <random>

using memotype::Pair;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace memo = activities::memoria;

namespace {

// A seeded source, as the program's generator would draw.
memo::RandomSource seeded(unsigned seed)
{
    // The engine sits behind a shared pointer so that the lambda can advance it without being
    // mutable, and every copy of the returned source goes on with the same sequence instead of
    // starting it again.
    auto engine = std::make_shared<std::mt19937>(seed);
    // The bound is exclusive and must be at least 1: a bound of 8 draws 0 to 7.
    return [engine](int bound) {
        return int(std::uniform_int_distribution<int>(0, bound - 1)(*engine));
    };
}

// Most tests here build the page lines in memory from the editor's current cells; the others write
// files through publishTo and a generator call. evaluate runs the generated scripts themselves, so
// those checks see the values the page's code would see.
class MemoPublishTest : public memotype::MemoFixture
{
protected:
    // The pair count is taken from the grids at the moment of the call, so set the pairs first and
    // ask for a new context after each change. Only the moodle mode fills the sixth field, with a
    // fixed text that keeps the output repeatable.
    pagekit::PageContext context(const QString &mode = QStringLiteral("publica"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    memo::PageType().traits,
                                    mode == "moodle" ? QStringLiteral("page01022024101500")
                                                     : QString(),
                                    int(memo::PairRows(*m_editor).size())};
    }
    void textPairs(int n)
    {
        // Without clearing first, going from a longer game to a shorter one would leave the old
        // rows in place and the pair count too high.
        clearPairs();
        for (int row = 1; row <= n; ++row)
            setPair(row, {QStringLiteral("A%1").arg(row), "", "", "", QStringLiteral("B%1").arg(row)});
    }
    // Runs the settings script, then the game script with the board left
    // undrawn, in node, and prints the value of each expression as JSON.
    QJsonArray evaluate(const QString &expressions, unsigned seed = 1, const QString &before = {})
    {
        // The scripts expect a browser's window.atob. As in a browser, this one gives one
        // character for each decoded byte, hence latin1 rather than UTF-8.
        QStringList lines{"var window = {atob: function(t) { return "
                          "Buffer.from(t, 'base64').toString('latin1'); }};"};
        // A new engine is made for each call, so the same seed and cells give the same card B
        // slots again.
        lines += memo::SettingsScriptLines(context(), seeded(seed));
        lines += memo::GameScriptLines(context(), QString());
        // The deal every page gets with its scoreboard script.
        lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/mixed_order.js")));
        // The stub has to follow the game script, whose own paintBoard it replaces. The caller's
        // extra lines come after it and can still change the state before the expressions are
        // read.
        lines << "paintBoard = function() {};" << before;
        return testsupport::EvaluateInNode(lines, expressions);
    }
    void publishTo(const QString &name)
    {
        // This only fills in the name and the output folder; the caller still starts the
        // generator. The name is used twice in the result: "cards" ends up in
        // out/cards/cards_resources/.
        setText("Iniciais", name);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path() + "/out");
        QDir().mkpath(m_outside.path() + "/out");
    }
};

TEST_F(MemoPublishTest, EachPairCountHasItsBoardAndTheStylesheetPlacesExactlyItsCells)
{
    // Columns by rows, with the board for n pairs at index n - 1. Each board has exactly 2n places
    // except the seventh, where 5 x 3 gives 15 places for 14 cards.
    const char *const boards[] = {"2x1", "2x2", "3x2", "4x2", "5x2", "4x3", "5x3", "4x4"};
    static const QRegularExpression cell(QStringLiteral("<div id=\"(ima\\d\\d)\" class=\"imaCell\">"));
    // The anchors make a line count only if it is a complete placing rule with top before left.
    static const QRegularExpression rule(QStringLiteral("^#(ima\\d\\d)\\{top:(\\d+)px;left:(\\d+)px;\\}$"));
    for (int n = 1; n <= 8; ++n) {
        textPairs(n);
        const memo::BoardSize board = memo::BoardOf(n);
        EXPECT_EQ(QStringLiteral("%1x%2").arg(board.cols).arg(board.rows), boards[n - 1]);
        QStringList cells, placed;
        // The lines are joined first so that one search collects the cell ids in page order.
        for (const auto &match : cell.globalMatch(memo::PageHtmlLines(context()).join('\n')))
            cells << match.captured(1);
        QMap<QString, QString> places;
        for (const QString &line : memo::PageCssLines(context()))
            if (const auto match = rule.match(line); match.hasMatch()) {
                placed << match.captured(1);
                places.insert(match.captured(1), match.captured(2) + "," + match.captured(3));
            }
        // This must stop the test on a wrong count, because constLast below needs a list that is
        // not empty.
        ASSERT_EQ(cells.size(), 2 * n) << n;
        // Comparing the lists, not sets, also requires the stylesheet to place the cells in the
        // order the page declares them, with none twice.
        EXPECT_EQ(placed, cells) << n;
        // Cards 130 x 98 with 2 pixels between them, 3 from the edge.
        EXPECT_EQ(places.value(cells.constLast()),
                  QStringLiteral("%1,%2")
                      .arg((board.rows - 1) * 100 + 3)
                      .arg(((2 * n - 1) % board.cols) * 132 + 3))
            << n;
        // The spare place of the seven-pair board must not get a cell of its own.
        EXPECT_EQ(cells.contains("ima35"), false) << n;
        const QJsonArray values = evaluate("cols, rows, items, boardGame.map(function(r) { return r.length; })");
        // Packing both numbers into one lets a single comparison check them: 5 x 3 becomes 53. No
        // board has ten rows, so two different boards cannot give the same number.
        EXPECT_EQ(values[0].toInt() * 10 + values[1].toInt(), board.cols * 10 + board.rows);
        EXPECT_EQ(values[2].toInt(), n);
        int cards = 0;
        // The rows may differ in length, so their lengths are added up: seven pairs must give 14,
        // not the 15 places of a full 5 x 3 board.
        for (const auto &length : values[3].toArray())
            cards += length.toInt();
        EXPECT_EQ(cards, 2 * n) << n;
    }
    // The loop ends with eight pairs in the grids, so this is the stylesheet of the 4 x 4 board.
    EXPECT_EQ(memo::PageCssLines(context()).filter("#plexonAct{width:520px; height:392px;").size(), 1);
}

TEST_F(MemoPublishTest, EveryCardIsDealtOnceWhateverTheDrawAndSevenPairsLeaveOneCellFree)
{
    for (int n = 1; n <= 8; ++n) {
        // The script restores the undealt board from its JSON copy before each randomSort, so no
        // draw builds on the one before. Its Math.random is a small fixed generator starting at 7,
        // which makes the 50 deals repeat from run to run. Cells are decoded with memoWords,
        // except empty ones and the "$&" mark, which are passed on as they are.
        textPairs(n);
        // 50 draws of the board in one run, each from a seeded Math.random.
        const QJsonArray values = evaluate(
            "(function() { var out = [], seed = 7;"
            " Math.random = function() { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };"
            " var empty = JSON.stringify(boardGame);"
            " for (var k = 0; k < 50; k++) { boardGame = JSON.parse(empty); randomSort();"
            "   out.push(boardGame.map(function(r) { return r.map(function(c) {"
            "     return c === '$&' ? c : c === '' ? '' : memoWords(c); }).join(','); }).join(';')); }"
            " return out; })(),"
            " pos.map(function(p, k) { return memoWords(p) == '-1' ? [] : [memoWords(itp[k]), memoWords(p)]; })"
            "   .reduce(function(a, b) { return a.concat(b); }, [])");
        // The first value holds the 50 dealt boards, rows parted by semicolons and cells by
        // commas. The second is the flat list of card numbers that should be on them, built from
        // the rows whose pos does not decode to -1.
        ASSERT_EQ(values.size(), 2);
        QStringList expected;
        for (const auto &card : values[1].toArray())
            expected << card.toString();
        expected.sort();
        ASSERT_EQ(expected.size(), 2 * n);
        // Card A numbers begin with 1 and card B numbers with 2, so n matches among 2n cards means
        // that each pair brings one of both.
        EXPECT_EQ(expected.filter(QRegularExpression("^1")).size(), n);
        QSet<QString> boards;
        for (const auto &value : values[0].toArray()) {
            const QString board = value.toString();
            boards << board;
            // Splitting at both separators flattens the board. A cell left empty stays in the list
            // as an empty text and makes the comparison below fail.
            QStringList cards = board.split(QRegularExpression("[,;]"));
            if (n == 7) {
                // The free cell does not move with the draw: it is the fifth place of the third
                // row on every deal.
                EXPECT_EQ(board.split(';').value(2).split(',').value(4), "$&") << qPrintable(board);
                EXPECT_EQ(cards.count("$&"), 1) << qPrintable(board);
                // The mark is not a card, so it has to go before the list is compared with the
                // expected cards.
                cards.removeAll("$&");
            }
            cards.sort();
            // With both lists sorted, equality rules out a missing card, a doubled one and a
            // foreign one at once, wherever they lie.
            EXPECT_EQ(cards, expected) << n << " " << qPrintable(board);
        }
        // One pair allows only two arrangements, so more than ten cannot be asked of the smallest
        // boards. Three pairs already have 720 orders for their six cards.
        if (n >= 3) {
            EXPECT_GT(boards.size(), 10) << "the cards lie in different places each time";
        }
    }
}

TEST_F(MemoPublishTest, EachCardAPointsAtItsOwnCardBWhicheverSlotItDrew)
{
    // The three rows leave gaps between them and fill different fields: row 1 has an MP3 on card A
    // but only an Ogg on card B, row 3 has a picture against a sound with no text at all, and row
    // 6 has texts alone.
    setPair(1, {"sun", "", "/s/a1.mp3", "", "Sol", "/p/sol.png", "", "/s/b1.ogg", "", "the sun"});
    setPair(3, {"", "/p/moon one.png", "", "", "", "", "/s/b3.mp3", "", "a moon", ""});
    setPair(6, {"six", "", "", "", "seis"});
    for (unsigned seed = 0; seed < 20; ++seed) {
        // The same seed goes to evaluate below, so this list and the script's pos come from equal
        // draws. The five empty rows out of eight hold -1.
        const QList<int> slots = memo::CardBSlots(*m_editor, seeded(seed));
        EXPECT_EQ(slots.count(-1), 5) << seed;
        // For each row the script decodes pos[k], takes 20 off to get the card B slot, and reads
        // card B's fields there. A row with a negative pos gives null. Following the pointer
        // cancels out the draw, which is why one expected value serves all 20 seeds.
        const QJsonArray values = evaluate(
            "(function() { var found = []; for (var k = 0; k < 8; k++) {"
            " var b = parseInt(memoWords(pos[k]), 10); if (b < 0) { found.push(null); continue; }"
            " found.push([wo1[k], im1[k], mp31[k] === '' ? '' : memoWords(mp31[k]), alt1[k],"
            "  wo2[b - 20], im2[b - 20], mp32[b - 20] === '' ? '' : memoWords(mp32[b - 20]),"
            "  alt2[b - 20], memoWords(itp[k])]); } return found; })()",
            seed);
        // Rows 1, 3 and 6 stand at indexes 0, 2 and 5. Sound numbers follow the row, not the slot
        // drawn: 10 plus the index for card A and 20 plus the index for card B, so row 3 has 22.
        // An Ogg alone is enough to get a number, and the space in the picture's name becomes %20.
        const QJsonArray expected{
            QJsonArray{"sun", "", "10", "", "Sol", "sol.png", "20", "the sun", "10"},
            QJsonValue(),
            QJsonArray{"", "moon%20one.png", "", "a moon", "", "", "22", "", "12"},
            QJsonValue(), QJsonValue(),
            QJsonArray{"six", "", "", "", "seis", "", "", "", "15"},
            QJsonValue(), QJsonValue()};
        // Compact JSON text on both sides makes a failure print the two values in readable form.
        EXPECT_EQ(QJsonDocument(values[0].toArray()).toJson(QJsonDocument::Compact).toStdString(),
                  QJsonDocument(expected).toJson(QJsonDocument::Compact).toStdString())
            << seed;
    }
    // Rows 1, 3 and 6 make three pairs on a 3 x 2 board, the sounds named by row.
    const QString page = memo::PageHtmlLines(context()).join('\n');
    EXPECT_TRUE(page.contains("<audio id=\"au" + shell::EncodeBase64Text("10") +
                              "\">\n<source src=\"page_resources/media/a1.mp3\" type=\"audio/mp3\">"));
    EXPECT_TRUE(page.contains("<audio id=\"au" + shell::EncodeBase64Text("20") +
                              "\">\n<source src=\"page_resources/media/b1.ogg\" type=\"audio/ogg\">"));
    EXPECT_TRUE(page.contains("<audio id=\"au" + shell::EncodeBase64Text("22") + "\">"));
    // Two sounds from row 1 and one from row 3; cards without a sound add no audio element.
    EXPECT_EQ(page.count("<audio id=\"au"), 3);
    EXPECT_EQ(page.count("class=\"imaCell\""), 6);
}

TEST_F(MemoPublishTest, TextsOfEveryKindReachThePageUnchanged)
{
    // Each part could break a different layer: quotes and the backslash end or alter a script
    // string, the closing script tag ends an inline script block, the emoji lies outside the
    // 16-bit range, and U+2028 counted as a line break inside JavaScript strings before ES2019.
    const QString hostile = QStringLiteral("\"q\" it's a\\b </script> <b>bold</b> ñ 😀 \u2028");
    setPair(2, {"A " + hostile, "", "", "", "B " + hostile, "", "", "", "alt " + hostile,
                "balt " + hostile});
    setText("MensaxeFelicitacion", "ok " + hostile);
    // Card A's fields are read at index 1 for row 2. Card B lies in whichever slot was drawn, so
    // its arrays are joined: the other entries are empty and only the one text remains.
    const QJsonArray values =
        evaluate("wo1[1], alt1[1], wo2.join(''), alt2.join(''), messageOk, messageError, successesMax, scoreMax, tiScore");
    ASSERT_EQ(values.size(), 9);
    EXPECT_EQ(values[0].toString(), "A " + hostile);
    EXPECT_EQ(values[1].toString(), "alt " + hostile);
    EXPECT_EQ(values[2].toString(), "B " + hostile);
    EXPECT_EQ(values[3].toString(), "balt " + hostile);
    EXPECT_EQ(values[4].toString(), "ok " + hostile);
    EXPECT_EQ(values[5].toString(), "") << "the game has no error message";
    EXPECT_EQ(values[6].toInt(), 1);
    EXPECT_EQ(values[7].toInt(), 1);
    EXPECT_EQ(values[8].toBool(), false);
}

TEST_F(MemoPublishTest, CardPicturesAreShrunkIntoTheCardBoxAndEveryModeWritesTheCanvasHelpers)
{
    // The photo is wider in proportion than the 130 x 98 card box, so the width decides: 480 * 130
    // / 640 is 97.5, expected as 97.
    const QString photo = picture("photo.png", 640, 480);
    // This one already fits the box and must arrive byte for byte, neither enlarged nor encoded
    // again.
    const QString small = picture("small.png", 100, 60, Qt::red);
    setPair(1, {"", photo, file("a.mp3", "ID3 a"), file("a.ogg", "OggS a"), "", small});
    // The photo is used by both pairs but must appear only once in the media folder.
    setPair(2, {"", photo, "", "", "two", "", "", file("b.ogg", "OggS b")});
    // The sounds of the messages belong to no card, yet they are expected in the same media
    // folder.
    setText("felicitacionAudioMP3", file("ok.mp3", "ID3 ok"));
    setText("IntentosAudioMP3", file("lost.mp3", "ID3 lost"));
    publishTo("cards");
    ASSERT_TRUE(memo::GeneratePages(*m_editor, shell::PublishMode::Folder, seeded(3)));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    const QString folder = m_outside.path() + "/out/cards/cards_resources/";
    EXPECT_EQ(QImage(folder + "media/photo.png").size(), QSize(130, 97));
    EXPECT_EQ(testsupport::readAll(folder + "media/small.png"), testsupport::readAll(small));
    // The whole sorted list is compared, so a surplus file fails the test just as a missing one
    // does.
    QStringList media = QDir(folder + "media").entryList(QDir::Files);
    media.sort();
    EXPECT_EQ(media, (QStringList{"a.mp3", "a.ogg", "b.ogg", "lost.mp3", "ok.mp3", "photo.png",
                                  "small.png"}));
    QStringList scripts = QDir(folder + "js").entryList(QDir::Files);
    scripts.sort();
    EXPECT_EQ(scripts, (QStringList{"jquery-ui.min.js", "jquery.js", "jquery.ui.touch-punch.min.js",
                                    "plexonCanvasDraw.js", "plexonMemo.js", "plexonMemoCFG.js",
                                    "plexonScorm.js", "plexonTab.js"}));
    EXPECT_TRUE(QFileInfo::exists(folder + "css/plexonMemo.css"));

    // A preview writes the canvas helpers too.
    ASSERT_TRUE(memo::GeneratePages(*m_editor, shell::PublishMode::Preview, seeded(3)));
    // The test does not choose where a preview goes, so the place is taken from the address handed
    // to the recording browser. The resources folder stands beside the page and starts with its
    // base name.
    const QString preview = testsupport::recordingBrowser().opened().constLast().toLocalFile();
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(preview).path() + "/" +
                                  QFileInfo(preview).completeBaseName() +
                                  "_resources/js/plexonCanvasDraw.js"))
        << qPrintable(preview);
}

TEST_F(MemoPublishTest, TheMediaAndPageWritersRunAtTheirProgress)
{
    textPairs(2);
    publishTo("steps");
    auto *label = part<QLabel>("labelProgreso");
    QStringList trace;
    // This is a local copy of the page type, so wrapping its steps does not touch other tests.
    pagekit::PageType type = memo::PageType(seeded(1));
    // The original step must be kept before the member is replaced; a wrapper that called the
    // member would call itself without end.
    const auto media = type.copyItemMedia;
    type.copyItemMedia = [&](const formkit::Form &form, const QString &folder) {
        trace << "media " + label->text();
        media(form, folder);
        trace << "after media " + label->text();
    };
    const auto page = type.writePageHtml;
    type.writePageHtml = [&](const pagekit::PageContext &c) {
        trace << "page " + label->text();
        page(c);
    };
    const auto settings = type.writeSettingsScript;
    type.writeSettingsScript = [&](const pagekit::PageContext &c) {
        trace << "settings " + label->text();
        settings(c);
    };
    // The general generator is called here because it takes the page type as an argument, which
    // lets the wrapped steps in.
    ASSERT_TRUE(pagekit::GeneratePages(*m_editor, type, shell::PublishMode::Folder));
    // The label is read while each step runs, so the list fixes both the order of the steps and
    // the progress shown: the media take it from 10% to 42%, then come the page and the settings.
    EXPECT_EQ(trace, (QStringList{"media 10%", "after media 42%", "page 50%", "settings 60%"}));
    EXPECT_EQ(label->text(), "100%");
}

TEST_F(MemoPublishTest, AGameWithoutPairsIsRefusedInEveryMode)
{
    // An alternative text only describes a card and does not make the row a pair.
    setPair(3, {"", "", "", "", "", "", "", "", "an alternative text alone", ""});
    for (const auto mode : {shell::PublishMode::Preview, shell::PublishMode::Folder,
                            shell::PublishMode::Scorm}) {
        // Errors recorded for the previous mode would otherwise be counted again, and each mode
        // must show exactly one.
        scriptedDialogs().clearAsked();
        publishTo("none");
        EXPECT_FALSE(memo::GeneratePages(*m_editor, mode));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("SenContido")});
        // isVisibleTo asks whether the mark would show if the editor were shown, so the editor
        // window need not be on screen.
        EXPECT_TRUE(part<formkit::Shape>("Chivato")->isVisibleTo(m_editor));
    }
    // publishTo has created the out folder itself, so the check is for the game's own folder
    // inside it.
    EXPECT_FALSE(QFileInfo::exists(m_outside.path() + "/out/none"));
    EXPECT_TRUE(testsupport::recordingBrowser().opened().isEmpty());
}

TEST_F(MemoPublishTest, ASavedAndReopenedGamePublishesTheSamePages)
{
    const QString odd = QStringLiteral("# @ { } % $ ñandú \"ção\"");
    setPair(1, {odd, picture("a b.png", 300, 200), file("a.mp3", "ID3"), "", "B " + odd, "", "",
                file("b.ogg", "OggS"), "alt " + odd});
    setPair(4, {"four", "", "", "", "", picture("c.png", 50, 50)});
    setText("MensaxeFelicitacion", odd);
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Find " + odd);
    // Returns the bytes of every published file by its path below the game's folder. The seed is
    // the same in both rounds, so a difference can only come from saving and reopening, not from
    // the deal.
    auto snapshot = [this](const QString &name) {
        publishTo(name);
        EXPECT_TRUE(memo::GeneratePages(*m_editor, shell::PublishMode::Folder, seeded(11)));
        return testsupport::fileBytesBelow(m_outside.path() + "/out/" + name + "/");
    };
    const auto before = snapshot("same");
    const QString project = m_outside.path() + "/same.plx";
    // The answer for the save dialog must be waiting before the save starts.
    scriptedDialogs().answerFile(project, "Gravar");
    memo::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    // Opening the project replaces the form's contents, so the editor is checked before use and
    // snapshot looks its fields up afresh, output folder included.
    ASSERT_TRUE(m_editor);
    scriptedDialogs().answerYes(); // replace the first publication
    const auto after = snapshot("same");
    // The file names are compared first because the loop below walks only the names of the first
    // publication and would not notice an extra file.
    EXPECT_EQ(after.keys(), before.keys());
    for (const QString &name : before.keys())
        EXPECT_EQ(after.value(name), before.value(name)) << qPrintable(name);
    // Equal bytes alone would also hold if both rounds spoiled the text in the same way, so the
    // special characters are looked for in the settings file itself.
    EXPECT_TRUE(before.value("same_resources/js/plexonMemoCFG.js").contains("# @ { } % $ ñandú"));
}

// The four files of a small game, byte for byte: rows 1 and 3 (row 2 left
// empty), a picture and sounds, the author line and the Moodle menu.
TEST_F(MemoPublishTest, TheFourFilesKeepTheirBytes)
{
    // The line writers are called directly, without a publication, so the media paths serve only
    // as text for the generated lines.
    setPair(1, {"Gato \"miau\"", "/p/cat.png", "/s/cat.mp3", "", "Cat", "", "", "/s/cat b.ogg", "a cat"});
    setPair(3, {"", "/p/dog.png", "", "", "", "", "/s/dog.mp3", ""});
    setText("EditTitulo", "Pairs & <cards>");
    setText("EditAutor", "A. Teacher");
    setText("MensaxeFelicitacion", "Well done");
    setText("enunciadoMP3", "/s/enu.mp3");
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    part<QSpinBox>("RetardoSegundos")->setValue(3);
    part<QAbstractButton>("Ima_degradadoLineal")->click();
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Find the pairs");
    // The page and the game script are held against a separate reference for each mode; the
    // stylesheet and the settings are checked once, in the default mode.
    for (const QString mode : {"publica", "moodle"}) {
        testsupport::ExpectGolden("page_" + mode + ".htm", memo::PageHtmlLines(context(mode)));
        testsupport::ExpectGolden("plexonMemo_" + mode + ".js",
                                  memo::GameScriptLines(context(mode), "/x/Unit 2"));
    }
    testsupport::ExpectGolden("plexonMemo.css", memo::PageCssLines(context()));
    // The seed is part of the reference: another one would deal the card B slots differently and
    // change these lines.
    testsupport::ExpectGolden("plexonMemoCFG.js", memo::SettingsScriptLines(context(), seeded(5)));
}

} // namespace
