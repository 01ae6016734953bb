// The chat page: the folder it writes, its stylesheet from the editor's
// settings, PHP that parses, a private log folder, and a project that comes
// back with every value.

#include "../usuarios/users_fixture.h"
#include "formkit/guard.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "server/chat/chat_page.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/statement_frame.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>

using testsupport::Ask;
using testsupport::DialogScript;

namespace {

class ChatTest : public servertest::ServerFixture
{
public:
    formkit::Form &chat()
    {
        if (!m_chat)
            m_chat.reset(server::CreateChatEditor());
        return *m_chat;
    }
    void TearDown() override
    {
        m_chat.reset();
        ServerFixture::TearDown();
    }
    QString publishChat(const QString &name)
    {
        fillClass();
        const QString site = publishUsers(QStringLiteral("aula"));
        chat().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(site);
        chat()
            .find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
            ->setText(testsupport::ExistingFolder(out(QStringLiteral("pub"))));
        setText(chat(), "Iniciais", name);
        DialogScript script;
        server::GenerateChat(chat(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        return out(QStringLiteral("pub/")) + name;
    }
    std::unique_ptr<formkit::Form> m_chat;
};

TEST_F(ChatTest, APublishedChatHoldsItsPageTheUsersSiteAndAPrivateLogFolder)
{
    chat().find<QSpinBox>(QStringLiteral("MaxPalabras"))->setValue(7);
    setText(chat(), "Tit", QStringLiteral("<b>Sala</b> & \"amigos\""));
    const QString page = publishChat(QStringLiteral("sala"));
    const QStringList files = servertest::filesBelow(page);
    for (const char *file :
         {"index.php", "js/plexonchat.js", "css/plexonChat.css", "plexonWorkFiles/index.php",
          "plexonWorkFiles/.htaccess", "plexonWorkFiles/sala/index.php", "aula/aula_lib.php",
          "aula/index.php"})
        EXPECT_TRUE(files.contains(QString::fromLatin1(file))) << file;
    // The log's folder carries a token that no answer and no other file names.
    static const QRegularExpression tokenFolder(
        QStringLiteral("^plexonWorkFiles/(sala_[0-9a-f]{32})/index.php$"));
    QString data;
    for (const QString &file : files)
        if (const auto match = tokenFolder.match(file); match.hasMatch())
            data = match.captured(1);
    ASSERT_FALSE(data.isEmpty()) << files.join(' ').toStdString();
    const QString index = servertest::readText(page + QStringLiteral("/index.php"));
    EXPECT_TRUE(index.startsWith(QStringLiteral("<?php\n// Created by Plexon https://")));
    EXPECT_EQ(index.split('\n').value(2), QStringLiteral("//CHAT"));
    EXPECT_TRUE(index.contains(QStringLiteral("include_once (\"aula/aula_lib.php\");")));
    EXPECT_TRUE(index.contains(QStringLiteral("define(\"CHAT_MAX_LINES\", 7);")));
    EXPECT_TRUE(index.contains(data));
    EXPECT_TRUE(index.contains(
        QStringLiteral("<h1>&lt;b&gt;Sala&lt;/b&gt; &amp; &quot;amigos&quot;</h1>")));
    EXPECT_EQ(servertest::readText(page + QStringLiteral("/plexonWorkFiles/sala/index.php")),
              QStringLiteral(
                  "<?php\n// Created by Plexon https://plexon.example\n//CHAT-dummy php\n?>\n"));
    if (!servertest::phpAvailable())
        GTEST_SKIP() << "php is not installed";
    EXPECT_EQ(servertest::phpLintFailures(page), QStringList());
}

// The users site is copied as it stands when the chat is published: the users
// added since, its private data folder and that folder's rules come along.
TEST_F(ChatTest, TheChatsCopyOfTheUsersSiteHoldsItsContentAndItsRules)
{
    fillClass();
    const QString site = publishUsers(QStringLiteral("aula"));
    const QString records = QStringLiteral("slogin_0123456789abcdef0123456789abcdef/");
    const std::pair<QString, QByteArray> stored[] = {
        {records + QStringLiteral("index.php"), "<?php exit; ?>\n"},
        {records + QStringLiteral(".htaccess"), "Require all denied\n"},
        {records + QStringLiteral("logins/ana.php"), "<?php exit; ?>\n1\n"},
    };
    for (const auto &[file, bytes] : stored)
        ASSERT_TRUE(testsupport::writeFile(site + QLatin1Char('/') + file, bytes));
    QFile list(site + QStringLiteral("/aula.php"));
    ASSERT_TRUE(list.open(QIODevice::Append));
    list.write("$slogin_user[9]=\"NOVA\";\n");
    list.close();
    chat().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(site);
    chat()
        .find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(testsupport::ExistingFolder(out(QStringLiteral("pub"))));
    setText(chat(), "Iniciais", QStringLiteral("sala"));
    {
        DialogScript script;
        server::GenerateChat(chat(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    const QString page = out(QStringLiteral("pub/sala"));
    for (const auto &[file, bytes] : stored)
        EXPECT_EQ(testsupport::readFile(page + QStringLiteral("/aula/") + file), bytes) << qPrintable(file);
    EXPECT_EQ(testsupport::readFile(page + QStringLiteral("/aula/aula.php")),
              testsupport::readFile(site + QStringLiteral("/aula.php")));
}

TEST_F(ChatTest, StylesheetWidthsAndColoursFollowTheEditor)
{
    const struct
    {
        int width;
        const char *rules[4];
    } cases[] = {
        {300, {"width:300px", "width:276px", "#cabeceira{text-align:justify; width:320px;}", ""}},
        {100, {"width:100px", "width:76px", "#cabeceira{text-align:justify; width:120px;}", ""}},
    };
    for (const auto &c : cases) {
        chat().find<QSpinBox>(QStringLiteral("anchoChat"))->setValue(c.width);
        const QString folder = out(QStringLiteral("css%1/").arg(c.width));
        server::WriteChatCss(chat(), folder);
        const QString css = servertest::readText(folder + QStringLiteral("css/plexonChat.css"));
        for (const char *rule : c.rules)
            EXPECT_TRUE(css.contains(QString::fromLatin1(rule))) << rule << "\n"
                                                                 << css.toStdString();
    }
    chat().find<QCheckBox>(QStringLiteral("negritaEntrada"))->setChecked(true);
    chat().find<QCheckBox>(QStringLiteral("TitSombra"))->setChecked(false);
    const QString folder = out(QStringLiteral("cssb/"));
    server::WriteChatCss(chat(), folder);
    const QString css = servertest::readText(folder + QStringLiteral("css/plexonChat.css"));
    EXPECT_TRUE(css.contains(QStringLiteral("font-weight:bold; font-style:normal;")));
    EXPECT_TRUE(css.contains(QStringLiteral(".user{color:#ff0000; font-weight:bold;}")) ||
                css.contains(QStringLiteral(".user{color:#FF0000; font-weight:bold;}")));
    EXPECT_FALSE(css.contains(QStringLiteral("text-shadow")));
}

TEST_F(ChatTest, TheBackgroundPictureIsAddressedWhateverItsName)
{
    setText(chat(), "FondoPaxina", QStringLiteral("/fotos/") + servertest::OddPictureName);
    const QString folder = out(QStringLiteral("back/"));
    server::WriteChatCss(chat(), folder);
    const QString css = servertest::readText(folder + QStringLiteral("css/plexonChat.css"));
    EXPECT_TRUE(css.contains(QStringLiteral(
        "background-image:url(\"../img/fondo%20(1)%20'a'%20%22b%22%20%232.png\");"
        "background-position:")))
        << css.toStdString();
}

TEST_F(ChatTest, ASavedChatComesBackWithEveryValueAndItsUsersFolder)
{
    fillClass();
    const QString site = publishUsers(QStringLiteral("aula"));
    chat().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(site);
    chat().find<QSpinBox>(QStringLiteral("anchoChat"))->setValue(640);
    setText(chat(), "Tit", QStringLiteral("Sala #1 @ {x} 50%"));
    setText(chat(), "aceptarText", QStringLiteral("Enviar"));
    chat().find<QCheckBox>(QStringLiteral("ItalicaEntrada"))->setChecked(true);
    const QString picture = out(QStringLiteral("fondo.png"));
    ASSERT_TRUE(testsupport::writeFile(picture, "png"));
    setText(chat(), "FondoPaxina", picture);

    QPointer<formkit::Form> opened;
    project::ProjectHost host;
    QString status;
    host.statusText = [&] { return status; };
    host.setStatusText = [&](const QString &text) { status = text; };
    host.replaceEditor = [&](const shell::TypeDescriptor &type) {
        delete opened.data();
        opened = shell::OperationsOf(type).createEditor();
        shell::CurrentActivityType = type.codeText();
        return opened.data();
    };
    project::SetHost(host);
    const QString path = out(QStringLiteral("chat.plx"));
    {
        DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        shell::CurrentActivityType = QStringLiteral("CHAT");
        shell::OperationsOf(*shell::FindActivityType(QStringLiteral("CHAT")))
            .saveProjectMedia(chat(), QString());
    }
    {
        DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->find<QSpinBox>(QStringLiteral("anchoChat"))->value(), 640);
    EXPECT_EQ(opened->find<QLineEdit>(QStringLiteral("Tit"))->text(),
              QStringLiteral("Sala #1 @ {x} 50%"));
    EXPECT_EQ(opened->find<QLineEdit>(QStringLiteral("aceptarText"))->text(),
              QStringLiteral("Enviar"));
    EXPECT_TRUE(opened->find<QCheckBox>(QStringLiteral("ItalicaEntrada"))->isChecked());
    EXPECT_EQ(opened->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->text(),
              site);
    const QString reopenedPicture = opened->find<QLineEdit>(QStringLiteral("FondoPaxina"))->text();
    EXPECT_TRUE(reopenedPicture.endsWith(QStringLiteral("/imachat/fondo.png")))
        << reopenedPicture.toStdString();
    EXPECT_TRUE(QFileInfo(reopenedPicture).isFile());
    delete opened.data();
    project::SetHost({});
    shell::CurrentActivityType.clear();
}

TEST_F(ChatTest, TheTypeIsRegisteredWithItsOperations)
{
    const auto *type = shell::FindActivityType(QStringLiteral("CHAT"));
    ASSERT_TRUE(type);
    const auto &operations = shell::OperationsOf(*type);
    ASSERT_TRUE(operations.createEditor && operations.saveProjectMedia && operations.generatePages);
    std::unique_ptr<formkit::Form> form(operations.createEditor());
    EXPECT_EQ(form->objectName(), QStringLiteral("SchatW"));
}

} // namespace
