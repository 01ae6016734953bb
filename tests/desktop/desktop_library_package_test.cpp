// A published package in a desktop site made a library package of the
// desktop: an HTML package with and without its own report button and a
// package whose start page is already PHP, converted by a direct call; the
// PHP written passes php -l, and a pupil's run saved through its back end is
// in his teacher's report.
#include "../server/usuarios/users_fixture.h"
#include "desktop/desktop_library.h"
#include "formkit/widgets.h"
#include "formkit/guard.h"
#include "shell/folders.h"

namespace {

using servertest::runPhp;
using testsupport::readFile;
using testsupport::writeFile;

// Gives each test its own copy of the published desktop, with the packages acceso and aula in its
// library, since a conversion rewrites a package's files where they stand. convert() changes the
// copy, text() and lines() read what came of it, and ask() plays a user's request against the
// converted back end, so it has to follow convert().
class LibraryPackageTest : public servertest::ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        const QString desk = testsupport::webPagesFolder() + QStringLiteral("server/desktop/escritorio");
        const QString packages = testsupport::webPagesFolder() + QStringLiteral("paquete/");
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so neither the
        // copies below nor the tests meet a missing folder or a machine without PHP.
        if (!QFileInfo::exists(desk + QStringLiteral("/index.php")) || !QFileInfo::exists(packages + QStringLiteral("aula/index.php")) ||
            !servertest::phpAvailable())
            GTEST_SKIP() << "the desktop and package pages are published by their pages tests";
        shell::CopyFolderContents(desk, out());
        site = out(QStringLiteral("escritorio"));
        QDir().mkpath(site + QStringLiteral("/library"));
        for (const char *package : {"acceso", "aula"})
            shell::CopyFolderContents(packages + QLatin1String(package), site + QStringLiteral("/library"));
        titles.setColumnCount(2);
        titles.setRowCount(2);
        // Cells are given by column, then row. The angle brackets are there for the report page,
        // which has to escape them in its title.
        titles.setCell(1, 1, QStringLiteral("Informe <de> aula"));
    }
    QString text(const QString &relative) { return QString::fromUtf8(readFile(site + QLatin1Char('/') + relative)); }
    QStringList lines(const QString &relative) { return text(relative).split(QLatin1Char('\n')); }
    void convert(const QString &package, const QString &page)
    {
        // The path ends in the package and its page, and no test makes a folder /anywhere: what is
        // rewritten is the copy in site/library, found by the last two parts, as in
        // /anywhere/acceso/acceso.htm.
        desktop::WriteLibraryPackagePage(site, QStringLiteral("library"), titles, 1, 0, QStringLiteral("plexonWorkFiles/avalia"),
                                         site + QStringLiteral("/aula"), QStringLiteral("paquete"),
                                         QStringLiteral("/anywhere/") + package + QLatin1Char('/') + page);
    }
    // A request to a package's back end as the logged-in user sends it from the page.
    QString ask(const QString &package, const QString &user, const QString &form)
    {
        // The session holds the encoded login and a mark made from the password in the database,
        // so the user has to be one of the desktop's; the same token goes in the session and in
        // the request header. parse_str builds nested fields: taboaIntentos[0][ind]=0 arrives as
        // $_POST['taboaIntentos'][0]['ind'] = '0'. The chdir comes after the require, which is
        // relative to the site.
        writeFile(site + QStringLiteral("/ask.php"),
                  "<?php require 'php/plexonDesktop.php'; desk_import(); $k = encod($argv[1], keynum);"
                  " $f = desk_db()->prepare('SELECT password FROM users WHERE username = ?'); $f->execute([$k]);"
                  " $_SESSION[desk_session_key()] = ['user' => $k, 'password' => desk_password_mark((string) $f->fetchColumn())];"
                  " $_SESSION['slogin_token'] = str_repeat('a', 64);"
                  " $_SERVER['REQUEST_METHOD'] = 'POST'; $_SERVER['HTTP_X_PLEXON_TOKEN'] = str_repeat('a', 64);"
                  " parse_str($argv[3], $_POST); chdir('library/' . $argv[2] . '/php'); include 'plexonXML.php';");
        // The script reads these by place: login, package folder, form. As an argument, a folder
        // name keeps its quotes and dollars out of the PHP source.
        return runPhp({QStringLiteral("ask.php"), user, package, form}, site);
    }
    QString site;
    formkit::StringGrid titles;
};

