// Publishing a dictation: the sentences as the page receives them, the play
// button's numbering, pages byte for byte, scripts that parse after hostile
// texts, and a dictation without sentences refused.
#include "activities/quiz/ditado/ditado_page.h"
#include "ditado_fixture.h"
#include "formkit/rich_memo.h"
#include "pagekit/page_text.h"
#include "shell/escaping.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QJsonArray>
#include <QJsonDocument>

using ditadotest::Sentence;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace dt = activities::ditado;

namespace {

// Sets up a dictation in the editor, builds the page, style sheet and scripts from its widgets,
// and checks them as text, as values computed by Node and as published files. The usual path is
// setSentence or a widget change, then context(), then one of the functions that return lines;
// evaluate() adds a run in Node at the end. The output reflects the editor at the moment of
// building, so a widget change counts only for the calls made after it.
class DitadoPublishTest : public ditadotest::DitadoFixture
{
protected:
    // Only the moodle mode fills the last field; for other modes it stays empty. The "page" in the
    // third field is what paths such as page_resources/media/one.mp3 start with.
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    dt::PageType().traits,
                                    mode == "moodle" ? QStringLiteral("page01022024101500")
                                                     : QString()};
    }
    // Covers three ways to fill a row: both recordings with a variant, an ogg alone without
    // variants, and an mp3 alone whose only variant sits in the fourth place after three empty
    // ones.
    void threeSentences()
    {
        setSentence(1, {"/s/one.mp3", "/s/one.ogg", "The cat", {"A cat"}});
        setSentence(2, {"", "/s/two.ogg", "Canción"});
        setSentence(3, {"/s/three.mp3", "", "Three", {"", "", "", "3"}});
    }
    // Gives one array entry for each comma-separated expression, in order, so callers index the
    // result by position.
    QJsonArray evaluate(const QString &expressions)
    {
        QStringList lines = dt::SettingsScriptLines(context());
        // The script carries the sentences as base64, so they have to be decoded before they can
        // be compared with the typed text.
        lines << "const decode = (t) => t == '' ? '' : Buffer.from(t, 'base64').toString();";
        return testsupport::EvaluateInNode(lines, expressions);
    }
};

TEST_F(DitadoPublishTest, SentencesReachThePageAsTyped)
{
    const QString hostile = QStringLiteral("He said \"hi\" \\ now  ok, ¿Ñandú? </script>");
    // The first variant is empty and the second filled, which shows that variants keep their
    // places: diSent2 comes out empty for both rows and diSent3 holds the text in its first entry
    // only.
    setSentence(1, {"/s/a.mp3", "", hostile, {"", "variant \\ two"}});
    setSentence(2, {"/s/b.mp3", "", "Acción"});
    // Two points for each of two sentences give successesMax 2 and scoreMax 4 below.
    part<QSpinBox>("acertosPuntos")->setValue(2);
    const QJsonArray values = evaluate("diSent.map(decode), diSent3.map(decode), diSent2, c, c3, "
                                       "c5, successesMax, scoreMax, auMp3, auOgg, srcBSound");
    ASSERT_EQ(values.size(), 11);
    EXPECT_EQ(testsupport::JsonStrings(values[0]), (QStringList{hostile, "Acción"}))
        << "quotes, backslashes and two blanks untouched";
    EXPECT_EQ(testsupport::JsonStrings(values[1]), (QStringList{"variant \\ two", ""}));
    EXPECT_EQ(testsupport::JsonStrings(values[2]), (QStringList{"", ""}));
    // "Acción" counts 6, though it takes 7 bytes in UTF-8. hostile.size() can serve as the
    // expected count because each character of that text fits in one QChar.
    EXPECT_EQ(testsupport::JsonStrings(values[3]),
              (QStringList{QString::number(hostile.size()), "6"}))
        << "characters, not bytes";
    EXPECT_EQ(testsupport::JsonStrings(values[4]), (QStringList{"13", "0"}));
    EXPECT_EQ(testsupport::JsonStrings(values[5]), (QStringList{"0", "0"}));
    EXPECT_EQ(values[6].toInt(), 2);
    EXPECT_EQ(values[7].toInt(), 4);
    // The folder /s/ is dropped. A sentence without an ogg still gets an empty entry in auOgg, so
    // both lists stay indexed by sentence.
    EXPECT_EQ(testsupport::JsonStrings(values[8]), (QStringList{"a.mp3", "b.mp3"}));
    EXPECT_EQ(testsupport::JsonStrings(values[9]), (QStringList{"", ""}));
    EXPECT_EQ(values[10].toString(), "page_resources/media/sound.png");

    // A character outside the basic plane counts once.
    setSentence(1, {"/s/a.mp3", "", QStringLiteral("a\U0001F600b")});
    // QString holds the emoji as a surrogate pair, so size() would give 4 for this text while the
    // script has to give 3. Row 2 is unchanged and still gives 6.
    EXPECT_EQ(testsupport::JsonStrings(evaluate("c")[0]), (QStringList{"3", "6"}));
}

