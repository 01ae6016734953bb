// The users-site tracking of a web space's packages: each linked static
// package becomes a PHP page behind the site's users site whose script
// saves every job of the pupil through the package's own results store
// (the same store, script functions and report a package published with a
// users site has, reached from two folders further down); a package already
// published as a PHP page keeps its page and script, and logs in and stores
// its jobs through the site's users site and store likewise. Then the
// summary over the tree menu's packages.

#include "ewmenu_tracking.h"

#include "ewmenu_editor.h"
#include "ewmenu_generate.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_pages.h"
#include "pagekit/evaluation_report.h"
#include "pagekit/page_text.h"
#include "server/frame/server_frame.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/folders.h"
#include "shell/product.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace webspace::ewmenu {

namespace {

// A source that is absent is passed over silently, so an installation lacking one of these files
// does not stop the tracking.
void copyIfThere(const QString &from, const QString &to)
{
    if (QFileInfo(from).isFile())
        shell::CopyFileReplacing(from, to);
}

// Both markers are looked for as the whole second line of a page. phpPage writes the PHP one at
// that place, so a converted page is recognised when the site is tracked again.
const QString PackageMarker = QStringLiteral("<!--PlexonPaquete-->");
const QString PhpPackageMarker = QStringLiteral("//PlexonPaquete");
// This line and the next are compared with the script's lines untrimmed, so the leading blanks,
// the tab and every character count. serverScript puts a save call behind each match.
const QString StartLine = QStringLiteral("   taboaIntentos[x]=new infoAct(indice,hI,0,\"exec\",\"xx:xx\",0);");
const QString EndLine = QStringLiteral("\ttaboaIntentos[x]=new infoAct(indice,hI,intentos,estado,hF,puntos);");

QString stemOf(const QString &page) { return shell::NameWithoutExtension(page); }

// jQuery and its companions for a linked item that brings none.
bool addLibraries(const QString &packageFolder)
{
    // An existing folder is taken to bring its own libraries and nothing is copied. The result
    // tells phpPage whether the page still needs script tags for them; on a second pass the folder
    // exists, so the answer is false.
    if (QFileInfo(packageFolder + QStringLiteral("plexonFiles")).exists())
        return false;
    const QString js = packageFolder + QStringLiteral("plexonFiles/js/");
    QDir().mkpath(js);
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
    copyIfThere(installed + QStringLiteral("jquery_3/jquery-3.7.0.min.js"), js + QStringLiteral("jquery.js"));
    copyIfThere(installed + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"), js + QStringLiteral("jquery-ui.min.js"));
    copyIfThere(installed + QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
                js + QStringLiteral("jquery.ui.touch-punch.min.js"));
    copyIfThere(installed + QStringLiteral("jqueryMobile/jquery.mobile.custom.min.js"),
                js + QStringLiteral("jquery.mobile.custom.min.js"));
    return true;
}

// The package page's login: the site's users site lets the pupil in; the
// package's settings name it and the data folder.
QString siteLoginLine()
{
    // The settings come first because they define uName, which the next include uses in its path.
    // From "resources/curso/" two folders up is the site's top, so with uName "alumnos" the page
    // loads "alumnos/alumnos_lib.php" there.
    return server::SessionStartPhp() +
           QStringLiteral("include(__DIR__ . \"/php/para.php\"); include(__DIR__ . \"/../../\" . uName . \"/\" . "
                          "uName . \"_lib.php\"); error_reporting(E_ALL & ~E_NOTICE); ?>");
}

// The page behind the login.
QStringList phpPage(const QStringList &page, bool addedLibraries, bool &ownReport)
{
    // The marker has to stay the second entry, where track looks for it, and the login has to come
    // after it, since loginThroughSite starts searching at the third line.
    QStringList out{QStringLiteral("<?php"), PhpPackageMarker, QStringLiteral("//") + shell::CreditLine, siteLoginLine()};
    const QString scriptTag = QStringLiteral("<script type=\"text/javascript\" src=\"js/plexonPaquete.js\"></script>");
    for (int i = 0; i < page.size(); ++i) {
        const QString &line = page[i];
        if (i == 1 && line == PackageMarker)
            continue;
        // 32 is the length of the text compared, so whatever the onClick holds is dropped with the
        // line. The bare link remains, and serverScript binds its click instead; ownReport tells
        // it that the page already has the button.
        if (line.left(32).compare(QStringLiteral("<div id=\"suggestPost\"><a onClick"), Qt::CaseInsensitive) == 0) {
            out << QStringLiteral("<div id=\"suggestPost\"><a></a></div>");
            ownReport = true;
            continue;
        }
        // The libraries go right before the package script that uses them, jQuery first because
        // the other three build on it.
        if (addedLibraries && line.trimmed().compare(scriptTag, Qt::CaseInsensitive) == 0)
            for (const char *file : {"jquery.js", "jquery-ui.min.js", "jquery.ui.touch-punch.min.js", "jquery.mobile.custom.min.js"})
                out << QStringLiteral("<script src=\"plexonFiles/js/%1\"></script>").arg(QLatin1String(file));
        out << line;
    }
    return out;
}

// Marked as never returning, so a function that has to return a value may end with this call. The
// message names the file and the text that was looked for.
[[noreturn]] void missingLine(const QString &script, const QString &line)
{
    throw formkit::Error(QStringLiteral("%1: \"%2\"").arg(script, line.trimmed()));
}

// A package published as a PHP page: its opening PHP block includes its own
// users site's login library. That line now lets the pupil in through the
// site's users site; the rest of the page is kept as it is.
QStringList loginThroughSite(QStringList page, const QString &path)
{
    // The first two lines are the PHP opening and the marker. The search ends at the first line
    // that closes the PHP block, so text further down the page cannot be mistaken for the login.
    // siteLoginLine's own text also meets the test, so a page handled in an earlier pass is found
    // again.
    for (int i = 2; i < page.size(); ++i) {
        if (page[i].contains(QLatin1String("_lib.php")) && page[i].trimmed().endsWith(QLatin1String("?>"))) {
            page[i] = siteLoginLine();
            return page;
        }
        if (page[i].contains(QLatin1String("?>")))
            break;
    }
    missingLine(path, QStringLiteral("_lib.php"));
}

// The package script that saves each job record through the store.
QStringList serverScript(const QStringList &old, const QString &path, const SiteTracking &tracking, bool &ownReport)
{
    // The script is rebuilt around this function: the declarations go before it at the top level,
    // the report button and the pupil's identification at its start, and the saving functions at
    // the end of the script. Without it there is no place to hook in.
    const int start = IndexOfTrimmed(old, QStringLiteral("function inicia(){"));
    if (start < 0)
        missingLine(path, QStringLiteral("function inicia(){"));
    QStringList out = old.mid(0, start);
    out += pagekit::TextLines(packages::paquete::ServerScriptDeclarations());
    out << old[start];
    int next = start + 1;
    if (next < old.size() && old[next].trimmed().startsWith(QLatin1String("$(\"#suggestPost\").click("))) {
        // The package opens its own report: it opens the pupils' report now, for everyone.
        out << QString(old[next]).replace(QStringLiteral("avalia/avalia.htm"), QStringLiteral("avalia/informe.php"));
        ownReport = true;
        ++next;
    } else {
        // ownReport is already true here when phpPage found the button in the page; then just the
        // click is bound. Otherwise the script creates the button when the page has none.
        if (!ownReport)
            out << QStringLiteral(
                "if ($(\"#suggestPost\").length == 0) {var $div = $('<div id=\"suggestPost\"><a></a></div>');"
                "$div.css({top: \"0\",right: \"0\",position: \"fixed\",cursor: \"pointer\",backgroundImage: "
                "\"url(images/bAvaliaSD.png)\",display: \"block\",height: \"25px\",width: \"25px\"}); $(\"body\").append($div);};");
        out << QStringLiteral("$(\"#suggestPost\").click(function(){informe=window.open(\"avalia/informe.php\",\"\","
                              "\"width=800,height=600,scrollbars=YES\");});");
    }
    out << QStringLiteral("getIdNum();");
    // With the resume the first display waits for what the pupil has done.
    int firstDisplay = -1;
    if (tracking.resume) {
        // The display call wanted is the first one after the "//2" line; one standing earlier is
        // copied as usual. Without the resume firstDisplay stays -1, which no line index equals,
        // and nothing is left out.
        const int mark = IndexOfTrimmed(old, QStringLiteral("//2"), next);
        firstDisplay = mark < 0 ? -1 : IndexOfTrimmed(old, QStringLiteral("actualiza();"), mark);
        if (firstDisplay < 0)
            missingLine(path, QStringLiteral("actualiza();"));
    }
    int starts = 0;
    int ends = 0;
    for (int i = next; i < old.size(); ++i) {
        if (i == firstDisplay)
            continue;
        out << old[i];
        // The save call goes behind the assignment, so the record is already in taboaIntentos when
        // it is saved.
        if (old[i] == StartLine || old[i] == EndLine) {
            ++(old[i] == StartLine ? starts : ends);
            out << QStringLiteral("saveJob();");
        }
    }
    // Fewer matches mean that the script does not have the expected shape and some jobs would go
    // unsaved. track calls this before it writes the page, stylesheet or script, so those three
    // are still unchanged when the error is thrown.
    if (starts < 2)
        missingLine(path, StartLine);
    if (ends < 1)
        missingLine(path, EndLine);
    packages::paquete::ServerScriptOptions options;
    // A package that came with its own report button keeps showing the report to everyone; one
    // that got the button here hides it from pupils.
    options.hideReportForPupils = !ownReport;
    options.resume = tracking.resume;
    options.ask = tracking.ask;
    options.question = tracking.question;
    out += pagekit::TextLines(packages::paquete::ServerScriptFunctions(options, PackageActivityCount(old)));
    return out;
}

// Appended to the stylesheet of each static package that is converted, whether or not the resume
// is switched on.
const QStringList ResumeRules = {
    QStringLiteral("#backmodal{background-color:rgba(0,0,0, 0.5);text-align:center;}"),
    QStringLiteral("#modalw{font-size: 20px;display: inline-table;margin-top:10%;padding: 25px;text-align:justify;"
                   "font-family: sans-serif;background-color:rgba(255,255,255,1)}"),
    QStringLiteral("#cancelbut, #okbut{border-radius:8px;font-size: 28px;color: white;margin-top: 10px; cursor: pointer;}"),
    QStringLiteral("#cancelbut:hover, #okbut:hover{box-shadow: inset 0px 0px 20px rgba(0,0,0,1);}"),
    QStringLiteral("#cancelbut{padding: 2px 5px 5px 5px;background-color: red;float: left;}"),
    QStringLiteral("#okbut{padding: 2px 8px 5px 8px;background-color: green;float:right;}"),
};

// The last part of the users folder's path, used both as the folder's name in the site and as the
// beginning of its "_lib.php" file. Trailing slashes go first, or the name would come out empty:
// "/srv/alumnos/" gives "alumnos".
QString usersName(const SiteTracking &tracking)
{
    QString path = tracking.usersFolder;
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return shell::FileNamePart(path);
}

// What the package's settings already say: the data folder they name in
// this site, and the most points each activity can report (a package
// published as a PHP page names them; its store caps what a browser sends
// by them).
struct PackageSettings
{
    // The bare name, without "avalia/" before it or a slash behind it; empty when there is none
    // that can be kept.
    QString dataFolder;
    // Whole numbers separated by commas, as the settings file holds them; empty when it names
    // none.
    QString activityMax;
};

PackageSettings settingsOf(const SiteTracking &tracking, const TrackedItem &item, const QString &para)
{
    PackageSettings found;
    if (!QFileInfo(para).isFile())
        return found;
    const QString text = ReadSiteLines(para).join(QLatin1Char('\n'));
    // These patterns match the text exactly as writeStoreAndReport puts it in para.php, down to
    // the missing blanks. A change to the format there needs the same change here, or the next
    // tracking would no longer find the pupils' data folder.
    static const QRegularExpression work(QStringLiteral("define\\(\"folderWork\",\"avalia/([^\"/]+)/\"\\)"));
    static const QRegularExpression most(QStringLiteral("define\\(\"activityMax\",\"([0-9,]*)\"\\)"));
    static const QRegularExpression token(QStringLiteral("^_[0-9a-f]{32}$"));
    const QRegularExpressionMatch named = work.match(text);
    // The name counts only if it is this package's folder plus an underscore and 32 hexadecimal
    // digits, and the folder exists in this site. For "curso", a name starting "curso2_" fails
    // because the rest begins with "2". A package copied in from elsewhere thus does not bring a
    // foreign data folder along.
    if (named.hasMatch() && named.captured(1).startsWith(item.folder) &&
        token.match(named.captured(1).mid(item.folder.size())).hasMatch() &&
        QFileInfo(tracking.site + QStringLiteral("avalia/") + named.captured(1)).isDir())
        found.dataFolder = named.captured(1);
    // Read independently of the data folder: the maxima are kept even when the folder's name was
    // refused.
    const QRegularExpressionMatch maxima = most.match(text);
    if (maxima.hasMatch())
        found.activityMax = maxima.captured(1);
    return found;
}

// The package's store, its data folder and its report. The data folder is
// named with a fresh token, unless the package was tracked in this site or
// in the site this one replaces: then it keeps the one that holds its
// pupils' jobs.
void writeStoreAndReport(const SiteTracking &tracking, const TrackedItem &item, const QStringList &script)
{
    const QString package = tracking.site + QStringLiteral("resources/") + item.folder + QLatin1Char('/');
    const QString php = package + QStringLiteral("php/");
    // Has to happen before para.php is written anew further down, since that replaces the very
    // settings read here.
    const PackageSettings kept = settingsOf(tracking, item, php + QStringLiteral("para.php"));
    QString data = kept.dataFolder;
    // The folder named in this site goes first; the site being replaced is asked only when there
    // is none, and with an empty path when no site is replaced.
    if (data.isEmpty())
        data = server::KeptDataName(
            tracking.previousSite.isEmpty() ? QString() : tracking.previousSite + QStringLiteral("/avalia"), item.folder);
    server::WriteDataFolderGuard(tracking.site + QStringLiteral("avalia/") + data, QStringLiteral("PlexonPaquete"));
    QDir().mkpath(php);
    QStringList para{QStringLiteral("<?php")};
    para += server::PhpCommentLines();
    // The store caps what a browser sends by these; a package that names none yet (a static one)
    // gets them from its activities' pages, or every result would be stored as no points.
    const QString activityMax =
        kept.activityMax.isEmpty() ? packages::paquete::ActivityMaxima(script, package.chopped(1)) : kept.activityMax;
    const QString maxima = QStringLiteral(" define(\"activityMax\",\"%1\");").arg(activityMax);
    // The three values go in with a single arg call, so a "%2" inside one of them is not taken for
    // the next placeholder.
    para << QStringLiteral("define(\"folderWork\",\"avalia/%1/\"); define(\"uName\",\"%2\");%3 ?>")
                .arg(server::PhpString(data), server::PhpString(usersName(tracking)), maxima);
    pagekit::WriteLines(php + QStringLiteral("para.php"), para);
    pagekit::WriteLines(php + QStringLiteral("index.php"),
                        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine, QStringLiteral("?>")});
    // The store lies in "resources/<folder>/php/", three folders below the site's top, which the
    // path handed over climbs back to.
    pagekit::WriteLines(php + QStringLiteral("plexonXML.php"), packages::paquete::ResultsStoreLines(QStringLiteral("/../../../")));

    pagekit::PackageReport report;
    report.server = true;
    // The login page names its stylesheet from two folders below the site's
    // top; the report lies one further down.
    report.phpHead = {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                      server::SessionStartPhp() +
                          QStringLiteral("include(__DIR__ . \"/../php/para.php\"); "
                                         "ob_start(function ($page) { return str_replace('href=\"../../' . uName . '/css/', "
                                         "'href=\"../../../' . uName . '/css/', $page); }); "
                                         "include(__DIR__ . \"/../../../\" . uName . \"/\" . uName . \"_lib.php\"); ?>")};
    report.title = item.label;
    // Relative to the package's "avalia" folder, where the report is written, so it reaches the
    // libraries of the package itself.
    report.libraries = QStringLiteral("../plexonFiles/js/");
    report.activityNames = PackageActivityNames(script);
    QDir().mkpath(package + QStringLiteral("avalia"));
    pagekit::WriteEvaluationReport(package + QStringLiteral("avalia/"), item.folder, QString(), report);
}

// Looks in each subfolder for scripts ending in "CFG.js", for instance
// "act1/act1_resources/js/act1CFG.js"; subfolders not built that way are passed over. The flag is
// added as the last line, so it holds over any earlier assignment of the same variable. The path
// handed in must end in a slash.
void flagActivities(const QString &package)
{
    for (const QString &sub : shell::ListPlainSubfolders(package)) {
        const QString js = package + sub + QLatin1Char('/') + sub + QStringLiteral("_resources/js/");
        if (!QFileInfo(js).isDir())
            continue;
        for (const QString &file : shell::ListFiles(js)) {
            if (!file.endsWith(QStringLiteral("CFG.js"), Qt::CaseInsensitive))
                continue;
            QStringList lines = ReadSiteLines(js + file);
            // Flagged once: tracking the site again adds no second line.
            auto last = std::find_if(lines.crbegin(), lines.crend(), [](const QString &l) { return !l.trimmed().isEmpty(); });
            if (last != lines.crend() && last->trimmed() == QLatin1String("tiAval=true;"))
                continue;
            lines << QStringLiteral("tiAval=true;");
            pagekit::WriteLines(js + file, lines);
        }
    }
}

// Tracks one linked item; false when it is no package. A static package is
// converted; a package already published as a PHP page keeps its page (but
// for its login line), stylesheet and script. Both get the site's store,
// data folder, report and activity flags.
bool track(const SiteTracking &tracking, const TrackedItem &item)
{
    const QString package = tracking.site + QStringLiteral("resources/") + item.folder + QLatin1Char('/');
    // Runs before the marker is checked, so a linked item that turns out to be no package has its
    // libraries by then as well.
    const bool added = addLibraries(package);
    QString pagePath = package + item.page;
    // A static page this pass made a PHP page in this site before is tracked again as that page.
    const QString phpPath = package + stemOf(item.page) + QStringLiteral(".php");
    // The linked page is preferred as long as it exists. Only when "curso.htm" is gone and
    // "curso.php" is there does the PHP page take its place.
    if (!QFileInfo(pagePath).exists() && QFileInfo(phpPath).isFile())
        pagePath = phpPath;
    const QStringList page = ReadSiteLines(pagePath);
    // A page of fewer than two lines gives an empty marker here and so counts as no package.
    const QString marker = page.value(1);
    if (marker != PackageMarker && marker != PhpPackageMarker)
        return false;
    const QString scriptPath = package + QStringLiteral("js/plexonPaquete.js");
    // Nothing but the login line changes in this branch. The script is read for its activities and
    // not rewritten, so the resume settings have no effect on such a package.
    if (marker == PhpPackageMarker) {
        pagekit::WriteLines(pagePath, loginThroughSite(page, pagePath));
        writeStoreAndReport(tracking, item, ReadSiteLines(scriptPath));
        flagActivities(package);
        return true;
    }
    bool ownReport = false;
    // The order matters: phpPage sets ownReport when it finds the button, and serverScript reads
    // it and may set it too. Both only build lists, and a script of the wrong shape throws before
    // the first write below.
    const QStringList converted = phpPage(page, added, ownReport);
    const QStringList script = serverScript(ReadSiteLines(scriptPath), scriptPath, tracking, ownReport);
    const QString css = package + stemOf(item.page) + QStringLiteral(".css");
    pagekit::WriteLines(css, (QFileInfo(css).isFile() ? ReadSiteLines(css) : QStringList()) + ResumeRules);
    // The PHP page is in place before the static one is removed. Once "curso.htm" is gone, the
    // next tracking finds "curso.php" through the check at the top.
    pagekit::WriteLines(phpPath, converted);
    QFile::remove(pagePath);
    pagekit::WriteLines(scriptPath, script);
    // The button that the script creates shows "images/bAvaliaSD.png" as its background, so the
    // pictures are copied just for packages that had no button of their own.
    if (!ownReport) {
        const QString icons = shell::ProgramFolder + QStringLiteral("Arquivos/icons/");
        QDir().mkpath(package + QStringLiteral("images"));
        for (const char *file : {"bAvaliaSD.png", "bAvaliaSD2.png"})
            copyIfThere(icons + QLatin1String(file), package + QStringLiteral("images/") + QLatin1String(file));
    }
    writeStoreAndReport(tracking, item, script);
    flagActivities(package);
    return true;
}

// Joins the labels from the outermost menu down to the row's own, such as "Curso - Tema 1 -
// Sumas". In the index grid, column 1 holds an item's key and column 0 the row number of its
// parent.
QString menuPathOf(const TEWmenuW &editor, int row)
{
    const formkit::StringGrid &data = *editor.datos();
    const formkit::StringGrid &index = *editor.IndiceTree();
    const QString key = data.cell(KeyColumn, row);
    // An unknown key gives an empty label, which still takes its place in the path.
    const auto labelOf = [&](const QString &k) {
        for (int r = 0; r < data.rowCount(); ++r)
            if (data.cell(KeyColumn, r) == k)
                return data.cell(LabelColumn, r);
        return QString();
    };
    int node = -1;
    // An item with an empty key is not searched for, and its path is then its own label alone.
    // With repeated keys the last row counts, as the loop does not stop at a match.
    for (int r = 0; r < index.rowCount(); ++r)
        if (!key.isEmpty() && index.cell(1, r) == key)
            node = r;
    QStringList labels{data.cell(LabelColumn, row)};
    // At most three ancestors are added, which also ends the climb if parent rows point at each
    // other. A parent that is no number or no row of the grid marks the top level.
    for (int up = 0; node >= 0 && up < 3; ++up) {
        bool number = false;
        const int parent = index.cell(0, node).toInt(&number);
        if (!number || parent < 0 || parent >= index.rowCount())
            break;
        labels.prepend(labelOf(index.cell(1, parent)));
        node = parent;
    }
    return labels.join(QStringLiteral(" - "));
}

// A check box that the editor does not have counts as not ticked.
bool isChecked(const TEWmenuW &editor, const char *name)
{
    const auto *box = editor.find<QCheckBox>(QLatin1String(name));
    return box && box->isChecked();
}

} // namespace

