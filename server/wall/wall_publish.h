#pragma once

// Publishing a wall page (sticky notes, photo wall, recorder): one algorithm,
// the pages' differences as rows of one table, and the files every wall site
// holds: the entry page, the login page, the settings files, the public
// reader, the back-end core and the protective index pages. The type adds its
// own writers (stylesheet, server scripts, page and bar scripts).
//
// A republished site keeps plexonWorkFiles, so the users' notes stay; its
// data folder keeps its name (NAME + "_" + a random token), which only the
// settings file cfg2.php / cfgUsu.php names.

#include "server/frame/kept_names.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QList>
#include <QStringList>
#include <functional>
#include <utility>

namespace formkit {
class Form;
}

namespace server::wall {

struct WallShellOptions;

struct WallSiteRow
{
    const char *code = "";
    const char *previewName = "";  // the site's name in a preview
    const char *jqueryFolder = ""; // "js" or "plexonFiles/js"
    bool plexonFiles = false;      // plexonFiles/css, js and ui
    bool editorTree = false;       // the CKEditor tree and its "plexon" folder
    bool seed = false;             // an empty notes file named after the site
    const char *settingsFile = ""; // "cfg2.php" or "cfgUsu.php"
    const char *indexMarker = "";  // line 3 of index.php
    const char *paraMarker = "";   // line 3 of php/para.php, after "//"
    const char *publicMarker = ""; // line 3 of php/plexonPublic.php, after "//"
    const char *dummyMarker = "";  // the protective index pages' marker
    const char *pageCss = "";      // the page stylesheet in css/
    QStringList scripts;           // the scripts index.php loads, in order
    bool showJob = false;          // index.php has "plexonShowJob"
    bool mediaPlayer = false;      // index.php has "mediaplayer" (and the recorder's body)
    QStringList fontFields;        // in the order their web fonts are copied
    QStringList jobFields;         // the fields of a wall item the public reader answers
    // A script of the type's own that the public reader includes, and the function that writes
    // the wall's items as the answer (the stored items as they are by default).
    const char *readerInclude = "";
    const char *jobPrinter = "plx_wall_print_jobs";
    bool publicFirst = false;      // the public reader before the protective pages
    // The data file's name carries the token (NAME + "_" + token + ".xml"): the page hands the
    // data folder's address to every reader (the recordings of a recorder all read, and of any
    // recorder published before), so only the file's name may keep it from being fetched.
    bool tokenFile = false;
    // The data folder holds a closed folder "media" that no server hands out by address: the
    // type's script sends its files to their readers (a private list's recordings).
    bool closedMedia = false;
};

// The row of a wall type's code; the sticky notes' for an unknown code.
const WallSiteRow &WallSite(const QString &code);

// The type's own writers; each gets the site folder (ending in "/").
struct WallWriters
{
    std::function<void(const formkit::Form &, const QString &)> pageCss;
    std::function<void(const formkit::Form &, const QString &)> serverScripts;
    std::function<void(const formkit::Form &, const QString &)> pageScript;
    std::function<void(const formkit::Form &, const QString &)> navBarScript;
    std::function<void(const formkit::Form &, const QString &)> editorConfig;
};

void GenerateWallPages(formkit::Form &form, shell::PublishMode mode,
                       const WallShellOptions &options, const WallWriters &writers);

// The pieces, for the type's writers and the tests.
QStringList IndexPhp(const formkit::Form &form, const WallSiteRow &row);
// php/plexonLogin.php, php/para.php, the settings file and php/cfg.php; previous: the settings of
// the site the publication replaces.
void WriteLoginFiles(const formkit::Form &form, const WallSiteRow &row, const QString &site,
                     const QString &name, const QString &dataFolder, const PreviousSettings &previous = {});
void WritePublicReader(const formkit::Form &form, const WallSiteRow &row, const QString &site);
// php/plexonGuard.php and php/plexonWall.php, the scripts every back end includes.
void WriteBackEndCore(const QString &site);
// The data file's name in the data folder (with its token for a row with tokenFile): the one the
// replaced site's settings name or the site holds, else a new one.
QString WallDataFile(const WallSiteRow &row, const QString &site, const QString &name,
                     const QString &dataFolder, const PreviousSettings &previous = {});

// A script's settings object: "var name = {" and one "key: value" line each.
QString JsSettings(const QString &name, const QList<std::pair<const char *, QString>> &values);
// The navigation bar's settings (plxBar): its corner, orientation, buttons and texts.
QString BarSettings(const formkit::Form &form);

} // namespace server::wall
