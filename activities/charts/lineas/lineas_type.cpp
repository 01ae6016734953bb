// The type LINEAS among the activity types.

#include "lineas_editor.h"
#include "lineas_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::lineas {

namespace {

using namespace project::steps;

// Gathers what the shell needs to know about LINEAS; the operations are lambdas that only forward
// to the editor and the page functions.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("LINEAS", "TALineasW", "LB", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "LineasSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("LineasSon")});
    type.pageMarkers = {{"<!--PlexonLineas-->"}};
    // A double click on the data table opens the data dialog.
    type.dialogCommands = {"TablaDatos"};
    // The cast gives the lambda the base class pointer as its return type instead of TALineasW.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TALineasW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The bool is not used, and the result of GeneratePages is dropped: a refused chart has
    // already shown its message.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The constant exists for its initialiser, which registers the type during static initialisation.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::lineas
