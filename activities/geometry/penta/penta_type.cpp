// The type PENTA among the activity types.

#include "penta_editor.h"
#include "penta_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::penta {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("PENTA", "TAPentaW", "MenuPenta", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "pentaSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("pentaSon")});
    type.pageMarkers = {{"<!--PlexonPenta-->"}};
    // A double click on the board picture opens the designer.
    type.dialogCommands = {"Base"};
    // The cast makes the lambda return the base pointer type, so callers handle the new editor as
    // a plain Form.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAPentaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The unnamed last argument is dropped, in step with generateTakesSiteFlag being false above;
    // only the form and the publish mode reach GeneratePages.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// A namespace-scope constant is initialised along with the program's static objects, so the type
// registers itself without any explicit call from elsewhere in this file.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::penta
