// The frame the server page editors share: the users-folder check and its
// outline, the checks before a page folder is written, the copy of the users
// site with its re-pointed login page and the constants files.

#include "shell/field_caption.h"
#include "../usuarios/users_fixture.h"
#include "server/chat/chat_page.h"
#include "server/frame/server_frame.h"
#include "server/poster/poster_editor.h"
#include "server/xarquivos/xarquivos_editor.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

using testsupport::Ask;
using testsupport::DialogScript;

namespace {

// Gives each test one chat editor, built on first use and kept until TearDown, so a value set in a
// field is still there when a later call in the same test generates the page.
class ServerFrameTest : public servertest::ServerFixture
{
public:
    formkit::Form &chat()
    {
        // Built on demand: the tests of the constants files and the guard script never touch the
        // form and do not pay for it.
        if (!m_chat)
            m_chat.reset(server::CreateChatEditor());
        return *m_chat;
    }
    formkit::DirectoryEdit &usersField()
    {
        // The lookup is dereferenced unchecked, so the chat form must have this field. The
        // reference is good until TearDown resets the form.
        return *chat().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down. Left to the member's destructor, it
        // would outlive ServerFixture::TearDown().
        m_chat.reset();
        ServerFixture::TearDown();
    }
    std::unique_ptr<formkit::Form> m_chat;
};

// Checks the folder test by itself first, then how the form reacts to a folder that fails it:
// nothing while the text is set, an error and a blinking outline once the field is left, and quiet
// again when the files are back.
TEST_F(ServerFrameTest, AUsersFolderIsAcceptedOnlyWithItsFiveFiles)
{
    const QString folder = out(QStringLiteral("aula"));
    const QStringList files = {"index.php", "aula.php", "aula_lib.php", "aula_para.php",
                               "aula_slogin.php"};
    for (const QString &file : files)
        ASSERT_TRUE(testsupport::writeFile(folder + QLatin1Char('/') + file, "<?php ?>"));
    EXPECT_TRUE(server::IsUsersSiteFolder(folder));
    for (const QString &missing : files) {
        // One file at a time is moved aside and put back, so each pass has exactly four of the
        // five in place. Without the rename back, later passes would fail for the earlier file and
        // prove nothing about their own.
        QFile::rename(folder + QLatin1Char('/') + missing, folder + QStringLiteral("/moved"));
        EXPECT_FALSE(server::IsUsersSiteFolder(folder)) << missing.toStdString();
        QFile::rename(folder + QStringLiteral("/moved"), folder + QLatin1Char('/') + missing);
    }

    auto *outline = chat().find<formkit::Shape>(QStringLiteral("bordeUsuarios"));
    auto *timer = chat().find<QTimer>(QStringLiteral("Timer2"));
    auto *copy = chat().find<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios"));
    // The folder is spoiled before it goes into the field, so the form meets it with four files.
    QFile::remove(folder + QStringLiteral("/aula_para.php"));
    shell::ProjectSaved = 1;
    usersField().setText(folder);
    EXPECT_EQ(usersField().text(), folder) << "a refused folder stays as typed";
    EXPECT_EQ(copy->text(), folder);
    EXPECT_TRUE(outline->isHidden()) << "judged only when the field is left";
    {
        testsupport::DialogScript script;
        // The signal is emitted by hand, in place of a user leaving the field. The script takes
        // the error dialog, and exactly one is expected.
        Q_EMIT usersField().editingFinished();
        EXPECT_EQ(script->texts(testsupport::Ask::Error).size(), 1);
    }
    EXPECT_FALSE(outline->isHidden());
    EXPECT_TRUE(timer->isActive());
    // The colour is compared with its earlier value instead of a fixed one: a blink has to change
    // it, whichever of its colours it starts from. The blink is called directly, so the test does
    // not wait for the timer.
    const int before = outline->penColor();
    server::BlinkUsersFolder(chat());
    EXPECT_NE(outline->penColor(), before);

    // The site mended on disk, the next blink sees it and stops.
    ASSERT_TRUE(testsupport::writeFile(folder + QStringLiteral("/aula_para.php"), "<?php ?>"));
    // This blink checks the disk again by itself: the field is neither edited nor left a second
    // time, yet the outline hides and the timer stops.
    server::BlinkUsersFolder(chat());
    EXPECT_EQ(usersField().text(), folder);
    EXPECT_TRUE(outline->isHidden());
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(copy->text(), folder);
    // The site's name is the last part of the folder's path.
    EXPECT_EQ(server::UsersSiteName(chat()), QStringLiteral("aula"));
}

// Each case spoils a single input and leaves the others valid, so the error it gets can come from
// that input alone.
TEST_F(ServerFrameTest, GenerationStopsBeforeWritingWhenAnInputIsMissing)
{
    fillClass();
    const QString site = publishUsers(QStringLiteral("aula"));
    // Just a path: the folder is not created here, so its existence after a run would mean that
    // generation had begun to write.
    const QString destination = out(QStringLiteral("pub"));
    struct Case
    {
        const char *label;
        QString users, destination, name;
        // The complete list of errors expected, in order. A second message for the same input
        // would fail the case too.
        QStringList errors;
    };
    const Case cases[] = {
        {"no users folder",
         {},
         destination,
         "chat",
         {shell::EmptyFieldMessage(&usersField())}},
        {"no destination", site, {}, "chat", {shell::UiText(QStringLiteral("MDirectorio"))}},
        {"blank name", site, destination, "   ", {shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(": ") + shell::UiText(QStringLiteral("PLetras"))}},
        {"hidden name", site, destination, ".x", {shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(": ") + shell::UiText(QStringLiteral("PLetras"))}},
    };
    for (const Case &c : cases) {
        // The cases share one form, so all three inputs are set on every pass. Otherwise the empty
        // users folder of the first case would still be there in the second and hide the missing
        // destination.
        usersField().setText(c.users);
        chat()
            .find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
            ->setText(c.destination);
        setText(chat(), "Iniciais", c.name);
        DialogScript script;
        server::GenerateChat(chat(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), c.errors) << c.label;
        EXPECT_FALSE(QFileInfo::exists(destination)) << c.label;
        // The progress panel must not be left showing after a refusal.
        EXPECT_TRUE(chat().find<QWidget>(QStringLiteral("PanelProgreso"))->isHidden()) << c.label;
    }
}

// The name " Física 2/../x " must end as the single folder "F__sica_2_.._x": the outer spaces go,
// "í" gives two underscores (it is two bytes in UTF-8), the inner space and both slashes give one
// each, and the dots stay. With its slashes gone, ".." can no longer climb out of the destination.
TEST_F(ServerFrameTest, APageFolderIsReplacedOnlyAfterYesAndItsNameIsSanitised)
{
    fillClass();
    const QString site = publishUsers(QStringLiteral("aula"));
    usersField().setText(site);
    chat().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(out());
    setText(chat(), "Iniciais", QStringLiteral(" Física 2/../x "));
    {
        DialogScript script;
        server::GenerateChat(chat(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Information),
                  QStringList{shell::UiText(QStringLiteral("MCreado01")) + QLatin1Char(' ') +
                              out(QStringLiteral("F__sica_2_.._x"))});
    }
    const QString page = out(QStringLiteral("F__sica_2_.._x"));
    ASSERT_TRUE(QFileInfo(page + QStringLiteral("/index.php")).isFile());
    // A marker that the generator does not write. Whether it survives tells a kept folder from a
    // replaced one, which index.php alone could not show.
    ASSERT_TRUE(testsupport::writeFile(page + QStringLiteral("/keep.txt"), "old"));
    {
        DialogScript script;
        script->answerNo();
        server::GenerateChat(chat(), shell::PublishMode::Folder);
        EXPECT_EQ(
            script->texts(Ask::Confirm),
            QStringList{testsupport::ReplacingQuestion(page, true)});
    }
    EXPECT_TRUE(QFileInfo::exists(page + QStringLiteral("/keep.txt")));
    {
        DialogScript script;
        script->answerYes();
        server::GenerateChat(chat(), shell::PublishMode::Folder);
    }
    // The marker is gone after the yes, so the old folder was emptied or removed and not merely
    // written over.
    EXPECT_FALSE(QFileInfo::exists(page + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(page + QStringLiteral("/index.php")));
}

// A browser resolves a relative href against the address of the page it shows, not against the
// file that PHP included. The same login page therefore needs "aula/css/..." when shown from the
// page folder and "../aula/css/..." when shown from a folder one level below it.
TEST_F(ServerFrameTest, TheCopiedLoginPageFindsItsStylesheetFromWhereItIsShown)
{
    fillClass();
    const QString site = publishUsers(QStringLiteral("aula"));
    usersField().setText(site);
    const struct
    {
        server::LoginLink link;
        const char *href;
    } cases[] = {{server::LoginLink::PageFolder, "aula/css/plexonLogin.css"},
                 {server::LoginLink::PhpFolder, "../aula/css/plexonLogin.css"}};
    for (const auto &c : cases) {
        // The enumerator's number goes into the folder name, so the second copy does not land on
        // the first. The path ends in a slash because the site's name is appended to it directly.
        const QString page = out(QStringLiteral("page%1/").arg(int(c.link)));
        QDir().mkpath(page);
        server::LoginHandOff(chat(), page, c.link);
        EXPECT_TRUE(server::IsUsersSiteFolder(page + QStringLiteral("aula")));
        const QString login = servertest::readText(page + QStringLiteral("aula/aula_slogin.php"));
        EXPECT_TRUE(login.contains(QStringLiteral("<link type=\"text/css\" href=\"") +
                                   QString::fromLatin1(c.href) +
                                   QStringLiteral("\" rel=\"stylesheet\"/>\n")))
            << c.href;
        // The list of users is compared whole with the published one: re-pointing the login page
        // must leave it as it was.
        EXPECT_EQ(servertest::readText(page + QStringLiteral("aula/aula.php")),
                  servertest::readText(site + QStringLiteral("/aula.php")));
    }
}

TEST_F(ServerFrameTest, ConstantsFilesNameTheUsersSiteAsAPhpLiteral)
{
    const QString para = out(QStringLiteral("para.php"));
    // The name holds the three characters that matter in a double-quoted PHP string. The quote
    // would end it, "$c" would be read as a variable and the backslash could start an escape, so
    // each must come out with a backslash before it.
    server::WriteConstantsFile(para, QStringLiteral("a\"b$c\\d"), true);
    const QStringList lines = servertest::readText(para).split(QLatin1Char('\n'));
    // The check is by position, the fifth to seventh lines of the file, so a line added above them
    // in the generated text breaks it.
    EXPECT_EQ(lines.mid(4, 3),
              (QStringList{"define(\"profUname\",\"\");", "define(\"prof2\",\"\");",
                           "define (\"uName\",\"a\\\"b\\$c\\\\d\");"}));
    if (!servertest::phpAvailable())
        GTEST_SKIP() << "php is not installed";
    // PHP itself reads the file back: uName must be the original name, and nothing follows the bar
    // because prof2 is defined as empty.
    EXPECT_EQ(
        servertest::runPhp({QStringLiteral("-r"),
                            QStringLiteral("include '%1'; echo uName, '|', prof2;").arg(para)}),
        QStringLiteral("a\"b$c\\d|"));
    // Written over the same path, so this also shows that the old contents are replaced: appended
    // text would still hold prof2.
    server::WriteConstantsFile(para, QStringLiteral("aula"), false);
    EXPECT_FALSE(servertest::readText(para).contains(QStringLiteral("prof2")));
}


TEST_F(ServerFrameTest, TheGuardConfinesNamesToTheirFoldersAndRefusesFilesAServerWouldRun)
{
    if (!servertest::phpAvailable())
        GTEST_SKIP() << "php is not installed";
    const QString php = out(QStringLiteral("php/"));
    QDir().mkpath(php);
    server::WriteGuardScript(php);
    const QString root = out(QStringLiteral("files"));
    QDir().mkpath(root + QStringLiteral("/sub"));
    // Opening for writing creates the empty file, and the temporary closes it at the end of the
    // statement.
    QFile(root + QStringLiteral("/a.txt")).open(QIODevice::WriteOnly);
    // Each question runs in a new PHP process that includes the guard afresh, so no answer depends
    // on an earlier one. Both arguments go in with one arg() call, which leaves any percent sign
    // inside the code alone.
    const auto ask = [&](const QString &code) {
        return servertest::runPhp({QStringLiteral("-r"),
                                   QStringLiteral("include '%1plexonGuard.php'; %2").arg(php, code)});
    };
    // One name inside the root, never a path: each case answers "in" or "out".
    const char *names[][2] = {{"a.txt", "in"},   {"new.txt", "in"},     {"../a.txt", "out"},
                              {"sub/a.txt", "out"}, {"/etc/passwd", "out"}, {"..", "out"},
                              {".", "out"},       {"", "out"},           {"a\\b", "out"}};
    // "new.txt" does not exist and is still accepted, while "sub/a.txt" is refused although its
    // folder is there: the shape of the name decides, not what is on the disk.
    for (const auto &[name, expected] : names)
        EXPECT_EQ(ask(QStringLiteral("echo plx_confined_path('%1', ['%2'], false) === null ? 'out' : 'in';")
                          .arg(QString::fromLatin1(name), root)),
                  QString::fromLatin1(expected))
            << name;
    // Beyond plain PHP extensions the list covers capitals, a PHP extension followed by a harmless
    // one ("x.php.png"), and the files from which Apache and PHP read settings for a folder.
    const char *refused[] = {"x.php", "x.PHP", "x.phtml", "x.phar", "x.pht", "x.php.png",
                             ".htaccess", ".user.ini", "x.php5"};
    for (const char *name : refused)
        EXPECT_EQ(ask(QStringLiteral("echo plx_forbidden_name('%1') ? 'no' : 'yes';").arg(QString::fromLatin1(name))),
                  QStringLiteral("no"))
            << name;
    // The counterpart of the list above: a function that refused every name would pass the loop
    // but fail here.
    EXPECT_EQ(ask(QStringLiteral("echo plx_forbidden_name('photo.png') ? 'no' : 'yes';")),
              QStringLiteral("yes"));
    // The sort key maps whole letters, never bytes of them.
    EXPECT_EQ(ask(QStringLiteral("echo normaliza('Ñu & Ábaco über'), '|', strtolower(normaliza('Nube'));")),
              QStringLiteral("Nzu-and-Abaco-uber|nube"));
}

} // namespace

namespace {

TEST_F(ServerFrameTest, APreviewReplacesEarlierPreviewsOnTheServerAndOpensTheBrowser)
{
    fillClass();
    const QString site = publishUsers(QStringLiteral("aula"));
    usersField().setText(site);
    {
        DialogScript script;
        // With no server folder set, a path built by plain joining would start at "/TempPlexon" in
        // the root of the disk, so that is where stray files are looked for.
        shell::ServerFolder.clear();
        server::GenerateChat(chat(), shell::PublishMode::Preview);
        EXPECT_EQ(servertest::filesBelow(QStringLiteral("/TempPlexon")), QStringList());
    }
    shell::ServerFolder = out(QStringLiteral("www"));
    shell::ServerHost = QStringLiteral("localhost:8080");
    // The earlier preview is of another type, so writing the chat's own folder would not remove
    // it: the preview has to clear what else is below TempPlexon.
    ASSERT_TRUE(
        testsupport::writeFile(out(QStringLiteral("www/TempPlexon/comentarios/index.php")), "old"));
    DialogScript script;
    server::GenerateChat(chat(), shell::PublishMode::Preview);
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("www/TempPlexon/comentarios"))));
    EXPECT_TRUE(QFileInfo(out(QStringLiteral("www/TempPlexon/chat/index.php"))).isFile());
    EXPECT_TRUE(server::IsUsersSiteFolder(out(QStringLiteral("www/TempPlexon/chat/aula"))));
    // The cast is unchecked and relies on the recording browser being the one installed while the
    // test runs.
    auto &browser = static_cast<testsupport::RecordingBrowser &>(formkit::browser());
    ASSERT_EQ(browser.opened().size(), 1);
    EXPECT_EQ(browser.opened()[0].toString(),
              QStringLiteral("http://localhost:8080/TempPlexon/chat/index.php"));
    // Unlike publishing to a folder, a preview removes the old pages without a question.
    EXPECT_EQ(script->asked().size(), 0);
}

} // namespace

