// Publishes the Blockly movement pages that the browser tests play into the
// web pages folder. Every board starts on "B3" (column 1, row 2) heading
// right with 3 points a success and 1 taken a failure:
//   "straight"  the end on "F3", repeat-until-the-end offered, three attempts;
//   "obstacle"  column "D" turned into obstacles by its button, one attempt;
//   "probes"    an obstacle on "C3", the turn and if blocks offered;
//   "toolbox"   no single step, if-else, a label with quotes and a backslash,
//               at most 7 blocks, in Galician;
//   "timed"     a 10 second limit with the start button, as a Moodle package;
//   "runaway"   a plain repeat offered, for the loop guards;
//   "geometry"  the workspace alone of the geometry's blocks (its editor's
//               block controls on a bare form), angles "15, 30";
//   "tour"      a new user's board of 12 obstacles whose path turns twice,
//               saved, reopened and published;
// and the SCORM and Moodle packages of "straight", unpacked as a platform
// serves them.

#include "activities/blockly/common/blockly_workspace.h"
#include "blockly_mover_fixture.h"
#include "shell/control_table.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QDirIterator>
#include <map>
#include <QSpinBox>

using namespace moverTest;
namespace blockly = activities::blockly;
using testsupport::scriptedDialogs;
using testsupport::unpack;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("blockly_mover/");

// Every file below folder with its bytes.
std::map<QString, QByteArray> filesBelow(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path.mid(folder.size())] = testsupport::readAll(path);
    }
    return files;
}

class MoverPagesTest : public testsupport::PagesFixture
{
protected:
    MoverPagesTest()
        : PagesFixture("BLOCKLY_MOVER", Pages, &mover::GeneratePages, "Take the dot home")
    {}
    void SetUp() override
    {
        PagesFixture::SetUp();
        m_editor->show();
        setValue("acertosPuntos", 3);
        setValue("quitaPun", 1);
        setValue("MaxIntentos", 3);
        check("PanelIntentosRematar", true);
    }
    formkit::StringGrid &board() { return boardOf(*m_editor); }
    void endAt(int c, int r) { ASSERT_TRUE(setCell(*m_editor, c, r, Cell::End)); }
};

TEST_F(MoverPagesTest, PlayedPages)
{
    endAt(5, 2);
    check("HaiRepeat1", true);
    publish("straight");

    // One attempt; column 3 ("D") blocked by its button.
    setValue("MaxIntentos", 1);
    part<QAbstractButton>(mover::ColumnButton(3))->click();
    publish("obstacle");
    part<QAbstractButton>(mover::ColumnButton(3))->click();
    setValue("MaxIntentos", 3);

    ASSERT_TRUE(setCell(*m_editor, 2, 2, Cell::Obstacle));
    check("Hai_if", true);
    check("haiMover2", true);
    publish("probes");
    ASSERT_TRUE(setCell(*m_editor, 2, 2, Cell::Empty));

    check("HaiRepeat", true);
    publish("runaway");
}

TEST_F(MoverPagesTest, ToolboxInGalician)
{
    shell::ChooseLanguage(QStringLiteral("G"));
    endAt(5, 2);
    check("haiMover0", false);
    check("Hai_if1", true);
    setText("eti_f_move", "Go \"far\" \\ it's");
    check("haiMax", true);
    setValue("numMaxBlock", 7);
    publish("toolbox");
    shell::ChooseLanguage(QStringLiteral("I"));
}

TEST_F(MoverPagesTest, PackagesUnpacked)
{
    endAt(5, 2);
    check("HaiRepeat1", true);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");

    // A 10 second limit that starts at the start button.
    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    check("EComenzar", true);
    setText("EtiquetaComenzar", "Start");
    publishPackage("moodle", Pages + "timed.zip");
    unpack(Pages + "timed.zip", Pages + "lms/timed/pluginfile/8/mod_plexon/content/");
}

// The geometry's workspace: its blocks' controls with their design values,
// the angle list turned, the library beside it.
TEST_F(MoverPagesTest, GeometryWorkspace)
{
    formkit::Form form(QStringLiteral("geometryBlocks"));
    using formkit::Kind;
    const shell::ControlRow tabs[] = {{"PageControl2", Kind::Other},
                                      {"Movemento", Kind::TabSheet, "PageControl2"},
                                      {"TabSheet2", Kind::TabSheet, "PageControl2"}};
    shell::BuildControls(form, tabs);
    shell::BuildControls(form, blockly::GeometryVariant().blockRows);
    form.find<QCheckBox>(QStringLiteral("haiMover2"))->setChecked(true);
    form.find<QLineEdit>(QStringLiteral("eti_grados"))->setText(QStringLiteral("15, 30"));
    form.find<QLineEdit>(QStringLiteral("eti_dereita"))->setText(QStringLiteral("Right"));
    form.find<QLineEdit>(QStringLiteral("eti_esquerda"))->setText(QStringLiteral("Left"));
    const QString folder = Pages + QStringLiteral("geometry");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/blocks/js")));
    shell::CopyFolderContents(shell::ProgramFolder + QStringLiteral("Arquivos/blockly/blockly"),
                              folder);
    blockly::WriteBlocklyWorkspace(form, blockly::GeometryVariant(), folder + QStringLiteral("/blocks/"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/blockly/msg/js/en.js")));
}

// A new user's board: the end at "H8" behind 12 obstacles, so that the path
// from "B3" turns twice (down at the wall of column "E", then right above
// "D9" with "C8" blocked); saved, reopened unchanged and published.
TEST_F(MoverPagesTest, ANewUsersBoardSavedReopenedAndPublished)
{
    endAt(7, 7);
    for (int r = 0; r < 6; ++r)
        ASSERT_TRUE(setCell(*m_editor, 4, r, Cell::Obstacle));
    for (int c = 5; c < 9; ++c)
        ASSERT_TRUE(setCell(*m_editor, c, 5, Cell::Obstacle));
    ASSERT_TRUE(setCell(*m_editor, 3, 8, Cell::Obstacle));
    ASSERT_TRUE(setCell(*m_editor, 2, 7, Cell::Obstacle));
    check("HaiRepeat1", true);
    check("Hai_if1", true);
    check("haiMover2", true);
    const QStringList rows = rowsOf(*m_editor);
    ASSERT_EQ(rows.join("").count('X'), 12);
    publish("tour");
    const std::map<QString, QByteArray> before = filesBelow(Pages + "tour/");
    const QString project = m_outside.path() + "/tour.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    mover::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    EXPECT_EQ(rowsOf(*m_editor), rows);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    scriptedDialogs().answerYes();
    publish("tour");
    EXPECT_TRUE(filesBelow(Pages + "tour/") == before);
}

} // namespace
