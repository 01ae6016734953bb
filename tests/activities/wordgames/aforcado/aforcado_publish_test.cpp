// Publishing a hangman: the page files in the four modes, their exact text
// where the page format fixes it, media and the refusals.
#include "activities/wordgames/aforcado/aforcado_page.h"
#include "aforcado_fixture.h"
#include "pagekit/page_text.h"
#include "project/archive.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

using aforcadotest::Word;
using testsupport::Ask;
using testsupport::readAll;
using testsupport::scriptedDialogs;
using testsupport::zipEntries;

namespace {

// Name of the preview folder and page at the fixture's fixed clock time. It fits only until a test
// advances the clock: one second later the name ends in 16 instead of 15.
const QString Page = QStringLiteral("inAfor15052024103015");

class AforcadoPublishTest : public aforcadotest::AforcadoFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it provides the editor that the lines below fill in.
        AforcadoFixture::SetUp();
        ASSERT_TRUE(m_out.isValid());
        setText("Recheo", QStringLiteral("AEIOU"));
        setWord(1, {QStringLiteral("SOL")});
        // Row 2 stays empty, so the tests run with a gap between words. Starting from AEIOU, SOL
        // adds S and L, then AÑO NOVO adds Ñ, the blank, N and V, which gives the AEIOUSLÑ NV
        // expected after publishing.
        setWord(3, {QStringLiteral("AÑO NOVO"), QString(), QString(), QString(),
                    QStringLiteral("Que \"dia\" é?"), QStringLiteral("it's new")});
    }
    // Path inside the preview folder of the first publish; without an argument it is the folder
    // itself, ending in a slash.
    QString preview(const QString &rel = {}) const
    {
        return m_program.path() + "Temp/" + Page + "/" + rel;
    }
    bool generate(const QString &mode)
    {
        return activities::aforcado::GeneratePages(*m_editor, testsupport::ModeNamed(mode));
    }
    // Builds what the line generators take, so a test can check their text directly without
    // publishing any files.
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"),
                                 const QString &moodleId = {})
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    activities::aforcado::HangmanType().traits,
                                    moodleId};
    }
    QTemporaryDir m_out;
};

TEST_F(AforcadoPublishTest, PreviewWritesTheWholePage)
{
    ASSERT_TRUE(generate("index")) << scriptedDialogs().texts(Ask::Error).join(";").toStdString();
    const QString res = preview(Page + "_resources/");
    for (const char *f : {"css/plexonAfor.css", "js/plexonAforCFG.js", "js/plexonAfor.js",
                          "js/plexonTab.js", "js/plexonScorm.js", "js/jquery.js",
                          "js/jquery-ui.min.js", "js/jquery.ui.touch-punch.min.js"})
        EXPECT_TRUE(QFileInfo::exists(res + f)) << f;
    const QList<QByteArray> page = readAll(preview(Page + ".htm")).split('\n');
    // Guards the index below, which reads the third line of the page.
    ASSERT_GT(page.size(), 3);
    EXPECT_EQ(page[2], "<!--PlexonAforcado-->");
    EXPECT_FALSE(QFileInfo::exists(res + "media/sound.png")) << "no word has a sound";
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    // Publishing completed the fill letters in the editor, in the order of the words.
    EXPECT_EQ(text("Recheo"), "AEIOUSLÑ NV");
}

