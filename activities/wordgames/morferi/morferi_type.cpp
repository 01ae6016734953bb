// Guess-the-word among the activity types.

#include "morferi_editor.h"
#include "morferi_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::morferi {

namespace {

using namespace project::steps;
using shell::MenuStep;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("MORFERI", "TAMortosFeridosW",
                                                     "MortosFeridos", shell::TypeFamily::Activity);
    // This key is the one AppendProjectMedia puts between the hashes of its archive names
    // ("#MorFeriSon#file"), and the sound step below uses it too; all three must match.
    type.mediaKeys = "MorFeriSon";
    type.mediaSteps = Steps({sounds("MorFeriSon")});
    type.menuDefaults = {{MenuStep::MenuCaption, "LMortos", 0, "MortosFeridos"}};
    type.pageMarkers = {{"<!--PlexonMorFeri-->"}};
    // A double click on the word grid opens the word dialog.
    type.dialogCommands = {"PanelPalabras"};
    // The editor is created without a parent, so the caller has to take charge of it. The cast
    // makes the lambda return the base pointer.
    type.operations.createEditor = [] {
        return static_cast<formkit::Form *>(new TAMortosFeridosW);
    };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Exists for its side effect: the type registers itself during static initialisation.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::morferi
