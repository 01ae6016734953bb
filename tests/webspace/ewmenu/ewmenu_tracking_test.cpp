// The tracking of a web space's packages on packages published by their own
// generator: the conversion behind the login folder (page, script, store,
// data folder, report, summary; a package linked twice converted once), the
// Moodle variant and its refusal, the menu paths of the summary, and the
// server pages re-pointed to the site's users site.

#include "../../packages/paquete/paquete_publish_fixture.h"
#include "formkit/guard.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "support/editor_fixture.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"
#include "webspace/ewmenu/ewmenu_tracking.h"

#include <QDirIterator>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace webspace::ewmenu;
using paquetetest::Ask;
using paquetetest::DialogScript;

void writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// What node says of the script's syntax; empty when it parses.
QString syntaxErrors(const QString &path)
{
    if (!testsupport::HasNode())
        return {};
    const testsupport::NodeRun run = testsupport::RunNode({QStringLiteral("--check"), path});
    return run.exitCode == 0 ? QString() : run.errors + QStringLiteral(" ") + path;
}

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

// A users site as the login folder check accepts it.
QString fakeUsersSite(const QString &parent, const QString &name)
{
    const QString folder = parent + QLatin1Char('/') + name;
    for (const QString &file : {QStringLiteral("index.php"), name + QStringLiteral(".php"), name + QStringLiteral("_lib.php"),
                                name + QStringLiteral("_para.php")})
        writeFile(folder + QLatin1Char('/') + file, QStringLiteral("<?php ?>\n"));
    writeFile(folder + QLatin1Char('/') + name + QStringLiteral("_slogin.php"),
              QStringLiteral("<html><head>\n  <link type=\"text/css\" href=\"css/plexonLogin.css\" rel=\"stylesheet\"/>\n</head></html>\n"));
    return folder;
}

class TrackingTest : public paquetetest::PackageFixture
{
protected:
    // The package "repaso" of a word search and a hangman, with or without its report.
    QString publishRepaso(bool report)
    {
        const QString acts = outside(QStringLiteral("acts"));
        if (m_pages.isEmpty())
            m_pages = {publishActivity("SOPA", QStringLiteral("sopa"), acts),
                       publishActivity("AFORCADO", QStringLiteral("forca"), acts)};
        newPackage();
        activityRow(1, QStringLiteral("Sopa \"de\" letras"), m_pages[0], {"sequence"});
        activityRow(2, QStringLiteral("A forca"), m_pages[1], {"sequence"});
        setChecked("Autoavaliacion", report);
        const QString out = outside(report ? QStringLiteral("withReport") : QStringLiteral("bare"));
        DialogScript script;
        EXPECT_TRUE(publishPackage(QStringLiteral("repaso"), out));
        return out + QStringLiteral("/repaso/");
    }
    QStringList m_pages;

    // A site whose resources hold a copy of the package.
    QString siteWith(const QString &package, const QString &name)
    {
        const QString site = outside(name) + QLatin1Char('/');
        QDir().mkpath(site + QStringLiteral("resources"));
        shell::CopyFolderContents(package.chopped(1), site + QStringLiteral("resources"));
        return site;
    }
};

