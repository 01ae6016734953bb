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

bool SwapInSite(const QString &staged, const QString &site)
{
    const QFileInfo info(QDir::cleanPath(site));
    const QString aside = info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-old");
    if (QFileInfo::exists(aside))
        shell::DeleteFolderTree(aside);
    const bool hadOld = info.exists();
    if (hadOld && !QDir().rename(info.filePath(), aside))
        return false;
    if (!QDir().rename(staged, info.filePath())) {
        if (hadOld)
            QDir().rename(aside, info.filePath());
        return false;
    }
    if (hadOld)
        shell::DeleteFolderTree(aside);
    return true;
}

} // namespace webspace::ewmenu