// Unlike copyIfThere this throws when the file cannot be opened, so a package without its page or
// script stops the tracking with the path in the message.
QStringList ReadSiteLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(QStringLiteral("Cannot read ") + path);
    QString all = QString::fromUtf8(file.readAll());
    // Lines are compared as a whole with the markers and with StartLine and EndLine; a carriage
    // return left at the end would make all of these fail for files with Windows line ends.
    all.remove(QLatin1Char('\r'));
    return pagekit::TextLines(all);
}

// The search includes the line at from, and -1 means that no line matched. Only the script's side
// is trimmed, so the text wanted must come without blanks around it.
int IndexOfTrimmed(const QStringList &lines, const QString &wanted, int from)
{
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].trimmed() == wanted)
            return i;
    return -1;
}

int PackageActivityCount(const QStringList &script)
{
    int count = 0;
    for (const QString &line : script) {
        const QString t = line.trimmed();
        if (!t.startsWith(QLatin1String("maxIndice=")))
            continue;
        bool number = false;
        // The script names the highest index, counted from zero, so one is added: "maxIndice=11;"
        // stands for 12 activities. 10 is the length of "maxIndice=". If several lines set it the
        // last one counts, and without a readable number the result is 0.
        const int last = t.mid(10, t.indexOf(QLatin1Char(';')) - 10).toInt(&number);
        count = number ? last + 1 : 0;
    }
    return count;
}

