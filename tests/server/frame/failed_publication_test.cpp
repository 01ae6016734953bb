// A publication of a server site either completes or leaves the site it replaces serving: a folder
// it cannot write is said before anything is touched, a write that fails later puts the old site
// back, and what the site's data depends on (its keys, its data folders' names) is the same at the
// next publication. The users site it copies takes the modes of the site it goes into.

#include "../usuarios/users_fixture.h"
#include "formkit/guard.h"
#include "server/frame/server_frame.h"
#include "server/frame/users_copies.h"
#include "shell/activity_types.h"
#include "shell/file_writes.h"
#include "shell/language.h"
#include "support/modes_bound.h"
#include "support/node_run.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <cstdlib>
#include <set>

using testsupport::Ask;
using testsupport::DialogScript;

namespace {

constexpr QFileDevice::Permissions Modes =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

class FailedPublicationTest : public servertest::ServerFixture
{
protected:
    // The class's users site, published as out("aula").
    QString classSite()
    {
        fillClass();
        return publishUsers(QStringLiteral("aula"));
    }

    // What a publication said: its errors and its questions.
    struct Said
    {
        QStringList errors;
        QStringList questions;
    };
    // A page of type code behind usersSite published as out("pub")/name with the page title given
    // (over the one there, the question answered yes unless refused before it is asked); what the
    // program said.
    Said publishPage(const char *code, const QString &usersSite, const QString &name,
                     bool refused = false, const QString &title = QStringLiteral("Clase"))
    {
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(code));
        EXPECT_TRUE(type) << code;
        std::unique_ptr<formkit::Form> editor(shell::OperationsOf(*type).createEditor());
        editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))
            ->setText(usersSite);
        const QString into = testsupport::ExistingFolder(out(QStringLiteral("pub")));
        if (auto *folder = editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar")))
            folder->setText(into);
        else
            setText(*editor, "DirectorioGardar", into);
        setText(*editor, "Iniciais", name);
        // The sites without a page title (the sticky notes' wall, the class desktop) are the same
        // site whatever the title asked.
        if (editor->find<QLineEdit>(QStringLiteral("Tit_paxinas")))
            setText(*editor, "Tit_paxinas", title);
        DialogScript script;
        if (!refused && QFileInfo(into + QLatin1Char('/') + name).isDir())
            script->answerConfirm(true);
        // As the publishing command runs it: a failure is shown, and stops it.
        formkit::guarded([&] {
            shell::OperationsOf(*type).generatePages(*editor, shell::PublishMode::Folder, false);
        });
        return {script->texts(Ask::Error), script->texts(Ask::Confirm)};
    }

    // Every file of the published folder (the sites and whatever a publication left beside
    // them) with its bytes.
    QMap<QString, QByteArray> published() const
    {
        return testsupport::fileBytesBelow(out(QStringLiteral("pub")));
    }
    // The files of the published folder that differ from before (changed, added or gone).
    QStringList changedSince(const QMap<QString, QByteArray> &before) const
    {
        const QMap<QString, QByteArray> now = published();
        QStringList changed;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (now.value(it.key()) != it.value() || !now.contains(it.key()))
                changed << it.key();
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (!before.contains(it.key()))
                changed << it.key();
        return changed;
    }
};

// The server sites that keep what their users store, in a data folder of their own.
const char *const TypesThatKeepData[] = {"XARQUIVOS", "COMENTARIOS", "TIMELINE", "GRAVADORA"};

