#pragma once
// The site writers of the web space that depend only on the editor's
// components: where a generation goes and the page's menu script.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace webspace {

class TEWmenuW;

namespace ewmenu {

// Where one generation writes. An empty folder means the generation cannot
// go on (the site name was refused).
struct SiteTarget
{
    QString name;
    QString folder;
    QString pageFile;
    bool serverPreview = false;
};

// The site name of a published web space: the trimmed initials with
// apostrophes as entities, "menus" when they are empty. A name that would
// leave the publish folder ("." or "..") is refused (empty result); path
// separators become "_".
QString PublishedSiteName(const QString &initials);

// The site of one generation by mode ("index", "moodle", anything else is a
// publication). zipPath is the chosen archive in the Moodle mode.
SiteTarget SettleSite(const TEWmenuW &editor, const QString &mode, const QString &zipPath,
                      const QDateTime &now);

// The lines of js/plexonEWMenu.js. dropDownIconHeight is the height of the
// stack's shrunk drop-down icon (0 when none).
QStringList MenuScriptLines(const TEWmenuW &editor, const QString &mode, int dropDownIconHeight);

// Saves the menu script into siteFolder/js, replacing an earlier one.
// Throws formkit::Error when the file cannot be written.
void WriteMenuScript(const TEWmenuW &editor, const QString &siteFolder, const QString &mode,
                     int dropDownIconHeight);

} // namespace ewmenu
} // namespace webspace

namespace webspace::ewmenu {

// The name a linked folder (an activity, a package, a server page, the start
// folder) is copied under in the site. The copy, the addresses, the tracking
// and the save all name it through here, so they agree.
QString CopiedFolderName(const QString &folder);

// The address of a published activity or package's page file inside the
// site. With a login folder a package (line 2 "<!--PlexonPaquete-->") is
// reached through the PHP page that replaces it.
QString ActivityAddress(const QString &pageFile, bool loginFolder);

// The address of a server page folder: its index.php when it is one page,
// else the last sub-folder whose index.php has more than 20 lines.
QString ServerPageAddress(const QString &folder);

// The lines of the site's index page.
QStringList IndexPageLines(const TEWmenuW &editor, const QString &mode);

} // namespace webspace::ewmenu

namespace webspace::ewmenu {

// The lines of css/plexonEW.css.
QStringList SiteStylesheetLines(const TEWmenuW &editor, const QString &mode);

// Saves the stylesheet into siteFolder/css, replacing an earlier one; the
// file ends with a line feed. Throws formkit::Error when it cannot be written.
void WriteSiteStylesheet(const TEWmenuW &editor, const QString &siteFolder, const QString &mode);

} // namespace webspace::ewmenu

namespace webspace::ewmenu {

// A new site is built in a hidden folder beside the old one (same parent, so
// putting it in place is a rename) and swapped in only once it is whole; a
// generation that stops half-way leaves the old site as it was.
QString StagingFolder(const QString &site);
// Moves the old site aside, renames the staged one into its place and
// deletes the old one. False, with the old site back in place, when a
// rename fails.
bool SwapInSite(const QString &staged, const QString &site);

} // namespace webspace::ewmenu