TEST_F(DitadoPublishTest, ThePlayButtonAndItsRecordingsShareOneNumbering)
{
    threeSentences();
    EXPECT_FALSE(dt::PageHtmlLines(context()).join('\n').contains("<audio id=\"audio1\">"))
        << "the player plays the sentences without the button";
    // click() toggles the box and emits clicked, which setChecked() would not; it turns the button
    // on only because the box starts unchecked.
    part<QCheckBox>("haiBotonSon")->click();
    const QString page = dt::PageHtmlLines(context()).join('\n');
    EXPECT_TRUE(page.contains("<audio id=\"audio1\">\n<source src=\"page_resources/media/one.mp3\" "
                              "type=\"audio/mp3\">\n<source src=\"page_resources/media/one.ogg\" "
                              "type=\"audio/ogg\">\n</audio>"));
    // Sentence 2 has no mp3, so the ogg is its first source and no source with an empty name comes
    // before it.
    EXPECT_TRUE(page.contains("<audio id=\"audio2\">\n<source src=\"page_resources/media/two.ogg\""));
    EXPECT_TRUE(page.contains("<audio id=\"audio3\">"));
    EXPECT_TRUE(page.contains("<body onLoad=\"loadPage()\""));
    // typeof yields "undefined" for a name that was never declared, where reading the name itself
    // would throw. With the button on, the recordings sit in the page's audio elements and the
    // settings script no longer carries the two lists.
    const QJsonArray values = evaluate("typeof auMp3, typeof auOgg");
    EXPECT_EQ(values[0].toString(), "undefined");
    const QString game = dt::GameScriptLines(context(), QString()).join('\n');
    // indexGame counts from 0 and the audio ids from 1, so the first sentence plays audio1. The
    // ids in the page and this expression have to change together.
    EXPECT_TRUE(game.contains("'audio' + (indexGame + 1)"));
}

TEST_F(DitadoPublishTest, TheAnswerBoxMakesRoomForThePlayButton)
{
    threeSentences();
    struct Case
    {
        bool button;
        int width, buttonWidth, box;
    };
    // The box is the activity width less 10, and with the button also less the button's width and
    // another 10: 500 - 10 - 16 - 10 = 464 and 800 - 10 - 40 - 10 = 740. Without the button its
    // width is ignored, so 500 gives 490.
    for (const Case c : {Case{true, 500, 16, 464}, Case{false, 500, 16, 490}, Case{true, 800, 40, 740}}) {
        part<QCheckBox>("haiBotonSon")->setChecked(c.button);
        part<QSpinBox>("anchoAct")->setValue(c.width);
        part<QSpinBox>("botonSonsAncho")->setValue(c.buttonWidth);
        EXPECT_TRUE(dt::PageCssLines(context()).contains(
            QStringLiteral("width:%1px;-webkit-border-radius: 4px; border-radius: 4px;"
                           "-webkit-box-shadow:inset 4px 4px 4px rgba(50,50,50,0.5);box-shadow:"
                           "inset 4px 4px 4px rgba(50,50,50,0.5);}.textRa{width: 100%;} .repAu{width: 100%;}")
                .arg(c.box)))
            << c.button << " " << c.width;
    }
}

