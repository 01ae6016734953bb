// The crossword among the activity types.

#include "encrucillados_editor.h"
#include "encrucillados_pages.h"
#include "encrucillados_save.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::encrucillados {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("ENCRUCILLADOS", "TAEncrucilladosW",
                                                     "Encrucillados", shell::TypeFamily::Activity);
    type.mediaKeys = "cwIma cwSon";
    type.mediaSteps =
        Steps({sounds("cwSon"), allRows("Encru", {c(8, "cwSon"), c(9, "cwSon"), c(5, "cwIma")})});
    type.pageMarkers = {{"<!--PlexonCW-->"}};
    type.dialogCommands = {"PanelHorizontais"};
    // No dialog commands: the clue dialog opens on a double click on a word of
    // the grid or on a clue panel, and only once the grid holds words, so an
    // empty editor has no control whose click opens it. Its own tests walk it.
    type.operations.createEditor = [] {
        return static_cast<formkit::Form *>(new TAEncrucilladosW);
    };
    type.operations.saveProjectMedia = SaveProjectMedia;
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // After project opening has restored the components: the letter table is
    // rebuilt from Chivata, since the editor may already be on screen.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TAEncrucilladosW *>(&form))
            editor->PrepareGrid();
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::encrucillados
