// Publishes the users sites and chats that the HTTP and browser tests play,
// into the web pages folder:
//   server/chat/aula, chatA         class A: coord/c00rd, luis/lu1s, Ana/an4pass,
//                                  berto/b3rto, carla/c4rla; chat keeps 5 lines; both
//                                  with a background picture of an odd name (the
//                                  site's 30 x 20 pixels, the chat's 40 x 30)
//   server/chat/aula, chatRo        class A, a chat published in Romanian
//   server/chat/outra, chatB        class B: Ana/outra1 (a teacher there)
//   server/chat/chatBench           class A, a chat that keeps 2000 lines

#include "../usuarios/users_fixture.h"
#include "server/chat/chat_page.h"

#include <QFileInfo>
#include <QSpinBox>

using testsupport::DialogScript;

namespace {

class ChatPagesTest : public servertest::ServerFixture
{
public:
    QString root() const
    {
        return testsupport::webPagesFolder() + QStringLiteral("server/chat");
    }

    QString publishChat(const QString &usersSite, const QString &name, int lines,
                        const QString &background = {})
    {
        std::unique_ptr<formkit::Form> chat(server::CreateChatEditor());
        setText(*chat, "FondoPaxina", background);
        chat->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))
            ->setText(usersSite);
        chat->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        chat->find<QSpinBox>(QStringLiteral("MaxPalabras"))->setValue(lines);
        setText(*chat, "Iniciais", name);
        setText(*chat, "Tit", QStringLiteral("Sala ") + name);
        DialogScript script;
        server::GenerateChat(*chat, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }
};

TEST_F(ChatPagesTest, PublishesTheSitesTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    setText(users(), "FondoPaxina", picture(servertest::OddPictureName, 30, 20));
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    const QString back = picture(QStringLiteral("chat/") + servertest::OddPictureName, 40, 30);
    EXPECT_TRUE(
        QFileInfo(publishChat(aula, QStringLiteral("chatA"), 5, back) + "/index.php").isFile());
    EXPECT_TRUE(
        QFileInfo(publishChat(aula, QStringLiteral("chatBench"), 2000) + "/index.php").isFile());
    // A chat published with the interface in Romanian, whose lines the pupils read in it.
    shell::SelectLanguage(QStringLiteral("U"));
    EXPECT_TRUE(QFileInfo(publishChat(aula, QStringLiteral("chatRo"), 5) + "/index.php").isFile());
    shell::SelectLanguage(QStringLiteral("I"));

    m_users.reset();
    setText(users(), "Edit2", QStringLiteral("bcoord"));
    setText(users(), "Edit3", QStringLiteral("bc00rd"));
    addTeacher(QStringLiteral("Ana Mestra"), QStringLiteral("Ana"), QStringLiteral("outra1"));
    const QString outra = publishUsers(QStringLiteral("outra"), root());
    EXPECT_TRUE(QFileInfo(publishChat(outra, QStringLiteral("chatB"), 5) + "/index.php").isFile());
}

} // namespace