// Every server editor reads the hidden colours from the settings file at the
// value after "Name=", three-digit values included (the users site once read
// "FondoR=240" as "40").
TEST_F(ServerFrameTest, EveryServerEditorReadsTheSettingsColoursAfterTheirNames)
{
    // The file has to be in place before the editors are created, as their fields are read
    // straight after. Names and values differ in length on purpose: the value starts after 7
    // characters in "FondoR=240" but after 11 in "SeleccionG=204", so reading from a fixed column
    // would fail one of them.
    testsupport::writeFile(shell::ProgramFolder + QStringLiteral("plexon.cfg"),
                           "PLEXON CONFIGURACION\n=======x==x=========\nIdioma=I\n"
                           "=====CORES======\nFondoR=240\nFondoG=7\nFondoB=30\n"
                           "SeleccionR=255\nSeleccionG=204\nSeleccionB=1\nBotonR=0\n"
                           "BotonG=0\nBotonB=255\nFonteR=1\nFonteG=2\nFonteB=123\n");
    const struct
    {
        const char *type;
        formkit::Form *(*create)();
    } editors[] = {{"usuarios", server::CreateUsuariosEditor},
                   {"xarquivos", server::xarquivos::CreateEditor},
                   {"poster", server::poster::CreateEditor}};
    for (const auto &editor : editors) {
        std::unique_ptr<formkit::Form> form(editor.create());
        // A field that the form lacks gives "<missing>", so the failure names the editor and shows
        // the cause instead of crashing on a null pointer.
        auto value = [&](const char *name) {
            auto *field = form->find<QLineEdit>(QString::fromLatin1(name));
            return field ? field->text() : QStringLiteral("<missing>");
        };
        EXPECT_EQ(value("FondoR"), QStringLiteral("240")) << editor.type;
        EXPECT_EQ(value("FondoG"), QStringLiteral("7")) << editor.type;
        EXPECT_EQ(value("SeleccionG"), QStringLiteral("204")) << editor.type;
        // FonteB is the last line of the file, so this also covers a value with no further setting
        // after it.
        EXPECT_EQ(value("FonteB"), QStringLiteral("123")) << editor.type;
    }
}
