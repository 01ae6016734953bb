#pragma once

// What a site's stored data is found by (its data folders' names, an index's name, the key its
// users' folder names are made with, a database's folder) stays the same from one publication to
// the next: a publication over a site takes the name or key the site was published with, and
// makes a fresh one only where it has none. Every server site, the class desktop, the packages
// and the web space take such names here, and nowhere else: this is the one place of the
// publishing code that draws randomness or reads the clock (a test reads the sources for any
// other), and a fresh name is only drawn as the fallback of a kept one.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <functional>

namespace server {

// The fresh names, each drawn only as the fallback of a kept one (the fresh argument of kept or
// Kept, or inside KeptDataName):
// A fresh name for a store: stem + "_" + 32 random hexadecimal digits + suffix.
QString DataFolderName(const QString &stem, const QString &suffix = {});
// A fresh key of byteCount random bytes, in lower-case hexadecimal.
QString FreshKey(int byteCount);
// Lower-case hexadecimal of byteCount random bytes from the system's cryptographic generator.
QString RandomToken(int byteCount = 16);
// 30 letters and digits from the system's cryptographic generator (the class desktop's key).
QString FreshSiteKey();

// earlier, the name or key an earlier publication left (found by the caller), or fresh() when
// there is none.
QString Kept(const QString &earlier, const std::function<QString()> &fresh);

// Draws that name no store, so that there is nothing for a publication to keep:
// A name part for a folder that lives only while a site is replaced (the kept folders' place
// meanwhile).
QString PassingToken();
// The key that binds a session to a users site, drawn anew at each publication of it (a new
// publication ends the sessions of the old).
QString SessionKey();
// A password's salt: byteCount random bytes.
QByteArray PasswordSalt(int byteCount);
// A password to propose, of length letters and digits.
QString ProposedPassword(int length);
// A users project's own identity, drawn once when its editor is made and saved in the project
// file (the published site's record names it).
QString ProjectIdentity();
// A user's identity in a users site (32 lower-case hexadecimal digits), drawn once when the teacher
// adds her and kept in the project and in every published list: a login given to someone new is
// another person to every site.
QString UserIdentity();
// The identity of something a project file holds without one (a project saved before projects had
// their own, a user saved before users had theirs), made from what the file holds of it: the same
// at every opening and on every computer, and another for other content. The shape of those drawn.
QString DerivedIdentity(const QString &content);
// The clock's milliseconds since 1970, which number records in the order they were made.
qint64 RecordNumberNow();
// The time of a publication (the program's clock), for what is named or dated after it: a
// preview's folder, a Moodle package's id, a data file's first date, a course's first name.
QDateTime PublicationTime();
// A preview's folder name: stem followed by the publication's date and time to the second
// (ddMMyyyyHHmmss).
QString PreviewName(const QString &stem);
// The entry of parent (a folder or a file) an earlier publication named stem + "_" + 32
// hexadecimal digits + suffix, the first by name, or of several folders the first that holds its
// users' data (HoldsUsersData); empty when there is none (or no parent).
QString PublishedDataFolder(const QString &parent, const QString &stem, const QString &suffix = {});
// That entry when parent holds one, or else a fresh name of that shape.
QString KeptDataName(const QString &parent, const QString &stem, const QString &suffix = {});

// The record a publication leaves in each data folder of a store (StoreDataFolders) that has
// none, a script that prints nothing:
// whether it made the folder (made), the files the folder holds once published, with their sizes; the site's scripts that name the folder
// (paths from the site), whose keys go with the data stored there; and the sentence the site
// answers with (refusal, the page's language) while its scripts name a folder that holds just
// that and another folder of the store beside it holds its users' data, as after a publication
// into an empty folder was copied over the served site without deleting. Anyone but the site's
// teachers is told pupilsRefusal instead, which names no folder: the name of a private data folder
// is what keeps it unreachable.
extern const QString DataFolderRecord;
// Whether a file of a data folder is the site's own, never a user's: the record, a lock, a mark, a
// journal or a record of whose the files are, which a request makes with no user's data (a hidden
// name but the guard ".htaccess"; no user's file is ever stored under one), or a lock file.
bool IsSiteHousekeeping(const QString &fileName);
void WriteDataFolderRecord(const QString &site, const QString &folder, bool made, const QString &refusal,
                           const QString &pupilsRefusal = {});
// The data folders of the stores of the site at site that take such a record, by their paths from
// it: each folder named stem + "_" + 32 hexadecimal digits in the site's plexonWorkFiles, or at the
// site's top (the class desktop's database).
QStringList StoreDataFolders(const QString &site);
// The record a publication leaves beside the site's guard (php/.htdata.php, a script that prints
// nothing): the data folders of its stores that its scripts name, and the sentence (refusal, the
// page's language, "xxx" for the folder) the site answers with while one of them is gone. A store
// starts with its folder, made by the publication, so a site whose recorded folder is gone lost
// its data (an upload that deletes what the other computer lacks), and is never served as new.
extern const QString ExpectedDataRecord;
void WriteExpectedDataRecord(const QString &site, const QString &refusal);
// Whether a data folder holds what its users stored: a file but its guards, locks and record,
// unless it holds just what the publication that made it left there (its record says so).
// (A folder kept by the publication that recorded it may hold its users' data already.)
bool HoldsUsersData(const QString &folder);
// Where the site's scripts name a data folder of a store that holds just what its publication
// left while another of the store beside it holds the users' data (the one PublishedDataFolder
// keeps), the scripts that name that one, as its record holds them, take their place in previous:
// its keys go with its data.
struct PreviousSettings;
void TakeSettingsOfKeptData(PreviousSettings &previous, const QString &site);

// The value a settings script gives name by define ("name", "value") (either quotes, blanks
// allowed), unescaped; empty when it defines none.
QString DefinedValue(const QString &script, const QString &name);
// The value a settings script assigns to the variable name ($name="value";), as the users site
// writes its settings; empty when it assigns none.
QString AssignedValue(const QString &script, const QString &name);

// The settings scripts of a site a publication replaces (the php folder's scripts, by name), read
// before the site is removed, so that the new one keeps the keys they define.
struct PreviousSettings
{
    QHash<QString, QString> scripts;
    // The value the script file defines (or assigns) for name when the whole of it matches shape,
    // or else fresh(): a key no stored name shows (the exchange's key of the personal folders).
    QString kept(const QString &file, const QString &name, const QRegularExpression &shape,
                 const std::function<QString()> &fresh) const;
};
// The settings scripts of the site at folder (no "/" at the end), those of its subfolder scripts
// (keyed "php/cfg.php"), or with no subfolder those beside its pages (keyed "aula_para.php", as
// the users site keeps them); none for a missing folder.
PreviousSettings ReadPreviousSettings(const QString &folder, const QString &scripts = QStringLiteral("php"));

} // namespace server