TEST_F(LibraryPackageTest, AnHtmlPackageLogsInThroughTheDesktopAndRecordsEveryRun)
{
    convert(QStringLiteral("acceso"), QStringLiteral("acceso.htm"));
    // The PHP page takes the place of the HTML one; left there, the .htm would still open without
    // running the include that the new page starts with.
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("/library/acceso/acceso.htm")));
    const QStringList page = lines(QStringLiteral("library/acceso/acceso.php"));
    ASSERT_GT(page.size(), 4);
    EXPECT_EQ(page.mid(0, 2), (QStringList{QStringLiteral("<?php"), QStringLiteral("//PlexonPaquete")}));
    // From library/acceso the two steps up lead to the site itself, so this is the desktop's own
    // php/paraUsu.php.
    EXPECT_TRUE(page.at(3).contains(QStringLiteral("include(\"../../php/paraUsu.php\")"))) << page.at(3).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<script src=\"plexonFiles/js/jquery.js\"></script>")));
    const QStringList script = lines(QStringLiteral("library/acceso/js/plexonPaquete.js"));
    EXPECT_EQ(script.count(QStringLiteral("saveJob();")), 3);
    EXPECT_TRUE(script.contains(QStringLiteral("getIdNum();")));
    EXPECT_TRUE(text(QStringLiteral("library/acceso/js/plexonPaquete.js")).contains(QStringLiteral("if(userType==\"alu\"){$(\"#suggestPost\").hide();}")))
        << "the package's report button is the teachers' only";
    EXPECT_TRUE(script.contains(
        QStringLiteral("$(\"#suggestPost\").click(function() {window.open(\"avalia/informe.php\",\"width=800,height=600\");});")));
    EXPECT_TRUE(text(QStringLiteral("library/acceso/avalia/informe.php")).contains(QStringLiteral("Informe &lt;de&gt; aula")));
    EXPECT_EQ(lines(QStringLiteral("library/acceso/sopa/sopa_resources/js/plexonSopaCFG.js")).count(QStringLiteral("tiAval=true;")), 1);
    // The folder given to the conversion, plexonWorkFiles/avalia, gains the package's name and a
    // closing slash. The runs so lie outside library, at the root of the site.
    EXPECT_TRUE(text(QStringLiteral("library/acceso/php/para.php")).contains(QStringLiteral("\"plexonWorkFiles/avalia/acceso/\"")));
    EXPECT_TRUE(QFileInfo::exists(site + QStringLiteral("/plexonWorkFiles/avalia/acceso/index.php")));
    // Apache then refuses to serve the runs by address; PHP reads them from disk all the same.
    EXPECT_TRUE(text(QStringLiteral("plexonWorkFiles/avalia/acceso/.htaccess")).contains(QStringLiteral("Require all denied")));
    EXPECT_EQ(servertest::phpLintFailures(site + QStringLiteral("/library/acceso")), QStringList());

    // Ana's run, then her teacher's report of his pupils. The word search names its most points,
    // 1, in its settings; the package's service learns them, and refuses more.
    EXPECT_EQ(ask(QStringLiteral("acceso"), QStringLiteral("Ana"), QStringLiteral("action=getIdNum")).left(8), QStringLiteral("{\"id\":0,"));
    const QString run = QStringLiteral("action=new&idNum=1&taboaIntentos[0][ind]=0&taboaIntentos[0][hinicio]=10:00:00 h&"
                                       "taboaIntentos[0][intentos]=2&taboaIntentos[0][estado]=ok&taboaIntentos[0][hfin]=10:02:00 h&"
                                       "taboaIntentos[0][puntos]=");
    EXPECT_TRUE(text(QStringLiteral("library/acceso/php/para.php")).contains(QStringLiteral("define(\"activityMax\",\"1,")));
    // 9 is over the most of 1 and is refused; 1 equals it and is taken, so the limit itself is
    // allowed. An empty object is the answer to a saved run.
    EXPECT_EQ(ask(QStringLiteral("acceso"), QStringLiteral("Ana"), run + QStringLiteral("9")), QStringLiteral("{\"error\":400}"));
    EXPECT_EQ(ask(QStringLiteral("acceso"), QStringLiteral("Ana"), run + QStringLiteral("1")), QStringLiteral("{}"));
    // A run file is named by the encoded login, which depends on the site's keynum, so the site's
    // own encod is asked for it. Inside the file the login stands plain.
    const QString scrambled = runPhp({QStringLiteral("-r"), QStringLiteral("require 'php/paraUsu.php'; echo encod('Ana', keynum);")}, site);
    const QString file = text(QStringLiteral("plexonWorkFiles/avalia/acceso/") + scrambled + QStringLiteral(".xml"));
    EXPECT_TRUE(file.contains(QStringLiteral("<attemps user=\"Ana\">"))) << file.toStdString();
    // The same action answers by who asks: luis gets Ana's run, with jobid 1 from idNum and attpo
    // 1 from her points, while berto gets an empty list and no error.
    const QString report = ask(QStringLiteral("acceso"), QStringLiteral("luis"), QStringLiteral("action=getInfo"));
    EXPECT_TRUE(report.contains(QStringLiteral("\"name\":\"Ana\",\"jobid\":\"1\"")) && report.contains(QStringLiteral("\"attpo\":\"1\"")))
        << report.toStdString();
    EXPECT_TRUE(ask(QStringLiteral("acceso"), QStringLiteral("berto"), QStringLiteral("action=getInfo")).contains(QStringLiteral("\"jobs\":[]")));
}

