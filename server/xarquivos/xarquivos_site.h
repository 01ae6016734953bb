#pragma once

// The file exchange site: its page, scripts, stylesheets, the server scripts of its folders and
// index of files, and its settings, written from the file exchange editor.

#include "server/frame/kept_names.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server::xarquivos {

// Writes the whole site: a preview ("index") under the local server's TempPlexon, named "xa_"
// + the time, any other mode into DirectorioGardar.
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The site's allowed extensions, in the order of the boxes, then "text", then those of Edit6,
// which is trimmed and loses its blanks (written back into the field).
QStringList AllowedExtensions(formkit::Form &form);

// The writers, each given the site folder (ending in "/") and, where they need them, the work
// name (the data folder below plexonWorkFiles, with its token) and the allowed extensions.
// The index's name and the key of the personal folders' names are those of the site the
// publication replaces (previous), so that its users find their files again.
QStringList SettingsLines(const formkit::Form &form, const QString &work, const PreviousSettings &previous = {});
QStringList IndexPageLines(const formkit::Form &form);
QStringList PageStylesheetLines(const formkit::Form &form);
QStringList UploadStylesheetLines(const formkit::Form &form);
QStringList PageScriptLines(const formkit::Form &form, const QString &pageName,
                            const QStringList &allowed);
void WriteServerScripts(const formkit::Form &form, const QString &site, const QString &work,
                        const QStringList &allowed, const PreviousSettings &previous = {});

// A request handler of the site's php folder ("upload.php", "plexonFileManager.php",
// "plexonWRCTupload.php" or "jqueryFileTree.php") with the given lines that start the session,
// name the acting user and include cfg.php and plexonFileManagerFunctions.php: the users site's
// (UsersSiteUserLines), or those of a site that copies the page and keeps its folders for users
// of its own.
QStringList HandlerLines(const QString &file, const QStringList &users);
QStringList UsersSiteUserLines();
// The .htaccess of plexonWorkFiles, above every folder users store files in: a data folder's
// rules, and pages, the index and the logs refused, a kind the server script does not show sent
// as a download, answers typed as final.
QStringList WorkFolderRules();

} // namespace server::xarquivos
