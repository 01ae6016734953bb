// The class desktop site as the generator writes it: its files, the users
// import into the database, the login check page, the key file's scrambling
// and what the generator refuses.
#include "../server/usuarios/users_fixture.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_site.h"
#include "server/frame/server_frame.h"
#include "support/golden.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

using servertest::phpAvailable;
using servertest::runPhp;

class DesktopSiteTest : public servertest::ServerFixture
{
protected:
    void TearDown() override
    {
        m_desktop.reset();
        ServerFixture::TearDown();
    }
    desktop::TDesktopW &desk()
    {
        if (!m_desktop)
            m_desktop = std::make_unique<desktop::TDesktopW>();
        return *m_desktop;
    }
    // The users site "aula" of the fixture's class, linked to the desktop.
    void linkClass()
    {
        fillClass();
        const QString site = publishUsers(QStringLiteral("aula"), out(QStringLiteral("sites")));
        desk().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(site);
        ASSERT_EQ(desk().find<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios"))->text(), site);
    }
    // Publishes the desktop as out("pub/<name>") and returns that folder with a trailing "/".
    QString publish(const QString &name = QStringLiteral("clase"))
    {
        desk().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(testsupport::ExistingFolder(out(QStringLiteral("pub"))));
        setText(desk(), "Iniciais", name);
        testsupport::DialogScript script;
        desktop::GeneratePages(desk(), shell::PublishMode::Folder);
        m_asked = script->asked();
        return out(QStringLiteral("pub/")) + name + QLatin1Char('/');
    }
    // PHP run in the site root, after the desktop's prologue.
    QString php(const QString &root, const QString &code)
    {
        return runPhp({QStringLiteral("-r"),
                       QStringLiteral("require 'php/plexonDesktop.php'; ") + code},
                      root);
    }
    QString dataFolder(const QString &root)
    {
        return QDir(root).entryList({QStringLiteral("db_*")}, QDir::Dirs).value(0);
    }

    std::unique_ptr<desktop::TDesktopW> m_desktop;
    QList<testsupport::Question> m_asked;
};

TEST_F(DesktopSiteTest, APublishedDesktopImportsItsUsersOnceIntoTheDatabase)
{
    linkClass();
    const QString root = publish();
    const QString data = dataFolder(root);
    ASSERT_FALSE(data.isEmpty()) << "the database lies in a folder named with a token";
    EXPECT_TRUE(data.size() > 10);
    for (const char *file : {"index.php", "php/paraUsu.php", "php/plexonXML.php", "php/refresh.php",
                             "php/plexonDesktop.php", "php/plexonGuard.php", "aula/aula_val.php",
                             "aula/aula_lib.php", "aula/aula_slogin.php", "aula/aula.php",
                             "plexonWorkFiles/mesagges/index.php"})
        EXPECT_TRUE(QFileInfo(root + QString::fromLatin1(file)).isFile()) << file;
    EXPECT_TRUE(QFileInfo(root + data + QStringLiteral("/aula.xml")).isFile());
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("aula/aula.xml")))
        << "the export of every hash is never beside the served pages";
    EXPECT_TRUE(servertest::readText(root + QStringLiteral("aula/aula.php")).contains(QStringLiteral("desk_import()")));
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    EXPECT_EQ(servertest::phpLintFailures(root), QStringList());
    // Each user once, with his type; hashes kept as the users site made them.
    EXPECT_EQ(php(root, QStringLiteral(
                            "desk_import(); desk_import(); foreach (desk_db()->query('SELECT * FROM "
                            "users ORDER BY rowid') as $r) echo desk_plain($r['username']), ':', "
                            "desk_type($r), ':', desk_plain($r['cur']), desk_plain($r['gru']), ':', "
                            "substr($r['password'], 0, 4), ' ';")),
              QStringLiteral("coord:admin:--:$2y$ luis:profe:--:$2y$ marta:profe:--:$2y$ "
                             "Ana:alu:1AG1:$2y$ berto:alu:2B:$2y$ carla:alu:1A:$2y$ "));
    EXPECT_FALSE(QFileInfo::exists(root + data + QStringLiteral("/aula.xml")));
    // A pupil's class goes to the teacher named as his.
    EXPECT_EQ(php(root, QStringLiteral(
                            "foreach (desk_db()->query('SELECT * FROM teachers ORDER BY rowid') as $r) "
                            "echo desk_plain($r['teacher']), '/', desk_plain($r['cur']), '/', "
                            "desk_plain($r['gru']), ' ';")),
              QStringLiteral("luis/1A/G1 /2B/ marta/1A/ "));
    // The right password logs in; the names the users site hashed verify as they are.
    EXPECT_EQ(php(root, QStringLiteral("echo desk_login('Ana', 'an4pass') ? 'in' : 'out', "
                                       "desk_login('Ana', 'wrong') ? 'in' : 'out', "
                                       "desk_login('Ana', '') ? 'in' : 'out', "
                                       "desk_login('../../php', 'x') ? 'in' : 'out';")),
              QStringLiteral("inoutoutout"));
}

TEST_F(DesktopSiteTest, ScramblingRoundTripsAnyBytesUnderTheSiteKey)
{
    linkClass();
    const QString root = publish();
    const QString key = servertest::readText(root + QStringLiteral("php/paraUsu.php"));
    const QRegularExpression keyLine(QStringLiteral("define \\(\"keynum\", \"([A-Za-z0-9]{30})\"\\);"));
    ASSERT_TRUE(keyLine.match(key).hasMatch()) << key.toStdString();
    // Two publications draw two keys.
    const QString second = servertest::readText(publish(QStringLiteral("clase2")) + QStringLiteral("php/paraUsu.php"));
    EXPECT_NE(keyLine.match(key).captured(1), keyLine.match(second).captured(1));
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    EXPECT_EQ(php(root, QStringLiteral(
                            "$ok = 0; foreach (['', 'alu', 'profe', str_repeat(\"\\xff\\x00ñ\", 40), "
                            "'0123', '12e4'] as $t) { $e = encod($t, keynum); if (decod($e, keynum) "
                            "=== $t && preg_match('/^[A-Za-z0-9&=-]*$/', $e)) $ok++; } echo $ok, ' ', "
                            "strlen(encod('alu', keynum)), ' ', substr(encod('profe', keynum), -1);")),
              QStringLiteral("6 4 ="));
    // A course whose scrambled form reads as a number is stored as the text it is.
    EXPECT_EQ(php(root, QStringLiteral(
                            "desk_db()->prepare('INSERT INTO teachers VALUES (?,?,?)')->execute(['x', "
                            "'0123', '12e4']); echo implode(',', desk_db()->query(\"SELECT cur, gru "
                            "FROM teachers WHERE teacher = 'x'\")->fetch(PDO::FETCH_NUM));")),
              QStringLiteral("0123,12e4"));
}

