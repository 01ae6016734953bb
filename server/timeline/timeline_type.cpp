// The timeline among the activity types.

#include "formkit/form.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "timeline_editor.h"
#include "timeline_page.h"

namespace server::timeline {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("TIMELINE", "TSTimeLineW", "TimeLine", shell::TypeFamily::Server);
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.sharedControls.initialsMaxLength = 12;
    type.mediaKeys = "imaTime";
    type.mediaSteps = Steps({edits({"FondoPaxina"}, "imaTime")});
    // The time line's second layout is told apart from the first.
    type.pageMarkers = {{"<!--PlexonTimeLine-->"}, {"<!--PlexonTimeLine2-->", "TIMELINE2"}};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    type.operations.refresh = [](formkit::Form &form) { ShowControlStates(form); };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::timeline
