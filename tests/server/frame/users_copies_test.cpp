// The record a users site keeps of the sites published with a copy of it: which copies it finds
// when it is published again (only its own, wherever the sites are now), what it forgets, and
// that it stays with the users site and out of every copy.

#include "../usuarios/users_fixture.h"
#include "server/chat/chat_page.h"
#include "server/frame/kept_names.h"
#include "server/frame/server_frame.h"
#include "server/frame/users_copies.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <optional>

using testsupport::Ask;
using testsupport::DialogScript;

namespace {

class UsersCopiesTest : public servertest::ServerFixture
{
protected:
    // A chat behind usersSite, published as into/name (over the one there when replacing); its
    // folder.
    QString publishChat(const QString &usersSite, const QString &into, const QString &name, bool replacing = false)
    {
        publishChatAnswering(usersSite, into, name, replacing ? std::initializer_list<bool>{true} : std::initializer_list<bool>{});
        return into + QLatin1Char('/') + name;
    }
    // The same, the questions answered in turn; the questions asked.
    QStringList publishChatAnswering(const QString &usersSite, const QString &into, const QString &name,
                                     std::initializer_list<bool> answers)
    {
        std::unique_ptr<formkit::Form> chat(server::CreateChatEditor());
        chat->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        chat->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(testsupport::ExistingFolder(into));
        setText(*chat, "Iniciais", name);
        DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        server::GenerateChat(*chat, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        return script->texts(Ask::Confirm);
    }
    // The class with dora published as aula, a chat behind it as sala, and the same users project
    // filled again without her, as the editor leaves it when she is deleted (not published yet);
    // aula and sala.
    std::pair<QString, QString> chatOfAClassThatDropsDora()
    {
        fillClass();
        addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
        const QString aula = publishUsers(QStringLiteral("aula"));
        const QString sala = publishChat(aula, out(), QStringLiteral("sala"));
        const QString project = server::ReadUsersCopiesRecord(aula).project;
        m_users.reset();
        fillClass();
        samePeopleAs(aula);
        setText(users(), "chivataProxecto", project);
        setText(users(), "chivataRetirados", QStringLiteral("dora"));
        return {aula, sala};
    }
    // The users site published again as into/aula, the folder's question answered yes and, when
    // given, the copies' question answered update; the questions asked.
    QStringList publishAgain(const QString &into, std::optional<bool> update, std::optional<bool> follow = std::nullopt)
    {
        users().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        setText(users(), "Iniciais", QStringLiteral("aula"));
        DialogScript script;
        script->answerYes();
        if (update)
            script->answerConfirm(*update);
        if (follow)
            script->answerConfirm(*follow);
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        return script->texts(Ask::Confirm);
    }
    static QString replacing(const QString &folder)
    {
        return testsupport::ReplacingQuestion(folder, false);
    }
    static QByteArray list(const QString &folder) { return testsupport::readFile(folder + QStringLiteral("/aula.php")); }
};

TEST_F(UsersCopiesTest, TheRecordStaysWithTheUsersSiteAndNoCopyCarriesIt)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"));
    // Only the project that published it, yet.
    EXPECT_EQ(server::ReadUsersCopiesRecord(aula).project, users().find<QLineEdit>(QStringLiteral("chivataProxecto"))->text());
    EXPECT_TRUE(server::ReadUsersCopiesRecord(aula).sites.isEmpty());
    const QString sala = publishChat(aula, out(), QStringLiteral("sala"));
    ASSERT_EQ(server::ReadUsersCopiesRecord(aula).sites.size(), 1);
    EXPECT_EQ(server::ReadUsersCopiesRecord(aula).sites.first().relative, QStringLiteral("../sala"));
    // A copy made once the record is there leaves it out.
    const QString outra = publishChat(aula, out(), QStringLiteral("outra"));
    EXPECT_TRUE(server::IsUsersSiteFolder(outra + QStringLiteral("/aula")));
    EXPECT_FALSE(QFileInfo::exists(server::UsersCopiesFile(outra + QStringLiteral("/aula"))));
    // Asked for by its address, the record answers nothing.
    if (servertest::phpAvailable())
        EXPECT_EQ(servertest::runPhp({server::UsersCopiesFile(aula)}), QString());