TEST_F(DesktopSiteTest, TheLoginPageOfTheUsersSitePostsToTheCheckPage)
{
    linkClass();
    const QString root = publish();
    const QString login = servertest::readText(root + QStringLiteral("aula/aula_slogin.php"));
    EXPECT_TRUE(login.contains(QStringLiteral("href=\"aula/css/plexonLogin.css\"")));
    EXPECT_TRUE(login.contains(QStringLiteral("$ctrl_usu.'/'.$ctrl_usu.'_val.php'")));
    EXPECT_TRUE(login.contains(QStringLiteral("isset($_GET[\"estado\"])==1")));
    EXPECT_FALSE(login.contains(QStringLiteral("echo $slogin_loginname;")));
    EXPECT_TRUE(servertest::readText(root + QStringLiteral("aula/aula_para.php"))
                    .contains(QStringLiteral("$ctrl_usu='aula';\n?>")));
}

TEST_F(DesktopSiteTest, TheBarHoldsTheButtonsOfTheToolsThatAreOn)
{
    linkClass();
    for (const char *box : {"haiFerramentas", "haiLibreria", "haiLink", "HaiReloxo"})
        desk().find<QCheckBox>(QString::fromLatin1(box))->setChecked(false);
    setText(desk(), "inicioLabel", QStringLiteral("Start \"<now>\""));
    QString page = servertest::readText(publish() + QStringLiteral("index.php"));
    const QRegularExpression id(QStringLiteral("<p id=\"(\\w+)\""));
    QStringList ids;
    for (auto it = id.globalMatch(page); it.hasNext();)
        ids << it.next().captured(1);
    EXPECT_EQ(ids, QStringList({"iniBut", "buttonClose", "buttonUsu", "buttonAdmin", "buttonCFG", "usuIdName"}));
    EXPECT_FALSE(page.contains(QStringLiteral("jqueryFileTree")));
    EXPECT_FALSE(page.contains(QStringLiteral("id=\"clock\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("title=\"Start &quot;&lt;now&gt;&quot;\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li id=\"length\" class=\"invalid\">")));
    // The clock needs the tools; the messenger needs its folder.
    desk().find<QCheckBox>(QStringLiteral("HaiReloxo"))->setChecked(true);
    desk().find<QCheckBox>(QStringLiteral("haiMensaxes"))->setChecked(true);
    page = servertest::readText(publish(QStringLiteral("clase2")) + QStringLiteral("index.php"));
    EXPECT_FALSE(page.contains(QStringLiteral("id=\"clock\"")));
    EXPECT_FALSE(page.contains(QStringLiteral("meseBut")));
}

// The desktop script holds the pieces of the tools that are on, and only those.
TEST_F(DesktopSiteTest, TheDesktopScriptHoldsThePiecesOfTheToolsThatAreOn)
{
    const auto box = [this](const char *name, bool value) {
        desk().find<QCheckBox>(QString::fromLatin1(name))->setChecked(value);
    };
    const auto folder = [this](const char *name, const QString &path) {
        desk().find<formkit::DirectoryEdit>(QString::fromLatin1(name))->setText(path);
    };
    const char *pieces[] = {"function update_time", "#mReloxo", "#mCalculator", "#mEditor", "#mPizarra",
                            "function addNotes", "function addMese", "function addFold", "$('#linknav').on(",
                            "$('#buttonUsu').remove()", "#fullBut", "var clock"};
    const auto present = [&pieces](const QString &script) {
        QStringList found;
        for (const char *piece : pieces)
            if (script.contains(QString::fromLatin1(piece)))
                found << QString::fromLatin1(piece);
        return found;
    };
    for (const char *name : {"haiFerramentas", "HaiReloxo", "HaiCalc", "HaiProcesador", "HaiPizarra", "haiAxenda",
                             "haiMensaxes", "haiCarpetas", "haiLink", "haiUsu", "ckbFullScreen", "haiLibreria"})
        box(name, false);
    // Everything off: the shell alone, which still hides a pupil's own-data button.
    EXPECT_EQ(present(desktop::DesktopScript(desk())), QStringList({"$('#buttonUsu').remove()"}));

    const QString calc = out(QStringLiteral("Calc ulo/calc1.htm"));
    for (const char *name : {"haiFerramentas", "HaiReloxo", "HaiCalc", "HaiProcesador", "HaiPizarra", "haiAxenda",
                             "haiMensaxes", "haiLink", "haiUsu", "ckbFullScreen"})
        box(name, true);
    setText(desk(), "calctxt", calc);
    folder("DirectorioMessenger", out(QStringLiteral("Mensaxería")));
    // Without a file manager folder there is no text editor, whiteboard or file manager window.
    EXPECT_EQ(present(desktop::DesktopScript(desk())),
              QStringList({"function update_time", "#mReloxo", "#mCalculator", "function addNotes",
                           "function addMese", "$('#linknav').on(", "#fullBut", "var clock"}));
    box("haiCarpetas", true);
    folder("DirectorioXestor", out(QStringLiteral("Meus ficheiros")));
    folder("DirectorioPizarra", out(QStringLiteral("Pizarra 1")));
    const QString script = desktop::DesktopScript(desk());
    EXPECT_EQ(present(script).size(), 11) << present(script).join(QLatin1Char(' ')).toStdString();
    // The copies are addressed by the safe names the generator gives them.
    for (const char *name : {"calcFolder: \"Calc_ulo\"", "calcPage: \"calc1.htm\"", "messenger: \"Mensaxer__a\"",
                             "files: \"Meus_ficheiros\"", "board: \"Pizarra_1\""})
        EXPECT_TRUE(script.contains(QString::fromUtf8(name))) << name;
    // Without the tools menu the clock still runs, but nothing opens it.
    box("haiFerramentas", false);
    EXPECT_EQ(present(desktop::DesktopScript(desk())).mid(0, 2), QStringList({"function update_time", "#mEditor"}));
}

TEST_F(DesktopSiteTest, TheBarsPlaceAndTheAuthorsTextsReachTheScriptSafely)
{
    setText(desk(), "sesionPregunta", QStringLiteral("Leave \"now\"?</script>\n'x'"));
    desk().find<QRadioButton>(QStringLiteral("PosBarAbaixo"))->click();
    QString script = desktop::DesktopScript(desk());
    EXPECT_TRUE(script.contains(QStringLiteral("sesionPregunta: \"Leave \\\"now\\\"?<\\/script>\\n\\'x\\'\"")));
    EXPECT_TRUE(script.contains(QStringLiteral("bar.style.borderTopWidth")));
    EXPECT_TRUE(script.contains(QStringLiteral("animate({ width:")));
    EXPECT_TRUE(script.contains(QStringLiteral("0px -4px 2px 0px rgba(50, 50, 50, 0.5)")));
    EXPECT_FALSE(script.contains(QStringLiteral("function placeName")));
    desk().find<QRadioButton>(QStringLiteral("PosBarDereita"))->click();
    desk().find<QCheckBox>(QStringLiteral("SombraIma"))->setChecked(false);
    script = desktop::DesktopScript(desk());
    EXPECT_TRUE(script.contains(QStringLiteral("bar.style.borderLeftWidth")));
    EXPECT_TRUE(script.contains(QStringLiteral("animate({ height:")));
    EXPECT_TRUE(script.contains(QStringLiteral("'0px 0px 0px 0px rgba(50, 50, 50, 0.5)'")));
    EXPECT_TRUE(script.contains(QStringLiteral("function placeName")) && script.contains(QStringLiteral(".css('right'")));
    // The credit line first, every global on the second line.
    const QStringList lines = script.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("//")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("var clock,")) && lines[1].contains(QStringLiteral("var plxSet")));
}

