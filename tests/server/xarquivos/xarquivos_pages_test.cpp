// Publishes the file exchange sites that the HTTP and browser tests play, into the web pages
// folder, with a copy of its class's users site (coord/c00rd admin, luis/lu1s and marta/m4rta
// teachers, Ana/an4pass, berto/b3rto, carla/c4rla and alu01/clave01 ... alu30/clave30 pupils):
//   server/xarquivos/troca   every file kind and "docx" allowed, files of at most 2 MB, 4 a
//                            time, pupils' folders of at most 12 MB together, the recorder

#include "../usuarios/users_fixture.h"
#include "server/xarquivos/xarquivos_editor.h"
#include "server/xarquivos/xarquivos_site.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSpinBox>

namespace {

class XArquivosPagesTest : public servertest::ServerFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/xarquivos"); }

    QString publishExchange(const QString &usersSite, const QString &name)
    {
        std::unique_ptr<formkit::Form> page(server::xarquivos::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", name);
        setText(*page, "Tit_paxinas", QStringLiteral("Arquivos da clase"));
        setText(*page, "Tit", QStringLiteral("Troca de arquivos"));
        setText(*page, "Edit6", QStringLiteral("docx"));
        page->find<QSpinBox>(QStringLiteral("UpDown5"))->setValue(2);
        page->find<QSpinBox>(QStringLiteral("UpDown2"))->setValue(12);
        page->find<QCheckBox>(QStringLiteral("HaiGravadora"))->setChecked(true);
        testsupport::DialogScript script;
        server::xarquivos::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }
};

TEST_F(XArquivosPagesTest, PublishesTheSitesTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    const QString site = publishExchange(aula, QStringLiteral("troca"));
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/index.php")).isFile());
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/php/plexonWRCTupload.php")).isFile());
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
}

} // namespace