    // Replaced by a publication of the users site, the folder keeps it (a new pupil, who takes
    // nothing from anyone, reaches both copies unasked).
    addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
    EXPECT_EQ(publishAgain(out(), std::nullopt), QStringList{replacing(aula)});
    ASSERT_EQ(server::ReadUsersCopiesRecord(aula).sites.size(), 2);
    for (const QString &site : {sala, outra})
        EXPECT_EQ(list(site + QStringLiteral("/aula")), list(aula)) << site.toStdString();
    EXPECT_EQ(publishAgain(out(), std::nullopt), QStringList{replacing(aula)});
    EXPECT_EQ(server::ReadUsersCopiesRecord(aula).sites.size(), 2);
}

TEST_F(UsersCopiesTest, OnlyCopiesOfThisUsersSiteAreBroughtUpToDate)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"), out(QStringLiteral("a")));
    const QString sala = publishChat(aula, out(QStringLiteral("a")), QStringLiteral("sala"));
    // Another class's users site of the same name, with a chat beside sala and a copy inside it.
    m_users.reset();
    addTeacher(QStringLiteral("Outra Mestra"), QStringLiteral("outra"), QStringLiteral("0utra"));
    const QString other = publishUsers(QStringLiteral("aula"), out(QStringLiteral("b")));
    const QString beside = publishChat(other, out(QStringLiteral("a")), QStringLiteral("beside"));
    ASSERT_TRUE(QDir().mkpath(sala + QStringLiteral("/extra")));
    shell::CopyFolderContents(other, sala + QStringLiteral("/extra"));
    const QByteArray others = list(other);

    // The class's project again (its own identity, as its file keeps it).
    const QString project = server::ReadUsersCopiesRecord(aula).project;
    m_users.reset();
    fillClass();
    samePeopleAs(aula);
    setText(users(), "chivataProxecto", project);
    addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
    EXPECT_EQ(publishAgain(out(QStringLiteral("a")), std::nullopt), QStringList{replacing(aula)});
    EXPECT_TRUE(list(aula).contains("\"dora\""));
    EXPECT_EQ(list(sala + QStringLiteral("/aula")), list(aula));
    EXPECT_EQ(list(sala + QStringLiteral("/extra/aula")), others);
    EXPECT_EQ(list(beside + QStringLiteral("/aula")), others);
}

TEST_F(UsersCopiesTest, ThroughItsProjectTheUsersSiteOfADeletedFolderTakesBackOnlyItsOwnCopies)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"));
    const QString sala = publishChat(aula, out(), QStringLiteral("sala"));
    // Published once the chat has its copy (current: nothing is asked of it), the project keeps
    // the record.
    EXPECT_EQ(publishAgain(out(), std::nullopt), QStringList{replacing(aula)});
    const QString list = users().find<QLineEdit>(QStringLiteral("chivataCopias"))->text();
    EXPECT_EQ(list, server::UsersCopiesList(aula));
    const QString project = server::ReadUsersCopiesRecord(aula).project;
    ASSERT_FALSE(project.isEmpty());
    ASSERT_TRUE(QDir(aula).removeRecursively());
    const QString copy = sala + QStringLiteral("/aula");
    const QString taken = copy + QStringLiteral("/aula_taken.php");
    const QString para = copy + QStringLiteral("/aula_para.php");
    const QByteArray heldTaken = testsupport::readFile(taken);
    const QByteArray heldPara = testsupport::readFile(para);
    const auto replaced = [](const QString &path, const QString &pattern, const QString &by) {
        QString text = servertest::readText(path);
        text.replace(QRegularExpression(pattern, QRegularExpression::MultilineOption), by);
        ASSERT_TRUE(testsupport::writeFile(path, text.toUtf8()));
    };
    const struct
    {
        const char *what;
        std::function<void()> change;
        QString list;
        bool found;
    } cases[] = {
        {"its copy as it was", [] {}, list, true},
        {"its copy naming another project",
         [&] { replaced(taken, QStringLiteral("^project\t.*$"), QStringLiteral("project\tfeedfacefeedfacefeedfacefeedface")); },
         list, false},
        {"its copy naming another users folder",
         [&] { replaced(taken, QStringLiteral("^users\t.*$"), QStringLiteral("users\t../../outra\t") + out(QStringLiteral("outra"))); },
         list, false},
        {"its copy holding a key the list does not know",
         [&] { replaced(para, QStringLiteral("slogin_sitekey=\"[0-9A-Za-z]+\""), QStringLiteral("slogin_sitekey=\"0123456789abcdef\"")); },
         list, false},
        {"the list kept of another folder", [] {},
         QString(list).replace(QRegularExpression(QStringLiteral("^f=[^ ]*")), QStringLiteral("f=%2Fnoutra%2Faula")), false},
        {"an unreadable list", [] {}, QStringLiteral("f s=,, k"), false},
    };
    for (const auto &test : cases) {
        ASSERT_TRUE(testsupport::writeFile(taken, heldTaken) && testsupport::writeFile(para, heldPara));
        test.change();
        server::UsersCopiesRecord record;
        server::TakeUsersCopiesList(record, test.list, aula, project);
        EXPECT_EQ(record.sites.size(), test.found ? 1 : 0) << test.what;
        EXPECT_EQ(record.keys.size(), test.found ? 1 : 0) << test.what;
    }
}

