#include "desktop_kept.h"

#include "desktop_mw.h"
#include "desktop_site.h"
#include "formkit/services.h"
#include "pagekit/page_text.h"
#include "server/frame/kept_names.h"
#include "server/frame/server_frame.h"
#include "server/frame/users_copies.h"
#include "server/messenger/messenger_page.h"
#include "server/usuarios/users_site.h"
#include "shell/language.h"
#include "shell/folders.h"
#include "shell/paths.h"
#include "shell/status_notes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace desktop {

namespace {

// A define ("name", "value"); line of the key file.
struct Closer
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, Closer>;

// The rows of a one-column query, or nullopt when the database cannot answer it.
std::optional<QStringList> column(sqlite3 *db, const char *sql, const QString &bound = {})
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(raw, sqlite3_finalize);
    const QByteArray value = bound.toUtf8();
    if (!bound.isNull() && sqlite3_bind_text(raw, 1, value.constData(), int(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        return std::nullopt;
    QStringList rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(raw, 0));
        rows << QString::fromUtf8(text ? text : "");
    }
    if (step != SQLITE_DONE)
        return std::nullopt;
    return rows;
}

// Every work folder of the site: the desktop's own and those of the pages copied into it (a
// folder inside another work folder is its data).
QStringList workFolders(const QString &site)
{
    QStringList found;
    for (const QString &folder : server::WorkFolders(site))
        if (!folder.contains(QStringLiteral("plexonWorkFiles/")))
            found << folder;
    return found;
}

std::optional<QStringList> refuseDamaged(const QString &site)
{
    formkit::dialogs().error(shell::UiText(QStringLiteral("EscritorioDatosDanados"))
                                 .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(site), Qt::CaseInsensitive));
    return std::nullopt;
}

QString unscrambled(const QString &text, const QString &key)
{
    const QByteArray in = QByteArray::fromBase64(
        QString(text).replace(QLatin1Char('-'), QLatin1Char('+')).replace(QLatin1Char('&'), QLatin1Char('/')).toLatin1());
    const QByteArray k = key.toLatin1();
    const qsizetype n = k.size();
    QByteArray out(in.size(), '\0');
    for (qsizetype i = 0; i < in.size(); ++i)
        out[i] = char((uchar(in[i]) - uchar(k[(i % n + n - 1) % n]) + 256) % 256);
    return QString::fromUtf8(out);
}

// What a page's settings file defines for name; empty when it defines nothing.
QString definedIn(const QString &file, const char *name)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return PhpDefinedValue(QString::fromUtf8(in.read(65536)).split(QLatin1Char('\n')), QString::fromLatin1(name));
}

// The plain sub-folders of folder (no link, no hidden one), as paths.
QStringList subfolders(const QString &folder)
{
    QStringList found;
    if (folder.isEmpty())
        return found;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!entry.isSymLink())
            found << entry.filePath();
    return found;
}

// A folder below base that a page's settings name (relative, "a/b/"), as a path ending in "/",
// when it is a plain folder inside base; empty otherwise.
QString storeFolder(const QString &base, const QString &relative)
{
    if (relative.isEmpty() || relative.contains(QLatin1String("..")) || relative.startsWith(QLatin1Char('/')))
        return {};
    const QString path = base + QLatin1Char('/') + relative;
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() ? QDir::cleanPath(path) + QLatin1Char('/') : QString();
}

// Whether an XML store holds a record (a child of its root) that mine takes, given the texts of
// the record's fields.
bool holdsRecord(const QString &path, const std::function<bool(const QHash<QString, QString> &)> &mine)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    int depth = 0;
    QHash<QString, QString> fields;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            if (depth-- == 2 && mine(fields))
                return true;
        } else if (reader.isStartElement()) {
            if (++depth == 2)
                fields.clear();
            else if (depth == 3) {
                const QString name = reader.name().toString();
                fields.insert(name, reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
                --depth;
            }
        }
    }
    return false;
}

