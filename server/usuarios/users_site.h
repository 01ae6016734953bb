#pragma once

// The users site: the small PHP site that holds the users of the server pages
// (one admin, the teachers, the pupils) and logs them in. These routines
// write it from the users site editor's components, found by name.
//
// Files of a users folder {I} (the initials): index.php, {I}_para.php (login
// texts, companion file names, the site key that binds sessions to this site
// and the key that names its private data folder), {I}.php (the user list, six lines per user, passwords as
// password_hash hashes, then the role and the identity of each user on lines of their own),
// {I}_slogin.php (login page), {I}_lib.php (login
// library), css/plexonLogin.css, css/fonts/, the background picture and
// license.txt.

#include "shell/publish_mode.h"

#include <QString>
#include <optional>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server {

// One entry of the user list.
struct UserEntry
{
    QString login;
    QString password;
    QString name;
    QString course;
    QString group;
    QString type; // "admin", "profe", or the pupil's teacher's full name
    QString role; // "admin", "profe" or "alu", whatever the names are
    // Who the user is, whatever her login: drawn when the teacher adds her, so that a login given
    // to someone new is another person to every site. Empty in lists written before users had one.
    QString identity;
};

// True for a name that the pages would take for a role ("admin", "profe",
// in any case): no teacher may be called so, since a pupil's type is the
// name of the pupil's teacher.
bool IsRoleName(const QString &name);

// The entries the user list holds, in order: the admin (when Edit2 is set),
// the teachers of GridProfes and the pupils of GridAlumnos with a login name.
QList<UserEntry> UserEntries(const formkit::Form &form);

// Where the editor keeps each user's identity: a hidden column of the teachers' grid and of the
// pupils' records, and a hidden field for the coordinator.
inline constexpr int TeacherIdentityColumn = 4;
inline constexpr int PupilIdentityColumn = 7;
inline constexpr char CoordinatorIdentityField[] = "chivataIdentidade";

// Gives every user of the editor without an identity one: the identity published gives her login
// (the list of the users site the project publishes over), or else one made from what the project
// file holds (never drawn: she is no user the teacher added). A project saved before users had
// identities gains them so, the same ones at every opening and on every computer.
void GiveUserIdentities(formkit::Form &form, const QList<UserEntry> &published);

// A bcrypt hash in PHP's password_hash format ("$2y$10$..."); empty when the
// system's crypt library is not available (the site is then not generated).
QString PasswordHash(const QString &password);

// The routine that hashes the passwords of a generated site; tests put one
// in place that fails. Returns the one it replaces.
using PasswordHasher = QString (*)(const QString &);
PasswordHasher SetPasswordHasher(PasswordHasher hasher);

// True when a login name holds only the characters the login form keeps
// (ASCII letters, digits, "_", ".", "@", "-") and at most 32.
bool IsLoginText(const QString &text);

// The fewest characters of a password. Any character counts, and the site
// checks a password as typed.
inline constexpr int MinPasswordLength = 4;
// The most characters of a login name (the sites and the class desktop keep
// 32) and of a password (the sites check any length; the class desktop's
// rules ask for a least one, never a most below this). The editor takes
// longer text as typed and says which rule it breaks.
inline constexpr int MaxLoginLength = 32;
inline constexpr int MaxPasswordLength = 64;

// The initials as file names use them.
QString SiteInitials(const formkit::Form &form);

// The writers; folder ends with "/". dataKey names the site's private data folder (its lock
// records, browser marks and count of dropped logins): the key the site it replaces had.
// siteKey binds sessions to the site (a fresh one when empty).
void WriteIndexAndParams(const formkit::Form &form, const QString &folder, const QString &dataKey,
                         const QString &siteKey = {});
// The lines of the user list; none when a password cannot be hashed. A user of published (the
// list the folder held) whose password is unchanged keeps its hash.
// The list ends with the number of the publication that wrote it (after the number of replaced,
// the text of the list it replaces, and not before the time of writing; replaced's own where
// nothing else changed) and the number of users it holds.
std::optional<QStringList> UserListLines(const formkit::Form &form, const QList<UserEntry> &published = {},
                                         const QString &replaced = {});
void WriteLoginPage(const formkit::Form &form, const QString &folder);

// The user list of the users site in usersFolder: the file named after the
// folder's last segment with ".php".
QString UserListFile(const QString &usersFolder);

// The entries of a user list as UserListLines makes it, read back in index
// order, values unescaped and passwords as the hashes stored. Lists without
// role lines (older sites) take the role from the type; indexes may start
// anywhere. Lines of other arrays are skipped; a missing file gives none.
QList<UserEntry> ReadUserList(const QString &file);
// A user list as a site judges it: its entries, the number of the publication that wrote it (0 in
// lists written before they were numbered), and whether it holds every user it was written with
// (as many as its closing count says; a list written before lists were counted, when it parses
// and ends as written). A list missing, empty or cut short is not whole, and decides nothing.
struct UserList
{
    QList<UserEntry> entries;
    qint64 serial = 0;
    bool whole = false;
};
UserList ReadWholeUserList(const QString &file);
QList<UserEntry> ParseUserList(const QString &text);
// The login library's text, and the writer.
QString LoginLibraryText(const formkit::Form &form);
void WriteLoginLibrary(const formkit::Form &form, const QString &folder);
void WriteLoginCss(const formkit::Form &form, const QString &cssFolder);

// Run when a project has been opened. A project saved by a version that gave projects no identity
// is the project of its own site (the users site of its name in its publish folder) and takes the
// identity that site's record names, or else one made from what its file holds, the same at every
// opening; a project without a last publication (saved before its first) takes that folder as its
// last when the site there is its own. Its users without an identity take theirs likewise
// (GiveUserIdentities), and a publication over its own site then prefers the one the list there
// gives each of them. What the project file holds of its publications is noted: a publication that
// records more marks the project unsaved.
void TakeProjectRecord(formkit::Form &form);

// The generate operation ("index" or "publica"); the project save.
void GenerateUsersSite(formkit::Form &form, shell::PublishMode mode);
void SaveUsersProject(formkit::Form &form, const QString &saveAs);

} // namespace server