// A folder name PHP would read otherwise in a double-quoted literal ("'" and "$"): the runs are
// still saved in the package's data folder.
TEST_F(LibraryPackageTest, APackageFolderWithQuotesAndDollarsSavesItsRunsInItsDataFolder)
{
    const QString name = QStringLiteral("acceso d'Ana $x");
    ASSERT_TRUE(QDir(site + QStringLiteral("/library")).rename(QStringLiteral("acceso"), name));
    convert(name, QStringLiteral("acceso.htm"));
    EXPECT_EQ(ask(name, QStringLiteral("Ana"),
                  QStringLiteral("action=new&idNum=1&taboaIntentos[0][ind]=0&taboaIntentos[0][hinicio]=10:00:00 h&"
                                 "taboaIntentos[0][intentos]=1&taboaIntentos[0][estado]=ok&taboaIntentos[0][hfin]=10:01:00 h&"
                                 "taboaIntentos[0][puntos]=1")),
              QStringLiteral("{}"));
    const QString scrambled = runPhp({QStringLiteral("-r"), QStringLiteral("require 'php/paraUsu.php'; echo encod('Ana', keynum);")}, site);
    // The folder has the name unchanged. Had PHP read $x as a variable, unset and so empty, the
    // runs would have gone to a folder called acceso d'Ana with a blank at its end.
    EXPECT_TRUE(text(QStringLiteral("plexonWorkFiles/avalia/") + name + QLatin1Char('/') + scrambled + QStringLiteral(".xml"))
                    .contains(QStringLiteral("<attemps user=\"Ana\">")));
}

TEST_F(LibraryPackageTest, APackagesOwnReportButtonStaysForPupilsAndOpensTheNewReport)
{
    const QString folder = site + QStringLiteral("/library/acceso/");
    QString page = QString::fromUtf8(readFile(folder + QStringLiteral("acceso.htm")));
    // replace() leaves the text as it is when nothing matches, so this edit and the script's below
    // depend on the exact text of the published package.
    page.replace(QStringLiteral("<div id=\"suggestPost\" tabindex=\"0\" alt=\"\"><a></a></div>"),
                 QStringLiteral("<div id=\"suggestPost\"><a onClick=\"go()\"></a></div>"));
    ASSERT_TRUE(writeFile(folder + QStringLiteral("acceso.htm"), page.toUtf8()));
    QString script = QString::fromUtf8(readFile(folder + QStringLiteral("js/plexonPaquete.js")));
    script.replace(QStringLiteral("function inicia(){\n"),
                   QStringLiteral("function inicia(){\n$(\"#suggestPost\").click(function() {\n"
                                  "informe=window.open(\"avalia/avalia.htm\",\"\",\"width=800\");\n});\n"));
    ASSERT_TRUE(writeFile(folder + QStringLiteral("js/plexonPaquete.js"), script.toUtf8()));
    convert(QStringLiteral("acceso"), QStringLiteral("acceso.htm"));
    EXPECT_TRUE(lines(QStringLiteral("library/acceso/acceso.php")).contains(QStringLiteral("<div id=\"suggestPost\"><a></a></div>")));
    const QString converted = text(QStringLiteral("library/acceso/js/plexonPaquete.js"));
    // Of the call's arguments just the address changes, from avalia/avalia.htm to
    // avalia/informe.php; the variable, the empty window name and the width stay as the package
    // had them.
    EXPECT_TRUE(converted.contains(QStringLiteral("$(\"#suggestPost\").click(function(){informe=window.open(\"avalia/informe.php\",\"\",\"width=800\");\n});")))
        << converted.left(600).toStdString();
    // In the first test the report button is hidden from pupils; a package that brings its own
    // handler keeps it visible to them.
    EXPECT_FALSE(converted.contains(QStringLiteral("$(\"#suggestPost\").hide();")));
    EXPECT_EQ(servertest::phpLintFailures(site + QStringLiteral("/library/acceso")), QStringList());
}

TEST_F(LibraryPackageTest, APhpPackageKeepsItsPageAndEachCallMarksTheActivitiesAgain)
{
    const QByteArray page = readFile(site + QStringLiteral("/library/aula/index.php"));
    const QByteArray script = readFile(site + QStringLiteral("/library/aula/js/plexonPaquete.js"));
    convert(QStringLiteral("aula"), QStringLiteral("index.php"));
    convert(QStringLiteral("aula"), QStringLiteral("index.php"));
    EXPECT_EQ(readFile(site + QStringLiteral("/library/aula/index.php")), page);
    EXPECT_EQ(readFile(site + QStringLiteral("/library/aula/js/plexonPaquete.js")), script);
    // Marking is not idempotent: two calls leave the line twice, while the page and the package's
    // script come out of both unchanged.
    EXPECT_EQ(lines(QStringLiteral("library/aula/sopa/sopa_resources/js/plexonSopaCFG.js")).count(QStringLiteral("tiAval=true;")), 2);
    EXPECT_EQ(servertest::phpLintFailures(site + QStringLiteral("/library/aula")), QStringList());
    EXPECT_TRUE(ask(QStringLiteral("aula"), QStringLiteral("luis"), QStringLiteral("action=getInfo")).contains(QStringLiteral("\"users\":[")));
    // A page that is no package changes nothing; a missing page is an error.
    EXPECT_THROW(convert(QStringLiteral("aula"), QStringLiteral("nothere.htm")), formkit::Error);
}

} // namespace