TEST_F(TrackingTest, APackageBehindTheLoginFolderSavesEachJobThroughItsStore)
{
    const QString package = publishRepaso(false);
    const QString site = siteWith(package, QStringLiteral("web"));
    SiteTracking t;
    t.site = site;
    t.usersFolder = fakeUsersSite(outside(QStringLiteral("users")), QStringLiteral("clase"));
    t.resume = true;
    t.ask = true;
    t.question = QStringLiteral("Start at");
    t.reportTitle = QStringLiteral("Report <b>");
    // Linked from the tree menu and again from the dock: converted once.
    t.items = {{QStringLiteral("repaso"), QStringLiteral("repaso.htm"), QStringLiteral("Repaso"),
                QStringLiteral("Temas - Repaso"), 3, true},
               {QStringLiteral("repaso"), QStringLiteral("repaso.htm"), QStringLiteral("Repaso"), QString(), 0, false}};
    AddServerTracking(t);

    const QString p = site + QStringLiteral("resources/repaso/");
    EXPECT_FALSE(QFile::exists(p + "repaso.htm"));
    const QStringList page = fileLines(p + "repaso.php");
    ASSERT_GE(page.size(), 5);
    EXPECT_EQ(page[0], "<?php");
    EXPECT_EQ(page[1], "//PlexonPaquete");
    EXPECT_TRUE(page[3].contains("include(__DIR__ . \"/php/para.php\")")) << qPrintable(page[3]);
    EXPECT_TRUE(page[3].contains("\"/../../\" . uName")) << qPrintable(page[3]);
    EXPECT_FALSE(page.contains("<!--PlexonPaquete-->"));

    const QString script = read(p + "js/plexonPaquete.js");
    EXPECT_EQ(script.count("saveJob();\n"), 3);
    EXPECT_EQ(script.count("getIdNum();\n"), 1);
    EXPECT_TRUE(script.contains("avalia/informe.php"));
    EXPECT_TRUE(script.contains("function showInitial(state)"));
    EXPECT_TRUE(script.contains("\"Start at\""));
    EXPECT_TRUE(script.contains("if(userType==\"alu\"){$(\"#suggestPost\").hide();}"));
    EXPECT_TRUE(script.contains("getPersonalInfo"));
    // The first display waits for the pupil's progress: no bare display after the start-up.
    EXPECT_FALSE(script.contains("//2\nactualiza();")) << "the package shows its first activity before the resume";
    EXPECT_TRUE(syntaxErrors(p + "js/plexonPaquete.js").isEmpty());

    // The store: its settings name the site's users site and a data folder with a token.
    const QString para = read(p + "php/para.php");
    const QRegularExpression folderWork(QStringLiteral("define\\(\"folderWork\",\"avalia/(repaso_[0-9a-f]{32})/\"\\); define\\(\"uName\",\"clase\"\\);"));
    const auto match = folderWork.match(para);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(para);
    EXPECT_TRUE(QFile::exists(site + "avalia/" + match.captured(1) + "/index.php"));
    const QString store = read(p + "php/plexonXML.php");
    EXPECT_TRUE(store.contains("$store = __DIR__ . \"/../../../\" . folderWork;"));
    EXPECT_TRUE(store.contains("include(__DIR__ . \"/../../../\" . uName . \"/\" . uName . \"_lib.php\")"));
    EXPECT_TRUE(read(site + "php/paraUsu.php").contains("define (\"uName\",\"clase\");?>"));

    // The users site's copy names its stylesheet from two folders down.
    EXPECT_TRUE(read(site + "clase/clase_slogin.php").contains("href=\"../../clase/css/plexonLogin.css\""));
    // The report reads the store; its names come from the package script, quotes kept.
    EXPECT_TRUE(read(p + "avalia/informe.php").contains("\"/../../../\" . uName"));
    EXPECT_TRUE(read(p + "avalia/informe.js").contains("\"Sopa \\\"de\\\" letras\", \"A forca\""));
    EXPECT_TRUE(QFile::exists(p + "images/bAvaliaSD.png") || !QFile::exists(shell::ProgramFolder + "Arquivos/icons/bAvaliaSD.png"));
    EXPECT_TRUE(read(p + "repaso.css").contains("#okbut{padding: 2px 8px 5px 8px;background-color: green;float:right;}"));
    // Each activity reports to the package page.
    const QStringList settings = QDir(p + "sopa/sopa_resources/js").entryList({QStringLiteral("*CFG.js")}, QDir::Files);
    ASSERT_EQ(settings.size(), 1);
    EXPECT_TRUE(read(p + "sopa/sopa_resources/js/" + settings.first()).trimmed().endsWith("tiAval=true;"));

    // The summary lists the tree menu's package once, by its menu path, escaped title.
    const QString summary = read(site + "resources/informe/informe.js");
    EXPECT_TRUE(summary.contains("var actNames=[\"Temas - Repaso\"];\nvar folNames=[\"repaso\"];")) << qPrintable(summary.left(600));
    EXPECT_TRUE(summary.contains("var numActFol=[2];"));
    EXPECT_TRUE(read(site + "resources/informe/informe.php").contains("<title>Report &lt;b&gt;</title>"));
    EXPECT_TRUE(syntaxErrors(site + "resources/informe/informe.js").isEmpty());
}

