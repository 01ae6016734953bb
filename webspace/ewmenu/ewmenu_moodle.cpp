// The Moodle tracking of a web space's packages: each linked static package
// sends its jobs to the Moodle module under the site's identity (records
// type "EW", the package named by its folder and menu row), with the same
// script fragments and platform report a package published for Moodle has.

#include "ewmenu_tracking.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "packages/paquete/paquete_pages.h"
#include "pagekit/evaluation_report.h"
#include "pagekit/page_text.h"
#include "shell/language.h"
#include "shell/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace webspace::ewmenu {

namespace {

// Ends in a slash, so callers append a file name or a subfolder directly.
QString packageFolder(const SiteTracking &tracking, const TrackedItem &item)
{
    return tracking.site + QStringLiteral("resources/") + item.folder + QLatin1Char('/');
}

// The page's kind stands on its second line and is compared exactly; a page of fewer than two
// lines counts as not static.
bool isStaticPackage(const SiteTracking &tracking, const TrackedItem &item)
{
    const QStringList page = ReadSiteLines(packageFolder(tracking, item) + item.page);
    return page.size() >= 2 && page[1] == QLatin1String("<!--PlexonPaquete-->");
}

QStringList moodleScript(const QStringList &old, const QString &path, const SiteTracking &tracking, const QString &name)
{
    // Each line sought must exist: a missing one throws with the script's path and the text,
    // before AddMoodleTracking rewrites this package's script.
    const auto need = [&](const QString &line, int from = 0) {
        const int at = IndexOfTrimmed(old, line, from);
        if (at < 0)
            throw formkit::Error(QStringLiteral("%1: \"%2\"").arg(path, line));
        return at;
    };
    // Positions are indices into the old lines, all found before copying starts, so inserted text
    // cannot shift them. A start index tells the wanted line from an equal one earlier in the
    // script.
    const int start = need(QStringLiteral("function inicia(){"));
    const int ready = need(QStringLiteral("anchoContidoIni=document.getElementById(\"areaContido\").style.width;"), start);
    // The module's answer shows the first activity not done: the package's own first display goes.
    const int firstDisplay = need(QStringLiteral("actualiza();"), need(QStringLiteral("//2"), ready));
    const int documentReady = need(QStringLiteral("$( document ).ready(function() {"));
    const int record = need(QStringLiteral("this.puntos=puntos;"));
    QStringList out;
    for (int i = 0; i < old.size(); ++i) {
        // The declarations go in before their anchor line; the other fragments follow theirs, so
        // they are added after the copy below.
        if (i == start)
            out += pagekit::TextLines(packages::paquete::MoodleDeclarations(QStringLiteral("EW"), name, tracking.moodleId));
        if (i == firstDisplay)
            continue;
        out << old[i];
        if (i == ready)
            out += pagekit::TextLines(packages::paquete::MoodleStartScript(PackageActivityCount(old)));
        else if (i == documentReady)
            out += pagekit::TextLines(packages::paquete::MoodleReadyLine());
        else if (i == record)
            out += pagekit::TextLines(packages::paquete::MoodleAddJobScript(false));
    }
    return out;
}

} // namespace

bool AddMoodleTracking(const SiteTracking &tracking)
{
    // The packages, each once (the first item that links it names it).
    QList<TrackedItem> packages;
    QSet<QString> seen;
    for (const TrackedItem &item : tracking.items) {
        if (seen.contains(item.folder))
            continue;
        // Marked before the page is tested, so the first item of a folder decides for all later
        // ones: its page, row and treeMenu flag are the ones used.
        seen.insert(item.folder);
        if (isStaticPackage(tracking, item))
            packages << item;
    }
    // All packages are checked before a script is written, so a missing avalia.js leaves every
    // script untouched, and the user gets one message for each package that lacks it.
    bool ok = true;
    for (const TrackedItem &item : packages) {
        if (QFileInfo(packageFolder(tracking, item) + QStringLiteral("avalia/avalia.js")).isFile())
            continue;
        formkit::dialogs().error(shell::UiText(QStringLiteral("PaqueteSenAva"))
                                     .replace(QStringLiteral("xxx"), shell::NameWithoutExtension(item.page), Qt::CaseInsensitive));
        ok = false;
    }
    if (!ok)
        return false;
    QList<TrackedItem> summary;
    for (const TrackedItem &item : packages) {
        const QString folder = packageFolder(tracking, item);
        // Folder tema1 linked from row 4 gives tema1_4. The script and the report must get the
        // same name, as it identifies the package in both.
        const QString name = item.folder + QLatin1Char('_') + QString::number(item.row);
        const QString path = folder + QStringLiteral("js/plexonPaquete.js");
        const QStringList script = moodleScript(ReadSiteLines(path), path, tracking, name);
        pagekit::WriteLines(path, script);
        pagekit::PackageReport report;
        report.type = QStringLiteral("EW");
        report.title = shell::NameWithoutExtension(item.page);
        report.libraries = QStringLiteral("../plexonFiles/js/");
        report.activityNames = PackageActivityNames(script);
        pagekit::WriteEvaluationReport(folder + QStringLiteral("avalia/"), name, tracking.moodleId, report);
        // Items without the treeMenu flag are tracked all the same, but stay out of the summary
        // files.
        if (item.treeMenu)
            summary << item;
    }
    WriteSummaryFiles(tracking, summary);
    return true;
}

} // namespace webspace::ewmenu
