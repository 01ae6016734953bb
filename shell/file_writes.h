#pragma once

// The one way a file the program publishes is written: to a new file beside it, renamed over it
// once whole, so that a server never reads a file cut short by a full disk or a failed write,
// whatever folder it lies in (a site's data folders stay served while it is published again).
// A publication that keeps folders of its users' data notes what it changes there
// (FolderChanges) and puts it back when it fails.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QFile;

namespace shell {

// Writes bytes as the file path, replacing it only once all of them are written (the file keeps
// its permissions). Throws formkit::Error, with path as it was: on a full disk "MDiscoCheo" and
// the folder, else "MErroGravar" and the path.
void WriteWholeFile(const QString &path, const QByteArray &bytes);

// The two steps WriteWholeFile and the copies share. OpenPartBeside opens a new, empty file to be
// renamed over to, with to's permissions when it exists; false when none can be made. It goes
// into the program's working folder, outside every served folder, when that is on to's file
// system (rename stays atomic there only); else beside to, under a hidden ".htpart-" name with a
// random end, which Apache and nginx refuse and no one can guess. PutPartInPlace renames the written part over to, once FolderChanges
// noted what that replaces; false (the part removed, to untouched) when it cannot be.
bool OpenPartBeside(const QString &to, QFile &part);
bool PutPartInPlace(QFile &part, const QString &to);
// Whether a part that could not be written failed for a full disk.
bool FailedForFullDisk(const QFile &part);
// A copy into to that failed and is let go (a publication skips a file it cannot copy): where the
// disk was full, every FolderChanges living notes it (refuseIfDiskFilled), since a site without
// the file is not the one published.
void NoteCopyFailed(const QString &to, bool fullDisk);
// Counts one whole-file write or copy for FullDiskAtWrite: true when this one is to stop as on a
// full disk.
bool FullDiskAtThisWrite();

// Whether a file of that name is a part a write left (a killed program's): ".htpart-", a name, "-"
// and a number or a random end.
bool IsLeftPart(const QString &name);
// Removes the parts left in the working folder (by a program killed while it wrote): called where
// no write is under way.
void RemoveLeftParts();

// Removes the file or folder at path (a folder with everything below it). Below the folders a
// FolderChanges notes, it only moves into that one's store, and putBack() brings it back. True
// when nothing is left at path.
bool RemovePublished(const QString &path);

// While one lives, every file that WriteWholeFile or a copy through PutPartInPlace replaces or
// makes below its folders is noted, a replaced one kept under a second name in store (a link to
// its bytes, so that keeping it takes no room on a full disk), and so is what RemovePublished
// removes there; putBack() makes the folders as they were: the files back, those made since and
// the folders made since gone. Nothing outside the folders is noted. Forgetting it (completed)
// removes what it kept.
class FolderChanges
{
public:
    FolderChanges(QStringList folders, QString store);
    ~FolderChanges();
    FolderChanges(const FolderChanges &) = delete;
    FolderChanges &operator=(const FolderChanges &) = delete;
    // Puts everything noted back, then notes nothing more. False when a file could not be.
    bool putBack();

    // Notes path before it is replaced or made; false when a file there cannot be kept.
    static bool noteWrite(const QString &path);
    // Throws formkit::Error ("MDiscoCheo" and the folder) when NoteCopyFailed said the disk was too
    // full for a copy since this was made.
    void refuseIfDiskFilled() const;

private:
    friend bool RemovePublished(const QString &path);
    friend void NoteCopyFailed(const QString &to, bool fullDisk);
    enum class Change { Replaced, Made, Removed };
    struct Step
    {
        Change change;
        QString path;
        QString kept; // where what stood at path waits, for Replaced and Removed
    };
    bool holds(const QString &path) const;
    bool note(const QString &path);
    // Moves what stands at path into the store; false when it cannot be.
    bool setAside(const QString &path);
    QString nextInStore();
    QStringList m_folders;
    QString m_store;
    std::set<QString> m_foldersBefore;
    std::vector<Step> m_steps; // in the order they were made, undone the other way round
    std::set<QString> m_noted; // the paths whose first state a step holds
    QString m_diskFilled;
    bool m_active = true;
};

// For tests: while one lives, the nth whole-file write or copy from its start (1 the first) stops
// as on a full disk, half its bytes written to its part; the writes after it go on as usual.
class FullDiskAtWrite
{
public:
    explicit FullDiskAtWrite(int nth);
    ~FullDiskAtWrite();
    FullDiskAtWrite(const FullDiskAtWrite &) = delete;
    FullDiskAtWrite &operator=(const FullDiskAtWrite &) = delete;
    // Whether the nth write was reached.
    bool reached() const;
};

// For tests: while one lives, hold(part, to) is called as each part is about to be renamed over
// to, the part whole.
class HeldAtRename
{
public:
    explicit HeldAtRename(std::function<void(const QString &part, const QString &to)> hold);
    ~HeldAtRename();
    HeldAtRename(const HeldAtRename &) = delete;
    HeldAtRename &operator=(const HeldAtRename &) = delete;
};

} // namespace shell
