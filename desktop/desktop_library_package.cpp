// A published activity package in a desktop site made a library package of
// that desktop. Nothing in the program calls it yet.

#include "desktop_library.h"
#include "desktop_rewrite.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_pages.h"
#include "pagekit/evaluation_report.h"
#include "pagekit/page_text.h"
#include "server/frame/server_frame.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace desktop {

namespace {

// Folder under Arquivos, file name there, and name in the package's plexonFiles/js. The rows also
// give the order of the script tags in the page, so keep it: jQuery has to load before its
// plugins, core before widget before mouse, and touch-punch after mouse, which it patches.
const char *const libraries[][3] = {
    {"jquery_3", "jquery-3.6.1.min.js", "jquery.js"},
    {"jqueryUI", "jquery-ui.min.js", "jquery-ui.min.js"},
    {"jqueryUI", "jquery.ui.core.min.js", "jquery.ui.core.min.js"},
    {"jqueryUI", "jquery.ui.widget.min.js", "jquery.ui.widget.min.js"},
    {"jqueryUI", "jquery.ui.mouse.min.js", "jquery.ui.mouse.min.js"},
    {"jqueryUITouchPunch", "jquery.ui.touch-punch.min.js", "jquery.ui.touch-punch.min.js"},
    {"jqueryMobile", "jquery.mobile.custom.min.js", "jquery.mobile.custom.min.js"},
};

QString creatorComment()
{
    return QStringLiteral("// Created by Plexon https://") + shell::MakerHost;
}

// The session, the package's settings, the desktop's key file and its login
// library, which refuses a visitor.
QString loginLine(const QString &para, const QString &up)
{
    // The order of the includes matters: the last path is built from uName, which has to be
    // defined by then. With up "../../" the key file is read from ../../php/paraUsu.php. The line
    // ends the PHP block that the caller's lines open, so what follows it is plain page text. Both
    // arguments go in with one arg call, so a mark inside para is not filled in.
    return server::SessionStartPhp() + QStringLiteral(" include(\"%1\"); include(\"%2php/paraUsu.php\"); "
                          "include(\"%2\" . uName . \"/\" . uName . \"_lib.php\"); error_reporting(E_ALL & ~E_NOTICE); ?>")
        .arg(para, up);
}

// The anchor line at or after from; throws when the script lacks it.
int anchor(const QStringList &lines, int from, const QString &line, const QString &script)
{
    // The whole line has to be equal, leading blanks and letter case included; a script that
    // differs by one space counts as lacking the anchor.
    const int at = lines.indexOf(line, from);
    if (at < 0)
        throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + script);
    return at;
}

