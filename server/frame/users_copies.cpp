#include "users_copies.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "server/frame/server_frame.h"
#include "shell/folders.h"
#include "shell/language.h"
#include "shell/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <vector>

namespace server {

namespace {

const QString RecordHead = QStringLiteral("<?php http_response_code(404); exit; ?>");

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

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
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

const UsersCopyKind *kindOf(const QString &copy)
{
    for (const UsersCopyKind &kind : kinds())
        if (kind.owns && kind.owns(copy))
            return &kind;
    return nullptr;
}

} // namespace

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
        if (parts.size() == 2 && parts[0] == QLatin1String("key") && !record.keys.contains(parts[1]))
            record.keys << parts[1];
        else if (parts.size() == 3 && parts[0] == QLatin1String("site"))
            record.sites.append({parts[1], parts[2]});
    }
    return record;
}

bool WriteUsersCopiesRecord(const QString &usersFolder, const UsersCopiesRecord &record)
{
    QStringList lines{RecordHead};
    for (const QString &key : record.keys)
        lines << QStringLiteral("key\t") + key;
    for (const UsersCopiesRecord::Site &site : record.sites)
        lines << QStringLiteral("site\t") + site.relative + QLatin1Char('\t') + site.absolute;
    return formkit::writeLines(UsersCopiesFile(usersFolder), lines);
}

void KeepUsersCopiesRecord(const QString &usersFolder, UsersCopiesRecord record)
{
    const QString key = UsersSiteKey(usersFolder);
    if (key.isEmpty() || (record.sites.isEmpty() && record.keys.isEmpty()))
        return;
    if (!record.keys.contains(fingerprint(key)))
        record.keys << fingerprint(key);
    WriteUsersCopiesRecord(usersFolder, record);
}

void CopyUsersSite(const QString &usersFolder, const QString &destination)
{
    shell::CopyFolderContents(usersFolder, destination, {QFileInfo(UsersCopiesFile(usersFolder)).fileName()});
}

void RememberUsersCopies(const QString &site, const QString &usersFolder)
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
    if (copiesIn(folder, usersFolder, record.keys).isEmpty())
        return;
    const bool known = std::any_of(record.sites.cbegin(), record.sites.cend(), [&](const UsersCopiesRecord::Site &entry) {
        return resolved(usersFolder, entry) == folder;
    });
    if (!known)
        record.sites.append({QDir(cleanFolder(usersFolder)).relativeFilePath(folder), folder});
    WriteUsersCopiesRecord(usersFolder, record);
}

QList<UsersCopy> FoundUsersCopies(const QString &usersFolder)
{
    const UsersCopiesRecord record = ReadUsersCopiesRecord(usersFolder);
    UsersCopiesRecord kept;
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
        }
    }
    const QString own = fingerprint(UsersSiteKey(usersFolder));
    for (const QString &key : record.keys)
        if (held.contains(key) || key == own)
            kept.keys << key;
    if (kept.keys != record.keys || kept.sites.size() != record.sites.size())
        WriteUsersCopiesRecord(usersFolder, kept);
    return copies;
}

void AddUsersCopyKind(UsersCopyKind kind)
{
    kinds().push_back(std::move(kind));
}

QStringList UpdateUsersCopies(const QList<UsersCopy> &copies, const QString &usersFolder)
{
    QStringList failed;
    for (const UsersCopy &copy : copies) {
        try {
            if (const UsersCopyKind *kind = kindOf(copy.folder))
                kind->update(copy.folder, usersFolder);
            else
                replaceUserList(copy.folder, usersFolder);
        } catch (const formkit::Error &) {
            failed << copy.folder;
        }
    }
    return failed;
}

void OfferToUpdateUsersCopies(const QString &usersFolder)
{
    const QList<UsersCopy> copies = FoundUsersCopies(usersFolder);
    if (copies.isEmpty())
        return;
    QStringList sites;
    QStringList notes;
    for (const UsersCopy &copy : copies) {
        if (const QString site = QDir::toNativeSeparators(copy.site); !sites.contains(site))
            sites << site;
        if (const UsersCopyKind *kind = kindOf(copy.folder); kind && !kind->questionKey.isEmpty())
            if (const QString note = shell::UiText(kind->questionKey); !notes.contains(note))
                notes << note;
    }
    QString question = shell::UiText(QStringLiteral("UsuCopiasActualizar"))
                           .replace(QStringLiteral("xxx"), sites.join(QStringLiteral(", ")), Qt::CaseInsensitive);
    for (const QString &note : notes)
        question += QLatin1Char(' ') + note;
    if (!formkit::dialogs().confirm(question))
        return;
    const QStringList failed = UpdateUsersCopies(copies, usersFolder);
    if (!failed.isEmpty())
        formkit::dialogs().error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                                 QDir::toNativeSeparators(failed.join(QStringLiteral(", "))));
}

} // namespace server