TEST_F(UsersCopiesTest, ASiteGoneOrWithoutItsCopyIsDroppedWithoutAQuestion)
{
    struct Case
    {
        const char *what;
        QString (*gone)(const QString &site);
    };
    const Case cases[] = {
        {"the site deleted", [](const QString &site) { return site; }},
        {"its copy deleted", [](const QString &site) { return site + QStringLiteral("/aula"); }},
    };
    fillClass();
    for (const Case &c : cases) {
        const QString into = out(QString::fromLatin1(c.what));
        const QString aula = publishUsers(QStringLiteral("aula"), into);
        const QString sala = publishChat(aula, into, QStringLiteral("sala"));
        ASSERT_TRUE(QDir(c.gone(sala)).removeRecursively()) << c.what;
        EXPECT_EQ(publishAgain(into, std::nullopt), QStringList{replacing(aula)}) << c.what;
        EXPECT_TRUE(server::ReadUsersCopiesRecord(aula).sites.isEmpty()) << c.what;
    }
}

TEST_F(UsersCopiesTest, CopiesOfEarlierPublicationsAreFoundAndKeysNoCopyHoldsAreForgotten)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"));
    const QString one = publishChat(aula, out(), QStringLiteral("one"));
    // (Unchanged: one's copy is current, and nothing is asked of it.)
    EXPECT_EQ(publishAgain(out(), std::nullopt), QStringList{replacing(aula)});
    const QString two = publishChat(aula, out(), QStringLiteral("two"));
    EXPECT_NE(server::UsersSiteKey(one + QStringLiteral("/aula")), server::UsersSiteKey(two + QStringLiteral("/aula")));
    addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
    EXPECT_EQ(publishAgain(out(), std::nullopt), QStringList{replacing(aula)});
    EXPECT_EQ(list(one + QStringLiteral("/aula")), list(aula));
    EXPECT_EQ(list(two + QStringLiteral("/aula")), list(aula));

    ASSERT_TRUE(QDir(one).removeRecursively());
    addPupil(QStringLiteral("Eva Mar"), QStringLiteral("eva"), QStringLiteral("3vapass"));
    EXPECT_EQ(publishAgain(out(), std::nullopt), QStringList{replacing(aula)});
    // The keys of two's copy and of the site as it is now.
    EXPECT_EQ(server::ReadUsersCopiesRecord(aula).keys.size(), 2);
    EXPECT_EQ(list(two + QStringLiteral("/aula")), list(aula));
}

