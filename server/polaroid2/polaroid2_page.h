#pragma once

// The photo-wall site's own pages: css/plexonPolaroid.css, the page script
// js/plexonPolaroid.js, the bar script js/plexonNavBar.js with the photo
// dialogs, the back end php/plexonXML.php with php/plexonPhoto.php, and the
// rich-text editor's configuration in ckeditor_4_6/plexon.

#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server::polaroid2 {

// What a photo may hold (the dialog and the server both keep to it).
inline constexpr int DescriptionChars = 200;
inline constexpr int PictureBytes = 1024 * 1024;
inline constexpr int HtmlBytes = 60000;

// Publishes the wall (the shell's generator with this type's writers).
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The rich-text editor's settings of the dialogs: its configuration file,
// toolbar and height, from CKEditorTabla.
QString EditorSettings(const formkit::Form &form);
// The texts and limits of the photo dialogs (plxEntry).
QString EntrySettings(const formkit::Form &form);
QStringList NavBarScript(const formkit::Form &form);
QStringList PageScript(const formkit::Form &form);
// The five lines of ckeditor_config.js: the language of the interface and
// the colour of modalBack2.
QStringList EditorConfig(const formkit::Form &form);
// CKEditor's code of the interface language ("en" where it has none).
QString EditorLanguage();

void WriteServerScripts(const formkit::Form &form, const QString &siteFolder);
void WritePageScript(const formkit::Form &form, const QString &siteFolder);
void WriteNavBarScript(const formkit::Form &form, const QString &siteFolder);
// ckeditor_4_6/plexon/ckeditor_config.js, and the site's lang folder holding
// only the interface language's file.
void WriteEditorConfig(const formkit::Form &form, const QString &siteFolder);

QStringList PageCss(const formkit::Form &form);
void WritePageCss(const formkit::Form &form, const QString &siteFolder);

} // namespace server::polaroid2
