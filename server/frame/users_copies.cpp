#include "users_copies.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "server/frame/server_frame.h"
#include "server/usuarios/users_site.h"
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "shell/status_notes.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <vector>

namespace server {

namespace {

const QString RecordHead = QStringLiteral("<?php http_response_code(404); exit; ?>");
// The name of a private data folder of a users site or copy (UsersDataFolderName).
const QRegularExpression LoginDataShape(QStringLiteral("^slogin_[0-9a-f]{32}$"));
// The key that names a private data folder, kept in it (after a line that stops PHP).
const QString LoginKeyFile = QStringLiteral("key.php");

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString siteName(const QString &usersFolder)
{
    return QFileInfo(QDir::cleanPath(usersFolder)).fileName();
}

QString fingerprint(const QString &key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

std::vector<UsersCopyKind> &kinds()
{
    static std::vector<UsersCopyKind> all;
    return all;
}

// The folder a record's entry names now: by its path from the users folder, or else by its
// absolute path; empty when neither is a folder.
QString resolved(const QString &usersFolder, const UsersCopiesRecord::Site &site)
{
    if (!site.relative.isEmpty()) {
        const QString near = QDir::cleanPath(QDir(cleanFolder(usersFolder)).absoluteFilePath(site.relative));
        if (QFileInfo(near).isDir())
            return near;
    }
    return !site.absolute.isEmpty() && QFileInfo(site.absolute).isDir() ? QDir::cleanPath(site.absolute) : QString();
}

// The copies of the users site at usersFolder below site: folders of its name holding its login
// library and a key the record knows.
QStringList copiesIn(const QString &site, const QString &usersFolder, const QStringList &keys)
{
    const QString name = siteName(usersFolder);
    const QString self = cleanFolder(usersFolder);
    QStringList found;
    QDirIterator it(site, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = QDir::cleanPath(it.next());
        const QFileInfo info = it.fileInfo();
        if (info.fileName() != name || info.isSymLink() || folder == self)
            continue;
        if (!QFileInfo(folder + QLatin1Char('/') + name + QStringLiteral("_lib.php")).isFile())
            continue;
        const QString key = UsersSiteKey(folder);
        if (!key.isEmpty() && keys.contains(fingerprint(key)))
            found << folder;
    }
    found.sort();
    return found;
}

QString takenFile(const QString &copy)
{
    const QString folder = QDir::cleanPath(copy);
    return folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral("_taken.php");
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    shell::WriteWholeFile(path, bytes);
}

// The copy's private data folder named by key from now on: its N_para.php assigns it, in place
// of the users site's key it was copied with (or after its other settings, for a users site
// published before it had one).
void setDataKey(const QString &copy, const QString &key)
{
    const QString para = QDir::cleanPath(copy) + QLatin1Char('/') + siteName(copy) + QStringLiteral("_para.php");
    QFile file(para);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + para);
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString line = QStringLiteral("   $slogin_datakey=\"") + key + QStringLiteral("\";");
    static const QRegularExpression held(QStringLiteral(R"re((?m)^[ \t]*\$slogin_datakey[ \t]*=.*;[ \t\r]*$)re"));
    if (const QRegularExpressionMatch match = held.match(text); match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), line);
    else if (const qsizetype end = text.lastIndexOf(QStringLiteral("?>")); end >= 0)
        text.insert(end, line + QLatin1Char('\n'));
    else
        text += QLatin1Char('\n') + line + QLatin1Char('\n');
    writeAtomically(para, text.toUtf8());
}

// The fingerprint of the user list of the users site at usersFolder as it is now; empty when it
// cannot be read.
QString listFingerprint(const QString &usersFolder)
{
    QFile list(UserListFile(usersFolder));
    return list.open(QIODevice::ReadOnly)
        ? QString::fromLatin1(QCryptographicHash::hash(list.readAll(), QCryptographicHash::Sha256).toHex())
        : QString();
}

// What a copy's N_taken.php says: the release of the users site its users are of (its second
// line), then tab-separated lines naming the users site ("users", its folder from the copy and
// its absolute path; "project", the project that published it) and the copy itself ("copy", a
// token of its place beside the users site, which a declined update is recorded by; "list",
// the fingerprint of the users site's list it took).
struct Taken
{
    qint64 number = 0;
    QString relative;
    QString absolute;
    QString project;
    QString token;
    // The fingerprint of the users site's list the copy last took ("list"); empty for a copy
    // made before the fingerprints were kept.
    QString list;
};

Taken readTaken(const QString &copy)
{
    Taken taken;
    QFile file(takenFile(copy));
    if (!file.open(QIODevice::ReadOnly))
        return taken;
    const QStringList lines = QString::fromUtf8(file.read(1 << 16)).split(QLatin1Char('\n'));
    taken.number = lines.value(1).trimmed().toLongLong();
    for (const QString &line : lines.mid(2)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() == 3 && parts[0] == QLatin1String("users")) {
            taken.relative = parts[1];
            taken.absolute = parts[2];
        } else if (parts.size() == 2 && parts[0] == QLatin1String("project")) {
            taken.project = parts[1];
        } else if (parts.size() == 2 && parts[0] == QLatin1String("copy")) {
            taken.token = parts[1];
        } else if (parts.size() == 2 && parts[0] == QLatin1String("list")) {
            taken.list = parts[1];
        }
    }
    return taken;
}

