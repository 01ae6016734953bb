// The published users site: its files, the user list PHP reads back exactly
// (hashed passwords, escaped names), and the refusals that keep a site from
// holding users who could never log in or could log in without a password.

#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "support/modes_bound.h"
#include "users_fixture.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFileInfo>
#include <functional>

using testsupport::Ask;
using testsupport::DialogScript;

namespace {

// Drives the users editor the way a teacher would: a test fills its fields and grids, publishes
// into a temporary output folder, then reads back what landed on disk. The fixture supplies the
// editor and that folder, and a DialogScript in scope during a publication answers its questions
// and records its messages by kind. Published PHP is judged by running it where PHP is installed,
// the remaining checks reading the files as text or through the program's own list reader. Order
// matters: fields are set before publishing, and changed shell settings or folder modes are in
// force only around the publication they concern.
class UsersSiteTest : public servertest::ServerFixture
{
};

// Publishes a filled class and checks it from the outside in: the folder's name, the exact set of
// files, the text of the user list, and last what PHP makes of that list. The checks that need no
// PHP come first, so they still run on a machine without it.
TEST_F(UsersSiteTest, PublishedSiteHoldsItsFilesAndAUserListOfHashedPasswords)
{
    fillClass();
    // The blank in the name becomes an underscore, so "aula 1" is published as aula_1; the
    // editor's own field is expected to show the corrected name as well.
    const QString site = publishUsers(QStringLiteral("aula 1"));
    EXPECT_EQ(site, out(QStringLiteral("aula_1")));
    EXPECT_EQ(users().find<QLineEdit>(QStringLiteral("Iniciais"))->text(),
              QStringLiteral("aula_1"));
    // The comparison is of the whole list, so a file too many fails as surely as one missing. The
    // names carry the site's name as their prefix, which is why aula_1 appears in five of them.
    EXPECT_EQ(servertest::filesBelow(site),
              (QStringList{QStringLiteral("aula_1.php"), QStringLiteral("aula_1_copies.php"), QStringLiteral("aula_1_lib.php"),
                           QStringLiteral("aula_1_para.php"), QStringLiteral("aula_1_slogin.php"),
                           QStringLiteral("css/fonts/plexonArrows/Plexon_arrows.eot"),
                           QStringLiteral("css/fonts/plexonArrows/Plexon_arrows.svg"),
                           QStringLiteral("css/fonts/plexonArrows/Plexon_arrows.ttf"),
                           QStringLiteral("css/fonts/plexonArrows/Plexon_arrows.woff"),
                           QStringLiteral("css/plexonLogin.css"), QStringLiteral("index.php"),
                           QStringLiteral("license.txt")}));
    EXPECT_TRUE(server::IsUsersSiteFolder(site));

    const QString list = servertest::readText(site + QStringLiteral("/aula_1.php"));
    EXPECT_FALSE(list.contains(QStringLiteral("an4pass"))) << "a clear password was published";
    // The dollars of the hash are written as \$ because the list puts it in a double-quoted PHP
    // string: a dollar followed by a letter there would be read as a variable and the hash would
    // come back damaged.
    EXPECT_TRUE(
        list.contains(QStringLiteral("$slogin_user[1]=\"coord\";\n$slogin_pass[1]=\"\\$2y\\$")));
    if (!servertest::phpAvailable())
        GTEST_SKIP() << "php is not installed";
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
    // Each entry verifies against its own password only.
    const struct
    {
        const char *password;
        // What the script below echoes for the matching user: number, login, name, course, group,
        // type, role and ok. Empty fields leave their bars side by side, as for berto, who has
        // neither group nor teacher: 5|berto|Berto Gil|2B|||alu|ok.
        const char *verifiedLine;
    } cases[] = {
        {"c00rd", "1|coord|Coordinación|-|-|admin|admin|ok"},
        {"lu1s", "2|luis|Luis Pena|-|-|profe|profe|ok"},
        {"an4pass", "4|Ana|Ana Díaz|1A|G1|Luis Pena|alu|ok"},
        {"b3rto", "5|berto|Berto Gil|2B|||alu|ok"},
        {"c4rla", "6|carla|Carla Vidal|1A||Marta Souto|alu|ok"},
    };
    for (const auto &c : cases) {
        const QString name = QFileInfo(site).fileName();
        // The script tries one password against the whole list and echoes an entry for every
        // match, with nothing between entries. A password that opened two accounts would therefore
        // give a longer answer and fail the comparison, as would one that opened none.
        const QString answer = servertest::runPhp(
            {QStringLiteral("-r"),
             QStringLiteral("include '%1/%2.php'; foreach ($slogin_user as $n => $u) { if "
                            "(password_verify('%3', $slogin_pass[$n])) echo $n, '|', $u, '|', "
                            "$slogin_name[$n], '|', $slogin_curs[$n], '|', $slogin_grup[$n], "
                            "'|', $slogin_profe[$n], '|', $slogin_role[$n], '|ok'; }")
                 .arg(site, name, QString::fromLatin1(c.password))});
        EXPECT_EQ(answer, QString::fromUtf8(c.verifiedLine)) << c.password;
    }
}

// Carries the same awkward texts through three places with different rules: the PHP strings of the
// user list, those of the settings file, and the HTML of the login page. PHP has to read the
// originals back, while the page has to hold them escaped.
TEST_F(UsersSiteTest, NamesAndTextsWithPhpSyntaxStayTextInEveryFile)
{
    // The first would end a double-quoted string, name a variable and call a function if written
    // raw; the second holds a line break; the third has an apostrophe, a CDATA end and markup.
    const QStringList awkward = {
        QStringLiteral("O\"Brien $x {${phpinfo()}} \\ end"),
        QStringLiteral("line\r\nbreak"),
        QStringLiteral("apos'trophe ]]> & <b>"),
    };
    setText(users(), "Edit1", awkward[0]);
    setText(users(), "Edit2", QStringLiteral("admin"));
    setText(users(), "Edit3", QStringLiteral("s3cret"));
    addTeacher(awkward[1], QStringLiteral("t1"), QStringLiteral("pas1"));
    // A password keeps every character typed, PHP's syntax and blanks included.
    const QString typed = QStringLiteral(" p\"$x\\ñ ");
    // This teacher becomes user 3, after the administrator and the teacher t1; the password check
    // below relies on that index.
    addTeacher(awkward[2], QStringLiteral("t2"), typed);
    setText(users(), "Edit9", awkward[0]);
    setText(users(), "Edit5", awkward[2]);
    setText(users(), "Tit", awkward[2]);
    const QString site = publishUsers(QStringLiteral("x"));
    if (!servertest::phpAvailable())
        GTEST_SKIP() << "php is not installed";
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
    // Names come back joined by #, a character none of them holds. The carriage return and the
    // line feed are each replaced by a blank, hence the two blanks in "line  break".
    EXPECT_EQ(
        servertest::runPhp(
            {QStringLiteral("-r"),
             QStringLiteral("include '%1/x.php'; echo implode('#', $slogin_name);").arg(site)}),
        QStringList({awkward[0], QStringLiteral("line  break"), awkward[2]}).join('#'));
    // The password goes to PHP through a file, since placing it in the script's own text would
    // need a second escaping and could hide an error in the first.
    ASSERT_TRUE(testsupport::writeFile(out(QStringLiteral("typed.txt")), typed.toUtf8()));
    // Two digits are echoed: 1 for the password as typed, 0 for the same one trimmed. The casts
    // are needed because PHP echoes false as nothing at all, which would turn the expected 10 into
    // a lone 1.
    EXPECT_EQ(servertest::runPhp({QStringLiteral("-r"),
                                  QStringLiteral("include '%1/x.php'; $p = file_get_contents('%2'); "
                                                 "echo (int) password_verify($p, $slogin_pass[3]), "
                                                 "(int) password_verify(trim($p), $slogin_pass[3]);")
                                      .arg(site, out(QStringLiteral("typed.txt")))}),
              QStringLiteral("10"));
    // Edit9 comes back as the login error text and Edit5 as the subtitle, both exactly as they
    // were typed.
    EXPECT_EQ(servertest::runPhp({QStringLiteral("-r"),
                                  QStringLiteral("include '%1/x_para.php'; echo $erroLogin, '#', "
                                                 "$subtituloLogin;")
                                      .arg(site)}),
              awkward[0] + QLatin1Char('#') + awkward[2]);
    // The login page shows the texts, never runs them as markup.
    const QString page = servertest::readText(site + QStringLiteral("/x_slogin.php"));
    EXPECT_TRUE(page.contains(QStringLiteral("apos'trophe ]]&gt; &amp; &lt;b&gt;")));
    // The escaping must stop at the teacher's texts: the page's own markup and the PHP snippets
    // below have to survive it unchanged, or the page would show its code instead of running it.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<link type=\"text/css\" href=\"css/plexonLogin.css\" rel=\"stylesheet\"/>")));
    for (const char *snippet : {"$slogin_php_self", "echo $slogin_loginname;", "$estado==1"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(snippet))) << snippet;
}

// Runs a table of faulty editors through the same publication. Every case must end in a single
// error message holding all its findings, and without a site folder.
TEST_F(UsersSiteTest, SitesThatCouldNotLogEveryoneInSafelyAreRefused)
{
    struct Case
    {
        const char *label;
        // Receives the fixture as an argument, so the table can be built once while the changes
        // are made later, on the editor that the loop has just renewed.
        std::function<void(UsersSiteTest &)> arrange;
        // The expected lines in the order they are reported; the loop joins them with line feeds
        // into the one message.
        QStringList errors;
    };
    const QString repeated = QStringLiteral(": ") + shell::UiText(QStringLiteral("UsuarioRepe"));
    const QString noPassword = QStringLiteral(": ") + shell::UiText(QStringLiteral("Contrasinal")) +
                               QStringLiteral(" - ") + shell::UiText(QStringLiteral("EEtiqueta"));
    // The 4 is the fewest characters a password may have; the message ends with it. The yyyy and
    // zzzz of the cases below are exactly that long, so those cases report nothing but the
    // repeated login.
    const QString tooShort = QStringLiteral(": ") +
                             shell::UiText(QStringLiteral("UsuContrasinalCurto")) +
                             QStringLiteral(" 4");
    const QString role = QStringLiteral(": ") + shell::UiText(QStringLiteral("UsuarioRol"));
    const Case cases[] = {
        {"admin shares a pupil's login",
         [](UsersSiteTest &t) {
             // Edit2 and Edit3 are the administrator's login and password. Grid cells are
             // addressed by column, then row: column 2 holds the login and column 3 the password,
             // and the users start at row 1.
             t.setText(t.users(), "Edit2", QStringLiteral("x"));
             t.setText(t.users(), "Edit3", QStringLiteral("yyyy"));
             t.grid("GridUnions").setCell(0, 1, QStringLiteral("1"));
             t.grid("GridUnions").setCell(2, 1, QStringLiteral("x"));
             t.grid("GridUnions").setCell(3, 1, QStringLiteral("zzzz"));
         },
         {QStringLiteral("x") + repeated}},
        {"a teacher's login is a pupil's, admin's login a teacher's",
         [](UsersSiteTest &t) {
             // The repeated login is reported as many times as there are pairs sharing it:
             // administrator, teacher and pupil make three pairs and three lines, while the two
             // users of the case before make one.
             t.setText(t.users(), "Edit2", QStringLiteral("luis"));
             t.setText(t.users(), "Edit3", QStringLiteral("yyyy"));
             t.grid("GridProfes").setCell(2, 1, QStringLiteral("luis"));
             t.grid("GridProfes").setCell(3, 1, QStringLiteral("pppp"));
             t.grid("GridUnions").setCell(0, 1, QStringLiteral("1"));
             t.grid("GridUnions").setCell(2, 1, QStringLiteral("luis"));
             t.grid("GridUnions").setCell(3, 1, QStringLiteral("pppp"));
         },
         {QStringLiteral("luis") + repeated, QStringLiteral("luis") + repeated,
          QStringLiteral("luis") + repeated}},
        {"admin without a password",
         [](UsersSiteTest &t) { t.setText(t.users(), "Edit2", QStringLiteral("boss")); },
         {QStringLiteral("boss") + noPassword}},
        // Counted in characters, not bytes.
        {"a password shorter than the fewest characters",
         [](UsersSiteTest &t) {
             t.setText(t.users(), "Edit2", QStringLiteral("boss"));
             // Three characters but seven bytes in UTF-8 (2 + 2 + 3): a count of bytes would find
             // this long enough, a count of characters refuses it.
             t.setText(t.users(), "Edit3", QStringLiteral("ñé€"));
         },
         {QStringLiteral("boss") + tooShort}},
        // A pupil's type is the teacher's name, which the pages must never take for a role
        // (a project or an import may hold one the editor now refuses).
        {"teachers named like roles",
         [](UsersSiteTest &t) {
             t.setText(t.users(), "Edit2", QStringLiteral("boss"));
             t.setText(t.users(), "Edit3", QStringLiteral("b0ss"));
             // The two names differ from the roles in a capital letter and in a leading blank, so
             // the comparison has to ignore both, while the message quotes the name as it was
             // typed. These rows have no login and are still reported for the name alone.
             t.grid("GridProfes").setCell(1, 1, QStringLiteral("Profe"));
             t.grid("GridProfes").setCell(1, 2, QStringLiteral(" admin"));
         },
         {QStringLiteral("Profe") + role, QStringLiteral(" admin") + role}},
    };
    for (const Case &c : cases) {
        // Drops the editor of the case before; the next call of users() starts from a new one, so
        // no login or password left in a cell can add a line to this case's message.
        m_users.reset();
        c.arrange(*this);
        users().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(out());
        setText(users(), "Iniciais", QStringLiteral("site"));
        DialogScript script;
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        // Every finding in one message, a line each.
        EXPECT_EQ(script->texts(Ask::Error), QStringList{c.errors.join(QLatin1Char('\n'))}) << c.label;
        // A refusal has to come before anything is created: even an empty folder here would fail.
        EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("site")))) << c.label;
    }
}

