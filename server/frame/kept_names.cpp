/*
 * Makes the random names and keys of a published site and recovers those of an earlier
 * publication, so that publishing again can go on with the same data folder and settings. A
 * store's data folder is recognised by its name: a stem, an underscore, 32 hex digits and a
 * suffix. A record inside the folder notes its files and the scripts that name it; HoldsUsersData
 * compares the folder with that record, and TakeSettingsOfKeptData takes the scripts back from it.
 * PreviousSettings::kept then picks single values out of the scripts, so they must be loaded
 * first.
 */
#include "kept_names.h"
#include "server_frame.h"

#include "formkit/services.h"
#include "pagekit/publish_target.h"

#include "shell/file_writes.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

namespace server {

namespace {
// Stem and suffix are escaped, so a dot in them matches just a dot. With stem "notes" and suffix
// ".db" the pattern accepts "notes_", 32 lower-case hex digits and ".db", but no longer or
// upper-case token.
QRegularExpression storeName(const QString &stem, const QString &suffix)
{
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(stem) + QStringLiteral("_[0-9a-f]{32}") +
                              QRegularExpression::escape(suffix) + QLatin1Char('$'));
}
} // namespace

// Each byte becomes two lower-case hex digits, so 8 bytes give 16 characters.
QString RandomToken(int byteCount)
{
    return QString::fromLatin1(PasswordSalt(byteCount).toHex());
}

QString FreshKey(int byteCount)
{
    return RandomToken(byteCount);
}

QString FreshSiteKey()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567");
    QString key;
    for (int i = 0; i < 30; ++i)
        key += alphabet.at(int(QRandomGenerator::system()->bounded(alphabet.size())));
    return key;
}

// fresh is called only when there is no earlier value, so keeping one draws no new random value.
QString Kept(const QString &earlier, const std::function<QString()> &fresh)
{
    return earlier.isEmpty() ? fresh() : earlier;
}

QString PassingToken()
{
    return RandomToken(8);
}

QString SessionKey()
{
    return RandomToken();
}

QByteArray PasswordSalt(int byteCount)
{
    QByteArray bytes(byteCount, 0);
    // bounded(256) yields 0 to 255, so every byte value can occur, zero included; the result is
    // binary data, not text.
    for (char &b : bytes)
        b = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return bytes;
}

QString ProposedPassword(int length)
{
    static const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString out;
    for (int i = 0; i < length; ++i)
        out += characters[QRandomGenerator::system()->bounded(characters.size())];
    return out;
}

QString ProjectIdentity()
{
    return RandomToken();
}

QString UserIdentity()
{
    return RandomToken();
}

