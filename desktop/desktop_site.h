#pragma once

// The class desktop site: the generator and the writers of its files. The
// site root R holds index.php (the only page: the users site's login for a
// visitor, the desktop for a user), php/ (the key file paraUsu.php, the
// prologue plexonDesktop.php every script includes, the guard script, the
// server script plexonXML.php and the keep-alive refresh.php), U/ (the users
// site copied and turned into the desktop's login), the private data folder
// db_<token>/ (the database U.db, made on the first request, and the users
// export U.xml until a request brings it in; a publication over the site keeps
// the folder, the key and the database and writes a new export), plexonFiles/ (the libraries), plexonWorkFiles/,
// media/, css/, js/, lib/ and library/.

#include "shell/publish_mode.h"

#include <QString>

namespace formkit {
class Form;
}

namespace desktop {

// The editor's fields by name, as the writers read them; a missing one reads as empty.
namespace field {
QString latin(const char *text);
QString text(const formkit::Form &form, const char *name);
bool on(const formkit::Form &form, const char *name);
// A linked page's folder: the field's text without blanks around it, its closing "/" and its
// "." and ".." steps (a teacher may type them), and the name under which the generator copies it
// into the site; both empty when no folder is linked.
QString linkedFolder(const formkit::Form &form, const char *name);
QString linkedName(const formkit::Form &form, const char *name);
// A colour button's colour as "#rrggbb" and as "r,g,b"; a combo box's text; a check box's state.
QString hex(const formkit::Form &form, const char *name);
QString rgb(const formkit::Form &form, const char *name);
QString comboText(const formkit::Form &form, const char *name);
bool checked(const formkit::Form &form, const char *name);
} // namespace field

// Preview ("index") or publication; the SCORM and Moodle modes publish a folder.
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers, each given the site root (ending in "/") and the private data folder's name.
void WriteIndexPage(const formkit::Form &form, const QString &root);
void WriteUsersImport(const formkit::Form &form, const QString &root, const QString &dataFolder,
                      const QStringList &filesListed = {});
// A copy of a users site that a published desktop turned into its login (its user list replaced
// by the import), and its update from the users site at usersFolder: a new users export, which the
// desktop's next request merges into its database, and the logins of givenAgain (held by users
// the site removed, listed now for someone else) added to the numbered list of users whose data
// that import deletes first.
bool IsDesktopUsersCopy(const QString &copy);
void UpdateUsersCopy(const QString &copy, const QString &usersFolder,
                     const QStringList &givenAgain);
// css/plexonDesktop.css from the look settings.
void WriteStylesheet(const formkit::Form &form, const QString &root);
void AdaptLogin(const formkit::Form &form, const QString &root);
// js/plexonDesktop.js from the editor's settings, and its text.
QString DesktopScript(const formkit::Form &form);
void WriteDesktopScript(const formkit::Form &form, const QString &root);
void WriteServerScripts(const formkit::Form &form, const QString &root);
void WriteUsersKeyFile(const formkit::Form &form, const QString &root, const QString &dataFolder,
                       const QString &key);

} // namespace desktop