// Two passes cover both games: tiles with the Moodle mode, letters with the index mode. Each pass
// compares the page, the style sheet and the settings script with golden files of its own.
TEST_F(AforcadoPublishTest, PageFilesOfBothGamesMatchTheirGoldenText)
{
    // Every option that changes a line, set away from its default.
    setWord(2, {QString(), QString(), QString(), QStringLiteral("/m/only.ogg")});
    setWord(4, {QStringLiteral("LUA"), QStringLiteral("/p/moon.png"), QStringLiteral("/m/moon.mp3"),
                QStringLiteral("/m/moon.ogg"), QStringLiteral("Night </script>"),
                QStringLiteral("moon\\light")});
    setText("EditTitulo", "Hangman <1> & \"2\"");
    setText("EditAutor", "<b>Ana</b>");
    setText("enunciadoOgg", "/m/enu.ogg");
    setText("erroAudioMP3", "/m/err.mp3");
    setText("MensaxeFelicitacion", "Well \"done\"\\ \u2028</script>");
    setText("MErro_1", "No");
    setText("URLFelicitacion", "http://x.example/?a=\"b\"");
    setText("TextoSeguinte", "Next");
    setText("scoMensaxe", "It's over");
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QCheckBox>("PanelPuntuacion")->setChecked(true);
    part<QCheckBox>("N_fontePista")->setChecked(true);
    part<QCheckBox>("haiBorde")->setChecked(true);
    part<QCheckBox>("BotonSeg")->setChecked(true);
    part<QSpinBox>("acertosPuntos")->setValue(5);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<formkit::ColorButton>("corFontePista")->setButtonColor(0x0000FF);
    // The font choice [woff]_Nice goes with the folder woff/Nice written below, whose files hold a
    // single letter each because the test compares text and draws nothing.
    setText("FontePista", "[woff]_Nice");
    ASSERT_TRUE(testsupport::writeFile(m_program.file("Arquivos/woff/Nice/Nice.woff"), "w"));
    ASSERT_TRUE(testsupport::writeFile(m_program.file("Arquivos/woff/Nice/Nice.ttf"), "t"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Guess");

    for (const char *mode : {"moodle", "index"}) {
        const bool tiles = QLatin1String(mode) == QLatin1String("moodle");
        part<formkit::RadioGroup>("TipoAforcado")->setItemIndex(tiles ? 1 : 0);
        const QString suffix = tiles ? "_tiles_moodle" : "_letters";
        const auto c = context(QString::fromLatin1(mode), QStringLiteral("page15052024103015"));
        testsupport::ExpectGolden("page" + suffix + ".htm", activities::aforcado::PageHtmlLines(c));
        testsupport::ExpectGolden("plexonAfor" + suffix + ".css",
                                  activities::aforcado::PageCssLines(c));
        // Building the settings script writes the completed letters back into the editor, so each
        // pass has to start again from the same short set.
        setText("Recheo", "AEIOU");
        testsupport::ExpectGolden("plexonAforCFG" + suffix + ".js",
                                  activities::aforcado::SettingsScriptLines(c));
    }
}

// Each case checks two results of one call: the text left in the editor and the value written to
// the script. The second is the first without its trailing blanks, plus exactly one blank.
TEST_F(AforcadoPublishTest, FillLettersGrowByTheMissingCharacters)
{
    // An empty set starts from A to Z, so of CASA and AÑO only Ñ is added. With AB and the word A
    // B, the editor gets "AB " and the script the same "AB ", not two blanks.
    const struct
    {
        QString letters;
        QStringList words;
        QString completed, fillLetter;
    } cases[] = {
        {"", {"CASA", "AÑO"}, "ABCDEFGHIJKLMNOPQRSTUVWXYZÑ", "ABCDEFGHIJKLMNOPQRSTUVWXYZÑ "},
        {"AEIOU", {"SOL"}, "AEIOUSL", "AEIOUSL "},
        // A space that ends the set is trimmed and comes back as the one blank key.
        {"AB", {"A B"}, "AB ", "AB "},
        {"AB", {"A B", "C"}, "AB C", "AB C "},
        // Accents and case are distinct characters.
        {"AEIOU", {"ÁRBORE"}, "AEIOUÁRB", "AEIOUÁRB "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.words.join(',')));
        // Clears the words from SetUp and from the case before; a leftover word would add its own
        // letters to the result.
        for (int row = 1; row <= 10; ++row)
            setWord(row, {});
        for (int i = 0; i < c.words.size(); ++i)
            setWord(i + 1, {c.words[i]});
        setText("Recheo", c.letters);
        // This call also completes the letters in the editor, so the check of the editor's text
        // has to come after it.
        const QStringList lines = activities::aforcado::SettingsScriptLines(context());
        EXPECT_EQ(text("Recheo"), c.completed);
        // value(0) gives an empty string when no line matches, so a missing variable fails the
        // check instead of reading past the list.
        EXPECT_TRUE(
            lines.filter("var fillLetter=")
                .value(0)
                .startsWith("var fillLetter=\"" + pagekit::ScriptString(c.fillLetter) + "\";"))
            << qPrintable(lines.filter("var fillLetter=").value(0));
    }
}

// Runs the generated script in node and reads its variables back, which proves both that it parses
// and that escaping loses nothing.
TEST_F(AforcadoPublishTest, SettingsScriptIsValidWithHostileTexts)
{
    if (!testsupport::HasNode())
        GTEST_SKIP() << "node is not installed";
    // Each piece can break a text put carelessly into a script: quotes and the line break end a
    // string, the backslash starts an escape, U+2028 ends a line in older JavaScript, the closing
    // tag ends an inline script, and %1 would be filled in by QString::arg.
    const QString hostile = QStringLiteral("a\"b'c\\d\ne\u2028f</script>g%1");
    for (const char *name :
         {"MensaxeFelicitacion", "MensaxeTempo", "MErro_1", "MensaxeIntentos", "URLFelicitacion",
          "scoMensaxe", "TextoSeguinte", "EtiquetaComenzar", "FonteMensaxes"})
        setText(name, hostile);
    // Row 2 lies between the two words of SetUp, which makes three words in all. The script counts
    // from 0, so this row is read back as queW[1] and altW[1].
    setWord(2, {"X", "", "", "", hostile, hostile});
    QStringList lines = activities::aforcado::SettingsScriptLines(context());
    // Prints nine values: eight texts that must equal the hostile one, then the word count. The
    // texts set but not printed, such as MErro_1, are still covered, since a badly escaped one
    // would stop the script from parsing.
    lines << "console.log(JSON.stringify([messageOk, urlOk, scoMessage, textBNext, "
             "textButtonTime, fMenssage, queW[1], altW[1], aforWordsCount()]));";
    lines.prepend("function aforWordsCount() { return words.filter(function(w) { return w != ''; "
                  "}).length; }");
    const testsupport::NodeRun run = testsupport::RunNode({"-e", lines.join('\n')});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QByteArray out = run.output.trimmed().toUtf8();
    QJsonParseError error;
    const QJsonArray values = QJsonDocument::fromJson(out, &error).array();
    // The size is asserted first because the checks below index into the array.
    ASSERT_EQ(values.size(), 9) << out.toStdString();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(values[i].toString(), hostile) << i;
    EXPECT_EQ(values[8].toInt(), 3);
}

// Publishes three times, moving the clock on by one second in between, so that each preview gets a
// folder of its own and no file from an earlier run can satisfy a later check.
TEST_F(AforcadoPublishTest, MediaOfTheWordsAndThePlaySoundButton)
{
    const QString big = picture("big.png", 800, 600);
    const QString small = picture("small.png", 100, 80);
    const QString mp3 = file("sol.mp3", "ID3");
    // No word sound: neither icon nor play-sound picture.
    setWord(1, {"SOL", big});
    setWord(2, {"", small}); // a row without a word still brings its media
    // The standard icon is installed before the first publish, so its absence from the media
    // folder there can only come from no word having a sound.
    ASSERT_TRUE(testsupport::writeFile(m_program.file("Arquivos/statusIcons/sound.png"),
                                       readAll(picture("icon.png", 16, 16))));
    ASSERT_TRUE(generate("index"));
    const QString media = preview(Page + "_resources/media/");
    // The large picture is reduced to 250 wide in proportion: 600 * 250 / 800 is 187.5, which
    // becomes 187. The small one is below that size and must arrive byte for byte.
    EXPECT_EQ(QImage(media + "big.png").size(), QSize(250, 187));
    EXPECT_EQ(readAll(media + "small.png"), readAll(small));
    EXPECT_FALSE(QFileInfo::exists(media + "sound.png"));

    // A word sound: the standard icon; with a picture of the author's, that
    // picture shrunk to the button, under a name no word uses.
    setWord(3, {"LUA", "", mp3});
    testsupport::fixedClock().advanceSeconds(1);
    ASSERT_TRUE(generate("index"));
    const QString media2 = m_program.path() + "Temp/inAfor15052024103016/inAfor15052024103016"
                                              "_resources/media/";
    EXPECT_TRUE(QFileInfo::exists(media2 + "sound.png"));
    EXPECT_EQ(readAll(media2 + "sol.mp3"), "ID3");

    // The same picture now serves word 1 and the button, so the two sizes must end up in separate
    // files.
    setText("botonSonsArquivo", big);
    part<QSpinBox>("botonSonsAncho")->setValue(20);
    part<QSpinBox>("botonSonsAlto")->setValue(20);
    EXPECT_EQ(activities::aforcado::SoundIconFile(*m_editor), "icon_big.png");
    testsupport::fixedClock().advanceSeconds(1);
    ASSERT_TRUE(generate("index"));
    const QString media3 = m_program.path() + "Temp/inAfor15052024103017/inAfor15052024103017"
                                              "_resources/media/";
    // 800 by 600 fitted into 20 by 20 keeps its proportions: 600 * 20 / 800 = 15.
    EXPECT_EQ(QImage(media3 + "icon_big.png").size(), QSize(20, 15));
    EXPECT_EQ(QImage(media3 + "big.png").size(), QSize(250, 187));
    EXPECT_TRUE(readAll(media3 + "../js/plexonAfor.js").contains("_resources/media/icon_big.png"));
}

TEST_F(AforcadoPublishTest, FolderAndPackagesHaveTheirLayouts)
{
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_out.path());
    setText("Iniciais", "my hangman");
    ASSERT_TRUE(generate("publica"));
    // The blank in the name becomes an underscore, and the corrected name is written back to the
    // editor.
    EXPECT_EQ(text("Iniciais"), "my_hangman");
    EXPECT_TRUE(QFileInfo::exists(m_out.path() + "/my_hangman/my_hangman.htm"));
    EXPECT_TRUE(
        QFileInfo::exists(m_out.path() + "/my_hangman/my_hangman_resources/js/plexonAfor.js"));

    // Both archives are called pkg.zip, and the page takes its name from the archive rather than
    // from the editor, so one list serves both packages.
    const QStringList common = {"pkg.htm",
                                "pkg_resources/css/plexonAfor.css",
                                "pkg_resources/js/jquery-ui.min.js",
                                "pkg_resources/js/jquery.js",
                                "pkg_resources/js/jquery.ui.touch-punch.min.js",
                                "pkg_resources/js/plexonAfor.js",
                                "pkg_resources/js/plexonAforCFG.js",
                                "pkg_resources/js/plexonScorm.js",
                                "pkg_resources/js/plexonTab.js"};
    const QString scorm = m_out.path() + "/pkg.zip";
    scriptedDialogs().answerFile(scorm, "GardaZIP");
    ASSERT_TRUE(generate("scorm"));
    QStringList expected = common;
    expected << "imsmanifest.xml";
    // The lists are compared in order, so the manifest has to be sorted into its place. This also
    // proves that the SCORM package holds nothing else.
    expected.sort();
    EXPECT_EQ(zipEntries(scorm), expected);

    const QString moodle = m_out.path() + "/moodle/pkg.zip";
    // A separate folder lets the second archive have the same name without overwriting the first.
    QDir().mkpath(m_out.path() + "/moodle");
    scriptedDialogs().answerFile(moodle, "GardaZIP");
    ASSERT_TRUE(generate("moodle"));
    // Checked by presence only, since this package holds further files besides the common ones.
    const QStringList entries = zipEntries(moodle);
    for (const QString &name : common)
        EXPECT_TRUE(entries.contains(name)) << qPrintable(name);
    EXPECT_TRUE(entries.contains("menuFiles/parameters.txt"));
    EXPECT_TRUE(entries.contains("avalia/avalia.htm"));
    EXPECT_FALSE(entries.contains("imsmanifest.xml"));
    // Read from the working folder under Temp, which is still there after packing. The identifier
    // joins the package name and the clock time.
    const QByteArray game = readAll(m_program.path() + "Temp/pkg/pkg_resources/js/plexonAfor.js");
    EXPECT_TRUE(game.contains("paq_name: \"pkg\""));
    EXPECT_TRUE(game.contains("plexon_id: \"pkg15052024103015\""));
}

