// What the movement generator writes from the editor: the workspace page's
// options and toolbox, the blocks' texts, the message file it keeps, the board
// drawn and declared, the stylesheet's sizes, and the activities it refuses.
// Playing the pages is the browser tests' part (tests/web/blockly).

#include "activities/blockly/common/blockly_workspace.h"
#include "blockly_mover_fixture.h"
#include "formkit/widgets.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QDir>
#include <QSpinBox>

using namespace moverTest;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace blockly = activities::blockly;

namespace {

// The folder the tests publish into, emptied by each test's start.
QString siteFolder()
{
    // Static, so that each call gives the same path and the folder lasts until the program ends; a
    // plain local would delete it on return.
    static QTemporaryDir folder;
    return folder.path() + "/site/";
}

// Gives the base class the movement generator and the target folder, so that a test only names the
// page to publish. The helpers read the workspace, which has its own page and scripts in the
// blocks folder, apart from the activity's page and resources.
class MoverPageTest : public testsupport::PagesFixture
{
protected:
    MoverPageTest()
        : PagesFixture("BLOCKLY_MOVER", siteFolder(), &mover::GeneratePages, "Go")
    {}
    void SetUp() override
    {
        // The base set-up has to come first, because the editor shown next belongs to it.
        PagesFixture::SetUp();
        m_editor->show();
    }
    QString workspace(const QString &name)
    {
        return QString::fromUtf8(testsupport::readAll(m_pages + name + "/blocks/blockly.html"));
    }
    QString blocksFile(const QString &name, const char *file)
    {
        return QString::fromUtf8(testsupport::readAll(m_pages + name + "/blocks/js/" + file));
    }
};

TEST_F(MoverPageTest, TheWorkspaceOptionsFollowTheTicks)
{
    struct Case
    {
        QStringList ticked;
        QString options;
    };
    // The order of the options is fixed, whatever the order of the ticks: grid, zoom, sounds,
    // maxBlocks. The spacing of 20 and the limit of 5 are the editor's own values, which this test
    // never sets.
    const Case cases[] = {
        {{}, ",sounds:false"},
        {{"haiSon"}, ""},
        {{"haiGrid", "autoaxustar"}, ",grid:{spacing:20,length:5,colour:\"#C0C0C0\",snap:true},sounds:false"},
        {{"haiZoom", "haiSon", "haiMax"},
         ",zoom:{controls:true,wheel:false,startScale:1.0,maxScale:3,minScale:0.3,scaleSpeed: 1.2},maxBlocks:5"},
    };
    for (const Case &test : cases) {
        // The editor is shared by the cases, so each box is set both ways; a box that a case does
        // not list is cleared.
        for (const char *box : {"haiSon", "haiGrid", "autoaxustar", "haiZoom", "haiMax"})
            check(box, test.ticked.contains(QLatin1String(box)));
        EXPECT_EQ(blockly::InjectOptions(*m_editor), test.options) << qPrintable(test.ticked.join(' '));
    }
    // The last case's ticks are still in force, hence zoom and a limit without a sounds entry. The
    // media path climbs one level because the workspace page lies in the blocks folder.
    publish("options");
    EXPECT_TRUE(workspace("options").contains(
        "{toolbox: document.getElementById(\"toolbox\"),zoom:{controls:true,wheel:false,startScale:1.0,"
        "maxScale:3,minScale:0.3,scaleSpeed: 1.2},maxBlocks:5,media:\"../blockly/media/\"}"));
}

TEST_F(MoverPageTest, TheToolboxOffersTheTickedBlocksInTheirCategories)
{
    struct Case
    {
        QStringList ticked;
        QStringList toolbox;
    };
    const QString moves = "<category name=\"&#127939;\">";
    const QString loops = "<category name=\"&#8634;\">";
    const QString ifs = "<category name=\"&#8624;&#8593;&#8625;\">";
    const QString end = "</category>";
    // A category after the first appears only when one of its own blocks is ticked: HaiRepeat1
    // alone brings the loops and no ifs, and Hai_if1 opens the ifs without Hai_if.
    const Case cases[] = {
        {{"haiMover0", "haiMover1", "haiMover2"},
         {moves, "<block type=\"f_avanza\"></block>", "<block type=\"f_move\"></block>",
          "<block type=\"f_xira\"></block>", end}},
        // The first category stays, empty; a loop category with the end's loop alone.
        {{"HaiRepeat1"}, {moves, end, loops, "<block type=\"f_mentres\"></block>", end}},
        {{"HaiRepeat", "Hai_if1"},
         {moves, end, loops,
          "<block type=\"controls_repeat_ext\"><value name=\"TIMES\"><block type=\"math_number\">"
          "<field name=\"NUM\">5</field></block></value></block>",
          end, ifs, "<block type=\"f_hai_cElse\"></block>", end}},
    };
    for (const Case &test : cases) {
        for (const char *box : {"haiMover0", "haiMover1", "haiMover2", "HaiRepeat", "HaiRepeat1",
                                "Hai_if", "Hai_if1"})
            check(box, test.ticked.contains(QLatin1String(box)));
        EXPECT_EQ(blockly::ToolboxLines(*m_editor, blockly::MoverVariant()), test.toolbox)
            << qPrintable(test.ticked.join(' '));
    }
}

TEST_F(MoverPageTest, BlockTextsReachTheScriptEscapedAndOnlyTheLanguagesMessagesStay)
{
    // Chosen before publishing, since the language decides which message file is kept and loaded.
    shell::ChooseLanguage(QStringLiteral("B"));
    // The label goes into a quoted script string, so quotes, apostrophe and backslash each gain a
    // backslash. The slash of the closing script tag gets one too, which keeps the text from
    // reading as the end of a script.
    setText("eti_f_move", "Go \"far\" \\ it's</script>");
    check("Hai_if", true);
    // A raw line break would cut a quoted script string short; it has to arrive as a backslash and
    // an n.
    setText("eti_fronte1", "a\nb");
    publish("texts");
    const QString blocks = blocksFile("texts", "blocks.js");
    EXPECT_TRUE(blocks.contains("appendField(\"Go \\\"far\\\" \\\\ it\\'s<\\/script>\")")) << qPrintable(blocks);
    EXPECT_TRUE(blocks.contains("[[\"a\\nb\", \"FR\"]"));
    // The generators of the offered blocks only, in the table's order.
    const QString code = blocksFile("texts", "javascript.js");
    EXPECT_LT(code.indexOf("Blockly.JavaScript['f_avanza']"), code.indexOf("Blockly.JavaScript['f_hai_c']"));
    // HaiRepeat1 was not ticked, so its block may have no generator here.
    EXPECT_FALSE(code.contains("f_mentres"));
    EXPECT_TRUE(workspace("texts").contains("<script src=\"../blockly/msg/js/pt-br.js\"></script>"));
    EXPECT_EQ(QDir(m_pages + "texts/blockly/msg/js").entryList(QDir::Files), QStringList{"pt-br.js"});
    // The other languages are removed from the published copy only; the installation must still
    // hold its ten files for the next page.
    EXPECT_EQ(QDir(shell::ProgramFolder + "Arquivos/blockly/blockly/msg/js").entryList(QDir::Files).size(), 10);
    EXPECT_TRUE(QFile::exists(m_pages + "texts/blocks/ima/fin.jpg"));
    EXPECT_TRUE(QFile::exists(m_pages + "texts/blockly/media/sprites.png"));
    // The language belongs to the shell and not to the editor, so it is put back for later tests.
    // The checks above are EXPECTs, which carry on after a failure and so still reach this line.
    shell::ChooseLanguage(QStringLiteral("I"));

    // Letters and files are not one to one: C, S, T and E share es.js.
    const std::pair<const char *, const char *> files[] = {
        {"C", "es.js"}, {"S", "es.js"}, {"T", "es.js"}, {"E", "es.js"}, {"G", "gl.js"},
        {"B", "pt-br.js"}, {"P", "pt.js"}, {"U", "ro.js"}, {"I", "en.js"}};
    for (const auto &[letter, file] : files)
        EXPECT_EQ(blockly::MessageFileFor(letter), file) << letter;
}

TEST_F(MoverPageTest, TheBoardIsDrawnAndDeclaredAsTheAuthorLaidIt)
{
    ASSERT_TRUE(setCell(*m_editor, 4, 6, Cell::End));
    ASSERT_TRUE(setCell(*m_editor, 2, 2, Cell::Obstacle));
    part<QRadioButton>("D2")->setChecked(true);
    part<QRadioButton>("RB2")->setChecked(true);
    struct Case
    {
        // The editor holds the line width as a whole number of tenths: 25 is written as 2.5, and 2
        // as 0.2 with its leading zero.
        int tenths;
        const char *width;
    };
    for (const Case &test : {Case{2, "0.2"}, Case{25, "2.5"}, Case{99, "9.9"}}) {
        setValue("anchoLinea", test.tenths);
        const QString name = QStringLiteral("board%1").arg(test.tenths);
        publish(name);
        const QString html = page(name);
        EXPECT_TRUE(html.contains(QStringLiteral("stroke-width:%1;").arg(test.width))) << test.tenths;
    }
    // The loop's last page, with a width of 99 tenths, serves all the checks that follow.
    const QString html = page("board99");
    EXPECT_TRUE(html.contains("width=\"300px\" height=\"300px\" viewBox=\"0 0 100 100\""));
    // The id joins the column's letter and the row counted from one, so the obstacle at column 2,
    // row 2 is "C3".
    EXPECT_TRUE(html.contains("fill:#FF8000;fill-opacity:1;fill-rule:evenodd;stroke:#808080;"
                              "stroke-width:9.9;stroke-linecap:round;stroke-linejoin:round;"
                              "stroke-miterlimit:4;stroke-dasharray:8,8 !important;"
                              "stroke-dashoffset:0;stroke-opacity:1\"\nid=\"C3\""));
    // One obstacle was set, so its colour may fill one cell only.
    EXPECT_EQ(html.count("fill:#FF8000;"), 1);
    EXPECT_FALSE(html.contains("infoMenu"));
    const QString settings = resource("board99", "js/plexonBlockly_MoverCFG.js");
    EXPECT_TRUE(settings.contains("successesMax=1;"));
    EXPECT_TRUE(settings.contains("var fActi=\"\";") || settings.contains("fActi=\"\";"));
    // Columns are written counted from zero and rows from one: the start at column 1, row 2 gives
    // posX=1 and posY=3, and the end at column 4, row 6 gives 4 and 7. The block must close the
    // file, final newline included.
    EXPECT_TRUE(settings.endsWith(
        "var posX=1; var posY=3;var pos0X=1; var pos0Y=3;var posObX=4; posObY=7;"
        "var dire=2;var dire0=2;var col=[\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\",\"J\"];"
        "var datamove=[];var E=0;var D=1;var godraw=true;var px=-1; var py=-1; dirv=0;\n"));
    // A returning learner's status clears the start button over its animation, which is left running.
    const QString scorm = resource("board99", "js/plexonScorm.js");
    EXPECT_TRUE(scorm.contains("$('#plexonActCanvas').off('mousedown');"));
    EXPECT_FALSE(scorm.contains("clearInterval(interval)"));
    const QString css = resource("board99", "css/plexonBlockly_Mover.css");
    EXPECT_TRUE(css.contains("#blockly{height: 305px;"));
    EXPECT_TRUE(css.contains("#blockly_editor{width: calc(100% - 460px);"));
    // The height of 420 counts once altoPX is ticked; before that the sheet had 305px.
    part<QRadioButton>("altoPX")->setChecked(true);
    setValue("ta_alto", 420);
    publish("board");
    EXPECT_TRUE(resource("board", "css/plexonBlockly_Mover.css").contains("#blockly{height: 420px;"));
}

TEST_F(MoverPageTest, AnActivityThatCannotBePlayedIsRefusedAndNothingIsWritten)
{
    // One way to spoil a playable activity, and the control that the warning frame must then
    // surround.
    struct Case
    {
        const char *what;
        std::function<void()> spoil;
        const char *flagged;
    };
    // A start put on the end cell leaves the board without an end. The second end is written
    // straight into the grid, because the cell dialog keeps a single one. Turning alone does not
    // count as moving, so clearing haiMover0 and haiMover1 is enough.
    const Case cases[] = {
        {"start on the end cell", [&] { ASSERT_TRUE(setCell(*m_editor, 8, 9, Cell::Start)); }, "tablaDatos"},
        {"two ends", [&] { boardOf(*m_editor).setCell(0, 0, mover::EndCell); }, "tablaDatos"},
        {"no block that moves", [&] { check("haiMover0", false); check("haiMover1", false); }, "haiMover1"},
        {"a pass score with a letter", [&] { setText("SCORMB_puntuacion", "1a"); }, "SCORMB_puntuacion"},
    };
    for (const Case &test : cases) {
        newEditor();
        m_editor->show();
        prepare();
        test.spoil();
        // Spoiling may itself have gone through a dialog; clearing here makes the single error
        // counted below the generator's own.
        scriptedDialogs().clearAsked();
        EXPECT_FALSE(published("refused")) << test.what;
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1) << test.what;
        EXPECT_FALSE(QFileInfo::exists(m_pages + "refused")) << test.what;
        auto *frame = part<formkit::Shape>("Chivato");
        const QWidget *field = part<QWidget>(test.flagged);
        EXPECT_TRUE(frame->isVisibleTo(m_editor)) << test.what;
        // The frame's geometry is in its parent's coordinates, so a point just inside the field is
        // mapped there first. mapTo needs that parent to be an ancestor of the field.
        EXPECT_TRUE(frame->geometry().contains(field->mapTo(frame->parentWidget(), QPoint(1, 1))))
            << test.what;
    }
}

TEST_F(MoverPageTest, OnlyCommaSeparatedNumbersAreAngles)
{
    // Spaces around a number and decimals are accepted, and so is an empty list.
    for (const char *good : {"15, 30, 45, 60, 90", "45", "15,30", " 7.5 , 90", ""})
        EXPECT_TRUE(blockly::ValidAngleList(good)) << good;
    // An empty item is refused although an empty list is not: "15,,30" has one in the middle and
    // "15, " one at the end. A sign or a degree mark also spoils the list.
    for (const char *bad : {"30°", "abc", "15,,30", "15, ", "-5"})
        EXPECT_FALSE(blockly::ValidAngleList(bad)) << bad;
}

} // namespace
