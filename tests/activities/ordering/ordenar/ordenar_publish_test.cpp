// Publishing an order-the-words activity: what the writers make of the
// phrase grid, scripts that parse, the media the page gets, and a second
// publication that gives the same files.
#include "activities/ordering/ordenar/ordenar_page.h"
#include "ordenar_fixture.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "shell/escaping.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

using ordenartest::Phrase;
using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace ordenar = activities::ordenar;

namespace {

// Publishes an order-the-words activity from a live editor and checks what comes out. The writers
// are called directly for lines of page, stylesheet and script, or a whole folder is published and
// its files are looked at. Both ways read the editor at the moment of the call, so a test sets
// phrases and controls first. Settings are judged by running them in node, fixed output by golden
// files, and republishing by comparing bytes.
class OrdenarPublishTest : public ordenartest::OrdenarFixture
{
protected:
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    ordenar::PageType().traits,
                                    QString()};
    }
    // Runs the settings script in node and prints the expressions as JSON.
    QJsonArray evaluate(const QString &expressions)
    {
        QStringList lines = ordenar::SettingsScriptLines(context());
        return testsupport::EvaluateInNode(lines, expressions);
    }
    QString publish(const QString &name)
    {
        // The target folder lies under the fixture's outside folder and is created here if it is
        // not there yet.
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path() + "/out");
        QDir().mkpath(m_outside.path() + "/out");
        setText("Iniciais", name);
        // Publishing over a folder of the same name needs a yes, and the answer has to be queued
        // before GeneratePages starts. A first publication queues none.
        if (QFileInfo::exists(m_outside.path() + "/out/" + name))
            scriptedDialogs().answerYes();
        EXPECT_TRUE(ordenar::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        return m_outside.path() + "/out/" + name + "/";
    }
};

// Rows 1 and 3 hold phrases, row 2 only a sound: two phrases are played,
// each list keeps one entry per grid row.
TEST_F(OrdenarPublishTest, SettingsHoldOneEntryPerGridRow)
{
    // The cells follow the grid's columns: phrase, picture, mp3, ogg, question, description,
    // information. Cells left off the end, as in row 2, stay empty.
    setPhrase(1, {"Ñandú ça va 😀", "/p/my cat.png", "/s/one.mp3", "", "Who?", "A cat's \"face\"",
                  "<b>info</b>"});
    setPhrase(2, {"", "", "", "/s/two.ogg"});
    setPhrase(3, {"second  phrase", "", "", "", "", "", ""});
    part<QSpinBox>("acertosPuntos")->setValue(7);
    // atob gives one character per byte, so escape and decodeURIComponent are needed to join the
    // UTF-8 bytes into text again. Without them "Ñ" would come back as two characters.
    const QJsonArray values =
        evaluate("words.map(function(w){return w==''?'':decodeURIComponent(escape(atob(w)));}), c, "
                 "auW, imaW, queW, altW, infoW, successesMax, scoreMax");
    // The values are read by position below, so a wrong count ends the test here.
    ASSERT_EQ(values.size(), 9);
    // Five entries for five grid rows, the empty ones included, and the double blank in row 3 is
    // kept. The first phrase measures 5+1+2+1+2+1+2 = 14 units, and "second  phrase" 6+2+6 = 14 as
    // well.
    EXPECT_EQ(values[0].toArray().toVariantList(),
              (QVariantList{"Ñandú ça va 😀", "", "second  phrase", "", ""}));
    // Lengths in the page's own units, so the emoji counts two.
    EXPECT_EQ(values[1].toArray().toVariantList(), (QVariantList{14, 0, 14, 0, 0}));
    // A sound is named by its row number in base64, whether it is an mp3 or an ogg. Row 2 has its
    // entry although it has no phrase.
    EXPECT_EQ(
        values[2].toArray().toVariantList(),
        (QVariantList{shell::EncodeBase64Text("1"), shell::EncodeBase64Text("2"), "", "", ""}));
    // The folder of the picture is dropped and the blank in its name is percent-encoded.
    EXPECT_EQ(values[3].toArray().toVariantList(), (QVariantList{"my%20cat.png", "", "", "", ""}));
    EXPECT_EQ(values[4].toArray()[0].toString(), "Who?");
    EXPECT_EQ(values[5].toArray()[0].toString(), "A cat's \"face\"");
    EXPECT_EQ(values[6].toArray()[0].toString(), "<b>info</b>");
    // Rows 1 and 3 have a phrase, which makes 2 successes; at 7 points each the highest score is 2
    // x 7 = 14.
    EXPECT_EQ(values[7].toInt(), 2);
    EXPECT_EQ(values[8].toInt(), 14);
}

