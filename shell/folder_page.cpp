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

// Every file below folder by its path inside it; links to folders are not followed.
std::map<QString, QString> filesOf(const QString &folder)
{
    std::map<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.emplace(path.mid(folder.size()), path);
    }
    return files;
}

bool sameFiles(const QString &a, const QString &b)
{
    const auto left = filesOf(a);
    const auto right = filesOf(b);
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

} // namespace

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
    if (!edit || !RunMainFileDialog(QStringLiteral("AbreHTM"), also))
        return false;
    const QString chosen = MainFileDialog(QStringLiteral("AbreHTM")).fileName;
    if (accept && !accept(chosen))
        return false;
    const QString folder = FolderPart(chosen);
    const QString page = FileNamePart(chosen);
    const QString picked = pickedFolder;
    QDir().mkpath(picked);
    const QString source = QFileInfo(folder).canonicalFilePath();
    const QString work = QFileInfo(ProgramFolder + QStringLiteral("Temp")).canonicalFilePath();
    // A folder around the working folder would be copied into itself, one inside it onto itself.
    if (source.isEmpty() || nested(source, work)) {
        formkit::dialogs().error(UiText(QStringLiteral("CarpetaPrograma")) + QLatin1Char(' ') + folder);
        return false;
    }
    // A page kept loose in the home folder would take everything the author keeps there along.
    if (source == QFileInfo(QDir::homePath()).canonicalFilePath()) {
        formkit::dialogs().error(UiText(QStringLiteral("CarpetaInicio")) + QLatin1Char(' ') + folder);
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
    const QString staging = picked + QStringLiteral("/.staging");
    DeleteFolderTree(staging);
    QDir().mkpath(staging);
    const QString safe = SanitizeFileName(FileNamePart(folder));
    try {
        CopyFolderContents(folder, staging);
    } catch (const formkit::Error &) {
        DeleteFolderTree(staging);
        formkit::dialogs().error(UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + folder);
        return false;
    }
    const QString copy = staging + QLatin1Char('/') + safe;
    if (!QFile::exists(copy + QLatin1Char('/') + page)) {
        DeleteFolderTree(staging);
        formkit::dialogs().error(UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + folder);
        return false;
    }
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
    return true;
}

} // namespace

} // namespace shell
