// Publishing a package of real published activities: what the folder holds,
// how each activity copy is fitted, what the menus write and copy, the
// refusals that leave everything as it was, and a script that stays whole
// whatever the author typed.

#include "packages/paquete/paquete_save.h"
#include "pagekit/page_text.h"
#include "paquete_publish_fixture.h"
#include "project/project_opener.h"
#include "shell/colors.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QDirIterator>
#include <QTabWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace paquetetest {
namespace {

using packages::paquete::ReplaceFirst;
using packages::paquete::TemplateValue;

TEST(PackageTemplates, ValuesAndMarkers)
{
    struct Case
    {
        QStringList lines;
        const char *key;
        QString value;
    } cases[] = {
        {{"FonteR=12<FIN>"}, "FonteR=", "12"},
        // A value goes on over the line end; lines are trimmed and joined.
        {{"  FonteR=1", "2<FIN>  "}, "FonteR=", "12"},
        // A key twice gives both values.
        {{"FonteR=12<FIN>", "FonteR=34<FIN>"}, "FonteR=", "1234"},
        {{"FondoR=12<FIN>"}, "FonteR=", ""},
        {{"1024*A18=l'été<FIN>"}, "1024*A18=", QString::fromUtf8("l&#39;été")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TemplateValue(c.lines, QLatin1String(c.key)), c.value) << c.lines.join('|').toStdString();

    EXPECT_EQ(ReplaceFirst("#ff0000", "A01", "color:A01;border-color:A01;  "), "color:#ff0000;border-color:A01;");
    EXPECT_EQ(ReplaceFirst("x", "A05", " <p>no marker</p>"), "<p>no marker</p>");
}

class PackagePublishTest : public PackageFixture
{
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        m_pages = publishActivities();
        newPackage();
    }

    // The five activities with the flags of the browser tests' package.
    void fillActivities()
    {
        activityRow(1, "Sopa", m_pages[0], {"sequence", "main", "advance"});
        activityRow(2, "Forca", m_pages[1], {"index", "sequence", "reload"}, "https://example.org/axuda?a=1&b='2'");
        activityRow(3, "Cruzadas", m_pages[2], {"side", "sequence"}, {}, "600");
        activityRow(4, "Libro", m_pages[3], {"sequence"});
        activityRow(5, "Encerado", m_pages[4], {"sequence"});
    }

    QStringList m_pages;
};

TEST_F(PackagePublishTest, PackageOfPublishedActivities)
{
    fillActivities();
    setTheme("Mar");
    const QString picture = pickedFile("plano.png", "not a picture");
    QDir().mkpath(outside("folder/sub"));
    QFile::copy(m_pages[0], outside("folder/entrada.htm"));
    QFile(outside("folder/sub/x.txt")).open(QIODevice::WriteOnly);
    menuEntry("0", 1, "Web", 0, 0, "https://example.org/page.htm%23part2");
    menuEntry("0", 2, "Embed", 1, 2, "<p style=\"color:%23ccc\">embed</p>");
    menuEntry("0", 3, "Plano", 2, 1, picture, 800, 600, false);
    menuEntry("1", 1, "Ficha", 3, 0, picture);
    menuEntry("1", 2, "Cartafol", 4, 2, outside("folder/entrada.htm"));
    setChecked("CheckIndice", true);
    ASSERT_TRUE(publishPackage("curso"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});

    const QString p = packageFolder("curso");
    const QStringList page = fileLines(p + "curso.htm");
    ASSERT_GT(page.size(), 3);
    EXPECT_EQ(page[1], "<!--PlexonPaquete-->");
    // A package is no activity: the activity dialogs refuse it; a whiteboard they accept.
    EXPECT_EQ(shell::DetectPageType(p + "curso.htm"), "???");
    EXPECT_EQ(shell::DetectPageType(m_pages[4]), "MPIZARRA");
    EXPECT_TRUE(page.contains("<script type=\"text/javascript\" src=\"js/plexonPaquete.js\"></script>"));
    for (const char *file : {"curso.css", "js/plexonPaquete.js", "plexonFiles/js/jquery.js", "plexonFiles/js/jquery-ui.min.js",
                             "plexonFiles/js/jquery.ui.touch-punch.min.js", "images/logo.png", "index.htm",
                             "menuFiles/3mp_plano.png", "menuFiles/1ml_plano.png", "menuFiles/2mp_Embed.htm",
                             "menuFiles/folder/entrada.htm", "menuFiles/folder/sub/x.txt"})
        EXPECT_TRUE(QFile::exists(p + file)) << file;
    EXPECT_EQ(read(p + "menuFiles/2mp_Embed.htm").split('\n')[3], "<p style=\"color:#ccc\">embed</p>");

    // The three link forms of the main menu.
    const QString html = page.join('\n');
    EXPECT_TRUE(html.contains("<a href=\"https://example.org/page.htm#part2\" target=\"_blank\" class=\"mp mp_1\">Web</a>"));
    EXPECT_TRUE(html.contains("onclick=\"window.open('menuFiles/2mp_Embed.htm','_parent')\""));
    EXPECT_TRUE(html.contains("onclick=\"window.open('menuFiles/3mp_plano.png','ww3','width=800,height=600,scrollbars=NO')\""));
    EXPECT_FALSE(html.contains("target=\"\""));

    // Each copy takes the package's look and flow, its own libraries give way to the package's.
    for (const Activity &a : Activities) {
        const QString folder = p + a.name + '/';
        EXPECT_TRUE(QFile::exists(folder + a.name + ".htm")) << a.name;
        const QString copy = read(folder + a.name + ".htm");
        EXPECT_FALSE(copy.contains(QString(a.name) + "_resources/js/jquery.js\"")) << a.name;
    }
    const QStringList settings = fileLines(QDir(p + "sopa/sopa_resources/js").entryInfoList({"*CFG.js"})[0].filePath());
    ASSERT_GE(settings.size(), 2);
    EXPECT_EQ(settings[settings.size() - 2], "colorText=\"#103C32\";colorButton=\"#16A085\";colorBack=\"#E8F6F3\";"
                                             "colorSele=\"#F1C40F\";goURLNext=true;tiAval=true;");
    EXPECT_EQ(settings.last(), "fMenssage=\"Verdana, Geneva, sans-serif\";fActi=\"Verdana, Geneva, sans-serif\";"
                               "fEnun=\"Verdana, Geneva, sans-serif\";");
    EXPECT_FALSE(QFile::exists(p + "sopa/sopa_resources/js/jquery.js"));
    EXPECT_EQ(read(p + "forca/forca_resources/js/plexonTab.js").count("paintTab_V();"), 1);

    // Publishing again replaces the package: every copy is fresh.
    {
        DialogScript script;
        script->answerYes();
        ASSERT_TRUE(publishPackage("curso"));
    }
    EXPECT_EQ(read(p + "forca/forca_resources/js/plexonTab.js").count("paintTab_V();"), 1);
    EXPECT_EQ(fileLines(QDir(p + "sopa/sopa_resources/js").entryInfoList({"*CFG.js"})[0].filePath())
                  .filter("colorText=").size(),
              2); // the activity's own and the package's
    for (const char *script : {"js/plexonPaquete.js", "sopa/sopa_resources/js/plexonTab.js"}) {
        const testsupport::NodeRun run = testsupport::RunNode({"--check", p + script});
        EXPECT_EQ(run.exitCode, 0) << script << qPrintable(run.errors);
    }
    // The index page opens the package at an activity, with package addresses for the menus.
    const QString index = read(p + "index.htm");
    EXPECT_TRUE(index.contains("javascript:AbreCentrada('curso.htm','Plexon','','1010','700','true',2)"));
    EXPECT_TRUE(index.contains("href=\"menuFiles/3mp_plano.png\""));
    EXPECT_FALSE(index.contains(shell::ProgramFolder));
}

// A package opens at its first activity: with several activities and no way on
// (no index, no previous and next buttons, no advance after success) the author
// is asked first; Yes publishes it with the flags as set, No goes back to the
// table and publishes nothing.
TEST_F(PackagePublishTest, APackageThatCannotBeLeftIsPublishedOnlyOnYes)
{
    const QString warning = shell::UiText(QStringLiteral("PaqueteSenSaida"));
    ASSERT_FALSE(warning.isEmpty());
    const struct
    {
        const char *label;
        QList<QStringList> flags; // one list per activity
        bool asked;
        bool yes = true;
    } cases[] = {
        {"two activities, menus and reload only", {{"main", "side", "reload"}, {}}, true},
        {"two activities, no flag", {{}, {}}, true},
        {"two activities, no flag, back to the table", {{}, {}}, true, false},
        {"the index on the second one", {{}, {"index"}}, false},
        {"a sequence", {{"sequence"}, {}}, false},
        {"advance after success", {{"advance"}, {}}, false},
        {"a single activity", {{}}, false},
    };
    int published = 0;
    for (const auto &c : cases) {
        newPackage();
        for (int i = 0; i < c.flags.size(); ++i)
            activityRow(i + 1, QStringLiteral("A%1").arg(i + 1), m_pages[i], c.flags[i]);
        const QString before = package().TablaArquivos()->cell(packages::paquete::IndexColumn, 1);
        const QString name = QStringLiteral("p%1").arg(++published);
        auto *tabs = package().find<QTabWidget>(QStringLiteral("PageControl1"));
        ASSERT_TRUE(tabs);
        tabs->setCurrentIndex(tabs->count() - 1);
        DialogScript script;
        if (c.asked)
            script->answerConfirm(c.yes);
        EXPECT_EQ(publishPackage(name), c.yes) << c.label;
        const QStringList questions = script->texts(Ask::Confirm);
        EXPECT_EQ(questions.size(), c.asked ? 1 : 0) << c.label;
        if (c.asked && !questions.isEmpty()) {
            EXPECT_TRUE(questions[0].startsWith(warning)) << qPrintable(questions[0]);
            // It names the columns that give a way on, as the table heads them.
            for (const char *key : {"Indice", "Segui", "Avance", "PaqueteSenSaidaSeguir"})
                EXPECT_TRUE(questions[0].contains(shell::UiText(QLatin1String(key)))) << key;
        }
        EXPECT_EQ(script->texts(Ask::Warning), QStringList()) << c.label;
        EXPECT_EQ(package().TablaArquivos()->cell(packages::paquete::IndexColumn, 1), before) << c.label;
        EXPECT_EQ(QFile::exists(packageFolder(name) + name + QStringLiteral(".htm")), c.yes) << c.label;
        if (!c.yes)
            EXPECT_EQ(tabs->currentWidget(), package().find<QWidget>(QStringLiteral("TabXera"))) << c.label;
    }
}

// A package saved as a project, reopened and published gives the same package.
TEST_F(PackagePublishTest, SavedReopenedAndPublishedAlike)
{
    fillActivities();
    setTheme("Mar");
    const QString picture = pickedFile("plano.png", "not a picture");
    QDir().mkpath(outside("folder/sub"));
    QFile::copy(m_pages[0], outside("folder/entrada.htm"));
    testsupport::writeFile(outside("folder/sub/x.txt"), "x");
    menuEntry("0", 1, "Web #1", 0, 0, "https://example.org/page.htm%23part2");
    menuEntry("0", 2, "Plano", 2, 1, picture);
    menuEntry("1", 1, "Cartafol", 4, 2, outside("folder/entrada.htm"));
    setChecked("Cor", true);
    package().find<formkit::ColorButton>("FondoCor")->setButtonColor(shell::HtmlToColor("#102030"));
    setChecked("CheckIndice", true);
    setText("Tit", "Curso \"gardado\"");
    ASSERT_TRUE(publishPackage("curso", outside("before")));

    const QString project = outside("curso.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    packages::paquete::SaveProjectMedia(package(), QStringLiteral("S"));
    ASSERT_TRUE(QFile::exists(project));
    QDir(outside("acts")).removeRecursively(); // only the project holds the activities now
    project::OpenProject(project);
    ASSERT_EQ(package().find<QComboBox>("ComboTema")->currentText(), "Mar");
    ASSERT_TRUE(publishPackage("curso", outside("after")));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    EXPECT_EQ(testsupport::fileBytesBelow(outside("after/curso")), testsupport::fileBytesBelow(outside("before/curso")));
}

// A preview is a package of its own, named after the clock, opened in the browser.
TEST_F(PackagePublishTest, PreviewOpensTheTimeStampedPackage)
{
    activityRow(1, "Sopa", m_pages[0]);
    ASSERT_TRUE(packages::paquete::GeneratePages(package(), shell::PublishMode::Preview));
    const QString page = testsupport::recordingBrowser().opened().constLast().toLocalFile();
    EXPECT_TRUE(page.startsWith(shell::ProgramFolder + "Temp/paqueteA")) << qPrintable(page);
    EXPECT_EQ(QFileInfo(page).dir().dirName() + ".htm", QFileInfo(page).fileName());
    EXPECT_TRUE(QFile::exists(QFileInfo(page).path() + "/sopa/sopa.htm"));
    // With an index page the preview opens there.
    setChecked("CheckIndice", true);
    ASSERT_TRUE(packages::paquete::GeneratePages(package(), shell::PublishMode::Preview));
    EXPECT_EQ(testsupport::recordingBrowser().opened().constLast().toLocalFile(), QFileInfo(page).path() + "/index.htm");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

// Hostile author texts: the script parses and holds each text as typed.
// Behind a users site the learners' results lie in the package's store: a publication over the
// package keeps the store and every file in it; one without the users site would drop them, so
// it names the package and asks first.
TEST_F(PackagePublishTest, PublishingAgainKeepsTheLearnersResults)
{
    activityRow(1, "Sopa", m_pages[0], {"sequence"});
    for (const char *file : {"index.php", "usuarios.php", "usuarios_lib.php", "usuarios_para.php", "usuarios_slogin.php"})
        testsupport::writeFile(outside("usuarios/") + QLatin1String(file), QByteArray("<?php"));
    {
        DialogScript script;
        script->answerFolder(outside("usuarios"));
        package().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->button()->click();
    }
    ASSERT_EQ(pagekit::FieldText(package(), "DirectorioUsuarios"), outside("usuarios"));
    {
        DialogScript script;
        ASSERT_TRUE(publishPackage("clase")) << script->texts(Ask::Error).join('|').toStdString();
    }
    const QString folder = packageFolder("clase");
    const auto store = [&] {
        const QStringList found = QDir(folder + "avalia").entryList({QStringLiteral("clase_*")}, QDir::Dirs);
        return found.size() == 1 ? found.first() : QString();
    };
    const QString data = store();
    ASSERT_FALSE(data.isEmpty());
    const QByteArray jobs = "<?xml version=\"1.0\"?>\n<plexon user=\"Ana\"><job><id>1</id></job></plexon>\n";
    ASSERT_TRUE(testsupport::writeFile(folder + "avalia/" + data + "/Ana.xml", jobs));

    activityRow(2, "Forca", m_pages[1], {"sequence"});
    {
        DialogScript script;
        script->answerYes();
        ASSERT_TRUE(publishPackage("clase"));
        EXPECT_EQ(script->texts(Ask::Confirm).size(), 1) << "only the folder's question";
    }
    EXPECT_EQ(store(), data);
    EXPECT_EQ(testsupport::readFile(folder + "avalia/" + data + "/Ana.xml"), jobs);
    EXPECT_TRUE(QFile::exists(folder + "avalia/" + data + "/.htaccess"));
    EXPECT_TRUE(read(folder + "php/para.php").contains("\"avalia/" + data + "/\""));

    // Without the users site: asked in words; No (and Return, its default) leaves the package as
    // it was, Yes publishes it static.
    QLineEdit *users = package().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->lineEdit();
    QTest::keyClick(users, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(users, Qt::Key_Delete);
    ASSERT_EQ(pagekit::FieldText(package(), "DirectorioUsuarios"), QString());
    const QString question = shell::UiText("PerdeResultados").replace("xxx", "clase", Qt::CaseInsensitive);
    for (const char *answer : {"No", "Return", "Yes"}) {
        SCOPED_TRACE(answer);
        const bool yes = QLatin1String(answer) == QLatin1String("Yes");
        DialogScript script;
        script->answerYes();
        if (QLatin1String(answer) == QLatin1String("Return"))
            script->answerReturn();
        else
            script->answerConfirm(yes);
        EXPECT_EQ(publishPackage("clase"), yes);
        EXPECT_EQ(script->texts(Ask::Confirm).value(1), question);
        EXPECT_TRUE(script->discardingTexts().contains(question));
        EXPECT_EQ(QFile::exists(folder + "avalia/" + data + "/Ana.xml"), !yes);
        EXPECT_EQ(QFile::exists(folder + "index.php"), !yes);
    }
    EXPECT_TRUE(QFile::exists(folder + "clase.htm"));
}

// The package's users folder is part of its project. Opened again and published as it stands,
// the package keeps its login and its learners' results and asks only the folder's question.
// Opened after the class's folder moved, it says so and keeps the path in the box for the
// teacher to correct; publishing then refuses the folder in words, asks nothing and leaves the
// package and its results as they were.
TEST_F(PackagePublishTest, TheUsersFolderComesBackWithTheProjectAndAMovedOneIsSaidAndRefused)
{
    activityRow(1, "Sopa", m_pages[0], {"sequence"});
    const QString users = outside("clase/usuarios");
    for (const char *file : {"index.php", "usuarios.php", "usuarios_lib.php", "usuarios_para.php", "usuarios_slogin.php"})
        ASSERT_TRUE(testsupport::writeFile(users + "/" + QLatin1String(file), QByteArray("<?php")));
    {
        DialogScript script;
        script->answerFolder(users);
        package().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->button()->click();
    }
    {
        DialogScript script;
        ASSERT_TRUE(publishPackage("clase")) << script->texts(Ask::Error).join('|').toStdString();
    }
    const QString folder = packageFolder("clase");
    const QStringList stores = QDir(folder + "avalia").entryList({QStringLiteral("clase_*")}, QDir::Dirs);
    ASSERT_EQ(stores.size(), 1);
    const QString results = folder + "avalia/" + stores.first() + "/Ana.xml";
    const QByteArray jobs = "<?xml version=\"1.0\"?>\n<plexon user=\"Ana\"><job><id>1</id></job></plexon>\n";
    ASSERT_TRUE(testsupport::writeFile(results, jobs));
    const QString project = outside("clase.plx");
    saveAs(project);
    // Another activity closes the package; the project is opened again with the open command.
    const auto reopen = [&] {
        QStringList warnings;
        reopenAfter("Sopa", project, &warnings);
        return warnings;
    };
    const auto files = [&] {
        QStringList found;
        for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            found << it.next() + " " + QString::number(QFileInfo(it.filePath()).size());
        found.sort();
        return found;
    };

    EXPECT_EQ(reopen(), QStringList());
    EXPECT_EQ(pagekit::FieldText(package(), "DirectorioUsuarios"), users);
    {
        DialogScript script;
        script->answerYes();
        ASSERT_TRUE(packages::paquete::GeneratePages(package(), shell::PublishMode::Folder))
            << script->texts(Ask::Error).join('|').toStdString();
        EXPECT_EQ(script->texts(Ask::Confirm), QStringList{testsupport::ReplacingQuestion(folder, true)});
    }
    EXPECT_EQ(testsupport::readFile(results), jobs);
    EXPECT_TRUE(QFile::exists(folder + "index.php")) << "published behind the login";

    ASSERT_TRUE(QDir().rename(outside("clase"), outside("clase-movida")));
    EXPECT_EQ(reopen(), QStringList{shell::UiText("UsuCartafolGardadoNon") + "\n" + users});
    EXPECT_EQ(pagekit::FieldText(package(), "DirectorioUsuarios"), users);
    const QStringList published = files();
    {
        DialogScript script;
        EXPECT_FALSE(packages::paquete::GeneratePages(package(), shell::PublishMode::Folder));
        EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText("MPa6") + "\n" + users});
        EXPECT_EQ(script->asked().size(), 1) << "nothing asked";
    }
    EXPECT_EQ(files(), published);
    EXPECT_EQ(testsupport::readFile(results), jobs);
    EXPECT_EQ(pagekit::FieldText(package(), "DirectorioUsuarios"), users);
}

TEST_F(PackagePublishTest, ScriptKeepsEveryTextAsTyped)
{
    const QString hostile = QString::fromUtf8("a\"b'c\\d</script><b>é\u2028f&amp;");
    activityRow(1, hostile, m_pages[0], {"side", "index"}, "help.htm?x=\"1\"&y='2'\\");
    activityRow(2, "Dous", m_pages[1], {"side"});
    menuEntry("1", 1, hostile, 0, 0, "https://example.org/l'aula.htm");
    menuEntry("1", 2, hostile, 0, 1, "https://example.org/x\\y");
    setText("CabeLatMenu", hostile);
    ASSERT_TRUE(publishPackage("hostil"));
    const QString script = packageFolder("hostil") + "js/plexonPaquete.js";
    // Runs the script's start on stand-ins for the page and reports what it holds.
    const QString driver = QStringLiteral(
        "const fs=require('fs');const el={};const doc={getElementById:(id)=>(el[id]=el[id]||{id,style:{}})};"
        "const $=()=>({ready(){},keydown(){},click(){}});"
        "const f=new Function('document','$','window',fs.readFileSync(process.argv[1],'utf8')+"
        "';inicia();return {t:taboaContidos[0],menu:menuLateral,list:menuActividades};');"
        "console.log(JSON.stringify(f(doc,$,{addEventListener(){}})));");
    const testsupport::NodeRun run = testsupport::RunNode({"-e", driver, script});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    const QJsonObject held = QJsonDocument::fromJson(run.output.toUtf8()).object();
    const QJsonObject act = held["t"].toObject();
    EXPECT_EQ(act["descricionUTF8"].toString(), hostile);
    EXPECT_EQ(act["descricion"].toString(), hostile.toHtmlEscaped().replace("'", "&#39;"));
    EXPECT_EQ(act["bAxuda"].toString(), "help.htm?x=\"1\"&y='2'\\");
    // The side menu comes out as HTML whose texts and calls are whole again.
    const QString menu = held["menu"].toString();
    EXPECT_FALSE(menu.contains("\\'"));
    EXPECT_TRUE(menu.contains("onclick=\"window.open(&#39;https://example.org/x%5Cy&#39;,&#39;ww2&#39;,"));
    EXPECT_TRUE(menu.contains("href=\"https://example.org/l%27aula.htm\""));
    EXPECT_FALSE(menu.contains("</script>"));
    EXPECT_TRUE(held["list"].toString().contains("javascript:irA(0)"));
}

// Which layout a device gets follows its user agent and the boxes: tablets
// (an iPad too, though it names itself "Mobile") take the mobile layout only
// through their own boxes, and every combination writes a whole script.
TEST_F(PackagePublishTest, LayoutFollowsTheDeviceAndItsBoxes)
{
    const QStringList agents = {
        QStringLiteral("Mozilla/5.0 (Linux; Android 11; Pixel 5) Chrome/120.0 Mobile Safari/537.36"),
        QStringLiteral("Mozilla/5.0 (Linux; Android 11; SM-T500) Chrome/120.0 Safari/537.36"),
        QStringLiteral("Mozilla/5.0 (iPad; CPU OS 15_0 like Mac OS X) Version/15.0 Mobile/15E148 Safari/604.1"),
        QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) Chrome/120.0 Safari/537.36"),
    };
    const struct
    {
        QStringList boxes;
        QStringList layouts; // per agent: phone, Android tablet, iPad, PC
        bool portraitBodies;
    } cases[] = {
        {{"ResPC_in", "ResPC_out", "ResMobile_in", "ResMobile_out", "ResTablet_in", "ResTablet_out"},
         {"mobile", "mobile", "mobile", "pc"}, true},
        {{"ResTablet_in"}, {"", "mobile", "mobile", ""}, false},
        {{"ResPC_out"}, {"", "", "", "pc"}, false},
        {{"ResMobile_in"}, {"mobile", "", "", ""}, true},
    };
    activityRow(1, "Sopa", m_pages[0]);
    const QStringList all = {"ResPC_in", "ResPC_out", "ResMobile_in", "ResMobile_out", "ResTablet_in", "ResTablet_out"};
    int n = 0;
    for (const auto &c : cases) {
        for (const QString &box : all)
            setChecked(box.toLatin1().constData(), c.boxes.contains(box));
        const QString name = QStringLiteral("disp%1").arg(++n);
        ASSERT_TRUE(publishPackage(name)) << qPrintable(scriptedDialogs().texts(Ask::Error).join('\n'));
        const QString path = packageFolder(name) + "js/plexonPaquete.js";
        const QString script = read(path);
        const testsupport::NodeRun check = testsupport::RunNode({"--check", path});
        EXPECT_EQ(check.exitCode, 0) << qPrintable(c.boxes.join(' ')) << qPrintable(check.errors);
        // Only a checked portrait box gives the portrait branch its body.
        EXPECT_EQ(script.contains("do_responsiveml(\"left\")"), c.portraitBodies) << qPrintable(c.boxes.join(' '));
        QStringList lines = {"var $=function(){return {ready:function(){}};};var document={};"
                             "var window={addEventListener:function(){}};"};
        lines << script;
        lines << "var layouts=[];"
                 "if(typeof do_responsivePC=='function'){do_responsivePC=function(){layouts[layouts.length-1]='pc';};}"
                 "if(typeof do_responsiveMobile=='function'){do_responsiveMobile=function(){layouts[layouts.length-1]='mobile';};}";
        for (const QString &agent : agents)
            lines << QStringLiteral("Object.defineProperty(globalThis,'navigator',{value:{userAgent:%1},configurable:true});"
                                    "layouts.push('');do_responsive();")
                         .arg(pagekit::ScriptString(agent).prepend('"').append('"'));
        EXPECT_EQ(testsupport::JsonStrings(testsupport::EvaluateInNode(lines, "layouts")[0]), c.layouts)
            << qPrintable(c.boxes.join(' '));
    }
}

TEST_F(PackagePublishTest, RefusalsWriteNothing)
{
    // Nothing to publish.
    ASSERT_FALSE(publishPackage("baleiro"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_FALSE(QFile::exists(packageFolder("baleiro")));
    scriptedDialogs().clearAsked();

    fillActivities();
    // No output folder: the message and the flashing outline.
    setText("Directorio", "");
    setText("Iniciais", "sen");
    ASSERT_FALSE(packages::paquete::GeneratePages(package(), shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_TRUE(package().find<formkit::Shape>("Chivato")->isVisible());
    scriptedDialogs().clearAsked();

    // The multimedia item must name what it plays.
    setChecked("haiMedia", true);
    package().find<formkit::RadioGroup>("rtipo")->setItemIndex(1);
    ASSERT_FALSE(publishPackage("media"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Error)[0].endsWith(" => mp4 - ogv"));
    EXPECT_FALSE(QFile::exists(packageFolder("media")));
    setChecked("haiMedia", false);
    scriptedDialogs().clearAsked();

    // An existing package stays when the author says no, and when a theme
    // file cannot be read half-way.
    ASSERT_TRUE(publishPackage("vello"));
    const QString before = read(packageFolder("vello") + "js/plexonPaquete.js");
    {
        DialogScript script;
        script->answerNo();
        EXPECT_FALSE(publishPackage("vello"));
    }
    activityRow(6, "Nova", m_pages[0]);
    QFile::remove(shell::ProgramFolder + "Plantillas/Aula/baseHTM.txt");
    {
        DialogScript script;
        script->answerYes();
        EXPECT_FALSE(publishPackage("vello"));
        EXPECT_EQ(script->texts(Ask::Error).size(), 1);
    }
    EXPECT_EQ(read(packageFolder("vello") + "js/plexonPaquete.js"), before);
    EXPECT_FALSE(package().find<QWidget>("PanelProgreso")->isVisible());
    EXPECT_EQ(QDir(outside("site")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"vello"}));
}

// An activity's SCORM script in a package: it neither ends the session nor
// reports a verdict of its own; fitting it twice changes nothing more.
TEST(PackageScormScript, ActivityLeavesTheReportToThePackage)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/plexonScorm.js";
    testsupport::writeFile(path, QByteArray("  x = 1; api.LMSFinish(\"\");\n"
                                            "api.LMSSetValue('cmi.core.lesson_location', result);\n"
                                            "api.LMSSetValue('cmi.core.lesson_status', 'failed'); api.LMSFinish('');\n"
                                            "var name = api.LMSGetValue('cmi.core.student_name');\n"));
    const QStringList once = packages::paquete::DisableActivityScormCalls(path);
    EXPECT_EQ(once.mid(0, 4), (QStringList{"  x = 1; /*api.LMSFinish(\"\");*/",
                                           "/*packageSetValue('cmi.core.lesson_location', result);*/",
                                           "packageSetValue('cmi.core.lesson_status', 'failed'); /*api.LMSFinish('');*/",
                                           "var name = api.LMSGetValue('cmi.core.student_name');"}));
    testsupport::writeFile(path, once.join('\n').toUtf8());
    EXPECT_EQ(packages::paquete::DisableActivityScormCalls(path), once);

    // What the guard lets through.
    const QString script = once.join('\n') + "\nvar api = {LMSSetValue: function (n, v) { sent.push(n); return 'true'; }};"
                                            "\nvar sent = [];"
                                            "\n['cmi.core.lesson_status', 'cmi.core.score.raw', 'cmi.core.session_time',"
                                            " 'cmi.core.lesson_location', 'cmi.suspend_data', 'cmi.core.exit']"
                                            ".forEach(function (n) { packageSetValue(n, '1'); });"
                                            "\nconsole.log(sent.join(' '));";
    const QString code = script.section('\n', 4); // the guard and the probe only
    const testsupport::NodeRun run = testsupport::RunNode({"-e", code});
    EXPECT_EQ(run.output.trimmed(), QStringLiteral("cmi.suspend_data cmi.core.exit")) << run.errors.toStdString();
}

// The platform packages: what the ZIP holds and what the manifest names.
class PlatformPackageTest : public PackagePublishTest
{
protected:
    // Exports the package as zip (a file name in outside()); its entries.
    QStringList exportAs(shell::PublishMode mode, const QString &zip)
    {
        scriptedDialogs().answerFile(outside(zip), QStringLiteral("GardaZIP"));
        EXPECT_TRUE(packages::paquete::GeneratePages(package(), mode));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        return testsupport::zipEntries(outside(zip));
    }
    // The file of the exported zip.
    QString unpacked(const QString &zip, const QString &entry)
    {
        const QString folder = outside(QStringLiteral("unpacked/") + zip + QLatin1Char('/'));
        if (!QFileInfo::exists(folder))
            testsupport::unpack(outside(zip), folder);
        return read(folder + entry);
    }
};

TEST_F(PlatformPackageTest, ScormPackageLaunchesItsPage)
{
    fillActivities();
    setChecked("Autoavaliacion", false);
    setText("ID_Curso", "CUR001");
    setText("Version_Curso", "2");
    setText("Tit", QString::fromUtf8("Curso d'inglés"));
    setText("SCORMActividade", "Todo");
    const QStringList entries = exportAs(shell::PublishMode::Scorm, "Unidade 1.zip");
    // The page takes the file's name made plain; the manifest launches it.
    for (const char *file : {"Unidade_1.htm", "imsmanifest.xml", "js/plexonPaquete.js", "js/APIWrapper.js",
                             "js/SCOFunctions.js", "js/SCO.js"})
        EXPECT_TRUE(entries.contains(QLatin1String(file))) << file;
    for (const QString &entry : entries)
        EXPECT_FALSE(entry.startsWith('/') || entry.contains("..")) << qPrintable(entry);

    const QString manifest = unpacked("Unidade 1.zip", "imsmanifest.xml");
    for (const char *part :
         {"<manifest identifier=\"CUR001\" version=\"2\"", "<organizations default=\"CUR001C01\">",
          "<organization identifier=\"CUR001C01\" structure=\"heirarchical\">",
          "<item identifier=\"CUR001C01A01\" identifierref=\"IDREFCUR001C01A01\" isvisible=\"true\">",
          "<title>Todo</title>", "<resource identifier=\"IDREFCUR001C01A01\" type=\"webcontent\" href=\"Unidade_1.htm\"",
          "<file href=\"Unidade_1.htm\" />", "<langstring>Curso d&#39;inglés</langstring>",
          "<title>Curso d&#39;inglés</title>", "xml:lang=\"sp\""})
        EXPECT_TRUE(manifest.contains(QString::fromUtf8(part))) << part << "\n" << manifest.toStdString();

    // Without the report the three games still tell the package their results.
    const QStringList settings = entries.filter(QRegularExpression("CFG\\.js$"));
    EXPECT_EQ(settings.size(), 3);
    for (const QString &entry : settings)
        EXPECT_TRUE(unpacked("Unidade 1.zip", entry).trimmed().endsWith("tiAval=true;")) << qPrintable(entry);
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Information).last().endsWith(outside("Unidade 1.zip")));
}

TEST_F(PlatformPackageTest, MoodlePackageAndRefusals)
{
    fillActivities();
    setChecked("Autoavaliacion", false);
    const QStringList entries = exportAs(shell::PublishMode::Moodle, "curso.zip");
    for (const char *file : {"curso.htm", "menuFiles/parameters.txt", "avalia/avalia.htm", "avalia/avalia.js",
                             "avalia/images/accept.png", "images/bAvaliaSD.png"})
        EXPECT_TRUE(entries.contains(QLatin1String(file))) << file;
    EXPECT_FALSE(entries.contains("imsmanifest.xml"));
    const QString parameters = unpacked("curso.zip", "menuFiles/parameters.txt");
    EXPECT_TRUE(QRegularExpression("^PLEXON MODULE FOR MOODLE\ncurso\\d{14}$").match(parameters).hasMatch())
        << parameters.toStdString();
    // The platform report asks for this package's records and names its activities.
    const QString report = unpacked("curso.zip", "avalia/avalia.js");
    EXPECT_TRUE(report.contains("var actNames = [\"Sopa\", \"Forca\", \"Cruzadas\", \"Libro\", \"Encerado\"];"));
    EXPECT_TRUE(report.contains("var reportType = \"PAQ\";"));
    EXPECT_TRUE(report.contains("var plexonId = \"" + parameters.section('\n', 1) + "\";"));
    EXPECT_TRUE(unpacked("curso.zip", "js/plexonPaquete.js").contains("plexon_id=\"" + parameters.section('\n', 1) + "\""));
    for (const QString &entry : entries.filter(QRegularExpression("CFG\\.js$")))
        EXPECT_TRUE(unpacked("curso.zip", entry).trimmed().endsWith("tiAval=true;")) << qPrintable(entry);

    // A login needs PHP, which no SCORM platform runs: refused before the file is asked for.
    for (const char *file : {"index.php", "usuarios.php", "usuarios_lib.php", "usuarios_para.php", "usuarios_slogin.php"})
        testsupport::writeFile(outside("usuarios/") + QLatin1String(file), QByteArray("<?php"));
    setText("DirectorioUsuarios", outside("usuarios"));
    ASSERT_EQ(pagekit::FieldText(package(), "DirectorioUsuarios"), outside("usuarios"));
    EXPECT_FALSE(packages::paquete::GeneratePages(package(), shell::PublishMode::Scorm));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("ScormSenUsuarios")});
    scriptedDialogs().clearAsked();
    setText("DirectorioUsuarios", "");

    // A cancelled file dialog stops without a word.
    scriptedDialogs().cancelFile(QStringLiteral("GardaZIP"));
    EXPECT_FALSE(packages::paquete::GeneratePages(package(), shell::PublishMode::Moodle));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

