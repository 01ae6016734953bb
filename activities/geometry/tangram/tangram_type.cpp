// The tangram among the activity types.

#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "tangram_editor.h"
#include "tangram_page.h"

namespace activities::tangram {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("TANGRAM", "TATangramW", "MTangram", shell::TypeFamily::Activity);
    // The same key stands here, in the sound step and in SaveProjectMedia, and must stay equal in
    // all three.
    type.mediaKeys = "tangramSon";
    type.mediaSteps = Steps({sounds("tangramSon")});
    type.pageMarkers = {{"<!--PlexonTangram-->"}};
    // A double click on the preview opens the designer.
    type.dialogCommands = {"Base"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TATangramW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The last argument has no effect on a tangram.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant registers the type; no other code here calls describe(), so without
// it the shell would not know the tangram.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::tangram