// Whether a page's log (a PHP file that stops at once, a record per "==>login" line) holds a
// record of the user's.
bool logsOf(const QString &path, const QString &login)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (!text.startsWith(QLatin1String("<?php exit; ?>")))
        return false;
    const QStringList records = text.split(QStringLiteral("\n==>"));
    for (qsizetype i = 1; i < records.size(); ++i)
        if (records[i].section(QLatin1Char('\n'), 0, 0) == login)
            return true;
    return false;
}

// What the site's import takes of a user when it forgets him, store by store, as the stores'
// pages make it his: in the file manager his own folders (named by his login and its token),
// the index entries he wrote and his records in the logs; in the messenger the posts he sent or
// that were sent to him alone, his attachments and his picture; in the library's items his
// packages' results files (named by his stored name or its digest), his file of a wall, the
// records he wrote in a server page's data and the objects he put on a poster's boards.
bool filesOf(const QString &site, const QString &login, const QString &scrambled)
{
    const auto has = [](const QString &path) { return QFileInfo::exists(path); };
    for (const QString &copy : subfolders(site)) {
        const QString cfg = copy + QStringLiteral("/php/cfg.php");
        if (has(copy + QStringLiteral("/php/plexonDesktopFiles.php"))) {
            const QString key = definedIn(cfg, "folderKey");
            const QString own = login + QLatin1Char('_') +
                                QString::fromLatin1(QMessageAuthenticationCode::hash(login.toUtf8(), key.toUtf8(),
                                                                                     QCryptographicHash::Sha256)
                                                        .toHex()
                                                        .left(32));
            for (const char *kind : {"profeFold", "aluFold"})
                if (const QString folder = storeFolder(copy, definedIn(cfg, kind));
                    !key.isEmpty() && !folder.isEmpty() && server::HoldsStoredData(folder + own))
                    return true;
            const QString index = definedIn(cfg, "xmlFile");
            if (!index.isEmpty() && !index.contains(QLatin1String("..")) &&
                holdsRecord(copy + QLatin1Char('/') + index,
                            [&login](const QHash<QString, QString> &f) { return f.value(QStringLiteral("usr")) == login; }))
                return true;
            const QString work = copy + QStringLiteral("/plexonWorkFiles/");
            for (const QString &log : QDir(work).entryList({QStringLiteral("*.php")}, QDir::Files))
                if (log != QLatin1String("index.php") && logsOf(work + log, login))
                    return true;
        } else if (has(copy + QStringLiteral("/php/plexonMessenger.php"))) {
            const QString data = storeFolder(copy, definedIn(cfg, "xmlDir"));
            const QString posts = definedIn(cfg, "xmlFile");
            if (data.isEmpty())
                continue;
            if (!posts.isEmpty() && !posts.contains(QLatin1Char('/')) &&
                holdsRecord(data + posts, [&login](const QHash<QString, QString> &f) {
                    return f.value(QStringLiteral("from")) == login ||
                           (f.value(QStringLiteral("type")) != QLatin1String("G") && f.value(QStringLiteral("to")) == login);
                }))
                return true;
            const QRegularExpression attachment(QLatin1Char('^') + QRegularExpression::escape(login) +
                                                QStringLiteral("_[0-9a-f]{32}\\.[a-z0-9]{1,5}$"));
            for (const QString &file : QDir(data + QStringLiteral("media")).entryList(QDir::Files))
                if (attachment.match(file).hasMatch())
                    return true;
            if (has(copy + QStringLiteral("/plexonWorkFiles/avatars/avatar_") + login + QStringLiteral(".jpg")))
                return true;
        }
    }
    const QString digest =
        QStringLiteral("u_") + QString::fromLatin1(QCryptographicHash::hash(scrambled.toUtf8(), QCryptographicHash::Sha1).toHex());
    for (const QString &item : subfolders(site + QStringLiteral("/library"))) {
        for (const QString &results : subfolders(item + QStringLiteral("/avalia")))
            if (has(results + QLatin1Char('/') + scrambled + QStringLiteral(".xml")) ||
                has(results + QLatin1Char('/') + digest + QStringLiteral(".xml")))
                return true;
        const auto writer = [&login](const QHash<QString, QString> &f) { return f.value(QStringLiteral("usr")) == login; };
        for (const QString &page : QStringList{item} + subfolders(item)) {
            if (has(page + QStringLiteral("/js/plexonPoster.js")))
                for (const QString &board : subfolders(storeFolder(page, definedIn(page + QStringLiteral("/php/cfg2.php"), "folderWork"))))
                    if (holdsRecord(board + QStringLiteral("/objects.xml"), writer))
                        return true;
            const QString data = storeFolder(page, definedIn(page + QStringLiteral("/php/cfg.php"), "xmlDir"));
            if (data.isEmpty() || !data.contains(QLatin1String("/plexonWorkFiles/")))
                continue;
            if (has(page + QStringLiteral("/php/plexonWall.php"))) {
                if (has(data + login + QStringLiteral(".xml")))
                    return true;
                continue;
            }
            for (const QString &file : QDir(data).entryList({QStringLiteral("*.xml")}, QDir::Files))
                if (holdsRecord(data + file, writer))
                    return true;
        }
    }
    return false;
}

