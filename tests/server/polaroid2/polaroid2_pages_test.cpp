// Publishes the photo walls that the HTTP and browser tests play, into the web pages folder, each
// with a copy of the class's users site (coord/c00rd admin, luis/lu1s and marta/m4rta teachers,
// Ana/an4pass, berto/b3rto, carla/c4rla and alu01/clave01 ... alu30/clave30 pupils):
//   server/polaroid2/fotos    public, at most 3 photos a pupil and 50 on the wall, the author's
//                             toolbar (no smiley, print shown, 150 pixels high)
//   server/polaroid2/privado  private (visitors get nothing), a refresh every 5 s
//   server/polaroid2/pouco    at most 2 photos on the wall, 1 a pupil
//   server/polaroid2/cheo     at most 40 photos on the wall, 10 a pupil

#include "../usuarios/users_fixture.h"
#include "server/frame/cfg_ckeditor.h"
#include "server/polaroid2/polaroid2_editor.h"
#include "server/polaroid2/polaroid2_page.h"
#include "shell/statement_frame.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

struct Wall
{
    const char *name;
    bool open;
    int perPupil;
    int total;
    bool authorsToolbar;
    bool refresh;
};

class PolaroidPagesTest : public servertest::ServerFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/polaroid2"); }

    QString publishWall(const QString &usersSite, const Wall &wall)
    {
        std::unique_ptr<formkit::Form> page(server::polaroid2::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", QString::fromLatin1(wall.name));
        setText(*page, "Tit_paxinas", QStringLiteral("As fotos da clase"));
        setText(*page, "Tit", QStringLiteral("Fotos de Ana & compañía"));
        page->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
            ->RichEnunciado->setPlainText(QStringLiteral("Colga a túa foto"));
        page->find<QCheckBox>(QStringLiteral("LPublic"))->setChecked(wall.open);
        page->find<QSpinBox>(QStringLiteral("MaxUsuario"))->setValue(wall.perPupil);
        page->find<QSpinBox>(QStringLiteral("MaxPalabras"))->setValue(wall.total);
        setText(*page, "MensaMaxUsuario", QStringLiteral("Xa tes \"todas\" as túas fotos"));
        setText(*page, "MensaMaxPalabras", QStringLiteral("O muro está cheo </script>"));
        setText(*page, "erroText2", QStringLiteral("Escolle unha foto"));
        setText(*page, "erroText1", QStringLiteral("Iso non é unha foto"));
        if (wall.authorsToolbar) {
            auto &grid = *page->find<formkit::StringGrid>(QStringLiteral("CKEditorTabla"));
            server::TcfgCKEditorW dialog(*page, grid);
            dialog.LoadFromGrid();
            dialog.find<QCheckBox>(QStringLiteral("Smiley"))->setChecked(false);
            dialog.find<QCheckBox>(QStringLiteral("Print"))->setChecked(true);
            dialog.find<QSpinBox>(QStringLiteral("altoCKEditor"))->setValue(150);
            dialog.PalabraAceptarClick();
        }
        if (wall.refresh) {
            page->find<QCheckBox>(QStringLiteral("haiRefresco"))->setChecked(true);
            page->find<QSpinBox>(QStringLiteral("segundos"))->setValue(5);
        }
        testsupport::DialogScript script;
        server::polaroid2::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + QString::fromLatin1(wall.name);
    }
};

TEST_F(PolaroidPagesTest, PublishesTheWallsTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    const Wall walls[] = {{"fotos", true, 3, 50, true, false},
                          {"privado", false, 10, 50, false, true},
                          {"pouco", true, 1, 2, false, false},
                          {"cheo", true, 10, 40, false, false}};
    for (const Wall &wall : walls) {
        const QString site = publishWall(aula, wall);
        EXPECT_TRUE(QFileInfo(site + QStringLiteral("/ckeditor_4_6/ckeditor.js")).isFile()) << wall.name;
        EXPECT_EQ(servertest::phpLintFailures(site), QStringList()) << wall.name;
    }
}

} // namespace
