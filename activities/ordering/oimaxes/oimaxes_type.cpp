// Order the images among the activity types.

#include "oimaxes_editor.h"
#include "oimaxes_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::oimaxes {

namespace {

using namespace project::steps;

// Ties the type's code and class name to its editor, media and publishing.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("OIMAXES", "TAOImaxesW", "Ima", shell::TypeFamily::Activity);
    type.mediaKeys = "oimaIma oimaSon";
    // Column 0 is the picture column, and both steps use keys listed in mediaKeys.
    type.mediaSteps = Steps({rows("PanelFrases", {c(0, "oimaIma")}), sounds("oimaSon")});
    type.pageMarkers = {{"<!--PlexonOImaxes-->"}};
    // A double click on the picture list opens the picture dialog.
    type.dialogCommands = {"PanelFrases"};
    // Created without a parent, so the caller has to take ownership.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAOImaxesW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The last argument is ignored, and the result of GeneratePages is dropped.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant registers the type, so no other code calls describe.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::oimaxes
