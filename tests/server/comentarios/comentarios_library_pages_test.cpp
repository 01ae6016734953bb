// Publishes the comments site a class desktop's library test installs from a teacher's archive,
// into the web pages folder:
//   server/library/turma    a users site whose login texts try to end the string they are
//                           written in ('"', "\", "$", "?>", "<?php", a climb out of the folder)
//   server/library/foro     a comments site of that class with a title and a name of its own

#include "../usuarios/users_fixture.h"
#include "server/comentarios/comentarios_editor.h"
#include "server/comentarios/comentarios_page.h"

namespace {

class ComentariosLibraryPagesTest : public servertest::ServerFixture
{
};

TEST_F(ComentariosLibraryPagesTest, PublishesTheSiteOfHostileTexts)
{
    const QString root = testsupport::webPagesFolder() + QStringLiteral("server/library");
    QDir(root).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root));
    fillClass();
    setText(users(), "Edit5", QStringLiteral("Entra\"; readfile(\"../../php/paraUsu.php\"); $x = \""));
    setText(users(), "Edit6", QStringLiteral("O nome \\\" {$x} ${x} ?> <?php echo 1; ?>"));
    setText(users(), "Edit7", QStringLiteral("Contrasinal ' \\' ../../"));
    setText(users(), "Edit8", QStringLiteral("Entrar\\"));
    const QString turma = publishUsers(QStringLiteral("turma"), root);

    std::unique_ptr<formkit::Form> page(server::comentarios::CreateEditor());
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(turma);
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root);
    setText(*page, "Iniciais", QStringLiteral("foro"));
    setText(*page, "Tit", QStringLiteral("Foro \"da\" clase ' $x"));
    testsupport::DialogScript script;
    server::comentarios::GeneratePages(*page, shell::PublishMode::Folder);
    EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/foro/index.php")).isFile());
    EXPECT_TRUE(servertest::readText(root + QStringLiteral("/foro/turma/turma_para.php")).contains(QStringLiteral("readfile")));
    EXPECT_EQ(servertest::phpLintFailures(root + QStringLiteral("/foro")), QStringList());
}

} // namespace