TEST_F(DesktopSiteTest, NothingIsWrittenWithoutAUsersSiteOrAnOutputFolder)
{
    setText(desk(), "Iniciais", QStringLiteral("clase"));
    {
        testsupport::DialogScript script;
        desktop::GeneratePages(desk(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error),
                  QStringList({shell::UiText(QStringLiteral("EscribaDatos"))}));
    }
    EXPECT_EQ(desk().find<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
              desk().find<QWidget>(QStringLiteral("_01Usuarios")));
    EXPECT_TRUE(desk().find<QTimer>(QStringLiteral("Timer3"))->isActive());
    linkClass();
    desk().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(QString());
    {
        testsupport::DialogScript script;
        desktop::GeneratePages(desk(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error).size(), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("clase")));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("clase"))));
    // An existing desktop is replaced only after the question is answered yes.
    const QString root = publish();
    testsupport::writeFile(root + QStringLiteral("kept.txt"), "x");
    desk().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(testsupport::ExistingFolder(out(QStringLiteral("pub"))));
    {
        testsupport::DialogScript script;
        script->answerNo();
        desktop::GeneratePages(desk(), shell::PublishMode::Folder);
    }
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("kept.txt")));
}

// Publishing over a desktop its users work in: the users' data stays, the editor's list is
// brought in, and nothing is lost without the teacher's yes.
class DesktopRepublishTest : public DesktopSiteTest
{
protected:
    // A publication over out("pub/clase"), the questions answered as given, in order.
    void publishAgain(std::initializer_list<bool> answers)
    {
        desk().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(testsupport::ExistingFolder(out(QStringLiteral("pub"))));
        testsupport::DialogScript script;
        for (const bool yes : answers)
            script->answerConfirm(yes);
        desktop::GeneratePages(desk(), shell::PublishMode::Folder);
        m_asked = script->asked();
        m_errors = script->texts(testsupport::Ask::Error);
    }
    QString usersOf(const QString &root)
    {
        return php(root, QStringLiteral("desk_import(); foreach (desk_db()->query('SELECT username FROM users ORDER BY "
                                        "rowid') as $r) echo desk_plain($r['username']), ' ';"));
    }
    QString dropQuestion(const QString &names)
    {
        return shell::UiText(QStringLiteral("EscritorioBorraUsuarios")).replace(QStringLiteral("xxx"), names);
    }
    // The settings by which the site's import knows its stores, as the pages copied into it and
    // the items of its library carry them: the file manager "troca" (work folder "troca_" + 32
    // "a", index "troca_..._x.xml", folder key "k"), the messenger "Mese" (posts "Mese.xml"), and
    // a wall "muro" and a poster "cartel" (a board "taboa") in the library.
    static QString messengerStore()
    {
        QFile store(QStringLiteral(":/server/messenger/plexonMessengerStore.php"));
        return store.open(QIODevice::ReadOnly) ? QString::fromUtf8(store.readAll()) : QString();
    }
    void plantPages(const QString &root)
    {
        const QString work = QStringLiteral("plexonWorkFiles/troca_") + QString(32, QLatin1Char('a')) + QLatin1Char('/');
        const QString folders = work + QStringLiteral("troca_") + QString(32, QLatin1Char('a'));
        const auto define = [](const char *name, const QString &value) {
            return QStringLiteral("define (\"%1\", \"%2\");\n").arg(QLatin1String(name), value);
        };
        const QString cfg = QStringLiteral("<?php\n") + define("sharedFold", folders + QStringLiteral("_Shared/")) +
                            define("profeFold", folders + QStringLiteral("_Profesorado/")) +
                            define("aluFold", folders + QStringLiteral("_Alumnado/")) +
                            define("xmlFile", folders + QStringLiteral("_x.xml")) + define("folderKey", QStringLiteral("k"));
        const QString hex(32, QLatin1Char('a'));
        for (const auto &[file, text] : {std::pair{QStringLiteral("troca/php/cfg.php"), cfg},
                                         std::pair{QStringLiteral("troca/php/plexonDesktopFiles.php"), QStringLiteral("<?php")},
                                         std::pair{QStringLiteral("Mese/php/plexonMessenger.php"), QStringLiteral("<?php")},
                                         // The desktop removes and moves attachments through the
                                         // messenger's own store.
                                         std::pair{QStringLiteral("Mese/php/plexonMessengerStore.php"), messengerStore()},
                                         std::pair{QStringLiteral("Mese/php/cfg.php"),
                                                   QStringLiteral("<?php define(\"xmlFile\",\"Mese.xml\");\ndefine(\"xmlDir\","
                                                                  "\"plexonWorkFiles\" . DIRECTORY_SEPARATOR . \"Mese_%1\" . "
                                                                  "DIRECTORY_SEPARATOR);").arg(hex)},
                                         std::pair{QStringLiteral("library/muro/php/plexonWall.php"), QStringLiteral("<?php")},
                                         std::pair{QStringLiteral("library/cartel/js/plexonPoster.js"), QString()},
                                         std::pair{QStringLiteral("library/cartel/php/cfg2.php"),
                                                   QStringLiteral("<?php define (\"folderWork\", \"plexonWorkFiles/cartel/\");")},
                                         std::pair{QStringLiteral("library/muro/php/cfg.php"),
                                                   QStringLiteral("<?php define(\"xmlDir\",\"plexonWorkFiles/muro_%1/\");").arg(QString(32, QLatin1Char('b')))}})
            ASSERT_TRUE(testsupport::writeFile(root + file, text.toUtf8())) << file.toStdString();
        for (const QString &folder : {QStringLiteral("Mese/plexonWorkFiles/Mese_") + hex + QStringLiteral("/media"),
                                      QStringLiteral("library/muro/plexonWorkFiles/muro_") + QString(32, QLatin1Char('b')),
                                      QStringLiteral("library/cartel/plexonWorkFiles/cartel/taboa"),
                                      QStringLiteral("troca/") + folders + QStringLiteral("_Alumnado")})
            ASSERT_TRUE(QDir().mkpath(root + folder));
    }
    // A user's own folder of the file manager plantPages sets up: his login and its token.
    static QString ownFolder(const QString &login)
    {
        return login + QLatin1Char('_') +
               QString::fromLatin1(QMessageAuthenticationCode::hash(login.toUtf8(), "k", QCryptographicHash::Sha256).toHex().left(32));
    }
    QStringList m_errors;
};

