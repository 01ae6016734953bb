#pragma once

// What a publication over an earlier class desktop keeps: its key (every stored name is
// scrambled with it), its private data folder with the database, and every work folder.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace formkit {
class Form;
}

namespace desktop {

struct KeptDesktop
{
    QString dataFolder; // "db_" + token, empty for a new desktop
    QString key;
    QString usersName; // the users site the database is named after
    // The kept work folders of the pages copied into the desktop (the file manager, the
    // messenger), relative to the site.
    QStringList copiedWork;
    // The users the teacher let go with what they stored (their scrambled names): the site's next
    // import deletes it all, even when the editor lists one of them again by then.
    QStringList forgotten;
    // Its database put back from a backup: whom the stores' files are of (the lines of the list
    // the last users export left, StoresListedAfterRestore), which the import's moves and removals
    // of files start from.
    QStringList filesListed;
};

// The folders of the desktop at site (relative to it) that stay, with the key and data folder
// in kept. A database that cannot be read stops the publication with a message; so does the
// teacher's no when users the editor no longer lists stored data in it.
std::optional<QStringList> KeptDesktopFolders(const formkit::Form &form, const QString &site, KeptDesktop &kept);

// The desktop at site (relative paths: its data folder, its users copy) whose database was put
// back from a backup: it is of another export than the last one written, none waits, so the
// stores hold what the import of that last export left; the lines ("login\tidentity") of the
// list that export left beside the users copy. Empty otherwise.
QStringList StoresListedAfterRestore(const QString &site, const QString &dataFolder, const QString &users);

// Adds the users kept forgets to those the data folder (a path ending in "/") already names for
// the site's next import.
void WriteForgottenUsers(const QString &dataFolder, const KeptDesktop &kept);

// The copies' work folders wait in aside while the generator writes the copies afresh from their
// linked pages, and then come back over them: what the desktop's users stored replaces what the
// linked page holds, but for the guards and the settings the editor writes again.
void SetCopiedWorkAside(const QString &root, const KeptDesktop &kept, const QString &aside);
void BringBackCopiedWork(const QString &root, const KeptDesktop &kept, const QString &aside);

// The text of the desktop's key file (php/paraUsu.php) at site whose keys go with the database that
// holds its users' data: where a publication made elsewhere was copied over the site without
// deleting, the file names that publication's new database while the one with the data lies
// beside it, and the key file that database's record holds takes its place. Nothing when the file
// cannot be read; empty when there is none.
std::optional<QString> DesktopKeyFileText(const QString &site);

// The logins the desktop whose users copy is copy lets in (its database's users); none when it
// cannot be read.
QStringList DesktopCopyLogins(const QString &copy);
// The full names it gives them, by login; none when it cannot be read.
QHash<QString, QString> DesktopCopyNames(const QString &copy);
// The identities its database recorded with them, by login (those the users site gave); none when
// it cannot be read or recorded none.
QHash<QString, QString> DesktopCopyIdentities(const QString &copy);

// A name scrambled as the site's scripts scramble it under key.
QString Scrambled(const QString &text, const QString &key);

} // namespace desktop
