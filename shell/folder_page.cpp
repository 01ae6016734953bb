#include "folder_page.h"

#include "folders.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "file_dialogs.h"
#include "globals.h"
#include "language.h"
#include "paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <map>

namespace shell {

namespace {

using LeftOut = std::function<bool(const QString &relative)>;

// Every file below folder by its path inside it (beginning with "/"), but those leftOut names by
// their path relative to folder; links to folders are not followed.
std::map<QString, QString> filesOf(const QString &folder, const LeftOut &leftOut = {})
{
    std::map<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString inside = path.mid(folder.size());
        if (!leftOut || !leftOut(inside.mid(1)))
            files.emplace(inside, path);
    }
    return files;
}

bool sameFiles(const QString &a, const QString &b, const LeftOut &leftOut = {})
{
    const auto left = filesOf(a, leftOut);
    const auto right = filesOf(b, leftOut);
    if (left.size() != right.size())
        return false;
    for (auto l = left.begin(), r = right.begin(); l != left.end(); ++l, ++r) {
        if (l->first != r->first)
            return false;
        QFile one(l->second), other(r->second);
        if (one.size() != other.size() || !one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) ||
            one.readAll() != other.readAll())
            return false;
    }
    return true;
}

// One folder inside the other, or the same.
bool nested(const QString &a, const QString &b)
{
    return a == b || a.startsWith(b + QLatin1Char('/')) || b.startsWith(a + QLatin1Char('/'));
}