TEST_F(DesktopRepublishTest, APublicationOverTheDesktopKeepsWhatItsUsersStored)
{
    linkClass();
    const QString root = publish();
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    const QString data = dataFolder(root);
    const QString keyLine = servertest::readText(root + QStringLiteral("php/paraUsu.php"));
    // Ana changes her password and writes a note; the coordinator adds dora, who stores nothing,
    // and eva, who writes a note, through the desktop's administration.
    EXPECT_EQ(php(root, QStringLiteral(
                            "desk_import(); $db = desk_db();"
                            "$db->exec('CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT,"
                            "color TEXT,start TEXT,finish TEXT,type STRING,txt TEXT, coment TEXT)');"
                            "desk_write('UPDATE users SET password = ? WHERE username = ?', [password_hash('n3wpass', "
                            "PASSWORD_DEFAULT), desk_key('Ana')]);"
                            "foreach (['dora' => 'Dora Rei', 'eva' => 'Eva Souto'] as $u => $n) desk_write('INSERT INTO users (username,password,fullsusername,"
                            "cur,gru,usertype) VALUES (?,?,?,?,?,?)', [desk_key($u), password_hash('x', PASSWORD_DEFAULT), "
                            "desk_key($n), desk_key(''), desk_key(''), desk_key('alu')]);"
                            "foreach (['Ana', 'eva'] as $u) desk_write('INSERT INTO notes (user, txt) VALUES (?, ?)', "
                            "[desk_key($u), desk_key('nota')]); echo 'ok';")),
              QStringLiteral("ok"));
    ASSERT_TRUE(testsupport::writeFile(root + QStringLiteral("plexonWorkFiles/diary/ana.xml"), "<ana/>"));
    // A library item a teacher uploaded, with its pupils' results.
    ASSERT_TRUE(testsupport::writeFile(root + QStringLiteral("library/repaso/plexonWorkFiles/repaso_0123/ana.xml"), "<feito/>"));
    // The teacher adds a pupil to the users site.
    addPupil(QStringLiteral("Fran Rei"), QStringLiteral("fran"), QStringLiteral("fr4npass"), 1, 0, 0);
    {
        // The desktop's copy is left for its own publication to bring up to date.
        testsupport::DialogScript script;
        script->answerYes().answerNo();
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
    }
    const QByteArray database = testsupport::readFile(root + data + QStringLiteral("/aula.db"));

    // eva stored data and is no longer listed: the teacher's no writes nothing.
    publishAgain({false});
    ASSERT_FALSE(m_asked.isEmpty());
    EXPECT_EQ(m_asked.first().text, dropQuestion(QStringLiteral("Eva Souto (eva)")));
    EXPECT_EQ(testsupport::readFile(root + data + QStringLiteral("/aula.db")), database);
    EXPECT_EQ(usersOf(root), QStringLiteral("coord luis marta Ana berto carla dora eva "));

    publishAgain({true, true});
    EXPECT_EQ(m_errors, QStringList());
    EXPECT_EQ(dataFolder(root), data);
    EXPECT_EQ(servertest::readText(root + QStringLiteral("php/paraUsu.php")), keyLine);
    EXPECT_TRUE(QFileInfo(root + data + QStringLiteral("/aula.xml")).isFile());
    EXPECT_EQ(servertest::readText(root + QStringLiteral("plexonWorkFiles/diary/ana.xml")), QStringLiteral("<ana/>"));
    EXPECT_EQ(servertest::readText(root + QStringLiteral("library/repaso/plexonWorkFiles/repaso_0123/ana.xml")),
              QStringLiteral("<feito/>"));
    EXPECT_EQ(usersOf(root), QStringLiteral("coord luis marta Ana berto carla fran "));
    EXPECT_EQ(php(root, QStringLiteral(
                            "$in = ''; foreach ([['Ana', 'n3wpass'], ['Ana', 'an4pass'], ['fran', 'fr4npass'], ['berto', "
                            "'b3rto']] as $p) $in .= desk_login($p[0], $p[1]) ? 'in' : 'out'; echo $in, ' ';"
                            "foreach (desk_db()->query('SELECT user, txt FROM notes ORDER BY id') as $r) echo "
                            "desk_plain($r['user']), ':', desk_plain($r['txt']), ' ';")),
              QStringLiteral("inoutinin Ana:nota "));
    // The new pupil's class is his teacher's.
    EXPECT_TRUE(php(root, QStringLiteral("foreach (desk_db()->query('SELECT * FROM teachers') as $r) echo "
                                         "desk_plain($r['teacher']), '/', desk_plain($r['cur']), ' ';"))
                    .contains(QStringLiteral("luis/1A")));
    // An export that cannot be read, or lists no usable user, drops nobody.
    for (const QByteArray &export_ : {QByteArray("<?xml version=\"1.0\"?><users><item><username>../x</username></item></users>"),
                                     QByteArray("<?xml version=\"1.0\"?><users><item>")}) {
        ASSERT_TRUE(testsupport::writeFile(root + data + QStringLiteral("/aula.xml"), export_));
        EXPECT_EQ(usersOf(root), QStringLiteral("coord luis marta Ana berto carla fran ")) << export_.constData();
    }
}

