#include "media_archive_names.h"

#include "shell/media.h"
#include "shell/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace project {

namespace {

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace

QString MediaArchiveNames::archiveName(const QString &path, const QString &prefix) const
{
    const QString file = shell::FileNamePart(path);
    return m_key + (file.startsWith(prefix) ? file : prefix + file);
}

bool MediaArchiveNames::holdsOther(const QString &name, const QString &source) const
{
    const auto found = m_files.constFind(name);
    if (found == m_files.constEnd() || *found == source)
        return false;
    // The same bytes under two paths are one file.
    return digestOf(*found) != digestOf(source);
}

QString MediaArchiveNames::add(const QString &path, const QString &prefix,
                               const std::function<void(const QString &)> &setPath)
{
    QString source = path;
    QString name = archiveName(source, prefix);
    if (holdsOther(name, source)) {
        const QFileInfo info(source);
        const QString folder = shell::PickedMediaFolder();
        QDir().mkpath(folder);
        for (int n = 1;; ++n) {
            const QString candidate = folder + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') +
                                      QString::number(n) +
                                      (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
            if (!holdsOther(archiveName(candidate, prefix), source) &&
                (!QFileInfo::exists(candidate) || digestOf(candidate) == digestOf(source))) {
                if (!QFileInfo::exists(candidate))
                    QFile::copy(source, candidate);
                source = candidate;
                name = archiveName(candidate, prefix);
                setPath(candidate);
                break;
            }
        }
    }
    m_files.insert(name, source);
    sources << source;
    names << name;
    return name;
}

} // namespace project
