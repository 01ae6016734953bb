#include "publish_target.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/field_caption.h"
#include "shell/file_dialogs.h"
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/status_notes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdio>

namespace pagekit {

void ShowProgressPanel(formkit::Form &form, bool visible)
{
    if (auto *panel = form.find<QWidget>(QStringLiteral("PanelProgreso")))
        panel->setVisible(visible);
}

void RefuseInput(formkit::Form &form, const QString &message, const QString &fieldName,
                 const QString &tab)
{
    if (auto *pages =
            tab.isEmpty() ? nullptr : form.find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *page = form.find<QWidget>(tab))
            pages->setCurrentWidget(page);
    ShowProgressPanel(form, false);
    formkit::dialogs().error(message);
    if (auto *field = fieldName.isEmpty() ? nullptr : form.find<QWidget>(fieldName))
        shell::StartWarningFlash(form, field);
}

void RefuseEmptyField(formkit::Form &form, const QString &fieldName, const QString &tab)
{
    RefuseInput(form, shell::EmptyFieldMessage(form.find<QWidget>(fieldName)), fieldName, tab);
}

bool EnsurePublishFolder(formkit::Form &form, const QString &fieldName, const QString &tab)
{
    const QString folder = FieldText(form, fieldName);
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return true;
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        RefuseInput(form, shell::UiText(QStringLiteral("MDirectorio")), fieldName, tab);
        return false;
    }
    if (!formkit::dialogs().confirm(shell::UiText(QStringLiteral("MCrearCarpeta")) +
                                    QLatin1Char('\n') + folder)) {
        ShowProgressPanel(form, false);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        ShowProgressPanel(form, false);
        throw publishing::writeError(folder);
    }
    return true;
}

QString TimeStamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("ddMMyyyyHHmmss"));
}

bool IsSafePageName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString ActivityFolderFor(const QString &outputFolder, const QString &pageName)
{
    if (!IsSafePageName(pageName))
        return {};
    const QString base = QDir::cleanPath(outputFolder);
    const QString folder = QDir::cleanPath(base + QLatin1Char('/') + pageName);
    if (QFileInfo(folder).fileName() != pageName ||
        !folder.startsWith(base + (base.endsWith(QLatin1Char('/')) ? "" : "/")))
        return {};
    return folder + QLatin1Char('/');
}