TEST_F(UsersCopiesTest, ASiteIsFoundBesideItsMovedUsersSiteOrWhereItWasPublished)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"), out(QStringLiteral("a")));
    const QString sala = publishChat(aula, out(QStringLiteral("a")), QStringLiteral("sala"));
    const QByteArray first = list(sala + QStringLiteral("/aula"));
    addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));

    // Both moved together: the moved site is named and brought up to date, the one left not.
    ASSERT_TRUE(QDir().mkpath(out(QStringLiteral("moved"))));
    shell::CopyFolderContents(out(QStringLiteral("a")), out(QStringLiteral("moved")));
    const QString moved = out(QStringLiteral("moved/a"));
    EXPECT_EQ(publishAgain(moved, std::nullopt), QStringList{replacing(moved + QStringLiteral("/aula"))})
        << "the sites left behind moved along: they are not offered";
    EXPECT_EQ(list(moved + QStringLiteral("/sala/aula")), list(moved + QStringLiteral("/aula")));
    EXPECT_EQ(list(sala + QStringLiteral("/aula")), first);

    // The users site moved alone: the site is where it was published.
    ASSERT_TRUE(QDir().mkpath(out(QStringLiteral("alone"))));
    shell::CopyFolderContents(aula, out(QStringLiteral("alone")));
    // (The site where it was published before is offered to follow it: a no leaves it.)
    EXPECT_EQ(publishAgain(out(QStringLiteral("alone")), std::nullopt, false).value(1),
              shell::UiText(QStringLiteral("UsuCartafolAnterior")).replace(QStringLiteral("xxx"), QDir::toNativeSeparators(moved + QStringLiteral("/aula"))) +
                  QLatin1Char(' ') + shell::UiText(QStringLiteral("UsuCopiasNonSeguen")).replace(QStringLiteral("xxx"), QDir::toNativeSeparators(moved + QStringLiteral("/sala"))));
    EXPECT_EQ(list(sala + QStringLiteral("/aula")), list(out(QStringLiteral("alone/aula"))));
}

TEST_F(UsersCopiesTest, AUserDroppedIsNamedAndTheChatAsksAgainBeforeItForgetsHerLines)
{
    const auto [aula, sala] = chatOfAClassThatDropsDora();
    const QString losing = shell::UiText(QStringLiteral("UsuCopiasActualizarSen")).replace(QStringLiteral("xxx"), QDir::toNativeSeparators(sala)) +
                           QLatin1Char(' ') + shell::UiText(QStringLiteral("UsuCopiasSenAcceso")).replace(QStringLiteral("xxx"), QStringLiteral("Dora Rei (dora)")) +
                           QLatin1Char(' ') + shell::UiText(QStringLiteral("UsuCopiasEsquecen"));
    // The chat forgets the lines she wrote, so it says so and asks again.
    EXPECT_EQ(publishAgain(out(), true, true),
              (QStringList{replacing(aula), losing,
                           shell::UiText(QStringLiteral("UsuCopiasBorrarDatos")).replace(QStringLiteral("xxx"), QStringLiteral("Dora Rei (dora)"))}));
    EXPECT_EQ(list(sala + QStringLiteral("/aula")), list(aula));
    EXPECT_EQ(servertest::readText(sala + QStringLiteral("/aula/aula_forget.php")).section(QLatin1Char('\t'), 1), QStringLiteral("dora\n"));
    // The copy's login library sets the zone the settings have now, unasked.
    const QString zone = shell::TimeZone;
    shell::TimeZone = QStringLiteral("America/Lima");
    EXPECT_EQ(publishAgain(out(), std::nullopt).size(), 1);
    EXPECT_TRUE(servertest::readText(sala + QStringLiteral("/aula/aula_lib.php")).contains(QStringLiteral("date_default_timezone_set(\"America/Lima\");")));
    shell::TimeZone = zone;
    EXPECT_EQ(servertest::phpLintFailures(sala), QStringList());
}

