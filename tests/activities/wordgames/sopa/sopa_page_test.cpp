// The word search's page writers over an editor form: the files of each
// mode, the byte-exact page, stylesheet and settings script, and the
// refusals that keep an unplayable game from being published.
#include "activities/wordgames/sopa/sopa_page.h"
#include "pagekit/publish.h"
#include "project/archive.h"
#include "shell/language.h"
#include "sopa_fixture.h"
#include "sopa_page_fixture.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace sopapagetest {

using testsupport::Ask;
using testsupport::filesBelow;
using testsupport::readAll;
using testsupport::zipEntries;

// Runs the settings script in node and returns the named globals as JSON.
QJsonObject scriptValues(const QString &script, const QStringList &names)
{
    // The script runs in a context of its own, where its top-level var declarations become
    // properties of c and can be picked by name. With -e there is no script path among the
    // arguments, so process.argv[1] is already the file to read.
    QString program = QStringLiteral("const vm = require('vm'); const fs = require('fs');"
                                     "const c = {}; vm.createContext(c);"
                                     "vm.runInContext(fs.readFileSync(process.argv[1], 'utf8'), c);"
                                     "const out = {};");
    // JSON.stringify leaves out undefined values. A global the script does not set is therefore
    // missing from the result and reads as an empty string or 0 in the expectations.
    for (const QString &name : names)
        program += QStringLiteral("out['%1'] = c['%1'];").arg(name);
    program += QStringLiteral("console.log(JSON.stringify(out));");
    const testsupport::NodeRun run = testsupport::RunNode({QStringLiteral("-e"), program, script});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

// The standard files of every word-search page named page.
QStringList pageFiles(const QString &page)
{
    QStringList files;
    for (const char *f : {"css/plexonSopa.css", "js/jquery-ui.min.js", "js/jquery.js",
                          "js/jquery.ui.touch-punch.min.js", "js/plexonScorm.js",
                          "js/plexonSopa.js", "js/plexonSopaCFG.js", "js/plexonTab.js"})
        files << page + QStringLiteral("_resources/") + QString::fromLatin1(f);
    files << page + QStringLiteral(".htm");
    // Listings are compared as whole lists, so the order counts: "sopa.htm" sorts before
    // "sopa_resources/...". Callers that append names have to sort again.
    files.sort();
    return files;
}

namespace {

// Adds an output folder and a way to run the generator for one mode. Results are judged from
// outside: by the files written, the messages shown and the pages opened in the recording browser.
class SopaPageTest : public SopaPageFixture
{
protected:
    // The base SetUp has to run first, since it creates the form that setText writes to.
    // "Iniciais" gives the folder page its name, so the page lands in sopa/sopa.htm.
    void SetUp() override
    {
        SopaPageFixture::SetUp();
        ASSERT_TRUE(m_out.isValid());
        setText("DirectorioGardar", m_out.path());
        setText("Iniciais", QStringLiteral("sopa"));
    }
    // Success means that no error message was recorded. The messages are kept in m_errors, so a
    // failed assertion can print them and the refusal tests can compare their text.
    bool generate(const QString &mode)
    {
        activities::sopa::GeneratePages(form(), testsupport::ModeNamed(mode));
        m_errors = testsupport::scriptedDialogs().texts(Ask::Error);
        return m_errors.isEmpty();
    }
    // Without an argument the path ends in a slash, as needed where a file name is appended
    // directly.
    QString out(const QString &rel = {}) const { return m_out.path() + "/" + rel; }

    // Every option that changes the page, with texts that could break it.
    void fillEverything()
    {
        // The choice "[woff]_Brush" stands for the folder Brush below Arquivos/woff. Brush has
        // four formats and Plain one, so the package listing shows that a font with a single
        // format is also taken. The contents are a placeholder word, as the fonts are copied and
        // not drawn.
        const QString woff = m_program.path() + QStringLiteral("Arquivos/woff/");
        for (const char *f : {"Brush/Brush.eot", "Brush/Brush.woff", "Brush/Brush.ttf",
                              "Brush/Brush.svg", "Plain/Plain.woff"})
            ASSERT_TRUE(testsupport::writeFile(woff + QString::fromLatin1(f), "font"));
        setText("FonteActividade", QStringLiteral("[woff]_Brush"));
        setText("FonteMensaxes", QStringLiteral("[woff]_Plain"));
        statement()->FonteEnunciado->setText(QStringLiteral("[woff]_Brush"));
        statement()->tamaEnunciado->setCurrentText(QStringLiteral("20"));
        setIndex("AlineaEnunciado", 3);
        setChecked("PanelCheckSepara", true);
        // The statement has its sound in both formats, the congratulation only as mp3 and the time
        // message only as ogg, so each format is also tried without the other.
        setText("enunciadoMP3", mediaFile(QStringLiteral("enun.mp3"), "m"));
        setText("enunciadoOgg", mediaFile(QStringLiteral("enun.ogg"), "o"));
        setChecked("audioClic", true);
        setChecked("audioEnter", true);
        setText("felicitacionAudioMP3", mediaFile(QStringLiteral("ok.mp3"), "m"));
        setText("tempoAudioOgg", mediaFile(QStringLiteral("time.ogg"), "o"));
        setText("EditTitulo", QStringLiteral("Fish & <chips>"));
        setText("EditAutor", QStringLiteral("Ana <b>Lopez</b>"));
        setChecked("CheckSeparaAutor", true);
        setNumber("tamaFonteAutor", 11);
        setChecked("haiBorde", true);
        setChecked("haiSombra", true);
        setChecked("PanelTempo", true);
        setNumber("tempoInicial", 90);
        setNumber("tempoBonificacion", 10);
        setIndex("PanelOpcionTempo", 2);
        setChecked("EComenzar", true);
        setText("EtiquetaComenzar", QStringLiteral("Go \"now\""));
        // Quotes, a backslash, a closing script tag, a line break and an ampersand are characters
        // that would end or alter a string in the script if they were written raw.
        setText("MensaxeFelicitacion", QStringLiteral("Well \"done\" \\o/ </script>"));
        setText("MensaxeTempo", QStringLiteral("Line one\nline two"));
        setText("URLFelicitacion", QStringLiteral("http://example.org/?a=\"1\"&b='2'"));
        // The two choices differ so that a mix-up shows: the settings script must give "_self" for
        // the congratulation and "_parent" for the time message.
        setIndex("ComboFelicitacion", 1);
        setIndex("ComboTempo", 2);
        setIndex("FacerSiFeita", 1);
        // Index 1 makes the fixed score count. The blanks around 55 must be dropped, since the
        // script is expected to hold the number 55.
        setIndex("SCORMBen_ptos", 1);
        setText("SCORMB_puntuacion", QStringLiteral(" 55 "));
        setText("scoMensaxe", QStringLiteral("Already \"failed\""));
        setIndex("SopaMetodo", 1);
        setNumber("anchoDef", 300);
        // Different numbers of rows and columns reveal a swap: the board must come out as 12 rows
        // of 14 cells.
        setNumber("filas", 12);
        setNumber("columnas", 14);
        setNumber("tamaTexto", 18);
        setNumber("acertosPuntos", 150);
        setDirections({"H_D", "V_I", "X2_I"});
        setText("Recheo", QString());
        setChecked("Sons", true);
        setChecked("imaxes", true);
        // The 120 by 40 picture below is scaled by the tighter side: 60/120 is 0.5 and 40/40 is 1,
        // so 0.5 applies and the result is 60 by 20.
        setNumber("anchoIma", 60);
        setNumber("altoIma", 40);
        statement()->RichEnunciado->setPlainText(QStringLiteral("Find the fish."));
        // Three words with a free row between the first and the second, so values stored per word
        // must skip the gap. The accent and the hyphen bring characters that are not in the plain
        // alphabet, the first word has an mp3 and the second an ogg, and the second has no
        // definition.
        setWords({{QStringLiteral("SALMÓN"), QStringLiteral("A \"pink\" fish"),
                   mediaFile(QStringLiteral("salmon.mp3"), "m"), QString(),
                   pictureFile(QStringLiteral("salmon.png"), 120, 40), QStringLiteral("Salmon's")},
                  {QString()},
                  {QStringLiteral("TROITA"), QString(), QString(),
                   mediaFile(QStringLiteral("troita.ogg"), "o")},
                  {QStringLiteral("RE-BALO"), QStringLiteral("Sea bass")}});
    }

    QTemporaryDir m_out;
    QStringList m_errors;
};

// Publishes to a folder that already holds a page and checks the listing, the empty folders, the
// three generated texts and the page opened afterwards.
TEST_F(SopaPageTest, FolderPageHoldsItsFilesAndMatchesTheGoldenCopies)
{
    setWords({{QStringLiteral("GATO")},
              {QStringLiteral("CAN")},
              {QString()},
              {QStringLiteral("PERDIZ")}});
    // The folder sopa already exists because of old.txt, so a question about replacing it gets a
    // yes. The listing below then has no old.txt, which shows that the old contents went.
    testsupport::scriptedDialogs().answerYes();
    ASSERT_TRUE(testsupport::writeFile(out("sopa/old.txt"), "old"));
    ASSERT_TRUE(generate("publica")) << m_errors.join("; ").toStdString();
    EXPECT_EQ(filesBelow(out("sopa")), pageFiles("sopa"));
    // These folders are checked on their own because the listing holds files, and an empty folder
    // would not appear in it.
    for (const char *folder : {"plexonFiles/js", "plexonFiles/css", "sopa_resources/media"})
        EXPECT_TRUE(QFileInfo(out("sopa/") + folder).isDir()) << folder;
    testsupport::ExpectGolden("plain.htm", readAll(out("sopa/sopa.htm")));
    testsupport::ExpectGolden("plain.css", readAll(out("sopa/sopa_resources/css/plexonSopa.css")));
    testsupport::ExpectGolden("plainCFG.js",
                              readAll(out("sopa/sopa_resources/js/plexonSopaCFG.js")));
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    // Comparing QFileInfo objects rather than strings lets two spellings of the same path count as
    // equal.
    EXPECT_EQ(QFileInfo(testsupport::recordingBrowser().opened()[0].toLocalFile()),
              QFileInfo(out("sopa/sopa.htm")));
}

// A font of the installation's starter store chosen for the activity travels
// with the page: its files, licence and further letters, declared by the
// page's face rule.
TEST_F(SopaPageTest, AStarterStoreFontGoesWithThePage)
{
    setWords({{QStringLiteral("GATO")}});
    setText("FonteActividade", QStringLiteral("[woff]_Lobster"));
    ASSERT_TRUE(generate("publica")) << m_errors.join("; ").toStdString();
    const QString store = m_program.path() + QStringLiteral("Arquivos/woff/Lobster/");
    const QString fonts = out("sopa/sopa_resources/css/fonts/Lobster/");
    const QStringList files = {"Lobster.woff", "Lobster.latin-ext.woff", "Lobster.latin-ext.range",
                               "Lobster.cyrillic.woff", "Lobster.cyrillic.range", "LICENSE.txt"};
    // Both folders are listed, so a file added to the store has to travel as well. The loop below
    // names the files that must exist, which keeps two empty listings from passing.
    EXPECT_EQ(QDir(fonts).entryList(QDir::Files, QDir::Name), QDir(store).entryList(QDir::Files, QDir::Name));
    for (const QString &file : files) {
        ASSERT_TRUE(QFileInfo::exists(store + file)) << file.toStdString();
        EXPECT_EQ(testsupport::readFile(fonts + file), testsupport::readFile(store + file)) << file.toStdString();
    }
    const QString css = readAll(out("sopa/sopa_resources/css/plexonSopa.css"));
    EXPECT_TRUE(css.contains(QStringLiteral("@font-face { font-family: \"fontActi\";\n"
                                            "src: url(\"fonts/Lobster/Lobster.woff\") format(\"woff\");\n"
                                            "font-weight: normal;font-style: normal;}\n")))
        << css.toStdString();
    // The further letters need a unicode-range in their face rule. The check stops at "U+", so the
    // ranges themselves are not compared here.
    for (const char *subset : {"latin-ext", "cyrillic"})
        EXPECT_TRUE(css.contains(QStringLiteral("@font-face { font-family: \"fontActi\"; src: url(\"fonts/Lobster/Lobster.%1.woff\") "
                                                "format(\"woff\"); unicode-range: U+")
                                     .arg(QLatin1String(subset))))
            << subset;
}

// The name of the chosen package becomes the page name with the blank replaced: "fish pack.zip"
// gives fish_pack.htm and fish_pack_resources.
TEST_F(SopaPageTest, MoodlePackageWithEveryOptionMatchesTheGoldenCopies)
{
    fillEverything();
    const QString zip = out("fish pack.zip");
    testsupport::scriptedDialogs().answerFile(zip, "GardaZIP");
    ASSERT_TRUE(generate("moodle")) << m_errors.join("; ").toStdString();

    QStringList expected = pageFiles("fish_pack");
    for (const char *f :
         {"css/fonts/Brush/Brush.eot", "css/fonts/Brush/Brush.svg", "css/fonts/Brush/Brush.ttf",
          "css/fonts/Brush/Brush.woff", "css/fonts/Plain/Plain.woff", "media/enun.mp3",
          "media/enun.ogg", "media/ok.mp3", "media/salmon.mp3", "media/salmon.png",
          "media/time.ogg", "media/troita.ogg"})
        expected << QStringLiteral("fish_pack_resources/") + QString::fromLatin1(f);
    // These files belong to the package and not to the page, so they stand at its top level
    // without the page name.
    for (const char *f :
         {"avalia/avalia.css", "avalia/avalia.htm", "avalia/avalia.js", "menuFiles/parameters.txt"})
        expected << QString::fromLatin1(f);
    QStringList entries = zipEntries(zip);
    // The pictures below avalia/images are taken out of the listing before comparing, so this test
    // says nothing about them.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const QString &e) { return e.startsWith("avalia/images/"); }),
                  entries.end());
    expected.sort();
    EXPECT_EQ(entries, expected);

    // The page is put together in this working folder and stays there after packing, so its texts
    // can be read without unpacking the archive.
    const QString staged = m_program.path() + QStringLiteral("Temp/fish_pack/");
    // The second line is the page name followed directly by the digits of ID_Curso.
    EXPECT_EQ(readAll(staged + "menuFiles/parameters.txt"),
              "PLEXON MODULE FOR MOODLE\nfish_pack15052024103015");
    testsupport::ExpectGolden("full.htm", readAll(staged + "fish_pack.htm"));
    testsupport::ExpectGolden("full.css",
                              readAll(staged + "fish_pack_resources/css/plexonSopa.css"));
    testsupport::ExpectGolden("fullCFG.js",
                              readAll(staged + "fish_pack_resources/js/plexonSopaCFG.js"));
    // The picture is shrunk to fit the page's picture box, keeping its shape.
    EXPECT_EQ(QImageReader(staged + "fish_pack_resources/media/salmon.png").size(), QSize(60, 20));
    // The fill letters take in every character of the words.
    EXPECT_EQ(field<QLineEdit>("Recheo")->text(),
              QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÓ-"));
}

// Runs the settings script and compares the values it yields. Escaping is thus judged by its
// effect, whereas the golden copies fix its exact spelling.
TEST_F(SopaPageTest, AuthorTextsReachTheScriptsUnchanged)
{
    // Skipped, not failed, on a machine without node.
    if (!testsupport::HasNode())
        GTEST_SKIP() << "node is not installed";
    fillEverything();
    testsupport::scriptedDialogs().answerFile(out("pk.zip"), "GardaZIP");
    ASSERT_TRUE(generate("moodle")) << m_errors.join("; ").toStdString();
    // The package is named pk.zip, so the page and its resources carry the name pk in the working
    // folder.
    const QString js = m_program.path() + QStringLiteral("Temp/pk/pk_resources/js/");
    const QJsonObject values = scriptValues(
        js + "plexonSopaCFG.js",
        {"messageOk", "messageTime", "urlOk",       "textButtonTime", "scoMessage", "scoPtos",
         "defs",      "words",       "c",           "direction",      "goURLOk",    "goURLTime",
         "borderOk",  "borderTime",  "borderError", "fillLetter",     "boardGame",  "paintSolved",
         "scoOk",     "scoOkDo",     "fEnun",       "fMenssage",      "sizeCell",   "typeGame"});
    EXPECT_EQ(values["messageOk"].toString(), "Well \"done\" \\o/ </script>");
    EXPECT_EQ(values["messageTime"].toString(), "Line one\nline two");
    EXPECT_EQ(values["urlOk"].toString(), "http://example.org/?a=\"1\"&b='2'");
    EXPECT_EQ(values["textButtonTime"].toString(), "Go \"now\"");
    EXPECT_EQ(values["scoMessage"].toString(), "Already \"failed\"");
    // The field holds " 55 " with blanks; the script must give a number.
    EXPECT_EQ(values["scoPtos"].toInt(), 55);
    // One definition per word, an empty one included, so ticks stay on their words.
    EXPECT_EQ(values["defs"].toVariant().toStringList(),
              (QStringList{"A \"pink\" fish", "", "Sea bass"}));
    EXPECT_EQ(values["words"].toVariant().toStringList(),
              (QStringList{"U0FMTcOTTg==", "VFJPSVRB", "UkUtQkFMTw=="}));
    EXPECT_EQ(values["c"].toVariant().toList(), (QVariantList{6, 6, 7}));
    EXPECT_EQ(values["direction"].toVariant().toStringList(), (QStringList{"HD", "VI", "X2I"}));
    EXPECT_EQ(values["goURLOk"].toString(), "_self");
    EXPECT_EQ(values["goURLTime"].toString(), "_parent");
    EXPECT_EQ(values["borderOk"].toString(), "#008000");
    EXPECT_EQ(values["borderError"].toString(), "#FF0000");
    // The alphabet comes first, then Ó from SALMÓN and the hyphen from RE-BALO, in the order in
    // which the words bring them.
    EXPECT_EQ(values["fillLetter"].toString(), QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÓ-"));
    // The outer array is the rows, 12 as set in "filas", and each inner one the columns, 14 as set
    // in "columnas".
    EXPECT_EQ(values["boardGame"].toArray().size(), 12);
    EXPECT_EQ(values["boardGame"].toArray()[0].toArray().size(), 14);
    EXPECT_EQ(values["paintSolved"].toVariant().toStringList(), (QStringList{"N", "N", "N"}));
    EXPECT_EQ(values["fEnun"].toString(), "fontEnun");
    EXPECT_EQ(values["fMenssage"].toString(), "fontMens");
    EXPECT_EQ(values["sizeCell"].toInt(), 24);
    EXPECT_EQ(values["typeGame"].toInt(), 1);
    // With --check node parses the file without running it, so these scripts are tested for syntax
    // alone; they are not executed outside a page.
    for (const char *script : {"plexonSopa.js", "plexonTab.js", "plexonScorm.js"}) {
        const testsupport::NodeRun run = testsupport::RunNode({"--check", js + script});
        EXPECT_EQ(run.exitCode, 0) << script << run.errors.toStdString();
    }
}

// Calls the writer of the settings script directly, without publishing. The completed letters must
// appear in two places: in the script and back in the form's "Recheo" field.
TEST_F(SopaPageTest, FillLettersTakeInTheWordsOnce)
{
    const struct
    {
        QString fill;
        QList<Word> words;
        // For "ABC" with CABALO and BOLO, the first word adds L and O and the second adds nothing,
        // giving "ABCLO". A field of blanks starts from A to Z, and the Ñ found in two words is
        // added once. Letters already present keep their place, so "АБВ" with ВОДА gains О and Д
        // at the end.
        QString expected;
    } cases[] = {
        {"", {{"CASA"}}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"  ", {{"ÑU"}, {"AÑO"}}, "ABCDEFGHIJKLMNOPQRSTUVWXYZÑ"},
        {"ABC", {{"CABALO"}, {"BOLO"}}, "ABCLO"},
        {"АБВ", {{"ВОДА"}}, "АБВОД"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The form is shared by the cases and the writer changes "Recheo", so the field is set
        // anew in each round.
        setText("Recheo", c.fill);
        setWords(c.words);
        // The file name is appended to the folder as it stands, so out() has to supply the closing
        // slash.
        activities::sopa::WriteSettingsScript(pagekit::PageContext{
            form(), out(), "p", shell::PublishMode::Folder, activities::sopa::PageType().traits});
        EXPECT_EQ(field<QLineEdit>("Recheo")->text(), c.expected);
        EXPECT_TRUE(readAll(out("plexonSopaCFG.js"))
                        .contains(("var fillLetter=\"" + c.expected + "\";").toUtf8()));
    }
}

// Each case breaks one thing in an otherwise playable activity and expects one message, with the
// earlier page left as it was. The last part shows the opposite: a bad score that is not in use
// does not stop publishing.
TEST_F(SopaPageTest, UnplayableOrBrokenInputIsRefusedBeforeTheOldPageIsTouched)
{
    // Has the suffix of a picture but plain text inside, so it exists and still cannot be decoded.
    const QString unreadable = mediaFile(QStringLiteral("broken.png"), "not a picture");
    const struct
    {
        const char *name;
        // Run inside the loop after the form is reset, not while the table is built, so a case can
        // change the form without affecting the others. The lambdas capture by reference and use
        // the local path above.
        std::function<void()> arrange;
        QString message;
    } cases[] = {
        {"repeated word",
         [&] {
             // The hyphen does not make a word different: S-OL counts as SOL again. The message
             // carries the row of the second occurrence, here 3.
             setWords({{"SOL"}, {"LUA"}, {"S-OL"}});
         },
         "(3) - " + shell::UiText("SopaRepetida")},
        {"word longer than the board allows",
         [&] {
             // BOLBORETA has 9 letters. The 12 rows would hold it, but neither V_ box is ticked
             // and there are only 5 columns, so the word in row 1 is refused.
             setNumber("filas", 12);
             setNumber("columnas", 5);
             setDirections({"H_D", "X1_D"});
             setWords({{"BOLBORETA"}});
         },
         "(1) - " + shell::UiText("SopaNonCabe")},
        {"fixed score that is no number",
         [&] {
             // The text is read as a score with index 1; the end of the test uses the same text
             // with index 0 and succeeds.
             setIndex("SCORMBen_ptos", 1);
             setText("SCORMB_puntuacion", "ten");
         },
         shell::UiText("SopaPuntuacionSCORM")},
        {"unreadable picture",
         [&] {
             // Pictures have to be switched on for this refusal, and the message must name the
             // file that could not be read.
             setChecked("imaxes", true);
             setWords({{"SOL", "", "", "", unreadable}});
         },
         shell::UiText("MErroImaxe") + "\n" + unreadable},
    };
    ASSERT_TRUE(testsupport::writeFile(out("sopa/old.txt"), "old"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Back to a playable state before each case, since the form still holds what the previous
        // one changed. A setting that a new case alters has to be reset here too.
        setWords({{"SOL"}, {"LUA"}});
        setNumber("filas", 10);
        setNumber("columnas", 10);
        setDirections({"H_D", "V_D"});
        setIndex("SCORMBen_ptos", 0);
        setChecked("imaxes", false);
        c.arrange();
        // A question about replacing the old folder would be answered with yes, so old.txt can
        // survive only because the refusal comes before anything is removed.
        testsupport::scriptedDialogs().answerYes();
        EXPECT_FALSE(generate("publica"));
        EXPECT_EQ(m_errors, QStringList{c.message});
        // Forgets the recorded messages; otherwise generate would find this refusal again in the
        // next round and in the final run that must succeed.
        testsupport::scriptedDialogs().clearAsked();
        EXPECT_EQ(filesBelow(out()), QStringList{"sopa/old.txt"});
    }
    // A fixed score that is not used need not be a number.
    setText("SCORMB_puntuacion", "ten");
    // Also empties the picture column, which matters because the last case leaves "imaxes"
    // switched on.
    setWords({{"SOL"}});
    testsupport::scriptedDialogs().answerYes();
    EXPECT_TRUE(generate("publica")) << m_errors.join("; ").toStdString();
}

// Covers both ways a picture can reach the page: larger than the box, when it is scaled and stored
// again in its format, and within the box, when its bytes are copied unchanged.
TEST_F(SopaPageTest, PicturesReachTheMediaFolderShrunkToTheirBoxOrByteForByte)
{
    setChecked("imaxes", true);
    setNumber("anchoIma", 100);
    setNumber("altoIma", 100);
    // Needed before the first pictureFile call, as no mediaFile call has made the folder in this
    // test.
    ASSERT_TRUE(QDir().mkpath(m_program.path() + "Temp/tmpFiM"));
    // In a box of 100 by 100 the width decides: 900 becomes 100, and 600 * 100 / 900 is 66.67,
    // which is cut to 66.
    const QString large = pictureFile(QStringLiteral("large.jpg"), 900, 600);
    // At 80 by 50 it already fits the box, so it must be neither enlarged nor saved again.
    const QString small = pictureFile(QStringLiteral("small.png"), 80, 50);
    // The large picture serves two words, so the same file name is used twice in one page.
    setWords({{"SOL", "", "", "", large}, {"LUA", "", "", "", small}, {"MAR", "", "", "", large}});
    ASSERT_TRUE(generate("publica")) << m_errors.join("; ").toStdString();

    const QString media = out("sopa/sopa_resources/media/");
    QImageReader shrunk(media + "large.jpg");
    EXPECT_EQ(shrunk.format(), QByteArray("jpeg"));
    EXPECT_EQ(shrunk.size(), QSize(100, 66));
    EXPECT_EQ(readAll(media + "small.png"), readAll(small));
    // Straight into the page: no copy is left in the working folder.
    EXPECT_FALSE(QFileInfo::exists(m_program.path() + "Temp/large.jpg"));
    EXPECT_FALSE(QFileInfo::exists(m_program.path() + "Temp/small.png"));
}

TEST_F(SopaPageTest, WordSearchWithoutWordsIsRefusedWithTheFrameOnTheList)
{
    // Refused before the package dialog: an unscripted dialog would fail the test.
    setWords({{QString()}, {QString()}});
    EXPECT_FALSE(generate("scorm"));
    EXPECT_EQ(m_errors, QStringList{shell::UiText("SopaSenPalabras")});
    // isVisibleTo asks whether the frame would show if the form did. The form is not shown in this
    // test, so isVisible would be false in either case.
    EXPECT_TRUE(field<QWidget>("Chivato")->isVisibleTo(&form()));
    // Nothing may have been put together in the working folder before the refusal.
    EXPECT_TRUE(filesBelow(m_program.path() + "Temp").isEmpty());
}

// Makes a package and then a preview from the same form, and checks that the package adds its
// manifest and the preview adds nothing to the standard page files.
TEST_F(SopaPageTest, ScormPackageAndPreviewHoldThePage)
{
    setWords({{QStringLiteral("GATO"), {}, mediaFile("gato.mp3", "m")}});
    setChecked("Sons", false); // word sounds stay out of the page without "Sons"
    const QString zip = out("sc.zip");
    testsupport::scriptedDialogs().answerFile(zip, "GardaZIP");
    ASSERT_TRUE(generate("scorm")) << m_errors.join("; ").toStdString();
    QStringList expected = pageFiles("sc");
    expected << "imsmanifest.xml";
    expected.sort();
    EXPECT_EQ(zipEntries(zip), expected);
    // The closing message must name the file that the author chose.
    EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Information),
              QStringList{shell::UiText("MCreado01") + "\n" + zip});
    EXPECT_FALSE(readAll(m_program.path() + "Temp/sc/sc.htm").contains("audio1"));
    EXPECT_TRUE(readAll(m_program.path() + "Temp/sc/imsmanifest.xml").contains("href=\"sc.htm\""));

    // The preview goes to the working folder under a name of its own, inSopa plus the digits of
    // ID_Curso, and ignores "Iniciais" and the output folder.
    ASSERT_TRUE(generate("index")) << m_errors.join("; ").toStdString();
    const QString preview = m_program.path() + QStringLiteral("Temp/inSopa15052024103015/");
    EXPECT_EQ(filesBelow(preview), pageFiles("inSopa15052024103015"));
    // One page opened over both runs also shows that making the package opens none.
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    EXPECT_EQ(QFileInfo(testsupport::recordingBrowser().opened()[0].toLocalFile()),
              QFileInfo(preview + "inSopa15052024103015.htm"));
}

} // namespace
} // namespace sopapagetest

using sopapagetest::filesBelow;
using sopapagetest::pageFiles;
using sopapagetest::readAll;
using sopapagetest::zipEntries;

// The whole path of an author through the main window: ten words with
// pictures typed and picked in the word dialog, a preview, a folder, the two
// packages, the project saved and opened again, and the same page published
// from the opened project.
namespace sopaauthor {

using activities::TASopaW;
using activities::TSopaPalW;
using namespace sopatest;

const QStringList TenWords = {"LEON", "TIGRE", "PUMA", "LINCE", "ZORRO",
                              "LOBO", "OSO",   "GATO", "CABRA", "VACA"};

// Works through the main window and its buttons, where the tests above call the page writers
// directly.
class SopaAuthorTest : public SopaFixture
{
protected:
    // The closing slash lets page names be appended directly to the result.
    QString folder(const QString &name) const { return outside(name) + QLatin1Char('/'); }
};

// The steps build on each other: the words and pictures entered first feed the preview, the
// folder, both packages and the saved project. The first published folder is the reference for the
// page made from the reopened project.
TEST_F(SopaAuthorTest, TenWordsWithPicturesGoThroughEveryModeAndSurviveTheProject)
{
    TASopaW &sopa = newWordSearch();
    QStringList pictures;
    for (int k = 0; k < TenWords.size(); ++k) {
        // Width and hue change with k, so the ten files differ in content and a picture given to
        // the wrong word would be noticeable. All are larger than the box set later, so they are
        // scaled.
        QImage image(400 + 10 * k, 300, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(36 * k, 200, 200));
        pictures << outside(TenWords[k].toLower() + QStringLiteral(".png"));
        ASSERT_TRUE(image.save(pictures.last()));
    }
    editWords(sopa, [&](TSopaPalW &dialog) {
        for (int k = 0; k < TenWords.size(); ++k) {
            dialog.Pal[k]->setText(TenWords[k]);
            dialog.Alttxt[k]->setPlainText(QStringLiteral("Un ") + TenWords[k].toLower());
        }
        // The answer has to be waiting before PickImageFiles opens its file dialog. The ten files
        // are handed over in one go, in the order of the words.
        testsupport::scriptedDialogs().answerFiles(pictures, QStringLiteral("AbreJPGpngMulti"));
        dialog.PickImageFiles(1);
    });
    // These are assertions that end the test, because the later steps index the ten rows. The
    // column is cut to ten since the grid may have more rows.
    ASSERT_EQ(column(sopa, 0).mid(0, 10), TenWords);
    for (int k = 0; k < 10; ++k)
        ASSERT_TRUE(QFileInfo(column(sopa, 4)[k]).isFile()) << k;
    sopa.imaxes->setChecked(true);
    sopa.anchoIma->setValue(100);
    sopa.altoIma->setValue(100);
    sopa.filas->setValue(12);
    sopa.columnas->setValue(12);

    // Preview.
    m_window->BVerClick();
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    const QString preview = testsupport::recordingBrowser().opened()[0].toLocalFile();
    EXPECT_TRUE(preview.endsWith(QStringLiteral("/inSopa15052024103015.htm")))
        << preview.toStdString();
    EXPECT_TRUE(QFileInfo(preview).isFile());

    // A folder.
    QStringList media;
    // The names come from the grid and not from the pictures list, as the grid is what the page is
    // made from.
    for (const QString &picture : column(sopa, 4).mid(0, 10))
        media << QStringLiteral("animais_resources/media/") + QFileInfo(picture).fileName();
    QStringList expected = pageFiles(QStringLiteral("animais")) + media;
    expected.sort();
    sopa.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(folder(QStringLiteral("web")));
    ASSERT_TRUE(QDir().mkpath(folder(QStringLiteral("web"))));
    sopa.find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("animais"));
    m_window->BPublicarClick();
    const QString published = folder(QStringLiteral("web")) + QStringLiteral("animais/");
    EXPECT_EQ(filesBelow(published), expected);
    // The first picture is 400 by 300, so a box of 100 by 100 gives 100 by 75.
    EXPECT_EQ(QImageReader(published + media[0]).size(), QSize(100, 75));

    // The packages.
    auto withPackageFiles = [&](const QString &page, QStringList extra) {
        QStringList files = pageFiles(page);
        for (const QString &m : media)
            files << QString(m).replace(QStringLiteral("animais_"), page + QLatin1Char('_'));
        files += extra;
        files.sort();
        return files;
    };
    {
        // The script object lives for this block alone, so the second package gets its own answer
        // for the same dialog name.
        DialogScript script;
        script->answerFile(outside(QStringLiteral("scorm.zip")), QStringLiteral("GardaZIP"));
        m_window->buScormClick();
    }
    EXPECT_EQ(zipEntries(outside(QStringLiteral("scorm.zip"))),
              withPackageFiles(QStringLiteral("scorm"), {QStringLiteral("imsmanifest.xml")}));
    {
        DialogScript script;
        script->answerFile(outside(QStringLiteral("moodle.zip")), QStringLiteral("GardaZIP"));
        m_window->buMoodleClick();
    }
    QStringList moodleEntries = zipEntries(outside(QStringLiteral("moodle.zip")));
    // As in the Moodle test above, the pictures of avalia/images are left out of the comparison.
    moodleEntries.erase(std::remove_if(moodleEntries.begin(), moodleEntries.end(),
                                       [](const QString &e) {
                                           return e.startsWith(QStringLiteral("avalia/images/"));
                                       }),
                        moodleEntries.end());
    EXPECT_EQ(moodleEntries, withPackageFiles(QStringLiteral("moodle"),
                                              {QStringLiteral("avalia/avalia.css"),
                                               QStringLiteral("avalia/avalia.htm"),
                                               QStringLiteral("avalia/avalia.js"),
                                               QStringLiteral("menuFiles/parameters.txt")}));

    // Saved, opened again and published beside the first folder.
    const QString project = outside(QStringLiteral("animais.plx"));
    saveAs(project);
    // From here the test uses the editor returned for the reopened project and no longer the
    // reference sopa.
    auto *opened = qobject_cast<TASopaW *>(reopenAfter("Texto", project));
    ASSERT_TRUE(opened);
    ASSERT_TRUE(QDir().mkpath(folder(QStringLiteral("again"))));
    // Only the output folder is set again. The page name "animais" is not, so it has to come back
    // from the project for the paths below to exist.
    opened->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(folder(QStringLiteral("again")));
    m_window->BPublicarClick();
    const QString republished = folder(QStringLiteral("again")) + QStringLiteral("animais/");
    ASSERT_EQ(filesBelow(republished), expected);
    // Comparing the files byte for byte means that a word, picture or setting used by the page and
    // changed by saving or opening shows up under the name of the file it affects.
    for (const QString &file : expected)
        EXPECT_EQ(readAll(republished + file), readAll(published + file)) << file.toStdString();
}

} // namespace sopaauthor
