/*
 * Builds the site folder of a wall page from an editor form. A table row picked by code holds what
 * differs between the pages, such as scripts, markers, file names and font fields, and the writers
 * below take that row instead of testing for a page. GenerateWallPages drives the run: it opens
 * the folder, makes the subfolders, copies libraries, fonts and pictures, then writes styles,
 * index.php, the login and back end files, the optional page parts and the guards. The PHP pieces
 * depend on one another by file and constant name: para.php and the settings file define what the
 * other scripts include or read.
 */
#include "wall_publish.h"

#include "formkit/form.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_fields.h"
#include "server/frame/server_frame.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "wall_css.h"
#include "wall_shell.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace server::wall {

namespace {

using namespace server::fields;

using server::fields::latin;

// Relative to the site root and without a slash at either end, so users of it add their own. The
// same relative form goes into the PHP settings, so a change here also moves the paths the server
// scripts read.
const QString WorkFiles = QStringLiteral("plexonWorkFiles");

// Lets the table below be written with plain literals; the order given is the order kept, which
// matters for the script lists.
QStringList rows(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << latin(name);
    return list;
}

// The pages' difference table.
const QList<WallSiteRow> &siteRows()
{
    // Built once, on the first call, and never changed afterwards, so the references WallSite
    // hands out stay valid. Rows are made by copying the row before and overwriting fields: a
    // value set on sticky reaches photo and recorder unless they replace it, and a new field has
    // to be checked for both copies.
    static const QList<WallSiteRow> table = [] {
        WallSiteRow sticky;
        sticky.code = "STICKY";
        sticky.previewName = "sticky";
        sticky.jqueryFolder = "js";
        sticky.seed = true;
        sticky.settingsFile = "cfg2.php";
        sticky.indexMarker = "PlexonSticky";
        sticky.paraMarker = "Sticky-Plexon";
        sticky.publicMarker = "STICKY-plexonPublic";
        sticky.dummyMarker = "STICKY";
        sticky.pageCss = "plexonSticky.css";
        // Load order counts: jQuery UI needs jQuery, and the touch add-on patches jQuery UI, so
        // the three stay in this sequence ahead of the page's own scripts.
        sticky.scripts = rows({"js/jquery.js", "js/jquery-ui.min.js", "js/jquery.ui.touch-punch.min.js",
                               "js/plexonSticky.js", "js/plexonNavBar.js"});
        // Names of form fields, not of fonts. GenerateWallPages reads the value behind each one
        // and passes the list to CopyWebFonts, so a field left out here gets no web font file from
        // that step.
        sticky.fontFields = rows({"TitFont", "FonteEnunciado", "fonteForm", "fonteItems", "modalFont",
                                  "modalFontText", "fonteAutor", "FonteItems1", "fonteItems2",
                                  "fonteAutor2", "fonteTabs"});
        sticky.jobFields = rows({"dat", "tit", "des", "cBo", "cBa"});
        // Decides just the order in which the public reader and the placeholder pages are written,
        // along with the progress value shown between them.
        sticky.publicFirst = true;

        // Starts as a copy of sticky, so seed stays true here without being named: this page also
        // gets an empty notes file on its first publication.
        WallSiteRow photo = sticky;
        photo.code = "POLAROID2";
        photo.previewName = "polaroid";
        // Has to agree with the folder in the scripts list below: GenerateWallPages copies the
        // jQuery files into jqueryFolder, while index.php loads them by the paths in scripts.
        photo.jqueryFolder = "plexonFiles/js";
        photo.plexonFiles = photo.editorTree = true;
        photo.settingsFile = "cfgUsu.php";
        photo.indexMarker = "PlexonPolaroid";
        photo.paraMarker = "Album-Plexon";
        photo.publicMarker = "POLAROID-plexonPublic";
        photo.dummyMarker = "POLAROID";
        photo.pageCss = "plexonPolaroid.css";
        photo.scripts = rows({"plexonFiles/js/jquery.js", "plexonFiles/js/jquery-ui.min.js",
                              "plexonFiles/js/jquery.ui.touch-punch.min.js", "ckeditor_4_6/ckeditor.js",
                              "js/plexonPolaroid.js", "js/plexonNavBar.js"});
        photo.showJob = true;
        photo.fontFields = rows({"TitFont", "FonteEnunciado", "modalFont", "modalFontText",
                                 "FonteItems1", "fonteItems", "fonteAutor", "fontePe", "fonteJob"});
        photo.jobFields = rows({"dat", "tit", "des", "ima", "htm"});
        photo.readerInclude = "plexonPhoto.php";
        photo.jobPrinter = "plx_photo_print_jobs";
        photo.publicFirst = false;

        // Copies photo, not sticky: settingsFile "cfgUsu.php", paraMarker "Album-Plexon",
        // jqueryFolder and plexonFiles carry over, and so does publicFirst as false. editorTree is
        // switched off again because it would come along too.
        WallSiteRow recorder = photo;
        recorder.code = "GRAVADORA";
        recorder.previewName = "Gravadora";
        recorder.editorTree = false;
        // The seed path in GenerateWallPages is always the plain name plus ".xml" and does not go
        // through WallDataFile, so seeding does not fit a row that sets tokenFile.
        recorder.seed = false;
        recorder.indexMarker = "PlexonGravadora";
        recorder.publicMarker = "Gravadora-plexonPublic";
        recorder.dummyMarker = "Gravadora";
        recorder.pageCss = "plexonGravadora.css";
        recorder.scripts = rows({"plexonFiles/js/jquery.js", "plexonFiles/js/jquery-ui.min.js",
                                 "plexonFiles/js/jquery.ui.touch-punch.min.js", "js/plexonGravadora.js"});
        recorder.mediaPlayer = true;
        recorder.fontFields = rows({"TitFont", "FonteEnunciado", "modalFont", "modalFontText",
                                    "FonteItems1", "fonteItems2", "fonteItems"});
        // Clears the list inherited from photo; WritePublicReader then writes an empty PHP array,
        // "[]".
        recorder.jobFields = {};
        recorder.readerInclude = "plexonRecorder.php";
        recorder.jobPrinter = "plx_rec_print_jobs";
        // Makes WallDataFile look for a name with 32 hex digits in it instead of returning the
        // plain one.
        recorder.tokenFile = true;
        recorder.closedMedia = true;
        return QList<WallSiteRow>{sticky, photo, recorder};
    }();
    return table;
}

// The statement's font is read through StatementFont, the other fields straight from the form by
// their name.
QString fontOf(const formkit::Form &form, const QString &field)
{
    return field == QLatin1String("FonteEnunciado") ? StatementFont(form)
                                                    : pagekit::FieldText(form, field);
}

// The login library and what it needs, as every back end includes it; a page that asks for no
// login (asks false) still loads it.
QString loginIncludes(bool asks)
{
    // The order of the PHP lines matters: the two variables are set before the library loads, and
    // para.php comes first because it defines profUname and uName, which make up the library's
    // path. With profUname empty and uName "abc", a script in php/ includes ../abc/abc_lib.php.
    // The flag is inverted: asks true writes 0, asks false writes 1.
    return QStringLiteral("plx_start_session();\n$slogin_noauthpage = %1;\n$slogin_pagetitle = \"\";\n"
                          "include_once __DIR__ . '/para.php';\n"
                          "include_once __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';\n")
        .arg(asks ? 0 : 1);
}

// Covers the data folder and its parent with the data guard, and the css, font, img and js folders
// with plain placeholder pages. The php folder is not handled here.
void writeDummyPages(const WallSiteRow &row, const QString &site, const QString &data)
{
    // The data folders also deny their data files to servers that read the rule.
    WriteDataFolderGuard(site + WorkFiles + QLatin1Char('/') + data, latin(row.dummyMarker));
    // The media folder inside the data folder gets the stricter closed guard, for rows that ask
    // for it.
    if (row.closedMedia)
        WriteClosedDataFolderGuard(site + WorkFiles + QLatin1Char('/') + data + QStringLiteral("/media"),
                                   latin(row.dummyMarker));
    for (const QString &folder : {QStringLiteral("css"), QStringLiteral("css/fonts"),
                                  QStringLiteral("img"), QStringLiteral("js")})
        WritePlaceholderPage(site + folder, latin(row.dummyMarker));
    WriteDataFolderGuard(site + WorkFiles, latin(row.dummyMarker));
}

// Returns a finished JavaScript literal, quotes included, so BarSettings inserts it without
// quoting again. The first checked button wins; name + 3 skips "RB_", so "RB_TL" gives "TL". With
// none of the three checked the corner is "BR", which is why the fourth is not looked up.
QString barCorner(const formkit::Form &form)
{
    for (const char *name : {"RB_TL", "RB_TR", "RB_BL"})
        if (pagekit::FieldChecked(form, latin(name)))
            return pagekit::QuotedAsIs(latin(name + 3));
    return QStringLiteral("\"BR\"");
}

} // namespace