class PackageAdjustmentsTest : public PackageFixture
{
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        newPackage();
        testsupport::writeFile(outside("CFG.js"), "var colorText=\"#000000\";\n");
        testsupport::writeFile(outside("page.css"), "body{}\n");
        const QString store = shell::ProgramFolder + "Arquivos/woff/Serif/";
        QDir().mkpath(store);
        testsupport::writeFile(store + "Serif.woff", "w");
        testsupport::writeFile(store + "Serif.ttf", "t");
    }
};

// What an activity's copy is told: its colours, flow, tracking and fonts.
TEST_F(PackageAdjustmentsTest, SettingsAndFontsOfACopy)
{
    struct Case
    {
        const char *advance, *reload;
        bool ownColours, report, fonts;
        QString lineA, lineB;
    } cases[] = {
        // An advance cell "x" counts; " X" does not.
        {"x", "", false, true, false,
         "colorText=\"#223344\";colorButton=\"#2A6F97\";colorBack=\"#EEF3F7\";colorSele=\"#FFB703\";goURLNext=true;tiAval=true;",
         ""},
        {" X", "X", true, false, true,
         "colorText=\"#010203\";colorButton=\"#2A6F97\";colorBack=\"#EEF3F7\";colorSele=\"#FFB703\";goURLRepeat=true;",
         "fMenssage=\"Verdana, Geneva, sans-serif\";fActi=\"fontActiPaq\";fEnun=\"fontEnunPaq\";"},
    };
    for (const Case &c : cases) {
        activityRow(1, "A", "a.htm");
        package().TablaArquivos()->setCell(packages::paquete::AdvanceColumn, 1, QLatin1String(c.advance));
        package().TablaArquivos()->setCell(packages::paquete::ReloadColumn, 1, QLatin1String(c.reload));
        setChecked("Cor", c.ownColours);
        package().find<formkit::ColorButton>("fonteCor")->setButtonColor(shell::HtmlToColor("#010203"));
        setChecked("Autoavaliacion", c.report);
        setChecked("haiFonte", c.fonts);
        setText("nFonteActividade", "[woff]_Serif");
        setText("nFonteEnunciado", "[woff]_Serif");
        EXPECT_TRUE(packages::paquete::ComboTemaChange(package()));
        const QStringList lines =
            packages::paquete::AddPackageSettings(package(), outside("CFG.js"), 1, shell::PublishMode::Folder);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1], c.lineA);
        EXPECT_EQ(lines[2], c.lineB);
        const QStringList css = packages::paquete::AddPackageFontFaces(package(), outside("page.css"));
        EXPECT_EQ(css.size(), c.fonts ? 1 + 2 * 3 : 1);
        if (c.fonts) {
            EXPECT_EQ(css.mid(1, 3), (QStringList{"@font-face { font-family: \"fontActiPaq\";",
                                                  "src: url(\"../../../fonts/Serif/Serif.woff\") format(\"woff\"), "
                                                  "url(\"../../../fonts/Serif/Serif.ttf\") format(\"truetype\");",
                                                  "}"}));
        }
    }
}