// A site published again before its stores ran the update's list (no page visited between) goes
// on with it, numbers and all; a site of another users site of the same name, or one published
// afresh, starts with none.
TEST_F(UsersCopiesTest, APublicationOverASiteKeepsTheListOfUsersToForgetOfItsCopy)
{
    const auto [aula, sala] = chatOfAClassThatDropsDora();
    EXPECT_EQ(publishAgain(out(), true, true).size(), 3);
    const QString forget = server::ForgetListFile(sala + QStringLiteral("/aula"), QStringLiteral("aula"));
    const QByteArray pending = testsupport::readFile(forget);
    ASSERT_TRUE(pending.endsWith("\tdora\n")) << pending.toStdString();

    publishChat(aula, out(), QStringLiteral("sala"), true);
    EXPECT_EQ(testsupport::readFile(forget), pending);
    publishChat(aula, out(), QStringLiteral("sala"), true);
    EXPECT_EQ(testsupport::readFile(forget), pending);
    // The next update numbers after it.
    const qint64 last = server::LastForgottenNumber(forget);
    server::ListForgottenUsers(forget, {QStringLiteral("Ana")});
    EXPECT_GT(server::LastForgottenNumber(forget), last);
    EXPECT_TRUE(testsupport::readFile(forget).startsWith(pending));

    // A users site holding a list of its own hands it to no copy.
    ASSERT_TRUE(QFile::copy(forget, server::ForgetListFile(aula, QStringLiteral("aula"))));
    const QString nova = publishChat(aula, out(), QStringLiteral("nova"));
    EXPECT_FALSE(QFileInfo::exists(server::ForgetListFile(nova + QStringLiteral("/aula"), QStringLiteral("aula"))));

    // Another class's users site of the same name behind the chat: its logins are other people.
    m_users.reset();
    addTeacher(QStringLiteral("Outra Mestra"), QStringLiteral("outra"), QStringLiteral("0utra"));
    const QString other = publishUsers(QStringLiteral("aula"), out(QStringLiteral("b")));
    publishChat(other, out(), QStringLiteral("sala"), true);
    EXPECT_TRUE(server::IsUsersSiteFolder(sala + QStringLiteral("/aula")));
    EXPECT_FALSE(QFileInfo::exists(forget));
}

// The teacher answered no to the copies' question, then publishes the chat from its editor: its
// copy takes the users site's list now, and the chat forgets whom the users site dropped or gave
// to someone else in between, once asked (a no leaves the chat as it was). A site published
// after those releases, or published again once it took them, is asked nothing.
TEST_F(UsersCopiesTest, ASiteTakingTheListAfterANoForgetsWhomTheUsersSiteReleasedMeanwhile)
{
    const auto [aula, sala] = chatOfAClassThatDropsDora();
    // Ana's login deleted and listed again before this publication: someone else's now.
    setText(users(), "chivataRetirados", QStringLiteral("dora Ana"));
    for (int row = 1; row < grid("GridUnions").rowCount(); ++row)
        if (grid("GridUnions").cell(2, row) == QLatin1String("Ana"))
            grid("GridUnions").setCell(server::PupilIdentityColumn, row, QString(32, QLatin1Char('a')));
    EXPECT_EQ(publishAgain(out(), false).size(), 2);
    EXPECT_EQ(users().find<QLineEdit>(QStringLiteral("chivataRetirados"))->text(), QString());
    QStringList released;
    for (const server::UsersCopiesRecord::Released &entry : server::ReadUsersCopiesRecord(aula).released)
        released << entry.login;
    EXPECT_EQ(released, (QStringList{QStringLiteral("Ana"), QStringLiteral("dora")}));
    const QString copy = sala + QStringLiteral("/aula");
    const QString forget = server::ForgetListFile(copy, QStringLiteral("aula"));
    const QByteArray held = list(copy);
    ASSERT_TRUE(held.contains("\"dora\""));
    ASSERT_FALSE(QFileInfo::exists(forget));
    // A site published after the releases has nothing to forget.
    const QString nova = publishChat(aula, out(), QStringLiteral("nova"));
    const QString asked = shell::UiText(QStringLiteral("UsuPublicarEsquece")).replace(QStringLiteral("xxx"), QStringLiteral("Ana Díaz (Ana), Dora Rei (dora)"));

    EXPECT_EQ(publishChatAnswering(aula, out(), QStringLiteral("sala"), {false}), QStringList{asked});
    EXPECT_EQ(list(copy), held);
    EXPECT_FALSE(QFileInfo::exists(forget));

    EXPECT_EQ(publishChatAnswering(aula, out(), QStringLiteral("sala"), {true, true}), (QStringList{asked, testsupport::ReplacingQuestion(sala, true)}));
    EXPECT_EQ(list(copy), list(aula));
    QStringList forgotten;
    for (const QString &line : servertest::readText(forget).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
        forgotten << line.section(QLatin1Char('\t'), 1);
    EXPECT_EQ(forgotten, (QStringList{QStringLiteral("Ana"), QStringLiteral("dora")}));
    // Taken, the releases are asked about no more, there or in the site published after them.
    const QByteArray pending = testsupport::readFile(forget);
    EXPECT_EQ(publishChatAnswering(aula, out(), QStringLiteral("sala"), {true}), QStringList{testsupport::ReplacingQuestion(sala, true)});
    EXPECT_EQ(testsupport::readFile(forget), pending);
    EXPECT_EQ(publishChatAnswering(aula, out(), QStringLiteral("nova"), {true}), QStringList{testsupport::ReplacingQuestion(nova, true)});
    EXPECT_FALSE(QFileInfo::exists(server::ForgetListFile(nova + QStringLiteral("/aula"), QStringLiteral("aula"))));
    // Both copies are current then: the next publication asks nothing of them and drops no one.
    EXPECT_EQ(publishAgain(out(), std::nullopt), QStringList{replacing(aula)});
    EXPECT_EQ(testsupport::readFile(forget), pending);
}

// A release the record names of a login the copy holds for the same person the users site lists
// now (a record restored with an earlier class's releases, say) takes nothing from her when her
// site is published again: only a login the lists give to another identity is someone else's.
TEST_F(UsersCopiesTest, ARepublishedSiteKeepsAUserWhomTheCopyListsByTheSameIdentity)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"));
    const QString sala = publishChat(aula, out(), QStringLiteral("sala"));
    server::UsersCopiesRecord record = server::ReadUsersCopiesRecord(aula);
    record.released.append(
        {server::RecordNumberNow(), QStringLiteral("Ana"), QString(32, QLatin1Char('e'))});
    ASSERT_NO_THROW(server::WriteUsersCopiesRecord(aula, record));
    const QString copy = sala + QStringLiteral("/aula");
    const QByteArray held = list(copy);

    EXPECT_EQ(publishChatAnswering(aula, out(), QStringLiteral("sala"), {true}),
              QStringList{testsupport::ReplacingQuestion(sala, true)});
    EXPECT_EQ(list(copy), held);
    EXPECT_FALSE(QFileInfo::exists(server::ForgetListFile(copy, QStringLiteral("aula"))));
}

} // namespace