// Each refused publish must return false, report exactly one error, leave the page already in the
// target folder as it was and hide the progress panel again.
TEST_F(AforcadoPublishTest, RefusesWhatCouldNotBePlayedOrWritten)
{
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_out.path());
    setText("Iniciais", "keep");
    ASSERT_TRUE(testsupport::writeFile(m_out.path() + "/keep/keep.htm", "old"));
    const struct
    {
        // The label also steers the loop: cases called "no words" get no scripted answer, so a new
        // case has to choose its label accordingly.
        const char *what;
        std::function<void()> arrange;
        // An empty text means that only the number of errors is checked, not the wording.
        QString error;
    } cases[] = {
        {"no words",
         [this] {
             setWord(1, {});
             setWord(3, {});
         },
         shell::UiText("EscribaDatos")},
        // Blanks only: a word that could never be uncovered.
        {"no words",
         [this] {
             setWord(1, {QStringLiteral("   ")});
             setWord(3, {});
         },
         shell::UiText("EscribaDatos")},
        {"unreadable picture",
         [this] {
             setWord(1, {"SOL", file("broken.png", "not a picture")});
         },
         QString()},
        {"score not a number", [this] { setText("SCORMB_puntuacion", "ten"); }, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the words that the case before may have removed. The output folder is a member
        // created once for the test, so the old page stays in place through all the cases.
        SetUp();
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_out.path());
        setText("Iniciais", "keep");
        c.arrange();
        // Missing words are refused before the question about replacing the folder. The other
        // cases fail later, so they need a yes to get that far.
        if (QLatin1String(c.what) != QLatin1String("no words"))
            scriptedDialogs().answerYes(); // replace the folder
        EXPECT_FALSE(generate("publica"));
        const QStringList errors = scriptedDialogs().texts(Ask::Error);
        ASSERT_EQ(errors.size(), 1);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(errors[0], c.error);
        }
        // Keeps the count of one error valid for the next case.
        scriptedDialogs().clearAsked();
        // The old page must survive even where replacing the folder was agreed to.
        EXPECT_EQ(readAll(m_out.path() + "/keep/keep.htm"), "old");
        // isVisibleTo asks about the panel's own state within the editor, so the check works
        // without the editor being on screen.
        EXPECT_FALSE(part<QWidget>("PanelProgreso")->isVisibleTo(m_editor));
    }
}

} // namespace