// The match is exact and case-sensitive. The result refers into the static table, so callers may
// keep it.
const WallSiteRow &WallSite(const QString &code)
{
    for (const WallSiteRow &row : siteRows())
        if (code == QLatin1String(row.code))
            return row;
    // An unknown code yields the sticky row, not an error; a new page therefore needs its row
    // before its code is used.
    return siteRows().first();
}

// Returns a bare file name without its folder. For name "wall" a row without tokenFile gives
// "wall.xml"; a tokenFile row looks for the form "wall_", 32 lowercase hex digits and ".xml".
QString WallDataFile(const WallSiteRow &row, const QString &site, const QString &name,
                     const QString &dataFolder, const PreviousSettings &previous)
{
    if (!row.tokenFile)
        return name + QStringLiteral(".xml");
    // The file the settings named (the pupils may have stored nothing yet), else the one the data
    // folder holds, else a new one.
    const QString folder = WorkFiles + QLatin1Char('/') + dataFolder + QLatin1Char('/');
    // Folder and name are escaped because they may hold characters with a meaning in a pattern.
    // The folder is part of the pattern, so a stored path with another data folder or name does
    // not fit it.
    const QRegularExpression named(QRegularExpression::escape(folder + name) + QStringLiteral("_[0-9a-f]{32}\\.xml"));
    // The settings keep xmlFile with its folder in front, so the fallback adds the folder as well
    // and both cases have one form; mid then cuts it off. With folder "plexonWorkFiles/d/" the
    // first 18 characters go. The file and constant names here must match what WriteLoginFiles
    // writes, or the earlier name is not found on republishing.
    return previous
        .kept(QStringLiteral("php/") + latin(row.settingsFile), QStringLiteral("xmlFile"), named,
              [&] { return folder + KeptDataName(site + folder, name, QStringLiteral(".xml")); })
        .mid(folder.size());
}

