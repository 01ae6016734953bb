#pragma once

// The timeline site: its pages, scripts, stylesheets, server script, data
// file and settings, written from the timeline editor.

#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server::timeline {

// Writes the whole site: a preview ("index") under the local server's
// TempPlexon, named "timeline" + the time, any other mode into
// DirectorioGardar.
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers, each given the site folder (ending in "/"); dataName is the
// data folder's name below plexonWorkFiles (with its token).
void WriteIndexPage(const formkit::Form &form, const QString &site);
void WriteBundleStylesheet(const formkit::Form &form, const QString &site);
void WriteTeacherTablePage(const formkit::Form &form, const QString &site);
void WriteTeacherScript(const formkit::Form &form, const QString &site);
void WriteServerScript(const formkit::Form &form, const QString &site);
void WriteStylesheet(const formkit::Form &form, const QString &site);
void WriteEntryPage(const formkit::Form &form, const QString &site);
void WriteEntryScript(const formkit::Form &form, const QString &site);
// js/plexonTimeLine.js: the widget's bands, dates and limits.
QStringList DisplayScript(const formkit::Form &form);

// The timeline locale of an interface language letter (empty for none) and
// the jqGrid texts file it copies.
QString TimelineLocale(const QString &languageLetter);
QString GridLocaleFile(const QString &languageLetter);

// The characters a comment may have.
inline constexpr int CommentChars = 2000;

} // namespace server::timeline