// Every file below folder by its path there, with its content.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// A package published as a PHP page with its own login (a copy of its own users site), beside
// a static one: it keeps its page, stylesheet and script, logs in and stores through the site,
// is reported in the summary; a second pass over the site changes nothing.
TEST_F(TrackingTest, APackageAlreadyAPhpPageKeepsItsPageAndLogsInAndStoresThroughTheSite)
{
    const QString repaso = publishRepaso(false);
    newPackage();
    activityRow(1, QStringLiteral("A forca"), m_pages[1], {"sequence"});
    setText("DirectorioUsuarios", fakeUsersSite(outside(QStringLiteral("own")), QStringLiteral("propia")));
    {
        DialogScript script;
        ASSERT_TRUE(publishPackage(QStringLiteral("aula"), outside(QStringLiteral("php"))));
    }
    const QString aula = outside(QStringLiteral("php/aula/"));
    ASSERT_EQ(fileLines(aula + "index.php").value(1), "//PlexonPaquete");
    const QString site = siteWith(repaso, QStringLiteral("mixed"));
    shell::CopyFolderContents(aula.chopped(1), site + QStringLiteral("resources"));
    const QString p = site + QStringLiteral("resources/aula/");
    const QStringList page = fileLines(p + "index.php");
    const QString script = read(p + "js/plexonPaquete.js");
    const QString css = read(p + "aula.css");
    ASSERT_TRUE(read(p + "php/para.php").contains("define(\"activityMax\",\"")) << qPrintable(read(p + "php/para.php"));

    SiteTracking t;
    t.site = site;
    t.usersFolder = fakeUsersSite(outside(QStringLiteral("users")), QStringLiteral("clase"));
    t.reportTitle = QStringLiteral("Informe");
    t.items = {{QStringLiteral("repaso"), QStringLiteral("repaso.htm"), QStringLiteral("Repaso"), QStringLiteral("Temas - Repaso"), 1, true},
               {QStringLiteral("aula"), QStringLiteral("index.php"), QStringLiteral("Aula"), QStringLiteral("Xogos"), 2, true}};
    AddServerTracking(t);

    // The page is kept but for its login line, which now lets the pupil in through the site's users site.
    const QStringList kept = fileLines(p + "index.php");
    ASSERT_EQ(kept.size(), page.size());
    for (int i = 0; i < page.size(); ++i)
        if (i != 3)
            EXPECT_EQ(kept[i], page[i]) << i;
    EXPECT_TRUE(page[3].contains("include(uName . \"/\" . uName . \"_lib.php\")")) << qPrintable(page[3]);
    EXPECT_TRUE(kept[3].contains("include(__DIR__ . \"/php/para.php\"); include(__DIR__ . \"/../../\" . uName . \"/\" . uName . \"_lib.php\")"))
        << qPrintable(kept[3]);
    EXPECT_EQ(read(p + "js/plexonPaquete.js"), script);
    EXPECT_EQ(read(p + "aula.css"), css);
    EXPECT_TRUE(syntaxErrors(p + "js/plexonPaquete.js").isEmpty());

    // The site's store: the site's users site, a data folder of the site, the caps the package named.
    const QString para = read(p + "php/para.php");
    const QRegularExpression settings(
        QStringLiteral("define\\(\"folderWork\",\"avalia/(aula_[0-9a-f]{32})/\"\\); define\\(\"uName\",\"clase\"\\); "
                       "define\\(\"activityMax\",\"[0-9]*\"\\); \\?>"));
    const auto match = settings.match(para);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(para);
    EXPECT_TRUE(QFile::exists(site + "avalia/" + match.captured(1) + "/.htaccess"));
    EXPECT_TRUE(read(p + "php/plexonXML.php").contains("$store = __DIR__ . \"/../../../\" . folderWork;"));
    EXPECT_TRUE(read(p + "avalia/informe.php").contains("include(__DIR__ . \"/../../../\" . uName . \"/\" . uName . \"_lib.php\")"));
    EXPECT_TRUE(read(p + "avalia/informe.js").contains("\"A forca\""));
    const QStringList flags = QDir(p + "forca/forca_resources/js").entryList({QStringLiteral("*CFG.js")}, QDir::Files);
    ASSERT_EQ(flags.size(), 1);
    EXPECT_TRUE(read(p + "forca/forca_resources/js/" + flags.first()).trimmed().endsWith("\ntiAval=true;"));

    // The summary lists both packages by their menu paths.
    const QString summary = read(site + "resources/informe/informe.js");
    EXPECT_TRUE(summary.contains("var actNames=[\"Temas - Repaso\",\"Xogos\"];\nvar folNames=[\"repaso\",\"aula\"];")) << qPrintable(summary.left(600));
    EXPECT_TRUE(summary.contains("var numActFol=[2,1];"));

    // Tracking the site again finds both packages tracked: every file stays as it was.
    const QMap<QString, QByteArray> once = filesBelow(site);
    AddServerTracking(t);
    const QMap<QString, QByteArray> twice = filesBelow(site);
    EXPECT_EQ(twice.keys(), once.keys());
    for (auto it = once.cbegin(); it != once.cend(); ++it)
        EXPECT_EQ(twice.value(it.key()), it.value()) << qPrintable(it.key());

    // A PHP page without the login line the site needs stops the tracking.
    QStringList bare = kept;
    bare.removeAt(3);
    writeFile(p + "index.php", bare.join('\n') + '\n');
    EXPECT_THROW(AddServerTracking(t), formkit::Error);
}

// From the editor's own publication: a tree entry linking the package, a login folder.
TEST_F(TrackingTest, PublishingTheWebSpaceTracksTheLinkedPackage)
{
    // Both published before the web space's editor opens (a package's editor would replace it).
    const QString reported = publishRepaso(true);
    const QString package = publishRepaso(false);
    shell::ProjectSaved = 1;
    choose(shell::FindActivityType(QStringLiteral("EWMENU"))->menuItem);
    auto *ew = qobject_cast<webspace::TEWmenuW *>(m_window->currentEditor());
    ASSERT_TRUE(ew);
    ew->find<QCheckBox>(QStringLiteral("AmosaMenu"))->setChecked(true);
    ew->find<QLineEdit>(QStringLiteral("MenuTexto"))->setText(QStringLiteral("Repaso"));
    ew->SpeedButton2Click();
    formkit::StringGrid &data = *ew->datos();
    int row = -1;
    for (int r = 0; r < data.rowCount(); ++r)
        if (data.cell(LabelColumn, r) == QLatin1String("Repaso") && !data.cell(KeyColumn, r).isEmpty())
            row = r;
    ASSERT_GE(row, 0);
    data.setCell(KindColumn, row, QStringLiteral("4"));
    data.setCell(TargetColumn, row, QStringLiteral("2"));
    data.setCell(ContentColumn, row, package + QStringLiteral("repaso.htm"));
    ew->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))
        ->setText(fakeUsersSite(outside(QStringLiteral("users")), QStringLiteral("clase")));
    ew->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
    ew->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("espazo"));
    DialogScript script;
    EXPECT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")));
    EXPECT_EQ(script->texts(Ask::Error), QStringList());
    const QString site = outside(QStringLiteral("pub/espazo/"));
    EXPECT_TRUE(QFile::exists(site + "resources/repaso/repaso.php"));
    EXPECT_FALSE(QFile::exists(site + "resources/repaso/repaso.htm"));
    EXPECT_TRUE(read(site + "espazo.htm").contains("resources/repaso/repaso.php")) << qPrintable(read(site + "espazo.htm"));
    EXPECT_TRUE(read(site + "resources/informe/informe.js").contains("var folNames=[\"repaso\"];"));
    EXPECT_TRUE(QFile::exists(site + "clase/clase_lib.php"));
    // The author's package is left as it was.
    EXPECT_TRUE(QFile::exists(package + "repaso.htm"));

    // As a Moodle package (the login folder left aside): refused while the package has no
    // report, then its script posts as the site's.
    const QString zip = outside(QStringLiteral("out/curso.zip"));
    QDir().mkpath(outside(QStringLiteral("out")));
    DialogScript moodle;
    moodle->answerFile(zip, "GardaZIP");
    EXPECT_FALSE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("moodle")));
    ASSERT_EQ(moodle->texts(Ask::Error).size(), 1);
    EXPECT_TRUE(moodle->texts(Ask::Error).first().contains("repaso"));
    EXPECT_FALSE(QFile::exists(zip));
    data.setCell(ContentColumn, row, reported + QStringLiteral("repaso.htm"));
    moodle->answerFile(zip, "GardaZIP");
    ASSERT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("moodle"))) << moodle->texts(Ask::Error).join('|').toStdString();
    const QStringList entries = testsupport::zipEntries(zip);
    EXPECT_TRUE(entries.contains("resources/repaso/repaso.htm"));
    EXPECT_TRUE(entries.contains("resources/repaso/avalia/avalia.js"));
    EXPECT_TRUE(entries.contains("resources/informe/informe.htm"));
    EXPECT_FALSE(entries.contains("clase/clase_lib.php"));
    const QString moodleSite = shell::ProgramFolder + QStringLiteral("Temp/curso/");
    // Its menu opens the package's static page, as the login folder is left aside.
    const QString index = read(moodleSite + "curso.htm");
    EXPECT_TRUE(index.contains("resources/repaso/repaso.htm")) << qPrintable(index);
    EXPECT_FALSE(index.contains("repaso.php"));
    const QString id = read(moodleSite + "menuFiles/parameters.txt").split('\n').value(1);
    EXPECT_TRUE(read(moodleSite + "resources/repaso/js/plexonPaquete.js")
                    .contains(QStringLiteral("var type=\"EW\", father=\"none\", paq_name=\"repaso_%1\", plexon_id=\"%2\"")
                                  .arg(row)
                                  .arg(id)))
        << qPrintable(id);
}

