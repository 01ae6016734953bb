// The syllable activity among the activity types.

#include "pconsil_editor.h"
#include "pconsil_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::pconsil {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("PCONSIL", "TACompletaSilabasW", "PconSil",
                                                     shell::TypeFamily::Activity);
    type.mediaKeys = "silAud silIma silSon";
    // The numbers 5, 6 and 7 are ColPicture, ColMp3 and ColOgg of pconsil_editor.h; moving a grid
    // column means changing them here too.
    type.mediaSteps =
        Steps({rows("PanelPalabras", {c(5, "silIma"), c(6, "silAud"), c(7, "silAud")}),
               sounds("silSon")});
    type.pageMarkers = {{"<!--PlexonSil-->"}};
    // A double click on the word grid opens the word dialog.
    type.dialogCommands = {"PanelPalabras"};
    // The editor is created without a parent, so whoever calls this takes over its ownership.
    type.operations.createEditor = [] {
        return static_cast<formkit::Form *>(new TACompletaSilabasW);
    };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The constant exists for its initialiser, which registers the type while the program's static
// objects are set up, so nothing has to call this code.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::pconsil