QStringList PackageActivityNames(const QStringList &script)
{
    // Each "taboaContidos[n]=new act(shown,title,...)": the title is the
    // second script string, read back from its escapes.
    QStringList names;
    for (const QString &line : script) {
        // Not trimmed first, so an indented line is passed over. The names follow the order of the
        // lines; the number in the brackets is not read.
        if (!line.startsWith(QLatin1String("taboaContidos[")))
            continue;
        int at = line.indexOf(QLatin1String("act("));
        QStringList strings;
        // Each turn reads one quoted string and moves on behind its closing quote. Two are enough,
        // as the title is the second.
        while (at >= 0 && strings.size() < 2) {
            at = line.indexOf(QLatin1Char('"'), at);
            if (at < 0)
                break;
            QString value;
            int i = at + 1;
            for (; i < line.size() && line[i] != QLatin1Char('"'); ++i) {
                // The character behind a backslash is consumed together with it, so an escaped
                // quote does not end the string: "Suma \"A\"" is read as one title with its inner
                // quotes.
                if (line[i] == QLatin1Char('\\') && i + 1 < line.size()) {
                    const QChar c = line[++i];
                    if (c == QLatin1Char('n'))
                        value += QLatin1Char('\n');
                    else if (c == QLatin1Char('r'))
                        value += QLatin1Char('\r');
                    else if (c == QLatin1Char('u') && i + 4 < line.size()) {
                        value += QChar(line.mid(i + 1, 4).toUShort(nullptr, 16));
                        i += 4;
                    } else
                        value += c;
                } else {
                    value += line[i];
                }
            }
            strings << value;
            at = i + 1;
        }
        // A line with fewer than two strings adds an empty name instead of none, so the names stay
        // in step with the activities.
        names << strings.value(1);
    }
    return names;
}