TEST_F(FailedPublicationTest, AFailedPublicationLeavesThePreviousSiteAndItsKeysInPlace)
{
    const QString aula = classSite();
    const QString record = server::UsersCopiesFile(aula);
    for (const char *code : TypesThatKeepData) {
        const QString name = QString::fromLatin1(code).toLower();
        const QString site = out(QStringLiteral("pub/")) + name + QLatin1Char('/');
        ASSERT_EQ(publishPage(code, aula, name).errors, QStringList()) << code;
        const QStringList data = QDir(site + QStringLiteral("plexonWorkFiles"))
                                     .entryList({name + QStringLiteral("_*")}, QDir::Dirs);
        ASSERT_EQ(data.size(), 1) << code;
        ASSERT_TRUE(testsupport::writeFile(site + QStringLiteral("plexonWorkFiles/") +
                                               data.first() + QStringLiteral("/stored.xml"),
                                           "<ana/>"));
        const QMap<QString, QByteArray> before = published();

        // The users site's folder cannot be written: said by its name before anything goes.
        {
            ASSERT_TRUE(QFile::setPermissions(
                aula, QFileInfo(aula).permissions() &
                          ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                            QFileDevice::WriteGroup | QFileDevice::WriteOther)));
            const testsupport::ModesBound bound;
            const Said said = publishPage(code, aula, name, true, QStringLiteral("Outra"));
            QFile::setPermissions(aula, QFileInfo(aula).permissions() | QFileDevice::WriteOwner);
            if (!bound.held())
                GTEST_SKIP() << "root's capability to write over the modes cannot be dropped here";
            EXPECT_EQ(said.errors,
                      QStringList{shell::UiText(QStringLiteral("ServCartafolNonGravable")) +
                                  QLatin1Char('\n') + aula})
                << code;
            EXPECT_EQ(said.questions, QStringList()) << code;
            EXPECT_EQ(changedSince(before), QStringList()) << code;
        }
        // A write that fails once the new site is written (the record of copies, where a folder
        // stands in its way) puts the old site back, and what the users stored with it.
        {
            const QString held = out(QStringLiteral("record"));
            ASSERT_TRUE(QFile::rename(record, held));
            ASSERT_TRUE(QDir().mkdir(record));
            const QStringList errors =
                publishPage(code, aula, name, false, QStringLiteral("Outra")).errors;
            ASSERT_TRUE(QDir().rmdir(record));
            ASSERT_TRUE(QFile::rename(held, record));
            EXPECT_EQ(errors, QStringList{shell::UiText(QStringLiteral("MErroGravar")) +
                                          QLatin1Char(' ') + record})
                << code;
            EXPECT_EQ(changedSince(before), QStringList()) << code;
        }
        // Once it can, the publication draws nothing new: the same site, byte for byte.
        EXPECT_EQ(publishPage(code, aula, name).errors, QStringList()) << code;
        EXPECT_EQ(changedSince(before), QStringList()) << code;
    }
}

// Every server site a teacher publishes behind a users site.
const char *const ServerSiteTypes[] = {"XARQUIVOS", "COMENTARIOS", "TIMELINE", "GRAVADORA", "CHAT", "MESSENGER",
                                       "POLAROID2", "POSTER", "STICKY", "FORMULARIO", "DESKTOP"};

// Every folder below folder, hidden ones included, relative to it.
QStringList foldersBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// A disk that fills at any one file of a publication, each in turn: over a site, the site and its
// users' data folders are as before, to the byte (the rules of the folders the pupils' files are
// served from included), and the message says the disk is full, naming the folder. A new site
// leaves nothing behind.
TEST_F(FailedPublicationTest, ADiskFullAtAnyFileLeavesEveryFileAsItWas)
{
    const QString aula = classSite();
    const QString diskFull = shell::UiText(QStringLiteral("MDiscoCheo")) + QLatin1Char('\n');
    for (const char *code : ServerSiteTypes) {
        const QString name = QString::fromLatin1(code).toLower();
        const QString site = out(QStringLiteral("pub/")) + name + QLatin1Char('/');
        ASSERT_EQ(publishPage(code, aula, name).errors, QStringList()) << code;
        // Something a pupil stored in each of its data folders.
        const QStringList data = server::WorkDataFolders(site);
        ASSERT_FALSE(data.isEmpty()) << code;
        for (const QString &folder : data)
            ASSERT_TRUE(testsupport::writeFile(site + folder + QStringLiteral("/stored.xml"), "<ana/>"));
        const QMap<QString, QByteArray> before = published();
        const QStringList foldersBefore = foldersBelow(out(QStringLiteral("pub")));
        const QMap<QString, QByteArray> usersBefore = testsupport::fileBytesBelow(aula);
        for (const QString &into : {name, name + QStringLiteral("_new")}) {
            int files = 0;
            for (int nth = 1;; ++nth) {
                Said said;
                bool reached = false;
                {
                    const shell::FullDiskAtWrite full(nth);
                    said = publishPage(code, aula, into, false, QStringLiteral("Outra"));
                    reached = full.reached();
                }
                if (!reached) {
                    files = nth - 1;
                    break;
                }
                ASSERT_EQ(said.errors.size(), 1) << code << " " << nth;
                EXPECT_TRUE(said.errors.first().startsWith(diskFull))
                    << code << " " << nth << " " << said.errors.first().toStdString();
                const QString folder = said.errors.first().mid(diskFull.size());
                EXPECT_TRUE(folder.startsWith(QDir::toNativeSeparators(QDir::cleanPath(out(QStringLiteral("pub"))))) ||
                            folder.startsWith(QDir::toNativeSeparators(aula)))
                    << folder.toStdString();
                ASSERT_EQ(changedSince(before), QStringList()) << code << " " << nth;
                ASSERT_EQ(foldersBelow(out(QStringLiteral("pub"))), foldersBefore) << code << " " << nth;
                ASSERT_EQ(testsupport::fileBytesBelow(aula), usersBefore) << code << " " << nth;
            }
            EXPECT_GT(files, 10) << code;
            // The publication the disk let through is the one the site had: the same pages and data.
            if (into == name) {
                EXPECT_EQ(publishPage(code, aula, name).errors, QStringList()) << code;
                EXPECT_EQ(changedSince(before), QStringList()) << code;
            }
        }
    }
}

