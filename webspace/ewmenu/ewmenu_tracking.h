#pragma once
// The tracking of the activity packages a web space links. The generator
// calls it once the linked content is copied into the site: with a login
// folder every package keeps each pupil's jobs on the server behind the
// site's copy of the users site, with a report per package and one summary
// over the tree menu's packages, and the embedded server pages log in there;
// in the Moodle mode (where the platform logs users in, so the login folder
// is left aside) every package sends its jobs to the Moodle module under the
// site's identity (records type "EW").

#include <QList>
#include <QString>
#include <QStringList>

namespace webspace {

class TEWmenuW;

namespace ewmenu {

// A menu item of kind "4" (a published activity or package) as copied into
// the site.
struct TrackedItem
{
    QString folder;   // the copied folder's name below "resources/"
    QString page;     // the page file's name inside it ("N.htm")
    QString label;    // the item's label
    // Tree menu: the labels of at most three ancestors, outermost first, and
    // its own, joined by " - "; empty for the graphic menu.
    QString menuPath;
    int row = 0;      // the item's row in its menu grid
    bool treeMenu = true;
};

struct SiteTracking
{
    QString site;              // the site folder being built, ending in "/"
    QList<TrackedItem> items;  // tree menu first, then the graphic menu, in row order
    QString usersFolder;       // the login folder (a users site); empty for none
    bool moodle = false;
    QString moodleId;          // the site's identity for the Moodle module
    QString reportTitle;       // title of the site summary
    // The site a publication replaces: each package keeps the data folder it
    // had there, so its pupils' jobs stay hers. Empty for none.
    QString previousSite;
    bool resume = false;       // a pupil starts at the first activity not done
    bool ask = false;          // ... after a question
    QString question;
};

// The kind-"4" items of the menus shown (the graphic menu's only while it is
// shown and only those with a label, as the copier copies them), with their
// copied folder names.
SiteTracking TrackingOf(const TEWmenuW &editor, const QString &site, const QString &mode,
                        const QString &moodleId);

// The users-site variant: copies the users site into the site, converts each
// linked static package (line 2 "<!--PlexonPaquete-->") into a PHP page
// whose script saves the pupil's jobs through the package's store; a package
// already published as a PHP page (line 2 "//PlexonPaquete") keeps its page,
// stylesheet and script, its login line re-pointed to the site's users site.
// Each gets its store, data folder and report (a data folder this site's
// store named before is kept) and its activities' flag; then the summary and
// the server-page settings are written. Tracking a site a second time
// changes nothing. A package linked twice is tracked once. Throws
// formkit::Error when a file cannot be read or written, or a package page or
// script lacks a line the tracking needs.
void AddServerTracking(const SiteTracking &tracking);

// resources/informe: the summary over the tree menu's packages of the list
// (the package folder names and their menu paths).
void WriteServerSummaryReport(const SiteTracking &tracking, const QList<TrackedItem> &packages);

// The summary's page, script and stylesheet in resources/informe of either
// variant (behind the login, or asking the Moodle module).
void WriteSummaryFiles(const SiteTracking &tracking, const QList<TrackedItem> &packages);

// Re-points every server page copied into the site (a sub-folder with an
// index.php, except the site's own folders) to the site's users site.
void WriteServerPageStubs(const QString &site, const QString &usersSiteName);

// The Moodle variant. Shows an error box for each static package without its
// report and returns false then, before writing anything.
bool AddMoodleTracking(const SiteTracking &tracking);

// The lines of a file of the site being built (CR left out; a final LF
// gives no extra line). Throws formkit::Error when it cannot be read.
QStringList ReadSiteLines(const QString &path);
// The first line at or after from whose trimmed text is wanted; -1 if none.
int IndexOfTrimmed(const QStringList &lines, const QString &wanted, int from = 0);

// The number of activities a package script holds ("maxIndice=" + 1; 0
// without that line).
int PackageActivityCount(const QStringList &script);
// The activity titles of a package script, in its order.
QStringList PackageActivityNames(const QStringList &script);

} // namespace ewmenu
} // namespace webspace