// Each store of the desktop, with something of eva's in it alone (eva is no longer listed) and
// the same of Ana's (listed): the question names eva, and once the teacher says yes the site's
// import deletes what is eva's there and nothing of Ana's.
TEST_F(DesktopRepublishTest, AUserTheTeacherLetsGoLeavesNothingInAnyStore)
{
    linkClass();
    const QString root = publish();
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    const QString hex(32, QLatin1Char('a'));
    const QString work = QStringLiteral("troca/plexonWorkFiles/troca_") + hex + QLatin1Char('/');
    const QString shared = work + QStringLiteral("troca_") + hex + QStringLiteral("_Shared/");
    const QString posts = QStringLiteral("Mese/plexonWorkFiles/Mese_") + hex + QLatin1Char('/');
    // A store: a row of a table ("?" the stored name), a file of each user's own (path with "%1"
    // for the login), or a file of everybody's with a record per user (head, record, tail), and
    // the file a record names.
    struct Store
    {
        const char *what;
        QString sql = {};
        QString path = {};
        QString record = {};
        QString head = {};
        QString tail = {};
        QString named = {};
        // A server page of the library: its own routine forgets her at its next request, the
        // desktop hands her to it.
        bool byPage = false;
    };
    const Store stores[] = {
        {"a note he wrote", QStringLiteral("INSERT INTO notes (user, txt) VALUES (?, 'x')")},
        {"a note sent to him", QStringLiteral("INSERT INTO jobnotes (idnote, user) VALUES (7, ?)")},
        {"a library item given", QStringLiteral("INSERT INTO joblibrary (iduser, idlibrary) VALUES (?, 1)")},
        {"a link given", QStringLiteral("INSERT INTO joblink (iduser, idlink) VALUES (?, 1)")},
        {"a file in his folder", {}, work + QStringLiteral("troca_") + hex + QStringLiteral("_Alumnado/%3/a.text")},
        {"a shared file", {}, work + QStringLiteral("troca_") + hex + QStringLiteral("_x.xml"),
         QStringLiteral("<file><tab>0</tab><path>../") + shared.mid(QStringLiteral("troca/").size()) + QStringLiteral("%1.pdf</path><usr>%1</usr></file>"),
         QStringLiteral("<files>"), QStringLiteral("</files>"), shared + QStringLiteral("%1.pdf")},
        {"a line of a log", {}, QStringLiteral("troca/plexonWorkFiles/upload.php"),
         QStringLiteral("\n==>%1\n01/01/2027 10:00:00 File-->a.pdf IP:127.0.0.1"), QStringLiteral("<?php exit; ?>\n")},
        {"a message he sent", {}, posts + QStringLiteral("Mese.xml"),
         QStringLiteral("<item><id>0</id><text><![CDATA[ola]]></text><from>%1</from><to>G</to></item>"),
         QStringLiteral("<mensa>"), QStringLiteral("</mensa>")},
        {"a message sent to him", {}, posts + QStringLiteral("Mese.xml"),
         QStringLiteral("<item><id>1</id><text><![CDATA[ola]]></text><type>P</type><from>berto</from><to>%1</to></item>"),
         QStringLiteral("<mensa>"), QStringLiteral("</mensa>")},
        {"an attachment", {}, posts + QStringLiteral("media/%1_") + hex + QStringLiteral(".pdf")},
        {"his picture", {}, QStringLiteral("Mese/plexonWorkFiles/avatars/avatar_%1.jpg")},
        {"a package's results", {}, QStringLiteral("library/repaso/avalia/repaso_") + hex + QStringLiteral("/%2")},
        {"an object on a poster's board", {}, QStringLiteral("library/cartel/plexonWorkFiles/cartel/taboa/objects.xml"),
         QStringLiteral("<obj><id>1</id><usr>%1</usr></obj>"), QStringLiteral("<objs>"), QStringLiteral("</objs>"), {}, true},
        {"a wall's notes", {}, QStringLiteral("library/muro/plexonWorkFiles/muro_") + QString(32, QLatin1Char('b')) + QStringLiteral("/%1.xml"),
         {}, {}, {}, {}, true},
    };
    const QString tables = QStringLiteral(
        "$db = desk_db(); $db->exec('CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT,"
        "color TEXT,start TEXT,finish TEXT,type STRING,txt TEXT, coment TEXT)'); foreach (['jobnotes (idnote INTEGER, user TEXT)', "
        "'joblibrary (iduser TEXT, idlibrary INTEGER)', 'joblink (iduser TEXT, idlink INTEGER)'] as $t) "
        "$db->exec('CREATE TABLE IF NOT EXISTS ' . $t);");
    const QStringList both{QStringLiteral("eva"), QStringLiteral("Ana")};
    // A path of the user's: "%1" his login, "%2" his results file as a package names it, "%3" his
    // own folder.
    const auto place = [&](const QString &path, const QString &login) {
        if (path.contains(QStringLiteral("%3")))
            return QString(path).replace(QStringLiteral("%3"), ownFolder(login));
        if (!path.contains(QStringLiteral("%2")))
            return path.arg(login);
        return QString(path).replace(
            QStringLiteral("%2"), php(root, QStringLiteral("$s = desk_key('%1'); echo preg_match('/^[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}$/', "
                                                           "$s) ? $s : 'u_' . sha1($s), '.xml';").arg(login)));
    };
    const auto fill = [&](const Store &store) {
        if (!store.sql.isEmpty()) {
            for (const QString &login : both)
                if (php(root, tables + QStringLiteral("$db->prepare(\"%1\")->execute([desk_key('%2')]); echo 'ok';").arg(store.sql, login)) !=
                    QLatin1String("ok"))
                    return false;
            return true;
        }
        if (store.record.isEmpty())
            return testsupport::writeFile(root + place(store.path, both[0]), "x") && testsupport::writeFile(root + place(store.path, both[1]), "x");
        for (const QString &login : both)
            if (!store.named.isEmpty() && !testsupport::writeFile(root + store.named.arg(login), "x"))
                return false;
        return testsupport::writeFile(root + store.path,
                                      (store.head + store.record.arg(both[0]) + store.record.arg(both[1]) + store.tail).toUtf8());
    };
    // Whether the store holds the user's row, file or record (and the file it names).
    const auto held = [&](const Store &store, const QString &login) {
        if (!store.sql.isEmpty()) {
            const QString table = store.sql.section(QLatin1Char(' '), 2, 2);
            const QString column = table == QLatin1String("notes") || table == QLatin1String("jobnotes") ? QStringLiteral("user")
                                                                                                          : QStringLiteral("iduser");
            return php(root, tables + QStringLiteral("$q = $db->prepare('SELECT COUNT(*) FROM %1 WHERE %2 = ?'); "
                                                     "$q->execute([desk_key('%3')]); echo $q->fetchColumn();")
                                          .arg(table, column, login)) != QLatin1String("0");
        }
        if (store.record.isEmpty())
            return QFileInfo::exists(root + place(store.path, login));
        const bool recorded = servertest::readText(root + store.path).contains(store.record.arg(login));
        if (!store.named.isEmpty())
            EXPECT_EQ(QFileInfo::exists(root + store.named.arg(login)), recorded) << store.what << " " << login.toStdString();
        return recorded;
    };
    // The users the desktop hands a page's store (its folder), as its routine gets them.
    const auto handed = [&](const Store &store) {
        const QString folder = QFileInfo(root + place(store.path, both[0])).absolutePath();
        return php(root, QStringLiteral("desk_forget_since('%1', function ($logins) { echo implode(' ', $logins); return true; });")
                             .arg(folder));
    };
    for (const Store &store : stores) {
        // eva joins through the administration.
        ASSERT_EQ(php(root, QStringLiteral("desk_import(); echo desk_write('INSERT INTO users (username,password,fullsusername,cur,gru,"
                                           "usertype) VALUES (?,?,?,?,?,?)', [desk_key('eva'), '!', desk_key('Eva Souto'), desk_key(''), "
                                           "desk_key(''), desk_key('alu')]);")),
                  QStringLiteral("1"));
        // (A publication keeps the pages' work folders, not their settings: the pages' own
        // publications would write them.)
        plantPages(root);
        ASSERT_TRUE(fill(store)) << store.what;
        ASSERT_TRUE(held(store, both[0]) && held(store, both[1])) << store.what;

        publishAgain({true, true});
        plantPages(root);
        ASSERT_FALSE(m_asked.isEmpty()) << store.what;
        EXPECT_EQ(m_asked.first().text, dropQuestion(QStringLiteral("Eva Souto (eva)"))) << store.what;
        EXPECT_EQ(usersOf(root), QStringLiteral("coord luis marta Ana berto carla ")) << store.what;
        if (store.byPage) {
            EXPECT_EQ(handed(store), both[0]) << store.what;
            EXPECT_EQ(handed(store), QString()) << store.what << ": once";
        } else {
            EXPECT_FALSE(held(store, both[0])) << store.what;
        }
        EXPECT_TRUE(held(store, both[1])) << store.what;
    }
    EXPECT_FALSE(QFileInfo::exists(root + dataFolder(root) + QStringLiteral("/forget.php")));
}

