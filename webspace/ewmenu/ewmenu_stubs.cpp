// The server pages copied into a web space with a login folder log in
// through the site's users site: their settings name it, and their cfg.php
// (which keeps every definition of its own, the data folder's token among
// them) includes its login library.

#include "ewmenu_tracking.h"

#include "formkit/guard.h"
#include "pagekit/page_text.h"
#include "server/frame/server_frame.h"
#include "shell/folders.h"
#include "shell/product.h"

#include <QFile>
#include <QFileInfo>

namespace webspace::ewmenu {

namespace {

// Every page includes its users site from its php folder as
// "../" + profUname + uName (or "/" + profUname + "../" + uName), and from
// the page's own folder as profUname + uName: "../" reaches the site's top
// from both.
void rewriteSettings(const QString &path, const QString &users)
{
    QStringList lines = ReadSiteLines(path);
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("define(\"profUname\"")))
            line = QStringLiteral("define(\"profUname\",\"../\");");
        else if (line.startsWith(QLatin1String("define (\"uName\"")))
            line = QStringLiteral("define (\"uName\",\"%1\");").arg(server::PhpString(users));
    }
    pagekit::WriteLines(path, lines);
}

void includeLibrary(const QString &path, const QString &users)
{
    QStringList lines = QFileInfo(path).isFile() ? ReadSiteLines(path) : QStringList{QStringLiteral("<?php"), QStringLiteral("?>")};
    if (lines.isEmpty() || lines.first().trimmed() != QLatin1String("<?php"))
        lines.prepend(QStringLiteral("<?php"));
    int close = static_cast<int>(lines.size()) - 1;
    while (close > 0 && lines[close].trimmed() != QLatin1String("?>"))
        --close;
    if (close <= 0) {
        lines << QStringLiteral("?>");
        close = static_cast<int>(lines.size()) - 1;
    }
    const QString include = QStringLiteral("include_once (__DIR__ . \"/../../%1/%1_lib.php\");").arg(server::PhpString(users));
    // A site re-pointed before includes the library once.
    if (lines.contains(include))
        return;
    lines.insert(close, include);
    lines.insert(1, QStringLiteral("//Plexon-cfg"));
    pagekit::WriteLines(path, lines);
}

} // namespace

void WriteServerPageStubs(const QString &siteFolder, const QString &users)
{
    const QString site = siteFolder.endsWith(QLatin1Char('/')) ? siteFolder : siteFolder + QLatin1Char('/');
    static const QStringList own = {QStringLiteral("avalia"), QStringLiteral("css"), QStringLiteral("js"),
                                    QStringLiteral("menuFiles"), QStringLiteral("php"), QStringLiteral("resources")};
    for (const QString &sub : shell::ListPlainSubfolders(site)) {
        if (own.contains(sub))
            continue;
        const QString page = site + sub + QLatin1Char('/');
        if (!QFileInfo(page + QStringLiteral("index.php")).isFile())
            continue;
        const QStringList index = ReadSiteLines(page + QStringLiteral("index.php"));
        const QString line2 = index.value(1);
        const QString line3 = index.size() >= 3 ? index[2] : QString();
        const QString trimmed = line3.trimmed();
        if (line3 == QLatin1String("<!--PlexonFormularios-->") || trimmed == QLatin1String("PlexonSticky") ||
            trimmed == QLatin1String("PlexonGravadora") || trimmed == QLatin1String("PlexonPolaroid") ||
            line3 == QLatin1String("//POSTER-Index") || line3 == QLatin1String("//TIMELINE")) {
            rewriteSettings(page + QStringLiteral("php/para.php"), users);
            includeLibrary(page + QStringLiteral("php/cfg.php"), users);
        } else if (trimmed == QLatin1String("//COMENTARIOS-index.php")) {
            rewriteSettings(page + QStringLiteral("php/para.php"), users);
        } else if (line2 == QLatin1String("//XestorArquivos")) {
            rewriteSettings(page + QStringLiteral("php/paraUsu.php"), users);
            // The login page shown from the file exchange's folder (one below the site's top)
            // finds the stylesheet there.
            const QString login = site + users + QLatin1Char('/') + users + QStringLiteral("_slogin.php");
            QStringList lines = ReadSiteLines(login);
            const QString link = QStringLiteral("<link type=\"text/css\" href=\"../%1/css/plexonLogin.css\" rel=\"stylesheet\"/>")
                                     .arg(users.toHtmlEscaped());
            for (QString &line : lines)
                if (line.startsWith(QLatin1String("<link type=\"text/css\"")) && !line.contains(link))
                    line += link;
            pagekit::WriteLines(login, lines);
        }
    }
}

} // namespace webspace::ewmenu