namespace {

using publishing::withoutSlash;

// Empties the preview folder on the local server but for keep, and makes it
// when it is missing.
void clearPreviews(const QString &previews, const QString &keep)
{
    const QDir folder(previews);
    for (const QFileInfo &entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.absoluteFilePath() == keep)
            continue;
        if (entry.isDir() && !entry.isSymLink())
            shell::DeleteFolderTree(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    QDir().mkdir(previews);
}

} // namespace

std::optional<PublishTarget> ResolveTarget(formkit::Form &form, shell::PublishMode mode,
                                           const TargetOptions &options)
{
    const QString temp = shell::ProgramFolder + QStringLiteral("Temp");
    PublishTarget target;
    QString fieldForName = QStringLiteral("Iniciais");

    if (shell::IsPackage(mode)) {
        const QString typed = FieldText(form, QStringLiteral("Iniciais")).trimmed();
        if (!shell::RunPackageDialog(mode, typed.isEmpty() ? QString()
                                                           : shell::SanitizeFileName(typed))) {
            ShowProgressPanel(form, false);
            return std::nullopt;
        }
        target.packagePath = shell::MainFileDialog(QStringLiteral("GardaZIP")).fileName;
        target.pageName = shell::NameWithoutExtension(
            shell::SanitizeFileName(shell::FileNamePart(target.packagePath)));
        target.outputFolder = temp;
        fieldForName.clear(); // the editor's name field plays no part here
    } else if (mode == shell::PublishMode::Preview) {
        target.pageName = options.previewName;
        const bool onServer = options.previewPlace == PreviewPlace::LocalServer
                                  ? !shell::ServerFolder.trimmed().isEmpty()
                                  : !shell::ServerFolder.isEmpty();
        if (onServer) {
            target.outputFolder = shell::ServerFolder + QStringLiteral("/TempPlexon");
            if (options.clearPreviews)
                clearPreviews(target.outputFolder, options.keepInPreviews);
        } else if (options.previewPlace == PreviewPlace::LocalServer) {
            // No server to preview on: nothing is written, least of all at "/".
            ShowProgressPanel(form, false);
            return std::nullopt;
        } else {
            target.outputFolder = temp;
        }
    } else {
        target.outputFolder = FieldText(form, QStringLiteral("DirectorioGardar"));
        if (target.outputFolder.isEmpty()) {
            RefuseInput(form, shell::UiText(QStringLiteral("MDirectorio")),
                        QStringLiteral("DirectorioGardar"), options.inputTab);
            return std::nullopt;
        }
        // Sanitised, so the page's address needs no escaping and the name
        // can never leave the output folder.
        const QString typed = FieldText(form, QStringLiteral("Iniciais")).trimmed();
        target.pageName = typed.isEmpty() ? QString() : shell::SanitizeFileName(typed);
    }
    if (target.outputFolder == temp)
        QDir().mkdir(temp);

    target.activityFolder = ActivityFolderFor(target.outputFolder, target.pageName);
    if (target.activityFolder.isEmpty()) {
        RefuseEmptyField(form, fieldForName, options.inputTab);
        return std::nullopt;
    }
    if (mode == shell::PublishMode::Folder &&
        !EnsurePublishFolder(form, QStringLiteral("DirectorioGardar"), options.inputTab))
        return std::nullopt;
    if (mode == shell::PublishMode::Folder) {
        if (auto *edit = form.find<QLineEdit>(QStringLiteral("Iniciais")))
            edit->setText(target.pageName);
    }
    target.shownFolder = options.writeInPlace
                             ? target.outputFolder + QLatin1Char('/') + target.pageName
                             : target.activityFolder;
    // The site about to be written may lie where a save found none.
    project::ForgetFoldersWithoutSites();
    return target;
}

bool ConfirmReplacingFolder(const QString &folder, StoredData stored)
{
    const QString key = stored == StoredData::Kept ? QStringLiteral("ReemplazarGardados") : QStringLiteral("ReemplazarPaxinas");
    // Yes loses nothing: what users stored stays either way (a publication that
    // would drop some of it asks apart), so Return publishes.
    if (formkit::dialogs().confirm(shell::UiText(key).replace(
            QStringLiteral("xxx"), withoutSlash(folder), Qt::CaseInsensitive)))
        return true;
    shell::NoteNothingPublished();
    return false;
}

bool ConfirmReplacing(formkit::Form &form, shell::PublishMode mode, const PublishTarget &target,
                      const TargetOptions &options)
{
    if (!QFileInfo::exists(withoutSlash(target.activityFolder)))
        return true;
    if (mode == shell::PublishMode::Folder && !ConfirmReplacingFolder(target.shownFolder, options.stored)) {
        ShowProgressPanel(form, false);
        return false;
    }
    if (options.writeInPlace && !shell::DeleteFolderTree(withoutSlash(target.activityFolder))) {
        ShowProgressPanel(form, false);
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                             target.shownFolder);
    }
    return true;
}

