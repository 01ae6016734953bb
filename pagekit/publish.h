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
#include <utility>

namespace pagekit {

// Where a type's own media go in the generation.
enum class MediaStep {
    // Right after the message and statement sounds, before the libraries.
    AfterMessageMedia,
    // With the message sounds before the Moodle files.
    BeforeMoodleFiles,
    // After the libraries, between the progress steps 30 and 100.
    AfterLibraries,
};

// The progress shown after each step of the writing (0 to 200).
struct ProgressSchedule
{
    QList<int> afterLibraries = {30, 100};
    QList<int> afterStylesheet = {120};
    QList<int> afterGameScript = {140, 170};
    QList<int> afterTabScript = {180};
    QList<int> afterScormScript = {190};
};

// The page part of a type: its names, what it takes of the shared scripts and
// its writers.
struct PageType
{
    QString stem;   // in file names, e.g. "Sopa"; previews are "in" + stem + stamp
    // A preview name's start where it is not "in" + stem ("inOImaxes").
    QString previewPrefix;
    QString marker; // the type comment on line 3 of the page, for the page writer
    PageTraits traits;
    QStringList fontFields; // fields that may name a web font "[woff]_Name"
    // Runs first, before the page name is decided: a type that tidies a field
    // of the editor (a text brought to one line) does it here.
    std::function<void(formkit::Form &)> prepare;
    // The component that holds what the page plays, and whether it holds
    // anything: a folder or package of an activity with nothing to play is
    // refused with the empty-content message and the warning frame around
    // that component (a preview may show the empty page).
    QString contentField;
    std::function<bool(const formkit::Form &)> hasContent;
    // Runs before anything is created or deleted; throws formkit::Error for
    // input that would stop the generation half-way (e.g. unreadable picture).
    std::function<void(const formkit::Form &)> checkInputs;
    // The count every writer is given (PageContext::count); none gives 0.
    std::function<int(const formkit::Form &)> count;
    // Type-specific folders inside the activity folder (ending in "/").
    std::function<void(const QString &activityFolder)> makeExtraFolders;
    // Per-item media into the media folder (ending in "/"); a failed copy is skipped.
    std::function<void(const formkit::Form &, const QString &mediaFolder)> copyItemMedia;
    // Libraries beyond jQuery, jQuery UI and Touch Punch that the page loads:
    // the file under ProgramFolder + "Arquivos/" and its name in "js/".
    QList<std::pair<QString, QString>> extraLibraries;
    MediaStep mediaStep = MediaStep::AfterMessageMedia;
    ProgressSchedule progress = {};
    // Page writers: context.folder is the activity folder (html), resources
    // "css/" (css) or resources "js/" (settings and game scripts).
    std::function<void(const PageContext &)> writePageHtml;
    std::function<void(const PageContext &)> writePageCss;
    std::function<void(const PageContext &)> writeSettingsScript;
    // The second argument is the package path without its extension.
    std::function<void(const PageContext &, const QString &)> writeGameScript;
};

// The four files of a type that builds each as lines: the page as
// "<page name>.htm", the others as "<stem>.css", "<stem>CFG.js" and "<stem>.js".
struct PageLines
{
    std::function<QStringList(const PageContext &)> html;
    std::function<QStringList(const PageContext &)> css;
    std::function<QStringList(const PageContext &)> settings;
    std::function<QStringList(const PageContext &, const QString &packagePath)> game;
};
void SetLineWriters(PageType &type, const QString &stem, PageLines lines);

// Zips every file below folder (ending in "/") into packagePath with entry
// names relative to folder. False with error set on failure.
bool ZipFolder(const QString &folder, const QString &packagePath, QString *error);
// The Moodle module's "menuFiles/parameters.txt": its header line, then the
// id of this generation without a line break. Throws formkit::Error when it
// cannot be written.
void WriteMoodleParameters(const QString &path, const QString &id);

// Runs the whole generation for the mode. True when the mode ended normally; false when refused,
// cancelled or failed (an error has then been shown and nothing that was
// there before has been removed).
bool GeneratePages(formkit::Form &form, const PageType &type, PublishMode mode);

} // namespace pagekit
