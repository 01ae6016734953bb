// The type NUMGRA among the activity types.

#include "numgra_editor.h"
#include "numgra_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::numgra {

namespace {

using namespace project::steps;

// Gathers everything the shell needs for this type in one descriptor: plain settings first, then
// three operations as lambdas that forward to this namespace's functions.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("NUMGRA", "TANumGraW", "CruciNum", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "numGraSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("numGraSon")});
    type.pageMarkers = {{"<!--PlexonnumGra-->"}};
    type.dialogCommands = {"base!40,40"};
    // The cast makes the lambda return the base pointer.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TANumGraW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The unnamed bool is ignored, in line with generateTakesSiteFlag being false, and the result
    // of GeneratePages is dropped.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Registration is a side effect of initialising this constant at program start; nothing in this
// file reads it.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::numgra