namespace {

// A site set aside waits under a hidden name, which nginx and the preview server refuse; Apache
// is told by these rules, put in its top folder in place of the site's own (a copy of them kept
// beside under the second name, to go back with the site). Each step is one rename over the
// file, so that the live site is never left without its top rules, wherever the program stops.
const QByteArray FenceRules =
    QByteArrayLiteral("# A site set aside while its replacement is published\nRequire all denied\n");
const QString FencedRules = QStringLiteral("/.htaccess.aside");

QString rulesOf(const QString &folder)
{
    return folder + QStringLiteral("/.htaccess");
}

bool isFence(const QString &rules)
{
    QFile file(rules);
    return file.open(QIODevice::ReadOnly) && file.read(FenceRules.size() + 1) == FenceRules;
}

// Throws formkit::Error when the rules cannot be put in place; the site's own are then as before.
void fence(const QString &folder)
{
    const QString rules = rulesOf(folder);
    if (isFence(rules))
        return;
    const QString kept = folder + FencedRules;
    QFile own(rules);
    if (own.exists()) {
        if (!own.open(QIODevice::ReadOnly))
            throw publishing::writeError(rules);
        shell::WriteWholeFile(kept, own.readAll());
        QFile::setPermissions(kept, own.permissions());
    } else if (QFileInfo::exists(kept) && !QFile::remove(kept)) {
        // A copy left by a fence that never went up would come back in place of no rules.
        throw publishing::writeError(kept);
    }
    try {
        shell::WriteWholeFile(rules, FenceRules);
    } catch (const formkit::Error &) {
        QFile::remove(kept);
        throw;
    }
}

// The site's own rules back in place of the fence, wherever a publication stopped putting it up.
void unfence(const QString &folder)
{
    const QString rules = rulesOf(folder);
    const QString kept = folder + FencedRules;
    if (isFence(rules)) {
        if (!QFileInfo::exists(kept) || std::rename(QFile::encodeName(kept).constData(), QFile::encodeName(rules).constData()) != 0)
            QFile::remove(rules);
    } else if (QFileInfo::exists(kept)) {
        // Copied before the fence went up: the site's own rules never left.
        if (QFileInfo::exists(rules))
            QFile::remove(kept);
        else
            QFile::rename(kept, rules);
    }
}

} // namespace

ReplacedFolder::ReplacedFolder(QString folder, QString aside, QStringList kept)
    : m_folder(withoutSlash(QDir::cleanPath(folder)))
    , m_aside(withoutSlash(QDir::cleanPath(aside)))
{
    QDir dir;
    if (!QFileInfo::exists(m_folder)) {
        if (!dir.mkpath(m_folder))
            throw publishing::writeError(m_folder);
        m_fresh = true;
        m_changes = std::make_unique<shell::FolderChanges>(QStringList(), m_aside + QStringLiteral(".kept"));
        return;
    }
    // Refused by every server from the moment it is set aside (a moment before, on Apache): its
    // scripts would still log pupils in by the list this publication replaces, and keep records
    // of their own.
    fence(m_folder);
    if (!dir.rename(m_folder, m_aside)) {
        unfence(m_folder);
        throw publishing::writeError(m_folder);
    }
    // No destructor runs for a constructor that throws: what moved so far goes back here.
    const auto failed = [this](const QString &path) {
        restore();
        return publishing::writeError(path);
    };
    if (!dir.mkpath(m_folder))
        throw failed(m_folder);
    for (const QString &folder : kept) {
        const QString from = m_aside + QLatin1Char('/') + folder;
        const QString to = m_folder + QLatin1Char('/') + folder;
        if (!QFileInfo(from).isDir())
            continue;
        if (!dir.mkpath(QFileInfo(to).path()) || !dir.rename(from, to))
            throw failed(from);
        m_kept << folder;
    }
    // The kept folders stay served all through the publication, so what it writes there is
    // noted, to be put back should it fail.
    QStringList keptHere;
    for (const QString &folder : m_kept)
        keptHere << m_folder + QLatin1Char('/') + folder;
    m_changes = std::make_unique<shell::FolderChanges>(keptHere, m_aside + QStringLiteral(".kept"));
}

ReplacedFolder::~ReplacedFolder()
{
    if (!m_done)
        restore();
}

void ReplacedFolder::refuseIfDiskFilled() const
{
    if (m_changes)
        m_changes->refuseIfDiskFilled();
}

void ReplacedFolder::complete()
{
    if (m_done)
        return;
    m_done = true;
    m_changes.reset();
    if (m_fresh)
        return;
    // Renamed in one step before it goes, so that a program killed while it deletes leaves what
    // the next publication deletes too, never a set-aside site it would put back in part.
    const QString done = m_aside + QStringLiteral(".done");
    shell::DeleteFolderTree(QDir().rename(m_aside, done) ? done : m_aside);
}