TEST_F(TrackingTest, MoodleTrackingSendsTheJobsUnderTheSiteOrRefusesAPackageWithoutReport)
{
    const QString withReport = publishRepaso(true);
    const QString site = siteWith(withReport, QStringLiteral("moodle"));
    SiteTracking t;
    t.site = site;
    t.moodle = true;
    t.moodleId = QStringLiteral("menus20261220");
    // A login folder changes nothing in the Moodle mode: the platform logs users in.
    t.usersFolder = fakeUsersSite(outside(QStringLiteral("users")), QStringLiteral("clase"));
    t.items = {{QStringLiteral("repaso"), QStringLiteral("repaso.htm"), QStringLiteral("Repaso"), QStringLiteral("Repaso"), 4, true}};
    EXPECT_TRUE(AddMoodleTracking(t));
    const QString p = site + QStringLiteral("resources/repaso/");
    EXPECT_TRUE(QFile::exists(p + "repaso.htm"));
    EXPECT_FALSE(QFile::exists(site + "clase"));
    const QString script = read(p + "js/plexonPaquete.js");
    EXPECT_TRUE(script.contains("var type=\"EW\", father=\"none\", paq_name=\"repaso_4\", plexon_id=\"menus20261220\""));
    EXPECT_EQ(script.count("action:\"add_job\""), 1);
    EXPECT_EQ(script.count("action:\"get_job\""), 1);
    EXPECT_TRUE(syntaxErrors(p + "js/plexonPaquete.js").isEmpty());
    const QString report = read(p + "avalia/avalia.js");
    EXPECT_TRUE(report.contains("var reportType = \"EW\";"));
    EXPECT_TRUE(report.contains("var paqName = \"repaso_4\";"));
    EXPECT_TRUE(read(site + "resources/informe/informe.js").contains("var paqNames=[\"repaso_4\"];"));
    EXPECT_TRUE(QFile::exists(site + "resources/informe/informe.htm"));

    // Without its report the package is refused by name, and nothing is written.
    const QString bare = siteWith(publishRepaso(false), QStringLiteral("bare"));
    t.site = bare;
    const QString before = read(bare + "resources/repaso/js/plexonPaquete.js");
    DialogScript script2;
    EXPECT_FALSE(AddMoodleTracking(t));
    const QStringList errors = script2->texts(Ask::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("repaso")) << qPrintable(errors.first());
    EXPECT_EQ(read(bare + "resources/repaso/js/plexonPaquete.js"), before);
    EXPECT_FALSE(QFile::exists(bare + "resources/informe"));
}

TEST_F(TrackingTest, AScriptWithoutTheLinesTheConversionNeedsStopsIt)
{
    const QString site = siteWith(publishRepaso(false), QStringLiteral("broken"));
    const QString path = site + QStringLiteral("resources/repaso/js/plexonPaquete.js");
    writeFile(path, read(path).replace(QStringLiteral("   taboaIntentos[x]"), QStringLiteral("taboaIntentos[x]")));
    SiteTracking t;
    t.site = site;
    t.usersFolder = fakeUsersSite(outside(QStringLiteral("users")), QStringLiteral("clase"));
    t.items = {{QStringLiteral("repaso"), QStringLiteral("repaso.htm"), QStringLiteral("Repaso"), QString(), 0, true}};
    EXPECT_THROW(AddServerTracking(t), formkit::Error);
}