namespace {

// A list of users to forget written outside the one routine would miss its numbering, and a store
// would forget a login given again twice or never: no other source names such a list. A site's
// publication that writes a users copy replaces the copy's list too, so each one holds the lists
// of the site it replaces (through the page generation's first steps, or itself) for
// RememberUsersCopies to hand on. Likewise a copy's mark of the release its users are of: written
// anywhere else, a copy would forget a login's new holder or keep its old one's data.
TEST(UsersForgetLists, AreWrittenOnlyByTheCopiesUpdate)
{
    QStringList outside;
    QStringList losingLists;
    QHash<QString, QByteArray> folders;
    QStringList writers;
    for (const char *layer : {"formkit", "shell", "project", "pagekit", "activities", "pages",
                              "server", "packages", "webspace", "desktop", "app"}) {
        QDirIterator it(testsupport::sourceFolder() + QLatin1String(layer),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QByteArray text = testsupport::readFile(file);
            folders[QFileInfo(file).path()] += text;
            if (file.endsWith(QLatin1String("/server/frame/users_copies.cpp")) ||
                file.endsWith(QLatin1String("/server/frame/users_copies.h")) ||
                file.endsWith(QLatin1String("/server/frame/server_frame.cpp")))
                continue;
            if (text.contains("\"_forget.php\"") || text.contains("_taken.php"))
                outside << file;
            if (file.endsWith(QLatin1String(".cpp")) && (text.contains("LoginHandOff(") || text.contains("CopyUsersSite(")))
                writers << file;
        }
    }
    EXPECT_EQ(outside, QStringList());
    ASSERT_GE(writers.size(), 10);
    for (const QString &file : writers) {
        const QByteArray &type = folders.value(QFileInfo(file).path());
        if (!type.contains("BeginPageGeneration(") && !type.contains("HoldForgetLists("))
            losingLists << file;
    }
    EXPECT_EQ(losingLists, QStringList());
}

} // namespace