// The same content gives the same identity each time, unlike the random ones. SHA-256 has 64 hex
// digits, of which the first 32 are kept.
QString DerivedIdentity(const QString &content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

// Reads the system clock directly, whereas PublicationTime goes through formkit::clock().
qint64 RecordNumberNow()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QDateTime PublicationTime()
{
    return formkit::clock().now();
}

QString PreviewName(const QString &stem)
{
    return stem + pagekit::TimeStamp(PublicationTime());
}

// The token must come out as 32 hex digits, or storeName would not recognise the folder at the
// next publication.
QString DataFolderName(const QString &stem, const QString &suffix)
{
    return stem + QLatin1Char('_') + RandomToken() + suffix;
}

// Returns the bare entry name, not a path, and an empty string when parent is empty or holds no
// match. Files are looked at as well as folders, since a store may be either.
QString PublishedDataFolder(const QString &parent, const QString &stem, const QString &suffix)
{
    if (parent.isEmpty())
        return {};
    const QRegularExpression own = storeName(stem, suffix);
    QStringList found;
    // Sorting by name makes the choice between several matches repeatable: the first one that
    // holds users' data wins, and if none does, the first of all.
    for (const QString &entry : QDir(parent).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        if (own.match(entry).hasMatch())
            found << entry;
    // Two folders of one store: a publication was copied over the site; the data stays where it is.
    if (found.size() > 1)
        for (const QString &entry : found)
            if (HoldsUsersData(parent + QLatin1Char('/') + entry))
                return entry;
    // value(0) gives an empty string for an empty list, where an index would fail.
    return found.value(0);
}

const QString DataFolderRecord = QStringLiteral(".htsite.php");

// Names that the file comparison must ignore because they come and go without any user data
// changing. ".htsite.php" and "votes.lock" are housekeeping; ".htaccess" is not, although it
// starts with a dot.
bool IsSiteHousekeeping(const QString &fileName)
{
    return (fileName.startsWith(QLatin1Char('.')) && fileName != QLatin1String(".htaccess")) ||
           fileName.endsWith(QLatin1String(".lock"));
}

namespace {

struct DataRecord
{
    // False when the record is absent, unreadable or larger than 4 MiB; HoldsUsersData then judges
    // the folder by its file names alone.
    bool read = false;
    // The publication that wrote it made the folder: files is just what it left there.
    bool made = false;
    // Keys are paths relative to the data folder, with sizes in bytes.
    QHash<QString, qint64> files;
    QHash<QString, QString> scripts;
};

DataRecord readRecord(const QString &folder)
{
    DataRecord record;
    QFile file(folder + QLatin1Char('/') + DataFolderRecord);
    if (file.size() > (qint64(1) << 22) || !file.open(QIODevice::ReadOnly))
        return record;
    record.read = true;
    // Lines are tab-separated fields, with paths and script texts in base64 so that a tab or line
    // break inside them cannot split a line. Lines of another shape, such as the leading PHP line
    // or "refusal", are passed over.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 2 && fields[0] == "made")
            record.made = fields[1] == "1";
        else if (fields.size() == 3 && fields[0] == "file")
            record.files.insert(QString::fromUtf8(QByteArray::fromBase64(fields[1])), fields[2].toLongLong());
        else if (fields.size() == 3 && fields[0] == "script")
            record.scripts.insert(QString::fromUtf8(QByteArray::fromBase64(fields[1])),
                                  QString::fromUtf8(QByteArray::fromBase64(fields[2])));
    }
    return record;
}

// The files below folder (paths from it) but its locks and its record, with their sizes.
QHash<QString, qint64> heldFiles(const QString &folder)
{
    QHash<QString, qint64> files;
    const QDir base(folder);
    // QDir::Hidden is needed so that .htaccess is counted on systems where a leading dot hides a
    // file.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = base.relativeFilePath(info.filePath());
        if (!IsSiteHousekeeping(info.fileName()))
            files.insert(path, info.size());
    }
    return files;
}

// A site's scripts (paths from it, its own and its php folder's) as text.
QHash<QString, QString> siteScripts(const QString &site)
{
    QHash<QString, QString> scripts;
    // Keys look like "index.php" and "php/config.php", the form ReadPreviousSettings produces for
    // the "php" folder; TakeSettingsOfKeptData relies on the two agreeing.
    for (const QString &sub : {QString(), QStringLiteral("php/")})
        for (const QFileInfo &info : QDir(site + QLatin1Char('/') + sub).entryInfoList({QStringLiteral("*.php")}, QDir::Files, QDir::Name)) {
            QFile file(info.filePath());
            // Scripts above 1 MiB or that cannot be opened are left out without an error.
            if (info.size() <= (1 << 20) && file.open(QIODevice::ReadOnly))
                scripts.insert(sub + info.fileName(), QString::fromUtf8(file.readAll()));
        }
    return scripts;
}

} // namespace