// A publication killed at any file (the program ends there, nothing of it undone): while it was
// on its way no part of a file lay in a folder a server serves, and the next publication over
// the site finishes what it left, so that the site it writes is the one a publication over the
// site before would have written, byte for byte, what the pupils stored included, and nothing
// is left beside it.
TEST_F(FailedPublicationTest, APublicationKilledAtAnyFileIsFinishedByTheNext)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const QString aula = classSite();
    const QString pub = QDir::cleanPath(out(QStringLiteral("pub")));
    const QString heldAt = out(QStringLiteral("held"));
    for (const char *code : {"XARQUIVOS", "COMENTARIOS"}) {
        const QString name = QString::fromLatin1(code).toLower();
        const QString site = pub + QLatin1Char('/') + name + QLatin1Char('/');
        ASSERT_EQ(publishPage(code, aula, name).errors, QStringList()) << code;
        for (const QString &folder : server::WorkDataFolders(site))
            ASSERT_TRUE(testsupport::writeFile(site + folder + QStringLiteral("/stored.xml"), "<ana/>"));
        const QMap<QString, QByteArray> before = published();
        const QStringList entriesBefore = QDir(pub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The files a publication over the site renames into place, in order.
        QStringList renamed;
        {
            const shell::HeldAtRename counted([&renamed](const QString &, const QString &to) { renamed << to; });
            ASSERT_EQ(publishPage(code, aula, name).errors, QStringList()) << code;
        }
        ASSERT_GT(renamed.size(), 10) << code;
        std::set<int> killedAt{1, int(renamed.size()) / 2, int(renamed.size())};
        for (int i = 0; i < renamed.size(); ++i)
            if (renamed[i].endsWith(QStringLiteral("/php/cfg.php")))
                killedAt.insert(i + 1);
        for (const int nth : killedAt) {
            const std::string at = std::to_string(nth) + " " + renamed[nth - 1].toStdString();
            EXPECT_EXIT(
                {
                    int n = 0;
                    const shell::HeldAtRename kill([&](const QString &part, const QString &) {
                        if (++n != nth)
                            return;
                        testsupport::writeFile(heldAt, part.toUtf8());
                        std::_Exit(0);
                    });
                    publishPage(code, aula, name, false, QStringLiteral("Outra"));
                    std::_Exit(1);
                },
                ::testing::ExitedWithCode(0), "")
                << code << " " << at;
            const QString part = QString::fromUtf8(testsupport::readFile(heldAt));
            ASSERT_TRUE(QFileInfo(part).isFile()) << code << " " << at;
            EXPECT_FALSE(part.startsWith(pub + QLatin1Char('/'))) << code << " " << at << " " << part.toStdString();
            for (const QString &file : published().keys())
                EXPECT_FALSE(shell::IsLeftPart(QFileInfo(file).fileName())) << code << " " << at << " " << file.toStdString();

            EXPECT_EQ(publishPage(code, aula, name).errors, QStringList()) << code << " " << at;
            EXPECT_EQ(changedSince(before), QStringList()) << code << " " << at;
            EXPECT_EQ(QDir(pub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entriesBefore)
                << code << " " << at;
            EXPECT_FALSE(QFileInfo::exists(part)) << code << " " << at;
        }
    }
}

// A program killed while it deleted the site a publication replaced leaves that site renamed as
// done with: the next publication deletes what is left of it and takes nothing back from it (an
// old data folder the teacher agreed to drop stays dropped).
TEST_F(FailedPublicationTest, WhatIsLeftOfAReplacedSiteBeingDeletedGoesAtTheNextPublication)
{
    const QString aula = classSite();
    const QString pub = QDir::cleanPath(out(QStringLiteral("pub")));
    const QString site = pub + QStringLiteral("/troca/");
    ASSERT_EQ(publishPage("XARQUIVOS", aula, QStringLiteral("troca")).errors, QStringList());
    const QStringList dataBefore = server::WorkDataFolders(site);
    const QStringList entriesBefore = QDir(pub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString left = pub + QStringLiteral("/.troca-0123456789abcdef.done/");
    const QString dropped = QStringLiteral("troca_") + QString(32, QLatin1Char('c'));
    ASSERT_TRUE(testsupport::writeFile(left + QStringLiteral("plexonWorkFiles/") + dropped + QStringLiteral("/stored.xml"), "<old/>"));
    ASSERT_TRUE(testsupport::writeFile(left + QStringLiteral("vella.html"), "old page"));

    ASSERT_EQ(publishPage("XARQUIVOS", aula, QStringLiteral("troca")).errors, QStringList());
    EXPECT_EQ(QDir(pub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entriesBefore);
    EXPECT_EQ(server::WorkDataFolders(site), dataBefore);
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("vella.html")));
}

// What PHP's built-in server (as the program's preview runs it), Apache and nginx (with the
// README's block) answer for paths of folder as it stands: by server, each path's status. A
// server that cannot run here is left out.
QMap<QString, QMap<QString, int>> answersOf(const QString &folder, const QStringList &paths,
                                            QString *apacheListing = nullptr)
{
    QTemporaryDir dir;
    const QString result = dir.filePath(QStringLiteral("answers.json"));
    const testsupport::NodeRun run = testsupport::RunNode(
        QStringList{testsupport::sourceFolder() + QStringLiteral("tests/web/server/answers_by_server.mjs"), folder,
                    result} +
        paths);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject answers = QJsonDocument::fromJson(testsupport::readFile(result)).object();
    if (apacheListing)
        *apacheListing = answers[QStringLiteral("listings")][QStringLiteral("apache")].toString();
    QMap<QString, QMap<QString, int>> found;
    for (const QString &server : answers.keys())
        if (server != QLatin1String("missing") && server != QLatin1String("listings"))
            for (const QString &path : answers[server].toObject().keys())
                found[server][path] = answers[server][path].toInt();
    return found;
}

// The paths below (relative to the served folder) that any server answers with other than a
// refusal or not-found, "server path status" each.
QStringList servedOf(const QMap<QString, QMap<QString, int>> &answers, const QStringList &paths)
{
    QStringList served;
    for (auto server = answers.cbegin(); server != answers.cend(); ++server)
        for (const QString &path : paths)
            if (const int status = server->value(path); status != 403 && status != 404)
                served << server.key() + QLatin1Char(' ') + path + QLatin1Char(' ') + QString::number(status);
    return served;
}

// Nothing kept beside the sites is served by a server they run on: a teacher's projects in the
// class folder and in a site (and the part of one being saved), nor a site a publication sets
// aside, while the publication is held at a file and once it is killed there. A still file beside
// them shows that each server serves the folder.
TEST_F(FailedPublicationTest, NothingKeptBesideTheSitesIsServed)
{
    if (!testsupport::HasNode())
        GTEST_SKIP() << "no node";
    GTEST_FLAG_SET(death_test_style, "fast");
    const QString aula = classSite();
    const QString pub = QDir::cleanPath(out(QStringLiteral("pub")));
    ASSERT_EQ(publishPage("XARQUIVOS", aula, QStringLiteral("troca")).errors, QStringList());
    const QStringList projects{QStringLiteral("/aula.plx"), QStringLiteral("/.aula.plx.Xb3kQz"),
                               QStringLiteral("/troca/copia.PLX")};
    for (const QString &project : projects)
        ASSERT_TRUE(testsupport::writeFile(pub + project, "parametros.cfg: every password"));
    // What a write the server's PHP began and never finished leaves beside the file: a month's
    // login log, in the site's copy of the users site.
    const QString partLeft = QStringLiteral("/troca/aula/slog_202701_log.php.0123456789ab.part");
    ASSERT_TRUE(testsupport::writeFile(pub + partLeft, "<?php exit; ?>\n2027-01-02 10:00:00: carla"));
    ASSERT_TRUE(testsupport::writeFile(pub + QStringLiteral("/visible.txt"), "served"));

    // The set-aside site's pages (its own and its copy of the users site's login) and the copies
    // of the pupils' files kept to put back, once it is there; empty before.
    const auto asidePages = [&pub] {
        const QStringList asides =
            QDir(pub).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                .filter(QRegularExpression(QStringLiteral("^\\.troca-[0-9a-f]{16}$")));
        if (asides.size() != 1)
            return QStringList();
        const QString aside = QLatin1Char('/') + asides.first();
        QStringList pages{aside + QStringLiteral("/index.php"), aside + QStringLiteral("/aula/index.php"),
                          aside + QStringLiteral("/")};
        for (const QString &kept : QDir(pub + aside + QStringLiteral(".kept")).entryList(QDir::Files))
            pages << aside + QStringLiteral(".kept/") + kept;
        return pages;
    };
    const auto check = [&](const QStringList &refused, const char *when) {
        for (const QString &path : refused)
            ASSERT_TRUE(QFileInfo::exists(pub + path)) << when << " " << path.toStdString();
        QString listing;
        const auto answers = answersOf(pub, refused + QStringList{QStringLiteral("/visible.txt")}, &listing);
        ASSERT_TRUE(answers.contains(QStringLiteral("php"))) << when;
        for (auto server = answers.cbegin(); server != answers.cend(); ++server)
            EXPECT_EQ(server->value(QStringLiteral("/visible.txt")), 200) << when << " " << server.key().toStdString();
        EXPECT_EQ(servedOf(answers, refused), QStringList()) << when;
        // Apache lists the class folder, but nothing it refuses.
        if (answers.contains(QStringLiteral("apache"))) {
            EXPECT_TRUE(listing.contains(QStringLiteral("href=\"visible.txt\""))) << when;
            for (const char *name : {"href=\"aula.plx", "href=\".aula.plx", "href=\".troca-"})
                EXPECT_FALSE(listing.contains(QLatin1String(name))) << when << " " << name;
        }
    };
    check(projects + QStringList{partLeft}, "published");
    // The project kept in the site goes with the site it is in; those in the class folder stay.
    const QStringList besideSites = projects.mid(0, 2);

    // Held at the first file written once the site is aside; the publication then completes.
    int renames = 0;
    {
        bool checked = false;
        const shell::HeldAtRename hold([&](const QString &, const QString &) {
            ++renames;
            if (const QStringList aside = asidePages(); !checked && !aside.isEmpty()) {
                checked = true;
                check(besideSites + aside, "held");
            }
        });
        ASSERT_EQ(publishPage("XARQUIVOS", aula, QStringLiteral("troca"), false, QStringLiteral("Outra")).errors,
                  QStringList());
        ASSERT_TRUE(checked);
    }
    // Killed halfway: what it leaves is refused until the next publication takes it away.
    EXPECT_EXIT(
        {
            int n = 0;
            const shell::HeldAtRename kill([&](const QString &, const QString &) {
                if (++n == renames / 2)
                    std::_Exit(0);
            });
            publishPage("XARQUIVOS", aula, QStringLiteral("troca"));
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
    // The site aside, and the copies of what the publication had replaced in the kept folders.
    const QStringList left = asidePages();
    ASSERT_GT(left.size(), 3);
    check(besideSites + left, "killed");
    ASSERT_EQ(publishPage("XARQUIVOS", aula, QStringLiteral("troca")).errors, QStringList());
    EXPECT_EQ(asidePages(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(pub + QStringLiteral("/troca/.htaccess")));
}

// The class folder's rules: the program's stand between its marker lines and are brought up to
// date there at each publication; what the host wrote around them stays, and a file of the
// host's own, without the markers, is left as it is.
TEST_F(FailedPublicationTest, TheClassFolderKeepsTheHostsRulesBesideOurs)
{
    const QString aula = classSite();
    const QString rules = QDir::cleanPath(out(QStringLiteral("pub"))) + QStringLiteral("/.htaccess");
    const QByteArray ours("# BEGIN Plexon: the projects kept beside the sites are never served\n"
                          "<FilesMatch \"(?i)(\\.plx(\\.|$)|\\.part$)\">\nRequire all denied\n</FilesMatch>\n"
                          "# END Plexon\n");
    const QByteArray unmarked("# Plexon: the projects kept beside the sites are never served\n"
                              "<FilesMatch \"(?i)\\.plx(\\.|$)\">\nRequire all denied\n</FilesMatch>\n");
    const QByteArray stale("# BEGIN Plexon: the projects kept beside the sites are never served\n"
                           "<Files \"aula.plx\">\nRequire all denied\n</Files>\n# END Plexon\n");
    const struct
    {
        const char *label;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"none", QByteArray(), ours},
        {"ours as written before the markers", unmarked, ours},
        {"that form with the host's line after it", unmarked + "Options -Indexes\n", ours + "Options -Indexes\n"},
        {"a stale block between the host's lines", "Options -Indexes\r\n" + stale + "AddDefaultCharset UTF-8",
         "Options -Indexes\r\n" + ours + "AddDefaultCharset UTF-8\n"},
        {"the host's own", "Options -Indexes\n", "Options -Indexes\n"},
        {"the host's own, the end marker cut", "Options -Indexes\n" + stale.left(stale.size() - 13),
         "Options -Indexes\n" + stale.left(stale.size() - 13)},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.label);
        QFile::remove(rules);
        if (!each.before.isEmpty())
            ASSERT_TRUE(testsupport::writeFile(rules, each.before));
        ASSERT_EQ(publishPage("XARQUIVOS", aula, QStringLiteral("troca")).errors, QStringList());
        EXPECT_EQ(testsupport::readFile(rules), each.after);
    }
}

// A users site whose files are read-only (copied from a disc, unpacked so) gives a copy whose
// files have the modes of the site's own: this publication and the next write into it.
TEST_F(FailedPublicationTest, ACopyOfReadOnlyUsersFilesTakesTheModesOfTheSite)
{
    const QString aula = classSite();
    const QString record = QFileInfo(server::UsersCopiesFile(aula)).fileName();
    for (const QString &file : servertest::filesBelow(aula))
        if (file != record)
            ASSERT_TRUE(QFile::setPermissions(aula + QLatin1Char('/') + file,
                                              QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ReadOther));
    const QString site = out(QStringLiteral("pub/troca/"));
    for (int publication = 0; publication < 2; ++publication) {
        const testsupport::ModesBound bound;
        EXPECT_EQ(publishPage("XARQUIVOS", aula, QStringLiteral("troca")).errors, QStringList());
        const QFileDevice::Permissions own =
            QFileInfo(site + QStringLiteral("index.php")).permissions() & Modes;
        ASSERT_TRUE(own & QFileDevice::WriteOwner);
        const QStringList copied = servertest::filesBelow(site + QStringLiteral("aula"));
        ASSERT_TRUE(copied.contains(QStringLiteral("aula_slogin.php")));
        for (const QString &file : copied)
            EXPECT_EQ(QFileInfo(site + QStringLiteral("aula/") + file).permissions() & Modes, own)
                << publication << " " << file.toStdString();
    }
}

} // namespace