// The second line of a page, without its line end; empty when it has none.
QString secondLine(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    file.readLine(4096);
    return QString::fromUtf8(file.readLine(4096)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

bool pickFolderPage(QLineEdit *edit, const QString &pickedFolder,
                    const std::function<bool(const QString &page)> &accept,
                    const ServerPageChoice *serverPage);

const char *const PickedFromProperty = "plexonPickedFrom";

QString workFolder()
{
    return QFileInfo(ProgramFolder + QStringLiteral("Temp")).canonicalFilePath();
}

// Why folder cannot be copied: a folder around the working folder would be
// copied into itself, one inside it onto itself, and a page kept loose in the
// home folder would take everything the author keeps there along. Empty when
// it can.
QString refusalOf(const QString &folder)
{
    const QString source = QFileInfo(folder).canonicalFilePath();
    if (source.isEmpty() || nested(source, workFolder()))
        return UiText(QStringLiteral("CarpetaPrograma")) + QLatin1Char(' ') + folder;
    if (source == QFileInfo(QDir::homePath()).canonicalFilePath())
        return UiText(QStringLiteral("CarpetaInicio")) + QLatin1Char(' ') + folder;
    return {};
}

// folder copied, its sub-folders included, into parent + "/.staging" under
// its sanitised name; the copy's path, empty (nothing left behind) when it
// cannot be copied or the copy lacks page.
QString stagedCopy(const QString &folder, const QString &parent, const QString &page, const LeftOut &leftOut = {})
{
    const QString staging = parent + QStringLiteral("/.staging");
    DeleteFolderTree(staging);
    QDir().mkpath(staging);
    QStringList left;
    if (leftOut)
        for (const auto &[inside, path] : filesOf(folder))
            if (leftOut(inside.mid(1)))
                left << inside.mid(1);
    try {
        CopyFolderContents(folder, staging, left);
    } catch (const formkit::Error &) {
        DeleteFolderTree(staging);
        return {};
    }
    const QString copy = staging + QLatin1Char('/') + SanitizeFileName(FileNamePart(folder));
    if (!QFile::exists(copy + QLatin1Char('/') + page)) {
        DeleteFolderTree(staging);
        return {};
    }
    return copy;
}

} // namespace

QString PickedFrom(const QLineEdit &edit)
{
    return edit.text().isEmpty() ? QString() : edit.property(PickedFromProperty).toString();
}

void SetPickedFrom(QLineEdit &edit, const QString &sourcePage)
{
    edit.setProperty(PickedFromProperty, sourcePage);
}

bool RefreshPickedFolder(const QString &copyPage, const QString &sourcePage,
                         const std::function<bool(const QString &relative)> &leaveOut)
{
    const QString page = FileNamePart(copyPage);
    if (copyPage.isEmpty() || sourcePage.isEmpty() || FileNamePart(sourcePage) != page || !QFileInfo(sourcePage).isFile())
        return false;
    const QString folder = FolderPart(sourcePage);
    const QString copy = QDir::cleanPath(FolderPart(copyPage));
    // Only a copy the program made is ever replaced.
    const QString work = workFolder();
    const QString parent = QFileInfo(QFileInfo(copy).path()).canonicalFilePath();
    if (work.isEmpty() || parent.isEmpty() || !(parent == work || parent.startsWith(work + QLatin1Char('/'))) ||
        !refusalOf(folder).isEmpty())
        return false;
    // A copy that already holds the folder's files is not copied again: this runs at every
    // publication and preview, for every folder the site links.
    if (QFileInfo(copy).isDir() && sameFiles(copy, QDir::cleanPath(folder), leaveOut))
        return false;
    const QString staged = stagedCopy(folder, parent, page, leaveOut);
    if (staged.isEmpty())
        throw formkit::Error(UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + folder);
    const QString staging = FolderPart(staged);
    if (QFileInfo(copy).isDir() && sameFiles(copy, staged, leaveOut)) {
        DeleteFolderTree(staging);
        return false;
    }
    // The old copy waits aside until the new one is in place.
    const QString aside = parent + QStringLiteral("/.replaced");
    DeleteFolderTree(aside);
    const bool hadCopy = QFileInfo(copy).isDir();
    if (hadCopy && !QDir().rename(copy, aside)) {
        DeleteFolderTree(staging);
        throw formkit::Error(UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + folder);
    }
    const bool moved = QDir().rename(staged, copy);
    DeleteFolderTree(staging);
    if (!moved) {
        if (hadCopy)
            QDir().rename(aside, copy);
        throw formkit::Error(UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + folder);
    }
    DeleteFolderTree(aside);
    return true;
}

QString PickedFoldersFolder()
{
    return ProgramFolder + QStringLiteral("Temp/tmpFolderC");
}

bool PickFolderPage(QLineEdit *edit)
{
    return PickFolderPage(edit, PickedFoldersFolder(), {});
}

bool PickFolderPage(QLineEdit *edit, const QString &pickedFolder,
                    const std::function<bool(const QString &page)> &accept)
{
    return pickFolderPage(edit, pickedFolder, accept, nullptr);
}

bool PickFolderPage(QLineEdit *edit, const ServerPageChoice &serverPage)
{
    return pickFolderPage(edit, PickedFoldersFolder(), {}, &serverPage);
}

namespace {

bool pickFolderPage(QLineEdit *edit, const QString &pickedFolder,
                    const std::function<bool(const QString &page)> &accept,
                    const ServerPageChoice *serverPage)
{
    AlsoTaken also;
    if (serverPage && !serverPage->fileName.isEmpty()) {
        also.patterns = {serverPage->fileName};
        also.accept = [marker = serverPage->marker](const QString &file) {
            return secondLine(file) == marker;
        };
    }
    if (!edit)
        return false;
    // Picked again, the dialog opens on the page the edit's copy came from, or its folder once the
    // page is gone; a folder that is gone is said. Otherwise it opens where it was last with no
    // page selected: a quick Open never links the last page picked for another entry.
    QString start = PickedFrom(*edit);
    if (!start.isEmpty() && !QFileInfo(start).isFile()) {
        const QString folder = QFileInfo(start).absolutePath();
        start = QFileInfo(folder).isDir() ? folder : QString();
        if (start.isEmpty())
            formkit::dialogs().warning(UiText(QStringLiteral("OrixeNonAtopada")) + QLatin1Char(' ') + folder);
    }
    if (!RunMainFileDialog(QStringLiteral("AbreHTM"), also, start))
        return false;
    const QString chosen = MainFileDialog(QStringLiteral("AbreHTM")).fileName;
    if (accept && !accept(chosen))
        return false;
    const QString folder = FolderPart(chosen);
    const QString page = FileNamePart(chosen);
    const QString picked = pickedFolder;
    QDir().mkpath(picked);
    if (const QString refusal = refusalOf(folder); !refusal.isEmpty()) {
        formkit::dialogs().error(refusal);
        return false;
    }
    const auto files = filesOf(folder);
    qint64 bytes = 0;
    for (const auto &[name, path] : files)
        bytes += QFileInfo(path).size();
    if ((int(files.size()) > LargeFolderFiles || bytes > LargeFolderBytes) &&
        !formkit::dialogs().confirm(UiText(QStringLiteral("CarpetaGrande")) + QStringLiteral(" %1: %2, %3")
                                        .arg(folder)
                                        .arg(files.size())
                                        .arg(QLocale::system().formattedDataSize(bytes))))
        return false;

    // Copied beside the others first, then given its free name.
    const QString copy = stagedCopy(folder, picked, page);
    if (copy.isEmpty()) {
        formkit::dialogs().error(UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + folder);
        return false;
    }
    const QString staging = FolderPart(copy);
    const QString safe = FileNamePart(copy);
    QString target = picked + QLatin1Char('/') + safe;
    // The field's own earlier copy of a folder of that name is replaced: a package picked again
    // after a change keeps its name, and so its place (and its pupils' results) in what is published.
    const QString own = edit->text().isEmpty() ? QString() : QDir::cleanPath(FolderPart(edit->text()));
    for (int k = 1; QFileInfo::exists(target) && !sameFiles(target, copy) && QDir::cleanPath(target) != own; ++k)
        target = picked + QLatin1Char('/') + safe + QLatin1Char('-') + QString::number(k);
    if (QFileInfo::exists(target))
        DeleteFolderTree(target);
    const bool moved = QDir().rename(copy, target);
    DeleteFolderTree(staging);
    if (!moved) {
        formkit::dialogs().error(UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + folder);
        return false;
    }
    edit->setText(target + QLatin1Char('/') + page);
    edit->setToolTip(page);
    SetPickedFrom(*edit, chosen);
    return true;
}

} // namespace

} // namespace shell
