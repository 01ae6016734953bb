#pragma once
// The one generation flow every activity editor runs: it finds the page name
// and folder for the mode (publish_target.h), lays out the resources with the
// fonts, media and script libraries, calls the type's page writers and ends
// the mode with a preview, a folder, a SCORM package or a Moodle package. What
// differs between activity types is passed in as data.
#include "page_text.h"
#include "publish_target.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace pagekit {

// The page part of a type: its names, what it takes of the shared scripts and
// its writers.
struct PageType
{
    QString stem;   // in file names, e.g. "Sopa"; previews are "in" + stem + stamp
    QString marker; // the type comment on line 3 of the page, for the page writer
    PageTraits traits;
    QStringList fontFields; // fields that may name a web font "[woff]_Name"
    // Runs before anything is created or deleted; throws formkit::Error for
    // input that would stop the generation half-way (e.g. unreadable picture).
    std::function<void(const formkit::Form &)> checkInputs;
    // Type-specific folders inside the activity folder (ending in "/").
    std::function<void(const QString &activityFolder)> makeExtraFolders;
    // Per-item media into the media folder (ending in "/"); a failed copy is skipped.
    std::function<void(const formkit::Form &, const QString &mediaFolder)> copyItemMedia;
    // Page writers: context.folder is the activity folder (html), resources
    // "css/" (css) or resources "js/" (settings and game scripts).
    std::function<void(const PageContext &)> writePageHtml;
    std::function<void(const PageContext &)> writePageCss;
    std::function<void(const PageContext &)> writeSettingsScript;
    // The second argument is the package path without its extension.
    std::function<void(const PageContext &, const QString &)> writeGameScript;
};

// Zips every file below folder (ending in "/") into packagePath with entry
// names relative to folder. False with error set on failure.
bool ZipFolder(const QString &folder, const QString &packagePath, QString *error);

// Runs the whole generation for the mode. True when the mode ended normally; false when refused,
// cancelled or failed (an error has then been shown and nothing that was
// there before has been removed).
bool GeneratePages(formkit::Form &form, const PageType &type, PublishMode mode);

} // namespace pagekit
