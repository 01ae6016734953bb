#pragma once

// The comments site: its page, page script, stylesheet, server script and
// data file, written from the comments editor, and the pieces the messenger
// shares with it (the server scripts' safeguards and the avatar pictures).

#include "shell/publish_mode.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server::comentarios {

// Writes the whole comments site: a preview ("index") under the local
// server's TempPlexon/comentarios, any other mode into DirectorioGardar.
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// php/plexonAjax.php and the safeguards it includes, into phpFolder (ending in "/").
void WriteAjaxScript(const QString &phpFolder);
// css/plexonComentarios.css into pageFolder (ending in "/").
void WritePageCss(const formkit::Form &form, const QString &pageFolder);
// The data file with the author's seed entries (rows of TablaComentarios),
// dated on date.
void WriteDataFile(const formkit::Form &form, const QString &path, const QDate &date);
// index.php and js/plexonComentarios.js of the page folder.
void WriteIndexPage(const formkit::Form &form, const QString &pageFolder);
void WritePageScript(const formkit::Form &form, const QString &pageFolder);
// php/cfg.php: where the data file lies (dataFolder below plexonWorkFiles)
// and, for a private page, the flag that keeps the comments from visitors.
void WriteSettingsFile(const QString &path, const QString &pageName, const QString &dataFolder,
                       bool privatePage);

// summernote's language code for an interface language letter; English has
// summernote's own built-in texts and needs no language file.
QString SummernoteLanguage(const QString &letter);

// The text inside a CDATA section: "]]>" split over two sections, and the
// characters XML does not allow left out.
QString CdataText(const QString &text);

// The safeguards every server script of these pages includes, written as

// The installation's Imaxes/<fallbackName>, or a plain drawn figure of 40 x 40
// when the installation lacks it.
QImage DefaultAvatar(const QString &fallbackName);

// Writes a page's default avatar to target as PNG: the author's picture
// shrunk into width x height, else the installation's Imaxes/<fallbackName>,
// else a plain drawn figure. A picture that cannot be read gives the default.
void WriteAvatarPicture(const QString &picture, int width, int height, const QString &fallbackName,
                        const QString &target);

// Copies files into a folder (created when missing), each under its own name;
// a missing file is skipped.
void CopyFiles(const QStringList &files, const QString &folder);

} // namespace server::comentarios
