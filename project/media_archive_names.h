#pragma once
// The archive names of a project's media files under one media key
// ("#fileLibro#name"): each file keeps its file name (after a prefix the
// caller gives) unless a different file already took that name; then the
// file is copied into the picked-media folder under a free name, the editor
// is pointed at the copy, and the copy's name is archived, so that reopening
// finds every file under its own name. Files of several keys that are
// published into one folder go through one set of names, so that no two of
// them share a file name whatever their keys.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace project {

class MediaArchiveNames
{
public:
    // key: the media key with its "#" marks, e.g. "#pizFiles#".
    explicit MediaArchiveNames(QString key)
        : m_key(std::move(key))
    {
    }
    // The archive name of path with prefix; setPath receives the copy's path
    // when the file had to be copied.
    QString add(const QString &path, const QString &prefix,
                const std::function<void(const QString &)> &setPath);
    // The same under another key whose files share this one's folder.
    QString add(const QString &key, const QString &path, const QString &prefix,
                const std::function<void(const QString &)> &setPath);

    QStringList sources;
    QStringList names;

private:
    bool holdsOther(const QString &name, const QString &source) const;
    QString m_key;
    // The sources by the file names they take in the folder.
    QHash<QString, QString> m_files;
};

} // namespace project
