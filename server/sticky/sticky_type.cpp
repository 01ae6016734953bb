// The sticky-notes wall among the activity types.

#include "formkit/form.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "sticky_editor.h"
#include "sticky_page.h"

namespace server::sticky {

namespace {

using namespace project::steps;

// Gathers what the shell needs to handle this type: its media, page markers and the callbacks into
// this folder's functions.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("STICKY", "TSStickyW", "notas", shell::TypeFamily::Server);
    type.texts = true;
    type.mediaKeys = "imaSticky";
    // The editing steps refer to the media key set just above, so the two strings have to stay the
    // same.
    type.mediaSteps =
        Steps({edits({"EditFondoNote", "FondoModal"}, "imaSticky")});
    type.pageMarkers = {{"<!--PlexonSticky-->"}};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // GeneratePages takes no third argument, so the flag is left unnamed and dropped.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    type.operations.refresh = [](formkit::Form &form) { FormShow(form); };
    return type;
}

// Initialising this constant is what registers the type; its value is not read here.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::sticky