// Replaces the hasher with one that gives an empty result, which stands for hashing not being
// possible. The publication must then stop with its own message instead of writing users with an
// empty or clear password.
TEST_F(UsersSiteTest, WithoutPasswordHashingNoSiteIsWritten)
{
    fillClass();
    // The call returns the hasher it replaces, kept so that it can be put back below.
    const auto previous = server::SetPasswordHasher([](const QString &) { return QString(); });
    users().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(out());
    setText(users(), "Iniciais", QStringLiteral("site"));
    {
        DialogScript script;
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error),
                  QStringList{shell::UiText(QStringLiteral("SenHashContrasinais"))});
    }
    // The hasher outlives this test, so it is put back before the remaining checks. The checks
    // above are EXPECT, which do not leave the function, so a failure there cannot skip this line.
    server::SetPasswordHasher(previous);
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("site/site.php"))));
    const QString list = servertest::readText(out(QStringLiteral("site/site.php")));
    EXPECT_FALSE(list.contains(QStringLiteral("an4pass")));
}

// Walks the publication's conditions in turn, a folder first, then a usable name, then consent to
// replace what is there, with the same editor throughout.
TEST_F(UsersSiteTest, PublishingChecksFolderAndNameAndAsksBeforeReplacingASite)
{
    fillClass();
    {
        DialogScript script;
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error),
                  QStringList{shell::UiText(QStringLiteral("MDirectorio"))});
    }
    users().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(out());
    // An empty name, one of blanks only and one starting with a dot, which would make a hidden
    // folder, all get the same message.
    for (const char *name : {"", "   ", ".hidden"}) {
        setText(users(), "Iniciais", QString::fromLatin1(name));
        DialogScript script;
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(": ") + shell::UiText(QStringLiteral("PLetras"))}) << name;
    }
    // Checked after the four refusals together: none of them may have left a file in the output
    // folder.
    EXPECT_EQ(servertest::filesBelow(out()), QStringList());

    const QString site = publishUsers(QStringLiteral("aula"));
    // A file the publication does not write itself, put there to tell replacing from overwriting:
    // it has to survive a no and disappear with a yes, which an overwrite of the site's own files
    // would not achieve.
    ASSERT_TRUE(testsupport::writeFile(site + QStringLiteral("/slog_202401_log.php"), "kept"));
    {
        DialogScript script;
        script->answerNo();
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        EXPECT_EQ(
            script->texts(Ask::Confirm),
            QStringList{testsupport::ReplacingQuestion(site, false)});
    }
    EXPECT_TRUE(QFileInfo::exists(site + QStringLiteral("/slog_202401_log.php")));
    {
        DialogScript script;
        script->answerYes();
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
    }
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("/slog_202401_log.php")));
    EXPECT_TRUE(server::IsUsersSiteFolder(site));
}