// Whether a user (his scrambled name) left anything the site's import deletes when it forgets
// him: rows of the tables the users fill, or what the stores' pages make his.
bool storedData(sqlite3 *db, const QString &site, const QString &login, const QString &scrambled)
{
    static const std::pair<const char *, const char *> tables[] = {
        {"notes", "SELECT 1 FROM notes WHERE user = ? LIMIT 1"},
        {"jobnotes", "SELECT 1 FROM jobnotes WHERE user = ? LIMIT 1"},
        {"joblibrary", "SELECT 1 FROM joblibrary WHERE iduser = ? LIMIT 1"},
        {"joblink", "SELECT 1 FROM joblink WHERE iduser = ? LIMIT 1"}};
    for (const auto &[table, query] : tables) {
        const auto exists = column(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                                   QString::fromLatin1(table));
        if (exists && !exists->isEmpty()) {
            const auto rows = column(db, query, scrambled);
            if (!rows || !rows->isEmpty())
                return true;
        }
    }
    return filesOf(site, login, scrambled);
}

// The database of a published desktop, read only.
Database opened(const QString &database)
{
    sqlite3 *raw = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(database).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Database db(raw);
    if (result != SQLITE_OK)
        return Database();
    // Pupils working on the site hold it a moment at a time.
    sqlite3_busy_timeout(raw, 5000);
    return db;
}

// The users a sound database holds (their scrambled names); nullopt when it cannot tell.
std::optional<QStringList> heldUsers(sqlite3 *db)
{
    const auto check = db ? column(db, "PRAGMA quick_check") : std::nullopt;
    const bool sound = check && *check == QStringList{QStringLiteral("ok")};
    const auto tables = sound ? column(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'users'")
                              : std::nullopt;
    // A database the site has not filled yet holds no users.
    return !tables ? std::nullopt
           : tables->isEmpty() ? std::optional<QStringList>(QStringList())
                               : column(db, "SELECT username FROM users");
}

// Moves every file of from over to, but for the guards and settings the new build wrote there.
void mergeBack(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            mergeBack(entry.absoluteFilePath(), target);
            continue;
        }
        const bool built = entry.fileName() == QLatin1String("index.php") || entry.fileName() == QLatin1String(".htaccess") ||
                           entry.fileName() == QLatin1String("messengercfg.xml");
        if (built && QFileInfo::exists(target)) {
            // The messenger's texts are the editor's, but the teacher opens it from its page.
            if (entry.fileName() == QLatin1String("messengercfg.xml"))
                server::messenger::KeepOpenState(entry.absoluteFilePath(), target);
            continue;
        }
        QFile::remove(target);
        if (!QFile::rename(entry.absoluteFilePath(), target))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + target);
    }
}

} // namespace

