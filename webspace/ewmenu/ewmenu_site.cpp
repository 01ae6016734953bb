// Building a web space beside its old site and swapping it in.

#include "ewmenu_generate.h"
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

} // namespace webspace::ewmenu