// Returns the lines of index.php without writing them. The row chooses stylesheet, scripts and
// marker, and whether the media player layout is used.
QStringList IndexPhp(const formkit::Form &form, const WallSiteRow &row)
{
    // Markup is escaped before HtmlEntities runs; the other way round, the ampersand of an entity
    // it wrote would be escaped a second time.
    const QString heading = shell::HtmlEntities(text(form, "Tit").trimmed().toHtmlEscaped());
    const QString statement = pagekit::StatementHtml(form);
    // The PHP headers lead the first line because PHP can send headers only before page output
    // begins; nothing, not even a blank line, may be put ahead of them.
    QStringList lines{FrameHeadersPhp() + pagekit::HtmlLangLine(), QStringLiteral("<!--") + shell::CreditLine,
                      latin(row.indexMarker), QStringLiteral("-->")};
    lines << QStringLiteral("<head><meta charset=\"utf-8\" /><title>") +
                 pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed().toHtmlEscaped() + QStringLiteral("</title>");
    // The bar's stylesheet is linked after the page's own, so where two rules have equal weight
    // the bar's one applies.
    for (const QString &css : {latin(row.pageCss), QStringLiteral("plexonNavBar.css")})
        lines << QStringLiteral("<link type=\"text/css\" rel=\"stylesheet\" href=\"css/%1\"/>").arg(css);
    for (const QString &script : row.scripts)
        lines << QStringLiteral("<script type=\"text/javascript\" src=\"%1\"></script>").arg(script);
    lines << pagekit::ArrowButtonsScriptElement() << QStringLiteral("</head>") << QStringLiteral("<body>")
          << QStringLiteral("<div id=\"plexonMain\">") << QStringLiteral("<div id=\"header\">");
    // In both branches the header div closes first, then plexonAct sits inside plexonMain, and the
    // next closing tag ends plexonMain, leaving the canvas and the dialog elements outside it.
    // Keep the closing tags balanced when adding elements.
    if (row.mediaPlayer) {
        lines << QStringLiteral("<h1>") + heading + QStringLiteral("</h1><p>") + statement +
                     QStringLiteral("</p></div>");
        lines << QStringLiteral("<div id=\"plexonAct\"></div></div><canvas id=\"myCanvas\" "
                                "width=\"600\" height=\"400\"></canvas>");
        // Written whatever showJob says; that flag is read in the other branch alone.
        lines << QStringLiteral("<div id=\"plexonShowJob\"></div>");
        lines << QStringLiteral("<div id=\"modal-background\"></div><div id=\"modal-content\"></div>"
                                "<div id=\"mediaplayer\"></div>");
    } else {
        lines << QStringLiteral("<h1>") + heading + QStringLiteral("</h1>")
              << QStringLiteral("<p>") + statement + QStringLiteral("</p>") << QStringLiteral("</div>")
              << QStringLiteral("<div id=\"plexonAct\"></div>") << QStringLiteral("</div>")
              << QStringLiteral("<canvas id=\"myCanvas\" width=\"600\" height=\"400\"></canvas>");
        if (row.showJob)
            lines << QStringLiteral("<div id=\"plexonShowJob\"></div>");
        lines << QStringLiteral("<div id=\"modal-background\"></div><div id=\"modal-content\"></div>");
    }
    lines << QStringLiteral("</body></html>");
    return lines;
}

