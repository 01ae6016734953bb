// Publishes the comments sites that the HTTP and browser tests play, into the
// web pages folder, each with a copy of its class's users site:
//   server/comentarios/debate    class A (coord/c00rd admin, luis/lu1s and
//                                marta/m4rta teachers, Ana/an4pass, berto/b3rto,
//                                carla/c4rla pupils), avatars, seeds in rows 1, 2, 4,
//                                background pictures of odd names: the page's
//                                50 x 40 pixels, the comments area's 60 x 50, each
//                                comment's 20 x 10
//   server/comentarios/privado   class A, a private page
//   server/comentarios/debateB   class B, where Ana/outra1 is a teacher
//   server/comentarios/debateClase  class A and alu01/clave01 ... alu30/clave30 pupils (site
//                                clase)

#include "../usuarios/users_fixture.h"
#include "server/comentarios/comentarios_editor.h"
#include "server/comentarios/comentarios_page.h"

#include <QCheckBox>
#include <QFileInfo>

namespace {

class ComentariosPagesTest : public servertest::ServerFixture
{
public:
    QString root() const
    {
        return testsupport::webPagesFolder() + QStringLiteral("server/comentarios");
    }

    QString publishComments(const QString &usersSite, const QString &name, bool privatePage,
                            bool backgrounds = false)
    {
        std::unique_ptr<formkit::Form> page(server::comentarios::CreateEditor());
        if (backgrounds) {
            setText(*page, "FondoPaxina", picture(servertest::OddPictureName, 50, 40));
            setText(*page, "fondoFondo",
                    picture(QStringLiteral("área (2) 'a' \"b\" #3.png"), 60, 50));
            setText(*page, "imaxeFondoComentario",
                    picture(QStringLiteral("caixa (3) 'a' \"b\" #4.png"), 20, 10));
        }
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))
            ->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", name);
        setText(*page, "Tit", QStringLiteral("Debate ") + name);
        setText(*page, "logoutText1", QStringLiteral("Novo comentario"));
        page->find<QCheckBox>(QStringLiteral("HaiAvatar"))->setChecked(true);
        page->find<QCheckBox>(QStringLiteral("Privado"))->setChecked(privatePage);
        auto *seeds = page->find<formkit::StringGrid>(QStringLiteral("TablaComentarios"));
        seeds->setCell(0, 1, QStringLiteral("Benvidos ao debate"));
        seeds->setCell(0, 2, QStringLiteral("Segunda <script>window.__seed=1</script>entrada"));
        seeds->setCell(0, 4, QStringLiteral("Cuarta"));
        testsupport::DialogScript script;
        server::comentarios::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }
};

TEST_F(ComentariosPagesTest, PublishesTheSitesTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    for (const auto &[name, privatePage] :
         {std::pair{"debate", false}, std::pair{"privado", true}}) {
        const QString site =
            publishComments(aula, QString::fromLatin1(name), privatePage, !privatePage);
        EXPECT_TRUE(QFileInfo(site + QStringLiteral("/index.php")).isFile()) << name;
        EXPECT_EQ(servertest::phpLintFailures(site), QStringList()) << name;
    }
    addClassOfThirty();
    const QString clase = publishUsers(QStringLiteral("clase"), root());
    EXPECT_TRUE(QFileInfo(publishComments(clase, QStringLiteral("debateClase"), false) + "/index.php").isFile());
    m_users.reset();
    setText(users(), "Edit2", QStringLiteral("bcoord"));
    setText(users(), "Edit3", QStringLiteral("bc00rd"));
    addTeacher(QStringLiteral("Ana Mestra"), QStringLiteral("Ana"), QStringLiteral("outra1"));
    const QString outra = publishUsers(QStringLiteral("outra"), root());
    EXPECT_TRUE(QFileInfo(publishComments(outra, QStringLiteral("debateB"), false) + "/index.php")
                    .isFile());
}

} // namespace
