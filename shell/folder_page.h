#pragma once

// A page chosen with its whole folder (a small web site the author made
// elsewhere), copied into the working folder so that the project and the
// published pages carry it: the folder-page picker of every editor whose
// content can be a folder.

#include <QString>

#include <functional>

class QLineEdit;

namespace shell {

// Past these the author is asked, with the folder's file count and size,
// before the folder is copied.
inline constexpr int LargeFolderFiles = 1000;
inline constexpr qint64 LargeFolderBytes = qint64(100) * 1024 * 1024;

// ProgramFolder + "Temp/tmpFolderC": where picked folders are copied.
QString PickedFoldersFolder();

// Runs the main window's page dialog AbreHTM and copies the chosen page's
// folder, its sub-folders included (links to folders are not followed), into
// the picked folders' folder under its sanitised name; the edit's text
// becomes the copied page's path and its hint the page's file name. Another
// folder copied there under the same name keeps it: this one takes the first
// free name with "-1", "-2", ...; a copy with the same files is replaced.
// Refused with a message, nothing copied: a folder that holds the working
// folder or lies inside it (the file system's root among them), and the home
// folder itself. A large folder is copied only once the author
// agrees. True when the edit received a page.
bool PickFolderPage(QLineEdit *edit);
// The same into pickedFolder, for a page that accept takes (it is given the
// chosen page's path before anything is copied; a page it refuses is not
// copied, and the edit stays as it was).
bool PickFolderPage(QLineEdit *edit, const QString &pickedFolder,
                    const std::function<bool(const QString &page)> &accept);

// The page the copy in edit was picked from, which the picker notes on the
// edit; an editor that keeps it with its entry gives it back when it shows
// the entry. Empty while the edit is empty or the page is unknown. With a
// page that still exists the picker opens there, that page selected; with one
// whose folder alone is left, on that folder; with one whose folder is gone it
// says so. A new entry's picker opens where it was last, nothing selected.
QString PickedFrom(const QLineEdit &edit);
void SetPickedFrom(QLineEdit &edit, const QString &sourcePage);

// Brings the copy of a picked folder (copyPage, the page inside it) up to
// date with the folder sourcePage lies in, as that folder now stands, so that
// a package published again since it was picked is taken as it is now. The
// copy keeps its name. Nothing changes when the source page is gone, when it
// has another name than the copy's page, when the copy lies outside the
// working folder or the source is a folder the picker refuses, or when both
// hold the same files. True when the copy was replaced; throws formkit::Error
// ("MErroCopia") when the folder cannot be copied, the copy then as it was.
// The files leaveOut names by their path inside the folder (what a published
// site's users stored there) are neither compared nor copied.
bool RefreshPickedFolder(const QString &copyPage, const QString &sourcePage,
                         const std::function<bool(const QString &relative)> &leaveOut = {});

// A server page the picker also takes: a file of that name (shown beside the
// .htm and .html pages) whose second line is marker, as a package published
// as a PHP page has ("index.php", "//PlexonPaquete"). Any other file of that
// name is refused as a file of another kind.
struct ServerPageChoice
{
    QString fileName;
    QString marker;
};
bool PickFolderPage(QLineEdit *edit, const ServerPageChoice &serverPage);

} // namespace shell