// Writes four files into php/, which must exist by then. The settings file and para.php are what
// plexonPublic.php later loads, so their names and constants have to stay in step with
// WritePublicReader and loginIncludes.
void WriteLoginFiles(const formkit::Form &form, const WallSiteRow &row, const QString &site,
                     const QString &name, const QString &dataFolder, const PreviousSettings &previous)
{
    const QString php = site + QStringLiteral("php/");
    // Read below with value(0), which gives an empty string for an empty list where an index would
    // be out of range.
    const QStringList comments = PhpCommentLines();
    pagekit::WriteLines(php + QStringLiteral("plexonLogin.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/wall/plexonLogin.php"),
                            {{QStringLiteral("COMMENT_LINES"), comments.value(0)},
                             {QStringLiteral("SETTINGS_FILE"), latin(row.settingsFile)},
                             {QStringLiteral("HTML_LANG"), pagekit::HtmlLangLine()},
                             {QStringLiteral("TITLE"), pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed().toHtmlEscaped()},
                             {QStringLiteral("JQUERY_FOLDER"), latin(row.jqueryFolder)}})));
    // The users' site name lands between double quotes in PHP, where quotes, backslashes and
    // dollar signs have a meaning, so it passes through PhpString. profUname is written empty,
    // which puts the users' folder directly under the site root.
    pagekit::WriteLines(php + QStringLiteral("para.php"),
                        {QStringLiteral("<?php"), comments.value(0),
                         QStringLiteral("//") + latin(row.paraMarker), QString(),
                         QStringLiteral("define(\"profUname\",\"\");"),
                         QStringLiteral("define (\"uName\",\"") + PhpString(UsersSiteName(form)) +
                             QStringLiteral("\");"),
                         QStringLiteral("?>")});
    // Relative to the site root, with no site path in front, so the settings do not depend on
    // where the site was generated.
    const QString folder = WorkFiles + QLatin1Char('/') + dataFolder + QLatin1Char('/');
    // xmlFile is the folder plus the name from WallDataFile, for example
    // "plexonWorkFiles/d/wall.xml", and xmlDir is the folder alone with its closing slash. The two
    // upload limits are written as bare numbers from the form's spin fields.
    pagekit::WriteLines(
        php + latin(row.settingsFile),
        {QStringLiteral("<?php"), comments.value(0), QString(), QString(),
         QStringLiteral("define(\"xmlFile\",\"%1\");")
             .arg(PhpString(folder + WallDataFile(row, site, name, dataFolder, previous))),
         QStringLiteral("define(\"xmlDir\",\"%1\");").arg(PhpString(folder)),
         QStringLiteral("define(\"userMaxUpload\",%1);").arg(pagekit::SpinValue(form, "MaxUsuario")),
         QStringLiteral("define(\"itemMaxUpload\",%1);").arg(pagekit::SpinValue(form, "MaxPalabras")),
         QStringLiteral("?>")});
    // Holds no settings for any of the rows; their values are in the file named by settingsFile.
    pagekit::WriteLines(php + QStringLiteral("cfg.php"),
                        {QStringLiteral("<?php"), comments.value(0), QStringLiteral("?>")});
}