void ReplacedFolder::restore()
{
    m_done = true;
    if (m_fresh) {
        shell::DeleteFolderTree(m_folder);
        return;
    }
    // The files of the kept folders as they were. One that cannot come back stays as the
    // publication wrote it, whole: the old site is still the better one to serve.
    if (m_changes)
        m_changes->putBack();
    m_changes.reset();
    QDir dir;
    // What the users stored goes back first; should any of it not, the old pages stay aside
    // rather than anything of theirs being deleted with the new ones.
    for (const QString &folder : m_kept) {
        const QString to = m_aside + QLatin1Char('/') + folder;
        const QString from = m_folder + QLatin1Char('/') + folder;
        if (QFileInfo(from).isDir() && (!dir.mkpath(QFileInfo(to).path()) || !dir.rename(from, to)))
            return;
    }
    // The new pages leave by a rename, so the old ones come back even where a file of the new
    // ones cannot be deleted.
    const QString failed = m_aside + QStringLiteral(".failed");
    if (QFileInfo::exists(m_folder)) {
        if (dir.rename(m_folder, failed)) {
            // Until it is deleted; should the program be killed meanwhile, until the next
            // publication.
            try {
                fence(failed);
            } catch (const formkit::Error &) {
            }
        } else if (!shell::DeleteFolderTree(m_folder)) {
            return;
        }
    }
    unfence(m_aside);
    dir.rename(m_aside, m_folder);
    if (QFileInfo::exists(failed))
        shell::DeleteFolderTree(failed);
}

namespace {

// Moves into to every entry of from that to lacks, going down into the folders both hold; what
// both hold as files stays as to has it.
void mergeInto(const QString &from, const QString &to)
{
    QDir dir;
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                           QDir::NoDotAndDotDot)) {
        const QString there = to + QLatin1Char('/') + entry.fileName();
        const QFileInfo target(there);
        if (!target.exists() && !target.isSymLink())
            dir.rename(entry.absoluteFilePath(), there);
        else if (entry.isDir() && !entry.isSymLink() && target.isDir() && !target.isSymLink())
            mergeInto(entry.absoluteFilePath(), there);
    }
}

} // namespace

void FinishKilledReplacement(const QString &folder, const QStringList &asides, const QStringList &dropped)
{
    const QString site = withoutSlash(QDir::cleanPath(folder));
    // Killed as it was about to set the site aside.
    if (QFileInfo(site).isDir())
        unfence(site);
    for (const QString &aside : asides) {
        if (!QFileInfo(aside).isDir())
            continue;
        unfence(aside);
        if (!QFileInfo::exists(site) && QDir().rename(aside, site))
            continue;
        mergeInto(aside, site);
        shell::DeleteFolderTree(aside);
    }
    for (const QString &gone : dropped)
        shell::DeleteFolderTree(gone);
    if (!QFileInfo(site).isDir())
        return;
    QDirIterator parts(site, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (parts.hasNext())
        if (const QString path = parts.next(); shell::IsLeftPart(QFileInfo(path).fileName()))
            QFile::remove(path);
}

bool ConfirmDroppingResults(const QStringList &places)
{
    if (places.isEmpty())
        return true;
    if (formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("PerdeResultados"))
                                                 .replace(QStringLiteral("xxx"),
                                                          places.join(QStringLiteral(", ")),
                                                          Qt::CaseInsensitive)))
        return true;
    shell::NoteNothingPublished();
    return false;
}

namespace publishing {

QString withoutSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
}

formkit::Error writeError(const QString &path)
{
    return formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

void progress(formkit::Form &form, int n)
{
    if (form.find<QWidget>(QStringLiteral("progreso")) &&
        form.find<QWidget>(QStringLiteral("labelProgreso")))
        shell::ShowProgress(form, n);
}

} // namespace publishing

} // namespace pagekit
