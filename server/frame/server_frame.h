#pragma once

// What the chat, comments and messenger editors share: the users-folder
// field with its check and blinking outline, the page and heading settings,
// the publication checks, the preview folder on the local server, the copy of
// the users site into the page folder (the login hand-off), the PHP files that
// name the users site, the web-font face rule and the closing message.
//
// PHP interface of a published page (see also the header of the users site's
// login library, <I>/<I>_lib.php):
//   - a page starts the session with HttpOnly, SameSite=Lax cookies and
//     strict mode (SessionStartPhp), sets $slogin_noauthpage = 0 and
//     includes the copied login library; a visitor gets the login page;
//   - afterwards $slogin_Username (also $_SESSION["Username"]) is the acting
//     user, dameValor($name, "NOM"|"CUR"|"GRU"|"TIP") reads the user list,
//     fslogin_same_origin() must be true before any change of data, and
//     fslogin_end_session() logs out;
//   - php/para.php defines profUname, prof2 and uName; a file of the php
//     folder reaches the library as
//     __DIR__ . "/../" . profUname . uName . "/" . uName . "_lib.php".
//   - private data lie in a folder whose name carries a random token
//     (KeptDataName); each data folder holds a placeholder index.php
//     (WriteDataFolderGuard) and a deny rule for servers that read one.

#include "kept_names.h"
#include "users_copies.h"
#include "pagekit/publish_target.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace formkit {
class Form;
}

