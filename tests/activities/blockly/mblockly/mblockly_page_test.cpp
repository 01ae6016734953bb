// The free page's folder as the generator writes it: the toolbox the author
// put together, the refused empty toolbox, the libraries and the one message
// file, the workspace options, the sizes, the statement's sound and the
// preview's name.

#include "mblockly_fixture.h"
#include "shell/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>

using namespace mblocklyTest;
using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// Fills the free page's editor, publishes it and compares the files written with exact text. The
// tests tick boxes and set values by control name, publish under a name that becomes the folder's,
// then read the files back from there. The toolbox is looked for in the page itself, the workspace
// options in its script and the sizes in its stylesheet. Error texts come from the scripted
// dialogs and the preview's address from the recording browser.
class MBlocklyPageTest : public MBlocklyFixture
{};

TEST_F(MBlocklyPageTest, AToolboxWithoutACategoryIsRefused)
{
    // Blocks ticked, no category: still nothing to offer.
    tick("t11");
    EXPECT_FALSE(publish("empty"));
    // The whole list is compared, so a second error message fails as surely as a missing one.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("SenContido")});
    EXPECT_TRUE(part<QWidget>("Chivato")->isVisible());
    // A refused page may leave nothing behind, not even an empty folder.
    EXPECT_FALSE(QFileInfo::exists(folderOf("empty")));
}

TEST_F(MBlocklyPageTest, TheToolboxHoldsTheTickedCategoriesInOrderWithTheirNamesEscaped)
{
    // The ticking order differs from the order expected: haiVariables is ticked first and written
    // last, and t11 before t1 although the print block follows the text block.
    for (const char *box : {"haiVariables", "haiTexto", "t11", "t1", "haiList", "haiFuncions", "m2"})
        tick(box);
    // The name ends up inside a quoted attribute, so the quotes need escaping as well as the angle
    // brackets. The ampersand must be escaped before the others, or their own entities would be
    // escaped again.
    setText("Eti_text", "Texto <&\"x\">");
    setText("Eti_variables", "Vars");
    ASSERT_TRUE(publish("toolbox"));
    const QString page = read("toolbox", "toolbox.htm");
    const int open = page.indexOf("<xml id=\"toolbox\" style=\"display: none\">\n");
    const int close = page.indexOf("</xml>");
    ASSERT_GE(open, 0);
    // The cut starts at the opening tag, and section drops that first line. The newline before the
    // closing tag stays, which is why the expected text ends with one.
    const QString toolbox = page.mid(open, close - open).section('\n', 1);
    EXPECT_EQ(toolbox,
              "<category name=\"Texto &lt;&amp;&quot;x&quot;&gt;\" colour=\"160\">\n"
              "<block type=\"text\"></block>\n"
              "<block type=\"text_print\"><value name=\"TEXT\"><shadow type=\"text\"><field "
              "name=\"TEXT\">abc</field></shadow></value></block>\n"
              "</category>\n"
              // Ticked without blocks: written empty. The math block without its category: left out.
              "<category name=\"Lists\" colour=\"260\">\n"
              "</category>\n"
              "<category name=\"Functions\" colour=\"290\" custom=\"PROCEDURE\"></category>\n"
              "<category name=\"Vars\" colour=\"330\" custom=\"VARIABLE\"></category>\n");
}