// The package script made to number its runs and save each change on the server.
QStringList convertScript(const QStringList &lines, bool &reportButton, const QString &script)
{
    // On entry reportButton tells whether the page had a report button; it becomes true here when
    // the script binds one. The caller uses the result afterwards to decide on the button's
    // pictures. Nothing is written here, so a missing anchor leaves the script file as it was.
    const QString start = QStringLiteral("function inicia(){");
    const QString handler = QStringLiteral("$(\"#suggestPost\").click(function() {");
    const QString opens = QStringLiteral("$(\"#suggestPost\").click(function() {window.open(\"avalia/informe.php\",\"width=800,height=600\");");
    // Lines before the start function are kept as they are. The start line itself is put out again
    // below, after the new variables, and copying goes on from begin + 1.
    const int begin = anchor(lines, 0, start, script);
    QStringList out = lines.mid(0, begin);
    out << QStringLiteral("var userName,userGru,userCur,userType;") << start
        << QStringLiteral("if(!document.getElementById(\"suggestPost\")){$(\"<div id=\\\"suggestPost\\\"><a></a></div>\").css({top:0,"
                          "right:0,position:\"fixed\",cursor:\"pointer\",backgroundImage:\"url(images/bAvaliaSD.png)\",display:"
                          "\"block\",height:\"25px\",width:\"25px\"}).appendTo(\"body\");}");
    int next = begin + 1;
    // An existing click handler directly after the start line is taken as three lines: opening,
    // body and closing. The body is kept but opens informe.php instead of avalia.htm, and all
    // three are skipped in the source, so the click is not bound twice.
    if (next < lines.size() && lines.at(next) == handler) {
        if (next + 2 >= lines.size())
            throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + script);
        QString body = lines.at(next + 1);
        out << QStringLiteral("$(\"#suggestPost\").click(function(){") + body.replace(QStringLiteral("avalia.htm"), QStringLiteral("informe.php"))
            << QStringLiteral("});");
        next += 3;
        reportButton = true;
    } else if (reportButton) {
        // The page has a button but the script has no handler right after its start line, so one
        // is added. The branch below binds the same click for the button that the script itself
        // creates.
        out << opens << QStringLiteral("});");
    } else {
        out << opens + QStringLiteral("});");
    }
    // Runs at the end of the inserted start code. The function is appended at the end of the
    // script, which works because JavaScript hoists function declarations.
    out << QStringLiteral("getIdNum();");
    const QString runStart = QStringLiteral("   taboaIntentos[x]=new infoAct(indice,hI,0,\"exec\",\"xx:xx\",0);");
    const QString runResult = QStringLiteral("\ttaboaIntentos[x]=new infoAct(indice,hI,intentos,estado,hF,puntos);");
    for (const QString &line : {runStart, runStart, runResult}) {
        const int at = anchor(lines, next, line, script);
        out << lines.mid(next, at - next) << line << QStringLiteral("saveJob();");
        next = at + 1;
    }
    out << lines.mid(next);
    // The server's answer gives the last number used: an id of 7 makes this run 8. The types
    // "profe" and "admin" both become "admin" and all others "alu". Where neither page nor script
    // had a report button, the added one is hidden from an "alu" user. saveJob sends the whole
    // table under the run's number, not just the changed row.
    out << QStringLiteral("function getIdNum(){$.ajax({type:\"POST\",url:\"php/plexonXML.php\",dataType:\"json\",data:{action:\"getIdNum\"},"
                          "success:function(r){idNum=parseInt(r.id,10)+1;userName=r.userName;userGru=r.userGru;userCur=r.userCur;"
                          "userType=(r.userType==\"profe\"||r.userType==\"admin\")?\"admin\":\"alu\";")
                   + (reportButton ? QString() : QStringLiteral("if(userType==\"alu\"){$(\"#suggestPost\").hide();}")) +
                   QStringLiteral("}});}")
        << QStringLiteral("function saveJob(){$.ajax({type:\"POST\",url:\"php/plexonXML.php\",dataType:\"json\",data:{action:\"new\","
                          "idNum:idNum,taboaIntentos:JSON.stringify(taboaIntentos)}});}");
    return out;
}

// The activity names of the package script: the first argument of "act(" on each line that
// begins "taboaContidos[", escaped quotes kept; at most 30.
QStringList activityNames(const QStringList &lines)
{
    QStringList names;
    for (const QString &line : lines) {
        // Lines past the thirtieth name are passed over without ending the loop.
        if (!line.startsWith(QLatin1String("taboaContidos[")) || names.size() == 30)
            continue;
        const int act = line.indexOf(QLatin1String("act("));
        const int open = act < 0 ? -1 : line.indexOf(QLatin1Char('"'), act);
        // When no quote follows within 800 characters of "act(", an empty name is stored rather
        // than none, so that later names keep their position.
        if (open < 0 || open > act + 800) {
            names << QString();
            continue;
        }
        int end = open + 1;
        // Stops at the first quote without a backslash before it, at the end of the line, or after
        // 800 characters. From act("say \"hi\"") it takes say \"hi\", which the replacement below
        // turns into say "hi".
        while (end < line.size() && end <= open + 800 && !(line.at(end) == QLatin1Char('"') && line.at(end - 1) != QLatin1Char('\\')))
            ++end;
        QString name = line.mid(open + 1, end - open - 1);
        names << name.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    }
    return names;
}

} // namespace