// Gathers what the tracking needs from the editor's controls, so the steps after it work without
// the editor. previousSite is left empty here and is filled in by the caller that has one.
SiteTracking TrackingOf(const TEWmenuW &editor, const QString &site, const QString &mode, const QString &moodleId)
{
    SiteTracking t;
    // The other functions append folder names directly to site, so the closing slash is guaranteed
    // at this one place.
    t.site = site.endsWith(QLatin1Char('/')) ? site : site + QLatin1Char('/');
    t.moodle = mode == QLatin1String("moodle");
    t.moodleId = moodleId;
    t.usersFolder = pagekit::FieldText(editor, QStringLiteral("DirectorioUsuarios"));
    t.reportTitle = pagekit::FieldText(editor, QStringLiteral("textoTitulo"));
    t.resume = isChecked(editor, "userGoTo");
    t.ask = isChecked(editor, "Mensaxe");
    t.question = pagekit::FieldText(editor, QStringLiteral("MensaUserGoTo"));
    // Rows without content are dropped. An item of the graphic menu gets no menu path, because the
    // summary lists items of the tree menu only.
    const auto add = [&](const QString &content, const QString &label, int row, bool tree) {
        if (content.trimmed().isEmpty())
            return;
        t.items << TrackedItem{CopiedFolderName(shell::FolderPart(content)), shell::FileNamePart(content), label,
                               tree ? menuPathOf(editor, row) : QString(), row, tree};
    };
    // The tree menu has to come first: AddServerTracking keeps the first item of each folder, so a
    // package linked from both menus counts as a tree item and stays in the summary.
    if (isChecked(editor, "AmosaMenu")) {
        const formkit::StringGrid &data = *editor.datos();
        for (int row = 0; row < data.rowCount(); ++row)
            if (!data.cell(KeyColumn, row).isEmpty() && data.cell(KindColumn, row) == QLatin1String("4"))
                add(data.cell(ContentColumn, row), data.cell(LabelColumn, row), row, true);
    }
    if (isChecked(editor, "AmosaMenuG")) {
        const formkit::StringGrid &graphic = *editor.DatosMenuG();
        // A row without a label is neither shown nor copied.
        for (int row = 0; row < graphic.rowCount(); ++row)
            if (!graphic.cell(GLabel, row).isEmpty() && graphic.cell(GKind, row) == QLatin1String("4"))
                add(graphic.cell(GContent, row), graphic.cell(GLabel, row), row, false);
    }
    return t;
}

