#pragma once

// The copies of a users site that the program put into the sites it published (every server
// page, package and web space behind a users site, and the class desktop, carries one, so that
// it can be moved to another server alone). A copy must never keep a list of users the teacher
// has changed without the teacher knowing: the users site's folder keeps a record of the sites
// published with a copy of it, and publishing the users site names them and, on yes, brings
// their copies' users up to date: the user list and the login's time zone, and what the users
// it drops stored in the sites goes with them (each store forgets them at its next request).
// The record also numbers every login a publication of the users site released (removed, or
// deleted and listed again for someone else), and each copy says up to which number its users
// are (N_taken.php): a copy that was not brought up to date still holds those logins, and its
// site forgets what they stored whenever it takes the users site's list later, through the
// copies' update or a publication of the site from its own editor.
//
// A copy is known by the site key of its N_para.php: the key of the users site at the time it
// was copied. The record keeps the fingerprints of the keys the site had (a publication of the
// users site draws a new one), so a folder of the same name copied from another users site is
// never taken for a copy of this one.
//
// The record lives in the users site's folder, which a teacher may delete or replace: the project
// keeps a list of its sites and keys as well (UsersCopiesList, written at each publication), and
// each copy names its users site in N_taken.php (its folder from the copy and its absolute path,
// and the project that published it). Publishing the users site into a folder without the record
// finds the copies again through both. The copy's login library reads the same naming before it
// serves anything: a copy restored from a backup forgets, by the record, the logins the users
// site released since its list was taken, unless the teacher declined its update.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace server {

// The record of a users site folder: N + "_copies.php" in it, a PHP file that answers nothing
// when asked for by its address. No copy of the site carries it.
QString UsersCopiesFile(const QString &usersFolder);

// The site key in the N_para.php of a users site or of a copy of one (N the folder's name);
// empty when there is none.
QString UsersSiteKey(const QString &folder);

// The key that names the private data folder of a users site or of a copy of one (its records of
// failed logins and their locks, its browsers' marks, its count of dropped logins): the data key
// of its N_para.php, which every publication keeps, or, for a site published before it had one,
// its site key, which named the folder then; empty when it has neither.
QString UsersDataKey(const QString &folder);
// The name of that folder in the site or copy for a key, as its login library makes it.
QString UsersDataFolderName(const QString &key);

// The private data folder of a users site or copy, held while a publication replaces the folder
// it lies in: its key and its files, by their paths below it.
struct HeldLoginData
{
    QString key;
    QList<std::pair<QString, QByteArray>> files;
};
HeldLoginData HoldLoginData(const QString &folder);
// Writes what was held back into the private data folder its key names in the users site or copy
// at folder; a file that cannot be written throws formkit::Error.
void RestoreLoginData(const QString &folder, const HeldLoginData &held);

struct UsersCopiesRecord
{
    // The project that last published the users site in the folder (its own random identity,
    // kept in the project file); empty for a site published before projects were recorded.
    QString project;
    // The fingerprints of the keys the copies may hold.
    QStringList keys;
    // The sites published with a copy, each by its path from the users folder and its absolute
    // path (a site moved together with the users site is found by the first).
    struct Site
    {
        QString relative;
        QString absolute;
    };
    QList<Site> sites;
    // The logins the users site released, each under the number of the publication that did and
    // with the identity of the user who held it (empty where the list it replaced had none).
    struct Released
    {
        qint64 number = 0;
        QString login;
        QString identity;
    };
    QList<Released> released;
    // The copies whose update the teacher declined, each by the token of its N_taken.php, with the
    // release it was left at: up to that release such a copy keeps whom it lists.
    struct Declined
    {
        qint64 number = 0;
        QString copy;
    };
    QList<Declined> declined;
};
UsersCopiesRecord ReadUsersCopiesRecord(const QString &usersFolder);
// The folder of a site of the record of usersFolder, found as the copies are (by its path from the
// users folder first); empty when it is no longer there.
QString UsersCopySiteFolder(const QString &usersFolder, const UsersCopiesRecord::Site &site);
// Writes the record; throws formkit::Error when it cannot be written (a full disk said so).
void WriteUsersCopiesRecord(const QString &usersFolder, const UsersCopiesRecord &record);
// The record taken before a publication of the users site replaces its folder, as the publication
// leaves it: with the fingerprint of the new site key among the known ones and project as the one
// that published, the logins this publication released (their numbers aside) numbered after every
// earlier release (those the record of the folder the project published to before holds come
// along, since that folder's copies may follow this one). Nothing is written.
UsersCopiesRecord KeptUsersCopiesRecord(const QString &usersFolder, UsersCopiesRecord record, const QString &siteKey,
                                        const QString &project,
                                        const QList<UsersCopiesRecord::Released> &released = {},
                                        const QString &earlier = {});

