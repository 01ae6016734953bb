/*
 * Builds the path of an archived medium from the path the author had, keeping only its last one or
 * two names and refusing those that are not a single plain path part.
 */
#include "media_paths.h"

#include "shell/paths.h"

#include <QStringList>

namespace project {

bool IsUsablePathName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0))
            return false;
    }
    return true;
}

QString PrefixedFileName(const QString &prefix, const QString &fileName)
{
    return fileName.startsWith(prefix, Qt::CaseSensitive) ? fileName : prefix + fileName;
}

QString RepointedPath(const QString &unpackFolder, const QString &key, const QString &oldValue,
                      PathForm form, const QString &prefix)
{
    // The key becomes a path part too, so it has to pass the same test as a file name.
    if (!IsUsablePathName(key))
        return QString();
    const QString fileName = shell::FileNamePart(oldValue);
    QStringList names;
    switch (form) {
    case PathForm::File:
    case PathForm::Folder:
        names = {fileName};
        break;
    case PathForm::SanitizedFolder:
        names = {shell::SanitizeFileName(fileName)};
        break;
    // Keeps two levels: an old value ending in "site/index.html" gives key/site/index.html, with
    // only the folder name sanitised.
    case PathForm::FolderMember:
        names = {shell::SanitizeFileName(shell::FileNamePart(shell::FolderPart(oldValue))),
                 fileName};
        break;
    case PathForm::Prefixed:
        // The prefix is checked on its own so that an empty file name is
        // refused rather than hidden behind it.
        if (!IsUsablePathName(fileName))
            return QString();
        names = {PrefixedFileName(prefix, fileName)};
        break;
    }
    // The test runs on the final names, after sanitising and prefixing; one unusable name voids
    // the whole path.
    for (const QString &name : names) {
        if (!IsUsablePathName(name))
            return QString();
    }
    return unpackFolder + QLatin1Char('/') + key + QLatin1Char('/') + names.join(QLatin1Char('/'));
}

} // namespace project