void AddServerTracking(TEWmenuW &editor, const Generation &generation)
{
    SiteTracking tracking = TrackingOf(editor, generation.siteFolder, generation.mode, generation.moodleSiteId);
    // The site being replaced is where writeStoreAndReport looks for data folders to keep; without
    // it, a package newly copied into this site would start with a fresh one.
    tracking.previousSite = generation.previousSite;
    AddServerTracking(tracking);
}

// Takes the same picture of the editor as the server tracking but hands over no previous site.
bool AddMoodleTracking(TEWmenuW &editor, const Generation &generation)
{
    return AddMoodleTracking(TrackingOf(editor, generation.siteFolder, generation.mode, generation.moodleSiteId));
}

void AddServerTracking(const SiteTracking &tracking)
{
    // Without a users folder there is no login library to include, so the site is left as it was
    // generated.
    if (tracking.moodle || tracking.usersFolder.isEmpty())
        return;
    const QString site = tracking.site;
    server::LoginHandOff(tracking.usersFolder, site, server::LoginLink::TwoFoldersDown);
    QDir().mkpath(site + QStringLiteral("avalia"));
    QDir().mkpath(site + QStringLiteral("php"));
    // The file prints nothing, so where the web server takes index.php as a folder's page, a
    // request for the folder shows no list of its files.
    pagekit::WriteLines(site + QStringLiteral("php/index.php"),
                        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine, QStringLiteral("?>")});
    QStringList paraUsu{QStringLiteral("<?php")};
    paraUsu += server::PhpCommentLines();
    // Defines uName for the summary page, which belongs to no package; each package has its own
    // definition in its para.php.
    paraUsu << QStringLiteral("define (\"uName\",\"%1\");?>").arg(server::PhpString(usersName(tracking)));
    pagekit::WriteLines(site + QStringLiteral("php/paraUsu.php"), paraUsu);

    QSet<QString> seen;
    QList<TrackedItem> summary;
    for (const TrackedItem &item : tracking.items) {
        // A package linked twice is tracked once; later items reach the same page.
        if (seen.contains(item.folder))
            continue;
        // Noted before tracking, so a folder that turns out to be no package is not tried a second
        // time either.
        seen.insert(item.folder);
        // track has to stay on the left: it does the work, and with the operands swapped the
        // packages of the graphic menu would be passed over untracked.
        if (track(tracking, item) && item.treeMenu)
            summary << item;
    }
    // Comes after the loop because it reads the script of each package in the list. It is also
    // called with an empty list, and the page then names the pupils itself.
    WriteServerSummaryReport(tracking, summary);
    WriteServerPageStubs(site, usersName(tracking));
}

