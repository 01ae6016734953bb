// The web space among the types.

#include "ewmenu_editor.h"
#include "ewmenu_generate.h"
#include "ewmenu_save.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace webspace::ewmenu {

namespace {

using namespace project::steps;
using PF = project::PathForm;

// No message sounds. Folder choices, which the project file cannot hold,
// come back from their hidden copies.
std::vector<Step> openingSteps()
{
    std::vector<Cell> graphic = {c(1, "datMGraPic")};
    for (const Cell &cell : MenuEntryData(6, "datMGraFiles", "MGraFol"))
        graphic.push_back(cell);
    return {
        edits({"EditArquivoInicio", "EditImaInicio"}, "oIniFiles"),
        edits({"EditCarpetaInicio"}, "iniFol", PF::FolderMember),
        // Saving stores the chosen server folder under its own name in
        // "iniFol", whatever the folder holds, so that this path exists.
        Step{RestoreFolder{.copy = "serIniChivato",
                           .target = "EditServidorIni",
                           .key = "iniFol",
                           .form = PF::Folder}},
        edits({"FondoPaxina", "fondoPrincipal", "EditFondoCabe", "EFondoPe", "EFondoCentro"},
              "oFondoFiles"),
        // Earlier projects kept the stack icon where it lay.
        Step{Edits{.names = {"ArquivoIconoDesplegable"},
                   .key = "oFondoFiles",
                   .keepUnarchived = true}},
        Step{Grid{.name = "datos",
                  .rows = Rows::All,
                  .cells = MenuEntryData(6, "datMenuFiles", "MenuFol"),
                  .requireFilled = {1, 6}}},
        Step{Grid{.name = "DatosMenuG", .rows = Rows::All, .cells = graphic, .requireFilled = {0}}},
        call("RebuildMenuTree"),
    };
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("EWMENU", "TEWmenuW", "ConWeb", shell::TypeFamily::Site);
    // The site also goes to Moodle as a package.
    type.package = shell::PackageCommands::MoodleOnly;
    type.texts = false;
    type.appliesEditorDefaults = false;
    type.generateTakesSiteFlag = true;
    type.mediaKeys = "datMGraFiles datMGraPic datMenuFiles oFondoFiles oIniFiles";
    type.mediaSteps = Steps(openingSteps());
    type.sharedControls.ownControls = {
        {QStringLiteral("Actividade"), QStringLiteral("DestinoPestana"), QStringLiteral("Destino")},
    };
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TEWmenuW); };
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *space = qobject_cast<TEWmenuW *>(&form))
            space->ApplyRestoredState();
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        static const char *const modes[] = {"index", "publica", "scorm", "moodle"};
        if (auto *space = qobject_cast<TEWmenuW *>(&form))
            GeneratePages(*space, QLatin1String(modes[int(mode)]));
    };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

const bool refreshRegistered = [] {
    project::RegisterRefresh(QStringLiteral("EWmenuW"), QStringLiteral("RebuildMenuTree"),
                             [](formkit::Form &editor) {
                                 if (auto *space = qobject_cast<TEWmenuW *>(&editor))
                                     space->RebuildMenuTree();
                             });
    return true;
}();

} // namespace

} // namespace webspace::ewmenu