TEST_F(OrdenarPublishTest, PageHasASoundElementPerRowWithASound)
{
    setPhrase(1, {"one", "", "/s/one.mp3", "/s/one.ogg"});
    setPhrase(3, {"three", "", "", "/s/three.ogg"});
    const QString page = ordenar::PageHtmlLines(context()).join('\n');
    EXPECT_TRUE(page.contains("<audio id=\"audio" + shell::EncodeBase64Text("1") +
                              "\">\n"
                              "<source src=\"page_resources/media/one.mp3\" type=\"audio/mp3\">\n"
                              "<source src=\"page_resources/media/one.ogg\" type=\"audio/ogg\">\n"
                              "</audio>"))
        << page.toStdString();
    // The id carries the grid row, 3, not the position among the sounds, which would be 2. The
    // settings script names its sounds in the same way.
    EXPECT_TRUE(page.contains("<audio id=\"audio" + shell::EncodeBase64Text("3") + "\">"));
    // Row 1 has two files but gives one element with two sources, so two rows make two elements.
    EXPECT_EQ(page.count("<audio"), 2);
    EXPECT_EQ(page.split('\n').value(2), "<!--PlexonOrdenar-->");
    EXPECT_TRUE(page.contains("<body>")) << "the SCORM script binds its own handlers";

    // Setting the rows again without sounds empties their sound cells, and the page then has no
    // audio element.
    setPhrase(1, {"one"});
    setPhrase(3, {"three"});
    EXPECT_FALSE(ordenar::PageHtmlLines(context()).join('\n').contains("<audio"));
}

TEST_F(OrdenarPublishTest, StylesheetFollowsTheEditor)
{
    struct Case
    {
        bool picture;
        int opacity;
        const char *pictureBox;
        const char *infoBackground;
    };
    // The opacity runs in tenths: 7 becomes 0.7 and 0 becomes 0.0, while 10 is written as a plain
    // 1. The picture box keeps its width without a picture and only its height drops to 0.
    const Case cases[] = {{false, 7, "#cont_ima{width:150px;height:0px;", "rgba(0,0,0,0.7);"},
                          {true, 10, "#cont_ima{width:150px;height:100px;", "rgba(0,0,0,1);"},
                          {true, 0, "#cont_ima{width:150px;height:100px;", "rgba(0,0,0,0.0);"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opacity);
        // Row 1 is written anew on each pass, so the picture of one case does not carry over to
        // the next.
        setPhrase(1, {"one", c.picture ? "/p/x.png" : ""});
        part<QSpinBox>("TransparenciaInfo")->setValue(c.opacity);
        const QString css = ordenar::PageCssLines(context()).join('\n');
        EXPECT_TRUE(css.contains(c.pictureBox)) << css.toStdString();
        EXPECT_TRUE(css.contains(c.infoBackground));
        EXPECT_FALSE(css.contains("#plexonTabCanvas"));
    }
}

