#pragma once
// The publishing flow of the multimedia pages (the flip book, the whiteboard
// and the pages that follow them): a preview under a time-stamped name, or a
// folder named after the page. The new pages are built in a staging folder
// beside the target first; only a finished build touches the target, so a
// failure leaves the old folder as it was. Whether the author's other files
// in an existing folder survive a "Reemplazar" Yes is the type's choice.
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace formkit {
class Form;
}

namespace pagekit {

enum class OldFolder {
    // The new files are copied over the old folder; files only the old
    // folder has stay.
    Keep,
    // The old folder is replaced whole.
    Replace,
};

struct MultimediaPublish
{
    // A preview's folder: prefix + "DDMMYYYYhhnnss".
    QString previewPrefix;
    // The page file of a preview ("index" for "index.htm"); empty: the page name.
    QString previewPage;
    // Added to the page's name for the file the browser opens: a site of
    // numbered pages opens its first one ("1" for "book1.htm").
    QString openedPageSuffix;
    OldFolder oldFolder = OldFolder::Keep;
    // The tab brought to the front when the publishing fields are refused.
    QString inputTab = QStringLiteral("Actividade");
    // Writes every file of the pages into folder (ending in "/"); pageName is
    // the published page's file name without ".htm". Throws formkit::Error.
    std::function<void(const QString &folder, const QString &pageName)> build;
};

// Puts the finished staging folder in place of target (folders with or
// without their trailing "/", all on one disk): the old target is moved to
// aside first and deleted only once the new one is in place; when the swap
// fails the old target is put back. Throws formkit::Error.
// carried names data folders (paths relative to target) that the new pages
// use as the old ones did: what the users stored there is moved from the old
// target into the new one; of the files the build wrote there, its guards
// (index.php, .htaccess) replace the old ones and the others are added where
// the old folder has none. Should a move fail, the old target stays at aside and the
// error says where.
void SwapInFolder(const QString &staging, const QString &target, const QString &aside,
                  const QStringList &carried = {});

// Runs the flow: checks and question, staging, the swap or copy over, the
// page opened in the browser. False when refused, declined or failed (an
// error shown, the progress panel hidden, nothing of the old folder lost).
bool PublishMultimedia(formkit::Form &form, shell::PublishMode mode,
                       const MultimediaPublish &publish);

} // namespace pagekit