// The copy's users are now those of the users site's release number; the copy names the users
// site at usersFolder and itself by its place beside it (a copy restored from a backup is the
// copy it was, and a site published again unchanged is written byte for byte).
void writeTaken(const QString &copy, qint64 number, const QString &usersFolder)
{
    const QString folder = QDir::cleanPath(copy);
    const QString users = cleanFolder(usersFolder);
    const QString token = fingerprint(QStringLiteral("copy:") + QDir(users).relativeFilePath(folder)).left(32);
    QStringList lines{QStringLiteral("<?php exit; ?>"), QString::number(number),
                      QStringLiteral("users\t") + QDir(folder).relativeFilePath(users) + QLatin1Char('\t') + users};
    if (const QString project = ReadUsersCopiesRecord(users).project; !project.isEmpty())
        lines << QStringLiteral("project\t") + project;
    lines << QStringLiteral("copy\t") + token;
    // A copy of another kind keeps no list of its own to compare with the users site's.
    if (const QString list = listFingerprint(users); !list.isEmpty())
        lines << QStringLiteral("list\t") + list;
    writeAtomically(takenFile(folder), lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

// A copy's user list replaced by the users site's.
void replaceUserList(const QString &copy, const QString &usersFolder)
{
    const QString name = siteName(usersFolder);
    QFile source(cleanFolder(usersFolder) + QLatin1Char('/') + name + QStringLiteral(".php"));
    if (!source.open(QIODevice::ReadOnly))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + source.fileName());
    writeAtomically(copy + QLatin1Char('/') + name + QStringLiteral(".php"), source.readAll());
}

// The login library of the users site or of a copy in folder, as text; empty when it cannot be read.
QString libraryText(const QString &folder, const QString &usersFolder)
{
    QFile file(QDir::cleanPath(folder) + QLatin1Char('/') + siteName(usersFolder) + QStringLiteral("_lib.php"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QRegularExpressionMatch zoneSet(const QString &library)
{
    static const QRegularExpression zone(QStringLiteral(R"re(date_default_timezone_set\("(?:[^"\\]|\\.)*"\);)re"));
    return zone.match(library);
}

// Whether a copy's login library sets another time zone than the users site's library does.
bool zoneDiffers(const QString &copy, const QString &usersFolder, const QString &library)
{
    const QString set = zoneSet(library).captured(0);
    const QRegularExpressionMatch held = zoneSet(libraryText(copy, usersFolder));
    return !set.isEmpty() && held.hasMatch() && held.captured(0) != set;
}

bool zoneDiffers(const QString &copy, const QString &usersFolder)
{
    return zoneDiffers(copy, usersFolder, libraryText(usersFolder, usersFolder));
}

// The time zone the users site's login library sets, carried into the copy's: the zone of the
// settings when the users site was last published, not the one the copy was made with.
void carryTimeZone(const QString &copy, const QString &usersFolder)
{
    if (!zoneDiffers(copy, usersFolder))
        return;
    const QString set = zoneSet(libraryText(usersFolder, usersFolder)).captured(0);
    const QString text = libraryText(copy, usersFolder);
    const QRegularExpressionMatch held = zoneSet(text);
    writeAtomically(QDir::cleanPath(copy) + QLatin1Char('/') + siteName(usersFolder) + QStringLiteral("_lib.php"),
                    QString(text).replace(held.capturedStart(), held.capturedLength(), set).toUtf8());
}

const UsersCopyKind *kindOf(const QString &copy)
{
    for (const UsersCopyKind &kind : kinds())
        if (kind.owns && kind.owns(copy))
            return &kind;
    return nullptr;
}

// The logins a list holds, each with its identity (empty in a list written before users had one).
using Listed = QHash<QString, QString>;

Listed listedIn(const QString &file)
{
    Listed listed;
    for (const UserEntry &entry : ReadUserList(file))
        listed.insert(entry.login, entry.identity);
    return listed;
}

Listed listedLogins(const QString &usersFolder)
{
    return listedIn(UserListFile(usersFolder));
}

QString copyListFile(const QString &copy, const QString &usersFolder)
{
    return QDir::cleanPath(copy) + QLatin1Char('/') + siteName(usersFolder) + QStringLiteral(".php");
}

// The logins a copy lets in now: those of its user list, or its kind's.
QStringList loginsOf(const QString &copy, const QString &usersFolder)
{
    if (const UsersCopyKind *kind = kindOf(copy))
        return kind->logins ? kind->logins(copy) : QStringList();
    QStringList logins;
    for (const UserEntry &entry : ReadUserList(copyListFile(copy, usersFolder)))
        logins << entry.login;
    return logins;
}

// The release of the users site a copy's users are of; 0 for a copy made before releases were
// numbered, which has taken none.
qint64 takenNumber(const QString &copy)
{
    return readTaken(copy).number;
}

// The fingerprint of the users site's list a copy last took; empty for a copy made before the
// fingerprints were kept.
QString takenList(const QString &copy)
{
    return readTaken(copy).list;
}

qint64 lastReleased(const UsersCopiesRecord &record)
{
    qint64 last = 0;
    for (const UsersCopiesRecord::Released &entry : record.released)
        last = std::max(last, entry.number);
    return last;
}

// The logins the users site released after the release a copy's users are of.
QStringList releasedSince(const UsersCopiesRecord &record, qint64 taken)
{
    QStringList logins;
    for (const UsersCopiesRecord::Released &entry : record.released)
        if (entry.number > taken && !logins.contains(entry.login))
            logins << entry.login;
    return logins;
}

// The owners record in the private data folder of the users site or copy at folder (login =>
// identity of whose data it holds), when it reads as the site writes it.
std::optional<Listed> ownersRecord(const QString &folder)
{
    const QString key = UsersDataKey(folder);
    QFile record(QDir::cleanPath(folder) + QLatin1Char('/') + UsersDataFolderName(key) + QStringLiteral("/owners.php"));
    if (key.isEmpty() || !record.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = record.readAll();
    const QJsonDocument held = QJsonDocument::fromJson(text.mid(text.indexOf('\n') + 1));
    if (held.isArray() && held.array().isEmpty())
        return Listed();
    const QJsonObject owners = held.object();
    if (!held.isObject() || !std::all_of(owners.begin(), owners.end(), [](const QJsonValue &v) { return v.isString(); }))
        return std::nullopt;
    Listed listed;
    for (auto it = owners.begin(); it != owners.end(); ++it)
        listed.insert(it.key(), it.value().toString());
    return listed;
}

// The identity a copy gives each login it lets in: its list's, or its kind's; empty where it has
// none. A list older than the users site's (put back from a backup) may name a login's earlier
// holder while the copy's stores hold her successor's data: there each login is whose the copy's
// owners record says, where it says.
Listed heldIdentities(const QString &copy, const QString &usersFolder)
{
    if (const UsersCopyKind *kind = kindOf(copy))
        return kind->identities ? kind->identities(copy) : Listed();
    const UserList list = ReadWholeUserList(copyListFile(copy, usersFolder));
    Listed held;
    for (const UserEntry &entry : list.entries)
        held.insert(entry.login, entry.identity);
    const UserList users = ReadWholeUserList(UserListFile(usersFolder));
    if (const std::optional<Listed> owners = users.whole && list.serial < users.serial ? ownersRecord(copy) : std::nullopt)
        for (auto it = held.begin(); it != held.end(); ++it)
            if (const QString recorded = owners->value(it.key()); !recorded.isEmpty())
                it.value() = recorded;
    return held;
}

// The logins a copy lets in whose holder the users site lists under another login (her login
// corrected), each with the login she has now: her data follows her there, in every store.
QList<std::pair<QString, QString>> movedFrom(const QString &copy, const QString &usersFolder, const Listed &listed)
{
    QHash<QString, QString> loginOf;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        if (!it.value().isEmpty())
            loginOf.insert(it.value(), it.key());
    const Listed held = heldIdentities(copy, usersFolder);
    QList<std::pair<QString, QString>> moved;
    for (const QString &login : loginsOf(copy, usersFolder))
        if (const QString to = loginOf.value(held.value(login)); !held.value(login).isEmpty() && !to.isEmpty() && to != login)
            moved.append({login, to});
    return moved;
}

// The logins a copy lets in that its update drops: those the users site no longer lists, and those
// it gives to another identity than the copy's list does, but those whose holder it lists under
// another login (movedFrom). A login of the same identity in both lists stays; where either has
// no identity for it (a list written before users had one, or a copy of another kind that tells
// none), a login the users site released since the copy took its list is dropped.
QStringList droppedFrom(const QString &copy, const QString &usersFolder, const Listed &listed,
                        const UsersCopiesRecord &record)
{
    const Listed held = heldIdentities(copy, usersFolder);
    const QStringList released = releasedSince(record, takenNumber(copy));
    QSet<QString> moving;
    for (const auto &[from, to] : movedFrom(copy, usersFolder, listed))
        moving.insert(from);
    QStringList dropped;
    for (const QString &login : loginsOf(copy, usersFolder)) {
        const QString was = held.value(login);
        const QString now = listed.value(login);
        const bool compared = !was.isEmpty() && !now.isEmpty();
        if ((!listed.contains(login) || (compared ? was != now : released.contains(login))) &&
            !moving.contains(login) && !dropped.contains(login))
            dropped << login;
    }
    return dropped;
}

// The dropped logins that the users site lists again, now for someone else.
QStringList givenAgain(const QStringList &dropped, const Listed &listed)
{
    QStringList again;
    for (const QString &login : dropped)
        if (listed.contains(login))
            again << login;
    return again;
}

const QString ForgetHead = QStringLiteral("<?php exit; ?>");

// The lines of a numbered list of users to forget (its head left out).
QStringList forgetLines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                                .mid(1)
                                          : QStringList();
}

qint64 lastNumber(const QStringList &lines)
{
    qint64 last = 0;
    for (const QString &line : lines)
        last = std::max(last, line.section(QLatin1Char('\t'), 0, 0).toLongLong());
    return last;
}

// Whether a store of the site forgets the users its copy drops.
bool forgetsDropped(const QString &site)
{
    QDirIterator it(site, {QStringLiteral("*.php")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.size() >= (4 << 20) || !file.open(QIODevice::ReadOnly))
            continue;
        // A call, not the login library's definition.
        const QByteArray text = file.readAll();
        if (text.count("slogin_forget_since(") > text.count("function slogin_forget_since("))
            return true;
    }
    return false;
}

} // namespace

QString UsersDataKey(const QString &folder)
{
    QFile para(QDir::cleanPath(folder) + QLatin1Char('/') + siteName(folder) + QStringLiteral("_para.php"));
    if (!para.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression key(QStringLiteral(R"re(\$slogin_datakey="([0-9A-Za-z]+)";)re"));
    const QString held = key.match(QString::fromUtf8(para.read(1 << 20))).captured(1);
    return held.isEmpty() ? UsersSiteKey(folder) : held;
}

QString UsersDataFolderName(const QString &key)
{
    return QStringLiteral("slogin_") +
           QString::fromLatin1(QCryptographicHash::hash("data:" + key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

HeldLoginData HoldLoginData(const QString &folder)
{
    // Its records are bounded (a few per name the site lists); a larger file is none of them.
    constexpr qint64 largest = 4 << 20;
    HeldLoginData held;
    held.key = UsersDataKey(folder);
    if (held.key.isEmpty())
        return held;
    QString data = QDir::cleanPath(folder) + QLatin1Char('/') + UsersDataFolderName(held.key);
    // A site of another computer's publication copied over this one brings its settings, and the
    // fresh key they name, beside the folder that records whose data the stores hold: that
    // record, and what it holds besides, goes on under the key the site names now.
    if (!QFileInfo(data + QStringLiteral("/owners.php")).isFile()) {
        QDateTime newest;
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QFileInfo owners(entry.absoluteFilePath() + QStringLiteral("/owners.php"));
            if (!entry.isSymLink() && LoginDataShape.match(entry.fileName()).hasMatch() && owners.isFile() &&
                (newest.isNull() || owners.lastModified() > newest)) {
                newest = owners.lastModified();
                data = QDir::cleanPath(entry.absoluteFilePath());
            }
        }
        // Its own key, where the folder keeps it, names it again: a server whose code cache never
        // looks at the settings again still reads the key they had.
        QFile kept(data + QLatin1Char('/') + LoginKeyFile);
        if (kept.open(QIODevice::ReadOnly)) {
            const QString key = QString::fromUtf8(kept.read(4096)).section(QLatin1Char('\n'), 1, 1).trimmed();
            if (!key.isEmpty() && UsersDataFolderName(key) == QFileInfo(data).fileName())
                held.key = key;
        }
    }
    if (QFileInfo(data).isSymLink() || !QFileInfo(data).isDir())
        return held;
    QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (it.fileInfo().isSymLink() || it.fileInfo().size() > largest || !file.open(QIODevice::ReadOnly))
            continue;
        held.files.append({QDir(data).relativeFilePath(file.fileName()), file.readAll()});
    }
    return held;
}

void RestoreLoginData(const QString &folder, const HeldLoginData &held)
{
    if (held.key.isEmpty())
        return;
    const QString data = QDir::cleanPath(folder) + QLatin1Char('/') + UsersDataFolderName(held.key) + QLatin1Char('/');
    for (const auto &[relative, bytes] : held.files) {
        const QString path = data + relative;
        if (!QDir().mkpath(QFileInfo(path).path()))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
        writeAtomically(path, bytes);
    }
    if (!held.files.isEmpty())
        writeAtomically(data + LoginKeyFile, "<?php exit; ?>\n" + held.key.toUtf8() + '\n');
}

void SettleOwnersRecord(const QString &folder)
{
    const QString key = UsersDataKey(folder);
    if (key.isEmpty())
        return;
    const QString data = QDir::cleanPath(folder) + QLatin1Char('/') + UsersDataFolderName(key);
    // A site that never kept anything starts its record itself at its first request.
    if (!QFileInfo(data).isDir())
        return;
    const QString path = data + QStringLiteral("/owners.php");
    if (ownersRecord(folder))
        return;
    const UserList list = ReadWholeUserList(QDir::cleanPath(folder) + QLatin1Char('/') + siteName(folder) +
                                            QStringLiteral(".php"));
    if (!list.whole)
        return;
    QJsonObject owners;
    for (const UserEntry &entry : list.entries)
        if (!entry.identity.isEmpty())
            owners.insert(entry.login, entry.identity);
    writeAtomically(path, QByteArrayLiteral("<?php exit; ?>\n") + QJsonDocument(owners).toJson(QJsonDocument::Compact));
}

QString ForgetListFile(const QString &folder, const QString &usersName)
{
    return QDir::cleanPath(folder) + QLatin1Char('/') + usersName + QStringLiteral("_forget.php");
}

void ListForgottenUsers(const QString &path, const QStringList &logins)
{
    if (logins.isEmpty())
        return;
    // The copy's own requests read and rewrite the list under its login library's lock (a catch-up
    // or an owners check listing a login): this waits for one under way and lets none begin until
    // the list is written, so that neither side's line is lost to the other.
    const QString folder = QFileInfo(path).path();
    const QString key = UsersDataKey(folder);
    std::optional<DataFolderLock> held;
    if (!key.isEmpty())
        held.emplace(folder + QLatin1Char('/') + UsersDataFolderName(key), QStringLiteral("writes.lock.php"));
    const QStringList earlier = forgetLines(path);
    const QString number =
        QString::number(std::max(RecordNumberNow(), lastNumber(earlier) + 1));
    QStringList lines = QStringList{ForgetHead} + earlier;
    for (const QString &login : logins)
        lines << number + QLatin1Char('\t') + login;
    writeAtomically(path, lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

qint64 LastForgottenNumber(const QString &path)
{
    return lastNumber(forgetLines(path));
}

QString UsersCopiesFile(const QString &usersFolder)
{
    return cleanFolder(usersFolder) + QLatin1Char('/') + siteName(usersFolder) + QStringLiteral("_copies.php");
}

QString UsersSiteKey(const QString &folder)
{
    QFile para(QDir::cleanPath(folder) + QLatin1Char('/') + siteName(folder) + QStringLiteral("_para.php"));
    if (!para.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(QStringLiteral(R"re(\$slogin_sitekey="([0-9A-Za-z]+)";)re"));
    return line.match(QString::fromUtf8(para.read(1 << 20))).captured(1);
}

UsersCopiesRecord ReadUsersCopiesRecord(const QString &usersFolder)
{
    UsersCopiesRecord record;
    QFile file(UsersCopiesFile(usersFolder));
    if (!file.open(QIODevice::ReadOnly))
        return record;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() == 2 && parts[0] == QLatin1String("project"))
            record.project = parts[1];
        else if (parts.size() == 2 && parts[0] == QLatin1String("key") && !record.keys.contains(parts[1]))
            record.keys << parts[1];
        else if (parts.size() == 3 && parts[0] == QLatin1String("site"))
            record.sites.append({parts[1], parts[2]});
        else if ((parts.size() == 3 || parts.size() == 4) && parts[0] == QLatin1String("released") &&
                 parts[1].toLongLong() > 0 && !parts[2].isEmpty())
            record.released.append({parts[1].toLongLong(), parts[2], parts.value(3)});
        else if (parts.size() == 3 && parts[0] == QLatin1String("declined") && !parts[2].isEmpty())
            record.declined.append({parts[1].toLongLong(), parts[2]});
    }
    return record;
}

void WriteUsersCopiesRecord(const QString &usersFolder, const UsersCopiesRecord &record)
{
    QStringList lines{RecordHead};
    if (!record.project.isEmpty())
        lines << QStringLiteral("project\t") + record.project;
    for (const QString &key : record.keys)
        lines << QStringLiteral("key\t") + key;
    for (const UsersCopiesRecord::Site &site : record.sites)
        lines << QStringLiteral("site\t") + site.relative + QLatin1Char('\t') + site.absolute;
    for (const UsersCopiesRecord::Released &entry : record.released)
        lines << QStringLiteral("released\t") + QString::number(entry.number) + QLatin1Char('\t') + entry.login +
                     (entry.identity.isEmpty() ? QString() : QLatin1Char('\t') + entry.identity);
    for (const UsersCopiesRecord::Declined &entry : record.declined)
        lines << QStringLiteral("declined\t") + QString::number(entry.number) + QLatin1Char('\t') + entry.copy;
    writeAtomically(UsersCopiesFile(usersFolder), lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

namespace {

// A record kept up to date by the way (copies no longer found, an update done): one that cannot
// be written now is put right by the next publication.
void KeepRecordIfItCan(const QString &usersFolder, const UsersCopiesRecord &record)
{
    try {
        WriteUsersCopiesRecord(usersFolder, record);
    } catch (const formkit::Error &) {
    }
}

} // namespace

UsersCopiesRecord KeptUsersCopiesRecord(const QString &usersFolder, UsersCopiesRecord record, const QString &siteKey,
                                        const QString &project, const QList<UsersCopiesRecord::Released> &released,
                                        const QString &earlier)
{
    record.project = project;
    if (!siteKey.isEmpty() && !record.keys.contains(fingerprint(siteKey)))
        record.keys << fingerprint(siteKey);
    if (!earlier.isEmpty() && cleanFolder(earlier) != cleanFolder(usersFolder)) {
        const UsersCopiesRecord before = ReadUsersCopiesRecord(earlier);
        if (!project.isEmpty() && before.project == project)
            for (const UsersCopiesRecord::Released &entry : before.released)
                if (std::none_of(record.released.cbegin(), record.released.cend(), [&](const UsersCopiesRecord::Released &held) {
                        return held.number == entry.number && held.login == entry.login;
                    }))
                    record.released.append(entry);
        std::stable_sort(record.released.begin(), record.released.end(),
                         [](const UsersCopiesRecord::Released &a, const UsersCopiesRecord::Released &b) { return a.number < b.number; });
    }
    const qint64 number = std::max(RecordNumberNow(), lastReleased(record) + 1);
    for (const UsersCopiesRecord::Released &entry : released)
        if (!entry.login.isEmpty())
            record.released.append({number, entry.login, entry.identity});
    return record;
}

namespace {

// A value of the project's list: percent-encoded, so that it holds no blank, comma or "=" of the
// list and none of the characters a project file reserves.
QString listed(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString unlisted(const QString &value)
{
    return QUrl::fromPercentEncoding(value.toLatin1());
}

// Whether the copy names the users site at usersFolder, or names none.
bool namesUsersSite(const QString &copy, const Taken &taken, const QString &usersFolder)
{
    const QString users = cleanFolder(usersFolder);
    if (taken.relative.isEmpty() && taken.absolute.isEmpty())
        return true;
    return QDir::cleanPath(taken.absolute) == users ||
           (!taken.relative.isEmpty() && QDir::cleanPath(QDir(copy).absoluteFilePath(taken.relative)) == users);
}

} // namespace

QString UsersCopiesList(const QString &usersFolder)
{
    const UsersCopiesRecord record = ReadUsersCopiesRecord(usersFolder);
    QStringList items{QStringLiteral("f=") + listed(cleanFolder(usersFolder))};
    for (const QString &key : record.keys)
        items << QStringLiteral("k=") + listed(key);
    for (const UsersCopiesRecord::Site &site : record.sites)
        items << QStringLiteral("s=") + listed(site.relative) + QLatin1Char(',') + listed(site.absolute);
    return items.join(QLatin1Char(' '));
}

void TakeUsersCopiesList(UsersCopiesRecord &record, const QString &list, const QString &usersFolder,
                         const QString &project)
{
    QString folder;
    QStringList keys;
    QList<UsersCopiesRecord::Site> sites;
    for (const QString &item : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString value = item.mid(2);
        if (item.startsWith(QLatin1String("f=")))
            folder = unlisted(value);
        else if (item.startsWith(QLatin1String("k=")))
            keys << unlisted(value);
        else if (item.startsWith(QLatin1String("s=")) && value.count(QLatin1Char(',')) == 1)
            sites.append({unlisted(value.section(QLatin1Char(','), 0, 0)), unlisted(value.section(QLatin1Char(','), 1, 1))});
    }
    if (folder.isEmpty() || QDir::cleanPath(folder) != cleanFolder(usersFolder))
        return;
    for (const UsersCopiesRecord::Site &site : sites) {
        const QString found = resolved(usersFolder, site);
        if (found.isEmpty())
            continue;
        bool holds = false;
        for (const QString &copy : copiesIn(found, usersFolder, keys)) {
            const Taken taken = readTaken(copy);
            if ((!taken.project.isEmpty() && taken.project != project) || !namesUsersSite(copy, taken, usersFolder))
                continue;
            holds = true;
            if (const QString key = fingerprint(UsersSiteKey(copy)); !record.keys.contains(key))
                record.keys << key;
        }
        const bool known = std::any_of(record.sites.cbegin(), record.sites.cend(), [&](const UsersCopiesRecord::Site &entry) {
            return resolved(usersFolder, entry) == found;
        });
        if (holds && !known)
            record.sites.append(site);
    }
}

void CopyUsersSite(const QString &usersFolder, const QString &destination)
{
    shell::CopyFolderContents(usersFolder, destination,
                              {QFileInfo(UsersCopiesFile(usersFolder)).fileName(),
                               QFileInfo(ForgetListFile(usersFolder, siteName(usersFolder))).fileName(),
                               QFileInfo(takenFile(usersFolder)).fileName()});
    const QString copy = QDir::cleanPath(destination) + QLatin1Char('/') + siteName(usersFolder);
    if (!QFileInfo(copy).isDir())
        return;
    // The copy's files are the site's own and take its modes (its folder's, without the right
    // to run them), whatever the users site's are: a copy of read-only files would refuse this
    // publication's writes into it and every later update of its users.
    constexpr QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions plain = owner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther;
    const QFileDevice::Permissions modes =
        (QFileInfo(QDir::cleanPath(destination)).permissions() & plain) | owner;
    QDirIterator files(copy, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        if (const QString file = files.next(); !files.fileInfo().isSymLink())
            QFile::setPermissions(file, modes);
    writeTaken(copy, lastReleased(ReadUsersCopiesRecord(usersFolder)), usersFolder);
}

namespace {

// What a publication of a site makes the copy at folder, which it replaces, forget: what the
// copy's update would drop (droppedFrom); for a kind that cannot tell its logins, every login
// released since the copy took its list.
QStringList forgottenAtPublication(const QString &folder, const QString &usersFolder,
                                   const UsersCopiesRecord &record, const Listed &listed)
{
    if (kindOf(folder) && loginsOf(folder, usersFolder).isEmpty())
        return releasedSince(record, takenNumber(folder));
    return droppedFrom(folder, usersFolder, listed, record);
}

// Gives each of the logins dropped that names holds no name for the full name the copy at folder
// gives her (the person who loses there): its list's, or what a copy of another kind keeps.
void nameDropped(QHash<QString, QString> &names, const QStringList &dropped, const QString &folder,
                 const QString &usersFolder)
{
    QHash<QString, QString> known;
    for (const UserEntry &entry : ReadUserList(copyListFile(folder, usersFolder)))
        known.insert(entry.login, entry.name.trimmed());
    if (const UsersCopyKind *kind = kindOf(folder); kind && kind->names)
        for (const auto &[login, name] : kind->names(folder).asKeyValueRange())
            if (known.value(login).isEmpty())
                known.insert(login, name.trimmed());
    for (const QString &login : dropped)
        if (names.value(login).isEmpty() && !known.value(login).isEmpty())
            names.insert(login, known.value(login));
}

// The removals a copy still owes its stores that its list of users to forget no longer names (a
// list another computer's publication, copied over the site, replaced): the logins its owners
// record holds that the users site released for that same person and lists no more, neither
// under that login nor under another, and that the copy does not let in.
QStringList owedRemovals(const QString &copy, const QString &usersName, const UsersCopiesRecord &record,
                         const Listed &listed)
{
    const std::optional<Listed> owners = ownersRecord(copy);
    if (!owners)
        return {};
    QSet<QString> named;
    for (const QString &line : forgetLines(ForgetListFile(copy, usersName)))
        named.insert(line.section(QLatin1Char('\t'), 1, 1));
    QSet<QString> identities;
    for (const QString &identity : listed)
        identities.insert(identity);
    const Listed held = listedIn(QDir::cleanPath(copy) + QLatin1Char('/') + usersName + QStringLiteral(".php"));
    QStringList owed;
    for (const UsersCopiesRecord::Released &entry : record.released) {
        const QString identity = owners->value(entry.login);
        if (identity.isEmpty() || entry.identity != identity || listed.contains(entry.login) ||
            identities.contains(identity) || held.contains(entry.login) || named.contains(entry.login) ||
            owed.contains(entry.login))
            continue;
        owed << entry.login;
    }
    return owed;
}

// Whether a held copy is of the users site at usersFolder, whose record knows its key.
bool heldOf(const HeldForgetList &held, const QString &usersFolder, const UsersCopiesRecord &record)
{
    return QFileInfo(held.copy).fileName() == siteName(usersFolder) && record.keys.contains(held.key);
}

} // namespace

bool KnowsUsersCopy(const QString &copy, const QString &usersFolder)
{
    if (usersFolder.trimmed().isEmpty() || !IsUsersSiteFolder(usersFolder))
        return false;
    HeldForgetList held;
    held.copy = QDir::cleanPath(copy);
    held.key = fingerprint(UsersSiteKey(copy));
    return heldOf(held, usersFolder, ReadUsersCopiesRecord(usersFolder));
}

std::optional<HeldForgetLists> HoldForgetLists(const QString &site, const QString &usersFolder)
{
    HeldForgetLists held;
    if (site.isEmpty() || !QFileInfo(site).isDir())
        return held;
    const QString top = cleanFolder(site);
    const bool behindUsers = !usersFolder.trimmed().isEmpty() && IsUsersSiteFolder(usersFolder);
    const UsersCopiesRecord record = behindUsers ? ReadUsersCopiesRecord(usersFolder) : UsersCopiesRecord();
    const UserList users = behindUsers ? ReadWholeUserList(UserListFile(usersFolder)) : UserList();
    const Listed listed = behindUsers ? listedLogins(usersFolder) : Listed();
    QStringList forgotten;
    QHash<QString, QString> names;
    bool deletes = false;
    std::optional<bool> storesForget;
    QDirIterator it(top, {QStringLiteral("*_lib.php")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString library = it.next();
        const QString folder = QFileInfo(library).path();
        const QString name = QFileInfo(folder).fileName();
        // Only a users copy (N/N_lib.php with the key of N_para.php).
        if (it.fileInfo().isSymLink() || library != folder + QLatin1Char('/') + name + QStringLiteral("_lib.php"))
            continue;
        const QString key = UsersSiteKey(folder);
        if (key.isEmpty())
            continue;
        HeldForgetList copy;
        copy.copy = QDir(top).relativeFilePath(folder);
        copy.key = fingerprint(key);
        QFile list(ForgetListFile(folder, name));
        if (!QFileInfo(list.fileName()).isSymLink() && list.open(QIODevice::ReadOnly))
            copy.list = list.readAll();
        copy.taken = takenNumber(folder);
        const UsersCopyKind *kind = kindOf(folder);
        if (behindUsers && heldOf(copy, usersFolder, record)) {
            // A users list cut short, or older than the list the copy holds (the users site
            // restored from a backup), decides nothing about the copy's users: the site waits for
            // the users site's own publication.
            const char *refusal = !users.whole ? "UsuListaIncompleta"
                                  : !kind && ReadWholeUserList(copyListFile(folder, usersFolder)).serial > users.serial
                                      ? "UsuSitioUsuariosAnterior"
                                      : nullptr;
            if (refusal) {
                formkit::dialogs().warning(shell::UiText(QString::fromLatin1(refusal))
                                               .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(usersFolder)));
                shell::NoteNothingPublished();
                return std::nullopt;
            }
            if (!kind)
                copy.loginData = HoldLoginData(folder);
            copy.forgotten = forgottenAtPublication(folder, usersFolder, record, listed);
            // A kind asks about the users it no longer lists itself.
            for (const QString &login : kind ? givenAgain(copy.forgotten, listed) : copy.forgotten)
                if (!forgotten.contains(login))
                    forgotten << login;
            nameDropped(names, copy.forgotten, folder, usersFolder);
            if (!kind && !storesForget)
                storesForget = forgetsDropped(top);
            if (kind ? !kind->questionKey.isEmpty() : *storesForget)
                deletes = true;
        }
        held.append(copy);
    }
    // A users list older than the last this computer published there is a backup put back over
    // the users site, copies and all: only the project knows whom it removed since, so no copy is
    // made or kept from that list until the users site is published again.
    if (behindUsers && users.whole && users.serial < shell::PublishedUsersListNumber(usersFolder)) {
        formkit::dialogs().warning(shell::UiText(QStringLiteral("UsuSitioUsuariosRestaurado"))
                                       .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(usersFolder)));
        shell::NoteNothingPublished();
        return std::nullopt;
    }
    if (deletes && !forgotten.isEmpty() &&
        !formkit::dialogs().confirmDiscarding(
            shell::UiText(QStringLiteral("UsuPublicarEsquece")).replace(QStringLiteral("xxx"), PeopleText(forgotten, names))))
        return std::nullopt;
    return held;
}

void RememberUsersCopies(const QString &site, const QString &usersFolder, const HeldForgetLists &held)
{
    if (usersFolder.trimmed().isEmpty() || !IsUsersSiteFolder(usersFolder))
        return;
    const QString key = UsersSiteKey(usersFolder);
    if (key.isEmpty())
        return;
    UsersCopiesRecord record = ReadUsersCopiesRecord(usersFolder);
    if (!record.keys.contains(fingerprint(key)))
        record.keys << fingerprint(key);
    const QString folder = cleanFolder(site);
    const QString name = siteName(usersFolder);
    const Listed listed = listedLogins(usersFolder);
    for (const HeldForgetList &list : held) {
        const QString copy = QDir::cleanPath(folder + QLatin1Char('/') + list.copy);
        if (!heldOf(list, usersFolder, record) || !QFileInfo(copy + QLatin1Char('/') + name + QStringLiteral("_lib.php")).isFile())
            continue;
        const UsersCopyKind *kind = kindOf(copy);
        const QStringList &forgotten = list.forgotten;
        if (kind) {
            // It drops those no longer listed itself; it is told of the logins given again.
            if (const QStringList again = givenAgain(forgotten, listed); !again.isEmpty())
                kind->update(copy, usersFolder, again);
            continue;
        }
        // Its locks and marks go on under the key that named them, in place of the users site's
        // that it was copied with.
        if (!list.loginData.key.isEmpty()) {
            for (const QString &entry : QDir(copy).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
                if (LoginDataShape.match(entry).hasMatch())
                    shell::DeleteFolderTree(copy + QLatin1Char('/') + entry);
            setDataKey(copy, list.loginData.key);
            RestoreLoginData(copy, list.loginData);
        }
        if (!list.list.isEmpty())
            writeAtomically(ForgetListFile(copy, name), list.list);
        ListForgottenUsers(ForgetListFile(copy, name), forgotten);
        ListForgottenUsers(ForgetListFile(copy, name), owedRemovals(copy, name, record, listed));
        SettleOwnersRecord(copy);
    }
    const QStringList copies = copiesIn(folder, usersFolder, record.keys);
    if (copies.isEmpty())
        return;
    // Made where the site was built, they name the users site from where they are now; having
    // taken the list, none is one whose update was declined any more.
    for (const QString &copy : copies) {
        const qint64 taken = takenNumber(copy);
        writeTaken(copy, taken, usersFolder);
        const QString token = readTaken(copy).token;
        record.declined.erase(std::remove_if(record.declined.begin(), record.declined.end(),
                                             [&](const UsersCopiesRecord::Declined &entry) {
                                                 return entry.copy == token && entry.number <= taken;
                                             }),
                              record.declined.end());
    }
    const bool known = std::any_of(record.sites.cbegin(), record.sites.cend(), [&](const UsersCopiesRecord::Site &entry) {
        return resolved(usersFolder, entry) == folder;
    });
    if (!known)
        record.sites.append({QDir(cleanFolder(usersFolder)).relativeFilePath(folder), folder});
    // A site the record does not name would keep its copy unseen by the users site's next
    // publication: the publication is not complete.
    WriteUsersCopiesRecord(usersFolder, record);
}

namespace {

// The copies in the sites of record (of the users site at usersFolder, whose own key is ownKey);
// record keeps only the sites still there holding a copy, the keys a copy holds (and the own one)
// and the declined copies still found.
QList<UsersCopy> foundCopies(const QString &usersFolder, UsersCopiesRecord &record, const QString &ownKey)
{
    UsersCopiesRecord kept;
    kept.project = record.project;
    kept.released = record.released;
    QSet<QString> tokens;
    QList<UsersCopy> copies;
    QSet<QString> seen;
    QSet<QString> held;
    for (const UsersCopiesRecord::Site &site : record.sites) {
        const QString folder = resolved(usersFolder, site);
        if (folder.isEmpty() || seen.contains(folder))
            continue;
        const QStringList found = copiesIn(folder, usersFolder, record.keys);
        if (found.isEmpty())
            continue;
        seen.insert(folder);
        kept.sites.append(site);
        for (const QString &copy : found) {
            copies.append({folder, copy});
            held.insert(fingerprint(UsersSiteKey(copy)));
            tokens.insert(readTaken(copy).token);
        }
    }
    for (const QString &key : record.keys)
        if (held.contains(key) || key == ownKey)
            kept.keys << key;
    for (const UsersCopiesRecord::Declined &entry : record.declined)
        if (tokens.contains(entry.copy))
            kept.declined << entry;
    record = kept;
    return copies;
}

} // namespace

QString UsersCopySiteFolder(const QString &usersFolder, const UsersCopiesRecord::Site &site)
{
    return resolved(usersFolder, site);
}

QList<UsersCopy> FoundUsersCopies(const QString &usersFolder)
{
    const UsersCopiesRecord record = ReadUsersCopiesRecord(usersFolder);
    UsersCopiesRecord kept = record;
    const QList<UsersCopy> copies = foundCopies(usersFolder, kept, fingerprint(UsersSiteKey(usersFolder)));
    if (kept.keys != record.keys || kept.sites.size() != record.sites.size() ||
        kept.declined.size() != record.declined.size())
        KeepRecordIfItCan(usersFolder, kept);
    return copies;
}

QString PeopleText(const QStringList &logins, const QHash<QString, QString> &names)
{
    QStringList people;
    for (const QString &login : logins)
        people << (names.value(login).isEmpty() ? login : names.value(login) + QStringLiteral(" (") + login + QLatin1Char(')'));
    return people.join(QStringLiteral(", "));
}

void AddUsersCopyKind(UsersCopyKind kind)
{
    kinds().push_back(std::move(kind));
}

QStringList UpdateUsersCopies(const QList<UsersCopy> &copies, const QString &usersFolder)
{
    QStringList failed;
    QSet<QString> updated;
    const Listed listed = listedLogins(usersFolder);
    const UsersCopiesRecord record = ReadUsersCopiesRecord(usersFolder);
    for (const UsersCopy &copy : copies) {
        try {
            const QStringList dropped = droppedFrom(copy.folder, usersFolder, listed, record);
            if (const UsersCopyKind *kind = kindOf(copy.folder)) {
                // It drops those no longer listed itself; it is told of the logins given again.
                kind->update(copy.folder, usersFolder, givenAgain(dropped, listed));
            } else {
                ListForgottenUsers(ForgetListFile(copy.folder, siteName(usersFolder)), dropped);
                replaceUserList(copy.folder, usersFolder);
                SettleOwnersRecord(copy.folder);
            }
            carryTimeZone(copy.folder, usersFolder);
            writeTaken(copy.folder, lastReleased(record), usersFolder);
            updated.insert(readTaken(copy.folder).token);
        } catch (const formkit::Error &) {
            failed << copy.folder;
        }
    }
    // Brought up to date, a copy is no longer one whose update was declined.
    UsersCopiesRecord now = ReadUsersCopiesRecord(usersFolder);
    const qsizetype declined = now.declined.size();
    now.declined.erase(std::remove_if(now.declined.begin(), now.declined.end(),
                                      [&](const UsersCopiesRecord::Declined &entry) { return updated.contains(entry.copy); }),
                       now.declined.end());
    if (now.declined.size() != declined)
        KeepRecordIfItCan(usersFolder, now);
    return failed;
}

namespace {

QString listedText(const QStringList &items)
{
    return items.join(QStringLiteral(", "));
}

QString filled(const char *key, const QString &value)
{
    return shell::UiText(QString::fromLatin1(key)).replace(QStringLiteral("xxx"), value, Qt::CaseInsensitive);
}

// The sites of the copies, each once, as the teacher knows them.
QString sitesText(const QList<UsersCopy> &copies)
{
    QStringList sites;
    for (const UsersCopy &copy : copies)
        if (const QString site = QDir::toNativeSeparators(copy.site); !sites.contains(site))
            sites << site;
    return listedText(sites);
}

// Whether a copy lets in already just what the users site's list being published does: its list
// is that list byte for byte (a copy of another kind: the list it took last is), its login library
// sets the site's time zone, and no login the users site dropped or released since the copy took
// its list still logs in to it.
bool isCurrent(const UsersCopy &copy, const UsersSiteToBe &site, const Listed &listed)
{
    if (const UsersCopyKind *kind = kindOf(copy.folder)) {
        const QStringList released = releasedSince(site.record, takenNumber(copy.folder));
        const QStringList logins = loginsOf(copy.folder, site.folder);
        const bool keepsReleased = std::any_of(released.cbegin(), released.cend(), [&](const QString &login) {
            return logins.isEmpty() || logins.contains(login);
        });
        return !keepsReleased &&
               takenList(copy.folder) ==
                   QString::fromLatin1(QCryptographicHash::hash(site.list, QCryptographicHash::Sha256).toHex());
    }
    QFile held(copyListFile(copy.folder, site.folder));
    if (!held.open(QIODevice::ReadOnly) || held.readAll() != site.list)
        return false;
    return !zoneDiffers(copy.folder, site.folder, site.library) &&
           droppedFrom(copy.folder, site.folder, listed, site.record).isEmpty();
}

// The users whose login changes, as the teacher knows them: "Clara Rey (clara → clara.r)".
QString movesText(const QList<std::pair<QString, QString>> &moves, const UsersSiteToBe &site)
{
    QHash<QString, QString> names;
    for (const UserEntry &entry : ParseUserList(QString::fromUtf8(site.list)))
        names.insert(entry.login, entry.name.trimmed());
    QStringList people;
    for (const auto &[from, to] : moves) {
        const QString logins = from + QStringLiteral(" \u2192 ") + to;
        people << (names.value(to).isEmpty() ? logins : names.value(to) + QStringLiteral(" (") + logins + QLatin1Char(')'));
    }
    return listedText(people);
}

// The question ends with who will no longer log in to the copies (the users their copies let in
// that the users site's list to be published no longer holds), whose login went to someone else
// (who starts empty there) and what their kinds delete, each person by her name and login; true on
// yes, and on a second yes when a kind deletes what those users stored there. A no to the second
// leaves every copy as it was, and says so. When the update takes nothing from anyone,
// whenNoneLoses is asked, or with none (nothing to choose) the answer is yes unasked.
bool askUpdate(const QList<UsersCopy> &copies, const UsersSiteToBe &site, const Listed &listed,
               const QString &whenNoneLoses, QString question)
{
    QStringList losing;
    QStringList givenAnew;
    QStringList deleting;
    QStringList notes;
    QList<std::pair<QString, QString>> moving;
    QHash<QString, bool> forgetting;
    QHash<QString, QString> names;
    for (const UsersCopy &copy : copies) {
        const UsersCopyKind *kind = kindOf(copy.folder);
        const QStringList dropped = droppedFrom(copy.folder, site.folder, listed, site.record);
        for (const auto &move : movedFrom(copy.folder, site.folder, listed))
            if (!moving.contains(move))
                moving << move;
        if (!forgetting.contains(copy.site))
            forgetting.insert(copy.site, forgetsDropped(copy.site));
        const bool deletes = kind ? !kind->questionKey.isEmpty() : forgetting.value(copy.site);
        nameDropped(names, dropped, copy.folder, site.folder);
        for (const QString &login : dropped) {
            QStringList &named = listed.contains(login) ? givenAnew : losing;
            if (!named.contains(login))
                named << login;
            if (deletes && !deleting.contains(login))
                deleting << login;
        }
        // A kind of its own says what it deletes of the users no longer listed; what it forgets of
        // a login given again is said as for the other copies.
        QStringList said;
        if (deletes && (kind ? !givenAgain(dropped, listed).isEmpty() : !dropped.isEmpty()))
            said << shell::UiText(QStringLiteral("UsuCopiasEsquecen"));
        if (kind && !kind->questionKey.isEmpty())
            said << shell::UiText(kind->questionKey);
        for (const QString &note : said)
            if (!notes.contains(note))
                notes << note;
    }
    const bool noneLoses = losing.isEmpty() && givenAnew.isEmpty();
    if (noneLoses)
        question = whenNoneLoses;
    if (!losing.isEmpty())
        question += QLatin1Char(' ') + filled("UsuCopiasSenAcceso", PeopleText(losing, names));
    if (!givenAnew.isEmpty())
        question += QLatin1Char(' ') + filled("UsuCopiasDeNovo", PeopleText(givenAnew, names));
    // A login corrected takes nothing from anyone: said where the teacher is asked anyway.
    if (!moving.isEmpty() && (!noneLoses || !whenNoneLoses.isEmpty()))
        question += QLatin1Char(' ') + filled("UsuCopiasNovoLogin", movesText(moving, site));
    for (const QString &note : notes)
        question += QLatin1Char(' ') + note;
    if ((!noneLoses || !whenNoneLoses.isEmpty()) && !formkit::dialogs().confirmDiscarding(question))
        return false;
    if (!deleting.isEmpty() && !formkit::dialogs().confirmDiscarding(filled("UsuCopiasBorrarDatos", PeopleText(deleting, names)))) {
        formkit::dialogs().information(shell::UiText(QStringLiteral("UsuCopiasNadaActualizado")));
        return false;
    }
    return true;
}

// The teacher said no to the update of copies: each keeps whom it lists up to the users site's
// last release, restored from a backup or not, until it takes the list.
void recordDeclined(const QList<UsersCopy> &copies, UsersCopiesRecord &record)
{
    const qint64 number = lastReleased(record);
    for (const UsersCopy &copy : copies) {
        const QString token = readTaken(copy.folder).token;
        if (token.isEmpty())
            continue;
        record.declined.erase(std::remove_if(record.declined.begin(), record.declined.end(),
                                             [&](const UsersCopiesRecord::Declined &entry) { return entry.copy == token; }),
                              record.declined.end());
        record.declined.append({number, token});
    }
}

// The sites published with a copy of the users site the project published to earlier that do not
// follow the new one at site.folder: named, and on yes taken into site's record with the keys
// their copies hold; the copies to bring up to date.
QList<UsersCopy> askToMove(UsersSiteToBe &site, const QList<UsersCopy> &following, const QString &earlier,
                           const QString &project, const Listed &listed, QStringList &moved)
{
    const QString from = cleanFolder(earlier);
    const QString to = cleanFolder(site.folder);
    // Copies are known by the site's name: another name makes other copies.
    if (earlier.isEmpty() || from == to || siteName(from) != siteName(to) || !IsUsersSiteFolder(from))
        return {};
    if (ReadUsersCopiesRecord(from).project != project)
        return {};
    QSet<QString> followed;
    QSet<QString> sites;
    for (const UsersCopy &copy : following) {
        followed.insert(copy.folder);
        sites.insert(copy.site);
    }
    // A site the new folder finds where the earlier one had it moved along with it (the whole
    // published folder was copied or moved): the one left behind is no site of the class now.
    const auto movedAlong = [&](const UsersCopy &copy) {
        return sites.contains(QDir::cleanPath(QDir(to).absoluteFilePath(QDir(from).relativeFilePath(copy.site))));
    };
    QList<UsersCopy> copies;
    for (const UsersCopy &copy : FoundUsersCopies(from))
        if (!followed.contains(copy.folder) && !copy.folder.startsWith(to + QLatin1Char('/')) && !movedAlong(copy))
            copies << copy;
    if (copies.isEmpty())
        return {};
    const QString question = filled("UsuCartafolAnterior", QDir::toNativeSeparators(from)) + QLatin1Char(' ') +
                             filled("UsuCopiasNonSeguen", sitesText(copies));
    if (!askUpdate(copies, site, listed, question, question))
        return {};
    // The new folder knows them from now on (with the keys their copies hold), the earlier one no more.
    for (const UsersCopy &copy : copies) {
        if (!moved.contains(copy.site))
            moved << copy.site;
        if (const QString key = fingerprint(UsersSiteKey(copy.folder)); !site.record.keys.contains(key))
            site.record.keys << key;
    }
    for (const QString &movedSite : moved)
        site.record.sites.append({QDir(to).relativeFilePath(movedSite), movedSite});
    return copies;
}

} // namespace

UsersCopiesAnswers AskAboutUsersCopies(UsersSiteToBe &site, const QString &earlier, const QString &project)
{
    UsersCopiesAnswers answers;
    Listed listed;
    for (const UserEntry &entry : ParseUserList(QString::fromUtf8(site.list)))
        listed.insert(entry.login, entry.identity);
    const QList<UsersCopy> found = foundCopies(site.folder, site.record, fingerprint(site.siteKey));
    // Only the copies behind the list being published are asked about and named.
    QList<UsersCopy> behind;
    for (const UsersCopy &copy : found)
        if (!isCurrent(copy, site, listed))
            behind << copy;
    if (!behind.isEmpty()) {
        if (askUpdate(behind, site, listed, {}, filled("UsuCopiasActualizarSen", sitesText(behind))))
            answers.update = behind;
        else
            recordDeclined(behind, site.record);
    }
    answers.earlier = earlier;
    for (const UsersCopy &copy : askToMove(site, found, earlier, project, listed, answers.moved))
        if (std::none_of(answers.update.cbegin(), answers.update.cend(),
                         [&](const UsersCopy &held) { return held.folder == copy.folder; }))
            answers.update << copy;
    return answers;
}

void ApplyUsersCopiesAnswers(const QString &usersFolder, const UsersCopiesAnswers &answers)
{
    if (!answers.update.isEmpty()) {
        const QStringList failed = UpdateUsersCopies(answers.update, usersFolder);
        if (!failed.isEmpty())
            formkit::dialogs().error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                                     QDir::toNativeSeparators(failed.join(QStringLiteral(", "))));
    }
    if (answers.moved.isEmpty())
        return;
    const QString from = cleanFolder(answers.earlier);
    UsersCopiesRecord left = ReadUsersCopiesRecord(from);
    left.sites.erase(std::remove_if(left.sites.begin(), left.sites.end(),
                                    [&](const UsersCopiesRecord::Site &entry) { return answers.moved.contains(resolved(from, entry)); }),
                     left.sites.end());
    KeepRecordIfItCan(from, left);
}

} // namespace server
