// Building a web space beside its old site and swapping it in.

#include "ewmenu_generate.h"
#include "formkit/guard.h"
#include "pagekit/multimedia_publish.h"
#include "shell/folders.h"

#include <QDir>
#include <QFileInfo>

namespace webspace::ewmenu {

QString StagingFolder(const QString &site)
{
    const QFileInfo info(QDir::cleanPath(site));
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-new");
}

QString SiteAside(const QString &site)
{
    const QFileInfo info(QDir::cleanPath(site));
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-old");
}

bool SwapInSite(const QString &staged, const QString &site)
{
    const QFileInfo info(QDir::cleanPath(site));
    try {
        pagekit::SwapInFolder(staged, info.filePath(), SiteAside(site));
    } catch (const formkit::Error &) {
        return false;
    }
    return true;
}

} // namespace webspace::ewmenu
