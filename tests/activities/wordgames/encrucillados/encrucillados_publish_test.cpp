// Publishing a crossword: the page, stylesheet and settings script byte for
// byte, the four modes with their folders and packages, the per-word media,
// refusals, and scripts that stay valid whatever the author typed.

#include "activities/wordgames/encrucillados/encrucillados_pages.h"
#include "crossword_fixture.h"
#include "project/archive.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>

namespace {

using namespace crosswordtest;
namespace cw = activities::encrucillados;
using testsupport::zipEntries;

// node --check on a script file; empty when it parses.
QString syntaxErrors(const QString &path)
{
    const testsupport::NodeRun run = testsupport::RunNode({QStringLiteral("--check"), path});
    return run.exitCode == 0 ? QString() : run.errors;
}

// Each test shapes a crossword with demo or newCrossword and then either calls the line builders
// directly or publishes through generate. The helper replaces m_errors and m_information on each
// run, so a test has to read them before it publishes again.
class CrosswordPublishTest : public CrosswordFixture
{
protected:
    // A small crossword: three across words and one down word crossing two
    // of them, a black square, holes, clues with a picture and sounds.
    TAEncrucilladosW &demo()
    {
        // The grid is 7 by 5 so that "sol mar" fills row 1 exactly: the space takes column 4 and
        // MAR starts at column 5, which is where its clue is given below.
        TAEncrucilladosW &crossword = newCrossword();
        crossword.find<QSpinBox>(QStringLiteral("subeColumnas"))->setValue(7);
        crossword.find<QSpinBox>(QStringLiteral("subeFilas"))->setValue(5);
        typeAt(crossword, 1, 1, "sol mar");
        typeAt(crossword, 1, 3, "lúa"); // a word without a clue
        // SAL runs down column 1 from row 1, sharing its S with SOL and its L with LÚA in row 3.
        typeAt(crossword, 1, 1, "sal", "V");
        // The markup in this clue and the quotes in the next are deliberate input: both have to
        // come through the page and script builders into the golden files.
        giveClue(crossword, 1, 1, "H", "Estrela <i>amarela</i>");
        giveClue(crossword, 5, 1, "H", "Auga \"salgada\"");
        // The click lands on the second letter of SAL. In column 1, row 2 belongs to the down word
        // alone, so the clue goes to the whole word and not to the cell where a word starts.
        giveClue(crossword, 1, 2, "V", "Condimento");
        formkit::StringGrid &entries = grid(crossword, "Encru");
        // Rows of this grid follow the order in which the clues were given: 0 is SOL, 1 is MAR, 2
        // is SAL. LÚA has no clue and so no row. Column 5 holds the picture, 8 the mp3, 9 the ogg
        // and 11 the alternative text.
        entries.setCell(9, 1, QStringLiteral("/m/mar.ogg"));
        entries.setCell(8, 2, QStringLiteral("/m/sal.mp3"));
        entries.setCell(5, 2, QStringLiteral("/m/sal.png"));
        entries.setCell(11, 2, QStringLiteral("Sal fina"));
        crossword.find<QLineEdit>(QStringLiteral("EditTitulo"))->setText("Mar & sol");
        crossword.find<QLineEdit>(QStringLiteral("enunciadoOgg"))->setText("/m/enun.ogg");
        crossword.find<QLineEdit>(QStringLiteral("felicitacionAudioMP3"))->setText("/m/ben.mp3");
        crossword.find<QCheckBox>(QStringLiteral("PanelTempo"))->setChecked(true);
        crossword.find<QCheckBox>(QStringLiteral("PanelPuntuacion"))->setChecked(true);
        crossword.find<QLineEdit>(QStringLiteral("EditAutor"))->setText("Ana");
        crossword.find<QLineEdit>(QStringLiteral("FonteActividade"))->setText("Arial, sans-serif");
        crossword.find<QLineEdit>(QStringLiteral("FonteMensaxes"))->setText("Georgia, serif");
        crossword.find<QLineEdit>(QStringLiteral("MensaxeFelicitacion"))->setText("Ben feito!");
        crossword.find<QLineEdit>(QStringLiteral("MErro_1"))->setText("Revisa as letras");
        const std::pair<const char *, int> colours[] = {{"FondoMostra", 0xF0FAFF},
                                                        {"botonMostra", 0xCC6600},
                                                        {"FonteMostra", 0x111111},
                                                        {"SeleccionMostra", 0x00CCFF}};
        for (const auto &[name, colour] : colours)
            crossword.find<formkit::ColorButton>(QString::fromLatin1(name))->setButtonColor(colour);
        crossword.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
            ->RichEnunciado->setPlainText("Completa o encrucillado");
        return crossword;
    }

