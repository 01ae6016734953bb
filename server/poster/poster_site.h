#pragma once

// The published poster site: its data folder plexonWorkFiles/<poster name>/
// with the folder list foldersWork.xml (who may work on which board) and one
// folder per board holding objects.xml, whose first object (id 0, type
// "back") is the board's background.

#include "poster_audience.h"

#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server::poster {

// foldersWork.xml: one folder element per entry; folderName is the board
// folder as seen from the site's php folder.
// The folder elements of a foldersWork.xml, each whole, and the text of an element's child as
// stored (escaped; empty for an empty element).
QStringList StoredFolders(const QString &xml);
QString ChildText(const QString &element, const QString &name);
// stored is the list a publication before wrote, which the users' board properties changed: a
// board it lists keeps the title and thumbnail its users gave it.
QStringList FolderListLines(const QList<FolderEntry> &entries, const QString &posterName,
                            const QString &stored = {});

// The css of a board's background object: the picture (its file name in the
// board's back folder, none when empty), then colour, position and repeat
// of the editor (cBack, backCoPos, backCoRe), each declaration ended by "|".
QString BackgroundCss(const formkit::Form &form, int posterType, const QString &posterName,
                      const QString &boardFolder, const QString &pictureName);

// objects.xml of a new board: the background object alone.
QStringList ObjectListLines(const QString &backgroundCss);

// objects.xml of a board published before: every object of storedXml as it was stored (the
// users'), behind the background its users set or, when none did, the background object of
// backgroundCss (the teacher's, from the editor). A stored file that holds no objects list gives
// the new board's file.
QStringList JoinedObjectLines(const QString &backgroundCss, const QString &storedXml);

// The stored pictures, sounds and videos of a board folder that no object of its objects.xml
// names (not its background either), as "sub/name" paths in the folder.
QStringList UnnamedBoardFiles(const QString &boardFolder);

// Whether a board folder holds what its users made: an object besides the background, or a
// file they sent (pictures, sounds, videos, property thumbnails).
bool BoardHoldsWork(const QString &boardFolder);

// The boards of a published poster's work folder (ending in "/") that boards no longer names
// and whose users made something there, by their titles in its foldersWork.xml.
QStringList DroppedBoards(const QString &work, const QStringList &boards);

// php/cfg2.php: upload limits in bytes, the data folder, the poster type,
// for type 0 the one board's folder, and the board's size.
QStringList SiteSettingsLines(const formkit::Form &form, const QString &posterName,
                              int posterType, const QString &sharedFolder);

// css/plexonPoster.css: web-font faces, the icon font, the fixed rules the
// pages and scripts rely on and the rules that take the editor's values;
// themeColour frames the pictures of the menu of boards.
QStringList StylesheetLines(const formkit::Form &form, int posterType, const QString &themeColour);

// index.php, the show page anybody may open: the heading, the menu of boards
// read from foldersWork.xml, the board and its bar.
QStringList ShowPageLines(const formkit::Form &form, int posterType);
// php/errorFolder.php, shown to a user who opens a board not theirs.
QStringList RefusalPageLines(const formkit::Form &form);
// php/introDatos.php: the board page, opened only for a board the user may open.
QStringList BoardPageLines(const formkit::Form &form);
// The board page's three scripts into jsFolder (ending in "/"): plexonPoster.js with the
// editor's texts, sizes and times, plexonPosterCtrl.js and plexonPosterCanvas.js; and the
// libraries they run on (jQuery UI, Touch Punch, jsPanel) into the site's plexonFiles.
void WriteBoardScripts(const formkit::Form &form, const QString &site);

// The site: checks (users folder; no pupil or no group is refused with
// "EscribaDatos"), the layout with its libraries, the boards with their data
// files, the constants, pages and stylesheet. A preview is the local
// server's TempPlexon itself, poster name "poster".
void GenerateSite(formkit::Form &form, shell::PublishMode mode);

} // namespace server::poster