// Fills the reader's template from the row and the form. A row without readerInclude gets no
// require line; the test reads the first character, so that field must be an empty string and not
// null.
void WritePublicReader(const formkit::Form &form, const WallSiteRow &row, const QString &site)
{
    // Becomes a PHP array with the row's order kept, such as ['dat', 'tit', 'des', 'ima', 'htm'].
    // The names are quoted but not escaped, so they must stay plain words.
    QStringList fields;
    for (const QString &field : row.jobFields)
        fields << QLatin1Char('\'') + field + QLatin1Char('\'');
    pagekit::WriteLines(
        site + QStringLiteral("php/plexonPublic.php"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/server/wall/plexonPublic.php"),
            {{QStringLiteral("COMMENT_LINES"), PhpCommentLines().value(0)},
             {QStringLiteral("MARKER"), latin(row.publicMarker)},
             {QStringLiteral("TIME_ZONE"), TimeZoneLiteral()},
             {QStringLiteral("SETTINGS_FILE"), latin(row.settingsFile)},
             // A public wall asks visitors for no login, but loads the login library all the same:
             // the notes of users the teacher removed are gone for every reader at once.
             {QStringLiteral("LOGIN"),
              loginIncludes(!pagekit::FieldChecked(form, QStringLiteral("LPublic")))},
             {QStringLiteral("INCLUDE"),
              *row.readerInclude ? QStringLiteral("require_once __DIR__ . '/%1';\n").arg(latin(row.readerInclude))
                                 : QString()},
             {QStringLiteral("PRINT"), latin(row.jobPrinter)},
             {QStringLiteral("FIELDS"), QLatin1Char('[') + fields.join(QStringLiteral(", ")) +
                                            QLatin1Char(']')}})));
}

// Takes no row: the guard script and plexonWall.php are written the same way for the three pages.
void WriteBackEndCore(const QString &site)
{
    const QString php = site + QStringLiteral("php/");
    WriteGuardScript(php);
    pagekit::WriteLines(php + QStringLiteral("plexonWall.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/wall/plexonWall.php"),
                            {{QStringLiteral("CREDIT"), shell::CreditLine}})));
}

