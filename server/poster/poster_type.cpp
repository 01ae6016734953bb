// The poster board among the activity types.

#include "formkit/form.h"
#include "poster_editor.h"
#include "poster_site.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace server::poster {

namespace {

using namespace project::steps;

// Starts from the shared descriptor of server types and sets only what differs. The operations are
// lambdas without captures, so they hold no reference to this call and stay valid after it
// returns.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("POSTER", "TSPosterW", "Poster", shell::TypeFamily::Server);
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.sharedControls.initialsMaxLength = 12;
    type.mediaKeys = "imaPoster";
    type.mediaSteps = Steps(
        {edits({"FondoPaxina", "editFileThumb", "backImage"}, "imaPoster")});
    type.pageMarkers = {{"<!--PlexonPoster-->"}};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The third argument of the operation is left unnamed because the poster's generation takes
    // only the form and the mode.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GenerateSite(form, mode);
    };
    type.operations.refresh = [](formkit::Form &form) { ShowForm(form); };
    return type;
}

// Initialising this constant makes the registration call during static initialisation, so
// describe() must not depend on start-up objects of other source files.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::poster
