// The type LABERINTO among the activity types.

#include "laberinto_editor.h"
#include "laberinto_page.h"
#include "shell/activity_types.h"

namespace activities::laberinto {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("LABERINTO", "TALaberintoW", "Laberinto", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.mediaKeys = "laberintoIma laberintoSon";
    type.sharedControls.initialsMaxLength = 30;
    // It keeps the opening steps (the pictures and sounds re-pointed) and the
    // new editor's headings of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonLaberinto-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TALaberintoW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // An opened project shows its grid and the options of its mode.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TALaberintoW *>(&form)) {
            editor->RefreshMazeGrid();
            editor->MetodoTestClick();
        }
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::laberinto
