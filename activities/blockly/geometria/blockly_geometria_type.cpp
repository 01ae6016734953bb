// The Blockly geometry activity among the activity types.

#include "blockly_geometria_editor.h"
#include "blockly_geometria_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::blockly_geometria {

namespace {

using namespace project::steps;

// Fills in the whole descriptor before anything is registered, so the registration below receives
// a complete type.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("BLOCKLY_GEOMETRIA", "TBlockly_geometriaW",
                                                     "_01MenuXeometria", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    // In line with generatePages below, whose last argument has no name and goes unused.
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "Blockly_GeometriaSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("Blockly_GeometriaSon")});
    type.pageMarkers = {{"<!--PlexonBlocklyGeometria-->"}};
    // No parent widget is given here, so the ownership of the new editor passes to the caller.
    type.operations.createEditor = [] {
        return static_cast<formkit::Form *>(new TBlockly_geometriaW);
    };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant registers the type while the program starts, so no other code has to
// call describe.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::blockly_geometria