// Published into the local server's folder, the users site leaves nothing there but itself and
// the folder's rules (which refuse project files kept there): the previews' folder is made by a
// preview alone.
TEST_F(UsersSiteTest, APublicationLeavesNoEmptyPreviewFolderOnTheServer)
{
    fillClass();
    shell::ServerFolder = out(QStringLiteral("www"));
    shell::ServerHost = QStringLiteral("localhost:8080");
    // The local server's folder is made by hand because it is a condition of the test, not
    // something it checks.
    ASSERT_TRUE(QDir().mkpath(shell::ServerFolder));
    const QString site = publishUsers(QStringLiteral("aula"), shell::ServerFolder);
    // Hidden entries are asked for explicitly, as .htaccess would otherwise be left out of the
    // listing. The default order is by name, which puts it before aula.
    EXPECT_EQ(QDir(shell::ServerFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral(".htaccess"), QStringLiteral("aula")}));
    EXPECT_TRUE(server::IsUsersSiteFolder(site));
    DialogScript script;
    // The counterpart of the check above: a preview does make its folder, under TempPlexon, with
    // the site's index in it.
    server::GenerateUsersSite(users(), shell::PublishMode::Preview);
    EXPECT_TRUE(QFileInfo(shell::ServerFolder + QStringLiteral("/TempPlexon/xestUsr/index.php")).isFile());
}