// A login the teacher let go and lists again before anybody used the site starts empty all the
// same: the teacher's yes is kept for the site's next import.
TEST_F(DesktopRepublishTest, AFreedLoginListedAgainStartsEmpty)
{
    linkClass();
    const QString root = publish();
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    plantPages(root);
    // eva, whom a teacher added through the administration, writes on a wall of the library.
    const QString wall = root + QStringLiteral("library/muro/plexonWorkFiles/muro_") + QString(32, QLatin1Char('b')) +
                         QStringLiteral("/eva.xml");
    ASSERT_EQ(php(root, QStringLiteral("desk_import(); echo desk_write('INSERT INTO users (username,password,fullsusername,cur,gru,"
                                       "usertype) VALUES (?,?,?,?,?,?)', [desk_key('eva'), '!', desk_key('Eva Souto'), desk_key(''), "
                                       "desk_key(''), desk_key('alu')]);")),
              QStringLiteral("1"));
    ASSERT_TRUE(testsupport::writeFile(wall, "<notas/>"));
    publishAgain({true, true});
    EXPECT_EQ(m_asked.value(0).text, dropQuestion(QStringLiteral("Eva Souto (eva)")));
    // Before anybody logs in, the users site lists an eva, and the desktop is published again.
    addPupil(QStringLiteral("Eva Nova"), QStringLiteral("eva"), QStringLiteral("ev4pass"), 1, 0, 0);
    {
        // The folder replaced; the desktop's copy, whom a pupil added takes nothing from, is
        // brought up to date unasked.
        testsupport::DialogScript script;
        script->answerYes();
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm).size(), 1);
    }
    publishAgain({true});
    EXPECT_EQ(m_asked.value(0).text.contains(QStringLiteral("eva")), false);
    EXPECT_EQ(usersOf(root), QStringLiteral("coord luis marta Ana berto carla eva "));
    // The wall forgets her at its next request, before anything is served: the desktop hands her
    // to its routine though her login is listed again.
    EXPECT_EQ(php(root, QStringLiteral("desk_forget_since('%1', function ($logins) { echo implode(' ', $logins); return true; });")
                            .arg(QFileInfo(wall).absolutePath())),
              QStringLiteral("eva"));
    EXPECT_EQ(php(root, QStringLiteral("echo desk_login('eva', 'ev4pass') ? 'in' : 'out';")), QStringLiteral("in"));
}

// A database the desktop made before it recorded identities gains their column at the next users
// export, and each user there takes the identity that export gives her, keeping what she stored;
// from then on an export that gives her login another identity gives it to someone else, and one
// that gives none changes nothing.
TEST_F(DesktopRepublishTest, ADatabaseFromBeforeIdentitiesTakesThemFromTheNextExport)
{
    linkClass();
    const QString root = publish();
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    const QString exported = root + dataFolder(root) + QStringLiteral("/aula.xml");
    const QString list = servertest::readText(exported);
    ASSERT_TRUE(list.contains(QStringLiteral("<username>Ana</username>")));
    // Ana's entry of the export, and the export as the users site writes it when it gives her the
    // identity (as one published before users had identities when empty).
    const QRegularExpression anasEntry(
        QStringLiteral("<username>Ana</username>(?:(?!</item>)[\\s\\S])*</item>"));
    ASSERT_TRUE(anasEntry.match(list).captured().contains(QStringLiteral("<ident>")));
    const auto exportGiving = [&](const QString &identity) {
        const QRegularExpressionMatch found = anasEntry.match(list);
        QString entry = found.captured();
        entry.remove(QRegularExpression(QStringLiteral("<ident>[^<]*</ident>\\s*")));
        if (!identity.isEmpty())
            entry.replace(QStringLiteral("</item>"),
                          QStringLiteral("<ident>") + identity + QStringLiteral("</ident></item>"));
        QString text = list;
        text.replace(found.capturedStart(), found.capturedLength(), entry);
        ASSERT_TRUE(testsupport::writeFile(exported, text.toUtf8()));
    };
    const QString notes =
        QStringLiteral("desk_db()->exec('CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY "
                       "AUTOINCREMENT, user TEXT,color TEXT,"
                       "start TEXT,finish TEXT,type STRING,txt TEXT, coment TEXT)');");
    const QString anasNotes =
        QStringLiteral("desk_import(); $in = desk_login('Ana', 'an4pass') ? 'in' : 'out'; $q = "
                       "desk_db()->prepare('SELECT COUNT(*) FROM "
                       "notes WHERE user = ?'); $q->execute([desk_key('Ana')]); echo "
                       "$q->fetchColumn(), ' ', $in;");
    // The listed table as the desktop made it then, and an export of then taken in.
    exportGiving({});
    ASSERT_EQ(
        php(root,
            QStringLiteral(
                "desk_db()->exec('CREATE TABLE listed (username TEXT PRIMARY KEY, mark TEXT)'); "
                "desk_import(); ") +
                notes +
                QStringLiteral("echo desk_write('INSERT INTO notes (user, txt) VALUES (?, ?)', "
                               "[desk_key('Ana'), "
                               "desk_key('nota')]);")),
        QStringLiteral("1"));
    const QString a(32, QLatin1Char('a'));
    const QString b(32, QLatin1Char('b'));
    const QString note =
        notes + QStringLiteral(
                    "desk_write('INSERT INTO notes (user, txt) VALUES (?, ?)', [desk_key('Ana'), "
                    "desk_key('outra')]);");
    const struct
    {
        const char *what;
        QString identity;
        bool writes;
        const char *found;
    } exports[] = {
        {"adopted", a, false, "1 in"},
        {"the same person", a, false, "1 in"},
        {"a list from before identities", {}, false, "1 in"},
        {"someone else", b, false, "0 in"},
        {"the new holder, who wrote a note", b, true, "1 in"},
    };
    for (const auto &step : exports) {
        if (step.writes)
            php(root, note);
        exportGiving(step.identity);
        EXPECT_EQ(php(root, anasNotes), QString::fromLatin1(step.found)) << step.what;
    }
    EXPECT_EQ(
        php(root, QStringLiteral(
                      "foreach (desk_db()->query('SELECT ident FROM listed WHERE username = ' . "
                      "desk_db()->quote(desk_key('Ana'))) as $r) echo $r['ident'];")),
        b);
}

// The import takes a user's records out of a page's index under the lock that page writes it
// under: a file manager that holds its lock and stores a file meanwhile keeps its entry, and the
// record of the user let go does not come back with it.
TEST_F(DesktopRepublishTest, AUserIsForgottenUnderTheLockOfThePageThatWritesHerRecords)
{
    linkClass();
    const QString root = publish();
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    plantPages(root);
    const QString work = QStringLiteral("troca_") + QString(32, QLatin1Char('a'));
    const QString index = QStringLiteral("troca/plexonWorkFiles/") + work + QLatin1Char('/') + work + QStringLiteral("_x.xml");
    const auto record = [](const char *login) {
        return QStringLiteral("<file><tab>0</tab><path>../a.pdf</path><usr>%1</usr></file>").arg(QLatin1String(login));
    };
    ASSERT_EQ(php(root, QStringLiteral("desk_import(); echo desk_write('INSERT INTO users (username,password,fullsusername,cur,gru,"
                                       "usertype) VALUES (?,?,?,?,?,?)', [desk_key('eva'), '!', desk_key('Eva Souto'), desk_key(''), "
                                       "desk_key(''), desk_key('alu')]);")),
              QStringLiteral("1"));
    ASSERT_TRUE(testsupport::writeFile(root + index, (QStringLiteral("<files>") + record("eva") + record("Ana") +
                                                      QStringLiteral("</files>")).toUtf8()));
    publishAgain({true, true});
    plantPages(root);
    ASSERT_EQ(m_asked.value(0).text, dropQuestion(QStringLiteral("Eva Souto (eva)")));
    // The file manager (its lock is its work folders') reads the index, holds it a while and
    // writes it with Berto's upload; the import comes meanwhile.
    const QString writer = QStringLiteral(
        "$lock = fopen('troca/plexonWorkFiles/.lock.php', 'c'); flock($lock, LOCK_EX); $text = file_get_contents('%1');"
        "echo \"held\\n\"; usleep(700000); file_put_contents('%1', str_replace('</files>', '%2</files>', $text));"
        "flock($lock, LOCK_UN);").arg(index, record("berto"));
    const QString after = php(root, QStringLiteral("$w = proc_open([PHP_BINARY, '-r', '%1'], [1 => ['pipe', 'w']], $out);"
                                                   "fgets($out[1]); desk_import(); proc_close($w); echo file_get_contents('%2');")
                                        .arg(server::PhpSingleQuoted(writer), index));
    EXPECT_TRUE(after.contains(record("Ana") + record("berto"))) << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("eva"))) << after.toStdString();
}