namespace server {

// The three creator comment lines of a generated PHP file, each beginning
// with "//".
QStringList PhpCommentLines();
// The same three texts for the inside of a block comment (no "//").
QStringList CommentTexts();

// The text as the inside of a double-quoted PHP string literal: backslash,
// double quote and "$" escaped; CR, LF and NUL become blanks, so a value
// always stays on its line (other programs read these files line by line).
QString PhpString(const QString &text);
// The inside of a single-quoted PHP literal: backslash and apostrophe
// escaped; CR, LF and NUL become blanks.
QString PhpSingleQuoted(const QString &text);

// What one user may store through a server page, checked by the page (with a message) and again
// by its server script: characters of a chat line, of a messenger post as typed and of a
// messenger settings text, and bytes of a comment's stored markup (pictures included).
inline constexpr int ChatLineChars = 1000;
inline constexpr int PostChars = 2000;
inline constexpr int SettingChars = 200;
inline constexpr int CommentBytes = 200000;

// The page's message for a text longer than limit characters.
QString TooLongMessage(int limit);
// The title of the frame a page opens its login form in, for a screen reader: the login window's
// title the author typed (TxtUsuarios), or else the users site's own prompt to log in.
QString LoginFrameTitle(const formkit::Form &form);

// The one session start of every server page, on one line: unless a session
// is running, strict session ids taken from cookies only (an id the server did
// not make is replaced), a cookie for the whole host that is HttpOnly,
// SameSite=Lax and Secure when the request came over HTTPS, and headers that
// let no browser or proxy keep the page ("nocache").
QString SessionStartStatements();
// The statements every page runs before it includes the login library: the
// session start above, $slogin_noauthpage = 0, $slogin_pagetitle = "".
QString SessionStartPhp();
// The PHP functions (no opening tag) of every login that checks passwords:
// the failure counter with its growing lockouts of the client that guesses
// (per name and address, per marked browser) and its spacing of a name's
// logins from new places, kept in a bounded store (plx_login_begin,
// plx_login_end, plx_login_address_key), the mark a login form gives the
// browser (plx_login_mark), and the test of a login posted from another site
// (plx_login_foreign), after the site's store (SiteStorePhp).
QString LoginChecksPhp();
// The PHP functions (no opening tag) of how a site stores: the one writer and its companions
// (plx_replace_file, plx_refuse_if_full, ...), the locks, the XML stores, the records of whose a
// store's files are and of what a publication left in a data folder. Every site's guard and
// every login library holds them, each defining them only where none are yet.
QString SiteStorePhp();

// A folder is a users site when it holds index.php, N.php, N_lib.php,
// N_para.php and N_slogin.php, N being its last path part.
bool IsUsersSiteFolder(const QString &folder);
// What keeps folder from being a users site, in words for the teacher (the
// folder is missing, or which of its five files it lacks); empty when it is one.
QString UsersSiteProblem(const QString &folder);

// Which heading settings an editor has (the chat and comments have them,
// the messenger not).
struct FrameOptions
{
    bool heading = true;
    // The name of the page's background colour button.
    QString pageColour = QStringLiteral("ColorPaxina");
};

// Creates the shared components of a server page editor inside parent (a
// widget of form) with their names and initial values, and connects their
// handlers: the users folder with its outline and blink timer, the page
// title, title font, background, and with options.heading the heading,
// statement frame and corner buttons. Also creates the "Timer2" timer and
// hides what starts hidden.
void BuildFrameControls(formkit::Form &form, QWidget *parent, const FrameOptions &options);

// A folder field of an editor that links another page or site (a DirectoryEdit with an outline
// and the outline's blink timer, and where the editor has it a hidden copy the project keeps).
// What the teacher types always stays: the folder is checked when the field is left (or Enter
// pressed, or a folder chosen with its button) and when the project is published.
struct LinkedFolderRules
{
    QString field;
    QString copy;
    QString outline;
    QString timer;
    // What is wrong with a folder in the field, in words, or empty; never asked of an empty field.
    std::function<QString(const QString &folder)> problem;
    // Run after every change of the field, for what follows it (enabled controls).
    std::function<void(const QString &folder)> changed;
    // An empty field blinks too.
    bool required = false;
};
// Gives form's field its rules and connects its change, its leaving and its blink timer: a
// change updates the copy and what follows the field and never clears it, and an empty or good
// folder stops the blink; a folder left that cannot be used blinks and is said in words.
void WatchLinkedFolder(formkit::Form &form, LinkedFolderRules rules);
// At publication: a folder in the field that cannot be used is refused in words, its tab shown,
// the field outlined and focused. True when refused, before anything is written.
bool RefuseLinkedFolder(formkit::Form &form, const QString &field);

// The users-folder field of an editor: DirectorioUsuarios, its outline
// bordeUsuarios, a blink timer and the hidden copy ChivataDirectorioUsuarios
// the project keeps (WatchUsersFolder adds it where the editor placed none,
// so that every project keeps its users folder). What the teacher types always
// stays: the folder is checked when the field is left (or Enter pressed, or a
// folder chosen with its button) and when the project is published.
struct UsersFolderRules
{
    QString timer = QStringLiteral("Timer2");
    // The editor's own rule beyond being a users site: what is wrong with
    // folder in words, or empty.
    std::function<QString(const QString &folder)> ownProblem;
    // Run after every change of the field, for what follows it (enabled controls).
    std::function<void(const QString &folder)> changed;
};

// Gives form's users-folder field its rules and connects its change, its
// leaving and its blink timer to the routines below.
void WatchUsersFolder(formkit::Form &form, UsersFolderRules rules = {});
// What keeps the folder in the field from being used, in words; empty when
// the field is empty or its folder good.
QString UsersFolderProblem(const formkit::Form &form);
// At publication: a folder in the field that cannot be used is refused in
// the same words, its tab shown, the field outlined and focused. True when
// refused, before anything is written.
bool RefuseUsersFolder(formkit::Form &form);
// One blink of the users-folder outline (the timer's tick): it blinks while
// the field is empty or its folder cannot be used.
void BlinkUsersFolder(formkit::Form &form);

// The users-site name: the last part of the DirectorioUsuarios path.
QString UsersSiteName(const formkit::Form &form);

// A page folder being generated: base folder and page folder name.
struct PageFolder
{
    QString base;
    QString name;
    // A preview written into the preview folder base itself (name is then
    // the page's name inside it, not a folder).
    bool atBase = false;
    // base + "/" + name + "/", or base + "/" for a preview at base.
    QString path() const;
    // The settings of the site this publication replaces, for the keys it keeps.
    PreviousSettings previous = {};
    // The lists of users to forget of the users copies in the site this publication replaces,
    // which the copies of the new one go on with (RememberUsersCopies).
    HeldForgetLists forgetLists = {};
    // The name of the page's private data folder in path() + "plexonWorkFiles": the one an
    // earlier publication made, which a publication over it keeps, or a fresh one.
    QString dataFolderName() const;
    // The site this publication replaces, waiting beside path() until FinishPageGeneration; it
    // comes back when the last copy of this goes before then (a write failed, the generation
    // stopped), with its key, its settings and what its users stored. A new site goes then
    // instead. None for a preview.
    std::shared_ptr<pagekit::ReplacedFolder> replaced = {};
    // The data folders (as StoreDataFolders names them) of the site this publication replaces.
    QStringList dataBefore = {};
};

// Steps 1 to 6 of every server page generation: progress, the users-folder
// test, then the target as every publishing editor finds it
// (pagekit::ResolveTarget): a preview named previewName under
// ServerFolder/TempPlexon, emptied first but for the users site, or the
// publication checks (folder, name, the folders it writes and reads
// (RefusePublicationFolders), "Reemplazar" question, the old folder set
// aside until FinishPageGeneration); then the base and page folders are made.
// The page folder name of a publication is the sanitised name field, so its
// address needs no escaping. Empty when the generation must stop (after its message); the
// progress panel is then hidden.
// A keptFolder of the page folder (the users' data of a site, "plexonWorkFiles" unless the
// type names another or none) stays when a publication replaces the page.
// With previewAtBase a preview is written into TempPlexon itself, whose
// sub-folders are emptied first but for the users site.
// dropped names, for a publication over an existing site (its path, ending in "/"), what the
// users stored that the new pages will not keep; it is asked first
// (pagekit::ConfirmDroppingResults), and a "no" stops before anything is changed.
std::optional<PageFolder> BeginPageGeneration(formkit::Form &form, shell::PublishMode mode,
                                              const QString &previewName,
                                              const QString &keptFolder = QStringLiteral("plexonWorkFiles"),
                                              bool previewAtBase = false,
                                              const std::function<QStringList(const QString &)> &dropped = {});
// The folders of an existing site (relative to it, sub-folders allowed) that a publication over
// it keeps, chosen once the site is known and before anything is written; nullopt stops the
// generation, after its own message.
using KeptFolders = std::function<std::optional<QStringList>(const QString &site)>;
std::optional<PageFolder> BeginPageGeneration(formkit::Form &form, shell::PublishMode mode,
                                              const QString &previewName, const KeptFolders &kept);
// The last steps: the preview opens in the browser; a publication takes its
// place in the users site's record of copies, the site it replaced goes and it
// is announced with "MCreado01"; the progress panel is hidden.
void FinishPageGeneration(formkit::Form &form, shell::PublishMode mode, const PageFolder &page);

// Where the copied login page finds its stylesheet: the chat and messenger
// show it from the page folder, the comments page from its php folder, the
// pages of a web space two folders below its top.
enum class LoginLink { PageFolder, PhpFolder, TwoFoldersDown };
// Copies the users site into pageFolder (ending in "/") and re-points the
// copied login page's stylesheet link.
void LoginHandOff(const formkit::Form &form, const QString &pageFolder, LoginLink link);
// The same for the users site at usersFolder.
void LoginHandOff(const QString &usersFolder, const QString &pageFolder, LoginLink link);

// php/para.php (withProf2) or php/paraUsu.php: the constants that name the
// users site.
void WriteConstantsFile(const QString &path, const QString &usersSiteName, bool withProf2);
// php/plexonGuard.php into phpFolder: the safeguards every server script of
// the sites includes (session, same-origin test, locks, stored-text and
// HTML filters, upload checks, confined paths, the sort key normaliza).
void WriteGuardScript(const QString &phpFolder);
// php/plexonAjaxLogin.php and php/plexonLogin.php of the comments page.
void WriteLoginEndpoint(const QString &phpFolder);
// The lines of a login endpoint whose login library is reached by the PHP statements given (no
// opening tag): a logout posted by a page of the site ends the session; "action=login" names the
// session user and the page's token. The class library's endpoint is this one under the desktop's
// session.
QStringList LoginEndpointLines(const QString &loginLibrary);
void WriteLoginFrame(const QString &phpFolder);

// The constants file of the timeline, file exchange and poster sites:
// "<?php", the first creator comment line, "//" + marker, the two other
// comment lines, an empty line, profUname on line 7 and uName on line 8 (a
// web space that nests the site rewrites those two lines in place), then
// the extra lines and "?>".
void WriteSiteConstantsFile(const QString &path, const QString &usersSiteName,
                            const QString &marker, const QStringList &extraLines = {});

// The .htaccess of the folder sites are published into, where a teacher keeps her project files
// beside them (a class folder): Apache refuses a project file, or the part of one being saved,
// there and in every folder below. Written where the folder has no rules, or rules this wrote
// that differ; a folder's other rules are the host's and stay as they are. Throws
// formkit::Error when the file cannot be written.
void WriteOutputFolderRules(const QString &folder);

// Placeholder index.php of a folder that must not be listed: four lines, the marker followed
// by "-dummy php".
void WritePlaceholderPage(const QString &folder, const QString &marker);
// The .htaccess lines of a data folder, which holds no script of the site: PHP is switched off,
// no handler is left (type maps, CGI, includes and the script handlers removed) and every
// script file denied (the folder's own placeholder included, so Apache answers the
// folder with a refusal), and a deny rule, in any letter case, for the extensions denied.
QStringList DataFolderRules(const QStringList &denied);
// The deny rule alone, for a folder of scripts that keeps data files away too.
QStringList DenyRules(const QStringList &denied);
// The placeholder page of a data folder and its .htaccess of DataFolderRules(denied) (*.xml,
// *.txt and *.db unless the site's pages read some of them by address). Folders of the site's
// own scripts, styles and libraries get WritePlaceholderPage alone.
void WriteDataFolderGuard(const QString &folder, const QString &marker,
                          const QStringList &denied = {QStringLiteral("xml"),
                                                       QStringLiteral("txt"),
                                                       QStringLiteral("db")});
// The same placeholder page with the .htaccess rules given, for a data folder whose rules say
// more than DataFolderRules (each is written once, so a site published over never serves the
// folder under rules meant for another).
void WriteDataFolderGuardOf(const QString &folder, const QString &marker, const QStringList &rules);
// While it lives, holds the lock the site's scripts take on a data folder for each change they
// make there (its .lock.php): a publication that reads a file of the folder and writes it back
// waits for a change under way, and no change begins meanwhile. Only a lock file a script made
// is taken (one the program made could be beyond the server's user to open); where there is
// none, no script has changed the folder yet. lockFile: the name of a lock file of the folder's
// own (the login library's writes take writes.lock.php in its private data folder).
class DataFolderLock
{
public:
    explicit DataFolderLock(const QString &folder, const QString &lockFile = QStringLiteral(".lock.php"));
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

private:
    int m_handle = -1;
};
// Whether a file of a data folder is one of the guards WriteDataFolderGuard
// writes: a copy of a published site keeps them whatever else it leaves out.
bool IsDataFolderGuard(const QString &fileName);
// The same placeholder index.php, and a rule that refuses every file of the
// folder: for a folder no page reads by address, where a database writes
// files beside its own (a journal, a write-ahead log) under names no list
// of extensions foresees.
void WriteClosedDataFolderGuard(const QString &folder, const QString &marker);
// The PHP that refuses every other site a frame of the page it heads (a
// page that includes neither the guard script nor the login library):
// framed under another site's cover, a logged-in page could be clicked
// through unseen. One line, so the page's marker lines keep their places.
QString FrameHeadersPhp();
// The same as PHP statements, for a page whose own PHP block comes first.
QString FrameHeadersStatements();
// The time zone the settings give the published scripts, as a PHP string literal: every script
// that writes a date sets it through the placeholder {{TIME_ZONE}}, or includes one that does.
QString TimeZoneLiteral();
// Every "plexonWorkFiles" folder below root (the site's own and those of the server pages
// copied into it), by its path relative to root.
QStringList WorkFolders(const QString &root);
// The data folders of the server pages published below root (copies in a web space or a
// package included): every folder directly inside a "plexonWorkFiles" folder, by its path
// relative to root.
QStringList WorkDataFolders(const QString &root);
// Whether a data folder holds anything the users stored (a file besides the
// guards and the lock the pages write).
bool HoldsStoredData(const QString &folder);
// What a site built at newSite does with the results its previous site kept: the data folders
// it names again (paths relative to the site, which pagekit::SwapInFolder carries into it), and
// the places whose stored data it would drop, for the teacher to be asked about: a package's
// results store by the package's name, a server page's data by the first placeParts parts of
// its path (its folder in a web space; "menuFiles" and its folder in a package).
struct PreviousResults
{
    QStringList carried;
    QStringList dropped;
};
PreviousResults ResultsOfPreviousSite(const QString &previousSite, const QString &newSite, int placeParts = 1);
// Kept when a published site holds a data folder of its users (a package's results store or a
// server page's data folder), which a publication over it keeps or asks about; None otherwise.
pagekit::StoredData StoredDataIn(const QString &site);

// A colour in the component library's notation "$00BBGGRR" (white is
// "$00FFFFFF"), and back; a text that names no colour gives white.
QString ColourNotation(int colour);
int ColourOfNotation(const QString &text);

// The twelve hidden colour edits of a server editor (FondoR ... FonteB), made
// in parent: the design values, or lines 4 to 15 of the settings file when it
// has more than five lines (three characters from position 8, from 12 for the
// three Seleccion lines).
void AddColourCarriers(formkit::Form &form, QWidget *parent);

// Copies the background picture (FondoPaxina) into pageFolder + "img/".
void CopyBackgroundPicture(const formkit::Form &form, const QString &pageFolder);

// Without a server folder a site has no preview: the main window's view
// button BVer is hidden and its menu command VeAct disabled while editor
// lives; both come back when the editor is freed, whatever closes it.
void TakeViewCommandWithoutServer(formkit::Form &editor);

// Saves the project of a page whose only media are its statement and its pictures: the fields
// its type's opening steps re-point under pictureKey, each archived as "#" + pictureKey + "#" +
// its name, in the steps' order (an empty field adds nothing). A statement that cannot be
// written does not stop the save: the form dump's frame fields keep it all the same.
void SaveStatementProject(formkit::Form &form, const QString &saveAs, const QString &pictureKey);
// What that save archives, added to sources and names: the statement's own files, then the
// pictures under pictureKey; for a page that archives more media after them.
void StatementProjectMedia(formkit::Form &form, const QString &pictureKey, QStringList &sources,
                           QStringList &names);
// The pictures of the fields the type's opening steps re-point under pictureKey, added to
// sources and names ("#" + pictureKey + "#" + each one's file name): the steps name the fields,
// so that the project holds every file opening looks for. The pictures of one key are published
// into one folder, so one whose name another picture of the page took (an opened project's
// beside one picked since) is archived as a copy under a free name, and its field names the copy.
void AddPictureMedia(formkit::Form &form, const QString &pictureKey, QStringList &sources,
                     QStringList &names);

// The choices of the editors' CSS lists: background positions and repeats,
// and border and line styles.
const QStringList &BackgroundPositions();
const QStringList &BackgroundRepeats();
const QStringList &BorderStyles();

} // namespace server
