// Publishes the puzzle pages that the browser tests play into the web pages
// folder: "swap" (3 x 3, checked after every move), "check" (3 x 3 with the
// OK button, one error allowed, 10 points, 1 taken a failure), "wide" (4 x 2),
// "slide" (3 x 3 sliding), "time1" and "time2" (the time-outs that restart
// and that lay out the solution, 10 seconds), the SCORM and Moodle packages
// unpacked as a platform serves them, and "newswap" and "newslide": a 4 x 3
// swap puzzle and a 3 x 3 sliding puzzle chosen, saved, reopened and published as a new user
// would; "nine", a 9 x 9 board of a 1500 x 1125 picture, for the benchmark; "two", a 2 x 1 board.
#include "activities/picture/puzle/puzle_page.h"
#include "project/project_opener.h"
#include "puzle_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPlainTextEdit>

using testsupport::scriptedDialogs;
using testsupport::unpack;
namespace puzle = activities::puzle;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("puzle/");

class PuzlePagesTest : public puzletest::PuzleFixture
{
protected:
    void SetUp() override
    {
        PuzleFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Not yet");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        for (const char *box : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
            part<QCheckBox>(box)->setChecked(true);
        setValue("MaxIntentos", 1);
        setValue("TempoMensaxe", 2);
        setValue("acertosPuntos", 10);
        setValue("quitaPun", 1);
        part<QPlainTextEdit>("TxtAlt1")->setPlainText("A grid of coloured squares");
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Put it back");
        choose(picture("squares.png", 300, 300));
    }
    void kind(bool sliding)
    {
        part<QCheckBox>("Puzle1")->setChecked(!sliding);
        part<QCheckBox>("Puzle2")->setChecked(sliding);
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(puzle::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(puzle::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(PuzlePagesTest, PlayedPages)
{
    publish("swap");
    part<formkit::RadioGroup>("SimeSol")->setItemIndex(0);
    publish("check");
    part<formkit::RadioGroup>("SimeSol")->setItemIndex(1);
    setValue("columnas", 4);
    setValue("filas", 2);
    publish("wide");
    kind(true);
    setValue("columnas", 3);
    publish("slide");
    kind(false);
    setValue("filas", 3);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    setValue("tempoInicial", 10);
    for (int option : {1, 2}) {
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
    // The large board the benchmark loads.
    part<QCheckBox>("PanelTempo")->setChecked(false);
    setValue("anchoIma1", 1500);
    setValue("altoIma1", 1500);
    choose(picture("large.png", 1500, 1125));
    setValue("columnas", 9);
    setValue("filas", 9);
    publish("nine");
    // Two pieces: one arrangement besides the solution.
    setValue("anchoIma1", 600);
    setValue("altoIma1", 400);
    choose(picture("squares.png", 300, 300));
    setValue("columnas", 2);
    setValue("filas", 1);
    publish("two");
}

TEST_F(PuzlePagesTest, ScormAndMoodlePackagesUnpacked)
{
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    kind(true);
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's puzzle: the picture chosen, 4 x 3 pieces, saved, reopened
// unchanged and published; the same for a 3 x 3 sliding puzzle.
TEST_F(PuzlePagesTest, ANewUsersPuzzlesSavedReopenedAndPublished)
{
    const struct
    {
        const char *name;
        bool sliding;
        int columns;
        int rows;
    } cases[] = {{"newswap", false, 4, 3}, {"newslide", true, 3, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        choose(picture(QStringLiteral("%1.png").arg(c.name), 480, 360));
        if (c.sliding != checked("Puzle2"))
            part<QCheckBox>(c.sliding ? "Puzle2" : "Puzle1")->click();
        setValue("columnas", c.columns);
        if (!c.sliding)
            setValue("filas", c.rows);
        const QString project = m_outside.path() + "/" + c.name + ".plx";
        scriptedDialogs().answerFile(project, "Gravar");
        // Saved as: the second puzzle is a project of its own.
        puzle::SaveProjectMedia(*m_editor, QStringLiteral("S"));
        project::OpenProject(project);
        ASSERT_TRUE(m_editor);
        EXPECT_EQ(std::make_tuple(checked("Puzle2"), value("columnas"), value("filas")),
                  std::make_tuple(c.sliding, c.columns, c.rows));
        EXPECT_EQ(shell::ProjectSaved, 1);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        publish(QString::fromLatin1(c.name));
    }
}

} // namespace
