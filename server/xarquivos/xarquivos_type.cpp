// The file exchange among the activity types.

#include "formkit/form.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "xarquivos_editor.h"
#include "xarquivos_site.h"

namespace server::xarquivos {

namespace {

using namespace project::steps;

// Starts from the shared description of a Server type and changes only what differs here. The
// operations are captureless lambdas that pass straight on to this namespace's functions, so the
// shell needs nothing but the descriptor.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("XARQUIVOS", "TXArquivosW", "XArquivos", shell::TypeFamily::Server);
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.sharedControls.initialsMaxLength = 12;
    type.mediaKeys = "imaXAr";
    type.mediaSteps = Steps({edits({"FondoPaxina", "FondoModal"}, "imaXAr")});
    type.pageMarkers = {{"<!--PlexonXArquivos-->"}};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // GeneratePages works from the form and the mode alone, so the flag is left unnamed.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    type.operations.refresh = [](formkit::Form &form) { ShowForm(form); };
    return type;
}

// Initialising this constant makes the registration, during start-up, so describe() must not rely
// on globals of other source files.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::xarquivos
