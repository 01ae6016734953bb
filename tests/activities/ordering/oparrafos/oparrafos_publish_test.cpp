// Publishing an order-the-paragraphs activity: what the writers make of the
// three texts, the piece width written back, scripts that parse, the media
// the page gets, a second publication that gives the same files, and the
// bytes of the page, stylesheet and settings.
#include "activities/ordering/oparrafos/oparrafos_page.h"
#include "oparrafos_fixture.h"
#include "pagekit/page_text.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace oparrafos = activities::oparrafos;

namespace {

// Sets values in an order-the-paragraphs editor and checks what the writers make of them. Some
// tests ask the writers for page, stylesheet or script lines straight from the editor, while
// others publish into a folder and read the files back. The settings script is also run in node,
// so its values are compared as JavaScript sees them and not as text. The editor is shared state
// within a test: its fields must be set before the writers are called, and publishing may change
// them.
class OparrafosPublishTest : public oparrafostest::OparrafosFixture
{
protected:
    // Built anew for each call, so a writer gets the editor as it stands after the latest changes.
    // The mode name picks the kind of package, with the plain index page as the default.
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    oparrafos::PageType().traits,
                                    QString()};
    }
    // Runs the settings script in node and prints the expressions as JSON.
    QJsonArray evaluate(const QString &expressions)
    {
        QStringList lines = oparrafos::SettingsScriptLines(context());
        // Undoes the base64 of the words in three steps: atob gives one character per byte, escape
        // turns those bytes into percent codes, and decodeURIComponent reads them as UTF-8. With
        // atob alone, "Ñ" would come back as two characters.
        lines << "var decode = function(w) { return decodeURIComponent(escape(atob(w))); };";
        return testsupport::EvaluateInNode(lines, expressions);
    }
    QString publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path() + "/out");
        QDir().mkpath(m_outside.path() + "/out");
        setText("Iniciais", name);
        // The yes is queued only when the folder is already there, as from the second row of the
        // width test on, where the same name is published again.
        if (QFileInfo::exists(m_outside.path() + "/out/" + name))
            scriptedDialogs().answerYes();
        EXPECT_TRUE(oparrafos::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        return m_outside.path() + "/out/" + name + "/";
    }
};

