// The photo wall among the activity types.

#include "formkit/form.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "polaroid2_editor.h"
#include "polaroid2_page.h"

namespace server::polaroid2 {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("POLAROID2", "TSPolaroid2W", "AlbumCol", shell::TypeFamily::Server);
    type.texts = true;
    type.mediaKeys = "imaPolaroid";
    type.mediaSteps =
        Steps({edits({"EditFondoNote", "FondoContent", "FondoModal"}, "imaPolaroid")});
    type.pageMarkers = {{"<!--PlexonPolaroid2-->"}};
    type.dialogCommands = {"SpeedButton14"};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The bool the shell passes last has no name because GeneratePages takes just the form and the
    // mode.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    type.operations.refresh = [](formkit::Form &form) { FormShow(form); };
    return type;
}

// Registration is a side effect of initialising this constant, so no other code has to call it.
// describe() therefore runs during static initialisation, normally before main, and must not need
// an application object or a form.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::polaroid2