TEST_F(MBlocklyPageTest, APublishedFolderHoldsThePageItsLibrariesAndOneMessageFile)
{
    tick("haiTexto");
    statement("Print a word");
    setText("EditTitulo", "Free <page>");
    const QString sound = file("bell.ogg", "ogg bytes");
    // The answer has to be waiting before the click below, which asks for the sound file.
    scriptedDialogs().answerFile(sound, "AbreOgg");
    part<QAbstractButton>("ImaxenVEscolle6")->click();
    ASSERT_TRUE(publish("free"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    const QString installed = shell::ProgramFolder + "Arquivos/";
    // Published path on the left, its source under the installed Arquivos folder on the right; the
    // names may differ, as jquery.js does. A null source means that the file only has to hold
    // something.
    const std::pair<const char *, const char *> copies[] = {
        {"plexonFiles/js/jquery.js", "jquery_3/jquery-3.6.1.min.js"},
        {"plexonFiles/js/jquery.ui.touch-punch.min.js", "jqueryUITouchPunch/jquery.ui.touch-punch.min.js"},
        {"plexonFiles/css/normalize.css", "normalize/normalize.css"},
        {"blockly/blockly_compressed.js", "blockly/blockly/blockly_compressed.js"},
        {"free_resources/media/bell.ogg", nullptr}};
    for (const auto &[published, source] : copies) {
        const QByteArray bytes = testsupport::readAll(folderOf("free") + published);
        // Checked apart from the comparison, because two empty files would also compare equal.
        EXPECT_FALSE(bytes.isEmpty()) << published;
        if (source) {
            EXPECT_EQ(bytes, testsupport::readAll(installed + source)) << published;
        }
    }
    // plexonScorm.js is copied with the rest even though the page must not link it, as checked
    // further down.
    for (const char *script : {"plexonMBlocklyCFG.js", "plexonMBlockly.js", "plexonCanvasDraw.js",
                               "plexonTab.js", "plexonPosts.js", "plexonScorm.js"})
        EXPECT_TRUE(QFileInfo::exists(folderOf("free") + "free_resources/js/" + script)) << script;
    // English interface: only its message file is left, and the page loads it.
    EXPECT_EQ(QDir(folderOf("free") + "blockly/msg/js").entryList(QDir::Files), QStringList{"en.js"});
    const QString page = read("free", "free.htm");
    EXPECT_TRUE(page.contains("<script src=\"blockly/msg/js/en.js\"></script>"));
    EXPECT_TRUE(page.contains("<title>Free &lt;page&gt;</title>"));
    EXPECT_TRUE(page.contains("<source src=\"free_resources/media/bell.ogg\" type=\"audio/ogg\">"));
    EXPECT_FALSE(page.contains("plexonScorm.js")) << "the SCORM script is not linked";
    // Sections count from zero, so the marker has to be the page's third line.
    EXPECT_EQ(page.section('\n', 2, 2), "<!--PlexonMBlockly-->");
    // The resources folder takes the page's name: "free" gives free_resources, and "options0" in
    // the next test gives options0_resources.
    const QString script = read("free", "free_resources/js/plexonMBlockly.js");
    EXPECT_TRUE(script.contains("var isPlayEnu=false;"));
    EXPECT_TRUE(script.contains("function loadPage(){}"));
    EXPECT_TRUE(read("free", "free_resources/js/plexonMBlocklyCFG.js").contains("var typeGame=0;"));
    EXPECT_FALSE(read("free", "free_resources/js/plexonTab.js").contains("function printJustify"))
        << "the canvas helpers have their own file";
}

TEST_F(MBlocklyPageTest, OptionsAndSizesReachTheWorkspaceAndTheStylesheet)
{
    // One editor state and the texts it must produce. The set functions reach the editor through
    // the fixture when they are called, so they act on the one made for their own case.
    struct Case
    {
        const char *what;
        std::function<void()> set;
        QString options; // in Blockly.inject's call, after the toolbox
        QString width;   // the workspace's width rule
    };
    // Sound is written only when it is off: an untouched editor gives sounds:false, while ticking
    // haiSon leaves the option out.
    const Case cases[] = {
        {"nothing chosen: sounds off", [] {}, ",sounds:false", "width: calc(100% - 100px);height:350px;}"},
        {"snap without the grid writes no grid",
         [this] {
             check("autoaxustar", true);
             check("haiSon", true);
             setValue("ta_ancho", 640); // the page width still rules
         },
         "", "width: calc(100% - 100px);height:350px;}"},
        {"grid, zoom, limit, fixed width",
         [this] {
             // With autoaxustar unticked the grid is written with snap:false.
             check("haiGrid", true);
             setValue("spacing", 40);
             check("haiZoom", true);
             check("haiMax", true);
             setValue("numMaxBlock", 9);
             // This choice brings the pixel sizes into force: 640 reaches the width rule here,
             // while the same 640 in the case before left the calculated width.
             part<QRadioButton>("altoPX")->setChecked(true);
             setValue("ta_ancho", 640);
             setValue("altoVal", 420);
         },
         ",grid:{spacing:40,length:5,colour:\"#C0C0C0\",snap:false},zoom:{controls:true,wheel:"
         "false,startScale:1.0,maxScale:3,minScale:0.3,scaleSpeed: 1.2},sounds:false,maxBlocks:9",
         "width:640px;height:420px;}"},
    };
    int k = 0;
    for (const Case &c : cases) {
        // A new editor for each case keeps earlier ticks out; it has to be shown and given the
        // output folder again.
        newEditor();
        m_editor->show();
        prepare(m_output);
        // One category is the least that a page needs, or publishing would be refused as in the
        // first test.
        check("haiLogic", true);
        c.set();
        const QString name = QStringLiteral("options%1").arg(k++);
        ASSERT_TRUE(publish(name)) << c.what;
        // The options are matched between the toolbox and the media entry, so an unexpected option
        // fails even where the expected text is empty.
        EXPECT_TRUE(read(name, name + "_resources/js/plexonMBlockly.js")
                        .contains("{toolbox: document.getElementById(\"toolbox\")" + c.options +
                                  ",media:\"blockly/media/\"});"))
            << c.what;
        EXPECT_TRUE(read(name, name + "_resources/css/plexonMBlockly.css").contains(c.width))
            << c.what;
    }
}

TEST_F(MBlocklyPageTest, APreviewIsInUnirWithTheTimeAndOpensInTheBrowser)
{
    // A category without blocks is enough to publish, unlike blocks without a category.
    tick("haiMath");
    ASSERT_TRUE(mblockly::GeneratePages(*m_editor, shell::PublishMode::Preview));
    // An assertion, since first() below needs a list that is not empty.
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    const QString opened = testsupport::recordingBrowser().opened().first().toLocalFile();
    // The back reference makes the folder and the page share the same fourteen digits; two
    // different stamps would not match.
    static const QRegularExpression name("/Temp/(inUnir\\d{14})/\\1\\.htm$");
    EXPECT_TRUE(name.match(opened).hasMatch()) << qPrintable(opened);
    EXPECT_TRUE(QFileInfo::exists(opened));
}

} // namespace
