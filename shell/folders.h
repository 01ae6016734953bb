#pragma once

// Folder listing, copy and recursive delete. These routines report nothing to
// the user: a listing of a missing folder is empty, a copy that fails is
// skipped, a delete that fails answers false.
//
// Listings hold bare entry names in the order the file system delivers them
// (unsorted) and never include ".", ".." or hidden entries: names of at least
// two characters that begin with "." and whose second character is not "."
// (so "..x" is listed). A link counts as what it points to.

#include <QString>
#include <QStringList>

namespace shell {

// Deletes folder and everything below it. Links are deleted as links and
// never entered; the first entry that cannot be deleted ends the walk. True
// when the folder itself was removed.
bool DeleteFolderTree(const QString &folder);

// Sub-folders of the folder named by path up to and including its last "/"
// or "\" (pass the folder with a trailing "/"). Shows the busy cursor while
// it scans when the program has a GUI.
QStringList ListSubfolders(const QString &path);
// Sub-folders of folder, which ends with "/".
QStringList ListPlainSubfolders(const QString &folder);
// Plain files directly in folder (with or without a trailing "/"); special
// files such as pipes and devices are left out.
QStringList ListFiles(const QString &folder);

// Copies the plain files directly in source (no trailing "/") into
// destination + "/" + the source's folder name, replacing files of the same
// name. Sub-folders and hidden files are not copied.
void CopyFolder(const QString &source, const QString &destination);
// Copies every file below source, at any depth and hidden ones included, into
// destination + "/" + the sanitised source folder name, keeping each file's
// path below source. Only that top name is sanitised. destination must exist.
// Links to folders are not followed, so a link loop cannot make it run away.
void CopyFolderContents(const QString &source, const QString &destination);
// The same without the files and folders whose paths below source ("js/jquery.js", "blockly")
// leaveOut names. A file in a folder the copy makes is written outright; only where the folder
// was there already is a file of the same name looked at and replaced.
void CopyFolderContents(const QString &source, const QString &destination,
                        const QStringList &leaveOut);

// Copies one file as QFile::copy does (never over an existing file, the
// source's permissions kept, resource files too) but without waiting for the
// disk on each file: a copy of installed or project files is made again by the
// next publication, and a sync per file made copying a library folder of a
// thousand files take seconds. False when the file could not be copied.
bool CopyFile(const QString &from, const QString &to);

} // namespace shell