TEST_F(DesktopRepublishTest, AUsersSiteOfAnotherNameTakesOverTheDatabase)
{
    linkClass();
    const QString root = publish();
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    EXPECT_EQ(php(root, QStringLiteral(
                            "desk_import(); desk_db()->exec('CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY "
                            "AUTOINCREMENT, user TEXT,color TEXT,start TEXT,finish TEXT,type STRING,txt TEXT, coment TEXT)');"
                            "echo desk_write('INSERT INTO notes (user, txt) VALUES (?, ?)', [desk_key('Ana'), desk_key('nota')]);")),
              QStringLiteral("1"));
    const QString data = dataFolder(root);
    const QString other = publishUsers(QStringLiteral("clase"), out(QStringLiteral("sites")));
    desk().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(other);
    publishAgain({true});
    EXPECT_EQ(m_errors, QStringList());
    EXPECT_EQ(QDir(root + data).entryList({QStringLiteral("*.db")}, QDir::Files), QStringList{QStringLiteral("clase.db")});
    EXPECT_EQ(php(root, QStringLiteral("desk_import(); foreach (desk_db()->query('SELECT user, txt FROM notes') as $r) "
                                       "echo desk_plain($r['user']), ':', desk_plain($r['txt']);")),
              QStringLiteral("Ana:nota"));
}

// A user's account goes only with everything she stored (the import and the desktop's own
// administration both forget her through desk_forget_rows and desk_forget_files): no script
// deletes from the users table but desk_forget_rows of plexonDesktop.php. The published PHP's
// reader finds each statement by PHP's tokenizer, whatever the form of the table's name.
QJsonArray accountDeletions(const QString &tree)
{
    const QString reader = testsupport::sourceFolder() + QStringLiteral("/tests/web/server/published_writers.php");
    const QString list = testsupport::sourceFolder() + QStringLiteral("/tests/web/server/published_writers.txt");
    const QString out = runPhp({reader, list, tree});
    const QJsonDocument found = QJsonDocument::fromJson(out.toUtf8());
    EXPECT_TRUE(found.isObject()) << out.left(2000).toStdString();
    return found.object().value(QStringLiteral("deletions")).toArray();
}

TEST(DesktopForgetting, NoScriptDeletesAnAccountAlone)
{
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    EXPECT_EQ(accountDeletions(testsupport::sourceFolder()), QJsonArray());

    // Each statement alone in a script of the desktop, and the same in the one routine that may.
    const char *const deletions[] = {
        "desk_write('DELETE FROM \"users\" WHERE username = ?', [$u]);",
        "$db->exec(\"delete from Users where 1\");",
        "$db->prepare('DELETE FROM `users` WHERE username = ?');",
        "$db->prepare('DELETE   FROM [users]');",
        "$db->exec('DELETE FROM main.users');",
        "define('ACCOUNTS', 'users'); desk_write('DELETE FROM ' . ACCOUNTS, []);",
        "$table = 'users'; $db->exec(\"DELETE FROM $table WHERE 1\");",
        "$db->exec(\"DELETE FROM {$names['accounts']}\");",
        "$sql = 'DELETE FROM users WHERE username = ?'; desk_write($sql, [$u]);",
        "$db->exec('DELETE' . ' FROM users');",
        "$db->exec(<<<SQL\nDELETE FROM users\nSQL\n);",
        "$db->exec('DROP TABLE IF EXISTS users');",
    };
    const QString tree = QDir::tempPath() + QStringLiteral("/plexon-deletions-") + QString::number(QCoreApplication::applicationPid());
    QDir(tree).removeRecursively();
    QDir().mkpath(tree + QStringLiteral("/desktop/assets"));
    const auto plant = [&tree](const QString &script, const QString &routine, const char *statement) {
        QDir(tree + QStringLiteral("/desktop/assets")).removeRecursively();
        QDir().mkpath(tree + QStringLiteral("/desktop/assets"));
        ASSERT_TRUE(testsupport::writeFile(tree + QStringLiteral("/desktop/assets/") + script,
                                           QByteArray("<?php\nfunction ") + routine.toUtf8() + "($db, array $users)\n{\n" +
                                               statement + "\n}\n"));
    };
    for (const char *statement : deletions) {
        plant(QStringLiteral("plexonXML.php"), QStringLiteral("desk_forget_user"), statement);
        EXPECT_EQ(accountDeletions(tree).size(), 1) << statement;
        plant(QStringLiteral("plexonXML.php"), QStringLiteral("desk_forget_rows"), statement);
        EXPECT_EQ(accountDeletions(tree).size(), 1) << statement << " (the routine's name in another script)";
        plant(QStringLiteral("plexonDesktop.php"), QStringLiteral("desk_forget_rows"), statement);
        EXPECT_EQ(accountDeletions(tree), QJsonArray()) << statement;
    }
    // What deletes no account is not one.
    for (const char *statement : {"$db->exec('DELETE FROM notes WHERE user = ?');",
                                  "$db->exec('DELETE FROM joblink WHERE iduser IN (SELECT username FROM users)');",
                                  "$db->query('SELECT * FROM users');", "$db->exec('DELETE FROM users_old');"}) {
        plant(QStringLiteral("plexonXML.php"), QStringLiteral("desk_list"), statement);
        EXPECT_EQ(accountDeletions(tree), QJsonArray()) << statement;
    }
    QDir(tree).removeRecursively();
}

// A users list cut short (an upload over it that stopped, a write that failed) names fewer users
// than it holds: the desktop's import would drop the others with what they stored, so the
// publication refuses it and says why, and every user stays.
TEST_F(DesktopRepublishTest, AUsersListCutShortIsNeverExported)
{
    linkClass();
    const QString root = publish();
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    ASSERT_EQ(usersOf(root), QStringLiteral("coord luis marta Ana berto carla "));
    const QString list = out(QStringLiteral("sites/aula/aula.php"));
    const QByteArray whole = testsupport::readFile(list);
    ASSERT_TRUE(testsupport::writeFile(list, whole.left(whole.indexOf("$slogin_user[5]"))));
    const QString index = servertest::readText(root + QStringLiteral("index.php"));
    publishAgain({});
    const QString told = shell::UiText(QStringLiteral("UsuListaIncompleta"))
                             .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(out(QStringLiteral("sites/aula"))));
    EXPECT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked.value(0).text, told);
    EXPECT_EQ(servertest::readText(root + QStringLiteral("index.php")), index);
    EXPECT_EQ(usersOf(root), QStringLiteral("coord luis marta Ana berto carla "));
}