// The summary's menu path: at most three ancestors, outermost first.
class TrackingMenuTest : public testsupport::EditorFixture
{
protected:
    TrackingMenuTest()
        : EditorFixture(QStringLiteral("EWMENU"))
    {}
    webspace::TEWmenuW &editor() { return editorAs<webspace::TEWmenuW>(); }
    void add(const QString &parent, const QString &label)
    {
        if (parent.isEmpty()) {
            setText("MenuTexto", label);
            editor().SpeedButton2Click();
            return;
        }
        const auto found = editor().Arbol()->findItems(parent, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        editor().Arbol()->setCurrentItem(found.first());
        editor().ArbolClick();
        setText("SubMenuTexto", label);
        editor().SpeedButton1Click();
    }
};

TEST_F(TrackingMenuTest, AnItemIsNamedByItsThreeNearestAncestors)
{
    add({}, QStringLiteral("A"));
    add(QStringLiteral("A"), QStringLiteral("B"));
    add(QStringLiteral("B"), QStringLiteral("C"));
    add(QStringLiteral("C"), QStringLiteral("D"));
    add(QStringLiteral("D"), QStringLiteral("E"));
    add(QStringLiteral("B"), QStringLiteral("F"));
    formkit::StringGrid &data = *editor().datos();
    int linked = 0;
    for (int row = 0; row < data.rowCount(); ++row) {
        const QString label = data.cell(LabelColumn, row);
        if (label == QLatin1String("E") || label == QLatin1String("F")) {
            data.setCell(KindColumn, row, QStringLiteral("4"));
            data.setCell(ContentColumn, row, QStringLiteral("/x/My pack/My pack.htm"));
            ++linked;
        }
    }
    ASSERT_EQ(linked, 2);
    editor().find<QCheckBox>(QStringLiteral("AmosaMenu"))->setChecked(true);
    editor().find<QCheckBox>(QStringLiteral("AmosaMenuG"))->setChecked(false);
    const SiteTracking t = TrackingOf(editor(), QStringLiteral("/s"), QStringLiteral("publica"), {});
    QStringList paths;
    for (const TrackedItem &item : t.items)
        paths << item.menuPath + QLatin1Char('|') + item.folder + QLatin1Char('|') + item.page;
    paths.sort();
    EXPECT_EQ(paths, (QStringList{QStringLiteral("A - B - F|My_pack|My pack.htm"),
                                  QStringLiteral("B - C - D - E|My_pack|My pack.htm")}));
    EXPECT_EQ(t.site, "/s/");

    // A dock item counts only while the dock is shown (its folder is copied only then).
    formkit::StringGrid &dock = *editor().DatosMenuG();
    dock.setCell(GLabel, 0, QStringLiteral("Dock"));
    dock.setCell(GKind, 0, QStringLiteral("4"));
    dock.setCell(GContent, 0, QStringLiteral("/x/Other/Other.htm"));
    EXPECT_EQ(TrackingOf(editor(), QStringLiteral("/s"), QStringLiteral("publica"), {}).items.size(), 2);
    editor().find<QCheckBox>(QStringLiteral("AmosaMenuG"))->setChecked(true);
    const QList<TrackedItem> items = TrackingOf(editor(), QStringLiteral("/s"), QStringLiteral("moodle"), {}).items;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.last().folder, "Other");
    EXPECT_FALSE(items.last().treeMenu);
    EXPECT_EQ(items.last().menuPath, QString());

    // A dock row the author accepts without a label is neither shown nor copied: tracking
    // it would read a page the site lacks and stop the publication.
    editor().DatosMenuGSelectCell(1);
    setText("DatosTextoMenuG", QString());
    choose(QStringLiteral("FacerClicMenuG"), KindFolder);
    setText("EditCarpetaMenuG", QStringLiteral("/x/Unnamed/Unnamed.htm"));
    editor().SpeedButton15Click();
    ASSERT_EQ(dock.cell(GContent, 1), "/x/Unnamed/Unnamed.htm");
    QStringList folders;
    for (const TrackedItem &item : TrackingOf(editor(), QStringLiteral("/s"), QStringLiteral("publica"), {}).items)
        folders << item.folder;
    EXPECT_EQ(folders, (QStringList{QStringLiteral("My_pack"), QStringLiteral("My_pack"), QStringLiteral("Other")}));
}

