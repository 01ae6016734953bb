// Publishes the messenger sites that the HTTP and browser tests play, into
// the web pages folder, each with a copy of its class's users site:
//   server/messenger/mensaxes    class A (coord/c00rd admin, luis/lu1s and
//                                marta/m4rta teachers, Ana/an4pass, berto/b3rto,
//                                carla/c4rla pupils), every attachment type,
//                                pictures at most 400 pixels high, a background of
//                                the messages of an odd name, 50 x 40 pixels
//   server/messenger/mensaxesB   class B, where Ana/outra1 is a teacher
//   server/messenger/mensaxesClase  class A and alu01/clave01 ... alu30/clave30 pupils (site
//                                clase)
//   server/messenger/mensaxesInicio  class A, every other field as the editor starts it

#include "../usuarios/users_fixture.h"
#include "server/messenger/messenger_editor.h"
#include "server/messenger/messenger_page.h"

#include <QCheckBox>
#include <QFileInfo>

namespace {

class MessengerPagesTest : public servertest::ServerFixture
{
public:
    QString root() const
    {
        return testsupport::webPagesFolder() + QStringLiteral("server/messenger");
    }

    QString publishMessenger(const QString &usersSite, const QString &name,
                             const QString &background = {})
    {
        std::unique_ptr<formkit::Form> page(server::messenger::CreateEditor());
        setText(*page, "FondoPaxina", background);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))
            ->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", name);
        setText(*page, "txt1", QStringLiteral("Pechado"));
        setText(*page, "txt2", QStringLiteral("Volve máis tarde"));
        setText(*page, "txt3", QStringLiteral("<b>O mestre</b> abrirao"));
        setText(*page, "placeholder", QStringLiteral("Escribe"));
        for (int i = 1; i <= 8; ++i)
            page->find<QCheckBox>(QStringLiteral("CheckBox%1").arg(i))->setChecked(true);
        testsupport::DialogScript script;
        server::messenger::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }

    // Only where and for whom: what the teacher gets who changes nothing else.
    QString publishAsItStarts(const QString &usersSite, const QString &name)
    {
        std::unique_ptr<formkit::Form> page(server::messenger::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))
            ->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", name);
        testsupport::DialogScript script;
        server::messenger::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }
};

TEST_F(MessengerPagesTest, PublishesTheSitesTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    const QString site = publishMessenger(aula, QStringLiteral("mensaxes"),
                                          picture(servertest::OddPictureName, 50, 40));
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/index.php")).isFile());
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
    EXPECT_TRUE(QFileInfo(publishAsItStarts(aula, QStringLiteral("mensaxesInicio")) +
                          QStringLiteral("/index.php"))
                    .isFile());
    addClassOfThirty();
    const QString clase = publishUsers(QStringLiteral("clase"), root());
    EXPECT_TRUE(QFileInfo(publishMessenger(clase, QStringLiteral("mensaxesClase")) + "/index.php").isFile());
    m_users.reset();
    setText(users(), "Edit2", QStringLiteral("bcoord"));
    setText(users(), "Edit3", QStringLiteral("bc00rd"));
    addTeacher(QStringLiteral("Ana Mestra"), QStringLiteral("Ana"), QStringLiteral("outra1"));
    const QString outra = publishUsers(QStringLiteral("outra"), root());
    EXPECT_TRUE(
        QFileInfo(publishMessenger(outra, QStringLiteral("mensaxesB")) + "/index.php").isFile());
}

} // namespace