// The users site replaced by one that gives berto's login to someone else (another project's
// site in its place): the desktop's import forgets what the earlier berto stored there by his
// identity, so its publication names him first, though his login is still listed; a no leaves the
// desktop as it was, his note with it, and a yes lets the new holder in with nothing of his.
TEST_F(DesktopRepublishTest, ALoginTheUsersSiteGivesToSomeoneElseIsAskedAboutByIdentity)
{
    linkClass();
    const QString root = publish();
    if (!phpAvailable())
        GTEST_SKIP() << "php is not installed";
    const QString notes = QStringLiteral("$db = desk_db(); $db->exec('CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY "
                                         "AUTOINCREMENT, user TEXT,color TEXT,start TEXT,finish TEXT,type STRING,txt TEXT, coment TEXT)');");
    ASSERT_EQ(php(root, QStringLiteral("desk_import(); ") + notes +
                            QStringLiteral("echo desk_write('INSERT INTO notes (user, txt) VALUES (?, ?)', [desk_key('berto'), "
                                           "desk_key('nota')]);")),
              QStringLiteral("1"));
    const QString bertosNotes = notes + QStringLiteral("desk_import(); $q = $db->prepare('SELECT COUNT(*) FROM notes WHERE user = ?'); "
                                                       "$q->execute([desk_key('berto')]); echo $q->fetchColumn();");
    const QString list = out(QStringLiteral("sites/aula/aula.php"));
    QString text = servertest::readText(list);
    const QRegularExpressionMatch entry = QRegularExpression(QStringLiteral("\\$slogin_user\\[(\\d+)\\]=\"berto\";")).match(text);
    ASSERT_TRUE(entry.hasMatch());
    const QRegularExpression identity(QStringLiteral("(\\$slogin_ident\\[%1\\]=\")[0-9a-f]{32}\"").arg(entry.captured(1)));
    ASSERT_TRUE(identity.match(text).hasMatch());
    text.replace(identity, QStringLiteral("\\1") + QString(32, QLatin1Char('f')) + QLatin1Char('"'));
    ASSERT_TRUE(testsupport::writeFile(list, text.toUtf8()));
    // Its record of copies knows none of the desktop's: the users site's publication asked nothing
    // of the desktop.
    ASSERT_TRUE(QFile::remove(server::UsersCopiesFile(out(QStringLiteral("sites/aula")))));
    const QString database = root + dataFolder(root) + QStringLiteral("/aula.db");
    const QByteArray before = testsupport::readFile(database);
    const QString question = shell::UiText(QStringLiteral("EscritorioLoginsOutros"))
                                 .replace(QStringLiteral("xxx"), QStringLiteral("Berto Gil (berto)"));

    publishAgain({false});
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked.first().text, question);
    EXPECT_EQ(testsupport::readFile(database), before);
    EXPECT_EQ(php(root, bertosNotes), QStringLiteral("1"));

    publishAgain({true, true});
    EXPECT_EQ(m_errors, QStringList());
    ASSERT_FALSE(m_asked.isEmpty());
    EXPECT_EQ(m_asked.first().text, question);
    EXPECT_EQ(php(root, bertosNotes), QStringLiteral("0"));
    EXPECT_EQ(php(root, QStringLiteral("echo desk_login('berto', 'b3rto') ? 'in' : 'out';")), QStringLiteral("in"));
}

TEST_F(DesktopRepublishTest, ADesktopWhoseDataCannotBeReadIsNeverWrittenOver)
{
    linkClass();
    const QString root = publish();
    const QString data = dataFolder(root);
    const QString index = servertest::readText(root + QStringLiteral("index.php"));
    const QString stopped = shell::UiText(QStringLiteral("EscritorioDatosDanados"))
                                .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(QDir::cleanPath(root)));
    const struct
    {
        const char *file;
        QByteArray content;
    } damages[] = {{"/aula.db", QByteArray("SQLite format 3") + QByteArray(200, '\x01')},
                   {"php/paraUsu.php", "<?php define (\"uName\", \"aula\"); ?>"}};
    for (const auto &damage : damages) {
        const QString file = QString::fromLatin1(damage.file).startsWith(QLatin1Char('/'))
                                 ? root + data + QString::fromLatin1(damage.file)
                                 : root + QString::fromLatin1(damage.file);
        const QByteArray before = testsupport::readFile(file);
        ASSERT_TRUE(testsupport::writeFile(file, damage.content));
        publishAgain({});
        EXPECT_EQ(m_errors, QStringList{stopped}) << damage.file;
        EXPECT_EQ(testsupport::readFile(file), damage.content) << damage.file;
        EXPECT_EQ(servertest::readText(root + QStringLiteral("index.php")), index) << damage.file;
        ASSERT_TRUE(before.isEmpty() || testsupport::writeFile(file, before));
        if (before.isEmpty())
            QFile::remove(file);
    }
}

} // namespace

namespace {

class DesktopStyleTest : public DesktopSiteTest
{
protected:
    QString css()
    {
        const QString root = out(QStringLiteral("style/"));
        QDir().mkpath(root + QStringLiteral("css"));
        desktop::WriteStylesheet(desk(), root);
        return servertest::readText(root + QStringLiteral("css/plexonDesktop.css"));
    }
};

TEST_F(DesktopStyleTest, ANewDesktopsStylesheetIsTheGoldenOne)
{
    const QString sheet = css();
    testsupport::ExpectGolden(QStringLiteral("plexonDesktop.default.css"), sheet.toUtf8());
    for (const char *rule : {"body{background-color:#FFFFFF;", "background-color:rgba(255,255,255,1);box-shadow: 0px -4px 2px 0px",
                             ".ui-corner-all{ -webkit-border-radius: 4px; border-radius: 4px;}",
                             ".submenu{width:290px;}", "width: calc( 100% - 20px );",
                             "#jsPanel-replacement-container{bottom: 45px;}", "#clock{width:180px;padding:0px;margin:5px;position:fixed;height:50px;top: 0px;right:0px;cursor: all-scroll;}"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(rule))) << rule;
    EXPECT_FALSE(sheet.contains(QStringLiteral("background-image")));
}

TEST_F(DesktopStyleTest, TheLookSettingsReachTheirRules)
{
    desk().find<QSpinBox>(QStringLiteral("Transparencia"))->setValue(5);
    desk().find<QRadioButton>(QStringLiteral("PosBarDereita"))->setChecked(true);
    desk().SelectToggle("esquinaRecta");
    desk().SelectToggle("Ima_degradadoRadial");
    desk().find<QCheckBox>(QStringLiteral("haiLibreria"))->setChecked(false);
    desk().find<QCheckBox>(QStringLiteral("HaiReloxo"))->setChecked(false);
    desk().find<formkit::ColorButton>(QStringLiteral("cFondoCabe1"))->setButtonColor(0x0080FF);
    setText(desk(), "EditFondo", QStringLiteral("/x/fondo.png"));
    const QString sheet = css();
    for (const char *rule : {",0.5);", "left:-302px;", "border-radius: 0px;", "transform: rotate(90deg);",
                             "radial-gradient(ellipse at center,#FFFFFF,#FF8000);", "right:42px;top:38px;",
                             "background-image: url(\"../media/fondo.png\");", "right:38px;padding:2px;"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(rule))) << rule;
    for (const char *absent : {".photoContainer", "#clock{", "#jsPanel-replacement-container", ".c_max_frameHeader"})
        EXPECT_FALSE(sheet.contains(QString::fromLatin1(absent))) << absent;
}

} // namespace
