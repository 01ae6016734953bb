// The type PUZNUM among the activity types.

#include "project/media_step_table.h"
#include "puznum_editor.h"
#include "puznum_page.h"
#include "shell/activity_types.h"

namespace activities::puznum {

namespace {

using namespace project::steps;

// Describes the type for the shell's registry; the lambdas are the only link from the shell to
// this namespace's editor, saving and publishing.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("PUZNUM", "TAPuzNumW", "PuzNum", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "puzNumSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("puzNumSon")});
    // Must stay equal to the marker that PageHtmlLines writes into the page.
    type.pageMarkers = {{"<!--PlexonpuzNum-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAPuzNumW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // Both the unnamed flag and the returned bool go unused, so a refusal is visible only through
    // the message GeneratePages has shown.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant performs the registration, before any editor can be requested.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::puznum
