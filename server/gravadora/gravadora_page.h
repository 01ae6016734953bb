#pragma once

// The recorder site's own pages: css/plexonGravadora.css, the page script
// js/plexonGravadora.js (the list, the teacher's table, both recorders and
// the navigation bar), the back end php/plexonXML.php and the pupils' upload
// script php/plexonWRCTupload.php with the recordings' shared file.

#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server::gravadora {

// What one recording and its texts may hold on the server.
inline constexpr int RecordingBytes = 64 * 1024 * 1024;
inline constexpr int TitleChars = 200;
inline constexpr int CommentChars = 2000;

// Publishes the recorder (the wall shell's generator with this type's writers).
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

QStringList PageCss(const formkit::Form &form);
void WritePageCss(const formkit::Form &form, const QString &siteFolder);
// The settings the page script starts with (plxBar and plxRec).
QStringList ScriptSettings(const formkit::Form &form);
QStringList PageScript(const formkit::Form &form);
void WritePageScript(const formkit::Form &form, const QString &siteFolder);
void WriteServerScripts(const formkit::Form &form, const QString &siteFolder);

} // namespace server::gravadora
