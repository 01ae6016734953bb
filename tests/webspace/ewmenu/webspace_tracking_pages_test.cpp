// Publishes the web space's tracked package that the server tests play, into
// server/webspace of the web pages folder:
//   clase            a users site: admin "coord", teachers luis and marta,
//                    pupils Ana (luis), berto (none), carla (marta) and
//                    alu01 to alu30 (luis)
//   espazo           a site whose resources hold the package "repaso" (a word
//                    search and a hangman, published by the package
//                    generator without its report) linked from the tree
//                    menu under "Temas", tracked behind the login folder
//                    clase, the pupils resuming at the first activity not
//                    done, without a question, and a comments page "debate"
//                    published with its own copy of clase
//   lms/x/course/espazo, lms/x/pluginfile/7/espazo
//                    the same package, with its report, tracked for Moodle
//                    (site identity "espazo20261220", menu row 1) where a
//                    platform serves it

#include "../../packages/paquete/paquete_publish_fixture.h"
#include "../../server/usuarios/users_fixture.h"
#include "server/comentarios/comentarios_editor.h"
#include "server/comentarios/comentarios_page.h"
#include "shell/folders.h"
#include "webspace/ewmenu/ewmenu_tracking.h"

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("server/webspace/");

class TrackedUsersSite : public servertest::ServerFixture
{
};

TEST_F(TrackedUsersSite, PublishesTheClass)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    fillClass();
    addClassOfThirty();
    const QString users = publishUsers(QStringLiteral("clase"), Pages.chopped(1));
    ASSERT_TRUE(QFile::exists(Pages + QStringLiteral("clase/clase_lib.php")));
    // A comments page, as the web space's copier brings it into the site.
    std::unique_ptr<formkit::Form> page(server::comentarios::CreateEditor());
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(users);
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(out());
    setText(*page, "Iniciais", QStringLiteral("debate"));
    setText(*page, "Tit", QStringLiteral("Debate"));
    {
        testsupport::DialogScript script;
        server::comentarios::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    }
    QDir().mkpath(Pages + QStringLiteral("espazo"));
    shell::CopyFolderContents(out(QStringLiteral("debate")), Pages + QStringLiteral("espazo"));
    ASSERT_TRUE(QFile::exists(Pages + QStringLiteral("espazo/debate/php/para.php")));
}

class TrackedSite : public paquetetest::PackageFixture
{
};

TEST_F(TrackedSite, PublishesTheSite)
{
    ASSERT_TRUE(QFile::exists(Pages + QStringLiteral("clase/clase_lib.php")));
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
    const QString site = Pages + QStringLiteral("espazo/");
    QDir().mkpath(site + QStringLiteral("resources"));
    shell::CopyFolderContents(packageFolder(QStringLiteral("repaso")).chopped(1), site + QStringLiteral("resources"));

    webspace::ewmenu::SiteTracking t;
    t.site = site;
    t.usersFolder = Pages + QStringLiteral("clase");
    t.reportTitle = QStringLiteral("Informe");
    t.resume = true;
    t.items = {{QStringLiteral("repaso"), QStringLiteral("repaso.htm"), QStringLiteral("Repaso"),
                QStringLiteral("Temas - Repaso"), 1, true}};
    webspace::ewmenu::AddServerTracking(t);
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("resources/repaso/repaso.php")));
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
    const QString site = Pages + QStringLiteral("lms/x/course/espazo/");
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
    QDir().mkpath(Pages + QStringLiteral("lms/x/pluginfile/7"));
    shell::CopyFolderContents(site.chopped(1), Pages + QStringLiteral("lms/x/pluginfile/7"));
    EXPECT_TRUE(QFile::exists(Pages + QStringLiteral("lms/x/pluginfile/7/espazo/resources/informe/informe.htm")));
}

} // namespace