namespace {

// The summary's arrays, sorted by menu path.
QString summaryArrays(const SiteTracking &tracking, QList<TrackedItem> packages)
{
    // Upper and lower case sort alike, and items with equal paths keep the order of the menu.
    std::stable_sort(packages.begin(), packages.end(), [](const TrackedItem &a, const TrackedItem &b) {
        return a.menuPath.compare(b.menuPath, Qt::CaseInsensitive) < 0;
    });
    // The four lists run in parallel: the same position in each belongs to the same package, so
    // every turn of the loop has to add exactly one entry to all of them.
    QStringList names;
    QStringList folders;
    QStringList keys;
    QStringList counts;
    for (const TrackedItem &item : packages) {
        names << pagekit::Quoted(item.menuPath.trimmed());
        folders << pagekit::Quoted(item.folder);
        // For Moodle the row is added, so "curso" at row 7 becomes "curso_7" and the same folder
        // linked at two rows gets two different keys. On a server the folder alone is the key.
        keys << pagekit::Quoted(tracking.moodle ? item.folder + QLatin1Char('_') + QString::number(item.row) : item.folder);
        const QString script = tracking.site + QStringLiteral("resources/") + item.folder + QStringLiteral("/js/plexonPaquete.js");
        // Read from the script in the finished site; the conversion leaves the "maxIndice=" line
        // in place, so the count is the same as before. A script that cannot be read throws.
        counts << QString::number(PackageActivityCount(ReadSiteLines(script)));
    }
    return QStringLiteral("var actNames=[%1];\nvar folNames=[%2];\nvar paqNames=[%3];\nvar numActFol=[%4];\n")
        .arg(names.join(QLatin1Char(',')), folders.join(QLatin1Char(',')), keys.join(QLatin1Char(',')),
             counts.join(QLatin1Char(',')));
}

// The pupils the user may see, as every package's store lists them: a teacher's own pupils, a
// pupil herself, sorted by course, group, name and login name.
QString summaryPupilsPhp()
{
    // The list is set to empty before the check, so the element further down has something to
    // print even without users. Each entry is login name, name, course and group, and the sort
    // order 2, 3, 1, 0 walks through them as course, group, name, login. A teacher's pupils are
    // those whose TIP equals the teacher's NOM.
    return QStringLiteral(
        "<?php $plexon_pupils = []; if (isset($slogin_user) && is_array($slogin_user) && function_exists(\"dameValor\")) { "
        "$plexon_alu = function ($u) { $r = dameValor($u, \"ROL\"); return $r !== \"admin\" && $r !== \"profe\"; }; "
        "$plexon_me = (string)$slogin_Username; $plexon_name = (string)dameValor($plexon_me, \"NOM\"); "
        "foreach ($slogin_user as $u) { $u = (string)$u; if ($u === \"\" || !$plexon_alu($u)) continue; "
        "if ((string)dameValor($u, \"TIP\") === $plexon_name || ($plexon_alu($plexon_me) && $u === $plexon_me)) "
        "$plexon_pupils[] = [$u, (string)dameValor($u, \"NOM\"), (string)dameValor($u, \"CUR\"), (string)dameValor($u, \"GRU\")]; } "
        "usort($plexon_pupils, function ($a, $b) { foreach ([2, 3, 1, 0] as $k) { $c = strcmp($a[$k], $b[$k]); if ($c !== 0) return $c; } return 0; }); } ?>");
}

QString summaryPupilsElement()
{
    // The JSON is full of double quotes, which would end the attribute early, hence the escaping
    // with ENT_QUOTES. Names with broken UTF-8 get substitute characters; without that option
    // json_encode would fail and the whole list would be missing.
    return QStringLiteral("<div id=\"infoTable\" data-pupils=\"<?php echo htmlspecialchars(json_encode($plexon_pupils, "
                          "JSON_INVALID_UTF8_SUBSTITUTE), ENT_QUOTES | ENT_SUBSTITUTE, \"UTF-8\"); ?>\"></div>");
}

} // namespace