// folder is a path relative to site. Call it when the folder and the site's scripts are in their
// final state, since the record describes what is on disk at that moment.
void WriteDataFolderRecord(const QString &site, const QString &folder, bool made, const QString &refusal,
                           const QString &pupilsRefusal)
{
    const QString name = QFileInfo(folder).fileName();
    // The first line makes PHP stop before the data below it is sent when the record is requested
    // as a page.
    QByteArray text = QByteArray("<?php exit; ?>\nmade\t") + (made ? "1" : "0") + '\n';
    const QHash<QString, qint64> files = heldFiles(site + QLatin1Char('/') + folder);
    QStringList paths = files.keys();
    // A QHash has no fixed order; sorting gives the same record for the same files.
    paths.sort();
    for (const QString &path : paths)
        text += "file\t" + path.toUtf8().toBase64() + '\t' + QByteArray::number(files.value(path)) + '\n';
    const QHash<QString, QString> scripts = siteScripts(site);
    QStringList named = scripts.keys();
    named.sort();
    // Only scripts that mention the folder's name are stored, because these carry the settings
    // that belong to its data.
    for (const QString &script : named)
        if (scripts.value(script).contains(name))
            text += "script\t" + script.toUtf8().toBase64() + '\t' + scripts.value(script).toUtf8().toBase64() + '\n';
    text += "refusal\t" + refusal.toUtf8().toBase64() + '\n';
    if (!pupilsRefusal.isEmpty())
        text += "pupils\t" + pupilsRefusal.toUtf8().toBase64() + '\n';
    shell::WriteWholeFile(site + QLatin1Char('/') + folder + QLatin1Char('/') + DataFolderRecord, text);
}

namespace {
// The folders of one store's data beside each other in a site: its plexonWorkFiles, and its top.
QStringList storeParents(const QString &site)
{
    return {site + QStringLiteral("/plexonWorkFiles"), site};
}
// The 32 digits contain no underscore, so the stem is everything before the last one: "a_b_" plus
// the digits has the stem "a_b".
const QRegularExpression storeFolderName(QStringLiteral("^(.+)_[0-9a-f]{32}$"));
} // namespace

