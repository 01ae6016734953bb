// The type LABERINTO among the activity types.

#include "laberinto_editor.h"
#include "laberinto_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::laberinto {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("LABERINTO", "TALaberintoW", "Laberinto", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.mediaKeys = "laberintoIma laberintoSon";
    type.sharedControls.initialsMaxLength = 30;
    // columnMajor has to agree with SaveProjectMedia, which lists the pictures column by column;
    // otherwise files and cells would be paired wrongly on opening.
    type.mediaSteps = Steps({Step{Grid{.name = "Imaxes",
                                       .rows = Rows::All,
                                       .cells = {c(0, "laberintoIma")},
                                       .everyColumn = true,
                                       .columnMajor = true}},
                             sounds("laberintoSon")});
    type.pageMarkers = {{"<!--PlexonLaberinto-->"}};
    // The editor is created without a parent, so whoever calls this has to take ownership.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TALaberintoW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The result is dropped because GeneratePages has already shown the refusal itself.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // An opened project shows its grid and the options of its mode.
    type.operations.refresh = [](formkit::Form &form) {
        // For a form of another class the cast gives null and nothing happens.
        if (auto *editor = qobject_cast<TALaberintoW *>(&form)) {
            editor->RefreshMazeGrid();
            editor->MetodoTestClick();
        }
    };
    return type;
}

// Registration is a side effect of initialising this constant at program start, so nothing else
// needs to name this type.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::laberinto
