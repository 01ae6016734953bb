#pragma once

// The messenger site: its page, page script, stylesheet, server script and
// settings files, written from the messenger editor.

#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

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
// php/plexonMessenger.php (with the safeguards it includes) into phpFolder.
void WriteServerScript(const formkit::Form &form, const QString &phpFolder);
// php/cfg.php: the posts file's name and its data folder below plexonWorkFiles.
void WriteSettingsFile(const QString &path, const QString &pageName, const QString &dataFolder);
// The settings file of a new messenger: closed, with the editor's notice texts.
void WriteMessengerSettings(const formkit::Form &form, const QString &path);

// The attachment extensions the editor allows (CheckBox1..CheckBox8), jpg
// standing for "jpg" and "jpeg".
QStringList AllowedExtensions(const formkit::Form &form);

} // namespace server::messenger