// The record of the users site at usersFolder as the line of text its project keeps of it: the
// folder, the sites and the fingerprints of the keys their copies may hold.
QString UsersCopiesList(const QString &usersFolder);
// Before a publication of the users site of project into usersFolder, the project published to
// last: what the record lacks of the list the project kept (UsersCopiesList) goes into it. A site
// of the list comes back only when it holds a copy with one of the list's keys that names no
// other project and no other users folder, and with the keys such copies hold; a list from
// another folder, or one that cannot be read, adds nothing.
void TakeUsersCopiesList(UsersCopiesRecord &record, const QString &list, const QString &usersFolder,
                         const QString &project);

// Copies the users site into destination + "/" + its name, as shell::CopyFolderContents does but
// with the modes of the site it goes into (read-only users files make no read-only copy), without
// its record and without a list of users to forget (a copy's list is its own: only the
// copy it replaces hands one on, through RememberUsersCopies, and its private data folder too);
// the copy's users are those of the record's last release.
void CopyUsersSite(const QString &usersFolder, const QString &destination);

// The copies in a site, taken before a publication replaces the site: each by its folder
// relative to the site and the fingerprint of the key it holds, with its list of users to forget
// (the stores the publication keeps remember numbers of it, so the copy of the new site must go
// on with it), the release of the users site its users are of, and the logins it lets in.
struct HeldForgetList
{
    QString copy;
    QString key;
    // Empty when the copy keeps none.
    QByteArray list;
    qint64 taken = 0;
    // The logins the copy let in that the new site's copy forgets: what the copy's update would
    // drop, as it stood before the site was replaced.
    QStringList forgotten;
    // Its private data folder, which the copy of the new site goes on with under the same key.
    HeldLoginData loginData;
};
using HeldForgetLists = QList<HeldForgetList>;
// Before a publication replaces site behind the users site at usersFolder: the copies it holds
// (none for a missing folder). When the new site will forget what users stored there because
// the users site dropped or released their logins since its copy took the list, the teacher is
// asked first (keeping is the default): nothing on no.
std::optional<HeldForgetLists> HoldForgetLists(const QString &site, const QString &usersFolder);
// Whether the users site at usersFolder knows the users copy at copy as one of its own (its record
// holds the copy's key): HoldForgetLists then asks about the users the copy's site loses.
bool KnowsUsersCopy(const QString &copy, const QString &usersFolder);

// After a publication of site (its final folder) behind the users site at usersFolder: each list
// held from the site it replaced goes back, numbers and all, into the copy at the same place
// when that copy is of the same users site as the one it replaces (a key the users site knows),
// and so do its private data folder and the key that names it (so that no lock or mark is lost),
// followed by the logins held to forget with it (those its update would drop; a copy of another
// kind is updated its own way); a copy of another users site starts
// without one, its logins being other people. Then, when the site holds a copy, the site goes
// into the record. Nothing happens for an empty or unusable users folder; a list or a record
// that cannot be written throws formkit::Error.
void RememberUsersCopies(const QString &site, const QString &usersFolder, const HeldForgetLists &held);

// Where the owners record of the users site or copy at folder (whose data its login library holds
// for each login, in its private data folder) is lost (missing while the folder is there, empty,
// not a record, unreadable), the site refuses every login it cannot tell the owner of: the
// publication that writes the folder's list settles it, recording the identities of that list,
// since the publication names its removals itself. A record that reads is left to the site; a
// list that is not whole settles nothing.
void SettleOwnersRecord(const QString &folder);

// A copy found in a site of the record.
struct UsersCopy
{
    QString site;
    QString folder;
};
// The copies in the sites of the record of usersFolder; a site no longer there, or holding no
// copy any more, leaves the record, and so does a key no copy holds (but the site's own).
QList<UsersCopy> FoundUsersCopies(const QString &usersFolder);

