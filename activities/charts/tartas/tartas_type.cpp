// The type TARTAS among the activity types.

#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "tartas_editor.h"
#include "tartas_page.h"

namespace activities::tartas {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("TARTAS", "TATartasW", "Circulares", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "tartasSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("tartasSon")});
    type.pageMarkers = {{"<!--PlexonTartas-->"}};
    type.dialogCommands = {"TablaDatos"};
    // Each call makes a new editor and hands it over as a plain form pointer.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TATartasW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The unnamed flag is ignored, in keeping with generateTakesSiteFlag being false above. The
    // result of GeneratePages is dropped too, as a refusal has already shown its message.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The constant is there for its initialiser: registering happens during static initialisation, so
// nothing has to call into this namespace for it.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::tartas