// Server pages copied into the site, by the marker of their index.php.
TEST(ServerPageStubs, EachKindLogsInThroughTheSiteUsersSiteAndKeepsItsSettings)
{
    QTemporaryDir dir;
    const QString site = dir.path() + QLatin1Char('/');
    const QString para = QStringLiteral("<?php\n//x\ndefine(\"profUname\",\"\");\ndefine(\"prof2\",\"\");\ndefine (\"uName\",\"old\");\n?>\n");
    const QString cfg = QStringLiteral("<?php\n//c\ndefine(\"xmlDir\",\"plexonWorkFiles/enq_0123abcd/\");\n?>\n");
    struct Case
    {
        const char *folder;
        const char *line2;
        const char *line3;
        const char *settings;
        bool stub;
    };
    const Case cases[] = {
        {"enquisa", "<!--x-->", "<!--PlexonFormularios-->", "php/para.php", true},
        {"notas", "/*", "   PlexonSticky  ", "php/para.php", true},
        {"gravar", "/*", "PlexonGravadora", "php/para.php", true},
        {"muro", "/*", "PlexonPolaroid", "php/para.php", true},
        {"poster", "<?php", "//POSTER-Index", "php/para.php", true},
        {"liña", "<?php", "//TIMELINE", "php/para.php", true},
        {"coment", "<?php", " //COMENTARIOS-index.php", "php/para.php", false},
        {"arquivos", "//XestorArquivos", "<?php", "php/paraUsu.php", false},
        // Not recognised: a trailing blank after an exact marker, and the site's own folders.
        {"poster2", "<?php", "//POSTER-Index ", "php/para.php", false},
        {"css", "<?php", "//TIMELINE", "php/para.php", false},
    };
    for (const Case &c : cases) {
        const QString page = site + QString::fromUtf8(c.folder) + QLatin1Char('/');
        writeFile(page + "index.php", QStringLiteral("<?php\n%1\n%2\n?>\n").arg(QString::fromUtf8(c.line2), QString::fromUtf8(c.line3)));
        writeFile(page + QString::fromLatin1(c.settings), para);
        writeFile(page + "php/cfg.php", cfg);
    }
    writeFile(site + "clase/clase_slogin.php",
              QStringLiteral("<head>\n<link type=\"text/css\" href=\"../../clase/css/plexonLogin.css\" rel=\"stylesheet\"/>\n</head>\n"));
    WriteServerPageStubs(site, QStringLiteral("clase"));
    // A site re-pointed once is left as it is by a second pass.
    const QMap<QString, QByteArray> once = filesBelow(site);
    WriteServerPageStubs(site, QStringLiteral("clase"));
    EXPECT_EQ(filesBelow(site), once);

    for (const Case &c : cases) {
        const QString page = site + QString::fromUtf8(c.folder) + QLatin1Char('/');
        const QString settings = readFile(page + QString::fromLatin1(c.settings));
        const bool recognised = c.stub || QByteArray(c.folder) == "coment" || QByteArray(c.folder) == "arquivos";
        SCOPED_TRACE(c.folder);
        if (!recognised) {
            EXPECT_EQ(settings, para);
            EXPECT_EQ(readFile(page + "php/cfg.php"), cfg);
            continue;
        }
        EXPECT_EQ(settings, QStringLiteral("<?php\n//x\ndefine(\"profUname\",\"../\");\ndefine(\"prof2\",\"\");\n"
                                           "define (\"uName\",\"clase\");\n?>\n"));
        const QString stub = readFile(page + "php/cfg.php");
        if (c.stub)
            EXPECT_EQ(stub, QStringLiteral("<?php\n//Plexon-cfg\n//c\ndefine(\"xmlDir\",\"plexonWorkFiles/enq_0123abcd/\");\n"
                                           "include_once (__DIR__ . \"/../../clase/clase_lib.php\");\n?>\n"));
        else
            EXPECT_EQ(stub, cfg);
    }
    // The file exchange's login page finds the stylesheet from the page's folder too.
    EXPECT_EQ(readFile(site + "clase/clase_slogin.php"),
              QStringLiteral("<head>\n<link type=\"text/css\" href=\"../../clase/css/plexonLogin.css\" rel=\"stylesheet\"/>"
                             "<link type=\"text/css\" href=\"../clase/css/plexonLogin.css\" rel=\"stylesheet\"/>\n</head>\n"));
}

