#include "kept_names.h"
#include "server_frame.h"

#include "formkit/services.h"
#include "pagekit/publish_target.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace server {

namespace {
QRegularExpression storeName(const QString &stem, const QString &suffix)
{
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(stem) + QStringLiteral("_[0-9a-f]{32}") +
                              QRegularExpression::escape(suffix) + QLatin1Char('$'));
}
} // namespace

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

QString DerivedIdentity(const QString &content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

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

QString DataFolderName(const QString &stem, const QString &suffix)
{
    return stem + QLatin1Char('_') + RandomToken() + suffix;
}

QString PublishedDataFolder(const QString &parent, const QString &stem, const QString &suffix)
{
    if (parent.isEmpty())
        return {};
    const QRegularExpression own = storeName(stem, suffix);
    for (const QString &entry : QDir(parent).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        if (own.match(entry).hasMatch())
            return entry;
    return {};
}

QString KeptDataName(const QString &parent, const QString &stem, const QString &suffix)
{
    const QString kept = PublishedDataFolder(parent, stem, suffix);
    return kept.isEmpty() ? DataFolderName(stem, suffix) : kept;
}

QString DefinedValue(const QString &script, const QString &name)
{
    const QRegularExpression line(QStringLiteral("(?:^|[;\\s])define\\s*\\(\\s*([\"'])") + QRegularExpression::escape(name) +
                                  QStringLiteral("\\1\\s*,\\s*([\"'])([^\"'\\\\]*)\\2\\s*\\)\\s*;"));
    return line.match(script).captured(3);
}

QString AssignedValue(const QString &script, const QString &name)
{
    const QRegularExpression line(QStringLiteral("(?:^|[;\\s])\\$") + QRegularExpression::escape(name) +
                                  QStringLiteral("\\s*=\\s*([\"'])([^\"'\\\\]*)\\1\\s*;"));
    return line.match(script).captured(2);
}

QString PreviousSettings::kept(const QString &file, const QString &name, const QRegularExpression &shape,
                               const std::function<QString()> &fresh) const
{
    const QString script = scripts.value(file);
    const QString defined = DefinedValue(script, name);
    const QString value = defined.isEmpty() ? AssignedValue(script, name) : defined;
    const QRegularExpressionMatch whole =
        shape.match(value, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return !value.isEmpty() && whole.hasMatch() && whole.capturedLength() == value.size() ? value : fresh();
}

PreviousSettings ReadPreviousSettings(const QString &folder, const QString &scripts)
{
    // The settings are short scripts; a large one is no settings file.
    constexpr qint64 largest = 1 << 20;
    PreviousSettings settings;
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
