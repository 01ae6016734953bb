// Publishes the web space whose tracked package the server tests play, into
// server/webspace of the web pages folder:
//   clase            a users site: admin "coord", teachers luis and marta,
//                    pupils Ana (luis), berto (none), carla (marta) and
//                    alu01 to alu30 (luis)
//   sources/debate   a comments page published with its own copy of clase
//   espazo           the web space as its editor publishes it with the login
//                    folder clase: a tree menu "Temas" holding "Repaso", the
//                    package "repaso" (a word search and a hangman, published
//                    by the package generator without its report), and
//                    "Debate", the comments page, and "Xogos", the package
//                    "aula" (a hangman) published as a PHP page with its own
//                    copy of clase, each picked with the page dialog; the
//                    pupils resume at the first activity not done, without a
//                    question
//   vacio            a web space behind clase that links no package
//   lms/x/course/espazo, lms/x/pluginfile/7/espazo
//                    the same package, with its report, tracked for Moodle
//                    (site identity "espazo20261220", menu row 1) where a
//                    platform serves it

#include "../../packages/paquete/paquete_publish_fixture.h"
#include "../../server/usuarios/users_fixture.h"
#include "server/comentarios/comentarios_editor.h"
#include "server/comentarios/comentarios_page.h"
#include "shell/folders.h"
#include "support/typing.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"
#include "webspace/ewmenu/ewmenu_tracking.h"

#include <QTest>
#include <QTreeWidget>

namespace {

const QString TrackingPages = testsupport::webPagesFolder() + QStringLiteral("server/webspace/");

class TrackedUsersSite : public servertest::ServerFixture
{
};

TEST_F(TrackedUsersSite, PublishesTheClass)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(TrackingPages));
    fillClass();
    addClassOfThirty();
    const QString users = publishUsers(QStringLiteral("clase"), TrackingPages.chopped(1));
    ASSERT_TRUE(QFile::exists(TrackingPages + QStringLiteral("clase/clase_lib.php")));
    // A comments page the web space links.
    std::unique_ptr<formkit::Form> page(server::comentarios::CreateEditor());
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(users);
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(TrackingPages + QStringLiteral("sources"));
    setText(*page, "Iniciais", QStringLiteral("debate"));
    setText(*page, "Tit", QStringLiteral("Debate"));
    QDir().mkpath(TrackingPages + QStringLiteral("sources"));
    testsupport::DialogScript script;
    server::comentarios::GeneratePages(*page, shell::PublishMode::Folder);
    EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    ASSERT_TRUE(QFile::exists(TrackingPages + QStringLiteral("sources/debate/php/para.php")));
}

class TrackedSite : public paquetetest::PackageFixture
{
protected:
    // What the pupils of the package "aula" used alone stored in it (by path in its folder): a
    // pupil's jobs, its users copy's login records and log.
    QStringList storeInAula()
    {
        const QString aula = packageFolder(QStringLiteral("aula"));
        const QStringList stores = QDir(aula + QStringLiteral("avalia")).entryList({QStringLiteral("aula_*")}, QDir::Dirs);
        EXPECT_EQ(stores.size(), 1);
        const QStringList stored = {QStringLiteral("avalia/") + stores.value(0) + QStringLiteral("/Ana.xml"),
                                    QStringLiteral("clase/slogin_") + QString(32, QLatin1Char('a')) + QStringLiteral("/records.php"),
                                    QStringLiteral("clase/slog_202612_log.php")};
        for (const QString &file : stored) {
            QDir().mkpath(QFileInfo(aula + file).path());
            EXPECT_TRUE(testsupport::writeFile(aula + file, "<?php exit; ?>\nAna\n"));
        }
        return stored;
    }

