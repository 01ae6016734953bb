// The dashboard page among the page types: its editor, its project save and
// the repaint that project opening asks for.

#include "dashboard_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

#include <QLineEdit>

namespace pages::dashboard {

namespace {

using namespace project::steps;
using PF = project::PathForm;

// The steps for opening a project: the sounds, the page background, then the cell table. The
// table's columns and codes repeat those that SaveProjectMedia tests row by row, so a medium added
// or moved on one side needs the same change on the other.
std::vector<Step> openingSteps()
{
    const auto byContent = [](int column, const char *key, const char *codes, PF form = PF::File) {
        return Cell{.column = column, .key = key, .form = form, .codeColumn = 6, .codes = codes};
    };
    // Like byContent, but the deciding code is the click's, in column 56. Column 57 appears
    // several times below, and the code settles which key its path belongs to: 1 gives menuIma, 3
    // gives menuVi.
    const auto byClick = [](int column, const char *key, const char *codes, PF form = PF::File) {
        return Cell{.column = column, .key = key, .form = form, .codeColumn = 56, .codes = codes};
    };
    Grid cells{.name = "tablaDatos",
               .rows = Rows::All,
               .cells = {byContent(62, "iniFile", "1 2 3 6"), byContent(63, "iniFile", "1 2 3 6"),
                         byContent(62, "MenuIni", "5", PF::FolderMember), c(26, "clicIma"),
                         c(32, "clicAu"), c(33, "clicAu"), byClick(57, "menuIma", "1"),
                         byClick(57, "menuAu", "2"), byClick(58, "menuAu", "2"),
                         byClick(57, "menuVi", "3"), byClick(58, "menuVi", "3"),
                         byClick(57, "MenuFol", "5", PF::FolderMember), byClick(57, "menuAr", "6")},
               .afterRow = "PaintDashboardPreview"};
    return {sounds("dashbSon"), edits({"EditFondo"}, "dashFondo"), Step{cells}};
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("MDASHBOARD", "TMDashboardW",
                                                     "MenuItemDashBoard",
                                                     shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "clicAu clicIma dashFondo dashbSon iniFile menuAr menuAu menuIma menuVi";
    type.mediaSteps = Steps(openingSteps());
    type.pageMarkers = {{"<!--PlexonMDashboard-->"}};
    // The preview: its double click at cell A1 opens the cell dialog.
    type.dialogCommands = {"base@30,30"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMDashboardW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant performs both registrations, so nothing has to call them. The refresh
// name must stay equal to the afterRow name in openingSteps, since that text is what ties the
// table step to this repaint.
const bool registered = [] {
    project::RegisterRefresh(QStringLiteral("MDashboardW"), QStringLiteral("PaintDashboardPreview"),
                             [](formkit::Form &editor) {
                                 if (auto *dashboard = qobject_cast<TMDashboardW *>(&editor))
                                     dashboard->PaintDashboardPreview();
                             });
    return shell::RegisterType(describe());
}();

} // namespace

// Gathers the page's media into two parallel lists, source path and archive name at the same
// index, and hands them to SaveFrameProject. The form has to be the dashboard editor, because the
// cast result is used at once.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    auto &editor = *qobject_cast<TMDashboardW *>(&form);
    auto &table = editor.cells();
    QStringList sources, names;
    // One archive per key, so that a name taken under one key is free under another;
    // the lists keep the order of the records.
    std::map<QString, project::MediaArchiveNames> archives;
    // Adds one cell's file to the archive of its key. The callback lets the archive put a new path
    // into the cell; column and row are captured by value because they are parameters that end
    // with this call.
    const auto add = [&](int column, int row, const char *key) {
        const QString path = table.cell(column, row);
        if (path.isEmpty())
            return;
        const QString k = QStringLiteral("#%1#").arg(QLatin1String(key));
        // try_emplace builds an archive only on the first use of a key; later cells get the same
        // one back, with the names it has already given.
        auto &archive = archives.try_emplace(k, k).first->second;
        archive.add(path, QString(),
                    [&table, column, row](const QString &copy) { table.setCell(column, row, copy); });
        // Taking just the last entry keeps the shared lists in row order even though each archive
        // collects its own key.
        sources << archive.sources.last();
        names << archive.names.last();
    };
    if (auto *background = form.find<QLineEdit>(QStringLiteral("EditFondo"));
        !background->text().isEmpty()) {
        project::MediaArchiveNames archive(QStringLiteral("#dashFondo#"));
        archive.add(background->text(), QString(),
                    [background](const QString &copy) { background->setText(copy); });
        sources << archive.sources;
        names << archive.names;
    }
    // The codes are compared as text. A row with 2 in column 6 and 3 in column 56 gives 62 and 63
    // as iniFile, then 26, 32 and 33, then 57 and 58 as menuVi, leaving out empty cells. Code 4 in
    // column 56 adds nothing from 57 or 58.
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString kind = table.cell(6, row);
        if (kind == QLatin1String("1") || kind == QLatin1String("2") ||
            kind == QLatin1String("3") || kind == QLatin1String("6")) {
            add(62, row, "iniFile");
            add(63, row, "iniFile");
        } else if (kind == QLatin1String("5") && !table.cell(62, row).isEmpty()) {
            common::ListFolderForArchive(table.cell(62, row), QStringLiteral("MenuIni"), sources,
                                         names);
        }
        add(26, row, "clicIma");
        add(32, row, "clicAu");
        add(33, row, "clicAu");
        const QString action = table.cell(56, row);
        if (action == QLatin1String("1")) {
            add(57, row, "menuIma");
        } else if (action == QLatin1String("2")) {
            add(57, row, "menuAu");
            add(58, row, "menuAu");
        } else if (action == QLatin1String("3")) {
            add(57, row, "menuVi");
            add(58, row, "menuVi");
        } else if (action == QLatin1String("5") && !table.cell(57, row).isEmpty()) {
            common::ListFolderForArchive(table.cell(57, row), QStringLiteral("MenuFol"), sources,
                                         names);
        } else if (action == QLatin1String("6")) {
            add(57, row, "menuAr");
        }
    }
    common::SaveFrameProject(form, common::TraitsOf("MDASHBOARD"), saveAs, sources, names);
}

} // namespace pages::dashboard
