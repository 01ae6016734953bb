// The web space's generation settings and menu script: where each mode
// writes (site names that could leave the publish folder refused), and the
// script's menus, dialogs, graphic menus, report button and fits as they
// follow the editor.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/multimedia_publish.h"
#include "shell/globals.h"
#include "support/editor_fixture.h"
#include "support/node_run.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace webspace::ewmenu;
using webspace::TEWmenuW;

// Checks the generated menu script as text: tests set the editor's widgets and grid cells, ask for
// the script again and look for the fragments that should appear or be gone. The script is built
// from the editor's state at the moment of the call, so text taken earlier does not follow a later
// change. One test hands the script to Node for a syntax check and another writes it to disk. Site
// names, the folder of each mode and the swap of a new site for an old one are tested beside it.
class EwmenuScriptTest : public testsupport::EditorFixture
{
protected:
    EwmenuScriptTest()
        : EditorFixture(QStringLiteral("EWMENU"))
    {}

    TEWmenuW &editor() { return editorAs<TEWmenuW>(); }
    // Adds a top-level entry after the selected one, even when that one has children: with A
    // selected, D lands behind A's children.
    void add(const QString &label)
    {
        setText("MenuTexto", label);
        editor().SpeedButton2Click();
    }
    // Adds below the current entry, so a test selects the parent again before each child.
    void addChild(const QString &label)
    {
        setText("SubMenuTexto", label);
        editor().SpeedButton1Click();
    }
    // The handler is called by hand because a selection made from code raises no click. Labels
    // have to be unique in the tree.
    void select(const QString &label)
    {
        const auto found = editor().Arbol()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        editor().Arbol()->setCurrentItem(found.first());
        editor().ArbolClick();
    }
    void radio(const char *name) { part<QRadioButton>(name)->setChecked(true); }
    // Lines are joined with line feeds, so an expected fragment may span several lines. The number
    // is the height of the drop-down icon, which only the stack's positions are tested with.
    QString script(const QString &mode = QStringLiteral("publica"), int dropDown = 0)
    {
        return MenuScriptLines(editor(), mode, dropDown).join('\n');
    }
};

// An empty result means the name is refused. Blank initials fall back to menus, and outer spaces
// are dropped before inner ones turn into underscores.
TEST(EwmenuSiteName, InitialsBecomeASiteNameThatStaysInThePublishFolder)
{
    const struct
    {
        const char *initials;
        const char *name;
    } cases[] = {
        {"", "menus"},          {"   ", "menus"},  {" Aula 3 ", "Aula_3"},
        {"O'Neil", "O_Neil"},   {"Español", "Espa__ol"}, {"..", ""},
        {" . ", ""},            {"../up", ""},     {"a\\b/c", "a_b_c"},
    };
    // The ñ gives two underscores because it takes two bytes in UTF-8. Slashes inside a name
    // become underscores, yet "../up" is refused outright instead of being turned into a usable
    // name.
    for (const auto &c : cases)
        EXPECT_EQ(PublishedSiteName(QString::fromUtf8(c.initials)), QString::fromUtf8(c.name)) << c.initials;
}

