// Publishes the crossword pages that the browser tests play, into
// web-pages/encrucillados in the build folder: "play", "timed", "start" and "media" (folders),
// "scorm" and "moodle" (their packages unpacked).

#include "activities/wordgames/encrucillados/encrucillados_pages.h"
#include "crossword_fixture.h"
#include "project/archive.h"
#include "shell/folders.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>

namespace {

using namespace crosswordtest;
namespace cw = activities::encrucillados;

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("encrucillados/");

class CrosswordPagesTest : public CrosswordFixture
{
protected:
    // CASA across in row 1 with a black square after it, SOÑO down in
    // column 3 and UÑA across in row 3 crossing it; holes everywhere else.
    TAEncrucilladosW &board()
    {
        TAEncrucilladosW &crossword = newCrossword();
        crossword.find<QSpinBox>(QStringLiteral("subeColumnas"))->setValue(6);
        crossword.find<QSpinBox>(QStringLiteral("subeFilas"))->setValue(5);
        typeAt(crossword, 1, 1, "casa ");
        typeAt(crossword, 3, 1, "soño", "V");
        typeAt(crossword, 2, 3, "uña");
        giveClue(crossword, 1, 1, "H", "Fogar <b>familiar</b>");
        giveClue(crossword, 3, 2, "V", "Mentres dormimos");
        // A clue long enough to make the activity area taller than the board once it shows.
        giveClue(crossword, 2, 3, "H",
                 "No dedo, dura e brillante: a lámina que protexe a punta de cada dedo das mans "
                 "e dos pés, que medra sen parar toda a vida e que hai que cortar de cando en "
                 "vez cunhas tesoiras pequenas, con coidado de non facer dano na pel. Hai "
                 "quen a pinta de cores, quen a morde cando está nervioso e quen a deixa "
                 "medrar tanto que xa non pode escribir no teclado sen facer ruído.");
        formkit::StringGrid &entries = grid(crossword, "Encru");
        entries.setCell(8, 1, pickedFile(QStringLiteral("sono.mp3"), "not really mp3"));
        crossword.find<QCheckBox>(QStringLiteral("PanelPuntuacion"))->setChecked(true);
        crossword.find<QCheckBox>(QStringLiteral("PanelIntentosRematar"))->setChecked(true);
        crossword.find<QSpinBox>(QStringLiteral("MaxIntentos"))->setValue(1);
        crossword.find<QSpinBox>(QStringLiteral("acertosPuntos"))->setValue(10);
        crossword.find<QSpinBox>(QStringLiteral("quitaPun"))->setValue(2);
        crossword.find<QSpinBox>(QStringLiteral("TempoMensaxe"))->setValue(2);
        crossword.find<QLineEdit>(QStringLiteral("MensaxeFelicitacion"))->setText("Moi ben!");
        crossword.find<QLineEdit>(QStringLiteral("MErro_1"))->setText("Hai erros");
        crossword.find<QLineEdit>(QStringLiteral("MensaxeIntentos"))->setText("Sen intentos");
        crossword.find<QLineEdit>(QStringLiteral("MensaxeTempo"))->setText("Sen tempo");
        // Colours and a message font a learner can read, whatever the machine's settings.
        auto colour = [&crossword](const char *name, int value) {
            crossword.find<formkit::ColorButton>(QString::fromLatin1(name))->setButtonColor(value);
        };
        colour("FondoMostra", 0xF0FFFF);
        colour("SeleccionMostra", 0x00D7FF);
        colour("botonMostra", 0xCC9966);
        colour("FonteMostra", 0x202020);
        crossword.find<QLineEdit>(QStringLiteral("FonteMensaxes"))
            ->setText(QStringLiteral("Verdana, Geneva, sans-serif"));
        crossword.find<QSpinBox>(QStringLiteral("tamaMensaxe"))->setValue(20);
        crossword.find<QLineEdit>(QStringLiteral("EtiquetaComenzar"))
            ->setText(QStringLiteral("Comezar"));
        return crossword;
    }

    // Publishes into the folder name below Pages, emptied first.
    void publishFolder(TAEncrucilladosW &crossword, const QString &name)
    {
        crossword.find<QLineEdit>(QStringLiteral("Iniciais"))->setText(name);
        shell::DeleteFolderTree(Pages + name);
        DialogScript script;
        ASSERT_TRUE(cw::GeneratePages(crossword, shell::PublishMode::Folder))
            << script->texts(Ask::Error).join("; ").toStdString();
    }

