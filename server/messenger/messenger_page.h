#pragma once

// The messenger site: its page, page script, stylesheet, server script and
// settings files, written from the messenger editor.

#include "shell/publish_mode.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace formkit {
class Form;
}

namespace server::messenger {

// Writes the whole messenger site: a preview ("index") under the local
// server's TempPlexon/messenger, any other mode into DirectorioGardar.
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// css/plexonMessenger.css into pageFolder (ending in "/").
void WritePageCss(const formkit::Form &form, const QString &pageFolder);
// index.php and js/plexonMessenger.js of the page folder.
void WriteIndexPage(const formkit::Form &form, const QString &pageFolder);
void WritePageScript(const formkit::Form &form, const QString &pageFolder);
// php/plexonMessenger.php (with the safeguards and the store it includes) into phpFolder.
void WriteServerScript(const formkit::Form &form, const QString &phpFolder);
// php/plexonMessengerStore.php, the one writer of attachments the server script includes.
void WriteStoreScript(const QString &phpFolder);
// The server script's text on a prologue (PHP statements without "<?php") that starts the
// session, includes the safeguards and cfg.php and sets the acting user: $me (his id in posts
// and lists), $myType ("profe", "admin", or a pupil's kind) and $mayManage (he may open, close
// and purge), and defines messenger_user_info() (name, cur, gru), messenger_user_exists($id),
// messenger_contacts() ([names, ids]) and messenger_logout(). The users site's prologue is
// users_prologue.php; a site that keeps its users elsewhere brings its own. Attachments are
// taken of the types whose check box (CheckBox1..CheckBox8) allowed() accepts, pictures
// scaled to at most pictureHeight pixels high.
QStringList ServerScriptLines(const QString &prologue, int pictureHeight,
                              const std::function<bool(const char *checkBox)> &allowed);
// php/cfg.php: the posts file's name and its data folder below plexonWorkFiles.
void WriteSettingsFile(const QString &path, const QString &pageName, const QString &dataFolder);
// The folder of the attachments inside the data folder (no "/" at its end), closed to every
// address: the server script alone hands them out.
void WriteAttachmentFolder(const QString &dataFolder);
// The most bytes of attachments one user keeps.
inline constexpr qint64 AttachmentBytes = 25 * 1024 * 1024;
// The settings file of a messenger, with the editor's notice texts: closed when new, and open
// where the file it replaces says the teacher opened it.
void WriteMessengerSettings(const formkit::Form &form, const QString &path);
// Whether the messenger settings file at settingsFile says the messenger is open.
bool IsOpenIn(const QString &settingsFile);
// The settings file at settingsFile, written anew, opened again where the one at previous (the
// file it replaces) says the teacher opened the messenger from its page.
void KeepOpenState(const QString &previous, const QString &settingsFile);
// An earlier version named an attachment by its sender's login with every dot made "_". Of the
// earlier names of makers (the name => the logins that could have made it), those that a
// messenger's store below folder (its own site's, or one the class desktop copied into itself)
// holds a file of that it has given no owner yet and that the posts of no single one of those
// logins show: the messenger would give such a file to no one once another of them is listed.
QSet<QString> UnownedEarlierNames(const QString &folder, const QHash<QString, QStringList> &makers);

// The attachment extensions the editor allows (CheckBox1..CheckBox8), jpg
// standing for "jpg" and "jpeg".
QStringList AllowedExtensions(const formkit::Form &form);

} // namespace server::messenger