// The numbered list of users to forget that a copy (or the site that turned its copy into
// something else) keeps in folder: <usersName>_forget.php, a PHP file that stops at once, then
// a line "number<TAB>login" each.
QString ForgetListFile(const QString &folder, const QString &usersName);
// Adds logins to the list at path, all under one number: the update's time, after every earlier
// one's. Each store remembers the last number it forgot, so a login is forgotten there once, and a
// copy published afresh over a kept store starts a new list after it. Nothing happens for no
// logins; a list that cannot be written throws formkit::Error.
void ListForgottenUsers(const QString &path, const QStringList &logins);
// The last number of the list at path; 0 when it holds none.
qint64 LastForgottenNumber(const QString &path);

// A site that turned its copy into something else (the class desktop keeps its users in a
// database) tells how to bring it up to date: whether a copy is of its kind, how to update it
// from the users site at usersFolder (throwing formkit::Error when it cannot be written), and
// the key of a sentence the question adds when a copy of its kind is among those named (what the
// update removes there), or none.
struct UsersCopyKind
{
    std::function<bool(const QString &copy)> owns;
    // givenAgain: the logins it lets in that the users site deleted and lists again, now for
    // someone else; the copy forgets what they stored before the new holders log in.
    std::function<void(const QString &copy, const QString &usersFolder,
                       const QStringList &givenAgain)>
        update;
    QString questionKey;
    // The logins a copy of its kind lets in now; none when it cannot tell.
    std::function<QStringList(const QString &copy)> logins;
    // The full names a copy of its kind gives the logins it lets in, by login; none when it
    // cannot tell.
    std::function<QHash<QString, QString>(const QString &copy)> names;
    // The identities a copy of its kind gives the logins it lets in, by login (a login whose
    // identity the users site lists under another login is the same user, her login changed);
    // none when it cannot tell.
    std::function<QHash<QString, QString>(const QString &copy)> identities;
};
void AddUsersCopyKind(UsersCopyKind kind);

// The people a question before their data goes names, as the teacher knows them: each by her full
// name in names and her login, "Ana Diaz (Ana)"; by the login alone where names has none.
QString PeopleText(const QStringList &logins, const QHash<QString, QString> &names);

// Brings every copy's users up to date with the users site at usersFolder: a copy's user list is
// replaced by the site's (the users it drops listed for its stores to forget), a copy of another
// kind is updated its own way (told of the logins given again it lets in), and the copy's login
// library takes the time zone of the site's; nothing else of the sites changes. A login whose
// identity in the copy's list is another than the users site gives it is dropped and added anew
// (its holder's data goes), one of the same identity stays whatever the record released; where a
// list has no identity for it, a login the users site released since the copy took its list is
// dropped and added anew. The copies that could not be written, by their folders.
QStringList UpdateUsersCopies(const QList<UsersCopy> &copies, const QString &usersFolder);

// The users site as its publication will leave it, before anything of it is written: the list it
// will hold, its record (with this publication's releases) and its login library. Every question
// of the publication is asked of it, so that nothing a pupil meets changes before the teacher's
// last answer: the copies read the users site's list and record before they serve.
struct UsersSiteToBe
{
    QString folder;
    QString siteKey;
    QByteArray list;
    UsersCopiesRecord record;
    QString library;
};

// What the teacher answered about the copies, done once the users site is written.
struct UsersCopiesAnswers
{
    // The copies to bring up to date from the users site.
    QList<UsersCopy> update;
    // The folder the project published to before, and the sites that follow the new one from it
    // (they leave its record).
    QString earlier;
    QStringList moved;
};

// Asked before a publication of the users site of project writes it as site says. First, the sites
// whose copies do not let in just the users of site's list (another list, time zone, or a login
// dropped or given to someone else that still logs in): where bringing them up to date takes
// nothing from anyone (users added, names, courses, passwords or the time zone changed) nothing
// is asked; else they are named in one question (no by default), with the people, by name and
// login, who will no longer log in to them and those whose login went to someone else, who starts
// empty there; on yes (and a second yes when a site deletes what those people stored) they are to
// be brought up to date, and a no to the second says that nothing will be. A no records them in
// site's record as declined. Then, when the project published to earlier (another folder), the
// sites published with a copy of that one are named as not following the new one and offered to;
// on yes they go into site's record. The copies that could not be found leave site's record.
UsersCopiesAnswers AskAboutUsersCopies(UsersSiteToBe &site, const QString &earlier, const QString &project);

// Once the users site at usersFolder is written as asked: the copies the teacher said yes to are
// brought up to date (a failure is said), and the sites that moved leave the earlier folder's
// record.
void ApplyUsersCopiesAnswers(const QString &usersFolder, const UsersCopiesAnswers &answers);

} // namespace server