// The package's own background, whatever its name holds, and the theme's.
TEST_F(PackageAdjustmentsTest, TheBackgroundPictureIsAddressedWhateverItsName)
{
    const auto background = [&] {
        return packages::paquete::WritePackageCss(package()).filter("fondo");
    };
    EXPECT_EQ(background(), QStringList{"background-image:url(\"images/fondo.png\");"});
    setChecked("HaiFondo", true);
    setText("FondoPaxina", "/x/fondo (1) 'a' \"b\" #2.png");
    EXPECT_EQ(background(),
              QStringList{"background-image:url(\"images/fondo%20(1)%20'a'%20%22b%22%20%232.png\");"});
}

// One Blockly library and one jQuery for every activity of the package.
TEST_F(PackageAdjustmentsTest, SharedLibraries)
{
    const QString p = outside("pack/");
    const QString library = shell::ProgramFolder + "Arquivos/blockly/blockly/";
    QDir().mkpath(library + "msg");
    testsupport::writeFile(library + "blockly_compressed.js", "x");
    testsupport::writeFile(library + "msg/gl.js", "x");
    QDir().mkpath(p + "mover/blockly");
    QDir().mkpath(p + "mover/closure-library");
    QDir().mkpath(p + "mover/blocks");
    testsupport::writeFile(p + "mover/blockly/blockly_compressed.js", "old");
    testsupport::writeFile(p + "mover/blocks/blockly.html",
                           "<script src=\"../blockly/blockly_compressed.js\"></script>\n"
                           "<script src=\"../BLOCKLY/msg/gl.js\"></script>\n");
    const QString jquery = "<script language=\"javascript\" type=\"text/javascript\" src=\"%1_resources/js/jquery.js\"></script>";
    for (const QString &s : {QString("sopa"), QString("avalia")}) {
        QDir().mkpath(p + s + "/" + s + "_resources/js");
        testsupport::writeFile(p + s + "/" + s + "_resources/js/jquery.js", "jq");
        testsupport::writeFile(p + s + "/" + s + "_resources/js/jquery-ui.min.js", "ui");
        testsupport::writeFile(p + s + "/" + s + ".htm", (jquery.arg(s) + "<p>gone</p>\n<p>stays</p>\n").toUtf8());
    }
    packages::paquete::ShareActivityLibraries(package(), p);

    EXPECT_FALSE(QFile::exists(p + "mover/blockly"));
    EXPECT_FALSE(QFile::exists(p + "mover/closure-library"));
    EXPECT_EQ(read(p + "mover/blocks/blockly.html"), "<script src=\"../../blockly/blockly_compressed.js\"></script>\n"
                                                     "<script src=\"../../blockly/msg/gl.js\"></script>\n");
    EXPECT_TRUE(QFile::exists(p + "blockly/msg/gl.js"));
    EXPECT_EQ(read(p + "sopa/sopa.htm"), "<script language=\"javascript\" type=\"text/javascript\" "
                                         "src=\"../plexonFiles/js/jquery.js\"></script>\n<p>stays</p>\n");
    EXPECT_FALSE(QFile::exists(p + "sopa/sopa_resources/js/jquery.js"));
    // A copy whose tag was not replaced stays, and the report folder is never an activity.
    EXPECT_TRUE(QFile::exists(p + "sopa/sopa_resources/js/jquery-ui.min.js"));
    EXPECT_TRUE(QFile::exists(p + "avalia/avalia_resources/js/jquery.js"));
}

