// Publishing a web space: every address of its page points at a file the
// generation copied or wrote, pictures are shrunk and their sizes written
// back, linked server pages come without their data, a second publication
// replaces the first whole (or nothing, when the author says no), refusals
// write nothing, the Moodle package holds the site, and previews open where
// they can be served.

#include "formkit/widgets.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

using namespace webspace::ewmenu;
using testsupport::Ask;
using testsupport::DialogScript;
using testsupport::scriptedDialogs;
using webspace::TEWmenuW;

QString read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

class EwmenuGenerateTest : public testsupport::EditorFixture
{
protected:
    EwmenuGenerateTest()
        : EditorFixture(QStringLiteral("EWMENU"))
    {}

    TEWmenuW &editor() { return editorAs<TEWmenuW>(); }

    // A top-level tree entry of kind and target linking content; its row.
    int entry(const QString &label, int kind, int target, const QString &content, int width = 600, int height = 400)
    {
        setText("MenuTexto", label);
        editor().SpeedButton2Click();
        formkit::StringGrid &data = *editor().datos();
        int row = -1;
        for (int r = 0; r < data.rowCount(); ++r)
            if (!data.cell(KeyColumn, r).isEmpty() && data.cell(LabelColumn, r) == label)
                row = r;
        EXPECT_GE(row, 0) << qPrintable(label);
        data.setCell(KindColumn, row, QString::number(kind));
        data.setCell(TargetColumn, row, QString::number(target));
        data.setCell(WidthColumn, row, QString::number(width));
        data.setCell(HeightColumn, row, QString::number(height));
        data.setCell(ContentColumn, row, content);
        return row;
    }
    void publishTo(const QString &folder, const QString &initials)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(testsupport::ExistingFolder(folder));
        setText("Iniciais", initials);
    }
    // A published page in a folder of its own, as a generator leaves it.
    QString activity(const QString &folder, const QString &page)
    {
        const QString path = outside(folder + "/" + page);
        testsupport::writeFile(path, "<!DOCTYPE html>\n<!-- Creado con Plexon -->\n<!--PlexonSopa-->\n");
        testsupport::writeFile(outside(folder + "/js/game.js"), "var x;");
        return path;
    }
    // A server page that has been used: its data folder holds a pupil's answers.
    QString serverPage(const QString &folder)
    {
        testsupport::writeFile(outside(folder + "/index.php"), "<?php\n");
        testsupport::writeFile(outside(folder + "/js/board.js"), "var y;");
        testsupport::writeFile(outside(folder + "/plexonWorkFiles/t0k3n/index.php"), "<?php\n");
        testsupport::writeFile(outside(folder + "/plexonWorkFiles/t0k3n/ana.xml"), "<ana/>");
        return outside(folder);
    }
    QStringList browsed() const
    {
        QStringList urls;
        for (const QUrl &url : testsupport::recordingBrowser().opened())
            urls << url.toString();
        return urls;
    }
};

