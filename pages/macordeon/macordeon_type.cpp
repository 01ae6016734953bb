// The tabs and accordion page among the page types: its opening steps and its
// project save.

#include "formkit/widgets.h"
#include "macordeon_editor.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace pages::macordeon {

namespace {

using namespace project::steps;
using PF = project::PathForm;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("MACORDEON", "TMAcordeonW", "TabsAcords",
                                                     shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "pesFiles pesSon";
    // Pictures and files always name a file; sounds and videos may lack one of their two.
    type.mediaSteps = Steps({
        sounds("pesSon"),
        allRows("datos",
                {Cell{.column = MainColumn, .key = "pesFiles", .test = Test::Always, .codeColumn = KindColumn,
                      .codes = "1 6"},
                 Cell{.column = MainColumn, .key = "pesFiles", .codeColumn = KindColumn, .codes = "2 3"},
                 Cell{.column = SecondColumn, .key = "pesFiles", .codeColumn = KindColumn, .codes = "2 3"},
                 Cell{.column = MainColumn, .key = "MenuFol", .form = PF::FolderMember, .codeColumn = KindColumn,
                      .codes = "5"}}),
    });
    type.pageMarkers = {{"<!--PlexonMAcordeon-->"}};
    type.dialogCommands = {"panelPuntos"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMAcordeonW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    auto &rows = qobject_cast<TMAcordeonW *>(&form)->data();
    project::MediaArchiveNames files(QStringLiteral("#pesFiles#"));
    QStringList folderSources, folderNames;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.cell(NumberColumn, row).isEmpty())
            continue;
        const QString kind = rows.cell(KindColumn, row);
        QList<int> columns;
        if (kind == QLatin1String("1") || kind == QLatin1String("6"))
            columns = {MainColumn};
        else if (kind == QLatin1String("2") || kind == QLatin1String("3"))
            columns = {MainColumn, SecondColumn};
        else if (kind == QLatin1String("5") && !rows.cell(MainColumn, row).isEmpty())
            common::ListFolderForArchive(rows.cell(MainColumn, row), QStringLiteral("MenuFol"), folderSources,
                                         folderNames);
        for (int column : columns)
            if (!rows.cell(column, row).isEmpty())
                files.add(rows.cell(column, row), QString(),
                          [&rows, column, row](const QString &copy) { rows.setCell(column, row, copy); });
    }
    common::SaveFrameProject(form, common::TraitsOf("MACORDEON"), saveAs, files.sources + folderSources,
                             files.names + folderNames);
}

} // namespace pages::macordeon
