// The recorder among the activity types.

#include "formkit/form.h"
#include "gravadora_editor.h"
#include "gravadora_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace server::gravadora {

namespace {

using namespace project::steps;

// Fills one descriptor whose operations forward to this type's functions, so the shell can run the
// recorder through the descriptor alone.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("GRAVADORA", "TSGravadoraW", "Gravadora", shell::TypeFamily::Server);
    type.texts = true;
    type.mediaKeys = "imaGravadora";
    // Three component names are listed under the single media key also given in mediaKeys.
    type.mediaSteps = Steps(
        {edits({"EditFondoNote", "EditFondoNote1", "FondoModal"}, "imaGravadora")});
    type.pageMarkers = {{"<!--PlexonGravadora-->"}};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The unnamed third argument is dropped, since GeneratePages takes the form and the mode.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    type.operations.refresh = [](formkit::Form &form) { FormShow(form); };
    return type;
}

// Runs during static initialisation, whose order across source files is unspecified, so describe()
// must not rely on another file's dynamically initialised globals.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::gravadora