// The steps depend on each other: the page is converted first, which finds out about the report
// button, then the script, which may change that answer, and only then are pictures, report and
// settings written from the result. The report and the maxima read the script file again, so they
// see the converted one.
void WriteLibraryPackagePage(const QString &siteFolder, const QString &libraryFolder,
                             const formkit::StringGrid &titleGrid, int titleRow, int columnChoice,
                             const QString &reportDataFolder, const QString &usersSiteFolder,
                             const QString &itemKind, const QString &pagePath)
{
    const bool inLibrary = itemKind == QLatin1String("paquete");
    const QString pageFile = inLibrary ? siteFolder + QLatin1Char('/') + libraryFolder + QLatin1Char('/') +
                                             shell::LastTwoPathParts(pagePath)
                                       : pagePath;
    const QString folder = shell::FolderPart(pageFile);
    const QString packageName = shell::FileNamePart(folder);
    // Any other kind adds two steps to the relative paths below: the page's "../../" becomes
    // "../../../../".
    const QString up = inLibrary ? QString() : QStringLiteral("../../");
    const QString users = shell::FileNamePart(usersSiteFolder);
    bool reportButton = false;

    const QString js = folder + QStringLiteral("/plexonFiles/js/");
    QDir().mkpath(js);
    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    for (const auto &library : libraries)
        shell::CopyFileReplacing(arquivos + QLatin1String(library[0]) + QLatin1Char('/') + QLatin1String(library[1]),
                      js + QLatin1String(library[2]));

    const QStringList page = PageFileLines(pageFile);
    if (page.size() < 2)
        throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + pageFile);
    const QString marker = page.at(1);
    // The second line decides. The HTML marker means a page still to be converted, the PHP one a
    // page already converted, for which only the parts around it are written again. Any other page
    // ends the work here.
    if (marker != QLatin1String("<!--PlexonPaquete-->") && marker != QLatin1String("//PlexonPaquete"))
        return;
    const QString scriptPath = folder + QStringLiteral("/js/plexonPaquete.js");
    if (marker == QLatin1String("<!--PlexonPaquete-->")) {
        // Keeps the marker on the second line, in its PHP form, so that a later call on the new
        // page recognises it and does not convert it again.
        QStringList php = {QStringLiteral("<?php"), QStringLiteral("//PlexonPaquete"), QStringLiteral("//") + shell::CreditLine,
                           loginLine(QStringLiteral("php/para.php"), up + QStringLiteral("../../"))};
        const QString scriptLine = QStringLiteral("<script type=\"text/javascript\" src=\"js/plexonPaquete.js\"></script>");
        for (const QString &line : page) {
            // The text compared is exactly 32 characters long. The inline onClick is dropped
            // because the script binds the click; keeping both would act twice on one click.
            if (line.left(32).compare(QLatin1String("<div id=\"suggestPost\"><a onClick"), Qt::CaseInsensitive) == 0) {
                php << QStringLiteral("<div id=\"suggestPost\"><a></a></div>");
                reportButton = true;
            } else if (line.compare(scriptLine, Qt::CaseInsensitive) == 0) {
                // The libraries go in front of the package script, which uses jQuery.
                for (const auto &library : libraries)
                    php << QStringLiteral("<script src=\"plexonFiles/js/%1\"></script>").arg(QLatin1String(library[2]));
                php << scriptLine;
            } else {
                php << line;
            }
        }
        // Removed before the new page is written: should both have the same name, removing it
        // afterwards would delete the new page.
        QFile::remove(pageFile);
        pagekit::WriteLines(shell::NameWithoutExtension(pageFile) + QStringLiteral(".php"), php);
        // Without a users site the name is empty, and the copy would land in the package folder
        // itself.
        if (!users.isEmpty()) {
            QDir().mkpath(folder + QLatin1Char('/') + users);
            shell::CopyFolderContents(usersSiteFolder + QStringLiteral("/css"), folder + QLatin1Char('/') + users);
        }
        // Only done in this branch, since a second conversion would add the start code and the
        // saveJob calls again. PageFileLines has read the old text before the file is written.
        pagekit::WriteLines(scriptPath, convertScript(PageFileLines(scriptPath), reportButton, scriptPath));
    }

    QDir().mkpath(folder + QStringLiteral("/images"));
    // Only the button that the script creates needs these; its background is images/bAvaliaSD.png.
    // For a page already converted the flag is still false, so the pictures are copied again.
    if (!reportButton)
        for (const char *picture : {"bAvaliaSD.png", "bAvaliaSD2.png"})
            shell::CopyFileReplacing(arquivos + QStringLiteral("icons/") + QLatin1String(picture),
                          folder + QStringLiteral("/images/") + QLatin1String(picture));

    // The data folder: an empty page, and the evaluation files kept from the web server.
    const QString data = siteFolder + QLatin1Char('/') + reportDataFolder + QLatin1Char('/') + packageName;
    // mkdir makes just the last folder. When the report data folder is missing nothing is made,
    // and the write below fails instead of starting a new tree in the wrong place.
    QDir().mkdir(data);
    const QStringList empty = {QStringLiteral("<?php"), creatorComment(), QStringLiteral("?>")};
    pagekit::WriteLines(data + QStringLiteral("/index.php"), empty);
    pagekit::WriteLines(data + QStringLiteral("/.htaccess"),
                        {QStringLiteral("RewriteCond %{REQUEST_FILENAME} -f"),
                         QStringLiteral("RewriteCond %{REQUEST_URI} \\.php|\\.ini|\\.xml [NC]"),
                         QStringLiteral("RewriteCond %{REQUEST_URI} \\/library\\/ [OR]"),
                         QStringLiteral("RewriteCond %{REQUEST_URI} \\/images\\/ [OR]"),
                         QStringLiteral("RewriteCond %{REQUEST_URI} \\/cache\\/"),
                         QStringLiteral("RewriteRule ^(.*)$ index.php [R=404]"),
                         QStringLiteral("<FilesMatch \"(?i)\\.xml$\">"), QStringLiteral("Require all denied"),
                         QStringLiteral("</FilesMatch>")});

    // The report page, its script and stylesheet, as every package report.
    pagekit::PackageReport report;
    report.server = true;
    // Choice 0 reads column 1 and any other choice column 0. A row or column outside the grid,
    // such as row -1, gives an empty title.
    const int column = columnChoice == 0 ? 1 : 0;
    report.title = titleRow >= 0 && titleRow < titleGrid.rowCount() && column < titleGrid.colCount()
                       ? titleGrid.cell(column, titleRow)
                       : QString();
    report.libraries = QStringLiteral("../plexonFiles/js/");
    report.activityNames = activityNames(PageFileLines(scriptPath));
    // The report lies in avalia/, one folder below the page, so both paths have one "../" more
    // than the page's login line.
    report.phpHead = {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                      loginLine(QStringLiteral("../php/para.php"), up + QStringLiteral("../../../"))};
    pagekit::WriteEvaluationReport(folder + QStringLiteral("/avalia/"), packageName, QString(), report);

    QDir().mkpath(folder + QStringLiteral("/php"));
    // Both prefixes are the same path here, unlike in the templates under lib/, where they differ.
    pagekit::WriteLines(folder + QStringLiteral("/php/plexonXML.php"),
                        LibraryResultsStore(up + QStringLiteral("../../../"), up + QStringLiteral("../../../")));
    QDir().mkpath(siteFolder + QStringLiteral("/php"));
    pagekit::WriteLines(siteFolder + QStringLiteral("/php/index.php"), empty);
    // With plexonWorkFiles/avalia and a package called fractions this gives
    // plexonWorkFiles/avalia/fractions/, the folder made above as seen from the site. Any other
    // report data folder gives avalia/fractions/.
    const QString work = reportDataFolder == QLatin1String("plexonWorkFiles/avalia")
                             ? QStringLiteral("plexonWorkFiles/avalia/") + packageName + QLatin1Char('/')
                             : QStringLiteral("avalia/") + packageName + QLatin1Char('/');
    // The maxima come from the package script and go in unescaped, while the folder is escaped for
    // PHP. One arg call fills both marks, so a "%2" in a package name stays as it is.
    pagekit::WriteLines(folder + QStringLiteral("/php/para.php"),
                        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                         QStringLiteral("define(\"folderWork\",\"%1\"); define(\"activityMax\",\"%2\"); ?>")
                             .arg(server::PhpString(work), packages::paquete::ActivityMaxima(PageFileLines(scriptPath), folder))});

    // An activity is recognised by its layout: a folder sums counts when sums/sums_resources/js/
    // exists. The package's own folders, such as js or images, are passed over by the same test.
    for (const QString &activity : shell::ListPlainSubfolders(folder + QLatin1Char('/'))) {
        const QString settings = folder + QLatin1Char('/') + activity + QLatin1Char('/') + activity + QStringLiteral("_resources/js/");
        if (!QFileInfo(settings).isDir())
            continue;
        for (const QString &file : shell::ListFiles(settings)) {
            if (file.right(6).compare(QLatin1String("CFG.JS"), Qt::CaseInsensitive) != 0)
                continue;
            QStringList lines = PageFileLines(settings + file);
            // Added as the last line so that it holds over a value the file sets earlier.
            lines << QStringLiteral("tiAval=true;");
            pagekit::WriteLines(settings + file, lines);
        }
    }
}

} // namespace desktop