// Published into a package, a Blockly activity and its jQuery come only as the package's shared
// copies, its workspace and page pointed at them.
TEST_F(PackageAdjustmentsTest, ABlocklyActivityUsesTheSharedLibraries)
{
    const QString library = shell::ProgramFolder + "Arquivos/blockly/blockly/";
    testsupport::writeFile(library + "blockly_compressed.js", "shared");
    const QString act = outside("acts/mover/");
    testsupport::writeFile(act + "blockly/blockly_compressed.js", "own");
    testsupport::writeFile(act + "closure-library/base.js", "own");
    testsupport::writeFile(act + "blocks/blockly.html", "<script src=\"../blockly/blockly_compressed.js\"></script>\n");
    testsupport::writeFile(act + "mover_resources/js/jquery.js", "own");
    testsupport::writeFile(act + "mover_resources/js/plexonMover.js", "mover");
    testsupport::writeFile(act + "mover.htm", "<script language=\"javascript\" type=\"text/javascript\" "
                                              "src=\"mover_resources/js/jquery.js\"></script>\n<p>mover</p>\n");
    activityRow(1, "Mover", act + "mover.htm", {"sequence"});
    ASSERT_TRUE(publishPackage("curso"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});

    const QString p = packageFolder("curso");
    for (const char *gone : {"mover/blockly", "mover/closure-library", "mover/mover_resources/js/jquery.js"})
        EXPECT_FALSE(QFileInfo::exists(p + gone)) << gone;
    EXPECT_EQ(read(p + "mover/blocks/blockly.html"), "<script src=\"../../blockly/blockly_compressed.js\"></script>\n");
    EXPECT_EQ(read(p + "blockly/blockly_compressed.js"), "shared");
    EXPECT_EQ(read(p + "mover/mover.htm"), "<script language=\"javascript\" type=\"text/javascript\" "
                                           "src=\"../plexonFiles/js/jquery.js\"></script>\n<p>mover</p>\n");
    EXPECT_EQ(read(p + "mover/mover_resources/js/plexonMover.js"), "mover");
    EXPECT_EQ(read(act + "blocks/blockly.html"), "<script src=\"../blockly/blockly_compressed.js\"></script>\n");
}

