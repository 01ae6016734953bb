// One generation of a web space: the checks and the question before anything
// is written, the writers in their order, the Moodle package and what the
// browser opens at the end. The site is built beside its old one and swapped
// in only when it is whole.

#include "ewmenu_editor.h"
#include "ewmenu_generate.h"
#include "ewmenu_tracking.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_pages.h"
#include "pagekit/multimedia_publish.h"
#include "pagekit/page_text.h"
#include "pagekit/publish.h"
#include "pagekit/publish_target.h"
#include "server/frame/publication_folders.h"
#include "server/frame/server_frame.h"
#include "server/frame/users_copies.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QDir>
#include <QFileInfo>

namespace webspace::ewmenu {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;

constexpr const char *Tab = "DestinoPestana";

// The folders of the editor's linked work, which a preview must not delete
// before it copies them (a users site previewed in TempPlexon).
QStringList linkedFolders(const TEWmenuW &editor)
{
    QStringList folders{FieldText(editor, QStringLiteral("DirectorioUsuarios")),
                        FieldText(editor, QStringLiteral("EditServidorIni")),
                        FieldText(editor, QStringLiteral("EditCarpetaInicio"))};
    const formkit::StringGrid &tree = *editor.datos();
    for (int row = 0; row < tree.rowCount(); ++row)
        if (tree.cell(KindColumn, row).toInt() >= KindFolder)
            folders << tree.cell(ContentColumn, row);
    const formkit::StringGrid &graphic = *editor.DatosMenuG();
    for (int row = 0; row < graphic.rowCount(); ++row)
        if (graphic.cell(GKind, row).toInt() >= KindFolder)
            folders << graphic.cell(GContent, row);
    return folders;
}

// Only the latest web-space preview stays on the local server.
void emptyServerPreviews(const TEWmenuW &editor)
{
    if (shell::ServerFolder.isEmpty())
        return;
    const QString previews = QDir::cleanPath(shell::ServerFolder + QStringLiteral("/TempPlexon"));
    const QStringList linked = linkedFolders(editor);
    for (const QFileInfo &entry : QDir(previews).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = entry.absoluteFilePath();
        bool kept = false;
        for (const QString &folder : linked)
            kept = kept || (!folder.isEmpty() && (QDir::cleanPath(folder) + QLatin1Char('/')).startsWith(path + QLatin1Char('/')));
        if (kept)
            continue;
        if (entry.isDir() && !entry.isSymLink())
            shell::DeleteFolderTree(path);
        else
            QFile::remove(path);
    }
    QDir().mkpath(previews);
}

// Every activity or package the site links must be there before anything is
// replaced; its page is read for its address.
void checkLinkedPages(const TEWmenuW &editor)
{
    const auto check = [](int kind, const QString &value) {
        if (kind == KindFolder && !value.isEmpty() && !QFileInfo(value).isFile())
            throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + value);
        // A users site is the site's login folder, never a server page of its menus.
        if (kind == KindServer)
            if (const QString problem = UsersSiteLinkProblem(value); !problem.isEmpty())
                throw formkit::Error(problem);
    };
    const formkit::StringGrid &tree = *editor.datos();
    for (int row = 0; row < tree.rowCount(); ++row)
        if (!tree.cell(KeyColumn, row).isEmpty())
            check(tree.cell(KindColumn, row).toInt(), tree.cell(ContentColumn, row));
    if (FieldChecked(editor, QStringLiteral("AmosaMenuG"))) {
        const formkit::StringGrid &graphic = *editor.DatosMenuG();
        for (int row = 0; row < graphic.rowCount(); ++row)
            if (!graphic.cell(GLabel, row).isEmpty())
                check(graphic.cell(GKind, row).toInt(), graphic.cell(GContent, row));
    }
    if (FieldChecked(editor, QStringLiteral("AmosaContidoInicial"))) {
        const int kind = pagekit::FieldIndex(editor, QStringLiteral("TipoContidoIni"));
        check(kind, FieldText(editor, kind == KindServer ? QStringLiteral("EditServidorIni")
                                                         : QStringLiteral("EditCarpetaInicio")));
    }
}