    // The web space "espazo" published into the folder into, built with the editor's own fields,
    // buttons and pickers; changed then gives the package "repaso" a third activity, published
    // over its own folder, and publishes the site again from its project, the package not
    // picked again.
    void publishSite(const QString &into, bool changed)
    {
        ASSERT_TRUE(QFile::exists(TrackingPages + QStringLiteral("clase/clase_lib.php")));
        const QString acts = outside(QStringLiteral("acts"));
        const QString sopa = publishActivity("SOPA", QStringLiteral("sopa"), acts);
        const QString forca = publishActivity("AFORCADO", QStringLiteral("forca"), acts);
        newPackage();
        activityRow(1, QStringLiteral("Sopa de letras"), sopa, {"sequence", "advance"});
        activityRow(2, QStringLiteral("A forca"), forca, {"sequence"});
        setChecked("Autoavaliacion", false);
        {
            testsupport::DialogScript script;
            ASSERT_TRUE(publishPackage(QStringLiteral("repaso")));
        }
        newPackage();
        activityRow(1, QStringLiteral("A forca"), forca, {"sequence"});
        setChecked("Autoavaliacion", false);
        setText("DirectorioUsuarios", TrackingPages + QStringLiteral("clase"));
        {
            testsupport::DialogScript script;
            ASSERT_TRUE(publishPackage(QStringLiteral("aula")));
        }
        shell::ProjectSaved = 1;
        choose(shell::FindActivityType(QStringLiteral("EWMENU"))->menuItem);
        auto *ew = qobject_cast<webspace::TEWmenuW *>(m_window->currentEditor());
        ASSERT_TRUE(ew);
        // The teacher builds the menu with the editor's own fields, buttons and pickers.
        const auto type = [ew](const char *name, const QString &value) {
            testsupport::TypeIntoFieldAndLeave(*ew, name, value);
        };
        const auto click = [ew](const char *name) {
            ew->find<QAbstractButton>(QLatin1String(name))->click();
            QCoreApplication::processEvents();
        };
        const auto tick = [ew, click](const char *name, bool on) {
            if (ew->find<QAbstractButton>(QLatin1String(name))->isChecked() != on)
                click(name);
        };
        const auto option = [ew](const char *group, int item) {
            ew->find<formkit::RadioGroup>(QLatin1String(group))->button(item)->click();
        };
        // The selected entry links to the page picked in the page dialog, in the central frame.
        const auto linkPage = [&](const QString &page) {
            option("FacerClicDesplegable", webspace::ewmenu::KindFolder);
            option("DestinoIframe", 2);
            testsupport::DialogScript script;
            script->answerFile(page, QStringLiteral("AbreHTM"));
            click("PalabraBorrar5");
            click("PAceptar1");
            EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        };
        tick("AmosaMenu", true);
        type("MenuTexto", QStringLiteral("Temas"));
        click("SpeedButton2");
        type("MenuTexto", QStringLiteral("Debate"));
        click("SpeedButton2");
        option("FacerClicDesplegable", webspace::ewmenu::KindServer);
        option("DestinoIframe", 0);
        {
            testsupport::DialogScript script;
            script->answerFolder(TrackingPages + QStringLiteral("sources/debate"));
            ew->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioServidor"))->button()->click();
            click("PAceptar1");
        }
        type("MenuTexto", QStringLiteral("Xogos"));
        click("SpeedButton2");
        // The package published as a PHP page, by its index.php.
        linkPage(packageFolder(QStringLiteral("aula")) + QStringLiteral("index.php"));
        QTreeWidget *tree = ew->Arbol();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->topLevelItem(0)).center());
        type("SubMenuTexto", QStringLiteral("Repaso"));
        click("SpeedButton1");
        linkPage(packageFolder(QStringLiteral("repaso")) + QStringLiteral("repaso.htm"));
        type("DirectorioUsuarios", TrackingPages + QStringLiteral("clase"));
        tick("userGoTo", true);
        tick("Mensaxe", false);
        type("textoTitulo", QStringLiteral("Informe"));
        type("Iniciais", QStringLiteral("espazo"));
        {
            // Over a site published before, the only question is the folder's: no result is dropped.
            testsupport::DialogScript script;
            script->answerFolder(into);
            ew->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->button()->click();
            const bool again = QFileInfo::exists(into + QStringLiteral("/espazo"));
            if (again)
                script->answerYes();
            choose("PubAct");
            EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
            EXPECT_EQ(script->texts(testsupport::Ask::Confirm).size(), again ? 1 : 0);
        }
        const QString site = into + QStringLiteral("/espazo/");
        EXPECT_TRUE(QFile::exists(site + QStringLiteral("resources/repaso/repaso.php")));
        EXPECT_TRUE(QFile::exists(site + QStringLiteral("resources/informe/informe.php")));
        EXPECT_TRUE(QFile::exists(site + QStringLiteral("resources/aula/avalia/informe.php")));
        EXPECT_TRUE(QFile::exists(site + QStringLiteral("debate/php/para.php")));
        EXPECT_TRUE(servertest::phpLintFailures(site).isEmpty()) << servertest::phpLintFailures(site).join('\n').toStdString();
        if (!changed)
            return;
        // The package "aula" was used alone meanwhile: a pupil's jobs in its store, its users
        // copy's login records and log, none of which the web space takes.
        storeInAula();
        const QString project = outside(QStringLiteral("espazo.plx"));
        saveAs(project);
        newPackage();
        activityRow(1, QStringLiteral("Sopa de letras"), sopa, {"sequence", "advance"});
        activityRow(2, QStringLiteral("A forca"), forca, {"sequence"});
        activityRow(3, QStringLiteral("Sopa outra vez"), sopa, {"sequence"});
        setChecked("Autoavaliacion", false);
        {
            testsupport::DialogScript script;
            script->answerYes();
            ASSERT_TRUE(publishPackage(QStringLiteral("repaso")));
        }
        shell::ProjectSaved = 1;
        {
            testsupport::DialogScript script;
            script->answerFile(project, QStringLiteral("Abrir"));
            choose("Abrir1");
        }
        ASSERT_TRUE(qobject_cast<webspace::TEWmenuW *>(m_window->currentEditor()));
        {
            testsupport::DialogScript script;
            script->answerYes();
            choose("PubAct");
            EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
            EXPECT_EQ(script->texts(testsupport::Ask::Confirm).size(), 1);
        }
        EXPECT_TRUE(servertest::phpLintFailures(site).isEmpty()) << servertest::phpLintFailures(site).join('\n').toStdString();
    }
};

