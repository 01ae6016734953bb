#pragma once

// What keeps a publication of a server site from completing that can be seen before anything of
// the site it replaces is removed: a folder it writes that cannot be written (where the site goes,
// the site it replaces, the data folders the new site keeps, and the users site's folder, whose
// record names the sites with a copy of it), or a file or folder of the users site it copies that
// cannot be read. Every publication that copies the users site asks here first, so a read-only
// folder is said in words, by its name, and nothing is touched.

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server {

// At publication, before anything of the site it replaces is removed: the first of written that
// cannot be written, or of the users site at usersFolder (none when it is empty or no users site)
// a file or folder that cannot be read (it is copied into the site), and the users site's folder
// itself when recorded (the publication adds the site to its record of copies), is said in an
// error naming it, and the progress panel hidden. True when refused. A folder that does not exist
// yet is judged by the nearest one above it, where it would be made.
bool RefusePublicationFolders(formkit::Form &form, const QStringList &written,
                              const QString &usersFolder, bool recorded);

} // namespace server