// A web space built as a teacher builds it, through the editor's own buttons and file dialogs:
// one tree entry linking the package, a login folder, a publish folder.
class RepublishTest : public TrackingTest
{
protected:
    webspace::TEWmenuW &openWebSpace()
    {
        shell::ProjectSaved = 1;
        choose(shell::FindActivityType(QStringLiteral("EWMENU"))->menuItem);
        auto *ew = qobject_cast<webspace::TEWmenuW *>(m_window->currentEditor());
        EXPECT_TRUE(ew);
        return *ew;
    }
    static void press(webspace::TEWmenuW &ew, const char *button)
    {
        auto *b = ew.find<QAbstractButton>(QLatin1String(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }
    static void type(QLineEdit *edit, const QString &text)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static void chooseFolder(webspace::TEWmenuW &ew, const char *field, const QString &folder)
    {
        DialogScript script;
        script->answerFolder(folder);
        ew.find<formkit::DirectoryEdit>(QLatin1String(field))->button()->click();
    }
    // Links the tree entry label to the package page, picked in the page dialog.
    static void linkEntry(webspace::TEWmenuW &ew, const QString &label, const QString &page)
    {
        const auto found = ew.Arbol()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        QTreeWidget *tree = ew.Arbol();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
        ew.find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->button(KindFolder)->click();
        DialogScript script;
        script->answerFile(page, QStringLiteral("AbreHTM"));
        press(ew, "PalabraBorrar5");
        press(ew, "PalabraAceptar");
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    void buildSite(webspace::TEWmenuW &ew, const QString &package, const QString &publishIn)
    {
        ew.show();
        ew.find<QCheckBox>(QStringLiteral("AmosaMenu"))->click();
        type(ew.find<QLineEdit>(QStringLiteral("MenuTexto")), QStringLiteral("Repaso"));
        press(ew, "SpeedButton2");
        linkEntry(ew, QStringLiteral("Repaso"), package + QStringLiteral("repaso.htm"));
        chooseFolder(ew, "DirectorioUsuarios", fakeUsersSite(outside(QStringLiteral("users")), QStringLiteral("clase")));
        chooseFolder(ew, "DirectorioGardar", testsupport::ExistingFolder(publishIn));
        type(ew.find<QLineEdit>(QStringLiteral("Iniciais")), QStringLiteral("espazo"));
    }
    // The package's data folder in the site (its name holds the token) and what lies in it.
    static QString dataFolder(const QString &site)
    {
        const QStringList found = QDir(site + QStringLiteral("avalia")).entryList({QStringLiteral("repaso_*")}, QDir::Dirs);
        return found.size() == 1 ? found.first() : QString();
    }
};

TEST_F(RepublishTest, PublishingAgainKeepsEveryJobAndAsksBeforeDroppingAny)
{
    const QString package = publishRepaso(false);
    webspace::TEWmenuW *ew = &openWebSpace();
    buildSite(*ew, package, outside(QStringLiteral("pub")));
    const QString site = outside(QStringLiteral("pub/espazo/"));
    {
        DialogScript script;
        ASSERT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")))
            << script->texts(Ask::Error).join('|').toStdString();
    }
    const QString data = dataFolder(site);
    ASSERT_FALSE(data.isEmpty());
    // Two pupils' jobs, as the store writes them.
    const QString ana = QStringLiteral("<?xml version=\"1.0\"?>\n<plexon user=\"Ana\"><job><id>1</id><date>30/12/2026</date>"
                                       "<attemp><indice>0</indice><estado>ok</estado><puntos>1</puntos></attemp></job></plexon>\n");
    const QString berto = QString(ana).replace(QStringLiteral("Ana"), QStringLiteral("berto"));
    writeFile(site + "avalia/" + data + "/Ana.xml", ana);
    writeFile(site + "avalia/" + data + "/berto.xml", berto);
    const auto jobsKept = [&](const char *when) {
        EXPECT_EQ(dataFolder(site), data) << when;
        EXPECT_EQ(read(site + "avalia/" + data + "/Ana.xml"), ana) << when;
        EXPECT_EQ(read(site + "avalia/" + data + "/berto.xml"), berto) << when;
        EXPECT_TRUE(QFile::exists(site + "avalia/" + data + "/.htaccess")) << when;
        EXPECT_TRUE(read(site + "resources/repaso/php/para.php").contains("\"avalia/" + data + "/\"")) << when;
    };

    // Published again as it stands: the only question is the folder's, which says the results
    // stay, and they do.
    const QString replacing = testsupport::ReplacingQuestion(site, true);
    {
        DialogScript script;
        script->answerYes();
        ASSERT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")));
        EXPECT_EQ(script->texts(Ask::Confirm), QStringList{replacing});
    }
    jobsKept("again");

    // The package gains an activity and is published again over its own folder (a package's
    // editor replaces the web space's, which is saved first). The web space, opened again from
    // its project, takes the package as it stands there now, without its being picked again.
    const QString project = outside(QStringLiteral("espazo.plx"));
    saveAs(project);
    newPackage();
    activityRow(1, QStringLiteral("Sopa \"de\" letras"), m_pages[0], {"sequence"});
    activityRow(2, QStringLiteral("A forca"), m_pages[1], {"sequence"});
    activityRow(3, QStringLiteral("A forca outra vez"), m_pages[1], {"sequence"});
    setChecked("Autoavaliacion", false);
    {
        DialogScript script;
        script->answerYes();
        ASSERT_TRUE(publishPackage(QStringLiteral("repaso"), outside(QStringLiteral("bare"))));
        // A static package keeps nothing its learners stored: its question says no more than the pages.
        EXPECT_EQ(script->texts(Ask::Confirm),
                  QStringList{testsupport::ReplacingQuestion(package, false)});
    }
    shell::ProjectSaved = 1;
    {
        DialogScript script;
        script->answerFile(project, QStringLiteral("Abrir"));
        choose("Abrir1");
    }
    ew = qobject_cast<webspace::TEWmenuW *>(m_window->currentEditor());
    ASSERT_TRUE(ew);
    ew->show();
    // Picked again, the page dialog opens on the entry's own package with its page selected,
    // not on the last page the dialog gave (an activity's).
    {
        DialogScript script;
        script->answerFile(m_pages[1], QStringLiteral("AbreHTM"));
        script->cancelFile(QStringLiteral("AbreHTM"));
        const auto found = ew->Arbol()->findItems(QStringLiteral("Repaso"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(ew->Arbol()->viewport(), Qt::LeftButton, {}, ew->Arbol()->visualItemRect(found.first()).center());
        shell::RunMainFileDialog(QStringLiteral("AbreHTM")); // the teacher opened an activity elsewhere meanwhile
        press(*ew, "PalabraBorrar5");
        ASSERT_EQ(script->fileDialogs().size(), 2);
        EXPECT_EQ(script->fileDialogs().at(1).initialDir, package.chopped(1));
        EXPECT_EQ(script->fileDialogs().at(1).fileName, package + QStringLiteral("repaso.htm"));
    }
    {
        DialogScript script;
        script->answerYes();
        ASSERT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")))
            << script->texts(Ask::Error).join('|').toStdString();
        EXPECT_EQ(script->texts(Ask::Confirm), QStringList{replacing});
    }
    jobsKept("changed");
    EXPECT_TRUE(read(site + "resources/repaso/js/plexonPaquete.js").contains("A forca outra vez"));
    EXPECT_TRUE(read(site + "resources/informe/informe.js").contains("var numActFol=[3];"));
    // The project's copy is the package as it now stands, and is to be saved again.
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Nothing is left beside the site.
    EXPECT_EQ(QDir(outside(QStringLiteral("pub"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"espazo"});

    // Without the login folder the site would drop them: said and asked first; No keeps the site.
    QLineEdit *users = ew->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->lineEdit();
    type(users, QString());
    ASSERT_EQ(users->text(), QString());
    const QString question = shell::UiText("PerdeResultados").replace("xxx", "repaso", Qt::CaseInsensitive);
    {
        DialogScript script;
        script->answerYes().answerNo();
        EXPECT_FALSE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")));
        EXPECT_EQ(script->texts(Ask::Confirm).value(1), question);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    jobsKept("declined");
    EXPECT_EQ(QDir(outside(QStringLiteral("pub"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"espazo"});
    // Yes publishes the static site, results and all gone.
    {
        DialogScript script;
        script->answerYes().answerYes();
        EXPECT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")));
        EXPECT_EQ(script->texts(Ask::Confirm).value(1), question);
    }
    EXPECT_FALSE(QFile::exists(site + "avalia"));
    EXPECT_TRUE(QFile::exists(site + "resources/repaso/repaso.htm"));
    // With nothing stored any more, publishing asks only the folder's question.
    {
        DialogScript script;
        script->answerYes();
        EXPECT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")));
        EXPECT_EQ(script->texts(Ask::Confirm).size(), 1);
    }
}

// Behind a login the site's pages log in through PHP, which a page opened from the disk never
// reaches: the published site opens through the preview server where it serves the site, and is
// only announced where it does not. A site without a login opens from the disk as before.
TEST_F(RepublishTest, ASiteBehindALoginOpensThroughThePreviewServer)
{
    const QString package = publishRepaso(false);
    webspace::TEWmenuW &ew = openWebSpace();
    buildSite(ew, package, outside(QStringLiteral("pub")));
    shell::ServerFolder = testsupport::ExistingFolder(outside(QStringLiteral("www"))) + QLatin1Char('/');
    shell::ServerHost = QStringLiteral("localhost:8765");
    const QString users = ew.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->text();
    ASSERT_FALSE(users.isEmpty());

    struct Case
    {
        const char *name;
        const char *publishIn;
        bool login;
        QUrl opened; // empty: nothing is opened, the site is announced
    };
    const Case cases[] = {
        {"in the server's folder", "www/aula 1", true, QUrl(QStringLiteral("http://localhost:8765/aula%201/espazo/espazo.htm"))},
        {"outside it", "pub", true, QUrl()},
        {"without a login", "www/libre", false, QUrl::fromLocalFile(outside(QStringLiteral("www/libre/espazo/espazo.htm")))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chooseFolder(ew, "DirectorioGardar", testsupport::ExistingFolder(outside(QString::fromUtf8(c.publishIn))));
        type(ew.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->lineEdit(), c.login ? users : QString());
        const qsizetype before = testsupport::recordingBrowser().opened().size();
        DialogScript script;
        ASSERT_TRUE(webspace::ewmenu::GeneratePages(ew, QStringLiteral("publica")))
            << script->texts(Ask::Error).join('|').toStdString();
        EXPECT_EQ(script->texts(Ask::Confirm), QStringList());
        const QList<QUrl> opened = testsupport::recordingBrowser().opened().mid(before);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(opened.isEmpty()) << opened.value(0).toString().toStdString();
            EXPECT_EQ(script->texts(Ask::Information),
                      QStringList{shell::UiText(QStringLiteral("MCreado01")) + QLatin1Char(' ') +
                                  outside(QString::fromUtf8(c.publishIn) + QStringLiteral("/espazo"))});
        } else {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(opened.first(), c.opened) << opened.first().toString().toStdString();
            EXPECT_EQ(script->texts(Ask::Information), QStringList());
        }
    }
    shell::ServerFolder.clear();
    shell::ServerHost.clear();
}

// The web space opened after the class's users folder moved says so and keeps the path in the box
// for the teacher to correct. Publishing refuses the missing folder in words before it would
// publish a site without its login: nothing is asked and no pupil's job is dropped.
TEST_F(RepublishTest, AMovedUsersFolderIsSaidAtOpeningAndRefusedWithoutDroppingAnyJob)
{
    const QString package = publishRepaso(false);
    webspace::TEWmenuW *ew = &openWebSpace();
    buildSite(*ew, package, outside(QStringLiteral("pub")));
    const QString users = outside(QStringLiteral("users/clase"));
    ASSERT_EQ(ew->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->text(), users);
    const QString site = outside(QStringLiteral("pub/espazo/"));
    {
        DialogScript script;
        ASSERT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")))
            << script->texts(Ask::Error).join('|').toStdString();
    }
    const QString data = dataFolder(site);
    ASSERT_FALSE(data.isEmpty());
    const QString job = site + "avalia/" + data + "/Ana.xml";
    const QString ana = QStringLiteral("<?xml version=\"1.0\"?>\n<plexon user=\"Ana\"><job><id>1</id></job></plexon>\n");
    writeFile(job, ana);
    const QString project = outside(QStringLiteral("espazo.plx"));
    saveAs(project);

    ASSERT_TRUE(QDir().rename(outside(QStringLiteral("users")), outside(QStringLiteral("users-old"))));
    QStringList warnings;
    ew = qobject_cast<webspace::TEWmenuW *>(reopenAfter("Sopa", project, &warnings));
    EXPECT_EQ(warnings, QStringList{shell::UiText("UsuCartafolGardadoNon") + "\n" + users});
    ASSERT_TRUE(ew);
    EXPECT_EQ(ew->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->text(), users);
    {
        DialogScript script;
        EXPECT_FALSE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")));
        EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText("MPa6") + "\n" + users});
        EXPECT_EQ(script->asked().size(), 1) << "nothing asked";
    }
    EXPECT_EQ(read(job), ana);
    EXPECT_EQ(dataFolder(site), data);
    EXPECT_TRUE(QFile::exists(site + "resources/repaso/repaso.php")) << "still behind the login";
    EXPECT_EQ(QDir(outside(QStringLiteral("pub"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"espazo"});
}

} // namespace