// Each text's pieces in the author's order, trimmed, with their lengths in the
// page's own string units; the first text shown is the first with pieces.
TEST_F(OparrafosPublishTest, SettingsHoldThePiecesOfEachText)
{
    struct Case
    {
        QString one, two, three;
        int first, played;
    };
    // The first row plays texts one and three, so two successes and 2 x 7 = 14 points. In the last
    // row the second text holds only blank pieces, so it counts as empty and play starts at index
    // 2.
    const Case cases[] = {
        {"Ñandú 😀|  b\n c |tail", "", "x|", 0, 2},
        {"", "only|", "", 1, 1},
        {"", " | \n|", "z|", 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        setTexts(c.one, c.two, c.three);
        part<QSpinBox>("acertosPuntos")->setValue(7);
        const QJsonArray values =
            evaluate("words1G.map(decode), words2G.map(decode), words3G.map(decode), c1, c2, c3, "
                     "indexG, successesMax, scoreMax");
        // The answers keep the order of the expressions: decoded words at 0 to 2, lengths at 3 to
        // 5, then indexG, successesMax and scoreMax at 6 to 8.
        ASSERT_EQ(values.size(), 9);
        QList<QVariantList> pieces;
        for (int text = 1; text <= 3; ++text) {
            QVariantList expected;
            // The expected pieces come from PlayedPieces, so this loop checks that the script
            // carries that result unharmed through encoding and decoding.
            for (const QString &piece : oparrafos::PlayedPieces(text == 1   ? c.one
                                                                : text == 2 ? c.two
                                                                            : c.three))
                expected << piece;
            EXPECT_EQ(values[text - 1].toArray().toVariantList(), expected) << text;
        }
        EXPECT_EQ(values[6].toInt(), c.first);
        EXPECT_EQ(values[7].toInt(), c.played);
        EXPECT_EQ(values[8].toInt(), 7 * c.played);
    }
    setTexts("Ñandú 😀|  b\n c |", "", "");
    // The result is a list with one entry, which is itself the list c1. Five letters, a space and
    // the emoji make 8. The second piece loses its outer blanks but keeps the inner line break and
    // space, which makes 4.
    const QJsonArray lengths = evaluate("c1");
    // The emoji counts two, as the page counts.
    EXPECT_EQ(lengths[0].toArray().toVariantList(), (QVariantList{8, 4}));
}

// The piece width is pulled into the band from half the activity plus 50 to
// the activity less 50; publishing leaves the editor showing what the page uses.
TEST_F(OparrafosPublishTest, PieceWidthIsCorrectedAndWrittenBack)
{
    struct Case
    {
        int area, piece, used;
        bool centred;
        const char *listRule;
    };
    // An activity of 600 gives a band of 350 to 550, so 300 rises to 350, 800 falls to 550 and 500
    // stays. When centred, the list gets the remaining 600 - 500 = 100 as its right margin. The
    // 2000 row ends at 1000, below 2000 / 2 + 50 = 1050, so the band is not the only limit.
    const Case cases[] = {
        {600, 300, 350, false, "ul{list-style: none;"},
        {600, 800, 550, false, "ul{list-style: none;"},
        {600, 500, 500, true, "ul{margin-right:100px;list-style: none;"},
        {2000, 400, 1000, false, "ul{list-style: none;"},
    };
    setTexts("a|b|");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.piece);
        part<QSpinBox>("anchoAct")->setValue(c.area);
        // Set again in each row, because the previous publication wrote its corrected width into
        // this box.
        part<QSpinBox>("anchoIma")->setValue(c.piece);
        part<QCheckBox>("centraTabla")->setChecked(c.centred);
        const QString folder = publish("width");
        const QString css =
            QString::fromUtf8(readAll(folder + "width_resources/css/plexonOpar.css"));
        EXPECT_TRUE(css.contains(QStringLiteral("width:%1px;height:auto;").arg(c.used)))
            << css.toStdString();
        // The rule is matched from its opening brace, so the uncentred rows also prove that no
        // margin comes first.
        EXPECT_TRUE(css.contains(c.listRule));
        EXPECT_EQ(part<QSpinBox>("anchoIma")->value(), c.used);
    }
}