// Every address the page and its scripts load or open, relative to the site.
QStringList siteAddresses(const QString &page)
{
    QStringList found;
    static const QRegularExpression address(
        QStringLiteral(R"re((?:src|href)="([^"#:]+)"|cargar\('([^']+)'\)|window\.open\('([^']+)')re"));
    for (auto it = address.globalMatch(page); it.hasNext();) {
        const auto match = it.next();
        for (int k = 1; k <= 3; ++k)
            if (!match.captured(k).isEmpty() && !match.captured(k).contains(QLatin1String("://")))
                found << match.captured(k);
    }
    return found;
}

TEST_F(EwmenuGenerateTest, EveryAddressOfThePublishedSiteFindsItsFile)
{
    DialogScript script;
    const QString pub = outside("pub");
    publishTo(pub, "Aula");
    check("AmosaMenu", true);
    entry("Web", KindUrl, 2, "https://example.org/a.htm%23part");
    const int embed = entry("Codigo", KindEmbed, 2, "<p id=\"e\">a%23b</p>");
    const int photo = entry("Foto", KindImage, 3, picture("fotos/Foto grande.png", 900, 600), 300, 300);
    entry("Ficha", KindFile, 0, file("docs/ficha.pdf", "%PDF"));
    entry("Xogo", KindFolder, 2, activity("Mi xogo", "xogo.htm"));
    entry("Taboleiro", KindServer, 1, serverPage("taboleiro"));
    setValue("tamaMenuAncho", 222);
    setValue("tamaFontSizeSecundario", 13);
    check("AmosaMenuG", true);
    choose("TipoMenuGrafico", 0);
    part<QRadioButton>("PosicionEsquerda")->setChecked(true);
    formkit::StringGrid &graphic = *editor().DatosMenuG();
    graphic.setCell(GLabel, 0, "Inicio");
    graphic.setCell(GIcon, 0, picture("icons/casa.png", 200, 100));
    graphic.setCell(GKind, 0, "0");
    graphic.setCell(GTarget, 0, "2");
    graphic.setCell(GContent, 0, "https://example.org/");
    shell::ProjectSaved = 1;

    ASSERT_TRUE(GeneratePages(editor(), "publica"));
    EXPECT_EQ(script->texts(Ask::Error), QStringList());
    const QString site = pub + "/Aula/";
    EXPECT_FALSE(QFile::exists(site + "index.htm"));
    EXPECT_EQ(browsed(), QStringList{QUrl::fromLocalFile(site + "Aula.htm").toString()});
    // Nothing of the building is left beside the site.
    EXPECT_EQ(QDir(pub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Aula"});

    const QString page = read(site + "Aula.htm");
    const QStringList addresses = siteAddresses(page);
    for (const char *expected : {"resources/menuFiles/embed%1.htm", "resources/Mi_xogo/xogo.htm", "taboleiro/index.php",
                                 "resources/menuFiles/ficha.pdf", "resources/menuFiles/Foto grande.png",
                                 "css/plexonIcon.png", "js/jquery-ui.min.js", "js/jquery.jqDock.min.js"})
        EXPECT_TRUE(addresses.contains(QString::fromLatin1(expected).replace("%1", QString::number(embed)))) << expected;
    for (const QString &address : addresses)
        EXPECT_TRUE(QFileInfo(site + address).isFile()) << qPrintable(address);
    for (const QString &address : siteAddresses(read(site + "css/plexonEW.css") + read(site + "js/plexonEWMenu.js")))
        EXPECT_TRUE(QFileInfo(site + address).isFile()) << qPrintable(address);

    // The picture shrunk into its box; the dialog takes the size of the file.
    const formkit::StringGrid &data = *editor().datos();
    EXPECT_EQ(QImageReader(site + "resources/menuFiles/Foto grande.png").size(), QSize(300, 200));
    EXPECT_EQ(data.cell(WidthColumn, photo) + "x" + data.cell(HeightColumn, photo), "300x200");
    EXPECT_TRUE(read(site + "js/plexonEWMenu.js").contains("width: 300,\n     height: 200"));
    EXPECT_TRUE(read(site + "resources/menuFiles/ima_Foto grande.png.htm").contains("src='Foto grande.png'"));
    // The icon shrunk to the thumb box (50 + 20).
    EXPECT_EQ(QImageReader(site + "menuFiles/casa.png").size(), QSize(70, 35));
    // Embed codes come back as typed.
    EXPECT_TRUE(read(site + QString("resources/menuFiles/embed%1.htm").arg(embed)).contains("<p id=\"e\">a#b</p>"));
    // The server page without what it gathered, its data folder's guard kept.
    EXPECT_TRUE(QFile::exists(site + "taboleiro/plexonWorkFiles/t0k3n/index.php"));
    EXPECT_FALSE(QFile::exists(site + "taboleiro/plexonWorkFiles/t0k3n/ana.xml"));
    EXPECT_TRUE(QFile::exists(site + "resources/Mi_xogo/js/game.js"));
    // The menus take the editor's width and font size.
    const QStringList menu = read(site + "js/fg.menu.js").split('\n');
    EXPECT_TRUE(menu.contains("width: 222,"));
    EXPECT_FALSE(menu.contains("width: 180,"));
    EXPECT_TRUE(read(site + "css/fg.menu.css").endsWith(".fg-menu, .fg-menu ul {font-size:13px;}\n"));
    // Sizes the generation wrote back are no change of the author's.
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// A hidden graphic menu keeps its rows in the editor, but the site neither
// copies nor shows them: no dialog of it, and no jQuery UI for it alone.
TEST_F(EwmenuGenerateTest, AHiddenGraphicMenuLeavesNoTraceInTheSite)
{
    DialogScript script;
    publishTo(outside("pub"), "Aula");
    formkit::StringGrid &graphic = *editor().DatosMenuG();
    graphic.setCell(GLabel, 0, "Codigo");
    graphic.setCell(GKind, 0, "1");
    graphic.setCell(GTarget, 0, "3");
    graphic.setCell(GContent, 0, "<p>a</p>");
    check("AmosaMenuG", false);
    ASSERT_TRUE(GeneratePages(editor(), "publica"));
    const QString site = outside("pub/Aula/");
    const QString page = read(site + "Aula.htm") + read(site + "js/plexonEWMenu.js");
    EXPECT_FALSE(page.contains("dialogG")) << qPrintable(page);
    EXPECT_FALSE(page.contains("jquery-ui"));
    EXPECT_FALSE(QFile::exists(site + "js/jquery-ui.min.js"));
    EXPECT_FALSE(QFile::exists(site + "resources/menuFiles/embedG0.htm"));
}

TEST_F(EwmenuGenerateTest, APublicationReplacesTheOldSiteWholeOrNotAtAll)
{
    DialogScript script;
    const QString pub = outside("pub");
    publishTo(pub, "Aula");
    const int sheet = entry("Ficha", KindFile, 0, file("docs/ficha.pdf", "%PDF"));
    ASSERT_TRUE(GeneratePages(editor(), "publica"));
    const QString site = pub + "/Aula/";
    ASSERT_TRUE(QFile::exists(site + "resources/menuFiles/ficha.pdf"));
    testsupport::writeFile(site + "notas.txt", "kept");
    editor().datos()->setCell(ContentColumn, sheet, file("docs/outra.pdf", "%PDF"));

    // No keeps every file of the old site and writes nothing.
    script->answerNo();
    EXPECT_FALSE(GeneratePages(editor(), "publica"));
    // A site that keeps nothing its users stored says no more than that its pages are replaced.
    EXPECT_EQ(script->texts(Ask::Confirm).last(), testsupport::ReplacingQuestion(pub + "/Aula", false));
    EXPECT_TRUE(QFile::exists(site + "notas.txt"));
    EXPECT_FALSE(QFile::exists(site + "resources/menuFiles/outra.pdf"));

    // Yes leaves nothing of the first.
    script->answerYes();
    ASSERT_TRUE(GeneratePages(editor(), "publica"));
    EXPECT_FALSE(QFile::exists(site + "notas.txt"));
    EXPECT_FALSE(QFile::exists(site + "resources/menuFiles/ficha.pdf"));
    EXPECT_TRUE(QFile::exists(site + "resources/menuFiles/outra.pdf"));
    EXPECT_EQ(QDir(pub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Aula"});
    EXPECT_EQ(script->texts(Ask::Error), QStringList());
}

TEST_F(EwmenuGenerateTest, RefusalsWriteNothing)
{
    DialogScript script;
    const QString pub = outside("pub");
    // No publish folder: the message, and the outline flashing around the field.
    publishTo({}, "Aula");
    EXPECT_FALSE(GeneratePages(editor(), "publica"));
    EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText("MDirectorio")});
    EXPECT_FALSE(part<formkit::Shape>("Chivato")->isHidden());

    // Initials that would replace the publish folder or a hidden one.
    for (const char *initials : {"..", ".oculto"}) {
        scriptedDialogs().clearAsked();
        publishTo(pub, QString::fromLatin1(initials));
        EXPECT_FALSE(GeneratePages(editor(), "publica")) << initials;
        EXPECT_EQ(script->texts(Ask::Error).size(), 1) << initials;
    }
    EXPECT_EQ(QDir(pub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // A linked activity that is gone leaves the published site as it was.
    publishTo(pub, "Aula");
    ASSERT_TRUE(GeneratePages(editor(), "publica"));
    const QString page = activity("xogo", "xogo.htm");
    entry("Xogo", KindFolder, 2, page);
    QFile::remove(page);
    scriptedDialogs().clearAsked();
    EXPECT_FALSE(GeneratePages(editor(), "publica"));
    EXPECT_EQ(script->texts(Ask::Error).size(), 1);
    EXPECT_TRUE(script->texts(Ask::Confirm).isEmpty());
    EXPECT_TRUE(QFile::exists(pub + "/Aula/Aula.htm"));
}

TEST_F(EwmenuGenerateTest, TheMoodlePackageHoldsTheWholeSite)
{
    DialogScript script;
    const QString zip = outside("out/Mi curso.zip");
    // Cancelled: nothing at all.
    script->cancelFile("GardaZIP");
    EXPECT_FALSE(GeneratePages(editor(), "moodle"));
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_TRUE(script->texts(Ask::Information).isEmpty());

    script->answerFile(zip, "GardaZIP");
    ASSERT_TRUE(GeneratePages(editor(), "moodle"));
    EXPECT_EQ(script->texts(Ask::Error), QStringList());
    const QStringList entries = testsupport::zipEntries(zip);
    for (const char *expected : {"Mi_curso.htm", "menuFiles/parameters.txt", "js/jquery.js", "js/jquery-ui.min.js",
                                 "js/plexonEWMenu.js", "css/plexonEW.css", "css/fonts/plexonArrows/Plexon_arrows.woff"})
        EXPECT_TRUE(entries.contains(QLatin1String(expected))) << expected;
    const QString site = shell::ProgramFolder + "Temp/Mi_curso/";
    EXPECT_EQ(read(site + "menuFiles/parameters.txt"),
              "PLEXON MODULE FOR MOODLE\nMi_curso" + testsupport::fixedClock().now().toString("ddMMyyyyHHmmss"));
    EXPECT_TRUE(QFileInfo(site + "avalia").isDir());
    ASSERT_EQ(script->texts(Ask::Information).size(), 1);
    EXPECT_TRUE(script->texts(Ask::Information)[0].contains(zip));
    EXPECT_TRUE(browsed().isEmpty());
}

TEST_F(EwmenuGenerateTest, PreviewsOpenWhereTheyCanBeServed)
{
    DialogScript script;
    const QString stamp = testsupport::fixedClock().now().toString("ddMMyyyyHHmmss");
    ASSERT_TRUE(GeneratePages(editor(), "index"));
    const QString local = shell::ProgramFolder + "Temp/inMenus" + stamp + "/index.htm";
    EXPECT_EQ(browsed(), QStringList{QUrl::fromLocalFile(local).toString()});

    // A server page needs the web server, which is not there.
    entry("Taboleiro", KindServer, 2, serverPage("taboleiro"));
    ASSERT_TRUE(GeneratePages(editor(), "index"));
    EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText("nonServidorWeb")});
    EXPECT_EQ(browsed().size(), 1);

    // With one, the preview is served, and only the latest stays there.
    shell::ServerFolder = outside("www");
    shell::ServerHost = "localhost:8765";
    testsupport::writeFile(shell::ServerFolder + "/TempPlexon/inMenusOld/index.htm", "old");
    // A server page previewed there itself is linked work, which stays to be copied.
    entry("Foro", KindServer, 2, serverPage("www/TempPlexon/foro"));
    ASSERT_TRUE(GeneratePages(editor(), "index"));
    EXPECT_EQ(browsed().last(), "http://localhost:8765/TempPlexon/inMenus" + stamp + "/index.htm");
    EXPECT_EQ(QDir(shell::ServerFolder + "/TempPlexon").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"foro", "inMenus" + stamp}));
    EXPECT_TRUE(QFile::exists(shell::ServerFolder + "/TempPlexon/inMenus" + stamp + "/taboleiro/index.php"));
    EXPECT_TRUE(QFile::exists(shell::ServerFolder + "/TempPlexon/inMenus" + stamp + "/foro/index.php"));
    shell::ServerFolder.clear();
}

} // namespace