TEST(EwmenuSiteSwap, ANewSiteReplacesTheOldOneWhole)
{
    QTemporaryDir parent;
    const QString site = parent.path() + "/Aula";
    // Makes the parent folders and an empty file; only the names matter to this test.
    const auto write = [](const QString &path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    write(site + "/old.htm");
    write(site + "/resources/old/page.htm");
    const QString staged = StagingFolder(site);
    // The new site is prepared next to the old one, not inside it, so moving the old folder away
    // cannot take the new one along.
    EXPECT_EQ(QFileInfo(staged).path(), parent.path());
    write(staged + "/Aula.htm");
    // The folder is replaced, not merged: the old page and the nested resources folder both have
    // to disappear. The listing further down includes hidden names, so a set-aside copy starting
    // with a dot would be noticed.
    ASSERT_NO_THROW(pagekit::SwapInFolder(staged, site, SiteAside(site)));
    EXPECT_TRUE(QFileInfo::exists(site + "/Aula.htm"));
    EXPECT_FALSE(QFileInfo::exists(site + "/old.htm"));
    EXPECT_FALSE(QFileInfo::exists(site + "/resources"));
    // Nothing is left beside the site.
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Aula"});
    // A staged site that is missing leaves the old one where it was.
    EXPECT_THROW(pagekit::SwapInFolder(parent.path() + "/.missing", site, SiteAside(site)), formkit::Error);
    // This page came from the successful swap above, so finding it shows that the failed call left
    // the current site in place.
    EXPECT_TRUE(QFileInfo::exists(site + "/Aula.htm"));
}

TEST_F(EwmenuScriptTest, EachModeSettlesItsFolderAndPageFile)
{
    // A fixed moment makes the preview name predictable: 4 March 2026 at 05:06:07 becomes
    // 04032026050607, day first.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    // The server folder is a global setting. It is emptied for the cases below and put back on the
    // last line, so that later tests find it unchanged.
    const QString savedServer = shell::ServerFolder;
    shell::ServerFolder.clear();

    SiteTarget preview = SettleSite(editor(), "index", {}, when);
    EXPECT_EQ(preview.name, "inMenus04032026050607");
    EXPECT_EQ(preview.folder, shell::ProgramFolder + "Temp/inMenus04032026050607");
    EXPECT_EQ(preview.pageFile, "index.htm");
    EXPECT_FALSE(preview.serverPreview);
    // A server page anywhere in the tree grid needs the web server.
    editor().datos()->setCell(KindColumn, 7, "5");
    EXPECT_TRUE(SettleSite(editor(), "index", {}, when).serverPreview);
    editor().datos()->setCell(KindColumn, 7, "");

    // The name comes from the chosen zip file, with its space replaced, but the site is built in
    // the program's Temp folder and not beside the zip.
    const SiteTarget moodle = SettleSite(editor(), "moodle", "/tmp/out/Mi sitio.zip", when);
    EXPECT_EQ(moodle.name, "Mi_sitio");
    EXPECT_EQ(moodle.folder, shell::ProgramFolder + "Temp/Mi_sitio");
    EXPECT_EQ(moodle.pageFile, "Mi_sitio.htm");

    // Without a publish folder, or with initials that climb out, nothing is settled.
    setText("Iniciais", "Aula");
    // An empty folder is the sign that nothing was settled, so callers have to test for it before
    // writing.
    EXPECT_TRUE(SettleSite(editor(), "publica", {}, when).folder.isEmpty());
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText("/srv/pub/");
    // The publish folder already ends in a slash, and the result must not double it.
    for (const char *mode : {"publica", "scorm"}) {
        const SiteTarget site = SettleSite(editor(), mode, {}, when);
        EXPECT_EQ(site.folder, "/srv/pub/Aula") << mode;
        EXPECT_EQ(site.pageFile, "Aula.htm") << mode;
    }
    // The publish folder is still set here, so it is the refused name alone that leaves the target
    // empty.
    setText("Iniciais", "..");
    EXPECT_TRUE(SettleSite(editor(), "publica", {}, when).folder.isEmpty());
    shell::ServerFolder = savedServer;
}

// The number in each flat id counts every entry depth first, children included. D is therefore 3
// although it is the second top-level entry, and a loop over top-level entries alone would number
// it wrongly.
TEST_F(EwmenuScriptTest, OnlyEntriesWithChildrenBecomeDropDownMenus)
{
    check("AmosaMenu", true);
    // Depth-first positions: A0 B1 C2 D3 E4 F5 G6 H7 I8.
    add("A");
    select("A");
    addChild("B");
    select("A");
    addChild("C");
    select("A");
    add("D");
    select("D");
    addChild("E");
    select("D");
    addChild("F");
    select("D");
    addChild("G");
    select("D");
    add("H");
    select("H");
    addChild("I");
    ASSERT_EQ(TEWmenuW::ItemCount(*editor().Arbol()), 9);
    // The text is searched for a menu call on all nine positions, so a menu given to a childless
    // entry would appear in the list as well.
    const QString text = script();
    QStringList menus;
    for (int i = 0; i < 9; ++i)
        if (text.contains(QStringLiteral("$(\"#flat%1\").menu({").arg(i)))
            menus << QString::number(i);
    EXPECT_EQ(menus.join(','), "0,3,7");
    EXPECT_TRUE(text.contains("       content: $(\"#flat3\").next().html(),"));

    // With the tree menu hidden the zoom and full-screen buttons stay.
    check("AmosaMenu", false);
    const QString bare = script();
    EXPECT_FALSE(bare.contains(".menu({"));
    EXPECT_TRUE(bare.contains("$(\"#plus\").on(\"click touchstart\", function () {n+=0.1;"));
    EXPECT_TRUE(bare.contains("$(\"#equal\").on(\"click touchstart\", function () {n=1;"));
    EXPECT_TRUE(bare.contains("$(\"#minus\").on(\"click touchstart\", function () {n-=0.1;"));
    EXPECT_TRUE(bare.contains("function toggleFullScreen() {"));
}

TEST_F(EwmenuScriptTest, DialogBlocksFollowTheDialogTargetOfEitherShownGrid)
{
    // Without any dialog target the opening function is left out too, not just the dialog blocks.
    EXPECT_FALSE(script().contains("abreDialog"));
    formkit::StringGrid &tree = *editor().datos();
    // Row 12 gives the id dialog12 and graphic row 2 gives dialogG2; the extra letter keeps equal
    // row numbers of the two grids apart. The sizes differ so that a mix-up between the grids
    // would show.
    tree.setCell(TargetColumn, 12, "3");
    tree.setCell(WidthColumn, 12, "600");
    tree.setCell(HeightColumn, 12, "400");
    editor().DatosMenuG()->setCell(GTarget, 2, "3");
    editor().DatosMenuG()->setCell(GWidth, 2, "300");
    editor().DatosMenuG()->setCell(GHeight, 2, "200");
    // A hidden graphic menu's rows make no dialog.
    check("AmosaMenuG", false);
    EXPECT_FALSE(script().contains("dialogG2"));
    check("AmosaMenuG", true);
    const QString text = script();
    EXPECT_TRUE(text.contains("  var dialog12=$(\"#dialog12\").dialog({\n     autoOpen: false,\n"
                              "     width: 600,\n     height: 400\n  });\n});"));
    EXPECT_TRUE(text.contains("  var dialogG2=$(\"#dialogG2\").dialog({\n     autoOpen: false,\n"
                              "     width: 300,\n     height: 200\n"));
    EXPECT_TRUE(text.contains("function abreDialog(ide){"));
    // The tree's dialogs come before those of the graphic menu.
    EXPECT_LT(text.indexOf("dialog12"), text.indexOf("dialogG2"));
}

TEST_F(EwmenuScriptTest, GraphicMenusFollowTheirFormAndCorner)
{
    check("AmosaMenuG", true);
    setValue("anchoThumb", 50);
    setValue("altoThumb", 50);
    // Two labelled rows make two items, counted from 0, which is why the checks below expect b1
    // and no b2.
    editor().DatosMenuG()->setCell(GLabel, 0, "Uno");
    editor().DatosMenuG()->setCell(GLabel, 1, "Dos");

    // A stack at the top left: the first item moves by the drop-down icon's
    // height less the item's, each further one by the item width + 10.
    choose("TipoMenuGrafico", 1);
    radio("PosicionArribaE");
    // With an icon 150 high and items of 50, the first offset is 150 - 50 = 100 and each step is
    // 50 + 10 = 60.
    QString text = script("publica", 150);
    EXPECT_TRUE(text.contains("var vertical = 100;var horizontal = 0;"));
    EXPECT_TRUE(text.contains("\tvertical = vertical +60;"));
    EXPECT_TRUE(text.contains("\t$(this).animate({bottom: \"-\" + vertical + \"px\", left: horizontal + \"px\"}, openspeed);"));
    EXPECT_TRUE(text.contains("$el.next().animate({bottom: \"-50px\", left: \"10px\"}, openspeed).addClass(\"openStack\")"));
    EXPECT_TRUE(text.contains("$(\"#b1\").on(\"touchstart\""));
    EXPECT_FALSE(text.contains("$(\"#b2\")"));

    // At the bottom right the stack rises and keeps to the right.
    radio("PosicionAbaixoD");
    // The stack is mirrored: a negative top lifts the items where a negative bottom lowered them,
    // and the offsets count from the right edge.
    text = script("publica", 150);
    EXPECT_TRUE(text.contains("$el.next().animate({top: \"-50px\", right: \"60px\"}, openspeed)"));
    EXPECT_TRUE(text.contains("$el.animate({paddingTop: \"35px\"});"));

    // The dock uses one of two plugins according to its side: jqDock at the right and Fisheye at
    // the bottom. Each case also checks that the other plugin is absent.
    choose("TipoMenuGrafico", 0);
    radio("PosicionDereita");
    text = script();
    EXPECT_TRUE(text.contains("\tvar jqDockOpts = {align: \"right\", duration: 200, labels: \"tc\", size: 50, distance: 85};"));
    EXPECT_FALSE(text.contains("Fisheye"));
    radio("PosicionAbaixo");
    text = script();
    EXPECT_TRUE(text.contains("     $(\"#dock\").Fisheye({\n     maxWidth: 55,"));
    EXPECT_TRUE(text.contains("     alignment : \"right\","));
    EXPECT_FALSE(text.contains("jqDock"));

    check("AmosaMenuG", false);
    EXPECT_FALSE(script().contains("Fisheye"));
}

// The button moves aside by a class that depends on the mouse. For PRB it stays in view within 35
// pixels of the right edge, so in a window 1000 wide it is away up to 965; for PLT it stays in
// view left of 35.
TEST_F(EwmenuScriptTest, TheReportButtonOpensTheReportOfTheMode)
{
    EXPECT_FALSE(script().contains("infoMenu"));
    radio("PRB");
    const QString moodle = script("moodle");
    // Never put out of the Tab order: a mouse away from its edge only moves it aside.
    EXPECT_FALSE(moodle.contains("#infoMenu\").hide()"));
    EXPECT_TRUE(moodle.contains("info.toggleClass(\"plxAway\", event.clientX <= $(window).width() - 35);"));
    EXPECT_TRUE(moodle.contains("window.open(\"resources/informe/informe.htm\",\"winfo\")"));
    radio("PLT");
    {
        // The folder's own check would refuse a folder that holds no users site.
        auto *users = part<formkit::DirectoryEdit>("DirectorioUsuarios");
        const QSignalBlocker quiet(users);
        users->setText("/srv/users");
    }
    // With the users site the report is a PHP page, while the Moodle mode above opens a fixed page
    // inside the site's resources.
    const QString login = script("publica");
    EXPECT_TRUE(login.contains("info.toggleClass(\"plxAway\", event.clientX >= 35);"));
    EXPECT_TRUE(login.contains("informe.php"));
}

TEST_F(EwmenuScriptTest, ResponsiveFitsOnlyForTheTickedDevices)
{
    // All six boxes are cleared first, so the result does not depend on how a new editor sets
    // them.
    for (const char *name : {"ResPC_in", "ResPC_out", "ResTablet_in", "ResTablet_out", "ResMobile_in", "ResMobile_out"})
        check(name, false);
    EXPECT_FALSE(script().contains("do_responsive"));
    check("ResPC_out", true);
    const QString text = script();
    EXPECT_TRUE(text.contains("if (deviceType==\"PC\"){do_responsivePC()}}"));
    EXPECT_FALSE(text.contains("if (deviceType==\"Mobile\")"));
    // The PC in portrait is left alone; in landscape it shrinks or grows.
    const QString pc = text.mid(text.indexOf("function do_responsivePC()"));
    EXPECT_TRUE(pc.contains("//V E R T I C A L\n} else { //H O R I Z O N T A L\n"));
    EXPECT_TRUE(pc.contains("//R E D U C I R"));
    EXPECT_TRUE(pc.contains("n=n+0.001"));
    // Tablets call the mobile fit, so a change to that function reaches both kinds of device.
    check("ResTablet_in", true);
    EXPECT_TRUE(script().contains("if (deviceType==\"Tablet\"){do_responsiveMobile()}"));
}

// Node only parses the script here and runs none of it, so the browser objects and plugins it
// names need not exist. Nearly everything optional is switched on to bring as many blocks as
// possible into one text.
TEST_F(EwmenuScriptTest, EveryFormOfTheScriptParses)
{
    for (const char *name : {"ResPC_in", "ResPC_out", "ResTablet_in", "ResTablet_out", "ResMobile_in",
                             "ResMobile_out", "AmosaMenu", "AmosaMenuG"})
        check(name, true);
    radio("PLT");
    // One dialog row is enough to bring the dialog blocks into the checked script.
    editor().datos()->setCell(TargetColumn, 3, "3");
    editor().datos()->setCell(WidthColumn, 3, "300");
    editor().datos()->setCell(HeightColumn, 3, "200");
    editor().DatosMenuG()->setCell(GLabel, 0, "Uno");
    const struct
    {
        int form;
        const char *side;
    } forms[] = {{1, "PosicionAbaixoD"}, {0, "PosicionEsquerda"}, {0, "PosicionArriba"}};
    // The same editor is reused, and only the form and side of the graphic menu change from case
    // to case.
    for (const auto &form : forms) {
        choose("TipoMenuGrafico", form.form);
        radio(form.side);
        const testsupport::NodeRun run =
            testsupport::RunNode({QStringLiteral("--check")}, script("moodle", 120).toUtf8());
        EXPECT_EQ(run.exitCode, 0) << form.side << qPrintable(run.errors);
    }
}

TEST_F(EwmenuScriptTest, TheScriptIsSavedInTheSiteAndReplacesAnEarlierOne)
{
    QTemporaryDir site;
    QDir().mkpath(site.path() + "/js");
    QFile old(site.path() + "/js/plexonEWMenu.js");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // As long as the script is shorter than these 20000 bytes, writing over the file without
    // emptying it first would leave a tail of x behind.
    old.write(QByteArray(20000, 'x'));
    old.close();
    WriteMenuScript(editor(), site.path(), "publica", 0);
    QFile saved(site.path() + "/js/plexonEWMenu.js");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("var n=1;\n$(function(){\n"));
    EXPECT_FALSE(bytes.contains("xxx"));
    // Line ends are plain line feeds on every platform.
    EXPECT_FALSE(bytes.contains('\r'));
}

} // namespace
