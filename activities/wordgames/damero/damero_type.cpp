// The damero among the activity types.

#include "damero_editor.h"
#include "damero_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::damero {

namespace {

using namespace project::steps;

// Starts from the descriptor that shell::DescribeType returns and fills in the media, page marker
// and callbacks before handing it back by value.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("DAMERO", "TADameroW", "Damero", shell::TypeFamily::Activity);
    type.mediaKeys = "dameroSon";
    // The same key heads the archive names that AppendProjectMedia builds, as in "#dameroSon#"
    // followed by the file name.
    type.mediaSteps = Steps({sounds("dameroSon")});
    type.pageMarkers = {{"<!--PlexonDamero-->"}};
    // A double click on the phrase opens the entry dialog.
    type.dialogCommands = {"Frase"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TADameroW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The registration happens as a side effect of initialising this constant during static
// initialisation; no other code here calls it.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::damero