TEST_F(DitadoPublishTest, ScriptsParseAndKeepHostileTexts)
{
    // Each part could end or break a script literal: both kinds of quotes, a backslash, a closing
    // script tag, and U+2028, which older JavaScript treats as a line end inside a string.
    const QString hostile = QStringLiteral("\"quote\" 'apos' back\\slash </script> \u2028 ¿Ñ");
    threeSentences();
    for (const char *name : {"MensaxeFelicitacion", "MErro_1", "URLFelicitacion", "scoMensaxe",
                             "EtiquetaComenzar"})
        setText(name, hostile);
    // These settings are compared without decode, since the script yields them as plain strings,
    // unlike the sentences.
    const QJsonArray values = evaluate("messageOk, messageErrorG, urlOk, scoMessage, textButtonTime");
    ASSERT_EQ(values.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(values[i].toString(), hostile) << i;
    const QString folder = m_outside.path() + "/scripts/";
    QDir().mkpath(folder);
    // Two button states, two modes and two scripts make eight files, 1.js to 8.js; the counter
    // keeps one from overwriting another.
    int written = 0;
    for (const bool button : {false, true}) {
        part<QCheckBox>("haiBotonSon")->setChecked(button);
        for (const char *mode : {"index", "moodle"}) {
            pagekit::PageContext c = context(QString::fromLatin1(mode));
            const QStringList scripts[] = {dt::SettingsScriptLines(c),
                                           dt::GameScriptLines(c, "/tmp/pack")};
            for (const QStringList &script : scripts) {
                const QString path = folder + QString::number(++written) + ".js";
                pagekit::WriteLines(path, script);
                // --check parses the file without running it, so the game script needs no browser
                // objects here.
                const testsupport::NodeRun run = testsupport::RunNode({"--check", path});
                EXPECT_EQ(run.exitCode, 0) << mode << run.errors.toStdString();
            }
        }
    }
}

TEST_F(DitadoPublishTest, PagesByteForByte)
{
    threeSentences();
    setText("EditTitulo", "Listen and write");
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Write what you hear");
    testsupport::ExpectGolden("page.htm", dt::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonDitado.css", dt::PageCssLines(context()));
    testsupport::ExpectGolden("plexonDitadoCFG.js", dt::SettingsScriptLines(context()));
    // The second set of golden files switches on the button and several options, so a change that
    // shows only with them is caught too.
    part<QCheckBox>("haiBotonSon")->setChecked(true);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QCheckBox>("PanelPuntuacion")->setChecked(true);
    part<QCheckBox>("haiBorde")->setChecked(true);
    testsupport::ExpectGolden("page_button.htm", dt::PageHtmlLines(context()));
    testsupport::ExpectGolden("plexonDitado_button.css", dt::PageCssLines(context()));
    testsupport::ExpectGolden("plexonDitadoCFG_button.js", dt::SettingsScriptLines(context()));
}

TEST_F(DitadoPublishTest, AFolderPublicationHoldsItsRecordingsAndTheButtonPicture)
{
    // These have to be real files, unlike the invented /s/ paths of the other tests, because their
    // contents are compared in the published folder.
    setSentence(1, {file("one.mp3", "ID3 one"), "", "One"});
    setSentence(2, {"", file("two.ogg", "OggS two"), "Two"});
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    // Iniciais names both the publication folder and the resources folder inside it, hence
    // dictation/dictation_resources.
    setText("Iniciais", "dictation");
    ASSERT_TRUE(dt::GeneratePages(*m_editor, shell::PublishMode::Folder));
    const QString resources = m_outside.path() + "/dictation/dictation_resources/";
    EXPECT_EQ(testsupport::readAll(resources + "media/one.mp3"), "ID3 one");
    EXPECT_EQ(testsupport::readAll(resources + "media/two.ogg"), "OggS two");
    EXPECT_TRUE(QFileInfo::exists(resources + "media/sound.png")) << "even without the button";

    for (int row = 1; row <= 2; ++row)
        setSentence(row, {});
    // Starts the record afresh, so the single error counted below belongs to the refused
    // publication.
    scriptedDialogs().clearAsked();
    // The refusal has to come before the target folder is touched, or the earlier publication
    // would be lost.
    EXPECT_FALSE(dt::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1) << "nothing to dictate";
    EXPECT_TRUE(QFileInfo::exists(resources + "media/one.mp3")) << "the old page stays";
}

} // namespace
