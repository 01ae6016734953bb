#pragma once
// The package's writers: the theme and its templates, the package page with
// its menus, the stylesheet, the package script, the index page, the copies
// of the published activities and the generator that runs them in order.
// Each writer returns the lines of its file; the generator saves them.

#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace packages {
class TAPaqueteW;
}

namespace packages::paquete {

// The editor's fields by name, as the writers read them.
namespace field {
bool on(const formkit::Form &form, const char *box);
QString text(const formkit::Form &form, const char *field);
} // namespace field

// ---- Themes: ProgramFolder + "Plantillas/<theme>/".

// What the last theme loaded said; every generation loads its theme first.
struct ThemeState
{
    QString textColor;      // "#RRGGBB"
    QString buttonColor;
    QString backColor;
    QString selectionColor;
    QString fontFamily;     // the "FFA" line; kept from an earlier theme when missing
    bool shadows = false;   // an "SHA" line: the theme offers shadows
};
ThemeState &Theme();

// The folder of the theme the editor names, ending in "/".
QString ThemeFolder(const formkit::Form &form);
// Every value the key opens up to the next end mark, lines joined without a
// separator, through HtmlEntities; "" when the key never occurs.
QString TemplateValue(const QStringList &lines, const QString &key,
                      const QString &endMark = QStringLiteral("<FIN>"));
// The trimmed source with the first occurrence of marker replaced; the
// trimmed source unchanged when marker does not occur.
QString ReplaceFirst(const QString &value, const QString &marker, const QString &source);
// Reads the chosen theme into Theme() and, when another theme than the one
// last applied is chosen, its colours into the colour buttons. False when the
// theme's parameters cannot be read (nothing changes then).
bool ComboTemaChange(TAPaqueteW &editor);

// ---- Files of the package.

// The @font-face rule of a web-font setting declared as face, its addresses
// starting with prefix; no lines for any other setting.
QStringList PackageFontFace(const QString &face, const QString &font, const QString &prefix);
QStringList WritePackageCss(const TAPaqueteW &editor);

// The texts one generation shares between the package page, the package
// script and the reports.
struct MenuTexts
{
    QString sideMenu;
    QString activityList;
    // A platform package: the chosen file's name without folder and
    // extension, and the Moodle module's id of this generation.
    QString packageStem;
    QString moodleId;
};
// The package page from the theme's "baseHTM.txt"; writes the embed pages of
// menu entries into packageFolder + "menuFiles/".
QStringList WritePackagePage(const TAPaqueteW &editor, const QString &packageFolder,
                             const QString &packageName, shell::PublishMode mode,
                             MenuTexts &texts);
// The files menu entries open, copied into packageFolder + "menuFiles/".
void CopyMenuFiles(const TAPaqueteW &editor, const QString &packageFolder);
// A server site a menu entry opens: its copy's name in "menuFiles", whether
// a file of the site or of a published package (path relative to it) is what
// it gathered while it ran (what its users stored, a package's results, the
// users site's login records and logs: left out of copies), and the copy
// itself, which keeps the data folders empty but for their guards. A folder that is no site has each
// of its sub-folders copied beside copy instead.
QString serverSiteName(const QString &folder);
bool IsServerRunTimeData(const QString &relativePath);
void CopyServerSite(const QString &site, const QString &copy);
QStringList WriteIndexPage(const TAPaqueteW &editor, const QString &packageName);
QStringList WritePackageScript(const TAPaqueteW &editor, shell::PublishMode mode,
                               const MenuTexts &texts);

// The package's own results service in its script ("php/plexonXML.php" beside
// the page): the learner's declarations, and the functions that ask who the
// learner is and save the visit's job (getIdNum, saveJob) and, to resume,
// where to start (showInitial, asking first when ask is on). A package
// converted after publication (the web space) inserts the same text.
struct ServerScriptOptions
{
    bool hideReportForPupils = false;
    bool resume = false;
    bool ask = false;
    QString question;
};
QString ServerScriptDeclarations();
QString ServerScriptFunctions(const ServerScriptOptions &options, int count);
// The Moodle module's side of a package script: the identity declarations
// (records type, package name, module id), the run stamp set once the page
// is ready, the "get_job" request that finds where to start and shows it
// (in place of the first display), and the "add_job" request that the job
// record's constructor sends.
QString MoodleDeclarations(const QString &type, const QString &packageName, const QString &moodleId);
QString MoodleReadyLine();
QString MoodleStartScript(int count);
QString MoodleAddJobScript(bool byActivities);
// The results service "php/plexonXML.php"; top is the path from its folder to
// the folder that holds the users site and the folder named by folderWork
// ("/../" in a package, with a leading and a trailing "/").
QStringList ResultsStoreLines(const QString &top);

// The media strip of the package script: the segments of the activities
// as three arrays, and the functions that play them.
QString MediaStripArrays(const TAPaqueteW &editor);
QString MediaStripFunctions(const TAPaqueteW &editor);

// The learner's report of a visit, "avalia/avalia.htm", its script and its
// stylesheet.
QStringList WriteReportPage(const TAPaqueteW &editor);
QStringList WriteReportScript(const TAPaqueteW &editor);
QStringList WriteReportCss();

// The SCORM manifest naming packageName + ".htm" as the package's one
// content object.
QStringList WritePackageManifest(const TAPaqueteW &editor, const QString &packageName);

// ---- Activity copies.

QStringList AddPackageSettings(const TAPaqueteW &editor, const QString &settingsScript, int row,
                               shell::PublishMode mode);
QStringList AddPackageFontFaces(const TAPaqueteW &editor, const QString &stylesheet);
QStringList DisableActivityScormCalls(const QString &scormScript);
// Copies the activity of the table's row into packageFolder (ending in "/")
// and fits its settings, stylesheet, SCORM and score scripts to the package.
// The copies of the libraries the package shares are left out (the page is
// pointed at the shared ones by ShareActivityLibraries); true when that left
// out a Blockly library, which the package must then hold.
bool CopyActivity(const TAPaqueteW &editor, const QString &packageFolder, int row,
                  shell::PublishMode mode);
// The most points the activity page (a published page's path) can report:
// its settings script's scoreMax; -1 when it names none.
int ActivityScoreMax(const QString &page);
// The most points of each activity the package script's lines name (its "taboaContidos" rows,
// at most 30), pages found below folder, joined by commas as the results service reads them
// ("activityMax"): "" for an activity whose page names none.
QString ActivityMaxima(const QStringList &script, const QString &folder);
// One shared jQuery and one Blockly library for every activity of the package;
// blockly when an activity copy left its own Blockly library out.
void ShareActivityLibraries(TAPaqueteW &editor, const QString &packageFolder, bool blockly = false);

// ---- The generator. True when the package was written and shown.
bool GeneratePages(TAPaqueteW &editor, shell::PublishMode mode);

} // namespace packages::paquete
