#pragma once

// The messenger and the whiteboard of the class desktop: copies of published
// pages of those types, adapted so that they work on the desktop's users,
// session and folders. Each writer is given the site root (ending in "/").

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace desktop {

// The messenger page linked in DirectorioMessenger, copied under its safe
// name M without the data it gathered (posts, avatars, attachments, its
// users site), closed; its server script works on the desktop's database and
// its login library on the desktop's session. Nothing when haiMensaxes is off.
void WriteMessengerServer(const formkit::Form &form, const QString &root);

// Whether a file of the linked messenger's work folder (path relative to the
// messenger's folder, "plexonWorkFiles/..."), is one its publication wrote
// and the copy keeps: the folders' guards, the default avatars and the
// settings with the notice texts. The users' posts, avatars and attachments
// are not.
bool IsMessengerPublicationFile(const QString &relative);

// The whiteboard page linked in DirectorioPizarra, copied under its safe name
// P; its page and script rewritten so that boards are opened from and saved
// into the file manager's folders and their pictures, sounds and videos can
// be placed on the board. Nothing when HaiPizarra is off.
void AdaptWhiteboardPage(const formkit::Form &form, const QString &root);

// The value of a define("name", ...) line of a PHP settings file: its string
// literals joined, DIRECTORY_SEPARATOR read as "/"; empty when no line
// defines it.
QString PhpDefinedValue(const QStringList &lines, const QString &name);

} // namespace desktop
