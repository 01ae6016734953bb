// Publishes the class desktops that the HTTP and browser tests play, into the
// web pages folder:
//   server/desktop/escritorio   class A of the users site "aula" (coord/c00rd
//                               coordinator, luis/lu1s and marta/m4rta teachers,
//                               Ana/an4pass, berto/b3rto, carla/c4rla and
//                               alu01/clave01 to alu30/clave30 pupils), a bar on
//                               the right, the clock, a file manager folder
//   server/desktop/outro        a second desktop of the same users site
//   server/desktop/aula         the users site itself

#include "../server/usuarios/users_fixture.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_site.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

class DesktopPagesTest : public servertest::ServerFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/desktop"); }

    QString publishDesktop(const QString &usersSite, const QString &name)
    {
        desktop::TDesktopW desk;
        desk.FormShow();
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(desk, "Iniciais", name);
        setText(desk, "EditTitulo", QStringLiteral("Aula \"A\" <1>"));
        desk.find<QRadioButton>(QStringLiteral("PosBarDereita"))->click();
        testsupport::DialogScript script;
        desktop::GeneratePages(desk, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }
};

TEST_F(DesktopPagesTest, PublishesTheDesktopsTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    for (const char *name : {"escritorio", "outro"}) {
        const QString site = publishDesktop(aula, QString::fromLatin1(name));
        EXPECT_TRUE(QFileInfo(site + QStringLiteral("/index.php")).isFile()) << name;
        EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
    }
}

} // namespace
