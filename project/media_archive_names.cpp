#include "media_archive_names.h"

#include "shell/media.h"
#include "shell/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace project {

namespace {

// The name path takes in the published folder.
QString folderName(const QString &path, const QString &prefix)
{
    const QString file = shell::FileNamePart(path);
    return file.startsWith(prefix) ? file : prefix + file;
}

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
    return add(m_key, path, prefix, setPath);
}

QString MediaArchiveNames::add(const QString &key, const QString &path, const QString &prefix,
                               const std::function<void(const QString &)> &setPath)
{
    QString source = path;
    QString name = folderName(source, prefix);
    const auto taken = m_files.constFind(name);
    if (taken != m_files.constEnd() && *taken != source && !holdsOther(name, source)) {
        // The same picture under another path (picked again since the project was opened):
        // the folder holds it once, and reopening points both fields at that one file.
        sources << *taken;
        names << key + name;
        return key + name;
    }
    if (holdsOther(name, source)) {
        // A name of its own, free in the folder and in the picked media folder.
        source = shell::CopyToFolderUnder(
            source, shell::PickedMediaFolder(), shell::FileNamePart(source),
            [this, &source, &prefix](const QString &candidate) {
                return holdsOther(folderName(candidate, prefix), source);
            });
        name = folderName(source, prefix);
        setPath(source);
    }
    m_files.insert(name, source);
    sources << source;
    names << key + name;
    return key + name;
}

} // namespace project