TEST_F(OrdenarPublishTest, ScriptsParseInEveryMode)
{
    // These texts hold what could end a string or the script element early: double and single
    // quotes, a backslash, a closing script tag and the line separator U+2028, which older
    // JavaScript engines reject inside a string literal.
    setPhrase(
        1, {"a \"quoted\" </script> phrase", "", "/s/one.mp3", "", "q \\ '", "alt\u2028", "info"});
    setText("TextoSeguinte", "Next \"one\"");
    part<QCheckBox>("BotonSegCheck")->setChecked(true);
    for (const char *mode : {"index", "moodle"}) {
        SCOPED_TRACE(mode);
        // Settings and game script are joined into one source, so a clash between their top-level
        // declarations would fail too.
        QStringList all = ordenar::SettingsScriptLines(context(mode));
        all += ordenar::GameScriptLines(context(mode), "/tmp/pack");
        // With --check node parses its standard input without running it, so the script needs no
        // browser objects here.
        const testsupport::NodeRun run =
            testsupport::RunNode({"--check", "-"}, all.join('\n').toUtf8());
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
}

// The play button's picture is decided from the phrases' sounds, not from
// what the editor happens to show, and the same activity published twice
// gives the same files.
TEST_F(OrdenarPublishTest, PlayButtonOnlyWithASoundAndRepublishingIsStable)
{
    setPhrase(1, {"one two", picture("cat.png", 40, 30)});
    // A play picture is chosen, but no phrase has a sound yet, so the file must stay out of the
    // published media.
    setText("botonSonsArquivo", picture("play.png", 30, 30, Qt::red));
    // What the editor shows does not decide it.
    part<QWidget>("GroupBox4")->show();
    QString folder = publish("nosound");
    EXPECT_FALSE(QFileInfo::exists(folder + "nosound_resources/media/play.png"));
    EXPECT_TRUE(QFileInfo::exists(folder + "nosound_resources/media/cat.png"));

    // Now the other way round: a phrase has a sound, the play picture field is empty and its group
    // is hidden. The page then gets sound.png as its play button.
    setPhrase(2, {"three four", "", sound("say.mp3")});
    setText("botonSonsArquivo", "");
    part<QWidget>("GroupBox4")->hide();
    folder = publish("sound");
    EXPECT_TRUE(QFileInfo::exists(folder + "sound_resources/media/sound.png"));
    EXPECT_TRUE(QFileInfo::exists(folder + "sound_resources/media/say.mp3"));

    // The bytes are read before the second publication, because that one replaces the same folder.
    const auto first = testsupport::fileBytesBelow(folder);
    folder = publish("sound");
    EXPECT_EQ(testsupport::fileBytesBelow(folder), first);
}

// The bytes of the page, its stylesheet and settings for a plain activity
// previewed and a full one packaged for Moodle.
TEST_F(OrdenarPublishTest, PagesByteForByte)
{
    // The title and the phrase carry characters that mean something in HTML, so the golden files
    // also fix how they are written.
    setText("EditTitulo", "Words & <order>");
    setPhrase(1, {"The cat <b>sleeps</b>", "", "", "", "Who sleeps?"});
    testsupport::ExpectGolden("page_plain.htm", ordenar::PageHtmlLines(context()));
    testsupport::ExpectGolden("plexonOrdena_plain.css", ordenar::PageCssLines(context()));
    testsupport::ExpectGolden("plexonOrdenaCFG_plain.js", ordenar::SettingsScriptLines(context()));

    // The full activity builds on the plain one: row 1 keeps its phrase, row 2 stays empty and row
    // 3 gets a value in every column.
    setPhrase(3, {"Dogs bark", "/p/dog.png", "/s/dog.mp3", "/s/dog.ogg", "Listen", "A dog",
                  "It <i>barks</i>"});
    setText("enunciadoOgg", "/s/statement.ogg");
    setText("felicitacionAudioMP3", "/s/bravo.mp3");
    setText("FontePistas", "[woff]_Hint Font");
    setText("TextoSeguinte", "Next");
    for (const char *box : {"PanelTempo", "PanelIntentos", "PanelIntentosRematar",
                            "PanelPuntuacion", "BotonSegCheck", "negri", "haiBorde"})
        part<QCheckBox>(box)->setChecked(true);
    part<QAbstractButton>("Al2")->setChecked(true);
    // Of the two corner buttons the one that is not flat is the chosen one, so both are set to
    // keep a single choice.
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<QSpinBox>("TransparenciaInfo")->setValue(10);
    testsupport::ExpectGolden("page_full_moodle.htm", ordenar::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonOrdena_full.css", ordenar::PageCssLines(context("moodle")));
    testsupport::ExpectGolden("plexonOrdenaCFG_full.js",
                              ordenar::SettingsScriptLines(context("moodle")));
}

// A phrase's picture shows as its file holds it now.
TEST_F(OrdenarPublishTest, APictureRewrittenOrReplacedUnderItsNameIsPublishedAsItIsNow)
{
    setPhrase(1, {"the sun shines"});
    // The helper gets three steps: choose a picture through the phrase dialog, read the path the
    // grid then holds, and publish and name the file to look at.
    expectPublishedPictureFollowsItsFile(
        [&](const QString &path) {
            runDialog(1, [&](activities::TPonOrdenaFrasesW &dialog) {
                scriptedDialogs().answerFiles({path}, "AbreJPGpngMulti");
                dialog.pickPictures(1);
                return true;
            });
        },
        [&] { return grid().cell(ordenar::ColPicture, 1); },
        [&]() -> std::vector<std::pair<QString, QPoint>> {
            // The file name is taken from the cell after publishing, not from the picked path,
            // since the grid may hold the picture under another name. The folder "again" is
            // reused, so later calls replace it.
            return {{publish("again") + "again_resources/media/" +
                         pagekit::MediaName(grid().cell(ordenar::ColPicture, 1)),
                     {150, 100}}};
        });
}

} // namespace
