#include "project_writer.h"

#include "shell/editor_form.h"

#include "archive.h"
#include "form_dump.h"
#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/services.h"
#include "formkit/working_paths.h"
#include "project_host.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/settings.h"
#include "shell/statement_frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <unistd.h>

namespace project {

namespace {

// The staging folder, empty when a save starts and gone when it ends, however
// it ends.
struct StagingFolder
{
    explicit StagingFolder(QString path)
        : path(std::move(path))
    {
        remove();
    }
    ~StagingFolder() { remove(); }
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    void remove() const
    {
        if (QFileInfo::exists(path))
            shell::DeleteFolderTree(path);
    }

    const QString path;
};

void reportError(const QString &key, const QString &detail)
{
    formkit::dialogs().error(shell::UiText(key) + QStringLiteral("\n") + detail);
}

// A hard link when source and staging share a file system (the media an
// editor refers to live in the working folder already), a copy otherwise.
bool stage(const QString &source, const QString &staged)
{
    QFile::remove(staged);
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(staged).constData()) == 0)
        return true;
    return QFile::copy(source, staged);
}

// The target chosen in the save dialog, its file name sanitised; empty when
// the author cancels or declines to replace the file of the sanitised name.
QString chooseTarget()
{
    if (!shell::RunMainFileDialog(QStringLiteral("Gravar")))
        return {};
    const QString chosen = shell::MainFileDialog(QStringLiteral("Gravar")).fileName;
    const QString name = shell::SanitizeFileName(shell::FileNamePart(chosen));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        reportError(QStringLiteral("MErroGravar"), chosen);
        return {};
    }
    const QString target = shell::FolderPart(chosen) + shell::PathSeparator + name;
    // The dialog asked about the name typed; the name written may be another file.
    if (target != chosen && QFileInfo::exists(target) &&
        !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("ProxSobrescribir")) +
                                              QStringLiteral("\n") + target))
        return {};
    return target;
}

// The folders a save found without a site, until this program publishes again; those found with
// one were said once a session, and are not looked at again.
QSet<QString> &foldersWithoutSites()
{
    static QSet<QString> folders;
    return folders;
}

// At most this many folders are looked into below the one saved into: a folder of many
// subfolders (a home folder on a network disk) is not read whole at a save.
constexpr int MostFoldersLookedInto = 64;

// Whether folder holds a site this program published: its first page names the program.
bool isPublishedSite(const QString &folder)
{
    for (const char *page : {"index.php", "index.html", "index.htm"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(page));
        if (file.open(QIODevice::ReadOnly) && file.read(1024).contains(shell::MakerHost.toUtf8()))
            return true;
    }
    return false;
}

// Whether a file saved into folder is served with the sites: the folder is one, lies in one, or
// holds one (in a folder of its own, or one level further, where a type publishes its sites
// into a folder of their own).
bool besidePublishedSites(const QString &folder)
{
    for (QDir up(folder);; ) {
        if (isPublishedSite(up.path()))
            return true;
        if (!up.cdUp())
            break;
    }
    int left = MostFoldersLookedInto;
    const auto subfolders = [&left](const QString &in) {
        if (left <= 0)
            return QFileInfoList();
        QFileInfoList found = QDir(in).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        if (found.size() > left)
            found.resize(left);
        left -= int(found.size());
        return found;
    };
    const QFileInfoList inner = subfolders(folder);
    for (const QFileInfo &each : inner)
        if (isPublishedSite(each.filePath()))
            return true;
    for (const QFileInfo &each : inner)
        for (const QFileInfo &deeper : subfolders(each.filePath()))
            if (isPublishedSite(deeper.filePath()))
                return true;
    return false;
}

// A project holds every password of its users: saved among the sites, it is served wherever a
// server does not keep to their rules. Said once a session for each folder, after the save, so
// that a teacher who keeps it there on purpose is not told at every save.
void warnIfBesideSites(const QString &target)
{
    static QSet<QString> told;
    const QString folder = QFileInfo(target).absolutePath();
    if (told.contains(folder) || foldersWithoutSites().contains(folder))
        return;
    if (!besidePublishedSites(folder)) {
        foldersWithoutSites().insert(folder);
        return;
    }
    told.insert(folder);
    formkit::dialogs().warning(shell::UiText(QStringLiteral("ProxXuntoSitios"))
                                   .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(folder),
                                            Qt::CaseInsensitive));
}

} // namespace

void ForgetFoldersWithoutSites()
{
    foldersWithoutSites().clear();
}

