// The type SIMETRIAS among the activity types.

#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "simetria_editor.h"
#include "simetria_page.h"

namespace activities::simetria {

namespace {

using namespace project::steps;

// Built once, for the registration below; the lambdas capture nothing, so the descriptor can
// outlive this function.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("SIMETRIAS", "TASimetriaW", "Sime1", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    // The same key appears in mediaSteps and in SaveProjectMedia; a renaming has to reach all
    // three.
    type.mediaKeys = "simetriaSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("simetriaSon")});
    type.pageMarkers = {{"<!--PlexonSimetria-->"}};
    // A double click on either picture opens the drawing dialog.
    type.dialogCommands = {"Base"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TASimetriaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The third argument is ignored, in keeping with generateTakesSiteFlag being false.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The constant exists for its initialiser's side effect: the type is registered during static
// initialisation, without a call from elsewhere.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::simetria
