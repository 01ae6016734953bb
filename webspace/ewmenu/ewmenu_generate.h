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

// The site name of a published web space: the trimmed initials made a plain
// file name (every byte but ASCII letters, digits, "." and "-" becomes "_"),
// "menus" when they are empty. A name starting with "." is refused (empty
// result), so no site replaces its publish folder or a hidden folder.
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
// Where the old site waits while the new one is swapped in.
QString SiteAside(const QString &site);

} // namespace webspace::ewmenu

namespace webspace::ewmenu {

// What one generation settles and hands from writer to writer.
struct Generation
{
    // "index", "moodle" or "publica" (every other mode publishes).
    QString mode;
    // The folder the site is built in (beside its final place until it is
    // swapped in), without a trailing "/".
    QString siteFolder;
    QString siteName;
    // Moodle only: the site name and the generation's time stamp.
    QString moodleSiteId;
    // The height of the stack's shrunk drop-down icon, 0 when none.
    int dropDownIconHeight = 0;
    // The site this publication replaces (without a trailing "/"), whose
    // packages' data folders the new one keeps; empty for none.
    QString previousSite;
};

// Fills the site folder with everything the index page, the stylesheet and
// the menu script refer to: libraries, theme, fonts, the author's pictures,
// wrapper pages, the linked files, activities, packages and server pages.
// Writes the shrunk pictures' sizes back into the editor. Throws
// formkit::Error when a picture cannot be read.
void CopySiteResources(TEWmenuW &editor, Generation &generation);

// Whether some row opens in a dialog (the page then loads jQuery UI): a row of
// the tree menu, or of the graphic menu while it is shown, since a hidden
// graphic menu's rows are neither copied nor shown.
bool AnyDialogRow(const TEWmenuW &editor);

// The page wrapped around an embed code, and the two picture pages.
QString EmbedPage(const QString &code);
QString FramedPicturePage(const QString &title, const QString &alt, const QString &file);
QString PlainPicturePage(const QString &file);

// The lines of fg.menu.js with the menu width put in.
QStringList MenuWidthLines(const QStringList &lines, int width);

// Publishes the web space in the mode; false when it was refused, cancelled
// or failed (the author has then been told why, and an older site is left as
// it was).
bool GeneratePages(TEWmenuW &editor, const QString &mode);

// The tracking of linked packages, run once the pages are written. With a
// login folder, and not in the Moodle mode (where the platform logs pupils
// in): the users site and each pupil's jobs on the server.
void AddServerTracking(TEWmenuW &editor, const Generation &generation);
// In the Moodle mode: the platform's tracking. False when the site must not
// be packed (a linked package lacks its report; the author has been told).
bool AddMoodleTracking(TEWmenuW &editor, const Generation &generation);

// The editor's controls by name, as the page writers read them.
namespace field {
bool checked(const TEWmenuW &editor, const char *name);
QString text(const TEWmenuW &editor, const char *name);
QString folderText(const TEWmenuW &editor, const char *name);
} // namespace field

} // namespace webspace::ewmenu