void WriteRichTexts(const formkit::Form &editor, const QString &folder, QStringList &sourcePaths,
                    QStringList &archiveNames)
{
    auto add = [&](const formkit::RichMemo *memo, const QString &name) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!memo->saveRtfFile(path))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) +
                                 QStringLiteral("\n") + path);
        sourcePaths << path;
        archiveNames << name;
    };
    bool statement = false;
    bool second = false;
    for (const formkit::Component &component : editor.components()) {
        if (auto *frame = qobject_cast<const shell::TKMemoFr2 *>(component.object.data())) {
            if (!second)
                add(frame->RichEnunciado, QStringLiteral("richEdit1.rtf"));
            second = true;
        } else if (auto *frame =
                       qobject_cast<const shell::TKMemoFrame *>(component.object.data())) {
            if (!statement)
                add(frame->RichEnunciado, QStringLiteral("enunciado.rtf"));
            statement = true;
        } else if (auto *memo = qobject_cast<const formkit::RichMemo *>(component.object.data())) {
            for (int i = 1; i <= 4; ++i)
                if (component.name == QStringLiteral("Texto%1").arg(i))
                    add(memo, QStringLiteral("T%1.rtf").arg(i));
        }
    }
}

bool WriteProjectArchive(formkit::Form &editor, const QStringList &sourcePaths,
                         const QStringList &archiveNames, const QString &saveAs)
{
    shell::DefaultCursorAtEnd cursor;
    FORMKIT_ASSERT(sourcePaths.size() == archiveNames.size(), return false);

    // Every name a field needs, once: one file two fields name under two
    // prefixes is written under both, since opening finds each field's file
    // by its own name.
    QList<ArchiveInput> inputs;
    for (qsizetype i = 0; i < sourcePaths.size(); ++i) {
        const bool listed =
            std::any_of(inputs.cbegin(), inputs.cend(), [&](const ArchiveInput &input) {
                return input.sourcePath == sourcePaths[i] && input.archiveName == archiveNames[i];
            });
        if (!listed)
            inputs.append({sourcePaths[i], archiveNames[i]});
    }
    // Two different files under one name would leave one of them out.
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (!IsSafeEntryName(inputs[i].archiveName) || inputs[i].archiveName == ProjectFileName)
            throw formkit::Error(QStringLiteral("Not a name for a project entry: ") +
                                 inputs[i].archiveName);
        for (qsizetype j = 0; j < i; ++j) {
            if (inputs[j].archiveName == inputs[i].archiveName) {
                reportError(QStringLiteral("ProxNomeRepetido"),
                            inputs[j].sourcePath + QStringLiteral("\n") + inputs[i].sourcePath);
                return false;
            }
        }
    }

    // A file the project needs and cannot hold is named before anything is
    // asked or written: the author can then find it again or clear its field.
    for (const ArchiveInput &input : std::as_const(inputs)) {
        if (!QFileInfo(input.sourcePath).isFile()) {
            // Named as the teacher knows it, not by the program's own working copy.
            reportError(QStringLiteral("ProxFaltaArquivo"), formkit::ShownPath(input.sourcePath));
            return false;
        }
    }

    const QString work = shell::WorkFolder();
    QDir().mkpath(work);
    const QString dumpPath = work + QLatin1Char('/') + ProjectFileName;
    if (!formkit::writeLines(dumpPath, SerializeForm(editor))) {
        reportError(QStringLiteral("MErroGravar"), dumpPath);
        return false;
    }
    QList<ArchiveInput> entries = {{dumpPath, ProjectFileName}};
    const QString staging = work + QLatin1Char('/') + StagingFolderName;
    // The staged copies serve this save alone: none is left for a later save to
    // pick up, and the working folder does not grow with every save.
    const StagingFolder stagingFolder{staging};
    for (const ArchiveInput &input : std::as_const(inputs)) {
        const QString staged = staging + QLatin1Char('/') + input.archiveName;
        if (!QDir().mkpath(QFileInfo(staged).path()) || !stage(input.sourcePath, staged)) {
            reportError(QStringLiteral("MErroCopia"), input.sourcePath);
            return false;
        }
        entries.append({staged, input.archiveName});
    }

    const QString status = Host().statusText();
    const bool ask = status.isEmpty() || status.startsWith(QLatin1Char('*')) || !saveAs.isEmpty();
    const QString target = ask ? chooseTarget() : status;
    if (target.isEmpty())
        return false;

    QString error;
    if (!WriteArchive(target, entries, &error)) {
        reportError(QStringLiteral("MErroGravar"), target + QStringLiteral("\n") + error);
        return false;
    }
    shell::ProjectSaved = 1;
    if (ask)
        Host().setStatusText(target);
    shell::AddRecentProject(target);
    warnIfBesideSites(target);
    return true;
}

void SaveEditorProject(formkit::Form &editor, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    shell::StoreStatementFont(editor);
    WriteRichTexts(editor, shell::WorkFolder(), sources, names);
    WriteProjectArchive(editor, sources, names, saveAs);
}

} // namespace project
