// The type ESQUEMAS among the activity types.

#include "esquemas_editor.h"
#include "esquemas_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::esquemas {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("ESQUEMAS", "TAEsquemasW", "MEsquemas", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "EsquemaSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("EsquemaSon")});
    // The same marker text that PageHtmlLines gives to the page body; the two have to be changed
    // together.
    type.pageMarkers = {{"<!--PlexonEsquema-->"}};
    // The editor is created without a parent, so whoever calls this has to own it.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAEsquemasW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The unnamed flag is ignored, in line with generateTakesSiteFlag above. The result is dropped
    // too, since a refused scheme has already shown its message.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant is what registers the type, before any code asks for its value.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::esquemas
