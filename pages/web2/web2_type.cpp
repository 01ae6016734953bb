// The Web 2.0 page among the page types.

#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "web2_editor.h"

namespace pages::web2 {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MWEB2", "TMWeb2W", "Web201", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.appliesEditorDefaults = false;
    type.mediaKeys = "w20Son";
    // The sound key here is the one listed in mediaKeys, so rename both together.
    type.mediaSteps = Steps({sounds("w20Son")});
    type.pageMarkers = {{"<!--PlexonMW20-->"}};
    type.dialogCommands = {};
    // The editor is created without a parent, so whoever calls this has to take ownership of it.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMWeb2W); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant is what registers the type, as a side effect while the program's
// static objects are set up.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace pages::web2