TEST_F(TrackedSite, PublishesTheSite)
{
    publishSite(TrackingPages.chopped(1), false);
}

// Publishes the site again over a served copy of it, as its teacher would; run by the browser
// test of publishing again, which names the copy (PLEXON_REPUBLISH_INTO) and whether the package
// changed first (PLEXON_REPUBLISH_CHANGED).
TEST_F(TrackedSite, PublishesTheSiteAgain)
{
    const QString into = qEnvironmentVariable("PLEXON_REPUBLISH_INTO");
    if (into.isEmpty())
        GTEST_SKIP() << "run by the browser test that publishes the site again";
    publishSite(into, qEnvironmentVariable("PLEXON_REPUBLISH_CHANGED") == QLatin1String("1"));
}

// The PHP package "aula", used alone by its pupils (their jobs in its results store, its users
// copy's login records and log), is taken into the web space with its pages and scripts only; once
// its folder is gone, publishing says so and keeps what the web space has of it, newer than the
// project's copy.
TEST_F(TrackedSite, APackageIsCopiedWithoutWhatItsUsersStoredAndKeptWhenItsFolderIsGone)
{
    const QString into = outside(QStringLiteral("publicado"));
    QDir().mkpath(into);
    publishSite(into, false);
    const QString project = outside(QStringLiteral("espazo.plx"));
    saveAs(project);
    const QString aula = packageFolder(QStringLiteral("aula"));
    const QStringList stored = storeInAula();
    const QString store = stored.first().section(QLatin1Char('/'), 0, 1);
    // The package changed since the project was saved.
    const QString changed = QStringLiteral("images/fondo.png");
    ASSERT_TRUE(testsupport::writeFile(aula + changed, testsupport::readFile(aula + changed) + "5A"));
    const QString copy = into + QStringLiteral("/espazo/resources/aula/");
    const auto publishAgain = [&](int warnings) {
        testsupport::DialogScript script;
        script->answerYes();
        choose("PubAct");
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        const QStringList warned = script->texts(testsupport::Ask::Warning);
        EXPECT_EQ(warned.size(), warnings) << warned.join('\n').toStdString();
        return warned;
    };
    publishAgain(0);
    for (const QString &file : stored)
        EXPECT_FALSE(QFileInfo::exists(copy + file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(copy + store + QStringLiteral("/.htaccess")).isFile());
    const QByteArray taken = testsupport::readFile(copy + changed);
    EXPECT_TRUE(taken.contains("5A"));

    ASSERT_TRUE(shell::DeleteFolderTree(aula.chopped(1)));
    shell::ProjectSaved = 1;
    {
        testsupport::DialogScript script;
        script->answerFile(project, QStringLiteral("Abrir"));
        choose("Abrir1");
    }
    const QStringList warned = publishAgain(1);
    ASSERT_EQ(warned.size(), 1);
    EXPECT_TRUE(warned.first().startsWith(shell::UiText(QStringLiteral("EspazoCopiaGardada"))));
    EXPECT_TRUE(warned.first().contains(QStringLiteral("/aula/index.php"))) << warned.first().toStdString();
    EXPECT_EQ(testsupport::readFile(copy + changed), taken);
    for (const QString &file : stored)
        EXPECT_FALSE(QFileInfo::exists(copy + file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(copy + QStringLiteral("index.php")).isFile());
}

// A web space project opened and published, nothing changed meanwhile, is still saved: what the
// linked package's pupils stored there (which the project leaves out) is no change of it.
TEST_F(TrackedSite, OpeningTheProjectAndPublishingItLeavesItSaved)
{
    const QString into = outside(QStringLiteral("publicado"));
    QDir().mkpath(into);
    publishSite(into, false);
    storeInAula();
    const QString project = outside(QStringLiteral("espazo.plx"));
    saveAs(project);
    shell::ProjectSaved = 1;
    {
        testsupport::DialogScript script;
        script->answerFile(project, QStringLiteral("Abrir"));
        choose("Abrir1");
    }
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (int run = 0; run < 2; ++run) {
        testsupport::DialogScript script;
        script->answerYes();
        choose("PubAct");
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        EXPECT_EQ(shell::ProjectSaved, 1) << run;
    }
}

// "vacio": a web space behind the same users site that links no package, its entry a web address.
TEST_F(TrackedSite, PublishesASiteWithoutPackages)
{
    shell::ProjectSaved = 1;
    choose(shell::FindActivityType(QStringLiteral("EWMENU"))->menuItem);
    auto *ew = qobject_cast<webspace::TEWmenuW *>(m_window->currentEditor());
    ASSERT_TRUE(ew);
    ew->show();
    const auto type = [](QLineEdit *edit, const QString &text) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    };
    const auto chooseFolder = [ew](const char *field, const QString &folder) {
        testsupport::DialogScript script;
        script->answerFolder(folder);
        ew->find<formkit::DirectoryEdit>(QLatin1String(field))->button()->click();
    };
    ew->find<QCheckBox>(QStringLiteral("AmosaMenu"))->click();
    type(ew->find<QLineEdit>(QStringLiteral("MenuTexto")), QStringLiteral("Web"));
    ew->find<QAbstractButton>(QStringLiteral("SpeedButton2"))->click();
    chooseFolder("DirectorioUsuarios", TrackingPages + QStringLiteral("clase"));
    chooseFolder("DirectorioGardar", TrackingPages.chopped(1));
    type(ew->find<QLineEdit>(QStringLiteral("textoTitulo")), QStringLiteral("Informe"));
    type(ew->find<QLineEdit>(QStringLiteral("Iniciais")), QStringLiteral("vacio"));
    {
        testsupport::DialogScript script;
        ASSERT_TRUE(webspace::ewmenu::GeneratePages(*ew, QStringLiteral("publica")))
            << script->texts(testsupport::Ask::Error).join('|').toStdString();
    }
    const QString site = TrackingPages + QStringLiteral("vacio/");
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("resources/informe/informe.php")));
    EXPECT_TRUE(servertest::phpLintFailures(site).isEmpty()) << servertest::phpLintFailures(site).join('\n').toStdString();
}

