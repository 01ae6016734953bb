#pragma once

// The sticky-notes site's own pages: css/plexonSticky.css (page background,
// heading, the notes in the "Sticky" or "Tabs" view, the entry and login
// forms and the note buttons).

#include "shell/publish_mode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace formkit {
class Form;
}

namespace server::sticky {

// What a note's description may hold, in characters (the dialog and the server both check it).
inline constexpr int DescriptionChars = 1000;

// Publishes the wall (the shell's generator with this type's writers).
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The texts and limits of the note dialogs (plxEntry).
QString EntrySettings(const formkit::Form &form);
// js/plexonNavBar.js and js/plexonSticky.js.
QStringList NavBarScript(const formkit::Form &form);
QStringList PageScript(const formkit::Form &form);
// php/plexonXML.php and php/plexonAjaxLogin.php.
void WriteServerScripts(const formkit::Form &form, const QString &siteFolder);
void WritePageScript(const formkit::Form &form, const QString &siteFolder);
void WriteNavBarScript(const formkit::Form &form, const QString &siteFolder);

// The lines of css/plexonSticky.css.
QStringList PageCss(const formkit::Form &form);
// Writes them into siteFolder (ending in "/") + "css/plexonSticky.css".
void WritePageCss(const formkit::Form &form, const QString &siteFolder);

} // namespace server::sticky