// Each activity or package the site links is taken as it stands where the teacher picked it, when
// that folder still holds its page: one published again since keeps no old copy in the site.
// One whose folder is gone is said, and the site keeps what it has of it (CopySiteResources).
void refreshLinkedFolders(const TEWmenuW &editor)
{
    bool changed = false;
    QStringList gone;
    const auto refresh = [&changed, &gone](int kind, const QString &copy, const QString &source) {
        if (kind != KindFolder)
            return;
        if (!source.isEmpty() && !QFileInfo(source).isFile() && !gone.contains(source))
            gone << source;
        // What the package's pupils stored there is none of the site's, nor a change of the project.
        if (shell::RefreshPickedFolder(copy, source, packages::paquete::IsServerRunTimeData))
            changed = true;
    };
    const formkit::StringGrid &tree = *editor.datos();
    for (int row = 0; row < tree.rowCount(); ++row)
        if (!tree.cell(KeyColumn, row).isEmpty())
            refresh(tree.cell(KindColumn, row).toInt(), tree.cell(ContentColumn, row), tree.cell(SourceColumn, row));
    if (FieldChecked(editor, QStringLiteral("AmosaMenuG"))) {
        const formkit::StringGrid &graphic = *editor.DatosMenuG();
        for (int row = 0; row < graphic.rowCount(); ++row)
            if (!graphic.cell(GLabel, row).isEmpty())
                refresh(graphic.cell(GKind, row).toInt(), graphic.cell(GContent, row), graphic.cell(GSource, row));
    }
    if (FieldChecked(editor, QStringLiteral("AmosaContidoInicial")))
        refresh(pagekit::FieldIndex(editor, QStringLiteral("TipoContidoIni")), FieldText(editor, QStringLiteral("EditCarpetaInicio")),
                FieldText(editor, QStringLiteral("OrixeCarpetaInicio")));
    if (!gone.isEmpty())
        formkit::dialogs().warning(shell::UiText(QStringLiteral("EspazoCopiaGardada")) + QLatin1Char('\n') +
                                   gone.join(QLatin1Char('\n')));
    // The project's copy changed under its own name: the project file holds the old one until saved.
    if (changed)
        shell::MarkProjectUnsaved();
}

void writePages(TEWmenuW &editor, Generation &generation, const QString &pageFile)
{
    CopySiteResources(editor, generation);
    const QString site = generation.siteFolder;
    shell::ShowProgress(editor, 86);
    WriteMenuScript(editor, site, generation.mode, generation.dropDownIconHeight);
    shell::ShowProgress(editor, 90);
    const QStringList page = IndexPageLines(editor, generation.mode);
    shell::ShowProgress(editor, 110);
    pagekit::WriteLines(site + QLatin1Char('/') + pageFile, page);
    shell::ShowProgress(editor, 120);
    WriteSiteStylesheet(editor, site, generation.mode);
    shell::ShowProgress(editor, 140);
    if (!FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty() && generation.mode != QLatin1String("moodle"))
        AddServerTracking(editor, generation);
    shell::ShowProgress(editor, 190);
}

QString modeName(const QString &mode)
{
    if (mode == QLatin1String("index") || mode == QLatin1String("moodle"))
        return mode;
    return QStringLiteral("publica");
}

} // namespace