// Runs the whole publication in one pass. The order matters in places: folders are made before
// files go into them, and the steps after BeginPageGeneration rely on the folder, name and
// previous settings it returned.
void GenerateWallPages(formkit::Form &form, shell::PublishMode mode,
                       const WallShellOptions &options, const WallWriters &writers)
{
    const WallSiteRow &row = WallSite(latin(options.code));
    const std::optional<PageFolder> folder =
        BeginPageGeneration(form, mode, latin(row.previewName), WorkFiles);
    // Without a folder the run ends here, before anything below is written and without
    // FinishPageGeneration being called.
    if (!folder)
        return;
    // Ends in "/", since the names below are appended to it directly.
    const QString site = folder->path();
    const QString data = folder->dataFolderName();
    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    shell::ShowProgress(form, 15);
    // mkpath also makes missing parents and accepts folders that already exist, so republishing
    // into the same site works.
    for (const QString &sub : {WorkFiles, WorkFiles + QLatin1Char('/') + data, QStringLiteral("js"),
                               QStringLiteral("css"), QStringLiteral("css/fonts"),
                               QStringLiteral("img"), QStringLiteral("php")})
        QDir().mkpath(site + sub);
    shell::ShowProgress(form, 30);
    if (row.plexonFiles)
        for (const QString &sub : {QStringLiteral("plexonFiles/css"), QStringLiteral("plexonFiles/js"),
                                   QStringLiteral("plexonFiles/ui")})
            QDir().mkpath(site + sub);
    shell::ShowProgress(form, 40);
    if (row.editorTree) {
        // chopped(1) drops the closing slash, turning "a/b/" into "a/b", for the target folder.
        shell::CopyFolderContents(arquivos + QStringLiteral("ckeditor_4_6"), site.chopped(1));
        QDir().mkpath(site + QStringLiteral("ckeditor_4_6/plexon"));
    }
    QStringList fonts;
    for (const QString &field : row.fontFields)
        fonts << fontOf(form, field);
    shell::ShowProgress(form, 60);
    pagekit::CopyWebFonts(site + QStringLiteral("css/"), fonts);
    shell::ShowProgress(form, 100);
    // "js" for sticky, "plexonFiles/js" for the other two. The copies get names without a version,
    // so the library can be replaced here while index.php keeps its script paths.
    const QString scripts = site + latin(row.jqueryFolder) + QLatin1Char('/');
    QDir().mkpath(scripts);
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery_3/jquery-3.6.1.min.js"),
                             scripts + QStringLiteral("jquery.js"));
    shell::ShowProgress(form, 110);
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"),
                             scripts + QStringLiteral("jquery-ui.min.js"));
    shell::ShowProgress(form, 120);
    shell::CopyFileReplacing(arquivos + QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
                             scripts + QStringLiteral("jquery.ui.touch-punch.min.js"));
    shell::ShowProgress(form, 130);
    shell::CopyFolder(arquivos + QStringLiteral("plexonFonts/plexonArrows"),
                      site + QStringLiteral("css/fonts"));
    // These are names of form fields holding picture paths; an empty field is skipped. The file
    // keeps just its own name under img/, the folder the stylesheets take pictures from.
    for (const QString &picture : options.pictures) {
        const QString path = pagekit::FieldText(form, picture);
        if (!path.isEmpty())
            shell::CopyFileReplacing(path, site + QStringLiteral("img/") + shell::FileNamePart(path));
    }
    // The writers are optional, so each is tested before its call; a page leaves out the parts it
    // does not have.
    if (writers.pageCss)
        writers.pageCss(form, site);
    WriteNavBarCss(form, options, site);
    pagekit::WriteLines(site + QStringLiteral("index.php"), IndexPhp(form, row));
    WriteLoginFiles(form, row, site, folder->name, data, folder->previous);
    WriteBackEndCore(site);
    if (writers.serverScripts)
        writers.serverScripts(form, site);
    if (writers.pageScript)
        writers.pageScript(form, site);
    if (writers.navBarScript)
        writers.navBarScript(form, site);
    if (writers.editorConfig)
        writers.editorConfig(form, site);
    // The users' notes of a republished site stay: the seed is written only when missing.
    const QString seed =
        site + WorkFiles + QLatin1Char('/') + data + QLatin1Char('/') + folder->name + QStringLiteral(".xml");
    // Agrees with WallDataFile for rows without tokenFile: both give the plain name plus ".xml",
    // so the file created here is the one the settings name. An existing file is left as it is,
    // even if empty.
    if (row.seed && !QFileInfo::exists(seed))
        pagekit::WriteLines(seed, {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><notes></notes>")});
    LoginHandOff(form, site, LoginLink::PhpFolder);
    shell::ShowProgress(form, 150);
    // Both branches write the same two things; the row changes their order and the progress value
    // between them, 195 or 180.
    if (row.publicFirst) {
        WritePublicReader(form, row, site);
        shell::ShowProgress(form, 195);
        writeDummyPages(row, site, data);
    } else {
        writeDummyPages(row, site, data);
        shell::ShowProgress(form, 180);
        WritePublicReader(form, row, site);
    }
    shell::ShowProgress(form, 200);
    FinishPageGeneration(form, mode, *folder);
}

// Keys go out unquoted, so they must be valid JavaScript names, and values must already be
// JavaScript text: strings quoted by the caller, numbers and true or false bare. With name "a" and
// the pairs b, 1 and c, 2 the result is an object a with b: 1 and c: 2. An empty list gives an
// empty object.
QString JsSettings(const QString &name, const QList<std::pair<const char *, QString>> &values)
{
    QStringList lines{QStringLiteral("var ") + name + QStringLiteral(" = {")};
    // The comma is left off after the last pair, so the order of the list decides which line goes
    // without it.
    for (int i = 0; i < values.size(); ++i)
        lines << QStringLiteral("    ") + latin(values[i].first) + QStringLiteral(": ") + values[i].second +
                     (i + 1 < values.size() ? QStringLiteral(",") : QString());
    lines << QStringLiteral("};");
    return lines.join(QLatin1Char('\n'));
}

QString BarSettings(const formkit::Form &form)
{
    // Used twice below, as the full flag and in length: 40 * 3 = 120 without full screen, 40 * 4 =
    // 160 with it. A change to one use has to be matched in the other.
    const bool full = pagekit::FieldChecked(form, QStringLiteral("ckbFullScreen"));
    const auto quoted = [&form](const char *name) { return pagekit::Quoted(text(form, name)); };
    // Values are quoted here unless they are numbers, booleans, the corner, which barCorner
    // already quotes, or limits, a nested object. limits fills both places in one arg call, so a
    // "%2" inside the first translated text is not taken for a place to fill, as it would be with
    // two chained calls.
    return JsSettings(
        QStringLiteral("plxBar"),
        {{"corner", barCorner(form)},
         {"vertical",
          pagekit::BoolText(pagekit::FieldIndex(form, QStringLiteral("posOrienta")) == 1)},
         {"full", pagekit::BoolText(full)},
         {"refresh", pagekit::BoolText(pagekit::FieldChecked(form, QStringLiteral("haiRefresco")))},
         {"length", QString::number(40 * (3 + (full ? 1 : 0)))},
         {"start", quoted("txtInicio")},
         {"user", quoted("txtUsuario")},
         {"reload", quoted("txtRecargar")},
         {"fullScreen", quoted("txtFullScreen")},
         {"edit", quoted("txtEdit")},
         {"close", quoted("txtPecha")},
         {"loginTitle", quoted("TxtUsuarios")},
         {"loginFrame", pagekit::Quoted(server::LoginFrameTitle(form))},
         {"refused", pagekit::Quoted(shell::UiText(QStringLiteral("PlxNonGardado")))},
         {"diskFull", pagekit::Quoted(shell::UiText(QStringLiteral("ServidorDiscoCheo")))},
         // What a limit the server names means, and who can raise it.
         {"limits", QStringLiteral("{UpMaxUpload: %1, ItemMaxUpload: %2}")
                        .arg(pagekit::Quoted(shell::UiText(QStringLiteral("MuroCotaChea"))),
                             pagekit::Quoted(shell::UiText(QStringLiteral("MuroChea"))))},
         {"dismiss", pagekit::Quoted(shell::UiText(QStringLiteral("UsuPechar")))},
         // A page that is not public tells a visitor to log in, and offers it.
         {"open", pagekit::BoolText(pagekit::FieldChecked(form, QStringLiteral("LPublic")))},
         {"loginFirst", pagekit::Quoted(shell::UiText(QStringLiteral("MuroAccesoPrimeiro")))},
         {"logIn", pagekit::Quoted(shell::UiText(QStringLiteral("PlxIniciarSesion")))}});
}

} // namespace server::wall