    // Publishes through the generate command of the mode, answering the
    // package dialog with packagePath in the package modes.
    bool generate(TAEncrucilladosW &crossword, const QString &mode, const QString &packagePath = {})
    {
        // The answer has to be queued before GeneratePages runs, because the package dialog opens
        // inside that call. Preview and folder modes pass no path and queue nothing.
        DialogScript script;
        if (!packagePath.isEmpty())
            script->answerFile(packagePath, QStringLiteral("GardaZIP"));
        const bool done = cw::GeneratePages(crossword, testsupport::ModeNamed(mode));
        // The script is local to this call, so what the dialogs showed is copied out here; tests
        // use it in their failure messages and expectations.
        m_errors = script->texts(Ask::Error);
        m_information = script->texts(Ask::Information);
        return done;
    }

    QStringList m_errors;
    QStringList m_information;
};

TEST_F(CrosswordPublishTest, PageStylesheetAndSettingsAreWrittenByteForByte)
{
    TAEncrucilladosW &crossword = demo();
    // The builders below are called directly and not through generate, so the word lists are
    // brought up to date by hand first.
    crossword.RefreshWordLists();
    // The page is built for two modes because its lines take the mode as an argument. The
    // stylesheet and settings builders take none, so one golden file each covers them.
    testsupport::ExpectGolden("page_moodle.htm",
                              cw::PageHtmlLines(crossword, "cw", shell::PublishMode::Moodle));
    testsupport::ExpectGolden("page_index.htm",
                              cw::PageHtmlLines(crossword, "cw", shell::PublishMode::Preview));
    testsupport::ExpectGolden("plexonCW.css", cw::PageCssLines(crossword));
    testsupport::ExpectGolden("plexonCWCFG.js", cw::SettingsScriptLines(crossword, "cw"));
}

TEST_F(CrosswordPublishTest, StraightCornersNoScoreboardAndNoAuthorChangeTheirRulesOnly)
{
    TAEncrucilladosW &crossword = demo();
    crossword.find<formkit::SpeedButton>(QStringLiteral("esquinaRecta"))->click();
    crossword.find<QCheckBox>(QStringLiteral("PanelTempo"))->setChecked(false);
    crossword.find<QCheckBox>(QStringLiteral("PanelPuntuacion"))->setChecked(false);
    // An author made of blanks counts as no author: neither the stylesheet rule nor the page block
    // may appear for it.
    crossword.find<QLineEdit>(QStringLiteral("EditAutor"))->setText("   ");
    crossword.find<QSpinBox>(QStringLiteral("rad"))->setValue(8);
    const QStringList css = cw::PageCssLines(crossword);
    const QString all = css.join('\n');
    EXPECT_FALSE(all.contains("#plexonTabCanvas"));
    EXPECT_FALSE(all.contains("#plexonAutor"));
    // The spacing in these searches matters. The 4px radius is looked for with a space after the
    // colon and must be gone, the 8px one set through rad is looked for without a space and must
    // stay, and the button rule keeps its own 2px radius.
    EXPECT_FALSE(all.contains("radius: 4px"));
    EXPECT_TRUE(all.contains("border-radius:8px;}"));
    EXPECT_TRUE(all.contains("#buttonDir{border-radius: 2px;"));
    const QString page = cw::PageHtmlLines(crossword, "cw", shell::PublishMode::Folder).join('\n');
    // With time and score both off the scoreboard canvas disappears, but the button that checks
    // the answers must not go with it.
    EXPECT_FALSE(page.contains("plexonTabCanvas"));
    EXPECT_TRUE(page.contains("<div id=\"buttonOk\">"));
    EXPECT_FALSE(page.contains("plexonAutor"));
    EXPECT_FALSE(page.contains("infoMenu"));
    // The author field still holds three blanks. Asking for a separate author block now writes it
    // anyway, blanks included, unlike the page built above.
    crossword.find<QCheckBox>(QStringLiteral("CheckSeparaAutor"))->setChecked(true);
    for (const char *box :
         {"PanelTempo", "PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
        crossword.find<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
    const QString full = cw::PageHtmlLines(crossword, "cw", shell::PublishMode::Folder).join('\n');
    EXPECT_TRUE(full.contains("<div id=\"plexonAutor\"><p>   </p></div>"));
    EXPECT_TRUE(full.contains("height=\"235\""));
}

TEST_F(CrosswordPublishTest, EachModeLeavesItsFilesAndPackages)
{
    TAEncrucilladosW &crossword = demo();
    // Publishing copies the media, so the placeholder paths from demo are cleared or replaced with
    // files created here. The MAR sound and the success sound are cleared, which is why neither is
    // in the expected file list.
    grid(crossword, "Encru").setCell(9, 1, QString()); // media that exist
    grid(crossword, "Encru").setCell(8, 2, pickedFile("sal.mp3", "mp3"));
    // QImage::save does not create directories, so the folder must exist before the picture is
    // written.
    QDir().mkpath(picked());
    QImage big(800, 600, QImage::Format_RGB32);
    big.fill(Qt::blue);
    ASSERT_TRUE(big.save(picked() + "sal.png"));
    grid(crossword, "Encru").setCell(5, 2, picked() + "sal.png");
    crossword.find<QLineEdit>(QStringLiteral("enunciadoOgg"))->setText(pickedFile("e.ogg", "o"));
    crossword.find<QLineEdit>(QStringLiteral("felicitacionAudioMP3"))->setText(QString());
    // A font named with the [woff]_ prefix is looked up under Arquivos/woff in a folder of the
    // same name. The file written on the next line ends up as css/fonts/Clue/Clue.woff in each
    // published page.
    crossword.find<QLineEdit>(QStringLiteral("FonteDefs"))->setText("[woff]_Clue");
    ASSERT_TRUE(testsupport::writeFile(m_folder.file("Arquivos/woff/Clue/Clue.woff"), "w"));

    // The marker stands for the page name, which names both the htm file and the resources folder
    // beside it. The same list therefore serves all four modes once filesOf fills in the name.
    const QStringList pageFiles = {"%1.htm",
                                   "%1_resources/css/fonts/Clue/Clue.woff",
                                   "%1_resources/css/plexonCW.css",
                                   "%1_resources/js/jquery-ui.min.js",
                                   "%1_resources/js/jquery.js",
                                   "%1_resources/js/jquery.ui.touch-punch.min.js",
                                   "%1_resources/js/plexonCW.js",
                                   "%1_resources/js/plexonCWCFG.js",
                                   "%1_resources/js/plexonScorm.js",
                                   "%1_resources/js/plexonTab.js",
                                   "%1_resources/media/e.ogg",
                                   "%1_resources/media/sal.mp3",
                                   "%1_resources/media/sal.png"};
    auto filesOf = [&](const QString &page) {
        QStringList files;
        for (const QString &f : pageFiles)
            files << f.arg(page);
        return files;
    };

    // Preview.
    ASSERT_TRUE(generate(crossword, "index")) << m_errors.join("; ").toStdString();
    const QString preview = shell::ProgramFolder + "Temp/inCW15052024103015/";
    for (const QString &f : filesOf("inCW15052024103015"))
        EXPECT_TRUE(QFileInfo::exists(preview + f)) << qPrintable(f);
    // The preview opens the browser exactly once. The later modes are not checked for this.
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    EXPECT_EQ(shell::ProjectSaved, 0); // the refresh counts as a change
    const QImage scaled(preview + "inCW15052024103015_resources/media/sal.png");
    // The picture is fitted into the word's 150 by 150 box with its proportions kept: 800x600
    // gives a width of 150 and a height of 600 * 150 / 800 = 112.5, cut to 112.
    EXPECT_EQ(scaled.size(), QSize(150, 112));

    // Folder.
    crossword.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(m_outside.path());
    // Blanks in the chosen name become underscores, in the folder as well as in the page and its
    // resources: "o meu cw" is published as o_meu_cw.
    crossword.find<QLineEdit>(QStringLiteral("Iniciais"))->setText("o meu cw");
    ASSERT_TRUE(generate(crossword, "publica")) << m_errors.join("; ").toStdString();
    for (const QString &f : filesOf("o_meu_cw"))
        EXPECT_TRUE(QFileInfo::exists(outside("o_meu_cw/") + f)) << qPrintable(f);

    // SCORM and Moodle packages.
    ASSERT_TRUE(generate(crossword, "scorm", outside("paquete.zip")))
        << m_errors.join("; ").toStdString();
    // Inside a package the page takes the name of the zip without its extension, here paquete. The
    // list is sorted again after the manifest is added because it is compared whole with the
    // archive listing, so one extra or absent entry fails the test.
    QStringList scorm = filesOf("paquete");
    scorm << "imsmanifest.xml";
    scorm.sort();
    EXPECT_EQ(zipEntries(outside("paquete.zip")), scorm);
    // Exactly one message is expected, with the path of the package on its second line.
    EXPECT_EQ(m_information, QStringList{text("MCreado01") + "\n" + outside("paquete.zip")});

    ASSERT_TRUE(generate(crossword, "moodle", outside("moodle.zip")))
        << m_errors.join("; ").toStdString();
    // The Moodle package holds further files besides the page, so its entries are checked one by
    // one and not as a complete list.
    const QStringList moodle = zipEntries(outside("moodle.zip"));
    for (const QString &f : filesOf("moodle"))
        EXPECT_TRUE(moodle.contains(f)) << qPrintable(f);
    EXPECT_TRUE(moodle.contains("menuFiles/parameters.txt"));
    EXPECT_TRUE(moodle.contains("avalia/avalia.htm"));
    // The game script is read from the working folder under Temp, which is still there after the
    // package has been made.
    const QString script = QString::fromUtf8(testsupport::readFile(
        shell::ProgramFolder + "Temp/moodle/moodle_resources/js/plexonCW.js"));
    EXPECT_TRUE(script.contains("plexon_id: \"moodle15052024103015\""));
    EXPECT_TRUE(script.contains("paq_name: \"moodle\""));
    EXPECT_TRUE(script.contains("sendMoodle('ini');"));
    // This reads the preview published at the start of the test, whose folder has to survive the
    // three later runs. The Moodle calls must not show up in a script generated for another mode.
    const QString index = QString::fromUtf8(testsupport::readFile(
        shell::ProgramFolder + "Temp/inCW15052024103015/inCW15052024103015_resources/js/"
                               "plexonCW.js"));
    EXPECT_FALSE(index.contains("sendMoodle"));
    EXPECT_FALSE(index.contains("serverdate"));
}

TEST_F(CrosswordPublishTest, OnePictureAtTwoSizesGivesTwoFilesEachWordShowingItsOwn)
{
    // Two different sources share the name foto.png, and one of them is used at two sizes. Naming
    // the copies by file name alone would make one word show another word's picture.
    TAEncrucilladosW &crossword = demo();
    QDir().mkpath(picked());
    QImage big(800, 600, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(picked() + "foto.png"));
    QImage other(800, 600, QImage::Format_RGB32);
    other.fill(Qt::green);
    ASSERT_TRUE(other.save(outside("foto.png")));
    formkit::StringGrid &entries = grid(crossword, "Encru");
    // Rows 0 and 1 share the source but not the size; rows 0 and 2 share the name and the size but
    // not the source. Both the full path and the size must therefore count when deciding whether a
    // copy can be reused.
    const struct
    {
        int row;
        QString path;
        const char *width, *height;
    } pictures[] = {{0, picked() + "foto.png", "150", "150"},
                    {1, picked() + "foto.png", "300", "300"},
                    {2, outside("foto.png"), "150", "150"}};
    for (const auto &p : pictures) {
        // Columns 5, 6 and 7 are the picture and the width and height of the box it has to fit.
        entries.setCell(5, p.row, p.path);
        entries.setCell(6, p.row, QString::fromLatin1(p.width));
        entries.setCell(7, p.row, QString::fromLatin1(p.height));
    }
    entries.setCell(8, 2, QString());
    ASSERT_TRUE(generate(crossword, "index")) << m_errors.join("; ").toStdString();
    const QString media = shell::ProgramFolder + "Temp/inCW15052024103015/"
                                                 "inCW15052024103015_resources/media/";
    EXPECT_EQ(QImage(media + "foto.png").size(), QSize(150, 112));
    // The same 800x600 source in a 300 by 300 box gives 300 by 600 * 300 / 800 = 225.
    EXPECT_EQ(QImage(media + "foto_r1.png").size(), QSize(300, 225));
    // The colour tells the sources apart: a green pixel proves that the third copy came from the
    // second foto.png and not from the red one.
    EXPECT_EQ(QImage(media + "foto_r2.png").pixelColor(5, 5), QColor(Qt::green));
    const QString settings = QString::fromUtf8(testsupport::readFile(
        shell::ProgramFolder +
        "Temp/inCW15052024103015/inCW15052024103015_resources/js/plexonCWCFG.js"));
    // The array is in row order, so each word finds its own copy at its own index even though all
    // three started out as foto.png.
    EXPECT_TRUE(settings.contains(
        "var imaCW=[\"inCW15052024103015_resources/media/foto.png\",\"inCW15052024103015_"
        "resources/media/foto_r1.png\",\"inCW15052024103015_resources/media/foto_r2.png\"];"))
        << qPrintable(settings);
}

TEST_F(CrosswordPublishTest, ACrosswordWithoutWordsIsRefusedWithTheGridFramed)
{
    TAEncrucilladosW &crossword = newCrossword();
    // No two letters touch. A, B and C stand in columns 1, 3 and 5 with black squares between
    // them, and X sits in column 3 two rows below B with a hole in between. A single letter does
    // not count as a word in either direction.
    typeAt(crossword, 1, 1, "a b c");
    typeAt(crossword, 3, 3, "x", "V");
    ASSERT_FALSE(generate(crossword, "index"));
    EXPECT_EQ(m_errors, QStringList{text("EncruSenPalabras")});
    EXPECT_TRUE(crossword.find<QWidget>(QStringLiteral("Chivato"))->isVisible());
    // The refusal has to come before any output: no browser is opened and no preview folder is
    // left behind.
    EXPECT_TRUE(testsupport::recordingBrowser().opened().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(shell::ProgramFolder + "Temp/inCW15052024103015"));
}

TEST_F(CrosswordPublishTest, ScriptsStayValidWhateverTheAuthorTyped)
{
    TAEncrucilladosW &crossword = demo();
    // The text mixes what can end a script string or the script itself: both kinds of quote, a
    // backslash, a closing script tag, a newline and U+2028, which older JavaScript engines treat
    // as a line end inside a string literal.
    const QString nasty = QStringLiteral("a\"b'c\\d</script>e\nf\u2028g");
    for (const char *field : {"MensaxeFelicitacion", "MErro_1", "EtiquetaComenzar", "scoMensaxe",
                              "URLFelicitacion", "FonteDefs", "FonteActividade"})
        crossword.find<QLineEdit>(QString::fromLatin1(field))->setText(nasty);
    grid(crossword, "Encru").setCell(10, 0, nasty);
    grid(crossword, "Encru").setCell(11, 0, nasty);
    grid(crossword, "Encru").setCell(0, 1, "2); alert(1"); // not a number any more
    QTemporaryDir folder;
    // The context is put together by hand so that the two script writers run alone on the altered
    // cells, without the refresh that goes with a full publish. The folder needs its trailing
    // slash because file names are appended straight to it.
    const pagekit::PageContext context{crossword, folder.path() + "/", "cw",
                                       shell::PublishMode::Moodle, cw::CrosswordPageType().traits};
    cw::WriteSettingsScript(context);
    // The second argument carries a quote of its own, so the game script is tested with a
    // difficult package name as well as with the author's texts.
    cw::WriteGameScript(context, "/x/pa\"quete");
    const QString settings = folder.path() + "/plexonCWCFG.js";
    const QString game = folder.path() + "/plexonCW.js";
    EXPECT_EQ(syntaxErrors(settings), QString());
    EXPECT_EQ(syntaxErrors(game), QString());
    // From here to the end of the test this string hides the fixture's text() helper.
    const QString text = QString::fromUtf8(testsupport::readFile(settings));
    EXPECT_FALSE(text.contains("</script>"));
    // Coordinates are written as bare numbers, so text that is not a number must not reach the
    // script. MAR would give 5, its altered cell gives 0, and SOL and SAL keep their column 1.
    EXPECT_TRUE(text.contains("var x1=[1,0,1];"));
    // The fixed SCORM score must be a whole number, before anything is written.
    crossword.find<QLineEdit>(QStringLiteral("SCORMB_puntuacion"))->setText("dez");
    crossword.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(m_outside.path());
    crossword.find<QLineEdit>(QStringLiteral("Iniciais"))->setText("p");
    // The target folder has to exist already with something in it; otherwise a publish that
    // cleared it too early would go unnoticed.
    ASSERT_TRUE(testsupport::writeFile(outside("p/keep.txt"), "old"));
    DialogScript script;
    script->answerYes(); // replace the folder
    // GeneratePages is called directly because generate makes a script of its own, which would not
    // hold the yes queued above.
    EXPECT_FALSE(cw::GeneratePages(crossword, shell::PublishMode::Folder));
    EXPECT_EQ(script->texts(Ask::Error).size(), 1);
    // The old file survives although replacing the folder was agreed to, which proves that the
    // score is checked before the folder is touched.
    EXPECT_EQ(testsupport::readFile(outside("p/keep.txt")), "old");
}

} // namespace
