// The calculator page among the page types: its opening step and its project save.

#include "mcalcu_editor.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace pages::mcalcu {

namespace {

using namespace project::steps;

// Builds the descriptor that the registration below hands to the shell. Its operations are stored
// as callables, so building it creates no TMCalcuW; an editor exists once createEditor is run.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("MCALCU", "TMCalcuW", "_01Calculadora",
                                                     shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = false;
    type.mediaKeys = "MCalcuSon";
    type.mediaSteps = Steps({sounds("MCalcuSon")});
    type.pageMarkers = {{"<!--PlexonMCalcu-->"}};
    type.dialogCommands = {};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMCalcuW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The last flag is unnamed because GeneratePages takes nothing beyond the form and the mode.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The initialiser does the registering, during static initialisation, so describe() must not rely
// on dynamically initialised objects of other source files being ready.
const bool registered = shell::RegisterType(describe());

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    common::SaveFrameProject(form, common::TraitsOf("MCALCU"), saveAs);
}

} // namespace pages::mcalcu