bool GeneratePages(TEWmenuW &editor, const QString &requestedMode)
{
    shell::LongOperation operation;
    Generation generation;
    generation.mode = modeName(requestedMode);
    const bool moodle = generation.mode == QLatin1String("moodle");
    const bool publish = generation.mode == QLatin1String("publica");

    QString zip;
    if (moodle) {
        const QString typed = FieldText(editor, QStringLiteral("Iniciais")).trimmed();
        if (!shell::RunPackageDialog(shell::PublishMode::Moodle,
                                     typed.isEmpty() ? QString()
                                                     : shell::SanitizeFileName(typed))) {
            pagekit::ShowProgressPanel(editor, false);
            return false;
        }
        zip = shell::MainFileDialog(QStringLiteral("GardaZIP")).fileName;
    }
    if (publish && FieldText(editor, QStringLiteral("DirectorioGardar")).isEmpty()) {
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("MDirectorio")), QStringLiteral("DirectorioGardar"),
                             QLatin1String(Tab));
        return false;
    }
    if (publish && !pagekit::EnsurePublishFolder(editor, QStringLiteral("DirectorioGardar"),
                                                 QLatin1String(Tab)))
        return false;
    const SiteTarget site = SettleSite(editor, generation.mode, zip, server::PublicationTime());
    if (site.folder.isEmpty()) {
        if (moodle)
            pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscribaDatos")), {}, {});
        else
            pagekit::RefuseEmptyField(editor, QStringLiteral("Iniciais"), QLatin1String(Tab));
        return false;
    }
    // A login folder that is no users site would publish a site without tracking, or fail half-way.
    if (!moodle && server::RefuseUsersFolder(editor))
        return false;
    try {
        refreshLinkedFolders(editor);
        checkLinkedPages(editor);
    } catch (const formkit::Error &error) {
        pagekit::RefuseInput(editor, error.message(), {}, {});
        return false;
    }
    if (publish && QFileInfo::exists(site.folder) &&
        !pagekit::ConfirmReplacingFolder(site.folder, server::StoredDataIn(site.folder))) {
        pagekit::ShowProgressPanel(editor, false);
        return false;
    }

    if (!moodle && server::RefusePublicationFolders(
                       editor, {QFileInfo(site.folder).path(), site.folder},
                       FieldText(editor, QStringLiteral("DirectorioUsuarios")), publish))
        return false;
    generation.siteName = site.name;
    generation.siteFolder = StagingFolder(site.folder);
    if (publish && QFileInfo(site.folder).isDir())
        generation.previousSite = QDir::cleanPath(site.folder);
    try {
        emptyServerPreviews(editor);
        QDir().mkpath(QFileInfo(site.folder).path());
        shell::DeleteFolderTree(generation.siteFolder);
        writePages(editor, generation, site.pageFile);
        if (moodle && !AddMoodleTracking(editor, generation)) {
            shell::DeleteFolderTree(generation.siteFolder);
            pagekit::ShowProgressPanel(editor, false);
            return false;
        }
        // The pupils' jobs move into the new site; what it would drop is asked first.
        const server::PreviousResults results =
            server::ResultsOfPreviousSite(generation.previousSite, generation.siteFolder);
        if (!pagekit::ConfirmDroppingResults(results.dropped)) {
            shell::DeleteFolderTree(generation.siteFolder);
            pagekit::ShowProgressPanel(editor, false);
            return false;
        }
        const QString users = FieldText(editor, QStringLiteral("DirectorioUsuarios"));
        const std::optional<server::HeldForgetLists> forgetLists = server::HoldForgetLists(generation.previousSite, users);
        if (!forgetLists) {
            shell::DeleteFolderTree(generation.siteFolder);
            pagekit::ShowProgressPanel(editor, false);
            return false;
        }
        pagekit::SwapInFolder(generation.siteFolder, site.folder, SiteAside(site.folder), results.carried);
        generation.siteFolder = site.folder;
        if (publish)
            server::RememberUsersCopies(site.folder, users, *forgetLists);
        if (moodle) {
            QString error;
            if (!pagekit::ZipFolder(site.folder + QLatin1Char('/'), zip, &error))
                throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + zip + QLatin1Char('\n')
                                     + error);
            shell::ShowProgress(editor, 196);
            formkit::dialogs().information(
                shell::UiText(QStringLiteral("ArquivoMoodle")).replace(QStringLiteral("xxx"), zip, Qt::CaseInsensitive));
        } else if (generation.mode == QLatin1String("index") && site.serverPreview) {
            if (shell::ServerFolder.isEmpty())
                formkit::dialogs().error(shell::UiText(QStringLiteral("nonServidorWeb")));
            else
                shell::OpenInBrowser(QStringLiteral("http://") + shell::ServerHost + QStringLiteral("/TempPlexon/") + site.name
                                     + QStringLiteral("/index.htm"));
        } else {
            const QString page = site.folder + QLatin1Char('/') + site.pageFile;
            if (publish)
                shell::NotePublishedPage(page);
            // Behind a users site the pages log in through PHP, which a page opened from the disk
            // never reaches: the site opens through the preview server, or is only announced, as
            // a server page is, where that server does not serve it.
            if (publish && !users.isEmpty()) {
                if (const QString address = shell::PreviewServerAddress(page); !address.isEmpty())
                    shell::OpenInBrowser(address);
                else
                    formkit::dialogs().information(shell::UiText(QStringLiteral("MCreado01")) + QLatin1Char(' ')
                                                   + site.folder);
            } else {
                shell::OpenInBrowser(page);
            }
        }
    } catch (const std::exception &e) {
        shell::DeleteFolderTree(StagingFolder(site.folder));
        pagekit::ShowProgressPanel(editor, false);
        const auto *error = dynamic_cast<const formkit::Error *>(&e);
        formkit::dialogs().error(error ? error->message() : QString::fromUtf8(e.what()));
        return false;
    }
    pagekit::ShowProgressPanel(editor, false);
    return true;
}

} // namespace webspace::ewmenu