// The users site is written in place: a folder it cannot write is said by its name, asks nothing
// and leaves every file of the site serving there as it was.
TEST_F(UsersSiteTest, AFolderThatCannotBeWrittenIsSaidBeforeAnyFileOfTheSiteChanges)
{
    fillClass();
    const QString site = publishUsers(QStringLiteral("aula"));
    // Takes the site's files as a map from path to bytes, hidden ones and subfolders included, so
    // a single comparison of two maps shows a file added, removed or altered.
    const auto files = [&] {
        QMap<QString, QByteArray> found;
        QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            found.insert(file, testsupport::readFile(file));
        }
        return found;
    };
    const QMap<QString, QByteArray> before = files();
    // A different subtitle makes sure that a publication which went ahead would change the files;
    // with the same texts, a comparison could miss part of the writing.
    setText(users(), "Edit5", QStringLiteral("Outro subtítulo"));
    const QFileDevice::Permissions writable = QFileInfo(site).permissions();
    // Takes away the write permission of the site's own folder only, leaving its subfolders and
    // files as they are. Modes of this kind stop files from being created or removed in it, not
    // from being read, so the second snapshot can still be taken.
    ASSERT_TRUE(QFile::setPermissions(
        site, writable & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                           QFileDevice::WriteGroup | QFileDevice::WriteOther)));
    // Declared outside the block below because its messages are read after the block ends.
    DialogScript script;
    {
        // File modes do not hold back root, so its capability to write over them is dropped for
        // this block; held() tells whether that worked.
        const testsupport::ModesBound bound;
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        // Put back before the skip below, which returns from the test: otherwise the folder would
        // stay unwritable for whatever cleans it up.
        QFile::setPermissions(site, writable);
        if (!bound.held())
            GTEST_SKIP() << "root's capability to write over the modes cannot be dropped here";
    }
    EXPECT_EQ(script->texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("ServCartafolNonGravable")) +
                          QLatin1Char('\n') + site});
    // The site exists, so a publication would normally ask before replacing it. An empty list
    // shows that the folder is tested before that question.
    EXPECT_EQ(script->texts(Ask::Confirm), QStringList());
    EXPECT_TRUE(files() == before);
}