// Paths are relative to site, so a folder in plexonWorkFiles keeps that prefix while one at the
// top is a bare name.
QStringList StoreDataFolders(const QString &site)
{
    QStringList found;
    const QDir top(site);
    for (const QString &parent : storeParents(site))
        for (const QString &entry : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (storeFolderName.match(entry).hasMatch())
                found << top.relativeFilePath(parent + QLatin1Char('/') + entry);
    found.sort();
    return found;
}

const QString ExpectedDataRecord = QStringLiteral(".htdata.php");

void WriteExpectedDataRecord(const QString &site, const QString &refusal)
{
    // The guard reads it beside itself; a site without one has nothing that would.
    const QString php = site + QStringLiteral("/php/");
    if (!QFileInfo(php + QStringLiteral("plexonGuard.php")).isFile())
        return;
    const QHash<QString, QString> scripts = siteScripts(site);
    QByteArray text("<?php exit; ?>\n");
    // A folder is listed when at least one script mentions its name, so a leftover folder that no
    // script uses is not expected.
    for (const QString &entry : QDir(site + QStringLiteral("/plexonWorkFiles")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (storeFolderName.match(entry).hasMatch() &&
            std::any_of(scripts.cbegin(), scripts.cend(), [&entry](const QString &script) { return script.contains(entry); }))
            text += "folder\t" + entry.toUtf8().toBase64() + '\n';
    text += "refusal\t" + refusal.toUtf8().toBase64() + '\n';
    shell::WriteWholeFile(php + ExpectedDataRecord, text);
}

bool HoldsUsersData(const QString &folder)
{
    const QHash<QString, qint64> files = heldFiles(folder);
    const DataRecord record = readRecord(folder);
    // For a folder its own publication made, a file added, removed or changed in size since then
    // counts as users' data. If index.php was recorded with 20 bytes and a 5-byte file appears
    // beside it, the maps differ and the result is true.
    if (record.read && record.made)
        return files != record.files;
    // Without such a record there is nothing to compare with, so any file other than index.php and
    // .htaccess counts as data.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString name = QFileInfo(it.key()).fileName();
        if (name != QLatin1String("index.php") && name != QLatin1String(".htaccess"))
            return true;
    }
    return false;
}

// Needed when a newer publication was copied over a site: its scripts name the new, empty folder
// while the data lies in the older one. The scripts recorded in the older folder then replace the
// newer ones of the same path, so that the settings matching the data are kept.
void TakeSettingsOfKeptData(PreviousSettings &previous, const QString &site)
{
    for (const QString &work : storeParents(site)) {
        QHash<QString, QStringList> stores;
        for (const QString &entry : QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (const QRegularExpressionMatch match = storeFolderName.match(entry); match.hasMatch())
                stores[match.captured(1)] << entry;
        for (auto store = stores.cbegin(); store != stores.cend(); ++store) {
            // With a single folder there is no choice to settle, and the scripts read from the
            // site stand.
            if (store->size() < 2)
                continue;
            const QString kept = PublishedDataFolder(work, store.key());
            // If a script already names the kept folder, the loaded settings are its own and must
            // not be replaced by recorded ones.
            const bool named = std::any_of(previous.scripts.cbegin(), previous.scripts.cend(),
                                           [&kept](const QString &script) { return script.contains(kept); });
            if (named)
                continue;
            const DataRecord record = readRecord(work + QLatin1Char('/') + kept);
            for (auto script = record.scripts.cbegin(); script != record.scripts.cend(); ++script)
                previous.scripts.insert(script.key(), script.value());
        }
    }
}

QString KeptDataName(const QString &parent, const QString &stem, const QString &suffix)
{
    const QString kept = PublishedDataFolder(parent, stem, suffix);
    return kept.isEmpty() ? DataFolderName(stem, suffix) : kept;
}

// Reads the first define of name with a plain quoted value: define('KEY', "abc"); gives abc. The
// back references demand the same quote at both ends, and a value containing a quote or backslash
// is not matched. No match gives an empty string.
QString DefinedValue(const QString &script, const QString &name)
{
    const QRegularExpression line(QStringLiteral("(?:^|[;\\s])define\\s*\\(\\s*([\"'])") + QRegularExpression::escape(name) +
                                  QStringLiteral("\\1\\s*,\\s*([\"'])([^\"'\\\\]*)\\2\\s*\\)\\s*;"));
    return line.match(script).captured(3);
}

// The same for an assignment: $key = 'abc'; gives abc. A comparison with == does not match, since
// a quote must follow the first equals sign.
QString AssignedValue(const QString &script, const QString &name)
{
    const QRegularExpression line(QStringLiteral("(?:^|[;\\s])\\$") + QRegularExpression::escape(name) +
                                  QStringLiteral("\\s*=\\s*([\"'])([^\"'\\\\]*)\\1\\s*;"));
    return line.match(script).captured(2);
}

// A define takes precedence over an assignment of the same name. An empty value, an absent script
// or a value of the wrong shape leads to fresh().
QString PreviousSettings::kept(const QString &file, const QString &name, const QRegularExpression &shape,
                               const std::function<QString()> &fresh) const
{
    const QString script = scripts.value(file);
    const QString defined = DefinedValue(script, name);
    const QString value = defined.isEmpty() ? AssignedValue(script, name) : defined;
    const QRegularExpressionMatch whole =
        shape.match(value, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    // The match is anchored at the start and must cover the whole value. For the shape
    // [0-9a-f]{4}, "12ab" is kept, but "12ab9" matches only 4 of its 5 characters and is replaced.
    return !value.isEmpty() && whole.hasMatch() && whole.capturedLength() == value.size() ? value : fresh();
}

PreviousSettings ReadPreviousSettings(const QString &folder, const QString &scripts)
{
    // The settings are short scripts; a large one is no settings file.
    constexpr qint64 largest = 1 << 20;
    PreviousSettings settings;
    // An empty scripts argument reads the folder itself and leaves the keys without a leading
    // slash; with "php" they become "php/config.php", and kept must be asked for them in that
    // form.
    const QString prefix = scripts.isEmpty() ? QString() : scripts + QLatin1Char('/');
    const QDir php(folder + QLatin1Char('/') + scripts);
    for (const QFileInfo &info : php.entryInfoList({QStringLiteral("*.php")}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (info.size() <= largest && file.open(QIODevice::ReadOnly))
            settings.scripts.insert(prefix + info.fileName(), QString::fromUtf8(file.readAll()));
    }
    return settings;
}

} // namespace server
