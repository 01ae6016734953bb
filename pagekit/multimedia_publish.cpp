/*
 * Builds a set of pages in a folder beside its destination and moves or copies the finished result
 * into place. PublishMultimedia settles the mode and target, lets the caller's build callback fill
 * the staging folder, and then takes one of two routes: copyOver merges into an existing folder,
 * while SwapInFolder exchanges whole folders by renaming. Failures after the target is settled
 * travel as exceptions to one handler, which removes the staging folder and shows the message. The
 * browser is opened only after the files are in place.
 */
#include "multimedia_publish.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "publish_target.h"
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/media.h"
#include "shell/status_notes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace pagekit {

namespace {

using publishing::progress;
using publishing::withoutSlash;
using publishing::writeError;

// Every file below staging into target at the same relative path, replacing
// files of the same name; target's other files stay.
void copyOver(const QString &staging, const QString &target)
{
    // With staging "/w/.book.new/", the file "/w/.book.new/css/a.css" has the relative path
    // "css/a.css". That path is appended directly, so target must end in "/".
    const QDir root(staging);
    QDirIterator it(staging, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = target + root.relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).path());
        if (!shell::CopyFileReplacing(from, to))
            throw writeError(to);
    }
}

} // namespace

void SwapInFolder(const QString &staging, const QString &target, const QString &aside,
                  const QStringList &carried)
{
    QDir dir;
    const QString t = withoutSlash(target);
    const QString old = withoutSlash(aside);
    const bool hadOld = QFileInfo::exists(t);
    if (hadOld) {
        // A folder left at aside by an earlier run goes first, because QDir::rename fails when the
        // new name already exists.
        shell::DeleteFolderTree(old);
        if (!dir.rename(t, old))
            throw writeError(target);
    }
    if (!dir.rename(withoutSlash(staging), t)) {
        if (hadOld)
            dir.rename(old, t);
        throw writeError(target);
    }
    if (!hadOld)
        return;
    // From here the new pages are in place and old holds the previous ones. A carried folder the
    // old target never had is skipped, so the build's own version stays.
    for (const QString &folder : carried) {
        const QString from = old + QLatin1Char('/') + folder;
        const QString to = t + QLatin1Char('/') + folder;
        if (!QFileInfo(from).isDir())
            continue;
        // What the new build put there, kept aside while the old folder moves in: its guards
        // replace the old ones, its other files are added where the users have none.
        QList<QPair<QString, QByteArray>> guards;
        // The bytes are read into memory because the folder holding these files is deleted before
        // the old one can take its name. Only files directly in the folder are considered, not
        // those in its subfolders.
        for (const QFileInfo &file : QDir(to).entryInfoList(QDir::Files | QDir::Hidden)) {
            const bool guard = file.fileName() == QLatin1String("index.php") || file.fileName() == QLatin1String(".htaccess");
            QFile built(file.absoluteFilePath());
            if ((guard || !QFileInfo::exists(from + QLatin1Char('/') + file.fileName())) && built.open(QIODevice::ReadOnly))
                guards.append({file.fileName(), built.readAll()});
        }
        shell::DeleteFolderTree(to);
        dir.mkpath(QFileInfo(to).path());
        if (!dir.rename(from, to))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + to +
                                 QLatin1Char('\n') + from);
        for (const auto &[name, bytes] : guards)
            shell::WriteWholeFile(to + QLatin1Char('/') + name, bytes);
    }
    // Comes last: until every carried folder has been moved out, old is the only place that holds
    // the users' data.
    shell::DeleteFolderTree(old);
}

bool PublishMultimedia(formkit::Form &form, shell::PublishMode mode,
                       const MultimediaPublish &publish)
{
    shell::LongOperation operation;
    progress(form, 0);
    ShowProgressPanel(form, true);
    progress(form, 5);

    TargetOptions options;
    options.inputTab = publish.inputTab;
    // Anything but a preview publishes to a folder.
    const shell::PublishMode folderMode =
        mode == shell::PublishMode::Preview ? mode : shell::PublishMode::Folder;
    // The time stamp gives each preview a name of its own.
    if (folderMode == shell::PublishMode::Preview)
        options.previewName = publish.previewPrefix + TimeStamp(formkit::clock().now());
    const std::optional<PublishTarget> target = ResolveTarget(form, folderMode, options);
    if (!target || !ConfirmReplacing(form, folderMode, *target, options))
        return false;

    // Only the page file takes the preview's special name; the folders below are still named after
    // target->pageName.
    const QString pageName =
        folderMode == shell::PublishMode::Preview && !publish.previewPage.isEmpty()
            ? publish.previewPage
            : target->pageName;
    const QString parent = QFileInfo(withoutSlash(target->activityFolder)).path() + QLatin1Char('/');
    // Names no page can have (a page name never starts with "."), on the same disk.
    const QString staging = parent + QLatin1Char('.') + target->pageName + QStringLiteral(".new/");
    const QString aside = parent + QLatin1Char('.') + target->pageName + QStringLiteral(".old/");
    try {
        // Remains of an interrupted run would otherwise be published along with the new build.
        if (QFileInfo::exists(withoutSlash(staging)))
            shell::DeleteFolderTree(withoutSlash(staging));
        if (!QDir().mkpath(withoutSlash(staging)))
            throw writeError(target->activityFolder);
        publish.build(staging, pageName);
        // Keep needs an existing folder to merge into. Without one, the swap is a plain rename of
        // staging.
        if (publish.oldFolder == OldFolder::Keep && QFileInfo::exists(withoutSlash(target->activityFolder))) {
            copyOver(staging, target->activityFolder);
            shell::DeleteFolderTree(withoutSlash(staging));
        } else {
            SwapInFolder(staging, target->activityFolder, aside);
        }
    } catch (const std::exception &e) {
        if (QFileInfo::exists(withoutSlash(staging)))
            shell::DeleteFolderTree(withoutSlash(staging));
        ShowProgressPanel(form, false);
        // A formkit::Error carries its text as a QString; other exceptions offer only what(), read
        // here as UTF-8.
        const auto *error = dynamic_cast<const formkit::Error *>(&e);
        formkit::dialogs().error(error ? error->message() : QString::fromUtf8(e.what()));
        return false;
    }
    // Page "book" with suffix "1" opens "book1.htm"; an empty suffix opens "book.htm".
    const QString opened = pageName + publish.openedPageSuffix + QStringLiteral(".htm");
    QString address = target->activityFolder + opened;
    // With a server folder set, a preview is opened through the server instead of from its file
    // path.
    if (folderMode == shell::PublishMode::Preview && !shell::ServerFolder.isEmpty())
        address = QStringLiteral("http://") + shell::ServerHost + QStringLiteral("/TempPlexon/") +
                  target->pageName + QLatin1Char('/') + opened;
    if (folderMode == shell::PublishMode::Folder)
        shell::NotePublishedPage(address);
    shell::OpenInBrowser(address);
    progress(form, 198);
    ShowProgressPanel(form, false);
    return true;
}

} // namespace pagekit