// The canvas height must agree in the page and the stylesheet, and with no panel both leave the
// canvas out. The full height fits the single ones: 88 for the time panel and 49 for each of the
// other three, 88 + 3 x 49 = 235.
TEST_F(OparrafosPublishTest, ScoreboardCanvasFollowsItsPanels)
{
    setTexts("a|");
    struct Case
    {
        QStringList panels;
        int height;
    };
    const Case cases[] = {
        {{}, 0},
        {{"PanelTempo"}, 88},
        {{"PanelIntentos"}, 49},
        {{"PanelTempo", "PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"}, 235}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        // Every box is set on or off in each row, otherwise panels from the row before would still
        // add to the height.
        for (const char *panel :
             {"PanelTempo", "PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
            part<QCheckBox>(panel)->setChecked(c.panels.contains(panel));
        const QString page = oparrafos::PageHtmlLines(context()).join('\n');
        const QString css = oparrafos::PageCssLines(context()).join('\n');
        EXPECT_TRUE(page.contains("<div id=\"buttonOk\" tabindex=\"0\">"));
        if (c.height == 0) {
            EXPECT_FALSE(page.contains("plexonTabCanvas"));
            EXPECT_FALSE(css.contains("#plexonTabCanvas"));
        } else {
            EXPECT_TRUE(page.contains(QStringLiteral("<canvas id=\"plexonTabCanvas\" width=\"70\" "
                                                     "height=\"%1\"></canvas>")
                                          .arg(c.height)));
            EXPECT_TRUE(css.contains(QStringLiteral("height:%1px;}").arg(c.height)));
        }
    }
}

TEST_F(OparrafosPublishTest, ScriptsParseInEveryMode)
{
    // Characters that can end or break a script string: both quotes, a closing script tag, a
    // backslash, the U+2028 line separator and double braces.
    setTexts("a \"quoted\" </script> piece|back\\slash ' \u2028|", "", "{{NAME}}|");
    setText("EtiquetaComenzar", "Go \"on\"");
    for (const char *mode : {"index", "publica", "scorm", "moodle"}) {
        SCOPED_TRACE(mode);
        QStringList all = oparrafos::SettingsScriptLines(context(mode));
        all += oparrafos::GameScriptLines(context(mode), "/tmp/pack");
        // The check option parses without running, so no browser objects are needed, and the dash
        // reads the source from standard input. Settings and game go in as one source, so a clash
        // between their declarations would fail too.
        const testsupport::NodeRun run =
            testsupport::RunNode({"--check", "-"}, all.join('\n').toUtf8());
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
}

// The media folder holds the sounds only, and the same activity published
// twice gives the same files.
TEST_F(OparrafosPublishTest, OnlySoundsAreCopiedAndRepublishingIsStable)
{
    setTexts("one|two|", "", "three|four|");
    setText("felicitacionAudioMP3", file("bravo.mp3", "ID3 bravo"));
    QString folder = publish("stable");
    EXPECT_EQ(testsupport::filesBelow(folder + "stable_resources/media"), QStringList{"bravo.mp3"});
    // The bytes are held in memory because the second publication writes to the same folder.
    const auto first = testsupport::fileBytesBelow(folder);
    folder = publish("stable");
    EXPECT_EQ(testsupport::fileBytesBelow(folder), first);
}

// The bytes of the page, its stylesheet and settings for a plain activity
// previewed and a full one packaged for Moodle.
TEST_F(OparrafosPublishTest, PagesByteForByte)
{
    setText("EditTitulo", "Paragraphs & <order>");
    setTexts("The first piece.|The second piece.|");
    testsupport::ExpectGolden("page_plain.htm", oparrafos::PageHtmlLines(context()));
    testsupport::ExpectGolden("plexonOpar_plain.css", oparrafos::PageCssLines(context()));
    testsupport::ExpectGolden("plexonOparCFG_plain.js", oparrafos::SettingsScriptLines(context()));

    // The same editor goes on from the plain case, so the title with its special signs is in the
    // full pages too. With the first text empty, the second one is shown first.
    setTexts("", "Two|pieces|", "Three|more|pieces|");
    setText("enunciadoOgg", "/s/statement.ogg");
    setText("felicitacionAudioMP3", "/s/bravo.mp3");
    setText("FonteMensaxes", "[woff]_Message Font");
    for (const char *box : {"PanelTempo", "PanelIntentos", "PanelIntentosRematar",
                            "PanelPuntuacion", "haiBorde", "haiSombra", "centraTabla"})
        part<QCheckBox>(box)->setChecked(true);
    part<QCheckBox>("SombraIma")->setChecked(false);
    // These buttons are set in pairs, one flat and the other not, so that each pair holds a single
    // choice.
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<formkit::SpeedButton>("aliActCenter")->setFlat(true);
    part<formkit::SpeedButton>("aliActXus")->setFlat(false);
    setText("EditAutor", "A. Teacher");
    testsupport::ExpectGolden("page_full_moodle.htm", oparrafos::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonOpar_full.css", oparrafos::PageCssLines(context("moodle")));
    testsupport::ExpectGolden("plexonOparCFG_full.js",
                              oparrafos::SettingsScriptLines(context("moodle")));
}

} // namespace