// A server site a menu opens, or a published package, is copied without what it gathered while it
// ran.
TEST(PackageServerSites, RunTimeDataStaysOut)
{
    struct Case
    {
        const char *path;
        bool data;
    } cases[] = {
        {"index.php", false},
        {"js/plexonchat.js", false},
        {"plexonWorkFiles/index.php", false},
        {"plexonWorkFiles/chat_ab12/.htaccess", false},
        {"plexonWorkFiles/chat_ab12/chat.txt", true},
        {"usuarios/plexonWorkFiles/users.xml", true},
        {"usuarios/slog_202612_log.php", true},
        // A published package's results store and its users copy's login records.
        {"avalia/informe.php", false},
        {"avalia/aula_0123456789abcdef0123456789abcdef/.htaccess", false},
        {"avalia/aula_0123456789abcdef0123456789abcdef/Ana.xml", true},
        {"avalia/aula_0123456789abcdef0123456789abcdef/plexon.lock", true},
        {"clase/slogin_0123456789abcdef0123456789abcdef/index.php", true},
        {"clase/clase.php", false},
        {"forca/avalia/x_0123456789abcdef0123456789abcdef/Ana.xml", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(packages::paquete::IsServerRunTimeData(QLatin1String(c.path)), c.data) << c.path;
}

} // namespace
} // namespace paquetetest