TEST_F(TrackedSite, PublishesTheMoodleSite)
{
    const QString acts = outside(QStringLiteral("acts"));
    const QString sopa = publishActivity("SOPA", QStringLiteral("sopa"), acts);
    const QString forca = publishActivity("AFORCADO", QStringLiteral("forca"), acts);
    newPackage();
    activityRow(1, QStringLiteral("Sopa de letras"), sopa, {"sequence", "advance"});
    activityRow(2, QStringLiteral("A forca"), forca, {"sequence"});
    setChecked("Autoavaliacion", true);
    {
        testsupport::DialogScript script;
        ASSERT_TRUE(publishPackage(QStringLiteral("repaso")));
    }
    const QString site = TrackingPages + QStringLiteral("lms/x/course/espazo/");
    QDir().mkpath(site + QStringLiteral("resources"));
    shell::CopyFolderContents(packageFolder(QStringLiteral("repaso")).chopped(1), site + QStringLiteral("resources"));
    webspace::ewmenu::SiteTracking t;
    t.site = site;
    t.moodle = true;
    t.moodleId = QStringLiteral("espazo20261220");
    t.reportTitle = QStringLiteral("Informe");
    t.items = {{QStringLiteral("repaso"), QStringLiteral("repaso.htm"), QStringLiteral("Repaso"),
                QStringLiteral("Temas - Repaso"), 1, true}};
    ASSERT_TRUE(webspace::ewmenu::AddMoodleTracking(t));
    QDir().mkpath(TrackingPages + QStringLiteral("lms/x/pluginfile/7"));
    shell::CopyFolderContents(site.chopped(1), TrackingPages + QStringLiteral("lms/x/pluginfile/7"));
    EXPECT_TRUE(QFile::exists(TrackingPages + QStringLiteral("lms/x/pluginfile/7/espazo/resources/informe/informe.htm")));
}

} // namespace