// Publishes the same users under two names and compares the keys in the two settings files. With a
// shared key, a session opened in one site could pass for a session of the other.
TEST_F(UsersSiteTest, EverySessionIsBoundToOneSiteByAFreshKey)
{
    fillClass();
    const QString first = publishUsers(QStringLiteral("a"));
    const QString second = publishUsers(QStringLiteral("b"));
    // Finds the assignment and takes the 32 characters after it; 17 is the length of the searched
    // text up to and including the opening quote. Without the assignment the result is empty,
    // which the size check below catches.
    const auto key = [](const QString &para) {
        const QString text = servertest::readText(para);
        const int at = text.indexOf(QStringLiteral("$slogin_sitekey=\""));
        return at < 0 ? QString() : text.mid(at + 17, 32);
    };
    const QString a = key(first + QStringLiteral("/a_para.php"));
    const QString b = key(second + QStringLiteral("/b_para.php"));
    EXPECT_EQ(a.size(), 32);
    EXPECT_NE(a, b);
}

// Sets a title font from the program's font store, switches the decorations off, and follows both
// into the stylesheet and the files beside it.
TEST_F(UsersSiteTest, LoginStylesheetFollowsTheLookSettings)
{
    const QString store = m_program.file(QStringLiteral("Arquivos/woff/Roboto/"));
    // One byte is enough for each font file: the publication is expected to copy and name them,
    // and nothing here reads them as fonts.
    ASSERT_TRUE(testsupport::writeFile(store + QStringLiteral("Roboto.woff"), "w"));
    ASSERT_TRUE(testsupport::writeFile(store + QStringLiteral("Roboto.ttf"), "t"));
    setText(users(), "TitFont", QStringLiteral("[woff]_Roboto"));
    for (const char *box : {"TitSombra", "TitLinea", "TitSombra1", "TitSombra2"})
        users().find<QCheckBox>(QString::fromLatin1(box))->setChecked(false);
    // An administrator with a login and a password is the least a publication accepts, here with
    // four characters, the shortest allowed.
    setText(users(), "Edit2", QStringLiteral("adm"));
    setText(users(), "Edit3", QStringLiteral("pw12"));
    const QString site = publishUsers(QStringLiteral("look"));
    const QString css = servertest::readText(site + QStringLiteral("/css/plexonLogin.css"));
    // The addresses are relative to the stylesheet, which lies in css, so fonts/Roboto/Roboto.woff
    // stands for css/fonts/Roboto/Roboto.woff in the site, the file looked for further down.
    EXPECT_TRUE(css.contains(QStringLiteral(
        "@font-face { font-family: \"fontTit\";\nsrc: url(\"fonts/Roboto/Roboto.woff\") "
        "format(\"woff\"), url(\"fonts/Roboto/Roboto.ttf\") format(\"truetype\");\n"
        "font-weight: normal;font-style: normal;}")))
        << css.toStdString();
    EXPECT_TRUE(css.contains(QStringLiteral("font-family: fontTit;")));
    // Four traces of the decorations switched off above, and the declaration of a font nobody
    // chose. The closing quote in the last one limits the search to the quoted name a @font-face
    // uses; a rule naming the family without quotes would not match.
    for (const char *absent : {"text-shadow: 2px", "border-bottom", "rgba(0,0,0,0.4)",
                               "box-shadow: 2px 2px 10px", "fontEnun\""})
        EXPECT_FALSE(css.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/css/fonts/Roboto/Roboto.woff")).isFile());
    EXPECT_TRUE(css.contains(QStringLiteral("body { background-color: #ffffff; }")) ||
                css.contains(QStringLiteral("body { background-color: #FFFFFF; }")));
}

// Uses a picture whose name has blanks, brackets, an apostrophe, quotes and a hash sign. The file
// must keep that name on disk while its address in the stylesheet is encoded.
TEST_F(UsersSiteTest, TheBackgroundPictureIsCopiedAndAddressedWhateverItsName)
{
    setText(users(), "FondoPaxina", picture(servertest::OddPictureName, 4, 4));
    setText(users(), "Edit2", QStringLiteral("adm"));
    setText(users(), "Edit3", QStringLiteral("pw12"));
    const QString site = publishUsers(QStringLiteral("back"));
    EXPECT_TRUE(QFileInfo(site + QLatin1Char('/') + servertest::OddPictureName).isFile());
    const QString css = servertest::readText(site + QStringLiteral("/css/plexonLogin.css"));
    // The address climbs one level because the picture lies beside the css folder, not in it.
    // Blanks, quotes and the hash become %20, %22 and %23: a raw quote would end the quoted
    // address and a raw hash would start a fragment. Brackets and apostrophes can stay, as the
    // address is in double quotes.
    EXPECT_TRUE(css.contains(
        QStringLiteral(" background-image: url(\"../fondo%20(1)%20'a'%20%22b%22%20%232.png\"); "
                       "background-position: ")))
        << css.toStdString();
}

// Reaches the editor the way the shell does, through the registered type and its table of
// operations, not by calling the users module directly.
TEST_F(UsersSiteTest, TheTypeIsRegisteredWithItsOperations)
{
    const auto *type = shell::FindActivityType(QStringLiteral("USUARIOS"));
    ASSERT_TRUE(type);
    const auto &operations = shell::OperationsOf(*type);
    // An assertion that ends the test, because the next line calls createEditor and an empty one
    // could not be called.
    ASSERT_TRUE(operations.createEditor && operations.saveProjectMedia && operations.generatePages);
    // The operation hands over a plain pointer, and the caller owns the form.
    std::unique_ptr<formkit::Form> form(operations.createEditor());
    EXPECT_EQ(form->objectName(), QStringLiteral("SusuariosW"));
    EXPECT_TRUE(server::UsuariosEditor::of(*form));
}

// Closes the circle between the writer and the reader: the list on disk, read back, has to match
// the entries taken from the editor, in number, order and content.
TEST_F(UsersSiteTest, TheUserListReadsBackAsItWasWritten)
{
    fillClass();
    // A name with every character the writer escapes.
    addPupil(QStringLiteral("Dan \"D\" $x \\ O"), QStringLiteral("dan"), QStringLiteral("d4npass"),
             2, 1, 2);
    const QString site = publishUsers(QStringLiteral("aula 1"));
    const QList<server::UserEntry> read = server::ReadUserList(server::UserListFile(site));
    const QList<server::UserEntry> written = server::UserEntries(users());
    ASSERT_EQ(read.size(), written.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        const server::UserEntry &r = read[i], &w = written[i];
        // The password is left out of this comparison, since the list holds its hash; the next
        // check asks only for the start of a bcrypt hash, which also shows that the backslashes
        // before the dollars were removed in reading.
        EXPECT_EQ(QStringList({r.login, r.name, r.course, r.group, r.type, r.role}),
                  QStringList({w.login, w.name, w.course, w.group, w.type, w.role}));
        EXPECT_TRUE(r.password.startsWith(QStringLiteral("$2y$"))) << qPrintable(r.password);
    }
    EXPECT_EQ(read.last().name, QStringLiteral("Dan \"D\" $x \\ O"));
    // A list that does not exist reads as no users, not as an error.
    EXPECT_TRUE(server::ReadUserList(site + QStringLiteral("/none.php")).isEmpty());
}

// Published again, a user whose password is unchanged keeps the hash the site holds (the sessions
// of the site's copies are bound to it); a changed password gets a new one.
TEST_F(UsersSiteTest, PublishedAgainOnlyAChangedPasswordGetsANewHash)
{
    fillClass();
    const QString site = publishUsers(QStringLiteral("aula"));
    // Reads the hashes from the published list by login, so the two publications can be compared
    // user by user, whatever their order.
    const auto hashes = [&] {
        QMap<QString, QString> found;
        for (const server::UserEntry &entry : server::ReadUserList(server::UserListFile(site)))
            found.insert(entry.login, entry.password);
        return found;
    };
    const QMap<QString, QString> before = hashes();
    // Only the administrator's password changes; the other users are published again as they were.
    setText(users(), "Edit3", QStringLiteral("n3wc00rd"));
    {
        DialogScript script;
        script->answerYes();
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
    }
    QMap<QString, QString> after = hashes();
    // The same logins must be there both times, or the comparisons below would set a hash against
    // an empty value.
    ASSERT_EQ(after.keys(), before.keys());
    // Taking coord out of the map both compares the changed hash and leaves the loop below with
    // just the users whose hash has to stay the same.
    EXPECT_NE(after.take(QStringLiteral("coord")), before.value(QStringLiteral("coord")));
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        EXPECT_EQ(it.value(), before.value(it.key())) << qPrintable(it.key());
    // A different hash does not yet show which password it is for, so PHP checks it against the
    // new one.
    const QString check = servertest::runPhp(
        {QStringLiteral("-r"),
         QStringLiteral("include '%1'; echo (int) password_verify('n3wc00rd', $slogin_pass[1]);")
             .arg(server::UserListFile(site))});
    EXPECT_EQ(check, QStringLiteral("1"));
}

// Feeds the reader a list without role lines. The role then follows from the type: admin and profe
// stand for themselves, and another value, such as the teacher's name Tea, makes the user a pupil,
// alu.
TEST_F(UsersSiteTest, OlderUserListsTakeTheRoleFromTheType)
{
    // Six lines per user from index 0, no role lines, CRLF ends and other arrays between.
    const QString list = QStringLiteral(
        "<?php\r\n$slogin_user[0]=\"root\";\r\n$slogin_pass[0]=\"h0\";\r\n$slogin_name[0]=\"Root\";\r\n"
        "$slogin_curs[0]=\"-\";\r\n$slogin_grup[0]=\"-\";\r\n$slogin_profe[0]=\"admin\";\r\n"
        "$other[1]=\"x\";\r\n$slogin_user[1]=\"t\";\r\n$slogin_name[1]=\"Tea\";\r\n"
        "$slogin_profe[1]=\"profe\";\r\n$slogin_user[2]=\"p\";\r\n$slogin_name[2]=\"Pu\\\"p\";\r\n"
        "$slogin_curs[2]=\"1A\";\r\n$slogin_grup[2]=\"G\";\r\n$slogin_profe[2]=\"Tea\";\r\n"
        "$slogin_name[3]=\"no login\";\r\n?>\r\n");
    const QList<server::UserEntry> read = server::ParseUserList(list);
    // Three users from four indexes: number 3 has a name but no login and is dropped, and the line
    // of the other array adds nobody. The count is asserted because the loop below indexes the
    // list.
    ASSERT_EQ(read.size(), 3);
    const struct
    {
        // User t has no course line and is expected with an empty course, not one carried over
        // from the user before. In Pu"p the backslash before the quote has been removed.
        const char *login, *name, *course, *type, *role;
    } expected[] = {{"root", "Root", "-", "admin", "admin"},
                    {"t", "Tea", "", "profe", "profe"},
                    {"p", "Pu\"p", "1A", "Tea", "alu"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read[i].login, QString::fromUtf8(expected[i].login));
        EXPECT_EQ(read[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(read[i].course, QString::fromUtf8(expected[i].course));
        EXPECT_EQ(read[i].type, QString::fromUtf8(expected[i].type));
        EXPECT_EQ(read[i].role, QString::fromUtf8(expected[i].role));
    }
    EXPECT_EQ(read[0].password, QStringLiteral("h0"));
}

} // namespace
