// Publishes the poster sites that the HTTP and browser tests play, into the web pages folder,
// each with a copy of its class's users site (coord/c00rd admin, luis/lu1s and marta/m4rta
// teachers, Ana/an4pass, berto/b3rto, carla/c4rla and alu01/clave01 ... alu30/clave30 pupils):
//   server/poster/mural    one board per pupil
//   server/poster/comun    one board for the whole class, with every tool and no thumbnails
//   server/poster/equipos  a group poster of pupils a class desktop has too
//   server/poster/paseo    a group poster built, saved and reopened in the editor as a teacher
//                          does: #01 Ana, berto, alu01 and #02 carla, alu02, alu03

#include "../usuarios/users_fixture.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "shell/activity_types.h"
#include "support/stored_values.h"
#include "server/poster/poster_editor.h"
#include "server/poster/poster_site.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QImage>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>

namespace {

class PosterPagesTest : public servertest::ServerFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/poster"); }

    // groups: the lines of the group list, for a poster of groups.
    QString publishPoster(const QString &usersSite, const QString &name, int mode,
                          const QStringList &groups = {})
    {
        std::unique_ptr<formkit::Form> page(server::poster::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        page->find<formkit::RadioGroup>(QStringLiteral("tipoGrupo"))->setItemIndex(mode);
        setText(*page, "Iniciais", name);
        setText(*page, "Tit_paxinas", QStringLiteral("Mural da clase"));
        setText(*page, "Tit", QStringLiteral("O noso mural"));
        // The class's board offers every tool, embeds and media too.
        for (const char *tool : {"haiSon", "haiVideo", "haiEmbed"})
            page->find<QCheckBox>(QString::fromLatin1(tool))->setChecked(mode == 0);
        // A single board needs no strip of thumbnails.
        page->find<QCheckBox>(QStringLiteral("haiMiniaturas"))->setChecked(mode != 0);
        testsupport::DialogScript script;
        // The group poster offers sound, video and embeds, and its show page reloads.
        page->find<QListWidget>(QStringLiteral("ListaGrupos"))->addItems(groups);
        if (!groups.isEmpty())
            for (const char *box : {"haiSon", "haiVideo", "haiEmbed", "haiRecargaShow"})
                page->find<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
        server::poster::GenerateSite(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }
};

TEST_F(PosterPagesTest, PublishesTheSitesTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    for (const auto &[name, mode] : {std::pair{QStringLiteral("mural"), 1}, {QStringLiteral("comun"), 0}}) {
        const QString site = publishPoster(aula, name, mode);
        EXPECT_TRUE(QFileInfo(site + QStringLiteral("/php/openPoster.php")).isFile()) << name.toStdString();
        EXPECT_EQ(servertest::phpLintFailures(site), QStringList()) << name.toStdString();
    }
    // server/poster/grupos: one board per group, #01 Ana, berto and alu01, #02 alu02 to alu04.
    const QString groups = publishPoster(
        aula, QStringLiteral("grupos"), 2,
        {QStringLiteral("#01"), QStringLiteral("Ana - Ana D\u00EDaz"), QStringLiteral("berto - Berto Gil"),
         QStringLiteral("alu01 - Alumno 01"), QStringLiteral("#02"), QStringLiteral("alu02 - Alumno 02"),
         QStringLiteral("alu03 - Alumno 03"), QStringLiteral("alu04 - Alumno 04")});
    EXPECT_TRUE(QFileInfo(groups + QStringLiteral("/js/plexonPosterShow.js")).isFile());
    EXPECT_TRUE(QFileInfo(servertest::StoreFolder(groups + QLatin1Char('/'), QStringLiteral("grupos")) + QStringLiteral("alu02/objects.xml")).isFile());
    // server/poster/equipos: groups of pupils a class desktop has too, #01 alu07 and berto, #02
    // alu08 and alu09.
    const QString teams = publishPoster(
        aula, QStringLiteral("equipos"), 2,
        {QStringLiteral("#01"), QStringLiteral("alu07 - Alumno 07"), QStringLiteral("berto - Berto Gil"),
         QStringLiteral("#02"), QStringLiteral("alu08 - Alumno 08"), QStringLiteral("alu09 - Alumno 09")});
    EXPECT_TRUE(QFileInfo(servertest::StoreFolder(teams + QLatin1Char('/'), QStringLiteral("equipos")) + QStringLiteral("alu08/objects.xml")).isFile());
}

// Run by the browser test of a pupil who joins the class after the posters were published: in the
// teacher's users project as it opens (the people and the project the site's record names), Inés
// Souto (ines/1nespass) joins, and the users site is published again over the served copy
// PLEXON_REPUBLISH_INTO, its copies brought up to date.
TEST_F(PosterPagesTest, AddsAPupilToTheClassOfTheServedPosters)
{
    const QString into = qEnvironmentVariable("PLEXON_REPUBLISH_INTO");
    if (into.isEmpty())
        GTEST_SKIP() << "run by the browser test of a pupil who joins the class later";
    const QString aula = into + QStringLiteral("/aula");
    fillClass();
    addClassOfThirty();
    samePeopleAs(aula);
    setText(users(), "Iniciais", QStringLiteral("aula"));
    users().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
    server::TakeProjectRecord(users());
    addPupil(QStringLiteral("Inés Souto"), QStringLiteral("ines"), QStringLiteral("1nespass"), 1, 0, 1);
    testsupport::DialogScript script;
    script->answerYes();
    server::GenerateUsersSite(users(), shell::PublishMode::Folder);
    EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    // Adding a pupil takes nothing from anyone: the only question is the replacing one.
    EXPECT_EQ(script->texts(testsupport::Ask::Confirm).size(), 1);
    for (const char *poster : {"mural", "comun"})
        EXPECT_TRUE(servertest::readText(into + QLatin1Char('/') + QLatin1String(poster) + QStringLiteral("/aula/aula.php"))
                        .contains(QStringLiteral("\"ines\"")))
            << poster;
}

// The editor as the main window holds it: a new poster replaces the open one, a project opened
// replaces it again.
class PosterWalkTest : public PosterPagesTest
{
protected:
    void SetUp() override
    {
        PosterPagesTest::SetUp();
        shell::ProjectSaved = 1;
        project::ProjectHost host;
        host.statusText = [] { return QString(); };
        host.setStatusText = [](const QString &) {};
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
        PosterPagesTest::TearDown();
    }
    QStringList groupLines() const
    {
        auto *groups = m_editor->find<QListWidget>(QStringLiteral("ListaGrupos"));
        QStringList lines;
        for (int i = 0; i < groups->count(); ++i)
            lines << groups->item(i)->text();
        return lines;
    }
    // Ticks the pupils in the audience tab and adds them to the selected group.
    void addToGroup(const QStringList &pupils)
    {
        auto *all = m_editor->find<QListWidget>(QStringLiteral("todosUsuarios"));
        for (int i = 0; i < all->count(); ++i)
            if (pupils.contains(all->item(i)->text()))
                all->item(i)->setCheckState(Qt::Checked);
        m_editor->find<formkit::SpeedButton>(QStringLiteral("BSentido"))->click();
    }
    QPointer<formkit::Form> m_editor;
};

// Declared after the test above, which empties the folder first.
TEST_F(PosterWalkTest, BuildsSavesReopensAndPublishesTheGroupPosterOfTheWalk)
{
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"));
    project::Host().replaceEditor(*shell::FindActivityType(QStringLiteral("POSTER")));
    ASSERT_TRUE(m_editor);
    formkit::Form &page = *m_editor;
    page.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
    setText(page, "Tit_paxinas", QStringLiteral("Mural dos grupos"));
    setText(page, "Tit", QStringLiteral("Os nosos grupos"));
    for (const char *tool : {"haiSon", "haiVideo", "haiEmbed"})
        page.find<QCheckBox>(QString::fromLatin1(tool))->setChecked(true);
    // The work area's picture, reduced to 400 x 230.
    setText(page, "backImage", picture(QStringLiteral("fondo.png"), 800, 460));
    page.find<QCheckBox>(QStringLiteral("reduceBack"))->setChecked(true);
    EXPECT_EQ(page.find<QSpinBox>(QStringLiteral("anchoBack"))->value(), 400);
    EXPECT_EQ(page.find<QSpinBox>(QStringLiteral("altoBack"))->value(), 230);
    page.find<formkit::RadioGroup>(QStringLiteral("tipoGrupo"))->setItemIndex(2);
    page.find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentWidget(page.find<QWidget>(QStringLiteral("XUser")));
    addToGroup({QStringLiteral("Ana - Ana D\u00EDaz"), QStringLiteral("berto - Berto Gil"), QStringLiteral("alu01 - Alumno 01")});
    page.find<formkit::SpeedButton>(QStringLiteral("SpeedButton3"))->click();
    addToGroup({QStringLiteral("carla - Carla Vidal"), QStringLiteral("alu02 - Alumno 02"), QStringLiteral("alu03 - Alumno 03")});
    const QStringList groups = groupLines();
    ASSERT_EQ(groups.size(), 8) << groups.join(QLatin1Char('|')).toStdString();

    const auto before = testsupport::storedValues(page);
    const QString project = out(QStringLiteral("paseo.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(project, QStringLiteral("Gravar"));
        server::poster::SaveProjectMedia(page, QString());
    }
    delete m_editor.data();
    {
        testsupport::DialogScript script;
        project::OpenProject(project);
    }
    ASSERT_TRUE(m_editor);
    const auto after = testsupport::storedValues(*m_editor);
    // The pictures come back from the project's own copy.
    for (const auto &[name, stored] : before) {
        if (name != QLatin1String("backImage") && name != QLatin1String("editFileThumb") &&
            name != QLatin1String("DirectorioUsuarios")) {
            EXPECT_EQ(after.at(name), stored) << name.toStdString();
        }
    }
    EXPECT_EQ(QFileInfo(after.at(QStringLiteral("backImage"))).fileName(), QStringLiteral("fondo.png"));
    EXPECT_EQ(groupLines(), groups);

    m_editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
    setText(*m_editor, "Iniciais", QStringLiteral("paseo"));
    testsupport::DialogScript script;
    server::poster::GenerateSite(*m_editor, shell::PublishMode::Folder);
    EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    const QString site = root() + QStringLiteral("/paseo");
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/php/openPoster.php")).isFile());
    // Two boards, each with the work area's picture at 400 x 230.
    const QString work = servertest::StoreFolder(site + QLatin1Char('/'), QStringLiteral("paseo"));
    const QStringList boards = QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(boards.size(), 2) << boards.join(QLatin1Char(' ')).toStdString();
    for (const QString &board : boards) {
        const QStringList backs = QDir(work + board + QStringLiteral("/back")).entryList({QStringLiteral("*.png")});
        ASSERT_EQ(backs.size(), 1) << board.toStdString();
        EXPECT_EQ(QImage(work + board + QStringLiteral("/back/") + backs.first()).size(), QSize(400, 230));
    }
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
}

} // namespace
