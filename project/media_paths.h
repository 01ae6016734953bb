#pragma once

// Where a media reference points once a project is unpacked. Saving files a
// picked medium under a media key (and, for a whole folder, under the
// folder's name); opening turns the path the author had into the path of that
// copy in the unpack folder. Both sides use these routines, so they agree.

#include <QString>

namespace project {

enum class PathForm {
    File,            // unpack/key/<file name>
    FolderMember,    // unpack/key/<sanitised holding folder>/<file name>
    Folder,          // unpack/key/<last part>
    SanitizedFolder, // unpack/key/<sanitised last part>
    Prefixed,        // unpack/key/<prefix + file name> (see PrefixedFileName)
};

// A name that may become one part of a path: not empty, not "." or "..", and
// without "/", "\" or a NUL. A project file is hostile until proven otherwise,
// so no other name is ever joined to the unpack folder.
bool IsUsablePathName(const QString &name);

// The archived name of a file with a prefix (the flip book's page media):
// the name itself when it already begins with prefix (letter case counts),
// else prefix + name. Saving and opening both use this one rule.
QString PrefixedFileName(const QString &prefix, const QString &fileName);

// The new value of a reference under key: the unpack folder, key and the
// name(s) the form takes from oldValue, joined with "/". Empty when one of
// those names is not usable (which includes an empty oldValue): the
// reference then names nothing in the project.
QString RepointedPath(const QString &unpackFolder, const QString &key, const QString &oldValue,
                      PathForm form, const QString &prefix = QString());

} // namespace project