    void publishPackage(TAEncrucilladosW &crossword, const QString &mode, const QString &name)
    {
        const QString zip = outside(name + ".zip");
        {
            DialogScript script;
            script->answerFile(zip, QStringLiteral("GardaZIP"));
            ASSERT_TRUE(cw::GeneratePages(crossword, testsupport::ModeNamed(mode)))
                << script->texts(Ask::Error).join("; ").toStdString();
        }
        shell::DeleteFolderTree(Pages + name);
        QDir().mkpath(Pages + name);
        project::ArchiveReader reader;
        ASSERT_EQ(reader.open(zip), project::ArchiveProblem::None);
        ASSERT_EQ(reader.extractAll(Pages + name, [](int) {}), project::ArchiveProblem::None);
    }
};

TEST_F(CrosswordPagesTest, PublishesThePagesTheBrowserTestsPlay)
{
    QDir().mkpath(Pages);
    TAEncrucilladosW &crossword = board();
    crossword.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(Pages);
    ASSERT_NO_FATAL_FAILURE(publishFolder(crossword, QStringLiteral("play")));
    EXPECT_TRUE(QFileInfo::exists(Pages + "play/play.htm"));

    // Ten seconds, then the solution.
    crossword.find<QCheckBox>(QStringLiteral("PanelTempo"))->setChecked(true);
    crossword.find<QCheckBox>(QStringLiteral("EComenzar"))->setChecked(false);
    crossword.find<QSpinBox>(QStringLiteral("tempoInicial"))->setValue(10);
    crossword.find<formkit::RadioGroup>(QStringLiteral("PanelOpcionTempo"))->setItemIndex(2);
    ASSERT_NO_FATAL_FAILURE(publishFolder(crossword, QStringLiteral("timed")));
    EXPECT_TRUE(QFileInfo::exists(Pages + "timed/timed.htm"));

    // The same time limit, waiting for the start button; the message stays at the time-out.
    crossword.find<QCheckBox>(QStringLiteral("EComenzar"))->setChecked(true);
    crossword.find<formkit::RadioGroup>(QStringLiteral("PanelOpcionTempo"))->setItemIndex(0);
    ASSERT_NO_FATAL_FAILURE(publishFolder(crossword, QStringLiteral("start")));
    EXPECT_TRUE(QFileInfo::exists(Pages + "start/start.htm"));
    crossword.find<QCheckBox>(QStringLiteral("EComenzar"))->setChecked(false);
    crossword.find<QCheckBox>(QStringLiteral("PanelTempo"))->setChecked(false);

    crossword.find<QCheckBox>(QStringLiteral("PanelIntentosRematar"))->setChecked(false);
    publishPackage(crossword, "scorm", "scorm");
    EXPECT_TRUE(QFileInfo::exists(Pages + "scorm/imsmanifest.xml"));
    publishPackage(crossword, "moodle", "moodle");
    EXPECT_TRUE(QFileInfo::exists(Pages + "moodle/moodle.htm"));
}

// Sounds and a clue picture whose names hold characters that would end,
// redirect or escape an address; each sound holds its own name, so a browser
// test can tell which file an address reached. The statement's sound plays at
// the start, on a click and under the pointer.
TEST_F(CrosswordPagesTest, MediaWithAwkwardNamesPage)
{
    QDir().mkpath(Pages);
    TAEncrucilladosW &crossword = board();
    crossword.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(Pages);
    formkit::StringGrid &entries = grid(crossword, "Encru");
    entries.setCell(8, 1, QString()); // the media of the first clue only
    entries.setCell(8, 0, pickedFile(QStringLiteral("a#1.mp3"), "a#1.mp3"));
    entries.setCell(9, 0, pickedFile(QStringLiteral("b?.ogg"), "b?.ogg"));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(outside(QStringLiteral("p #1?%.png")), "PNG"));
    entries.setCell(5, 0, outside(QStringLiteral("p #1?%.png")));
    entries.setCell(6, 0, QStringLiteral("60"));
    entries.setCell(7, 0, QStringLiteral("40"));
    crossword.find<QLineEdit>(QStringLiteral("enunciadoMP3"))
        ->setText(pickedFile(QStringLiteral("50% x.mp3"), "50% x.mp3"));
    crossword.find<QLineEdit>(QStringLiteral("felicitacionAudioOgg"))
        ->setText(pickedFile(QStringLiteral("my song.ogg"), "my song.ogg"));
    for (const char *name : {"audioEnter", "audioClic", "audioOver"})
        crossword.find<QCheckBox>(QString::fromLatin1(name))->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(publishFolder(crossword, QStringLiteral("media")));
}

} // namespace
