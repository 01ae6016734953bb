// Publishes the poster sites that the HTTP and browser tests play, into the web pages folder,
// each with a copy of its class's users site (coord/c00rd admin, luis/lu1s and marta/m4rta
// teachers, Ana/an4pass, berto/b3rto, carla/c4rla and alu01/clave01 ... alu30/clave30 pupils):
//   server/poster/mural    one board per pupil
//   server/poster/comun    one board for the whole class, with every tool

#include "../usuarios/users_fixture.h"
#include "server/poster/poster_editor.h"
#include "server/poster/poster_site.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>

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
    EXPECT_TRUE(QFileInfo(groups + QStringLiteral("/plexonWorkFiles/grupos/alu02/objects.xml")).isFile());
}

} // namespace