QStringList StoresListedAfterRestore(const QString &site, const QString &dataFolder, const QString &users)
{
    const QString data = site + QLatin1Char('/') + dataFolder + QLatin1Char('/');
    QFile record(site + QLatin1Char('/') + users + QLatin1Char('/') + users + QStringLiteral("_listed.php"));
    if (QFileInfo::exists(data + users + QStringLiteral(".xml")) || !QFileInfo::exists(data + users + QStringLiteral(".db")) ||
        !record.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    static const QRegularExpression digestShape(QStringLiteral("^[0-9a-f]{64}$"));
    if (lines.size() < 2 || lines[0] != QLatin1String("<?php exit; ?>") || !digestShape.match(lines[1]).hasMatch())
        return {};
    const Database db = opened(data + users + QStringLiteral(".db"));
    const auto table = db ? column(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'imported'")
                          : std::nullopt;
    if (!table)
        return {};
    const auto imported = table->isEmpty() ? std::optional<QStringList>(QStringList())
                                           : column(db.get(), "SELECT digest FROM imported");
    if (!imported || imported->value(0) == lines[1])
        return {};
    return lines.mid(2);
}

void WriteForgottenUsers(const QString &dataFolder, const KeptDesktop &kept)
{
    if (kept.forgotten.isEmpty())
        return;
    const QString path = dataFolder + QStringLiteral("forget.php");
    QStringList lines{QStringLiteral("<?php exit; ?>")};
    QFile earlier(path);
    if (earlier.open(QIODevice::ReadOnly))
        lines += QString::fromUtf8(earlier.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    earlier.close();
    for (const QString &user : kept.forgotten)
        if (!lines.contains(user))
            lines << user;
    pagekit::WriteLines(path, lines);
}

void SetCopiedWorkAside(const QString &root, const KeptDesktop &kept, const QString &aside)
{
    for (const QString &folder : kept.copiedWork) {
        const QString from = root + folder;
        if (!QFileInfo(from).isDir())
            continue;
        QDir().mkpath(QFileInfo(aside + folder).path());
        if (!QDir().rename(from, aside + folder))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + from);
    }
}

void BringBackCopiedWork(const QString &root, const KeptDesktop &kept, const QString &aside)
{
    for (const QString &folder : kept.copiedWork)
        if (QFileInfo(aside + folder).isDir())
            mergeBack(aside + folder, root + folder);
    shell::DeleteFolderTree(aside.chopped(1));
}

QString Scrambled(const QString &text, const QString &key)
{
    const QByteArray plain = text.toUtf8();
    const QByteArray k = key.toLatin1();
    const qsizetype n = k.size();
    if (n == 0)
        return text;
    QByteArray out(plain.size(), '\0');
    for (qsizetype i = 0; i < plain.size(); ++i)
        out[i] = char((uchar(plain[i]) + uchar(k[(i % n + n - 1) % n])) % 256);
    return QString::fromLatin1(out.toBase64()).replace(QLatin1Char('+'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('&'));
}

std::optional<QString> DesktopKeyFileText(const QString &site)
{
    const QString name = QStringLiteral("php/paraUsu.php");
    QFile keyFile(site + QLatin1Char('/') + name);
    if (!keyFile.exists())
        return QString();
    if (!keyFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    server::PreviousSettings settings;
    settings.scripts.insert(name, QString::fromUtf8(keyFile.readAll()));
    server::TakeSettingsOfKeptData(settings, site);
    return settings.scripts.value(name);
}

// What a desktop's key file (php/paraUsu.php) defines: the key its stored names are scrambled
// with and where its database lies; nothing when the file defines them in no form a desktop
// writes.
struct DesktopKeys
{
    QString key;
    QString dataFolder;
    QString users;
    QString database;
};

std::optional<DesktopKeys> desktopKeys(const QString &site, const QString &keyFileText)
{
    const QString key = server::DefinedValue(keyFileText, QStringLiteral("keynum"));
    const QString dataFolder = server::DefinedValue(keyFileText, QStringLiteral("dbFolder"));
    const QString users = server::DefinedValue(keyFileText, QStringLiteral("uName"));
    static const QRegularExpression goodKey(QStringLiteral("^[A-Za-z0-9]{30}$"));
    static const QRegularExpression goodFolder(QStringLiteral("^db_[0-9a-f]{32}$"));
    if (!goodKey.match(key).hasMatch() || !goodFolder.match(dataFolder).hasMatch() || users.isEmpty() ||
        users.contains(QLatin1Char('/')))
        return std::nullopt;
    return DesktopKeys{key, dataFolder, users,
                       site + QLatin1Char('/') + dataFolder + QLatin1Char('/') + users + QStringLiteral(".db")};
}

namespace {

// The identities the desktop's database recorded with its users' logins (the users site's, by
// login; a login recorded without one left out); none when it cannot be read, or when it is from
// before identities were recorded.
QHash<QString, QString> recordedIdentities(sqlite3 *db, const QString &key)
{
    QHash<QString, QString> identities;
    // A scrambled value holds no tab: one column carries both.
    for (const QString &row : column(db, "SELECT l.username || char(9) || l.ident FROM listed l JOIN users u ON "
                                         "u.username = l.username WHERE ifnull(l.ident, '') <> ''")
                                  .value_or(QStringList()))
        identities.insert(unscrambled(row.section(QLatin1Char('\t'), 0, 0), key), row.section(QLatin1Char('\t'), 1));
    return identities;
}

// What the site's next import forgets of the users its database holds (desk_import, given an
// export of entries): a user the export no longer lists goes (unlisted), but for one the desktop's
// administration added and one it lists by her identity under another login, the same person
// with her login corrected (her data follows her); one whose login it lists with another identity
// than the one recorded with it is someone else's login now (givenToOthers). Each login's first
// entry counts, and one the site takes for no login is no entry.
struct ImportForgets
{
    QStringList unlisted;
    QStringList givenToOthers;
};

ImportForgets importForgets(const QStringList &held, const QHash<QString, QString> &recorded, const QSet<QString> &added,
                            const QList<server::UserEntry> &entries)
{
    static const QRegularExpression loginShape(QStringLiteral("^[A-Za-z0-9_.@-]{1,32}$"));
    static const QRegularExpression identityShape(QStringLiteral("^[0-9a-f]{32}$"));
    const auto isLogin = [](const QString &login) {
        return loginShape.match(login).hasMatch() && login != QLatin1String(".") && login != QLatin1String("..");
    };
    QHash<QString, QString> holder;
    for (const auto &[login, identity] : recorded.asKeyValueRange())
        holder.insert(identity, login);
    QHash<QString, QString> listed; // login => identity ('' for none)
    QHash<QString, QString> moves;
    QSet<QString> movedTo;
    for (const server::UserEntry &entry : entries) {
        if (!isLogin(entry.login) || listed.contains(entry.login))
            continue;
        const QString identity = identityShape.match(entry.identity).hasMatch() ? entry.identity : QString();
        listed.insert(entry.login, identity);
        const QString from = identity.isEmpty() ? QString() : holder.value(identity);
        if (!from.isEmpty() && from != entry.login && isLogin(from) && !moves.contains(from) && !movedTo.contains(entry.login)) {
            moves.insert(from, entry.login);
            movedTo.insert(entry.login);
        }
    }
    ImportForgets forgets;
    for (const QString &login : held) {
        if (moves.contains(login))
            continue;
        if (const auto given = listed.constFind(login); given != listed.cend()) {
            if (!given->isEmpty() && !recorded.value(login).isEmpty() && *given != recorded.value(login))
                forgets.givenToOthers << login;
        } else if (!listed.isEmpty() && !added.contains(login)) {
            forgets.unlisted << login;
        }
    }
    return forgets;
}

// The full names the desktop's database gives its users (scrambled under key), by login; none
// when it cannot be read.
QHash<QString, QString> heldNames(sqlite3 *db, const QString &key)
{
    QHash<QString, QString> names;
    // A scrambled value holds no tab: one column carries both.
    for (const QString &row : column(db, "SELECT username || char(9) || ifnull(fullsusername, '') FROM users")
                                  .value_or(QStringList()))
        names.insert(unscrambled(row.section(QLatin1Char('\t'), 0, 0), key),
                     unscrambled(row.section(QLatin1Char('\t'), 1), key));
    return names;
}

// The full names the users export waiting at path gives its logins.
QHash<QString, QString> exportedNames(const QString &path)
{
    QHash<QString, QString> names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QXmlStreamReader xml(&file);
    QString login;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("item"))
            login.clear();
        else if (xml.name() == QLatin1String("username"))
            login = xml.readElementText();
        else if (xml.name() == QLatin1String("fullusername") && !login.isEmpty())
            names.insert(login, xml.readElementText());
    }
    return names;
}

} // namespace

namespace {

// The keys of the desktop at site, whose users copy a users site's record names; nothing when
// its key file cannot be read as a desktop writes it.
std::optional<DesktopKeys> keysOfCopy(const QString &site)
{
    const std::optional<QString> text = DesktopKeyFileText(site);
    if (!text || text->isEmpty())
        return std::nullopt;
    return desktopKeys(site, *text);
}

} // namespace

QHash<QString, QString> DesktopCopyNames(const QString &copy)
{
    const QString site = QFileInfo(QDir::cleanPath(copy)).path();
    const auto keys = keysOfCopy(site);
    if (!keys)
        return {};
    QHash<QString, QString> names;
    if (QFileInfo::exists(keys->database)) {
        const Database db = opened(keys->database);
        if (heldUsers(db.get()))
            names = heldNames(db.get(), keys->key);
    }
    // Users it has not taken into its database yet (no page of it asked since the export) are
    // those of the export its next request takes.
    for (const auto &[login, name] :
         exportedNames(site + QLatin1Char('/') + keys->dataFolder + QLatin1Char('/') + keys->users + QStringLiteral(".xml"))
             .asKeyValueRange())
        if (names.value(login).isEmpty())
            names.insert(login, name);
    return names;
}

QHash<QString, QString> DesktopCopyIdentities(const QString &copy)
{
    const QString site = QFileInfo(QDir::cleanPath(copy)).path();
    const auto keys = keysOfCopy(site);
    if (!keys || !QFileInfo::exists(keys->database))
        return {};
    const Database db = opened(keys->database);
    return db ? recordedIdentities(db.get(), keys->key) : QHash<QString, QString>();
}

QStringList DesktopCopyLogins(const QString &copy)
{
    const QString site = QFileInfo(QDir::cleanPath(copy)).path();
    const auto keys = keysOfCopy(site);
    if (!keys)
        return {};
    const Database db = opened(keys->database);
    QStringList logins;
    for (const QString &user : heldUsers(db.get()).value_or(QStringList()))
        logins << unscrambled(user, keys->key);
    return logins;
}

std::optional<QStringList> KeptDesktopFolders(const formkit::Form &form, const QString &site, KeptDesktop &kept)
{
    kept = {};
    // The library holds the items teachers uploaded, with whatever their pupils stored in them.
    QStringList folders{QStringLiteral("library")};
    for (const QString &work : workFolders(site))
        if (!work.startsWith(QLatin1String("library/")))
            folders << work;
    if (!QFileInfo::exists(site + QStringLiteral("/php/paraUsu.php")))
        return folders;
    const std::optional<QString> keyText = DesktopKeyFileText(site);
    if (!keyText)
        return refuseDamaged(site);
    const auto keys = desktopKeys(site, *keyText);
    if (!keys)
        return refuseDamaged(site);
    const auto &[key, dataFolder, users, database] = *keys;
    if (QFileInfo::exists(database)) {
        const Database db = opened(database);
        const auto held = heldUsers(db.get());
        if (!held)
            return refuseDamaged(site);
        // Users the site's next request forgets (by the rule its import forgets by): say who stored
        // data.
        const QString name = shell::FileNamePart(field::text(form, "DirectorioUsuarios"));
        const QList<server::UserEntry> entries =
            server::ReadUserList(field::text(form, "DirectorioUsuarios") + QLatin1Char('/') + name + QStringLiteral(".php"));
        // Users the desktop's administration added stay: no users export drops them.
        const auto addedTable = column(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'added'");
        const auto added = addedTable && !addedTable->isEmpty() ? column(db.get(), "SELECT username FROM added")
                                                                 : std::optional<QStringList>(QStringList());
        if (!added)
            return refuseDamaged(site);
        QStringList logins;
        QSet<QString> addedLogins;
        for (const QString &user : *held)
            logins << unscrambled(user, key);
        for (const QString &user : *added)
            addedLogins.insert(unscrambled(user, key));
        const ImportForgets forgets = importForgets(logins, recordedIdentities(db.get(), key), addedLogins, entries);
        QStringList dropped;
        QStringList givenToOthers;
        for (const QString &login : forgets.unlisted)
            if (storedData(db.get(), site, login, Scrambled(login, key))) {
                dropped << login;
                kept.forgotten << Scrambled(login, key);
            }
        // The users site asks about the logins it gives to others where its record knows the
        // desktop's copy (HoldForgetLists); one that does not (another project's site in its
        // place) leaves the question to the desktop.
        if (!server::KnowsUsersCopy(site + QLatin1Char('/') + users, field::text(form, "DirectorioUsuarios")))
            for (const QString &login : forgets.givenToOthers)
                if (storedData(db.get(), site, login, Scrambled(login, key)))
                    givenToOthers << login;
        const QHash<QString, QString> names = heldNames(db.get(), key);
        for (const auto &[people, question] : {std::pair{dropped, "EscritorioBorraUsuarios"},
                                                std::pair{givenToOthers, "EscritorioLoginsOutros"}})
            if (!people.isEmpty() &&
                !formkit::dialogs().confirmDiscarding(shell::UiText(QString::fromLatin1(question))
                                                          .replace(QStringLiteral("xxx"), server::PeopleText(people, names),
                                                                   Qt::CaseInsensitive))) {
                shell::NoteNothingPublished();
                return std::nullopt;
            }
    }
    kept.dataFolder = dataFolder;
    kept.key = key;
    kept.usersName = users;
    // A database beside the one the site's key file names: the list beside the users copy is of
    // the export that publication left in its own, never of this database's stores.
    QFile keyFile(site + QStringLiteral("/php/paraUsu.php"));
    const bool fromBeside = !keyFile.open(QIODevice::ReadOnly) ||
                            server::DefinedValue(QString::fromUtf8(keyFile.readAll()), QStringLiteral("dbFolder")) != dataFolder;
    kept.filesListed = fromBeside ? QStringList() : StoresListedAfterRestore(site, dataFolder, users);
    for (const QString &folder : folders)
        if (folder != QLatin1String("plexonWorkFiles") && folder != QLatin1String("library"))
            kept.copiedWork << folder;
    folders << dataFolder;
    // Any other database that holds what users stored stays too: a publication never deletes one.
    static const QRegularExpression databaseFolder(QStringLiteral("^db_[0-9a-f]{32}$"));
    for (const QString &other : QDir(site).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (other != dataFolder && databaseFolder.match(other).hasMatch() && server::HoldsUsersData(site + QLatin1Char('/') + other))
            folders << other;
    return folders;
}

} // namespace desktop
