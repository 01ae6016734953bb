// Order the paragraphs among the activity types.

#include "oparrafos_editor.h"
#include "oparrafos_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::oparrafos {

namespace {

using namespace project::steps;

// The media key "oparSon" must be the one SaveProjectMedia saves the sounds under.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("OPARRAFOS", "TAOParrafosW", "Parra", shell::TypeFamily::Activity);
    type.mediaKeys = "oparSon";
    type.mediaSteps = Steps({sounds("oparSon")});
    type.pageMarkers = {{"<!--PlexonOParrafos-->"}};
    // A click on the first text opens the text dialog.
    type.dialogCommands = {"Texto1!10,10"};
    // The editor is made without a parent, so no Qt parent will delete it.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAOParrafosW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant is what registers the type; it happens during static initialisation,
// so describe() must not rely on the application object existing.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::oparrafos