// Serves both kinds of site: a server gets "informe.php", which starts with the users site's
// login, and Moodle the plain "informe.htm". Stylesheet, script and page body are built the same
// way for both.
void WriteSummaryFiles(const SiteTracking &tracking, const QList<TrackedItem> &packages)
{
    const QString folder = tracking.site + QStringLiteral("resources/informe/");
    const QString js = folder + QStringLiteral("plexonFiles/js/");
    QDir().mkpath(js);
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
    copyIfThere(installed + QStringLiteral("jquery_3/jquery-3.7.0.min.js"), js + QStringLiteral("jquery.js"));
    pagekit::WriteLines(folder + QStringLiteral("informe.css"), pagekit::ReportCssLines());
    // Escaped once here because the title goes into the page twice, as the document's title and as
    // the visible heading.
    const QString title = tracking.reportTitle.toHtmlEscaped();
    QStringList page;
    if (!tracking.moodle)
        page << QStringLiteral("<?php") << QStringLiteral("//") + shell::CreditLine
             << server::SessionStartPhp() +
                    QStringLiteral("include(__DIR__ . \"/../../php/paraUsu.php\"); "
                                   "include(__DIR__ . \"/../../\" . uName . \"/\" . uName . \"_lib.php\"); "
                                   "error_reporting(E_ALL & ~E_NOTICE); ?>");
    page << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<!--") + shell::CreditLine + QStringLiteral("-->")
         << QStringLiteral("<head><meta charset=\"utf-8\"/><title>") + title + QStringLiteral("</title>")
         << QStringLiteral("<link href=\"informe.css\" rel=\"stylesheet\" type=\"text/css\"/>")
         << QStringLiteral("<script src=\"plexonFiles/js/jquery.js\"></script>")
         << QStringLiteral("<script type=\"text/javascript\" src=\"informe.js\"></script>")
         << QStringLiteral("</head><body><div id=\"informe\"><div id=\"cabeceira\"><div id=\"titulo\">") + title +
                QStringLiteral("</div><div id=\"data\"></div></div><div id=\"infoTable\"></div></div></body></html>");
    if (!tracking.moodle && packages.isEmpty()) {
        // With no package whose store names the pupils, the page names them itself.
        const int body = int(page.size()) - 1;
        // The body is the last entry, and its position was taken before the insertion below, which
        // moves it down by one; the replacement therefore has to come first.
        page[body].replace(QStringLiteral("<div id=\"infoTable\"></div>"), summaryPupilsElement());
        // Entries 0 to 2 are the PHP opening, the credit and the login. At position 3 the pupils'
        // code runs after the login library has been included and before the body prints the list.
        page.insert(3, summaryPupilsPhp());
    }
    pagekit::WriteLines(folder + (tracking.moodle ? QStringLiteral("informe.htm") : QStringLiteral("informe.php")), page);
    pagekit::WriteLines(
        folder + QStringLiteral("informe.js"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/ewmenu/summary.js"),
            {{QStringLiteral("CREDIT"), shell::CreditLine},
             {QStringLiteral("SOURCE"), tracking.moodle ? QStringLiteral("moodle") : QStringLiteral("server")},
             {QStringLiteral("PLEXON_ID"), pagekit::ScriptString(tracking.moodleId)},
             {QStringLiteral("ARRAYS"), summaryArrays(tracking, packages)},
             {QStringLiteral("TEXT_DATE"), pagekit::ScriptString(shell::UiText(QStringLiteral("Fecha")))},
             {QStringLiteral("TEXT_TOTAL"), pagekit::ScriptString(shell::UiText(QStringLiteral("Total")))}})));
}

// Reached only for a server site, since AddServerTracking returns early for Moodle, so the page
// written is the PHP one.
void WriteServerSummaryReport(const SiteTracking &tracking, const QList<TrackedItem> &packages)
{
    WriteSummaryFiles(tracking, packages);
}

} // namespace webspace::ewmenu
