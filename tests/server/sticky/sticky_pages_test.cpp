// Publishes the sticky-notes walls that the HTTP and browser tests play, into the web pages
// folder, each with a copy of the class's users site (coord/c00rd admin, luis/lu1s and
// marta/m4rta teachers, Ana/an4pass, berto/b3rto, carla/c4rla, 1ana/1ana-pass,
// ana@x.es/anax-pass and alu01/clave01 ... alu30/clave30 pupils):
//   server/sticky/muro     free notes, public, at most 3 notes a pupil and 50 on the wall
//   server/sticky/temas    tabs by first letter, two web fonts, page and dialog pictures, a
//                          refresh every 5 s, private (visitors get nothing)
//   server/sticky/cheo     at most 30 notes on the wall, 10 a pupil
//   server/sticky/pouco    at most 2 notes on the wall, 1 a pupil

#include "../usuarios/users_fixture.h"
#include "server/sticky/sticky_editor.h"
#include "server/sticky/sticky_page.h"
#include "shell/statement_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

namespace {

struct Wall
{
    const char *name;
    bool tabs;
    bool open;
    int perPupil;
    int total;
    bool extras; // web fonts, pictures and the refresh
};

class StickyPagesTest : public servertest::ServerFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/sticky"); }

    void fonts()
    {
        for (const char *font : {"Proba", "Media"})
            for (const char *extension : {".woff", ".ttf"})
                testsupport::writeFile(shell::ProgramFolder + QStringLiteral("Arquivos/woff/") +
                                           QString::fromLatin1(font) + QLatin1Char('/') +
                                           QString::fromLatin1(font) + QString::fromLatin1(extension),
                                       "font");
    }

    QString publishWall(const QString &usersSite, const Wall &wall)
    {
        std::unique_ptr<formkit::Form> page(server::sticky::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", QString::fromLatin1(wall.name));
        setText(*page, "Tit_paxinas", QStringLiteral("O muro da clase"));
        setText(*page, "Tit", QStringLiteral("Notas de Ana & compañía"));
        page->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
            ->RichEnunciado->setPlainText(QStringLiteral("Deixa a túa nota"));
        page->find<formkit::RadioGroup>(QStringLiteral("RGTipos"))->setItemIndex(wall.tabs ? 1 : 0);
        page->find<QCheckBox>(QStringLiteral("LPublic"))->setChecked(wall.open);
        page->find<QSpinBox>(QStringLiteral("MaxUsuario"))->setValue(wall.perPupil);
        page->find<QSpinBox>(QStringLiteral("MaxPalabras"))->setValue(wall.total);
        setText(*page, "MensaMaxUsuario", QStringLiteral("Xa tes \"todas\" as túas notas"));
        setText(*page, "MensaMaxPalabras", QStringLiteral("O muro está cheo </script>"));
        setText(*page, "e_aceptar", QStringLiteral("Gardar"));
        setText(*page, "e_cancelar", QStringLiteral("Cancelar"));
        if (wall.extras) {
            setText(*page, "TitFont", QStringLiteral("[woff]_Proba"));
            setText(*page, "fonteTabs", QStringLiteral("[woff]_Media"));
            setText(*page, "EditFondoNote", picture(QStringLiteral("fondo.png"), 40, 40));
            setText(*page, "FondoModal", picture(QStringLiteral("caixa.png"), 30, 30));
            page->find<QCheckBox>(QStringLiteral("haiRefresco"))->setChecked(true);
            page->find<QSpinBox>(QStringLiteral("segundos"))->setValue(5);
        }
        testsupport::DialogScript script;
        server::sticky::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + QString::fromLatin1(wall.name);
    }
};

TEST_F(StickyPagesTest, PublishesTheWallsTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fonts();
    fillClass();
    addPupil(QStringLiteral("Ana Un"), QStringLiteral("1ana"), QStringLiteral("1ana-pass"), 1, 0, 1);
    addPupil(QStringLiteral("Ana Correo"), QStringLiteral("ana@x.es"), QStringLiteral("anax-pass"), 1,
             0, 1);
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    const Wall walls[] = {{"muro", false, true, 3, 50, false},
                          {"temas", true, false, 10, 50, true},
                          {"cheo", false, true, 10, 30, false},
                          {"pouco", false, true, 1, 2, false}};
    for (const Wall &wall : walls) {
        const QString site = publishWall(aula, wall);
        EXPECT_TRUE(QFileInfo(site + QStringLiteral("/index.php")).isFile()) << wall.name;
        EXPECT_EQ(servertest::phpLintFailures(site), QStringList()) << wall.name;
    }
}

} // namespace
